// The session's side of the chat: opening the chat window, the "&Chat"
// menu's commands, the seats' balloons, the lines and canned phrases that
// arrive, and the phrases the local player sends with Alt+digit.
#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "engine/EngineHooks.h"
#include "engine/MenuBar.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kivSound.h"
#include "network/ChatBalloon.h"
#include "network/ChatLog.h"
#include "network/ChatMenu.h"
#include "network/GameZARN.h"
#include "network/ZARN.h"
#include "platform/Backend.h"
#include "shell/Game.h"

namespace {

// Ties the session to the chat log and the seats' balloons. OpenChat builds the log on the room's
// plane 0, restores its place and settings, sets the menu's check marks and registers the library
// callbacks; HandleChatCommand then changes those settings in place and stores them. Text from
// other players comes in through the Deliver methods or ChatTextReceived and ends in the log,
// while a phrase of the local player is played, sent and logged here. chatLog is null while no
// chat is open, so code that uses it tests it first.
constexpr int32_t kMaxX = 640;
// A line the gathering place hands over is cut to this.
constexpr size_t kGatheringChatMax = 200;

void Check(int32_t command, bool on) {
  if (plat::HasBackend()) plat::Get().CheckMenuItem(command, on);
}

// Checks one item and unchecks the rest, so a group behaves like radio buttons; a chosen value
// outside the group leaves nothing checked.
void CheckGroup(std::initializer_list<int32_t> group, int32_t chosen) {
  for (int32_t command : group) Check(command, command == chosen);
}

int32_t ShowChoiceCommand(const ChatSettings& s) {
  if (s.balloonsShown && s.logShown) return kCmdChatBalloonsAndLog;
  if (s.balloonsShown) return kCmdChatBalloonsOnly;
  if (s.logShown) return kCmdChatLogOnly;
  return 0;
}

// The delay's item: 5, 20 or 40 s. The profile's default, 30 s, is none of
// them: it is kept in the file and taken as 20 s.
int32_t DelayCommand(const ChatSettings& s) {
  switch (s.logScrollDelay) {
    case 5:
      return kCmdChatDelay5;
    case 40:
      return kCmdChatDelay40;
    default:
      return kCmdChatDelay20;
  }
}

// Unlike the delay, an unlisted hold time is replaced in the settings themselves: 7 becomes 5 and
// Medium is checked. Hence the non-const argument, and the store that OpenChat does after this
// call.
int32_t HoldCommand(ChatSettings& s) {
  switch (s.balloonHoldTime) {
    case 2:
      return kCmdChatHoldFast;
    case 10:
      return kCmdChatHoldSlow;
    default:
      s.balloonHoldTime = 5;
      return kCmdChatHoldMedium;
  }
}

// A plain callback carries no session object, so it goes through gZARN and drops text that arrives
// with no adapter or log. Long text is cut in the caller's buffer, which must be writable: 250
// characters become 200 by a zero at index 200.
void ChatTextReceived(char* text, int32_t player) {
  if (!gZARN || !gZARN->GetGameAdapter() || !gZARN->GetChatLog() || !text) return;
  if (std::strlen(text) > kGatheringChatMax) text[kGatheringChatMax] = 0;
  gZARN->GetChatLog()->AddLine(player, text);
}

void SpecialChatReceived() {}

}  // namespace

// The area is kept even when no log is open, and OpenChat hands it to the log it builds. An open
// log is moved to its own position to run the placement again under the new area.
void ZARN::KeepChatClearOf(const plat::Rect& area) {
  chatKeepClear = area;
  if (!chatLog) return;
  chatLog->SetKeepClear(area);
  chatLog->MoveTo(chatLog->GetBackground()->GetX(), chatLog->GetBackground()->GetY());
}

void ZARN::OpenChat(int32_t x, int32_t y, int32_t lines) {
  if (chatLog || !gGame || !gGame->GetRoom()) return;
  kivPlane* plane = gGame->GetRoom()->GetPlane(0);
  Game* game = TheGame();
  if (!plane || !game) return;
  auto* log = new ChatLog(game->GetChatSettings());
  if (!log) return;
  chatLog = log;
  log->Build(plane);
  log->SetKeepClear(chatKeepClear);
  ChatSettings& s = log->Settings();
  const int32_t room = gGame->GetRoomNumber();
  // A room number outside the settings' table uses the arguments as given, and no place is saved
  // for it.
  const bool slot = room >= 0 && room < static_cast<int32_t>(ChatSettings::kGames);
  if (slot) {
    auto& place = s.positions[static_cast<size_t>(room)];
    // An x outside 0 to 640 marks a room without a saved place: the caller's position and line
    // count become the saved ones. Otherwise the saved values replace the arguments.
    if (place.x < 0 || place.x > kMaxX) {
      place = {x, y};
      s.logLines[static_cast<size_t>(room)] = static_cast<int16_t>(lines);
      log->StoreSettings(false);
    } else {
      x = place.x;
      y = place.y;
      lines = s.logLines[static_cast<size_t>(room)];
    }
  }
  log->MoveTo(x, y);
  // The count may come from the caller or the settings, so it is clamped here for both: 0 becomes
  // 1. The move is then repeated from where the log now stands, with the new number of lines in
  // force.
  log->SetShownLines(std::clamp(lines, 1, ChatLog::kRows));
  log->MoveTo(log->GetBackground()->GetX(), log->GetBackground()->GetY());
  log->Show();
  if (!s.logShown) log->Hide();
  InsertMenuPopup(kChatMenuBar, "&Chat");
  CheckGroup({kCmdChatBalloonsAndLog, kCmdChatBalloonsOnly, kCmdChatLogOnly}, ShowChoiceCommand(s));
  Check(kCmdChatFade, s.fade != 0);
  CheckGroup({kCmdChatDelay40, kCmdChatDelay20, kCmdChatDelay5}, DelayCommand(s));
  CheckGroup({kCmdChatHoldSlow, kCmdChatHoldMedium, kCmdChatHoldFast}, HoldCommand(s));
  log->StoreSettings(false);
  if (library) {
    library->TellMeChatMessReceived(1, ChatTextReceived, 0, 0);
    library->TellMeSpecialChatReceived(1, SpecialChatReceived, 0, 0);
  }
}

