// Plain rules of the character scripts: what follows an idle pass, which
// fidget plays, the mouth letter of a line and the gesture it calls for,
// and how long the caller still waits after a talk.
//
// Two figures gesture while they speak. Their body views are 1590 and 1591
// (the numbers 1047 and 1048 are backdrops of the credits room and the
// main lobby, so the gesturing figures have body views of their own).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "shell/players/Plyr.h"

class Random;

constexpr int32_t kGestureFigureA = 1590;
constexpr int32_t kGestureFigureB = 1591;
constexpr int32_t kLargeFidgetMappedBase = 1235;

// Script states.
enum CharacterState : int32_t {
  kStateIdle = 0,
  kStateWait = 1,
  kStateFidget = 10,
  kStateFidgetWait = 11,
  kStateBeforeLine = 30,
  kStateLine = 31,
  kStateAfterLine = 32,
  kStateTalkDone = 33,
};

struct HabitSettings {
  int32_t chatterLevel = 0;  // 0-16
  bool megaHabits = false;
  bool noHabits = false;
  bool lowMemory = false;
};
// The state after an idle pass: draws 0..(30 - chatter level - 1); a fidget
// (10) when the chatter level is not 0, the draw (forced to 0 by
// MegaHabits, to 1 by NoHabits, NoHabits winning) is 0 and memory is not
// low; else the wait (1). The draw is made in every case.
int32_t NextIdleState(const HabitSettings& settings, Random& random);

struct FidgetChoice {
  int32_t view = 0;
  int32_t sync = 0;
};
// The fidget a seat plays; none when its layout has no fidgets.
std::optional<FidgetChoice> ChooseFidget(const CharacterFigure& figure, int32_t layoutFlags,
                                         Random& random);

// Whether a sync group lies inside the mouth letter ranges.
bool InLetterRange(int32_t group);
// The mouth letter of entry `entry` of group `group`, from the first
// (groups 10000-10399) or second (10400-10999 and 110734-111046) table;
// '\0' for none (another group, or past the table's end).
char MouthLetter(int32_t group, int32_t entry, std::string_view firstTable,
                 std::string_view secondTable);

struct Gesture {
  int32_t gestureView = 0;  // played forward before and backward after the line
  int32_t headCel = 0;      // the head's cel during the line
  int32_t bodyView = 0;     // the body's pose during the line
  int32_t bodyCel = 0;
};
// The gesture of a gesture letter ('a', 'e', 'm') on a gesturing figure.
std::optional<Gesture> GestureOf(int32_t bodyView, char letter);

// Ticks the caller still waits after a talk: start + minimum - now, not
// below 0, when minimum > 0; else 0.
int32_t CallerWaitTicks(int32_t startTime, int32_t minimumTicks, int32_t now);
// The cel a figure rests on: its last cel when the head view is the body
// view (one picture for both), else 0.
int32_t RestCelOf(int32_t bodyView, int32_t headView, int32_t lastCel);
