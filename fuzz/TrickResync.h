// A network Hearts, Spades or Euchre game taking over a whole state record
// from the other person, as the session does when the records' states part
// (the record replaces this machine's table, with the move it carries):
// the real table and room with the built resources, on this machine's side
// of a session of two people (this machine's Ann sets the game up, Bob is
// player 1). Each game is its own target, so that its room is entered and
// dealt once per process. The input is the record (cut or padded to its
// size). The table is set back to the state it had after its first deal,
// and a record the game's network check takes, that is no move or a move
// of Bob's seat (the only one his machine may send), is taken over; the
// table then plays on for a few frames, the computer players moving for
// their seats and for Ann's.
//
// What must hold:
//   - a refused record is never taken over: the table's record stays as
//     it was;
//   - the table an accepted record leaves, and the one it reaches as it
//     plays on, have records the game's check takes (the other machine
//     must be able to take them in turn);
//   - a table that, having taken over the record's state without its
//     move, settles waiting for Bob (whose move never comes here) holds a
//     state that reads back equal: taken over again, it settles to a state
//     equal by the game's own comparison (the one the session uses to see
//     states part). A table that moves on by itself (a deal or a trick
//     under way, a computer's turn) is not compared.
//
// With VARDEK_FUZZ_SEEDS naming a folder, the target instead writes the
// state the table had after its first deal and Bob's first moves there
// as inputs, and stops.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "fuzz/FuzzRooms.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreZARN.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsZARN.h"
#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesZARN.h"

namespace trickresync {

inline constexpr int32_t kBob = 1;
inline constexpr int32_t kSettleFrames = 2;
inline constexpr int32_t kStillFrames = 4;
inline constexpr int32_t kPlayFrames = 24;
inline constexpr int32_t kMostSetUpFrames = 600;
inline constexpr int32_t kDealFrames = 400;

inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// This machine's side of the session: Ann (player 0, who sets the game
// up) and Bob.
class TwoPeople : public TableNetwork {
 public:
  int32_t LocalPlayer() const override { return 0; }
  int32_t PlayerCount() const override { return 2; }
  bool IsPresent(int32_t player) const override { return player == 0 || player == kBob; }
  std::string PlayerName(int32_t player) const override { return player == 0 ? "Ann" : "Bob"; }
  int32_t NextComputerIndex() const override { return next; }
  void SetNextComputerIndex(int32_t index) override { next = index; }
  int32_t StateNumber() const override { return state; }
  void SendNewState(const uint8_t*, size_t) override { ++state; }
  void SendPicture(int32_t) override {}
  void OpenChat(int32_t, int32_t, int32_t) override {}
  void PlaceChatBalloon(int32_t, int32_t, int32_t, int32_t) override {}
  // Ann's seat plays itself, so the table goes on until Bob must act.
  bool AutoPlay() const override { return true; }

  int32_t next = -1;
  int32_t state = 0;
};

inline int32_t QuietMessage(const char*, const char*, uint32_t) { return plat::IDOK; }

template <typename Traits>
struct World : fuzzrooms::World {
  using Record = std::vector<uint8_t>;
  TwoPeople session;
  Record dealt;  // the table's state after its first deal
  bool ready = false;

  // The room entered, the game set up by Ann with the set-up dialog's
  // Start, and played until its first deal is done.
  explicit World(int32_t room) : fuzzrooms::World(&QuietMessage) {
    SetTableNetwork(&session);
    if (Enter(room) == nullptr) return;
    for (int32_t i = 0; i < kMostSetUpFrames && session.next < 0 && Traits::Game() != nullptr;
         ++i) {
      if (TrickSetupDialog* d = Traits::Game()->GetSetupDialog()) d->GetStart()->DoClick(0);
      Frames(1);
    }
    Frames(kDealFrames);
    if (Traits::Game() == nullptr || session.next < 0) return;
    dealt = Fill();
    SetPainting(false);
    ready = true;
  }

