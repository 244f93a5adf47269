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
#include <optional>
#include <string>

#include "games/tricks/TrickDealScript.h"
#include "games/tricks/TrickGame.h"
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

class EuchreGame : public TrickGame<EuchreTable>, public TrickDealer {
 public:
  static constexpr int32_t kGameBlock = 6;
  static constexpr int32_t kOptionBytes = 12;
  static constexpr int32_t kGamesPlayedOffset = 4;
  static constexpr int32_t kGamesWonOffset = 8;
  static constexpr int32_t kKittyView = 27631;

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

  // --- TrickGame ---
  kivScript* Script() const override;
  // A new game's first hand (the new-game flag is set).
  void StartGame() override { Arm(kStartHand, 0); }
  // The default table of a game whose creator left before setting it up:
  // applied here as the set-up move, the first person dealing.
  void ApplySetUpMove(const trick::SetUpData& data) override;
  int32_t DealState() const override { return kShuffle; }
  int32_t TurnState() const override { return kNextPlay; }
  const char* TraceName() const override { return "Euchre"; }
  // The replaced seat is a computer of the network skill.
  void SeatReplaced(int32_t) override { SyncSeatsFromCharacters(); }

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
  void SendMove(const EuchreMove& move);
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
  // A network record (checked by the adapter) replaces the table: the
  // session's next computer index, the snapshot (this machine keeps its
  // own rank order), the pictures; the move it carries is then made at the
  // step that awaits it, or the game goes on from where the table stands.
  void SetCurrentState(const uint8_t* record);
  void SaveGameState();
  void RestoreGameState();
  uint8_t* SaveBlock() { return saveBlock; }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);

  // --- Questions and settings ---
  int32_t LocalPlayer() const;
  bool IsPreGame() const;
  bool IsWaitingForUser() const;
  bool IsChatterBlocked(const BoardCharacter* character) const;
  // After the Settings dialog (the room's SettingsChanged).
  void SettingsChanged();
  // The players follow their characters (person or computer, skill).
  void SyncSeatsFromCharacters();
  int32_t ScreenSeatOf(int32_t player) const;
  BoardCharacter* PlayerCharacter(int32_t player) const { return Character(player); }
  // --- The network table (EuchreZARN) ---
  // The "Network Game Setup" dialog on the acting machine before the first
  // deal; Start sends the set-up move with the dealer chosen here.
  void OpenSetupDialog();
  // The machine that now acts for a departed player makes the move he
  // owed, when this machine was waiting for it.
  void ResumeComputerMove();
  // The move a departed player owed is made here after a moment, so every
  // machine has heard of his departure first (ResumeComputerMove). (The
  // shared step would enter the play's state again; Euchre's steps move the
  // table on as they begin, so the owed move is made where the table waits.)
  void ResumeTurn();
  // Once a frame: a resumed turn that has come due.
  void FrameTick();
  // Tests stack the deals: the hook rearranges each shuffled deck.
  using DeckHook = void (*)(CardList& order);
  static void SetDeckHook(DeckHook hook);

  EuchreAI ai;
  DiscardTray* discardTray = nullptr;
  EuchreScoreBoard* scoreBoard = nullptr;
  EuchreStandingsDialog* standings = nullptr;
  PassTakeOrAloneDialog* bidDialog = nullptr;
  PickTrumpDialog* trumpDialog = nullptr;
  Card cardInFlight;

 private:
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

  // The acting machine's part of a step (a computer's choice, a person's
  // dialog); any other machine waits for the move.
  void TakeHandStart();
  void SendDeal();
  void TakeBidTurn();
  void TakeDiscardTurn();
  void TakePlayTurn();
  // The computer player decides for the player here (a computer seat, or
  // the local person's under automatic play).
  bool ComputerDecides(int32_t player) const;
  // The dealer of the next hand, without changing the table.
  int32_t NextDealer();
  void ShowWaitingForSetUp();
  void SendSetUp(const trick::SetUpData& data, int32_t dealer);
  bool ApplySetUp(const EuchreMove& move);
  // A move a taken-over record carried is made when the step that awaits
  // its kind comes; true when it was.
  bool TakePendingMove(uint8_t kind);
  // The step is done here: its taken-over move was made, or another
  // machine acts and this one waits for the move (ready for messages).
  bool TakenOrAwaited(uint8_t kind);

  bool ApplyDeal(const EuchreMove& move);
  bool ApplyBidMove(const EuchreMove& move);
  bool ApplyDiscard(const EuchreMove& move);
  bool ApplyPlay(const EuchreMove& move);
  void RecordGameOver();
  void ShowTable();
  void Resume(euchre::Phase phase);

  RoomEuchre& room;
  kivView* kitty = nullptr;
  kivScript* pickUp = nullptr;  // the running pick-up script (the room script's child)
  bool seated = false;
  std::optional<EuchreMove> pendingMove;
  int32_t resumeAt = -1;  // the frame tick of a resumed turn, -1 none
  uint8_t saveBlock[euchre::kSavedBlockSize] = {};
};

// The Euchre game while the Euchre room exists, else null.
EuchreGame* TheEuchreGame();
