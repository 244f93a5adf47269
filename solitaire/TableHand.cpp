/*
 * Serves the table-driven games in two steps: a factory turns a game number into that game's pile
 * class, and the pile's layout later finds its row by game number and index.
 */
#include "solitaire/TableHand.h"

#include "solitaire/SolLayouts.h"
#include "solitaire/SolPiles100.h"
#include "solitaire/SolPiles110.h"

void TableHand::Layout(int32_t index) {
  PileRow entry;
  // The row is used only when the lookup succeeds.
  if (GetPileRow(tableGame, index, entry)) ApplyPileRow(*this, index, entry);
}

namespace {

// T needs a default constructor, so each class supplies its own game number.
template <typename T>
std::unique_ptr<SolHand> Make() {
  return std::unique_ptr<SolHand>(new T());
}

}  // namespace

// The number here picks only the class. Layout uses the number that class gave TableHand, so the
// two must agree.
std::unique_ptr<SolHand> MakeTablePile(int32_t game) {
  switch (game) {
    case 100:
      return Make<AcesUpHand>();
    case 101:
      return Make<BakersHand>();
    case 102:
      return Make<BelCastleHand>();
    case 103:
      return Make<BowlingHand>();
    case 104:
      return Make<BristolHand>();
    case 105:
      return Make<CalcHand>();
    case 106:
      return Make<CanfieldHand>();
    case 107:
      return Make<CribSquareHand>();
    case 108:
      return Make<EagleHand>();
    case 109:
      return Make<EightHand>();
    case 110:
      return Make<EliminatorHand>();
    case 111:
      return Make<FlowerHand>();
    case 112:
      return Make<FortressHand>();
    case 113:
      return Make<FreeCellHand>();
    case 114:
      return Make<GapsHand>();
    case 115:
      return Make<GolfHand>();
    case 116:
      return Make<KlonHand>();
    case 117:
      return Make<LaBelleHand>();
    case 118:
      return Make<NestorHand>();
    case 119:
      return Make<PenguinHand>();
    default:
      return nullptr;
  }
}
