/*
 * Runs the table of a game room: its seats, the blinking turn plaque, idle chatter, the
 * background, the win animation and the save commands. Players appear in three places that must
 * agree: the `seats` records, the characters in `persons` and `computers`, and the game's
 * signed-in slots. StoreSeatSettings carries a record to its character and on to slots and
 * profile, SetSeatFromCharacter goes the other way, and SyncSignedInPlayers corrects the slots
 * from the seated persons. DoFrame acts on the chatter and blink times, and NoteDue announces the
 * same times. The hooks and the activity time are file-wide and outlast a room.
 */
#include "shell/BoardRoom.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iterator>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "platform/Backend.h"
#include "shell/ProfileTables.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/Plaque.h"

namespace {

constexpr int32_t kSpaceBackground = 4025;
// The cabin's backgrounds by season: winter, spring, summer, fall.
constexpr int32_t kCabinBackgrounds[] = {4052, 4050, 4051, 4049};
// Pictures the reduced-resources mode still shows as they are.
constexpr int32_t kKeptReducedPictures[] = {4056, 1033};
constexpr int32_t kMarkerOffsetMirrored = 84;
constexpr int32_t kMarkerOffset = 2;
constexpr int32_t kMarkerOffsetY = 70;

// Shared by successive rooms: neither the constructor nor the destructor touches it, so a new room
// goes on counting from the last activity noted.
uint32_t gLastActivityTime = 0;
BoardRoom::WinAnimationFactory gWinAnimationFactory = nullptr;
BoardRoom::PlayersLinesSource gPlayersLinesSource = nullptr;
BoardRoom::EjectPlayerHook gEjectPlayerHook = nullptr;
BoardRoom::DateSource gDateSource = nullptr;
BoardRoom::BoardSaveFactory gBoardSaveFactory = nullptr;

// Without a backend time stands still at 0.
uint32_t NowMs() { return plat::HasBackend() ? plat::Get().Milliseconds() : 0; }

LocalDate CalendarToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // A failed conversion gives a default LocalDate; SeasonFor clamps the month, so such a date
  // still yields a valid season.
  if (!localtime_r(&now, &local)) return LocalDate{};
  return LocalDate{local.tm_mon + 1, local.tm_mday};
}

LocalDate Today() { return gDateSource ? gDateSource() : CalendarToday(); }

int32_t CurrentRoomNumber() {
  Game* game = TheGame();
  return game ? game->GetRoomNumber() : -1;
}

int32_t LocationRoom() {
  Game* game = TheGame();
  return game ? game->GetLocationRoom() : kRoomMainLobby;
}

bool InNetworkSession() { return gZARN != nullptr; }

// Removes signed-in slot `slot`: the following slots move up by one (each
// renumbered) and the last slot becomes empty.
void RemoveSignedInSlot(SignedInPlayer* players, int32_t slot) {
  // The argument is the first slot to overwrite, so `slot` must lie in 0..kSignedInSlots - 1.
  // Copying brings the old index along, which is why each moved slot is numbered again.
  for (int32_t i = slot; i + 1 < kSignedInSlots; ++i) {
    players[i] = players[i + 1];
    players[i].index = static_cast<uint8_t>(i);
  }
  players[kSignedInSlots - 1].Empty(kSignedInSlots - 1);
}

void WriteSlot(SignedInPlayer& slot, const std::string& name, uint8_t picture) {
  // Leaves `index` and `skill` as they were; a caller that needs another index sets it afterwards.
  slot.SetName(name);
  slot.picture = picture;
  slot.kind = SignedInPlayer::kPerson;
}

}  // namespace

// --- Construction ------------------------------------------------------------------

BoardRoom::BoardRoom() : sound(std::make_unique<kivSound>()), sound2(std::make_unique<kivSound>()) {
  // The order matters: SetBackground reads both `roomNumber` and `season`, so both must be set
  // before it runs.
  roomNumber = CurrentRoomNumber();
  ComputeSeason();
  Game* game = TheGame();
  SetBackground(game ? game->GetBackground() : 0);
  Sounder* sounder = gApplication ? gApplication->sounder : nullptr;
  if (IsProfileGameRoom(roomNumber) && game && game->GetMusicOn() && sounder)
    sounder->PlayMusic(game->GetMusicSelection());
  for (int32_t i = 0; i < kSeats; ++i) {
    seats[i].Empty(i);
    seats[i].sameSkillForAll = 0;
  }
  lastBlinkTime = 0;
  SetCurrentSeatRoster(this);
}

