// The character scripts' plain rules: idle passes, fidgets, mouth letters
// and gestures.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "shell/players/CharacterHabits.h"

namespace {

// Checks the rules behind the character scripts as plain functions, without an engine world, a
// seat or a prop. Settings, figures, letter tables and seeded random numbers go in, and the chosen
// state, view, sync, letter or wait comes out. Rules that depend on chance are run many times and
// judged by a count, by a relation that holds for any draw, or against a second generator with the
// same seed.
int32_t Fidgets(const HabitSettings& settings, int32_t passes) {
  Random random;
  random.Seed(17);
  int32_t fidgets = 0;
  for (int32_t i = 0; i < passes; ++i) fidgets += NextIdleState(settings, random) == kStateFidget;
  return fidgets;
}

TEST(CharacterHabits, IdlePassesFidgetByChatterAndSettings) {
  struct Case {
    HabitSettings settings;
    int32_t low, high;  // fidgets out of 1400 passes
  };
  for (const Case& c : {
           // The rows also fix the order of precedence: chatter level 0, NoHabits and low memory
           // each beat MegaHabits, and only without these four does chance decide.
           Case{{0, false, false, false}, 0, 0},       // chatter level 0 never fidgets
           Case{{0, true, false, false}, 0, 0},        // not even with MegaHabits
           Case{{8, false, true, false}, 0, 0},        // NoHabits never
           Case{{8, true, true, false}, 0, 0},         // NoHabits wins
           Case{{8, true, false, false}, 1400, 1400},  // MegaHabits always
           Case{{8, true, false, true}, 0, 0},         // low memory never
           Case{{16, false, false, false}, 70, 130},   // about 1 in 14
       }) {
    int32_t n = Fidgets(c.settings, 1400);
    EXPECT_GE(n, c.low) << c.settings.chatterLevel << c.settings.megaHabits << c.settings.noHabits;
    EXPECT_LE(n, c.high) << c.settings.chatterLevel << c.settings.megaHabits << c.settings.noHabits;
  }
}

// Views and syncs are numbered in step, so that a pair's index can be read from either: view 501
// belongs with sync 701. The large layout gets no fidgets.
CharacterFigure FigureWithFidgets() {
  CharacterFigure f;
  f.normalFidgetCount = 2;
  f.normalFidgetViews = {500, 501};
  f.mirroredFidgetViews = {600, 601};
  f.fidgetSyncs = {700, 701};
  return f;
}

TEST(CharacterHabits, FidgetViewsByLayout) {
  Random random;
  CharacterFigure f = FigureWithFidgets();
  for (int32_t i = 0; i < 20; ++i) {
    auto normal = ChooseFidget(f, 0, random);
    ASSERT_TRUE(normal);
    // Both sides are the chosen index. View 501 with sync 701 gives 1 and 1, while a sync taken
    // from another draw would give 1 and 0.
    EXPECT_EQ(normal->view - 500, normal->sync - 700);
    auto mirrored = ChooseFidget(f, kLayoutMirrored, random);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->view - 600, mirrored->sync - 700);
  }
  EXPECT_FALSE(ChooseFidget(f, kLayoutLarge, random));  // no large fidgets
  // The count decides, not the arrays: the views are still filled in, yet nothing is chosen.
  f.normalFidgetCount = 0;
  EXPECT_FALSE(ChooseFidget(f, 0, random));
}

TEST(CharacterHabits, LargeFigureWithBase1235UsesTheFixedPairs) {
  CharacterFigure f;
  f.largeFidgetBase = 1235;
  f.largeFidgetCount = 12;
  // Set for the fixed entries too, so a figure that ignored the pairs would show up: index 3 would
  // give 9003 in place of 1140.
  for (int32_t k = 0; k < 12; ++k) f.fidgetSyncs[static_cast<size_t>(k)] = 9000 + k;
  // Not simply base + k: indices 4 and 5 repeat the first pair, so k = 4 gives view 1235 and sync
  // 1138.
  const int32_t views[] = {1235, 1235, 1237, 1237, 1235, 1235, 1241, 1241, 1243, 1243};
  const int32_t syncs[] = {1138, 1138, 1140, 1140, 1138, 1138, 1144, 1144, 1146, 1146};
  Random random;
  random.Seed(3);
  // Runs in step with the generator under test and foretells its index. This holds only while
  // ChooseFidget draws exactly once a call, from the same range of 12; one more draw would put the
  // two out of step.
  Random mirror;
  mirror.Seed(3);
  for (int32_t i = 0; i < 200; ++i) {
    auto k = static_cast<int32_t>(mirror.Next(12));
    auto c = ChooseFidget(f, kLayoutLarge, random);
    ASSERT_TRUE(c);
    if (k < 10) {
      EXPECT_EQ(c->view, views[k]);
      EXPECT_EQ(c->sync, syncs[k]);
    } else {
      // Past the ten fixed pairs the usual rule returns: k = 11 gives view 1246 and sync 9011.
      EXPECT_EQ(c->view, 1235 + k);
      EXPECT_EQ(c->sync, 9000 + k);
    }
  }
}

