/*
 * Lets a card be played with the mouse and lets it take back its own moves. Events are checked
 * here and handed to the table, which starts and ends drags, while PickUp decides whether the
 * pile's rules let the card go and gathers the cards lying on it. The table's cardInMotion flag
 * keeps a second move from starting during the first. PushHistory records where the card lies at
 * that moment, so it has to run before the card changes piles; UndoStep uses the newest entry to
 * bring it back.
 */
#include "solitaire/SolCard.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolTable.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

SolCard::SolCard() = default;

SolCard::~SolCard() {
  Hide();
  DeleteOwned(overlay);
  // The card takes itself out of its pile and deck so that neither keeps a pointer to a deleted
  // card.
  if (pile != nullptr) pile->Remove(this);
  if (deck != nullptr) deck->Remove(this);
}

void SolCard::Init() {
  PavixCard::Init();
  // Init may run more than once; the overlay is made only the first time.
  if (overlay != nullptr) return;
  MakeOwned(overlay);
  overlay->SetView(kOverlayView);
  overlay->SetCel(0);
  overlay->Init();
}

int32_t SolCard::HandleEvent(kivEvent& event) {
  SolTable* game = gSolTable;
  if (game == nullptr) return 0;
  const bool isKey = event.type == kivEvent::kKeyChar || event.type == kivEvent::kKeyDown ||
                     event.type == kivEvent::kKeyUp;
  // Leaving the playing area ends the drag just as a release does. This stands ahead of the
  // claimed, hit and busy tests so that none of them can keep the drag going.
  if (event.type == kivEvent::kMouseMove && dragging &&
      (event.x < 0 || event.x > game->GetAreaWidth() || event.y < 0 ||
       event.y > game->GetAreaHeight())) {
    game->EndDrag(this);
    dragging = 0;
    return event.claimed;
  }
  // Mouse events must hit the card unless it is being dragged, since a fast pointer can run ahead
  // of it. An unclaimed key skips the hit test, and an event already claimed goes no further.
  if (!isKey || event.claimed) {
    if (!dragging && !HitTestEvent(event)) return 0;
    if (event.claimed) return 0;
  }
  if (!isKey && game->IsBusy()) return 0;
  switch (event.type) {
    case kivEvent::kMouseDown:
      return HandleMouseDown(event);
    case kivEvent::kMouseMove:
      if (dragging && game->cardInMotion) {
        SetPosition(event.x - grabX, event.y - grabY);
        // Each carried card keeps its own grab offset, so the run holds its spacing while it
        // moves.
        for (int32_t i = 0; carried != nullptr && i < carried->Size(); ++i) {
          auto* above = static_cast<SolCard*>(carried->At(i));
          above->SetPosition(event.x - above->GetGrabX(), event.y - above->GetGrabY());
        }
      }
      break;
    case kivEvent::kMouseUp:
      if (dragging && (event.modifiers & kivEvent::kLeftButton)) {
        game->EndDrag(this);
        dragging = 0;
        event.claimed = 1;
      }
      break;
    case kivEvent::kKeyChar:
      // Character 26 is Ctrl+Z. It needs no hit on this card, so it is claimed even when undo is
      // refused; otherwise one press could reach several cards.
      if (event.key == 26) {
        if (!game->cardInMotion && !game->undoing) game->UndoMove();
        event.claimed = 1;
      }
      break;
    default:
      break;
  }
  return event.claimed;
}

int32_t SolCard::HandleMouseDown(kivEvent& event) {
  SolTable* game = gSolTable;
  // Claimed even if the card cannot move, so that the click does not pass to a card underneath.
  event.claimed = 1;
  const bool free = !dragging && !game->cardInMotion && faceUp;
  if (free && (event.modifiers & kivEvent::kRightButton)) game->AutoMove(this, event.x, event.y);
  // The automatic move may have started a flight: look again.
  const bool stillFree = !dragging && !game->cardInMotion && faceUp;
  if (stillFree && (event.modifiers & kivEvent::kLeftButton)) {
    game->BeginDrag(this, event.x, event.y);
  }
  return event.claimed;
}

void SolCard::Reset() {
  ResetState();
  SetMotion(nullptr);
  owner = -1;
  Hide();
  // Only the card's side of the link is cut; the pile's own list is not touched here.
  pile = nullptr;
  carried.reset();
  coverLinks.fill(nullptr);
  placed = 0;
  history.Clear();
}

void SolCard::PushHistory() {
  SolTable* game = gSolTable;
  SolHistoryEntry entry;
  entry.move = game != nullptr ? game->GetMoveCounter() : 0;
  // An owner of -1 stands for the stock, and UndoStep chooses its path by this value.
  entry.pile = owner;
  entry.faceDown = faceUp ? 0 : 1;
  if (pile != nullptr) {
    const int32_t index = pile->IndexOf(this);
    SolCard* below = index >= 1 ? pile->CardAt(index - 1) : nullptr;
    entry.belowFaceDown = below != nullptr && !below->IsFaceUp() ? 1 : 0;
    entry.pileIndex = index;
  }
  entry.carriedRun = carried != nullptr ? 1 : 0;
  if (game != nullptr && game->spiderMove &&
      (game->GetGameNumber() == solgame::kSpiderette ||
       game->GetGameNumber() == solgame::kSpider)) {
    // The first card recorded uses up the flag, so one entry of the move carries the mark.
    // Clearing it also lets the counter advance below.
    game->spiderMove = 0;
    entry.spiderRun = 1;
  }
  history.Push(entry);
  // Entries made during a batch, or from the stock, leave the counter as it is, so the next entry
  // gets the same move number: three cards recorded in a batch at move 12 all carry 12.
  if (game != nullptr && entry.pile != -1 && !game->batchMove && !game->spiderMove) {
    game->AdvanceMoveCounter();
  }
}

