/*
 * Shows the Memory Match cards, turns them over and owns them for one deal. A press on a card is
 * claimed here and passed to the game, which may start a FlipScript; the script draws the
 * half-turned back and then the final side. MemoryDeck keeps each card at the list index equal to
 * its deck position, which the game uses to match cards with its state.
 */
#include "games/family/memory/MemoryCards.h"

#include "engine/Random.h"
#include "engine/kiv/kivEvent.h"
#include "games/family/memory/MemoryArt.h"
#include "games/family/memory/MemoryGame.h"
#include "games/family/memory/MemoryState.h"

namespace {

constexpr int32_t kCardPriority = 100;
constexpr int32_t kFlipTicks = 4;

}  // namespace

// --- The card ------------------------------------------------------------------

MemoryCard::MemoryCard(MemoryGame* owner, int32_t deckPosition, int32_t pair)
    : game(owner), position(deckPosition) {
  // The pair number is kept as the card's rank; GetPair reads it back from there.
  SetRank(pair);
  SetBackView(memart::kBackView);
}

int32_t MemoryCard::HandleEvent(kivEvent& event) {
  if (event.claimed || game == nullptr || !IsShown()) return 0;
  if (event.type != kivEvent::kMouseDown || !(event.modifiers & kivEvent::kLeftButton)) return 0;
  if (!HitTestEvent(event)) return 0;
  // A press on a shown card is claimed even if the card cannot be turned, so it goes no further.
  event.claimed = 1;
  if (clickable && !game->IsBusy()) game->CardClicked(this);
  return 1;
}

// Only works out the view and cels; a card already on the table changes when Redraw is called.
// Values out of range fall back to difficulty 1 and colour 0.
void MemoryCard::SetLook(const MemoryLook& look) {
  const int32_t difficulty = look.difficulty >= 0 && look.difficulty < 4 ? look.difficulty : 1;
  SetFaceView(memart::kFaceViews[difficulty]);
  faceCel = GetPair() == memory::kWildPair ? look.wildPicture : GetPair() - memory::kFirstPicturePair;
  const int32_t colour = look.colour >= 0 && look.colour < memory::kColours ? look.colour : 0;
  // Each colour takes two cels: colour 3 has its back at 6 and the half-turned card at 7.
  backCel = 2 * colour;
}

void MemoryCard::ShowFront() {
  ShowFace();
  SetCel(faceCel);
}

void MemoryCard::ShowBack() {
  PavixCard::ShowBack();
  SetCel(backCel);
}

void MemoryCard::ShowHalfTurned() {
  if (GetView() != GetBackView()) SetView(GetBackView());
  SetCel(backCel + 1);
  Show();
}

void MemoryCard::Redraw() {
  if (IsFaceUp())
    ShowFront();
  else
    ShowBack();
}

// --- Flips -----------------------------------------------------------------------

void FlipScript::ChangeState(int32_t s) {
  kivScript::ChangeState(s);
  if (card == nullptr) return;
  if (s == 0) {
    if (!toFront) card->ShowBack();
    card->ShowHalfTurned();
    SetTicks(kFlipTicks);
    return;
  }
  if (toFront)
    card->ShowFront();
  else
    card->ShowBack();
  // The script leaves the card as its last act and touches no member afterwards.
  card->SetScript(nullptr);
}

// --- The deck --------------------------------------------------------------------

MemoryDeck::MemoryDeck() { random->Seed(ClockSeed()); }

MemoryDeck::~MemoryDeck() { DeleteAllCards(); }

void MemoryDeck::DeleteAllCards() {
  while (Size() > 0) {
    auto* card = static_cast<MemoryCard*>(At(Size() - 1));
    // Each card leaves the list before it is deleted, so the deck never holds a dead pointer.
    Remove(card);
    card->Hide();
    delete card;
  }
  nextCard = -1;
}

void MemoryDeck::Build(MemoryGame* game, const int32_t* pairs, int32_t count,
                       const MemoryLook& look) {
  DeleteAllCards();
  for (int32_t i = 0; i < count; ++i) {
    auto* card = new MemoryCard(game, i, pairs[i]);
    card->SetLook(look);
    card->SetView(memart::kBackView);
    card->SetCel(card->GetBackCel());
    card->SetPriority(kCardPriority);
    card->Init();
    card->Hide();
    AddToEnd(card);
  }
  // Dealing starts at the last card and runs down to position 0.
  nextCard = count - 1;
}

MemoryCard* MemoryDeck::CardAtPosition(int32_t position) const {
  return position >= 0 && position < Size() ? static_cast<MemoryCard*>(At(position)) : nullptr;
}

void MemoryDeck::MakeAllClickable() {
  for (int32_t i = 0; i < Size(); ++i) CardAtPosition(i)->clickable = 1;
}

void MemoryDeck::SetLook(const MemoryLook& look) {
  for (int32_t i = 0; i < Size(); ++i) {
    MemoryCard* card = CardAtPosition(i);
    card->SetLook(look);
    // Hidden cards take the new look silently, because Redraw would bring them back onto the
    // table.
    if (card->IsShown()) card->Redraw();
  }
}
