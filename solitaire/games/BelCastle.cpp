#include "solitaire/games/BelCastle.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

constexpr int32_t kSuits = 4;

}  // namespace

BelCastle::BelCastle() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void BelCastle::ReadOptions() {
  LoadOptionByte();
  foundationsInSuit = OptionBit(0);
}

void BelCastle::BeforeDeal() {
  // The deal takes cards from the end of the deck: the Ace of the last
  // suit goes to the last foundation.
  for (int32_t suit = 0; deck != nullptr && suit < kSuits; ++suit) {
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->SolCardAt(i);
      if (card == nullptr || card->GetRank() != 1 || card->GetSuit() != suit) continue;
      deck->Remove(card);
      deck->AddToEnd(card);
      break;
    }
  }
  // Cards dealt are not counted: the Aces are counted here.
  foundationCount = kSuits;
}

int32_t BelCastle::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kRows - 1 && pile->Size() == kDealtPerRow ? 1 : 0;
}

int32_t BelCastle::GetFirstDealPile() { return kLastFoundation; }

int32_t BelCastle::GetNextDealPile(int32_t index) {
  if (index < kRows) return (index + 1) % kRows;
  return index == kFirstFoundation ? 0 : index - 1;
}

void BelCastle::AfterDeal() { StartClock(); }

void BelCastle::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  ApplyOptionsToPiles();
}

int32_t BelCastle::HasLegalMove() {
  for (int32_t r = 0; r < kRows; ++r) {
    SolCard* top = TopOf(r);
    if (top == nullptr) continue;
    if (FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return 1;
    // Onto a row one rank higher, or a King into an empty row.
    if (FirstAccepting(top, 0, kRows - 1) >= 0) return 1;
  }
  return 0;
}

void BelCastle::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyOptionsToPiles();
}

int32_t BelCastle::IsWon() { return IsWonOneDeck(); }
