// The Getting Started text: one built-in string of numbered pieces (each
// written as its marker "#n#", its text and its marker again), the topics
// each game's dialog has, and the layout tables of the games' pages.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Piece n of the text, or "" when its markers are not both there.
std::string GetPiece(int32_t n);
// The whole text (for the tests).
const std::string& GettingStartedText();

// The topic pieces of a game's tabs, in tab order.
std::vector<int32_t> GetTopics(int32_t game);

// One item of a game's Getting Started pages.
struct GSLayoutRecord {
  enum Kind : int16_t {
    kEnd = -1,
    kGroupBox = 0,
    kText = 1,
    kPicture = 2,
    kAnimation = 3,
    kPlayersBox = 4,
    kPlayersButton = 5,
    kSettingsBox = 6,
    kSettingsButton = 7,
    kAnimationsBox = 8,
    kControlsButton = 9,
  };
  int16_t kind;
  int16_t piece;  // kinds 0 and 1, else -1
  int16_t view;   // kinds 2 and 3, else -1
  int16_t cel;    // kind 2, else -1
  int32_t left, top, right, bottom;
  int16_t delay;  // kind 3: milliseconds between cels
  int16_t page;   // the topic (0 = first) whose page holds it; -1 always shown
};

// The layout table of a game, ended by a record of kind -1; null for the
// rooms without one (14 and 18, and numbers that are no game).
const GSLayoutRecord* GetLayout(int32_t game);
