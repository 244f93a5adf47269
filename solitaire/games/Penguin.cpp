/*
 * Deals and judges a one-deck game whose foundations start at a rank drawn at random. BeforeDeal
 * moves the starters to the dealing end of the deck, the deal puts three on foundations 14-16, and
 * AfterDeal takes the base rank from the first of them. That rank then decides what a restricted
 * empty column takes and is saved with the game. HasLegalMove looks through the cells first and
 * then the columns.
 */
#include "solitaire/games/Penguin.h"

#include <vector>

#include "engine/Application.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

constexpr int32_t kLastColumn = Penguin::kColumns - 1;
constexpr int32_t kLastStarterPile = Penguin::kFirstFoundation + Penguin::kStarters - 1;
constexpr int32_t kRanks = 13;

int32_t PlainRank(const SolCard* card) { return card->GetRank() == 14 ? 1 : card->GetRank(); }

}  // namespace

Penguin::Penguin() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Penguin::ReadOptions() {
  restrictedEmptyColumns = OptionBit(0);
  fourthStarterFirst = OptionBit(1);
}

void Penguin::BuildPiles() { BuildTablePiles(0); }

int32_t Penguin::GetOption(int32_t which) {
  return (which != 0 ? fourthStarterFirst : restrictedEmptyColumns) ? 1 : 0;
}

void Penguin::BeforeDeal() {
  if (deck == nullptr) return;
  const int32_t rank = GetRandom(kRanks) + 1;
  std::vector<SolCard*> starters = PileGame::CardsOfRank(*deck, rank);
  // The deck has four cards of the rank; the resize keeps three, or all four with the option. A
  // missing card would become a null entry, which MoveToDealFirst skips.
  starters.resize(fourthStarterFirst ? kStarters + 1 : kStarters);
  PileGame::MoveToDealFirst(*deck, starters);
  // Three even when four starters are moved, because the fourth is dealt to column 0 and not to a
  // foundation.
  foundationCount = kStarters;
}

int32_t Penguin::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastColumn && pile->Size() == kColumnCards;
}

int32_t Penguin::GetFirstDealPile() { return kFirstFoundation; }

int32_t Penguin::GetNextDealPile(int32_t index) {
  // After foundation 16 the deal turns to column 0, passing over the fourth foundation, and after
  // column 6 it begins the next row. That makes 7 * 7 = 49 cards after the three starters.
  return index == kLastColumn || index == kLastStarterPile ? 0 : index + 1;
}

void Penguin::AfterDeal() {
  SolHand* beak = GetPile(kFirstFoundation);
  if (beak != nullptr && beak->CardAt(0) != nullptr) SetFoundationBaseRank(beak->CardAt(0));
  StartClock();
}

void Penguin::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  int32_t base = 0;
  // The foundations share one base rank, so the first one that has it supplies the byte; 0 means
  // no rank is set.
  for (int32_t f = kFirstFoundation; f < kPiles && base == 0; ++f) {
    if (GetPile(f) != nullptr && GetPile(f)->baseRank > 0) base = GetPile(f)->baseRank;
  }
  record[kBaseRankByte] = static_cast<uint8_t>(base);
}

void Penguin::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  // The byte is taken out before the framework's restore and given to the foundations after it, so
  // the restore cannot overwrite the result. A value outside 1-13 becomes 0.
  const int32_t saved = record[kBaseRankByte];
  Solitaire_Game::ReadSaveRecord();
  const int32_t base = saved >= 1 && saved <= kRanks ? saved : 0;
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    if (GetPile(f) != nullptr) GetPile(f)->baseRank = base;
  }
}

int32_t Penguin::StarterRank() const {
  SolHand* beak = GetPile(kFirstFoundation);
  SolCard* first = beak != nullptr ? beak->CardAt(0) : nullptr;
  return first != nullptr ? PlainRank(first) : 0;
}

bool Penguin::EmptyColumnTakes(SolCard* card) const {
  if (!restrictedEmptyColumns) return true;
  const int32_t below = StarterRank() - 1;
  // With starters of rank 8 only a 7 fits. With Aces the rank below is 0 and stands for the King,
  // 13. Before the deal StarterRank is 0, and the -1 that follows matches no card.
  return PlainRank(card) == (below == 0 ? kRanks : below);
}

bool Penguin::CellMoves() {
  for (int32_t i = kFirstCell; i < kFirstFoundation; ++i) {
    SolCard* card = GetPile(i)->GetTopCard();
    if (card != nullptr && FindFoundationFor(card) >= 0) return true;
  }
  for (int32_t i = kFirstCell; i < kFirstFoundation; ++i) {
    SolCard* card = GetPile(i)->GetTopCard();
    if (card == nullptr) continue;
    for (int32_t c = 0; c < kColumns; ++c) {
      SolHand& column = *GetPile(c);
      SolCard* top = column.GetTopCard();
      if (top == nullptr ? EmptyColumnTakes(card) : column.FitsBuildingRule(top, card)) return true;
    }
  }
  // Any column card can go to a free cell, so one card in the columns and one empty cell are
  // enough for a move.
  bool cardInColumns = false, freeCell = false;
  for (int32_t c = 0; c < kColumns; ++c) cardInColumns |= GetPile(c)->Size() > 0;
  for (int32_t i = kFirstCell; i < kFirstFoundation; ++i) freeCell |= GetPile(i)->Size() == 0;
  return cardInColumns && freeCell;
}

// A card of `from`'s top build goes onto `to`'s top card (or `to`'s top
// card into the empty `from`).
bool Penguin::ColumnTakesFrom(SolHand& to, SolHand& from) {
  SolCard* p = to.GetTopCard();
  if (from.Size() == 0) return EmptyColumnTakes(p);
  SolCard* q = from.GetTopCard();
  if (to.FitsBuildingRule(p, q)) return true;
  // Builds keep to one suit, so if the top card's suit differs, no card deeper in its build can
  // fit either.
  if (!IsSameSuit(p, q)) return false;
  // Walks down the build until it breaks. With 9, 8, 7 of a suit in `from` and the 10 on `to`, the
  // 7 and the 8 do not fit, but the 9 does and takes the two cards above it along.
  for (int32_t i = from.Size() - 2; i >= 0; --i) {
    SolCard* r = from.CardAt(i);
    if (!from.FitsBuildingRule(r, from.CardAt(i + 1))) return false;
    if (to.FitsBuildingRule(p, r)) return true;
  }
  return false;
}

bool Penguin::ColumnMoves() {
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* top = GetPile(c)->GetTopCard();
    if (top != nullptr && FindFoundationFor(top) >= 0) return true;
  }
  for (int32_t c = 0; c < kColumns; ++c) {
    if (GetPile(c)->Size() == 0) continue;
    for (int32_t u = 0; u < kColumns; ++u) {
      if (u != c && ColumnTakesFrom(*GetPile(c), *GetPile(u))) return true;
    }
  }
  return false;
}

int32_t Penguin::HasLegalMove() {
  // The searches below use the piles without null checks, so all 18 must exist.
  if (GetPileCount() < kPiles) return 0;
  return CellMoves() || ColumnMoves() ? 1 : 0;
}

void Penguin::RefreshPiles() {
  RedrawPiles();
  if (!IsUnplayed()) return;
  // The old values are kept for comparison, as ReadOptions overwrites the members; the game
  // restarts only if one of them changed.
  const bool restricted = restrictedEmptyColumns, fourth = fourthStarterFirst;
  ReadOptions();
  if (restricted != restrictedEmptyColumns || fourth != fourthStarterFirst) RestartGame();
}

int32_t Penguin::IsWon() { return IsWonOneDeck(); }
