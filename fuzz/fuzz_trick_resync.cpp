// A network Hearts, Spades or Euchre game taking over a whole state record from
// the other person, as the session does when the records' states part
// (the record replaces this machine's table, with the move it carries):
// the real table and room with the built resources, on this machine's side
// of a session of two people (this machine's Ann sets the game up, Bob is
// player 1). The first byte picks the game (by its remainder of 3: Hearts,
// Spades, Euchre); the rest is the record (cut or
// padded to its size). The table is set back to the state it had after
// its first deal, and a record the game's network check takes, that is no
// move or a move of Bob's seat (the only one his machine may send), is
// taken over; the table then plays on for a second of frames, the
// computer players moving for their seats and for Ann's.
//
// With VARDEK_FUZZ_SEEDS naming a folder, the target instead writes the
// state each table had after its first deal and Bob's first moves there
// as inputs, and stops.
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

namespace {

constexpr int32_t kBob = 1;
constexpr int32_t kPlayFrames = 60;
constexpr int32_t kMostSetUpFrames = 600;
constexpr int32_t kDealFrames = 400;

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

int32_t QuietMessage(const char*, const char*, uint32_t) { return plat::IDOK; }

struct World : fuzzrooms::World {
  TwoPeople session;
  int32_t room = -1;
  std::vector<uint8_t> dealt;  // the table's state after its first deal

  World() : fuzzrooms::World(&QuietMessage) { SetTableNetwork(&session); }

  // The table of `number` entered, set up by Ann with the set-up dialog's
  // Start, and played until its first deal is done; false when that
  // never came.
  template <typename Traits>
  bool SetUp(int32_t number) {
    if (room == number && Traits::Game() != nullptr) return true;
    room = -1;
    Leave();
    session = TwoPeople();
    if (Enter(number) == nullptr) return false;
    for (int32_t i = 0; i < kMostSetUpFrames && session.next < 0 && Traits::Game() != nullptr;
         ++i) {
      if (TrickSetupDialog* d = Traits::Game()->GetSetupDialog()) d->GetStart()->DoClick(0);
      Frames(1);
    }
    Frames(kDealFrames);
    auto* g = Traits::Game();
    if (g == nullptr || session.next < 0) return false;
    dealt.assign(Traits::kRecordSize, 0);
    Traits::Fill(*g, dealt.data());
    room = number;
    return true;
  }

  template <typename Traits>
  void TakeOver(const uint8_t* data, size_t size) {
    std::vector<uint8_t> record(Traits::kRecordSize, 0);
    std::copy_n(data, std::min(size, record.size()), record.begin());
    int32_t seat = -1;
    if (!Traits::Check(record.data(), record.size(), seat) || (seat != -1 && seat != kBob)) return;
    auto* g = Traits::Game();
    Traits::Restore(*g, dealt.data());
    Frames(2);
    if ((g = Traits::Game()) == nullptr) return;
    Traits::Restore(*g, record.data());
    Frames(kPlayFrames);
  }

  template <typename Traits>
  void Play(const uint8_t* data, size_t size, int32_t number) {
    if (SetUp<Traits>(number)) TakeOver<Traits>(data, size);
  }
};

void WriteSeed(const std::vector<uint8_t>& record, uint8_t pick, const std::string& path) {
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fputc(pick, f);
    std::fwrite(record.data(), 1, record.size(), f);
    std::fclose(f);
  }
}

// The state after the first deal, and that state with each move Bob may
// make there that the check takes: a pass or a play of cards of his hand,
// or a bid.
template <typename Traits>
void WriteSeedsOf(World& world, int32_t number, uint8_t pick, const std::string& stem) {
  if (!world.SetUp<Traits>(number)) return;
  WriteSeed(world.dealt, pick, stem);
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
      WriteSeed(record, pick, stem + "-bob" + std::to_string(written++));
  }
}

void WriteSeeds(World& world, const char* folder) {
  WriteSeedsOf<HeartsNetwork>(world, kRoomHearts, 0, std::string(folder) + "/dealt-hearts");
  WriteSeedsOf<SpadesNetwork>(world, kRoomSpades, 1, std::string(folder) + "/dealt-spades");
  WriteSeedsOf<EuchreNetwork>(world, kRoomEuchre, 2, std::string(folder) + "/dealt-euchre");
  std::_Exit(0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (const char* seeds = std::getenv("VARDEK_FUZZ_SEEDS")) WriteSeeds(world, seeds);
  if (size < 1 || TheGame() == nullptr) return 0;
  switch (data[0] % 3) {
    case 0:
      world.Play<HeartsNetwork>(data + 1, size - 1, kRoomHearts);
      break;
    case 1:
      world.Play<SpadesNetwork>(data + 1, size - 1, kRoomSpades);
      break;
    default:
      world.Play<EuchreNetwork>(data + 1, size - 1, kRoomEuchre);
      break;
  }
  return 0;
}
