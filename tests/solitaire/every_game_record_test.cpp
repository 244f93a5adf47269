// Every solitaire game the program builds, taken from the game table (so a
// game added to it is covered too): dealt in the real solitaire room, its
// record written, accepted by its own check, restored, and written again
// to the same piles and cards; a record of another game's size refused.
//
// Set VARDEK_FUZZ_SEEDS to a folder to keep each game's record there as a
// seed of the solitaire record fuzz target (its game's table index first),
// with two whole saved games and a new player's profile for the saved-game
// and profile targets.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "dialogs/SavedGameFile.h"
#include "engine/SolitaireGameTable.h"
#include "shell/UserProfile.h"
#include "solitaire/SolGameTable.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/klondike_world.h"

namespace {

using Error = SolSaveRecord::Error;

class EveryGameRecordTest : public soltest::KlondikeWorld {
 protected:
  std::vector<uint8_t> Record() const {
    Solitaire_Game* g = CurrentSolGame();
    const uint8_t* at = g->GetSaveRecord();
    return std::vector<uint8_t>(at, at + g->GetSaveRecordSize());
  }
  // The record without its time (which goes on between two saves).
  static std::vector<uint8_t> Timeless(std::vector<uint8_t> record, int32_t game) {
    const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(game);
    if (layout == nullptr) return record;
    const size_t at = layout->commonOffset + SolSaveRecord::kElapsedAt;
    for (size_t i = at; i < at + 4 && i < record.size(); ++i) record[i] = 0;
    return record;
  }
  static void KeepSeed(const std::string& name, const std::vector<uint8_t>& bytes) {
    const char* folder = std::getenv("VARDEK_FUZZ_SEEDS");
    if (folder == nullptr) return;
    std::ofstream out(std::string(folder) + "/built-" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  void KeepSeeds(size_t index, int32_t number, const std::vector<uint8_t>& record) const {
    std::vector<uint8_t> seed{static_cast<uint8_t>(index)};
    seed.insert(seed.end(), record.begin(), record.end());
    KeepSeed("game" + std::to_string(number) + ".rec", seed);
    if (number != 138 && number != 139) return;
    savedgame::Header header;
    header.gameId = static_cast<uint8_t>(number);
    header.records[0][0] = savedgame::kPerson;
    header.records[0][2] = 3;
    header.records[0][4] = 'A';
    header.records[0][5] = 'n';
    header.records[0][6] = 'n';
    header.SetTitle("Seed");
    KeepSeed("sol" + std::to_string(number) + ".sav",
             savedgame::EncodeFile(header, record.data(), record.size()));
    UserProfile player;
    game->InitUserProfile(player);
    player.SetUserName("Ann");
    player.picture = 3;
    player.SetFileName("user0.log");
    KeepSeed("new-player.log", player.ToBytes());
  }
};

TEST_F(EveryGameRecordTest, EveryBuiltGameSavesARecordItAcceptsAndRestores) {
  EnterAndDeal();
  int32_t games = 0;
  for (size_t index = 0; index < std::size(kSolitaireGameTable); ++index) {
    const int32_t number = kSolitaireGameTable[index].number;
    const SolGameInfo* info = FindSolGame(number);
    if (info == nullptr || info->make == nullptr) continue;
    SCOPED_TRACE(info->name);
    RoomSol::SetGameNumber(number);
    CurrentRoomSol()->SwitchGame();
    ASSERT_TRUE(RunUntilIdle(3000));
    Solitaire_Game* g = CurrentSolGame();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GetGameNumber(), number);
    ++games;
    g->WriteSaveRecord();
    const std::vector<uint8_t> saved = Record();
    ASSERT_EQ(SolSaveRecord::CheckFor(*g, saved.data(), saved.size()), Error::kNone)
        << SolSaveRecord::ErrorText(SolSaveRecord::CheckFor(*g, saved.data(), saved.size()));
    KeepSeeds(index, number, saved);
    // One byte short: refused whatever the game.
    EXPECT_FALSE(SolSaveRecord::BlockCheck()(saved.data(), saved.size() - 1));
    // Restored and written again: the same table.
    CurrentRoomSol()->RestoreGameState();
    Frames(4);
    g = CurrentSolGame();
    g->WriteSaveRecord();
    EXPECT_EQ(Timeless(Record(), number), Timeless(saved, number));
  }
  EXPECT_GE(games, 44);
}

}  // namespace
