/*
 * Runs a game in which the one current card is dropped on an empty grid spot or pushed into a row
 * from either end by an arrow button. Both ways end alike: the card leaves the current pile, whose
 * RemoveCard draws the next one from the stock, the move counter goes up, and CollectTriples takes
 * three equal ranks standing together in a column to the foundations. spiderMove is set while a
 * move is carried out. UndoMove works from the move numbers in the cards' own histories and may
 * take back several counter steps at once.
 */
#include "solitaire/games/Slide.h"

#include <vector>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kSpotXs[] = {78, 137, 197, 257, 317, 377};
constexpr int32_t kRowYs[] = {6, 86, 166, 245};
constexpr int32_t kFoundationYs[] = {11, 31, 51, 71, 91};
constexpr int32_t kFanDownStep = 17;
constexpr int32_t kFanRightStep = 12;
constexpr int32_t kLeftButtonDx = -25;
constexpr int32_t kRightButtonDx = 55;
constexpr int32_t kButtonDy = -2;
constexpr int32_t kButtonPriority = 1;
// A deck has four cards of a rank, so each of the 13 ranks gives one triple at most.
constexpr int32_t kMostTriples = 13;

PileRow SlideRowFor(int32_t index) {
  // Starts with values for a single-card spot, and the branches change what differs. Grid index 15
  // is row 15 / 6 = 2, column 3, at x 257 and y 166.
  PileRow row;
  row.fan = 0;
  row.spread = 0;
  row.capacity = 1;
  row.buildRule = SolHand::kBuildAny;
  row.emptyRule = SolHand::kEmptyAny;
  row.leaveRule = SolHand::kLeaveNever;
  row.outline = 1;
  if (index < Slide::kGridPiles) {
    row.kind = SolHand::kTableau;
    row.x = kSpotXs[index % Slide::kColumns];
    row.y = kRowYs[index / Slide::kColumns];
    row.dealtUp = 1;
  } else if (index == Slide::kCurrent) {
    row.kind = SolHand::kStockFed;
    row.x = 475;
    row.y = 313;
    row.leaveRule = SolHand::kLeaveAnywhere;
  } else if (index == Slide::kDiscard) {
    row.kind = SolHand::kWaste;
    row.x = 67;
    row.y = 325;
    row.fan = 1;
    row.spread = 1;
    row.capacity = 52;
    row.outline = 0;
  } else {
    row.kind = SolHand::kFoundation;
    row.x = 475;
    row.y = kFoundationYs[index - Slide::kFirstFoundation];
    row.fan = 1;
    row.spread = 1;
    row.capacity = Slide::kFoundationCards;
    row.buildRule = SolHand::kBuildNone;
    row.emptyRule = SolHand::kEmptyNone;
    row.outline = 0;
  }
  return row;
}

Slide* CurrentSlide() { return dynamic_cast<Slide*>(CurrentSolGame()); }

}  // namespace

// --- SlideHand ------------------------------------------------------------------

void SlideHand::Layout(int32_t index) {
  if (index < 0 || index >= Slide::kPiles) return;
  ApplyPileRow(*this, index, SlideRowFor(index));
}

// The one drop allowed is the current card on an empty grid spot; the foundations and the discard
// are filled by the game's own code.
bool SlideHand::CanAccept(SolCard* card) {
  if (card == nullptr || kind != kTableau || Size() != 0) return false;
  SolHand* from = card->GetPile();
  return from != nullptr && from->GetKind() == kStockFed;
}

void SlideHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  // During undo the old card is on its way back, and a draw here would put a second card on the
  // current pile.
  if (game == nullptr || game->undoing || kind != kStockFed) return;
  // The stock refills the current card while it has cards left.
  if (game->stock != nullptr && game->stock->GetCount() > 0 && Size() == 0) game->stock->Deal();
}

void SlideHand::StepForward() {
  if (fanDirection == 0) nextY += kFanDownStep;
  if (fanDirection == 1) nextX += kFanRightStep;
}

