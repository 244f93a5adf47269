/*
 * Deals a card to each column and a starter to the first foundation, then fills the reserve and
 * takes the foundations' base rank from the starter. That rank is saved in a byte of its own and
 * put back on all four foundations at load. The search for a legal move goes from the cheapest
 * test to the dearest: stock, waste size, then columns, reserve and waste top. The redeal button
 * follows the state of stock and waste.
 */
#include "solitaire/games/Canfield.h"

#include "engine/DebugLog.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kDeckCards = 52;
constexpr int32_t kDealtCards = 5;  // a card on each column and the starter
constexpr int32_t kKing = 13;

}  // namespace

Canfield::Canfield() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

void Canfield::ReadOptions() {
  LoadOptionByte();
  drawCount = kDrawCount;
  thirteenCardReserve = OptionBit(0);
  moveOnlyFullBuilds = OptionBit(1);
  const int32_t reserve = thirteenCardReserve ? kLongReserveCards : kReserveCards;
  // 52 - 5 - 10 leaves 37 cards, or 34 with the reserve of 13.
  stockSize = kDeckCards - kDealtCards - reserve;
}

// Has to run again whenever moveOnlyFullBuilds may have changed, since each column keeps its own
// copy of the rule.
void Canfield::SetRunRules() {
  for (int32_t c = 0; c < kColumns; ++c) {
    if (SolHand* column = GetPile(c))
      column->runRule = moveOnlyFullBuilds ? SolHand::kRunWholeSequence : SolHand::kRunAnyFitting;
  }
}

void Canfield::BuildPiles() {
  PileGame::BuildPiles();
  SetRunRules();
  PlaceResetButton();
}

SolHand* Canfield::GetWastePile() { return GetPile(kWaste); }

int32_t Canfield::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetKind() == SolHand::kFoundation ? 1 : 0;
}

int32_t Canfield::GetNextDealPile(int32_t index) {
  // The deal visits piles 0, 1, 2, 3 and then 6, skipping the waste and reserve; reaching a
  // foundation makes IsDealDone end it.
  return index == kColumns - 1 ? kFirstFoundation : index + 1;
}

void Canfield::AfterDeal() {
  DealToReserve(kReserve, thirteenCardReserve ? kLongReserveCards : kReserveCards);
  // The starter lies on the first foundation; dealt cards are not counted.
  foundationCount = 1;
  SolHand* first = GetPile(kFirstFoundation);
  if (first != nullptr && first->GetTopCard() != nullptr)
    SetFoundationBaseRank(first->GetTopCard());
  ShowStockAndStartClock();
}

void Canfield::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  int32_t base = 0;
  // Stops at the first foundation with a base rank other than 0; if none has one, 0 is saved.
  for (int32_t f = kFirstFoundation; f <= kLastFoundation && base == 0; ++f)
    base = GetPile(f)->baseRank;
  record[kBaseRankByte] = static_cast<uint8_t>(base);
}

void Canfield::ReadSaveRecord() {
  if (!RestoreFramework()) return;
  SetRunRules();
  int32_t base = record[kBaseRankByte];
  if (base > kKing) {
    DebugPrint("Solitaire %d: saved base rank %d out of range, foundations take any rank\n",
               gameNumber, base);
    base = 0;
  }
  for (int32_t f = kFirstFoundation; f <= kLastFoundation; ++f) GetPile(f)->baseRank = base;
  // The button's state is worked out from the restored piles: it shows only with an empty stock
  // and a waste that has cards to turn over.
  ShowResetButton((stock == nullptr || stock->GetCount() == 0) && PileSize(kWaste) > 0);
}

// A run of `from` goes onto the top of `to`: its top card, or a card
// below it that starts a movable run.
bool Canfield::ColumnMoves(SolHand& to, SolHand& from) const {
  SolCard* top = to.GetTopCard();
  // An empty column counts as a move in itself, as it can take a card.
  if (from.Size() == 0) return true;
  for (int32_t i = 0; i < from.Size(); ++i) {
    SolCard* card = from.CardAt(i);
    if (!card->IsFaceUp() || !to.FitsBuildingRule(top, card)) continue;
    // The card at i takes along everything above it: with 7 cards and i = 4, three move. Onto a
    // column of 22 that makes 25, which is under kColumnLimit; onto 23 it makes 26 and is refused.
    const int32_t moved = from.Size() - i;
    if (i == from.Size() - 1) return true;
    if (from.IsMovableRun(card) && moved + to.Size() < kColumnLimit) return true;
  }
  return false;
}

bool Canfield::TableauMoves() const {
  for (int32_t t = 0; t < kColumns; ++t) {
    SolCard* top = TopOf(t);
    // An empty column is skipped as a target but still met as the source u of any column that
    // holds cards, where ColumnMoves reports it.
    if (top == nullptr) continue;
    if (FirstAccepting(top, kFirstFoundation, kLastFoundation) >= 0) return true;
    for (int32_t u = 0; u < kColumns; ++u) {
      if (u != t && ColumnMoves(*GetPile(t), *GetPile(u))) return true;
    }
  }
  return false;
}

bool Canfield::WasteMoves() const {
  SolCard* reserveTop = TopOf(kReserve);
  if (reserveTop != nullptr && FirstAccepting(reserveTop, kFirstFoundation, kLastFoundation) >= 0)
    return true;
  SolCard* wasteTop = TopOf(kWaste);
  if (wasteTop == nullptr) return false;
  if (FirstAccepting(wasteTop, kFirstFoundation, kLastFoundation) >= 0) return true;
  for (int32_t c = 0; c < kColumns; ++c) {
    SolHand* column = GetPile(c);
    if (column->Size() == 0 || column->FitsBuildingRule(column->GetTopCard(), wasteTop))
      return true;
  }
  return false;
}

// By the time TableauMoves and WasteMoves run, the stock is empty and the waste holds at most one
// card.
int32_t Canfield::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  // A redeal would bring another card to the top.
  if (PileSize(kWaste) >= 2) return 1;
  return TableauMoves() || WasteMoves() ? 1 : 0;
}

void Canfield::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  // A different reserve size changes the deal itself, so the game restarts; a changed run rule
  // only has to be handed to the columns already on the table.
  const bool longReserve = thirteenCardReserve;
  ReadOptions();
  if (thirteenCardReserve != longReserve) {
    RestartGame();
    return;
  }
  SetRunRules();
}

int32_t Canfield::IsWon() { return IsWonOneDeck(); }

void Canfield::CardUndone(SolCard* card) { UndoRefillToo(card); }

void Canfield::UndoMove() { UndoBackwards(); }

void Canfield::StockEmptied() {
  // With an empty waste there is nothing to redeal, so the button stays as it was.
  if (PileSize(kWaste) > 0) ShowResetButton(true);
}

void Canfield::StockRefilled() {
  ShowResetButton(false);
}
