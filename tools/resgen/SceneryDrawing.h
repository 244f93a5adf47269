// What the pictures of the two scenery lobbies share: the screen, the small
// drawing helpers, and the list of sprites drawn on threads of their own.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "shell/SceneryTables.h"
#include "tools/resgen/Canvas.h"
#include "tools/resgen/Sprite.h"
#include "tools/resgen/SuitShapes.h"

namespace resgen::scenery {

inline constexpr int kSummerSeason = 2;
inline constexpr int kWeatherCels = 8;
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;
inline constexpr double kPi = 3.14159265358979323846;
// Under the name of a game that is not built yet.
inline constexpr const char* kComingNote = "Opens in a coming version";

// An arc that starts a path of its own (text and earlier shapes leave a
// current point that a plain arc would join with a line).
void NewArc(cairo_t* cr, double x, double y, double r, double a0, double a1);
// A hash's low 24 bits as a number from 0 to 1.
double Unit(uint32_t h);
Sprite OneLoop(std::vector<SpriteCel> cels);
const char* GameName(int game);
// The path of a hot spot's four corners, pushed out by `grow`.
void QuadPath(cairo_t* cr, const SceneryQuad& q, double grow = 0);

struct Box {
  double x, y, w, h;
};
Box Bounds(const SceneryQuad& q);

// A small playing card centred at (cx, cy), turned by `angle`.
void Card(Canvas& c, double cx, double cy, double w, double angle, Suit suit, bool back = false);

// A sprite being drawn on a thread of its own; they are added in a fixed
// order, so the output stays the same.
struct Pending {
  uint32_t number;
  std::string name;
  std::future<Sprite> sprite;
};

template <typename F>
void Draw(std::vector<Pending>& out, int32_t number, std::string name, F draw) {
  out.push_back(
      {static_cast<uint32_t>(number), std::move(name), std::async(std::launch::async, draw)});
}

inline Sprite SingleOf(Image image) { return Sprite::Single(std::move(image)); }

// The cabin's pictures in all four seasons, and the space station's.
void DrawCabinSprites(std::vector<Pending>& out);
void DrawSpaceSprites(std::vector<Pending>& out);

}  // namespace resgen::scenery
