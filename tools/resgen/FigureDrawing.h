// The cartoon figures of the card tables: one drawing routine for the ten
// computer characters and the people of the portraits. A figure is a Look
// (who it is: skin, hair, hat, clothes, glasses, beard) in a Pose (where
// the head, eyes, mouth, arms and the things in the hands are), drawn on
// the seat's box of 100 x 84 units, facing right; mirrored seats flip it.
//
// The head and the body can be drawn apart: the game shows the body over
// the head, so a head picture holds the neck, the face, hair and hat, and
// a body picture the torso and arms, and the two laid on each other give
// exactly the whole figure.
#pragma once
#include <cstdint>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"

namespace resgen::cast {

enum class HairStyle { None, Short, Bun, Pigtails, Curls, Long, Spiky, Side, Crop };
enum class HatStyle { None, Captain, Beret, Chef, Ranger, Antennae, Cap, Beanie, Sun };
enum class Outfit {
  Coat,
  Apron,
  Stripes,
  Pinafore,
  Cardigan,
  Smock,
  Blouse,
  ChefJacket,
  Ranger,
  Suit,
  Sweater,
  Shirt,
  Jacket
};
enum class Item {
  None,
  Cards,
  Mug,
  Teacup,
  Ball,
  Brush,
  Palette,
  Book,
  Spoon,
  Binoculars,
  Fan,
  Spyglass,
  Rolling,
  Lollipop,
  Star
};

struct Look {
  Color skin = Hex(0xF2C7A0);
  Color hair = Hex(0x5A3A22);
  Color eyes = Hex(0x3A5A8A);
  Color outfit = Hex(0x3A6AA8);
  Color trim = Hex(0xFFFFFF);
  Color hat = Hex(0x203050);
  Color scarf = Hex(0xC03030);
  HairStyle hairStyle = HairStyle::Short;
  HatStyle hatStyle = HatStyle::None;
  Outfit outfitStyle = Outfit::Shirt;
  bool beard = false;
  bool moustache = false;
  bool glasses = false;
  bool sunglasses = false;
  bool goggles = false;
  bool pearls = false;
  bool scarfOn = false;
  bool freckles = false;
  bool earrings = false;
  bool flour = false;
  bool alien = false;      // green, no nose, antennae carry the hat colour
  double age = 0.3;        // 0 a child .. 1 old: wrinkles, brows
  double headScale = 1.0;  // the head's size against the body
  double width = 1.0;      // the shoulders' width
  double facing = 2.2;     // how far the features turn towards the right (0 straight ahead)
};

struct Arm {
  double elbowX = 0, elbowY = 0;  // units of the seat box
  double handX = 0, handY = 0;
  Item item = Item::None;
  double itemAngle = 0;  // radians, turns the item in the hand
};

struct Pose {
  double headDx = 0, headDy = 0, tilt = 0;  // tilt in radians about the neck
  double lookX = 0, lookY = 0;              // -1 .. 1
  double lid = 0;                           // 0 open .. 1 shut
  double brow = 0;                          // -1 frown .. 1 raised
  int32_t mouth = 0;                        // one of the mouth cels
  double bodyDy = 0;                        // the shoulders move up or down
  Arm left, right;                          // the viewer's left and right
  double juggle = -1;                       // phase 0..1 of three balls in the air; < 0 none
  double glow = 0;                          // antenna glow 0..1
  bool happyEyes = false;                   // eyes closed in a laugh (^ ^)
};

// The pose every figure rests in: arms down, looking ahead, mouth at rest.
Pose RestPose();
// Mixes two poses (t 0 gives a, 1 gives b); the mouth, items and flags come
// from the nearer one.
Pose Blend(const Pose& a, const Pose& b, double t);

enum Layer : int32_t { kLayerHead = 1, kLayerBody = 2, kLayerAll = 3 };

// Where the seat box lands in the picture: unit (u, v) is drawn at
// (offsetX + u * scale, offsetY + v * scale), flipped about the picture's
// middle when mirrored.
struct Frame {
  int width = 100, height = 84;
  double scale = 1;
  double offsetX = 0, offsetY = 0;
  bool mirrored = false;
};

// The figure's chosen layers drawn on a transparent picture of the frame's size.
Image DrawFigure(const Look& look, const Pose& pose, int32_t layers, const Frame& frame);
// The same onto a canvas already set up (for the portraits' backgrounds).
void DrawFigureOn(cairo_t* cr, const Look& look, const Pose& pose, int32_t layers,
                  const Frame& frame);

// Where the head's middle lies, and the box round both eyes with their
// lids (what changes when the figure blinks), in units of the seat box.
double HeadCentreY(const Look& look);
struct UnitRect {
  double x0, y0, x1, y1;
};
UnitRect EyeArea(const Look& look);

// The parrot on Barnaby's shoulder, with its beak in one of the mouth cels.
Image DrawParrot(int32_t beak, double scale, bool mirrored, int* outWidth = nullptr);

}  // namespace resgen::cast
