/*
 * Gives a solitaire game its shared machinery: pile ownership, dragging, undo and the foundations'
 * base rank. A drag begins in BeginDrag and ends in EndDrag, which lets DropOnOverlappedPile place
 * the card or sends it back to its home spot. Undo works by number: the deck's move counter names
 * the next move, and a card belongs to the move written in its newest history entry. The free
 * functions at the end reach the piles through gSolTable and do nothing while no table is current.
 */
#include "solitaire/SolTable.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Window.h"
#include "engine/controls/kivRect.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

SolTable* gSolTable = nullptr;

namespace solgame {

bool IsTwoDeckGame(int32_t game) { return (game >= 136 && game <= 144) || game == 149; }

bool IsArcadeGame(int32_t game) {
  return game == 130 || game == 131 || game == 146 || game == 147 || game == 148;
}

int32_t LastDeckIndex(int32_t game) { return IsTwoDeckGame(game) ? 103 : 51; }

bool HasUndo(int32_t game) { return !IsArcadeGame(game) && game != kEuchre && game != kClock; }

}  // namespace solgame

SolTable::SolTable(int32_t number) : gameNumber(number) {}

SolTable::~SolTable() {
  // Another table may have become current in the meantime, so the pointer is cleared only when it
  // still names this one.
  if (gSolTable == this) gSolTable = nullptr;
}

int32_t SolTable::GetOption(int32_t) { return 0; }
SolHand* SolTable::GetWastePile() { return nullptr; }
void SolTable::StockEmptied() {}
void SolTable::StockRefilled() {}
void SolTable::CardReturnedToStock(SolCard*) {}
void SolTable::CardUndone(SolCard*) {}
int32_t SolTable::IsWon() { return 0; }
// Answers 1 so that a game without its own test is not taken for lost:
// Solitaire_Game::CheckGameOver ends a deal when the stock is used up and no legal move is left.
int32_t SolTable::HasLegalMove() { return 1; }
int32_t SolTable::IsBusy() { return 0; }
void SolTable::AutoMove(SolCard*, int32_t, int32_t) {}
void SolTable::CheckGameOver() {}
void SolTable::StartCountdown() {}
void SolTable::SetScriptState(SolScriptState, int32_t) {}
void SolTable::EnableMenuItem(int32_t, int32_t) {}
void SolTable::PlaySound(int32_t) {}

int32_t SolTable::GetAreaWidth() {
  if (gApplication != nullptr && gApplication->window != nullptr) {
    return gApplication->window->GetAreaWidth();
  }
  // Without an application window the area counts as 640 by 480.
  return 640;
}

int32_t SolTable::GetAreaHeight() {
  if (gApplication != nullptr && gApplication->window != nullptr) {
    return gApplication->window->GetAreaHeight();
  }
  return 480;
}

// Accepts any index, so a caller can pass on the -1 of FindFoundationFor or FindTableauFor and
// test the result for null.
SolHand* SolTable::GetPile(int32_t index) const {
  if (index < 0 || index >= GetPileCount()) return nullptr;
  return piles[static_cast<size_t>(index)].get();
}

void SolTable::RefreshOutlines() {
  for (const auto& pile : piles)
    if (pile) pile->RefreshOutline();
}

void SolTable::AddPile(std::unique_ptr<SolHand> pile) { piles.push_back(std::move(pile)); }

void SolTable::ResetPilesForDeal() {
  for (auto& pile : piles) {
    pile->Empty();
    pile->ResetForDeal();
    if (pile->GetStackView() != nullptr) pile->GetStackView()->Hide();
  }
}

void SolTable::ClearPiles() {
  // Cards belong to the deck: empty every pile first so no card keeps a
  // link to a deleted pile.
  for (auto& pile : piles) {
    for (int32_t i = 0; i < pile->Size(); ++i) {
      SolCard* card = pile->CardAt(i);
      // Only a link to this very pile is cut; a card that names another pile keeps its link.
      if (card != nullptr && card->GetPile() == pile.get()) card->SetPile(nullptr);
    }
  }
  piles.clear();
}

int32_t SolTable::GetMoveCounter() const { return deck != nullptr ? deck->moveCounter : 0; }

void SolTable::AdvanceMoveCounter() {
  if (deck != nullptr) ++deck->moveCounter;
}

int32_t SolTable::BeginDrag(SolCard* card, int32_t x, int32_t y) {
  if (card == nullptr || !card->PickUp(x, y)) return 0;
  SolHand* pile = card->GetPile();
  // The lifted card still belongs to the pile during the drag, so the stack picture is asked for
  // with one card fewer than Size().
  if (pile != nullptr) pile->UpdateStackImage(pile->Size() - 1);
  card->SetDragging(1);
  return 1;
}

void SolTable::EndDrag(SolCard* card) {
  if (card != nullptr && cardInMotion) {
    SolHand* source = card->GetPile();
    if (DropOnOverlappedPile(card)) {
      // The new pile has the card by now, so the old one is looked up through the newest history
      // entry. A card that came from no pile has -1 there, GetPile gives null and nothing is
      // removed.
      SolHand* from = GetPile(card->History().Newest().pile);
      if (from != nullptr) from->RemoveCard(card);
    } else {
      card->SetPosition(card->GetHomeX(), card->GetHomeY());
      card->SetPriority(card->GetSavedPriority());
      // The cards carried along have their own home spots and priorities. They are put back one by
      // one before DeleteCarried drops the list that names them.
      kivList* carried = card->GetCarried();
      for (int32_t i = 0; carried != nullptr && i < carried->Size(); ++i) {
        auto* above = static_cast<SolCard*>(carried->At(i));
        above->SetPosition(above->GetHomeX(), above->GetHomeY());
        above->SetPriority(above->GetSavedPriority());
      }
      card->DeleteCarried();
      if (source != nullptr && source->GetStackView() != nullptr) source->UpdateStackImage(-1);
    }
    // Cleared after a drop and after a return alike; AutoMove and the Undo menu item refuse to
    // work while it is set.
    cardInMotion = 0;
  }
  SetScriptState(SolScriptState::kIdle, 5);
}

