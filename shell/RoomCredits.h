// The credits room (9006): the credits roll up over their backdrop, under a
// framing overlay, starting again from the bottom each time they have left
// the top, with the credits song playing. A click or a key goes on to the
// player's lobby.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class kivView;

class RoomCredits : public BoardRoom {
 public:
  static constexpr int32_t kBackdrop = 1047;
  static constexpr int32_t kRollView = 1027;
  static constexpr int32_t kOverlayView = 1046;
  static constexpr int32_t kRollPriority = 10;
  static constexpr int32_t kOverlayPriority = 50;
  static constexpr int32_t kSong = 4501;
  static constexpr int32_t kRollStartY = 430;  // where each pass of the roll starts
  static constexpr int32_t kRollStep = 2;      // pixels up per move
  static constexpr int32_t kRollGap = 25;      // past the top before starting again
  static constexpr int32_t kRollTicks = 6;     // ticks between moves

  // The window title "Credits" and the credits backdrop.
  RoomCredits();
  // The window title back to the product title alone.
  ~RoomCredits() override;

  // Menu bar 102, the roll (hidden until the script starts it), the
  // overlay, and the credits script.
  void Init() override;
  // An unclaimed mouse-down or key character of the room's first plane
  // goes on to the player's lobby.
  int32_t HandleEvent(kivEvent& event) override;

  kivView* GetRoll() const { return roll.get(); }
  kivView* GetOverlay() const { return overlay.get(); }
  // The roll's height (0 without its picture).
  int32_t RollHeight() const;

  int32_t rollY = kRollStartY;  // where the roll moves next

 private:
  std::unique_ptr<kivView> roll;
  std::unique_ptr<kivView> overlay;
};

class RoomCreditsScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;

 private:
  RoomCredits* Room() const;
};
