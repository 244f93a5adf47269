/*
 * Finds, lists, writes, removes and loads layout files, matching them by the name stored in their
 * header and not by their file name. Searches take one listing of the folder through PresentFiles
 * and then open just the numbered files it holds, provided ones before user ones. Writing turns
 * the grid and a picture of the screen into one byte block and hands it to the file layer whole.
 * Loading checks the complete layout first and only then moves tiles from the game's pool into the
 * grid, so a refused file leaves the grid as it was.
 */
#include "mahjong/LayoutFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>

#include "engine/Application.h"
#include "engine/Bitmap.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/PixelBuffer.h"
#include "engine/Window.h"
#include "mahjong/LayoutFormat.h"
#include "mahjong/Tile.h"
#include "mahjong/TileGame.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TileShuffler.h"
#include "platform/Files.h"
#include "platform/Types.h"

namespace mjlayout {

namespace {

constexpr const char* kCaption = "Davivud Aveze";
constexpr const char* kCorrupt = "The specified .GRD file is corrupt.";
constexpr uint32_t kNotice = plat::MB_TASKMODAL | plat::MB_OK;
constexpr uint32_t kQuestion = plat::MB_TASKMODAL | plat::MB_YESNO;

std::string PathOf(const char* pattern, int32_t n) {
  char path[64];
  std::snprintf(path, sizeof path, pattern, n);
  return path;
}

struct Header {
  bool read = false;
  bool magic = false;
  bool userMade = false;
  std::string name;
};

// The first 22 bytes of a layout file.
Header ReadHeader(const std::string& path) {
  Header h;
  std::FILE* f = plat::OpenFile(path + ".grd", "rb");
  if (f == nullptr) return h;
  uint8_t bytes[kHeaderSize] = {};
  h.read = std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes;
  std::fclose(f);
  if (!h.read) return h;
  h.magic = HasMagic(bytes, sizeof bytes);
  h.userMade = bytes[kFlagOffset] != 0;
  h.name = ReadName(bytes, sizeof bytes);
  return h;
}

std::string Lower(const std::string& s) {
  std::string out = s;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char above 127 can have.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Reads the whole file into a zeroed buffer of the full size; a short file
// leaves the rest zero, so nothing is ever read from bytes the file lacks.
bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes, size_t& length) {
  bytes.assign(kFileSize, 0);
  length = 0;
  std::FILE* f = plat::OpenFile(path + ".grd", "rb");
  if (f == nullptr) return false;
  // At most kFileSize bytes are taken, so a longer file is cut. The length tells callers how many
  // bytes are real, since the buffer always has its full size.
  length = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return length > 0;
}

// Without a window, a back buffer or bitmap pixels the picture stays all zero, and the layout can
// still be saved.
std::vector<uint8_t> Thumbnail() {
  std::vector<uint8_t> rows(kThumbnailBytes, 0);
  if (!gApplication || !gApplication->window) return rows;
  PixelBuffer* screen = gApplication->window->GetBackBuffer();
  Bitmap scaled(640, 480);
  if (screen == nullptr || scaled.GetPixels() == nullptr) return rows;
  screen->ScaleToBitmap(scaled, 1.0 / 3.0, 1.0 / 3.0);
  // Rows are copied one by one because the bitmap's stride covers 640 pixels while a stored row
  // holds 312. The result is the top left 312 by 156 pixels of the scaled screen.
  for (size_t r = 0; r < kThumbnailRows; ++r)
    std::memcpy(rows.data() + r * kThumbnailRowBytes,
                scaled.GetPixels() + r * static_cast<size_t>(scaled.GetStride()),
                kThumbnailRowBytes);
  return rows;
}

AnchorGrid GridOfLayout(const TileLayout& layout) {
  AnchorGrid grid{};
  for (int32_t x = 0; x < kColumns; ++x)
    for (int32_t y = 0; y < kRows; ++y)
      for (int32_t z = 0; z < kLevels; ++z) grid[x][y][z] = layout.IsOccupied(x, y, z, 1) != 0;
  return grid;
}

}  // namespace

// What is wrong with a layout, for the trace.
const char* ErrorText(LayoutError error) {
  // With no default case, the compiler can warn when a new LayoutError value is not handled here.
  switch (error) {
    case LayoutError::kOutsideGrid:
      return "a tile outside the grid";
    case LayoutError::kTooManyTiles:
      return "more than 144 tiles";
    case LayoutError::kOddCount:
      return "an odd number of tiles";
    case LayoutError::kUnsupported:
      return "a tile over another or with nothing under it";
    case LayoutError::kNone:
      break;
  }
  return "no fault";
}

namespace {

// Asks before removing the file at `path`; true when it went.
bool AskAndRemove(const std::string& path) {
  if (ShowMessageBox("Are you sure you want to remove this layout?", kCaption, kQuestion) !=
      plat::IDYES)
    return false;
  return plat::RemoveFile(path + ".grd");
}

// The layout files in the folder, lower-cased ("mjl3.grd"). One look at the
// folder spares an open tried and failed for each of the 200 numbers a
// layout may have; a name not listed could not have been opened either.
class PresentFiles {
 public:
  PresentFiles() {
    // The pattern also matches the "mjlu" names, so one listing serves both kinds. It is a
    // snapshot: a file written later is not seen, which is why each search builds a new object.
    for (const std::string& name : plat::ListFolder(kFolder, "mjl*.grd")) names.insert(Lower(name));
  }
  // The header of the layout at `path` (a game path without ".grd"); not
  // read when the folder holds no such file.
  Header Read(const std::string& path) const {
    // Keeps what follows the last backslash, so the path of user layout 3 becomes "mjlu3.grd"; a
    // path without a backslash is used whole.
    const size_t cut = path.find_last_of('\\');
    const std::string file = Lower(path.substr(cut == std::string::npos ? 0 : cut + 1)) + ".grd";
    return names.count(file) ? ReadHeader(path) : Header{};
  }

