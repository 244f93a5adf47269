/*
 * Lets the player build sets of three cards by clicking, and moves each completed set to one
 * foundation pile. A release reaches EndDrag, which fills two selection slots and, on a third
 * card, asks IsTriplet whether all three go home through ToFoundation. The two slots and their
 * markers are shared state: a new deal setup, an undo, a loaded record and a finished triplet
 * clear them together. Undo works card by card, with UndoMove looping for as long as CardUndone
 * asks for another step. The inherited foundationCount serves both as the win test and as the
 * score.
 */
#include "solitaire/games/Triplets.h"

#include <algorithm>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolTable.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

constexpr int32_t kColumnXs[] = {20, 105, 190, 275, 360, 445};
constexpr int32_t kRowYs[] = {43, 154, 265};
constexpr int32_t kColumns = 6;
constexpr int32_t kFoundationX = 540;
constexpr int32_t kFoundationY = 154;
constexpr int32_t kDeckCards = 52;

// The foundation's undo toggle: kept for the whole run of the program, it
// tells the first and second card of a triplet coming back (which ask for
// the move before too) from the third (which ends the undo).
int32_t gUndoToggle = 0;

// Piles are numbered row by row, so index 11 gives column 5 and row 1, that is x 445 and y 154.
// Piles 11 and 17 are dealt two cards and the other sixteen three, which makes 16 * 3 + 2 * 2 =
// 52.
PileRow TableauRow(int32_t index) {
  PileRow row;
  row.kind = SolHand::kTableau;
  row.x = kColumnXs[index % kColumns];
  row.y = kRowYs[index / kColumns];
  row.fan = 1;
  row.spread = 1;
  row.capacity = Triplets::kPileCards;
  row.buildRule = SolHand::kBuildNone;
  row.emptyRule = SolHand::kEmptyNone;
  row.runRule = SolHand::kRunTopOnly;
  row.leaveRule = SolHand::kLeaveToFoundations;
  const bool shortPile = index == Triplets::kShortMiddle || index == Triplets::kShortBottom;
  row.dealtUp = shortPile ? Triplets::kPileCards - 1 : Triplets::kPileCards;
  return row;
}

PileRow FoundationRow() {
  PileRow row;
  row.kind = SolHand::kFoundation;
  row.x = kFoundationX;
  row.y = kFoundationY;
  row.fan = 0;
  row.spread = 0;
  row.capacity = kDeckCards;
  // The pile takes any card because IsTriplet has already judged the three before ToFoundation
  // adds them.
  row.buildRule = SolHand::kBuildAny;
  row.emptyRule = SolHand::kEmptyAny;
  row.leaveRule = SolHand::kLeaveNever;
  row.stackView = 1;
  row.outline = 1;
  return row;
}

}  // namespace

// --- TripletsHand ------------------------------------------------------------------

void TripletsHand::Layout(int32_t index) {
  if (index < 0 || index >= Triplets::kPiles) return;
  ApplyPileRow(*this, index, index < Triplets::kFoundation ? TableauRow(index) : FoundationRow());
}

// The win test runs after the base class has taken the card, and is skipped while the table is
// dealing or undoing, so that cards being put back cannot set the script idle.
void TripletsHand::AddCard(SolCard* card) {
  SolHand::AddCard(card);
  if (card == nullptr || kind != kFoundation || gSolTable == nullptr) return;
  if (!gSolTable->undoing && !gSolTable->dealing && gSolTable->IsWon())
    gSolTable->SetScriptState(SolScriptState::kIdle);
}

// Only nextX moves, so a pile fans sideways. StepBack must take off exactly what StepForward adds,
// or the cards placed after a removal would drift.
void TripletsHand::StepForward() { nextX += Triplets::kFanStep; }

void TripletsHand::StepBack() { nextX -= Triplets::kFanStep; }

// --- Triplets ------------------------------------------------------------------------

Triplets::Triplets() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

Triplets::~Triplets() {
  for (kivView** marker : {&selectionMarker, &secondSelectionMarker}) {
    if (*marker != nullptr) (*marker)->Hide();
    DeleteOwned(*marker);
  }
}

void Triplets::ReadOptions() { differentSuits = OptionBit(0) ? 1 : 0; }

void Triplets::BuildPiles() {
  BuildOwnPiles<TripletsHand>(kPiles);
}

// The marker is built once and reused by later setups, which only hide it again. The priority
// given here is a starting value: Choose replaces it with one that depends on the card.
void Triplets::MakeMarker(kivView*& marker) {
  if (marker == nullptr) {
    MakeOwned(marker);
    marker->SetView(kMarkerView);
    marker->Init();
    marker->SetPriority(kMarkerPriority);
  }
  marker->Hide();
}

