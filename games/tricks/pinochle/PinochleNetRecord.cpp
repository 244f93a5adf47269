/*
 * Builds the set-up move and decides whether a received record, with the move inside it, may be
 * accepted. CheckReceivedRecord reads the record into a table of its own and judges the move
 * against that table, so the game in progress is not touched.
 */
#include "games/tricks/pinochle/PinochleNetRecord.h"

#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "shell/ProfileTables.h"
#include "shell/players/CharacterSpeech.h"

namespace pinochle {

namespace {

constexpr size_t kSetUpBytes = 14;  // data bytes 1-14
constexpr size_t kTypeByte = 14;
constexpr uint8_t kComputerFlag = 3;
constexpr uint8_t kNotSetUp = 255;
constexpr int32_t kFirstPlayingMachine = -2;

// The data bytes a move of this kind uses (those after them are zero).
size_t UsedBytes(const PinochleMove& move, int16_t type) {
  switch (move.Kind()) {
    case kMoveSetNextAi: return kSetUpBytes;
    case kMoveDeal: return static_cast<size_t>(DeckSize(type));
    case kMoveBid: return 2;
    case kMoveTrump: return 1;
    // The offset of the first card is also the number of bytes before it. A hand of twelve cards
    // uses 52 + 36 = 88 bytes, so the zero check starts at data byte 89.
    case kMoveMeld: return kMeldCardsByte + 3 * static_cast<size_t>(CardsPerHand(type));
    case kMovePlay: return 2;
    default: return 0;
  }
}

}  // namespace

PinochleMove SetUpMove(const trick::SetUpData& data, int16_t type) {
  PinochleMove m(kMoveSetNextAi, data.data(), data.size());
  m.SetData(kTypeByte, static_cast<uint8_t>(type));
  return m;
}

bool UnusedBytesClear(const PinochleMove& move, int16_t type) {
  for (size_t i = UsedBytes(move, type) + 1; i < PinochleMove::kSize; ++i)
    if (move.Data(i) != 0) return false;
  return true;
}

bool IsSetUpMove(const PinochleMove& move) {
  if (move.Kind() != kMoveSetNextAi) return false;
  const trick::SetUpData data = trick::SetUpDataOf(move);
  if (!trick::IsSetUpData(data.data())) return false;
  // A person has flag 0, a computer character flag 3: nothing else.
  for (size_t p = 0; p < 4; ++p) {
    const bool person = data[p] == kPersonCharacter;
    if (data[4 + p] != (person ? 0 : kComputerFlag)) return false;
  }
  // The type passed to UnusedBytesClear has no effect here, since a set-up has the same length for
  // each type.
  return IsNetworkType(move.Data(kTypeByte)) && UnusedBytesClear(move, kTeamAuction);
}

// `seat` can already be set when the answer is false, so it has meaning only after true.
bool CheckReceivedRecord(const uint8_t* bytes, size_t size, int32_t& seat) {
  seat = -1;
  PinochleTable t;
  if (bytes == nullptr || !ReadRecord(bytes, size, t) || !IsNetworkType(t.gameType)) return false;
  const uint8_t next = bytes[kNextComputerOffset];
  if (next != kNotSetUp && next >= kComputerCharacters) return false;
  const PinochleMove move = RecordMove(bytes);
  if (move.Kind() == kMoveNone) return UnusedBytesClear(move, t.gameType);
  if (!UnusedBytesClear(move, t.gameType)) return false;
  switch (move.Kind()) {
    case kMoveSetNextAi:
      seat = kFirstPlayingMachine;
      // IsLegalMove accepts any set-up, so its stage and contents are checked here.
      return next == kNotSetUp && NextStage(t) == Stage::kDeal && IsSetUpMove(move);
    case kMoveDeal:
      seat = kFirstPlayingMachine;
      return next != kNotSetUp && IsLegalMove(t, move);
    case kMoveBid:
    case kMoveTrump:
    case kMoveMeld:
    case kMovePlay:
      seat = FindNextActor(t);
      // IsPlayer comes first, so the rules are not asked about a turn that belongs to nobody.
      return next != kNotSetUp && t.IsPlayer(seat) && IsLegalMove(t, move);
    default:
      // The settings and the pass are never sent; no other kind exists.
      return false;
  }
}

}  // namespace pinochle
