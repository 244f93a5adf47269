// The Hearts card the player drags or right-clicks, and the pass tray with
// its OK button. A card of the local player turns the mouse into the
// game's calls: before passing a right click (or a drag into or out of the
// table's centre) moves it between hand and tray; after passing a right
// click, or a drop in the centre, plays it when the rules allow, else the
// reason is shown.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/TrickCardActor.h"

class HeartsCard : public TrickCard {
 protected:
  // The user may act, the card is in the hand or tray of the local player
  // who may pass now (the tray is shown) or play (his turn, trick open).
  bool MayTakeMouse() const override;
  // Before passing: between hand and tray; after: played when allowed.
  void RightClicked() override;
  // Before passing a drop in the centre moves the card onto the tray and a
  // drop outside it back to the hand; after passing a drop in the centre
  // plays it when the rules allow.
  void Dropped(const kivEvent& event, bool inTrickArea) override;
};

class HeartsOKButton : public kivButton {
 public:
  static constexpr int32_t kView = 27198;
  static constexpr int32_t kClickSound = 4014;
  // The tray goes; the local player's three tray cards are passed.
  void DoClick(int32_t argument) override;
};

// The tray the three cards to pass lie on, with its OK button (owned).
class HeartsTray : public kivView {
 public:
  static constexpr int32_t kView = 27200;
  static constexpr int32_t kX = 250, kY = 140;
  static constexpr int32_t kButtonX = 286, kButtonY = 263;
  static constexpr uint8_t kHotKey = 111;

  // The tray hidden at priority 1, its button hidden at priority 2.
  HeartsTray();
  ~HeartsTray() override;
  void Init() override;

  // Tray and button shown (the button disabled) or hidden.
  void ShowTray();
  void HideTray();
  HeartsOKButton* GetButton() const { return button; }

 private:
  HeartsOKButton* button = nullptr;
};
