// The world of the saved-game tests: the shell's test world with the
// saved-game controller installed, a signed-in player "Ann" (profile file
// "user0.log", saved games in "user0"), and a Hearts room whose game state
// is a 208-byte block the tests fill. Message boxes are answered from a
// script and recorded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/BoardSave.h"
#include "dialogs/SaveRestoreDialog.h"
#include "dialogs/SavedGameFile.h"
#include "engine/MenuBar.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"
#include "shell/RoomFactory.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "tests/shell/ShellWorld.h"

namespace savetest {

constexpr size_t kBlockSize = 208;  // a Hearts state block
constexpr int32_t kGameRoomBar = 109;

// The Hearts room of the tests: its game is a block of bytes (byte 0 a
// deck index, which its check keeps below 52). A restore may move the
// game to a new block, as a room that builds another game does.
class SaveTestRoom : public BoardRoom {
 public:
  SaveTestRoom() : game(std::make_unique<std::vector<uint8_t>>(kBlockSize)) {
    if (withController) MakeBoardSave();
  }
  void SaveRestore(int32_t mode) override {
    if (!boardSave) return;
    SavedGameBlock block{game->data(), game->size(), [](const uint8_t* bytes, size_t size) {
                           return size == kBlockSize && bytes[0] < 52;
                         }};
    boardSave->SaveRestore(block, mode);
  }
  void WriteSavePlayers() override {
    if (!boardSave) return;
    boardSave->ClearPlayerRecords();
    for (size_t i = 0; i < seated.size(); ++i)
      boardSave->SetPlayerRecord(static_cast<int32_t>(i), seated[i]);
  }
  void SaveGameState() override { ++saves; }
  void RestoreGameState() override {
    ++restores;
    if (replaceOnRestore) game = std::make_unique<std::vector<uint8_t>>(*game);
  }
  int32_t IsPreGame() override { return preGame; }

  void Fill(uint8_t value) { std::fill(game->begin(), game->end(), value); }
  uint8_t State() const { return (*game)[1]; }

  static inline bool withController = true;
  static inline int32_t preGame = 1;
  std::unique_ptr<std::vector<uint8_t>> game;
  std::vector<BoardCharacter*> seated;
  int32_t saves = 0, restores = 0;
  bool replaceOnRestore = false;
};

inline kivRoom* MakeSaveTestRoom(int32_t, int32_t) { return new SaveTestRoom(); }

struct Box {
  std::string text, caption;
  uint32_t flags = 0;
};
inline std::vector<Box> gBoxes;
inline std::deque<int32_t> gAnswers;

inline int32_t RecordBox(const char* text, const char* caption, uint32_t flags) {
  gBoxes.push_back(Box{text ? text : "", caption ? caption : "", flags});
  if (!gAnswers.empty()) {
    int32_t answer = gAnswers.front();
    gAnswers.pop_front();
    return answer;
  }
  return (flags & plat::MB_YESNO) ? plat::IDYES : plat::IDOK;
}

class SaveWorld : public shelltest::ShellWorld {
 protected:
  void SetUp() override {
    ShellWorld::SetUp();
    gBoxes.clear();
    gAnswers.clear();
    SaveTestRoom::withController = true;
    SaveTestRoom::preGame = 1;
    InstallBoardSave();
    BoardSave::SetMessageFunction(&RecordBox);
    SetRoomMaker(kRoomHearts, &MakeSaveTestRoom);
    SetRoomMaker(kRoomSpades, &MakeSaveTestRoom);
    SignIn("Ann", "user0.log");
  }
  void TearDown() override {
    for (BoardCharacter* seat : seats) delete seat;
    seats.clear();
    ShellWorld::TearDown();
    SetRoomMaker(kRoomHearts, nullptr);
    SetRoomMaker(kRoomSpades, nullptr);
    BoardRoom::SetBoardSaveFactory(nullptr);
    BoardSave::SetMessageFunction(nullptr);
  }

  void SignIn(const char* name, const char* file) {
    UserProfile record;
    game->InitUserProfile(record);
    record.SetUserName(name);
    record.picture = 3;
    ASSERT_TRUE(game->SignInProfile(record, file));
    ASSERT_EQ(game->SaveUserProfile(), 1);
  }

  // Enters the room with a seated person and a computer character.
  SaveTestRoom* EnterTable(int32_t number = kRoomHearts, const char* person = "Ann") {
    Enter(number);
    LoadMenuBar(kGameRoomBar);
    auto* r = dynamic_cast<SaveTestRoom*>(game->GetRoom());
    EXPECT_NE(r, nullptr);
    if (!r) return nullptr;
    r->seated.push_back(Seat(40, kPersonCharacter, person));
    r->seated.push_back(Seat(300, 4, nullptr));
    return r;
  }
  BoardCharacter* Seat(int32_t x, int32_t number, const char* name) {
    seats.push_back(
        new BoardCharacter(x, 100, static_cast<int32_t>(seats.size()), number, 0, true, name));
    return seats.back();
  }

  BoardSave& Controller(SaveTestRoom* r) const {
    return *dynamic_cast<BoardSave*>(r->boardSave.get());
  }
  SaveRestoreDialog* Dialog(SaveTestRoom* r) const { return Controller(r).GetDialog(); }

  // Save As through the dialog with a typed title; the dialog's OK.
  void SaveAs(SaveTestRoom* r, const std::string& title) {
    r->RunFileCommand(BoardRoom::kSaveAs);
    SaveRestoreDialog* d = Dialog(r);
    ASSERT_NE(d, nullptr);
    d->fileNameBox->SetText(title.c_str());
    d->OkClicked();
  }
  // Open through the dialog: selects the entry with `title` and presses OK.
  void Open(SaveTestRoom* r, const std::string& title) {
    r->RunFileCommand(BoardRoom::kOpen);
    SaveRestoreDialog* d = Dialog(r);
    ASSERT_NE(d, nullptr);
    int32_t index = d->list->FindText(title.c_str(), 0);
    ASSERT_GE(index, 0) << title;
    d->list->Select(index);
    d->OkClicked();
  }

  std::string HostPath(const std::string& name) const { return folders.User() + "/user0/" + name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(HostPath(name)); }
  std::vector<uint8_t> ReadSaved(const std::string& name) const {
    std::ifstream in(HostPath(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteSaved(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories(folders.User() + "/user0");
    std::ofstream out(HostPath(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A file of game `id` titled `title` with one person `person`.
  std::vector<uint8_t> MakeFile(int32_t id, const std::string& title, const std::string& person,
                                uint8_t fill = 7) const {
    savedgame::Header h;
    h.gameId = static_cast<uint8_t>(id);
    h.records[0][0] = savedgame::kPerson;
    std::copy(person.begin(), person.end(), h.records[0].begin() + 4);
    h.SetTitle(title);
    std::vector<uint8_t> block(kBlockSize, fill);
    block[0] = 1;
    return savedgame::EncodeFile(h, block.data(), block.size());
  }
  bool RevertGreyed() const {
    const plat::MenuItem* item = Backend().MenuItemFor(kCmdRevertGame);
    return item && item->grayed;
  }

  std::vector<BoardCharacter*> seats;
};

}  // namespace savetest
