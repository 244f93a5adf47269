// Stand-in rooms: the room of every number whose own code is not part of
// the program yet (the game rooms, the lobbies and the network
// waiting room). Each is a plain room that says what it is: the stand-in
// backdrop with the room's name plaque, its name as the window title, and
// the menu bar the room loads. Each is replaced by the real room when that
// room is built (SetRoomMaker).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivRoom.h"
#include "shell/RoomTable.h"

class kivView;

class StandInRoom : public kivRoom {
 public:
  // Sets the window title to the room's name.
  explicit StandInRoom(const RoomInfo& info, int32_t backdrop = kStandInBackdrop);
  // Puts the window title back to the product title alone.
  ~StandInRoom() override;

  // The backdrop, the name plaque, and the room's menu bar.
  void Init() override;

  int32_t GetNumber() const { return info.number; }
  const char* GetName() const { return info.name; }
  kivView* GetPlaque() const { return plaque.get(); }

 private:
  const RoomInfo& info;
  std::unique_ptr<kivView> plaque;
};

// The network waiting room's stand-in: the plain table backdrop, the title
// "Network <version>", out of fill-screen mode, and the room it returns to.
class NetworkWaitingStandIn : public StandInRoom {
 public:
  NetworkWaitingStandIn(const RoomInfo& info, int32_t returnRoom);

  int32_t GetReturnRoom() const { return returnRoom; }

 private:
  int32_t returnRoom;
};
