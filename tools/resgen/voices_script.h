// The characters' lines, read from the text files of tools/resgen/voices/
// (every *.txt there, in name order, so a game adds its lines by adding a
// file). The format:
//
//   # a comment: a '#' starts one anywhere on a line
//   @ 37 idle chatter          a situation: its number and what it is for
//   Barnaby: Did I ever tell you about the fog of sixty-two?
//   Lucien [a]: Magnifique!    a line with its mouth letter (a, e, m, g, or -
//                              for a blank); only the gesturing character
//                              has letters, and without one his letter
//                              follows the line's end (! a, ? e, ... m)
//   Quasar: {beep} {boop} Greetings.   sound marks: {beep}, {boop} (short
//                              tones) and {squawk} (the parrot)
//
// The lines of one character under one situation are the entries of that
// character's sync group for it, in the order written; a situation may be
// continued in a later file, whose lines follow.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/resgen/CharacterCast.h"

namespace resgen {

// The line offset of a situation (0-265), -1 for one without lines. The
// shell looks lines up with the same table: sync group = offset + speech
// base.
int32_t VoiceSituationOffset(int32_t situation);
// The used-line index of line `line` at this offset: offset + line, less
// 100000 above 2000 (the high offsets). Every line needs one in 0-1999.
int32_t VoiceLineIndex(int32_t offset, int32_t line);

struct ScriptLine {
  int32_t character = 0;
  std::string text;
  char letter = '\0';  // a, e, m, g or ' ' for the gesturing character; else '\0'
  std::string where;   // "file:line", for messages
};

struct ScriptSituation {
  int32_t situation = 0;
  int32_t offset = 0;
  std::string about;
  std::array<std::vector<ScriptLine>, kCastSize> lines;  // by character number
};

class VoiceScript {
 public:
  // Reads every *.txt file of the folder in name order. False with a
  // message naming the file and line on the first fault.
  bool LoadFolder(const std::string& folder, std::string& error);
  // Reads one file's text; `name` is used in messages.
  bool Parse(const std::string& name, const std::string& text, std::string& error);
  // Checks what only the whole script shows: two situations sharing one
  // sync group, and lines whose used-line indexes clash or fall outside
  // 0-1999.
  bool Check(std::string& error) const;

  // In the order the situations were first named.
  const std::vector<ScriptSituation>& Situations() const { return situations_; }
  size_t LineCount() const;

 private:
  bool ParseLine(const std::string& where, const std::string& line, std::string& error);
  int32_t current_ = -1;  // index of the situation being read
  std::vector<ScriptSituation> situations_;
};

}  // namespace resgen
