// A list of cards laid out as one pile or fan from an origin. The cards
// belong to their deck; a hand only lists them.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivList.h"

class Hand : public kivList {
 public:
  static constexpr int32_t kFanDown = 0;   // each card 17 px below the previous
  static constexpr int32_t kFanRight = 1;  // each card 20 px right of it
  static constexpr int32_t kFanStepDown = 17;
  static constexpr int32_t kFanStepRight = 20;

  Hand() = default;
  ~Hand() override = default;

  void SetNumber(int32_t n) { number = n; }
  int32_t GetNumber() const { return number; }
  int32_t GetKind() const { return kind; }
  void SetKind(int32_t k) { kind = k; }
  void SetOriginX(int32_t x) { originX = x; }
  void SetOriginY(int32_t y) { originY = y; }
  int32_t GetOriginX() const { return originX; }
  int32_t GetOriginY() const { return originY; }
  void SetFanDirection(int32_t f) { fanDirection = f; }
  int32_t GetFanDirection() const { return fanDirection; }
  void SetSpread(int32_t s) { spread = s; }
  int32_t GetSpread() const { return spread; }
  void SetFaceUp(int32_t f) { faceUp = f; }
  int32_t GetFaceUp() const { return faceUp; }
  int32_t GetNextX() const { return nextX; }
  int32_t GetNextY() const { return nextY; }
  void SetNext(int32_t x, int32_t y) { nextX = x, nextY = y; }
  // The card count + 5 (5 for an empty hand).
  int32_t NextCardPriority() const { return Size() + 5; }
  // One fan step on / back: y + 17 for fan 0, x + 20 for fan 1, none else.
  void StepForward();
  void StepBack();

 protected:
  int32_t nextX = 0, nextY = 0;
  // Words the derived hands use (solitaire piles: their deal counts).
  int32_t faceDownDeal = 0;
  int32_t faceUpDeal = 0;
  int32_t faceDownDealt = 0;
  int32_t originX = 0, originY = 0;
  int32_t fanDirection = 0;
  int32_t kind = 0;
  int32_t spread = 0;
  int32_t number = 0;
  int32_t faceUp = 0;
};
