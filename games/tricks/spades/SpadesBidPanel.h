// The Spades bid panel: the board behind the bid buttons, thirteen number
// buttons (1-13), "Show Hand", and the Nil button, which reads "Bid Double
// Nil" until the player has looked at his cards and "Bid Nil" after. The
// panel opens when the local player's turn to bid comes; a click tells the
// game (SpadesGame::BidButtonClicked).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"

class kivView;

class SpadesBidButton : public kivButton {
 public:
  static constexpr int32_t kShowHand = -1;
  static constexpr int32_t kNil = 0;
  static constexpr int32_t kClickSound = 4014;

  explicit SpadesBidButton(int32_t id) : id(id) {}
  void DoClick(int32_t argument) override;
  int32_t GetId() const { return id; }

 private:
  int32_t id;
};

class SpadesBidPanel {
 public:
  static constexpr int32_t kPanelView = 25196;
  static constexpr int32_t kNumberView = 25198;
  static constexpr int32_t kWideView = 25195;
  static constexpr int32_t kNumbers = 13;

  // The panel centred in the plane and moved 10 pixels right, the buttons
  // on it; everything hidden.
  SpadesBidPanel();
  ~SpadesBidPanel();
  SpadesBidPanel(const SpadesBidPanel&) = delete;
  SpadesBidPanel& operator=(const SpadesBidPanel&) = delete;

  // Everything hidden.
  void Hide();
  // Open for a bid before the cards are seen: the panel, "Show Hand"
  // enabled, "Bid Double Nil", the numbers shown but disabled.
  void ShowBeforeLooking();
  // After "Show Hand": "Show Hand" disabled, "Bid Nil", the numbers
  // enabled.
  void ShowAfterLooking();
  bool IsShown() const;

  kivView* GetPanel() const { return panel; }
  SpadesBidButton* GetNumber(int32_t bid) const;  // 1-13
  SpadesBidButton* GetShowHand() const { return showHand; }
  SpadesBidButton* GetNil() const { return nil; }

 private:
  kivView* panel = nullptr;
  SpadesBidButton* numbers[kNumbers] = {};
  SpadesBidButton* showHand = nullptr;
  SpadesBidButton* nil = nullptr;
};
