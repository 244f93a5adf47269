#include "games/tricks/TrickRecordCheck.h"

#include "games/tricks/TrickSetupDialog.h"

namespace trick {

uint8_t ReadByte(ByteReader& r) {
  uint8_t v = 0;
  r.ReadU8(v);
  return v;
}

int8_t ReadSignedByte(ByteReader& r) { return static_cast<int8_t>(ReadByte(r)); }

int16_t ReadWord(ByteReader& r) {
  int16_t v = 0;
  r.ReadI16(v);
  return v;
}

int32_t CodeCount(const RecordCodes& codes) {
  int32_t n = 0;
  while (n < static_cast<int32_t>(kRecordCodes) && codes[n] != 0) ++n;
  return n;
}

bool TakeSeatCards(const RecordCodes& codes, uint8_t tableCard, bool (&seen)[256], int32_t& cards) {
  const int32_t n = CodeCount(codes);
  for (size_t k = static_cast<size_t>(n); k < kRecordCodes; ++k)
    if (codes[k] != 0) return false;
  for (int32_t k = 0; k < n; ++k) {
    if (!IsTrickCardCode(codes[k]) || seen[codes[k]]) return false;
    seen[codes[k]] = true;
  }
  cards = n;
  if (tableCard != 0) {
    if (!IsTrickCardCode(tableCard) || seen[tableCard]) return false;
    seen[tableCard] = true;
    ++cards;
  }
  return true;
}

bool IsWholeDeck(const uint8_t* codes) {
  bool seen[256] = {};
  for (int32_t i = 0; i < kDeckSize; ++i) {
    const uint8_t code = codes[i];
    if (!IsTrickCardCode(code) || seen[code]) return false;
    seen[code] = true;
  }
  return true;
}

bool IsLegalSetUp(const uint8_t* moveBytes, bool tableSetUp) {
  return !tableSetUp && IsSetUpData(moveBytes + 1);
}

}  // namespace trick
