/*
 * Makes the idle and gesture choices for a seated figure from parameters and fixed tables, keeping
 * no state between calls. CharacterScript asks NextIdleState what follows an idle pass and
 * ChooseFidget which view and sync a fidget uses. For speech, MouthLetter turns a sync group and
 * entry into a letter, and GestureOf turns that letter and the body view into a gesture.
 */
#include "shell/players/CharacterHabits.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/Random.h"

namespace {

constexpr int32_t kHabitDraws = 30;

struct MappedFidget {
  int32_t view, sync;
};
// Fidgets 0-9 of a large figure whose fidget base is 1235.
constexpr std::array<MappedFidget, 10> kMappedLargeFidgets{{{1235, 1138},
                                                            {1235, 1138},
                                                            {1237, 1140},
                                                            {1237, 1140},
                                                            {1235, 1138},
                                                            {1235, 1138},
                                                            {1241, 1144},
                                                            {1241, 1144},
                                                            {1243, 1146},
                                                            {1243, 1146}}};

struct GestureRow {
  int32_t figure;
  char letter;
  Gesture gesture;
};
constexpr std::array<GestureRow, 6> kGestures{{
    {kGestureFigureA, 'a', {1478, 63, 1586, 0}},
    {kGestureFigureA, 'e', {1068, 21, 1043, 0}},
    {kGestureFigureA, 'm', {1067, 42, 1059, 0}},
    {kGestureFigureB, 'a', {1477, 63, 1474, 15}},
    {kGestureFigureB, 'e', {1426, 21, 1044, 0}},
    {kGestureFigureB, 'm', {1427, 42, 1062, 0}},
}};

// An index before or past the table gives '\0', which no row of kGestures matches, so such a line
// plays without a gesture.
char LetterAt(std::string_view table, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return '\0';
  return table[static_cast<size_t>(index)];
}

}  // namespace

int32_t NextIdleState(const HabitSettings& settings, Random& random) {
  int32_t level = std::clamp(settings.chatterLevel, 0, 16);
  // The clamp keeps the range between 14 and 30: level 16 fidgets on about 1 draw in 14, level 1
  // on about 1 in 29.
  auto r = static_cast<int32_t>(random.Next(static_cast<uint32_t>(kHabitDraws - level)));
  if (settings.megaHabits) r = 0;
  if (settings.noHabits) r = 1;
  // Level 0 rules out a fidget even when megaHabits has forced the draw to 0.
  bool fidget = level != 0 && r == 0 && !settings.lowMemory;
  return fidget ? kStateFidget : kStateWait;
}

std::optional<FidgetChoice> ChooseFidget(const CharacterFigure& figure, int32_t layoutFlags,
                                         Random& random) {
  bool large = LayoutOfFlags(layoutFlags) == FigureLayout::Large;
  int32_t count =
      std::clamp(large ? figure.largeFidgetCount : figure.normalFidgetCount, 0, kMaxFidgets);
  // Leaves before drawing, so the generator is never asked for a range of 0.
  if (count == 0) return std::nullopt;
  auto k = static_cast<int32_t>(random.Next(static_cast<uint32_t>(count)));
  size_t at = static_cast<size_t>(k);
  FidgetChoice choice;
  choice.sync = figure.fidgetSyncs[at];
  if (!large) {
    bool mirrored = (layoutFlags & kLayoutMirrored) != 0;
    choice.view = mirrored ? figure.mirroredFidgetViews[at] : figure.normalFidgetViews[at];
  } else if (figure.largeFidgetBase == kLargeFidgetMappedBase && at < kMappedLargeFidgets.size()) {
    // Replaces the figure's own sync as well as the view: k = 6 gives view 1241 with sync 1144.
    choice.view = kMappedLargeFidgets[at].view;
    choice.sync = kMappedLargeFidgets[at].sync;
  } else {
    // A base from a damaged definition may sit at the end of the numbers:
    // a view past them is no view, and the figure does not fidget.
    const int64_t view = int64_t{figure.largeFidgetBase} + k;
    if (view > INT32_MAX) return std::nullopt;
    choice.view = static_cast<int32_t>(view);
  }
  return choice;
}

bool InLetterRange(int32_t group) {
  return (group >= 10000 && group <= 10999) || (group >= 110734 && group <= 111046);
}

char MouthLetter(int32_t group, int32_t entry, std::string_view firstTable,
                 std::string_view secondTable) {
  // Widened to 64 bits so that a huge entry cannot overflow the sum. Groups overlap in the table:
  // group 10002 entry 3 reads the same letter as group 10005 entry 0, and 110734 starts at index
  // 334, like 10734.
  int64_t e = entry;
  if (group >= 10000 && group <= 10399) return LetterAt(firstTable, group - 10000 + e);
  if (group >= 10400 && group <= 10999) return LetterAt(secondTable, group - 10400 + e);
  if (group >= 110734 && group <= 111046) return LetterAt(secondTable, group - 110400 + e);
  return '\0';
}

std::optional<Gesture> GestureOf(int32_t bodyView, char letter) {
  for (const GestureRow& row : kGestures)
    if (row.figure == bodyView && row.letter == letter) return row.gesture;
  return std::nullopt;
}

int32_t CallerWaitTicks(int32_t startTime, int32_t minimumTicks, int32_t now) {
  if (minimumTicks <= 0) return 0;
  // With start 1000, minimum 300 and now 1120, 180 ticks remain; from 1300 on the result is 0.
  int64_t wait = static_cast<int64_t>(startTime) + minimumTicks - now;
  return static_cast<int32_t>(std::clamp<int64_t>(wait, 0, INT32_MAX));
}

int32_t RestCelOf(int32_t bodyView, int32_t headView, int32_t lastCel) {
  return headView == bodyView ? std::max(lastCel, 0) : 0;
}
