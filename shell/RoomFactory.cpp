/*
 * Resolves a room number to its slot in kRoomTable and builds the room object for it. A parallel
 * array holds one installed maker per slot: MakeRoom tries that maker first and falls back to the
 * shell's own switch, while IsRoomBuilt consults the same sources without building anything.
 */
#include "shell/RoomFactory.h"

#include "shell/Room0.h"
#include "shell/Room0Sol.h"
#include "shell/RoomCabin.h"
#include "shell/RoomChar.h"
#include "shell/RoomCredits.h"
#include "shell/RoomEnd.h"
#include "shell/RoomIntro.h"
#include "shell/RoomNumbers.h"
#include "shell/RoomSpace.h"
#include "shell/StandInRooms.h"

namespace {

constexpr size_t kRoomCount = kRoomTableSize;

// Parallel to kRoomTable: slot i belongs to kRoomTable[i].number, and null leaves that room to
// MakeShellRoom.
RoomMaker gMakers[kRoomCount] = {};
SolitaireLink gSolitaireLink;

// Keep in step with the cases of MakeShellRoom that return real rooms. A room added there alone
// would still count as not built, and callers such as the console's go key would refuse it.
bool IsShellRoom(int32_t number) {
  switch (number) {
    case kRoomIntro:
    case kRoomEnd:
    case kRoomCredits:
    case kRoomCharacterTest:
    case kRoomMainLobby:
    case kRoomSolitaireLobby:
    case kRoomCabinLobby:
    case kRoomSpaceLobby:
      return true;
    default:
      return false;
  }
}

kivRoom* MakeShellRoom(const RoomInfo& info, int32_t argument) {
  switch (info.number) {
    case kRoomIntro:
      return new RoomIntro();
    case kRoomEnd:
      return new RoomEnd();
    case kRoomCredits:
      return new RoomCredits();
    case kRoomCharacterTest:
      return new RoomChar();
    case kRoomMainLobby:
      return new Room0();
    case kRoomSolitaireLobby:
      return new Room0Sol();
    case kRoomCabinLobby:
      return new RoomCabin();
    case kRoomSpaceLobby:
      return new RoomSpace();
    case kRoomNetworkWaiting:
      return new NetworkWaitingStandIn(info, argument);
    default:
      return new StandInRoom(info);
  }
}

}  // namespace

int32_t RoomTableIndex(int32_t number) {
  for (size_t i = 0; i < kRoomCount; ++i)
    if (kRoomTable[i].number == number) return static_cast<int32_t>(i);
  return -1;
}

const RoomInfo* FindRoomInfo(int32_t number) {
  int32_t i = RoomTableIndex(number);
  return i < 0 ? nullptr : &kRoomTable[i];
}

void SetRoomMaker(int32_t number, RoomMaker maker) {
  int32_t i = RoomTableIndex(number);
  // An unlisted number is ignored silently, so the caller gets no sign that nothing was installed.
  if (i >= 0) gMakers[i] = maker;
}

bool IsRoomBuilt(int32_t number) {
  const int32_t i = RoomTableIndex(number);
  return i >= 0 && (gMakers[i] != nullptr || IsShellRoom(number));
}

kivRoom* MakeRoom(int32_t number, int32_t argument) {
  int32_t i = RoomTableIndex(number);
  if (i < 0) return nullptr;
  // An installed maker wins even for the shell's own rooms.
  if (gMakers[i]) return gMakers[i](number, argument);
  return MakeShellRoom(kRoomTable[i], argument);
}

void SetSolitaireLink(const SolitaireLink& link) { gSolitaireLink = link; }

const SolitaireLink& GetSolitaireLink() { return gSolitaireLink; }
