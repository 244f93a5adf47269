// The end room (9004): shows one of the four closing pictures for five
// seconds, then the program quits without asking. The "LastSplash" setting
// names the picture of the next run, so successive runs show them in turn.
// A click or a key ends the wait at once.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"

class RoomEnd : public kivRoom {
 public:
  static constexpr int32_t kClosingPictureCount = 4;
  static const int32_t kClosingPictures[kClosingPictureCount];

  // Picks the closing picture and advances "LastSplash"; menu bar 126.
  RoomEnd();
  // Clears the game area to black.
  ~RoomEnd() override;

  void Init() override;
  // Every event is claimed; a mouse-down or a key character ends the wait.
  int32_t HandleEvent(kivEvent& event) override;
};

class RoomEndScript : public kivScript {
 public:
  static constexpr int32_t kShowSeconds = 5;
  void ChangeState(int32_t newState) override;
};
