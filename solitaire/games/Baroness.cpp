/*
 * Runs a game of choosing pairs by click, with a stock that feeds its piles by a counter. EndDrag
 * judges a click: it sets or drops selectedCard or hands cards to Discard. GetWastePile counts
 * dealCounter down for each stock card and CardReturnedToStock counts it up again, so undo keeps
 * the two in step. UndoMove and CardUndone share undoAgain to take back both cards of a pair. The
 * rotation lives outside the game object and outlasts it.
 */
#include "solitaire/games/Baroness.h"

#include <vector>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kKing = 13;
constexpr int32_t kPileY = 102;
constexpr int32_t kPileCapacity = 13;
constexpr int32_t kDeckCards = 52;

// The pile the stock deal rotates to next; kept for the program's run.
int32_t gRotation = 0;

// The seven card piles stand 73 apart; the discard pile, index 5, is out of step at 492 because it
// lies in a row of its own at y 10.
constexpr std::array<int32_t, Baroness::kPiles> kPileX = {37, 110, 183, 256, 329, 492, 402, 475};

PileRow RowOf(int32_t index) {
  PileRow row;
  row.x = kPileX[static_cast<size_t>(index)];
  row.fan = 0;
  row.emptyRule = SolHand::kEmptyAny;
  row.runRule = SolHand::kRunTopOnly;
  if (index == Baroness::kDiscard) {
    row.kind = SolHand::kFoundation;
    row.y = 10;
    row.spread = 0;
    row.capacity = kDeckCards;
    row.buildRule = SolHand::kBuildAny;
    row.wraps = 1;
    row.leaveRule = SolHand::kLeaveNever;
    row.stackView = 1;
  } else {
    row.kind = SolHand::kTableau;
    row.y = kPileY;
    row.spread = 1;
    row.capacity = index < Baroness::kRows ? kPileCapacity : 1;
    row.buildRule = SolHand::kBuildNone;
    row.leaveRule = SolHand::kLeaveAnywhere;
    row.dealtUp = 1;
  }
  row.outline = 1;
  return row;
}

}  // namespace

// --- BaronessHand ------------------------------------------------------------------

void BaronessHand::Layout(int32_t index) {
  if (index < 0 || index >= Baroness::kPiles) return;
  ApplyPileRow(*this, index, RowOf(index));
}

// --- Baroness ----------------------------------------------------------------------

Baroness::Baroness() : PileGame(kNumber, kRecordSize, kCommonAt) {}

Baroness::~Baroness() {
  if (selectionMarker != nullptr) selectionMarker->Hide();
  DeleteOwned(selectionMarker);
}

int32_t Baroness::GetRotation() { return gRotation; }

void Baroness::SetRotation(int32_t index) { gRotation = index >= 0 && index < kRows ? index : 0; }

void Baroness::ReadOptions() {
  drawCount = kDrawCount;
  stockSize = kStockSize;
  // One more than the 47 stock cards, as GetWastePile counts down before it looks: the 45th card
  // sees 3, the 46th sees 2 and the 47th sees 1.
  dealCounter = kStartDealCounter;
}

void Baroness::BuildPiles() {
  BuildOwnPiles<BaronessHand>(kPiles);
}

void Baroness::AfterSetUp() {
  selectedCard = nullptr;
  if (selectionMarker == nullptr) {
    MakeOwned(selectionMarker);
    selectionMarker->SetView(kMarkerView);
    selectionMarker->Init();
    selectionMarker->SetPriority(kMarkerPriority);
  }
  selectionMarker->Hide();
}

SolHand* Baroness::GetWastePile() {
  if (selectedCard != nullptr) ClearSelection();
  // The stock asks once per card: the last two stock cards go to the two
  // single piles, every other card to the next pile of the rotation.
  --dealCounter;
  if (dealCounter == 2) return GetPile(kFirstExtra);
  if (dealCounter == 1) return GetPile(kSecondExtra);
  if (dealCounter <= 0) dealCounter = 1;
  if (gRotation >= kRows) gRotation = 0;
  // The index may stand at 5 until the next call wraps it. Five cards make a full circle, so each
  // of the five piles gets one wherever the rotation starts.
  return GetPile(gRotation++);
}

int32_t Baroness::IsDealDone(SolHand* pile) {
  if (pile != nullptr && pile->GetNumber() == kRows - 1) return 1;
  return stock != nullptr && stock->GetCount() == 0 ? 1 : 0;
}

int32_t Baroness::GetNextDealPile(int32_t index) { return index >= kRows - 1 ? 0 : index + 1; }

void Baroness::AfterDeal() { ShowStockAndStartClock(); }

// --- Choosing and discarding -------------------------------------------------------

int32_t Baroness::BeginDrag(SolCard* card, int32_t, int32_t) {
  if (card == nullptr) return 0;
  card->SetDragging(1);
  return 1;
}

void Baroness::AutoMove(SolCard*, int32_t, int32_t) {}

bool Baroness::IsOnTop(SolCard* card) const {
  SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  return pile != nullptr && pile->GetNumber() != kDiscard && pile->GetTopCard() == card;
}

void Baroness::Select(SolCard* card) {
  selectedCard = card;
  if (selectionMarker == nullptr) return;
  selectionMarker->SetPosition(card->GetX(), card->GetY());
  selectionMarker->Show();
}

void Baroness::ClearSelection() {
  selectedCard = nullptr;
  if (selectionMarker != nullptr) selectionMarker->Hide();
}

