/*
 * Moves tiles and faces about within the pool so that its front part becomes the next deal. Deal
 * gathers, sets part of the faces when fewer than 144 tiles are wanted, mixes and notes the result
 * by position; Replay gathers and writes those faces back. A flag and the saved faces carry the
 * repair of a partial deal over to the next gather.
 */
#include "mahjong/TileShuffler.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/kivSound.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/Tile.h"
#include "mahjong/TileGame.h"
#include "mahjong/TileLayout.h"
#include "shell/BoardRoom.h"

TileShuffler::TileShuffler(TileGame* g)
    : random(std::make_unique<Random>()), game(g ? g : &TileGame::None()) {
  random->Seed(ClockSeed());
  for (int32_t i = 0; i < kTiles; ++i) {
    auto* tile = new Tile(i, game);
    tiles[i] = tile;
    if (tile == nullptr) continue;
    tile->Refresh();
    AddToEnd(tile);
  }
}

TileShuffler::~TileShuffler() {
  random.reset();
  RemoveAll();
  for (Tile*& tile : tiles) {
    delete tile;
    tile = nullptr;
  }
}

Tile* TileShuffler::TileAt(int32_t index) const { return static_cast<Tile*>(At(index)); }

int32_t TileShuffler::GatherTiles(int32_t hide) {
  kivList* lists[2] = {game->GetLayout(), game->GetRemoved()};
  for (kivList* list : lists) {
    while (list != nullptr && list->Size() > 0) {
      auto* tile = static_cast<Tile*>(list->At(0));
      list->Remove(tile);
      tile->ClearPlaced();
      AddToFront(tile);
      if (hide) tile->Hide();
    }
  }
  // Faces return by position, not to the tile that had them: the gather has changed the order, but
  // the 144 saved faces still go one to each tile.
  if (restoreFaces)
    for (int32_t i = 0; i < kTiles && i < Size(); ++i) TileAt(i)->SetFace(savedFaces[i]);
  const int32_t set = game->GetTileSet();
  for (int32_t i = 0; i < Size(); ++i) TileAt(i)->tileSet = set;
  restoreFaces = 0;
  return 1;
}

// Two passes swap each of the first n positions with a drawn one; tiles move with their faces, and
// tiles beyond the layout's share stay put.
void TileShuffler::Mix(int32_t n) {
  for (int32_t i = 0; i < 2 * n; ++i) {
    const int32_t p = i % n;
    const auto r = static_cast<int32_t>(random->Next(static_cast<uint32_t>(n - 1)));
    Tile* a = TileAt(p);
    Tile* b = TileAt(r);
    SetAt(p, b);
    SetAt(r, a);
  }
}

int32_t TileShuffler::Deal(int32_t n) {
  GatherTiles(1);
  if (BoardRoom* room = CurrentBoardRoom(); room != nullptr && room->sound)
    room->sound->Play(game->GetTileSet() == 1 ? mjart::kSoundDealEgyptian : mjart::kSoundDeal);
  if (n > kTiles) n = kTiles;
  if (n > 0 && n < kTiles && Size() == kTiles) {
    restoreFaces = 1;
    const int32_t kinds = n / 4;
    // Stepping by four keeps kinds whole. With n = 72, a draw of 18 gives base 72 and faces 72 to
    // 143.
    const int32_t base = 4 * ::GetRandom((kTiles - n) / 4 + 1);
    const bool easy = mjlayout::SameName(game->GetLayoutName(), "Easy");
    for (int32_t i = 0; i < kTiles; ++i) savedFaces[i] = TileAt(i)->GetFace();
    // Only the positions the layout takes get new faces; the rest keep the
    // faces they carry, so no tile ever holds a face above 143.
    for (int32_t i = 0; i < n; ++i) {
      int32_t f = base + i;
      // With n = 48, kinds is 12, so each easy face is dealt four times.
      if (easy) f = kinds > 0 && i % kinds < 12 ? kEasyFaces[i % kinds] : kEasyFaces[11];
      TileAt(i)->SetFace(f);
    }
  }
  if (n >= 2 && n <= Size()) Mix(n);
  for (int32_t i = 0; i < kTiles; ++i) {
    Tile* tile = TileAt(i);
    dealtFaces[i] = tile != nullptr ? tile->GetFace() : i;
  }
  return 1;
}

void TileShuffler::Replay() {
  // The gather gives back the full set a partial deal overwrote; the deal
  // given again overwrites it once more, so the next gather must too.
  const bool partial = restoreFaces != 0;
  GatherTiles(1);
  SetFaces(dealtFaces);
  if (HoldsEveryFace()) return;
  // savedFaces still holds what the deal set aside, because a gather clears just the flag.
  if (partial)
    restoreFaces = 1;
  else
    RebuildFacesAtNextGather();
}

void TileShuffler::SetFaces(const int32_t* faces) {
  for (int32_t i = 0; i < Size() && i < kTiles; ++i) {
    const int32_t f = faces[i];
    TileAt(i)->SetFace(f >= 0 && f < kTiles ? f : i);
  }
}

// Looks through the owned array, not the pool list, so tiles on the table count too.
bool TileShuffler::HoldsEveryFace() const {
  bool seen[kTiles] = {};
  for (Tile* tile : tiles) {
    if (tile == nullptr) return false;
    const int32_t f = tile->GetFace();
    if (f < 0 || f >= kTiles || seen[f]) return false;
    seen[f] = true;
  }
  return true;
}

void TileShuffler::RebuildFacesAtNextGather() {
  restoreFaces = 1;
  for (int32_t i = 0; i < kTiles; ++i) savedFaces[i] = i;
}
