// The hit test of the scenery rooms' hot spots.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/PointInPolygon.h"

namespace {

struct PolygonCase {
  const char* what;
  kivPoint point;
  int32_t expected;
};

// A square from (10, 10) to (20, 20).
const kivPoint kSquare[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
// A diamond with its top at (50, 0), left (40, 10), bottom (50, 20), right (60, 10).
const kivPoint kDiamond[4] = {{50, 0}, {60, 10}, {50, 20}, {40, 10}};
// A "V": the vertex (30, 30) at the bottom, both its edges above it.
const kivPoint kVee[3] = {{20, 10}, {40, 10}, {30, 30}};
// A quadrilateral with a notch: the vertex (30, 10) points down into it,
// both of its edges lying above it (smaller y).
const kivPoint kNotch[4] = {{20, 0}, {30, 10}, {40, 0}, {30, 30}};

class SquareTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(SquareTest, Square) {
  const PolygonCase& c = GetParam();
  EXPECT_EQ(PointInPolygon(c.point, kSquare, 4), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    PointInPolygon, SquareTest,
    ::testing::Values(PolygonCase{"inside", {15, 15}, 1}, PolygonCase{"left of it", {5, 15}, 0},
                      PolygonCase{"right of it", {25, 15}, 0}, PolygonCase{"above it", {15, 5}, 0},
                      PolygonCase{"top-left corner", {10, 10}, 1},
                      PolygonCase{"bottom-right corner", {20, 20}, 1},
                      PolygonCase{"on the top edge", {15, 10}, 1},
                      PolygonCase{"on the right edge", {20, 14}, 1},
                      PolygonCase{"level with the top edge, left", {5, 10}, 0},
                      PolygonCase{"level with the bottom edge, left", {5, 20}, 0},
                      PolygonCase{"on the top edge's line, beyond it", {25, 10}, 0}));

TEST(PointInPolygon, VerticesLevelWithThePoint) {
  // The ray from (45, 10) meets the left vertex of the diamond on the way
  // in and crosses its right side: inside.
  EXPECT_EQ(PointInPolygon({45, 10}, kDiamond, 4), 1);
  // From (30, 10) the ray meets both side vertices: it enters and leaves.
  EXPECT_EQ(PointInPolygon({30, 10}, kDiamond, 4), 0);
  // Level with the top vertex, whose two edges both lie below it.
  EXPECT_EQ(PointInPolygon({45, 0}, kDiamond, 4), 0);
  // Level with the bottom of the V, whose two edges both lie above it.
  EXPECT_EQ(PointInPolygon({25, 30}, kVee, 3), 0);
  EXPECT_EQ(PointInPolygon({30, 30}, kVee, 3), 1);  // the vertex itself
  EXPECT_EQ(PointInPolygon({30, 20}, kVee, 3), 1);
  // The notch's vertex touches the ray from inside the left lobe: it does
  // not count, so the point stays inside.
  EXPECT_EQ(PointInPolygon({28, 10}, kNotch, 4), 1);
  EXPECT_EQ(PointInPolygon({30, 5}, kNotch, 4), 0);  // in the notch itself
}

TEST(PointInPolygon, HorizontalEdgeOnTheRay) {
  // A shape whose bottom edge lies on the ray: the edge after it decides.
  const kivPoint step[4] = {{10, 0}, {30, 0}, {30, 10}, {20, 10}};
  EXPECT_EQ(PointInPolygon({5, 10}, step, 4), 0);
  EXPECT_EQ(PointInPolygon({25, 10}, step, 4), 1);  // on the edge
  EXPECT_EQ(PointInPolygon({18, 5}, step, 4), 1);
}

TEST(PointInPolygon, OnlyTrianglesAndQuadrilaterals) {
  EXPECT_EQ(PointInPolygon({15, 15}, kSquare, 2), 0);
  EXPECT_EQ(PointInPolygon({15, 15}, kSquare, 5), 0);
  EXPECT_EQ(PointInPolygon({15, 15}, kSquare, -1), 0);
  EXPECT_EQ(PointInPolygon({15, 15}, nullptr, 4), 0);
}

TEST(PointInPolygon, FarAwayCoordinatesDoNotOverflow) {
  const kivPoint big[4] = {{INT32_MIN, INT32_MIN},
                           {INT32_MAX, INT32_MIN},
                           {INT32_MAX, INT32_MAX},
                           {INT32_MIN, INT32_MAX}};
  EXPECT_EQ(PointInPolygon({0, 0}, big, 4), 1);
  EXPECT_EQ(PointInPolygon({INT32_MAX, 5}, big, 4), 1);
}

}  // namespace
