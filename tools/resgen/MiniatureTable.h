// A card table in miniature, the picture of a card game's Getting Started
// page: a felt with a rounded rim, drawn on with the game's own card backs
// and faces scaled down, and placed where the page shows its picture.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "tools/resgen/Canvas.h"
#include "tools/resgen/Image.h"
#include "tools/resgen/ResourceSet.h"
#include "tools/resgen/Sprite.h"

namespace resgen {

// The felt's colours: its middle, its edge and the rim's line.
struct MiniatureFelt {
  Color middle, edge, rim;
};

// A card on the miniature: suit (spades 0, clubs 1, diamonds 2, hearts 3)
// and rank (the ace as 1 or 14, the king 13).
struct MiniatureCard {
  int suit, rank;
};

class MiniatureTable {
 public:
  static constexpr int kWidth = 270, kHeight = 84;

  // The felt, with cards of `cardWidth` x `cardHeight` pixels.
  MiniatureTable(const ResourceSet& set, MiniatureFelt felt, double cardWidth, double cardHeight);

  // For what a game draws beside its cards.
  Canvas& Surface() { return canvas_; }

  // A card back at (x, y); `count` backs from there, each (dx, dy) further.
  void Back(double x, double y);
  void Backs(int count, double x, double y, double dx, double dy);
  // A card face up at (x, y).
  void Face(MiniatureCard card, double x, double y);
  // The player's fan: the cards from (x, y), each `dx` further right.
  void Fan(std::initializer_list<MiniatureCard> cards, double x, double y, double dx);

  // The finished picture, dithered with `seed` (its view number), at the
  // page's place for it.
  Sprite Finish(uint32_t seed);

 private:
  const ResourceSet& set_;
  Canvas canvas_;
  Image back_;
  double cardWidth_, cardHeight_;
};

}  // namespace resgen
