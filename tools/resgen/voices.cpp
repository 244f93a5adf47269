// The characters' voices: every line of tools/resgen/voices/*.txt spoken
// with the character's espeak-ng voice, as
//   - a WAVE sound (8-bit mono, 22,050 Hz) numbered 10000 + 2000 x the
//     character number + the line's used-line index (0-1999), so every
//     line of every character has a number of its own below 32768;
//   - an entry of the character's sync group for the situation (SYNC
//     number = the situation's offset + the speech base): entry i is line
//     i, its sound and its mouth cels;
//   - for the character whose accessory talks along (speech base 16000),
//     the same entry of SYNC (group + 2000) moving the parrot's beak;
// and the two mouth letter tables of the gesturing character's lines, as
// one resource of the main archive that the game reads at start.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/Recipes.h"
#include "tools/resgen/SoundWriter.h"
#include "tools/resgen/voices_cast.h"
#include "tools/resgen/voices_script.h"
#include "tools/resgen/voices_speaker.h"
#include "tools/resgen/voices_tracks.h"
#include "tools/resgen/voices_worker.h"

#ifndef VARDEK_VOICES_DIR
#error "VARDEK_VOICES_DIR must name the folder of the line files"
#endif

namespace resgen {

namespace {

constexpr uint32_t kFirstLineSound = 10000;
constexpr uint32_t kSoundsPerCharacter = 2000;
constexpr int32_t kAccessoryFirst = 16000;
constexpr int32_t kAccessoryLast = 16999;
constexpr int32_t kAccessorySyncOffset = 2000;

// The mouth letter tables: SYNC-type resource 9980 of the main archive,
// holding u16 count and that many letter bytes for the first table, then
// the same for the second.
constexpr uint32_t kMouthLetterResource = 9980;
constexpr size_t kFirstLetters = 1040;
constexpr size_t kSecondLetters = 383;

struct LetterTables {
  std::string first = std::string(kFirstLetters, ' ');
  std::string second = std::string(kSecondLetters, ' ');

  // The table cell of entry e of group g; null outside the letter ranges.
  char* Cell(int32_t group, int32_t entry) {
    int64_t index = -1;
    std::string* table = nullptr;
    if (group >= 10000 && group <= 10399) {
      table = &first;
      index = group - 10000 + entry;
    } else if (group >= 10400 && group <= 10999) {
      table = &second;
      index = group - 10400 + entry;
    } else if (group >= 110734 && group <= 111046) {
      table = &second;
      index = group - 110400 + entry;
    }
    if (!table || index < 0 || index >= static_cast<int64_t>(table->size())) return nullptr;
    return &(*table)[static_cast<size_t>(index)];
  }

