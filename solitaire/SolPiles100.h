// The pile classes of games 100-109 and the rules in which they depart
// from SolHand.
#pragma once
#include "solitaire/TableHand.h"

class AcesUpHand : public TableHand {
 public:
  AcesUpHand() : TableHand(100) {}
  bool CanAccept(SolCard* card) override;
};

class BakersHand : public TableHand {
 public:
  BakersHand() : TableHand(101) {}
};

class BelCastleHand : public TableHand {
 public:
  BelCastleHand() : TableHand(102) {}
};

class BowlingHand : public TableHand {
 public:
  BowlingHand() : TableHand(103) {}
  bool CanAccept(SolCard* card) override;
  // Only the foundations move their next-card spot.
  void StepForward() override;
};

class BristolHand : public TableHand {
 public:
  BristolHand() : TableHand(104) {}
};

class CalcHand : public TableHand {
 public:
  CalcHand() : TableHand(105) {}
  bool CanAccept(SolCard* card) override;
};

// Canfield and Eagle Wing: the stock-fed pile takes cards from the stock
// only, and an emptied column is refilled from the reserve at once.
class ReserveRefillHand : public TableHand {
 public:
  ReserveRefillHand(int32_t game, int32_t reservePile) : TableHand(game), reserve(reservePile) {}
  bool CanAccept(SolCard* card) override;
  void RemoveCard(SolCard* card) override;

 private:
  int32_t reserve;
};

class CanfieldHand : public ReserveRefillHand {
 public:
  CanfieldHand() : ReserveRefillHand(106, 5) {}
};

class CribSquareHand : public TableHand {
 public:
  CribSquareHand() : TableHand(107) {}
  // Taking the card of the stock-fed pile deals the stock's next card.
  void RemoveCard(SolCard* card) override;
};

class EagleHand : public ReserveRefillHand {
 public:
  EagleHand() : ReserveRefillHand(108, 9) {}
};

class EightHand : public TableHand {
 public:
  EightHand() : TableHand(109) {}
};
