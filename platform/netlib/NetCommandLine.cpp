/*
 * Finds the host or join option among the blank-separated words of a command line and turns it
 * into a NetChoice. ParseNetOptions hands over to ParseHost or ParseJoin at the first option it
 * meets and ignores any later one. Both set a general error text first, replace it where they know
 * better and clear it on success; `out` may be partly filled when they return Invalid.
 */
#include "platform/netlib/NetCommandLine.h"

#include <sstream>
#include <vector>

namespace plat {
namespace {

constexpr const char* kHostOption = "-netHost";
constexpr const char* kJoinOption = "-netJoin";

// Quotes have no meaning here, and runs of blanks shrink to one when the words are joined again.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Five digits are enough for port 65535 and keep std::stol from overflowing and throwing.
bool AllDigits(const std::string& s) {
  if (s.empty() || s.size() > 5) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// "N" or "N:PORT" into its parts; false when it is neither.
bool SplitNumberAndPort(const std::string& word, std::string& number, std::string& port) {
  // "4:5000" gives "4" and "5000", and "4" gives an empty port, but "4:" is refused.
  const size_t colon = word.find(':');
  number = word.substr(0, colon);
  port = colon == std::string::npos ? "" : word.substr(colon + 1);
  return AllDigits(number) && (colon == std::string::npos || AllDigits(port));
}

bool ReadPort(const std::string& text, uint16_t& out) {
  // Leaves `out` as it was, so a port not given keeps the value the caller's NetChoice started
  // with.
  if (text.empty()) return true;
  const long value = std::stol(text);
  if (value < 1 || value > 65535) return false;
  out = static_cast<uint16_t>(value);
  return true;
}

NetOptionResult ParseHost(const std::vector<std::string>& words, size_t at, NetChoice& out,
                          std::string& error) {
  std::string game, number, port;
  size_t i = at;
  // "Gin Rummy 4:5000" gathers "Gin Rummy" and stops at the number; words after it are ignored.
  for (; i < words.size() && !SplitNumberAndPort(words[i], number, port); ++i)
    game += (game.empty() ? "" : " ") + words[i];
  error = "-netHost needs a game and the number of people: -netHost GAME PEOPLE[:PORT]";
  // Also guards std::stol below: when the words run out, `number` holds text that is not a number.
  if (game.empty() || i == words.size()) return NetOptionResult::Invalid;
  const long people = std::stol(number);
  if (people < 2 || people > kNetMaxPlayers) {
    error = "-netHost: the number of people must be 2 to 8.";
    return NetOptionResult::Invalid;
  }
  out.role = NetChoice::Role::Host;
  out.game = game;
  out.people = static_cast<int32_t>(people);
  if (!ReadPort(port, out.port)) {
    error = "-netHost: the port must be 1 to 65535.";
    return NetOptionResult::Invalid;
  }
  error.clear();
  return NetOptionResult::Chosen;
}

NetOptionResult ParseJoin(const std::vector<std::string>& words, size_t at, NetChoice& out,
                          std::string& error) {
  error = "-netJoin needs the host: -netJoin HOST[:PORT]";
  if (at >= words.size()) return NetOptionResult::Invalid;
  const std::string& word = words[at];
  const size_t colon = word.rfind(':');
  out.role = NetChoice::Role::Join;
  out.address = word.substr(0, colon);
  const std::string port = colon == std::string::npos ? "" : word.substr(colon + 1);
  if (out.address.empty()) return NetOptionResult::Invalid;
  // "HOST:" is caught by AllDigits, as ReadPort alone would accept the empty port.
  if (colon != std::string::npos && (!AllDigits(port) || !ReadPort(port, out.port))) {
    error = "-netJoin: the port must be 1 to 65535.";
    return NetOptionResult::Invalid;
  }
  error.clear();
  return NetOptionResult::Chosen;
}

}  // namespace

NetOptionResult ParseNetOptions(const std::string& commandLine, NetChoice& out,
                                std::string& error) {
  const std::vector<std::string> words = Words(commandLine);
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == kHostOption) return ParseHost(words, i + 1, out, error);
    if (words[i] == kJoinOption) return ParseJoin(words, i + 1, out, error);
  }
  return NetOptionResult::None;
}

std::string ExtractNetOptions(const std::string& commandLine) {
  const std::vector<std::string> words = Words(commandLine);
  std::string out;
  bool inside = false;
  for (const std::string& w : words) {
    // An option's words run up to the next word starting with '-': "-x -netHost Gin 2 -y z" gives
    // "-netHost Gin 2".
    if (w == kHostOption || w == kJoinOption)
      inside = true;
    else if (!w.empty() && w[0] == '-')
      inside = false;
    if (inside) out += (out.empty() ? "" : " ") + w;
  }
  return out;
}

}  // namespace plat
