/*
 * Looks up a sprite already in the set and decodes it back to a picture, and paints a picture
 * scaled into a canvas rectangle. The set is searched as it stands, so the recipe that makes the
 * sprite has to run earlier.
 */
#include "tools/resgen/ProducedPicture.h"

#include <cairo.h>

#include <string>

#include "tools/resgen/TexDecoder.h"

namespace resgen {

Image ProducedPicture(const ResourceSet& set, uint32_t number) {
  for (const ProducedResource& r : set.Resources()) {
    // The archive is not compared: with one number in two archives, the sprite added first wins.
    if (r.type != ResourceType::Tex || r.number != number) continue;
    DecodedSprite sprite;
    std::string error;
    if (!DecodeTex(r.data, sprite, error) || sprite.loops.empty() || sprite.loops[0].empty())
      return Image();
    return sprite.CelImage(0, 0);
  }
  return Image();
}

void DrawScaled(Canvas& c, const Image& picture, double x, double y, double w, double h) {
  cairo_surface_t* surface = picture.ToSurface();
  if (!surface) return;
  cairo_t* cr = c.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / picture.Width(), h / picture.Height());
  cairo_set_source_surface(cr, surface, 0, 0);
  // The filter belongs to the source pattern, so it is set after the source.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(surface);
}

}  // namespace resgen
