// A sprite an earlier recipe made, decoded back to its first cel, and a
// picture drawn scaled: the recipes that draw from other recipes' pictures
// (thumbnails of tables, dialog pictures showing cards or tiles, tables in
// miniature) take them from here.
#pragma once
#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"
#include "tools/resgen/ResourceSet.h"

namespace resgen {

// The first cel of TEX resource `number`; empty when it is missing.
Image ProducedPicture(const ResourceSet& set, uint32_t number);
// Draws the picture scaled into (x, y, w, h) with a smooth filter.
void DrawScaled(Canvas& c, const Image& picture, double x, double y, double w, double h);

}  // namespace resgen
