/*
 * Plays a game that lives wholly on seven columns. BuildPiles lays the columns out and then puts
 * the option rules over the layout's standard ones, and the deal goes round the columns until the
 * last one is full. The stock asks GetWastePile for a target, and nextStockColumn carries the turn
 * from one call to the next, so it has to go back to 0 whenever the stock is full again. The end
 * test, the win test and the score are worked out afresh from the cards on the table.
 */
#include "solitaire/games/Scorpion.h"

#include <memory>

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kColumnX[Scorpion::kColumns] = {146, 207, 269, 330, 392, 454, 515};
constexpr int32_t kColumnY = 13;
constexpr int32_t kHidden = 2;
constexpr int32_t kMoreHidden = 3;
constexpr int32_t kKing = 13;
constexpr int32_t kAce = 1;

}  // namespace

void ScorpionHand::Layout(int32_t index) {
  if (index < 0 || index >= Scorpion::kColumns) return;
  SetNumber(index);
  SetKind(kTableau);
  SetOriginX(kColumnX[index]);
  SetOriginY(kColumnY);
  SetFanDirection(kFanDown);
  SetSpread(1);
  capacity = Scorpion::kCapacity;
  buildRule = kBuildDownSuit;
  wraps = 1;
  emptyRule = kEmptyAny;
  runRule = kRunAnyCard;
  leaveRule = kLeaveAnywhere;
  const int32_t hidden = index < Scorpion::kColumnsWithHidden ? kHidden : 0;
  // Column 0 gets 2 face-down and 7 - 2 = 5 face-up cards, column 5 gets 0 and 7. ApplyOptionRules
  // may change these counts afterwards.
  SetDealCounts(hidden, Scorpion::kDealtPerColumn - hidden);
  FinishLayout(0, 1);
}

Scorpion::Scorpion() : PileGame(kNumber, kRecordSize, kCommonAt) {}

void Scorpion::ReadOptions() {
  moreFaceDown = OptionBit(0);
  kingsOnly = OptionBit(1);
  drawCount = kStockSize;
  stockSize = kStockSize;
}

void Scorpion::ApplyOptionRules(bool dealCounts) {
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand* pile = GetPile(i);
    pile->emptyRule = kingsOnly ? SolHand::kEmptyKing : SolHand::kEmptyAny;
    // With dealCounts false only the empty rule changes, which suits cards already on the table.
    // With it true and moreFaceDown set, columns 0 to 3 get 3 cards down and 4 up.
    if (!dealCounts || i >= kColumnsWithHidden) continue;
    const int32_t hidden = moreFaceDown ? kMoreHidden : kHidden;
    pile->SetDealCounts(hidden, kDealtPerColumn - hidden);
  }
}

void Scorpion::BuildPiles() {
  BuildOwnPiles<ScorpionHand>(kColumns);
  ApplyOptionRules(true);
  nextStockColumn = 0;
}

// Not a plain getter: each call moves the turn on, giving 0, 1, 2 and then 0 again, so it must be
// called once per card dealt.
SolHand* Scorpion::GetWastePile() {
  SolHand* pile = GetPile(nextStockColumn);
  nextStockColumn = (nextStockColumn + 1) % kStockColumns;
  return pile;
}

void Scorpion::StockRefilled() { nextStockColumn = 0; }

int32_t Scorpion::IsDealDone(SolHand* pile) {
  // Column 6 comes last in each round of the deal, so its seventh card is number 7 * 7 = 49.
  return pile != nullptr && pile->GetNumber() == kColumns - 1 && pile->Size() == kDealtPerColumn;
}

int32_t Scorpion::GetNextDealPile(int32_t index) { return index + 1 < kColumns ? index + 1 : 0; }

void Scorpion::AfterDeal() { ShowStockAndStartClock(); }

void Scorpion::ReadSaveRecord() {
  Solitaire_Game::ReadSaveRecord();
  // The piles were rebuilt before the saved options were read.
  ApplyOptionRules(false);
  nextStockColumn = 0;
}

// --- The end test and the score -------------------------------------------------------

bool Scorpion::ColumnTakesFrom(SolHand& to, SolHand& from) const {
  SolCard* top = to.GetTopCard();
  for (int32_t j = 0; j < from.Size(); ++j) {
    SolCard* card = from.CardAt(from.Size() - 1 - j);
    // Taking the card at depth j brings the j cards above it too, so j + 1 cards must fit. A
    // column of 20 can take j = 1, making 22, but not j = 2.
    if (!card->IsFaceUp() || to.Size() + j >= kCapacity) continue;
    if (to.IsRankDown(top, card) && IsSameSuit(top, card)) return true;
  }
  return false;
}

int32_t Scorpion::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  for (int32_t t = 0; t < kColumns; ++t) {
    SolHand& to = *GetPile(t);
    if (to.Size() == 0) {
      if (!kingsOnly) return 1;
      for (int32_t s = 0; s < kColumns; ++s) {
        SolHand& other = *GetPile(s);
        for (int32_t j = 0; s != t && j < other.Size(); ++j) {
          if (other.CardAt(j)->GetRank() == kKing) return 1;
        }
      }
      continue;
    }
    for (int32_t s = 0; s < kColumns; ++s) {
      if (s != t && GetPile(s)->Size() > 0 && ColumnTakesFrom(to, *GetPile(s))) return 1;
    }
  }
  return 0;
}

bool Scorpion::IsWholeSuit(SolHand& column) const {
  if (column.Size() != kSuitCards) return false;
  for (int32_t j = 0; j < kSuitCards; ++j) {
    SolCard* card = column.CardAt(j);
    if (!card->IsFaceUp() || card->GetRank() != kKing - j ||
        card->GetSuit() != column.CardAt(0)->GetSuit())
      return false;
  }
  return true;
}

int32_t Scorpion::IsWon() {
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand& column = *GetPile(i);
    // Before the stock is dealt the columns hold 49 cards, which whole suits of 13 cannot make up,
    // so the stock needs no test of its own.
    if (column.Size() != 0 && !IsWholeSuit(column)) return 0;
  }
  return GetPileCount() == kColumns ? 1 : 0;
}

int32_t Scorpion::GetScore() {
  if (IsUnplayed()) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand& column = *GetPile(i);
    if (column.Size() < 2) continue;
    int32_t first = 0;
    while (first < column.Size() && !column.CardAt(first)->IsFaceUp()) ++first;
    // The first face-up card starts a run; each card that follows it in
    // suit adds 2 when it opens the run, 1 when it continues it.
    bool inRun = false;
    for (int32_t j = first + 1; j < column.Size(); ++j) {
      SolCard* below = column.CardAt(j - 1);
      SolCard* card = column.CardAt(j);
      const bool follows = card->IsFaceUp() && card->GetSuit() == below->GetSuit() &&
                           card->GetRank() == below->GetRank() - 1;
      if (follows) {
        // The run 9, 8, 7 scores 2 + 1 = 3. A King on an Ace is allowed in play but ends the run
        // here, since 13 is not 1 - 1.
        total += inRun ? 1 : 2;
        inRun = true;
      } else {
        inRun = false;
      }
    }
  }
  return total;
}

// --- Settings --------------------------------------------------------------------------

void Scorpion::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  const bool wasMoreFaceDown = moreFaceDown;
  ReadOptions();
  // The face-down count is settled by the deal, so a change needs a new one; kingsOnly just swaps
  // the empty rule.
  if (wasMoreFaceDown != moreFaceDown) {
    RestartGame();
    return;
  }
  ApplyOptionRules(false);
}
