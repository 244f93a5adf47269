#include "solitaire/games/Bristol.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kKing = 13;

// The reserve that takes the next stock card; kept for the program's run
// (a new deal goes on from it).
int32_t gReserveTurn = 0;

}  // namespace

Bristol::Bristol() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Bristol::ReadOptions() {
  LoadOptionByte();
  kingsFillColumns = OptionBit(0);
  drawCount = kDrawCount;
  stockSize = kStockSize;
  foundationsInSuit = OptionBit(1);
}

SolHand* Bristol::GetWastePile() {
  // The stock asks once per card: the reserves in turn.
  SolHand* reserve = GetPile(kFirstReserve + gReserveTurn);
  gReserveTurn = (gReserveTurn + 1) % kReserves;
  return reserve;
}

int32_t Bristol::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kColumns - 1 && pile->Size() == kDealtPerColumn
             ? 1
             : 0;
}

int32_t Bristol::GetNextDealPile(int32_t index) { return (index + 1) % kColumns; }

void Bristol::AfterDeal() { ShowStockAndStartClock(); }

void Bristol::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  ApplyOptionsToPiles();
}

// Onto another column's top one rank higher (while it has room), or
// a King into an empty column when Kings may fill them.
bool Bristol::FitsAColumn(SolCard* card, int32_t own) {
  for (int32_t u = 0; u < kColumns; ++u) {
    if (u == own) continue;
    SolCard* top = TopOf(u);
    if (top == nullptr) {
      if (kingsFillColumns && card->GetRank() == kKing) return true;
    } else if (PileSize(u) < GetPile(u)->capacity && top->GetRank() == card->GetRank() + 1) {
      return true;
    }
  }
  return false;
}

int32_t Bristol::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  for (int32_t i = 0; i < kFirstFoundation; ++i) {
    SolCard* top = TopOf(i);
    if (top == nullptr) continue;
    if (FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return 1;
    if (FitsAColumn(top, i < kColumns ? i : -1)) return 1;
  }
  return 0;
}

void Bristol::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyOptionsToPiles();
}

int32_t Bristol::IsWon() { return IsWonOneDeck(); }
