// What other players say, in the chat window and the seats' balloons of a
// network game room, drawn with the program's built fonts and pictures: a
// session on the scripted library (this machine is player 0 of four) runs
// the counter test game in its room. The input's first byte sets the
// length of player 1's name (its bytes follow); then each step is a
// sender (byte 0), what it sends (byte 1: a chat line, a canned phrase, a
// version reply, or this player's "&Chat" menu), a length and its bytes,
// and a wait of up to 12 s on the virtual clock, so balloons fade and go.
// The steps' frames run unpainted (as in a minimised window: the picture
// would cost many times the rest); the log is painted once at the end.
// Every row of the log must keep its text inside the row, the log must show
// 1 to 25 lines, and a log on show must lie inside the game's area.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"
#include "fuzz/FuzzApp.h"
#include "fuzz/FuzzSession.h"
#include "network/ChatLog.h"
#include "network/ChatMenu.h"
#include "network/WireFormat.h"
#include "network/ZARN.h"
#include "platform/Backend.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "tests/countergame/RoomCounter.h"

namespace {

constexpr int32_t kPlayers = 4;
constexpr int32_t kGameWidth = 640, kGameHeight = 480;
constexpr size_t kNameBytes = 40;

// The chat menu's commands a player may pick.
constexpr int32_t kChatCommands[] = {
    kCmdChatBalloonsAndLog, kCmdChatBalloonsOnly, kCmdChatLogOnly,  kCmdChatDelay40,
    kCmdChatDelay20,        kCmdChatDelay5,       kCmdChatHoldSlow, kCmdChatHoldMedium,
    kCmdChatHoldFast,       kCmdChatFade,
};

// The session on the program's own clock and room.
class RoomEnvironment : public FuzzSessionEnvironment {
 public:
  uint32_t Milliseconds() override { return plat::Get().Milliseconds(); }
  int32_t GameTick() override { return static_cast<int32_t>(Milliseconds() * 3 / 50); }
  int32_t CurrentRoom() override { return gGame != nullptr ? gGame->GetRoomNumber() : -1; }
};

struct World {
  FuzzApp fuzz{false,
               [] {
                 InstallGame();
                 SetRoomMaker(kCounterRoom, MakeRoomCounter);
                 return new Game();
               },
               FuzzApp::Data::kBuilt};
  RoomEnvironment env;
  countergame::ScriptedLibrary* library = nullptr;  // owned by the session
  std::unique_ptr<ZARN> session;

  World() {
    Game* game = TheGame();
    if (game == nullptr) return;
    UserProfile ann;
    game->InitUserProfile(ann);
    ann.SetUserName("Ann");
    ann.soundEffects = 0;
    ann.chatSettings.logShown = 1;
    ann.chatSettings.balloonsShown = 1;
    game->SignInProfile(ann, "user0.log");
    auto lib = std::make_unique<countergame::ScriptedLibrary>();
    library = lib.get();
    for (int32_t p = 0; p < kPlayers; ++p) {
      library->present[p] = true;
      library->names[p] = std::string(1, static_cast<char>('A' + p));
    }
    env.library = std::move(lib);
    session = std::make_unique<ZARN>("RodxuQmyi8", " -startNetGame", env);
    session->SetGameAdapter(MakeCounterZARN(session.get()));
    session->RefreshPlayers();
    game->RequestRoom(kCounterRoom);
    Frames(30);
    probe.SetFont(ChatLog::kFont);
  }
  void Frames(int32_t count) const {
    for (int32_t i = 0; i < count; ++i) fuzz.Frame();
  }
  ChatLog* Log() const { return session ? session->GetChatLog() : nullptr; }
  // Measures a row's text in the log's font.
  kivText probe;
};

// The parameter list of one integer, as the session sends it.
std::vector<uint8_t> IntParameter(const char* name, int32_t value) {
  const std::string list = std::string(name) + "\x01" + std::to_string(value);
  std::vector<uint8_t> bytes(list.begin(), list.end());
  bytes.push_back(0);
  return bytes;
}

void Step(World& world, int32_t sender, uint8_t what, const uint8_t* bytes, size_t length) {
  std::vector<uint8_t> payload(bytes, bytes + length);
  switch (what % 4) {
    case 0:  // a chat line, its NUL where the input puts one (or none)
      world.library->Deliver(sender, kNetChatLine, payload);
      break;
    case 1:  // a canned phrase, valid or not
      world.library->Deliver(sender, kNetCannedPhrase,
                             IntParameter("SOUND", 198 + (length > 0 ? bytes[0] % 18 : 0)));
      break;
    case 2: {  // a version reply with any text
      const std::string list = "VERSION\x01" + std::string(payload.begin(), payload.end());
      std::vector<uint8_t> p(list.begin(), list.end());
      p.push_back(0);
      world.library->Deliver(sender, kNetVersionReply, p);
      break;
    }
    default:  // this player's chat menu
      world.session->HandleChatCommand(kChatCommands[what / 4 % std::size(kChatCommands)]);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  ChatLog* log = world.Log();
  if (log == nullptr || size < 1) return 0;
  world.fuzz.SetPainting(false);
  const size_t nameLength = std::min<size_t>({data[0] % (kNameBytes + 1), size - 1});
  world.library->names[1].assign(reinterpret_cast<const char*>(data + 1), nameLength);
  world.session->RefreshPlayers();
  size_t at = 1 + nameLength;
  while (at + 4 <= size) {
    const int32_t sender = data[at] % kPlayers;
    const uint8_t what = data[at + 1];
    const size_t length = std::min<size_t>(data[at + 2], size - at - 4);
    const uint32_t wait = static_cast<uint32_t>(data[at + 3]) * 50;
    Step(world, sender, what, data + at + 4, length);
    at += 4 + length;
    world.fuzz.Backend().AdvanceClock(wait);
    world.Frames(2);
  }
  world.library->sent.clear();
  log = world.Log();
  if (log == nullptr || log->GetBackground() == nullptr) return 0;
  world.fuzz.SetPainting(true);
  log->GetBackground()->Invalidate();
  world.Frames(1);
  log = world.Log();
  if (log == nullptr || log->GetBackground() == nullptr) return 0;
  kivView* window = log->GetBackground();
  if (log->GetShownLines() < 1 || log->GetShownLines() > ChatLog::kRows) __builtin_trap();
  if (log->IsLogVisible() && (window->GetX() < 0 || window->GetY() < 0 ||
                              window->GetX() + window->GetWidth() > kGameWidth ||
                              window->GetY() + window->GetHeight() > kGameHeight))
    __builtin_trap();
  const int32_t limit = log->GetBackground()->GetWidth() - 2 * ChatLog::kTextMargin;
  for (int32_t row = 0; row < ChatLog::kRows; ++row) {
    world.probe.SetText(log->GetRowText(row));
    if (log->GetRowText(row)[0] != 0 && world.probe.GetTextWidth() >= limit) __builtin_trap();
  }
  return 0;
}
