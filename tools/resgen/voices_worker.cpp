/*
 * Speaks lines in child processes, so that the global state of espeak-ng stays out of the calling
 * process. SpeakAllLines starts one child per character and SpeakLinesInChild a single one; each
 * child writes its result to a file in a temporary folder, and the parent waits, decodes the file
 * and deletes it. EncodeSpokenLines, EncodeSpeakFailure and DecodeSpokenLines have to agree on the
 * layout, whose first byte tells lines from a failure message. The characters can speak at the
 * same time because each has its own process and its own file.
 */
#include "tools/resgen/voices_worker.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tools/resgen/ByteReader.h"
#include "tools/resgen/ByteWriter.h"
#include "tools/resgen/voices_cast.h"

namespace resgen {

namespace {

constexpr uint8_t kSpoken = 0;
constexpr uint8_t kFailed = 1;

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first so that the file is closed even after a short write; it can fail itself
  // when the last bytes do not fit.
  return std::fclose(f) == 0 && ok;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The child's work: one character's lines, written to `path`.
int SpeakCharacter(const VoiceScript& script, int32_t character, const std::string& path) {
  std::vector<SpokenLine> lines;
  std::string error;
  Speaker speaker;
  bool ok = speaker.Start(error) &&
            speaker.SetVoice(kCastVoices[static_cast<size_t>(character)], error);
  // The lines go out as one flat list without situation numbers; a reader has to walk the script
  // in this same order to match them up.
  for (const ScriptSituation& s : script.Situations()) {
    for (const ScriptLine& line : s.lines[static_cast<size_t>(character)]) {
      // This leaves only the inner loop; later situations stop here at their first line, so error
      // keeps the first failure.
      if (!ok) break;
      lines.emplace_back();
      ok = speaker.Say(line.text, lines.back(), error);
      if (!ok) error = line.where + ": " + error;
    }
  }
  // The failure message travels in the file as well. The parent does not look at the exit status.
  bool written = WriteFile(path, ok ? EncodeSpokenLines(lines) : EncodeSpeakFailure(error));
  return ok && written ? 0 : 1;
}

int SpeakVoiceLines(const CastVoice& voice, const std::vector<std::string>& texts,
                    const std::string& path) {
  std::vector<SpokenLine> lines;
  std::string error;
  Speaker speaker;
  bool ok = speaker.Start(error) && speaker.SetVoice(voice, error);
  for (const std::string& text : texts) {
    if (!ok) break;
    lines.emplace_back();
    ok = speaker.Say(text, lines.back(), error);
    if (!ok) error = "\"" + text + "\": " + error;
  }
  bool written = WriteFile(path, ok ? EncodeSpokenLines(lines) : EncodeSpeakFailure(error));
  return ok && written ? 0 : 1;
}

std::string MakeWorkFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "resgen-voices-XXXXXX").string();
  // mkdtemp writes the folder's real name over the X's in place, so pattern holds the result.
  if (!mkdtemp(pattern.data())) return "";
  return pattern;
}

}  // namespace

std::vector<uint8_t> EncodeSpokenLines(const std::vector<SpokenLine>& lines) {
  ByteWriter w;
  w.U8(kSpoken);
  w.U32(static_cast<uint32_t>(lines.size()));
  for (const SpokenLine& line : lines) {
    w.U32(static_cast<uint32_t>(line.samples.size()));
    for (int16_t s : line.samples) w.I16(s);
    w.U32(static_cast<uint32_t>(line.marks.size()));
    for (const SpokenMark& m : line.marks) {
      w.U32(m.sample);
      std::string name = m.phoneme.substr(0, 255);
      w.U8(static_cast<uint8_t>(name.size()));
      w.Chars(name);
    }
  }
  return w.Take();
}

std::vector<uint8_t> EncodeSpeakFailure(const std::string& message) {
  ByteWriter w;
  w.U8(kFailed);
  w.Chars(message);
  return w.Take();
}

