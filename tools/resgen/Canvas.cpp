/*
 * Draws vector shapes, text and pictures onto one cairo image surface, then hands the result over
 * as straight RGBA. Path calls add to the context's current path, and a later fill or stroke
 * paints it and clears it unless keepPath is set. Colour, transform, clip and path all live in
 * that shared context, so helpers that change state temporarily save and restore it. Text and
 * MeasureText both build their layout through Layout, so unwrapped text measures the same as it
 * draws. ShutDownText belongs after the last use of fonts and surfaces.
 */
#include "tools/resgen/Canvas.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>

namespace resgen {

namespace {

// Fixed rendering settings so that text looks the same whatever the
// desktop's font configuration says.
void ApplyFontOptions(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
  // Pango copies the options, so they can be destroyed below.
  pango_cairo_context_set_font_options(context, options);
  // Resolution only converts sizes given in points; Layout sets absolute pixel sizes, which it
  // does not change.
  pango_cairo_context_set_resolution(context, 96.0);
  cairo_font_options_destroy(options);
}

// Returns its argument so that a create call can be wrapped directly; the caller still owns the
// pattern.
cairo_pattern_t* AddStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops) {
  for (const GradientStop& s : stops)
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.color.r, s.color.g, s.color.b,
                                      s.color.a);
  return pattern;
}

