// The Euchre solitaire's pictures: the bid dialog (25220) with its "Order
// It Up" (25219) and "Pass" (25218) buttons, the trump dialog (27685) with
// a button per suit (27691 spades, 27686 clubs, 27687 diamonds, 27688
// hearts; cel 0 of each is also the trump marker shown at the table's top
// left), and the hand dialog (25183).
#include <cairo.h>

#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {
namespace {

// The bid dialog holds the check box at (15, 38) and two 130 x 24 buttons
// at (18, 63) and (18, 93).
constexpr int kBidWidth = 166, kBidHeight = 128;
constexpr int kBidButtonW = 130, kBidButtonH = 24;
// The trump dialog holds 50 x 55 suit buttons at x 26 and 86, y 60 and 121;
// the Euchre table's second-round box, which shares the picture, has its
// Pass button below them at (88, 201).
constexpr int kTrumpWidth = 162, kTrumpHeight = 236;
constexpr int kSuitW = 50, kSuitH = 55;
// The hand dialog holds the group box (22, 50, 357 x 166) and the OK
// button at (309, 229).
constexpr int kHandWidth = 401, kHandHeight = 263;

// Card suits by the game's suit number.
constexpr Suit kSuits[4] = {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts};

enum class State { Normal, Pressed, Disabled, Highlighted };

// A small ivory card with the suit large in its middle.
Image SuitButtonCel(int suitNumber, State s) {
  Canvas c(kSuitW, kSuitH);
  const Suit suit = kSuits[suitNumber];
  Color top = Hex(0xFFFDF4), bottom = Hex(0xEDE6D2), border = Hex(0x5A5446);
  if (s == State::Pressed) top = Hex(0xE2DAC4), bottom = Hex(0xF4EEDC);
  if (s == State::Highlighted) border = Hex(0x2F62B0);
  if (s == State::Disabled) top = Hex(0xE4E2DC), bottom = Hex(0xDAD8D2), border = Hex(0xA8A49A);
  c.RoundedFrame(0.5, 0.5, kSuitW - 1, kSuitH - 1, 5, top, bottom, border,
                 s == State::Highlighted ? 2 : 1);
  const double shift = s == State::Pressed ? 1 : 0;
  SuitPath(c.Cr(), suit, kSuitW / 2.0 + shift, kSuitH / 2.0 + shift, 30);
  Color ink = IsRedSuit(suit) ? Hex(0xC0262D) : Hex(0x1C1C1C);
  if (s == State::Disabled) ink = Hex(0xB4AFA4);
  c.SetColor(ink);
  cairo_set_fill_rule(c.Cr(), CAIRO_FILL_RULE_WINDING);
  cairo_fill(c.Cr());
  Image image = c.ToImage();
  DitherTo15Bit(image, 27680 + static_cast<uint32_t>(suitNumber) * 4 + static_cast<uint32_t>(s));
  return image;
}

Sprite SuitButton(int suitNumber) {
  Sprite sprite;
  sprite.loops.resize(1);
  for (State s : {State::Normal, State::Pressed, State::Disabled, State::Highlighted})
    sprite.loops[0].push_back(SpriteCel{SuitButtonCel(suitNumber, s), 0, 0});
  return sprite;
}

// The bid dialog's backdrop: the framed dialog with its title strip.
Image BidBackdrop() {
  return TitledDialogBackdrop(kBidWidth, kBidHeight, kDialogOutline, 20, 25220);
}

}  // namespace

void AddEuchreSolitaireResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, 25220, "euchre solitaire bid dialog", Sprite::Single(BidBackdrop()));
  set.AddSprite(main, 25219, "euchre solitaire order it up button",
                DialogPushButton(kBidButtonW, kBidButtonH));
  set.AddSprite(main, 25218, "euchre solitaire pass button",
                DialogPushButton(kBidButtonW, kBidButtonH));
  set.AddSprite(main, 27685, "euchre solitaire trump dialog",
                Sprite::Single(TitledDialogBackdrop(kTrumpWidth, kTrumpHeight, kDialogOutline,
                                                    25, 27685)));
  const uint32_t suitViews[4] = {27691, 27686, 27687, 27688};
  const char* const names[4] = {"euchre solitaire spades", "euchre solitaire clubs",
                                "euchre solitaire diamonds", "euchre solitaire hearts"};
  for (int suit = 0; suit < 4; ++suit) set.AddSprite(main, suitViews[suit], names[suit], SuitButton(suit));
  set.AddSprite(main, 25183, "euchre solitaire hand dialog",
                Sprite::Single(TitledDialogBackdrop(kHandWidth, kHandHeight, kDialogOutline, 20,
                                                    25183)));
}

}  // namespace resgen