BoardRoom::~BoardRoom() {
  // The save controller and the win animation were made with a reference to this room, so they go
  // first, while the rest of the room is still there.
  boardSave.reset();
  winAnimation.reset();
  sound.reset();
  sound2.reset();
  DeleteOwned(turnMarker);
  persons.clear();
  computers.clear();
  // Another room may have registered itself as the roster by now; only this room's own
  // registration is withdrawn.
  if (CurrentSeatRoster() == this) SetCurrentSeatRoster(nullptr);
  if (gApplication && gApplication->sounder) gApplication->sounder->StopMusic();
}

// --- kivRoom -----------------------------------------------------------------------

void BoardRoom::Init() {
  kivRoom::Init();
  // A second Init keeps the marker already made, and a room that is no game room gets none. The
  // marker starts hidden until PlaceTurnMarker is given a character.
  if (!IsGameRoom(roomNumber) || turnMarker) return;
  kivPlane* plane = GetPlane(0);
  if (!plane) return;
  MakeOwned(turnMarker);
  turnMarker->SetView(kTurnMarkerView);
  turnMarker->SetCel(0);
  turnMarker->SetPlane(plane);
  turnMarker->Init();
  turnMarker->SetPriority(kTurnMarkerPriority);
  turnMarker->Hide();
}

int32_t BoardRoom::HandleEvent(kivEvent& event) {
  // The click that ends the animation is not swallowed: it still goes on to the base room.
  if (event.type == kivEvent::kMouseDown && winAnimation && winAnimation->IsRunning())
    winAnimation->End();
  return kivRoom::HandleEvent(event);
}

void BoardRoom::DoFrame() {
  IdleChatter(0);
  // A seat deleted by its game leaves the lists; its blink ends with it.
  if (turnCharacter && !IsSeated(turnCharacter)) turnCharacter = nullptr;
  uint32_t now = NowMs();
  // The unsigned difference stays right when the millisecond counter wraps. `blinkLit` holds the
  // state to show at the next blink, not the one showing now, so it is applied first and flipped
  // after.
  if (now - lastBlinkTime > kBlinkMs && turnCharacter) {
    turnCharacter->SetPlaqueLit(blinkLit != 0);
    blinkLit = !blinkLit;
    lastBlinkTime = now;
  }
  kivRoom::DoFrame();
}

void BoardRoom::NoteDue(kivDue& due) {
  // Both compare the live clock, read during the pass, with their time: the
  // first pass that starts at or after it acts. The pass of the tick that
  // holds the time may start before it, change nothing and cost a second
  // wake-up the tick after.
  if (IsWaitingForUser())
    due.AtPassStart(gLastActivityTime + kIdleChatterMs + 1);
  // The extra 1 matches the strict comparison in DoFrame: with a period of 500 and a last blink at
  // 1000, 1500 is still too early and 1501 acts. Change one and the other must follow.
  if (turnCharacter) due.AtPassStart(lastBlinkTime + kBlinkMs + 1);
  kivRoom::NoteDue(due);
}

// --- SeatRoster --------------------------------------------------------------------

void BoardRoom::SeatRightClick(BoardCharacter* seat) {
  // Ejecting applies only to persons in a network session; the hook receives the name, not the
  // seat number.
  if (!seat || !InNetworkSession() || !seat->IsPerson()) return;
  if (gEjectPlayerHook) gEjectPlayerHook(seat->GetName());
}

void BoardRoom::SeatRestored(BoardCharacter*, int32_t) {}

bool BoardRoom::GetPlayerRecord(uint8_t* record, int32_t seat) {
  // False also when the room has no save controller, in which case `record` is left untouched.
  return boardSave && boardSave->GetPlayerRecord(record, seat);
}

// --- Game-room operations ----------------------------------------------------------

int32_t BoardRoom::IsWaitingForUser() { return 0; }
// An answer of 0 leaves the character free to be picked by PickChatterer.
int32_t BoardRoom::IsChatterBlocked(BoardCharacter*) { return 0; }
void BoardRoom::SetCardBack(int32_t) {}
void BoardRoom::SetCardFaceSet(int32_t) {}
void BoardRoom::SaveRestore(int32_t) {}

