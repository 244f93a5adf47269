/*
 * Connects a card actor to the table: mouse actions are passed to the running game, which decides
 * on them, and nothing can be picked up while no game exists.
 */
#include "games/cribgin/cribbage/CribbageCard.h"

#include "games/cribgin/cribbage/CribbageGame.h"

Card CribbageCard::TrickCardOf(cribgin::PlayingCard card) {
  // Spades, clubs, diamonds, hearts are trick suits 4, 2, 1, 3.
  static constexpr int32_t kTrickSuit[4] = {trick::kSpades, trick::kClubs, trick::kDiamonds,
                                            trick::kHearts};
  const int32_t rank = card.Rank() == cribgin::kAce ? trick::kAce : card.Rank();
  return Card::Of(rank, kTrickSuit[card.Suit() & 3]);
}

bool CribbageCard::MayTakeMouse() const {
  CribbageGame* game = TheCribbageGame();
  return game && game->MayPickCard(playing);
}

void CribbageCard::RightClicked() {
  if (CribbageGame* game = TheCribbageGame()) game->QuickPlayCard(playing);
}

// The place tested is the card's own, not the event's. A refused drop sends the card back and has
// the hands laid out again.
void CribbageCard::Dropped(const kivEvent&, bool) {
  CribbageGame* game = TheCribbageGame();
  EndDrag();
  if (!game || !game->DropCard(playing, GetX(), GetY())) {
    dragging = 1;
    ReturnFromDrag();
    if (game) game->LayOutHands();
  }
}
