/*
 * Turns named seeds into record files and back, keeps up to a hundred of them in numbered slots,
 * and lays out the deal a seed stands for. Saving first lists the folder, which reads each slot's
 * record, then either rewrites the slot whose name matches or tries the free numbers from zero. No
 * list is kept between calls, so the folder's files are the only state. The preview works from the
 * seed alone, but it borrows the shared random state and has to hand it back.
 */
#include "bridge/game/BridgeSavedHands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "bridge/game/BridgeDeal.h"
#include "platform/Files.h"

std::string BridgeSavedHand::GetName() const {
  return std::string(name, strnlen(name, kMaxNameLength));
}

void BridgeSavedHand::SetName(const std::string& text) {
  // Clearing first removes the tail of a longer earlier name. At most 31 bytes are copied after
  // it, so the last byte stays NUL.
  std::memset(name, 0, sizeof name);
  std::memcpy(name, text.data(), std::min(text.size(), kMaxNameLength));
}

void BridgeSavedHand::ToBytes(uint8_t out[kSize]) const {
  std::memcpy(out, name, kNameSize);
  out[kNameSize - 1] = 0;
  // Shifting byte by byte fixes the file's order on any machine: seed 0x01020304 is written as 04
  // 03 02 01.
  for (size_t b = 0; b < 4; ++b) out[kNameSize + b] = static_cast<uint8_t>(seed >> (8 * b));
}

bool BridgeSavedHand::FromBytes(const uint8_t* data, size_t size) {
  if (data == nullptr || size != kSize) return false;
  std::memcpy(name, data, kNameSize);
  name[kNameSize - 1] = 0;
  seed = 0;
  // The cast comes before the shift because a byte of 0x80 or more, promoted to int and shifted by
  // 24, would not fit a signed int.
  for (size_t b = 0; b < 4; ++b) seed |= static_cast<uint32_t>(data[kNameSize + b]) << (8 * b);
  return true;
}

