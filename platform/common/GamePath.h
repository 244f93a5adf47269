// Game paths and their host counterparts: the private helpers of the files
// layer (Files.cpp). A game path uses backslashes (or slashes), may start
// with a drive letter, and is matched against the host folders ignoring case.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

enum class PathRoot : uint8_t { Program, Disc };

struct GamePath {
  PathRoot root = PathRoot::Program;
  std::vector<std::string> parts;  // folder and file names below the root
  bool folderOnly = false;         // written with a trailing separator
};

// Splits a game path. False for a path on a drive other than D:, one that
// leaves its root through "..", or one with a character no name may hold.
bool ParseGamePath(std::string_view path, GamePath& out);

enum class EntryKind : uint8_t { None, File, Folder };
EntryKind KindOf(const std::string& hostPath);

// The name of the entry in hostFolder that equals name ignoring case, or ""
// when there is none. The exact spelling wins; among several case variants
// the first in byte order is taken, so the choice never depends on the
// order the host lists them.
std::string MatchEntry(const std::string& hostFolder, const std::string& name);

// Host path of the first `count` parts resolved under hostRoot ignoring
// case, or "" when one of them is missing.
std::string ResolveUnder(const std::string& hostRoot, const std::vector<std::string>& parts,
                         size_t count);

// Names of the entries of a host folder (without "." and ".."), with kinds.
struct HostEntry {
  std::string name;
  EntryKind kind = EntryKind::None;
};
std::vector<HostEntry> ListHostFolder(const std::string& hostFolder);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Orders names ignoring case; names that differ only in case by bytes.
bool LessIgnoreCase(std::string_view a, std::string_view b);
// Matches a name against a pattern of *, ? and plain characters, ignoring
// case. "*.*" matches every name, as it always has for these patterns.
bool MatchPattern(std::string_view pattern, std::string_view name);

std::string JoinHost(const std::string& folder, const std::string& name);

}  // namespace plat::detail
