// The two-layer program folder: the read-only data folder under the user's
// writable folder, with drive D: standing for the data folder's "disc".
#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include "platform/common/GamePath.h"

namespace plat {

using detail::EntryKind;
using detail::GamePath;
using detail::PathRoot;

namespace {

// Temporary files of safe writes start with this; listings never show them.
constexpr const char* kTempPrefix = ".vardek-tmp-";

struct FolderState {
  std::string data, user;
  bool dataKnown = false, userKnown = false;
};

FolderState& Folders() {
  static FolderState state;
  return state;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

std::string DefaultUserFolder() {
  if (std::string own = Env("VARDEK_HOME"); !own.empty()) return own;
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg[0] == '/') return xdg + "/vardek";
  return HomeFolder() + "/.local/share/vardek";
}

std::string DefaultDataFolder() {
  if (std::string own = Env("VARDEK_DATA"); !own.empty()) return own;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::filesystem::path dir = ec ? std::filesystem::current_path(ec) : exe.parent_path();
  std::filesystem::path above = (dir / ".." / "data").lexically_normal();
  std::filesystem::path beside = dir / "data";
  if (std::filesystem::is_directory(above, ec)) return above.string();
  if (std::filesystem::is_directory(beside, ec)) return beside.string();
  return above.string();
}

bool EnsureUserFolder() {
  std::error_code ec;
  std::filesystem::create_directories(UserFolder(), ec);
  return detail::KindOf(UserFolder()) == EntryKind::Folder;
}

constexpr const char* kDiscFolder = "disc";

// The disc is drive D:, not a part of the program folder: the data layer's
// "disc" folder does not show under the program folder.
bool IsDiscName(const std::string& name) { return detail::EqualsIgnoreCase(name, kDiscFolder); }

bool DataLayerHides(const GamePath& p) {
  return p.root == PathRoot::Program && !p.parts.empty() && IsDiscName(p.parts[0]);
}

// The host folders a path is looked up in, in search order.
std::vector<std::string> ReadRoots(const GamePath& p) {
  if (p.root == PathRoot::Disc) {
    std::string disc = detail::ResolveUnder(DataFolder(), {kDiscFolder}, 1);
    return disc.empty() ? std::vector<std::string>{} : std::vector<std::string>{disc};
  }
  if (DataLayerHides(p)) return {UserFolder()};
  return {UserFolder(), DataFolder()};
}

bool KindFits(EntryKind kind, EntryKind wanted) {
  return kind != EntryKind::None && (wanted == EntryKind::None || kind == wanted);
}

// Host path of the first layer holding the path with the wanted kind (None:
// any kind).
std::string Find(const GamePath& p, EntryKind wanted) {
  if (p.folderOnly) wanted = EntryKind::Folder;
  for (const std::string& root : ReadRoots(p)) {
    std::string host = detail::ResolveUnder(root, p.parts, p.parts.size());
    if (!host.empty() && KindFits(detail::KindOf(host), wanted)) return host;
  }
  return "";
}

std::string Find(const std::string& path, EntryKind wanted) {
  GamePath p;
  return detail::ParseGamePath(path, p) ? Find(p, wanted) : "";
}

// Host path of the data layer's copy of the first `count` parts when it is
// of the wanted kind, else "".
std::string InDataLayer(const GamePath& p, size_t count, EntryKind wanted) {
  if (p.root != PathRoot::Program || DataLayerHides(p)) return "";
  std::string host = detail::ResolveUnder(DataFolder(), p.parts, count);
  return !host.empty() && detail::KindOf(host) == wanted ? host : "";
}

// A folder the merged view shows but the user layer lacks is made in the
// user layer, so that writing into it works as it would on one real folder.
bool CopyFolderUp(const GamePath& p, size_t count, const std::string& host) {
  if (InDataLayer(p, count, EntryKind::Folder).empty()) return false;
  return mkdir(host.c_str(), 0755) == 0 || detail::KindOf(host) == EntryKind::Folder;
}

// Where a write of p goes in the user layer. Existing names are matched
// ignoring case, missing ones keep the given spelling. With `prepare` the
// user folder and the parent folders are made (a parent only when the data
// layer has it); "" when a parent is missing altogether.
std::string UserTarget(const GamePath& p, bool prepare) {
  if (p.root != PathRoot::Program) return "";
  if (prepare && !EnsureUserFolder()) return "";
  std::string host = UserFolder();
  for (size_t i = 0; i < p.parts.size(); ++i) {
    std::string actual = detail::MatchEntry(host, p.parts[i]);  // "" in a missing folder too
    host = detail::JoinHost(host, actual.empty() ? p.parts[i] : actual);
    if (!prepare || i + 1 == p.parts.size()) continue;
    if (actual.empty() && !CopyFolderUp(p, i + 1, host)) return "";
    if (detail::KindOf(host) != EntryKind::Folder) return "";
  }
  return host;
}

std::string UserTarget(const std::string& path, bool prepare) {
  GamePath p;
  return detail::ParseGamePath(path, p) ? UserTarget(p, prepare) : "";
}

std::string ParentOf(const std::string& host) {
  size_t cut = host.find_last_of('/');
  return cut == std::string::npos ? "." : (cut == 0 ? "/" : host.substr(0, cut));
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The mode a new file gets: what open() would give it.
mode_t NewFileMode() {
  static const mode_t mask = [] {
    mode_t m = umask(0);
    umask(m);
    return m;
  }();
  return 0666 & ~mask;
}

// Writes data to hostTarget through a temporary file in the same folder,
// flushed to disc and renamed over the target.
bool ReplaceHostFile(const std::string& hostTarget, const uint8_t* data, size_t size) {
  if (detail::KindOf(hostTarget) == EntryKind::Folder) return false;
  std::string folder = ParentOf(hostTarget);
  std::string temp = detail::JoinHost(folder, std::string(kTempPrefix) + "XXXXXX");
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  struct stat old;
  mode_t mode = stat(hostTarget.c_str(), &old) == 0 ? ((old.st_mode & 07777) | S_IRUSR | S_IWUSR)
                                                    : NewFileMode();
  bool ok = fchmod(fd, mode) == 0 && WriteAll(fd, data, size) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok && rename(temp.c_str(), hostTarget.c_str()) == 0) {
    SyncFolder(folder);
    return true;
  }
  unlink(temp.c_str());
  return false;
}

bool ReadHostFile(const std::string& host, std::vector<uint8_t>& out) {
  out.clear();
  std::FILE* f = std::fopen(host.c_str(), "rbe");
  if (!f) return false;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) out.insert(out.end(), chunk, chunk + n);
  bool ok = !std::ferror(f);
  std::fclose(f);
  if (!ok) out.clear();
  return ok;
}

bool CopyHostFile(const std::string& from, const std::string& to) {
  if (from == to) return true;
  std::vector<uint8_t> bytes;
  return ReadHostFile(from, bytes) && ReplaceHostFile(to, bytes.data(), bytes.size());
}

struct OpenMode {
  bool valid = false, writes = false, keepsContents = false, needsFile = false;
  std::string host;  // the mode handed to fopen
};

// "r", "w", "a" with optional "+" and "b"/"t"; always binary on the host.
OpenMode ParseMode(const char* mode) {
  OpenMode m;
  if (!mode || !std::strchr("rwa", mode[0])) return m;
  bool plus = std::strchr(mode, '+') != nullptr;
  m.valid = true;
  m.writes = mode[0] != 'r' || plus;
  m.keepsContents = mode[0] != 'w';  // "r+" and "a" see the old bytes
  m.needsFile = mode[0] == 'r';
  m.host = std::string(1, mode[0]) + (plus ? "+" : "") + "be";
  return m;
}

std::FILE* OpenForWriting(const GamePath& p, const OpenMode& m) {
  std::string target = UserTarget(p, true);
  if (target.empty()) return nullptr;
  EntryKind kind = detail::KindOf(target);
  if (kind == EntryKind::Folder) return nullptr;
  if (kind == EntryKind::None && m.keepsContents) {
    std::string below = InDataLayer(p, p.parts.size(), EntryKind::File);
    if (!below.empty() && !CopyHostFile(below, target)) return nullptr;
    if (below.empty() && m.needsFile) return nullptr;
  }
  return std::fopen(target.c_str(), m.host.c_str());
}

// Orders names ignoring case only: names differing in case are one entry.
struct CaseBlindLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return !detail::EqualsIgnoreCase(a, b) && detail::LessIgnoreCase(a, b);
  }
};