namespace bridge {
namespace {

bool IsPlainName(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

char FoldCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool WriteHand(const std::string& path, const std::string& name, uint32_t seed) {
  BridgeSavedHand hand;
  hand.SetName(name);
  hand.seed = seed;
  std::vector<uint8_t> bytes(BridgeSavedHand::kSize);
  hand.ToBytes(bytes.data());
  return plat::WriteWholeFileSafely(path, bytes);
}

}  // namespace

std::string SavedHandsFolder(const std::string& profileFileName) {
  // Without a dot, find returns npos and substr keeps the whole text, so "user3" stays "user3";
  // ".log" gives an empty folder, which IsPlainName refuses.
  const std::string folder = profileFileName.substr(0, profileFileName.find('.'));
  return IsPlainName(folder) ? folder : std::string();
}

std::string SavedHandPath(const std::string& folder, int32_t number) {
  char file[32];
  // The number is not padded, so 7 gives "bhand7.sav". Even the longest short, -32768, needs only
  // 16 bytes with its NUL.
  std::snprintf(file, sizeof file, "bhand%hd.sav", static_cast<short>(number));
  return folder + "\\" + file;
}

int32_t CompareHandNames(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, bytes above 127 sort after the ASCII letters even where char is
    // signed.
    const unsigned char x = static_cast<unsigned char>(FoldCase(a[i]));
    const unsigned char y = static_cast<unsigned char>(FoldCase(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one name is the start of the other, the shorter comes first: "Ace" before "Aces".
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool SameHandName(const std::string& a, const std::string& b) {
  return CompareHandNames(a, b) == 0;
}

bool ReadSavedHand(const std::string& path, BridgeSavedHand& out) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadWholeFile(path, bytes) || bytes.size() < BridgeSavedHand::kSize) return false;
  // A longer file holds its record first.
  return out.FromBytes(bytes.data(), BridgeSavedHand::kSize);
}

std::vector<ListedHand> ListSavedHands(const std::string& folder) {
  std::vector<ListedHand> hands;
  if (folder.empty()) return hands;
  // Every number is tried, since deleting hands can leave gaps.
  for (int32_t n = 0; n < kMaxSavedHands; ++n) {
    const std::string path = SavedHandPath(folder, n);
    BridgeSavedHand hand;
    if (!plat::FileExists(path) || !ReadSavedHand(path, hand)) continue;
    hands.push_back({hand.GetName(), n, path});
  }
  // Hands were added in number order and the sort is stable, so names that compare equal stay in
  // number order.
  std::stable_sort(hands.begin(), hands.end(), [](const ListedHand& a, const ListedHand& b) {
    return CompareHandNames(a.name, b.name) < 0;
  });
  return hands;
}

SaveHandResult SaveHand(const std::string& folder, const std::string& name, uint32_t seed,
                        bool replace) {
  if (name.empty()) return SaveHandResult::kEmptyName;
  if (folder.empty()) return SaveHandResult::kNoRoom;
  // The name is cut before the search so that it is compared in the form it will be stored;
  // otherwise a 40-character name would miss its own earlier 31-character record and be saved
  // twice.
  const std::string stored = name.substr(0, BridgeSavedHand::kMaxNameLength);
  const std::vector<ListedHand> hands = ListSavedHands(folder);
  const auto same = std::find_if(hands.begin(), hands.end(), [&](const ListedHand& hand) {
    return SameHandName(hand.name, stored);
  });
  if (same != hands.end()) {
    if (!replace) return SaveHandResult::kExists;
    return WriteHand(same->path, stored, seed) ? SaveHandResult::kSaved : SaveHandResult::kNoRoom;
  }
  // Checked only after the search for the same name, so a full folder still allows a replacement.
  if (hands.size() >= static_cast<size_t>(kMaxSavedHands)) return SaveHandResult::kTooMany;
  // The result is not looked at here: a folder that could not be made shows up as failed writes
  // below and ends in kNoRoom.
  if (!plat::FolderExists(folder)) plat::MakeFolder(folder);
  for (int32_t n = 0; n < kMaxSavedHands; ++n) {
    const std::string path = SavedHandPath(folder, n);
    // This asks about the path rather than the list, because the list leaves out files too short
    // to read.
    if (plat::NameTaken(path)) continue;
    if (WriteHand(path, stored, seed)) return SaveHandResult::kSaved;
  }
  return SaveHandResult::kNoRoom;
}

bool DeleteSavedHand(const std::string& path) { return plat::RemoveFile(path); }

BridgeDealPreview PreviewDeal(uint32_t seed) {
  static const BridgeSeat kSeats[4] = {BridgeSeat::South, BridgeSeat::West, BridgeSeat::North,
                                       BridgeSeat::East};
  // Ranks run from 1 for the two to 13 for the ace, so entry 0 is only a filler and rank 9 gives
  // "10".
  static const char* const kRanks[14] = {"",  "2", "3", "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
  // The preview draws its own deal without disturbing the table's stream.
  const uint32_t kept = GetRandomState();
  SeedRandom(seed);
  BridgeDeal deal;
  deal.Shuffle();
  // Put back as soon as the shuffle is done. A return added between SeedRandom and this line would
  // leave the table drawing from the preview's seed.
  SetRandomState(kept);
  BridgeDealPreview preview;
  for (int32_t s = 0; s < 4; ++s) {
    // The order of kSeats decides which row block a seat fills, so it must match the order
    // documented for rows.
    const BridgeHand hand = deal.GetHand(kSeats[s]);
    for (int32_t suit = 0; suit < 4; ++suit) {
      std::string& row = preview.rows[s][suit];
      const BridgeHolding holding = hand.GetHolding(BridgeSuit::FromSetIndex(suit));
      for (uint8_t rank = 13; rank >= 1; --rank) {
        if (!holding.HasRank(BridgeRank(rank))) continue;
        if (!row.empty()) row += " ";
        row += kRanks[rank];
      }
      if (row.empty()) row = "--";
    }
  }
  return preview;
}

}  // namespace bridge