void BoardRoom::WriteSavePlayers() {
  // RunFileCommand calls this for each of its modes, so opening and reverting clear the
  // controller's player records as well as saving does.
  if (boardSave) boardSave->ClearPlayerRecords();
}

void BoardRoom::SaveGameState() {}
void BoardRoom::RestoreGameState() {}
void BoardRoom::ShowStandings() {}
void BoardRoom::SettingsChanged() {}
void BoardRoom::NewGame() {}

void BoardRoom::RemoveSeat(int32_t seat) {
  if (seat < 0 || seat >= kSeats) return;
  SignedInPlayer& record = seats[seat];
  // Only name, kind and picture are cleared here; the skill fields stay in the record and travel
  // with it.
  record.SetName("");
  record.kind = SignedInPlayer::kEmpty;
  record.picture = SignedInPlayer::kNoPicture;
  // Swaps the emptied record down past the occupied ones behind it, renumbering both at each step.
  // Removing seat 0 of Ann, Bob, Cid gives Bob, Cid, empty with indices 0, 1, 2. The walk stops at
  // the first empty seat, so records beyond a gap keep their places.
  for (int32_t i = seat; i + 1 < kSeats && seats[i + 1].kind != SignedInPlayer::kEmpty; ++i) {
    std::swap(seats[i], seats[i + 1]);
    seats[i].index = static_cast<uint8_t>(i);
    seats[i + 1].index = static_cast<uint8_t>(i + 1);
  }
}

void BoardRoom::LoadSeats() {}
void BoardRoom::PlayersLineUpdated(int32_t) {}
void BoardRoom::RefreshSeatOptions(int32_t) {}
void BoardRoom::ApplySeats() {}
void BoardRoom::PlayersDialogClosed() {}
void BoardRoom::ShowSeatSettings(int32_t) {}
void BoardRoom::ApplySeatSettings(int32_t) {}
void BoardRoom::RemoveSeatSettings(int32_t) {}
// While this gives nonzero, RunFileCommand opens or reverts without asking, as there is no game to
// lose.
int32_t BoardRoom::IsPreGame() { return 1; }

// --- Idle chatter and turns --------------------------------------------------------

void BoardRoom::IdleChatter(int32_t reset) {
  uint32_t now = NowMs();
  // A reset only restarts the wait; nobody speaks on that call.
  if (reset) {
    gLastActivityTime = now;
    return;
  }
  // Time spent not waiting for the user still counts, because this return leaves the activity time
  // alone. A room that starts waiting after a long pause may therefore chatter on its next frame
  // unless someone resets the time first.
  if (!IsWaitingForUser() || now - gLastActivityTime <= kIdleChatterMs) return;
  if (BoardCharacter* pick = PickChatterer())
    pick->DoLipSyncComplete(-1, kChatterSituation, 1.0, 1.0, nullptr, 0);
  // The wait starts over even when nobody was free to speak, so the next attempt comes a whole
  // interval later and not on the next frame.
  gLastActivityTime = now;
}

BoardCharacter* BoardRoom::PickChatterer() {
  if (computers.empty()) return nullptr;
  auto count = static_cast<int32_t>(computers.size());
  BoardCharacter* pick = computers[static_cast<size_t>(GetRandom(count))];
  // A lone character speaks even when blocked. With more, a blocked pick is
  // drawn again, but only as often as there are characters; then the first
  // free one in seat order speaks, and nobody when all are blocked, so a
  // table where everyone is busy never holds the frame.
  if (count == 1) return pick;
  for (int32_t tries = 0; tries < count; ++tries) {
    if (!IsChatterBlocked(pick)) return pick;
    pick = computers[static_cast<size_t>(GetRandom(count))];
  }
  for (BoardCharacter* seat : computers)
    if (!IsChatterBlocked(seat)) return seat;
  return nullptr;
}

