// A pile of the family table games drawn as one prop: its picture is the
// top card's face or the card back, and a second view behind it shows how
// thick the pile is. The pile sits a little off its home spot depending on
// that thickness, so the top card lies on the drawn edge of the stack.
//
// Each game's pile says how many cards it stands for (GetCardCount).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivView.h"

// Thickness pictures (few, some, many cards) of the regular faces and of
// the "Space Blue" faces.
inline constexpr int32_t kStackThicknessViews[3] = {27631, 27630, 27629};
inline constexpr int32_t kSpaceBlueThicknessViews[3] = {27756, 27755, 27754};

class MyCardStack : public kivProp {
 public:
  // The card-face style whose thickness pictures fit the "Space Blue" set.
  static constexpr int16_t kSpaceBlueStyle = 1;

  MyCardStack() = default;
  ~MyCardStack() override = default;

  // The prop's placement, then the thickness view (made once, hidden).
  void Init() override;
  // How many cards the pile stands for.
  virtual int16_t GetCardCount() const = 0;
  // Redraws the thickness and the pile's place from GetCardCount: no cards
  // hide both; one card or more than ten sit 1 px right of home with the
  // thickest picture (shown only from 2 cards on); 2-5 sit 3 left and 4
  // below with the thinnest, 6-10 1 left and 2 below with the middle one.
  void UpdateImage(int16_t style);

  void SetHome(int16_t x, int16_t y) { homeX = x, homeY = y; }
  int16_t GetHomeX() const { return homeX; }
  int16_t GetHomeY() const { return homeY; }
  kivView* GetThicknessView() const { return thicknessView.get(); }

  // A mouse button went down on the pile and has not come up yet.
  int32_t pressed = 0;

 protected:
  int16_t homeX = 0, homeY = 0;
  std::unique_ptr<kivView> thicknessView;
};

// The signed-in player's card-face family: 1 for the "Space Blue" faces,
// 2 for the "Designer" faces, 0 for the two regular sets. The card back
// plays no part.
int16_t CardFaceStyle();
