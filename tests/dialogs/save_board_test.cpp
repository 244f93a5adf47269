// The saved-game controller on a Hearts table of the shell test world:
// the file a save writes, save / open / revert / delete round trips, the
// Open filter, the messages, the refusal of damaged files, the limit of a
// hundred files, and rooms without a controller.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/PixelBuffer.h"
#include "engine/Window.h"
#include "tests/dialogs/save_world.h"

namespace savetest {
namespace {

constexpr size_t kHeader = savedgame::kHeaderSize;
constexpr const char* kDamaged =
    "This saved game is damaged or belongs to another game and cannot be opened.";

class SaveBoardTest : public SaveWorld {};

TEST_F(SaveBoardTest, SaveAsWritesTheHeaderThePlayersAndTheBlock) {
  SaveTestRoom* r = EnterTable();
  game->profile.sameSkillForAll[kRoomHearts] = 1;
  r->Fill(5);
  SaveAs(r, "Evening");
  ASSERT_TRUE(Exists("hearts0.sav"));
  std::vector<uint8_t> f = ReadSaved("hearts0.sav");
  ASSERT_EQ(f.size(), 97579u + kBlockSize);
  EXPECT_EQ(f[0], kRoomHearts);
  EXPECT_EQ(f[1], savedgame::kPerson);
  EXPECT_EQ(f[3], static_cast<uint8_t>(r->seated[0]->GetPicture()));
  EXPECT_STREQ(reinterpret_cast<const char*>(&f[5]), "Ann");
  EXPECT_EQ(f[21], savedgame::kComputer);
  EXPECT_EQ(f[22], 4);
  EXPECT_EQ(f[24], r->seated[1]->GetSkill());
  for (size_t s = 2; s < 10; ++s) EXPECT_EQ(f[1 + 20 * s], 0) << s;
  EXPECT_EQ(f[201], 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(&f[202]), "Evening");
  EXPECT_EQ(f[kHeader + 1], 5);
  EXPECT_EQ(r->saves, 1);
  // The thumbnail is the screen without the dialog, every third pixel.
  PixelBuffer* screen = gApplication->window->GetBackBuffer();
  auto pixel = [&](int32_t x, int32_t y) {
    size_t at = 235 + static_cast<size_t>(y) * 624 + static_cast<size_t>(x) * 2;
    return static_cast<uint16_t>(f[at] | f[at + 1] << 8);
  };
  int32_t differing = 0;
  for (int32_t y = 0; y < 156; y += 5)
    for (int32_t x = 0; x < 214; x += 7) differing += pixel(x, y) != screen->GetPixel(3 * x, 3 * y);
  EXPECT_EQ(differing, 0);
  for (int32_t y = 0; y < 156; ++y)
    for (int32_t x = 214; x < 312; ++x) ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
  EXPECT_TRUE(Controller(r).HasCurrentFile());
  EXPECT_FALSE(RevertGreyed());
  EXPECT_EQ(Dialog(r), nullptr);
  EXPECT_TRUE(gBoxes.empty());
}

TEST_F(SaveBoardTest, SaveOpenRevertAndQuickSaveRoundTrip) {
  SaveTestRoom* r = EnterTable();
  r->Fill(10);
  SaveAs(r, "Evening");
  // The quick save writes the same file with its title and no dialog.
  r->Fill(11);
  r->RunFileCommand(BoardRoom::kSave);
  EXPECT_EQ(Dialog(r), nullptr);
  EXPECT_FALSE(Exists("hearts1.sav"));
  std::vector<uint8_t> f = ReadSaved("hearts0.sav");
  EXPECT_STREQ(reinterpret_cast<const char*>(&f[202]), "Evening");
  EXPECT_EQ(f[kHeader + 1], 11);
  // Revert reads the file back into the game.
  r->Fill(12);
  r->RunFileCommand(BoardRoom::kRevert);
  EXPECT_EQ(r->State(), 11);
  EXPECT_EQ(r->restores, 1);
  // Open reads the chosen file and writes the profile with its flag.
  f[201] = 1;
  WriteSaved("hearts0.sav", f);
  r->Fill(13);
  Open(r, "Evening");
  EXPECT_EQ(r->State(), 11);
  EXPECT_EQ(r->restores, 2);
  EXPECT_EQ(game->profile.sameSkillForAll[kRoomHearts], 1);
  UserProfile stored;
  std::string bytes = folders.ReadUserFile("user0.log");
  ASSERT_TRUE(stored.FromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  EXPECT_EQ(stored.sameSkillForAll[kRoomHearts], 1);
  EXPECT_EQ(Controller(r).GetCurrentFileName(), "hearts0.sav");
  EXPECT_TRUE(gBoxes.empty());
}

TEST_F(SaveBoardTest, ATitleOfAnotherCaseReplacesTheFileAfterAsking) {
  SaveTestRoom* r = EnterTable();
  r->Fill(1);
  SaveAs(r, "Evening");
  SaveAs(r, "Morning");
  r->Fill(2);
  r->RunFileCommand(BoardRoom::kSaveAs);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  d->fileNameBox->SetText("evening");
  d->NameTyped();
  EXPECT_STREQ(d->fileNameBox->GetText(), "Evening");
  gAnswers = {plat::IDNO};
  d->OkClicked();
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].caption, "Save Game");
  EXPECT_EQ(Dialog(r), d);  // still open after No
  d->OkClicked();           // Yes this time
  EXPECT_EQ(ReadSaved("hearts0.sav")[kHeader + 1], 2);
  EXPECT_FALSE(Exists("hearts2.sav"));
  EXPECT_EQ(Controller(r).GetCurrentFileName(), "hearts0.sav");
}

TEST_F(SaveBoardTest, OpenListsOnlyThisGamesFilesThatShareAPerson) {
  WriteSaved("hearts0.sav", MakeFile(kRoomHearts, "Ann's game", "Ann"));
  WriteSaved("hearts1.sav", MakeFile(kRoomHearts, "Bo's game", "Bo"));
  WriteSaved("hearts2.sav", MakeFile(kRoomHearts, "ann's GAME", "Ann"));
  WriteSaved("hearts3.sav", MakeFile(kRoomHearts, "Alpha", "Ann"));
  WriteSaved("spades0.sav", MakeFile(kRoomSpades, "Spades", "Ann"));
  WriteSaved("sol0.sav", MakeFile(kRoomHearts, "Wrong prefix", "Ann"));
  SaveTestRoom* r = EnterTable();
  r->RunFileCommand(BoardRoom::kOpen);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  // Two titles that differ only in case share one entry; sorted by title.
  ASSERT_EQ(d->list->GetCount(), 2);
  EXPECT_STREQ(d->list->GetItemText(0), "Alpha");
  EXPECT_STREQ(d->list->GetItemText(1), "Ann's game");
  EXPECT_EQ(d->list->GetSelectedIndex(), 0);
  EXPECT_EQ(Controller(r).GetFileNames(),
            (std::vector<std::string>{"hearts0.sav", "hearts2.sav", "hearts3.sav"}));
  d->CancelClicked();
  EXPECT_EQ(Dialog(r), nullptr);
  EXPECT_EQ(r->restores, 0);
}

TEST_F(SaveBoardTest, NoSavedGamesSaysSo) {
  WriteSaved("hearts0.sav", MakeFile(kRoomHearts, "Bo's game", "Bo"));
  SaveTestRoom* r = EnterTable();
  r->RunFileCommand(BoardRoom::kOpen);
  EXPECT_EQ(Dialog(r), nullptr);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text, "You have no saved Hearts games.");
  EXPECT_EQ(gBoxes[0].caption, "Open Game");
}