  std::vector<uint8_t> Encode() const {
    std::vector<uint8_t> out;
    for (const std::string* t : {&first, &second}) {
      out.push_back(static_cast<uint8_t>(t->size() & 0xFF));
      out.push_back(static_cast<uint8_t>(t->size() >> 8));
      out.insert(out.end(), t->begin(), t->end());
    }
    return out;
  }
};

// The first cel of the head pose that goes with a mouth letter.
int32_t PoseCelOf(char letter) {
  switch (letter) {
    case 'a':
      return kGesturePoseCels[3];
    case 'e':
      return kGesturePoseCels[1];
    case 'm':
      return kGesturePoseCels[2];
    default:
      return kGesturePoseCels[0];
  }
}

bool IsGestureLetter(char c) { return c == 'a' || c == 'e' || c == 'm'; }

std::vector<uint8_t> To8Bit(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  out.reserve(samples.size());
  for (int16_t s : samples)
    out.push_back(static_cast<uint8_t>(std::clamp((s + 32768 + 128) >> 8, 0, 255)));
  return out;
}

bool IsShout(const std::string& text) {
  size_t end = text.find_last_not_of(" }");
  return end != std::string::npos && text[end] == '!';
}

struct GroupBuild {
  std::vector<SyncEntry> mouth;
  std::vector<SyncEntry> beak;
};

// Adds one spoken line: its sound and its entries in the group. The
// letter stored for a gesturing character is the one the game will read
// back, so the head pose of the track always matches it.
bool AddLine(ResourceSet& set, LetterTables& letters, const ScriptSituation& situation,
             const CastMember& member, size_t i, const SpokenLine& spoken, GroupBuild& group) {
  const ScriptLine& line = situation.lines[static_cast<size_t>(member.number)][i];
  int32_t entry = static_cast<int32_t>(i);
  int32_t groupNumber = situation.offset + member.speechBase;
  auto sound = static_cast<uint16_t>(kFirstLineSound +
                                     kSoundsPerCharacter * static_cast<uint32_t>(member.number) +
                                     static_cast<uint32_t>(VoiceLineIndex(situation.offset, entry)));
  int32_t celBase = 0;
  if (member.gestures) {
    char* cell = letters.Cell(groupNumber, entry);
    if (!cell && IsGestureLetter(line.letter)) {
      set.Fail(line.where + ": this line's mouth letter has no place in the letter tables");
      return false;
    }
    if (cell) *cell = line.letter;
    celBase = cell ? PoseCelOf(*cell) : 0;
  }
  std::vector<TrackStep> steps = TrackSteps(spoken, IsShout(line.text));
  group.mouth.push_back(MouthEntry(steps, sound, celBase));
  if (member.talkingAccessory && groupNumber >= kAccessoryFirst && groupNumber <= kAccessoryLast)
    group.beak.push_back(BeakEntry(steps));
  std::string name = std::string(member.name) + " " + std::to_string(situation.situation) + "." +
                     std::to_string(entry) + ": " + line.text.substr(0, 40);
  set.AddResource(ArchiveId::Chars, ResourceType::Wave, sound, name,
                  EncodeWave8(To8Bit(spoken.samples)));
  return set.Ok();
}

// One character's sounds and sync groups; `spoken` holds its lines in
// script order.
bool AddCharacter(ResourceSet& set, LetterTables& letters, const VoiceScript& script,
                  const CastMember& member, const std::vector<SpokenLine>& spoken) {
  size_t next = 0;
  for (const ScriptSituation& situation : script.Situations()) {
    size_t count = situation.lines[static_cast<size_t>(member.number)].size();
    if (count == 0) continue;
    if (next + count > spoken.size()) {
      set.Fail(std::string("voices: lines of ") + std::string(member.name) + " are missing");
      return false;
    }
    GroupBuild group;
    for (size_t i = 0; i < count; ++i)
      if (!AddLine(set, letters, situation, member, i, spoken[next++], group)) return false;
    int32_t number = situation.offset + member.speechBase;
    std::string what = std::string(member.name) + " lines, situation " +
                       std::to_string(situation.situation) + " (" + situation.about + ")";
    set.AddResource(ArchiveId::Chars, ResourceType::Sync, static_cast<uint32_t>(number), what,
                    EncodeSync(group.mouth));
    if (!group.beak.empty())
      set.AddResource(ArchiveId::Chars, ResourceType::Sync,
                      static_cast<uint32_t>(number + kAccessorySyncOffset),
                      std::string(member.name) + "'s parrot, situation " +
                          std::to_string(situation.situation),
                      EncodeSync(group.beak));
    if (!set.Ok()) return false;
  }
  return true;
}

}  // namespace

void AddVoiceResources(ResourceSet& set) {
  VoiceScript script;
  std::string error;
  if (!script.LoadFolder(VARDEK_VOICES_DIR, error)) {
    set.Fail(error);
    return;
  }
  SpokenCast spoken;
  if (!SpeakAllLines(script, spoken, error)) {
    set.Fail(error);
    return;
  }
  LetterTables letters;
  for (const CastMember& member : kCast)
    if (!AddCharacter(set, letters, script, member, spoken[static_cast<size_t>(member.number)]))
      return;
  set.AddResource(ArchiveId::Main, ResourceType::Sync, kMouthLetterResource,
                  "mouth letter tables", letters.Encode());
}

}  // namespace resgen
