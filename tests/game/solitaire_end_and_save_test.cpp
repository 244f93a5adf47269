// The end of a Klondike game and its saved games on the whole program
// (every part installed): one player's profile in an empty user folder, a
// stacked deal, the moves made with the mouse and the menu commands sent
// as the window's command messages. Save As writes the header and
// Klondike's record; after a move, Revert brings the saved table back; a
// damaged file is refused with a message and changes nothing; the won
// game shows the win animation and the standings, and the profile counts
// one game played and won, however often Current Standings is asked.
//
// Set VARDEK_SHOTS to a folder to keep pictures of the table and dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/parts/InstallGame.h"
#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/kivText.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"
#include "solitaire/SolStandings.h"
#include "tests/solitaire/klondike_world.h"

namespace {

// The saved-game controller's messages, recorded instead of shown.
struct Box {
  std::string text, caption;
};
std::vector<Box> gBoxes;
int32_t RecordBox(const char* text, const char* caption, uint32_t) {
  gBoxes.push_back({text != nullptr ? text : "", caption != nullptr ? caption : ""});
  return plat::IDOK;
}

constexpr int32_t kStandingsCommand = 40185;
constexpr const char* kDamaged =
    "This saved game is damaged or belongs to another game and cannot be opened.";

class SolitaireEndAndSaveTest : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    InstallGame();
    KlondikeWorld::SetUp();
    Game::SetGettingStartedOpener(nullptr);  // nothing covers the table
    gBoxes.clear();
    BoardSave::SetMessageFunction(&RecordBox);
    ASSERT_FALSE(HasProfileFiles());
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName("Ann");
    record.picture = 3;
    ASSERT_TRUE(game->SignInProfile(record, "user0.log"));
    ASSERT_EQ(game->SaveUserProfile(), 1);
    Stack(soltest::WinningLayout());
    EnterAndDeal();
  }
  void TearDown() override {
    KlondikeWorld::TearDown();
    BoardRoom::SetBoardSaveFactory(nullptr);
    BoardSave::SetMessageFunction(nullptr);
  }
  // No player's profile exists before this one.
  bool HasProfileFiles() const {
    for (const auto& entry : std::filesystem::directory_iterator(folders.User())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("user", 0) == 0) return true;
    }
    return false;
  }
  BoardSave* Controller() const {
    RoomSol* room = CurrentRoomSol();
    return room != nullptr ? dynamic_cast<BoardSave*>(room->boardSave.get()) : nullptr;
  }
  SolStandingsDialog* Standings() const {
    return dynamic_cast<SolStandingsDialog*>(K() != nullptr ? K()->standingsDialog : nullptr);
  }
  std::string SavedPath(const std::string& name) const { return folders.User() + "/user0/" + name; }
  std::vector<uint8_t> ReadFile(const std::string& name) const {
    std::ifstream in(SavedPath(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(SavedPath(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<int32_t> Codes(int32_t pile) const {
    std::vector<int32_t> codes;
    for (int32_t i = 0; i < P(pile)->Size(); ++i) codes.push_back(P(pile)->CardAt(i)->GetCode());
    return codes;
  }
  uint32_t StoredStatistics() const {
    UserProfile stored;
    std::string bytes = folders.ReadUserFile("user0.log");
    if (!stored.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) return 0;
    return static_cast<uint32_t>(GameBlockI32(stored, 0, 200 + 4 * (Klondike::kNumber - 100)));
  }
  void PlayToTheWin() {
    for (const auto& [column, count] : soltest::WinningColumnOrder()) {
      for (int32_t i = 0; i < count && P(column)->Size() > 0; ++i)
        RightClick(P(column)->GetTopCard());
    }
    for (int32_t turn = 0; turn < 8; ++turn) {
      if (P(Klondike::kWaste)->Size() == 0) ClickStock();
      for (int32_t i = 0; i < 3 && P(Klondike::kWaste)->Size() > 0; ++i)
        RightClick(P(Klondike::kWaste)->GetTopCard());
    }
  }
};

// The player's seat is only a spot to click in solitaire: a saved game
// brought back shows no portrait at the bottom right, and the spot still
// opens the Players dialog.
TEST_F(SolitaireEndAndSaveTest, AnOpenedGameShowsNoPortrait) {
  BoardCharacter* player = K()->GetPlayer(0);
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->IsFigureShown());
  Command(kCmdSaveGameAs);
  ASSERT_NE(Controller(), nullptr);
  SaveRestoreDialog* dialog = Controller()->GetDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->fileNameBox->SetText("Seat");
  dialog->OkClicked();
  Frames(2);
  RightClick(P(3)->GetTopCard());
  Command(kCmdRevertGame, 1);
  ASSERT_TRUE(RunUntilIdle(60));
  Frames(30);
  EXPECT_FALSE(K()->GetPlayer(0)->IsFigureShown());
  EXPECT_TRUE(K()->GetPlayer(0)->GetChanger()->IsShown());
}

TEST_F(SolitaireEndAndSaveTest, SaveRevertARefusedFileAndTheWinCountedOnce) {
  // The clubs go home, then Save As names the game.
  for (int32_t i = 0; i < 4; ++i) RightClick(P(3)->GetTopCard());
  ASSERT_EQ(K()->foundationCount, 4);
  Command(kCmdSaveGameAs);
  ASSERT_NE(Controller(), nullptr);
  SaveRestoreDialog* dialog = Controller()->GetDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->fileNameBox->SetText("Clubs home");
  dialog->OkClicked();
  Frames(2);
  const std::vector<uint8_t> file = ReadFile("sol0.sav");
  ASSERT_EQ(file.size(), savedgame::kHeaderSize + Klondike::kRecordSize);
  EXPECT_EQ(file.size(), 97579u + 1584u);
  EXPECT_EQ(file[0], Klondike::kNumber);
  EXPECT_EQ(file[savedgame::kHeaderSize + Klondike::kGameNumberByte], Klondike::kNumber);
  EXPECT_STREQ(reinterpret_cast<const char*>(&file[5]), "Ann");

  // A move, then Revert (asked and answered Yes) brings the saved table back.
  const std::vector<int32_t> column4 = Codes(4);
  RightClick(P(4)->GetTopCard());
  ASSERT_EQ(K()->foundationCount, 5);
  Command(kCmdRevertGame, 1);
  ASSERT_TRUE(RunUntilIdle(60));
  EXPECT_EQ(K()->foundationCount, 4);
  EXPECT_EQ(Codes(4), column4);
  EXPECT_EQ(P(7)->Size(), 4);
  EXPECT_EQ(K()->deck->moveCounter, 0);
  EXPECT_TRUE(gBoxes.empty());
  Shot("solitaire_reverted");

  // A damaged file (a pile byte past the deck) is refused: told, unchanged.
  std::vector<uint8_t> damaged = file;
  damaged[savedgame::kHeaderSize + 52] = 77;
  WriteFile("sol0.sav", damaged);
  RightClick(P(4)->GetTopCard());
  ASSERT_EQ(K()->foundationCount, 5);
  Command(kCmdRevertGame, 1);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text, kDamaged);
  EXPECT_EQ(gBoxes[0].caption, "File Error");
  RunUntilIdle(60);
  EXPECT_EQ(K()->foundationCount, 5);
  EXPECT_EQ(P(4)->Size(), 4);

  // The rest of the deal goes home: the win animation, then "Winner".
  ASSERT_EQ(CurrentRoomSol()->winAnimation, nullptr);
  PlayToTheWin();
  ASSERT_TRUE(K()->IsWon());
  for (int32_t i = 0; i < 3000 && Standings() == nullptr; ++i) Frame();
  // The animation was made when the win started it, and has run its course.
  ASSERT_NE(CurrentRoomSol()->winAnimation, nullptr);
  EXPECT_FALSE(CurrentRoomSol()->winAnimation->IsRunning());
  ASSERT_NE(Standings(), nullptr);
  Frames(2);
  Shot("solitaire_standings");
  EXPECT_STREQ(Standings()->GetTitle()->GetText(), "Winner");
  EXPECT_STREQ(Standings()->GetNameText()->GetText(), "Ann");
  EXPECT_STREQ(Standings()->GetScoreText()->GetText(), "52");
  const uint32_t oneWon = 1u << 16 | 1u;
  EXPECT_EQ(solstats::ReadWord(Klondike::kNumber), oneWon);
  EXPECT_EQ(StoredStatistics(), oneWon);

  // Current Standings twice: the same standings, the game counted once.
  Command(kStandingsCommand);
  Command(kStandingsCommand);
  ASSERT_NE(Standings(), nullptr);
  EXPECT_STREQ(Standings()->GetTitle()->GetText(), "Winner");
  EXPECT_EQ(solstats::ReadWord(Klondike::kNumber), oneWon);
  EXPECT_EQ(StoredStatistics(), oneWon);

  // OK deals a new game; the statistics stay.
  Standings()->GetOkButton()->DoClick(0);
  ASSERT_TRUE(RunUntilIdle(3000));
  EXPECT_EQ(Standings(), nullptr);
  EXPECT_EQ(P(6)->Size(), 7);
  EXPECT_EQ(solstats::ReadWord(Klondike::kNumber), oneWon);
}

// Saved games that cannot be read do not vanish without a word: the Open
// dialog says once which they are (a damaged header, a folder standing
// under a saved game's name), lists the good one, and leaves them be.
TEST_F(SolitaireEndAndSaveTest, TheOpenDialogTellsOnceWhichSavedGamesCannotBeRead) {
  Command(kCmdSaveGameAs);
  ASSERT_NE(Controller()->GetDialog(), nullptr);
  Controller()->GetDialog()->fileNameBox->SetText("Good");
  Controller()->GetDialog()->OkClicked();
  Frames(2);
  std::vector<uint8_t> bad = ReadFile("sol0.sav");
  ASSERT_FALSE(bad.empty());
  bad[1] = 7;  // seat 0 of no kind there is
  WriteFile("sol1.sav", bad);
  std::filesystem::create_directories(SavedPath("sol2.sav"));
  for (int32_t opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    gBoxes.clear();
    Command(kCmdOpenGame, K()->IsUnplayed() ? 0 : 1);
    SaveRestoreDialog* dialog = Controller()->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->list->GetCount(), 1);
    if (opening == 0) {
      ASSERT_EQ(gBoxes.size(), 1u);
      EXPECT_EQ(gBoxes[0].caption, "Open Game");
      EXPECT_NE(gBoxes[0].text.find("\n\nsol1.sav\nsol2.sav\n"), std::string::npos)
          << gBoxes[0].text;
    } else {
      EXPECT_TRUE(gBoxes.empty());  // told once
    }
    dialog->CancelClicked();
    Frames(2);
  }
  EXPECT_EQ(ReadFile("sol1.sav"), bad);
  EXPECT_TRUE(std::filesystem::is_directory(SavedPath("sol2.sav")));
}

}  // namespace