TEST_F(SaveBoardTest, DeletingTheCurrentFileGreysRevertAndTheLastClosesTheDialog) {
  SaveTestRoom* r = EnterTable();
  SaveAs(r, "Alpha");
  SaveAs(r, "Beta");  // the current file
  ASSERT_FALSE(RevertGreyed());
  r->RunFileCommand(BoardRoom::kOpen);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  d->list->Select(1);
  d->DeleteClicked();
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text, "Are you sure?");
  EXPECT_EQ(gBoxes[0].caption, "Delete!");
  EXPECT_FALSE(Exists("hearts1.sav"));
  EXPECT_FALSE(Controller(r).HasCurrentFile());
  EXPECT_EQ(Controller(r).GetCurrentFileName(), "/0");
  EXPECT_TRUE(RevertGreyed());
  EXPECT_EQ(d->list->GetCount(), 1);
  EXPECT_STREQ(d->list->GetSelectedText(), "Alpha");
  // No keeps the file.
  gAnswers = {plat::IDNO};
  d->DeleteClicked();
  EXPECT_TRUE(Exists("hearts0.sav"));
  d->DeleteClicked();
  EXPECT_FALSE(Exists("hearts0.sav"));
  EXPECT_EQ(Dialog(r), nullptr);
  // Revert without a current file says so and changes nothing.
  gBoxes.clear();
  r->Fill(3);
  r->RunFileCommand(BoardRoom::kRevert);
  EXPECT_EQ(r->State(), 3);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text, "Unable to revert the game.");
  EXPECT_EQ(gBoxes[0].caption, "File Error");
}

