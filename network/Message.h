// One received network message: the player it came from (the slot the
// library delivered it from, 0-7), its kind (the frame's kind byte) and a
// private copy of its payload (empty when the frame carried none).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/kiv/kivObject.h"

class Message : public kivObject {
 public:
  Message(int32_t sender, int32_t kind, std::vector<uint8_t> payload)
      : sender(sender), kind(kind), payload(std::move(payload)) {}

  int32_t sender;
  int32_t kind;
  std::vector<uint8_t> payload;
};
