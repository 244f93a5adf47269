#include "games/tricks/euchre/RoomEuchre.h"

#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"

RoomEuchre* TheRoomEuchre() { return RoomEuchre::Current(); }

void InstallEuchreRoom() { SetRoomMaker(kRoomEuchre, &RoomEuchre::Make); }

RoomEuchre::RoomEuchre()
    : TrickStepRoom("Euchre", kMenuBar, {euchre::kSavedBlockSize, &EuchreGame::CheckSavedBlock}) {}

void RoomEuchre::DoFrame() {
  TrickRoom::DoFrame();
  if (game) game->FrameTick();
}

void RoomEuchre::ShowStandings() {
  if (game) game->ShowStandings(0);
}
