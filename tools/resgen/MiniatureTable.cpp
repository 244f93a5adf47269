/*
 * Paints a small felt and lays scaled cards on it in the order of the calls, so later cards cover
 * earlier ones. The constructor loads the card back once, while each face is fetched from the
 * resource set when it is drawn, so that set has to outlive the table. Finish comes last and turns
 * the canvas into a dithered sprite.
 */
#include "tools/resgen/MiniatureTable.h"

#include <cairo.h>

#include "tools/resgen/ImageEffects.h"
#include "tools/resgen/ProducedPicture.h"

namespace resgen {
namespace {

constexpr int kPageX = 310, kPageY = 46;  // where the page shows its picture
constexpr uint32_t kFirstBackView = 27001;
constexpr uint32_t kFirstFaceView = 2800;  // 13 a suit, from the ace

}  // namespace

MiniatureTable::MiniatureTable(const ResourceSet& set, MiniatureFelt felt, double cardWidth,
                               double cardHeight)
    : set_(set), canvas_(kWidth, kHeight), cardWidth_(cardWidth), cardHeight_(cardHeight) {
  canvas_.RoundedRectPath(0.5, 0.5, kWidth - 1, kHeight - 1, 5);
  canvas_.FillRadial(kWidth / 2.0, kHeight / 2.0, 10, 150, {{0, felt.middle}, {1, felt.edge}},
                     true);
  canvas_.Stroke(felt.rim, 1);
  back_ = ProducedPicture(set_, kFirstBackView);
}

void MiniatureTable::Back(double x, double y) {
  DrawScaled(canvas_, back_, x, y, cardWidth_, cardHeight_);
}

void MiniatureTable::Backs(int count, double x, double y, double dx, double dy) {
  for (int i = 0; i < count; ++i) Back(x + dx * i, y + dy * i);
}

void MiniatureTable::Face(MiniatureCard card, double x, double y) {
  // Each suit's pictures start with the ace, so a high ace becomes rank 1: hearts 14 gives 2800 +
  // 39 + 0 = 2839.
  const int rank = card.rank == 14 ? 1 : card.rank;
  const Image face = ProducedPicture(set_, kFirstFaceView + 13 * card.suit + rank - 1);
  DrawScaled(canvas_, face, x, y, cardWidth_, cardHeight_);
}

void MiniatureTable::Fan(std::initializer_list<MiniatureCard> cards, double x, double y,
                         double dx) {
  for (const MiniatureCard& card : cards) {
    Face(card, x, y);
    x += dx;
  }
}

Sprite MiniatureTable::Finish(uint32_t seed) {
  // Drops a path left over from drawing through Surface().
  cairo_new_path(canvas_.Cr());
  Image image = canvas_.ToImage();
  DitherTo15Bit(image, seed);
  return Sprite::Single(image, kPageX, kPageY);
}

}  // namespace resgen