  static Record Fill() {
    Record record(Traits::kRecordSize, 0);
    Traits::Fill(*Traits::Game(), record.data());
    return record;
  }
  static bool Accepted(const Record& record, int32_t& seat) {
    seat = -1;
    return Traits::Check(record.data(), record.size(), seat) && (seat == -1 || seat == kBob);
  }
  static Record WithoutMove(Record record) {
    std::fill_n(record.begin() + Traits::kMoveOffset, Traits::Move::kSize, 0);
    return record;
  }
  // The record taken over and the table left a few frames to settle (a
  // table taken over mid-bidding steps back a seat and moves on to it
  // again); true when it then waits for Bob: his seat acts and a few
  // further frames change nothing (no deal or trick under way).
  bool TakeAndSettle(const Record& record) const {
    Traits::Restore(*Traits::Game(), record.data());
    Frames(kSettleFrames);
    if (Traits::Game() == nullptr || Traits::Acting(*Traits::Game()) != kBob) return false;
    const Record settled = Fill();
    Frames(kStillFrames);
    return Traits::Game() != nullptr && Fill() == settled;
  }
  // A table that waits for Bob holds a state that reads back equal.
  void ReadsBackEqual(const Record& record) const {
    if (!TakeAndSettle(record)) return;
    const Record settled = Fill();
    if (!TakeAndSettle(settled)) return;
    Require(Traits::Equal(Fill().data(), settled.data()) != 0);
  }
  static void TakenByTheCheck() {
    int32_t seat = 0;
    if (Traits::Game() != nullptr) Require(Accepted(Fill(), seat) && seat == -1);
  }

  void TakeOver(const uint8_t* data, size_t size) {
    Record record(Traits::kRecordSize, 0);
    std::copy_n(data, std::min(size, record.size()), record.begin());
    Traits::Restore(*Traits::Game(), dealt.data());
    if (Traits::Game() == nullptr) return;
    const Record before = Fill();
    int32_t seat = -1;
    if (!Accepted(record, seat)) {
      Require(Fill() == before);
      return;
    }
    const Record still = WithoutMove(record);
    int32_t none = 0;
    if (Accepted(still, none)) ReadsBackEqual(still);
    if (Traits::Game() == nullptr) return;
    Traits::Restore(*Traits::Game(), record.data());
    if (Traits::Game() == nullptr) return;
    TakenByTheCheck();
    // Only the last frame is painted: the picture costs many times the
    // rest of a frame, and one shows the table the record left.
    Frames(kPlayFrames - 1);
    SetPainting(true);
    Frames(1);
    SetPainting(false);
    TakenByTheCheck();
  }
};

inline void WriteSeed(const std::vector<uint8_t>& record, const std::string& path) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(record.data(), 1, record.size(), f);
    std::fclose(f);
  }
}

// The state after the first deal, and that state with each move Bob may
// make there that the check takes: a pass or a play of cards of his hand,
// or a bid.
template <typename Traits>
void WriteSeeds(World<Traits>& world, const std::string& stem) {
  WriteSeed(world.dealt, stem);
  const CardList& hand = Traits::Game()->table.seats[kBob].hand;
  std::vector<std::vector<uint8_t>> moves;
  const int32_t kinds[] = {spades::kMoveBid,   spades::kMovePlay,  hearts::kMovePass,
                           hearts::kMovePlay,  euchre::kMoveBid,   euchre::kMoveDiscard,
                           euchre::kMovePlay};
  for (int32_t kind : kinds) {
    for (int32_t i = 0; i < hand.Size(); ++i) {
      moves.push_back({static_cast<uint8_t>(kind), hand.At(i).code,
                       hand.At((i + 1) % hand.Size()).code, hand.At((i + 2) % hand.Size()).code});
      moves.push_back({static_cast<uint8_t>(kind), static_cast<uint8_t>(i)});
    }
  }
  int32_t written = 0;
  for (const std::vector<uint8_t>& move : moves) {
    std::vector<uint8_t> record = world.dealt;
    std::copy(move.begin(), move.end(), record.begin() + Traits::kMoveOffset);
    int32_t seat = -1;
    if (written < 3 && Traits::Check(record.data(), record.size(), seat) && seat == kBob)
      WriteSeed(record, stem + "-bob" + std::to_string(written++));
  }
}

// One input of the game's target; `stem` names its seeds.
template <typename Traits>
int Run(const uint8_t* data, size_t size, int32_t room, const char* stem) {
  static World<Traits> world(room);
  if (const char* seeds = std::getenv("VARDEK_FUZZ_SEEDS")) {
    if (world.ready) WriteSeeds(world, std::string(seeds) + "/" + stem);
    std::_Exit(0);
  }
  if (world.ready && TheGame() != nullptr && Traits::Game() != nullptr) world.TakeOver(data, size);
  return 0;
}

}  // namespace trickresync
