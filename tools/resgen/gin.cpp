// The Gin Rummy table's own pictures: the Knock and Pass buttons left of
// the stock (the dialogs' push button; the room writes the labels), the
// score sheet's backdrop, the Getting Started page's picture and the
// knock's sound. The
// stock's and the discard pile's thickness pictures, the suit symbols and
// the winner's marker are shared with the other card tables.
//
// Places the room gives them: the Knock button at (100, 150), the Pass
// button at (100, 200); the score sheet at (85, 50), its OK button at
// (380, 204) inside it, its rows from y 34 to 216.
#include <string>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/MiniatureTable.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {
namespace {

constexpr uint32_t kKnockView = 27195;
constexpr uint32_t kPassView = 27197;
constexpr uint32_t kSheetView = 25276;
constexpr uint32_t kPageView = 9964;
constexpr uint32_t kKnockSound = 4013;
constexpr int kButtonWidth = 84, kButtonHeight = 28;
constexpr int kSheetWidth = 470, kSheetHeight = 240;

// The Getting Started picture: a Gin table in miniature, the opponent's
// backs above, the stock and the upcard in the middle, and the user's ten
// cards below in two runs and a set.
Sprite PagePicture(const ResourceSet& set) {
  MiniatureTable t(set, {Hex(0x2E6A4A), Hex(0x184632), Hex(0x0C2A1C)}, 16, 22);
  t.Backs(10, 70, 3, 13, 0);
  t.Backs(3, 104, 31, 1, -1);
  t.Face({2, 7}, 134, 30);
  t.Fan({{3, 4}, {3, 5}, {3, 6}, {0, 9}, {1, 9}, {2, 9}, {1, 10}, {1, 11}, {1, 12}, {0, 13}},
        62, 58, 14);
  return t.Finish(kPageView);
}

// The knock: two knuckle raps on the table, low and dull.
synth::Buffer Knock() {
  synth::Buffer b = synth::Silence(0.45);
  for (int i = 0; i < 2; ++i) {
    synth::Buffer rap = synth::Click(180);
    synth::Mix(rap, synth::CardSnap(70 + static_cast<uint32_t>(i)), 0, 0.5);
    synth::LowPass(rap, 900);
    synth::Mix(b, rap, 0.16 * i, 1.0);
  }
  synth::Normalize(b, 0.7);
  return b;
}

}  // namespace

void AddGinResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kKnockView, "gin rummy: knock button", DialogPushButton(kButtonWidth, kButtonHeight));
  set.AddSprite(main, kPassView, "gin rummy: pass button", DialogPushButton(kButtonWidth, kButtonHeight));
  set.AddSprite(main, kSheetView, "gin rummy: score sheet",
                Sprite::Single(TitledDialogBackdrop(kSheetWidth, kSheetHeight, kDialogOutline, 24, kSheetView)));
  set.AddSprite(main, kPageView, "getting started: gin rummy page", PagePicture(set));
  set.AddResource(main, ResourceType::Wave, kKnockSound, "gin rummy: knock",
                  EncodeWave16(synth::ToPcm16(Knock())));
}

}  // namespace resgen
