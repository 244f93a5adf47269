// A game's deal: the layout file read for its tile count, the pool dealt
// (or the last deal given again) and the layout placed from the pool.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

class TileLayout;
class TileShuffler;

// How often a fresh deal without any free pair is dealt again.
constexpr int32_t kDealAttempts = 25;

// Deals and places the layout at `path` (relative, without ".grd"). With
// `replay` the pool's last deal is given again, as it was. A fresh deal
// that leaves no free pair is dealt again (at most kDealAttempts deals),
// so a game starts with a match whenever the layout's shape allows one.
// Returns the number of tiles the file holds, or -1 when it cannot be read.
int32_t DealLayout(TileShuffler& pool, TileLayout& layout, const std::string& path, bool replay);
