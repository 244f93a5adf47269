/*
 * Supplies the default slots of a game adapter and the steps shared by the games, all working
 * through the session pointer and doing nothing without it. A move goes out as a copy of the
 * current state numbered one higher, and the prediction for a received move is built the same way,
 * so the two can be compared. When a player leaves, the seat passes to a computer character and a
 * running shared turn is told that the seat is ready.
 */
#include "network/GameZARN.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "network/SessionEnvironment.h"
#include "network/WireFormat.h"
#include "network/ZARN.h"
#include "platform/Types.h"
#include "shell/Game.h"

namespace {

constexpr uint32_t kNoticeFlags = plat::MB_TASKMODAL | plat::MB_ICONWARNING;

}  // namespace

GameStateRecord* GameZARN::NewState() {
  // A negative size becomes a huge size_t here, which Make refuses, so the caller gets null.
  return GameStateRecord::Make(static_cast<size_t>(GetStateSize()));
}

void GameZARN::DeleteState(GameStateRecord* record) { delete record; }

int32_t GameZARN::CheckState(const GameStateRecord&) { return 1; }

int16_t GameZARN::InterceptMessage(Message&) { return 0; }

void GameZARN::PlayersRefreshed() {}

int32_t GameZARN::PlayerAdded(int32_t) { return 0; }

void GameZARN::ReceiveKind21(int32_t, Message&) {}

int16_t GameZARN::SpareQuery() { return 0; }

void GameZARN::ReceiveSharedBuffer(int32_t, const std::vector<uint8_t>&) {}

void GameZARN::ReceiveSharedBufferWrite(int32_t, const std::vector<uint8_t>&) {}

void GameZARN::SpareNotify(int32_t, int32_t, int32_t) {}

bool GameZARN::SendMove(const std::function<void(GameStateRecord&)>& writeMove) {
  if (!session) return false;
  GameStateRecord* record = NewState();
  if (!record) return false;
  // The state is filled in first because the number is derived from it: at state 7 the record goes
  // out as 8, still showing the game before the move.
  session->GetCurrentState(*record);
  record->SetStateNumber(record->StateNumber() + 1);
  writeMove(*record);
  session->SendNewState(*record);
  DeleteState(record);
  return true;
}

void GameZARN::PredictWithMove(const GameStateRecord& received, GameStateRecord& out,
                               size_t offset, size_t size) {
  if (!session) return;
  session->GetCurrentState(out);
  out.SetStateNumber(out.StateNumber() + 1);
  // Both records must hold the whole range; otherwise `out` stays the current state with the
  // raised number and no move.
  if (offset + size > out.GameDataSize() || offset + size > received.GameDataSize()) return;
  std::memcpy(out.GameData() + offset, received.GameData() + offset, size);
}

int32_t GameZARN::SeatComputerForLeaver(int32_t player) {
  if (!session || player < 0 || player >= ZARN::kSlots) return 0;
  session->SetPlayerLeft(player, 1);
  SessionEnvironment& env = session->Environment();
  if (session->GetNextComputerIndex() == -1 && player == CreatorIndex()) {
    env.Notify("The game creator has left the game before setting it up.", GameName(),
               kNoticeFlags);
    SetUpWithDefaults();
  }
  // Read only after the possible set-up, so an index stored there is used; if it is still -1,
  // character 0 is taken.
  int32_t character = session->GetNextComputerIndex();
  if (character < 0 || character >= kComputerCharacters) character = 0;
  // Copied before SetPlayerName replaces it, since the notice below needs the old name.
  const std::string leaver = session->GetPlayerName(player);
  const std::string computer = Game::GetComputerName(character);
  session->SetPlayerName(player, computer.c_str());
  // Wraps after the last character: 9 is followed by 0.
  session->SetNextComputerIndex((character + 1) % kComputerCharacters);
  SeatComputer(player, character, computer.c_str());
  char text[160];
  // Long names are cut to fit the buffer.
  std::snprintf(text, sizeof text,
                "%s has left the game, but has been replaced by the computer player %s.",
                leaver.c_str(), computer.c_str());
  env.Notify(text, GameName(), kNoticeFlags);
  if (InSharedTurn()) PlayerReady(player, nullptr);
  return 1;
}

int32_t GameZARN::ReadPicture(Message& message) {
  if (!session) return -1;
  char value[kParameterValueSize];
  bool found = false;
  FindParameter(message.payload, "GENDER", value, found);
  // The first call establishes whether the parameter is present, this one fetches its number; a
  // missing one becomes -1 and is refused below.
  const int32_t picture = found ? FindParameter(message.payload, "GENDER", nullptr, found) : -1;
  if (picture < 0 || picture > 255) {
    // Out of range is refused rather than read as 0, a real picture.
    session->LogAndForward("GetMessageIntParameter(): parameter: %s, got illegal value: %d\n",
                           "GENDER", picture);
    return -1;
  }
  return picture;
}

void GameZARN::AnnouncePicture(int32_t picture) {
  if (!session) return;
  // The parameter list belongs to the session, so it is emptied first to keep earlier entries out
  // of this message.
  session->ClearParameters();
  session->AddIntParameter("GENDER", picture);
  session->SendParameters(kNetPlayerAttributes);
}

void GameZARN::SendPlayerReady() {
  if (!session) return;
  session->ClearParameters();
  session->SendParameters(kNetPlayerReady);
}
