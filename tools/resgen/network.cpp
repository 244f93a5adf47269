// Pictures and sounds of network play (the waiting panel 25086 behind the
// waiting room's status is the trick tables' one): the chat window's translucent
// strips (title strip, row, typing line: their sizes set the window's
// geometry), the speech balloons of the seats (six tails, and the poker
// table's balloon), the host/join dialog, and the ten canned phrases.
// The phrases are spoken with espeak-ng (in a process of their own, as the
// characters' lines are); the applause and the panting are synthesised.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/DialogArt.h"
#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundSynth.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/voices_worker.h"

namespace resgen {
namespace {

constexpr uint32_t kBalloonView = 25042;
constexpr uint32_t kTypingLineView = 25057;
constexpr uint32_t kChatRowView = 25058;
constexpr uint32_t kChatTitleView = 25059;
constexpr uint32_t kPokerBalloonView = 25159;
constexpr uint32_t kConnectDialogView = 25300;
constexpr uint32_t kPortFrameView = 25301;
constexpr uint32_t kAddressFrameView = 25302;
constexpr uint32_t kFirstPhrase = 202;

// The chat window: 250 pixels wide; rows of 16 (font 2 is 15 high).
constexpr int kChatWidth = 250;
constexpr int kTitleHeight = 18, kRowHeight = 16, kTypingHeight = 20;

// The balloons' text boxes (124 x 73) sit at these offsets, less 10 in y:
// styles 0-5 of view 25042 and the poker balloon. Each tail points to
// where the speaker sits, in the margin its style leaves.
enum class Tail { UpLeft, Up, DownLeft, DownRight, Left };
struct BalloonLook {
  int textX, textY;
  Tail tail;
};
constexpr BalloonLook kBalloons[] = {
    {54, 50, Tail::UpLeft},    {42, 44, Tail::DownLeft}, {55, 38, Tail::DownRight},
    {67, 37, Tail::Left},      {76, 45, Tail::Left},     {67, 60, Tail::Up},
};
constexpr BalloonLook kPokerBalloon{54, 37, Tail::DownLeft};
constexpr int kTextWidth = 124, kTextHeight = 73, kBalloonMargin = 12;

Image Dithered(Canvas& c, uint32_t seed) {
  Image image = c.ToImage();
  DitherTo15Bit(image, seed);
  return image;
}

// A strip of the chat window: a soft cream panel (shown at opacity 64, so
// it only tints the table beneath), darker for the title and typing line.
Sprite ChatStrip(int height, uint32_t top, uint32_t bottom, bool rule) {
  Canvas c(kChatWidth, height);
  cairo_rectangle(c.Cr(), 0, 0, kChatWidth, height);
  c.FillLinear(0, 0, 0, height, {{0, Hex(top)}, {1, Hex(bottom)}});
  if (rule) FillRect(c, 0, height - 1, kChatWidth, 1, Hex(0x6E5A3C));
  return Sprite::Single(Dithered(c, 57));
}

// A speech balloon around its text box, with its tail.
Image Balloon(const BalloonLook& look) {
  const double left = look.textX - kBalloonMargin, top = look.textY - 10 - kBalloonMargin;
  const double w = kTextWidth + 2 * kBalloonMargin, h = kTextHeight + 2 * kBalloonMargin;
  const bool down = look.tail == Tail::DownLeft || look.tail == Tail::DownRight;
  const int width = static_cast<int>(left + w + (look.tail == Tail::DownRight ? 24 : 8));
  const int height = static_cast<int>(top + h + (down ? 34 : 8));
  // The tail's root on the body and its tip in the margin.
  double rootX = left + w * 0.3, rootY = top + h - 6, tipX = 4, tipY = height - 4;
  double spanX = 14, spanY = 0;
  switch (look.tail) {
    case Tail::UpLeft:
      rootX = left + w * 0.28;
      rootY = top + 6;
      tipX = std::max(4.0, left - 10);
      tipY = 2;
      spanX = 12;
      break;
    case Tail::Up:
      rootX = left + w * 0.5;
      rootY = top + 6;
      tipX = left + w * 0.35;
      tipY = 2;
      break;
    case Tail::DownLeft:
      tipX = std::max(4.0, left - 8);
      break;
    case Tail::DownRight:
      rootX = left + w * 0.7;
      tipX = width - 4.0;
      break;
    case Tail::Left:
      rootX = left + 6;
      rootY = top + h * 0.6;
      tipX = 2;
      tipY = top + h - 4;
      spanX = 0;
      spanY = 12;
      break;
  }
  Canvas c(width, height);
  cairo_t* cr = c.Cr();
  // The tail first, so the body's outline closes over its root.
  cairo_move_to(cr, rootX - spanX, rootY - spanY);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, rootX + spanX, rootY + spanY);
  cairo_close_path(cr);
  c.FillLinear(0, 0, 0, height, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF1ECD9)}}, true);
  c.Stroke(Hex(0x3A3A46), 2);
  c.RoundedRectPath(left, top, w, h, 22);
  c.FillLinear(0, top, 0, top + h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF1ECD9)}}, true);
  c.Stroke(Hex(0x3A3A46), 2);
  // The body's face again, just inside its outline, over the tail's root.
  c.RoundedRectPath(left + 1.5, top + 1.5, w - 3, h - 3, 20.5);
  c.FillLinear(0, top, 0, top + h, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF1ECD9)}});
  return Dithered(c, 43);
}

