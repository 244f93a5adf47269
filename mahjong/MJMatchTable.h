// The game object of Zivode Razir (room 16): a grid of face-down tiles
// holding pairs. A player turns two tiles; a matching pair is removed,
// otherwise both turn back. Alone the player clears one grid and is scored
// on matches, misses and runs of three matches; head to head two people at
// one computer take turns (a match earns another turn) over as many rounds
// as it takes one of them to reach the matches needed to win, each round
// opening with a short look at every face unless it is a blackout round.
//
// The table owns the tiles (through its tile list), both players with their
// seats and score texts, the message display, the three-in-a-row markers
// and the end dialog. The rules are MatchRules'; the room's script paces
// the game (RoomMJMatch.h).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "engine/kiv/kivList.h"
#include "engine/kiv/kivObject.h"
#include "mahjong/MatchRules.h"
#include "mahjong/Tile.h"

class BoardCharacter;
class MJMatchEndDialog;
class MJMatchTable;
class kivText;
class kivView;

// A tile of the grid: its column and row (255 = not placed) and whether a
// left press on it waits for its release.
class MJMatchTile : public Tile {
 public:
  static constexpr uint8_t kNotPlaced = 255;
  MJMatchTile(int32_t face, MJMatchTable* table);
  // A left press marks the tile; the release over it turns it (ignored
  // while a pair is judged or a round starts).
  int32_t HandleEvent(kivEvent& event) override;

  uint8_t column = kNotPlaced, row = kNotPlaced;
  int32_t pressed = 0;

 private:
  MJMatchTable* table;
};

// The tiles on the grid in row-major order, and the removed ones. Owns
// every tile it made.
class MJMatchTileList : public kivList {
 public:
  ~MJMatchTileList() override;

  // Makes or drops tiles to reach width x height, gives them the pair
  // faces (a new deal shuffled with 2n swaps, or the saved cells), and lays
  // them out face down.
  void Deal(MJMatchTable* table, int32_t width, int32_t height, int32_t tileSet,
            const uint8_t* savedCells);
  MJMatchTile* TileAt(int32_t index) const;
  MJMatchTile* TileAtCell(int32_t column, int32_t row) const;
  // The tile leaves the grid for the removed list.
  void RemoveTile(MJMatchTile* tile);
  // The grid's random numbers, seeded with the clock when first needed.
  Random& GetRandom();
  void Seed(uint32_t seed);
  // Where the tile of a cell stands on the table.
  static int32_t CellX(int32_t tiles, int32_t width, int32_t column);
  static int32_t CellY(int32_t tiles, int32_t height, int32_t row);

  kivList removed;
  int32_t count = 0;

 private:
  void Resize(MJMatchTable* table, int32_t tiles);
  void Shuffle(int32_t tiles);
  void LayOut(int32_t width, int32_t height, const uint8_t* savedCells);

  std::unique_ptr<Random> random;
};

// One of the two players: the seat, the counts and the score text.
class MJMatchPlayer : public kivObject {
 public:
  MJMatchPlayer(int32_t number, int32_t x, int32_t y, int32_t layoutFlags);
  ~MJMatchPlayer() override;

  void ClearCounts();
  // "Matches: %d" head to head, "%d for %d" (matches, tries) alone.
  void ShowScore(int32_t mode);
  void HideScore();
  std::string GetName() const;

  std::unique_ptr<BoardCharacter> seat;
  int32_t matches = 0, misses = 0, triplets = 0, run = 0;
  int32_t number;
  kivText* scoreText = nullptr;  // owned
  kivView* scorePlate = nullptr;  // owned
};

// The round messages: a panel and two texts, hidden at first.
class MJMatchMessageDisplay : public kivObject {
 public:
  MJMatchMessageDisplay();
  ~MJMatchMessageDisplay() override;
  // `note` (may be empty) above `text`.
  void Show(const std::string& text, const std::string& note);
  void Hide();
  bool IsShown() const;
  std::string GetText() const;
  std::string GetNote() const;

 private:
  kivView* panel = nullptr;
  kivText* text = nullptr;
  kivText* note = nullptr;
};

// Six markers at the player's plate, one more shown for each triplet.
class MJMatchThreeInARowIndicator : public kivObject {
 public:
  MJMatchThreeInARowIndicator(int32_t x, int32_t y);
  ~MJMatchThreeInARowIndicator() override;
  void Reset();
  // Shows the markers up to `n` (at most six).
  void ShowCount(int32_t n);
  void ShowNext();
  int32_t GetShown() const { return shown; }

 private:
  kivView* markers[zivode::kMarkers] = {};
  int32_t shown = 0;
};

