// Records a whole-program network test hands the session as if another
// machine had sent them, to see that whatever the game refuses changes
// nothing: this machine's own record, a record from another player with a
// move, a table of named hostile changes, and a sweep of randomly mutated
// records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "network/GameStateRecord.h"
#include "network/GameZARN.h"
#include "network/ZARN.h"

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

}  // namespace nettestgame