void Triplets::AfterSetUp() {
  MakeMarker(selectionMarker);
  MakeMarker(secondSelectionMarker);
  ClearSelection();
}

// Pile 16 is the last to get a third card, since pile 17 stops at two; its third card is therefore
// the 52nd of the deal.
int32_t Triplets::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == kLastDealt && pile->Size() == kPileCards;
}

// Deals in rounds over piles 0 to 17, leaving out a short pile once it holds two cards. In the
// third round pile 10 is followed by 12, and the round stops at 16, so the rounds use 18 + 18 + 16
// = 52 cards. In the first two rounds the short piles are still below two cards when their turn
// comes and are not skipped.
int32_t Triplets::GetNextDealPile(int32_t index) {
  const SolHand* middle = GetPile(kShortMiddle);
  const SolHand* bottom = GetPile(kShortBottom);
  if (index >= kShortBottom) return 0;
  if (index == kLastDealt && bottom != nullptr && bottom->Size() == kPileCards - 1) return 0;
  if (index == kShortMiddle - 1 && middle != nullptr && middle->Size() == kPileCards - 1)
    return kShortMiddle + 1;
  return index + 1;
}

void Triplets::AfterDeal() { StartClock(); }

// --- Choosing and the triplets ---------------------------------------------------------

int32_t Triplets::BeginDrag(SolCard* card, int32_t, int32_t) {
  if (card == nullptr) return 0;
  // Nothing is lifted: the release reaches EndDrag.
  card->SetDragging(1);
  return 1;
}

void Triplets::AutoMove(SolCard*, int32_t, int32_t) {}

// The order of the arguments does not matter, because the ranks are sorted first. The Ace is rank
// 1, so the sets that run past the King need tests of their own: Queen, King, Ace sorts to 1, 12,
// 13 and King, Ace, Two to 1, 2, 13. A null card or a repeated rank gives false.
bool Triplets::IsTriplet(const SolCard* a, const SolCard* b, const SolCard* c,
                         bool differentSuits) {
  if (a == nullptr || b == nullptr || c == nullptr) return false;
  std::array<int32_t, 3> ranks{a->GetRank(), b->GetRank(), c->GetRank()};
  std::sort(ranks.begin(), ranks.end());
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) return false;
  if (differentSuits && (a->GetSuit() == b->GetSuit() || a->GetSuit() == c->GetSuit() ||
                         b->GetSuit() == c->GetSuit()))
    return false;
  if (ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1) return true;
  const bool queenKingAce = ranks[0] == 1 && ranks[1] == 12 && ranks[2] == kKing;
  const bool kingAceTwo = ranks[0] == 1 && ranks[1] == 2 && ranks[2] == kKing;
  return queenKingAce || kingAceTwo;
}

// Only the top card of a tableau pile qualifies. As each pile has one top, three different chosen
// cards also come from three different piles.
bool Triplets::IsChoosable(SolCard* card) const {
  SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  return pile != nullptr && pile->GetKind() != SolHand::kFoundation && pile->GetTopCard() == card;
}

// The slot is a reference to one of the two selection members, so the choice is stored even when
// there is no marker to show. The marker's priority is one above the card's, to keep it in front
// of that card.
void Triplets::Choose(SolCard*& slot, kivView* marker, SolCard* card) {
  slot = card;
  if (marker == nullptr) return;
  marker->SetPosition(card->GetX(), card->GetY());
  marker->SetPriority(card->GetPriority() + 1);
  marker->Show();
}

void Triplets::ClearSelection() {
  selectedCard = nullptr;
  secondSelectedCard = nullptr;
  if (selectionMarker != nullptr) selectionMarker->Hide();
  if (secondSelectionMarker != nullptr) secondSelectionMarker->Hide();
}

void Triplets::ToFoundation(SolCard* first, SolCard* second, SolCard* third) {
  SolHand* foundation = GetPile(kFoundation);
  if (foundation == nullptr) return;
  PlaySound(solfw::kSoundDeal);
  for (SolCard* card : {first, second, third}) {
    // The source pile is read before AddCard, so that the removal below goes to the pile the card
    // came from.
    SolHand* from = card->GetPile();
    foundation->AddCard(card);
    if (from != nullptr) from->RemoveCard(card);
  }
  ClearSelection();
  // Tested only after all three cards have moved, since the cards uncovered by them may form the
  // next triplet.
  if (!HasLegalMove() || IsWon()) SetScriptState(SolScriptState::kIdle);
}

