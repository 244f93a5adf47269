// The ten computer characters at the card tables: their definitions (PLYR
// 1-10 and Barnaby's parrot), the views of their bodies, heads, idle heads,
// fidgets and gestures in the normal, mirrored and large layouts, and the
// animation tracks (SYNC) of their idles and fidgets. The person portraits
// and the name plates are made beside them (PortraitArt, NamePlateArt).
//
// Numbers. Views and tracks are separate resource types, so a view and a
// track may share a number. Numbers the game itself fixes:
//   1590, 1591        Lucien's bodies (normal, mirrored): his gestures key on them
//   1478 1068 1067    Lucien's gestures a, e, m (normal), poses 1586 1043 1059
//   1477 1426 1427    the same mirrored, poses 1474 (cel 15) 1044 1062
//   1041              Dusty's head (normal and mirrored layouts)
//   1440, 1441        Dusty's figure at the War table (head at 40, 23)
//   1435 1436 1437 1442  her War fidgets: views and tracks
//   1235 1237 1241 1243  Crispin's large fidgets, tracks 1138 1140 1144 1146
// Numbers of our own, one block of 100 per character c (0-9) from 33000,
// a range no picture or track of the game uses:
//   +0  +1  +2   body: normal, mirrored, large
//   +3  +4  +5   head with the mouth cels: normal, mirrored, large
//   +6  +7  +8   idle head: normal, mirrored, large
//   +10..+13     fidgets, normal layout      +20..+23 mirrored
//   +30..+33     fidgets, large layout (the large fidget base is +30)
//   +40 +41 +42  accessory: normal, mirrored, large
//   tracks: +50 idle, +60..+63 the fidgets (one track per fidget, all layouts)
// PLYR 1-10 are the characters (character number + 1); PLYR 11 is
// Barnaby's parrot.
#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "tools/resgen/ByteWriter.h"
#include "tools/resgen/CharacterArt.h"
#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/FigureDrawing.h"
#include "tools/resgen/NamePlateArt.h"
#include "tools/resgen/PortraitArt.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen {

