// The Crazy Eights table (game room 7): the deck, the stock and talon, four
// players with their hands, the computer player, the table's pictures and
// dialogs, and every step of a hand. The rules are plain functions over the
// table's state (CrazyRules.h); this object applies them step by step as
// the room script's states call it (RoomCrazy.h), makes the pictures follow
// and queues the table events (remarks and animations) the room script
// plays between the turns. A person's play and a computer's go through the
// same PlayCard, which refuses any card the rules do not allow.
//
// One instance exists while the Crazy Eights room is up (TheCrazyGame()).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "games/family/common/MyCardGame.h"
#include "games/family/crazyeights/CrazyAI.h"
#include "games/family/crazyeights/CrazyEvents.h"
#include "games/family/crazyeights/CrazyRecord.h"
#include "games/family/crazyeights/CrazyState.h"
#include "games/family/crazyeights/CrazyTalk.h"

class BoardCharacter;
class CrazyCard;
class CrazyDeck;
class CrazyEight;
class CrazyPlayer;
class CrazyStandingsDialog;
class CrazyStock;
class CrazyTalon;
class CrazyTurnIndicator;
class RoomCrazy;
class SuitDialog;
class kivActor;
class kivScript;
class kivView;

class CrazyGame : public MyCardGame {
 public:
  static constexpr int32_t kGameBlock = 7;
  static constexpr int32_t kOptionBytes = 20;
  static constexpr int32_t kGamesPlayedOffset = 12;
  static constexpr int32_t kGamesWonOffset = 16;
  // Where a dropped card is played: the table's centre.
  static constexpr int32_t kPlayAreaLeft = 145, kPlayAreaRight = 482;
  static constexpr int32_t kPlayAreaTop = 109, kPlayAreaBottom = 296;

  // Room-script states (RoomCrazy.h has the table of what each does).
  enum State : int32_t {
    kNewGame = 0,
    kNewHand = 1,
    kNextTurn = 2,
    kDeal = 3,
    kPersonTurn = 4,
    kComputerTurn = 5,
    kAfterPlay = 6,
    kTurnDone = 7,
    kEvents = 8,
    kNextHand = 9,
    kWinAnimation = 10,
    kEndHand = 11,
    kAfterDeal = 100,
    kDraw = 101,
    kPenalty = 102,
    kMustPass = 103,
    kEndTurn = 104,
    kSuitDialog = 105,
    kSuitChosen = 106,
    kRestoredEight = 108,
  };

  explicit CrazyGame(RoomCrazy& room);
  ~CrazyGame() override;

  // --- Set-up ---
  void SetUpTable();
  // State 0: a new game (scores 0, no dealer), the first hand 10 ticks on.
  void StartGame();
  void ReadOptions();
  // The profile's number of players, raised to the people signed in.
  int16_t ReadPlayerCount();
  void SetUpSeats();

  // --- The room script's steps ---
  void NewHand();           // 1
  void NextTurn();          // 2
  void StartDeal();         // 3
  void PersonTurn();        // 4
  void ComputerTurn();      // 5
  void AfterPlay();         // 6
  void TurnDone();          // 7
  void RunEvents();         // 8
  void WinAnimation();      // 10
  void EndHand();           // 11
  void AfterDeal();         // 100
  void DrawCard(int32_t clicked);  // 101, and a person's click on the stock
  void DrawPenalty();       // 102
  void MustPass();          // 103
  void EndTurn();           // 104
  void OpenSuitDialog();    // 105
  void SuitChosen();        // 106
  void FirstPersonToMove(); // 108

  // --- Moves ---
  // Plays a card of the current player when it is legal (false, nothing
  // done, otherwise); the room script goes on in state 6 when it lands.
  bool PlayCard(CrazyCard* card);
  // A person's card: legal cards are played, others sound the refusal.
  bool PersonPlays(CrazyCard* card);
  bool PersonMayDraw() const;
  bool PersonMayPlay(const CrazyCard* card) const;
  bool IsLegal(const CrazyCard* card) const;
  // The deal, starter and draw scripts' steps.
  void DealCardTo(int32_t recipient, kivScript* script);
  void TurnUpStarter(kivScript* script);
  void StarterLanded();
  // One card from the stock to the current player; false when the stock is
  // empty.
  bool DrawOne(kivScript* script);
  void DrawLanded(int32_t handSizeBefore);

