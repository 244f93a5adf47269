// Room 12, Memory Match: the table, the elapsed-time counter, the round
// banner and the script that runs the game (a new game, the deal, the
// banner, the peek or the blackout of a head-to-head round, the turns, the
// end of a round and of the game), with the child scripts that play a
// turn's result and the special rounds.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/kiv/kivScript.h"
#include "shell/BoardRoom.h"

class MemoryGame;
class MemoryPlayerStart;
class kivProp;
class kivView;

// The elapsed time in ticks of 1/60 s, counted from the frame clock while
// it runs.
class MemoryTimer {
 public:
  void Start();
  void Stop();
  void Set(int32_t ticks);
  int32_t Count() const;
  bool IsRunning() const { return running; }

 private:
  int32_t base = 0;
  uint32_t since = 0;
  bool running = false;
};

class MemoryRoomScript : public kivScript {
 public:
  enum State : int32_t {
    kNewGame = 0,
    kRoundSound = 1,
    kResetTimer = 2,
    kDeal = 3,
    kRoundStart = 4,
    kPeek = 5,
    kPeekOver = 6,
    kSwitchPlayer = 7,
    kTurns = 8,
    kResting = 9,
    kCheck = 10,
    kGameOver = 11,
    kWinning = 12,
    kAgain = 13,
  };
  void ChangeState(int32_t newState) override;

 private:
  void RoundStart(MemoryGame& game);
  void Peek(MemoryGame& game);
  void Check(MemoryGame& game);
};

// After a match: the count, a wait, the turned cards fade and leave.
class MatchScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

// After a miss: the count, a wait, both cards turned back.
class NoMatchScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

// The peek sign with the banner for three seconds.
class PeekScreenScript : public kivScript {
 public:
  PeekScreenScript();
  ~PeekScreenScript() override;
  void ChangeState(int32_t newState) override;

 private:
  kivView* sign = nullptr;  // owned
};

// A blackout round: the banner and a veil that fades in and darkens; no
// peek.
class BlackOutScript : public kivScript {
 public:
  BlackOutScript();
  ~BlackOutScript() override;
  void ChangeState(int32_t newState) override;

 private:
  kivProp* veil = nullptr;  // owned
};

class MemoryRoom : public BoardRoom {
 public:
  static constexpr int32_t kMenuBar = 116;

  MemoryRoom();
  ~MemoryRoom() override;

  // --- kivRoom ---
  void Init() override;
  void DoFrame() override;

  // --- Board-room operations ---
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
  int32_t IsChatterBlocked(BoardCharacter*) override { return 0; }
  void SetCardBack(int32_t) override {}
  void SetCardFaceSet(int32_t) override {}

  MemoryGame* MakeGame();
  MemoryGame* GetGame() const { return game.get(); }
  MemoryTimer& Timer() { return timer; }
  MemoryPlayerStart& Banner() { return *banner; }
  // The script drops its child and goes to `next` after `ticks`.
  void Wake(int32_t next, int32_t ticks);
  // A new game now: the child dropped, the banner hidden, the game
  // restarted and dealt.
  void Restart();

 private:
  std::unique_ptr<MemoryGame> game;
  std::unique_ptr<MemoryPlayerStart> banner;
  MemoryTimer timer;
};

// The Memory Match room while it exists, else null.
MemoryRoom* TheMemoryRoom();
void InstallMemoryRoom();
