/*
 * Turns mouse events into the drag of a card and keeps a deck of card actors matched to a deck
 * order. HandleEvent drives the drag: BeginDrag on the press, FollowDrag on each move, then
 * Dropped or PutBack on release. The grip and the place to return to sit in one record shared by
 * all cards, so BeginDrag must run before the other two drag steps read it. The deck owns its
 * actors and deletes them.
 */
#include "games/tricks/TrickCardActor.h"

#include "engine/Random.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/TrickTableLayout.h"
#include "shell/cards/CardLook.h"

namespace {

// The one card being dragged: where it was gripped and where it came from.
struct DragState {
  int32_t gripX = 0, gripY = 0;
  int32_t oldX = 0, oldY = 0;
  int32_t oldPriority = 0;
};
DragState gDrag;

constexpr int32_t kFaceSetSuit[5] = {0, 2, 1, 3, 0};  // by trick suit 1-4

}  // namespace

int32_t TrickCardFaceView(int32_t faceSet, Card card) {
  const int32_t suit = card.Suit() >= 1 && card.Suit() <= 4 ? card.Suit() : 4;
  return CardFaceView(faceSet, card.Rank(), kFaceSetSuit[suit]);
}

void TrickCard::SetCard(Card card) {
  rank = card.Rank();
  suit = card.Suit();
}

// A suit outside 1 to 4, such as the -1 held before SetCard, shows as spades instead of reading
// outside the table.
int32_t TrickCard::FaceSetSuit() const { return kFaceSetSuit[suit >= 1 && suit <= 4 ? suit : 4]; }

void TrickCard::ShowFace() {
  SetView(CardFaceView(CurrentCardFaceSet(), rank, FaceSetSuit()));
  SetCel(0);
  Show();
  faceUp = 1;
}

void TrickCard::ShowBack() {
  SetView(CurrentCardBack());
  SetCel(0);
  Show();
  faceUp = 0;
}

void TrickCard::BeginDrag(const kivEvent& event, int32_t newPriority) {
  gDrag.gripX = event.x - GetX();
  gDrag.gripY = event.y - GetY();
  gDrag.oldX = GetX();
  gDrag.oldY = GetY();
  gDrag.oldPriority = GetPriority();
  SetPriority(newPriority);
  dragging = 1;
}

void TrickCard::FollowDrag(const kivEvent& event) {
  // Keeps the gripped point under the pointer: a card at x 100 pressed at 130 has grip 30, so a
  // pointer at 150 puts it at 120.
  SetPosition(event.x - gDrag.gripX, event.y - gDrag.gripY);
}

void TrickCard::ReturnFromDrag() {
  SetPriority(gDrag.oldPriority);
  SetPosition(gDrag.oldX, gDrag.oldY);
  dragging = 0;
}

int32_t TrickCard::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  // Claimed before MayTakeMouse is asked, so even a card that may not be used keeps the press from
  // cards handled after it.
  if (event.type == kivEvent::kMouseDown && HitTestEvent(event)) event.claimed = 1;
  if (!MayTakeMouse()) {
    if (dragging) PutBack();
    return 0;
  }
  switch (event.type) {
    case kivEvent::kMouseDown:
      // Events claimed elsewhere have already returned, so a claimed press here is this card's
      // own.
      if (!event.claimed || dragging) break;
      if (event.modifiers & kivEvent::kRightButton)
        RightClicked();
      else if (event.modifiers & kivEvent::kLeftButton) {
        // Runs before BeginDrag, so a position or priority it changes is the one the card later
        // returns to.
        DragStarts();
        BeginDrag(event, kDragPriority);
      }
      break;
    case kivEvent::kMouseMove:
      if (dragging) FollowDrag(event);
      break;
    case kivEvent::kMouseUp:
      if (!dragging || !(event.modifiers & kivEvent::kLeftButton)) break;
      event.claimed = 1;
      // Let go with the pointer off the card (a fast drag): back in place.
      if (!HitTestEvent(event))
        PutBack();
      else
        Dropped(event, trick::IsInTrickArea(*this) != 0);
      break;
    default:
      break;
  }
  return event.claimed;
}

void TrickCard::MoveCardTo(int32_t x, int32_t y, kivScript* caller, int32_t ticks) {
  moveTicks = ticks;
  if (ticks > 0) {
    SetMotion(new kivMoveTo(caller, x, y));
    return;
  }
  SetMotion(nullptr);
  SetPosition(x, y);
  // Wakes the caller as an arriving motion would, so a waiting script goes on with or without
  // animation.
  if (caller) caller->SetTicks(0);
}

// --- The deck ----------------------------------------------------------------------

TrickDeck::TrickDeck(const CardMaker& make, const CardList& order) {
  // Walks the order backwards because each card goes in at the front; order.At(0), added last,
  // ends at index 0.
  for (int32_t i = order.Size() - 1; i >= 0; --i) {
    TrickCard* card = make();
    if (!card) continue;
    card->SetCard(order.At(i));
    card->Init();
    card->Hide();
    AddToFront(card);
  }
  nextCard = static_cast<int32_t>(Size()) - 1;
  random->Seed(ClockSeed());
}

TrickDeck::~TrickDeck() {
  while (Size() > 0) {
    Object* card = At(Size() - 1);
    // Taken off the list before the delete, so the list never holds a dead pointer.
    Remove(card);
    delete card;
  }
}

TrickCard* TrickDeck::CardAt(int32_t index) const { return static_cast<TrickCard*>(At(index)); }

TrickCard* TrickDeck::Find(Card card) const {
  for (int32_t i = 0; i < Size(); ++i)
    if (TrickCard* c = CardAt(i); c && c->GetCard() == card) return c;
  return nullptr;
}

CardList TrickDeck::Order() const {
  CardList order;
  for (int32_t i = 0; i < Size(); ++i)
    if (TrickCard* c = CardAt(i)) order.Append(c->GetCard());
  return order;
}

// Changes only rank and suit: a face already on screen stays until ShowFace runs again. With a
// shorter order the remaining actors keep their cards.
void TrickDeck::Recode(const CardList& order) {
  for (int32_t i = 0; i < Size() && i < order.Size(); ++i)
    if (TrickCard* c = CardAt(i)) c->SetCard(order.At(i));
}

void TrickDeck::HideAll() {
  ForEach([](TrickCard& c) {
    c.SetMotion(nullptr);
    c.Hide();
    c.seat = -1;
  });
}

void TrickDeck::ForEach(const std::function<void(TrickCard&)>& visit) const {
  for (int32_t i = 0; i < Size(); ++i)
    if (TrickCard* c = CardAt(i)) visit(*c);
}

CardList TrickDeck::FreshOrder() {
  CardList order;
  // A card lands at index (4 - suit) x 13 + 14 - rank: the queen of hearts at 13 + 2 = 15.
  for (int32_t suit = trick::kLastSuit; suit >= trick::kFirstSuit; --suit)
    for (int32_t rank = trick::kAce; rank >= trick::kTwo; --rank)
      order.Append(Card::Of(rank, suit));
  return order;
}
