// The Gin Rummy table (game 5): the two seats (the person at the bottom, the
// computer character at the top), the deck's 52 card actors, the stock, the
// discard pile, the Knock and Pass buttons and the score sheet, over the
// table's plain state (GinState.h). The rules live in plain functions
// (GinRules.h); this object applies them move by move, makes the pictures
// follow, paces the hand through the room script's states (RoomGin.h) and
// lets the computer character talk.
//
// Every change is one 57-byte move applied by HandleMessage: the person's
// (from the cards, the stock and the buttons, through SendMessage), the
// computer player's and the dealer's alike.
//
// In a network game (TableNetworkGame, GinNetwork.cpp) seat s is network
// player s, this machine's player at the bottom; the first machine still
// playing sends each match's settings, the machine acting for the dealer
// deals, and every move made here goes to the other machine inside the
// record of the table before it; a player who leaves is replaced by a
// computer character that the remaining machine plays at once. The options
// are fixed (Gin Rummy, three games) but for each player's sorting.
//
// One instance exists while the Gin room is up (TheGinGame()).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Random.h"
#include "games/cribgin/gin/GinAI.h"
#include "games/cribgin/gin/GinRecord.h"
#include "games/cribgin/gin/GinRules.h"
#include "games/cribgin/gin/GinState.h"
#include "games/table/TableNetworkGame.h"
#include "games/tricks/TrickCardActor.h"
#include "games/tricks/TrickDealScript.h"

class BoardCharacter;
class GinCard;
class GinKnockButton;
class GinPassButton;
class GinScoreDialog;
class GinStock;
class RoomGin;
class kivScript;
class kivView;

// The room script's states.
namespace gin {
enum ScriptState : int32_t {
  kStateNewMatch = 0,
  kStateNewHand = 1,
  kStateDeal = 2,
  kStateUpcardTurn = 3,
  kStateComputerActs = 4,
  kStateUpcardTaken = 5,
  kStateFirstDiscard = 6,
  kStateAfterFirstDiscard = 7,
  kStateDrawTurn = 8,
  kStateComputerDrew = 9,
  kStateDiscardTurn = 10,
  kStateDiscard = 11,
  kStateAfterDiscard = 12,
  kStateKnock = 13,
  kStateScore = 14,
  kStateGameOverTalk = 15,
  kStateWinAnimation = 16,
  kStateScoreSheet = 17,
  kStateNextHand = 18,
};

// Table places.
constexpr int32_t kStockX = 250, kStockY = 150;
constexpr int32_t kDiscardX = 350, kDiscardY = 150;
constexpr int32_t kKnockX = 100, kKnockY = 150;
constexpr int32_t kPassX = 100, kPassY = 200;
constexpr int32_t kPersonHandX = 205, kPersonHandY = 300;
constexpr int32_t kOtherHandX = 240, kOtherHandY = 15;
constexpr int32_t kHandStep = 15;
constexpr int32_t kPersonX = 245, kPersonY = 325;
constexpr int32_t kComputerX = 165, kComputerY = 10;
// The manual sort spreads the hand 40 pixels apart from x 120.
constexpr int32_t kSpreadX = 120, kSpreadStep = 40;

constexpr int32_t kGameBlock = 5;
constexpr int32_t kOptionBytes = 28;
constexpr int32_t kMatchesPlayedOffset = 8;
constexpr int32_t kMatchesWonOffset = 12;
constexpr int32_t kHandsPlayedOffset = 16;
constexpr int32_t kBestHandOffset = 20;
constexpr int32_t kAverageHandOffset = 24;

constexpr int32_t kDealSound = 4001;
constexpr int32_t kCardSound = 4002;
constexpr int32_t kKnockSound = 4013;
constexpr int32_t kPassSound = 4014;
constexpr int32_t kDiscardSound = 4017;

// The options of a game block (bytes 0-7).
Options OptionsFromBlock(const uint8_t* block);
// Adds a scored hand to the statistics of a game block (bytes 8-27): hands
// played, best and average hand score, and at a match's end matches played
// and won.
void RecordStatistics(uint8_t* block, size_t size, int32_t handScore, bool matchEnded, bool wonMatch);
}  // namespace gin

