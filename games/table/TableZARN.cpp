/*
 * Joins a network session to a card table in one object. Calls from the game go through to the
 * session with neutral answers when there is none, while records and player messages from the
 * session are checked here before the derived adapter passes them to the game. Seats share their
 * numbers with network players, so whether a player is present decides which machine may move for
 * a seat. Constructing the object makes it the tables' current session, and detaching or
 * destroying it ends that.
 */
#include "games/table/TableZARN.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/Window.h"
#include "network/SessionEnvironment.h"
#include "network/ZARN.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"

namespace {

constexpr uint32_t kNoticeFlags = plat::MB_TASKMODAL | plat::MB_ICONWARNING;
constexpr int32_t kLeaverSituation = 47;
constexpr const char* kAutoPlaySetting = "ZARNAutoPlay";

TableZARN::RecordObserver gObserver = nullptr;
TableZARN::SendHook gSendHook = nullptr;

// Player numbers pass unchanged between the two interfaces, and FirstPlayingPlayer and
// PlayingCount each walk one of these ranges, so both must be equal.
static_assert(TableNetwork::kPlayerSlots == ZARN::kSlots);

}  // namespace

void TableZARN::SetRecordObserver(RecordObserver observer) { gObserver = observer; }
void TableZARN::SetSendHook(SendHook hook) { gSendHook = hook; }

TableZARN::TableZARN(ZARN* s, int32_t seatCount) : GameZARN(s), seats(seatCount) {
  // From here TableNetworkSession() is non-null and the games take their network branches.
  SetTableNetwork(this);
}

TableZARN::~TableZARN() {
  // The check keeps a session installed after this one in place when the older adapter goes away.
  if (TableNetworkSession() == this) SetTableNetwork(nullptr);
}

void TableZARN::Observe(RecordEvent event, const GameStateRecord& record) {
  if (gObserver) gObserver(event, record.StateNumber(), record.Bytes(), record.Size());
}

void TableZARN::AdvanceState() {
  if (session) session->AdvanceStateNumber();
}

// --- TableNetwork ------------------------------------------------------------------

int32_t TableZARN::LocalPlayer() const { return session ? session->GetMyIndex() : 0; }

int32_t TableZARN::PlayerCount() const { return session ? session->GetPlayerCount() : 0; }

bool TableZARN::IsPresent(int32_t player) const {
  return session && session->IsPlayerPresent(player) && !session->IsPlayerLeft(player);
}

std::string TableZARN::PlayerName(int32_t player) const {
  return session ? session->GetPlayerName(player) : "";
}

int32_t TableZARN::NextComputerIndex() const {
  return session ? session->GetNextComputerIndex() : -1;
}

void TableZARN::SetNextComputerIndex(int32_t index) {
  if (!session) return;
  // Only -1 (not set up) or a computer character is ever kept.
  session->SetNextComputerIndex(index >= -1 && index < kComputerCharacters ? index : 0);
}

int32_t TableZARN::StateNumber() const { return session ? session->GetStateNumber() : 0; }

void TableZARN::SendNewState(const uint8_t* bytes, size_t size) {
  // The size must be exactly the game's record size; anything else is dropped unsent.
  if (!session || size != static_cast<size_t>(GetStateSize())) return;
  GameStateRecord* record = NewState();
  if (!record) return;
  record->CopyFrom(bytes, size);
  // The observer runs before the hook, so it sees the record as the game built it, while the
  // session sends whatever the hook left.
  Observe(RecordEvent::kSent, *record);
  if (gSendHook) gSendHook(record->Bytes(), record->Size());
  session->SendNewState(*record);
  DeleteState(record);
}

void TableZARN::SendPicture(int32_t picture) { AnnouncePicture(picture); }

void TableZARN::OpenChat(int32_t x, int32_t y, int32_t rows) {
  if (session) session->OpenChat(x, y, rows);
}

void TableZARN::KeepChatClearOf(const plat::Rect& area) {
  if (session) session->KeepChatClearOf(area);
}

void TableZARN::PlaceChatBalloon(int32_t player, int32_t x, int32_t y, int32_t style) {
  if (session) session->PlaceChatBalloon(player, x, y, style);
}

void TableZARN::SeatReady(int32_t seat) { PlayerReady(seat, nullptr); }

void TableZARN::SendReady() { SendPlayerReady(); }

bool TableZARN::AutoPlay() const {
  return gApplication && gApplication->settings &&
         gApplication->settings->GetInt(kAutoPlaySetting, 0) == 1;
}

// --- Seats and machines ------------------------------------------------------------

bool TableZARN::IsPlayingSeat(int32_t player) const {
  return player >= 0 && player < seats && IsPresent(player);
}

int32_t TableZARN::MachineFor(int32_t seat) const {
  // With player 2 gone and players 0 and 1 playing, seat 2 is moved by machine 0. Negative seats
  // also fall through to the first machine still playing, and the result is -1 when nobody plays.
  return IsPlayingSeat(seat) ? seat : FirstPlayingPlayer();
}

int32_t TableZARN::PlayingCount() const {
  int32_t n = 0;
  for (int32_t p = 0; p < ZARN::kSlots; ++p) n += IsPresent(p) ? 1 : 0;
  return n;
}

// --- Records -----------------------------------------------------------------------

