// Gravity Tiles' board in the room: the 162 tiles as views laid out on
// the 18 x 9 board, the click that takes a group, the falls and slides a
// move makes (stepped by the room's script, with or without animation),
// the score, undo of the last move, the end statistics and the saved
// state. The rules themselves are GravityBoard's.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivView.h"
#include "mahjong/GravityBoard.h"

class BoardCharacter;
class MJGravityTable;

class MJGravityTile : public kivView {
 public:
  enum Direction : int32_t { kNone = -1, kLeft = 0, kUp = 1, kRight = 2, kDown = 3 };
  static constexpr int32_t kView = 2063;
  explicit MJGravityTile(MJGravityTable* table) : table(table) {}
  // View 2063 at priority 10 with the kind's cel.
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;

  int32_t kind = 0;
  int32_t column = -1, row = -1;
  int32_t undoColumn = -1, undoRow = -1;
  int32_t pressed = 0;
  int32_t direction = kNone;
  int32_t targetX = 0, targetY = 0;

 private:
  MJGravityTable* table;
};

// Ctrl+Z undoes the last move.
class MJGravityUndoButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class MJGravityTable : public kivObject {
 public:
  static constexpr int32_t kGame = 17;
  static constexpr int32_t kUndoCommand = 40260;

  MJGravityTable();
  ~MJGravityTable() override;

  // A new deal (or the last one again with the replay flag).
  void NewGame();
  // The board recorded in the state block; Undo enabled after a move.
  void SaveCurrentBoard();
  // A click released over a tile: its group, when it has two tiles or
  // more, becomes the move.
  void TileClicked(MJGravityTile* tile);
  // The move's steps (the room script runs them).
  bool StartFall();
  bool StartSlide();
  bool StepMoves();
  void HideRemoved();
  void FadeRemoved(uint8_t opacity);
  // Points: the group, a vanished kind, a slide step, a cleared board.
  void AwardGroup();
  bool AwardVanishedKind();
  void AwardSlide();
  void AwardCleared();
  // Takes back the last move with its points.
  void UndoLastMove();
  void RecordStatistics();
  void SaveState();
  void RestoreState();
  void WritePlayers();
  void ShowAllTiles();

  int32_t CountTiles() const;
  bool AnyMoveLeft() const;
  gravity::Cells Cells() const;
  int32_t Kinds() const { return kinds; }
  int32_t Score() const { return score; }
  int32_t GroupSize() const { return lastGroup; }
  int32_t FallingCount() const { return falling; }
  uint8_t* StateBlock() { return state; }
  MJGravityTile* TileAt(int32_t column, int32_t row) const;
  BoardCharacter* GetPlayer() const { return player.get(); }

  int32_t notStarted = 1;
  int32_t replay = 0;
  int32_t busy = 0;
  int32_t animate = 0;

 private:
  void LayOut(bool restoring, const gravity::State* saved);
  void Place(MJGravityTile* tile, int32_t column, int32_t row);
  void EnableUndo(bool on);
  uint8_t* Block();

  int32_t kinds = 4;
  int32_t score = 0;
  int32_t kindsLeft = 4;
  int32_t largestGroup = 0;
  int32_t lastGroup = 0;
  int32_t falling = 0;
  // The score and the largest group before the last move, for undo.
  int32_t scoreBefore = 0;
  int32_t largestBefore = 0;
  int32_t kindsBefore = 4;
  uint8_t state[gravity::kStateSize] = {};
  std::unique_ptr<Random> random;
  std::vector<MJGravityTile*> tiles;  // owned
  std::vector<MJGravityTile*> removed;
  std::vector<MJGravityTile*> moving;
  std::array<MJGravityTile*, gravity::kCells> grid{};
  gravity::Cells dealt{};
  std::unique_ptr<BoardCharacter> player;
  MJGravityUndoButton* undoButton = nullptr;  // owned
};

// The Gravity Tiles board while its room exists, else null.
MJGravityTable* CurrentGravityTable();
