// The face-down stock of a solitaire game: a prop showing the player's card
// back beside a thickness picture that follows the number of cards left,
// dealing the deck's next cards to the game's waste pile when clicked. It
// holds no cards: they stay in the deck, and the stock keeps only the count.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivProp.h"

class kivView;

class Stock : public kivProp {
 public:
  static constexpr int32_t kPriority = 50;

  // No views, every field 0.
  Stock();
  // Hides and deletes the thickness picture.
  ~Stock() override;
  Stock(const Stock&) = delete;
  Stock& operator=(const Stock&) = delete;

  // The prop's Init; clears the press and deal flags; the first time makes
  // the thickness picture (27629 at homeX - 10, homeY, priority 4, hidden).
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;

  void SetHome(int32_t x, int32_t y);
  int32_t GetHomeX() const { return homeX; }
  int32_t GetHomeY() const { return homeY; }
  void SetDrawCount(int32_t n) { drawCount = n; }
  int32_t GetDrawCount() const { return drawCount; }
  void SetCount(int32_t n) { count = n; }
  int32_t GetCount() const { return count; }
  int32_t IsDealing() const { return dealing; }
  int32_t IsPressed() const { return pressed; }
  kivView* GetThicknessView() const { return thicknessView; }

  bool CanDeal();
  // Deals drawCount cards to the waste pile.
  void Deal();
  // Turns the waste pile back into the stock (one undo brings it back).
  void Reset();
  // Redraws the stock for its count.
  void UpdateImage();

 private:
  void ShowThickness(int32_t view, int32_t dx, int32_t dy);

  kivView* thicknessView = nullptr;  // Owned<kivView>
  int32_t homeX = 0, homeY = 0;
  int32_t dealing = 0;
  int32_t drawCount = 0;
  int32_t count = 0;
  int32_t pressed = 0;
};

// The stock spot of a game with a stock; false for the games without one.
bool GetStockSpot(int32_t game, int32_t& x, int32_t& y);
