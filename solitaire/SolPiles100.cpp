/*
 * Answers which cards the piles of these games take, and moves further cards when one leaves,
 * where the rules depart from SolHand. The classes reach other piles through gSolTable, by the
 * numbers their layout tables give. The CanAccept methods only answer. The RemoveCard methods
 * change the game, so they call SolHand first, to see the pile without the card, and stop while a
 * move is being undone.
 */
#include "solitaire/SolPiles100.h"

#include "solitaire/SolCard.h"
#include "solitaire/SolTable.h"
#include "solitaire/Stock.h"

namespace {

int32_t Option(int32_t which) { return gSolTable != nullptr ? gSolTable->GetOption(which) : 0; }

SolHand* Pile(int32_t index) { return gSolTable != nullptr ? gSolTable->GetPile(index) : nullptr; }

// The rank of a pile's first card, or 0 when it is empty.
int32_t FirstRank(SolHand* pile) {
  // 0 can stand for an empty pile because card ranks start at 1.
  SolCard* first = pile != nullptr ? pile->CardAt(0) : nullptr;
  return first != nullptr ? first->GetRank() : 0;
}

}  // namespace

bool AcesUpHand::CanAccept(SolCard* card) {
  if (card == nullptr || Size() + 1 > capacity) return false;
  SolHand* from = card->GetPile();
  const int32_t leave = from != nullptr ? from->leaveRule : kLeaveAnywhere;
  if (leave == kLeaveToFoundations && kind != kFoundation) return false;
  if (leave != kLeaveAnywhere && leave != kLeaveToFoundations) return false;
  if (kind == kWaste) return Option(0) == 0;
  if (kind == kTableau) return Size() == 0;
  if (kind != kFoundation) return false;
  // A card may be discarded only while a higher card of its suit lies on top of one of the four
  // columns.
  for (int32_t i = 0; i <= 3; ++i) {
    SolHand* column = Pile(i);
    SolCard* top = column != nullptr ? column->GetTopCard() : nullptr;
    if (top != nullptr && top->GetSuit() == card->GetSuit() && top->GetRank() > card->GetRank()) {
      return true;
    }
  }
  return false;
}

bool BowlingHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  if (kind == kFoundation && Size() < capacity) {
    if (number == 11) return true;
    SolHand* first = Pile(11);
    return number == 12 && first != nullptr && first->Size() >= first->capacity;
  }
  if (kind != kTableau) return false;
  // A standing pin takes only its own rank. An empty one must keep the ranks rising strictly with
  // the pin number: with a 4 on pin 2 and a 9 on pin 6, pin 4 takes 5 to 8.
  if (Size() > 0) return FirstRank(this) == card->GetRank();
  for (int32_t pin = 0; pin <= 9; ++pin) {
    if (pin == number) continue;
    const int32_t rank = FirstRank(Pile(pin));
    if (rank == 0) continue;
    if (pin < number && rank >= card->GetRank()) return false;
    if (pin > number && rank <= card->GetRank()) return false;
  }
  return true;
}

void BowlingHand::StepForward() {
  if (kind == kFoundation) SolHand::StepForward();
}

bool CalcHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  SolHand* from = card->GetPile();
  if (from != nullptr && from->GetKind() == kFoundation) return false;
  if (Size() + 1 > capacity) return false;
  if (kind == kTableau) {
    return emptyRule != kEmptyNone && (from == nullptr || from->GetKind() != kTableau);
  }
  if (kind != kFoundation || number < 6 || number > 9) return false;
  // An empty foundation counts as if the card of its step lay there. Foundation 8 has step 3, so
  // it wants 6, 9, 12, then 15 - 13 = 2, and so on until a 13 ends it.
  const int32_t step = number - 5;
  SolCard* top = GetTopCard();
  const int32_t base = top != nullptr ? top->GetRank() : step;
  if (base == 13) return false;
  int32_t wanted = base + step;
  if (wanted > 13) wanted -= 13;
  return card->GetRank() == wanted;
}

bool ReserveRefillHand::CanAccept(SolCard* card) {
  if (card == nullptr) return false;
  if (kind == kStockFed && card->GetPile() != nullptr) return false;
  return SolHand::CanAccept(card);
}

void ReserveRefillHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  // Undo puts the cards back itself; a refill at that point would pull one more card out of the
  // reserve.
  if (game == nullptr || game->undoing || kind != kTableau || Size() != 0) return;
  SolHand* reservePile = game->GetPile(reserve);
  SolCard* top = reservePile != nullptr ? reservePile->GetTopCard() : nullptr;
  if (top == nullptr) return;
  game->PlaySound(kSoundStockDeal);
  AddCard(top);
  reservePile->RemoveCard(top);
}

void CribSquareHand::RemoveCard(SolCard* card) {
  SolHand::RemoveCard(card);
  SolTable* game = gSolTable;
  if (game == nullptr || game->undoing || kind != kStockFed || game->stock == nullptr) return;
  game->stock->Deal();
  game->stock->UpdateImage();
}
