// The Old Maid room (game room 4): the board room whose script runs the
// game through the table's states (OldMaidTurn.cpp), and which answers the
// board-room operations the menus and the shared dialogs call.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "games/family/RoomStepScript.h"
#include "shell/BoardRoom.h"

class OldMaidTable;
class RoomOldMaid;

// The room script: each state is one step of the game (made in state 0).
using RoomOldMaidScript = RoomStepScript<RoomOldMaid>;

class RoomOldMaid : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 105;

  enum State : int32_t {
    kNewHand = 0,
    kShuffle = 1,
    kDeal = 2,
    kPairsTurn = 3,
    kRemovePairs = 4,
    kPairsDone = 5,
    kPickTurn = 6,
    kPick = 7,
    kPicked = 8,
    kAfterPick = 9,
    kTurnDone = 10,
    kCheckOver = 11,
    kNextOrTroll = 12,
    kWinAnimation = 13,
    kStandings = 14,
    kHandDone = 15,
  };

  // Window title "Old Maid".
  RoomOldMaid();
  ~RoomOldMaid() override;

  void Init() override;
  // The board room's frame, then the hints' flashing.
  void DoFrame() override;
  void ScriptStep(kivScript& script, int32_t state);
  // A new game at once (New Game after its question, or a deck change
  // before play).
  void StartNewGame();

  // --- Board-room operations ---
  int32_t IsWaitingForUser() override;
  void SetCardBack(int32_t view) override;
  void SetCardFaceSet(int32_t view) override;
  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  void RemoveSeat(int32_t seat) override;
  void LoadSeats() override;
  void ApplySeats() override;
  void ShowSeatSettings(int32_t seat) override;
  int32_t IsPreGame() override;

  OldMaidTable* GetTable() const { return table.get(); }

 private:
  std::unique_ptr<OldMaidTable> table;
};

RoomOldMaid* TheRoomOldMaid();
void InstallOldMaidRoom();