int32_t SolTable::DropOnOverlappedPile(SolCard* card) {
  if (card == nullptr) return 0;
  const int32_t w = card->GetWidth(), h = card->GetHeight();
  const plat::Rect dragged{card->GetX(), card->GetY(), card->GetX() + w, card->GetY() + h};
  SolHand* best = nullptr;
  int32_t bestArea = 0;
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    SolHand* pile = GetPile(i);
    // The card was lifted from this pile and may still overlap it, so it must not compete with the
    // others.
    if (pile->GetNumber() == card->GetOwner()) continue;
    SolCard* top = pile->GetTopCard();
    const int32_t x = top != nullptr ? top->GetX() : pile->homeX;
    const int32_t y = top != nullptr ? top->GetY() : pile->homeY;
    // The target takes the dragged card's size, because an empty pile has only a home spot. With a
    // 70 by 90 card at x 100, a target at x 130 in the same row shares 40 by 90 = 3600 and one at
    // x 60 shares 30 by 90 = 2700, so the first wins.
    const int32_t area = IntersectionArea(dragged, plat::Rect{x, y, x + w, y + h});
    if (area > bestArea) {
      bestArea = area;
      best = pile;
    }
  }
  // Only the pile with the largest overlap is asked. When it refuses, the runner-up is not tried
  // and the drop fails.
  if (best == nullptr || !best->CanAccept(card)) return 0;
  best->AddCard(card);
  return 1;
}

int32_t SolTable::FindFoundationFor(SolCard* card) {
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    if (GetPile(i)->GetKind() == SolHand::kFoundation && GetPile(i)->CanAccept(card)) return i;
  }
  return -1;
}

int32_t SolTable::FindTableauFor(SolCard* card) {
  for (int32_t i = 0; i < GetPileCount(); ++i) {
    if (GetPile(i)->GetKind() == SolHand::kTableau && GetPile(i)->CanAccept(card)) return i;
  }
  return -1;
}

void SolTable::UndoMove() {
  if (!solgame::HasUndo(gameNumber) || deck == nullptr) return;
  undoing = 1;
  do {
    // Cleared on each pass, so the move before is taken back too only if this pass sets the flag
    // again.
    undoAgain = 0;
    // The counter is one ahead of the newest move: at 5, the cards of move 4 step back and the
    // counter becomes 4.
    if (deck->moveCounter > 0) UndoCardsOfMove(deck->moveCounter - 1);
    if (stock != nullptr) stock->UpdateImage();
    --deck->moveCounter;
    // Also catches a call with the counter at 0, which the decrement has just taken to -1.
    if (deck->moveCounter <= 0) {
      deck->moveCounter = 0;
      EnableMenuItem(kUndoCommand, 0);
    }
  } while (undoAgain && deck->moveCounter > 0);
  undoing = 0;
}

void SolTable::UndoCardsOfMove(int32_t move, bool fromDeckEnd) {
  if (deck == nullptr) return;
  // The cards are collected before the first one steps back, because UndoStep changes the
  // histories and piles that the selection and the sort read.
  std::vector<SolCard*> cards;
  const int32_t size = deck->Size();
  for (int32_t n = 0; n < size; ++n) {
    SolCard* card = deck->SolCardAt(fromDeckEnd ? size - 1 - n : n);
    if (card != nullptr && card->History().HasEntry() && card->History().Newest().move == move)
      cards.push_back(card);
  }
  // Cards from the stock (no place in a pile) keep their order, first.
  std::stable_sort(cards.begin(), cards.end(), [](SolCard* a, SolCard* b) {
    const SolHistoryEntry& x = a->History().Newest();
    const SolHistoryEntry& y = b->History().Newest();
    // Cards that held places 7, 5 and 6 go back as 5, 6, 7. Cards with pile -1 all compare as -1,
    // so the stable sort leaves them in the order collected.
    const int32_t xi = x.pile == -1 ? -1 : x.pileIndex;
    const int32_t yi = y.pile == -1 ? -1 : y.pileIndex;
    return xi < yi;
  });
  // A card a game's undo callback took back along with another is skipped.
  for (SolCard* card : cards) {
    if (card->History().Newest().move == move) card->UndoStep();
  }
}

void ForgetFoundationBaseRank() {
  if (gSolTable == nullptr || !gSolTable->undoing) return;
  for (int32_t i = 0; i < gSolTable->GetPileCount(); ++i) {
    SolHand* pile = gSolTable->GetPile(i);
    // One card left on any foundation still depends on the base rank, so it stays.
    if (pile->GetKind() == SolHand::kFoundation && pile->Size() > 0) return;
  }
  for (int32_t i = 0; i < gSolTable->GetPileCount(); ++i) {
    SolHand* pile = gSolTable->GetPile(i);
    // Card ranks run from 1 to 13, so 0 can stand for no rank chosen.
    if (pile->GetKind() == SolHand::kFoundation) pile->baseRank = 0;
  }
}

void SetFoundationBaseRank(SolCard* card) {
  if (gSolTable == nullptr || card == nullptr) return;
  for (int32_t i = 0; i < gSolTable->GetPileCount(); ++i) {
    SolHand* pile = gSolTable->GetPile(i);
    if (pile->GetKind() == SolHand::kFoundation) pile->baseRank = card->GetRank();
  }
}
