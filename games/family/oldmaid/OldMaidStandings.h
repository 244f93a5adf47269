// The Old Maid standings after each hand (and from the Standings command):
// the hands each player has lost ("Times Turned Into Troll") as marks,
// titled "Standings", or "%s Lose(s)!" once a player has lost the game.
//
// Main thread only.
#pragma once
#include <string>

#include "games/family/TallyStandings.h"

class OldMaidTable;

// "You Lose!" for the name "You", "<name> Loses!" for others.
std::string OldMaidLoserTitle(const std::string& loserName);

TallyStandingsDialog* OpenOldMaidStandings(OldMaidTable& table, TallyStandingsDialog::Closed closed);
