// The root of every engine and game class, and the engine's point.
#pragma once
#include <cstdint>

#include "engine/Object.h"

class kivObject : public Object {
 public:
  kivObject() = default;
  ~kivObject() override = default;
};

// A point in game-area or plane coordinates; built and copied as a value.
class kivPoint : public kivObject {
 public:
  kivPoint() = default;
  kivPoint(int32_t px, int32_t py) : x(px), y(py) {}

  int32_t x = 0;
  int32_t y = 0;
};