void BoardRoom::SetTurnCharacter(BoardCharacter* character) {
  // Naming the same character again must not restart the blink, or frequent calls would keep the
  // plaque from ever going dark.
  if (character == turnCharacter) return;
  // Darkens all the listed seats instead of the previous turn character, whose pointer may belong
  // to a seat that is already deleted. A null character thus leaves every plaque dark.
  for (BoardCharacter* seat : computers) seat->SetPlaqueLit(false);
  for (BoardCharacter* seat : persons) seat->SetPlaqueLit(false);
  turnCharacter = character;
  if (!character) return;
  character->SetPlaqueLit(true);
  // The next blink applies "lit" once more, so a new turn's plaque stays lit for two periods
  // before it first goes dark.
  blinkLit = 1;
  lastBlinkTime = NowMs();
}

void BoardRoom::PlaceTurnMarker(BoardCharacter* character) {
  if (!turnMarker) return;
  if (!character) {
    turnMarker->Hide();
    return;
  }
  // A mirrored layout puts the marker further right: for a character at 100, 50 it goes to 184,
  // 120, otherwise to 102, 120.
  bool mirrored = (character->GetLayoutFlags() & kLayoutMirrored) != 0;
  int32_t x = character->GetX() + (mirrored ? kMarkerOffsetMirrored : kMarkerOffset);
  turnMarker->SetPosition(x, character->GetY() + kMarkerOffsetY);
  turnMarker->Show();
}

// --- Seat records ------------------------------------------------------------------

void BoardRoom::SetSeatFromCharacter(int32_t seat, BoardCharacter* character) {
  if (seat < 0 || seat >= kSeats || !character) return;
  SignedInPlayer& record = seats[seat];
  int32_t number = character->GetCharacterNumber();
  record.SetName(character->GetName());
  // The record's kind is the character number itself, narrowed to a byte; BringInLine compares it
  // with GetCharacterNumber to see whether the two still agree.
  record.kind = static_cast<uint8_t>(number);
  if (character->IsPerson())
    record.picture = static_cast<uint8_t>(character->GetPicture());
  else if (number == kEmptyCharacter)
    record.picture = SignedInPlayer::kNoPicture;
  else
    record.picture = kComputerPicture;
  record.skill = static_cast<uint8_t>(character->GetSkill());
  Game* game = TheGame();
  record.sameSkillForAll = static_cast<uint8_t>(game ? game->GetGameSeatFlag() : 0);
  record.index = static_cast<uint8_t>(seat);
}

void BoardRoom::EmptySeat(int32_t seat) {
  if (seat < 0 || seat >= kSeats) return;
  seats[seat].Empty(seat);
}

void BoardRoom::StoreSeatSettings(int32_t seat, BoardCharacter* character) {
  if (seat < 0 || seat >= kSeats || !character) return;
  const SignedInPlayer& record = seats[seat];
  // This must come before WriteSkill, which files the skill under the number of the character now
  // seated. Persons and empty seats have no computer skill to store.
  BringInLine(seat, record, character);
  if (character->IsPerson() || character->GetCharacterNumber() == kEmptyCharacter) return;
  WriteSkill(record, character);
}

void BoardRoom::WriteSkill(const SignedInPlayer& record, BoardCharacter* character) {
  Game* game = TheGame();
  if (!game || !IsProfileGameRoom(roomNumber)) return;
  // The room number is the game's row in the profile tables. The bound keeps a room without a row
  // from writing outside them.
  auto g = static_cast<size_t>(roomNumber);
  if (g >= UserProfile::kHeaderGames) return;
  // Caps the skill at 2, so a record holding 7 is stored as 2.
  uint8_t skill = std::min<uint8_t>(record.skill, 2);
  if (record.sameSkillForAll) {
    // With one skill for all, each computer character's entry for this game is overwritten,
    // including those not seated.
    game->profile.sameSkillForAll[g] = 1;
    for (size_t c = 0; c < static_cast<size_t>(kComputerCharacters); ++c)
      game->profile.computerSkill[g][c] = skill;
    return;
  }
  // With separate skills only this character's entry changes; the others keep their stored values.
  game->profile.sameSkillForAll[g] = 0;
  int32_t number = character->GetCharacterNumber();
  if (number >= 0 && number < kComputerCharacters)
    game->profile.computerSkill[g][static_cast<size_t>(number)] = skill;
}

