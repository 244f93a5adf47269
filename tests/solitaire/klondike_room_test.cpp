// Klondike in the solitaire room, driven through the headless backend: the
// deal, drags (a King to an empty column, a refused drop, a run, a drag off
// the game area), the right-button move home, the stock and undo, and the
// change of game inside the room.
#include <gtest/gtest.h>

#include "engine/List.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "engine/kiv/kivGame.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "shell/cards/CardShuffle.h"
#include "shell/login/LoginDialog.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolGameTable.h"
#include "tests/solitaire/klondike_world.h"

namespace {

using soltest::CardId;
using soltest::KlondikeLayout;
using soltest::kClubs;
using soltest::kDiamonds;
using soltest::kHearts;
using soltest::kSpades;

// A deal with a move of every kind on its top cards: H5 onto C6 empties
// column 0 for the King of diamonds, C6 and H5 go together onto D7, S9
// fits nowhere, SA goes home.
KlondikeLayout MovesLayout() {
  KlondikeLayout l;
  l.columns[0] = {{5, kHearts}};
  l.columns[1] = {{2, kDiamonds}, {6, kClubs}};
  l.columns[2] = {{3, kDiamonds}, {4, kDiamonds}, {13, kDiamonds}};
  l.columns[3] = {{2, kHearts}, {3, kHearts}, {4, kHearts}, {9, kSpades}};
  l.columns[4] = {{10, kClubs}, {11, kClubs}, {12, kClubs}, {13, kClubs}, {8, kHearts}};
  l.columns[5] = {{2, kClubs}, {3, kClubs}, {4, kClubs}, {5, kClubs}, {6, kDiamonds}, {7, kDiamonds}};
  l.columns[6] = {{2, kSpades},  {3, kSpades}, {4, kSpades}, {5, kSpades},
                  {6, kSpades},  {7, kSpades}, {1, kSpades}};
  l.stock = {{13, kHearts}, {12, kHearts}, {1, kClubs}};
  return l;
}

class KlondikeRoom : public soltest::KlondikeWorld {
 protected:
  // The window title ends with the game's name.
  bool TitleNames(const std::string& name) const {
    const std::string& title = Backend().Title();
    const std::string tail = " - " + name;
    return title.size() >= tail.size() && title.compare(title.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(KlondikeRoom, DealsOneToSevenCardsWithOnlyTheTopFaceUp) {
  EnterAndDeal();
  ASSERT_NE(K(), nullptr);
  EXPECT_TRUE(TitleNames("Klondike")) << Backend().Title();
  EXPECT_EQ(RoomSol::GetGameNumber(), 116);
  for (int32_t c = 0; c < 7; ++c) {
    SCOPED_TRACE(c);
    ASSERT_EQ(P(c)->Size(), c + 1);
    for (int32_t i = 0; i <= c; ++i) {
      SolCard* card = P(c)->CardAt(i);
      EXPECT_EQ(card->IsFaceUp(), i == c ? 1 : 0);
      EXPECT_TRUE(card->IsShown());
      EXPECT_EQ(card->GetX(), P(c)->homeX);
      EXPECT_EQ(card->GetY(), 18 + 17 * i);
    }
  }
  for (int32_t f = 7; f < 12; ++f) EXPECT_EQ(P(f)->Size(), 0);
  EXPECT_EQ(K()->stock->GetCount(), 24);
  EXPECT_EQ(K()->stock->GetDrawCount(), 3);
  EXPECT_TRUE(K()->stock->IsShown());
  EXPECT_EQ(K()->deck->GetNextCard(), 23);
  EXPECT_TRUE(K()->IsUnplayed());
  EXPECT_EQ(K()->dealing, 0);
  EXPECT_GT(K()->startTick, 0);
  EXPECT_TRUE(K()->GetUndoButton()->IsShown());
  EXPECT_TRUE(K()->GetResignButton()->IsShown());
  EXPECT_FALSE(K()->GetResetButton()->IsShown());
}

TEST_F(KlondikeRoom, TheDealTakesTheDeckFromTheTopInColumnRounds) {
  EnterAndDeal();
  // An independent count of the deal order: card i of the deal is deck
  // index 51 - i; the rounds run 0-6, 1-6, ..., 6.
  const auto slots = soltest::DealSlots();
  for (size_t c = 0; c < 7; ++c) {
    for (size_t k = 0; k < slots[c].size(); ++k)
      EXPECT_EQ(P(static_cast<int32_t>(c))->CardAt(static_cast<int32_t>(k)),
                K()->deck->SolCardAt(slots[c][k]))
          << c << "/" << k;
  }
}

TEST_F(KlondikeRoom, TheDealTakesAFramePerCardAndEndsIdle) {
  game->profile.gameSpeed = 4;
  Enter(kRoomSolitaire);
  int32_t frames = 0;
  while (ScriptState() != 3 && frames < 4000) {
    Frame();
    ++frames;
  }
  // 10 ticks of waiting, then each of the 28 cards wakes the deal once.
  EXPECT_GE(frames, 10 + 28);
  EXPECT_FALSE(K()->IsBusy());
  for (int32_t c = 0; c < 7; ++c) EXPECT_EQ(P(c)->Size(), c + 1);
}

TEST_F(KlondikeRoom, DragsMoveCardsAndRunsAndRefusedDropsReturn) {
  Stack(MovesLayout());
  EnterAndDeal();
  SolCard* h5 = P(0)->GetTopCard();
  SolCard* c6 = P(1)->GetTopCard();
  SolCard* dk = P(2)->GetTopCard();
  SolCard* s9 = P(3)->GetTopCard();
  SolCard* d7 = P(5)->GetTopCard();
  ASSERT_EQ(h5->GetRank(), 5);

  // A refused drop: a black nine on the black ace goes back.
  const int32_t s9x = s9->GetX(), s9y = s9->GetY(), s9p = s9->GetPriority();
  DragToPile(s9, P(6));
  EXPECT_EQ(s9->GetPile(), P(3));
  EXPECT_EQ(s9->GetX(), s9x);
  EXPECT_EQ(s9->GetY(), s9y);
  EXPECT_EQ(s9->GetPriority(), s9p);
  EXPECT_EQ(K()->deck->moveCounter, 0);

  // The five onto the six empties column 0; the card under the six stays.
  DragToPile(h5, P(1));
  EXPECT_EQ(h5->GetPile(), P(1));
  EXPECT_EQ(h5->GetY(), c6->GetY() + 17);
  EXPECT_EQ(P(0)->Size(), 0);
  EXPECT_FALSE(K()->IsUnplayed());

  // Only a King fills it: the King of diamonds, uncovering the four.
  DragToPile(dk, P(0));
  EXPECT_EQ(dk->GetPile(), P(0));
  EXPECT_EQ(dk->GetX(), 140);
  EXPECT_EQ(dk->GetY(), 18);
  EXPECT_TRUE(P(2)->GetTopCard()->IsFaceUp());

  // The six carries the five onto the red seven.
  DragToPile(c6, P(5));
  EXPECT_EQ(c6->GetPile(), P(5));
  EXPECT_EQ(h5->GetPile(), P(5));
  EXPECT_EQ(c6->GetY(), d7->GetY() + 17);
  EXPECT_EQ(h5->GetY(), d7->GetY() + 34);
  EXPECT_EQ(P(1)->Size(), 1);
  EXPECT_EQ(K()->deck->moveCounter, 3);

  // One undo brings the run back as it was.
  K()->UndoMove();
  EXPECT_EQ(c6->GetPile(), P(1));
  EXPECT_EQ(h5->GetPile(), P(1));
  EXPECT_EQ(h5->GetY(), c6->GetY() + 17);
  EXPECT_EQ(P(5)->GetTopCard(), d7);
}

TEST_F(KlondikeRoom, ADragThatLeavesTheGameAreaEndsAtOnce) {
  Stack(MovesLayout());
  EnterAndDeal();
  SolCard* h8 = P(4)->GetTopCard();
  const int32_t x = h8->GetX(), y = h8->GetY();
  Press(x + 10, y + 5);
  MoveTo(300, 420);
  Shot("klondike_drag_low");
  EXPECT_EQ(h8->IsDragging(), 1);
  EXPECT_EQ(h8->GetX(), 290);
  MoveTo(300, 500);  // below the game area
  EXPECT_EQ(h8->IsDragging(), 0);
  EXPECT_EQ(K()->cardInMotion, 0);
  EXPECT_EQ(h8->GetX(), x);
  EXPECT_EQ(h8->GetY(), y);
  Release(300, 500);
  EXPECT_EQ(h8->GetPile(), P(4));
}

TEST_F(KlondikeRoom, RightButtonSendsTheAceHome) {
  Stack(MovesLayout());
  EnterAndDeal();
  SolCard* ace = P(6)->GetTopCard();
  RightClick(ace);
  EXPECT_EQ(ace->GetPile(), P(7));
  EXPECT_EQ(ace->GetX(), 73);
  EXPECT_EQ(ace->GetY(), 18);
  EXPECT_EQ(K()->GetScore(), 1);
  EXPECT_TRUE(P(6)->GetTopCard()->IsFaceUp());  // the seven under it turned up
  // A card nothing takes stays.
  SolCard* s9 = P(3)->GetTopCard();
  RightClick(s9);
  EXPECT_EQ(s9->GetPile(), P(3));
}

TEST_F(KlondikeRoom, RightButtonFliesAtGameSpeed) {
  Stack(MovesLayout());
  EnterAndDeal();
  game->profile.gameSpeed = 2;
  SolCard* ace = P(6)->GetTopCard();
  Send(plat::MsgKind::RButtonDown, ace->GetX() + 10, ace->GetY() + 5, plat::kModRightButton);
  EXPECT_NE(ace->GetMotion(), nullptr);
  EXPECT_EQ(ace->GetPriority(), solfw::kFlightPriority);
  EXPECT_EQ(K()->cardInMotion, 1);
  EXPECT_EQ(K()->GetAutoMoveCard(), ace);
  ASSERT_TRUE(RunUntilIdle(600));
  EXPECT_EQ(ace->GetPile(), P(7));
  EXPECT_EQ(ace->GetX(), 73);
}

TEST_F(KlondikeRoom, ThreeCardsFromTheStockAndOneUndoPutsThemBack) {
  Stack(MovesLayout());
  EnterAndDeal();
  ClickStock();
  SolHand* waste = P(11);
  ASSERT_EQ(waste->Size(), 3);
  EXPECT_EQ(K()->stock->GetCount(), 21);
  // Turned in order: the last of the three on top.
  EXPECT_EQ(waste->GetTopCard()->GetRank(), 1);
  EXPECT_EQ(waste->GetTopCard()->GetSuit(), kClubs);
  EXPECT_EQ(waste->GetTopCard()->GetX(), 245);
  EXPECT_EQ(K()->deck->moveCounter, 1);
  // Undo through the button.
  K()->GetUndoButton()->DoClick(0);
  EXPECT_EQ(waste->Size(), 0);
  EXPECT_EQ(K()->stock->GetCount(), 24);
  EXPECT_EQ(K()->deck->moveCounter, 0);
  for (int32_t i = 0; i < 3; ++i) {
    SolCard* card = K()->deck->SolCardAt(23 - i);
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(card->GetPile(), nullptr);
  }
  const plat::MenuItem* undo = Backend().MenuItemFor(kUndoCommand);
  ASSERT_NE(undo, nullptr);
  EXPECT_TRUE(undo->grayed);
  // The same three come again.
  ClickStock();
  EXPECT_EQ(waste->Size(), 3);
  EXPECT_EQ(waste->GetTopCard()->GetRank(), 1);
}

TEST_F(KlondikeRoom, AnEmptyStockOffersTheRedealAndUndoRestoresTheWasteOrder) {
  EnterAndDeal();
  for (int32_t i = 0; i < 8; ++i) ClickStock();
  SolHand* waste = P(11);
  EXPECT_EQ(K()->stock->GetCount(), 0);
  EXPECT_FALSE(K()->stock->IsShown());
  ASSERT_EQ(waste->Size(), 24);
  ASSERT_TRUE(K()->GetResetButton()->IsShown());
  Frames(2);
  Shot("klondike_redeal");
  std::vector<SolCard*> before;
  for (int32_t i = 0; i < waste->Size(); ++i) before.push_back(waste->CardAt(i));
  K()->GetResetButton()->DoClick(0);
  EXPECT_EQ(waste->Size(), 0);
  EXPECT_EQ(K()->stock->GetCount(), 24);
  EXPECT_FALSE(K()->GetResetButton()->IsShown());
  K()->UndoMove();
  ASSERT_EQ(waste->Size(), 24);
  for (int32_t i = 0; i < waste->Size(); ++i) EXPECT_EQ(waste->CardAt(i), before[i]) << i;
  EXPECT_EQ(K()->stock->GetCount(), 0);
}

TEST_F(KlondikeRoom, RequestingTheRoomInsideItSwitchesTheGameInPlace) {
  EnterAndDeal();
  kivRoom* room = game->GetRoom();
  Solitaire_Game* first = CurrentSolGame();
  RoomSol::SetGameNumber(100);
  game->RequestRoom(kRoomSolitaire);
  EXPECT_EQ(game->GetRoom(), room);
  EXPECT_NE(CurrentSolGame(), first);
  EXPECT_EQ(CurrentSolGame()->GetGameNumber(), 100);
  EXPECT_TRUE(TitleNames("Aces Up")) << Backend().Title();
  const plat::MenuItem* about = Backend().MenuItemFor(solfw::kAboutCommand);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text, "&About Aces Up ");
  EXPECT_EQ(GameBlockI32(game->profile, 0, 400), 100);
  Frames(30);  // the new game deals in the same room
  EXPECT_EQ(game->GetRoom(), room);
  // Back to Klondike, dealt again in the same room.
  RoomSol::SetGameNumber(116);
  game->RequestRoom(kRoomSolitaire);
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(game->GetRoom(), room);
  ASSERT_NE(K(), nullptr);
  EXPECT_EQ(P(6)->Size(), 7);
  EXPECT_TRUE(TitleNames("Klondike")) << Backend().Title();
}

TEST_F(KlondikeRoom, AStoredLastGameOutsideTheTableStartsAcesUp) {
  const int32_t stored[] = {0, 99, 150, -5};
  for (int32_t number : stored) {
    SCOPED_TRACE(number);
    uint8_t block[404] = {};
    block[400] = static_cast<uint8_t>(number & 0xFF);
    block[401] = static_cast<uint8_t>((number >> 8) & 0xFF);
    block[402] = block[403] = number < 0 ? 0xFF : 0;
    SetProfileGameBlock(0, game->profile, block, sizeof block);
    RoomSol::SetGameNumber(-1);
    RoomSol room;
    EXPECT_EQ(RoomSol::GetGameNumber(), 100);
    EXPECT_STREQ(RoomSol::GetGameName(), "Aces Up");
  }
}

TEST_F(KlondikeRoom, EveryPictureAndSoundTheRoomUsesIsBuilt) {
  EnterAndDeal();
  RightClick(P(6)->GetTopCard());
  for (int32_t i = 0; i < 8; ++i) ClickStock();  // the redeal button shows
  K()->UndoMove();
  Frames(10);
  std::vector<std::string> missing;
  List& cache = app->resourceManager->Cache();
  for (Object* item = cache.First(); item; item = cache.Next()) {
    auto* node = static_cast<ResourceNode*>(item);
    if (!node->resource || !node->resource->GetData() || node->resource->GetSize() <= 0)
      missing.push_back(std::to_string(node->type) + "/" + std::to_string(node->number));
  }
  EXPECT_EQ(missing, std::vector<std::string>());
}

TEST_F(KlondikeRoom, ThePlayersSeatPageHidesTheSkillLevel) {
  EnterAndDeal();
  auto* dialog = new LoginDialog(0, 1);
  dialog->SetMode(LoginDialog::kComputerBit);
  gLoginDialog = dialog;
  dialog->ShowPage();
  ASSERT_TRUE(dialog->GetSkillGroup()->IsShown());
  auto* room = dynamic_cast<RoomSol*>(game->GetRoom());
  ASSERT_NE(room, nullptr);
  room->ShowSeatSettings(0);  // the player's seat: a person
  EXPECT_FALSE(dialog->GetSkillGroup()->IsShown());
  EXPECT_FALSE(dialog->GetPieceNote()->IsShown());
  delete dialog;
  EXPECT_EQ(gLoginDialog, nullptr);
  room->ShowSeatSettings(0);  // no dialog: nothing happens
}

TEST(SolGameTableTest, NamesAndCommands) {
  struct Row {
    int32_t number;
    const char* name;
    int32_t command;
  };
  const Row rows[] = {{100, "Aces Up", 40116},  {113, "Four Free", 40145},
                      {116, "Klondike", 40131}, {123, "Seahaven Towers", 40155},
                      {130, "Fast 21", 40172},  {149, "Alhambra", 40230}};
  for (const Row& row : rows) {
    const SolGameInfo* info = FindSolGame(row.number);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->name, row.name);
    EXPECT_EQ(info->command, row.command);
    EXPECT_EQ(SolGameForCommand(row.command), row.number);
  }
  EXPECT_EQ(FindSolGame(99), nullptr);
  EXPECT_EQ(FindSolGame(150), nullptr);
  EXPECT_EQ(SolGameForCommand(12345), -1);
}

}  // namespace

namespace {

// The solitaire menu offers only the games the program can play: a game
// whose class is not built is greyed, every other one enabled.
TEST_F(KlondikeRoom, TheSolitaireMenuOffersOnlyPlayableGames) {
  EnterAndDeal();
  for (int32_t number = 100; number <= 149; ++number) {
    const SolGameInfo* info = FindSolGame(number);
    ASSERT_NE(info, nullptr);
    const plat::MenuItem* item = Backend().MenuItemFor(info->command);
    ASSERT_NE(item, nullptr) << info->name;
    EXPECT_EQ(item->grayed, info->make == nullptr) << info->name;
  }
}

}  // namespace
