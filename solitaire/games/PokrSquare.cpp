/*
 * Runs a game in which one current card at a time goes onto a 5 x 5 grid, and scores the ten lines
 * as poker hands. The normal deal is skipped and AfterDeal turns the first card; after that, each
 * card leaving the current pile makes RemoveCard turn the next one while the grid has room. When
 * no spot is empty, CheckGameOver fixes the score and picks the win animation or the standings.
 * GetScore sorts every full line in a scratch pile, because ScorePokerLine relies on descending
 * ranks.
 */
#include "solitaire/games/PokrSquare.h"

#include <memory>

#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "solitaire/SolCard.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kGridX[PokrSquare::kGridSide] = {70, 135, 200, 265, 330};
constexpr int32_t kGridY[PokrSquare::kGridSide] = {10, 89, 168, 247, 326};
constexpr int32_t kCurrentX = 422;
constexpr int32_t kCurrentY = 105;
constexpr int32_t kWasteX = 464;
constexpr int32_t kWasteY = 220;
constexpr int32_t kKing = 13;
constexpr int32_t kTen = 10;
constexpr int32_t kAce = 1;
constexpr size_t kLineCards = 5;

bool IsFlush(const std::array<PokerLineCard, 5>& cards) {
  for (size_t i = 1; i < kLineCards; ++i) {
    if (cards[i].suit != cards[0].suit) return false;
  }
  return true;
}

bool IsStraight(const std::array<PokerLineCard, 5>& cards) {
  // The line arrives sorted downwards with the Ace as 1, so 5 4 3 2 A passes this loop like any
  // other run.
  bool down = true;
  for (size_t i = 1; i < kLineCards; ++i) down = down && cards[i].rank == cards[i - 1].rank - 1;
  if (down) return true;
  // K Q J 10 and the Ace, which sorts last.
  return cards[0].rank == kKing && cards[1].rank == kKing - 1 && cards[2].rank == kKing - 2 &&
         cards[3].rank == kTen && cards[4].rank == kAce;
}

// The two runs of equal ranks in the sorted line.
void CountGroups(const std::array<PokerLineCard, 5>& cards, int32_t& first, int32_t& second) {
  // A run found after a break counts into second only once first holds a run. For 9 9 5 5 5 first
  // becomes 2 and second 3; for 9 7 5 5 2 the pair still goes into first, since nothing was
  // grouped before it.
  first = 1;
  second = 1;
  bool broken = false;
  for (size_t i = 1; i < kLineCards; ++i) {
    if (cards[i].rank == cards[i - 1].rank) {
      if (broken && first > 1) {
        ++second;
      } else {
        ++first;
        broken = false;
      }
    } else {
      broken = true;
    }
  }
}

// Lines 0-4 are the rows, 5-9 the columns: the grid pile of card k.
int32_t LinePile(int32_t line, int32_t k) {
  if (line < PokrSquare::kGridSide) return PokrSquare::kGridSide * line + k;
  return line - PokrSquare::kGridSide + PokrSquare::kGridSide * k;
}

}  // namespace

int32_t ScorePokerLine(const std::array<PokerLineCard, 5>& cards) {
  const bool flush = IsFlush(cards);
  const bool straight = IsStraight(cards);
  if (flush && straight && cards[0].rank == kKing && cards[4].rank == kAce) return 100;
  if (flush && straight) return 60;
  int32_t a = 0, b = 0;
  CountGroups(cards, a, b);
  if (a == 4 || b == 4) return 30;
  if ((a == 3 && b == 2) || (a == 2 && b == 3)) return 20;
  // A line that is both flush and straight has returned above, so the order of these two tests
  // does not matter, although the straight is worth more.
  if (flush) return 10;
  if (straight) return 25;
  if (a == 3 || b == 3) return 15;
  if (a == 2 && b == 2) return 5;
  if (a == 2 || b == 2) return 2;
  return 0;
}

// --- PokrSquareHand ----------------------------------------------------------------

void PokrSquareHand::Layout(int32_t index) {
  if (index < 0 || index >= PokrSquare::kPiles) return;
  SetNumber(index);
  SetFanDirection(kFanDown);
  buildRule = kBuildAny;
  emptyRule = kEmptyAny;
  runRule = kRunTopOnly;
  if (index < PokrSquare::kGrid) {
    SetKind(kTableau);
    // Pile 13 is column 13 % 5 = 3 and row 13 / 5 = 2, so it lies at 265, 168.
    SetOriginX(kGridX[index % PokrSquare::kGridSide]);
    SetOriginY(kGridY[index / PokrSquare::kGridSide]);
    SetSpread(1);
    capacity = 1;
    leaveRule = kLeaveNever;
  } else if (index == PokrSquare::kCurrent) {
    SetKind(kStockFed);
    SetOriginX(kCurrentX);
    SetOriginY(kCurrentY);
    SetSpread(0);
    capacity = 1;
    leaveRule = kLeaveAnywhere;
  } else {
    SetKind(kWaste);
    SetOriginX(kWasteX);
    SetOriginY(kWasteY);
    SetSpread(1);
    capacity = PokrSquare::kWasteSize;
    leaveRule = kLeaveNever;
  }
  FinishLayout(0, 1);
}

void PokrSquareHand::SetWasteUsed(bool used) {
  // Hiding the outline alone would still let the pile take a card; the empty rule is what closes
  // it.
  emptyRule = used ? kEmptyAny : kEmptyNone;
  if (outlineView == nullptr) return;
  if (used) {
    outlineView->Show();
  } else {
    outlineView->Hide();
  }
}

void PokrSquareHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  // A card thrown on the waste leaves this pile too, so it also brings the next one. During an
  // undo the stock must not turn a card.
  if (game == nullptr || game->undoing || kind != kStockFed || game->stock == nullptr) return;
  if (game->HasLegalMove()) game->stock->Deal();
}

void PokrSquareHand::InsertByRank(SolCard* card) {
  if (card == nullptr) return;
  SolCard* first = CardAt(0);
  if (first == nullptr || card->GetRank() >= first->GetRank()) {
    AddToFront(card);
    return;
  }
  // The card goes behind the last one of equal or higher rank: a 9 put into K 9 4 gives K 9 9 4.
  SolCard* after = first;
  for (int32_t i = 1; i < Size(); ++i) {
    if (CardAt(i)->GetRank() >= card->GetRank()) after = CardAt(i);
  }
  AddAfter(after, card);
}

// --- PokrSquare ------------------------------------------------------------------------

PokrSquare::PokrSquare() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void PokrSquare::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
  noWastePile = OptionBit(0) ? 1 : 0;
}

void PokrSquare::BuildPiles() {
  AddPilesOnce<PokrSquareHand>(kPiles);
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand* pile = GetPile(i);
    pile->Empty();
    pile->ResetForDeal();
    pile->SetDealCounts(0, 0);
  }
  ApplyWasteOption();
}

void PokrSquare::ApplyWasteOption() {
  if (auto* waste = dynamic_cast<PokrSquareHand*>(GetPile(kWaste)))
    waste->SetWasteUsed(noWastePile == 0);
}

SolHand* PokrSquare::GetWastePile() { return GetPile(kCurrent); }

void PokrSquare::BeforeDeal() { SkipDeal(); }

void PokrSquare::AfterDeal() {
  SolHand* current = GetPile(kCurrent);
  if (stock != nullptr && current != nullptr) {
    // Still dealing: the first card records no history.
    stock->Deal();
    if (SolCard* card = current->GetTopCard()) {
      card->SetPosition(current->GetNextX(), current->GetNextY());
      card->ShowFace();
    }
  }
  // Cleared only after the first card has been turned, so that the card counts as part of the
  // deal.
  dealing = 0;
  if (stock != nullptr) stock->UpdateImage();
  StartClock();
}

int32_t PokrSquare::WasteTarget(SolCard* card) {
  if (card == nullptr || noWastePile || card->GetPile() != GetPile(kCurrent)) return -1;
  SolHand* waste = GetPile(kWaste);
  // The fifth thrown card still finds room; with five on the pile the answer is -1.
  return waste != nullptr && waste->Size() < kWasteSize ? kWaste : -1;
}

int32_t PokrSquare::FindFoundationFor(SolCard* card) { return WasteTarget(card); }

int32_t PokrSquare::FindTableauFor(SolCard* card) { return WasteTarget(card); }

int32_t PokrSquare::HasLegalMove() {
  // Only the grid counts: with all 25 spots taken the game is over, even if stock and waste could
  // still be used.
  for (int32_t i = 0; i < kGrid; ++i) {
    SolHand* pile = GetPile(i);
    if (pile != nullptr && pile->Size() == 0) return 1;
  }
  return 0;
}

void PokrSquare::CheckGameOver() {
  if (BoardRoom* room = Room()) room->EnableSaveMenu(1);
  if (HasLegalMove()) return;
  endTick = CurrentTick();
  // IsWon reads both score and gameOver, so they must be set before the script state is chosen.
  score = GetScore();
  gameOver = 1;
  SetScriptState(IsWon() ? SolScriptState::kWinAnimation : SolScriptState::kStandings);
}

int32_t PokrSquare::IsWon() { return gameOver && score >= kWinningScore ? 1 : 0; }

int32_t PokrSquare::GetScore() {
  if (IsUnplayed()) return 0;
  PokrSquareHand line;
  int32_t total = 0;
  for (int32_t l = 0; l < kLines; ++l) {
    bool full = true;
    // The walk stops at the first empty spot; the cards already gathered are dropped by RemoveAll,
    // so the next line starts with an empty list.
    for (int32_t k = 0; k < kGridSide && full; ++k) {
      SolHand* pile = GetPile(LinePile(l, k));
      SolCard* card = pile != nullptr ? pile->GetTopCard() : nullptr;
      full = card != nullptr;
      if (full) line.InsertByRank(card);
    }
    if (full && line.Size() == kGridSide) {
      std::array<PokerLineCard, 5> cards{};
      for (int32_t k = 0; k < kGridSide; ++k) {
        cards[static_cast<size_t>(k)] = {line.CardAt(k)->GetRank(), line.CardAt(k)->GetSuit()};
      }
      total += ScorePokerLine(cards);
    }
    line.RemoveAll();
  }
  return total;
}

// The turned card goes back first; the flag asks for one more step, which takes back the
// placement.
void PokrSquare::CardReturnedToStock(SolCard*) { undoAgain = 1; }

// The placement ends the step, so the undo does not run on into the turn before it.
void PokrSquare::CardUndone(SolCard*) { undoAgain = 0; }

void PokrSquare::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  // A game in progress keeps the options it was started with; new ones take effect at once only
  // while nothing has been played.
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyWasteOption();
}

void PokrSquare::ReadSaveRecord() {
  Solitaire_Game::ReadSaveRecord();
  // The piles were rebuilt before the saved options were read.
  ApplyWasteOption();
}
