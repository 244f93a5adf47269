// The Euchre score board that stands beside the makers during a hand: the
// trump suit's picture, the makers' side ("North/South" or "East/West"),
// and how many tricks they made and lost so far.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivView.h"

struct EuchreTable;
class kivText;

class EuchreScoreBoard : public kivView {
 public:
  static constexpr int32_t kView = 27689;
  static constexpr int32_t kSpaceView = 27690;
  static constexpr int32_t kX = 447, kY = 340;
  // The trump pictures by suit (spades, clubs, diamonds, hearts).
  static constexpr int32_t kTrumpViews[4] = {27644, 27641, 27642, 27643};

  // The space scenery's board, or the wooden one.
  explicit EuchreScoreBoard(bool space);
  ~EuchreScoreBoard() override;
  // The board and its parts, made once, hidden, at priority 1.
  void Init() override;
  // The board and every part to their places from (x, y).
  void SetBoardPosition(int32_t x, int32_t y);
  // Shown with the table's trump, makers and tricks.
  void ShowBoard(const EuchreTable& t);
  void HideBoard();

  kivView* TrumpView() const { return trumpView; }
  kivText* SideText() const { return sideText; }
  kivText* MadeCount() const { return madeCount; }
  kivText* LostCount() const { return lostCount; }

 private:
  bool space;
  kivView* trumpView = nullptr;
  kivText* sideText = nullptr;
  kivText* madeLabel = nullptr;
  kivText* lostLabel = nullptr;
  kivText* madeCount = nullptr;
  kivText* lostCount = nullptr;
};
