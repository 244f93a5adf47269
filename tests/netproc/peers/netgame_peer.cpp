// The whole game as one player of a network game in a process of its own,
// for the tests that run several copies on the loopback (tests/netproc):
// the real program on the headless backend, its clock kept with real time,
// in its own user folder (VARDEK_HOME) with one signed-in player, the
// counter test game installed as a network game. It reports what a player
// would see, one line each, on standard output:
//   ROOM <number>                a room was entered
//   BOX <caption>|<text>         a message box (answered with Enter)
//   CHAT <line>                  a line added to the chat log
//   BALLOON <seat> <text>        a seat's balloon shows a text
//   SOUND <seat> <number>        a seat's sound channel plays
//   PLAYERS <me>|<name>|...      the counter game's table when it starts
//   LEFT <seat> <name>           a computer took the seat
// and at a card table (Spades, Hearts, Euchre, Pinochle, Cribbage, Gin Rummy,
// Bridge; a Bridge "game" is a rubber and its hands are the rubber's deals):
//   TABLE <me>|<name>|...        the table's seats once the game is set up
//   STATE <number> <digest>      this machine reached a game state (it sent
//                                or applied the record of that number): a
//                                digest of its own state before the move
//   RESYNC <number>              it took another machine's state over
//   HAND <number>                a hand began
//   GAMEOVER <scores>            the game ended with these scores (Bridge:
//                                the rubber's totals and score sheet)
//   NEWGAME                      every player was ready: the next game began
// and the network library's own trace lines (seats taken, connections
// replaced or dropped), as they come:
//   NETLIB: <text>
// and takes commands on standard input, one a line:
//   chat <text>   types a chat line (Enter, the text, Enter)
//   alt <digit>   Alt + a digit (a canned phrase)
//   key <c>       types one character
//   command <n>   a menu command
//   shot <path>   writes the picture
//   corrupt       the next record sent carries a move of no game (the
//                 other machine refuses it and asks for the state again)
//   flood <n>     sends n records at once that are no state of the game
//                 (damaged bytes, a move of no game), numbered just above
//                 the current state, as a hostile peer would
//   quit          leaves the program
//
//   netgame_peer <name> [-autoplay] <game's command line...>
// With -autoplay the computer player plays this player's seat at the
// trick tables, the set-up and score dialogs answer themselves, and the
// game runs at its quickest (no speech, no sound, game states 50 ms apart,
// stacked deals that end a game within a few hands, and once the table is
// set up the program's clock runs kAutoPlayClockRate times as fast as real
// time; NETGAME_PEER_CLOCK_RATE=n sets another rate, 1 the real pace).
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/parts/InstallGame.h"
#include "bridge/game/BridgeNetRecord.h"
#include "bridge/game/BridgeScoreSheet.h"
#include "bridge/table/BridgeGame.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/DebugLog.h"
#include "engine/controls/MBDialog.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kivSound.h"
#include "games/cribgin/cribbage/CribbageGame.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/cribgin/gin/GinGame.h"
#include "games/cribgin/gin/GinRecord.h"
#include "games/table/TableZARN.h"
#include "games/tricks/euchre/EuchreGame.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/hearts/HeartsGame.h"
#include "games/tricks/hearts/HeartsRules.h"
#include "games/tricks/pinochle/PinochleGame.h"
#include "games/tricks/pinochle/PinochleRules.h"
#include "games/tricks/spades/SpadesGame.h"
#include "games/tricks/spades/SpadesRecord.h"
#include "games/tricks/spades/SpadesRules.h"
#include "network/ChatBalloon.h"
#include "network/ChatLog.h"
#include "network/NetworkGames.h"
#include "network/NetworkHooks.h"
#include "network/ZARN.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/Game.h"
#include "shell/RoomFactory.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "tests/countergame/CounterGame.h"
#include "tests/countergame/CounterZARN.h"
#include "tests/countergame/RoomCounter.h"
#include "tests/support/SeedFromName.h"
#include "tests/tricks/SpadesFixtures.h"

