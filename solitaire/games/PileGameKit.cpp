/*
 * Free functions for table-driven solitaire games: building and resetting their piles, moving
 * chosen cards within the deck, and comparing ranks. They keep no state of their own; what they
 * change lives in the game or deck passed in. BuildTablePiles ends with ApplyOptions, which can
 * also be called alone when the cards must stay where they are.
 */
#include "solitaire/games/PileGameKit.h"

#include "engine/kiv/kivView.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/SolSaveRecord.h"
#include "solitaire/SolTable.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Solitaire_Game.h"
#include "solitaire/TableHand.h"

namespace pilekit {

namespace {

// An Ace stored as 14 counts as 1 here, so it sits next to a 2 and the tests below need no second
// case for it.
int32_t PlainRank(const SolCard* card) { return card->GetRank() == 14 ? 1 : card->GetRank(); }

}  // namespace

void BuildTablePiles(SolTable& game, uint32_t options) {
  const int32_t number = game.GetGameNumber();
  if (game.GetPileCount() == 0) {
    for (int32_t i = 0; i < SolPileCount(number); ++i) {
      std::unique_ptr<SolHand> pile = MakeTablePile(number);
      // A number for which no pile can be made ends the build here, before any reset or option
      // change.
      if (pile == nullptr) return;
      pile->Layout(i);
      game.AddPile(std::move(pile));
    }
  }
  for (int32_t i = 0; i < game.GetPileCount(); ++i) {
    SolHand* pile = game.GetPile(i);
    pile->Empty();
    pile->ResetForDeal();
    pile->baseRank = 0;
    if (pile->GetStackView() != nullptr) pile->GetStackView()->Hide();
  }
  ApplyOptions(game, options);
}

void ApplyOptions(SolTable& game, uint32_t options) {
  for (int32_t i = 0; i < game.GetPileCount(); ++i)
    ApplyPileOptions(*game.GetPile(i), game.GetGameNumber(), options);
}

bool RecordAccepted(Solitaire_Game& game) {
  return SolSaveRecord::CheckFor(game, game.GetSaveRecord(),
                                 static_cast<size_t>(game.GetSaveRecordSize())) ==
         SolSaveRecord::Error::kNone;
}

void RedrawPiles(SolTable& game) {
  for (int32_t i = 0; i < game.GetPileCount(); ++i) game.GetPile(i)->UpdateStackImage(-1);
}

void MoveToDealFirst(Solitaire_Deck& deck, const std::vector<SolCard*>& cards) {
  for (SolCard* card : cards) {
    // A card that is not in the deck is skipped, so the list cannot gain a card it did not hold.
    if (card == nullptr || deck.Remove(card) < 0) continue;
    deck.AddToEnd(card);
  }
}

std::vector<SolCard*> CardsOfRank(const Solitaire_Deck& deck, int32_t rank) {
  std::vector<SolCard*> cards;
  for (int32_t i = 0; i < deck.Size(); ++i) {
    SolCard* card = deck.SolCardAt(i);
    if (card != nullptr && PlainRank(card) == rank) cards.push_back(card);
  }
  return cards;
}

bool RanksApart(const SolCard* a, const SolCard* b, bool wrap) {
  if (a == nullptr || b == nullptr) return false;
  // King and Ace give 13 - 1 = 12, the one distance that wrap adds.
  const int32_t d = PlainRank(a) - PlainRank(b);
  return d == 1 || d == -1 || (wrap && (d == 12 || d == -12));
}

bool FollowsInSuit(const SolCard* lower, const SolCard* upper, bool wrap) {
  if (lower == nullptr || upper == nullptr || lower->GetSuit() != upper->GetSuit()) return false;
  const int32_t low = PlainRank(lower), up = PlainRank(upper);
  return up == low + 1 || (wrap && low == 13 && up == 1);
}

}  // namespace pilekit
