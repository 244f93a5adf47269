/*
 * Converts between call bytes and their auction notation, in both directions, with strain texts
 * handled separately.
 */
#include "bridge/ai/BidCall.h"

namespace bid {

int ParseStrain(std::string_view text) {
  if (text == "C") return kClubs;
  if (text == "D") return kDiamonds;
  if (text == "H") return kHearts;
  if (text == "S") return kSpades;
  if (text == "NT") return kNoTrump;
  return 0;
}

std::string_view StrainText(int strain) {
  switch (strain) {
    case kClubs: return "C";
    case kDiamonds: return "D";
    case kHearts: return "H";
    case kSpades: return "S";
    case kNoTrump: return "NT";
    default: return "?";
  }
}

uint8_t ParseCall(std::string_view text) {
  if (text == "P" || text == "Pass") return kPass;
  if (text == "X") return kDouble;
  if (text == "XX") return kRedouble;
  // The size test keeps text[0] in range for an empty string and turns away a bare level such as
  // 7. For 2NT the digit gives level 2 and the remaining NT strain 5, packed as 0x25.
  if (text.size() < 2 || text[0] < '1' || text[0] > '7') return kNoCall;
  int strain = ParseStrain(text.substr(1));
  if (strain == 0) return kNoCall;
  return MakeBid(text[0] - '0', strain);
}

std::string CallText(uint8_t call) {
  if (call == kPass) return "P";
  if (call == kDouble) return "X";
  if (call == kRedouble) return "XX";
  if (!IsBid(call)) return "?";
  return std::string(1, char('0' + LevelOf(call))) + std::string(StrainText(StrainOf(call)));
}

}  // namespace bid
