/*
 * Turns a SpokenLine into two tracks of equal length, one for the speaker's mouth and one for the
 * parrot's beak. TrackSteps walks the marks, asks MouthCelOf for the cel of each and closes the
 * stretch before it; MouthEntry and BeakEntry then write the same steps out as sync entries. The
 * marks have to be in sample order, as Say leaves them.
 */
#include "tools/resgen/voices_tracks.h"

#include <algorithm>

namespace resgen {

namespace {

constexpr int32_t kSquawkFlap = 4;  // ticks per beak flap while the parrot squawks

// Rounds to the nearest tick, 367.5 samples each: 441 samples make 1 tick, 600 make 2. The product
// is 64-bit because 32 bits overflow past about 71.5 million samples.
int32_t TickOf(uint32_t sample) {
  return static_cast<int32_t>((static_cast<uint64_t>(sample) * kTicksPerSecond +
                               kSpeechRate / 2) / kSpeechRate);
}

bool Contains(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// The parrot talks along: its beak opens a little on the open sounds of
// the speaker's line.
int32_t BeakAlong(int32_t mouth) {
  switch (mouth) {
    case kMouthOpen:
    case kMouthWide:
    case kMouthRound:
      return kMouthSmall;
    default:
      return kMouthRest;
  }
}

// Phonemes shorter than a tick can round to nothing and are dropped. Equal neighbours merge only
// if mouth and beak both match, so both entries keep the same durations.
void Append(std::vector<TrackStep>& steps, int32_t ticks, int32_t mouth, int32_t beak) {
  if (ticks <= 0) return;
  if (!steps.empty() && steps.back().mouth == mouth && steps.back().beak == beak) {
    steps.back().ticks += ticks;
    return;
  }
  steps.push_back({ticks, mouth, beak});
}

}  // namespace

int32_t MouthCelOf(const std::string& p, bool shout) {
  if (p == "{beep}" || p == "{boop}") return kMouthRound;
  if (p == "{squawk}") return kMouthClosed;
  if (p.empty() || p[0] == '_') return kMouthRest;
  int32_t open = shout ? kMouthWide : kMouthOpen;
  switch (p[0]) {
    case 'p':
    case 'b':
    case 'm':
      return kMouthClosed;
    case 'f':
    case 'v':
      return kMouthTeeth;
    case 'w':
    case 'u':
    case 'U':
    case 'O':
    case 'o':
    case 'S':
    case 'Z':
      return kMouthRound;
    case 'A':
      return kMouthWide;
    case 'a':
    case 'V':
    case '0':
    case 'E':
    case 'e':
      return open;
    case 'i':
    case 'I':
    case 'j':
    case 's':
    case 'z':
      return kMouthSmile;
    case 't':
    case 'd':
      // "tS" (church) and "dZ" (judge) round the lips like "sh".
      return Contains(p, 'S') || Contains(p, 'Z') ? kMouthRound : kMouthSmall;
    default:
      break;
  }
  bool letter = (p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z') || p[0] == '@' ||
                p[0] == '3' || p[0] == '?';
  return letter ? kMouthSmall : -1;
}

std::vector<TrackStep> TrackSteps(const SpokenLine& line, bool shout) {
  std::vector<TrackStep> steps;
  auto total = static_cast<uint32_t>(line.samples.size());
  int32_t mouth = kMouthRest;
  bool squawk = false;
  uint32_t from = 0;
  auto close = [&](uint32_t to) {
    // Positions are rounded, not lengths, so rounding errors do not add up along the line.
    int32_t a = TickOf(from), b = TickOf(std::min(to, total));
    if (!squawk) {
      Append(steps, b - a, mouth, BeakAlong(mouth));
      return;
    }
    // The flap restarts with each squawk: 10 ticks give wide 4, open 4, wide 2.
    for (int32_t t = a, flap = 0; t < b; t += kSquawkFlap, ++flap)
      Append(steps, std::min(kSquawkFlap, b - t), kMouthClosed,
             flap % 2 == 0 ? kMouthWide : kMouthOpen);
  };
  for (const SpokenMark& m : line.marks) {
    int32_t cel = MouthCelOf(m.phoneme, shout);
    // from stays put too, so the previous stretch runs on.
    if (cel < 0) continue;
    close(m.sample);
    from = std::max(from, std::min(m.sample, total));
    mouth = cel;
    squawk = m.phoneme == "{squawk}";
  }
  close(total);
  // A line shorter than half a tick still gets one step, so an entry has at least one pair.
  if (steps.empty()) steps.push_back({1, kMouthRest, kMouthRest});
  return steps;
}

SyncEntry MouthEntry(const std::vector<TrackStep>& steps, uint16_t sound, int32_t celBase) {
  SyncEntry e;
  e.sound = sound;
  e.restCel = static_cast<uint16_t>(celBase + kMouthRest);
  for (const TrackStep& s : steps)
    e.pairs.push_back({static_cast<uint16_t>(celBase + s.mouth), static_cast<uint16_t>(s.ticks)});
  return e;
}

SyncEntry BeakEntry(const std::vector<TrackStep>& steps) {
  SyncEntry e;
  e.sound = kSyncNone;
  e.restCel = kMouthRest;
  for (const TrackStep& s : steps)
    e.pairs.push_back({static_cast<uint16_t>(s.beak), static_cast<uint16_t>(s.ticks)});
  return e;
}

}  // namespace resgen
