// Room 17, Gravity Tiles: the board and the script that carries out each
// move (the removal, faded out when animations are on, the falls, the
// column slides and the awards), the end of the game with the standings
// and "Play Again?" dialogs. While it exists it is the current Gravity
// Tiles room.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivScript.h"
#include "mahjong/MahjongDialogs.h"
#include "shell/BoardRoom.h"

class MJGravityTable;
class kivButtonGroup;
class kivGroupBox;
class kivRadioButton;
class kivText;

class RoomMJGravityScript : public kivScript {
 public:
  enum State : int32_t {
    kNewGame = 0,
    kTurn = 1,
    kWholeMove = 2,
    kFade = 3,
    kFall = 4,
    kMoving = 5,
    kSlide = 6,
    kEndCheck = 7,
    kStandings = 8,
    kPlayAgain = 9,
  };
  void ChangeState(int32_t newState) override;
  int32_t fadeCount = 10;
  int32_t phase = 0;

 private:
  void Turn();
  void WholeMove();
  void Fade();
  void Fall();
  void Moving();
  void Slide();
  void EndCheck();
};

class MJGravityScoresOKButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class MJGravityScoreDialog : public MahjongDialog {
 public:
  explicit MJGravityScoreDialog(int32_t followUp);
  ~MJGravityScoreDialog() override;
  void Build(MJGravityTable& board);
  void Close();

 private:
  MJGravityScoresOKButton* okButton = nullptr;
  kivGroupBox* group = nullptr;
  kivText* texts[5] = {};
  int32_t followUp;
};

class MJGravityEndButton : public kivButton {
 public:
  explicit MJGravityEndButton(bool yes) : yes(yes) {}
  void DoClick(int32_t argument) override;

 private:
  bool yes;
};

class MJGravityEndDialog : public MahjongDialog {
 public:
  MJGravityEndDialog();
  ~MJGravityEndDialog() override;
  void ShowDialog();
  void Answer(bool yes);

 private:
  kivButtonGroup* group = nullptr;
  kivRadioButton* choices[2] = {};
  MJGravityEndButton* okButton = nullptr;
  MJGravityEndButton* leaveButton = nullptr;
};

class RoomMJGravity : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 203;
  static constexpr int32_t kRoomCommand = 40237;

  RoomMJGravity();
  ~RoomMJGravity() override;
  void Init() override;
  void DoFrame() override;

  void SaveRestore(int32_t mode) override;
  void WriteSavePlayers() override;
  void SaveGameState() override;
  void RestoreGameState() override;
  void ShowStandings() override;
  void SettingsChanged() override;
  void NewGame() override;
  int32_t IsPreGame() override;

  MJGravityTable* MakeBoard();
  MJGravityTable* GetBoard() const { return board.get(); }
  // The script's next state after `ticks`.
  void Wake(int32_t next, int32_t ticks);
  void OpenStandings(int32_t followUp);
  void OpenPlayAgain();
  MJGravityScoreDialog* GetScoreDialog() const { return scoreDialog.get(); }
  MJGravityEndDialog* GetEndDialog() const { return endDialog.get(); }

 private:
  std::unique_ptr<MJGravityTable> board;
  std::unique_ptr<MJGravityScoreDialog> scoreDialog;
  std::unique_ptr<MJGravityEndDialog> endDialog;
};

RoomMJGravity* CurrentGravityRoom();
