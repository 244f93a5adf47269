/*
 * Keeps a hand as one array in which the played cards come first and the held cards follow, with
 * playedCount as the border between them. Playing and unplaying a card move that border and shift
 * only held cards, so the order of play survives in the front part. Queries scan the front part,
 * the held part or both. The hidden hand adds known voids and uses the same layout to deal two
 * hands' held cards out again.
 */
#include "bridge/game/BridgeHand.h"

#include <utility>

#include "bridge/game/BridgeDeal.h"

namespace {

// Whether `card` is among cards[first .. first + count - 1].
bool Contains(const BridgeCard* cards, int32_t first, int32_t count, BridgeCard card) {
  for (int32_t i = first; i < first + count; ++i) {
    if (cards[i] == card) return true;
  }
  return false;
}

// The selection key of a sorted hand: suit order, then rank.
int32_t SortKey(BridgeCard card) {
  // The factor 16 leaves the low four bits to the rank, so suit decides first and rank only within
  // a suit.
  return card.GetSuit().GetSortOrder() * 16 + card.GetRank().GetValue();
}

}  // namespace

int32_t BridgeHand::IsSameAs(const BridgeHand& other) const {
  // With equal counts and no card twice in a hand, finding each of the other's cards here is
  // enough; no check the other way is needed.
  if (playedCount != other.playedCount || heldCount != other.heldCount) return 0;
  for (int32_t i = 0; i < other.playedCount; ++i) {
    if (!Contains(cards, 0, playedCount, other.cards[i])) return 0;
  }
  for (int32_t i = other.playedCount; i < other.playedCount + other.heldCount; ++i) {
    if (!Contains(cards, playedCount, heldCount, other.cards[i])) return 0;
  }
  return 1;
}

void BridgeHand::PlayCard(BridgeCard card) {
  for (int32_t i = playedCount; i < playedCount + heldCount; ++i) {
    if (cards[i] != card) continue;
    // The held cards before it move up one place, keeping their order.
    for (int32_t j = i; j > playedCount; --j) cards[j] = cards[j - 1];
    // With 2 played and the card found at index 5, indexes 2 to 4 have moved to 3 to 5, which
    // frees index 2 for it.
    cards[playedCount] = card;
    ++playedCount;
    --heldCount;
    return;
  }
}

bool BridgeHand::IsHeldSorted(int32_t first) const {
  for (int32_t i = first + 1; i < playedCount + heldCount; ++i) {
    if (SortKey(cards[i]) < SortKey(cards[i - 1])) return false;
  }
  return true;
}

void BridgeHand::UnplayCard() {
  if (playedCount == 0) return;
  // The last played card already sits next to the held ones, so moving the border is enough to
  // take it back.
  --playedCount;
  ++heldCount;
  // It is the first held card again; in a sorted hand it goes back to its
  // sorted place, so a step back restores the hand exactly.
  if (!IsHeldSorted(playedCount + 1)) return;
  const BridgeCard card = cards[playedCount];
  int32_t i = playedCount;
  // Sorted cards with smaller keys move down one place: key 5 before 2, 4, 7 ends as 2, 4, 5, 7.
  for (; i + 1 < playedCount + heldCount && SortKey(cards[i + 1]) < SortKey(card); ++i) {
    cards[i] = cards[i + 1];
  }
  cards[i] = card;
}

BridgeHand& BridgeHand::ReturnPlayedCards() {
  // The sum must be taken before playedCount is cleared, or the played cards would be lost from
  // the hand.
  heldCount = static_cast<uint8_t>(heldCount + playedCount);
  playedCount = 0;
  return *this;
}

void BridgeHand::SortHeld() {
  const int32_t last = playedCount + heldCount - 1;
  for (int32_t i = playedCount; i < last; ++i) {
    int32_t best = i;
    for (int32_t j = i + 1; j <= last; ++j) {
      if (SortKey(cards[j]) < SortKey(cards[best])) best = j;
    }
    if (best != i) std::swap(cards[i], cards[best]);
  }
}

void BridgeHand::AddHeldCard(BridgeCard card) {
  // A card offered to a full hand is dropped without notice, so callers that must not lose one
  // check the room first.
  if (playedCount + heldCount >= kCards) return;
  cards[playedCount + heldCount] = card;
  ++heldCount;
}

// Old cards stay in the array and the defaulted == compares them too, so two cleared hands can
// differ under == while IsSameAs finds them equal.
void BridgeHand::Clear() {
  playedCount = 0;
  heldCount = 0;
}