class MJMatchTable : public kivObject {
 public:
  static constexpr int32_t kGame = 16;
  // Block 16 of the profile.
  static constexpr size_t kModeOffset = 0;
  static constexpr size_t kWidthOffset = 2;
  static constexpr size_t kHeightOffset = 4;
  static constexpr size_t kToWinOffset = 6;
  static constexpr size_t kPeekOffset = 8;
  static constexpr size_t kTileSetOffset = 12;
  static constexpr size_t kPlayedOffset = 16;
  static constexpr size_t kBestOffset = 20;
  static constexpr size_t kLongestOffset = 24;
  static constexpr size_t kTotalOffset = 28;
  static constexpr size_t kChallengePlayedOffset = 32;
  static constexpr size_t kChallengeWonOffset = 36;

  // Both players: the signed-in people in turn, an empty seat when no
  // second person is signed in; the mode follows from the second seat.
  MJMatchTable();
  ~MJMatchTable() override;

  // The options of block 16 (mode, grid, matches to win, peek, tile set).
  void LoadSettings();
  void Deal(const uint8_t* savedCells);
  void NewGame();
  void TileClicked(MJMatchTile* tile);
  void JudgePair();
  void NextTurn(bool remove);
  void NextRound();
  void ShowAllFaces(bool on);
  int32_t PeekTicks() const { return zivode::PeekTicks(round); }
  int32_t IsBlackoutRound() const { return zivode::IsBlackoutRound(round) ? 1 : 0; }
  // The round's messages: its starter, and with peek on what comes.
  void ShowRoundStart();
  void HideMessages();
  void ShowEndDialog();
  void RecordStatistics();
  void SaveState();
  // Applies the state block (checked first; a refused block changes
  // nothing) and restarts the script where the game stood.
  void RestoreState(bool withSeats);
  void WritePlayers();
  // The end dialog is done: it is deleted.
  void DeleteDoneDialog();
  bool HasDoneDialog() const;
  void AllowClicks() { checking = 0; }

  MJMatchPlayer* GetPlayer(int32_t n) const { return n == 2 ? player2.get() : player1.get(); }
  MJMatchPlayer* GetPlayerToMove() const { return toMove; }
  // The player with more matches (null on a tie).
  MJMatchPlayer* Leader() const;
  MJMatchTileList& GetTiles() { return tiles; }
  MJMatchMessageDisplay* GetMessages() const { return messages.get(); }
  MJMatchThreeInARowIndicator* GetIndicator() const { return indicator.get(); }
  MJMatchEndDialog* GetEndDialog() const { return endDialog.get(); }
  uint8_t* StateBlock() { return state; }
  int32_t GetMode() const { return mode; }
  int32_t GetWidth() const { return width; }
  int32_t GetHeight() const { return height; }
  int32_t GetTileCount() const { return width * height; }
  int32_t GetTileSet() const { return tileSet; }
  int32_t GetRound() const { return round; }
  int32_t GetPeek() const { return peek; }
  int32_t GetToWin() const { return toWin; }
  int32_t GetFinalScore() const { return finalScore; }
  int32_t GetCurrentRun() const { return currentRun; }
  int32_t GetLongestRun() const { return longestRun; }
  int32_t GetStarter() const { return starter; }
  int32_t IsChecking() const { return checking; }
  MJMatchTile* GetFirst() const { return first; }
  MJMatchTile* GetSecond() const { return second; }
  bool HeadToHead() const { return mode == zivode::kHeadToHead; }
  void SetFinalScore(int32_t score) { finalScore = score; }

  int32_t notStarted = 1;

 private:
  uint8_t* Block();
  void WriteMode();
  void TurnBack(MJMatchTile* tile);
  void ClearTurned();
  void ShowSeats();
  void ShowScores();
  void ShowTurn();
  void CountRun();
  void EndRun();
  void Wake(int32_t state, int32_t ticks);

  std::unique_ptr<MJMatchPlayer> player1;
  std::unique_ptr<MJMatchPlayer> player2;
  MJMatchPlayer* toMove = nullptr;
  MJMatchTileList tiles;
  std::unique_ptr<MJMatchEndDialog> endDialog;
  std::unique_ptr<MJMatchThreeInARowIndicator> indicator;
  int32_t mode = zivode::kAlone;
  int32_t tileSet = 0;
  int32_t round = 1;
  int32_t finalScore = 0;
  int32_t currentRun = 0;
  int32_t longestRun = 0;
  std::unique_ptr<MJMatchMessageDisplay> messages;
  uint8_t state[zivode::kStateSize] = {};
  int32_t checking = 0;
  int32_t matched = 0;
  int32_t toWin = 20;
  int32_t starter = 0;
  MJMatchTile* first = nullptr;
  MJMatchTile* second = nullptr;
  int32_t width = 4, height = 4, peek = 0;
};

// The Zivode Razir table while its room exists, else null.
MJMatchTable* CurrentMatchTable();
