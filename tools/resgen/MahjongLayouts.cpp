#include "tools/resgen/MahjongLayouts.h"

#include <algorithm>
#include <utility>

namespace resgen {
namespace {

using mjlayout::Anchor;

// A layout drawn in tile units: tile column c and row r stand at grid
// anchor (x0 + 2c, y0 + 2r). Levels count up from the bottom (0 is the
// grid's level 6).
class Shape {
 public:
  Shape(int x0, int y0) : x0_(x0), y0_(y0) {}
  // A block of cols x rows tiles from column c, row r.
  Shape& Block(int level, int c, int r, int cols, int rows) {
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < cols; ++i) Tile(level, c + i, r + j);
    return *this;
  }
  Shape& Tile(int level, int c, int r) {
    tiles_.push_back({x0_ + 2 * c, y0_ + 2 * r, mjlayout::kBottomLevel - level});
    return *this;
  }
  // A tile at a grid anchor of its own (a half-tile offset).
  Shape& At(int level, int x, int y) {
    tiles_.push_back({x, y, mjlayout::kBottomLevel - level});
    return *this;
  }
  // The tiles, bottom level first.
  std::vector<Anchor> Tiles() const {
    std::vector<Anchor> sorted = tiles_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Anchor& a, const Anchor& b) { return a.z > b.z; });
    return sorted;
  }

 private:
  int x0_, y0_;
  std::vector<Anchor> tiles_;
};

std::vector<Anchor> Classic() {
  Shape s(2, 1);
  const int widths[8] = {12, 8, 10, 12, 12, 10, 8, 12};
  for (int r = 0; r < 8; ++r) s.Block(0, (12 - widths[r]) / 2, r, widths[r], 1);
  s.At(0, 0, 8).At(0, 26, 8).At(0, 28, 8);
  s.Block(1, 3, 1, 6, 6).Block(2, 4, 2, 4, 4).Block(3, 5, 3, 2, 2);
  s.At(4, 13, 8);
  return s.Tiles();
}

std::vector<Anchor> Easy() {
  Shape s(8, 5);
  s.Block(0, 0, 0, 8, 4).Block(1, 1, 1, 6, 2).Block(2, 3, 1, 2, 2);
  return s.Tiles();
}

std::vector<Anchor> Pyramid() {
  Shape s(8, 1);
  for (int level = 0; level < 4; ++level)
    s.Block(level, level, level, 8 - 2 * level, 8 - 2 * level);
  return s.Tiles();
}

std::vector<Anchor> Fortress() {
  Shape s(5, 1);
  // The wall, ten tiles by eight.
  s.Block(0, 0, 0, 10, 1).Block(0, 0, 7, 10, 1).Block(0, 0, 1, 1, 6).Block(0, 9, 1, 1, 6);
  // Corner towers two tiles high, battlements on the long walls.
  for (int c : {0, 9})
    for (int r : {0, 7}) s.Tile(1, c, r).Tile(2, c, r);
  s.Block(1, 3, 0, 4, 1).Block(1, 3, 7, 4, 1);
  // The keep in the courtyard.
  s.Block(0, 3, 3, 4, 2).Block(1, 3, 3, 4, 2).Block(2, 4, 3, 2, 2);
  return s.Tiles();
}

std::vector<Anchor> Bridge() {
  Shape s(2, 3);
  for (int c : {0, 12}) s.Block(0, c, 0, 2, 6).Block(1, c, 0, 2, 6).Block(2, c, 2, 2, 2);
  s.Block(0, 2, 2, 10, 2).Block(1, 2, 2, 10, 2);
  return s.Tiles();
}

std::vector<Anchor> Cross() {
  Shape s(2, 1);
  s.Block(0, 0, 3, 14, 2).Block(0, 6, 0, 2, 3).Block(0, 6, 5, 2, 3);
  s.Block(1, 2, 3, 10, 2).Block(1, 6, 1, 2, 2).Block(1, 6, 5, 2, 2);
  s.Block(2, 4, 3, 6, 2).Block(2, 6, 2, 2, 1).Block(2, 6, 5, 2, 1);
  s.Block(3, 6, 3, 2, 2);
  return s.Tiles();
}

std::vector<Anchor> Spiral() {
  Shape s(2, 1);
  s.Block(0, 0, 0, 13, 1);  // the outer arm: top
  s.Block(0, 12, 1, 1, 7);  // right
  s.Block(0, 0, 7, 12, 1);  // bottom
  s.Block(0, 0, 2, 1, 5);   // left
  s.Block(0, 1, 2, 10, 1);  // the inner arm: top
  s.Block(0, 10, 3, 1, 3);  // right
  s.Block(0, 2, 5, 8, 1);   // bottom
  s.Tile(0, 2, 4);          // its end
  s.Block(1, 2, 0, 9, 1);   // the outer top raised
  return s.Tiles();
}

std::vector<Anchor> Butterfly() {
  Shape s(0, 1);
  const std::pair<int, int> wing[8] = {{0, 4}, {0, 5}, {1, 5}, {3, 3},
                                       {3, 3}, {1, 5}, {0, 5}, {0, 4}};
  for (int r = 0; r < 8; ++r) {
    s.Block(0, wing[r].first, r, wing[r].second, 1);
    s.Block(0, 14 - wing[r].first - wing[r].second + 1, r, wing[r].second, 1);
  }
  s.Block(0, 7, 1, 1, 6).Block(1, 7, 2, 1, 4).Block(2, 7, 3, 1, 2);
  for (int r : {1, 6}) s.Block(1, 1, r, 3, 1).Block(1, 11, r, 3, 1);
  return s.Tiles();
}

}  // namespace

std::vector<ProvidedLayout> ProvidedLayouts() {
  return {{"Classic", Classic()},   {"Easy", Easy()},          {"Pyramid", Pyramid()},
          {"Fortress", Fortress()}, {"Bridge", Bridge()},      {"Cross", Cross()},
          {"Spiral", Spiral()},     {"Butterfly", Butterfly()}};
}

}  // namespace resgen