int32_t BridgeHand::HasCard(BridgeCard card) const {
  return Contains(cards, 0, playedCount + heldCount, card) ? 1 : 0;
}

int32_t BridgeHand::HoldsCard(BridgeCard card) const {
  return Contains(cards, playedCount, heldCount, card) ? 1 : 0;
}

BridgeSuitLengths BridgeHand::GetSuitLengths() const {
  uint16_t word = 0;
  for (int32_t i = 0; i < playedCount + heldCount; ++i) {
    // Each suit counts in its own four bits, which hold up to 15, so 13 cards of one suit cannot
    // spill into the next.
    word = static_cast<uint16_t>(word + (1 << (4 * cards[i].GetSuit().GetSetIndex())));
  }
  BridgeSuitLengths lengths;
  lengths.SetBySuit(word);
  lengths.SortLengths();
  return lengths;
}

BridgeCardSet BridgeHand::GetPlayedCards() const {
  BridgeCardSet set;
  for (int32_t i = 0; i < playedCount; ++i) set.AddCard(cards[i]);
  return set;
}

BridgeCardSet BridgeHand::GetHeldCards() const {
  BridgeCardSet set;
  for (int32_t i = playedCount; i < playedCount + heldCount; ++i) set.AddCard(cards[i]);
  return set;
}

BridgeHolding BridgeHand::GetHolding(BridgeSuit suit) const {
  return GetHeldCards().GetHolding(suit);
}

int16_t BridgeHand::CountHeldInSuit(BridgeSuit suit) const {
  int16_t count = 0;
  for (int32_t i = playedCount; i < playedCount + heldCount; ++i) {
    if (cards[i].GetSuit() == suit) ++count;
  }
  return count;
}

int16_t BridgeHand::CountRank(BridgeRank rank) const {
  int16_t count = 0;
  for (int32_t i = 0; i < playedCount + heldCount; ++i) {
    if (cards[i].GetRank() == rank) ++count;
  }
  return count;
}

BridgeCard BridgeHand::GetCard(int32_t position) const {
  // The limit is the 13 places, not the counts; a position past the last held card returns
  // whatever that place contains.
  if (position < 1 || position > kCards) return BridgeCard();
  return cards[position - 1];
}

void BridgeHiddenHand::AssignHand(const BridgeHand& hand) {
  // The cast assigns the BridgeHand part alone; the void marks described the former cards and are
  // cleared separately.
  static_cast<BridgeHand&>(*this) = hand;
  voids = 0;
}

void BridgeHiddenHand::SetVoid(BridgeSuit suit, int32_t flag) {
  if (flag) {
    voids = static_cast<uint8_t>(voids | VoidBit(suit));
  } else {
    voids = static_cast<uint8_t>(voids & ~VoidBit(suit));
  }
}

void BridgeHiddenHand::Redeal(BridgeHiddenHand& other) {
  BridgeCard pool[2 * kCards];
  int32_t size = 0;
  for (BridgeHiddenHand* hand : {this, &other}) {
    for (int32_t i = 0; i < hand->heldCount; ++i) pool[size++] = hand->cards[hand->playedCount + i];
    // Room now counts all but the played cards. If both hands had 13 in total, say 5 played with 8
    // held and 6 with 7, the 15 pooled cards exactly fill the rooms of 8 and 7.
    hand->heldCount = 0;
  }
  // Cards of a suit one hand is void in must go to the other (while it has
  // room: marks that contradict the cards never overfill a hand).
  for (int32_t i = size - 1; i >= 0; --i) {
    const BridgeSuit suit = pool[i].GetSuit();
    BridgeHiddenHand* to = nullptr;
    if (IsVoid(suit)) {
      to = &other;
    } else if (other.IsVoid(suit)) {
      to = this;
    }
    if (to == nullptr || to->Room() == 0) continue;
    to->AddHeldCard(pool[i]);
    // The last pool card fills the gap; going downwards, it has already been looked at. Cards
    // skipped above stay for the random pass.
    pool[i] = pool[--size];
  }
  for (int32_t i = size - 1; i >= 0; --i) {
    // A number is drawn for each card even when one hand is full, so the count of draws depends
    // only on the cards left.
    BridgeHiddenHand* to = bridge::DrawRandom() % 2 == 0 ? this : &other;
    if (to->Room() == 0) to = to == this ? &other : this;
    to->AddHeldCard(pool[i]);
  }
}
