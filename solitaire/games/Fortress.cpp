/*
 * Runs Fortress on the shared pile table: it steers the deal, saves the foundations' common
 * starting rank and looks for remaining moves. The two options are read into flags that shape both
 * the table set-up and the move search. The base rank lives on the foundation piles and is written
 * to the record after the framework's own data.
 */
#include "solitaire/games/Fortress.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kFirstRightRow = 5;
constexpr int32_t kLongRow = 6;
constexpr int32_t kLastRow = Fortress::kRows - 1;

// Counts an Ace, ranked 14, as 1, so ranks compare directly with a base rank of 1-13.
int32_t PlainRank(const SolCard* card) { return card->GetRank() == 14 ? 1 : card->GetRank(); }

}  // namespace

Fortress::Fortress() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Fortress::ReadOptions() {
  acesStartFoundations = OptionBit(0);
  kingsOnlyInEmptyRows = OptionBit(1);
}

// The pile table's option bits: 0 kings fill rows, 1 aces start foundations.
uint32_t Fortress::OptionBits() const {
  // The order is the reverse of the one ReadOptions uses, so the two sets of bits can't be
  // exchanged.
  return (kingsOnlyInEmptyRows ? 1u : 0u) | (acesStartFoundations ? 2u : 0u);
}

void Fortress::BuildPiles() { BuildTablePiles(OptionBits()); }

int32_t Fortress::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kFirstRightRow && pile->Size() == kLongRow;
}

int32_t Fortress::GetNextDealPile(int32_t index) {
  // Five rounds over ten rows place 50 cards; the 51st makes row 0 six long, and this jump sends
  // the 52nd to row 5, where IsDealDone ends the deal.
  if (index == 0 && GetPile(0) != nullptr && GetPile(0)->Size() == kLongRow) return kFirstRightRow;
  return index < kLastRow ? index + 1 : 0;
}

void Fortress::AfterDeal() { StartClock(); }

void Fortress::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  int32_t base = 0;
  // The first foundation with a rank set speaks for all four; 0 is saved when none has one.
  for (int32_t f = kFirstFoundation; f < kPiles && base == 0; ++f) {
    if (GetPile(f) != nullptr && GetPile(f)->baseRank > 0) base = GetPile(f)->baseRank;
  }
  record[kBaseRankByte] = static_cast<uint8_t>(base);
}

void Fortress::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  const int32_t saved = record[kBaseRankByte];
  Solitaire_Game::ReadSaveRecord();
  // A rank outside 1-13 is no base rank.
  const int32_t base = saved >= 1 && saved <= 13 ? saved : 0;
  for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
    // Set after the framework's restore, so this value is the one that stands.
    if (GetPile(f) != nullptr) GetPile(f)->baseRank = base;
  }
}

bool Fortress::FoundationMove() {
  for (int32_t r = 0; r < kRows; ++r) {
    SolCard* card = GetPile(r)->GetTopCard();
    if (card == nullptr) continue;
    for (int32_t f = kFirstFoundation; f < kPiles; ++f) {
      SolHand& foundation = *GetPile(f);
      SolCard* top = foundation.GetTopCard();
      if (top != nullptr) {
        if (PileGame::FollowsInSuit(top, card, true)) return true;
      } else if (acesStartFoundations) {
        if (PlainRank(card) == 1) return true;
      } else if (foundation.baseRank == 0 || foundation.baseRank == PlainRank(card)) {
        // With no base rank yet, any row's top card may start a foundation; with base 5, only a 5
        // may.
        return true;
      }
    }
  }
  return false;
}

bool Fortress::RowMove() {
  for (int32_t r = 0; r < kRows; ++r) {
    SolCard* top = GetPile(r)->GetTopCard();
    if (top != nullptr) {
      for (int32_t o = 0; o < kRows; ++o) {
        if (o != r && PileGame::RanksApart(top, GetPile(o)->GetTopCard(), true)) return true;
      }
      continue;
    }
    if (!kingsOnlyInEmptyRows) return true;
    // The nearest row before this one that holds cards, counting back
    // round from row 9 after row 0.
    for (int32_t step = 1; step < kRows; ++step) {
      SolCard* before = GetPile((r - step + kRows) % kRows)->GetTopCard();
      if (before == nullptr) continue;
      if (PlainRank(before) == 13) return true;
      break;
    }
  }
  return false;
}

int32_t Fortress::HasLegalMove() {
  // The searches below use GetPile results unchecked, so all 14 piles must exist first.
  if (GetPileCount() < kPiles) return 0;
  return FoundationMove() || RowMove() ? 1 : 0;
}

void Fortress::RefreshPiles() {
  RedrawPiles();
  // Once a card has been played, changed options are not read here, so the game goes on under its
  // old rules.
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyTableOptions(OptionBits());
}

int32_t Fortress::IsWon() { return IsWonOneDeck(); }