void BoardRoom::BringInLine(int32_t seat, const SignedInPlayer& record, BoardCharacter* character) {
  int32_t kind = record.kind;
  // Already in agreement: at most a person's picture is refreshed, and neither the figure nor the
  // signed-in slots are touched.
  if (record.Name() == character->GetName() && character->GetCharacterNumber() == kind) {
    if (character->IsPerson() && static_cast<uint8_t>(character->GetPicture()) != record.picture)
      character->SetPicture(record.picture);
    return;
  }
  // Must be read before SetCharacter below turns the seat into something else.
  bool wasPerson = character->IsPerson();
  std::string leaving;
  if (kind == SignedInPlayer::kPerson) {
    character->SetPicture(record.picture);
    character->SetPersonName(record.Name());
    character->SetName(character->GetPersonName());
    TakeSignedInSlot(record, seat, wasPerson);
  } else if (wasPerson && kind == SignedInPlayer::kEmpty) {
    // The name is copied while the character still bears it. Only a person whose seat becomes
    // empty is signed out here; one replaced by a computer character keeps his slot until
    // SyncSignedInPlayers finds him no longer seated.
    leaving = character->GetName();
  }
  // A record of no known kind seats nobody rather than an arbitrary figure.
  bool known = kind == SignedInPlayer::kPerson || kind == SignedInPlayer::kEmpty ||
               kind < kComputerCharacters;
  character->SetCharacter(known ? kind : kEmptyCharacter, true);
  if (!known || kind == SignedInPlayer::kEmpty)
    character->Hide(true);
  else
    character->Show();
  if (leaving.empty()) return;
  Game* game = TheGame();
  if (!game) return;
  for (int32_t i = 0; i < kSignedInSlots; ++i) {
    // Slots are found by name, not by seat number. The search ends at the first match, since
    // removal shifts the following slots under the loop.
    if (game->players[i].Name() != leaving) continue;
    RemoveSignedInSlot(game->players, i);
    break;
  }
}

void BoardRoom::TakeSignedInSlot(const SignedInPlayer& record, int32_t seat, bool wasPerson) {
  Game* game = TheGame();
  if (!game) return;
  std::string name = record.Name();
  int32_t slot = -1;
  if (wasPerson) {
    // One person replacing another takes over the slot with the seat's number, clamped to the
    // table, whatever name it held.
    slot = std::clamp(seat, 0, kSignedInSlots - 1);
  } else {
    for (int32_t i = 0; i < kSignedInSlots && slot < 0; ++i) {
      // A name met before any empty slot is already signed in: `slot` stays -1 and nothing is
      // written, which avoids a duplicate. A full table also leaves -1, and the newcomer gets no
      // slot.
      if (game->players[i].Name() == name) break;
      if (game->players[i].Name().empty()) slot = i;
    }
  }
  if (slot < 0) return;
  WriteSlot(game->players[slot], name, record.picture);
  game->players[slot].index = static_cast<uint8_t>(seat);
}

bool BoardRoom::IsSeated(const BoardCharacter* character) const {
  // Compares addresses only and never follows the pointer, so DoFrame may ask about a character
  // that has already been deleted.
  return std::find(persons.begin(), persons.end(), character) != persons.end() ||
         std::find(computers.begin(), computers.end(), character) != computers.end();
}

bool BoardRoom::HasSeatedPerson(const std::string& name) const {
  return std::any_of(persons.begin(), persons.end(),
                     [&name](const BoardCharacter* seat) { return seat->GetName() == name; });
}

void BoardRoom::SyncSignedInPlayers() {
  Game* game = TheGame();
  // In a network session the signed-in slots are left as they are.
  if (!game || InNetworkSession()) return;
  SignedInPlayer* players = game->players;
  for (int32_t i = 0; i < kSignedInSlots; ++i) {
    std::string name = players[i].Name();
    if (name.empty() || HasSeatedPerson(name)) continue;
    // Closes the gap within the run of filled slots. With Ann, Bob, Cid and only Bob gone, i is 1
    // and end is 2: Cid moves to slot 1 and slot 2 is emptied. Each restart has removed one name,
    // so the scan comes to an end.
    int32_t end = i;
    while (end + 1 < kSignedInSlots && !players[end + 1].Name().empty()) ++end;
    for (int32_t j = i; j < end; ++j) {
      players[j] = players[j + 1];
      players[j].index = static_cast<uint8_t>(j);
    }
    players[end].Empty(end);
    // The scan starts again; from the first slot, so that a name moved
    // into it is checked too.
    i = -1;
  }
  // The second pass signs in seated persons who have no slot. It runs after the removals so that
  // the slots they freed can be used; when none is free, the person is left out.
  for (const BoardCharacter* seat : persons) {
    std::string name = seat->GetName();
    bool held = std::any_of(players, players + kSignedInSlots,
                            [&name](const SignedInPlayer& p) { return p.Name() == name; });
    if (held) continue;
    for (int32_t i = 0; i < kSignedInSlots; ++i) {
      if (!players[i].Name().empty()) continue;
      WriteSlot(players[i], name, static_cast<uint8_t>(seat->GetPicture()));
      break;
    }
  }
}

