// The Pinochle standings: one box per side for the team games and Two-Hand
// Pinochle (the bid, each player's meld, the tricks taken, the hand's
// score and the total), or one row per player ranked by total for
// Four-Hand Pinochle; the game-over title and the trophy once a side has
// reached the target. OK closes it and, after a hand, lets the game go on.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class PinochleGame;

class PinStandingsOkButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class PinochleStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25209;
  static constexpr int32_t kFourHandPicture = 15053;
  static constexpr int32_t kTrophyView = 2288;

  PinochleStandingsDialog();
  ~PinochleStandingsDialog() override;
  bool GiveWayToMenu() override;
  void BuildSides(const PinochleGame& game);
  void BuildFourHand(const PinochleGame& game);

  PinStandingsOkButton* okButton = nullptr;
};

// The standings of the game's type, opened modal and centred.
kivDialogBox* OpenPinochleStandings(PinochleGame& game);
// The title of the two-sided standings ("Scores", "Game Over -- Ann & Bo
// Win!", "Game Over -- It's a Tie!") and of the four-hand one.
std::string SidesTitle(const PinochleGame& game, int32_t* winningSide);
