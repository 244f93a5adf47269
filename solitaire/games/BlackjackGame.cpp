/*
 * Runs the table shared by card-counting arcade games: a row of columns, one current card and a
 * discard, all placed from the BlackjackTable given to the constructor. AfterDeal has the stock
 * turn up the first card; from then on BlackjackHand::RemoveCard asks for the next one when the
 * current pile gives up its card, so play feeds itself. The piles reach their game through
 * gSolTable, and ShowColumns brings the digits and the countdown up to date.
 */
#include "solitaire/games/BlackjackGame.h"

#include "engine/kiv/kivProp.h"
#include "solitaire/SolArcadeDisplay.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

BlackjackGame* CurrentBlackjackGame() { return dynamic_cast<BlackjackGame*>(gSolTable); }

// --- BlackjackHand -------------------------------------------------------------------

void BlackjackHand::Layout(int32_t index) {
  // Pile indexes run columns, current card, discard: with five columns pile 5 is the current card
  // and pile 6 the discard. With no blackjack game on the table the pile is left unset.
  BlackjackGame* game = CurrentBlackjackGame();
  if (game == nullptr || index < 0 || index >= game->PileCount()) return;
  const BlackjackTable& table = game->Table();
  PileRow row;
  row.fan = 0;
  row.buildRule = kBuildAny;
  row.emptyRule = kEmptyAny;
  row.runRule = kRunTopOnly;
  row.outline = 1;
  if (index < table.columns) {
    row.kind = kTableau;
    row.x = table.firstColumnX + BlackjackGame::kColumnStep * index;
    row.y = BlackjackGame::kColumnY;
    row.spread = 1;
    row.capacity = BlackjackGame::kColumnCards;
    row.leaveRule = kLeaveNever;
    row.dealtUp = 1;
  } else if (index == game->CurrentPile()) {
    row.kind = kStockFed;
    row.x = BlackjackGame::kCurrentX;
    row.y = table.lowerY;
    row.spread = 0;
    row.capacity = 1;
    row.leaveRule = kLeaveAnywhere;
  } else {
    row.kind = kWaste;
    row.x = BlackjackGame::kDiscardX;
    row.y = table.lowerY;
    row.spread = 1;
    row.capacity = table.discardCapacity;
    row.leaveRule = kLeaveNever;
  }
  ApplyPileRow(*this, index, row);
}

void BlackjackHand::RemoveCard(SolCard* card) {
  // The card must be gone before the stock deals, as the current pile holds just one. An undo
  // skips the deal, or taking a move back would turn up a further card.
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  if (game == nullptr || game->undoing || kind != kStockFed || game->stock == nullptr) return;
  // The next card comes up as soon as the current one has left.
  if (game->HasLegalMove()) game->stock->Deal();
}

// --- BlackjackGame ---------------------------------------------------------------------

BlackjackGame::BlackjackGame(int32_t number, int32_t recordSize, int32_t commonAt,
                             const ArcadeRules& rules, const BlackjackTable& blackjackTable)
    : ArcadeGame(number, recordSize, commonAt, rules), table(blackjackTable) {}

void BlackjackGame::ReadOptions() {
  StartRound(kStockCards);
  ResetRoundCounters();
}

void BlackjackGame::AfterSetUp() {
  ShowBoard(table.boardView);
  for (int32_t i = 0; i < table.columns; ++i) {
    // The digit arrays hold five entries, so a table may not have more columns than that.
    auto at = static_cast<size_t>(i);
    if (onesDigits[at] == nullptr)
      onesDigits[at] = MakeDigit(table.onesDigitX + kColumnStep * i, kColumnDigitY);
    if (tensDigits[at] == nullptr)
      tensDigits[at] = MakeDigit(table.tensDigitX + kColumnStep * i, kColumnDigitY);
    ShowNumber(onesDigits[at], tensDigits[at], 0);
  }
}

SolHand* BlackjackGame::GetWastePile() { return GetPile(CurrentPile()); }

void BlackjackGame::BeforeDeal() { SkipDeal(); }

void BlackjackGame::AfterDeal() {
  SolHand* current = GetPile(CurrentPile());
  if (stock != nullptr) stock->Deal();
  if (SolCard* card = current != nullptr ? current->GetTopCard() : nullptr) {
    card->SetPosition(current->GetNextX(), current->GetNextY());
    card->ShowFace();
  }
  dealing = 0;
  if (stock != nullptr) stock->UpdateImage();
}

// The answer is the discard or -1 and never a column, so which column to use stays the player's
// choice.
int32_t BlackjackGame::FindFoundationFor(SolCard* card) {
  SolHand* from = card != nullptr ? card->GetPile() : nullptr;
  SolHand* discard = GetPile(DiscardPile());
  if (from == nullptr || from->GetKind() != SolHand::kStockFed || discard == nullptr) return -1;
  return discard->Size() < discard->capacity ? DiscardPile() : -1;
}

int32_t BlackjackGame::FindTableauFor(SolCard* card) { return FindFoundationFor(card); }

int32_t BlackjackGame::CountOf(int32_t column) {
  return SolArcadeDisplay::BlackjackCount(*this, column);
}

int32_t BlackjackGame::CardsPlaced() const {
  if (stock == nullptr) return 0;
  // Counted by what is left, so a card counts whether or not it still lies in a column: with 40 in
  // the stock, one current card and two discards it gives 52 - 40 - 1 - 2 = 9.
  return kStockCards - stock->GetCount() - PileSize(CurrentPile()) - PileSize(DiscardPile());
}

kivProp* BlackjackGame::GetColumnDigit(int32_t column, bool tens) const {
  if (column < 0 || column >= table.columns) return nullptr;
  return (tens ? tensDigits : onesDigits)[static_cast<size_t>(column)];
}

void BlackjackGame::ShowColumns() {
  for (int32_t c = 0; c < table.columns; ++c) {
    // Asked for again on each refresh, so StartCountdownOnce has to ignore repeats.
    if (PileSize(c) > 0) StartCountdownOnce();
    const auto at = static_cast<size_t>(c);
    ShowNumber(onesDigits[at], tensDigits[at], CountOf(c));
  }
}
