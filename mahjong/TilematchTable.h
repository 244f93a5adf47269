// The game object of Davivud Aveze (room 15): it reads the player's
// options, deals and places a layout, handles the selection and matching
// of free tiles and the removal of a matched pair, shows hints (Find
// Match), undoes moves, runs the turns and countdown of timed and
// two-player games, decides how a game ended, records the statistics, and
// saves and restores the game for the saved-game files.
//
// It owns the tile pool, the layout grid, the removed list, the two player
// panels, the two invisible key buttons and the Mahjong dialogs (each
// dialog has this one owner: the room only asks the table to delete the
// dialogs that are done).
//
// The room's script drives it (RoomMJClassic.h). Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivObject.h"
#include "mahjong/TileGame.h"
#include "mahjong/TilematchState.h"

class LayoutMakerViews;
class LayoutNameDialog;
class LoadLayoutDialog;
class PlayAgainDialog;
class Tile;
class TileLayout;
class TilePlayer;
class TileShuffler;
class ZBScoreDialog;
class kivEvent;
class kivText;

// Key "m" finds a match, Enter removes the shown pair.
class TileFindMatchButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
  void DoRightClick() override;
};

// Ctrl+Z and Backspace undo the last pair.
class TileUndoButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class TilematchTable : public kivObject, public TileGame {
 public:
  enum Result : int32_t {
    kNoResult = 0,
    kCleared = 1,
    kNoMoreMatches = 2,
    kNewGameAsked = 3,
    kTimeUp = 4
  };
  // Block 15 of the profile.
  static constexpr int32_t kGame = 15;
  static constexpr size_t kGameTypeOffset = 0;
  static constexpr size_t kTimerOffset = 4;
  static constexpr size_t kMatchTimeOffset = 8;
  static constexpr size_t kFaceDownOffset = 12;
  static constexpr size_t kLayoutNameOffset = 16;
  static constexpr size_t kTileSetOffset = 32;
  static constexpr size_t kLayoutMakerOffset = 36;
  static constexpr size_t kSoloPlayedOffset = 40;
  static constexpr size_t kSoloWonOffset = 44;
  static constexpr size_t kSoloAverageOffset = 48;
  static constexpr size_t kSoloStreakOffset = 56;
  static constexpr size_t kChallengePlayedOffset = 60;
  static constexpr size_t kChallengeWonOffset = 64;
  static constexpr size_t kChallengeTiedOffset = 68;

  // The pool (and so the 144 tiles), the grid, both players (player 1
  // current); mode set-up. Writes the game type into player 1's block:
  // 1 (and saved) when seat 2 is empty, else 2.
  TilematchTable();
  ~TilematchTable() override;

  // --- TileGame ---
  int32_t GetMode() const override { return mode; }
  int32_t IsFaceDown() const override { return facesDown; }
  int32_t GetTileSet() const override { return tileSet; }
  TileLayout* GetLayout() override { return layout.get(); }
  TileShuffler* GetPool() override { return pool.get(); }
  kivList* GetRemoved() override { return &removed; }
  const char* GetLayoutName() const override { return layoutName.c_str(); }
  kivScript* GetRoomScript() override;
  void SelectTile(Tile* tile) override;
  void ClearSelection() override;
  void NoteRemoval(Tile* tile) override;
  void CountMatch() override;
  void ClearNoPairRemovedYet() override { noPairRemovedYet = 0; }
  void ClearTimeOut() override { timeRanOut = 0; }
  void DisableUndo() override;
  void TilePeeked(Tile* tile) override;
  Tile* GetPeekedTile() override;
  // Layout maker: where a dragged tile snaps (one level above what it
  // would overlap), the drop, and the count on the maker's panel.
  int32_t SnapTileX(int32_t x, int32_t y, Tile* tile) override;
  int32_t SnapTileY(int32_t x, int32_t y, Tile* tile) override;
  int32_t PlaceDraggedTile(Tile* tile) override;
  void LayoutCountChanged() override;

  // --- Options ---
  void LoadOptions();
  void SetMode(int32_t m) { mode = m; }
  int32_t TimeRanOut() const { return timeRanOut; }
  bool IsTimed() const { return gameType == 2 || timerOn != 0; }
  bool IsChallenge() const { return gameType == 2; }
  int32_t GetMatchTime() const { return matchTime; }
  TilePlayer* GetCurrentPlayer() const { return currentPlayer; }
  TilePlayer* GetPlayer(int32_t number) const;

  // --- The game (the room script's states) ---
  void NewGame(int32_t replay);
  void StartTimers();
  void EndRemoval();
  void NextTurn();
  void TimeTick();
  void FindMatch();
  void UndoLastMove();
  int32_t Undo();
  void ShowAll(int32_t picture);
  void StopAnimations();
  void GameOver();
  void RecordStatistics();
  // Undo's button and menu item.
  void EnableUndo(bool on);

