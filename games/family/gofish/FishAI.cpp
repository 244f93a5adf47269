/*
 * Picks the rank and the opponent for a seat's turn. ChooseAsk goes over the hand in passes, from
 * the surest knowledge down to a plain guess, and the first match ends the search. What it knows
 * comes from the table's memory, read through Choice together with the skill's limit: a positive
 * value means the rank was seen with that player, a negative one that it was seen missing, 0 that
 * nothing is remembered. The table is read and not changed.
 */
#include "games/family/gofish/FishAI.h"

#include <algorithm>
#include <vector>

#include "games/family/gofish/FishRules.h"

namespace fish {

namespace {

constexpr int32_t kMemoryLimits[3] = {4, 9, 100};

struct Choice {
  const FishTable& t;
  int32_t seat;
  int32_t limit;

  int16_t Memory(int32_t rank, int32_t other) const { return t.Memory(rank, other); }
  // Seen to lack the rank, and not yet forgotten.
  bool KnownToLack(int32_t rank, int32_t other) const {
    // With limit 4 a lack counts from -1 to -4, while ChooseAsk takes a holding only from 1 to 3.
    const int16_t m = Memory(rank, other);
    return m < 0 && m >= -limit;
  }
};

Ask MakeAsk(int32_t opponent, int32_t rank) {
  return Ask{static_cast<int16_t>(opponent), static_cast<int16_t>(rank)};
}

}  // namespace

// A skill outside 0 to 2 takes the nearest entry: 5 counts as 2 and gives 100.
int32_t MemoryLimit(int32_t skill) { return kMemoryLimits[std::clamp(skill, 0, 2)]; }

Ask ChooseAsk(const FishTable& t, int32_t seat, int32_t skill, Random& random) {
  if (seat < 0 || seat >= kSeats) return Ask();
  const std::vector<Code>& hand = t.seats[seat].hand;
  std::vector<int32_t> opponents = Opponents(t, seat);
  if (hand.empty() || opponents.empty()) return Ask();
  const Choice c{t, seat, MemoryLimit(skill)};

  for (Code card : hand)
    for (int32_t o : opponents) {
      const int16_t m = c.Memory(RankOf(card), o);
      if (m > 0 && m < c.limit) return MakeAsk(o, RankOf(card));
    }

  // The rotation keeps the opponents' order but starts it at a random one. rankAt does the same
  // for the cards: with 5 cards and start 3 it visits 3, 4, 0, 1, 2.
  const auto count = static_cast<uint32_t>(opponents.size());
  std::rotate(opponents.begin(), opponents.begin() + random.Next(count), opponents.end());
  const auto n = static_cast<int32_t>(hand.size());
  const auto start = static_cast<int32_t>(random.Next(static_cast<uint32_t>(n)));
  auto rankAt = [&](int32_t k) { return RankOf(hand[static_cast<size_t>((start + k) % n)]); };

  if (skill > 0)
    for (int32_t k = 0; k < n; ++k)
      for (int32_t o : opponents)
        if (!c.KnownToLack(rankAt(k), o) && c.Memory(rankAt(k), seat) > 0)
          return MakeAsk(o, rankAt(k));
  for (int32_t k = 0; k < n; ++k)
    for (int32_t o : opponents)
      if (!c.KnownToLack(rankAt(k), o)) return MakeAsk(o, rankAt(k));
  for (int32_t k = 0; k < n; ++k)
    for (int32_t o : opponents)
      if (c.Memory(rankAt(k), o) == 0) return MakeAsk(o, rankAt(k));
  return MakeAsk(opponents[random.Next(count)], rankAt(n - 1));
}

// A card is drawn rather than a rank, so a rank held three times is three times as likely as a
// single one.
Ask RandomAsk(const FishTable& t, int32_t seat, Random& random) {
  if (seat < 0 || seat >= kSeats) return Ask();
  const std::vector<Code>& hand = t.seats[seat].hand;
  const std::vector<int32_t> opponents = Opponents(t, seat);
  if (hand.empty() || opponents.empty()) return Ask();
  const Code card = hand[random.Next(static_cast<uint32_t>(hand.size()))];
  return MakeAsk(opponents[random.Next(static_cast<uint32_t>(opponents.size()))], RankOf(card));
}

// A default Ask fails here by its opponent of -1.
bool IsLegalAsk(const FishTable& t, int32_t seat, const Ask& ask) {
  if (seat < 0 || seat >= kSeats || ask.opponent < 0 || ask.opponent >= kSeats) return false;
  if (ask.opponent == seat || !t.seats[ask.opponent].HasCards()) return false;
  return HoldsRank(t.seats[seat].hand, ask.rank);
}

}  // namespace fish
