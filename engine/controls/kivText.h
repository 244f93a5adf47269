// Texts: a string drawn inside a box with a bitmap font. Lines wrap at the
// box width; each line is placed left, right or centred across the box and
// the block top, bottom or centred down it, plus pixel offsets; the glyphs
// draw at the text's opacity, and a blinking caret can follow the text.
//
// Fonts are FONT resources (engine/controls/Font.h): the text's colour and
// shape are those of the font's glyph sprite, so each font number stands
// for one face, size and colour. Justification flags: 1 left, 2 right,
// 32 centred across; 4 top, 8 bottom, 16 centred down; a missing
// horizontal or vertical flag places the text left or at the top.
//
// Characters are 7-bit codes; a code the font does not cover (above 127,
// or beyond its glyph count) is shown as '?' (nothing when the font lacks
// that too). A glyph whose rectangle lies outside the glyph sprite keeps
// its advance but draws nothing.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/controls/Font.h"
#include "engine/controls/kivRect.h"

class TSprite;

// Justification flags.
enum : int32_t {
  kJustifyLeft = 1,
  kJustifyRight = 2,
  kJustifyTop = 4,
  kJustifyBottom = 8,
  kJustifyMiddle = 16,
  kJustifyCenter = 32,
};

class kivText : public kivRect {
 public:
  // Longest string SetTextClipped shortens, and the edit boxes' limit.
  static constexpr int32_t kMaxClippedLength = 254;
  // The character drawn as the caret.
  static constexpr char kCaretChar = '|';

  // No text, box 128 x 64, left and top, opacity 255, caret off, font 2.
  kivText();
  // Frees the string and releases the glyph sprite.
  ~kivText() override;

  // Places the text on its plane and marks it dirty.
  void Init() override;
  void Draw(const plat::Rect& dirty) override;
  // A copy of the string (null: no text); nothing happens when it equals
  // the current one.
  virtual void SetText(const char* text);
  // The string, or "" when there is none.
  virtual const char* GetText() const;

  // SetText, then for strings of at most 254 characters the last character
  // is dropped until the single-line width is below the box width.
  void SetTextClipped(const char* text);
  // The box (wrap and justification) width and height, with the feature
  // rectangle's; both areas are marked dirty.
  void SetWidth(int32_t w);
  void SetHeight(int32_t h);
  int32_t GetBoxWidth() const { return boxWidth; }
  int32_t GetBoxHeight() const { return boxHeight; }
  // Loads FONT resource n (font 2 when it is missing or damaged) and its
  // glyph sprite.
  void SetFont(int32_t n);
  int32_t GetFont() const { return font; }
  // Replaces the font's line height from the next font change (-1: none).
  void SetLineHeight(int32_t h) { lineHeightOverride = h; }
  void SetJustify(int32_t flags);
  int32_t GetJustify() const { return justify; }
  void SetTextOffset(int32_t x, int32_t y);
  // The box's fill colour (black: no fill).
  void SetBackColor(uint8_t r, uint8_t g, uint8_t b);
  void SetBackColorRGB(uint32_t rgb);
  uint32_t GetBackColorRGB() const;
  // The box's and the glyphs' opacity.
  void SetOpacity(uint8_t value) override;
  uint8_t GetTextOpacity() const { return textOpacity; }

  // Single-line width of the string (a newline counts as a blank).
  int32_t GetTextWidth() const;
  int32_t GetLineHeight() const;
  // The advance of one character in the current font.
  int32_t GetGlyphWidth(char c) const;
  // The wrapped line that begins at `start`: where it starts (blanks at the
  // start of a later line are skipped), where the next one starts, and its
  // width.
  void NextLine(int32_t start, int32_t& lineStart, int32_t& nextStart, int32_t& width) const;
  // The widest wrapped line less the font's extra right.
  int32_t GetWrappedWidth() const;
  // Wrapped lines (at least 1) times the line height.
  int32_t GetWrappedHeight() const;
  int32_t GetLineCount() const;

  void EnableCaret() { caretOn = 1; }
  void DisableCaret();
  // The blink phase; the caret shows while both are set.
  void SetCaretVisible(int32_t on);
  int32_t IsCaretOn() const { return caretOn; }
  int32_t IsCaretVisible() const { return caretVisible; }

  const FontData& GetFontData() const { return fontData; }
  TSprite* GetGlyphSprite() const { return glyphSprite; }

 protected:
  // The glyph record index for a character, or -1 when none covers it.
  int32_t GlyphIndex(char c) const;
  int32_t Length() const;
  // Calls f(lineStart, nextStart, width) for each wrapped line.
  template <typename F>
  void ForEachLine(F f) const;
  void DrawGlyph(char c, int32_t x, int32_t y, const plat::Rect& clip);
  void ReleaseGlyphSprite();

  uint8_t backColor[3] = {0, 0, 0};  // blue, green, red
  int32_t boxWidth = 128;
  int32_t boxHeight = 64;
  std::unique_ptr<char[]> text;
  FontData fontData;
  int32_t justify = kJustifyLeft | kJustifyTop;
  int32_t font = -1;
  int32_t lineHeightOverride = -1;
  TSprite* glyphSprite = nullptr;
  uint8_t textOpacity = 255;
  int32_t offsetX = 0, offsetY = 0;
  int32_t caretOn = 0;
  int32_t caretVisible = 0;
};
