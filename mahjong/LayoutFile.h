// The layout files in the program folder's "Mahjong Layouts" folder: the
// provided "mjl%d.grd" (installed with the program) and the player's own
// "mjlu%d.grd" (written by the layout maker, in the user folder), n 0-99.
// A layout is always addressed by its stored name, compared without regard
// to letter case; a user layout shadows a provided one of the same name.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/LayoutFormat.h"

class TileLayout;

namespace mjlayout {

constexpr int32_t kFilesPerKind = 100;
constexpr const char* kFolder = "Mahjong Layouts";
constexpr const char* kDefaultLayout = "Classic";

// "Mahjong Layouts\\mjl%d" or "Mahjong Layouts\\mjlu%d" (no extension).
std::string ProvidedPath(int32_t n);
std::string UserPath(int32_t n);

struct Listing {
  std::string name;
  std::string path;  // relative, without ".grd"
  bool userMade = false;
  bool provided = false;  // an "mjl%d" file installed with the program
};

// Names equal without regard to the case of ASCII letters.
bool SameName(const std::string& a, const std::string& b);

// The relative path of the layout called `name` ("" when none): the
// provided files first, then the user files, whose match wins.
std::string FindLayoutFile(const std::string& name);

// Every listed layout: each provided file, then each user file, whose
// first 22 bytes read and begin with the magic; provided layouts first,
// each group ordered by name without regard to case.
std::vector<Listing> ListLayoutFiles();

// The layouts a game falls back on when its own cannot be dealt, in the
// order to try them: the provided default layout, then every other listed
// layout in the lists' order. A user layout named like the default comes
// after the provided one, so a damaged copy never hides it.
std::vector<Listing> FallbackLayouts();

// What is wrong with a layout, for the trace.
const char* ErrorText(LayoutError error);

// The order of the layout lists: -1, 0 or 1.
int32_t CompareListings(bool userA, const std::string& nameA, bool userB, const std::string& nameB);

// Writes `grid` as a new user layout named `name` with the picture of the
// game area as its thumbnail; 1 written, 0 not (a message was shown).
int32_t WriteLayoutFile(const TileLayout& grid, const std::string& name);

// Removes the user layout called `name` after asking; a provided layout is
// refused with "You cannot remove this layout.". True when a file went.
bool RemoveLayoutNamed(const std::string& name);

}  // namespace mjlayout
