// Pictures of the solitaire games 110-119 beyond the framework's: Gaps'
// blank gap card and the mark over a selected card (also Nestor's), and
// the redeal button of Gaps and La Belle Lucie, which gathers the table
// and deals it again (it stands centred below the rows).
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"

namespace resgen {
namespace {

constexpr uint32_t kGapCard = 27760;
constexpr uint32_t kSelectedMark = 27628;
constexpr uint32_t kDealAgainButton = 1032;
constexpr int kCardW = 54;
constexpr int kCardH = 76;
constexpr double kRadius = 4;
constexpr int kButtonW = 86;
constexpr int kButtonH = 26;

// A blank card: the ivory face and its frame with nothing on it, so a gap
// reads as a free place in the row.
Image GapCard() {
  Canvas c(kCardW, kCardH);
  c.RoundedFrame(0.5, 0.5, kCardW - 1, kCardH - 1, kRadius, Hex(0xF4EEDC), Hex(0xE2D9BE),
                 Hex(0x7A7260), 1);
  c.RoundedRectPath(5.5, 5.5, kCardW - 11, kCardH - 11, 2);
  const double dash[2] = {3, 3};
  cairo_set_dash(c.Cr(), dash, 2, 0);
  c.Stroke(Hex(0xB8AE92), 1);
  return c.ToImage();
}

// A bright frame around the card, its face tinted blue so that it differs
// from the yellow mark of the other games.
Image SelectedMark() {
  Canvas c(kCardW, kCardH);
  c.RoundedRectPath(1.5, 1.5, kCardW - 3, kCardH - 3, kRadius);
  c.SetColor(Hex(0x4090FF, 0.25));
  cairo_fill_preserve(c.Cr());
  c.Stroke(Hex(0x1E6AE0), 3);
  return c.ToImage();
}

enum class State { Normal, Pressed, Disabled, Highlighted };

Image ButtonCel(State s) {
  Color top = Hex(0xFBF6E8), bottom = Hex(0xE6DBBD), frame = Hex(0x3A352A), ink = Hex(0x2A2418);
  if (s == State::Pressed) top = Hex(0xD9CDAE), bottom = Hex(0xEDE4CC), frame = Hex(0x2E2A22);
  if (s == State::Disabled) {
    top = Hex(0xE4DED0), bottom = Hex(0xD8D2C4), frame = Hex(0x9A968C), ink = Hex(0xA09A8E);
  }
  if (s == State::Highlighted) top = Hex(0xFFFCF2), bottom = Hex(0xEFE5C8), frame = Hex(0x2F62B0);
  Canvas c(kButtonW, kButtonH);
  const double shift = s == State::Pressed ? 1 : 0;
  c.RoundedFrame(0.5, 0.5, kButtonW - 1, kButtonH - 1, 4, top, bottom, frame, 1);
  if (s == State::Highlighted) {
    c.RoundedRectPath(1.5, 1.5, kButtonW - 3, kButtonH - 3, 3);
    c.Stroke(Hex(0x2F62B0, 0.55), 1);
  }
  TextStyle style{"DejaVu Sans", 12, true, false, ink, TextAlign::Center};
  c.Text(style, kButtonW / 2.0 + shift, (kButtonH - 15) / 2.0 + shift, "Deal Again");
  return c.ToImage();
}

Sprite DealAgainButton() {
  Sprite sprite;
  sprite.loops.resize(1);
  uint32_t seed = 111;
  for (State s : {State::Normal, State::Pressed, State::Disabled, State::Highlighted}) {
    Image image = ButtonCel(s);
    DitherTo15Bit(image, seed++);
    sprite.loops[0].push_back(SpriteCel{image, 0, 0});
  }
  return sprite;
}

}  // namespace

void AddSolGames110Resources(ResourceSet& set) {
  set.AddSprite(ArchiveId::Main, kGapCard, "Gaps gap card", Sprite::Single(GapCard()));
  if (!set.Ok()) return;
  set.AddSprite(ArchiveId::Main, kSelectedMark, "selected card mark (Gaps, Nestor)",
                Sprite::Single(SelectedMark()));
  if (!set.Ok()) return;
  set.AddSprite(ArchiveId::Main, kDealAgainButton, "solitaire deal-again button",
                DealAgainButton());
}

}  // namespace resgen