namespace {

// The headless backend whose waits take real time, so that the program's
// clock keeps pace with the network's. At a clock rate above 1 a wait takes
// that fraction of its time: every tick-paced part of the game (frames,
// pauses after a trick, card flights, the spacing of game states, the
// session's reminders) passes that many times faster, while the network
// and the order of the records stay as they are.
class RealTimeBackend : public plat::HeadlessBackend {
 public:
  void SetClockRate(uint32_t rate) { clockRate = std::max<uint32_t>(rate, 1); }
  void Sleep(uint32_t ms) override {
    Pass(ms);
    HeadlessBackend::Sleep(ms);
  }
  // An idle wait takes its time as well: without it the program's clock
  // would race ahead of the network's while nothing happens (in the lobby
  // after a game, say), as fast as the machine can pass.
  bool WaitMessage(uint32_t ms) override {
    const uint64_t before = Clock();
    const bool message = HeadlessBackend::WaitMessage(ms);
    Pass(Clock() - before);
    return message;
  }

 private:
  void Pass(uint64_t ms) const {
    std::this_thread::sleep_for(std::chrono::microseconds(ms * 1000 / clockRate));
  }

  uint32_t clockRate = 1;
};

// How many times as fast as real time an automatically played table runs.
// The meeting and set-up before it keep the real pace (the host's wait for
// a joiner's greeting is counted on this clock).
constexpr uint32_t kAutoPlayClockRate = 20;

uint32_t AutoPlayClockRate() {
  const char* rate = std::getenv("NETGAME_PEER_CLOCK_RATE");
  const int chosen = rate ? std::atoi(rate) : 0;
  return chosen > 0 ? static_cast<uint32_t>(chosen) : kAutoPlayClockRate;
}

bool gAutoPlay = false;

RealTimeBackend* gBackend = nullptr;

// The next record sent is damaged (the "corrupt" command).
bool gCorruptNext = false;

void Report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void DamageRecord(uint8_t* record, size_t size) {
  if (!gCorruptNext || size <= GameStateRecord::kHeaderSize + 1) return;
  gCorruptNext = false;
  record[GameStateRecord::kHeaderSize + 1] = 0xEE;  // the move's kind
  Report("CORRUPTED");
}

// The next whole line of standard input, or "".
std::string ReadCommand() {
  static std::string buffer;
  pollfd p{STDIN_FILENO, POLLIN, 0};
  while (poll(&p, 1, 0) > 0) {
    char chunk[256];
    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) break;
    buffer.append(chunk, static_cast<size_t>(n));
  }
  const size_t newline = buffer.find('\n');
  if (newline == std::string::npos) return "";
  std::string line = buffer.substr(0, newline);
  buffer.erase(0, newline + 1);
  return line;
}

void TypeKey(uint64_t at, char c) {
  const auto upper = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(c)));
  gBackend->QueueKey(at, upper, static_cast<uint32_t>(static_cast<unsigned char>(c)));
}

void Post(plat::MsgKind kind, uint32_t param, uint32_t key) {
  plat::Message m;
  m.kind = kind;
  m.param1 = param;
  m.key = key;
  gBackend->QueueAt(gBackend->Clock(), m);
}

// The "flood" command: `count` records of the game's size built from the
// current state, each damaged (seeded) and carrying a move of no game.
void Flood(int count) {
  GameZARN* adapter = gZARN ? gZARN->GetGameAdapter() : nullptr;
  GameStateRecord* record = adapter ? adapter->NewState() : nullptr;
  if (!record) return;
  uint32_t seed = 20261229;
  for (int i = 0; i < count; ++i) {
    gZARN->GetCurrentState(*record);
    record->SetStateNumber(gZARN->GetStateNumber() + 1 + i % 8);
    uint8_t* bytes = record->Bytes();
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1103515245u + 12345u;
      const size_t at = GameStateRecord::kHeaderSize + (seed >> 8) % (record->Size() - GameStateRecord::kHeaderSize);
      bytes[at] = static_cast<uint8_t>(seed >> 24);
    }
    bytes[GameStateRecord::kHeaderSize + 1] = 0xEE;  // the move's kind
    gZARN->SendNetMessage(kNetNewState, bytes, static_cast<uint32_t>(record->Size()));
  }
  adapter->DeleteState(record);
  Report("FLOODED " + std::to_string(count));
}