// A damaged definition's large fidget base at the end of the numbers (found
// by fuzzing: base + k overflowed): a view past them is no fidget at all.
TEST(CharacterHabits, ALargeFidgetBaseAtTheEndOfTheNumbersGivesNoFidget) {
  CharacterFigure f;
  f.largeFidgetBase = INT32_MAX;
  f.largeFidgetCount = kMaxFidgets;
  Random random;
  random.Seed(7);
  // Already k = 1 would need view 2147483648, one more than an int32_t holds. Both no fidget and
  // the base itself are right answers, depending on the draw.
  for (int32_t i = 0; i < 100; ++i) {
    auto c = ChooseFidget(f, kLayoutLarge, random);
    if (c) {
      EXPECT_EQ(c->view, INT32_MAX);  // only k = 0 is a view
    }
  }
}

TEST(CharacterHabits, MouthLettersByGroup) {
  // The blanks around the few letters make a wrong index visible, since it would return a space.
  std::string first(1040, ' ');
  std::string second(383, ' ');
  first[0] = 'a';
  first[1039] = 'e';
  second[0] = 'm';
  second[334] = 'g';
  second[382] = 'a';
  EXPECT_EQ(MouthLetter(10000, 0, first, second), 'a');
  // Group and offset add up: 399 + 640 is entry 1039, the last of the first table, and 641 would
  // be entry 1040.
  EXPECT_EQ(MouthLetter(10399, 640, first, second), 'e');
  EXPECT_EQ(MouthLetter(10399, 641, first, second), '\0');  // past the table
  EXPECT_EQ(MouthLetter(10400, 0, first, second), 'm');
  EXPECT_EQ(MouthLetter(110734, 0, first, second), 'g');
  // Group 110734 starts at entry 334 of the second table, so 334 + 48 reaches 382, its last entry.
  EXPECT_EQ(MouthLetter(110734, 48, first, second), 'a');
  EXPECT_EQ(MouthLetter(111046, 0, first, second), '\0');
  EXPECT_EQ(MouthLetter(9999, 0, first, second), '\0');
  EXPECT_EQ(MouthLetter(10000, -1, first, second), '\0');
  // Four values on the edges: the letter groups stop after 10999 and resume at 110734.
  EXPECT_TRUE(InLetterRange(10999));
  EXPECT_FALSE(InLetterRange(11000));
  EXPECT_TRUE(InLetterRange(110734));
  EXPECT_FALSE(InLetterRange(110733));
}

TEST(CharacterHabits, GesturesOnlyForTheTwoFigures) {
  auto g = GestureOf(kGestureFigureB, 'a');
  ASSERT_TRUE(g);
  EXPECT_EQ(g->gestureView, 1477);
  EXPECT_EQ(g->headCel, 63);
  EXPECT_EQ(g->bodyView, 1474);
  EXPECT_EQ(g->bodyCel, 15);
  EXPECT_EQ(GestureOf(kGestureFigureA, 'm')->gestureView, 1067);
  EXPECT_FALSE(GestureOf(kGestureFigureA, 'g'));
  EXPECT_FALSE(GestureOf(1047, 'a'));  // the backdrop number gestures no more
  EXPECT_FALSE(GestureOf(900, 'e'));
}

// The wait is what remains of a sum: 100 + 60 - 130 = 30. It doesn't go below 0, a second value of
// 0 means no wait even though 100 - 50 is left, and a sum too big for the type is held at
// INT32_MAX.
TEST(CharacterHabits, CallerWaitAndRestCel) {
  EXPECT_EQ(CallerWaitTicks(100, 60, 130), 30);
  EXPECT_EQ(CallerWaitTicks(100, 60, 400), 0);
  EXPECT_EQ(CallerWaitTicks(100, 0, 50), 0);
  EXPECT_EQ(CallerWaitTicks(INT32_MAX, INT32_MAX, 0), INT32_MAX);
  // The cel is kept only when the two views are the same; otherwise the result is cel 0.
  EXPECT_EQ(RestCelOf(1517, 1517, 4), 4);
  EXPECT_EQ(RestCelOf(900, 901, 4), 0);
}

}  // namespace