namespace {

using cast::CharacterArt;
using cast::FidgetArt;
using cast::Frame;
using cast::Look;
using cast::Pose;

constexpr int32_t kBlockBase = 33000;
constexpr int32_t kBlockSize = 100;
constexpr int32_t kFidgetsPerCharacter = 4;

constexpr int32_t kLucien = 5;
constexpr int32_t kLucienBodyNormal = kGestureBodyNormal;      // 1590
constexpr int32_t kLucienBodyMirrored = kGestureBodyMirrored;  // 1591
constexpr int32_t kDusty = 3;
constexpr int32_t kDustyHead = 1041;
constexpr int32_t kWarBody = 1440;
constexpr int32_t kWarHead = 1441;
constexpr int32_t kWarHeadX = 40, kWarHeadY = 23;
constexpr std::array<int32_t, 4> kWarFidgets{1435, 1436, 1437, 1442};
constexpr int32_t kCrispin = 7;
constexpr int32_t kMappedLargeBase = 1235;
constexpr int32_t kMappedLargeCount = 10;
constexpr int32_t kBarnaby = 0;
constexpr int32_t kParrotPlyr = 11;

// Crispin's four large fidget views with their tracks, and which of his
// fidgets each one shows.
struct MappedFidget {
  int32_t view, sync, fidget;
};
constexpr std::array<MappedFidget, 4> kMappedLarge{{
    {1235, 1138, 2},  // the cards (large fidgets 0, 1, 4, 5)
    {1237, 1140, 0},  // the spoon (2, 3)
    {1241, 1144, 1},  // wiping the brow (6, 7)
    {1243, 1146, 3},  // the mug (8, 9)
}};

// Lucien's gesture and pose views by letter, normal then mirrored, and
// the cel of the pose view that holds the pose.
struct GestureViews {
  char letter;
  int32_t gesture[2];
  int32_t pose[2];
  int32_t poseCel[2];
};
constexpr std::array<GestureViews, 3> kGestureViews{{
    {'a', {1478, 1477}, {1586, 1474}, {0, 15}},
    {'e', {1068, 1426}, {1043, 1044}, {0, 0}},
    {'m', {1067, 1427}, {1059, 1062}, {0, 0}},
}};

enum Layout { kNormal = 0, kMirrored = 1, kLarge = 2 };
constexpr int kLayouts = 3;
const char* const kLayoutNames[kLayouts] = {"", "mirrored ", "large "};

Frame FrameOf(int layout) {
  Frame f;
  if (layout == kLarge) {
    f.width = 233;
    f.height = 196;
    f.scale = 2.33;
  }
  f.mirrored = layout == kMirrored;
  return f;
}

int32_t Block(int32_t c) { return kBlockBase + kBlockSize * c; }

struct FigureNumbers {
  std::array<int32_t, kLayouts> body{}, head{}, idle{}, accessory{};
  std::array<std::array<int32_t, kFidgetsPerCharacter>, 2> fidgets{};  // normal, mirrored
  int32_t largeBase = 0, largeCount = 0;
  int32_t idleSync = 0;
  std::array<int32_t, kFidgetsPerCharacter> fidgetSyncs{};
};

FigureNumbers NumbersOf(int32_t c) {
  FigureNumbers n;
  int32_t b = Block(c);
  for (int l = 0; l < kLayouts; ++l) {
    n.body[l] = b + l;
    n.head[l] = b + 3 + l;
    n.idle[l] = b + 6 + l;
    n.accessory[l] = b + 40 + l;
  }
  for (int k = 0; k < kFidgetsPerCharacter; ++k) {
    n.fidgets[0][k] = b + 10 + k;
    n.fidgets[1][k] = b + 20 + k;
    n.fidgetSyncs[k] = b + 60 + k;
  }
  n.largeBase = b + 30;
  n.largeCount = kFidgetsPerCharacter;
  n.idleSync = b + 50;
  if (c == kLucien) {
    n.body[kNormal] = kLucienBodyNormal;
    n.body[kMirrored] = kLucienBodyMirrored;
  }
  if (c == kDusty) n.head[kNormal] = n.head[kMirrored] = kDustyHead;
  if (c == kCrispin) {
    n.largeBase = kMappedLargeBase;
    n.largeCount = kMappedLargeCount;
  }
  return n;
}

// --- Cels ----------------------------------------------------------------------

struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

Box OpaqueBox(const Image& image) {
  int x0 = image.Width(), y0 = image.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.At(x, y).a != 0) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return Box{0, 0, 1, 1};
  return Box{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A cel cut to its opaque part, placed against a view origin at (ox, oy)
// of the seat box.
SpriteCel CelOf(const Image& image, int ox, int oy) {
  Box b = OpaqueBox(image);
  SpriteCel cel;
  cel.image = image.Crop(b.x, b.y, b.w, b.h);
  cel.offsetX = b.x - ox;
  cel.offsetY = b.y - oy;
  return cel;
}

struct NamedSprite {
  int32_t number;
  std::string name;
  Sprite sprite;
};

Sprite OneLoop(std::vector<SpriteCel> cels) {
  Sprite s;
  s.loops.push_back(std::move(cels));
  return s;
}

// Where a head view's origin lies: the top left of the head's box at rest.
struct Point {
  int x = 0, y = 0;
};

Point HeadOrigin(const Look& look, int layout) {
  Image head = cast::DrawFigure(look, cast::RestPose(), cast::kLayerHead, FrameOf(layout));
  Box b = OpaqueBox(head);
  return Point{b.x, b.y};
}

std::vector<SpriteCel> Cels(const Look& look, const std::vector<Pose>& poses, int32_t layers,
                            int layout, Point origin) {
  std::vector<SpriteCel> cels;
  for (const Pose& p : poses)
    cels.push_back(CelOf(cast::DrawFigure(look, p, layers, FrameOf(layout)), origin.x, origin.y));
  return cels;
}

// The eight mouth cels of a head pose.
std::vector<Pose> MouthPoses(const Pose& pose) {
  std::vector<Pose> poses;
  for (int32_t m = 0; m < kMouthCels; ++m) {
    Pose p = pose;
    p.mouth = m;
    poses.push_back(p);
  }
  return poses;
}

// Lucien's head: four poses of eight mouth cels at 0, 21, 42 and 63; the
// cels between the rows hold the row's rest cel.
std::vector<Pose> GestureHeadPoses() {
  std::vector<Pose> poses;
  for (size_t row = 0; row < kGesturePoseCels.size(); ++row) {
    Pose pose = cast::HeadPose(static_cast<int32_t>(row));
    while (static_cast<int32_t>(poses.size()) < kGesturePoseCels[row])
      poses.push_back(poses.back());
    std::vector<Pose> mouths = MouthPoses(pose);
    poses.insert(poses.end(), mouths.begin(), mouths.end());
  }
  return poses;
}

std::vector<Pose> IdlePoses() {
  std::vector<Pose> poses;
  for (int32_t c = 0; c < cast::kIdleCels; ++c) poses.push_back(cast::IdlePose(c));
  return poses;
}

// --- Definitions -----------------------------------------------------------------

struct FigureDefinition {
  std::array<std::array<int32_t, 4>, kLayouts> poses{};  // body, head, head x, head y
  int32_t speechBase = 0;
  int32_t largeBase = 0, largeCount = 0;
  int32_t idleSync = 0;
  std::array<int32_t, kLayouts> idleViews{};
  int32_t accessory = 0;
  std::vector<int32_t> fidgetViews, mirroredViews, fidgetSyncs;
  std::string name;
};

void I32(ByteWriter& w, int32_t v) { w.U32(static_cast<uint32_t>(v)); }

std::vector<uint8_t> EncodePlyr(const FigureDefinition& d) {
  ByteWriter w;
  for (const auto& pose : d.poses)
    for (int32_t v : pose) I32(w, v);
  I32(w, d.speechBase);
  I32(w, d.largeBase);
  I32(w, d.largeCount);
  w.Zeros(8);
  I32(w, d.idleSync);
  for (int32_t v : d.idleViews) I32(w, v);
  w.Zeros(8);
  I32(w, d.accessory);
  I32(w, static_cast<int32_t>(d.fidgetViews.size()));
  for (const std::vector<int32_t>* table : {&d.fidgetViews, &d.mirroredViews, &d.fidgetSyncs}) {
    for (int32_t k = 0; k < 20; ++k)
      I32(w, k < static_cast<int32_t>(table->size()) ? (*table)[static_cast<size_t>(k)] : 0);
  }
  w.U8(static_cast<uint8_t>(d.name.size()));
  w.Chars(d.name);
  return w.Take();
}

// The accessory definition: view and offset per layout at 4, 20 and 36,
// and the normal view once more at 72, where the sign-in preview looks.
std::vector<uint8_t> EncodeAccessory(const std::array<int32_t, kLayouts>& views,
                                     const std::array<Point, kLayouts>& offsets) {
  ByteWriter w;
  for (int l = 0; l < kLayouts; ++l) {
    I32(w, 0);
    I32(w, views[l]);
    I32(w, offsets[l].x);
    I32(w, offsets[l].y);
  }
  w.Zeros(72 - w.Size());
  I32(w, views[kNormal]);
  return w.Take();
}

// --- One character -----------------------------------------------------------------

struct CharacterOutput {
  std::vector<NamedSprite> sprites;
  std::vector<std::pair<int32_t, std::vector<SyncEntry>>> tracks;
  std::vector<std::pair<int32_t, std::vector<uint8_t>>> definitions;
};

// Barnaby's parrot on the far shoulder, its beak in the mouth cels.
void AddParrot(int32_t c, const FigureNumbers& n, CharacterOutput& out,
               std::array<Point, kLayouts>& offsets) {
  for (int l = 0; l < kLayouts; ++l) {
    Frame f = FrameOf(l);
    int width = 0;
    std::vector<SpriteCel> cels;
    for (int32_t m = 0; m < kMouthCels; ++m) {
      SpriteCel cel;
      cel.image = cast::DrawParrot(m, f.scale, f.mirrored, &width);
      cels.push_back(std::move(cel));
    }
    int x = static_cast<int>(11 * f.scale), y = static_cast<int>(36 * f.scale);
    if (f.mirrored) x = f.width - x - width;
    offsets[l] = Point{x, y};
    out.sprites.push_back({n.accessory[l],
                           std::string(kCast[c].name) + " " + kLayoutNames[l] + "parrot",
                           OneLoop(std::move(cels))});
  }
}

CharacterOutput MakeCharacter(int32_t c) {
  CharacterOutput out;
  const CharacterArt art = cast::ArtOf(c);
  const FigureNumbers n = NumbersOf(c);
  const std::string who(kCast[c].name);
  FigureDefinition d;
  d.name = who;
  d.speechBase = kCast[c].speechBase;
  d.idleSync = n.idleSync;
  d.largeBase = n.largeBase;
  d.largeCount = n.largeCount;
  bool sharedHead = n.head[kNormal] == n.head[kMirrored];
  for (int l = 0; l < kLayouts; ++l) {
    Point origin = HeadOrigin(art.look, l);
    if (sharedHead && l == kMirrored) origin = HeadOrigin(art.look, kNormal);
    d.poses[l] = {n.body[l], n.head[l], origin.x, origin.y};
    d.idleViews[l] = n.idle[l];
    const std::string layoutName = who + " " + kLayoutNames[l];
    out.sprites.push_back({n.body[l], layoutName + "body",
                           OneLoop(Cels(art.look, {cast::RestPose()}, cast::kLayerBody, l, {}))});
    bool gestures = c == kLucien;
    if (!(sharedHead && l == kMirrored)) {
      std::vector<Pose> heads = gestures ? GestureHeadPoses() : MouthPoses(cast::RestPose());
      out.sprites.push_back({n.head[l], layoutName + "head",
                             OneLoop(Cels(art.look, heads, cast::kLayerHead, l, origin))});
    }
    out.sprites.push_back({n.idle[l], layoutName + "idle head",
                           OneLoop(Cels(art.look, IdlePoses(), cast::kLayerHead, l, origin))});
    for (int k = 0; k < kFidgetsPerCharacter; ++k) {
      const FidgetArt& f = art.fidgets[static_cast<size_t>(k)];
      int32_t number = l == kLarge ? n.largeBase + k : n.fidgets[l][k];
      if (l == kLarge && c == kCrispin) continue;  // his large fidgets are the mapped views
      out.sprites.push_back({number, layoutName + "fidget: " + f.name,
                             OneLoop(Cels(art.look, f.cels, cast::kLayerAll, l, {}))});
    }
  }
  for (int k = 0; k < kFidgetsPerCharacter; ++k) {
    d.fidgetViews.push_back(n.fidgets[0][k]);
    d.mirroredViews.push_back(n.fidgets[1][k]);
    d.fidgetSyncs.push_back(n.fidgetSyncs[k]);
    out.tracks.push_back({n.fidgetSyncs[k], art.fidgets[static_cast<size_t>(k)].entries});
  }
  out.tracks.push_back({n.idleSync, cast::IdleEntries()});
  if (c == kCrispin) {
    for (const MappedFidget& m : kMappedLarge) {
      const FidgetArt& f = art.fidgets[static_cast<size_t>(m.fidget)];
      out.sprites.push_back({m.view, who + " large fidget: " + f.name,
                             OneLoop(Cels(art.look, f.cels, cast::kLayerAll, kLarge, {}))});
      out.tracks.push_back({m.sync, f.entries});
    }
  }
  if (c == kBarnaby) {
    std::array<Point, kLayouts> offsets{};
    AddParrot(c, n, out, offsets);
    d.accessory = kParrotPlyr;
    out.definitions.push_back({kParrotPlyr, EncodeAccessory(n.accessory, offsets)});
  }
  out.definitions.insert(out.definitions.begin(), {c + 1, EncodePlyr(d)});
  return out;
}

// Lucien's gestures: the body rising from rest to each held pose, and the
// pose views that hold it while he speaks.
CharacterOutput MakeGestures() {
  CharacterOutput out;
  const Look look = cast::ArtOf(kLucien).look;
  for (const GestureViews& g : kGestureViews) {
    std::vector<Pose> cels = cast::GestureCels(g.letter);
    for (int side = 0; side < 2; ++side) {
      int layout = side == 0 ? kNormal : kMirrored;
      std::string name = std::string("Lucien ") + kLayoutNames[layout] + "gesture " + g.letter;
      out.sprites.push_back(
          {g.gesture[side], name, OneLoop(Cels(look, cels, cast::kLayerBody, layout, {}))});
      // The pose view: its pose cel holds the gesture's last cel; any cels
      // before it rise towards it, as the gesture does.
      std::vector<Pose> poseCels;
      int count = g.poseCel[side] + 1;
      for (int i = 0; i < count; ++i) {
        double t = count == 1 ? 1.0 : i / static_cast<double>(count - 1);
        poseCels.push_back(cast::Blend(cels.front(), cels.back(), t));
      }
      out.sprites.push_back({g.pose[side], name + " pose",
                             OneLoop(Cels(look, poseCels, cast::kLayerBody, layout, {}))});
    }
  }
  return out;
}

// Dusty at the War table: a figure of its own with four fidgets whose views
// and tracks carry the same numbers (one view serves both sides of the
// table, so she faces ahead).
CharacterOutput MakeWarFigure() {
  CharacterOutput out;
  const Look look = cast::WarLook();
  out.sprites.push_back({kWarBody, "Dusty at War body",
                         OneLoop(Cels(look, {cast::RestPose()}, cast::kLayerBody, kNormal, {}))});
  out.sprites.push_back({kWarHead, "Dusty at War head",
                         OneLoop(Cels(look, MouthPoses(cast::RestPose()), cast::kLayerHead, kNormal,
                                      {kWarHeadX, kWarHeadY}))});
  std::vector<FidgetArt> fidgets = cast::WarFidgets();
  for (size_t k = 0; k < kWarFidgets.size(); ++k) {
    out.sprites.push_back({kWarFidgets[k], "Dusty at War fidget: " + fidgets[k].name,
                           OneLoop(Cels(look, fidgets[k].cels, cast::kLayerAll, kNormal, {}))});
    out.tracks.push_back({kWarFidgets[k], fidgets[k].entries});
  }
  return out;
}

void AddOutput(ResourceSet& set, CharacterOutput out) {
  for (NamedSprite& s : out.sprites)
    set.AddSprite(ArchiveId::Main, static_cast<uint32_t>(s.number), s.name, s.sprite);
  for (auto& [number, entries] : out.tracks)
    set.AddResource(ArchiveId::Main, ResourceType::Sync, static_cast<uint32_t>(number),
                    "animation track " + std::to_string(number), EncodeSync(entries));
  for (auto& [number, bytes] : out.definitions)
    set.AddResource(ArchiveId::Main, ResourceType::Plyr, static_cast<uint32_t>(number),
                    number <= kCastSize ? std::string(kCast[number - 1].name) : "parrot",
                    std::move(bytes));
}

}  // namespace

void AddCharacterResources(ResourceSet& set) {
  std::vector<std::future<CharacterOutput>> jobs;
  for (int32_t c = 0; c < kCastSize; ++c)
    jobs.push_back(std::async(std::launch::async, MakeCharacter, c));
  jobs.push_back(std::async(std::launch::async, MakeGestures));
  jobs.push_back(std::async(std::launch::async, MakeWarFigure));
  for (auto& job : jobs) AddOutput(set, job.get());
  AddPortraitResources(set);
  AddNamePlateResources(set);
}

}  // namespace resgen
