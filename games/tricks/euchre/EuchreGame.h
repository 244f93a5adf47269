// The Euchre table: four players in two partnerships, the 24-card pack,
// the turned card over the kitty, the bidding dialogs, the dealer's
// discard tray, the score board beside the makers and the standings. The
// rules live in plain functions over the table's state (EuchreRules.h);
// this object applies them step by step as the room script's states run
// (RoomEuchre.h), makes the pictures follow, asks the computer player for
// its decisions and lets the characters talk.
//
// Every decision (the deal, a bid, the dealer's discard, a card) is a
// move applied by HandleMessage, for the user, the computer players and a
// network game's other machines alike. One instance exists while the
// Euchre room is up (TheEuchreGame()).
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "games/tricks/TrickDealScript.h"
#include "games/tricks/TrickTable.h"
#include "games/tricks/euchre/EuchreAI.h"
#include "games/tricks/euchre/EuchreRecord.h"
#include "games/tricks/euchre/EuchreState.h"

class DiscardTray;
class EuchreCard;
class EuchreScoreBoard;
class EuchreStandingsDialog;
class PassTakeOrAloneDialog;
class PickTrumpDialog;
class RoomEuchre;
class Random;
class kivScript;
class kivText;
class kivView;

class EuchreGame : public TrickTable, public TrickDealer {
 public:
  static constexpr int32_t kGameBlock = 6;
  static constexpr int32_t kOptionBytes = 12;
  static constexpr int32_t kGamesPlayedOffset = 4;
  static constexpr int32_t kGamesWonOffset = 8;
  static constexpr int32_t kKittyView = 27631;
  static constexpr int32_t kWaitView = 25086;

  // The room script's states.
  enum State : int32_t {
    kStartHand = 0,
    kShuffle = 1,
    kDeal = 2,
    kTurnUp = 3,
    kNextBidder = 4,
    kApplyBid = 5,
    kLoneHand = 6,
    kPickUp = 7,
    kStartPlay = 8,
    kNextPlay = 9,
    kCardPlayed = 10,
    kTrickWon = 11,
    kNextAfterCard = 12,
    kScoreHand = 13,
    kNewGame = 14,
    kAnnounceAlone = 15,
    kCollect = 16,
    kStandings = 17,
    kWinAnimation = 18,
  };

  explicit EuchreGame(RoomEuchre& room);
  ~EuchreGame() override;

  // --- TrickTable ---
  const CardList& HandOf(int32_t player) const override;
  bool ShowsFaces(int32_t player) const override;
  bool IsAscending() const override { return true; }
  const trick::SeatGeometry& SideGeometry(int32_t side) const override;
  bool SoundsDealTo(int32_t) const override { return false; }
  // The hand from its origin in hand order: priority by place, faces or
  // backs.
  void LayOutHand(int32_t player, int32_t full) override;
  // The bottom hand draws above the seated figures (its fan ends on the
  // player's portrait); the other hands from 0.
  int32_t HandPriorityBase(int32_t player) const;

  // --- TrickDealer ---
  int32_t DealStarts() override;
  void DealOneCard(int32_t receiver, kivScript& script) override;
  bool CardsLeftToDeal() const override;
  int32_t NextReceiver(int32_t receiver) const override;
  void DealEnds(kivScript& script) override;

  // --- The room script's steps ---
  void Step(kivScript& script, int32_t state);
  // The pick-up script's states: the turned card to the dealer's hand (0),
  // the discard (1), on to the play (2).
  void PickUpStep(kivScript& script, int32_t state);

  // --- Moves ---
  // Sends (in a network game) and applies a move.
  void SendMove(uint8_t kind, const uint8_t* data, size_t count);
  void SendMoveBytes(uint8_t kind, uint8_t first, uint8_t second = 0);
  int16_t HandleMessage(const EuchreMove& move);
  // The move 'k' with the card at that place of the current hand.
  void SendPlay(int32_t index);