int32_t BoardRoom::FindPlayersLine(int32_t seat) const {
  if (!gPlayersLinesSource) return seat;
  std::vector<int32_t> lines = gPlayersLinesSource();
  auto found = std::find(lines.begin(), lines.end(), seat);
  return found == lines.end() ? seat : static_cast<int32_t>(found - lines.begin());
}

// --- Background --------------------------------------------------------------------

int32_t BoardRoom::SeasonFor(int32_t cabinSeason, const LocalDate& date) {
  // Results run 0 winter, 1 spring, 2 summer, 3 fall. Settings 2 to 5 fix the season whatever the
  // date; others go by the date.
  if (cabinSeason >= 2 && cabinSeason <= 5) return cabinSeason - 2;
  int32_t month = std::clamp(date.month, 1, 12);
  // December 21 to March 20 winter, then a season a quarter, each changing
  // on the 21st day of its month.
  int32_t result = (month % 12) / 3;  // winter Dec-Feb, spring Mar-May, ...
  // Before the 21st of a changing month the previous season still holds. March 10 starts as 1 and
  // becomes (1 + 3) % 4 = 0, winter; December 5 starts as 0 and becomes 3, fall.
  if (month % 3 == 0 && date.day < 21) result = (result + 3) % 4;
  // Setting 1 turns the year by half, so a winter date gives 2, summer.
  if (cabinSeason == 1) result = (result + 2) % 4;
  return result;
}

void BoardRoom::ComputeSeason() {
  Game* game = TheGame();
  season = SeasonFor(game ? game->GetCabinSeason() : 0, Today());
}

void BoardRoom::SetBackground(int32_t requested) {
  int32_t result = requested;
  // The choices are applied in order, each able to replace the last: the space or cabin location
  // overrides the requested picture, a request still random is then drawn, and reduced resources
  // have the final word.
  if (IsProfileGameRoom(roomNumber)) {
    int32_t location = LocationRoom();
    if (location == kRoomSpaceLobby) result = kSpaceBackground;
    if (location == kRoomCabinLobby) result = kCabinBackgrounds[std::clamp(season, 0, 3)];
  }
  if (result == kRandomBackground)
    result = kTableBackgrounds[GetRandom(static_cast<int32_t>(std::size(kTableBackgrounds)))];
  if (Startup().reducedResources &&
      std::find(std::begin(kKeptReducedPictures), std::end(kKeptReducedPictures), result) ==
          std::end(kKeptReducedPictures))
    result = kReducedBackground;
  SetPicture(result);
}

int32_t BoardRoom::IsSpaceLocation() { return LocationRoom() == kRoomSpaceLobby ? 1 : 0; }
int32_t BoardRoom::IsCabinLocation() { return LocationRoom() == kRoomCabinLobby ? 1 : 0; }

// --- Characters --------------------------------------------------------------------

void BoardRoom::SilenceCharacters() {
  // The talkers are gathered first, so `computers` is not being walked while ResetToIdle runs; a
  // reset that changed the list would otherwise break the loop.
  std::vector<BoardCharacter*> talking;
  for (BoardCharacter* seat : computers)
    if (seat->IsTalking()) talking.push_back(seat);
  for (BoardCharacter* seat : talking) seat->ResetToIdle();
}

BoardCharacter* BoardRoom::PickRandomComputer() const {
  // An empty list must be caught here, as there would be no valid index to draw. Blocked
  // characters are not passed over, unlike in PickChatterer.
  if (computers.empty()) return nullptr;
  return computers[static_cast<size_t>(GetRandom(static_cast<int32_t>(computers.size())))];
}

