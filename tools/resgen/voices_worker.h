// Speaks every character's lines, each character in a process of its own.
//
// espeak-ng carries state from one line to the next (and cannot be started
// a second time in one process), so the same samples come out only when
// every character's lines are spoken by a freshly started library in a
// fixed order. A forked child per character gives exactly that, however
// often the builder runs its recipes, and the ten speak side by side. The
// parent never starts espeak-ng itself. Each child hands its lines back in
// a temporary file that the parent reads and removes.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "tools/resgen/CharacterCast.h"
#include "tools/resgen/voices_script.h"
#include "tools/resgen/voices_speaker.h"

namespace resgen {

// The spoken lines of each character, in script order: situation by
// situation as Situations() lists them, each situation's lines in order.
using SpokenCast = std::array<std::vector<SpokenLine>, kCastSize>;

// False with a reason when a child fails or cannot be started.
bool SpeakAllLines(const VoiceScript& script, SpokenCast& out, std::string& error);

// Speaks `lines` in `voice`, in order, in one child process of their own
// (for sounds that are not a character's lines). False with a reason.
bool SpeakLinesInChild(const CastVoice& voice, const std::vector<std::string>& lines,
                       std::vector<SpokenLine>& out, std::string& error);

// The file a child writes: a status byte (0 spoken, 1 failed), then for a
// failure the message, else u32 line count and per line u32 sample count,
// the 16-bit samples, u32 mark count and per mark u32 sample, u8 name
// length and the name. Little-endian.
std::vector<uint8_t> EncodeSpokenLines(const std::vector<SpokenLine>& lines);
std::vector<uint8_t> EncodeSpeakFailure(const std::string& message);
// False with the failure's message, or "damaged", when the bytes hold no
// spoken lines.
bool DecodeSpokenLines(const std::vector<uint8_t>& bytes, std::vector<SpokenLine>& lines,
                       std::string& error);

}  // namespace resgen
