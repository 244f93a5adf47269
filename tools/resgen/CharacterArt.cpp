/*
 * Builds the pose and timing data for a cast of characters: each fidget is a list of poses (cels)
 * plus tracks that play those cels by index. In the fidgets cel 0 is the rest pose, and the moving
 * cels follow in the order they are pushed, so the numbers in a track hold only while that order
 * and the ramp length stay the same. Small helpers turn step lists into `SyncEntry` tracks, and
 * most fidgets go through `Alternating`, which needs just a key pose and a variant. `ArtOf` pairs
 * a character's look with its fidgets, while the idle, gesture and head functions at the end
 * supply poses that are not tied to one character.
 */
#include "tools/resgen/CharacterArt.h"

#include <array>
#include <cmath>
#include <utility>

#include "tools/resgen/CharacterCast.h"

namespace resgen::cast {

namespace {

// A quarter turn in radians, used to turn the spyglass in the hand.
constexpr double kHalfPi = 1.5707963267948966;

using Steps = std::vector<std::pair<int, int>>;  // (cel, ticks)

// Each entry is silent and names cel 0 as its rest cel, which is why the fidgets push the rest
// pose first. Cels and ticks are narrowed to 16 bits, so both must lie in 0 to 65535; 65536 would
// wrap to 0.
SyncEntry Track(const Steps& steps) {
  SyncEntry e;
  e.sound = kSyncNone;
  e.restCel = 0;
  for (auto [cel, ticks] : steps)
    e.pairs.push_back(SyncPair{static_cast<uint16_t>(cel), static_cast<uint16_t>(ticks)});
  return e;
}

// `steps` poses moving from `from` (not included) to `to` (the last one).
void AddRamp(std::vector<Pose>& cels, const Pose& from, const Pose& to, int steps) {
  // Counting from 1 leaves out `from`, which the caller already has in the list, and makes the
  // last fraction exactly 1. With 3 steps the fractions are 1/3, 2/3 and 1; pushed after a lone
  // rest pose they become cels 1 to 3, so the target's index equals `steps`. Zero steps add
  // nothing, not even the target.
  for (int i = 1; i <= steps; ++i) cels.push_back(Blend(from, to, i / static_cast<double>(steps)));
}

// Cels 1..n forward at `ticks` each, the listed held cels, then back down.
Steps UpHoldDown(int up, const Steps& hold, int ticks = 4) {
  // With `up` 3, ticks 4 and hold {4, 20}, the result is 1, 2, 3 at 4 ticks, 4 for 20, then 2 and
  // 1 at 4: 40 ticks in all.
  Steps s;
  for (int c = 1; c <= up; ++c) s.emplace_back(c, ticks);
  s.insert(s.end(), hold.begin(), hold.end());
  // The way down starts one below the top because the hold normally ends on or near the top cel.
  // Cel 0 is left out as well; the entry's rest cel stands for it.
  for (int c = up - 1; c >= 1; --c) s.emplace_back(c, ticks);
  return s;
}

// Zero or negative `times` gives an empty list.
Steps Repeat(const Steps& unit, int times) {
  Steps s;
  for (int i = 0; i < times; ++i) s.insert(s.end(), unit.begin(), unit.end());
  return s;
}

// `a` is taken by value, so the caller's list stays unchanged and calls can be nested.
Steps Join(Steps a, const Steps& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A fidget that rises through `ramp` cels to `key`, then alternates with
// `alt`: "key, alt" `times` times in the first entry and twice as often in
// the second.
FidgetArt Alternating(std::string name, const Pose& key, const Pose& alt, int ramp, int hold,
                      int times) {
  // The pose list comes out as rest at 0, the ramp at 1 to `ramp` with `key` last, and `alt`
  // straight after it. No in-between cels are made for `alt`, so it should stay close to `key` or
  // the movement will jump.
  FidgetArt f;
  f.name = std::move(name);
  Pose rest = RestPose();
  f.cels.push_back(rest);
  AddRamp(f.cels, rest, key, ramp);
  f.cels.push_back(alt);
  int keyCel = ramp, altCel = ramp + 1;
  // The pair starts with `alt` because the ramp has just shown `key`, and ends on `key` so that
  // the way down starts from the pose the ramp leads to. With ramp 3, hold 7 and times 3 the first
  // entry lasts 12 + 42 + 8 = 62 ticks and the second 12 + 84 + 8 = 104.
  Steps wiggle{{altCel, hold}, {keyCel, hold}};
  f.entries.push_back(Track(UpHoldDown(ramp, Repeat(wiggle, times))));
  f.entries.push_back(Track(UpHoldDown(ramp, Repeat(wiggle, times * 2))));
  return f;
}

// Replaces the whole right arm, including its item and angle, on a copy of the pose; the left arm
// and the face stay as they were.
Pose WithRight(Pose p, Arm arm) {
  p.right = arm;
  return p;
}

// Written out by hand because it needs three variants of the key pose, where `Alternating` takes
// one.
FidgetArt Cards() {
  Pose key = RestPose();
  key.left = Arm{24, 80, 42, 70, Item::Cards, 0};
  key.right = Arm{76, 80, 56, 72, Item::None, 0};
  key.lookY = 1;
  key.lid = 0.35;
  FidgetArt f;
  f.name = "looks at the cards";
  Pose rest = RestPose();
  f.cels.push_back(rest);
  AddRamp(f.cels, rest, key, 3);
  // The variants are copied from the finished key, so they share its arms and hand of cards, and
  // only the face changes.
  Pose left = key, right = key, oh = key;
  left.lookX = -0.8;
  right.lookX = 0.8;
  oh.brow = 1;
  oh.mouth = kMouthRound;
  oh.lid = 0.1;
  f.cels.push_back(left);   // 4
  f.cels.push_back(right);  // 5
  f.cels.push_back(oh);     // 6
  // Cel 3 is the key pose at the top of the ramp. It opens and closes the hold, so the eyes pass
  // through the middle before the arms go down: 12 + 95 + 8 = 115 ticks.
  f.entries.push_back(Track(UpHoldDown(3, {{3, 20}, {4, 30}, {5, 30}, {3, 15}})));
  f.entries.push_back(Track(UpHoldDown(3, {{3, 15}, {5, 25}, {6, 40}, {4, 20}, {3, 10}})));
  return f;
}

// Any item other than the mug gets the tea name. The cup is already in the hand at cel 1, since
// these poses are placed point by point and not blended from rest.
FidgetArt Sip(Item cup) {
  FidgetArt f;
  f.name = cup == Item::Mug ? "drinks from a mug" : "sips tea";
  Pose rest = RestPose();
  f.cels.push_back(rest);
  // Hand positions for cels 1 to 4, from the chest up to the mouth; a smaller y is higher. The
  // track below counts on there being exactly four.
  std::array<std::pair<double, double>, 4> path{{{68, 80}, {65, 67}, {60, 57}, {57, 53}}};
  for (size_t i = 0; i < path.size(); ++i) {
    Pose p = WithRight(rest, Arm{84, 76 - 2.0 * i, path[i].first, path[i].second, cup,
                                 -0.12 * static_cast<double>(i)});
    // The last point is the drink itself, with the eyes shut and the cup tipped furthest, at -0.36
    // radians.
    if (i == 3) {
      p.lid = 1;
      p.mouth = kMouthClosed;
      p.tilt = -0.05;
    }
    f.cels.push_back(p);
  }
  // The lowered cup starts as a copy of the drinking pose, so whatever is not reset here, such as
  // the slight head tilt, carries over.
  Pose after = f.cels.back();
  after.lid = 0;
  after.mouth = kMouthSmile;
  after.right.handY = 60;
  after.right.handX = 61;
  after.right.itemAngle = 0;
  f.cels.push_back(after);  // 5
  f.entries.push_back(Track(UpHoldDown(4, {{4, 40}, {5, 25}}, 5)));
  // Two sips: the cup goes back to the mouth (cel 4) after the first pause at cel 5. This runs 20
  // + 100 + 15 = 135 ticks against 100 for the single sip.
  f.entries.push_back(Track(UpHoldDown(4, {{4, 30}, {5, 15}, {4, 30}, {5, 25}}, 5)));
  return f;
}

FidgetArt Stretch() {
  FidgetArt f;
  f.name = "stretches and yawns";
  Pose rest = RestPose();
  Pose up = rest;
  up.left = Arm{19, 38, 30, 10, Item::None, 0};
  up.right = Arm{81, 38, 70, 10, Item::None, 0};
  up.lid = 1;
  up.mouth = kMouthWide;
  up.headDy = -1.2;
  up.bodyDy = -1.5;
  f.cels.push_back(rest);
  AddRamp(f.cels, rest, up, 4);
  // The yawn differs from the top of the stretch in the mouth alone, so switching between cels 4
  // and 5 keeps the arms still.
  Pose yawn = up;
  yawn.mouth = kMouthRound;
  f.cels.push_back(yawn);  // 5
  f.entries.push_back(Track(UpHoldDown(4, {{4, 30}, {5, 20}}, 5)));
  f.entries.push_back(Track(UpHoldDown(4, {{4, 45}, {5, 25}, {4, 15}}, 6)));
  return f;
}

FidgetArt Scratch() {
  Pose key = WithRight(RestPose(), Arm{84, 50, 63, 17, Item::None, 0});
  key.tilt = -0.06;
  key.lookX = 0.4;
  key.lookY = -0.7;
  key.brow = 0.6;
  key.mouth = kMouthClosed;
  Pose alt = key;
  alt.right.handX = 66;
  alt.right.handY = 20;
  return Alternating("scratches the head", key, alt, 3, 7, 3);
}

// --- The characters' own fidgets -----------------------------------------------

FidgetArt BeardStroke() {
  Pose key = WithRight(RestPose(), Arm{84, 74, 59, 55, Item::None, 0});
  key.lookX = 0.7;
  key.lookY = -0.5;
  key.brow = 0.6;
  Pose alt = key;
  alt.right.handY = 59;
  alt.right.handX = 57;
  return Alternating("strokes the beard", key, alt, 3, 9, 3);
}

FidgetArt Spyglass() {
  Pose key = WithRight(RestPose(), Arm{82, 56, 63, 35, Item::Spyglass, kHalfPi});
  key.lid = 0;
  key.lookX = 1;
  key.brow = 0.4;
  key.mouth = kMouthClosed;
  Pose alt = key;
  // The head and the hand both move 1 to the right, which keeps the spyglass at the eye.
  alt.headDx = 1;
  alt.right.handX = 64;
  alt.right.itemAngle = kHalfPi - 0.08;
  alt.mouth = kMouthRound;
  return Alternating("looks through the spyglass", key, alt, 3, 25, 2);
}

FidgetArt FlourClap() {
  Pose key = RestPose();
  key.left = Arm{22, 80, 45, 66, Item::None, 0};
  key.right = Arm{78, 80, 55, 66, Item::None, 0};
  key.brow = -0.5;
  key.mouth = kMouthClosed;
  Pose alt = key;
  alt.left.handX = 40;
  alt.right.handX = 60;
  alt.left.handY = alt.right.handY = 63;
  return Alternating("claps the flour off", key, alt, 3, 5, 4);
}

FidgetArt RollingPin() {
  Pose key = RestPose();
  // The left hand carries the pin and the right hand has no item, so only one pin is given to the
  // pose. Both hands must change height together, as they do in `alt`, or the right one would
  // leave the pin.
  key.left = Arm{22, 82, 41, 74, Item::Rolling, 0};
  key.right = Arm{78, 82, 59, 74, Item::None, 0};
  key.lookY = 0.8;
  key.brow = -0.4;
  Pose alt = key;
  alt.left.handY = alt.right.handY = 79;
  return Alternating("rolls out dough", key, alt, 3, 8, 3);
}

// A closed loop with no ramp: it goes straight into cel 1 and has no way down.
FidgetArt Juggle() {
  FidgetArt f;
  f.name = "juggles";
  Pose rest = RestPose();
  f.cels.push_back(rest);
  Pose base = rest;
  base.left = Arm{20, 78, 35, 64, Item::None, 0};
  base.right = Arm{80, 78, 65, 64, Item::None, 0};
  base.lookY = -1;
  base.mouth = kMouthSmile;
  for (int i = 0; i < 6; ++i) {
    Pose p = base;
    // The phase runs 0, 1/6 and so on to 5/6. It stops short of 1 so that cel 6 leads on to cel 1
    // as one more equal step.
    p.juggle = i / 6.0;
    // The hands dip by 2 in turn: the left on cels 1 and 4, the right on cels 2 and 5, and neither
    // on 3 and 6.
    p.left.handY = 64 + ((i % 3) == 0 ? 2 : 0);
    p.right.handY = 64 + ((i % 3) == 1 ? 2 : 0);
    // One full sine wave per loop, so the eyes swing to both sides and meet up again at the seam.
    // At `i` = 1 the value is about 0.52.
    p.lookX = std::sin(i / 6.0 * 2 * 3.14159265) * 0.6;
    f.cels.push_back(p);
  }
  Steps loop;
  for (int c = 1; c <= 6; ++c) loop.emplace_back(c, 5);
  // One loop is 6 cels of 5 ticks, or 30, so the entries last 120 and 210 ticks.
  f.entries.push_back(Track(Repeat(loop, 4)));
  f.entries.push_back(Track(Repeat(loop, 7)));
  return f;
}

FidgetArt Giggle() {
  Pose key = RestPose();
  key.happyEyes = true;
  key.mouth = kMouthSmile;
  key.left = Arm{22, 76, 44, 56, Item::None, 0};
  key.right = Arm{78, 76, 56, 57, Item::None, 0};
  Pose alt = key;
  alt.bodyDy = -1.6;
  alt.tilt = 0.05;
  alt.mouth = kMouthOpen;
  return Alternating("giggles", key, alt, 2, 6, 4);
}

FidgetArt Lollipop() {
  Pose key = WithRight(RestPose(), Arm{82, 70, 58, 52, Item::Lollipop, -0.3});
  key.mouth = kMouthRound;
  key.lookX = -0.2;
  key.lookY = -0.4;
  Pose alt = key;
  alt.mouth = kMouthSmile;
  alt.right.handY = 55;
  alt.right.itemAngle = -0.1;
  return Alternating("licks a lollipop", key, alt, 3, 14, 2);
}

FidgetArt Cheer() {
  Pose key = RestPose();
  key.left = Arm{18, 44, 26, 20, Item::None, 0};
  key.right = Arm{82, 44, 74, 20, Item::Star, 0};
  key.happyEyes = true;
  key.mouth = kMouthWide;
  Pose alt = key;
  alt.bodyDy = -2;
  alt.left.handY = alt.right.handY = 16;
  alt.mouth = kMouthSmile;
  return Alternating("cheers", key, alt, 3, 7, 3);
}

FidgetArt Book() {
  Pose key = RestPose();
  // The book belongs to the left hand, which stays put; only the free right hand and the eyes move
  // in `alt`.
  key.left = Arm{22, 82, 47, 74, Item::Book, 0};
  key.right = Arm{78, 82, 56, 72, Item::None, 0};
  key.lookY = 1;
  key.lookX = -0.5;
  key.lid = 0.3;
  Pose alt = key;
  alt.lookX = 0.5;
  alt.right.handX = 50;
  alt.right.handY = 66;
  return Alternating("reads a book", key, alt, 3, 30, 2);
}

FidgetArt Glasses() {
  Pose key = WithRight(RestPose(), Arm{80, 62, 57, 33, Item::None, 0});
  key.brow = 0.5;
  key.mouth = kMouthClosed;
  Pose alt = key;
  alt.right.handY = 31;
  alt.headDy = -0.6;
  return Alternating("pushes the glasses up", key, alt, 3, 10, 2);
}

FidgetArt Paint() {
  Pose key = RestPose();
  key.left = Arm{16, 78, 28, 72, Item::Palette, 0};
  key.right = Arm{84, 58, 74, 44, Item::Brush, 0.4};
  key.lookX = 1;
  key.brow = 0.5;
  Pose alt = key;
  alt.right.handX = 77;
  alt.right.handY = 40;
  alt.right.itemAngle = 0.7;
  alt.mouth = kMouthSmile;
  return Alternating("paints in the air", key, alt, 3, 9, 4);
}

FidgetArt Moustache() {
  Pose key = WithRight(RestPose(), Arm{82, 64, 61, 44, Item::None, 0});
  key.lookX = 0.6;
  key.brow = 0.7;
  key.mouth = kMouthRest;
  Pose alt = key;
  alt.right.handX = 63;
  alt.right.handY = 41;
  return Alternating("twirls the moustache", key, alt, 3, 8, 3);
}

FidgetArt FanSelf() {
  Pose key = WithRight(RestPose(), Arm{82, 66, 67, 50, Item::Fan, -0.35});
  key.lid = 0.45;
  key.mouth = kMouthSmile;
  Pose alt = key;
  alt.right.itemAngle = 0.3;
  alt.right.handX = 68;
  return Alternating("fans herself", key, alt, 3, 6, 5);
}

FidgetArt Pearls() {
  Pose key = WithRight(RestPose(), Arm{80, 76, 54, 61, Item::None, 0});
  key.lookY = 0.8;
  key.lookX = -0.3;
  Pose alt = key;
  alt.right.handX = 57;
  alt.right.handY = 60;
  return Alternating("straightens the pearls", key, alt, 3, 12, 2);
}

FidgetArt TasteSpoon() {
  Pose key = WithRight(RestPose(), Arm{84, 72, 57, 58, Item::Spoon, -0.15});
  key.lid = 0.8;
  key.mouth = kMouthRound;
  Pose alt = key;
  alt.lid = 0;
  alt.brow = 1;
  alt.mouth = kMouthSmile;
  alt.right.handY = 64;
  alt.right.handX = 62;
  // A single repeat gives one taste in the first entry and two in the second, 60 and 100 ticks
  // long.
  return Alternating("tastes from the spoon", key, alt, 3, 20, 1);
}

FidgetArt WipeBrow() {
  Pose key = WithRight(RestPose(), Arm{84, 46, 59, 22, Item::None, 0});
  key.lid = 0.5;
  key.mouth = kMouthRound;
  Pose alt = key;
  alt.right.handX = 46;
  alt.right.handY = 21;
  return Alternating("wipes the brow", key, alt, 3, 10, 2);
}

FidgetArt Binoculars() {
  Pose key = RestPose();
  key.left = Arm{20, 60, 46, 41, Item::Binoculars, 0};
  key.right = Arm{80, 60, 58, 42, Item::None, 0};
  key.mouth = kMouthClosed;
  key.left.itemAngle = 0;
  Pose alt = key;
  // The head and both hands shift by the same 2, so the binoculars stay in front of the eyes.
  alt.headDx = 2;
  alt.left.handX = 48;
  alt.right.handX = 60;
  alt.mouth = kMouthRound;
  return Alternating("looks through binoculars", key, alt, 3, 24, 2);
}

// Pulses by stepping back down its own ramp, so it needs no variant pose beyond cels 1 to 4.
FidgetArt Glow() {
  FidgetArt f;
  f.name = "glows";
  Pose rest = RestPose();
  f.cels.push_back(rest);
  Pose lit = rest;
  lit.glow = 1;
  lit.happyEyes = true;
  lit.mouth = kMouthSmile;
  lit.bodyDy = -0.8;
  AddRamp(f.cels, rest, lit, 4);
  // Falls back only one ramp step, to cel 3, for a gentle pulse; the second entry drops to cel 2,
  // faster and more often, for a stronger one.
  f.entries.push_back(Track(UpHoldDown(4, Repeat({{4, 8}, {3, 6}}, 3), 4)));
  f.entries.push_back(Track(UpHoldDown(4, Repeat({{4, 6}, {2, 6}}, 5), 3)));
  return f;
}

FidgetArt StarToy() {
  Pose key = WithRight(RestPose(), Arm{84, 56, 68, 40, Item::Star, 0.2});
  key.lookX = 1;
  key.lookY = -0.6;
  key.brow = 1;
  key.mouth = kMouthRound;
  key.glow = 0.4;
  Pose alt = key;
  alt.right.itemAngle = -0.3;
  alt.right.handX = 70;
  alt.mouth = kMouthSmile;
  return Alternating("plays with a star", key, alt, 3, 10, 3);
}

// Like the other looks, this sets only what differs from a default `Look`; a field not named here
// keeps its default.
Look Barnaby() {
  Look l;
  l.skin = Hex(0xF0C2A2);
  l.hair = Hex(0xF2F2F0);
  l.eyes = Hex(0x3A6AA8);
  l.outfit = Hex(0x24325E);
  l.trim = Hex(0xF4F4F0);
  l.hat = Hex(0x1E2A4A);
  l.hairStyle = HairStyle::Crop;
  l.hatStyle = HatStyle::Captain;
  l.outfitStyle = Outfit::Coat;
  l.beard = l.moustache = true;
  l.age = 0.9;
  l.width = 1.08;
  return l;
}

Look Odile() {
  Look l;
  l.skin = Hex(0xF6D0B2);
  l.hair = Hex(0x8E3A1C);
  l.eyes = Hex(0x3A8A5A);
  l.outfit = Hex(0xD0607A);
  l.trim = Hex(0xF2B8C6);
  l.scarf = Hex(0xD0607A);
  l.hairStyle = HairStyle::Bun;
  l.outfitStyle = Outfit::Apron;
  l.flour = true;
  l.earrings = true;
  l.age = 0.5;
  return l;
}

Look Zibbo() {
  Look l;
  l.skin = Hex(0xC8895A);
  l.hair = Hex(0x1E1A1A);
  l.eyes = Hex(0x5A3A1A);
  l.outfit = Hex(0xD23434);
  l.trim = Hex(0xFAF4F0);
  l.hairStyle = HairStyle::Spiky;
  l.outfitStyle = Outfit::Stripes;
  l.freckles = false;
  l.age = 0.3;
  return l;
}

// `WarLook` starts from this look, so a change here shows up there too.
Look Dusty() {
  Look l;
  l.skin = Hex(0xF6D4B6);
  l.hair = Hex(0xCC6A2A);
  l.eyes = Hex(0x3A7AB8);
  l.outfit = Hex(0x3A7AC8);
  l.trim = Hex(0xFFFFFF);
  l.scarf = Hex(0xF0D040);
  l.hairStyle = HairStyle::Pigtails;
  l.outfitStyle = Outfit::Pinafore;
  l.freckles = true;
  l.age = 0;
  l.headScale = 1.06;
  l.width = 0.82;
  l.facing = 0;  // her head faces ahead, so one head serves both sides
  return l;
}

Look Fenwick() {
  Look l;
  l.skin = Hex(0xEAC6A2);
  l.hair = Hex(0x7A6A58);
  l.eyes = Hex(0x5A4A2A);
  l.outfit = Hex(0x4E7A4A);
  l.trim = Hex(0xF2F0E4);
  l.scarf = Hex(0x8A2A2A);
  l.hairStyle = HairStyle::Side;
  l.outfitStyle = Outfit::Cardigan;
  l.glasses = true;
  l.age = 0.65;
  return l;
}

Look Lucien() {
  Look l;
  l.skin = Hex(0xDCA87A);
  l.hair = Hex(0x2A1A14);
  l.eyes = Hex(0x4A2A1A);
  l.outfit = Hex(0xE8E0CE);
  l.trim = Hex(0xE8E0CE);
  l.hat = Hex(0x8A1A3A);
  l.scarf = Hex(0xD8402A);
  l.hairStyle = HairStyle::Short;
  l.hatStyle = HatStyle::Beret;
  l.outfitStyle = Outfit::Smock;
  l.moustache = true;
  l.scarfOn = true;
  l.age = 0.45;
  return l;
}

Look Winifred() {
  Look l;
  l.skin = Hex(0xF4D8C8);
  l.hair = Hex(0xC8C8D2);
  l.eyes = Hex(0x6A4A2A);
  l.outfit = Hex(0x9A7AB8);
  l.trim = Hex(0xF0E8F4);
  l.hairStyle = HairStyle::Curls;
  l.outfitStyle = Outfit::Blouse;
  l.pearls = true;
  l.earrings = true;
  l.age = 0.9;
  return l;
}

Look Crispin() {
  Look l;
  l.skin = Hex(0xA87248);
  l.hair = Hex(0x2A1A10);
  l.eyes = Hex(0x3A2A1A);
  l.outfit = Hex(0xF6F6F4);
  l.trim = Hex(0xF6F6F4);
  l.scarf = Hex(0xD04040);
  l.hairStyle = HairStyle::Crop;
  l.hatStyle = HatStyle::Chef;
  l.outfitStyle = Outfit::ChefJacket;
  l.moustache = true;
  l.age = 0.5;
  l.headScale = 0.93;
  l.width = 1.12;
  return l;
}

Look Juniper() {
  Look l;
  l.skin = Hex(0x8A5A3A);
  l.hair = Hex(0x1A120C);
  l.eyes = Hex(0x3A2A1A);
  l.outfit = Hex(0xB8A274);
  l.trim = Hex(0xB8A274);
  l.hat = Hex(0x4E6E3C);
  l.hairStyle = HairStyle::Long;
  l.hatStyle = HatStyle::Ranger;
  l.outfitStyle = Outfit::Ranger;
  l.age = 0.4;
  return l;
}

Look Quasar() {
  Look l;
  l.skin = Hex(0x8ED06C);
  // The hair takes the same colour as the skin, and the eye colour is left at its default.
  l.hair = Hex(0x8ED06C);
  l.outfit = Hex(0xA0ACBC);
  l.trim = Hex(0x40D0F0);
  l.hat = Hex(0xF0A030);
  l.hairStyle = HairStyle::None;
  l.hatStyle = HatStyle::Antennae;
  l.outfitStyle = Outfit::Suit;
  l.alien = true;
  l.age = 0.2;
  l.headScale = 1.12;
  l.width = 0.85;
  l.facing = 1.3;
  return l;
}

}  // namespace

// Builds fresh data on each call. Every character has four fidgets with `Cards` third, so keep
// that position when changing a list.
CharacterArt ArtOf(int32_t character) {
  switch (character) {
    case 0:
      return {Barnaby(), {BeardStroke(), Spyglass(), Cards(), Sip(Item::Mug)}};
    case 1:
      return {Odile(), {FlourClap(), RollingPin(), Cards(), Sip(Item::Teacup)}};
    case 2:
      return {Zibbo(), {Juggle(), Stretch(), Cards(), Scratch()}};
    case 3:
      return {Dusty(), {Giggle(), Lollipop(), Cards(), Stretch()}};
    case 4:
      return {Fenwick(), {Book(), Glasses(), Cards(), Sip(Item::Teacup)}};
    case 5:
      return {Lucien(), {Paint(), Moustache(), Cards(), Sip(Item::Teacup)}};
    case 6:
      return {Winifred(), {FanSelf(), Pearls(), Cards(), Sip(Item::Teacup)}};
    case 7:
      return {Crispin(), {TasteSpoon(), WipeBrow(), Cards(), Sip(Item::Mug)}};
    case 8:
      return {Juniper(), {Binoculars(), Scratch(), Cards(), Sip(Item::Mug)}};
    // Character 9 lands here, and so does any number outside 0 to 8, negatives included, so there
    // is no error result.
    default:
      return {Quasar(), {Glow(), StarToy(), Cards(), Stretch()}};
  }
}

// Only the hat is changed, so face, hair and clothes match the character the look is copied from.
Look WarLook() {
  Look l = Dusty();
  l.hatStyle = HatStyle::Cap;
  l.hat = Hex(0xD03A3A);
  return l;
}

// The order differs from the lists in `ArtOf`: here `Cards` is second.
std::vector<FidgetArt> WarFidgets() { return {Giggle(), Cards(), Cheer(), Lollipop()}; }

// The cel numbers are the ones `IdleEntries` plays, so the pose for a constant must sit at that
// index in the finished list.
Pose IdlePose(int32_t cel) {
  Pose p = RestPose();
  switch (cel) {
    case kIdleHalf:
      p.lid = 0.5;
      break;
    case kIdleShut:
      p.lid = 1;
      break;
    case kIdleLeft:
      p.lookX = -1;
      p.headDx = -0.6;
      break;
    case kIdleRight:
      p.lookX = 1;
      p.headDx = 0.6;
      break;
    case kIdleUp:
      p.lookY = -1;
      p.lookX = 0.3;
      p.brow = 0.7;
      break;
    case kIdleSmile:
      p.mouth = kMouthSmile;
      break;
    case kIdlePleased:
      p.happyEyes = true;
      p.mouth = kMouthSmile;
      break;
    // `kIdleRest` and unknown numbers both give the plain rest pose.
    default:
      break;
  }
  return p;
}

std::vector<SyncEntry> IdleEntries() {
  // Half, shut, half: a blink of 8 ticks that the entries below reuse. The third entry is a double
  // blink with 8 ticks of rest between, 24 in all.
  const Steps blink{{kIdleHalf, 2}, {kIdleShut, 4}, {kIdleHalf, 2}};
  return {
      Track(Join(Join({{kIdleRest, 40}}, blink), {{kIdleRest, 30}})),
      Track(Join({{kIdleLeft, 50}, {kIdleRest, 20}, {kIdleRight, 50}, {kIdleRest, 10}}, blink)),
      Track(Join(Join(blink, {{kIdleRest, 8}}), blink)),
      Track(Join({{kIdleSmile, 70}, {kIdleRest, 10}}, blink)),
      Track(Join({{kIdleUp, 55}, {kIdleRest, 15}}, blink)),
      Track(Join({{kIdlePleased, 45}, {kIdleSmile, 20}, {kIdleRest, 15}}, blink)),
  };
}

// Returns the rest pose followed by the ramp: 6 cels for 'a' and 5 otherwise. Only the arms move
// here; the matching face and head come from `HeadPose`.
std::vector<Pose> GestureCels(char letter) {
  Pose rest = RestPose();
  Pose end = rest;
  int steps = 5;
  if (letter == 'a') {
    end.left = Arm{12, 60, 5, 44, Item::None, 0};
    end.right = Arm{88, 60, 95, 44, Item::None, 0};
  } else if (letter == 'e') {
    end.right = Arm{84, 58, 76, 28, Item::None, 0};
    steps = 4;
  } else {
    // Any letter other than 'a' and 'e' ends with the hand on the heart, the gesture `HeadPose`
    // numbers 2.
    end.right = Arm{74, 80, 43, 68, Item::None, 0};
    steps = 4;
  }
  std::vector<Pose> cels{rest};
  AddRamp(cels, rest, end, steps);
  return cels;
}

// Touches only the head and face, never the arms, so that it can accompany the arm movement of
// `GestureCels`. Numbers outside 1 to 3 give the head at rest.
Pose HeadPose(int32_t pose) {
  Pose p = RestPose();
  switch (pose) {
    case 1:  // e: the finger raised
      p.tilt = -0.06;
      p.brow = 0.8;
      p.lookY = -0.5;
      p.lookX = 0.5;
      break;
    case 2:  // m: the hand on the heart
      p.tilt = 0.1;
      p.lid = 0.45;
      p.brow = 0.3;
      break;
    case 3:  // a: the arms wide
      p.headDy = -1;
      p.tilt = -0.04;
      p.brow = 1;
      p.lookY = -0.3;
      break;
    default:
      break;
  }
  return p;
}

}  // namespace resgen::cast