void SlideHand::StepBack() {
  if (fanDirection == 0) nextY -= kFanDownStep;
  if (fanDirection == 1) nextX -= kFanRightStep;
}

int32_t SlideHand::NextCardPriority() {
  // The game's foundation count holds the score once the end test ran, so
  // the cards are counted.
  Slide* game = CurrentSlide();
  if (kind == kFoundation && game != nullptr) return game->FoundationCards() + 5;
  return SolHand::NextCardPriority();
}

// --- SlideButton ----------------------------------------------------------------

void SlideButton::DoClick(int32_t) {
  Slide* game = CurrentSlide();
  if (game == nullptr || game->spiderMove || game->cardInMotion || game->gameOver) return;
  SolHand* current = game->GetPile(Slide::kCurrent);
  if (current == nullptr || current->Size() == 0) return;
  game->SlideRow(direction, row);
}

// --- Slide: set-up and deal -----------------------------------------------------

Slide::Slide() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

Slide::~Slide() {
  for (SlideButton*& button : buttons) {
    if (button != nullptr) button->Hide();
    DeleteOwned(button);
  }
}

void Slide::ReadOptions() {
  drawCount = 1;
  stockSize = kStockSize;
  slidesToWaste = OptionBit(0);
}

void Slide::BuildPiles() {
  BuildOwnPiles<SlideHand>(kPiles);
}

void Slide::MakeButtons() {
  for (int32_t i = 0; i < kButtons; ++i) {
    // The first kRows buttons push from the left, the rest from the right: with four rows, i = 5
    // is the right arrow of row 1, level with pile 11.
    const int32_t direction = i < kRows ? 0 : 1;
    const int32_t row = i % kRows;
    SlideButton*& button = buttons[static_cast<size_t>(i)];
    MakeOwned(button, direction, row);
    if (button == nullptr) continue;
    const int32_t cel = direction;
    button->SetButtonView(kButtonView);
    button->SetCels(cel, cel, cel, cel);
    SolHand* end = GetPile(row * kColumns + (direction == 0 ? 0 : kColumns - 1));
    const int32_t x = direction == 0 ? GetPile(0)->homeX + kLeftButtonDx
                                     : GetPile(kColumns - 1)->homeX + kRightButtonDx;
    button->SetPosition(x, end->homeY + kButtonDy);
    button->SetPriority(kButtonPriority);
    button->InitWithSize(0, 0);
    button->Show();
  }
}

void Slide::AfterSetUp() {
  // The buttons are made once and kept for later games. They take their places from the piles,
  // which must exist first.
  if (buttons[0] == nullptr && GetPileCount() == kPiles) MakeButtons();
}

SolHand* Slide::GetWastePile() { return GetPile(kCurrent); }

int32_t Slide::IsDealDone(SolHand* pile) {
  SolHand* last = GetPile(kGridPiles - 1);
  return pile != nullptr && last != nullptr && last->Size() > 0;
}

int32_t Slide::GetNextDealPile(int32_t index) { return index >= kGridPiles - 1 ? 0 : index + 1; }

void Slide::AfterDeal() {
  // While dealing is set, CollectTriples does not advance the counter, so triples that the deal
  // itself laid out are not counted as a move.
  dealing = 1;
  SolHand* current = GetPile(kCurrent);
  if (stock != nullptr) stock->Deal();
  if (SolCard* card = current->GetTopCard()) {
    card->SetPosition(current->GetNextX(), current->GetNextY());
    card->ShowFace();
  }
  CollectTriples();
  dealing = 0;
  if (stock != nullptr) stock->UpdateImage();
  StartClock();
}

// --- Moves ------------------------------------------------------------------------