void SolCard::UndoFromStock() {
  SolTable* game = gSolTable;
  Stock* stock = game->stock;
  if (stock != nullptr) {
    stock->SetCount(stock->GetCount() + 1);
    if (game->deck != nullptr) {
      game->deck->SetNextCard(solgame::LastDeckIndex(game->GetGameNumber()));
    }
    stock->UpdateImage();
  }
  game->StockRefilled();
  placed = 0;
  // Reads the newest entry, so UndoStep may pop it only after this method has returned.
  if (history.Newest().faceDown) {
    ShowBack();
  } else {
    ShowFace();
  }
  if (stock != nullptr) SetPosition(stock->GetX(), stock->GetY());
  Hide();
  owner = -1;
  if (pile != nullptr) pile->RemoveCard(this);
  pile = nullptr;
  game->CardReturnedToStock(this);
  if (game->GetGameNumber() == solgame::kGolf) game->score -= 1;
}

void SolCard::UndoStep() {
  SolTable* game = gSolTable;
  if (game == nullptr || !history.HasEntry()) return;
  const SolHistoryEntry entry = history.Newest();
  if (entry.pile == -1) {
    UndoFromStock();
  } else {
    game->CardUndone(this);
    // The card is in the stock now although its entry names a pile, so going back to that pile
    // takes one off the stock's count.
    if (owner == -1 && game->stock != nullptr) {
      game->stock->SetCount(game->stock->GetCount() - 1);
      game->stock->UpdateImage();
    }
    SolHand* former = game->GetPile(entry.pile);
    if (former != nullptr) former->AddCard(this);
    // In Pyramid a card that was covered by this one when dealt, and whose present link has since
    // been emptied, is covered by it again.
    if (game->GetGameNumber() == solgame::kPyramid && former != nullptr &&
        former->GetNumber() == 0) {
      for (int32_t i = 0; i < former->Size(); ++i) {
        SolCard* other = former->CardAt(i);
        if (other->GetCoverLink(kLeftNow) == nullptr && other->GetCoverLink(kLeftDealt) == this) {
          other->SetCoverLink(kLeftNow, this);
        }
        if (other->GetCoverLink(kRightNow) == nullptr && other->GetCoverLink(kRightDealt) == this) {
          other->SetCoverLink(kRightNow, this);
        }
      }
    }
  }
  history.Pop();
}

bool SolCard::PickUp(int32_t x, int32_t y) {
  SolTable* game = gSolTable;
  if (game == nullptr || pile == nullptr) return false;
  if (game->cardInMotion) return true;
  const int32_t index = pile->IndexOf(this);
  if (index < 0) return false;
  // Every card of Flower Garden's bouquet is free: it counts as the top.
  const bool bouquet =
      game->GetGameNumber() == solgame::kFlowerGarden && pile->GetKind() == SolHand::kReserve;
  const int32_t top = bouquet ? index : pile->Size() - 1;
  const bool isTop = index == top;
  if (!faceUp && !isTop) return false;
  // Rule 0 gives up only the top card; rules 1 and 2 also give up a run that IsMovableRun accepts.
  // With other values a face-up card may take along whatever lies on it.
  const int32_t rule = pile->runRule;
  if (rule == 0 && !isTop) return false;
  if ((rule == 1 || rule == 2) && !isTop && !pile->IsMovableRun(this)) return false;
  // Leave rule 2 holds back every card, even the top one.
  if (pile->leaveRule == 2) return false;
  savedPriority = priority;
  SetPriority(kLiftPriority);
  SaveHomePosition();
  // A card at 100, 50 grabbed at 110, 70 stores 10, 20; with the pointer at 200, 90 it is then
  // drawn at 190, 70.
  grabX = x - GetX();
  grabY = y - GetY();
  // With this card at index 3 and the top at 5, cards 4 and 5 are carried at kLiftPriority + 4 and
  // + 5, above this card and in their old order.
  for (int32_t j = index + 1; j <= top; ++j) {
    SolCard* above = pile->CardAt(j);
    above->SavePriority();
    above->SetPriority(kLiftPriority + j);
    above->SaveHomePosition();
    above->SetGrab(x - above->GetX(), y - above->GetY());
    // The list is made only when a card lies above, because PushHistory takes its mere existence
    // as the sign of a carried run.
    if (carried == nullptr) carried.reset(new kivList());
    if (carried != nullptr) carried->AddToEnd(above);
  }
  game->cardInMotion = 1;
  return true;
}

// The overlay is a separate view that gets the card's position and priority at this call only;
// after the card has moved it has to be called again.
void SolCard::ShowOverlay() {
  if (overlay == nullptr) return;
  overlay->SetPosition(GetX(), GetY());
  overlay->SetPriority(priority + 1);
  overlay->Show();
}

void SolCard::HideOverlay() {
  if (overlay != nullptr) overlay->Hide();
}
