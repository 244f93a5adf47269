/*
 * Derives the column layout from the options, saves and restores it, and tests for the end of
 * play. ReadOptions has to run before BuildPiles, because sixColumns picks the table as well as
 * the column and stock sizes. In the six-column game pile 6 serves only during a restore: the
 * framework's refill puts the sixth cards there, and RestoreSixthCards then hands each to its own
 * column.
 */
#include "solitaire/games/Golf.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kSpareColumn = 6;

int32_t SixthCardByte(int32_t column) {
  // Column 4 gives byte 34, column 5 gives byte 87.
  return column < kSpareColumn - 1 ? Golf::kSixthCardsAt + column : Golf::kLastSixthCardAt;
}

}  // namespace

Golf::Golf() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Golf::ReadOptions() {
  sixColumns = OptionBit(0);
  kingsStop = OptionBit(1);
  drawCount = 1;
  // Seven columns of 5 leave 17 cards for the stock, six columns of 6 leave 16.
  stockSize = 52 - UsedColumns() * ColumnCards();
}

void Golf::BuildPiles() { BuildTablePiles(sixColumns ? 1u : 0u); }

int32_t Golf::GetOption(int32_t which) { return (which != 0 ? kingsStop : sixColumns) ? 1 : 0; }

SolHand* Golf::GetWastePile() { return GetPile(kFoundation); }

int32_t Golf::IsDealDone(SolHand* pile) {
  // Cards are dealt across the columns in rounds, so the last used column is the last to fill.
  return pile != nullptr && pile->GetNumber() == UsedColumns() - 1 && pile->Size() == ColumnCards();
}

int32_t Golf::GetNextDealPile(int32_t index) { return index < UsedColumns() - 1 ? index + 1 : 0; }

void Golf::AfterDeal() { ShowStockAndStartClock(); }

void Golf::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  if (sixColumns) WriteSixthCards();
}

void Golf::WriteSixthCards() {
  for (int32_t c = 0; c < kSpareColumn; ++c) {
    SolCard* sixth = GetPile(c) != nullptr ? GetPile(c)->CardAt(ColumnCards() - 1) : nullptr;
    const int32_t index = sixth != nullptr ? deck->IndexOf(sixth) : -1;
    record[static_cast<size_t>(SixthCardByte(c))] =
        index < 0 ? SolSaveRecord::kNoCard : static_cast<uint8_t>(index);
  }
}

void Golf::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  Solitaire_Game::ReadSaveRecord();
  if (sixColumns) RestoreSixthCards();
}

// The refill put the sixth cards on the spare column; each goes on top of
// its own column. A byte that names no card, or a card already elsewhere,
// is skipped.
void Golf::RestoreSixthCards() {
  SolHand* spare = GetPile(kSpareColumn);
  if (spare == nullptr || deck == nullptr) return;
  dealing = 1;
  for (int32_t c = 0; c < kSpareColumn; ++c) {
    const uint8_t at = record[static_cast<size_t>(SixthCardByte(c))];
    SolCard* card = at < deck->Size() ? deck->SolCardAt(at) : nullptr;
    // The column's card lies on the spare column or, from the padding
    // byte, on no pile yet; a card of the stock never does.
    const bool onSpare = card != nullptr && card->GetPile() == spare;
    const bool loose = card != nullptr && card->GetPile() == nullptr && card->GetPlaced() != 0;
    if (!onSpare && !loose) continue;
    // A card on the spare column is taken off first, so that it is never listed by two piles.
    if (card->GetPile() == spare) spare->RemoveCard(card);
    GetPile(c)->AddCard(card);
  }
  dealing = 0;
  spare->ResetForDeal();
}

int32_t Golf::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  SolHand* foundation = GetPile(kFoundation);
  if (foundation == nullptr) return 0;
  SolCard* top = foundation->GetTopCard();
  // With six columns the seventh has no top card and is skipped.
  for (int32_t c = 0; c < kColumns; ++c) {
    SolCard* card = GetPile(c)->GetTopCard();
    if (card == nullptr) continue;
    if (top == nullptr) return 1;
    // With kingsStop a King on the foundation ends play, even when a Queen is free.
    if (kingsStop && top->GetRank() == 13) return 0;
    if (PileGame::RanksApart(top, card, false)) return 1;
  }
  return 0;
}

void Golf::RefreshPiles() {
  RedrawPiles();
  if (!IsUnplayed()) return;
  const bool before = sixColumns;
  ReadOptions();
  // Only a new column count needs a new deal; a changed kings option applies to the cards as they
  // lie.
  if (sixColumns != before) RestartGame();
}

int32_t Golf::IsWon() { return IsWonOneDeck(); }

void Golf::CardReturnedToStock(SolCard*) {
  if (foundationCount > 0) --foundationCount;
}

int32_t Golf::GetScore() {
  // Without this test a fresh deal would score its 35 or 36 column cards.
  if (IsUnplayed()) return 0;
  int32_t left = 0;
  for (int32_t c = 0; c < kColumns && c < GetPileCount(); ++c) left += GetPile(c)->Size();
  return left;
}
