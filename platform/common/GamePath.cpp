/*
 * Turns game paths into checked lists of names and finds the host entries they stand for.
 * ParseGamePath works on the text alone; ResolveUnder then walks the parts below a host folder,
 * asking MatchEntry for the real spelling at each level. The comparisons fold only A to Z through
 * Lower, so other bytes must match exactly. Nothing is cached: each lookup asks the host again.
 */
#include "platform/common/GamePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace plat::detail {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Characters that no file or folder name of the game may hold.
bool IsForbiddenNameChar(char c) {
  // The cast lets bytes above 127 through; as negative chars they would count as below 32.
  return static_cast<unsigned char>(c) < 32 || std::strchr("<>:\"|?*", c) != nullptr;
}

bool IsOnlyDots(std::string_view name) {
  return name.find_first_not_of('.') == std::string_view::npos;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Takes a leading "X:"; false for any drive but D.
bool TakeDrive(std::string_view& path, PathRoot& root) {
  root = PathRoot::Program;
  if (path.size() < 2 || path[1] != ':') return true;
  char letter = Lower(path[0]);
  if (letter < 'a' || letter > 'z') return true;  // a colon in a name: refused later
  if (letter != 'd') return false;
  root = PathRoot::Disc;
  // "D:\a" leaves "\a", whose empty first name AddPart skips, so "D:a" and "D:\a" give the same
  // parts.
  path.remove_prefix(2);
  return true;
}

// Adds one name to the parts; ".." climbs, leaving the root is refused.
bool AddPart(std::string_view name, std::vector<std::string>& parts) {
  if (name.empty() || name == ".") return true;
  if (name == "..") {
    if (parts.empty()) return false;
    parts.pop_back();
    return true;
  }
  // Only names of three or more dots get this far.
  if (IsOnlyDots(name)) return false;
  for (char c : name) {
    if (IsForbiddenNameChar(c)) return false;
  }
  parts.emplace_back(name);
  return true;
}

}  // namespace

bool ParseGamePath(std::string_view path, GamePath& out) {
  out = GamePath{};
  if (!TakeDrive(path, out.root)) return false;
  size_t start = 0;
  // Runs one step past the last character so that the final name is added too. "D:\data\..\Snd\"
  // adds data, drops it again, adds Snd and ends with an empty name that is skipped.
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsSeparator(path[i])) continue;
    if (!AddPart(path.substr(start, i - start), out.parts)) return false;
    start = i + 1;
  }
  // A bare root such as "\" has no parts and is not marked.
  out.folderOnly = !path.empty() && IsSeparator(path.back()) && !out.parts.empty();
  return true;
}

EntryKind KindOf(const std::string& hostPath) {
  struct stat st;
  // stat follows links, so a link counts as what it points to and a dangling one as None.
  if (hostPath.empty() || stat(hostPath.c_str(), &st) != 0) return EntryKind::None;
  if (S_ISDIR(st.st_mode)) return EntryKind::Folder;
  if (S_ISREG(st.st_mode)) return EntryKind::File;
  return EntryKind::None;  // devices, sockets and the like are not game files
}

std::string JoinHost(const std::string& folder, const std::string& name) {
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::vector<HostEntry> ListHostFolder(const std::string& hostFolder) {
  std::vector<HostEntry> entries;
  DIR* dir = opendir(hostFolder.c_str());
  if (!dir) return entries;
  while (dirent* e = readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    EntryKind kind = KindOf(JoinHost(hostFolder, name));
    if (kind != EntryKind::None) entries.push_back({name, kind});
  }
  closedir(dir);
  return entries;
}

std::string MatchEntry(const std::string& hostFolder, const std::string& name) {
  struct stat st;
  if (stat(JoinHost(hostFolder, name).c_str(), &st) == 0) return name;
  std::string best;
  DIR* dir = opendir(hostFolder.c_str());
  if (!dir) return best;
  while (dirent* e = readdir(dir)) {
    std::string_view candidate = e->d_name;
    if (!EqualsIgnoreCase(candidate, name)) continue;
    // Copies the name, since the next readdir may overwrite the entry that candidate points into.
    if (best.empty() || candidate < best) best = candidate;
  }
  closedir(dir);
  return best;
}

std::string ResolveUnder(const std::string& hostRoot, const std::vector<std::string>& parts,
                         size_t count) {
  std::string host = hostRoot;
  for (size_t i = 0; i < count && i < parts.size(); ++i) {
    std::string actual = MatchEntry(host, parts[i]);
    // An empty result means no match; going on would resolve the remaining parts against the wrong
    // folder.
    if (actual.empty()) return "";
    host = JoinHost(host, actual);
  }
  return host;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool LessIgnoreCase(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared unsigned, so that bytes above 127 sort after ASCII whatever the sign of char.
    unsigned char x = static_cast<unsigned char>(Lower(a[i]));
    unsigned char y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Reached only when the names differ at most in case: "A.txt" sorts before "a.txt", and only
  // identical names tie.
  return a < b;
}

bool MatchPattern(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") pattern = "*";
  // Greedy match with one backtrack point: the last star seen.
  size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Lower(pattern[p]) == Lower(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      // Lets the last star swallow one more character and retries. "*ab" on "aab" first fails at
      // the second "a", then restarts there and matches. Earlier stars need no retry.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern characters left after the trailing stars mean that the name was too short.
  return p == pattern.size();
}

}  // namespace plat::detail
