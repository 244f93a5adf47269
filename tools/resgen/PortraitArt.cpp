/*
 * Paints the busts of fifteen people in several sizes, plus one sheet of small cels that also
 * shows the computer characters, and registers them with the blink tracks. A table of people
 * supplies the look, pose and backdrop, and one painter frames the bust at any size. Faces with a
 * blink track are split into eye cels and a portrait with a hole, both placed by the same frame
 * calculation. The painting runs in parallel jobs that only return sprites; the calling thread
 * alone adds them to the resource set.
 */
#include "tools/resgen/PortraitArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/CharacterArt.h"
#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/FigureDrawing.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {

namespace {

using cast::Frame;
using cast::Look;
using cast::Pose;

constexpr uint32_t kPortraitSheet = 25259;
// The length of the people list and of the two number tables below. All three are indexed by
// picture number, so a new face needs an entry in each.
constexpr int kFaces = 15;
constexpr int kSheetWidth = 60, kSheetHeight = 48;

// Views of face 10 + p for picture p: small, small mirrored, large (the
// mirrored view is the small one for faces that look ahead).
struct FaceViews {
  uint32_t small, mirrored, large;
};
constexpr std::array<FaceViews, kFaces> kFaceViews{{
    {1531, 1531, 1552},
    {1525, 1525, 1542},
    {1533, 1534, 1549},
    {1528, 1529, 1546},
    {1536, 1537, 1550},
    {1527, 1527, 1545},
    {1519, 1519, 1538},
    {1530, 1530, 1547},
    {1520, 1520, 1539},
    {1517, 1518, 1543},
    {1526, 1526, 1544},
    {1523, 1524, 1541},
    {1535, 1535, 1551},
    {1532, 1532, 1548},
    {1521, 1522, 1540},
}};
// The blink track of picture p (0: the face does not blink).
constexpr std::array<uint32_t, kFaces> kBlinkSyncs{0,    0,    1297, 0,    1299, 1293, 1288, 1295,
                                                   1289, 1292, 1291, 1290, 1298, 1296, 0};

// One sitter. The text in `who` follows "portrait of a " in the resource name, so it carries no
// article.
struct Person {
  const char* who;
  Look look;
  Pose pose;
  uint32_t backdrop;
};

// Fills in what every person sets and leaves the other fields at their defaults for People to
// change. The colours are 0xRRGGBB values. All fifteen faces share the same turn of the head, 0.8.
Look Base(uint32_t skin, uint32_t hair, cast::HairStyle style, uint32_t outfit,
          cast::Outfit outfitStyle, double age) {
  Look l;
  l.skin = Hex(skin);
  l.hair = Hex(hair);
  l.hairStyle = style;
  l.outfit = Hex(outfit);
  l.outfitStyle = outfitStyle;
  l.age = age;
  l.facing = 0.8;
  return l;
}

// A person's index is the picture number used by kFaceViews and kBlinkSyncs, so reordering the
// list would give faces the wrong resource numbers and blink tracks.
std::vector<Person> People() {
  using cast::HairStyle;
  using cast::HatStyle;
  using cast::Outfit;
  // Sized at once because the blocks below assign by index. Each block has its own scope, so the
  // short names can be used again for the next person.
  std::vector<Person> people(kFaces);
  Pose rest = cast::RestPose();
  {
    Look l = Base(0xD8A070, 0x2A1E18, HairStyle::Short, 0x3A3A4A, Outfit::Jacket, 0.35);
    l.sunglasses = true;
    l.trim = Hex(0xE8E8E8);
    people[0] = {"man in sunglasses", l, rest, 0x9AC0E0};
  }
  {
    Look l = Base(0xF2D6C4, 0xEDEDF2, HairStyle::Curls, 0xC05A6A, Outfit::Cardigan, 0.95);
    l.trim = Hex(0xF4EEE4);
    l.scarf = Hex(0xF4EEE4);
    l.glasses = false;
    Pose p = rest;
    p.happyEyes = true;
    p.mouth = kMouthSmile;
    people[1] = {"laughing grandmother", l, p, 0xF0D0A0};
  }
  {
    Look l = Base(0xF0D0B0, 0x141418, HairStyle::Long, 0x2A9A9A, Outfit::Sweater, 0.25);
    l.trim = Hex(0xF0F0F0);
    l.eyes = Hex(0x3A2A1A);
    l.earrings = true;
    people[2] = {"woman with long black hair", l, rest, 0xE0B8D0};
  }
  {
    Look l = Base(0xE8BC94, 0x6A4A2A, HairStyle::Crop, 0x7A5A3A, Outfit::Jacket, 0.4);
    l.goggles = true;
    l.hatStyle = HatStyle::Beanie;
    l.hat = Hex(0x6A4A2E);
    l.trim = Hex(0xE8DCC8);
    l.scarfOn = true;
    l.scarf = Hex(0xF4F0E8);
    people[3] = {"flyer in goggles", l, rest, 0xA8C8E8};
  }
  {
    Look l = Base(0xF4CCA8, 0xC8602A, HairStyle::Short, 0x3A7A3A, Outfit::Shirt, 0.05);
    l.freckles = true;
    l.hatStyle = HatStyle::Cap;
    l.hat = Hex(0xD03030);
    l.trim = Hex(0xF0F0F0);
    l.headScale = 1.05;
    Pose p = rest;
    p.mouth = kMouthSmile;
    people[4] = {"boy in a red cap", l, p, 0xF0E0A0};
  }
  {
    Look l = Base(0xE8C0A0, 0xB8B8B8, HairStyle::Crop, 0x8AA0C0, Outfit::Shirt, 0.85);
    l.glasses = true;
    l.moustache = true;
    l.trim = Hex(0xF4F4F4);
    people[5] = {"older man with glasses", l, rest, 0xC8D8C0};
  }
  {
    Look l = Base(0x6A4028, 0x141010, HairStyle::Curls, 0xE07A2A, Outfit::Blouse, 0.35);
    l.earrings = true;
    l.eyes = Hex(0x2A1A10);
    Pose p = rest;
    p.mouth = kMouthSmile;
    people[6] = {"woman with dark curls", l, p, 0xF0D8B0};
  }
  {
    Look l = Base(0xF0C8A8, 0xF0D060, HairStyle::Spiky, 0x3A5AC0, Outfit::Stripes, 0.15);
    l.trim = Hex(0xF4F4F4);
    people[7] = {"teenager with blond spikes", l, rest, 0xB8E0C8};
  }
  {
    Look l = Base(0xE0B08A, 0x6A3A1E, HairStyle::Crop, 0xB83A2A, Outfit::Sweater, 0.5);
    l.beard = true;
    l.hatStyle = HatStyle::Beanie;
    l.hat = Hex(0x2A5A8A);
    l.trim = Hex(0xF0E8D8);
    people[8] = {"bearded man in a beanie", l, rest, 0xD0C0A8};
  }
  {
    Look l = Base(0xF4D2B8, 0xA8482A, HairStyle::Long, 0x7AAA4A, Outfit::Blouse, 0.4);
    l.hatStyle = HatStyle::Sun;
    l.hat = Hex(0xE8D090);
    l.scarf = Hex(0xD04A6A);
    people[9] = {"woman in a sun hat", l, rest, 0xA0D0E8};
  }
  {
    Look l = Base(0x5A3420, 0x1A1210, HairStyle::Crop, 0x2A3A5A, Outfit::Cardigan, 0.5);
    l.glasses = true;
    l.trim = Hex(0xF0F0F0);
    l.scarf = Hex(0xC0A030);
    l.eyes = Hex(0x2A1A10);
    people[10] = {"man with glasses and a tie", l, rest, 0xC8C8E0};
  }
  {
    Look l = Base(0xF6DCC8, 0x3A2418, HairStyle::Bun, 0x7A4AA0, Outfit::Cardigan, 0.2);
    l.glasses = true;
    l.trim = Hex(0xF8F0F4);
    l.scarf = Hex(0x7A4AA0);
    people[11] = {"girl with a bun and glasses", l, rest, 0xF0C8C8};
  }
  {
    Look l = Base(0xECC4A8, 0xF0F0F0, HairStyle::Crop, 0x4A6A5A, Outfit::Sweater, 1.0);
    l.moustache = true;
    l.trim = Hex(0xE8D8A8);
    Pose p = rest;
    p.mouth = kMouthSmile;
    people[12] = {"grandfather", l, p, 0xD8D0B8};
  }
  {
    Look l = Base(0xF2CCB0, 0xE8C060, HairStyle::Side, 0x3A6AA0, Outfit::Blouse, 0.55);
    l.pearls = true;
    l.earrings = true;
    l.eyes = Hex(0x3A7A5A);
    people[13] = {"woman with pearls", l, rest, 0xE8D0E8};
  }
  {
    Look l = Base(0xB07A50, 0x2A1A10, HairStyle::Short, 0xE0A020, Outfit::Shirt, 0.2);
    l.sunglasses = true;
    l.hatStyle = HatStyle::Cap;
    l.hat = Hex(0x2A7A4A);
    l.trim = Hex(0xF4F4F4);
    Pose p = rest;
    p.mouth = kMouthSmile;
    people[14] = {"skater in shades", l, p, 0xF0B890};
  }
  return people;
}

// Where the bust sits: the head a little above the middle of the picture.
Frame BustFrame(const Look& look, int width, int height, bool mirrored) {
  Frame f;
  f.width = width;
  f.height = height;
  // The scale follows the width alone: 100 wide gives 1.2 and 233 wide gives 2.796.
  f.scale = 1.2 * width / 100.0;
  // Puts x = 50 of the figure's own units in the middle of the picture. At width 100 the offset is
  // 50 - 60 = -10, and 50 * 1.2 - 10 = 50.
  f.offsetX = width / 2.0 - 50 * f.scale;
  // Puts the head's centre at 46% of the height, whatever the look: y = 38.64 in a picture 84
  // high.
  f.offsetY = height * 0.46 - cast::HeadCentreY(look) * f.scale;
  f.mirrored = mirrored;
  return f;
}

// A framed picture: a soft backdrop, the bust, and a thin frame.
Image Portrait(const Look& look, const Pose& pose, uint32_t backdrop, int width, int height,
               bool mirrored) {
  Canvas c(width, height);
  cairo_t* cr = c.Cr();
  // Corners grow with the picture but never drop below 3: 60 wide gives 3.6 and 100 wide gives 6.
  double r = std::max(3.0, width * 0.06);
  c.RoundedRectPath(1, 1, width - 2, height - 2, r);
  c.FillRadial(width * 0.4, height * 0.3, 2, width * 0.8,
               {{0, Shade(Hex(backdrop), 0.35)}, {1, Shade(Hex(backdrop), -0.25)}});
  // The clip keeps shoulders and hats inside the rounded picture. It has to be undone before the
  // frame is stroked, or the outer half of the line would be cut off at the same edge.
  cairo_save(cr);
  c.RoundedRectPath(1, 1, width - 2, height - 2, r);
  cairo_clip(cr);
  cast::DrawFigureOn(cr, look, pose, cast::kLayerAll, BustFrame(look, width, height, mirrored));
  cairo_restore(cr);
  // cairo_clip used up the path and cairo_restore does not bring it back, so the outline is built
  // again.
  c.RoundedRectPath(1, 1, width - 2, height - 2, r);
  // The frame is width / 60 thick but at least 1.5: about 3.9 on the large portrait and 1.5 on the
  // sheet's cels.
  c.Stroke(Hex(0x4A3A2A), std::max(1.5, width / 60.0));
  c.RoundedRectPath(2.5, 2.5, width - 5, height - 5, r - 1);
  c.Stroke(Hex(0xFFFFFF, 0.35), 1);
  return c.ToImage();
}

// A pixel rectangle; x and y may be negative when the eyes' margin passes the picture's edge.
struct Rect {
  int x, y, w, h;
};

// The part of the picture the eyes blink in: both eyes and their lids.
Rect EyeRect(const Look& look, const Frame& f) {
  cast::UnitRect u = cast::EyeArea(look);
  double x0 = f.offsetX + u.x0 * f.scale, x1 = f.offsetX + u.x1 * f.scale;
  // Mirroring swaps the two sides, so the old right edge becomes the new left one and x0 stays
  // below x1. In a picture 100 wide, 40 to 75 turns into 25 to 60.
  if (f.mirrored) {
    double m0 = f.width - x1, m1 = f.width - x0;
    x0 = m0;
    x1 = m1;
  }
  // Rounds outwards and adds one pixel on each side, so that the soft edges of the lids fall
  // inside. From 25.3 to 60.2 the rectangle starts at 24 and ends at 62, 38 wide.
  int ix = static_cast<int>(std::floor(x0)) - 1;
  int iy = static_cast<int>(std::floor(f.offsetY + u.y0 * f.scale)) - 1;
  int ix1 = static_cast<int>(std::ceil(x1)) + 1;
  int iy1 = static_cast<int>(std::ceil(f.offsetY + u.y1 * f.scale)) + 1;
  return Rect{ix, iy, ix1 - ix, iy1 - iy};
}

// Builds one view of a person. The eye cels and the hole must share one rectangle, and it comes
// from the same BustFrame arguments that Portrait uses; if the two differed, the eyes would sit
// beside the hole.
Sprite FaceView(const Person& p, int width, int height, bool mirrored, bool blinks) {
  Image full = Portrait(p.look, p.pose, p.backdrop, width, height, mirrored);
  if (!blinks) return Sprite::Single(std::move(full));
  Frame f = BustFrame(p.look, width, height, mirrored);
  Rect eyes = EyeRect(p.look, f);
  Sprite s;
  s.loops.resize(1);
  // The order of the lids fixes the cel numbers 0, 1 and 2 that the blink tracks refer to.
  for (double lid : {0.0, 0.55, 1.0}) {
    Pose pose = p.pose;
    pose.lid = lid;
    // The open eyes are cropped from the portrait already painted, so only the two other lid
    // positions need a new one. This must happen before the hole is cut below.
    Image image = lid == 0 ? full : Portrait(p.look, pose, p.backdrop, width, height, mirrored);
    s.loops[0].push_back(SpriteCel{image.Crop(eyes.x, eyes.y, eyes.w, eyes.h), eyes.x, eyes.y});
  }
  // The rectangle is held to the picture here because its margin can reach past the edges, where
  // there is no pixel to clear.
  for (int y = std::max(eyes.y, 0); y < std::min(eyes.y + eyes.h, height); ++y)
    for (int x = std::max(eyes.x, 0); x < std::min(eyes.x + eyes.w, width); ++x)
      full.At(x, y) = Rgba{};
  // The portrait goes in last, as cel 3, and is moved from, so nothing may use it afterwards.
  s.loops[0].push_back(SpriteCel{std::move(full), 0, 0});
  return s;
}

// What one job hands back: resource number, name and sprite for each view of a face.
struct FaceOutput {
  std::vector<std::pair<uint32_t, std::pair<std::string, Sprite>>> sprites;
};

// Makes two or three views of one face. Picture 2 has separate numbers 1533 and 1534 and gets a
// mirrored twin; picture 0 has 1531 twice, and a twin would land on the same number. A non-zero
// blink track makes every view of the face a blinking one.
FaceOutput MakeFace(int picture, const Person& p) {
  FaceOutput out;
  const FaceViews& v = kFaceViews[static_cast<size_t>(picture)];
  bool blinks = kBlinkSyncs[static_cast<size_t>(picture)] != 0;
  std::string name = std::string("portrait of a ") + p.who;
  out.sprites.push_back({v.small, {name, FaceView(p, 100, 84, false, blinks)}});
  if (v.mirrored != v.small)
    out.sprites.push_back({v.mirrored, {name + ", mirrored", FaceView(p, 100, 84, true, blinks)}});
  out.sprites.push_back({v.large, {name + ", large", FaceView(p, 233, 196, false, blinks)}});
  return out;
}

// Three blinks shared by all blinking faces. Each pair begins with a cel of the face's view: 0
// open, 1 half shut, 2 shut. The first two entries run 1, 2, 1, a single blink; the third runs 1,
// 2, 1, 0, 1, 2, 1 and blinks twice. The eyes rest on cel 0 and no sound is attached.
std::vector<SyncEntry> BlinkEntries() {
  auto entry = [](std::vector<SyncPair> pairs) {
    SyncEntry e;
    e.sound = kSyncNone;
    e.restCel = 0;
    e.pairs = std::move(pairs);
    return e;
  };
  return {
      entry({{1, 2}, {2, 4}, {1, 2}}),
      entry({{1, 3}, {2, 7}, {1, 3}}),
      entry({{1, 2}, {2, 3}, {1, 2}, {0, 8}, {1, 2}, {2, 3}, {1, 2}}),
  };
}

// The Players dialog's sheet: cels 0-9 the computer characters, 10-24 the
// faces of pictures 0-14.
Sprite PortraitSheet(const std::vector<Person>& people) {
  // The cast must come before the people, since a cel's position is its only label: picture p ends
  // up at cel kCastSize + p.
  Sprite s;
  s.loops.resize(1);
  for (int32_t c = 0; c < kCastSize; ++c) {
    cast::CharacterArt art = cast::ArtOf(c);
    // Computer characters all get the same smile and backdrop, while the people below keep their
    // own.
    Pose pose = cast::RestPose();
    pose.mouth = kMouthSmile;
    s.loops[0].push_back(
        SpriteCel{Portrait(art.look, pose, 0xD8E4F0, kSheetWidth, kSheetHeight, false), 0, 0});
  }
  for (const Person& p : people)
    s.loops[0].push_back(
        SpriteCel{Portrait(p.look, p.pose, p.backdrop, kSheetWidth, kSheetHeight, false), 0, 0});
  return s;
}

}  // namespace