// Each case damages the saved file; neither Open nor Revert may take it.
TEST_F(SaveBoardTest, DamagedShortAndForeignFilesAreRefusedWithoutChange) {
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
    bool listed;  // a file with a readable header is listed, then refused
  };
  const Case cases[] = {
      {"short block", [](std::vector<uint8_t>& f) { f.resize(f.size() - 10); }, true},
      {"long file", [](std::vector<uint8_t>& f) { f.resize(f.size() + 3); }, true},
      {"bad block", [](std::vector<uint8_t>& f) { f[kHeader] = 60; }, true},
      {"cut header", [](std::vector<uint8_t>& f) { f.resize(1000); }, false},
      {"foreign game", [](std::vector<uint8_t>& f) { f[0] = kRoomSpades; }, false},
      {"unknown game", [](std::vector<uint8_t>& f) { f[0] = 77; }, false},
      {"bad kind", [](std::vector<uint8_t>& f) { f[41] = 9; }, false},
      {"bad character", [](std::vector<uint8_t>& f) { f[22] = 12; }, false},
      {"name unterminated", [](std::vector<uint8_t>& f) { std::memset(&f[5], 'x', 16); }, false},
  };
  SaveTestRoom* r = EnterTable();
  r->Fill(20);
  SaveAs(r, "Good");
  const std::vector<uint8_t> good = ReadSaved("hearts0.sav");
  bool toldUnreadable = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> f = good;
    c.damage(f);
    WriteSaved("hearts0.sav", f);
    r->Fill(30);
    gBoxes.clear();
    const std::string title = Controller(r).GetHeader().Title();
    // Revert: told, nothing else changes.
    r->RunFileCommand(BoardRoom::kRevert);
    EXPECT_EQ(r->State(), 30);
    ASSERT_EQ(gBoxes.size(), 1u);
    EXPECT_EQ(gBoxes[0].caption, "File Error");
    EXPECT_EQ(gBoxes[0].text, kDamaged);
    EXPECT_EQ(Controller(r).GetHeader().Title(), title);
    // Open: a listed file is refused at OK, an unreadable one is not listed.
    gBoxes.clear();
    r->RunFileCommand(BoardRoom::kOpen);
    if (c.listed) {
      ASSERT_NE(Dialog(r), nullptr);
      Dialog(r)->OkClicked();
      ASSERT_EQ(gBoxes.size(), 1u);
      EXPECT_EQ(gBoxes[0].text, kDamaged);
    } else {
      // A damaged header is told about (once in the program's run: the
      // first such case here), then there is nothing to open.
      const bool told = !toldUnreadable && std::string(c.what) != "foreign game";
      toldUnreadable = toldUnreadable || told;
      ASSERT_EQ(gBoxes.size(), told ? 2u : 1u);
      if (told) {
        EXPECT_EQ(gBoxes[0].caption, "Open Game");
        EXPECT_NE(gBoxes[0].text.find("\n\nhearts0.sav\n"), std::string::npos) << gBoxes[0].text;
      }
      EXPECT_EQ(gBoxes.back().text, "You have no saved Hearts games.");
    }
    EXPECT_EQ(Dialog(r), nullptr);
    EXPECT_EQ(r->State(), 30);
    EXPECT_EQ(r->restores, 0);
    EXPECT_EQ(Controller(r).GetCurrentFileName(), "hearts0.sav");
    EXPECT_TRUE(Controller(r).HasCurrentFile());
  }
}

TEST_F(SaveBoardTest, SavingWhenEveryNumberIsTakenSaysSo) {
  // A hundred files of the prefix, none of them listed (another person's).
  for (int32_t n = 0; n < 100; ++n)
    WriteSaved(savedgame::FileName(kRoomHearts, n), MakeFile(kRoomHearts, "Bo", "Bo"));
  SaveTestRoom* r = EnterTable();
  r->RunFileCommand(BoardRoom::kSaveAs);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->list->GetCount(), 0);
  d->fileNameBox->SetText("New");
  d->OkClicked();
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text,
            "You have too many saved games to save another.  Delete an old saved game to make "
            "room for a new one.");
  EXPECT_EQ(gBoxes[0].caption, "Save Game");
  EXPECT_EQ(Dialog(r), d);
  EXPECT_TRUE(d->IsShown());
  EXPECT_FALSE(Controller(r).HasCurrentFile());
  // One free number is enough.
  std::filesystem::remove(HostPath("hearts57.sav"));
  d->OkClicked();
  EXPECT_TRUE(Exists("hearts57.sav"));
  EXPECT_EQ(Controller(r).GetCurrentFileName(), "hearts57.sav");
}

TEST_F(SaveBoardTest, AQuickSaveThatCannotWriteSaysSo) {
  SaveTestRoom* r = EnterTable();
  SaveAs(r, "Evening");
  std::filesystem::remove(HostPath("hearts0.sav"));
  std::filesystem::create_directories(HostPath("hearts0.sav"));
  r->RunFileCommand(BoardRoom::kSave);
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text, "Unable to save game.");
  EXPECT_EQ(gBoxes[0].caption, "File Error");
  EXPECT_EQ(Dialog(r), nullptr);
}