bool DecodeSpokenLines(const std::vector<uint8_t>& bytes, std::vector<SpokenLine>& lines,
                       std::string& error) {
  lines.clear();
  ByteReader r(bytes);
  uint8_t status = r.U8();
  if (r.Ok() && status == kFailed) {
    error.assign(bytes.begin() + 1, bytes.end());
    return false;
  }
  uint32_t count = r.U32();
  for (uint32_t i = 0; r.Ok() && status == kSpoken && i < count; ++i) {
    SpokenLine line;
    uint32_t samples = r.U32();
    // Tested before reserve, so a damaged count cannot ask for gigabytes; the product is taken in
    // size_t, as 32 bits would wrap from 2^31 samples on.
    if (r.Remaining() < size_t{samples} * 2) break;
    line.samples.reserve(samples);
    for (uint32_t k = 0; k < samples; ++k) line.samples.push_back(static_cast<int16_t>(r.U16()));
    uint32_t marks = r.U32();
    for (uint32_t k = 0; r.Ok() && k < marks; ++k) {
      SpokenMark m;
      m.sample = r.U32();
      uint8_t length = r.U8();
      if (r.Remaining() < length) break;
      m.phoneme.assign(reinterpret_cast<const char*>(r.Here()), length);
      r.Skip(length);
      line.marks.push_back(std::move(m));
    }
    lines.push_back(std::move(line));
  }
  // Bytes left over or a missing line spoil the whole result: lines is emptied rather than handed
  // back in part.
  if (!r.Ok() || status != kSpoken || r.Remaining() != 0 || lines.size() != count) {
    lines.clear();
    error = "damaged spoken lines";
    return false;
  }
  return true;
}

bool SpeakAllLines(const VoiceScript& script, SpokenCast& out, std::string& error) {
  std::string folder = MakeWorkFolder();
  if (folder.empty()) {
    error = "voices: no temporary folder for the speaking processes";
    return false;
  }
  std::fflush(nullptr);  // nothing buffered is written twice by the children
  std::array<pid_t, kCastSize> children{};
  std::array<std::string, kCastSize> files;
  for (int32_t c = 0; c < kCastSize; ++c) {
    files[static_cast<size_t>(c)] = folder + "/" + std::to_string(c) + ".spoken";
    pid_t pid = fork();
    if (pid == 0) {
      // espeak-ng draws on the C library's random numbers, whose state the
      // child inherits: start it where a fresh process starts, whatever the
      // builder (or a library it used, such as the film's encoders) drew.
      std::srand(1);
      // _exit skips the exit handlers and stdio buffers inherited from the parent; the Speaker has
      // already shut down when SpeakCharacter returns.
      _exit(SpeakCharacter(script, c, files[static_cast<size_t>(c)]));
    }
    children[static_cast<size_t>(c)] = pid;
  }
  bool ok = true;
  for (int32_t c = 0; c < kCastSize; ++c) {
    size_t at = static_cast<size_t>(c);
    int status = 0;
    // A failed fork left -1 here. The wait runs even after an earlier failure, so no child is left
    // behind and no file is removed while its child still writes.
    bool ran = children[at] > 0 && waitpid(children[at], &status, 0) == children[at];
    std::string why;
    if (ok && !DecodeSpokenLines(ReadFile(files[at]), out[at], why)) {
      ok = false;
      error = std::string("voices: ") + std::string(kCast[at].name) + ": " +
              (ran ? why : "the speaking process did not start");
    }
    std::filesystem::remove(files[at]);
  }
  // remove takes only an empty folder, which is why the files go first.
  std::filesystem::remove(folder);
  return ok;
}

bool SpeakLinesInChild(const CastVoice& voice, const std::vector<std::string>& lines,
                       std::vector<SpokenLine>& out, std::string& error) {
  std::string folder = MakeWorkFolder();
  if (folder.empty()) {
    error = "no temporary folder for the speaking process";
    return false;
  }
  const std::string file = folder + "/lines.spoken";
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    std::srand(1);
    _exit(SpeakVoiceLines(voice, lines, file));
  }
  int status = 0;
  const bool ran = pid > 0 && waitpid(pid, &status, 0) == pid;
  std::string why;
  // The data can decode well and still hold another number of lines; why is then empty and the
  // message is "lines missing".
  const bool ok = DecodeSpokenLines(ReadFile(file), out, why) && out.size() == lines.size();
  if (!ok) error = ran ? (why.empty() ? "lines missing" : why) : "the speaking process did not start";
  std::filesystem::remove(file);
  std::filesystem::remove(folder);
  return ok;
}

}  // namespace resgen