// A second click on a chosen card takes that choice back. If the first is taken back while the
// second stays, the next new card fills the first slot again. A third card that makes no triplet
// drops both choices and becomes the new first one.
void Triplets::EndDrag(SolCard* card) {
  if (card == nullptr) return;
  card->SetDragging(0);
  if (!IsChoosable(card)) return;
  if (card == selectedCard) {
    selectedCard = nullptr;
    if (selectionMarker != nullptr) selectionMarker->Hide();
  } else if (card == secondSelectedCard) {
    secondSelectedCard = nullptr;
    if (secondSelectionMarker != nullptr) secondSelectionMarker->Hide();
  } else if (selectedCard == nullptr) {
    Choose(selectedCard, selectionMarker, card);
  } else if (secondSelectedCard == nullptr) {
    Choose(secondSelectedCard, secondSelectionMarker, card);
  } else if (IsTriplet(selectedCard, secondSelectedCard, card, differentSuits != 0)) {
    ToFoundation(selectedCard, secondSelectedCard, card);
  } else {
    ClearSelection();
    Choose(selectedCard, selectionMarker, card);
  }
}

// Tries each combination of three pile tops once, at most 816 for 18 piles. Empty piles are left
// out, and with fewer than three tops the loops never reach IsTriplet.
int32_t Triplets::HasLegalMove() {
  std::array<SolCard*, kTableauPiles> tops{};
  int32_t count = 0;
  for (int32_t i = 0; i < kTableauPiles && i < GetPileCount(); ++i) {
    if (SolCard* top = GetPile(i)->GetTopCard()) tops[static_cast<size_t>(count++)] = top;
  }
  for (int32_t a = 0; a < count; ++a) {
    for (int32_t b = a + 1; b < count; ++b) {
      for (int32_t c = b + 1; c < count; ++c) {
        if (IsTriplet(tops[static_cast<size_t>(a)], tops[static_cast<size_t>(b)],
                      tops[static_cast<size_t>(c)], differentSuits != 0))
          return 1;
      }
    }
  }
  return 0;
}

// --- The end and the score --------------------------------------------------------------

int32_t Triplets::IsWon() {
  // Both values count as won because GetScore overwrites the count of 51 with 156 when the last
  // card is a King.
  return foundationCount == kWinCount || foundationCount == kLoneKingScore ? 1 : 0;
}

int32_t Triplets::GetScore() {
  if (foundationCount == kWinCount) {
    for (int32_t i = 0; i < kTableauPiles && i < GetPileCount(); ++i) {
      SolHand* pile = GetPile(i);
      // The size is tested first, so GetTopCard is used only on a pile that holds a card. Once the
      // count is 156 the outer test fails, and later calls return it unchanged.
      if (pile->Size() == 1 && pile->GetTopCard()->GetRank() == kKing) {
        foundationCount = kLoneKingScore;
        break;
      }
    }
  }
  return foundationCount;
}

// --- Undo ---------------------------------------------------------------------------------

void Triplets::UndoMove() {
  ClearSelection();
  if (deck == nullptr || !solgame::HasUndo(gameNumber)) return;
  undoing = 1;
  // Each card of a triplet is a move of its own; the first two undone ask
  // for the move before (CardUndone), so one Undo brings all three back.
  undoAgain = 0;
  do {
    if (deck->moveCounter > 0) {
      // moveCounter is the number the next move will get, so the last move made carries one less.
      const int32_t move = deck->moveCounter - 1;
      for (int32_t i = 0; i < deck->Size(); ++i) {
        SolCard* card = deck->SolCardAt(i);
        if (card != nullptr && card->History().Newest().move == move) card->UndoStep();
      }
    }
    if (--deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
  } while (undoAgain && deck->moveCounter > 0);
  undoAgain = 0;
  undoing = 0;
}

// Starting with the toggle at 0, the first card sets undoAgain and turns the toggle to 1, the
// second keeps undoAgain and turns it back to 0, and the third finds undoAgain set with the toggle
// at 0 and ends the loop. A card whose pile is not the foundation ends it at once.
void Triplets::CardUndone(SolCard* card) {
  const SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  if (pile == nullptr || pile->GetKind() != SolHand::kFoundation) {
    undoAgain = 0;
    return;
  }
  if (!undoAgain || gUndoToggle == 1) {
    undoAgain = 1;
    gUndoToggle = gUndoToggle == 1 ? 0 : 1;
  } else {
    undoAgain = 0;
  }
}

// --- Saving --------------------------------------------------------------------------------

void Triplets::ReadSaveRecord() {
  // The check comes before anything is changed here, so a record that fails it leaves the current
  // choices standing.
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  ClearSelection();
  Solitaire_Game::ReadSaveRecord();
}
