/*
 * Hands out one shared do-nothing game, built on first use.
 */
#include "mahjong/TileGame.h"

TileGame& TileGame::None() {
  static TileGame none;
  return none;
}
