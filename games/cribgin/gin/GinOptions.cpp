// The options and statistics of the Gin game block (profile game block 5).
#include <cstddef>
#include <cstdint>

#include "games/cribgin/gin/GinGame.h"
#include "shell/BlockWriter.h"

namespace {

// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more cannot overflow
// a signed int.
int32_t ReadI32(const uint8_t* b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                              static_cast<uint32_t>(b[at + 2]) << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

namespace gin {

Options OptionsFromBlock(const uint8_t* block) {
  Options o;
  o.gameType = block[0] == kOklahomaGin ? kOklahomaGin : kGinRummy;
  o.manualSort = block[1] != 0 ? 1 : 0;
  o.matchKind = block[2] == kGamesMatch ? kGamesMatch : kPointsMatch;
  // Read as signed: a stored 200 becomes -56 and, like 0, falls back to 5 games.
  const int32_t games = static_cast<int8_t>(block[3]);
  o.matchGames = games >= 1 ? games : 5;
  // Only the low 16 bits count. 40000 exceeds 0x7FFF, the most the record's signed 16-bit points
  // field holds, and gives 500.
  const int32_t points = ReadI32(block, 4) & 0xFFFF;
  o.matchPoints = points >= 1 && points <= 0x7FFF ? points : 500;
  return o;
}

void RecordStatistics(uint8_t* block, size_t size, int32_t handScore, bool matchEnded, bool wonMatch) {
  BlockWriter w(block, size);
  const int32_t hands = ReadI32(block, kHandsPlayedOffset) + 1;
  w.Seek(kHandsPlayedOffset);
  w.WriteI32(hands);
  if (handScore > ReadI32(block, kBestHandOffset)) {
    w.Seek(kBestHandOffset);
    w.WriteI32(handScore);
  }
  // Running mean built on the stored one: 20 over three hands, then a score of 33, gives (20 * 3 +
  // 33) / 4 = 23, the fraction dropped. The 64-bit product keeps a long history from overflowing.
  const int64_t average = hands == 1 ? handScore
                                     : (static_cast<int64_t>(ReadI32(block, kAverageHandOffset)) * (hands - 1) +
                                        handScore) / hands;
  w.Seek(kAverageHandOffset);
  w.WriteI32(static_cast<int32_t>(average));
  if (!matchEnded) return;
  w.Seek(kMatchesPlayedOffset);
  w.WriteI32(ReadI32(block, kMatchesPlayedOffset) + 1);
  if (wonMatch) {
    w.Seek(kMatchesWonOffset);
    w.WriteI32(ReadI32(block, kMatchesWonOffset) + 1);
  }
}

}  // namespace gin
