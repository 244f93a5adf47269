/*
 * Reads the script files into situations_ and refuses the first fault it meets. LoadFolder hands
 * each file to Parse, Parse hands each line to ParseLine, and ParseLine files it under the
 * situation that current_ points at. Check runs last, because clashes between situations show only
 * once every file is in. A caller that uses Parse directly has to call Check itself. Loading does
 * not empty situations_, so a second load adds to the first.
 */
#include "tools/resgen/voices_script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "shell/players/SituationOffsets.h"

namespace resgen {

namespace {

constexpr int32_t kLineIndexes = 2000;

// The '\r' matters: files are opened in binary and getline cuts only at '\n', so a line that ends
// in CRLF still carries it.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// A '#' starts a comment anywhere on a line.
std::string StripComment(const std::string& s) {
  size_t hash = s.find('#');
  return hash == std::string::npos ? s : s.substr(0, hash);
}

int32_t CharacterByName(const std::string& name) {
  for (const CastMember& m : kCast)
    if (m.name == name) return m.number;
  return -1;
}

bool IsLetter(char c) { return c == 'a' || c == 'e' || c == 'm' || c == 'g'; }

// The letter a gesturing character's line has when none is written: an
// exclamation sweeps the arms ("a"), a question opens them ("e"), a
// trailing-off or musing line touches the chin ("m"); anything else "g".
char DerivedLetter(const std::string& text) {
  std::string t = Trim(text);
  // The line's end is tested before its opening, so "Hmm!" gives 'a', while "Hmm, fog." gives 'm'.
  // A closing sound mark hides the punctuation: "Done! {beep}" ends in '}' and gives 'g'.
  if (t.size() >= 3 && t.compare(t.size() - 3, 3, "...") == 0) return 'm';
  if (!t.empty() && t.back() == '!') return 'a';
  if (!t.empty() && t.back() == '?') return 'e';
  if (t.rfind("Hmm", 0) == 0 || t.rfind("Ah", 0) == 0) return 'm';
  return 'g';
}

bool MarksAreKnown(const std::string& text, std::string& bad) {
  std::string rest;  // the text without its marks
  size_t at = 0;
  while (at < text.size()) {
    size_t open = text.find('{', at);
    rest += text.substr(at, open == std::string::npos ? std::string::npos : open - at);
    if (open == std::string::npos) break;
    size_t close = text.find('}', open);
    // An unclosed '{' takes the rest of the text as its mark. That can't equal a known one, so the
    // function returns before close, then npos, is used to move on.
    std::string mark = text.substr(open, close == std::string::npos ? std::string::npos
                                                                     : close - open + 1);
    if (mark != "{beep}" && mark != "{boop}" && mark != "{squawk}") {
      bad = mark;
      return false;
    }
    at = close + 1;
  }
  if (rest.find('}') != std::string::npos) {
    bad = "}";
    return false;
  }
  return true;
}

}  // namespace

int32_t VoiceSituationOffset(int32_t situation) {
  if (situation < 0 || situation >= static_cast<int32_t>(kSituationOffsets.size())) return -1;
  return kSituationOffsets[static_cast<size_t>(situation)];
}

int32_t VoiceLineIndex(int32_t offset, int32_t line) {
  int32_t index = offset + line;
  return index > kLineIndexes ? index - kHighOffsetBias : index;
}

bool VoiceScript::LoadFolder(const std::string& folder, std::string& error) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      files.push_back(entry.path());
  if (ec) {
    error = "voices: cannot read the folder " + folder + ": " + ec.message();
    return false;
  }
  if (files.empty()) {
    error = "voices: no line files in " + folder;
    return false;
  }
  // Directory order is unspecified, and file order decides the index of each line in a continued
  // situation.
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of text, not of in, so it passes as a file with no lines;
    // one that can't be opened fails here.
    if (!in) {
      error = "voices: cannot read " + path.string();
      return false;
    }
    if (!Parse(path.filename().string(), text.str(), error)) return false;
  }
  return Check(error);
}

bool VoiceScript::Parse(const std::string& name, const std::string& text, std::string& error) {
  // Each file has to name its situation again: without this reset, its first lines would join the
  // last situation of the file before.
  current_ = -1;
  std::istringstream in(text);
  std::string line;
  int32_t number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!ParseLine(name + ":" + std::to_string(number), line, error)) return false;
  }
  return true;
}

