// Lip-sync tracks made from spoken lines: each phoneme start becomes a
// mouth cel (kMouth... of CharacterCast.h) held until the next one, timed
// in ticks of the game's live timer (1/60 second), so the mouth keeps pace
// with the line's sound and the track ends when the sound does.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/voices_speaker.h"

namespace resgen {

constexpr int32_t kTicksPerSecond = 60;

// The mouth cel of a phoneme (or sound mark); -1 for a name that is no
// sound of its own (the previous cel stays). `shout` opens the open
// vowels wide.
int32_t MouthCelOf(const std::string& phoneme, bool shout);

// One stretch of a line: the speaker's mouth cel and the parrot's beak cel
// for `ticks` ticks.
struct TrackStep {
  int32_t ticks = 0;
  int32_t mouth = kMouthRest;
  int32_t beak = kMouthRest;
};
// The steps of a line, together as long as its samples (rounded to ticks).
std::vector<TrackStep> TrackSteps(const SpokenLine& line, bool shout);

// The speaker's entry: `sound`, resting on `celBase` (the head pose), each
// step showing celBase + its mouth cel.
SyncEntry MouthEntry(const std::vector<TrackStep>& steps, uint16_t sound, int32_t celBase);
// The parrot's entry for the same line: no sound, the same durations,
// showing the beak cels.
SyncEntry BeakEntry(const std::vector<TrackStep>& steps);

}  // namespace resgen
