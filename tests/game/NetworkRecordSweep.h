// Records a whole-program network test hands the session as if another
// machine had sent them, to see that whatever the game refuses changes
// nothing: this machine's own record, a record from another player with a
// move, a table of named hostile changes, and a sweep of randomly mutated
// records; and the ready and attribute messages that count only from a
// playing seat.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "network/GameStateRecord.h"
#include "network/GameZARN.h"
#include "network/Message.h"
#include "network/WireFormat.h"
#include "network/ZARN.h"
#include "shell/players/BoardCharacter.h"

namespace nettestgame {

using Record = std::vector<uint8_t>;

// This machine's game as a state record (through its adapter).
inline Record OwnRecord() {
  GameZARN* adapter = gZARN ? gZARN->GetGameAdapter() : nullptr;
  if (!adapter) return {};
  std::unique_ptr<GameStateRecord> own(GameStateRecord::Make(adapter->GetStateSize()));
  adapter->GetCurrentState(*own);
  return Record(own->Bytes(), own->Bytes() + own->Size());
}

// A record from `player`: `state` numbered one above the session's, with
// the move's bytes from `moveOffset` on.
inline std::unique_ptr<GameStateRecord> RecordFrom(int32_t player, const Record& state,
                                                   size_t moveOffset, const Record& move) {
  std::unique_ptr<GameStateRecord> r(GameStateRecord::Make(state.size()));
  r->CopyFrom(state.data(), state.size());
  r->SetStateNumber(gZARN->GetStateNumber() + 1);
  r->SetPlayer(player);
  for (size_t i = 0; i < move.size() && moveOffset + i < state.size(); ++i)
    r->Bytes()[moveOffset + i] = move[i];
  return r;
}

// Delivers a record as the session takes it from the wire; true when the
// game's record and the state number stayed as they were. Each record is
// judged alone: the session's count of its sender's refusals (after which
// it gives up on him) starts again first.
inline bool ChangesNothing(const GameStateRecord& r) {
  const Record before = OwnRecord();
  const int32_t number = gZARN->GetStateNumber();
  gZARN->ForgiveRefusals(r.Player());
  gZARN->ReceiveState(r);
  return OwnRecord() == before && gZARN->GetStateNumber() == number;
}

struct Hostile {
  const char* name;
  std::function<void(GameStateRecord&)> make;
};

// Each hostile change of `make()`'s record is delivered; the names of
// those that changed anything are added to `changed`.
inline void DeliverHostile(const std::vector<Hostile>& cases,
                           const std::function<std::unique_ptr<GameStateRecord>()>& make,
                           std::vector<std::string>& changed) {
  for (const Hostile& h : cases) {
    auto r = make();
    h.make(*r);
    if (!ChangesNothing(*r)) changed.push_back(h.name);
  }
}

struct SweepCounts {
  int refused = 0;
  int accepted = 0;
};

// `count` records of `make()` with one to three random bytes of the game
// part changed (seeded): the ones the adapter accepts are counted, the
// ones it refuses are delivered and must change nothing (the others are
// added to `changed`).
inline SweepCounts MutationSweep(int count, uint32_t seed,
                                 const std::function<std::unique_ptr<GameStateRecord>()>& make,
                                 std::vector<std::string>& changed) {
  SweepCounts counts;
  Random random;
  random.Seed(seed);
  GameZARN* adapter = gZARN->GetGameAdapter();
  for (int i = 0; i < count; ++i) {
    auto r = make();
    const auto size = static_cast<uint32_t>(r->Size() - GameStateRecord::kHeaderSize);
    for (int flips = 1 + static_cast<int>(random.Next(3)); flips > 0; --flips)
      r->Bytes()[GameStateRecord::kHeaderSize + random.Next(size)] =
          static_cast<uint8_t>(random.Next(256));
    if (adapter->CheckState(*r)) {
      ++counts.accepted;
      continue;
    }
    ++counts.refused;
    if (!ChangesNothing(*r)) changed.push_back("mutation " + std::to_string(i));
  }
  return counts;
}

// What a table made of the messages that count only from a playing seat,
// sent while Bob (player 1) plays: attributes ("GENDER" 7) from player 5
// and from computer seat 2, a ready message from player 5, then Bob's own
// attributes.
struct SeatMessages {
  int32_t pictureBefore = -1;
  int32_t pictureAfterOthers = -1;  // Bob's picture after the others' attributes
  int32_t readyAnswer = -1;         // the adapter's answer to player 5's ready message
  int32_t bobsPicture = -1;         // after his own attributes
};

// Sends them to `adapter`; `bob` is Bob's character, `between` runs before
// Bob's own attributes.
inline SeatMessages SendSeatMessages(GameZARN& adapter, const BoardCharacter& bob,
                                     const std::function<void()>& between = nullptr) {
  SeatMessages seen;
  const std::string list = "GENDER\x01" "7";
  std::vector<uint8_t> gender(list.begin(), list.end());
  gender.push_back(0);
  Message fromOutside(5, kNetPlayerAttributes, gender);
  seen.pictureBefore = bob.GetPicture();
  adapter.SetPlayerAttributes(5, fromOutside);
  adapter.SetPlayerAttributes(2, fromOutside);  // a computer's seat
  seen.pictureAfterOthers = bob.GetPicture();
  Message ready(5, kNetPlayerReady, {0});
  seen.readyAnswer = adapter.PlayerReady(5, &ready);
  if (between) between();
  Message own(1, kNetPlayerAttributes, gender);
  adapter.SetPlayerAttributes(1, own);
  seen.bobsPicture = bob.GetPicture();
  return seen;
}

// Only Bob's own attributes changed anything.
inline void ExpectOnlyPlayingSeatsCount(const SeatMessages& seen) {
  EXPECT_EQ(seen.pictureAfterOthers, seen.pictureBefore) << "the others' attributes are dropped";
  EXPECT_EQ(seen.readyAnswer, 0) << "player 5's ready message ends nothing";
  EXPECT_EQ(seen.bobsPicture, 7) << "Bob's own picture is taken";
}

}  // namespace nettestgame
