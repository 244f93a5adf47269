/*
 * Ties the Pinochle game to its room: the maker is installed under the room's number, and frame,
 * seat and standings calls are passed on to the game.
 */
#include "games/tricks/pinochle/RoomPinochle.h"

#include "engine/DebugLog.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

RoomPinochle* TheRoomPinochle() { return RoomPinochle::Current(); }

void InstallPinochleRoom() { SetRoomMaker(kRoomPinochle, &RoomPinochle::Make); }

RoomPinochle::RoomPinochle()
    : TrickStepRoom("Pinochle", kMenuBar, {pinochle::kRecordSize, &PinochleGame::CheckSavedBlock}) {}

RoomPinochle::~RoomPinochle() { DebugPrint("~RoomPinochle\n"); }

void RoomPinochle::DoFrame() {
  TrickRoom::DoFrame();
  // Frames can run while no game exists, so the pointer is tested first.
  if (game) game->MarkTurnPlayer();
}

BoardCharacter* RoomPinochle::SeatCharacter(int32_t seat) const {
  return game ? game->PlayerCharacter(seat) : nullptr;
}

void RoomPinochle::ShowStandings() {
  if (game) game->ShowStandings();
}
