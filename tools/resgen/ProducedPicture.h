// A sprite an earlier recipe made, decoded back to its first cel: the
// recipes that draw from other recipes' pictures (thumbnails of tables,
// dialog pictures showing cards or tiles) take them from here.
#pragma once
#include <cstdint>

#include "tools/resgen/Image.h"
#include "tools/resgen/ResourceSet.h"

namespace resgen {

// The first cel of TEX resource `number`; empty when it is missing.
Image ProducedPicture(const ResourceSet& set, uint32_t number);

}  // namespace resgen