// A temporary file of a safe write: the prefix and mkostemp's six letters.
bool IsTemporaryName(const std::string& name) {
  const size_t prefix = std::strlen(kTempPrefix);
  return name.size() == prefix + 6 && name.compare(0, prefix, kTempPrefix) == 0;
}

// Unlinks the temporary files of one host folder (regular files only;
// links and anything else are left alone).
int32_t RemoveTemporaryFilesIn(const std::string& hostFolder) {
  int32_t removed = 0;
  for (const detail::HostEntry& e : detail::ListHostFolder(hostFolder)) {
    if (!IsTemporaryName(e.name)) continue;
    std::string host = detail::JoinHost(hostFolder, e.name);
    struct stat st;
    if (lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && unlink(host.c_str()) == 0)
      ++removed;
  }
  return removed;
}

bool IsEmptyFolder(const std::string& path) {
  return ListFolder(path, "*", false).empty() && ListFolder(path, "*", true).empty();
}

}  // namespace

void SetFolders(const std::string& dataFolder, const std::string& userFolder) {
  FolderState& s = Folders();
  s.data = WithoutTrailingSlash(dataFolder);
  s.user = WithoutTrailingSlash(userFolder);
  s.dataKnown = !s.data.empty();
  s.userKnown = !s.user.empty();
}

