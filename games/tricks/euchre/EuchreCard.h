// The Euchre card the user drags or right-clicks, and the dealer's
// discard tray with its OK button. While the user, as dealer, discards
// (room state 7) a right click (or a drag onto the tray) puts a card into
// the tray and back; OK discards it. While he is to play (state 9) a right
// click, or a drop in the table's centre, plays the card when the rules
// allow, else "You must follow suit." is shown and the card stays.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/TrickCardActor.h"

class EuchreCard : public TrickCard {
 public:
  // No motion; the home spot forgotten.
  void Reset();
  // Where the card goes back to from the tray or a refused drop.
  void SaveHome();
  void ReturnHome(bool fly);

 protected:
  // Euchre's suits (0 spades, 1 clubs, 2 diamonds, 3 hearts) are the face
  // set's own order.
  int32_t FaceSetSuit() const override { return suit; }
  // The mouse takes the user's cards while they are not locked.
  bool MayTakeMouse() const override;
  void RightClicked() override;
  // A card dragged out of the tray keeps its home in the hand; any other
  // remembers where it was.
  void DragStarts() override;
  void Dropped(const kivEvent& event, bool inTrickArea) override;
  // Back to its home, at once.
  void PutBack() override;

 private:
  void RightClick(int32_t state);
  void Drop(const kivEvent& event, int32_t state);

  int32_t homeX = 0, homeY = 0, homePriority = 0;
};

class DiscardTrayOkayButton : public kivButton {
 public:
  static constexpr int32_t kView = 27198;
  // The tray goes; the card in it is discarded.
  void DoClick(int32_t argument) override;
};

class DiscardTray : public kivView {
 public:
  static constexpr int32_t kView = 27522;
  static constexpr int32_t kX = 227, kY = 145;
  static constexpr int32_t kDropX = 285, kDropY = 180;
  static constexpr int32_t kButtonX = 263, kButtonY = 268;
  static constexpr uint8_t kHotKey = 'o';

  DiscardTray() = default;
  ~DiscardTray() override;
  // The tray hidden at priority 1, its button (made once) hidden and
  // disabled at priority 2.
  void Init() override;
  // Shown empty (the button disabled until a card enters), or hidden.
  void ShowTray();
  void HideTray();
  // A card goes in (it carries the discard mark) or out of it, back to
  // its place in the hand when `returnHome` (else it stays, being dragged).
  void AddCard(EuchreCard& card);
  void RemoveCard(EuchreCard& card, bool returnHome);
  int32_t Count() const { return count; }
  DiscardTrayOkayButton* GetButton() const { return button; }

 private:
  DiscardTrayOkayButton* button = nullptr;
  int32_t count = 0;
};