void Baroness::Discard(SolCard* first, SolCard* second) {
  SolHand* discard = GetPile(kDiscard);
  if (discard == nullptr || first == nullptr) return;
  if (selectionMarker != nullptr) selectionMarker->Hide();
  for (SolCard* card : {first, second}) {
    SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
    if (pile != nullptr) pile->RemoveCard(card);
  }
  PlaySound(kSoundStockDeal);
  discard->AddCard(first);
  if (second != nullptr) discard->AddCard(second);
  selectedCard = nullptr;
  // While stock cards remain, HasLegalMove returns 1 and IsWon returns 0, so the test can wait for
  // the empty stock.
  if (stock != nullptr && stock->GetCount() == 0) CheckGameOver();
}

void Baroness::EndDrag(SolCard* card) {
  // With a 5 chosen, an 8 makes 13 and both go, while a Queen makes 17 and becomes the new choice.
  // A second click on the same card doubles its rank, an even sum that can't be 13, so it reaches
  // the branch that clears the choice.
  if (!IsOnTop(card)) return;
  if (selectedCard == nullptr) {
    Select(card);
  } else if (selectedCard->GetRank() + card->GetRank() == kPairSum) {
    Discard(selectedCard, card);
  } else if (card == selectedCard) {
    ClearSelection();
  } else {
    Select(card);
  }
  // A King is first chosen by one of the branches above and then discarded here at once, even if
  // another card was chosen before it.
  if (selectedCard != nullptr && selectedCard->GetRank() == kKing) Discard(selectedCard, nullptr);
}

// --- Saving ------------------------------------------------------------------------

void Baroness::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kDealCounterAt] = static_cast<uint8_t>(dealCounter & 0xFF);
}

void Baroness::ReadSaveRecord() {
  // Checked before the first change, so a refused record leaves the selection and the counter as
  // they were.
  if (SolSaveRecord::CheckFor(*this, record.data(), record.size()) != SolSaveRecord::Error::kNone)
    return;
  Solitaire_Game::ReadSaveRecord();
  selectedCard = nullptr;
  if (selectionMarker != nullptr) selectionMarker->Hide();
  // A counter outside the deal's range steers no card anywhere odd.
  const int32_t saved = record[kDealCounterAt];
  dealCounter = saved >= 1 && saved <= kStartDealCounter ? saved : kStartDealCounter;
}

// --- The end of a game -------------------------------------------------------------

int32_t Baroness::HasLegalMove() {
  if (stock != nullptr && stock->GetCount() > 0) return 1;
  std::vector<SolCard*> tops;
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    if (i == kDiscard) continue;
    if (SolCard* top = GetPile(i)->GetTopCard()) tops.push_back(top);
  }
  for (size_t i = 0; i < tops.size(); ++i) {
    if (tops[i]->GetRank() == kKing) return 1;
    for (size_t j = i + 1; j < tops.size(); ++j) {
      if (tops[i]->GetRank() + tops[j]->GetRank() == kPairSum) return 1;
    }
  }
  return 0;
}

int32_t Baroness::IsWon() {
  if (stock != nullptr && stock->GetCount() > 0) return 0;
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    if (i != kDiscard && GetPile(i)->Size() > 0) return 0;
  }
  // Without any piles the loop above finds nothing to object to, so the count keeps an unbuilt
  // table from passing as won.
  return GetPileCount() == kPiles ? 1 : 0;
}

int32_t Baroness::GetScore() { return IsUnplayed() ? 0 : foundationCount; }

// --- Undo --------------------------------------------------------------------------

void Baroness::UndoMove() {
  if (deck == nullptr) return;
  undoing = 1;
  if (deck->moveCounter > 0) {
    ClearSelection();
    const int32_t move = deck->moveCounter - 1;
    for (int32_t i = 0; i < deck->Size(); ++i) {
      SolCard* card = deck->SolCardAt(i);
      // With moveCounter at 7, the cards whose newest entry is move 6 step back; several cards may
      // share a number, so the whole deck is searched.
      if (card != nullptr && card->History().HasEntry() && card->History().Newest().move == move)
        card->UndoStep();
    }
  }
  --deck->moveCounter;
  if (deck->moveCounter <= 0) {
    deck->moveCounter = 0;
    EnableMenuItem(kUndoCommand, 0);
  }
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    if (GetPile(i)->GetStackView() != nullptr) GetPile(i)->UpdateStackImage(-1);
  }
  if (stock != nullptr) stock->UpdateImage();
  // The second card of a pair asks for the first one too; with nothing
  // left to undo the request is dropped.
  if (undoAgain && deck->moveCounter > 0) {
    UndoMove();
  } else {
    undoAgain = 0;
  }
  undoing = 0;
}

// Reverses the count made in GetWastePile: when the last two stock cards return, the counter goes
// from 1 to 3, and the next deal sends them to the single piles again.
void Baroness::CardReturnedToStock(SolCard*) { ++dealCounter; }

// Undoing one card of a pair finds undoAgain 0 and sets it, which makes UndoMove run once more;
// the other card finds it 1 and clears it, which ends the chain. A King asks for no second undo.
void Baroness::CardUndone(SolCard* card) {
  SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  const bool discarded = pile != nullptr && pile->GetNumber() == kDiscard;
  undoAgain = discarded && card->GetRank() != kKing && !undoAgain ? 1 : 0;
}
