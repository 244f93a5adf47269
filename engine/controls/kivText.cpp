/*
 * Wraps, measures and draws a string in a bitmap font inside a fixed box. SetFont loads the
 * metrics and the glyph sprite, and the setters mark the box dirty. NextLine finds one line at a
 * time and ForEachLine repeats it, so line count, wrapped size and drawing share the same breaks.
 * Draw places each line by the justify flags and hands single characters to DrawGlyph, which clips
 * them and copies them from the sprite to the back buffer.
 */
#include "engine/controls/kivText.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "engine/Window.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRECT.h"

namespace {

constexpr int32_t kDefaultFont = 2;
constexpr char kSubstitute = '?';

ResourceManager* Resources() { return gApplication ? gApplication->resourceManager : nullptr; }

PixelBuffer* BackBuffer() {
  if (!gApplication || !gApplication->window) return nullptr;
  return gApplication->window->GetBackBuffer();
}

// FONT resource n into `out`; false when it cannot be had, holds no data or
// is damaged.
bool LoadFont(ResourceManager& manager, int32_t n, FontData& out) {
  const FontData* font = manager.Font(n);
  if (!font) return false;
  // A copy, so SetFont can change the line height without touching the manager's font.
  out = *font;
  return true;
}

}  // namespace

kivText::kivText() {
  kivFeature::SetSize(boxWidth, boxHeight);
  SetFont(kDefaultFont);
}

kivText::~kivText() { ReleaseGlyphSprite(); }

void kivText::ReleaseGlyphSprite() {
  if (!glyphSprite) return;
  // The sprite goes back to the manager it names, or to the application's if it names none.
  if (ResourceManager* owner = glyphSprite->GetManager() ? glyphSprite->GetManager() : Resources())
    owner->Release(glyphSprite);
  glyphSprite = nullptr;
}

void kivText::Init() {
  kivFeature::Init();
  MarkDirty();
}

void kivText::SetText(const char* newText) {
  const char* old = text.get();
  if (old == newText) return;
  if (old && newText && std::strcmp(old, newText) == 0) return;
  if (!old && !newText) return;
  if (newText) {
    size_t n = std::strlen(newText);
    // The copy is made before the old text is freed, so newText may point into the current text.
    auto copy = std::make_unique<char[]>(n + 1);
    std::memcpy(copy.get(), newText, n + 1);
    text = std::move(copy);
  } else {
    text.reset();
  }
  MarkDirty();
}

const char* kivText::GetText() const { return text ? text.get() : ""; }

int32_t kivText::Length() const { return text ? static_cast<int32_t>(std::strlen(text.get())) : 0; }

void kivText::SetTextClipped(const char* newText) {
  SetText(newText);
  if (!newText) return;
  std::string s = newText;
  // Longer texts stay set in full, without clipping.
  if (s.size() > static_cast<size_t>(kMaxClippedLength)) return;
  // The width has to end below the box width, not equal to it: six glyphs of 10 in a box of 50 are
  // cut to four.
  while (!s.empty() && GetTextWidth() >= boxWidth) {
    s.pop_back();
    SetText(s.c_str());
  }
}

void kivText::SetWidth(int32_t w) {
  // Marked before and after the change, to cover both the old box and the new one.
  MarkDirty();
  boxWidth = w;
  kivFeature::SetWidth(w);
  MarkDirty();
}

void kivText::SetHeight(int32_t h) {
  MarkDirty();
  boxHeight = h;
  kivFeature::SetHeight(h);
  MarkDirty();
}

void kivText::SetFont(int32_t n) {
  if (n == font) return;
  FontData loaded;
  ResourceManager* manager = Resources();
  // A font that cannot be loaded is replaced by the default, and font then holds the default's
  // number. If that fails too, the font data is left empty.
  if (manager && !LoadFont(*manager, n, loaded)) {
    n = kDefaultFont;
    if (!LoadFont(*manager, n, loaded)) loaded = FontData{};
  }
  font = n;
  fontData = loaded;
  ReleaseGlyphSprite();
  if (manager && fontData.GlyphSprite() != 0) {
    Resource* r = manager->Get(kResourceTexture, fontData.GlyphSprite());
    glyphSprite = dynamic_cast<TSprite*>(r);
    // A resource of another type is given back at once, since nothing here would keep it for a
    // later release.
    if (!glyphSprite && r) manager->Release(r);
  }
  // Loading replaced the whole header, so an override has to be applied again for each font; -1
  // means none.
  if (lineHeightOverride != -1)
    fontData.header[kFontLineHeight] = static_cast<uint16_t>(lineHeightOverride);
  MarkDirty();
}

