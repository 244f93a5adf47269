// The Pinochle card the person drags, clicks or selects. While he lays his
// meld down a left click selects the card or no more (a highlight lies over
// it); while he is to play, a right click, a click that lets go where the
// card was taken, or a drop in the table's centre plays it when the rules
// allow, else the reason is shown and the card goes back.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "games/tricks/TrickCardActor.h"

class kivView;

class PinochleCard : public TrickCard {
 public:
  static constexpr int32_t kHighlightView = 2412;
  // A left button let go within this many pixels of where it went down is
  // a click.
  static constexpr int32_t kClickSlack = 4;

  PinochleCard() = default;
  ~PinochleCard() override;

  // Selected cards show the highlight over them (made once).
  void ShowHighlight(bool on);
  bool IsHighlighted() const { return highlighted; }
  // No motion, no drag, no highlight.
  void Reset();
  void Hide() override;
  void SetPosition(int32_t x, int32_t y) override;
  void SetPriority(int32_t p) override;

  int32_t HandleEvent(kivEvent& event) override;

 protected:
  bool MayTakeMouse() const override;
  void RightClicked() override;
  void DragStarts() override;
  void Dropped(const kivEvent& event, bool inTrickArea) override;

 private:
  void FollowHighlight();

  kivView* highlight = nullptr;  // owned
  bool highlighted = false;
  int32_t downX = 0, downY = 0;
};
