// The card pictures in the built archive: every face of the four sets,
// every back and the pile pictures, at the size the pile layouts expect;
// and a Klondike table laid out from its pile table and drawn with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/TSprite.h"
#include "platform/Png.h"
#include "shell/cards/CardLook.h"
#include "solitaire/SolLayouts.h"
#include "solitaire/TableHand.h"
#include "tests/engine/controls_test_world.h"
#include "tests/solitaire/sol_test_world.h"

namespace {

class CardPictures : public ctltest::World {
 protected:
  struct Shape {
    int32_t cels = -1, width = 0, height = 0;
  };
  Shape SpriteShape(int32_t n) {
    Shape shape;
    Resource* r = app->resourceManager->Get(kResourceTexture, n);
    auto* s = dynamic_cast<TSprite*>(r);
    if (s != nullptr && s->GetLoopCount() > 0) {
      shape.cels = s->GetCelCount(0);
      shape.width = s->GetCelWidth(0, 0);
      shape.height = s->GetCelHeight(0, 0);
    }
    if (r != nullptr) app->resourceManager->Release(r);
    return shape;
  }
};

TEST_F(CardPictures, EveryFaceAndBackExistsAtCardSize) {
  std::vector<int32_t> views;
  for (int32_t set : kCardFaceSets) {
    for (int32_t i = 0; i < 52; ++i) views.push_back(set + i);
  }
  for (int32_t back = kFirstCardBack; back <= kLastCardBack; ++back) views.push_back(back);
  views.push_back(kExtraCardBack);
  for (int32_t view : views) {
    const Shape shape = SpriteShape(view);
    EXPECT_EQ(shape.cels, 1) << view;
    EXPECT_EQ(shape.width, 54) << view;
    EXPECT_EQ(shape.height, 76) << view;
  }
}

TEST_F(CardPictures, PilePicturesHaveTheirCels) {
  EXPECT_EQ(SpriteShape(SolHand::kOutlineView).cels, SolHand::kOutlineCels);
  for (int32_t view :
       {SolHand::kStackSmall, SolHand::kStackMedium, SolHand::kStackLarge, SolHand::kAltStackSmall,
        SolHand::kAltStackMedium, SolHand::kAltStackLarge, SolCard::kOverlayView}) {
    EXPECT_EQ(SpriteShape(view).cels, 1) << view;
  }
}

TEST_F(CardPictures, KlondikeTableDrawsItsCards) {
  soltest::TestTable table(116);
  gSolTable = &table;
  {
    Solitaire_Deck deck(116, 0);
    table.deck = &deck;
    for (int32_t i = 0; i < SolPileCount(116); ++i) {
      std::unique_ptr<SolHand> pile = MakeTablePile(116);
      pile->Layout(i);
      table.AddPile(std::move(pile));
    }
    deck.GetDeckRandom().Seed(3);
    deck.Shuffle();
    // The opening deal: column i gets i face-down cards and one face up.
    table.dealing = 1;
    for (int32_t column = 0; column < 7; ++column) {
      SolHand* pile = table.GetPile(column);
      for (int32_t k = 0; k <= column; ++k) {
        auto* card = static_cast<SolCard*>(deck.DealTopCard());
        pile->AddCard(card);
        card->SetPosition(pile->GetNextX(), pile->GetNextY());
        pile->StepForward();
        if (k == column) {
          card->ShowFace();
        } else {
          card->ShowBack();
        }
      }
    }
    table.dealing = 0;
    Repaint();
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < 480; ++y) {
      for (int32_t x = 0; x < 640; ++x) pixels.push_back(PixelAt(x, y));
    }
    plat::WritePng(std::string(VARDEK_DATA_DIR) + "/../klondike_deal.png", 640, 480, pixels.data());
    // Column 6: six backs (blue) and a face-up card whose paper is white.
    const uint32_t back = PixelAt(509 + 27, 18 + 8);
    EXPECT_GT(back & 0xFF, (back >> 16) & 0xFF);
    const uint32_t paper = PixelAt(509 + 50, 18 + 6 * 17 + 40);
    EXPECT_GE((paper >> 16) & 0xFF, 200u);
    EXPECT_GE(paper & 0xFF, 200u);
    table.ClearPiles();
  }
  gSolTable = nullptr;
}

}  // namespace
