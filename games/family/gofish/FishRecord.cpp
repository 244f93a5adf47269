/*
 * Packs a table into the fixed saved-game block, judges a block that was read, and unpacks it
 * again. FillBlock writes its bytes strictly in sequence, while CheckBlock and ReadBlock address
 * them by offset, so a change to the order or width of a write must be matched in both readers.
 * ReadBlock tests nothing itself; CheckBlock must have accepted the bytes first.
 */
#include "games/family/gofish/FishRecord.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "games/family/gofish/FishRules.h"
#include "shell/BlockWriter.h"

namespace fish {

namespace {

constexpr size_t kNextCardOffset = 9;
// The fields leave no gaps: 13 ranks by 4 seats of memory fill bytes 10 to 61, and the 52 deck
// codes run up to the pond at 114.
constexpr size_t kMemoryOffset = 10;
constexpr size_t kDeckOffset = 62;
constexpr uint8_t kDealtOut = 0xFF;

size_t SeatAt(int32_t seat) { return kSeatOffset + kSeatBytes * static_cast<size_t>(seat); }

// Codes up to the first 255 of a field; false when a code is not a card or
// the field has no end mark where one is needed.
bool ReadCodes(const uint8_t* field, size_t bytes, bool needsEnd, std::vector<Code>& out) {
  out.clear();
  for (size_t i = 0; i < bytes; ++i) {
    if (field[i] == kNoCard) return true;
    if (!IsCardCode(field[i])) return false;
    out.push_back(field[i]);
  }
  // A field filled to its last byte has no end mark. That is valid for a 40-card hand but not for
  // the pond, which keeps one byte for the mark.
  return !needsEnd;
}

bool WriteCodes(BlockWriter& w, const std::vector<Code>& codes, size_t bytes) {
  if (codes.size() > bytes) return false;
  for (size_t i = 0; i < bytes; ++i) w.WriteU8(i < codes.size() ? codes[i] : kNoCard);
  return true;
}

bool IsFlag(uint8_t b) { return b <= 1; }

struct CardCount {
  std::bitset<256> seen;
  std::array<int32_t, kAce + 1> perRank{};
  bool duplicate = false;
  void Add(Code c) {
    if (seen[c]) duplicate = true;
    seen[c] = true;
    // The rank indexes the array directly, so a code must have passed IsCardCode before it is
    // added.
    ++perRank[static_cast<size_t>(RankOf(c))];
  }
};

bool CheckSeats(const uint8_t* b, int32_t players, CardCount& cards, int32_t& books) {
  // The seats sit where a game of that many players seats them.
  FishTable layout;
  // SeatPlayers works out the expected positions on a scratch table; with two players, for
  // instance, seat 1 belongs at the top and not on the left.
  layout.playerCount = static_cast<int16_t>(players);
  SeatPlayers(layout);
  std::vector<Code> hand;
  for (int32_t s = 0; s < kSeats; ++s) {
    const uint8_t* r = b + SeatAt(s);
    const bool plays = s < players;
    if (r[0] != layout.seats[s].position) return false;
    if (r[1] != (s == 0 ? kPersonSeatKind : kComputerSeatKind)) return false;
    if (r[2] > kRanks || r[3] > kHandsToWin) return false;
    if (!ReadCodes(r + 4, kHandBytes, false, hand)) return false;
    if (!plays && (r[2] != 0 || r[3] != 0 || !hand.empty())) return false;
    books += r[2];
    for (Code c : hand) cards.Add(c);
  }
  return true;
}

}  // namespace

bool FillBlock(const FishTable& t, uint8_t* block) {
  BlockWriter w(block, kBlockSize);
  w.WriteU8(static_cast<uint8_t>(t.preGame));
  w.WriteU8(static_cast<uint8_t>(t.dealer));
  w.WriteU8(static_cast<uint8_t>(t.currentPlayer));
  w.WriteU8(static_cast<uint8_t>(t.playerCount));
  w.WriteU8(static_cast<uint8_t>(t.handNumber));
  w.WriteU8(t.reservedOption);
  w.WriteU8(static_cast<uint8_t>(t.fishCards));
  w.WriteU8(static_cast<uint8_t>(t.alwaysShowBalloons));
  w.WriteU8(static_cast<uint8_t>(t.turnState));
  w.WriteU8(t.nextCard < 0 ? kDealtOut : static_cast<uint8_t>(t.nextCard));
  // The low byte is enough because NoteAsk stops ageing entries at 127 and -127: -1 is stored as
  // 255, and ReadBlock's signed cast makes it -1 again.
  for (const auto& row : t.rankMemory)
    for (int16_t m : row) w.WriteU8(static_cast<uint8_t>(m & 0xFF));
  for (Code c : t.deck) w.WriteU8(c);
  if (!WriteCodes(w, t.pond, kMaxPond)) return false;
  // The pond took 38 bytes and this mark makes 39, so even a full pond ends in kNoCard.
  w.WriteU8(kNoCard);
  for (const FishSeat& s : t.seats) {
    w.WriteU8(static_cast<uint8_t>(s.position));
    w.WriteU8(static_cast<uint8_t>(s.kind));
    w.WriteU8(static_cast<uint8_t>(s.books));
    w.WriteU8(static_cast<uint8_t>(s.handsWon));
    if (!WriteCodes(w, s.hand, kHandBytes)) return false;
  }
  // A field added or widened without a matching kBlockSize shows up here.
  return !w.Failed() && w.Position() == kBlockSize;
}

bool CheckBlock(const uint8_t* b, size_t size) {
  if (!b || size != kBlockSize) return false;
  const int32_t players = b[3];
  if (!IsFlag(b[0]) || players < kMinPlayers || players > kMaxPlayers) return false;
  if (b[1] >= players || b[2] >= players) return false;
  if (!IsFlag(b[6]) || !IsFlag(b[7])) return false;
  if (b[8] != kBusy && b[8] != kWaitingForAsk && b[8] != kPersonLaidBook) return false;
  // A game is saved only once the deck is dealt out into the hands and
  // the pond.
  if (b[kNextCardOffset] != kDealtOut) return false;
  // The deck list is counted apart from the pond and hands, since the same cards turn up there a
  // second time.
  CardCount deck;
  for (size_t i = 0; i < kDeckSize; ++i) {
    if (!IsCardCode(b[kDeckOffset + i])) return false;
    deck.Add(b[kDeckOffset + i]);
  }
  if (deck.duplicate) return false;
  CardCount cards;
  std::vector<Code> pond;
  if (!ReadCodes(b + kPondOffset, kPondBytes, true, pond)) return false;
  for (Code c : pond) cards.Add(c);
  int32_t books = 0;
  if (!CheckSeats(b, players, cards, books) || cards.duplicate) return false;
  // Every rank is whole in play or laid down as one book.
  int32_t ranksOut = 0;
  // With three books down, three ranks must count 0 and the other ten 4; a rank with two cards, or
  // a book total of 2, refuses the block.
  for (int32_t rank = kLowRank; rank <= kAce; ++rank) {
    const int32_t n = cards.perRank[static_cast<size_t>(rank)];
    if (n != 0 && n != kBookSize) return false;
    if (n == 0) ++ranksOut;
  }
  return ranksOut == books;
}

// Besides the characters, the seats' active flags and the table's askedRank, chosenOpponent and
// passTurn are left as they were.
void ReadBlock(const uint8_t* b, FishTable& t) {
  t.preGame = b[0];
  t.dealer = b[1];
  t.currentPlayer = b[2];
  t.playerCount = b[3];
  t.handNumber = b[4];
  t.reservedOption = b[5];
  t.fishCards = b[6];
  t.alwaysShowBalloons = b[7];
  t.turnState = b[8];
  t.nextCard = b[kNextCardOffset] == kDealtOut ? -1 : b[kNextCardOffset];
  size_t at = kMemoryOffset;
  for (auto& row : t.rankMemory)
    for (int16_t& m : row) m = static_cast<int8_t>(b[at++]);
  for (size_t i = 0; i < kDeckSize; ++i) t.deck[i] = b[kDeckOffset + i];
  ReadCodes(b + kPondOffset, kPondBytes, true, t.pond);
  for (int32_t s = 0; s < kSeats; ++s) {
    const uint8_t* r = b + SeatAt(s);
    FishSeat& seat = t.seats[s];
    seat.position = r[0];
    seat.kind = r[1];
    seat.books = r[2];
    seat.handsWon = r[3];
    ReadCodes(r + 4, kHandBytes, false, seat.hand);
    // A hand is kept sorted; a block edited by hand keeps its cards.
    std::stable_sort(seat.hand.begin(), seat.hand.end(),
                     [](Code a, Code c) { return RankOf(a) < RankOf(c); });
  }
}

}  // namespace fish