void Slide::EndDrag(SolCard* card) {
  if (card != nullptr && cardInMotion) {
    spiderMove = 1;
    SolHand* source = card->GetPile();
    if (DropOnOverlappedPile(card)) {
      // The card already belongs to its new pile, so its old one comes from the newest history
      // entry. Removing it there draws the next card while spiderMove is still set.
      SolHand* from = GetPile(card->History().Newest().pile);
      if (from != nullptr) from->RemoveCard(card);
      AdvanceMoveCounter();
      CollectTriples();
    } else {
      card->SetPosition(card->GetHomeX(), card->GetHomeY());
      card->SetPriority(card->GetSavedPriority());
      card->DeleteCarried();
      if (source != nullptr) source->UpdateStackImage(-1);
    }
    spiderMove = 0;
    cardInMotion = 0;
  }
  SetScriptState(SolScriptState::kIdle, solfw::kDropTicks);
}

void Slide::FinishAutoMove() {
  // Like a drop, the placement and the refill of the current card are one
  // move, so that one undo takes both back.
  const bool moving = GetAutoMoveCard() != nullptr && GetAutoMoveTarget() != nullptr;
  spiderMove = moving ? 1 : 0;
  Solitaire_Game::FinishAutoMove();
  if (moving) {
    AdvanceMoveCounter();
    CollectTriples();
  }
  spiderMove = 0;
}

bool Slide::RankInPiles(int32_t rank, int32_t first, int32_t last) const {
  for (int32_t i = first; i <= last; ++i) {
    SolCard* card = GetPile(i)->GetTopCard();
    if (card != nullptr && card->GetRank() == rank) return true;
  }
  return false;
}

// Expects an empty target, which it does not check; the callers start at the gap and work away
// from it.
void Slide::ShiftCard(int32_t from, int32_t to) {
  SolCard* card = GetPile(from)->GetTopCard();
  if (card == nullptr) return;
  GetPile(to)->AddCard(card);
  GetPile(from)->RemoveCard(card);
}

void Slide::EnterCurrent(SolCard* current, int32_t to) {
  GetPile(to)->AddCard(current);
  // Taking the last card off the current pile draws the next from the stock at once, so after this
  // call the pile may hold a new card.
  GetPile(kCurrent)->RemoveCard(current);
}

void Slide::SlideFromLeft(int32_t start, SolCard* current) {
  const int32_t last = start + kColumns - 1;
  int32_t gap = -1;
  // Uses the gap nearest the entering side. With spots 2 and 4 empty, 1 goes to 2, 0 to 1 and the
  // current card to 0, while spots 3 to 5 stay as they are. A gap in the last spot alone is not
  // found here, but then pushed is null and nothing leaves the row.
  for (int32_t g = start; g < last && gap < 0; ++g) {
    if (GetPile(g)->Size() == 0) gap = g;
  }
  if (gap >= 0) {
    for (int32_t j = gap; j > start; --j) ShiftCard(j - 1, j);
    EnterCurrent(current, start);
    return;
  }
  SolCard* pushed = GetPile(last)->GetTopCard();
  bool repeated = false;
  if (pushed != nullptr) {
    // Worked out before the row moves: a rank is repeated if the entering card or one of the five
    // cards that stay has it.
    repeated =
        pushed->GetRank() == current->GetRank() || RankInPiles(pushed->GetRank(), start, last - 1);
    GetPile(last)->RemoveCard(pushed);
    pushed->Hide();
  }
  for (int32_t j = last; j > start; --j) ShiftCard(j - 1, j);
  EnterCurrent(current, start);
  if (pushed != nullptr) PushOut(pushed, repeated);
}

void Slide::SlideFromRight(int32_t start, SolCard* current) {
  const int32_t last = start + kColumns - 1;
  int32_t gap = -1;
  // The mirror of SlideFromLeft: with spot 2 as the rightmost gap, 3 goes to 2, 4 to 3, 5 to 4 and
  // the current card to 5.
  for (int32_t g = last; g > start && gap < 0; --g) {
    if (GetPile(g)->Size() == 0) gap = g;
  }
  if (gap >= 0) {
    for (int32_t j = gap; j < last; ++j) ShiftCard(j + 1, j);
    EnterCurrent(current, last);
    return;
  }
  SolCard* pushed = GetPile(start)->GetTopCard();
  bool repeated = false;
  if (pushed != nullptr) {
    repeated =
        pushed->GetRank() == current->GetRank() || RankInPiles(pushed->GetRank(), start + 1, last);
    GetPile(start)->RemoveCard(pushed);
    pushed->Hide();
  }
  for (int32_t j = start; j < last; ++j) ShiftCard(j + 1, j);
  EnterCurrent(current, last);
  if (pushed != nullptr) PushOut(pushed, repeated);
}