  // --- The layout maker (LayoutMaker.cpp) ---
  // The game in progress waits in the state block; the maker opens on an
  // empty grid, or with `fromSelected` on the layout selected in the
  // Settings dialog's list.
  void EnterLayoutMaker(int32_t fromSelected);
  // Back to the waiting game (or to the table before its first game), the
  // game's menus and the Settings dialog; with `ask`, only after Yes to
  // "Any layout you have been working on will be lost.  Continue?".
  void LeaveLayoutMaker(int32_t ask);
  // The layout's tiles as placeholders, in place of the maker's tiles.
  void LoadLayoutIntoMaker(const std::string& name);
  // A left click on the grid that no tile took: adds the pool's first
  // tile under the point and picks it up.
  void AddTileAt(kivEvent& event);
  // 1 when the layout may be saved; else 0 after saying why.
  int32_t CheckLayout();
  // "Done...": the checks, then "Layout Name"; 0 when the checks refuse.
  int32_t OpenLayoutNameDialog();
  // The name is one of the listed layouts (letters without regard to case).
  bool LayoutNameTaken(const std::string& name) const;
  // Saves the layout as a new user layout and leaves the maker; 0 (the
  // maker stays) when the file could not be written.
  int32_t SaveMakerLayout(const std::string& name);
  LayoutMakerViews* GetMakerViews() const { return makerViews.get(); }
  LayoutNameDialog* GetNameDialog() const { return nameDialog.get(); }
  // The maker was left with no game dealt: the next settings deal one.
  int32_t AwaitsFirstGame() const { return awaitingFirstGame; }

  // --- Saved games ---
  void SaveGameState();
  // False (nothing changed) when the block's check refuses it.
  bool RestoreGameState(int32_t withSeats);
  void WriteSavePlayers();
  uint8_t* StateBlock() { return state; }

  // --- Dialogs ---
  void ShowScoreDialog(int32_t atGameEnd);
  // 0 when no layout exists.
  int32_t OpenLoadLayoutDialog();
  // The dialogs that closed are deleted (the room's frame asks).
  void DeleteDoneDialogs();
  bool HasDoneDialogs() const;
  PlayAgainDialog* GetPlayAgainDialog() const { return playAgainDialog.get(); }
  ZBScoreDialog* GetScoreDialog() const { return scoreDialog.get(); }
  LoadLayoutDialog* GetLoadDialog() const { return loadDialog.get(); }

  // The layout's tile count, and the result of the game.
  int32_t GetResult() const { return result; }
  void SetResult(int32_t r) { result = r; }
  int32_t NoPairRemovedYet() const { return noPairRemovedYet; }
  int32_t GetStartTick() const { return startTick; }
  Tile* GetSelected() const { return selected; }

 private:
  void MakeKeyButtons();
  void EnableFindMatch(bool on);
  void WriteGameType(int32_t type, bool save);
  void ApplyRecord(const mjstate::TileRecord& record);
  std::string ChooseLayout();
  void ReportCorruptLayout(const std::string& path);
  int32_t SnapTile(int32_t x, int32_t y, Tile* tile, bool wantX);

  uint8_t state[mjstate::kBlockSize] = {};
  std::unique_ptr<TileShuffler> pool;
  std::unique_ptr<TileLayout> layout;
  kivList removed;
  std::unique_ptr<TilePlayer> player1;
  std::unique_ptr<TilePlayer> player2;
  TilePlayer* currentPlayer = nullptr;
  std::unique_ptr<ZBScoreDialog> scoreDialog;
  std::unique_ptr<LoadLayoutDialog> loadDialog;
  std::unique_ptr<PlayAgainDialog> playAgainDialog;
  std::unique_ptr<LayoutNameDialog> nameDialog;
  std::unique_ptr<LayoutMakerViews> makerViews;
  int32_t gameWaiting = 0;
  int32_t awaitingFirstGame = 0;
  int32_t result = kNoResult;
  int32_t noPairRemovedYet = 1;
  int32_t startTick = 0;
  TileUndoButton* undoButton = nullptr;  // owned
  int32_t tileSet = 0, gameType = 1, timerOn = 0, matchTime = 30, facesDown = 0;
  int32_t timeRanOut = 0;
  std::string layoutName = "Classic";
  Tile* selected = nullptr;
  int32_t mode = kSetUp;
  Tile* removingFirst = nullptr;
  Tile* removingSecond = nullptr;
  TileFindMatchButton* findMatchButton = nullptr;  // owned
};

// The Davivud Aveze table while its room exists, else null.
TilematchTable* CurrentTilematchTable();
