/*
 * Keeps the card play of one deal and applies the rules of following suit and winning tricks.
 * Start resets every field; after that Play moves a card from its hand into the trick table and
 * passes the turn on. The seat on turn is derived from the trick's leader and inTrick, so those
 * must change together.
 */
#include "bridge/ai/BridgePlayPosition.h"

namespace bridgeplay {

namespace {
// The suits in the order the table shows a hand: diamonds, clubs, hearts, spades.
constexpr std::array<int32_t, kSuits> kShownOrder = {1, 0, 2, 3};
}  // namespace

const char* CardText(uint8_t card) {
  static const char kSuits[] = "CDHS", kRanks[] = "23456789TJQKA";
  // One text per card byte, made on first use.
  static const auto kTexts = [] {
    std::array<std::array<char, 3>, 256> t{};
    for (int32_t b = 0; b < 256; ++b) {
      const uint8_t c = static_cast<uint8_t>(b);
      // Byte 0x35 has suit index 2 and rank 5, so it picks kSuits[2] and kRanks[4] and reads "H6";
      // IsCard keeps other bytes from indexing outside the two strings.
      t[b] = IsCard(c) ? std::array<char, 3>{kSuits[SuitOf(c)], kRanks[RankOf(c) - 1], 0}
                       : std::array<char, 3>{'-', '-', 0};
    }
    return t;
  }();
  return kTexts[card].data();
}

int32_t ListHeldCards(const SuitMasks& held, std::array<uint8_t, kTricks>& out) {
  int32_t n = 0;
  for (int32_t suit : kShownOrder) {
    for (uint32_t m = held[suit]; m != 0 && n < kTricks; m &= m - 1)
      out[n++] = MakeCard(suit, std::countr_zero(m) + 1);
  }
  for (int32_t i = n; i < kTricks; ++i) out[i] = kNoCard;
  return n;
}

int32_t TrickWinnerIndex(const uint8_t* cards, int32_t count, int32_t trumpSuit) {
  int32_t best = 0;
  for (int32_t i = 1; i < count; ++i) {
    const int32_t s = SuitOf(cards[i]), bs = SuitOf(cards[best]);
    // With H6, SA, HJ the result is index 2 at no trump, but index 1 when spades are trumps: a
    // different suit wins only by being trump.
    const bool beats = s == bs ? RankOf(cards[i]) > RankOf(cards[best])
                               : (trumpSuit != kNoTrump && s == trumpSuit);
    if (beats) best = i;
  }
  return best;
}

void BridgePlayPosition::Start(const std::array<SuitMasks, kSeats>& hands, int32_t leader,
                               int32_t trumpSuit) {
  held = hands;
  played = {};
  showedOut = {};
  for (auto& t : tricks) t.fill(kNoCard);
  leaders.fill(0);
  leaders[0] = static_cast<uint8_t>(leader & 3);
  trump = static_cast<int8_t>(trumpSuit);
  trick = 1;
  inTrick = 0;
  finished = false;
}

bool BridgePlayPosition::IsLegal(uint8_t card) const {
  if (inTrick == 0) return true;
  const int32_t led = SuitOf(LedCard());
  return SuitOf(card) == led || held[SeatOnTurn()][led] == 0;
}

int32_t BridgePlayPosition::WinnerSoFar() const {
  const int32_t leader = Leader();
  if (inTrick == 0) return leader;
  uint8_t cards[kSeats];
  for (int32_t i = 0; i < inTrick; ++i) cards[i] = tricks[trick - 1][(leader + i) & 3];
  return (leader + TrickWinnerIndex(cards, inTrick, trump)) & 3;
}

void BridgePlayPosition::Play(uint8_t card) {
  if (finished) return;
  // Taken before inTrick grows, since the turn depends on it: leader 2 with three cards down gives
  // seat 1, but one card later it would give 2.
  const int32_t seat = SeatOnTurn();
  const int32_t suit = SuitOf(card);
  if (inTrick > 0 && suit != SuitOf(LedCard()))
    showedOut[seat] = static_cast<uint8_t>(showedOut[seat] | (1u << SuitOf(LedCard())));
  held[seat][suit] = static_cast<uint16_t>(held[seat][suit] & ~BitOf(card));
  played[suit] = static_cast<uint16_t>(played[suit] | BitOf(card));
  tricks[trick - 1][seat] = card;
  if (++inTrick < kSeats) return;
  // This has to precede the reset of inTrick, because WinnerSoFar returns the old leader for an
  // empty trick.
  const int32_t winner = WinnerSoFar();
  leaders[trick] = static_cast<uint8_t>(winner);
  inTrick = 0;
  if (trick == kTricks)
    finished = true;
  else
    ++trick;
}

int32_t BridgePlayPosition::CountTricksWon(int32_t seat) const {
  // Start fills leaders with 0, so counting past the completed tricks would credit unplayed ones
  // to seat 0.
  const int32_t completed = finished ? kTricks : trick - 1;
  int32_t n = 0;
  for (int32_t t = 1; t <= completed; ++t) n += leaders[t] == seat ? 1 : 0;
  return n;
}

int32_t BridgePlayPosition::CardsPlayedBy(int32_t seat) const {
  const int32_t completed = finished ? kTricks : trick - 1;
  const bool inCurrent = !finished && tricks[trick - 1][seat] != kNoCard;
  return completed + (inCurrent ? 1 : 0);
}

}  // namespace bridgeplay