TEST_F(SaveBoardTest, AnOpenThatReplacesTheGameLeavesNoPointerIntoIt) {
  SaveTestRoom* r = EnterTable();
  r->Fill(40);
  SaveAs(r, "Evening");
  r->replaceOnRestore = true;
  r->Fill(41);
  Open(r, "Evening");  // the room moves its game to a new block
  EXPECT_EQ(r->State(), 40);
  // Revert reads into the game the room has now (the sanitizer would catch
  // a write into the old one).
  r->Fill(42);
  r->RunFileCommand(BoardRoom::kRevert);
  EXPECT_EQ(r->State(), 40);
  EXPECT_EQ(r->restores, 2);
  // A new game forgets the current file.
  r->boardSave->ForgetCurrentFile();
  EXPECT_TRUE(RevertGreyed());
}

TEST_F(SaveBoardTest, OpeningASavedGameRestoresItsSeats) {
  SaveTestRoom* r = EnterTable();
  SaveAs(r, "Evening");
  uint8_t record[20] = {};
  ASSERT_TRUE(r->GetPlayerRecord(record, 1));
  EXPECT_EQ(record[0], savedgame::kComputer);
  EXPECT_EQ(record[1], 4);
  ASSERT_TRUE(r->GetPlayerRecord(record, 0));
  EXPECT_STREQ(reinterpret_cast<const char*>(&record[4]), "Ann");
  EXPECT_FALSE(r->GetPlayerRecord(record, 10));
}

TEST_F(SaveBoardTest, RoomsWithoutAControllerIgnoreTheFileCommands) {
  SaveTestRoom::withController = false;
  Enter(kRoomHearts);
  auto* r = dynamic_cast<SaveTestRoom*>(game->GetRoom());
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->boardSave, nullptr);
  for (int32_t mode : {0, 1, 2, 3, -1, 4}) r->RunFileCommand(mode);
  uint8_t record[20] = {};
  EXPECT_FALSE(r->GetPlayerRecord(record, 0));
  EXPECT_EQ(r->saves, 0);
  EXPECT_EQ(r->restores, 0);
  EXPECT_TRUE(gBoxes.empty());
  // A room that keeps no saved games does nothing even with a controller.
  SaveTestRoom::withController = true;
  BoardSave lobby(*r);
  std::vector<uint8_t> block(kBlockSize);
  game->RequestRoom(kRoomMainLobby);
  Frame();
  lobby.SaveRestore(SavedGameBlock{block.data(), block.size(), nullptr}, BoardSave::kSaveAs);
  EXPECT_EQ(lobby.GetDialog(), nullptr);
}

// During a game Open and Revert ask first (in the program's own message
// box, answered here with Esc and Enter); saving never asks.
TEST_F(SaveBoardTest, OpenAndRevertAskDuringAGame) {
  SaveTestRoom* r = EnterTable();
  r->Fill(8);
  SaveAs(r, "Evening");
  SaveTestRoom::preGame = 0;
  struct Case {
    int32_t mode;
    uint32_t key;
    bool goesOn;
  };
  for (const Case& c : {Case{BoardRoom::kOpen, plat::VK_ESCAPE, false},
                        Case{BoardRoom::kOpen, plat::VK_RETURN, true},
                        Case{BoardRoom::kRevert, plat::VK_ESCAPE, false},
                        Case{BoardRoom::kRevert, plat::VK_RETURN, true}}) {
    r->Fill(9);
    int32_t restores = r->restores;
    Backend().QueueKey(Now(), c.key, c.key == plat::VK_RETURN ? 13 : 27);
    r->RunFileCommand(c.mode);
    bool wentOn = Dialog(r) != nullptr || r->restores > restores;
    EXPECT_EQ(wentOn, c.goesOn) << c.mode << " " << c.key;
    if (Dialog(r)) Dialog(r)->CancelClicked();
  }
  r->RunFileCommand(BoardRoom::kSave);
  EXPECT_EQ(r->saves, 2);
  EXPECT_TRUE(gBoxes.empty());
}

TEST_F(SaveBoardTest, NobodySignedInMeansNoFile) {
  SaveTestRoom* r = EnterTable();
  game->SignOutProfile();
  r->RunFileCommand(BoardRoom::kSaveAs);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  d->fileNameBox->SetText("Evening");
  d->OkClicked();
  ASSERT_EQ(gBoxes.size(), 1u);
  EXPECT_EQ(gBoxes[0].text, "Unable to save game.");
  EXPECT_TRUE(d->IsShown());
  EXPECT_FALSE(std::filesystem::exists(folders.User() + "/user0/hearts0.sav"));
}

}  // namespace
}  // namespace savetest
