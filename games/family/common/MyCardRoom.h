// The base of the family table games' rooms (Crazy Eights, War). Each room
// keeps its own game object and sounds; the base only marks the family.
//
// Main thread only.
#pragma once

#include "shell/BoardRoom.h"

class MyCardRoom : public BoardRoom {
 public:
  MyCardRoom() = default;
  ~MyCardRoom() override = default;
};