const std::string& DataFolder() {
  FolderState& s = Folders();
  if (!s.dataKnown) {
    s.data = WithoutTrailingSlash(DefaultDataFolder());
    s.dataKnown = true;
  }
  return s.data;
}

const std::string& UserFolder() {
  FolderState& s = Folders();
  if (!s.userKnown) {
    s.user = WithoutTrailingSlash(DefaultUserFolder());
    s.userKnown = true;
  }
  return s.user;
}

std::string ProgramPath() { return "\\Vardek.exe"; }

std::string FindHostPath(const std::string& path) { return Find(path, EntryKind::None); }

std::string WriteHostPath(const std::string& path) { return UserTarget(path, false); }

std::FILE* OpenFile(const std::string& path, const char* mode) {
  OpenMode m = ParseMode(mode);
  GamePath p;
  if (!m.valid || !detail::ParseGamePath(path, p)) return nullptr;
  if (p.folderOnly) return nullptr;
  if (m.writes) return OpenForWriting(p, m);
  std::string host = Find(p, EntryKind::File);
  return host.empty() ? nullptr : std::fopen(host.c_str(), m.host.c_str());
}

bool FileExists(const std::string& path) { return !Find(path, EntryKind::File).empty(); }

bool FolderExists(const std::string& path) { return !Find(path, EntryKind::Folder).empty(); }

bool NameTaken(const std::string& path) {
  GamePath p;
  if (!detail::ParseGamePath(path, p) || p.parts.empty()) return false;
  for (const std::string& root : ReadRoots(p))
    if (!detail::ResolveUnder(root, p.parts, p.parts.size()).empty()) return true;
  return false;
}

bool RemoveFile(const std::string& path) {
  GamePath p;
  if (!detail::ParseGamePath(path, p) || p.root != PathRoot::Program || p.parts.empty())
    return false;
  std::string host = detail::ResolveUnder(UserFolder(), p.parts, p.parts.size());
  return !host.empty() && detail::KindOf(host) == EntryKind::File && unlink(host.c_str()) == 0;
}

bool MakeFolder(const std::string& path) {
  GamePath p;
  if (!detail::ParseGamePath(path, p) || p.root != PathRoot::Program || p.parts.empty())
    return false;
  if (!Find(p, EntryKind::None).empty()) return false;  // already there
  std::string host = UserTarget(p, true);
  return !host.empty() && mkdir(host.c_str(), 0755) == 0;
}