  // --- Pictures ---
  void LayOutHands();
  void LayOutHand(int32_t seat);
  bool ShowsFaces(int32_t seat) const;
  // Some person sits at North, East or West: hands are shown one at a time.
  bool SharedScreen() const;
  void UpdateScoreTexts();
  void RefreshTalon();
  void RedrawStock();
  void RedrawBacks();
  void RedrawFaces();
  void UpdateTurnCharacter();
  void StopAll();

  // --- Table events ---
  void QueueEvent(EventKind kind, int32_t value, int32_t seat);
  void QueueRemark(const crazy::Remark& remark);
  // Starts the next queued event (result 1) or, with none left, empties
  // the queue (0); the room script comes back to `state`.
  int32_t RunNextEvent(int32_t state);

  // --- Saved games ---
  void SaveState();
  void RestoreState();
  uint8_t* SaveBlock() { return saveBlock; }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);

  // The boxes of shared-screen play go through this (tests record them;
  // null: the program's message box).
  using MessageFunction = int32_t (*)(const char* text, const char* caption, uint32_t flags);
  static void SetMessageFunction(MessageFunction function);

  // --- Questions ---
  void ShowStandings();
  void SettingsChanged();
  bool IsWaitingForUser() const;
  CrazyPlayer* Player(int32_t seat) const;
  CrazyPlayer* CurrentPlayer() const { return table.current >= 0 ? Player(table.current) : nullptr; }
  BoardCharacter* Character(int32_t seat) const;
  bool IsPersonSeat(int32_t seat) const;
  CrazyCard* CardFor(crazy::Code code) const;
  kivScript* Script() const;
  RoomCrazy& Room() const { return room; }
  CrazyTalon* Talon() const { return talon.get(); }
  CrazyStock* Stock() const { return stock.get(); }
  CrazyTurnIndicator* Indicator() const { return turnIndicator.get(); }
  CrazyEight* EightHost() const { return eightHost.get(); }
  kivActor* EffectActor() const { return effectActor.get(); }
  kivView* OverlayView() const { return overlayView.get(); }
  SuitDialog* GetSuitDialog() const { return suitDialog.get(); }
  CrazyStandingsDialog* GetStandingsDialog() const { return standingsDialog.get(); }
  // The seated persons follow their characters (person or computer).
  void SyncSeatKinds();

  crazy::Table table;
  crazy::SavedFlags flags;
  // The twos penalty has been drawn this turn: the table's own flag.
  int32_t& penaltyDrawn = table.penaltyDrawn;
  int32_t dealDone = 0;

 private:
  // The options, the seats, the piles and the pictures as every deal and
  // every new game begins them.
  void PrepareTable();
  void CreateTableViews();
  void BuildStockAndTalon();
  void HideAllCards();
  void PlaySound(int32_t which, int32_t number, kivScript* wake = nullptr);
  void ShowTurnBox(const char* text, const char* caption);
  // In shared-screen mode the person's turn ends with the box that hides
  // the hand (its caption the player's name between `before` and `after`).
  void HideSharedHand(const char* before, const char* after);
  void QueueEightEvents(int32_t player);
  void ApplyEffect(int32_t player, crazy::Code card);
  void GameOverStatistics(int32_t winner);
  void Arm(int32_t state, int32_t ticks);
  void Wait();

  RoomCrazy& room;
  std::unique_ptr<CrazyDeck> deck;
  crazy::CrazyComputer computer;
  std::array<std::unique_ptr<CrazyPlayer>, crazy::kSeats> players;
  std::unique_ptr<CrazyStock> stock;
  std::unique_ptr<CrazyTalon> talon;
  std::unique_ptr<kivActor> effectActor;
  std::unique_ptr<kivView> overlayView;
  std::unique_ptr<CrazyTurnIndicator> turnIndicator;
  std::unique_ptr<CrazyEight> eightHost;
  std::unique_ptr<SuitDialog> suitDialog;
  std::unique_ptr<CrazyStandingsDialog> standingsDialog;
  EventQueue events;
  uint8_t saveBlock[crazy::kBlockSize] = {};
};

// The Crazy Eights game while its room exists, else null.
CrazyGame* TheCrazyGame();