  // --- The user's side ---
  // 1 while the user may not move the card (not his turn, not his card,
  // a card on its way).
  int32_t IsCardLocked(const EuchreCard& card) const;
  // The card lies wholly inside the table centre.
  static int32_t IsInPlayArea(EuchreCard& card);
  // The rules' answer for the user's card, with "You must follow suit."
  // shown on a refusal.
  bool CheckUserPlay(Card card) const;
  // The player holding the card, or -1.
  int32_t HolderOf(Card card) const;
  int32_t ScriptState() const;
  // The first-round (1) or second-round (2) bidding dialog.
  void OpenBidDialog(int32_t kind);
  void ForgetBidDialogs();
  void CloseBidDialogs();
  // The standings; 0 without effect while one is open.
  int32_t ShowStandings(int32_t fromHandEnd);
  void ForgetStandings(const EuchreStandingsDialog* dialog);
  // The standings' OK after a hand: the next hand or a new game.
  void StandingsClosed(int32_t fromHandEnd);
  // New Game (asked first during a game) and the statistics of a game
  // that ended.
  void NewGame();

  // --- Record ---
  void GetCurrentState(uint8_t* record) const;
  void SaveGameState();
  void RestoreGameState();
  uint8_t* SaveBlock() { return saveBlock; }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);

  // --- Questions and settings ---
  bool IsNetworkGame() const;
  bool IsLocalPlayer(int32_t player) const;
  int32_t LocalPlayer() const;
  // Which machine decides the step: current's when present, else the
  // lowest present player; 0 outside network games.
  int32_t ChooseNetworkActor() const;
  bool IsMyMove() const;
  bool IsPreGame() const;
  bool IsWaitingForUser() const;
  bool IsChatterBlocked(const BoardCharacter* character) const;
  // After the Settings dialog (the room's SettingsChanged).
  void SettingsChanged();
  // The players follow their characters (person or computer, skill).
  void SyncSeatsFromCharacters();
  int32_t ScreenSeatOf(int32_t player) const;
  BoardCharacter* PlayerCharacter(int32_t player) const { return Character(player); }
  // Tests stack the deals: the hook rearranges each shuffled deck.
  using DeckHook = void (*)(CardList& order);
  static void SetDeckHook(DeckHook hook);

  EuchreTable table;
  EuchreAI ai;
  DiscardTray* discardTray = nullptr;
  EuchreScoreBoard* scoreBoard = nullptr;
  EuchreStandingsDialog* standings = nullptr;
  PassTakeOrAloneDialog* bidDialog = nullptr;
  PickTrumpDialog* trumpDialog = nullptr;
  int32_t readyForMessages = 0;
  int32_t inSharedTurn = 0;
  Card cardInFlight;

 private:
  kivScript* Script() const;
  Random& Rng() const;
  void Arm(int32_t state, int32_t ticks) const;
  void Speak(int32_t kind, kivScript* script);
  void ReadOptions();
  void SetUpTable();
  void SeatPlayers();
  void ResetTable();
  void PlaceScoreBoard();
  void ShowBidLabel(int32_t player);
  void ShowTricksLabel(int32_t player);
  void SetCurrentPlayer(int32_t player);
  void SetReadyForMessages(int32_t flag);

  void StartHand();
  void TurnUpCard();
  void NextBidder();
  void ApplyBid();
  void SetUpLoneHand();
  void StartPickUp();
  void StartPlay();
  void NextPlay();
  void CardPlayed();
  void TrickWon();
  void CollectTrick();
  void NextAfterCard();
  void ScoreHand();
  void ResumeComputerMove();

  void ApplyDeal(const EuchreMove& move);
  void ApplyBidMove(const EuchreMove& move);
  void ApplyDiscard(const EuchreMove& move);
  void ApplyPlay(const EuchreMove& move);
  void RecordGameOver();
  void ShowTable();
  void Resume(euchre::Phase phase);

  RoomEuchre& room;
  kivView* kitty = nullptr;
  kivText* waitText = nullptr;
  kivView* waitView = nullptr;
  kivScript* pickUp = nullptr;  // the running pick-up script (the room script's child)
  bool seated = false;
  uint8_t saveBlock[euchre::kSavedBlockSize] = {};
};

// The Euchre game while the Euchre room exists, else null.
EuchreGame* TheEuchreGame();