class GinGame : public TrickDealer, public TableNetworkGame {
 public:
  explicit GinGame(RoomGin& room);
  ~GinGame() override;

  // --- The room script's steps ---
  void Step(int32_t state);

  // --- Moves ---
  // Applies a move (the dispatcher of every move): 0, or -1 for a move the
  // rules refuse, which is traced and changes nothing.
  int32_t HandleMessage(const GinMove& move);
  // The moves made here (the person's, the computer player's, the
  // dealer's): sent to the other machines in a network game, then applied;
  // a move the rules refuse is neither.
  void SendMessage(const GinMove& move);
  // A move of the other machine (the session checked it), applied here.
  int32_t ApplyReceivedMove(const GinMove& move);

  // --- Network play (GinNetwork.cpp) ---
  const char* TraceName() const override { return "GIN"; }
  // The seat drawn at the bottom: this machine's player's.
  int32_t BottomSeat() const;
  static bool IsBottom(int32_t seat);
  // The seat's move is made here by the computer player: a computer seat
  // this machine acts for, or this machine's own under automatic play.
  bool ComputerPlaysHere(int32_t seat) const;
  // The network player whose machine acts now (the dealer's between
  // hands), and whether it is this one.
  int32_t GetActingPlayer() const;
  bool IsLocalTurn() const;
  // The record of the table (bytes 70-241), and the table taken over from
  // a checked record (the player's own options kept) with its move then
  // applied, or the turn it stands at begun again.
  void FillState(uint8_t* record) const;
  void SetState(const uint8_t* record);
  // Gin has no shared turn: a seat's ready mark is only noted.
  int32_t MarkSeatReady(int32_t seat);
  // Computer character `character` takes a departed player's seat; the
  // turn it owes then goes on here at once; the match starts without the
  // creator who left before sending its settings.
  void ReplaceWithComputer(int32_t seat, int32_t character);
  void ResumeTurn();
  void SetUpWithoutCreator(int32_t leaver);

  // --- The person's actions ---
  bool PersonMayAct() const;
  void PersonTakesDiscard();
  void PersonDrawsStock();
  void PersonDiscards(Card card);
  void PersonKnocks();
  void PersonPasses();
  // The knock the person declared with the Knock button.
  bool KnockDeclared() const { return knockDeclared; }

  // --- The manual sort ---
  bool ManualSort() const { return table.options.manualSort != 0; }
  // The person's hand spread 40 pixels apart (leaving a gap at `x` for a
  // dragged `card`), or closed again.
  void SpreadHand(GinCard* dragged, int32_t x, bool force);
  void CloseHand(bool force);
  // Moves the card in the person's display order to where x puts it.
  void MoveCardInHand(Card card, int32_t x);
  bool IsSpread() const { return spread; }
  // The hand's cards have all been dealt onto the table.
  bool HandDealt() const { return dealt; }
  // Each frame: Shift spreads the person's hand while he may sort it.
  void UpdateManualSort(bool shiftHeld);

