// The pile classes of games 110-119 and the rules in which they depart
// from SolHand.
#pragma once
#include "solitaire/TableHand.h"

class EliminatorHand : public TableHand {
 public:
  EliminatorHand() : TableHand(110) {}
  // The reserve takes cards only with "Use one-card reserve" on.
  bool CanAccept(SolCard* card) override;
};

class FlowerHand : public TableHand {
 public:
  FlowerHand() : TableHand(111) {}
};

class FortressHand : public TableHand {
 public:
  static constexpr int32_t kRowStep = 12;
  FortressHand() : TableHand(112) {}
  // The first card on any foundation fixes the base rank of all four.
  void AddCard(SolCard* card) override;
  void StepForward() override;
  void StepBack() override;
};

class FreeCellHand : public TableHand {
 public:
  FreeCellHand() : TableHand(113) {}
};

class GapsHand : public TableHand {
 public:
  static constexpr int32_t kSpotStep = 30;
  GapsHand() : TableHand(114) {}
  void StepForward() override;
  // 2 x count + 5, so spots 30 px apart overlap in order.
  int32_t NextCardPriority() override;
};

class GolfHand : public TableHand {
 public:
  GolfHand() : TableHand(115) {}
  // With "Can't play on kings" a King on the foundation takes nothing.
  bool CanAccept(SolCard* card) override;
};

class KlonHand : public TableHand {
 public:
  KlonHand() : TableHand(116) {}
};

class LaBelleHand : public TableHand {
 public:
  static constexpr int32_t kFanStep = 15;
  LaBelleHand() : TableHand(117) {}
  void StepForward() override;
  void StepBack() override;
};

class NestorHand : public TableHand {
 public:
  NestorHand() : TableHand(118) {}
  // A card on the foundation sends the room script to its idle state, where
  // the end of the game is tested.
  void AddCard(SolCard* card) override;
};

class PenguinHand : public TableHand {
 public:
  PenguinHand() : TableHand(119) {}
  // With "Filling empty columns restricted" an empty column takes only the
  // rank below the beak card's.
  bool CanAccept(SolCard* card) override;
};
