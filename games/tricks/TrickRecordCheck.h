// What the trick tables' state records share in reading and checking
// them: a record's bytes read one by one, the checks of a seat's recorded
// cards, of a deal's 52 codes and of a set-up move, and the trace texts of
// the moves every table makes alike (the set-up, the deal, a card played).
// Each game's record (HeartsRecord.h, SpadesRecord.h) lays out its own
// fields and checks its own rules with these.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/ByteReader.h"
#include "games/tricks/TrickCard.h"
#include "games/tricks/TrickMove.h"

namespace trick {

// The number of card codes a seat's block holds (a full hand).
constexpr size_t kRecordCodes = 13;
using RecordCodes = uint8_t[kRecordCodes];

// The reader's next byte or little-endian word; 0 past the record's end.
uint8_t ReadByte(ByteReader& r);
int8_t ReadSignedByte(ByteReader& r);
int16_t ReadWord(ByteReader& r);

// A flag byte: 0 or 1.
inline bool IsFlag(uint8_t v) { return v <= 1; }

// The codes of a seat's block up to the first 0.
int32_t CodeCount(const RecordCodes& codes);

// A seat's recorded cards: its codes (card codes up to the first 0, only
// 0s after it) and its table card (0 none), each a card that nothing seen
// before holds; marks them in `seen` and sets `cards` to their number.
bool TakeSeatCards(const RecordCodes& codes, uint8_t tableCard, bool (&seen)[256], int32_t& cards);

// 52 codes, each a card exactly once.
bool IsWholeDeck(const uint8_t* codes);

// A deal move: its data bytes 1-52 are the whole deck.
template <size_t N>
bool IsWholeDeckDeal(const TrickMove<N>& move) {
  static_assert(N > static_cast<size_t>(kDeckSize));
  return IsWholeDeck(move.bytes.data() + 1);
}

// A set-up move may come only while the table is not set up; its data
// bytes 1-13 must be set-up data (IsSetUpData).
bool IsLegalSetUp(const uint8_t* moveBytes, bool tableSetUp);

// The trace texts of the moves the tables share: "SEEDAI: seed = 5" (the
// next computer index of a set-up), "DEAL: card1 = 33, ..." (the first
// four codes), "PLAY: SOUTH: QS" (`who` plays data byte 1).
template <size_t N>
std::string DescribeSetUp(const TrickMove<N>& move) {
  char text[48];
  std::snprintf(text, sizeof text, "SEEDAI: seed = %hd", static_cast<short>(move.Data(13)));
  return text;
}
template <size_t N>
std::string DescribeDeal(const TrickMove<N>& move) {
  char text[96];
  std::snprintf(text, sizeof text, "DEAL: card1 = %hd, card2 = %hd, card3 = %hd, card4 = %hd, ...",
                static_cast<short>(move.Data(1)), static_cast<short>(move.Data(2)),
                static_cast<short>(move.Data(3)), static_cast<short>(move.Data(4)));
  return text;
}
template <size_t N>
std::string DescribePlay(const char* who, const TrickMove<N>& move) {
  return std::string("PLAY: ") + who + ": " + CardText(Card(move.Data(1)));
}

}  // namespace trick