void RunCommand(const std::string& line) {
  const size_t space = line.find(' ');
  const std::string verb = line.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
  uint64_t at = gBackend->Clock() + 20;
  if (verb == "chat") {
    gBackend->QueueKey(at, plat::VK_RETURN, 13);
    for (char c : rest) TypeKey(at += 60, c);
    gBackend->QueueKey(at + 60, plat::VK_RETURN, 13);
  } else if (verb == "alt" && !rest.empty()) {
    Post(plat::MsgKind::SysKeyDown, 0, static_cast<uint32_t>(rest[0]));
  } else if (verb == "key" && !rest.empty()) {
    TypeKey(at, rest[0]);
  } else if (verb == "command") {
    Post(plat::MsgKind::Command, static_cast<uint32_t>(std::atoi(rest.c_str())), 0);
  } else if (verb == "corrupt") {
    gCorruptNext = true;
  } else if (verb == "flood") {
    Flood(std::atoi(rest.c_str()));
  } else if (verb == "shot") {
    gBackend->WritePng(rest);
  } else if (verb == "quit") {
    Post(plat::MsgKind::Quit, 1, 0);
  }
}

// What the player sees, compared from one frame to the next.
struct Seen {
  std::string lastChat;
  std::string balloons[8];
  int32_t plays[8] = {};
  uint8_t kinds[8] = {};
  bool playersShown = false;
  const MBDialog* box = nullptr;
  size_t systemBoxes = 0;
};
Seen gSeen;

void ObserveChat() {
  ChatLog* log = gZARN ? gZARN->GetChatLog() : nullptr;
  if (!log) {
    gSeen.lastChat.clear();
    return;
  }
  std::string last;
  for (int32_t i = ChatLog::kRows - 1; i >= 0 && last.empty(); --i) last = log->GetRowText(i);
  if (!last.empty() && last != gSeen.lastChat) Report("CHAT " + last);
  gSeen.lastChat = last;
  for (int32_t seat = 0; seat < ChatLog::kSeats; ++seat) {
    ChatBalloon* b = gZARN->GetBalloon(seat);
    const std::string text = b && b->IsShown() && b->GetText() ? b->GetText()->GetText() : "";
    if (!text.empty() && text != gSeen.balloons[seat])
      Report("BALLOON " + std::to_string(seat) + " " + text);
    gSeen.balloons[seat] = text;
    kivSound* sound = ChatLog::SeatSound(seat);
    if (sound && sound->GetPlayId() != gSeen.plays[seat]) {
      gSeen.plays[seat] = sound->GetPlayId();
      Report("SOUND " + std::to_string(seat) + " " + std::to_string(sound->GetNumber()));
    }
  }
}

void ObserveTable() {
  auto* room = gGame ? dynamic_cast<RoomCounter*>(gGame->GetRoom()) : nullptr;
  CounterGame* game = room ? room->Game() : nullptr;
  if (!game || !gZARN) {
    gSeen.playersShown = false;
    return;
  }
  if (!gSeen.playersShown) {
    gSeen.playersShown = true;
    std::string table = "PLAYERS " + std::to_string(gZARN->GetMyIndex());
    for (int32_t s = 0; s < game->seats; ++s) table += std::string("|") + gZARN->GetPlayerName(s);
    Report(table);
    for (uint8_t& k : gSeen.kinds) k = CounterGame::kPerson;
  }
  for (int32_t s = 0; s < game->seats; ++s) {
    if (game->kind[s] == gSeen.kinds[s]) continue;
    gSeen.kinds[s] = game->kind[s];
    if (game->kind[s] == CounterGame::kComputer)
      Report("LEFT " + std::to_string(s) + " " + gZARN->GetPlayerName(s));
  }
}

void ObserveBoxes() {
  kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
  auto* box = room ? dynamic_cast<MBDialog*>(room->GetModalPlane()) : nullptr;
  if (box && box != gSeen.box) {
    const std::string caption = box->GetTitle() ? box->GetTitle()->GetText() : "";
    const std::string text = box->GetText() ? box->GetText()->GetText() : "";
    Report("BOX " + caption + "|" + text);
    gBackend->QueueKey(gBackend->Clock() + 100, plat::VK_RETURN, 13);
  }
  gSeen.box = box;
  const auto& boxes = gBackend->MessageBoxes();
  for (; gSeen.systemBoxes < boxes.size(); ++gSeen.systemBoxes)
    Report("BOX " + boxes[gSeen.systemBoxes].caption + "|" + boxes[gSeen.systemBoxes].text);
}