void AddPortraitResources(ResourceSet& set) {
  const std::vector<Person> people = People();
  // std::async copies its arguments, so each job owns its person and shares no data with the
  // others.
  std::vector<std::future<FaceOutput>> jobs;
  for (int p = 0; p < kFaces; ++p)
    jobs.push_back(std::async(std::launch::async, MakeFace, p, people[static_cast<size_t>(p)]));
  auto sheet = std::async(std::launch::async, PortraitSheet, people);
  // Results are collected in picture order, not in the order the jobs finish, so the resources are
  // added in the same sequence on every run. The inner loop binds to a member of the returned
  // object, which keeps that temporary alive until the loop ends.
  for (auto& job : jobs)
    for (auto& [number, named] : job.get().sprites)
      set.AddSprite(ArchiveId::Main, number, named.first, named.second);
  set.AddSprite(ArchiveId::Main, kPortraitSheet, "portrait sheet", sheet.get());
  // Encoded once and stored under each of the eleven non-zero track numbers.
  std::vector<uint8_t> blink = EncodeSync(BlinkEntries());
  for (uint32_t number : kBlinkSyncs)
    if (number != 0)
      set.AddResource(ArchiveId::Main, ResourceType::Sync, number, "portrait blink", blink);
}

}  // namespace resgen
