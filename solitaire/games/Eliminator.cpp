/*
 * Sets the rules of a game that takes cards from four open columns, and optionally a one-card
 * cell, to eight foundations. OptionBits packs the two options for the table code that sets up the
 * piles, and FitsFoundation later reads the build rule back from the foundation itself.
 */
#include "solitaire/games/Eliminator.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kLastColumn = Eliminator::kColumns - 1;

}  // namespace

Eliminator::Eliminator() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Eliminator::ReadOptions() {
  alternatingFoundations = OptionBit(0);
  oneCardReserve = OptionBit(1);
}

uint32_t Eliminator::OptionBits() const {
  return (alternatingFoundations ? 1u : 0u) | (oneCardReserve ? 2u : 0u);
}

void Eliminator::BuildPiles() { BuildTablePiles(OptionBits()); }

int32_t Eliminator::GetOption(int32_t which) {
  return (which != 0 ? oneCardReserve : alternatingFoundations) ? 1 : 0;
}

int32_t Eliminator::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastColumn && pile->Size() == kColumnCards;
}

int32_t Eliminator::GetNextDealPile(int32_t index) { return index < kLastColumn ? index + 1 : 0; }

void Eliminator::AfterDeal() { StartClock(); }

bool Eliminator::FitsFoundation(SolCard* card, SolHand& foundation) const {
  SolCard* top = foundation.GetTopCard();
  if (top == nullptr) return true;
  // Under this rule a red 7 takes a black 6 or 8 but no red one.
  if (foundation.buildRule == SolHand::kBuildUpOrDownOtherColour && !IsOtherColour(top, card))
    return false;
  if (foundation.buildRule != SolHand::kBuildUpOrDown &&
      foundation.buildRule != SolHand::kBuildUpOrDownOtherColour)
    return false;
  return PileGame::RanksApart(top, card, true);
}

int32_t Eliminator::HasLegalMove() {
  SolHand* reserve = GetPile(kReserve);
  // An empty cell counts as a move by itself, before any card is compared.
  if (oneCardReserve && reserve != nullptr && reserve->Size() == 0) return 1;
  for (int32_t i = 0; i <= kReserve; ++i) {
    SolCard* card = GetPile(i) != nullptr ? GetPile(i)->GetTopCard() : nullptr;
    if (card == nullptr) continue;
    for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
      if (GetPile(f) != nullptr && FitsFoundation(card, *GetPile(f))) return 1;
    }
  }
  return 0;
}

void Eliminator::RefreshPiles() {
  RedrawPiles();
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyTableOptions(OptionBits());
}

int32_t Eliminator::IsWon() {
  if (foundationCount > 52) return 1;
  if (foundationCount < 52) return 0;
  // The bonus lifts the count past 52, so a later call returns at the first test and cannot add it
  // again: three empty foundations turn 52 into 82. With none empty the count stays 52 and a
  // repeat adds nothing.
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    if (GetPile(f) != nullptr && GetPile(f)->Size() == 0) foundationCount += kEmptyFoundationBonus;
  }
  return 1;
}
