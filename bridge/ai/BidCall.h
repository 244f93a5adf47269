// The bytes the bidding engine works on: calls, strains and seats as the
// Bridge game stores them, the rating index of a call, and the texts of the
// auction notation ("1C" .. "7NT", "P", "X", "XX"). Plain constexpr helpers
// over bytes, so the rule tables, their compiler and the tests share them.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bid {

// Calls: a bid is level << 4 | strain (1C 0x11 .. 7NT 0x75).
inline constexpr uint8_t kPass = 0xB0;
inline constexpr uint8_t kDouble = 0xC0;
inline constexpr uint8_t kRedouble = 0xD0;
inline constexpr uint8_t kNoCall = 0xFF;

// Strains 1 clubs .. 5 no trump; suit index 0 clubs .. 3 spades.
inline constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 4, kNoTrump = 5;

// Seats: West 1, South 2, East 3, North 4; the order of play is N, E, S, W.
inline constexpr uint8_t kWest = 1, kSouth = 2, kEast = 3, kNorth = 4;

// The 38 ratings: Pass 0, 1C 1 .. 7NT 35, Double 36, Redouble 37.
inline constexpr int kCallCount = 38;
inline constexpr int kDoubleIndex = 36;
inline constexpr int kRedoubleIndex = 37;

constexpr bool IsBid(uint8_t call) {
  return call >= 0x11 && call <= 0x75 && (call & 0x0F) >= 1 && (call & 0x0F) <= 5;
}
constexpr int LevelOf(uint8_t bid) { return bid >> 4; }
constexpr int StrainOf(uint8_t bid) { return bid & 0x0F; }
constexpr uint8_t MakeBid(int level, int strain) {
  return static_cast<uint8_t>(level << 4 | strain);
}

constexpr int IndexOf(uint8_t call) {
  if (call == kDouble) return kDoubleIndex;
  if (call == kRedouble) return kRedoubleIndex;
  if (!IsBid(call)) return 0;
  return StrainOf(call) + 5 * LevelOf(call) - 5;
}
constexpr uint8_t CallAt(int index) {
  if (index == kDoubleIndex) return kDouble;
  if (index == kRedoubleIndex) return kRedouble;
  if (index < 1 || index > 35) return kPass;
  return MakeBid((index - 1) / 5 + 1, (index - 1) % 5 + 1);
}

constexpr uint8_t NextSeat(uint8_t seat) { return seat <= 1 ? kNorth : uint8_t(seat - 1); }
constexpr uint8_t PartnerOf(uint8_t seat) { return uint8_t((seat + 1) % 4 + 1); }
// North-South 0, East-West 1.
constexpr int SideOf(uint8_t seat) { return seat & 1; }

// "1C" .. "7NT", "P" (also "Pass"), "X", "XX"; kNoCall for anything else.
uint8_t ParseCall(std::string_view text);
// "1C" .. "7NT", "P", "X", "XX"; "?" for a byte that is no call.
std::string CallText(uint8_t call);
// The suit letter of a suit index (C, D, H, S) and of a strain ("NT").
std::string_view StrainText(int strain);
// 'C', 'D', 'H', 'S' -> strain 1-4, "NT" -> 5, else 0.
int ParseStrain(std::string_view text);

}  // namespace bid