const char* BoardRoom::WinWord(const BoardCharacter* character, bool capitalised) {
  // The result lives in one static buffer that the next call overwrites, so two results cannot be
  // used in the same expression. Only the exact names "You" and "you" take the second-person form.
  static char buffer[8];
  bool you = character && (character->GetName() == "You" || character->GetName() == "you");
  const char* text = you ? (capitalised ? "Win" : "win") : (capitalised ? "Wins" : "wins");
  std::snprintf(buffer, sizeof buffer, "%s", text);
  return buffer;
}

// --- Save menu and win animation ---------------------------------------------------

void BoardRoom::EnableSaveMenu(int32_t allowed) {
  if (!plat::HasBackend()) return;
  // Saving stays disabled in a network session even when the caller allows it.
  bool enabled = allowed && !InNetworkSession();
  plat::Get().EnableMenuItem(kCmdSaveGame, enabled);
  plat::Get().EnableMenuItem(kCmdSaveGameAs, enabled);
}

void BoardRoom::EnableCommand(int32_t command, bool enabled) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(command, enabled);
}

void BoardRoom::StartWinAnimation(kivScript* caller, const std::string& text) {
  Game* game = TheGame();
  bool quiet = (game && game->GetAnimations() == 0) || Startup().reducedResources ||
               InNetworkSession() || persons.size() > 1;
  // Made at the first win that is to be shown and then kept for later ones. The room owns what the
  // factory returns and deletes it in its destructor.
  if (!quiet && !winAnimation && gWinAnimationFactory)
    winAnimation.reset(gWinAnimationFactory(*this));
  // Without an animation to watch the waiting script goes on at once.
  if (quiet || !winAnimation) {
    if (caller) caller->SetTicks(0);
    return;
  }
  Sounder* sounder = gApplication ? gApplication->sounder : nullptr;
  if (game && game->GetMusicOn() && sounder) sounder->StopMusic();
  winAnimation->Start(caller, text);
}

// --- Saved games -------------------------------------------------------------------

void BoardRoom::MakeBoardSave() {
  // Does nothing once a controller exists, so repeated calls keep the first one. Until it is made,
  // RunFileCommand ignores its commands.
  if (!boardSave && gBoardSaveFactory) boardSave.reset(gBoardSaveFactory(*this));
}

void BoardRoom::RunFileCommand(int32_t mode) {
  // The range test relies on the mode constants lying in sequence from kSave to kRevert.
  if (!boardSave || mode < kSave || mode > kRevert) return;
  const uint32_t question = plat::MB_YESNO | plat::MB_TASKMODAL;
  if (mode == kOpen && !IsPreGame() &&
      ShowMessageBox("Are you sure you want to end your current game and open another?",
                     "Open Game", question) != plat::IDYES)
    return;
  if (mode == kRevert && !IsPreGame() &&
      ShowMessageBox("Are you sure you want to revert?", "Revert Game", question) != plat::IDYES)
    return;
  // Reached only after any question was answered with yes, so a refusal leaves the records as they
  // were. Records and game state are written before SaveRestore is given the mode.
  WriteSavePlayers();
  if (mode == kSave || mode == kSaveAs) SaveGameState();
  // The room may have lost its controller while a question was open.
  if (boardSave) SaveRestore(mode);
}

// --- Hooks and globals -------------------------------------------------------------

void BoardRoom::SetWinAnimationFactory(WinAnimationFactory factory) {
  gWinAnimationFactory = factory;
}
void BoardRoom::SetPlayersLinesSource(PlayersLinesSource source) { gPlayersLinesSource = source; }
void BoardRoom::SetEjectPlayerHook(EjectPlayerHook hook) { gEjectPlayerHook = hook; }
// Passing null brings back the machine's calendar. A new source shows only when the season is next
// computed, as the room keeps its `season`.
void BoardRoom::SetDateSource(DateSource source) { gDateSource = source; }
void BoardRoom::SetBoardSaveFactory(BoardSaveFactory factory) { gBoardSaveFactory = factory; }
uint32_t BoardRoom::LastActivityTime() { return gLastActivityTime; }
void BoardRoom::SetLastActivityTime(uint32_t ms) { gLastActivityTime = ms; }

BoardRoom* CurrentBoardRoom() {
  Game* game = TheGame();
  // The cast yields null when the current room is of another kind, so callers must check the
  // result even while a game exists.
  return game ? dynamic_cast<BoardRoom*>(game->GetRoom()) : nullptr;
}
