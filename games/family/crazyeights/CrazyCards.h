// The cards and piles of the Crazy Eights table: `CrazyCard`, the card a
// person plays by dragging it to the table's centre or right-clicking it;
// `CrazyDeck`, the 52 cards (aces low) found by their codes; `CrazyStock`,
// the face-down rest of the deck a person clicks to draw; and
// `CrazyTalon`, the discard pile showing its top card.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "games/family/common/MyCard.h"
#include "games/family/common/MyCardStack.h"
#include "games/family/crazyeights/CrazyState.h"
#include "shell/cards/PavixDeck.h"

class CrazyCard : public MyCard {
 public:
  static constexpr int32_t kDragPriority = 600;

  // Input is ignored (a press claimed) unless a person may act now; then
  // only the current player's cards react: a right press plays a legal
  // card (an illegal one only sounds the refusal), a left drag let go with
  // the whole card in the table's centre plays it when legal, else it goes
  // back.
  int32_t HandleEvent(kivEvent& event) override;
  crazy::Code Code() const { return static_cast<crazy::Code>(GetCode()); }
  // Face or back, shown, cel 0.
  void ShowSide(bool face);
  // Flies to (x, y) in `ticks` per step (0: put there at once), waking
  // `caller` on arrival (at the next frame when put there).
  void FlyTo(int32_t x, int32_t y, int32_t ticks, kivScript* caller);
};

class CrazyDeck : public PavixDeck {
 public:
  // The 52 cards, each initialised, hidden, with the player's back; the
  // deck's Random seeded from the clock, or from the tests' fixed seed.
  CrazyDeck();
  ~CrazyDeck() override;
  CrazyCard* Find(crazy::Code code) const;
  void ForEach(const std::function<void(CrazyCard&)>& visit) const;
  // Tests deal the same games: every deck made from then on is seeded with
  // `seed` (0: the clock again).
  static void SetFixedSeed(uint32_t seed);

 private:
  std::array<CrazyCard*, crazy::kCards> byIndex{};
};

class CrazyStock : public MyCardStack {
 public:
  static constexpr int16_t kHomeX = 260, kHomeY = 155;
  static constexpr int32_t kPriority = 100;
  // A left click (press and release on the pile) or a right press draws,
  // while a person to move has not played this turn.
  int32_t HandleEvent(kivEvent& event) override;
  int16_t GetCardCount() const override;
};

class CrazyTalon : public MyCardStack {
 public:
  static constexpr int16_t kHomeX = 320, kHomeY = 155;
  static constexpr int32_t kPriority = 500;
  int16_t GetCardCount() const override;
  // The top card's face as the pile's picture (the animations' pictures
  // hidden), with the pile's thickness from three cards on.
  void Refresh();
};
