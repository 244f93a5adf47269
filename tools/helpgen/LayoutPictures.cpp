#include "tools/helpgen/LayoutPictures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "bridge/table/BridgeGame.h"
#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Random.h"
#include "games/family/war/WarGame.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/GinRules.h"
#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/ShellHooks.h"
#include "shell/UserProfile.h"
#include "solitaire/RoomSol.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Solitaire_Game.h"
#include "tools/helpgen/HelpTopics.h"

namespace helpgen {
namespace {

namespace fs = std::filesystem;

// Every game is dealt from this shuffle, and the program's own random
// numbers (Penguin's starting rank, for one) start from the same seed, so
// the pictures are the same on every build until a game's deal changes.
constexpr uint32_t kSeed = 1;
// The table every picture shows: green felt, rather than a random one.
constexpr int32_t kTableBackground = 4004;
// A deal idle for this many frames is finished (nothing left moving).
constexpr int32_t kSettledFrames = 30;
// Virtual milliseconds a game may take to deal before the run gives up.
constexpr uint64_t kDealLimit = 120000;
// The War table's picture: after this many battles.
constexpr int32_t kWarBattles = 7;
constexpr const char* kWarPicture = "war-table";

// The run starts at the solitaire table with this player signed in again.
constexpr const char* kPlayer = "Help";
constexpr const char* kSettings =
    "[Settings]\r\nRoom=0\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=Help\r\n";

void FixedShuffle(Solitaire_Deck& deck) { deck.ShuffleWithSeed(kSeed); }

// The Bridge table's deals, the same on every build.
uint32_t FixedBridgeSeed() { return kSeed; }

// The Gin Rummy table's deal, the same on every build.
void FixedGinOrder(CardList& order) {
  Random random;
  random.Seed(kSeed);
  order = gin::ShuffledOrder(random);
}

// The Gin Rummy page's picture: its table just dealt, taken in the frame
// after the deal's last card (the picture already shows it; the computer
// decides on the upcard only a second later).
constexpr const char* kGinPicture = "gin-table.png";
constexpr int32_t kGinSettledFrames = 1;

// The pictures of the other tables and of the lobbies: each room entered in
// turn (those the program builds), its picture taken `after` virtual
// milliseconds, when its deal has settled. `enter`, when set, is a key
// pressed a moment after entering (the OK of a dialog the room opens).
struct RoomPicture {
  int32_t room;
  const char* file;
  uint64_t after;
  uint32_t enter;
};
constexpr RoomPicture kRoomPictures[] = {
    {kRoomHearts, "hearts-table.png", 12000, 0},
    {kRoomSpades, "spades-table.png", 12000, 0},
    {kRoomEuchre, "euchre-table.png", 12000, 0},
    {kRoomPinochle, "pinochle-table.png", 12000, 0},
    {kRoomPoker, "poker-table.png", 12000, 0},
    {kRoomBridge, "bridge-table.png", 15000, 0},
    {kRoomMemoryMatch, "memory-table.png", 8000, 0},
    {kRoomDavivudAveze, "davivud-table.png", 8000, plat::VK_RETURN},
    {kRoomZivodeRazir, "zivode-table.png", 8000, 0},
    {kRoomGravityTiles, "gravity-table.png", 8000, 0},
    {kRoomMainLobby, "lobby.png", 4000, 0},
    {kRoomCabinLobby, "cabin.png", 4000, 0},
    {kRoomSpaceLobby, "space.png", 4000, 0},
};
constexpr uint64_t kEnterKeyAfter = 1500;
// The season the cabin shows in its picture (summer), whatever the date.
constexpr int8_t kCabinSummer = 4;

void SeedProgramRandom() {
  if (gApplication && gApplication->random) gApplication->random->Seed(kSeed);
}

// The run: the playable games one after another in the one solitaire room.
struct PictureRun {
  std::vector<const GamePage*> games;
  size_t next = 0;
  std::string folder;  // host folder of the pictures
  plat::HeadlessBackend* backend = nullptr;
  uint64_t gameStarted = 0;
  int32_t settled = 0;
  bool failed = false;
  bool warDone = false;
  bool ginDone = false;
  size_t nextRoom = 0;  // in kRoomPictures
  uint64_t roomEntered = 0;
};
PictureRun* gRun = nullptr;

// The player the pictures are taken for: the profile a new player gets,
// quiet and instant (no music or sound, cards placed without flight), at a
// green felt table.
bool WritePlayer(const std::string& home) {
  UserProfile player;
  InitProfileDefaults(player, kRoomSolitaire);
  for (int32_t g = 0; g < kGameCount; ++g) InitProfileGameBlock(player, g, -1);
  player.SetUserName(kPlayer);
  player.picture = 0;
  player.gameSpeed = 0;
  player.musicOn = 0;
  player.soundEffects = 0;
  player.background = kTableBackground;
  player.cabinSeason = kCabinSummer;
  player.SetFileName("user0.log");
  const std::vector<uint8_t> bytes = player.ToBytes();
  std::ofstream out(home + "/user0.log", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

class PictureGame : public Game {
 public:
  void StartRoom(int32_t number) override {
    // The room takes its table picture before the player is signed in.
    profile.background = kTableBackground;
    SeedProgramRandom();
    Game::StartRoom(number);
  }
  bool DoFrame() override {
    const bool ran = Game::DoFrame();
    if (!ran || !gRun || gRun->failed) return ran;
    if (gRun->next < gRun->games.size())
      Step(*gRun);
    else if (!gRun->warDone)
      WarStep(*gRun);
    else if (!gRun->ginDone)
      GinStep(*gRun);
    else
      RoomStep(*gRun);
    return ran;
  }

 private:
  void WarStep(PictureRun& run);
  void Step(PictureRun& run) {
    const GamePage& page = *run.games[run.next];
    const uint64_t now = run.backend->Clock();
    Solitaire_Game* game = CurrentSolGame();
    const bool dealt = game && game->GetGameNumber() == page.number && game->GetRoomScript() &&
                       !game->IsBusy();
    run.settled = dealt ? run.settled + 1 : 0;
    if (run.settled >= kSettledFrames) {
      Write(run, page);
      NextGame(run);
    } else if (now - run.gameStarted > kDealLimit) {
      std::fprintf(stderr, "helpgen: %s (%d) never finished its deal\n", page.name.c_str(),
                   page.number);
      run.failed = true;
      RequestQuit(1);
    }
  }
  void Write(PictureRun& run, const GamePage& page) {
    const std::string file = run.folder + "/" + page.slug + ".png";
    const plat::PngPicture& picture = run.backend->Picture();
    if (picture.width != 640 || picture.height != 480 || !run.backend->WritePng(file)) {
      std::fprintf(stderr, "helpgen: cannot write the picture of %s\n", page.name.c_str());
      run.failed = true;
    }
  }
  // The Gin table once its deal has settled (before the computer decides
  // on the upcard).
  void GinStep(PictureRun& run) {
    GinGame* gin = TheGinGame();
    const bool dealt = gin && gin->HandDealt() && gin->table.phase == gin::kUpcard;
    run.settled = dealt ? run.settled + 1 : 0;
    if (run.settled >= kGinSettledFrames) {
      const std::string file = run.folder + "/" + kGinPicture;
      if (!run.backend->WritePng(file)) {
        std::fprintf(stderr, "helpgen: cannot write the picture of the Gin Rummy table\n");
        run.failed = true;
      }
      run.ginDone = true;
      NextRoom(run, false);
    } else if (run.backend->Clock() - run.gameStarted > kDealLimit) {
      std::fprintf(stderr, "helpgen: the Gin Rummy table never finished its deal\n");
      run.failed = true;
      RequestQuit(1);
    }
  }
  // The next room of kRoomPictures the program builds (the first when
  // `passed` is false), or the end of the run.
  void NextRoom(PictureRun& run, bool passed) {
    if (passed) ++run.nextRoom;
    while (run.nextRoom < std::size(kRoomPictures) && !IsRoomBuilt(kRoomPictures[run.nextRoom].room))
      ++run.nextRoom;
    if (run.nextRoom == std::size(kRoomPictures)) {
      RequestQuit(1);
      return;
    }
    const RoomPicture& shot = kRoomPictures[run.nextRoom];
    run.roomEntered = run.backend->Clock();
    if (shot.enter) run.backend->QueueKey(run.roomEntered + kEnterKeyAfter, shot.enter, shot.enter);
    SeedProgramRandom();
    RequestRoom(shot.room);
  }
  void RoomStep(PictureRun& run) {
    if (run.nextRoom >= std::size(kRoomPictures)) return;
    const RoomPicture& shot = kRoomPictures[run.nextRoom];
    if (run.backend->Clock() - run.roomEntered < shot.after) return;
    if (!run.backend->WritePng(run.folder + "/" + shot.file)) {
      std::fprintf(stderr, "helpgen: cannot write the picture %s\n", shot.file);
      run.failed = true;
      RequestQuit(1);
      return;
    }
    NextRoom(run, true);
  }
  void NextGame(PictureRun& run) {
    ++run.next;
    run.settled = 0;
    run.gameStarted = run.backend->Clock();
    if (run.failed) {
      RequestQuit(1);
      return;
    }
    if (run.next == run.games.size()) {
      // Last, the War table in the middle of a game, from a fixed deal.
      WarGame::SetDeckSeed(kSeed);
      SeedProgramRandom();
      RequestRoom(kRoomWar);
      return;
    }
    RoomSol::SetGameNumber(run.games[run.next]->number);
    SeedProgramRandom();
    RequestRoom(kRoomSolitaire);  // the room stays; the next game is dealt
  }
};

// The War table once a few battles are played, when the person is to play
// against the card the computer has laid.
void PictureGame::WarStep(PictureRun& run) {
  WarGame* game = TheWarGame();
  const bool waiting = game && game->PersonMayPlay();
  if (waiting && game->Table().record.battles < kWarBattles) {
    game->PlayPersonCard();
    run.settled = 0;
    return;
  }
  run.settled = waiting ? run.settled + 1 : 0;
  if (run.settled >= kSettledFrames) {
    const std::string file = run.folder + "/" + kWarPicture + ".png";
    if (!run.backend->WritePng(file)) {
      std::fprintf(stderr, "helpgen: cannot write the picture of the War table\n");
      run.failed = true;
    }
    // Then the Gin table, dealt from a fixed order.
    run.warDone = true;
    run.settled = 0;
    run.gameStarted = run.backend->Clock();
    SeedProgramRandom();
    RequestRoom(kRoomGinRummy);
  } else if (run.backend->Clock() - run.gameStarted > kDealLimit) {
    std::fprintf(stderr, "helpgen: the War table never came to the person's turn\n");
    run.failed = true;
    RequestQuit(1);
  }
}

class PictureHooks : public ShellHooks {
 public:
  kivGame* CreateGame() override { return new PictureGame(); }
};

// Pictures of games that are no longer dealt would only mislead.
void RemoveStalePictures(const std::string& folder, const std::vector<const GamePage*>& games) {
  std::error_code ec;
  for (const GamePage& page : GamePages()) {
    bool kept = false;
    for (const GamePage* g : games) kept = kept || g == &page;
    if (!kept) fs::remove(folder + "/" + page.slug + ".png", ec);
  }
}

}  // namespace

bool WriteLayoutPictures(const std::string& dataFolder) {
  PictureRun run;
  for (const GamePage& page : GamePages())
    if (page.playable) run.games.push_back(&page);
  run.folder = dataFolder + "/help";
  std::error_code ec;
  fs::create_directories(run.folder, ec);
  RemoveStalePictures(run.folder, run.games);
  if (run.games.empty()) return true;

  std::string home = (fs::temp_directory_path(ec) / "vardek-helpgen-XXXXXX").string();
  if (!mkdtemp(home.data())) {
    std::fprintf(stderr, "helpgen: cannot make a scratch folder\n");
    return false;
  }
  std::ofstream(home + "/VARDEK.INI", std::ios::binary) << kSettings;
  if (!WritePlayer(home)) {
    std::fprintf(stderr, "helpgen: cannot write the player's profile\n");
    fs::remove_all(home, ec);
    return false;
  }
  plat::SetFolders(dataFolder, home);

  auto backend = std::make_unique<plat::HeadlessBackend>();
  run.backend = backend.get();
  plat::Install(std::move(backend));
  InstallGame();
  PictureHooks hooks;
  SetHooks(&hooks);
  Game::SetGettingStartedOpener(nullptr);  // nothing may cover the table
  Solitaire_Game::SetShuffleHook(&FixedShuffle);
  SetFixedClockSeed(kSeed);
  GinGame::SetShuffleHook(&FixedGinOrder);
  BridgeGame::SetSeedSource(&FixedBridgeSeed);
  RoomSol::SetGameNumber(run.games.front()->number);
  gRun = &run;

  const int result = WinMain("-relogin");

  gRun = nullptr;
  Solitaire_Game::SetShuffleHook(nullptr);
  WarGame::SetDeckSeed(0);
  GinGame::SetShuffleHook(nullptr);
  BridgeGame::SetSeedSource(nullptr);
  SetFixedClockSeed(0);
  SetHooks(nullptr);
  plat::Uninstall();
  fs::remove_all(home, ec);
  if (result != 0 || run.next != run.games.size() || !run.warDone || !run.ginDone ||
      run.nextRoom != std::size(kRoomPictures))
    run.failed = true;
  if (run.failed) std::fprintf(stderr, "helpgen: the layout pictures are incomplete\n");
  return !run.failed;
}

}  // namespace helpgen
