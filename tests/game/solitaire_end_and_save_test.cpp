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
#include "solitaire/SolStandings.h"
#include "tests/solitaire/klondike_world.h"

namespace {

constexpr int32_t kStandingsCommand = 40185;
constexpr const char* kDamaged =
    "This saved game is damaged or belongs to another game and cannot be opened.";

class SolitaireEndAndSaveTest : public soltest::KlondikeWorld {
 protected:
  void SetUp() override {
    InstallGame();
    KlondikeWorld::SetUp();
    Game::SetGettingStartedOpener(nullptr);  // nothing covers the table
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
  }
  // No player's profile exists before this one.
  bool HasProfileFiles() const {
    for (const auto& entry : std::filesystem::directory_iterator(folders.User())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("user", 0) == 0) return true;
    }
    return false;
  }
  void Command(int32_t number) {
    plat::Message m;
    m.kind = plat::MsgKind::Command;
    m.param1 = static_cast<uint32_t>(number);
    Backend().QueueAt(Now(), m);
    Frames(3);
  }
  BoardSave* Controller() const {
    RoomSol* room = CurrentRoomSol();
    return room != nullptr ? dynamic_cast<BoardSave*>(room->boardSave.get()) : nullptr;
  }
  SolStandingsDialog* Standings() const {
    return dynamic_cast<SolStandingsDialog*>(K() != nullptr ? K()->standingsDialog : nullptr);
  }
  std::string SavedPath(const std::string& name) const {
    return folders.User() + "/user0/" + name;
  }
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
    while (K()->stock->GetCount() > 0 || P(Klondike::kWaste)->Size() > 0) {
      if (P(Klondike::kWaste)->Size() == 0) ClickStock();
      RightClick(P(Klondike::kWaste)->GetTopCard());
    }
  }
};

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
  Backend().ClearMessageBoxes();
  Command(kCmdRevertGame);
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].text, "Are you sure you want to revert?");
  ASSERT_TRUE(RunUntilIdle(60));
  EXPECT_EQ(K()->foundationCount, 4);
  EXPECT_EQ(Codes(4), column4);
  EXPECT_EQ(P(7)->Size(), 4);
  EXPECT_EQ(K()->deck->moveCounter, 0);
  Shot("solitaire_reverted");

  // A damaged file (a pile byte past the deck) is refused: told, unchanged.
  std::vector<uint8_t> damaged = file;
  damaged[savedgame::kHeaderSize + 52] = 77;
  WriteFile("sol0.sav", damaged);
  RightClick(P(4)->GetTopCard());
  ASSERT_EQ(K()->foundationCount, 5);
  Backend().ClearMessageBoxes();
  Command(kCmdRevertGame);
  ASSERT_EQ(Backend().MessageBoxes().size(), 2u);
  EXPECT_EQ(Backend().MessageBoxes()[1].text, kDamaged);
  EXPECT_EQ(Backend().MessageBoxes()[1].caption, "File Error");
  RunUntilIdle(60);
  EXPECT_EQ(K()->foundationCount, 5);
  EXPECT_EQ(P(4)->Size(), 4);

  // The rest of the deal goes home: the win animation, then "Winner".
  PlayToTheWin();
  ASSERT_TRUE(K()->IsWon());
  bool animationSeen = false;
  for (int32_t i = 0; i < 3000 && Standings() == nullptr; ++i) {
    Frame();
    RoomSol* room = CurrentRoomSol();
    if (room != nullptr && room->winAnimation && room->winAnimation->IsRunning())
      animationSeen = true;
  }
  EXPECT_TRUE(animationSeen);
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

}  // namespace
