// The help of the head-to-head options that Memory Match and Zivode Razir
// share on their Settings pages: the peek box and the three pairs-to-win
// buttons, each locked while one player is signed in or a game is on.
#pragma once

class kivCheckBox;
class kivEvent;
class kivRadioButton;

// The help of the control under the event, or null when it is over none
// of them.
const char* HeadToHeadHelp(kivCheckBox* peek, kivRadioButton* const (&pairs)[3],
                           const kivEvent& event, bool preGame, bool onePlayer);