// Adding alpha / 2 rounds to nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 = 128. The
// cap covers a channel larger than its alpha. Alpha must not be 0, which ToImage ensures by
// skipping such pixels.
uint8_t Unpremultiply(uint32_t channel, uint32_t alpha) {
  return static_cast<uint8_t>(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

// Moves by a fraction of the distance left: 0.4 becomes 0.55 at amount 0.25 and 0.3 at -0.25.
// Amounts within -1 to 1 keep channels in 0-1; alpha is unchanged.
Color Shade(Color c, double amount) {
  auto move = [amount](double v) { return amount >= 0 ? v + (1 - v) * amount : v * (1 + amount); };
  return Color{move(c.r), move(c.g), move(c.b), c.a};
}

// The initialisers run in member order, so the surface sees the clamped size and the context sees
// the surface. On failure cairo returns an object in an error state, not null, which Ok() reports.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)),
      cr_(cairo_create(surface_)) {
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Cairo errors stick to the context, so one check after a run of drawing calls also catches an
// earlier failure.
bool Canvas::Ok() const {
  return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS &&
         cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

void Canvas::SetColor(Color c) { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Canvas::Fill(Color c) {
  cairo_save(cr_);
  // SOURCE replaces the pixels instead of blending, so a translucent or transparent colour really
  // overwrites what was there.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  SetColor(c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void Canvas::RoundedRectPath(double x, double y, double w, double h, double radius) {
  // A radius too large for the box is cut to half its shorter side: 10 x 4 with radius 3 uses 2.
  double r = std::min({radius, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr_, x, y, w, h);
    return;
  }
  const double kPi = 3.14159265358979323846;
  // Starts a fresh subpath, otherwise cairo would join the previous point to the first arc. The
  // arcs run clockwise from the top right, and cairo adds the straight sides between them.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr_, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr_);
}

void Canvas::FillLinear(double x0, double y0, double x1, double y1,
                        const std::vector<GradientStop>& stops, bool keepPath) {
  cairo_pattern_t* p = AddStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
  cairo_set_source(cr_, p);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  // The context keeps its own reference while the pattern is its source.
  cairo_pattern_destroy(p);
}

void Canvas::FillRadial(double cx, double cy, double r0, double r1,
                        const std::vector<GradientStop>& stops, bool keepPath) {
  cairo_pattern_t* p = AddStops(cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
  cairo_set_source(cr_, p);
  keepPath ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

void Canvas::Stroke(Color c, double width, bool keepPath) {
  SetColor(c);
  cairo_set_line_width(cr_, width);
  keepPath ? cairo_stroke_preserve(cr_) : cairo_stroke(cr_);
}

void Canvas::RoundedFrame(double x, double y, double w, double h, double radius, Color top,
                          Color bottom, Color border, double borderWidth) {
  // A stroke is centred on its path, so the path moves in by half the border: at x = 10 and width
  // 2 it runs at 11 and covers 10 to 12. The highlight at 12.5 then covers 12 to 13, just inside.
  double inset = borderWidth / 2;
  RoundedRectPath(x + inset, y + inset, w - borderWidth, h - borderWidth, radius);
  FillLinear(0, y, 0, y + h, {{0, top}, {1, bottom}}, true);
  Stroke(border, borderWidth);
  RoundedRectPath(x + borderWidth + 0.5, y + borderWidth + 0.5, w - 2 * borderWidth - 1,
                  h - 2 * borderWidth - 1, std::max(0.0, radius - borderWidth));
  Stroke(Color{1, 1, 1, 0.35}, 1);
}

// The returned pointer is a PangoLayout that the caller must release with g_object_unref.
void* Canvas::Layout(const TextStyle& style, const std::string& text, double wrapWidth) {
  PangoLayout* layout = pango_cairo_create_layout(cr_);
  ApplyFontOptions(pango_layout_get_context(layout));
  // The layout must be told that its context changed, or it may keep using the earlier font
  // options.
  pango_layout_context_changed(layout);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.family.c_str());
  pango_font_description_set_absolute_size(font, style.pixelSize * PANGO_SCALE);
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  // Without a width pango breaks lines only at line ends in the text, and alignment only shifts
  // lines against each other.
  if (wrapWidth > 0) {
    pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  PangoAlignment align = style.align == TextAlign::Center  ? PANGO_ALIGN_CENTER
                         : style.align == TextAlign::Right ? PANGO_ALIGN_RIGHT
                                                           : PANGO_ALIGN_LEFT;
  pango_layout_set_alignment(layout, align);
  if (style.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(
        attrs, pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  return layout;
}

void Canvas::MeasureText(const TextStyle& style, const std::string& text, double* outWidth,
                         double* outHeight) {
  auto* layout = static_cast<PangoLayout*>(Layout(style, text, -1));
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  if (outWidth) *outWidth = w;
  if (outHeight) *outHeight = h;
  g_object_unref(layout);
}

void Canvas::Text(const TextStyle& style, double x, double y, const std::string& text,
                  double wrapWidth, double* outWidth, double* outHeight) {
  auto* layout = static_cast<PangoLayout*>(Layout(style, text, wrapWidth));
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  double left = x;
  // Unwrapped text is shifted by its measured width: centred at x = 100 with width 31 it starts at
  // 84.5. With a wrap width, x stays the left edge and pango aligns inside that width.
  if (wrapWidth <= 0) {
    if (style.align == TextAlign::Center) left = x - w / 2.0;
    if (style.align == TextAlign::Right) left = x - w;
  }
  cairo_save(cr_);
  SetColor(style.color);
  cairo_move_to(cr_, left, y);
  pango_cairo_show_layout(cr_, layout);
  cairo_restore(cr_);
  if (outWidth) *outWidth = w;
  if (outHeight) *outHeight = h;
  g_object_unref(layout);
}

void Canvas::DrawImage(const Image& image, double x, double y) {
  cairo_surface_t* s = image.ToSurface();
  if (!s) return;
  cairo_save(cr_);
  cairo_set_source_surface(cr_, s, x, y);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(s);
}

Image Canvas::ToImage() {
  // Pending drawing must reach memory before the pixels are read directly.
  cairo_surface_flush(surface_);
  Image out(width_, height_);
  const unsigned char* base = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    // The stride is in bytes and may include padding, so rows are found from it and not from the
    // width.
    const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 0) continue;
      out.At(x, y) = Rgba{Unpremultiply((p >> 16) & 0xFF, a), Unpremultiply((p >> 8) & 0xFF, a),
                          Unpremultiply(p & 0xFF, a), static_cast<uint8_t>(a)};
    }
  }
  return out;
}

bool FontFamilyAvailable(const std::string& family) {
  PangoFontMap* map = pango_cairo_font_map_get_default();
  PangoContext* context = pango_font_map_create_context(map);
  PangoFontDescription* wanted = pango_font_description_from_string(family.c_str());
  // Pango substitutes another font for a missing family, so a successful load proves nothing; the
  // family of the loaded font is compared, ignoring case.
  PangoFont* font = pango_font_map_load_font(map, context, wanted);
  bool found = false;
  if (font) {
    PangoFontDescription* got = pango_font_describe(font);
    const char* name = pango_font_description_get_family(got);
    found = name && g_ascii_strcasecmp(name, family.c_str()) == 0;
    pango_font_description_free(got);
    g_object_unref(font);
  }
  pango_font_description_free(wanted);
  g_object_unref(context);
  return found;
}

void ShutDownText() {
  // The font map goes first because it holds on to fonts that cairo and fontconfig still back. The
  // cairo reset requires that no cairo objects remain in use.
  pango_cairo_font_map_set_default(nullptr);
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace resgen
