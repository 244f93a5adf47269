// A drawing surface over cairo and pango for the recipes: paths, gradients,
// rounded frames and text in the DejaVu fonts. Colours are straight RGBA in
// 0-1 doubles; ToImage() turns cairo's premultiplied pixels into the straight
// RGBA picture the sprite encoder takes.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "tools/resgen/Image.h"

namespace resgen {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an opacity in 0-1.
constexpr Color Hex(uint32_t rgb, double alpha = 1.0) {
  return Color{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
               alpha};
}

// Each channel moved towards white (amount > 0) or black (amount < 0).
Color Shade(Color c, double amount);

struct GradientStop {
  double offset;
  Color color;
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string family = "DejaVu Sans";
  double pixelSize = 12;
  bool bold = false;
  bool italic = false;
  Color color{0, 0, 0, 1};
  TextAlign align = TextAlign::Left;
  double letterSpacing = 0;  // pixels added between letters (negative: tighter)
};

class Canvas {
 public:
  // A transparent surface of the given size.
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Ok() const;
  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* Cr() { return cr_; }

  void SetColor(Color c);
  void Fill(Color c);  // the whole surface
  // Adds a rounded rectangle to the current path.
  void RoundedRectPath(double x, double y, double w, double h, double radius);
  // Fills the current path with a linear gradient from (x0, y0) to (x1, y1);
  // keepPath leaves the path for a following stroke.
  void FillLinear(double x0, double y0, double x1, double y1,
                  const std::vector<GradientStop>& stops, bool keepPath = false);
  // Fills the current path with a radial gradient around (cx, cy) from r0 to r1.
  void FillRadial(double cx, double cy, double r0, double r1,
                  const std::vector<GradientStop>& stops, bool keepPath = false);
  // Strokes the current path with the given line width (round joins).
  void Stroke(Color c, double width, bool keepPath = false);
  // A rounded frame: face gradient from top to bottom, a border of the given
  // width, and a one-pixel inner highlight for a raised look.
  void RoundedFrame(double x, double y, double w, double h, double radius, Color top, Color bottom,
                    Color border, double borderWidth);

  // Draws text; (x, y) is the top of the first line and, depending on the
  // alignment, its left edge, centre or right edge. A positive wrapWidth
  // wraps at that width. Returns the laid-out size in pixels.
  void Text(const TextStyle& style, double x, double y, const std::string& text,
            double wrapWidth = -1, double* outWidth = nullptr, double* outHeight = nullptr);
  // Measures text without drawing it.
  void MeasureText(const TextStyle& style, const std::string& text, double* outWidth,
                   double* outHeight);

  // Draws a straight-RGBA picture at (x, y).
  void DrawImage(const Image& image, double x, double y);

  // The surface as straight RGBA.
  Image ToImage();

 private:
  void* Layout(const TextStyle& style, const std::string& text, double wrapWidth);

  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// True when pango finds the family itself rather than a stand-in (the
// DejaVu fonts come from Debian's fonts-dejavu-core).
bool FontFamilyAvailable(const std::string& family);

// Releases the shared font machinery at the end of the run.
void ShutDownText();

}  // namespace resgen
