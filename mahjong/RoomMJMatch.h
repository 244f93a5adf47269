// Room 16, Zivode Razir: the table with its one or two seated players and
// the script that runs the game: waiting for clicks, judging a turned pair,
// the head-to-head rounds with their peek, and the end dialog. While it
// exists it is the current Zivode Razir room.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivScript.h"
#include "mahjong/MahjongDialogs.h"
#include "shell/BoardRoom.h"

class MJMatchTable;
class kivText;
class kivView;

class RoomMJMatchScript : public kivScript {
 public:
  enum State : int32_t {
    kNewGame = 0,
    kWaiting = 1,
    kJudge = 3,
    kRemoved = 4,
    kRoundStart = 5,
    kPeek = 6,
    kPeekOver = 7,
    kNextRound = 8,
    kEnd = 9,
  };
  void ChangeState(int32_t newState) override;

 private:
  void NewGame();
  void RoundStart();
  void Peek();
};

// OK (Enter): the dialog closes and a new game starts.
class MJMatchDialogOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class MJMatchEndDialog : public MahjongDialog {
 public:
  static constexpr int32_t kTexts = 24;
  MJMatchEndDialog();
  ~MJMatchEndDialog() override;
  // The scores of the game: alone the grid, the score factors and the
  // player's score; head to head both players' matches and the winner.
  void Build(const MJMatchTable& table);
  void ShowDialog();
  void Close();
  // The texts as shown (empty slots left out), for the tests.
  std::string TextAt(int32_t index) const;
  int32_t CountTexts() const { return used; }

 private:
  kivText* AddText(const std::string& words, int32_t font, int32_t x, int32_t y, int32_t w,
                   int32_t justify);
  void BuildAlone(const MJMatchTable& table);
  void BuildHeadToHead(const MJMatchTable& table);

  MJMatchDialogOkayButton* okButton = nullptr;
  kivText* headings[2] = {};
  kivText* texts[kTexts] = {};
  kivView* trophy = nullptr;
  int32_t used = 0;
};

class RoomMJMatch : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 202;
  static constexpr int32_t kRoomCommand = 40236;

  RoomMJMatch();
  ~RoomMJMatch() override;

  // --- kivRoom ---
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  void DoFrame() override;
  void NoteDue(kivDue& due) override;

  // --- Board-room operations ---
  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  void LoadSeats() override;
  void ApplySeats() override;
  int32_t IsPreGame() override;

  MJMatchTable* MakeTable();
  MJMatchTable* GetTable() const { return table.get(); }
  // The script's next state after `ticks`.
  void Wake(int32_t next, int32_t ticks);

 private:
  std::unique_ptr<MJMatchTable> table;
};

// The Zivode Razir room while it exists, else null.
RoomMJMatch* CurrentMatchRoom();
