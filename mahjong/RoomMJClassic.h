// Room 15, Davivud Aveze: a board room without characters at the table.
// It owns the game table, runs the game through its numbered script, hands
// the board-room operations (new game, settings, players, saving and
// restoring, standings) to the table, deletes the table's closed dialogs,
// and turns a peeked tile back face down when the pointer leaves the
// tiles. While it exists it is the current Davivud Aveze room.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class Tile;
class TilematchTable;

// The room script: 0 set-up, 1 layout choice, 4 deal, 5 start, 6 and 7 a
// removed pair, 8 score dialog, 9 statistics and play again.
class RoomMJClassicScript : public kivScript {
 public:
  enum State : int32_t {
    kSetUp = 0,
    kChooseLayout = 1,
    kDeal = 4,
    kStart = 5,
    kPairRemoved = 6,
    kAfterPair = 7,
    kScore = 8,
    kEnd = 9,
  };
  void ChangeState(int32_t newState) override;

 private:
  void SetUp();
  void Deal();
  void Start();
  void PairRemoved();
  void AfterPair();
  void Score();
  void End();
};

class RoomMJClassic : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 201;
  static constexpr int32_t kRoomCommand = 40240;

  RoomMJClassic();
  ~RoomMJClassic() override;

  // --- kivRoom ---
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  void DoFrame() override;
  // A finished dialog is deleted in the next pass.
  void NoteDue(kivDue& due) override;

  // --- Board-room operations ---
  void SeatRestored(BoardCharacter* seat, int32_t code) override;
  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  void LoadSeats() override;
  void ApplySeats() override;
  void ShowSeatSettings(int32_t seat) override;
  int32_t IsPreGame() override;

  // Menu bar 201, with this room's own entry greyed.
  void LoadGameMenus();
  // Makes the table when there is none.
  TilematchTable* MakeTable();
  TilematchTable* GetTable() const { return table.get(); }
  // Wakes the room script at `next` (the next pass).
  void Wake(int32_t next);

  // "TileAutoPlay" and "TileCycleSpeed" of the settings file.
  static int32_t AutoPlay();

  int32_t replayDeal = 0;
  int32_t continuedGame = 0;
  int32_t reshuffles = 0;
  Tile* peekedTile = nullptr;

 private:
  std::unique_ptr<TilematchTable> table;
};

// The Davivud Aveze room while it exists, else null.
RoomMJClassic* CurrentMJClassicRoom();