void Slide::PushOut(SolCard* card, bool repeated) {
  // A 7 pushed out of a row with another 7 goes back under the stock, unless the option sends
  // every pushed-out card to the discard.
  if (slidesToWaste || !repeated) {
    GetPile(kDiscard)->AddCard(card);
    card->ShowFace();
    return;
  }
  ReturnUnderStock(card);
}

// A pushed-out card of a repeated rank goes under the stock: every card
// still in the stock is dealt before it.
void Slide::ReturnUnderStock(SolCard* card) {
  // The history entry is made before the card's fields change, so that undo has the old ones to go
  // back to.
  card->PushHistory();
  card->SetPlaced(0);
  card->SetPile(nullptr);
  card->SetOwner(-1);
  if (deck != nullptr) {
    // Its undo puts it back where it lay in the deck, so that the stock
    // deals in the order it had.
    card->History().Newest().deckIndex = deck->IndexOf(card);
    deck->Remove(card);
    deck->AddToFront(card);
    deck->SetNextCard(solgame::LastDeckIndex(gameNumber));
  }
  if (stock == nullptr) return;
  stock->SetCount(stock->GetCount() + 1);
  stock->UpdateImage();
  SolHand* current = GetPile(kCurrent);
  // A count of 1 means the stock was empty, so the current card drew nothing when it left; the
  // returned card is dealt at once and play goes on.
  if (current->Size() == 0 && stock->GetCount() == 1) stock->Deal();
}

void Slide::SlideRow(int32_t direction, int32_t row) {
  if (row < 0 || row >= kRows || (direction != 0 && direction != 1)) return;
  SolCard* current = GetPile(kCurrent)->GetTopCard();
  if (current == nullptr) return;
  // Set after the checks, so an early return cannot leave it on. It covers the shift, the draw and
  // the pushed-out card as one move.
  spiderMove = 1;
  const int32_t start = kColumns * row;
  if (direction == 0) {
    SlideFromLeft(start, current);
  } else {
    SlideFromRight(start, current);
  }
  AdvanceMoveCounter();
  CollectTriples();
  spiderMove = 0;
  // The room script's idle state runs the end test, as after a drop: the
  // last card pushed in with an arrow ends the game.
  SetScriptState(SolScriptState::kIdle);
}

// --- Triples and score -------------------------------------------------------------

bool Slide::TakeTriple(int32_t upper, int32_t middle, int32_t lower) {
  SolCard* cards[3] = {GetPile(upper)->GetTopCard(), GetPile(middle)->GetTopCard(),
                       GetPile(lower)->GetTopCard()};
  if (cards[0] == nullptr || cards[1] == nullptr || cards[2] == nullptr) return false;
  if (cards[0]->GetRank() != cards[1]->GetRank() || cards[1]->GetRank() != cards[2]->GetRank())
    return false;
  for (SolCard* card : cards) {
    SolHand* home = nullptr;
    for (int32_t f = kFirstFoundation; f < kFirstFoundation + kFoundations && home == nullptr;
         ++f) {
      // Foundations fill in order and hold nine cards, three whole triples each, so no triple is
      // split between two. GetScore's steps of three rely on this.
      if (GetPile(f)->Size() < kFoundationCards) home = GetPile(f);
    }
    if (home == nullptr) return true;  // never: thirteen triples fill 39 of 45 places
    SolHand* from = card->GetPile();
    home->AddCard(card);
    if (from != nullptr) from->RemoveCard(card);
  }
  return true;
}