bool RemoveFolder(const std::string& path) {
  GamePath p;
  if (!detail::ParseGamePath(path, p) || p.root != PathRoot::Program || p.parts.empty())
    return false;
  std::string host = detail::ResolveUnder(UserFolder(), p.parts, p.parts.size());
  if (host.empty() || detail::KindOf(host) != EntryKind::Folder || !IsEmptyFolder(path))
    return false;
  return rmdir(host.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
  GamePath source, target;
  if (!detail::ParseGamePath(from, source) || !detail::ParseGamePath(to, target)) return false;
  if (source.root != PathRoot::Program || source.parts.empty() || target.parts.empty())
    return false;
  // Only the user layer can lose a name; data-layer files stay where they are.
  std::string src = detail::ResolveUnder(UserFolder(), source.parts, source.parts.size());
  EntryKind kind = detail::KindOf(src);
  if (kind == EntryKind::None) return false;
  std::string dst = UserTarget(target, true);
  if (dst.empty()) return false;
  // The same entry under another spelling: the new spelling is taken as given.
  if (dst == src)
    return rename(src.c_str(), detail::JoinHost(ParentOf(src), target.parts.back()).c_str()) == 0;
  EntryKind there = detail::KindOf(dst);
  if (there == EntryKind::Folder || (there == EntryKind::File && kind == EntryKind::Folder))
    return false;
  return rename(src.c_str(), dst.c_str()) == 0;
}

bool CopyFile(const std::string& from, const std::string& to) {
  std::string src = Find(from, EntryKind::File);
  std::string dst = UserTarget(to, true);
  return !src.empty() && !dst.empty() && CopyHostFile(src, dst);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  out.clear();
  std::string host = Find(path, EntryKind::File);
  return !host.empty() && ReadHostFile(host, out);
}

bool WriteWholeFileSafely(const std::string& path, const std::vector<uint8_t>& data) {
  GamePath p;
  if (!detail::ParseGamePath(path, p) || p.parts.empty() || p.folderOnly) return false;
  std::string target = UserTarget(p, true);
  return !target.empty() && ReplaceHostFile(target, data.data(), data.size());
}

int32_t RemoveStaleTemporaryFiles() {
  const std::string& top = UserFolder();
  int32_t removed = RemoveTemporaryFilesIn(top);
  for (const detail::HostEntry& e : detail::ListHostFolder(top)) {
    if (e.kind != EntryKind::Folder) continue;
    struct stat st;
    std::string host = detail::JoinHost(top, e.name);
    // A linked folder may lead anywhere: only real folders of the user's.
    if (lstat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) removed += RemoveTemporaryFilesIn(host);
  }
  return removed;
}

int64_t FileTime(const std::string& path) {
  std::string host = Find(path, EntryKind::None);
  struct stat st;
  if (host.empty() || stat(host.c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.st_mtime);
}

std::vector<std::string> ListFolder(const std::string& folder, const std::string& pattern,
                                    bool folders) {
  std::string where = folder, match = pattern;
  // A pattern may carry its own folder part ("user3\\*.sav").
  if (size_t cut = pattern.find_last_of("\\/"); cut != std::string::npos) {
    where = (folder.empty() ? "" : folder + "\\") + pattern.substr(0, cut + 1);
    match = pattern.substr(cut + 1);
  }
  std::vector<std::string> names;
  GamePath p;
  if (!detail::ParseGamePath(where, p)) return names;
  // A name seen in an upper layer (or earlier in byte order) hides the same
  // name in any case below it, as lookups do.
  std::set<std::string, CaseBlindLess> seen;
  EntryKind wanted = folders ? EntryKind::Folder : EntryKind::File;
  for (const std::string& root : ReadRoots(p)) {
    std::string host = detail::ResolveUnder(root, p.parts, p.parts.size());
    if (detail::KindOf(host) != EntryKind::Folder) continue;
    bool dataTop = p.root == PathRoot::Program && p.parts.empty() && root == DataFolder();
    std::vector<detail::HostEntry> entries = detail::ListHostFolder(host);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const detail::HostEntry& e : entries) {
      if (e.name.rfind(kTempPrefix, 0) == 0 || (dataTop && IsDiscName(e.name))) continue;
      if (!seen.insert(e.name).second) continue;
      if (e.kind == wanted && detail::MatchPattern(match, e.name)) names.push_back(e.name);
    }
  }
  std::sort(names.begin(), names.end(), detail::LessIgnoreCase);
  return names;
}

}  // namespace plat
