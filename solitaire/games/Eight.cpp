/*
 * Runs a patience on eight columns, eight cells and four foundations: it steers where dealt cards
 * go, tells whether a move remains and reacts to changed options. The reserve option decides both
 * the path of the deal and the pile that ends it, so GetNextDealPile and IsDealDone have to agree
 * on it.
 */
#include "solitaire/games/Eight.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kLongColumn = 7;   // cards of columns 0-3 without reserve cards
constexpr int32_t kShortColumn = 6;  // cards of every column before the reserve cards
constexpr int32_t kLastLongColumn = 3;
constexpr int32_t kLastDealtCell = 11;

}  // namespace

Eight::Eight() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Eight::ReadOptions() {
  LoadOptionByte();
  kingsOnlyInEmptyColumns = OptionBit(0);
  fourCardsToReserve = OptionBit(1);
}

int32_t Eight::IsDealDone(SolHand* pile) {
  if (pile == nullptr) return 0;
  if (fourCardsToReserve) return pile->GetNumber() == kLastDealtCell && pile->Size() == 1 ? 1 : 0;
  return pile->GetNumber() == kLastLongColumn && pile->Size() == kLongColumn ? 1 : 0;
}

int32_t Eight::GetNextDealPile(int32_t index) {
  if (index >= kFirstCell) return index + 1;
  if (index < kColumns - 1) return index + 1;
  // 48 cards make eight columns of six. With the option on, card 49 then goes to cell 8 and card
  // 52 ends on cell 11; without it the round goes on at column 0 and card 52 makes column 3 seven
  // high.
  return fourCardsToReserve && PileSize(index) == kShortColumn ? kFirstCell : 0;
}

void Eight::AfterDeal() { StartClock(); }

void Eight::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  ApplyOptionsToPiles();
}

int32_t Eight::HasLegalMove() {
  bool emptyCell = false;
  for (int32_t cell = kFirstCell; cell <= kLastCell; ++cell) {
    SolCard* card = TopOf(cell);
    if (card == nullptr) {
      emptyCell = true;
      continue;
    }
    if (FirstAccepting(card, kFirstFoundation, kLastFoundation) >= 0) return 1;
    if (FirstAccepting(card, 0, kColumns - 1) >= 0) return 1;
  }
  bool cards = false;
  for (int32_t c = 0; c < kColumns; ++c) cards = cards || PileSize(c) > 0;
  // From here on the cells are all full or the columns all empty.
  if (cards && emptyCell) return 1;
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* top = TopOf(c);
    if (top == nullptr) continue;
    if (FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return 1;
    if (FirstAccepting(top, 0, kColumns - 1) >= 0) return 1;
  }
  return 0;
}

void Eight::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  // ReadOptions overwrites the flag, so the old value is kept to tell whether the cards must be
  // dealt again.
  const bool reserveDeal = fourCardsToReserve;
  ReadOptions();
  if (fourCardsToReserve != reserveDeal) {
    RestartGame();
    return;
  }
  ApplyOptionsToPiles();
}

int32_t Eight::IsWon() { return IsWonOneDeck(); }