 private:
  static constexpr const char* kFolder = "Mahjong Layouts";
  std::set<std::string> names;
};

}  // namespace

std::string ProvidedPath(int32_t n) { return PathOf("Mahjong Layouts\\mjl%d", n); }
std::string UserPath(int32_t n) { return PathOf("Mahjong Layouts\\mjlu%d", n); }

bool SameName(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

std::string FindLayoutFile(const std::string& name) {
  const PresentFiles present;
  std::string path;
  // This loop only remembers its match, while the user loop below returns at once and so overrides
  // it. Among files of one kind with the same name, the lowest number is found.
  for (int32_t n = 0; n < kFilesPerKind; ++n) {
    Header h = present.Read(ProvidedPath(n));
    if (h.read && SameName(h.name, name)) {
      path = ProvidedPath(n);
      break;
    }
  }
  for (int32_t n = 0; n < kFilesPerKind; ++n) {
    Header h = present.Read(UserPath(n));
    if (h.read && SameName(h.name, name)) return UserPath(n);
  }
  return path;
}

int32_t CompareListings(bool userA, const std::string& nameA, bool userB,
                        const std::string& nameB) {
  if (userA != userB) return userA ? 1 : -1;
  // Comparing lower-cased copies makes "classic" and "Classic" equal, giving 0; the sort in
  // ListLayoutFiles then leaves them in the order they were read.
  const int c = Lower(nameA).compare(Lower(nameB));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::vector<Listing> ListLayoutFiles() {
  const PresentFiles present;
  std::vector<Listing> list;
  for (int32_t user = 0; user < 2; ++user) {
    for (int32_t n = 0; n < kFilesPerKind; ++n) {
      std::string path = user ? UserPath(n) : ProvidedPath(n);
      Header h = present.Read(path);
      if (!h.read || !h.magic) continue;
      // The two flags have different sources: userMade is the byte in the header, and provided
      // tells which numbered series the file belongs to.
      list.push_back({h.name, path, h.userMade, user == 0});
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const Listing& a, const Listing& b) {
    return CompareListings(a.userMade, a.name, b.userMade, b.name) < 0;
  });
  return list;
}

std::vector<Listing> FallbackLayouts() {
  const std::vector<Listing> listed = ListLayoutFiles();
  std::vector<Listing> order;
  // The two loops use opposite conditions, so every listed layout lands in the result exactly
  // once. A user layout named like the default fails the first test and joins in the second loop.
  for (const Listing& l : listed)
    if (l.provided && SameName(l.name, kDefaultLayout)) order.push_back(l);
  for (const Listing& l : listed)
    if (!l.provided || !SameName(l.name, kDefaultLayout)) order.push_back(l);
  return order;
}

int32_t WriteLayoutFile(const TileLayout& grid, const std::string& name) {
  // The first free user number; all 100 taken: the last one.
  std::string path = UserPath(kFilesPerKind - 1);
  for (int32_t n = 0; n < kFilesPerKind; ++n) {
    if (!plat::FileExists(UserPath(n) + ".grd")) {
      path = UserPath(n);
      break;
    }
  }
  // The name keeps its spelling: the user folder is case-sensitive and
  // the file layer finds names without regard to case.
  const std::string file = path + ".grd";
  // True when all numbers were taken and the last one, mjlu99, would be replaced; a number just
  // found free normally passes without the question.
  if (plat::FileExists(file)) {
    char question[256];
    std::snprintf(question, sizeof question, "The file %s already exists.  Overwrite?",
                  file.c_str());
    if (ShowMessageBox(question, kCaption, kQuestion) != plat::IDYES) return 0;
  }
  if (!plat::FolderExists(kFolder)) plat::MakeFolder(kFolder);
  // The picture is taken from the back buffer at this moment, so the caller must already have
  // hidden and redrawn whatever should not appear in it.
  std::vector<uint8_t> bytes = EncodeFile(name, true, GridOfLayout(grid), Thumbnail());
  if (!plat::WriteWholeFileSafely(file, bytes)) {
    char message[256];
    std::snprintf(message, sizeof message, "Unable to create the file '%s'.", file.c_str());
    ShowMessageBox(message, kCaption, kNotice);
    return 0;
  }
  return 1;
}

bool RemoveLayoutNamed(const std::string& name) {
  const PresentFiles present;
  for (int32_t user = 0; user < 2; ++user) {
    for (int32_t n = 0; n < kFilesPerKind; ++n) {
      std::string path = user ? UserPath(n) : ProvidedPath(n);
      Header h = present.Read(path);
      if (!h.read || !SameName(h.name, name)) continue;
      // The flag in the header decides whether a file may go, not its number series.
      if (!h.userMade) {
        ShowMessageBox("You cannot remove this layout.", kCaption, kNotice);
        return false;
      }
      // After a "no" or a failed removal the search goes on to the next file with the same name.
      if (AskAndRemove(path)) return true;
    }
  }
  return false;
}

}  // namespace mjlayout

// --- Reading into the grid ----------------------------------------------------

int32_t TileLayout::ReadLayoutFile(const std::string& path, int32_t countOnly) {
  // Returns -1 when the file cannot be read or dealt. With countOnly set it returns the number of
  // tiles and touches neither the grid nor the pool.
  std::vector<uint8_t> bytes;
  size_t length = 0;
  if (path.empty() || !mjlayout::ReadFile(path, bytes, length)) return -1;
  // The real length is passed instead of the buffer size, so a file shorter than the magic is
  // refused.
  if (!mjlayout::HasMagic(bytes.data(), length)) return -1;
  std::vector<mjlayout::Anchor> anchors;
  if (const mjlayout::LayoutError error = mjlayout::ReadLayout(bytes.data(), length, anchors);
      error != mjlayout::LayoutError::kNone) {
    DebugPrint("Mahjong: %s.grd cannot be dealt (%s)\n", path.c_str(), mjlayout::ErrorText(error));
    // Counting stays silent apart from the trace, so checking many files never stops at a message
    // box.
    if (!countOnly)
      ShowMessageBox(mjlayout::kCorrupt, mjlayout::kCaption,
                     plat::MB_TASKMODAL | plat::MB_OK | plat::MB_ICONWARNING);
    return -1;
  }
  const auto count = static_cast<int32_t>(anchors.size());
  if (countOnly) return count;
  TileShuffler* pool = game->GetPool();
  const int32_t showFace = game->IsFaceDown() ? 0 : 1;
  int32_t tiles = 0;
  // The anchors keep their file order, in which ReadLayout found each tile resting on earlier
  // ones; another order could place a tile before its support.
  for (const mjlayout::Anchor& a : anchors) {
    ++tiles;
    // Index 0 is asked for each time because the tile placed before has left the pool. A tile is
    // removed only after PlaceTile accepted it, so a refused one stays in the pool.
    Tile* tile = pool != nullptr ? pool->TileAt(0) : nullptr;
    if (tile == nullptr) break;
    if (!PlaceTile(tile, a.x, a.y, a.z, showFace)) break;
    pool->Remove(tile);
  }
  return tiles;
}