void TableZARN::PredictNextState(const GameStateRecord& received, GameStateRecord& out) {
  // MoveOffset() counts from the start of the record, but the offset passed on counts from the end
  // of the header.
  PredictWithMove(received, out, MoveOffset() - GameStateRecord::kHeaderSize, MoveSize());
}

int32_t TableZARN::CheckState(const GameStateRecord& record) {
  if (!session || !GameExists() || record.Size() != static_cast<size_t>(GetStateSize())) return 0;
  // Stays -1, meaning no move, unless the game's check names a seat; the sender is then not
  // compared with anyone.
  int32_t seat = -1;
  if (!CheckRecord(record, seat)) {
    session->LogAndForward("*** %s: state %ld of player %d is not a state of this game\n",
                           GameName(), static_cast<long>(record.StateNumber()), record.Player());
    return 0;
  }
  // A move counts only from the machine that must make it.
  const int32_t actor = seat != -1 ? MachineFor(seat) : -1;
  if (seat != -1 && record.Player() != actor) {
    session->LogAndForward("*** %s: a move of seat %d from player %d dropped (player %d acts)\n",
                           GameName(), seat, record.Player(), actor);
    return 0;
  }
  return 1;
}

// --- Players -----------------------------------------------------------------------

int32_t TableZARN::PlayerReady(int32_t player, Message* message) {
  if (!GameExists() || player < 0 || player >= seats) return 0;
  // A null message marks a call made on this machine, from SeatReady or PlayerLeft. Those also
  // speak for computer seats and players who left, so only real messages need a playing sender.
  if (message && !IsPlayingSeat(player)) {
    if (session)
      session->LogAndForward("*** %s: a ready message from player %d dropped\n", GameName(),
                             player);
    return 0;
  }
  return MarkSeatReady(player);
}

void TableZARN::SetPlayerAttributes(int32_t player, Message& message) {
  if (!IsPlayingSeat(player)) {
    if (session)
      session->LogAndForward("*** %s: attributes from player %d dropped\n", GameName(), player);
    return;
  }
  const int32_t picture = ReadPicture(message);
  BoardCharacter* c = GameExists() ? SeatCharacter(player) : nullptr;
  // A negative picture leaves the character as it was.
  if (c && picture >= 0) c->SetPicture(picture);
}

void TableZARN::Notify(const std::string& text) {
  if (session) session->Environment().Notify(text, GameName(), kNoticeFlags);
}

int32_t TableZARN::PlayerLeft(int32_t p) {
  if (!session || p < 0 || p >= ZARN::kSlots) return 1;
  // Null for a player number beyond the table's seats or while no game exists; there is then
  // nobody to replace, and marking him as left is enough.
  BoardCharacter* seat = p < seats && GameExists() ? SeatCharacter(p) : nullptr;
  if (!seat) {
    session->SetPlayerLeft(p, 1);
    return 1;
  }
  // A second notice for a seat a computer took over already.
  if (session->IsPlayerLeft(p) && !seat->IsPerson()) return 1;
  // The index, the acting player and the shared turn are read before the player is marked as left,
  // because that mark can hand his turn to another machine and hide that he was the one to act.
  int32_t next = session->GetNextComputerIndex();
  const int32_t acting = GetPlayerToMove();
  const bool shared = InSharedTurn() != 0;
  const bool creatorBeforeSetUp = p == acting && next == -1;
  session->SetPlayerLeft(p, 1);
  if (creatorBeforeSetUp) {
    Notify("The game creator has left the game before setting it up.");
    SetUpWithoutCreator(p);
    // Without replacement the work ends here, since the set-up has already seated computers
    // wherever nobody plays.
    if (!ReplacesLeavingCreator()) return 1;
    // The set-up may have changed the index, so the value read earlier is stale.
    next = session->GetNextComputerIndex();
  }
  const int32_t character = next >= 0 && next < kComputerCharacters ? next : 0;
  // Must be read before SetPlayerName below puts the computer's name in its place.
  const std::string leaver = session->GetPlayerName(p);
  const std::string computer = Game::GetComputerName(character);
  // The seat pointer is used again further down, so seating the computer must keep the same
  // character object alive.
  SeatComputer(p, character, computer.c_str());
  // Wraps to 0 after the last character. Every machine takes the same step, so the next leaver
  // gets the same replacement everywhere.
  session->SetNextComputerIndex((character + 1) % kComputerCharacters);
  session->SetPlayerName(p, computer.c_str());
  // The leaver is already marked as left and no longer counts, so 1 means a single person remains.
  if (PlayingCount() == 1) seat->MarkChangeable();
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
  char text[200];
  // LeftText() must hold exactly two %s, leaver first; a notice too long for the buffer is cut.
  std::snprintf(text, sizeof text, LeftText(), leaver.c_str(), computer.c_str());
  Notify(text);
  // The computer is ready at once. If the table waited only for this seat, that ends the shared
  // turn and no owed move is left to resume.
  if (PlayerReady(p, nullptr)) return 1;
  seat->Speak(kLeaverSituation, nullptr);
  // IsMyMove() is asked after the leaver is marked, so it reflects the machine that has taken over
  // his turn. A shared turn has no single mover, and a creator's missing set-up was dealt with
  // above.
  if (!shared && !creatorBeforeSetUp && p == acting && IsMyMove()) ResumeAfterLeaver();
  return 1;
}

void TableZARN::Detach() {
  // The object may outlive this call, but the games stop seeing a network game now.
  if (TableNetworkSession() == this) SetTableNetwork(nullptr);
}
