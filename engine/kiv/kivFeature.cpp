#include "engine/kiv/kivFeature.h"

#include "engine/kiv/kivEvent.h"

int32_t kivFeature::HandleEvent(kivEvent& event) { return event.claimed; }
