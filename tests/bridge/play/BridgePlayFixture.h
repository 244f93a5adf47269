// What the card-play tests share: hands written as text, a fixed random
// stream, an auction stand-in with scripted answers, and positions built
// by playing given cards.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bridge/ai/BridgeCardPlayContext.h"
#include "bridge/ai/BridgeLookAhead.h"

namespace bridgeplay::testing {

// Two full deals (North, East, South, West), South declaring, West leading:
// in the first East holds clubs; in the second East has none and West
// a single diamond.
inline const std::array<std::string, 4> kClubsDeal = {"AKQ2.432.5432.32", "JT9.AKQ.KQJ.KQJT",
                                                      "876.JT9.AT9.A987", "543.8765.876.654"};
inline const std::array<std::string, 4> kVoidsDeal = {"AKQ2.432.5432.32", "JT983.AKQ.KQJT9.",
                                                      "76.JT95.A87.A987", "54.876.6.KQJT654"};

// "AKQ2.T98.765.432": spades, hearts, diamonds, clubs; "-" for a void.
inline SuitMasks Hand(const std::string& text) {
  static const std::string kRanks = "23456789TJQKA";
  SuitMasks m{};
  int32_t suit = 3;
  for (char ch : text) {
    if (ch == '.') {
      --suit;
      continue;
    }
    const auto r = kRanks.find(ch);
    if (r != std::string::npos) m[suit] = static_cast<uint16_t>(m[suit] | (1u << r));
  }
  return m;
}

// "SA", "HT", "C2".
inline uint8_t Card(const std::string& text) {
  static const std::string kSuits = "CDHS", kRanks = "23456789TJQKA";
  return MakeCard(static_cast<int32_t>(kSuits.find(text[0])),
                  static_cast<int32_t>(kRanks.find(text[1])) + 1);
}

inline std::string CardName(uint8_t c) { return CardText(c); }
// The deal generator's recurrence, as a fixed stream for tests.
class FixedStream : public BridgeRandomStream {
 public:
  explicit FixedStream(uint32_t seed) : state(seed) {}
  uint32_t Draw() override {
    state = state * 214013u + 2531011u;
    ++draws;
    return (state >> 16) & 0x7FFF;
  }
  uint32_t state;
  int64_t draws = 0;
};

// Scripted auction answers: the shown suits by [suit][seat], and the
// ratings of calls and leads by functions (3 unless set).
class ScriptedKnowledge : public BridgeAuctionKnowledge {
 public:
  int32_t HasShownSuit(int32_t suit, int32_t seat) override { return shown[suit][seat]; }
  int32_t RateCall(int32_t position, const SuitMasks& hand) override {
    ++callsRated;
    return rateCall ? rateCall(position, hand) : 3;
  }
  int32_t RateLead(uint8_t card, const SuitMasks& hand) override {
    ++leadsRated;
    return rateLead ? rateLead(card, hand) : 3;
  }
  std::array<std::array<int32_t, 4>, 4> shown{};
  std::function<int32_t(int32_t, const SuitMasks&)> rateCall;
  std::function<int32_t(uint8_t, const SuitMasks&)> rateLead;
  int32_t callsRated = 0;
  int32_t leadsRated = 0;
};

// A clock that moves on by `step` microseconds every time it is read.
class SteppingClock : public BridgeDecisionClock {
 public:
  explicit SteppingClock(int64_t step) : step(step) {}
  int64_t NowMicros() override { return now += step; }
  int64_t step;
  int64_t now = 0;
};

// Hands by seat code (North, East, South, West), the opening leader and the
// trump suit, then the given cards played in order.
inline BridgePlayPosition Position(const std::array<std::string, 4>& hands, int32_t leader,
                                   int32_t trump, const std::vector<std::string>& cards = {}) {
  std::array<SuitMasks, 4> h;
  for (int32_t i = 0; i < 4; ++i) h[i] = Hand(hands[i]);
  BridgePlayPosition p;
  p.Start(h, leader, trump);
  for (const auto& c : cards) p.Play(Card(c));
  return p;
}

}  // namespace bridgeplay::testing

namespace bridgeplay::testing {

// Four hands of 13 cards shuffled from the stream.
inline std::array<SuitMasks, 4> ShuffledHands(BridgeRandomStream& random) {
  std::array<uint8_t, 52> deck;
  for (int32_t i = 0; i < 52; ++i) deck[i] = MakeCard(i / 13, i % 13 + 1);
  for (int32_t i = 51; i > 0; --i) std::swap(deck[i], deck[random.Draw() % (i + 1)]);
  std::array<SuitMasks, 4> hands{};
  for (int32_t i = 0; i < 52; ++i)
    hands[i / 13][SuitOf(deck[i])] =
        static_cast<uint16_t>(hands[i / 13][SuitOf(deck[i])] | BitOf(deck[i]));
  return hands;
}

}  // namespace bridgeplay::testing
