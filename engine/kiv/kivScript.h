// A timed state machine run once per frame pass.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class kivScript : public kivObject {
 public:
  kivScript() = default;
  ~kivScript() override = default;

  virtual void Init(kivObject* scriptClient) { client = scriptClient; }
  virtual void DoFrame() {}

 protected:
  kivObject* client = nullptr;
};