  // --- Saved games and the room ---
  void SaveGameState();
  // Rebuilds the table from the saved block (already checked).
  void RestoreGameState();
  uint8_t* SaveBlock() { return stateBlock; }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);
  void ShowStandings();
  void SettingsChanged();
  void NewGame();
  bool IsPreGame() const;
  bool IsWaitingForUser() const;
  void RedrawBacks();
  void RedrawFaces();
  void ForgetScoreSheet(const GinScoreDialog* dialog);
  BoardCharacter* Character(int32_t seat) const;
  // A seat's name for the sheet.
  std::string Name(int32_t seat) const;

  // --- TrickDealer ---
  int32_t DealStarts() override;
  void DealOneCard(int32_t receiver, kivScript& script) override;
  bool CardsLeftToDeal() const override;
  int32_t NextReceiver(int32_t receiver) const override;
  void DealEnds(kivScript& script) override;

  GinCard* ActorOf(Card card) const;
  Card DiscardTop() const { return table.DiscardTop(); }
  // The seat of the person at the bottom.
  static constexpr int32_t kPersonSeat = 0;
  static constexpr int32_t kComputerSeat = 1;

  // Tests stack the deals: the hook rearranges each shuffled deck order
  // (null: none).
  using ShuffleHook = void (*)(CardList& order);
  static void SetShuffleHook(ShuffleHook hook);

  GinTableState table;
  // The last hand's outcome (for the sheet and the talk).
  gin::HandResult lastResult;
  bool handScored = false;
  int32_t drawAllowed = 0;
  int32_t busy = 0;
  int32_t dragging = 0;
  GinScoreDialog* scoreDialog = nullptr;
  std::unique_ptr<TrickDeck> deck;

 private:
  kivScript* Script() const;
  void Arm(int32_t state, int32_t ticks) const;
  int32_t Speed(int32_t kind) const;
  void ReadOptions();
  void MakeSeats();
  void MakeNetworkSeats();
  void SendOrAwaitSettings();
  // The other machine moves now: the room script waits at the states a
  // person's turn would go on from.
  void AwaitTurn(int32_t phase);
  // The table laid out again from `t` (a saved game or a record); returns
  // the room script's state its turn goes on from.
  int32_t TakeTable(const GinTableState& t);
  void MakeTableParts();
  void HideTable(bool forgetFile);
  void StopAnimations();
  void SyncSeats();
  // Steps of the hand.
  void StartMatch();
  void StartHand();
  void TurnBegins(int32_t phase);
  void ComputerActs();
  void AfterCardTaken(bool computerDrew);
  void DiscardPending();
  void AfterDiscardLanded();
  void CheckTheKnock();
  void ScoreTheHand();
  void GameOverTalk();
  void WinAnimation();
  void NextHand();
  void DrawHand();
  // Moves into pictures.
  bool ApplyDeal(const GinMove& move);
  void ApplyPass();
  void ApplyGetCard(const GinMove& move);
  void ApplyDiscard(const GinMove& move);
  void FinishCardMove();
  void LayOutHand(int32_t seat);
  void LayOutDiscardPile();
  void ShowMelds(int32_t seat, const gin::MeldAnalysis& analysis);
  void ShowCard(GinCard* card, int32_t seat) const;
  void UpdateButtons();
  void Talk(int32_t seat, int32_t situation, int32_t generic, double chance, double importance,
            kivScript* caller, int32_t value);
  void RecordHandStatistics(bool matchEnded);
  // Never at a network table: a remote opponent's hand stays hidden.
  bool ShowAllCards() const { return showAllCards != 0 && !IsNetworkGame(); }

  RoomGin& room;
  Random random;
  GinAI ai;
  std::array<BoardCharacter*, gin::kSeats> characters{};  // owned
  GinStock* stock = nullptr;
  GinKnockButton* knockButton = nullptr;
  GinPassButton* passButton = nullptr;
  kivView* pileThickness = nullptr;  // the discard pile's thickness picture (owned)
  int32_t matchesStarted = 0;
  Card pendingDiscard;
  bool pendingKnock = false;
  bool knockDeclared = false;
  bool personTookDiscard = false;
  bool spread = false;
  bool dealt = false;
  // The room script waits for the person's move.
  bool personTurn = false;
  int32_t dealtCount = 0;
  int32_t showAllCards = 0;
  GinCard* cardInFlight = nullptr;
  int32_t flightKind = -1;  // 0 into a hand, 1 onto the discard pile
  std::array<int32_t, gin::kSeats> networkReady{};
  // A network match waits for its settings from the first machine.
  bool awaitingSettings = false;
  uint8_t stateBlock[gin::kRecordSize] = {};
};

// The Gin game while the Gin room exists, else null.
GinGame* TheGinGame();