int32_t Slide::CollectTriples() {
  int32_t taken = 0;
  // One pass is enough, as taking cards shifts no others. With four equal cards in a column the
  // upper three go and the fourth stays.
  for (int32_t c = 0; c < kColumns; ++c) {
    if (TakeTriple(c, c + kColumns, c + 2 * kColumns)) ++taken;
    if (TakeTriple(c + kColumns, c + 2 * kColumns, c + 3 * kColumns)) ++taken;
  }
  // All triples of one pass share a single counter step, separate from that of the placement
  // before it.
  if (taken > 0 && !dealing) AdvanceMoveCounter();
  return taken;
}

int32_t Slide::GetScore() {
  int32_t score = 0;
  int32_t k = 0;
  for (int32_t f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
    SolHand* home = GetPile(f);
    for (int32_t j = 0; home != nullptr && j < home->Size() && k < kMostTriples; j += 3) {
      ++k;
      // Later triples weigh more: 5s first and then Kings give 1 * 5 + 2 * 13 = 31.
      score += k * home->CardAt(j)->GetRank();
    }
  }
  return score;
}

int32_t Slide::FoundationCards() const {
  int32_t cards = 0;
  for (int32_t f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
    cards += GetPile(f)->Size();
  return cards;
}

int32_t Slide::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  SolHand* current = GetPile(kCurrent);
  // A current card can be pushed into a row even when the grid is full, so holding one is enough.
  return current != nullptr && current->Size() > 0 ? 1 : 0;
}

int32_t Slide::IsWon() {
  // Leaves the score in foundationCount whether or not the game is over. A win needs both: no move
  // left and enough points.
  foundationCount = GetScore();
  return !HasLegalMove() && foundationCount >= kWinningScore ? 1 : 0;
}

// --- Undo and saving -----------------------------------------------------------------

void Slide::UndoMove() {
  if (deck == nullptr) return;
  undoing = 1;
  bool again = false;
  do {
    undoAgain = 0;
    bool marked = false;
    if (deck->moveCounter > 0) {
      // Entries carry the counter's value from before it went up, so at counter 5 the move to undo
      // is 4.
      const int32_t move = deck->moveCounter - 1;
      // The cards of the move, taken first: an undo may put a card back
      // at another place of the deck.
      std::vector<SolCard*> cards;
      for (int32_t i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->SolCardAt(i);
        if (card != nullptr && card->History().Newest().move == move) cards.push_back(card);
      }
      for (SolCard* card : cards) {
        // A card pushed back under an empty stock and dealt again at once
        // holds two entries of the same move: both are undone.
        for (int32_t step = 0; step < SolHistory::kEntries && card->History().Newest().move == move;
             ++step) {
          if (card->History().Newest().spiderRun) marked = true;
          // Read before UndoStep, after which the newest entry is a different one.
          const int32_t deckIndex = card->History().Newest().deckIndex;
          card->UndoStep();
          if (deckIndex >= 0 && deckIndex < deck->Size() && deck->Remove(card) >= 0) {
            // With the card taken out, the place behind index deckIndex - 1 is its old one; at
            // index 0 there is no card to go behind.
            if (deckIndex == 0) {
              deck->AddToFront(card);
            } else {
              deck->AddAfter(deck->At(deckIndex - 1), card);
            }
          }
        }
      }
    }
    if (stock != nullptr) stock->UpdateImage();
    if (--deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
    // A marked entry or undoAgain takes back the counter step before as well, and the loop ends at
    // the latest when the counter reaches 0.
    again = (undoAgain || marked) && deck->moveCounter > 0;
  } while (again);
  undoing = 0;
}

// The score byte of the common block holds a card count (the score itself
// can pass 127 and would not fit it); the score is worked out from the
// foundations again after a restore.
void Slide::WriteSaveRecord() {
  // Thirteen triples make at most 39 cards, which fits the byte. The swap lasts for the write
  // alone; the score is put back after it.
  foundationCount = FoundationCards();
  Solitaire_Game::WriteSaveRecord();
  foundationCount = GetScore();
}

SlideButton* Slide::GetButton(int32_t i) const {
  return i >= 0 && i < kButtons ? buttons[static_cast<size_t>(i)] : nullptr;
}
