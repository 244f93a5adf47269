/*
 * Converts a game between its State form and the fixed block, and judges a block before it is
 * used. Encode and Decode go through the fields in the same order, so a change to one needs the
 * same change in the other. Check decodes into a State of its own and reports the first problem it
 * meets, returning kNone once all tests pass.
 */
#include "mahjong/TilematchState.h"

#include <vector>

#include "engine/ByteReader.h"
#include "mahjong/LayoutFormat.h"
#include "shell/BlockWriter.h"

namespace mjstate {

namespace {

// The longest a saved game can have taken: about a year of seconds.
constexpr int32_t kMaxSeconds = 60 * 60 * 24 * 366;
// Two tiles make a match, so 144 tiles allow at most 72.
constexpr int32_t kMaxMatches = kTiles / 2;

// A failed read is not told here; Decode asks the reader once at its end.
int32_t ReadI32(ByteReader& r) {
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

bool Flag(int32_t v) { return v == 0 || v == 1; }

bool ValidTime(int32_t seconds) {
  return seconds == 15 || seconds == 30 || seconds == 45 || seconds == 60;
}

bool InGrid(const TileRecord& t) {
  return t.x >= 0 && t.x <= mjlayout::kMaxAnchorX && t.y >= 0 && t.y <= mjlayout::kMaxAnchorY &&
         t.z >= 0 && t.z < mjlayout::kLevels;
}

}  // namespace

void Encode(const State& s, uint8_t* block) {
  BlockWriter w(block, kBlockSize);
  w.WriteZeros(kBlockSize);
  w.Seek(0);
  for (int32_t v : {s.timerOn, s.facesDown, s.gameType, s.tileSet, s.matchTime, s.currentPlayer,
                    s.secondsLeft, s.secondsUsed[0], s.matches[0], s.secondsUsed[1], s.matches[1]})
    w.WriteI32(v);
  // The eleven values above fill 44 bytes; 144 records of 20 bytes then end at 2924, where the
  // name starts.
  for (const TileRecord& t : s.tiles)
    for (int32_t v : {t.kind, t.face, t.x, t.y, t.z}) w.WriteI32(v);
  w.WriteText(s.layoutName.c_str(), kNameSize);
  for (int32_t f : s.dealtFaces) w.WriteI32(f);
}

bool Decode(const uint8_t* block, size_t size, State& s) {
  if (block == nullptr || size < kBlockSize) return false;
  ByteReader r(block, kBlockSize);
  s.timerOn = ReadI32(r);
  s.facesDown = ReadI32(r);
  s.gameType = ReadI32(r);
  s.tileSet = ReadI32(r);
  s.matchTime = ReadI32(r);
  s.currentPlayer = ReadI32(r);
  s.secondsLeft = ReadI32(r);
  s.secondsUsed[0] = ReadI32(r);
  s.matches[0] = ReadI32(r);
  s.secondsUsed[1] = ReadI32(r);
  s.matches[1] = ReadI32(r);
  for (TileRecord& t : s.tiles) {
    t.kind = ReadI32(r);
    t.face = ReadI32(r);
    t.x = ReadI32(r);
    t.y = ReadI32(r);
    t.z = ReadI32(r);
  }
  s.layoutName.clear();
  // Stops at 16 characters even without a zero; reading the block directly leaves the reader
  // behind, hence the seek below.
  for (size_t i = 0; i < kNameSize && block[kNameOffset + i] != 0; ++i)
    s.layoutName.push_back(static_cast<char>(block[kNameOffset + i]));
  r.Seek(kDealtOffset);
  for (int32_t& f : s.dealtFaces) f = ReadI32(r);
  return !r.Failed();
}

Problem Check(const uint8_t* block, size_t size) {
  State s;
  if (size != kBlockSize || !Decode(block, size, s)) return Problem::kSize;
  if (!Flag(s.timerOn) || !Flag(s.facesDown) || !Flag(s.tileSet) ||
      (s.gameType != 1 && s.gameType != 2) || !ValidTime(s.matchTime))
    return Problem::kOptions;
  if (s.currentPlayer != 1 && s.currentPlayer != 2) return Problem::kPlayers;
  // -1 is valid: it is the value at which a turn's time has run out.
  if (s.secondsLeft < -1 || s.secondsLeft > s.matchTime) return Problem::kPlayers;
  for (int32_t p = 0; p < 2; ++p)
    if (s.secondsUsed[p] < 0 || s.secondsUsed[p] > kMaxSeconds || s.matches[p] < 0 ||
        s.matches[p] > kMaxMatches)
      return Problem::kPlayers;
  std::vector<mjlayout::Anchor> table;
  std::vector<const TileRecord*> removed;
  int32_t last = kOnTable;
  for (const TileRecord& t : s.tiles) {
    if (t.kind < kOnTable || t.kind > kInPool) return Problem::kTileKind;
    // Kinds may only rise: 0, 1, 2 passes, while a table tile after a removed one is refused.
    if (t.kind < last) return Problem::kTileOrder;
    last = t.kind;
    if (t.face < 0 || t.face >= kTiles) return Problem::kFace;
    if (t.kind == kInPool) continue;
    if (!InGrid(t)) return Problem::kCell;
    if (t.kind == kOnTable)
      table.push_back({t.x, t.y, t.z});
    else
      removed.push_back(&t);
  }
  if (!mjlayout::IsSupported(table)) return Problem::kPlacement;
  if (removed.size() % 2 != 0) return Problem::kPairs;
  // Neighbours in the list form a pair; faces 108 and 111 both give kind 27 and pass, 111 and 112
  // do not.
  for (size_t i = 0; i + 1 < removed.size(); i += 2)
    if (removed[i]->face / 4 != removed[i + 1]->face / 4) return Problem::kPairs;
  bool terminated = false;
  for (size_t i = 0; i < kNameSize; ++i) terminated = terminated || block[kNameOffset + i] == 0;
  if (!terminated) return Problem::kName;
  for (int32_t f : s.dealtFaces)
    if (f < 0 || f >= kTiles) return Problem::kDealtFace;
  return Problem::kNone;
}

}  // namespace mjstate
