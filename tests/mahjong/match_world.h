// Zivode Razir in its real room on the headless backend: the Davivud Aveze
// world (players, profiles, the Mahjong rooms) entering room 16, with
// helpers that turn tiles with the mouse, find a tile's partner or a tile
// that does not match, and run the script until it waits for a click.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "mahjong/MJMatchTable.h"
#include "mahjong/MatchRules.h"
#include "mahjong/RoomMJMatch.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/mahjong/table_world.h"

namespace mjtest {

class MatchWorld : public TableWorld {
 protected:
  void TearDown() override {
    TableWorld::TearDown();
    SetRoomMaker(16, nullptr);
  }
  // The Zivode Razir block of a new profile: grid, target, peek.
  static void SetMatchOptions(uint8_t* block, int32_t width, int32_t height, int32_t toWin,
                              int32_t peek) {
    SetI16(block, 2, width);
    SetI16(block, 4, height);
    SetI16(block, 6, toWin);
    SetI32(block, 8, peek);
  }
  // A player whose Zivode Razir block has these options.
  void MakeMatchPlayer(int32_t n, const std::string& name, int32_t width, int32_t height,
                       int32_t toWin = 20, int32_t peek = 0) {
    MakeProfile(n, name, [&](UserProfile& r) {
      SetMatchOptions(r.GameBlock(16), width, height, toWin, peek);
    });
  }
  // Enters room 16, then deals again from `seed` so the deal is known.
  void EnterWithSeed(uint32_t seed) {
    Enter(16);
    Frames(2);
    ASSERT_NE(Match(), nullptr);
    Match()->GetTiles().Seed(seed);
    MatchRoom()->Wake(RoomMJMatchScript::kNewGame, 0);
    Frames(2);
  }
  MJMatchTable* Match() const { return CurrentMatchTable(); }
  RoomMJMatch* MatchRoom() const { return CurrentMatchRoom(); }
  kivScript* Script() const { return MatchRoom() ? MatchRoom()->GetScript() : nullptr; }
  int32_t ScriptState() const { return Script() ? Script()->GetState() : -1; }
  // Clicks are taken and nothing is due.
  bool Idle() const {
    return Match() && !Match()->IsChecking() && Script() && Script()->GetDeadline() == 0;
  }
  bool RunUntilIdle(int32_t limit = 2000) {
    for (int32_t i = 0; i < limit; ++i) {
      if (Idle()) return true;
      if (Match() && Match()->GetEndDialog()) return false;
      Frame();
    }
    return Idle();
  }
  // Runs frames until the end dialog shows.
  bool RunUntilEnd(int32_t limit = 200) {
    for (int32_t i = 0; i < limit && !Match()->GetEndDialog(); ++i) Frame();
    Frames(2);
    return Match()->GetEndDialog() != nullptr;
  }
  // A left click on the tile, pressed and released over its face.
  void ClickTile(MJMatchTile* t) {
    Backend().QueueClick(Now() + 1, t->GetX() + 18, t->GetY() + 16);
    Frames(3);
  }
  // Turns two tiles and runs the script until it waits again (or the grid
  // is empty, or the game ended); false when a tile is missing.
  bool Turn(MJMatchTile* a, MJMatchTile* b) {
    if (a == nullptr || b == nullptr) return false;
    ClickTile(a);
    ClickTile(b);
    for (int32_t i = 0; i < 2000; ++i) {
      Frame();
      if (Idle() || Match()->GetEndDialog() || Match()->GetTiles().Size() == 0) return true;
    }
    return false;
  }
  MJMatchTile* Partner(MJMatchTile* t) const {
    MJMatchTileList& tiles = Match()->GetTiles();
    for (int32_t i = 0; i < tiles.Size(); ++i) {
      MJMatchTile* o = tiles.TileAt(i);
      if (o != t && zivode::Match(o->GetFace(), t->GetFace())) return o;
    }
    return nullptr;
  }
  MJMatchTile* Stranger(MJMatchTile* t) const {
    MJMatchTileList& tiles = Match()->GetTiles();
    for (int32_t i = 0; i < tiles.Size(); ++i) {
      MJMatchTile* o = tiles.TileAt(i);
      if (!zivode::Match(o->GetFace(), t->GetFace())) return o;
    }
    return nullptr;
  }
  // One turn: 'M' a matching pair, 'X' a miss.
  bool Play(char move) {
    MJMatchTile* first = Match()->GetTiles().TileAt(0);
    return Turn(first, move == 'M' ? Partner(first) : Stranger(first));
  }
  bool PlayAll(const std::string& moves) {
    for (char m : moves)
      if (!Play(m)) return false;
    return true;
  }
};

}  // namespace mjtest
