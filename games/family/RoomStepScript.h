// The room script of the family tables whose game object runs every state
// (Go Fish, Old Maid): it stores each new state and hands it to the room's
// ScriptStep.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"

template <class Room>
class RoomStepScript : public kivScript {
 public:
  explicit RoomStepScript(Room& room) : room(room) {}
  void ChangeState(int32_t newState) override {
    kivScript::ChangeState(newState);
    room.ScriptStep(*this, newState);
  }

 private:
  Room& room;
};
