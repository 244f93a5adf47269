// Saved Bridge hands: a deal kept under a name to be dealt again later.
// A deal is fully determined by its seed, so a hand is a name and a seed:
// one 36-byte file "bhand%s.sav" (numbers 0-99) per hand in the signed-in
// player's folder, next to the player's saved games. The numbers mean
// nothing to the player; the list shows the names.
//
// These are the file operations; BridgeSaveDialog asks the questions.
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One saved hand as stored: a 32-byte name (at most 31 characters and a
// NUL) and the seed, little-endian.
struct BridgeSavedHand {
  static constexpr size_t kSize = 36;
  static constexpr size_t kNameSize = 32;
  static constexpr size_t kMaxNameLength = kNameSize - 1;

  // The name: the bytes up to the first NUL, and never past byte 31
  // whatever the file holds.
  std::string GetName() const;
  // Stores a name cut to 31 characters, NUL-padded.
  void SetName(const std::string& text);

  void ToBytes(uint8_t out[kSize]) const;
  // Exactly kSize bytes; false (unchanged) for any other size.
  bool FromBytes(const uint8_t* data, size_t size);

  char name[kNameSize] = {};
  uint32_t seed = 0;
};

namespace bridge {

constexpr int32_t kMaxSavedHands = 100;

// The player's folder from the profile's file-name field ("user3.log" ->
// "user3"): the text before the first dot, and only when it is a plain
// name of letters, digits and underscores; "" otherwise (never a path).
std::string SavedHandsFolder(const std::string& profileFileName);
// "folder\bhand<n>.sav".
std::string SavedHandPath(const std::string& folder, int32_t number);

// A hand in the list: its name, number and file.
struct ListedHand {
  std::string name;
  int32_t number = 0;
  std::string path;
};
// Names compared with letters A-Z as a-z, then byte order.
int32_t CompareHandNames(const std::string& a, const std::string& b);
bool SameHandName(const std::string& a, const std::string& b);
// The readable hands of the folder (missing and short files left out),
// sorted by name without regard to case.
std::vector<ListedHand> ListSavedHands(const std::string& folder);
// One whole record from a hand's file.
bool ReadSavedHand(const std::string& path, BridgeSavedHand& out);

enum class SaveHandResult : uint8_t {
  kSaved,
  kEmptyName,  // nothing typed
  kTooMany,    // 100 hands already, and the name is new
  kExists,     // the name is taken and replacing was not asked
  kNoRoom,     // no number could be written (no folder, no free number)
};
// Writes the hand. A name already listed (without regard to case) is
// refused unless `replace`, and then rewrites that hand's own file, keeping
// its number, also while 100 hands exist; a new name takes the lowest free
// number.
SaveHandResult SaveHand(const std::string& folder, const std::string& name, uint32_t seed,
                        bool replace);
bool DeleteSavedHand(const std::string& path);

// The preview of a seed's deal: for South, West, North and East, one row
// per suit (spades, hearts, diamonds, clubs) of the ranks held from the ace
// down, separated by spaces, the ten written "10"; "--" for a void.
struct BridgeDealPreview {
  std::string rows[4][4];  // [South, West, North, East][spades .. clubs]
};
BridgeDealPreview PreviewDeal(uint32_t seed);

}  // namespace bridge
