/*
 * Plays a pairing game by clicks: BeginDrag accepts only uncovered cards, and EndDrag selects,
 * deselects or discards. The first card of a pair is kept in a pointer and shown by a marker view,
 * and both must be cleared before cards move, are restored or are undone. Each discard is recorded
 * as its own move, so CardUndone uses a flag to make one undo take back two.
 */
#include "solitaire/games/Nestor.h"

#include <vector>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"

namespace {

constexpr int32_t kLastColumn = Nestor::kColumns - 1;

// An Ace may carry rank 14 or 1; both become 1, so they pair and share a slot in HasLegalMove.
int32_t PlainRank(const SolCard* card) { return card->GetRank() == 14 ? 1 : card->GetRank(); }

}  // namespace

Nestor::Nestor() : PileGame(kNumber, kRecordSize, kGameNumberByte) {}

Nestor::~Nestor() {
  if (marker != nullptr) marker->Hide();
  DeleteOwned(marker);
}

void Nestor::ReadOptions() { fourReserveCards = OptionBit(0); }

void Nestor::BuildPiles() { BuildTablePiles(0); }

void Nestor::AfterSetUp() {
  // The marker is made on the first set-up and reused afterwards; later games only hide it.
  if (marker == nullptr) {
    MakeOwned(marker);
    marker->SetView(kMarkerView);
    marker->SetPriority(kMarkerPriority);
    marker->Init();
  }
  ClearSelection();
}

int32_t Nestor::IsDealDone(SolHand* pile) {
  return pile != nullptr && pile->GetNumber() == LastReserve() && pile->Size() == 1;
}

int32_t Nestor::GetNextDealPile(int32_t index) {
  if (index != kLastColumn) return index + 1;
  SolHand* last = GetPile(kLastColumn);
  // Cards go out row by row and column 5 gets the last of each row, so its count tells when all
  // columns are full: 6 * 7 + 10 or 6 * 8 + 4 cards, 52 either way.
  return last != nullptr && last->Size() >= ColumnCards() ? kFirstReserve : 0;
}

void Nestor::AfterDeal() { StartClock(); }

void Nestor::ReadSaveRecord() {
  // A refused record leaves the game as it is.
  if (!RecordAccepted()) return;
  // The selection refers to the layout about to be replaced, so it goes before the restore.
  ClearSelection();
  Solitaire_Game::ReadSaveRecord();
}

// --- Clicks ---------------------------------------------------------------------

int32_t Nestor::BeginDrag(SolCard* card, int32_t, int32_t) {
  SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  if (pile == nullptr || pile->GetKind() == SolHand::kFoundation || pile->GetTopCard() != card)
    return 0;
  card->SetDragging(1);
  return 1;
}

void Nestor::AutoMove(SolCard*, int32_t, int32_t) {}

void Nestor::Select(SolCard* card) {
  selected = card;
  if (marker == nullptr) return;
  marker->SetPriority(card->GetPriority() + 1);
  marker->SetPosition(card->GetX(), card->GetY());
  marker->Show();
}

void Nestor::ClearSelection() {
  selected = nullptr;
  if (marker != nullptr) marker->Hide();
}

void Nestor::Discard(SolCard* card) {
  // The old pile is read before AddCard, after which the card may already name the discard pile as
  // its own.
  SolHand* from = card->GetPile();
  GetPile(kDiscard)->AddCard(card);
  if (from != nullptr) from->RemoveCard(card);
}

void Nestor::EndDrag(SolCard* card) {
  if (card == nullptr || card->GetPile() == nullptr || GetPile(kDiscard) == nullptr) return;
  if (card == selected) {
    ClearSelection();
    return;
  }
  // A card of another rank becomes the new selection instead of being refused: with a 9 selected,
  // clicking a 5 selects the 5, and clicking another 9 discards both.
  if (selected == nullptr || PlainRank(selected) != PlainRank(card) ||
      selected->GetPile() == nullptr) {
    Select(card);
    return;
  }
  // ClearSelection sets the member to null, so the first card is kept in a local.
  SolCard* first = selected;
  ClearSelection();
  Discard(first);
  Discard(card);
  PlaySound(kSoundStockDeal);
  // With every card out, or no pair left, the game ends without another
  // click.
  if (IsWon() || !HasLegalMove()) SetScriptState(SolScriptState::kIdle);
}

int32_t Nestor::HasLegalMove() {
  if (GetPileCount() < kPiles) return 0;
  // Ranks 1 to 13 index the array directly and slot 0 stays unused. The second uncovered card of a
  // rank ends the search; empty piles add nothing.
  std::array<int32_t, 14> uncovered{};
  for (int32_t p = 0; p < kDiscard; ++p) {
    SolCard* top = GetPile(p)->GetTopCard();
    if (top != nullptr && ++uncovered[static_cast<size_t>(PlainRank(top))] >= 2) return 1;
  }
  return 0;
}

void Nestor::UndoMove() {
  ClearSelection();
  pairHalfUndone = false;
  Solitaire_Game::UndoMove();
  // Cleared again so that an undo that stopped after one card cannot make the next one start as a
  // second half.
  pairHalfUndone = false;
}

// Each card of a pair is its own move: the first one undone from the
// discard pile asks for the move before as well, its partner stops there.
void Nestor::CardUndone(SolCard* card) {
  SolHand* pile = card != nullptr ? card->GetPile() : nullptr;
  if (pile != nullptr && pile->GetKind() == SolHand::kFoundation && !pairHalfUndone) {
    pairHalfUndone = true;
    undoAgain = 1;
  } else {
    pairHalfUndone = false;
    undoAgain = 0;
  }
}

void Nestor::RefreshPiles() {
  RedrawPiles();
  if (!IsUnplayed()) return;
  const bool before = fourReserveCards;
  // Options are read again only while no move has been made, so a running game keeps its column
  // and reserve sizes.
  ReadOptions();
  if (fourReserveCards != before) RestartGame();
}

int32_t Nestor::IsWon() { return IsWonOneDeck(); }