Sprite Balloons() {
  Sprite s;
  s.loops.emplace_back();
  for (const BalloonLook& look : kBalloons) s.loops[0].push_back(OffsetCel(Balloon(look), 0, 0));
  return s;
}

// --- Sounds -------------------------------------------------------------------------

// Many hands clapping: short bright noise bursts at random times.
synth::Buffer Applause() {
  synth::Buffer b = synth::Silence(1.9);
  synth::Noise noise(202);
  for (int i = 0; i < 340; ++i) {
    const double at = noise.Below(1650) / 1000.0;
    synth::NoiseShape clap{0.001, 0.018, 700, 5200, 0};
    const double swell = std::sin(M_PI * std::min(1.0, at / 1.7));
    synth::AddNoise(b, noise, at, 0.05, 0.25 + 0.5 * swell, clap);
  }
  synth::Reverb(b, 0.25, 0.6, false);
  synth::Normalize(b, 0.8);
  return b;
}

// Three breaths in and out.
synth::Buffer Panting() {
  synth::Buffer b = synth::Silence(1.6);
  synth::Noise noise(203);
  for (int i = 0; i < 3; ++i) {
    const double at = 0.05 + i * 0.5;
    synth::AddNoise(b, noise, at, 0.16, 0.6, {0.04, 0.08, 500, 2400, 1400});
    synth::AddNoise(b, noise, at + 0.22, 0.2, 0.8, {0.03, 0.1, 350, 1900, 900});
  }
  synth::Normalize(b, 0.75);
  return b;
}

// The spoken phrases, in a voice of their own.
constexpr CastVoice kPhraseVoice{"en-us+m7", 170, 56, 70, 0.85};
const std::vector<std::pair<uint32_t, std::string>>& SpokenPhrases() {
  static const std::vector<std::pair<uint32_t, std::string>> phrases = {
      {204, "Rough!"},       {205, "Whoa!"},       {206, "Excuse me!"},
      {207, "Pardon me!"},   {208, "What?!"},      {209, "Hey!"},
      {210, "Nice play!"},   {211, "Please don't do that again!"},
  };
  return phrases;
}

void AddPhrases(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddResource(main, ResourceType::Wave, kFirstPhrase, "canned phrase applause",
                  EncodeWave16(synth::ToPcm16(Applause())));
  set.AddResource(main, ResourceType::Wave, kFirstPhrase + 1, "canned phrase panting",
                  EncodeWave16(synth::ToPcm16(Panting())));
  std::vector<std::string> texts;
  for (const auto& [number, text] : SpokenPhrases()) texts.push_back(text);
  std::vector<SpokenLine> spoken;
  std::string error;
  if (!SpeakLinesInChild(kPhraseVoice, texts, spoken, error)) {
    set.Fail("canned phrases: " + error);
    return;
  }
  for (size_t i = 0; i < spoken.size(); ++i)
    set.AddResource(main, ResourceType::Wave, SpokenPhrases()[i].first,
                    "canned phrase " + SpokenPhrases()[i].second, EncodeWave16(spoken[i].samples));
}

}  // namespace

void AddNetworkResources(ResourceSet& set) {
  const ArchiveId main = ArchiveId::Main;
  set.AddSprite(main, kBalloonView, "chat balloons", Balloons());
  set.AddSprite(main, kTypingLineView, "chat typing line",
                ChatStrip(kTypingHeight, 0xFFF4D8, 0xE9D9B0, false));
  set.AddSprite(main, kChatRowView, "chat line", ChatStrip(kRowHeight, 0xFFFBEE, 0xF6EBCF, false));
  set.AddSprite(main, kChatTitleView, "chat title strip",
                ChatStrip(kTitleHeight, 0xC9A86A, 0x8E6E3A, true));
  set.AddSprite(main, kPokerBalloonView, "poker chat balloon",
                Sprite::Single(Balloon(kPokerBalloon)));
  set.AddSprite(main, kConnectDialogView, "network host and join dialog",
                Sprite::Single(TitledDialogBackdrop(420, 330, kDialogDark, 20, 300)));
  set.AddSprite(main, kPortFrameView, "network dialog port field", SunkenField(78, 23));
  set.AddSprite(main, kAddressFrameView, "network dialog address field", SunkenField(228, 23));
  AddPhrases(set);
}

}  // namespace resgen