void ZARN::HandleChatCommand(int32_t command) {
  if (!chatLog) return;
  ChatSettings& s = chatLog->Settings();
  switch (command) {
    case kCmdChatBalloonsAndLog:
    case kCmdChatBalloonsOnly:
    case kCmdChatLogOnly:
      s.balloonsShown = command != kCmdChatLogOnly;
      s.logShown = command != kCmdChatBalloonsOnly;
      CheckGroup({kCmdChatBalloonsAndLog, kCmdChatBalloonsOnly, kCmdChatLogOnly}, command);
      break;
    case kCmdChatDelay40:
    case kCmdChatDelay20:
    case kCmdChatDelay5:
      s.logScrollDelay = command == kCmdChatDelay40 ? 40 : command == kCmdChatDelay20 ? 20 : 5;
      CheckGroup({kCmdChatDelay40, kCmdChatDelay20, kCmdChatDelay5}, command);
      break;
    case kCmdChatHoldSlow:
    case kCmdChatHoldMedium:
    case kCmdChatHoldFast:
      s.balloonHoldTime = command == kCmdChatHoldSlow ? 10 : command == kCmdChatHoldMedium ? 5 : 2;
      CheckGroup({kCmdChatHoldSlow, kCmdChatHoldMedium, kCmdChatHoldFast}, command);
      break;
    case kCmdChatLine:
      chatLog->DoClick(0);
      break;
    case kCmdChatFade:
      s.fade = s.fade ? 0 : 1;
      Check(kCmdChatFade, s.fade != 0);
      break;
    default:
      return;
  }
  chatLog->StoreSettings(true);
  // Relies on the three show commands being numbered in one run, with these two at its ends. The
  // other commands stop here, since they don't change what is shown.
  if (command < kCmdChatBalloonsAndLog || command > kCmdChatLogOnly) return;
  if (!s.balloonsShown)
    for (ChatBalloon* balloon : balloons)
      if (balloon) balloon->Hide();
  if (s.logShown)
    chatLog->Show();
  else
    chatLog->Hide();
}

// The session holds a seat's balloon through balloons[seat], and a new one replaces the old. The
// slot is emptied before the delete, so nothing run by the deletion can find the dying object
// there.
void ZARN::PlaceChatBalloon(int32_t seat, int32_t x, int32_t y, int32_t style) {
  if (seat < 0 || seat >= kSlots || !gGame || !gGame->GetRoom()) return;
  if (ChatBalloon* old = balloons[seat]) {
    old->Hide();
    balloons[seat] = nullptr;
    delete old;
  }
  auto* balloon = new ChatBalloon(x, y, style, seat);
  if (!balloon) return;
  // The style is read back from the balloon rather than taken from the argument, so the look
  // matches the style the balloon really holds.
  const BalloonStyle& look = kBalloonStyleTable[balloon->GetStyle()];
  balloon->SetPlane(gGame->GetRoom()->GetPlane(0));
  balloon->SetView(look.view);
  balloon->SetCel(look.cel);
  balloon->Init();
  balloon->SetPosition(x, y);
  balloon->SetPriority(ChatBalloon::kPriority);
  balloon->Hide();
  balloons[seat] = balloon;
}

// Clears the pointer without deleting the balloon, whose life is the caller's affair.
void ZARN::ForgetBalloon(ChatBalloon* balloon) {
  for (ChatBalloon*& b : balloons)
    if (b == balloon) b = nullptr;
}

// The id is both the sound's number and the SOUND parameter, held to the same range that
// HandleSystemMessage demands on arrival. The phrase is logged here directly, because a message
// from one's own seat is ignored on receipt.
void ZARN::SendCannedPhrase(int32_t id) {
  if (id < kFirstCannedPhrase || id > kLastCannedPhrase) return;
  if (Hooks().SoundEffectsOn()) {
    if (kivSound* sound = ChatLog::SeatSound(myIndex))
      sound->Play(id, -1, nullptr, -1);
    else if (gGame && gGame->GetSound())
      gGame->GetSound()->Play(id, -1, nullptr, -1);
  }
  ClearParameters();
  AddIntParameter("SOUND", id);
  SendParameters(kNetCannedPhrase);
  if (!chatLog) return;
  if (chatLog->IsTyping()) chatLog->DoClick(0);
  chatLog->AddCannedPhrase(myIndex, id);
}

void ZARN::DeliverChatLine(int32_t player, const std::string& text) {
  LogAndForward("ZARN: chat line from player %d: %s\n", player, text.c_str());
  if (chatLog) chatLog->AddLine(player, text.c_str());
}

void ZARN::DeliverCannedPhrase(int32_t player, int32_t id) {
  LogAndForward("ZARN: canned phrase %d from player %d\n", id, player);
  if (chatLog) chatLog->AddCannedPhrase(player, id);
}

// Lets go of the balloons and the log without deleting them. The game's pointer is cleared only if
// it is this same log, so a different one set there stays.
void ZARN::ForgetChat() {
  for (ChatBalloon*& balloon : balloons) balloon = nullptr;
  if (chatLog && gGame && gGame->GetChatLog() == chatLog) gGame->SetChatLog(nullptr);
  chatLog = nullptr;
  chatKeepClear = {};
}
