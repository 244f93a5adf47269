// Pictures of the Mahjong tiles: each 32 x 42 with the ivory face at the
// top right and the tile's two-layer side (ivory over green) showing at
// the left and bottom, so stacked levels show their depth. Faces: the
// dots, bamboo and characters 1-9, the four winds, the three dragons, the
// four flowers and the four seasons, in the cel order the game uses.
#pragma once
#include "tools/resgen/Image.h"

namespace resgen {

// Cel 0-41 of the face pictures; the Egyptian set's are sandstone tiles
// over a lapis base with a gold band.
Image MahjongTileFace(int cel);
Image MahjongTileFaceEgyptian(int cel);
Image MahjongTileBackEgyptian();
// A tile without a face (its back, or the layout maker's placeholder).
Image MahjongTileBack();
Image MahjongTilePlaceholder();
// The overlay that marks a selected or shown tile.
Image MahjongTileHighlight();
// A Gravity Tiles tile, kind 0-4.
Image GravityTile(int kind);

}  // namespace resgen