void kivText::SetJustify(int32_t flags) {
  justify = flags;
  MarkDirty();
}

void kivText::SetTextOffset(int32_t x, int32_t y) {
  offsetX = x;
  offsetY = y;
  MarkDirty();
}

void kivText::SetBackColor(uint8_t r, uint8_t g, uint8_t b) {
  SetFillColor(r, g, b);
  // Stored in the order blue, green, red; GetBackColorRGB reads it back in reverse.
  backColor[0] = b;
  backColor[1] = g;
  backColor[2] = r;
}

void kivText::SetBackColorRGB(uint32_t rgb) {
  SetBackColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
               static_cast<uint8_t>(rgb));
}

uint32_t kivText::GetBackColorRGB() const {
  return PackRgb(backColor[2], backColor[1], backColor[0]);
}

void kivText::SetOpacity(uint8_t value) {
  textOpacity = value;
  opacity = value;
  MarkDirty();
}

void kivText::DisableCaret() {
  caretOn = 0;
  caretVisible = 0;
}

void kivText::SetCaretVisible(int32_t on) {
  caretVisible = on;
  MarkDirty();
}

// --- Measuring -----------------------------------------------------------------

int32_t kivText::GlyphIndex(char c) const {
  // A newline is measured and drawn as a space.
  if (c == '\n') c = ' ';
  // The unsigned cast keeps bytes above 127 from becoming negative indexes.
  int32_t code = static_cast<uint8_t>(c);
  int32_t count = fontData.GlyphCount();
  if (code <= kFontMaxCode && code < count) return code;
  return kSubstitute < count ? kSubstitute : -1;
}

int32_t kivText::GetGlyphWidth(char c) const {
  int32_t i = GlyphIndex(c);
  if (i < 0) return 0;
  const FontGlyph& g = fontData.glyphs[i];
  // Both edges are inclusive: left 3, right 9 and spacing 1 give an advance of 8.
  int32_t inner = g.right >= g.left ? g.right - g.left + 1 : 0;
  return inner + fontData.Spacing();
}

int32_t kivText::GetLineHeight() const { return fontData.LineHeight(); }

int32_t kivText::GetTextWidth() const {
  int32_t width = 0;
  for (const char* p = GetText(); *p; ++p) width += GetGlyphWidth(*p);
  return width;
}

void kivText::NextLine(int32_t start, int32_t& lineStart, int32_t& nextStart,
                       int32_t& width) const {
  const char* s = GetText();
  int32_t n = Length();
  int32_t i = start;
  // Spaces at a break are dropped from the next line. This applies to each line after the first,
  // so an indent following a newline goes too; the text's own leading spaces stay.
  if (start > 0 && i < n && s[i] == ' ')
    while (i < n && s[i] == ' ') ++i;
  lineStart = i;
  // At least one character is used up per line, so a glyph wider than the box cannot stall
  // ForEachLine.
  nextStart = i + 1;
  width = 0;
  int32_t breakWidth = 0, breakIndex = -1;
  for (int32_t j = i; j < n; ++j) {
    char c = s[j];
    int32_t w = width + GetGlyphWidth(c);
    if (c == ' ') {
      breakWidth = width;
      breakIndex = j;
    }
    if (c == '\n') {
      nextStart = j + 1;
      return;
    }
    // Breaks at the last space, or before this character if there is none. With glyphs of 10 and a
    // box of 50, "abc defg" overflows at 'e' and goes back to index 3 with width 30; the next line
    // skips the space and holds "defg".
    if (w > boxWidth) {
      if (breakIndex >= 0 && breakWidth > 0) {
        nextStart = breakIndex;
        width = breakWidth;
      } else if (j > lineStart) {
        nextStart = j;
      }
      return;
    }
    width = w;
    nextStart = j + 1;
  }
}

