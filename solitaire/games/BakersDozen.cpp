/*
 * Steers the deal of the thirteen columns and puts face-up Kings below the other cards afterwards.
 * IsDealtFaceUp, GetNextDealPile and IsDealDone guide the deal card by card, and AfterDeal then
 * tidies the columns and starts the clock. ReadOptions must set twoFaceDown before the deal, since
 * it decides how many cards lie face down.
 */
#include "solitaire/games/BakersDozen.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kFanStep = 17;
constexpr int32_t kFirstPriority = 5;

}  // namespace

BakersDozen::BakersDozen() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void BakersDozen::ReadOptions() {
  LoadOptionByte();
  twoFaceDown = OptionBit(0);
}

int32_t BakersDozen::IsDealtFaceUp(SolHand* pile, SolCard*) {
  if (pile == nullptr) return 1;
  const int32_t down = pile->GetFaceDownDeal() + (twoFaceDown ? 1 : 0);
  // The pile counts its own face-down cards, so with a count of 2 its first two lie face down and
  // the rest face up.
  if (pile->GetFaceDownDealt() < down) {
    pile->SetFaceDownDealt(pile->GetFaceDownDealt() + 1);
    return 0;
  }
  return 1;
}

int32_t BakersDozen::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kColumns - 1 && pile->Size() == kDealtPerColumn
             ? 1
             : 0;
}

int32_t BakersDozen::GetNextDealPile(int32_t index) { return (index + 1) % kColumns; }

void BakersDozen::AfterDeal() {
  for (int32_t c = 0; c < kColumns; ++c) {
    if (SolHand* column = GetPile(c)) KingsToBottom(*column);
  }
  StartClock();
}

// Each face-up King among the dealt cards moves to the bottom, in the
// order found, so the last one found lies lowest; the dealt cards are then
// placed again where their new positions are.
void BakersDozen::KingsToBottom(SolHand& column) {
  const int32_t dealt = column.Size() < kDealtPerColumn ? column.Size() : kDealtPerColumn;
  // Moving card j to the front shifts just the cards before it, so j + 1 is still the next one to
  // look at: 5 K 9 K becomes K 5 9 K, then the second K goes below the first.
  for (int32_t j = 0; j < dealt; ++j) {
    SolCard* card = column.CardAt(j);
    if (card == nullptr || !card->IsFaceUp() || card->GetRank() != kKing) continue;
    column.Remove(card);
    column.AddToFront(card);
  }
  for (int32_t j = 0; j < dealt; ++j) {
    SolCard* card = column.CardAt(j);
    card->SetPriority(j + kFirstPriority);
    card->SetPosition(column.homeX, column.homeY + kFanStep * j);
  }
}

int32_t BakersDozen::HasLegalMove() {
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* top = TopOf(c);
    if (top == nullptr) continue;
    if (FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return 1;
    if (FirstAccepting(top, 0, kColumns - 1) >= 0) return 1;
  }
  return 0;
}

void BakersDozen::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // Once a card has been played the option is not read again here, so twoFaceDown keeps matching
  // the cards on the table.
  if (!IsUnplayed()) return;
  const bool before = twoFaceDown;
  ReadOptions();
  if (twoFaceDown != before) RestartGame();
}

int32_t BakersDozen::IsWon() { return IsWonOneDeck(); }
