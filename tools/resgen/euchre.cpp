// The Euchre table's own pictures and sounds: the dealer's discard tray
// with its OK button, the score board beside the makers (wood, and brushed
// metal for the space station) with the trump pictures it shows, the
// Getting Started page's picture, and the sounds of the right bower and of
// a march. The bidding dialogs and the standings share their pictures with
// the Euchre solitaire (euchre_solitaire.cpp).
//
// Places the room gives them: the tray at (227, 145), a card put into it
// lies at (285, 180) and its OK button at (263, 268); the board's trump
// picture at (13, 11), its side name at (38, 9), "Made:" and "Lost:" at
// y 33 and the counts at y 48.
#include <cairo.h>

#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen {
namespace {

constexpr uint32_t kPageView = 9962;
constexpr uint32_t kDiscardTrayView = 27522;
constexpr uint32_t kTrumpViews[4] = {27644, 27641, 27642, 27643};  // by Euchre suit
constexpr uint32_t kBoardView = 27689;
constexpr uint32_t kSpaceBoardView = 27690;
constexpr uint32_t kMarchSound = 4028;
constexpr uint32_t kRightBowerSound = 4029;
constexpr uint32_t kComputersMarchSound = 4031;

constexpr int kTrayWidth = 170, kTrayHeight = 155;
constexpr int kBoardWidth = 160, kBoardHeight = 70;
constexpr int kTrumpSize = 22;
constexpr int kSuitPictureSize = 13;
constexpr double kSoundPeak = 0.6;

// Euchre's suits (0 spades, 1 clubs, 2 diamonds, 3 hearts) as drawn shapes.
constexpr Suit kSuitShape[4] = {Suit::Spades, Suit::Clubs, Suit::Diamonds, Suit::Hearts};
constexpr const char* kSuitNames[4] = {"spades", "clubs", "diamonds", "hearts"};

Color SuitInk(int suit) { return suit >= 2 ? Hex(0xC0141C) : Hex(0x141414); }

void DrawSuit(Canvas& c, int suit, double cx, double cy, double height, Color ink) {
  cairo_t* cr = c.Cr();
  cairo_new_path(cr);
  SuitPath(cr, kSuitShape[suit], cx, cy, height);
  c.SetColor(ink);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

// The tray: a green baize board with a brass rim, its caption, and a well
// the discarded card lies in.
Image DiscardTray() {
  Canvas c(kTrayWidth, kTrayHeight);
  c.RoundedRectPath(1.5, 1.5, kTrayWidth - 3, kTrayHeight - 3, 10);
  c.FillLinear(0, 0, 0, kTrayHeight, {{0, Hex(0x2F6B44)}, {1, Hex(0x1B4A2C)}}, true);
  c.Stroke(Hex(0xC9A24A), 3);
  c.RoundedRectPath(6.5, 6.5, kTrayWidth - 13, kTrayHeight - 13, 7);
  c.Stroke(Hex(0x0E2A18), 1);
  // The well under the card (it lies at x 58-112, y 35-111 of the tray).
  c.RoundedRectPath(52.5, 29.5, 66, 88, 5);
  c.FillLinear(0, 29, 0, 117, {{0, Hex(0x123A22)}, {1, Hex(0x245A38)}}, true);
  c.Stroke(Hex(0xA8843A), 1);
  TextStyle caption;
  caption.pixelSize = 12;
  caption.bold = true;
  caption.color = Hex(0xF4E6B8);
  caption.align = TextAlign::Center;
  c.Text(caption, kTrayWidth / 2.0, 9, "Your Discard");
  for (int k = 0; k < 2; ++k)
    DrawSuit(c, k == 0 ? 0 : 3, k == 0 ? 22 : kTrayWidth - 22, 16, 10, Hex(0xE8C868));
  Image image = c.ToImage();
  DitherTo15Bit(image, kDiscardTrayView);
  return image;
}

// The small suit pictures the trick tables share: a suit on a clear
// ground, 13 pixels, drawn 4 right of and 3 below the view's place. The
// Euchre score board shows its trump on a white card under it; Bridge's
// call box lays them over the blanks of its bid buttons.
Sprite TrumpPicture(int suit) {
  Canvas c(kSuitPictureSize, kSuitPictureSize);
  DrawSuit(c, suit, kSuitPictureSize / 2.0, kSuitPictureSize / 2.0, 12, SuitInk(suit));
  return Sprite::Single(DitheredPicture(c, kTrumpViews[suit]), 4, 3);
}

// The score board: a framed panel with a white card for the trump picture,
// a plate for the makers' side and two windows for the counts.
Image ScoreBoard(bool space) {
  Canvas c(kBoardWidth, kBoardHeight);
  c.RoundedRectPath(1.5, 1.5, kBoardWidth - 3, kBoardHeight - 3, 8);
  if (space)
    c.FillLinear(0, 0, kBoardWidth, kBoardHeight,
                 {{0, Hex(0xB8C0CA)}, {0.5, Hex(0x8A949F)}, {1, Hex(0xA9B2BC)}}, true);
  else
    c.FillLinear(0, 0, 0, kBoardHeight, {{0, Hex(0xB9844E)}, {1, Hex(0x7E5028)}}, true);
  c.Stroke(space ? Hex(0x3A4250) : Hex(0x3E2410), 2);
  // The white card the trump picture stands on (at 13, 11).
  c.RoundedRectPath(13.5, 11.5, kTrumpSize - 1, kTrumpSize - 1, 4);
  c.FillLinear(0, 11, 0, 11 + kTrumpSize, {{0, Hex(0xFFFFFF)}, {1, Hex(0xE8E2D2)}}, true);
  c.Stroke(Hex(0x5A4A2A), 1);
  // The plate behind the side's name, and the windows of the counts.
  c.RoundedRectPath(36.5, 7.5, 116, 19, 3);
  c.FillLinear(0, 7, 0, 26, {{0, Hex(0xF6EED6)}, {1, Hex(0xE2D6B4)}}, true);
  c.Stroke(Hex(0x5A4424), 1);
  for (double x : {22.0, 100.0}) {
    c.RoundedRectPath(x + 0.5, 31.5, 52, 34, 3);
    c.FillLinear(0, 31, 0, 65, {{0, Hex(0xF8F4E6)}, {1, Hex(0xE4DCC4)}}, true);
    c.Stroke(Hex(0x5A4424), 1);
  }
  return DitheredPicture(c, space ? kSpaceBoardView : kBoardView);
}

// The Getting Started page's picture: a Euchre table in miniature, the
// turned card on the kitty in the middle, the user's five cards below with
// both bowers of hearts, the partner's backs above and the score board in
// the corner.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2E7A4A), Hex(0x1A4A2C), Hex(0x0C2A18)}, 16, 22);
  t.Backs(5, 100, 3, 10, 0);                         // North
  t.Backs(5, 10, 8, 0, 9);                           // West
  t.Backs(5, MiniatureTable::kWidth - 26, 8, 0, 9);  // East
  t.Fan({{3, 11}, {2, 11}, {3, 14}, {1, 13}, {0, 10}}, 98, 58, 13);
  t.Back(124, 30);          // the kitty
  t.Face({3, 9}, 128, 28);  // the turned card
  // The score board in the corner with the trump.
  Canvas& c = t.Surface();
  c.RoundedRectPath(200.5, 52.5, 36, 24, 3);
  c.FillLinear(0, 52, 0, 76, {{0, Hex(0xB9844E)}, {1, Hex(0x7E5028)}}, true);
  c.Stroke(Hex(0x3E2410), 1);
  DrawSuit(c, 3, 211, 64, 10, Hex(0xF0D8D8));
  TextStyle digits;
  digits.pixelSize = 9;
  digits.bold = true;
  digits.color = Hex(0xFFF4D8);
  c.Text(digits, 219, 58, "3-1");
  return t.Finish(kPageView);
}

void AddSound(ResourceSet& set, uint32_t number, const char* name, synth::Buffer b) {
  synth::Normalize(b, kSoundPeak);
  set.AddResource(ArchiveId::Main, ResourceType::Wave, number, name,
                  EncodeWave16(synth::ToPcm16(b)));
}

void AddSounds(ResourceSet& set) {
  // The right bower: the snap of the card and a bright rising pair of notes.
  synth::Buffer bower = synth::Silence(0.7);
  synth::Mix(bower, synth::CardSnap(51), 0, 1.0);
  synth::Mix(bower, synth::Chime({76, 83}, 0.09, 0.5), 0.03, 0.55);
  AddSound(set, kRightBowerSound, "euchre right bower", bower);
  // A march with a person on the side: a little fanfare.
  synth::Buffer march = synth::Silence(1.4);
  for (int i = 0; i < 4; ++i)
    synth::Mix(march, synth::CardSlide(52 + static_cast<uint32_t>(i)), 0.05 * i, 0.6);
  synth::Mix(march, synth::Chime({72, 76, 79, 84}, 0.12, 0.7), 0.15, 0.8);
  AddSound(set, kMarchSound, "euchre march", march);
  // Two computers march: a shorter, drier run of notes.
  synth::Buffer computers = synth::Silence(1.0);
  for (int i = 0; i < 4; ++i)
    synth::Mix(computers, synth::CardSlide(56 + static_cast<uint32_t>(i)), 0.05 * i, 0.6);
  synth::Mix(computers, synth::Chime({67, 71, 74}, 0.1, 0.35), 0.15, 0.6);
  AddSound(set, kComputersMarchSound, "euchre computers march", computers);
}

}  // namespace

void AddEuchreResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kDiscardTrayView, "euchre discard tray", Sprite::Single(DiscardTray()));
  for (int suit = 0; suit < 4; ++suit)
    set.AddSprite(main, kTrumpViews[suit],
                  std::string("small ") + kSuitNames[suit] + " picture", TrumpPicture(suit));
  set.AddSprite(main, kBoardView, "euchre score board", Sprite::Single(ScoreBoard(false)));
  set.AddSprite(main, kSpaceBoardView, "euchre space score board",
                Sprite::Single(ScoreBoard(true)));
  set.AddSprite(main, kPageView, "getting started: euchre page", PagePicture(set));
  AddSounds(set);
}

}  // namespace resgen