template <typename F>
void kivText::ForEachLine(F f) const {
  int32_t n = Length();
  int32_t start = 0;
  for (bool first = true;; first = false) {
    int32_t lineStart = 0, nextStart = 0, width = 0;
    NextLine(start, lineStart, nextStart, width);
    // Trailing spaces after a break make no line of their own, but the first line is always
    // reported, so empty text counts as one.
    if (!first && lineStart >= n) return;
    f(lineStart, nextStart, width);
    if (nextStart >= n) return;
    start = nextStart;
  }
}

int32_t kivText::GetLineCount() const {
  int32_t lines = 0;
  ForEachLine([&](int32_t, int32_t, int32_t) { ++lines; });
  return std::max(lines, 1);
}

int32_t kivText::GetWrappedWidth() const {
  int32_t widest = 0;
  ForEachLine([&](int32_t, int32_t, int32_t w) { widest = std::max(widest, w); });
  return widest - fontData.ExtraRight();
}

int32_t kivText::GetWrappedHeight() const { return GetLineCount() * GetLineHeight(); }

// --- Drawing -------------------------------------------------------------------

void kivText::DrawGlyph(char c, int32_t x, int32_t y, const plat::Rect& clip) {
  // The caller must have checked glyphSprite and plane, as Draw does.
  int32_t i = GlyphIndex(c);
  if (i < 0) return;
  const FontGlyph& g = fontData.glyphs[i];
  int32_t extraRight = fontData.ExtraRight(), extraBottom = fontData.ExtraBottom();
  if (!GlyphInsideCel(g, extraRight, extraBottom, glyphSprite->GetCelWidth(0, 0),
                      glyphSprite->GetCelHeight(0, 0)))
    return;
  int32_t w = g.right - g.left + 1 + extraRight, h = g.bottom - g.top + 1 + extraBottom;
  plat::Rect d{left + x, top + y, left + x + w, top + y + h};
  plat::Rect part = RectIntersection(d, clip);
  PixelBuffer* buffer = BackBuffer();
  if (part.Empty() || !buffer) return;
  // Shifts the clipped part into the sprite's cel: for a glyph at 30 in the cel and 100 on the
  // plane, a part starting at 104 is read from 34.
  plat::Rect s = RectOffset(part, g.left - d.left, g.top - d.top);
  glyphSprite->DrawCel(0, 0, *buffer, RectOffset(part, plane->left, plane->top), s);
}

void kivText::Draw(const plat::Rect& dirty) {
  // Null text draws nothing at all, while an empty string still gets its background and caret.
  if (!text || !onPlane || !plane || !glyphSprite || hidden) return;
  kivRect::Draw(dirty);
  plat::Rect clip = RectIntersection(GetRect(), dirty);
  if (clip.Empty()) return;
  int32_t lineHeight = GetLineHeight();
  int32_t lines = GetLineCount();
  int32_t y = 0;
  if (justify & kJustifyBottom) y = boxHeight - lines * lineHeight;
  // Middle wins over bottom when both flags are set. Two lines of 14 in a box of 60 start at 32
  // for bottom and 16 for middle.
  if (justify & kJustifyMiddle) y = (boxHeight - lines * lineHeight) / 2;
  y += offsetY;
  const char* s = text.get();
  int32_t n = Length();
  int32_t caretX = 0, caretY = y;
  TSprite::SetDrawOpacity(textOpacity);
  ForEachLine([&](int32_t lineStart, int32_t nextStart, int32_t width) {
    int32_t x = 0;
    if (justify & kJustifyRight) x = boxWidth - width;
    if (justify & kJustifyCenter) x = (boxWidth - width) / 2;
    x += offsetX;
    // For empty text nextStart is 1, past the end, hence the limit n.
    for (int32_t i = lineStart; i < std::min(nextStart, n); ++i) {
      DrawGlyph(s[i], x, y, clip);
      x += GetGlyphWidth(s[i]);
    }
    // Overwritten on each line, so the caret ends up behind the last glyph of the last line.
    caretX = x;
    caretY = y;
    y += lineHeight;
  });
  if (caretOn && caretVisible) DrawGlyph(kCaretChar, caretX, caretY, clip);
  // The draw opacity is shared by all sprites, so it is put back to opaque for whatever is drawn
  // next.
  TSprite::SetDrawOpacity(255);
}
