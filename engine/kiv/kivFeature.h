// A drawable, event-taking object on a plane.
#pragma once
#include <cstdint>

#include "engine/kiv/kivObject.h"

class kivEvent;

class kivFeature : public kivObject {
 public:
  kivFeature() = default;
  ~kivFeature() override = default;

  virtual int32_t HandleEvent(kivEvent& event);
};
