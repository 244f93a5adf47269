// The pieces on the Gin Rummy table the person works with: the card (taken
// from the discard pile with a click, discarded by a drag onto the pile or
// a right click, re-ordered in the hand by a drag with Shift when manual
// sorting is on), the stock (a click draws its top card), and the Knock
// and Pass buttons. Each action becomes the person's move (GinGame).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/TrickCardActor.h"

class GinCard : public TrickCard {
 public:
  int32_t HandleEvent(kivEvent& event) override;

 protected:
  // Gin's suits are the face set's own order (spades, clubs, diamonds,
  // hearts).
  int32_t FaceSetSuit() const override { return suit >= 0 && suit <= 3 ? suit : 0; }

 private:
  bool InPersonsHand() const;
  void Press(kivEvent& event);
  void Release(kivEvent& event);
  // A re-order drag (manual sort with Shift) rather than a discard drag.
  int32_t rearrangeDrag = 0;
};

// The stock: the card back over its thickness picture.
class GinStock : public kivView {
 public:
  static constexpr int32_t kThickViews[3] = {27631, 27630, 27629};  // 2-5, 6-10, more cards
  GinStock();
  ~GinStock() override;
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  // The stock of `count` cards at its place (hidden when empty).
  void ShowCount(int32_t count);
  void HideStock();

 private:
  kivView* thickness = nullptr;  // owned
  int32_t pressed = 0;
  int32_t count = 0;
};

class GinKnockButton : public kivButton {
 public:
  static constexpr int32_t kView = 27195;
  void DoClick(int32_t argument) override;
};

class GinPassButton : public kivButton {
 public:
  static constexpr int32_t kView = 27197;
  void DoClick(int32_t argument) override;
};

// The Shift key as the last input event said it was (the manual sort
// spreads the hand while it is held).
bool GinShiftHeld();
void SetGinShiftHeld(bool held);
