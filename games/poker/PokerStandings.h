// The poker standings: how far the game has come (the hand count or "Take
// it all to win."), the betting limits of the level and every seated
// player's bankroll, richest first; the signed-in player's row stands out.
// It opens from the standings command and, with the end of the game as
// its title, when a game ends; closing it then starts a new game.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "games/poker/PokerState.h"

class PokerGame;
class kivGroupBox;
class kivText;

class PokerStandingsOKButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class PokerStandingsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25197;
  static constexpr int32_t kOkView = 25009;

  PokerStandingsDialog() : kivDialogBox(0, 1) {}
  ~PokerStandingsDialog() override;

  // Made, pictured, centred, built and opened; `title` (may be null)
  // replaces the title.
  static PokerStandingsDialog* Open(PokerGame& game, const char* title);
  void Build(const PokerGame& game);
  void ShowAll(const char* title);

  kivButton* GetOK() const { return okButton; }
  kivText* Row(int32_t k) const { return k >= 0 && k < poker::kSeatCount ? rows[k] : nullptr; }
  kivText* HandText() const { return handText; }

 private:
  PokerStandingsOKButton* okButton = nullptr;
  kivGroupBox* box = nullptr;
  kivText* handText = nullptr;
  kivText* limitTexts[3] = {};
  kivText* rows[poker::kSeatCount] = {};
};
