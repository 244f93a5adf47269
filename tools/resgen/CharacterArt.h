// What the ten computer characters look like and how they move: the look
// of each (after the cast sketches), the cels of their fidgets and of their
// idle heads, and the tracks that play them. The figure recipes turn these
// into views; the numbers live with the recipes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/FigureDrawing.h"
#include "tools/resgen/SoundWriter.h"

namespace resgen::cast {

// One fidget: its cels (cel 0 the figure at rest) and the track entries
// that play them (one of which is picked at random each time).
struct FidgetArt {
  std::string name;
  std::vector<Pose> cels;
  std::vector<SyncEntry> entries;
};

struct CharacterArt {
  Look look;
  std::vector<FidgetArt> fidgets;
};

// Character 0-9 (the order of the cast).
CharacterArt ArtOf(int32_t character);

// The look Dusty wears at the War table, and the four fidgets she plays
// there.
Look WarLook();
std::vector<FidgetArt> WarFidgets();

// The cels of every idle head: rest, half shut, shut, looking left, right,
// up, smiling and pleased.
enum IdleCel : int32_t {
  kIdleRest = 0,
  kIdleHalf,
  kIdleShut,
  kIdleLeft,
  kIdleRight,
  kIdleUp,
  kIdleSmile,
  kIdlePleased,
  kIdleCels
};
Pose IdlePose(int32_t cel);
// The idle track: blinks, glances and smiles over the idle cels.
std::vector<SyncEntry> IdleEntries();

// The gesturing character's three gestures, by gesture letter 'a', 'e',
// 'm': the body's cels from rest to the held pose.
std::vector<Pose> GestureCels(char letter);
// Its head poses: pose 0 faces ahead, 1-3 go with the letters e, m, a (the
// head cels 21, 42 and 63).
Pose HeadPose(int32_t pose);

}  // namespace resgen::cast
