/*
 * Keeps a highlight picture lying over a card and turns the person's mouse actions on the card
 * into calls to the current PinochleGame. Moves and priority changes go through the overrides
 * here, so the highlight follows its card. HandleEvent deals with the review and meld selection
 * first and leaves the rest to TrickCard, whose hooks then report right clicks, drags and drops.
 */
#include "games/tricks/pinochle/PinochleCard.h"

#include <cstdlib>

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/pinochle/PinochleGame.h"

PinochleCard::~PinochleCard() { DeleteOwned(highlight); }

void PinochleCard::ShowHighlight(bool on) {
  if (on == highlighted) return;
  // Set before FollowHighlight runs, since that returns at once while the flag is false.
  highlighted = on;
  if (on && !highlight) {
    MakeOwned(highlight);
    highlight->SetView(kHighlightView);
    highlight->SetCel(0);
    highlight->Init();
  }
  if (!highlight) return;
  if (on) {
    FollowHighlight();
    highlight->Show();
  } else {
    highlight->Hide();
  }
}

void PinochleCard::FollowHighlight() {
  if (!highlight || !highlighted) return;
  highlight->SetPosition(GetX(), GetY());
  // One above the card, so the highlight is drawn over its own card.
  highlight->SetPriority(GetPriority() + 1);
}

void PinochleCard::Reset() {
  SetMotion(nullptr);
  EndDrag();
  ShowHighlight(false);
}

void PinochleCard::Hide() {
  TrickCard::Hide();
  // The highlight is a view of its own, so it has to be put away along with the card.
  ShowHighlight(false);
}

void PinochleCard::SetPosition(int32_t x, int32_t y) {
  TrickCard::SetPosition(x, y);
  FollowHighlight();
}

void PinochleCard::SetPriority(int32_t p) {
  TrickCard::SetPriority(p);
  FollowHighlight();
}

int32_t PinochleCard::HandleEvent(kivEvent& event) {
  // Pictures not in use lie hidden wherever they were last (a gathered
  // trick under the taker's figure); they take no mouse.
  if (!IsShown()) return 0;
  PinochleGame* game = ThePinochleGame();
  // During the review the pointer over a player's cards shows his meld.
  if (game && game->meldPhase == PinochleGame::kReview && event.type == kivEvent::kMouseMove &&
      HitTestEvent(event)) {
    int32_t index = -1;
    // The event isn't claimed here, so the move still reaches TrickCard below.
    game->ReviewPlayerAt(game->HolderOf(*this, &index));
  }
  if (!event.claimed && game && game->PersonMelds() && event.type == kivEvent::kMouseDown &&
      (event.modifiers & kivEvent::kLeftButton) && IsShown() && HitTestEvent(event)) {
    event.claimed = 1;
    game->ToggleSelection(*this);
    return 1;
  }
  return TrickCard::HandleEvent(event);
}

bool PinochleCard::MayTakeMouse() const {
  const PinochleGame* game = ThePinochleGame();
  if (!game || !game->PersonMayPlay()) return false;
  int32_t index = -1;
  return game->HolderOf(*this, &index) == game->table.current && index >= 0;
}

void PinochleCard::RightClicked() {
  if (PinochleGame* game = ThePinochleGame()) game->PersonPlays(*this);
}

void PinochleCard::DragStarts() {
  downX = GetX();
  downY = GetY();
}

void PinochleCard::Dropped(const kivEvent&, bool inTrickArea) {
  PinochleGame* game = ThePinochleGame();
  // Measured before PutBack moves the card. Taken at (100, 50) and let go at (104, 47) is a click;
  // at (105, 50) it is a drag.
  const bool click = std::abs(GetX() - downX) <= kClickSlack && std::abs(GetY() - downY) <= kClickSlack;
  if (!game || (!inTrickArea && !click)) {
    PutBack();
    return;
  }
  // Back to its place first: a refused card stays there, a played one
  // flies on from it.
  PutBack();
  game->PersonPlays(*this);
}