// --- The trick tables ---------------------------------------------------------------

// The digest of a game state: its game part without the move it carries.
std::string Digest(const uint8_t* bytes, size_t size, size_t moveOffset, size_t moveSize) {
  uint32_t h = 2166136261u;
  for (size_t i = GameStateRecord::kHeaderSize; i < size; ++i) {
    const uint8_t b = i >= moveOffset && i < moveOffset + moveSize ? 0 : bytes[i];
    h = (h ^ b) * 16777619u;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%08x", h);
  return text;
}

// Whole games in few hands: every deal is stacked so that one player
// takes every trick (any machine may deal).
void StackDeal(CardList& order) {
  if (SpadesGame* game = TheSpadesGame()) order = spades_test::StackedDeal(game->table.dealer);
}

// The digest of the fields of a two-handed table's record that both
// machines hold alike.
std::string Digest(const std::vector<uint8_t>& fields) {
  uint32_t h = 2166136261u;
  for (uint8_t b : fields) h = (h ^ b) * 16777619u;
  char text[16];
  std::snprintf(text, sizeof text, "%08x", h);
  return text;
}

std::string StateDigest(const uint8_t* bytes, size_t size) {
  if (const GinGame* gin = TheGinGame()) return Digest(gin::ComparedFields(bytes, gin->table.phase));
  if (TheCribbageGame()) {
    std::vector<uint8_t> fields;
    for (size_t i = 0; i < size; ++i)
      if (cribbage::IsComparedByte(i)) fields.push_back(bytes[i]);
    return Digest(fields);
  }
  if (TheBridgeGame()) return Digest(bytes, size, bridge::kMoveOffset, BridgeMove::kSize);
  const size_t moveSize = TheEuchreGame()     ? EuchreMove::kSize
                          : ThePinochleGame() ? PinochleMove::kSize
                                              : SpadesMove::kSize;
  return Digest(bytes, size, spades::kMoveOffset, moveSize);
}

// This machine's own state now, as its digest.
std::string OwnDigest() {
  GameZARN* adapter = gZARN ? gZARN->GetGameAdapter() : nullptr;
  if (!adapter) return "none";
  GameStateRecord* own = adapter->NewState();
  if (!own) return "none";
  gZARN->GetCurrentState(*own);
  const std::string digest = StateDigest(own->Bytes(), own->Size());
  adapter->DeleteState(own);
  return digest;
}

void OnRecord(TableZARN::RecordEvent event, int32_t number, const uint8_t*, size_t) {
  if (event == TableZARN::RecordEvent::kResynchronised) {
    Report("RESYNC " + std::to_string(number));
    return;
  }
  Report("STATE " + std::to_string(number) + " " + OwnDigest());
}

struct TrickSeen {
  bool tableShown = false;
  int32_t hand = 0;
  bool over = false, ended = false;
  int32_t left[4] = {};
};
TrickSeen gTrick;

// The scores of a finished game, as "GAMEOVER" reports them.
std::string FinalScores(const SpadesGame& game) {
  return std::to_string(spades::TeamScore(game.table, 0)) + " " +
         std::to_string(spades::TeamScore(game.table, 1));
}

std::string FinalScores(const HeartsGame& game) {
  std::string scores;
  for (const HeartsSeat& s : game.table.seats)
    scores += (scores.empty() ? "" : " ") + std::to_string(s.total);
  return scores;
}

std::string FinalScores(const EuchreGame& game) {
  std::string scores;
  for (int32_t p = 0; p < 4; ++p)
    scores += (scores.empty() ? "" : " ") + std::to_string(game.table.GetPoints(p));
  return scores;
}

// The hand a table plays and whether its cards are dealt.
int32_t HandNumber(const SpadesGame& game) { return game.table.handNumber; }
int32_t HandNumber(const HeartsGame& game) { return game.table.handNumber; }
bool InPlay(const SpadesGame& game) { return game.table.trickNumber >= 1; }
bool InPlay(const HeartsGame& game) { return game.table.trickNumber >= 1; }
// Euchre counts no hands: they are counted here as their deals end, from
// 1 again with each game (every side's points 0 before its first deal).
int32_t gEuchreHand = 0;
bool gEuchreDealt = false;
int32_t HandNumber(const EuchreGame& game) {
  const bool dealt = game.table.dealDone != 0;
  bool fresh = !dealt;
  for (const EuchreSeat& s : game.table.seats) fresh = fresh && s.points == 0;
  if (fresh) gEuchreHand = 0;
  if (dealt && !gEuchreDealt) ++gEuchreHand;
  gEuchreDealt = dealt;
  return gEuchreHand;
}
bool InPlay(const EuchreGame& game) { return game.table.dealDone != 0; }

// Pinochle: the hands of a game, and the totals (one per player).
int32_t HandNumber(const PinochleGame& game) { return game.table.handNumber; }
bool InPlay(const PinochleGame& game) { return game.table.trickNumber >= 1; }
std::string FinalScores(const PinochleGame& game) {
  std::string scores;
  for (int32_t p = 0; p < game.Players(); ++p)
    scores += (scores.empty() ? "" : " ") + std::to_string(game.table.Seat(p).totalScore);
  return scores;
}

// Cribbage: the hands of a game and its scores.
int32_t HandNumber(const CribbageGame& game) { return game.table.handsDealt; }
bool InPlay(const CribbageGame& game) { return game.table.At(0).hand.size > 0; }
std::string FinalScores(const CribbageGame& game) {
  return std::to_string(game.table.At(0).score) + " " + std::to_string(game.table.At(1).score);
}
// Gin Rummy: the hands are counted here as they are dealt, from 1 again
// after each game.
int32_t gGinHand = 0;
bool gGinDealt = false, gGinOverSeen = false;
int32_t HandNumber(const GinGame& game) {
  const bool dealt = game.table.phase != gin::kBetweenHands;
  if (dealt && !gGinDealt) gGinHand = gGinOverSeen ? 1 : gGinHand + 1;
  if (dealt && !gGinDealt) gGinOverSeen = false;
  gGinDealt = dealt;
  return gGinHand;
}
bool InPlay(const GinGame& game) { return game.table.phase != gin::kBetweenHands; }
bool GinGameOver(const GinGame& game) {
  const bool over = game.handScored && game.lastResult.gameOver;
  if (over) gGinOverSeen = true;
  return over;
}
std::string FinalScores(const GinGame& game) {
  return std::to_string(game.table.seats[0].scores.gameTotal) + " " +
         std::to_string(game.table.seats[1].scores.gameTotal);
}

// Bridge: the deals are counted here as they come, from 1 again after each
// rubber; the rubber's totals by side (North-South, East-West).
int32_t gBridgeHand = 0;
uint16_t gBridgeDeals = 0;
bool gBridgeOverSeen = false;
int32_t HandNumber(const BridgeGame& game) {
  const uint16_t deals = game.match.GetDealCount();
  if (deals != gBridgeDeals) {
    gBridgeDeals = deals;
    gBridgeHand = gBridgeOverSeen ? 1 : gBridgeHand + 1;
    gBridgeOverSeen = false;
  }
  return gBridgeHand;
}
bool InPlay(const BridgeGame& game) { return game.match.GetDealCount() > 0; }
bool BridgeRubberOver(const BridgeGame& game) {
  const BridgeRubber* rubber = game.match.GetCurrentRubber();
  const bool over = rubber && rubber->IsOver();
  if (over) gBridgeOverSeen = true;
  return over;
}
// The totals, then every row of the rubber's score sheet as North-South
// see it (label, North-South's entry, East-West's).
std::string FinalScores(const BridgeGame& game) {
  const BridgeRubber* rubber = game.match.GetCurrentRubber();
  if (!rubber) return "";
  const BridgeSide ns = BridgeSeat::North.GetSide();
  std::string scores = std::to_string(rubber->GetTotalScore(ns)) + " " +
                       std::to_string(rubber->GetTotalScore(ns.GetOther())) + " |";
  const BridgeScoreSheetView sheet = MakeScoreSheetView(rubber, ns);
  for (int32_t row = 0; row < BridgeScoreSheetView::kRows; ++row)
    scores += " " + sheet.labels[row] + "=" + sheet.we[row] + "/" + sheet.they[row] + ";";
  return scores;
}
uint32_t gBridgeSeed = 1000;
uint32_t NextBridgeSeed() { return ++gBridgeSeed; }

template <typename CardGame>
void ObserveTrickTable(CardGame* game, bool over, int32_t seats = 4) {
  if (!game || !gZARN) {
    gTrick = TrickSeen();
    return;
  }
  if (!gTrick.tableShown && gZARN->GetNextComputerIndex() >= 0 && game->Character(0)) {
    gTrick.tableShown = true;
    std::string table = "TABLE " + std::to_string(gZARN->GetMyIndex());
    for (int32_t s = 0; s < seats; ++s) {
      BoardCharacter* c = game->Character(s);
      table += "|" + (c ? c->GetName() : std::string());
    }
    Report(table);
    if (gAutoPlay) gBackend->SetClockRate(AutoPlayClockRate());
  }
  const int32_t hand = HandNumber(*game);
  if (hand != gTrick.hand && InPlay(*game)) {
    gTrick.hand = hand;
    Report("HAND " + std::to_string(gTrick.hand));
  }
  // The end of a game and the start of the next (the ready step may pass
  // within one frame, so the hands tell).
  if (over && !gTrick.over) {
    gTrick.over = true;
    gTrick.ended = true;
    Report("GAMEOVER " + FinalScores(*game));
  }
  if (!over && gTrick.over) gTrick.over = false;
  if (gTrick.ended && !over && hand == 1 && InPlay(*game)) {
    gTrick.ended = false;
    Report("NEWGAME");
  }
  for (int32_t s = 0; s < seats; ++s) {
    const int32_t left = gZARN->IsPlayerLeft(s);
    if (left == gTrick.left[s]) continue;
    gTrick.left[s] = left;
    BoardCharacter* c = game->Character(s);
    if (left) Report("LEFT " + std::to_string(s) + " " + (c ? c->GetName() : std::string()));
  }
}

// The Pinochle table, and its game type once it is set up:
//   PINOCHLE <type>
bool gPinochleTypeShown = false;
void ObservePinochle(PinochleGame& game) {
  ObserveTrickTable(&game, pinochle::TargetReached(game.table));
  if (!gPinochleTypeShown && gTrick.tableShown) {
    gPinochleTypeShown = true;
    Report("PINOCHLE " + std::to_string(game.table.gameType));
  }
}

// The library's trace lines since the last frame, reported; the rest of
// the trace is dropped (it is captured only to be read here).
void ReportLibraryTrace() {
  for (std::string& line : StopDebugCapture()) {
    if (line.rfind("NETLIB: ", 0) != 0) continue;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    Report(line);
  }
  StartDebugCapture();
}

class PeerGame : public Game {
 public:
  void StartRoom(int32_t number) override {
    Game::StartRoom(number);
    Report("ROOM " + std::to_string(GetRoomNumber()));
  }
  bool DoFrame() override {
    const bool ran = Game::DoFrame();
    if (!ran) return false;
    for (std::string c; !(c = ReadCommand()).empty();) RunCommand(c);
    ReportLibraryTrace();
    ObserveBoxes();
    ObserveChat();
    ObserveTable();
    if (SpadesGame* spades = TheSpadesGame())
      ObserveTrickTable(spades, spades::IsGameOver(spades->table));
    else if (HeartsGame* hearts = TheHeartsGame())
      ObserveTrickTable(hearts, hearts::IsGameOver(hearts->table));
    else if (EuchreGame* euchre = TheEuchreGame())
      ObserveTrickTable(euchre, euchre->table.gameOver != 0);
    else if (PinochleGame* pinochle = ThePinochleGame())
      ObservePinochle(*pinochle);
    else if (CribbageGame* cribbage = TheCribbageGame())
      ObserveTrickTable(cribbage, cribbage->table.gameOver != 0, 2);
    else if (GinGame* gin = TheGinGame())
      ObserveTrickTable(gin, GinGameOver(*gin), 2);
    else if (BridgeGame* bridge = TheBridgeGame())
      ObserveTrickTable(bridge, BridgeRubberOver(*bridge));
    else
      gTrick = TrickSeen();
    return true;
  }
};

class PeerHooks : public NetworkHooks {
 public:
  kivGame* CreateGame() override { return new PeerGame(); }
  // Called while a message box waits: the box is reported and answered.
  void SessionKeepAlive() override {
    NetworkHooks::SessionKeepAlive();
    ObserveBoxes();
  }
};

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// The user folder: the settings file and the one player, signed in again
// at start.
bool PrepareUserFolder(const std::string& name, bool autoPlay) {
  const char* home = std::getenv("VARDEK_HOME");
  if (!home) return false;
  std::filesystem::create_directories(home);
  std::string ini = "[Settings]\r\nMaximizeWindow=0\r\nConfirmQuit=0\r\nLastLogin=" + name +
                    "\r\nZARNRemoteDebug=0\r\n";
  if (autoPlay) ini += "ZARNAutoPlay=1\r\nZARNStateSpacing=50\r\n";
  // NETGAME_PEER_TRACE=1: the trace lines go to DEBUGLOG.TXT (by hand).
  if (const char* trace = std::getenv("NETGAME_PEER_TRACE"); trace && trace[0] == '1')
    ini += "DebugStringToFile=1\r\n";
  UserProfile player;
  InitProfileDefaults(player, 9000);
  player.SetUserName(name);
  player.picture = 3;
  if (autoPlay) {
    player.gameSpeed = 0;
    player.soundEffects = 0;
    player.characterSpeech = 0;
  }
  // NETGAME_PEER_PINOCHLE_TYPE=n: the Pinochle game type on the settings
  // page (the set-up dialog offers it first).
  if (const char* type = std::getenv("NETGAME_PEER_PINOCHLE_TYPE"))
    if (uint8_t* block = player.GameBlock(PinochleGame::kGameBlock))
      block[PinochleGame::kTypeOffset] = static_cast<uint8_t>(std::atoi(type));
  player.SetFileName("user0.log");
  return WriteFile(std::filesystem::path(home) / "VARDEK.INI",
                   std::vector<uint8_t>(ini.begin(), ini.end())) &&
         WriteFile(std::filesystem::path(home) / "user0.log", player.ToBytes());
}

}  // namespace