bool VoiceScript::ParseLine(const std::string& where, const std::string& raw, std::string& error) {
  std::string line = Trim(StripComment(raw));
  if (line.empty()) return true;
  if (line[0] == '@') {
    std::istringstream head(line.substr(1));
    int32_t situation = -1;
    head >> situation;
    int32_t offset = head ? VoiceSituationOffset(situation) : -1;
    if (offset < 0) {
      error = where + ": no such situation: " + line;
      return false;
    }
    std::string about;
    std::getline(head, about);
    // A situation named again is continued: new lines go after the ones it has, and the first
    // description stays.
    for (size_t i = 0; i < situations_.size(); ++i) {
      if (situations_[i].situation == situation) {
        current_ = static_cast<int32_t>(i);
        return true;
      }
    }
    ScriptSituation s;
    s.situation = situation;
    s.offset = offset;
    s.about = Trim(about);
    situations_.push_back(std::move(s));
    current_ = static_cast<int32_t>(situations_.size()) - 1;
    return true;
  }
  // Only the first colon splits, so "Barnaby: Mind this: fog" keeps "Mind this: fog" as its text.
  size_t colon = line.find(':');
  if (colon == std::string::npos) {
    error = where + ": expected \"Name: line\" or \"@ situation\": " + line;
    return false;
  }
  if (current_ < 0) {
    error = where + ": a line before the first \"@ situation\"";
    return false;
  }
  std::string who = Trim(line.substr(0, colon));
  char letter = '\0';
  bool written = false;
  size_t bracket = who.find('[');
  if (bracket != std::string::npos) {
    std::string mark = who.substr(bracket);
    who = Trim(who.substr(0, bracket));
    if (mark.size() != 3 || mark[2] != ']' || !(IsLetter(mark[1]) || mark[1] == '-')) {
      error = where + ": a mouth letter is [a], [e], [m], [g] or [-]: " + mark;
      return false;
    }
    // The blank is a letter in its own right, distinct from the '\0' a line keeps when its
    // character does not gesture.
    letter = mark[1] == '-' ? ' ' : mark[1];
    written = true;
  }
  int32_t character = CharacterByName(who);
  if (character < 0) {
    error = where + ": no character named \"" + who + "\"";
    return false;
  }
  ScriptLine l;
  l.character = character;
  l.text = Trim(line.substr(colon + 1));
  l.where = where;
  std::string bad;
  if (l.text.empty() || !MarksAreKnown(l.text, bad)) {
    error = where + (l.text.empty() ? ": an empty line" : ": unknown sound mark " + bad);
    return false;
  }
  bool gestures = kCast[static_cast<size_t>(character)].gestures;
  if (written && !gestures) {
    error = where + ": only a gesturing character has mouth letters";
    return false;
  }
  if (gestures) l.letter = written ? letter : DerivedLetter(l.text);
  // The place in this vector is the line number that Check adds to the offset, so the order of
  // writing fixes the index.
  situations_[static_cast<size_t>(current_)].lines[static_cast<size_t>(character)].push_back(
      std::move(l));
  return true;
}

bool VoiceScript::Check(std::string& error) const {
  std::map<int32_t, int32_t> situationOfOffset;
  for (const ScriptSituation& s : situations_) {
    auto [it, added] = situationOfOffset.emplace(s.offset, s.situation);
    if (!added) {
      error = "voices: situations " + std::to_string(it->second) + " and " +
              std::to_string(s.situation) +
              " share one sync group; write their lines under one of them";
      return false;
    }
  }
  // Each character is checked alone, so two characters may use the same index. With offsets 40 and
  // 43, three lines under the first take 40 to 42; a fourth takes 43 and clashes if the second has
  // a line.
  for (int32_t c = 0; c < kCastSize; ++c) {
    std::map<int32_t, const ScriptLine*> owner;
    for (const ScriptSituation& s : situations_) {
      const auto& lines = s.lines[static_cast<size_t>(c)];
      for (size_t i = 0; i < lines.size(); ++i) {
        int32_t index = VoiceLineIndex(s.offset, static_cast<int32_t>(i));
        if (index < 0 || index >= kLineIndexes) {
          error = lines[i].where + ": too many lines for situation " +
                  std::to_string(s.situation);
          return false;
        }
        auto [it, added] = owner.emplace(index, &lines[i]);
        if (!added) {
          error = lines[i].where + ": situation " + std::to_string(s.situation) +
                  " has more lines than fit before the next situation's (clash with " +
                  it->second->where + ")";
          return false;
        }
      }
    }
  }
  return true;
}

size_t VoiceScript::LineCount() const {
  size_t n = 0;
  for (const ScriptSituation& s : situations_)
    for (const auto& lines : s.lines) n += lines.size();
  return n;
}

}  // namespace resgen