int main(int argc, char** argv) {
  setvbuf(stdout, nullptr, _IOLBF, 0);
  const bool autoPlay = argc > 2 && std::string(argv[2]) == "-autoplay";
  gAutoPlay = autoPlay;
  const int first = autoPlay ? 3 : 2;
  if (argc <= first || !PrepareUserFolder(argv[1], autoPlay)) {
    std::fprintf(stderr, "usage: VARDEK_HOME=folder netgame_peer NAME [-autoplay] OPTIONS...\n");
    return 2;
  }
  // The program's random numbers start from a seed made from the player's
  // name, not the clock, so the same peers deal and choose alike each run.
  SetFixedClockSeed(enginetest::SeedFromName(argv[1]));
  auto backend = std::make_unique<RealTimeBackend>();
  gBackend = backend.get();
  plat::Install(std::move(backend));
  InstallGame();
  AddNetworkGame({"Counter", kCounterRoom}, MakeCounterZARN);
  SetRoomMaker(kCounterRoom, MakeRoomCounter);
  static PeerHooks hooks;
  SetHooks(&hooks);
  StartDebugCapture();
  TableZARN::SetRecordObserver(&OnRecord);
  TableZARN::SetSendHook(&DamageRecord);
  if (autoPlay) SpadesGame::SetShuffleHook(&StackDeal);
  // Each deal of a Bridge table this machine deals has a seed of its own.
  if (autoPlay) BridgeGame::SetSeedSource(&NextBridgeSeed);
  std::string line;
  for (int i = first; i < argc; ++i) line += std::string(i > first ? " " : "") + argv[i];
  const int result = WinMain(line.c_str());
  plat::Uninstall();
  return result;
}
