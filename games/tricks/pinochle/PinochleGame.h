// The Pinochle table: two or four players, the 48- or 80-card pack, the
// auction with the bidding dialog, the trump dialog, the dix, the meld
// panel with its tiles, the tricks, the two-hand stock, the team score
// board and the standings. The rules live in plain functions over the
// table's state (PinochleRules.h, PinochleMeld.h); this object applies them
// step by step as the room script's states run (RoomPinochle.h), makes the
// pictures follow, asks the computer player for its decisions and lets the
// characters talk.
//
// Every decision of the auction, the trump, the meld and the play is a
// move applied by HandleMessage, for the person and the computer players
// alike. The pack holds each card two or four times, so the card pictures
// are handed out afresh from the state after every change (Reconcile): a
// picture keeps the card it showed where it can, so a played card flies
// from its place in the hand. One instance exists while the Pinochle room
// is up (ThePinochleGame()).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/tricks/TrickDealScript.h"
#include "games/tricks/TrickGame.h"
#include "games/tricks/pinochle/PinochleMoves.h"
#include "games/tricks/pinochle/PinochleRecord.h"
#include "games/tricks/pinochle/PinochleState.h"

class PinBidDialog;
class PinDixPanel;
class PinMeldPanel;
class PinScoreBoard;
class PinTrumpDialog;
class PinochleCard;
class RoomPinochle;
class kivDialogBox;
class kivScript;
class kivText;
class kivView;

class PinochleGame : public TrickGame<PinochleTable>, public TrickDealer {
 public:
  static constexpr int32_t kGameBlock = 11;
  static constexpr int32_t kOptionBytes = 16;
  static constexpr int32_t kOrderOffset = 0;
  static constexpr int32_t kTypeOffset = 4;
  static constexpr int32_t kGamesPlayedOffset = 8;
  static constexpr int32_t kGamesWonOffset = 12;
  static constexpr int32_t kUpCardX = 310, kUpCardY = 160;
  static constexpr int32_t kStockX = 520, kStockY = 140;
  // Two-Hand Pinochle's turned-up trump beside the stock.
  static constexpr int32_t kTurnedX = 440, kTurnedY = 150;

  // The room script's states: one step of a hand each.
  enum State : int32_t {
    kNewGame = 0,
    kShuffle = 1,
    kDeal = 2,
    kAdvance = 3,
    kBid = 4,
    kTrump = 5,
    kDix = 6,
    kMeld = 7,
    kPlay = 8,
    kCardPlayed = 9,
    kTrickPause = 10,
    kGather = 11,
    kClearTrick = 12,
    kTwoHandMeld = 13,
    kDraw = 14,
    kHandOver = 15,
    kStandings = 16,
    kWinAnimation = 17,
    kExchangeDix = 18,
    kMeldReview = 19,
    kStartHand = 20,
    kAfterExchange = 21,
    kArrangeHands = 22,
  };
  // Remarks (the game's events) and their names.
  enum Remark : int32_t {
    kSayGameOver = 0,
    kSayGetGoing = 1,
    kSayBid = 2,
    kSayTrump = 3,
    kSayMeld = 4,
    kSayCardPlayed = 5,
    kSayTrickOver = 6,
    kSayHandOver = 7,
    kSayDix = 8,
  };
  // What the meld panel is doing: nothing, the person lays melds down,
  // everybody's meld is reviewed.
  enum MeldPhase : int32_t { kNoMeldPhase = 0, kEntering = 1, kReview = 2 };

  explicit PinochleGame(RoomPinochle& room);
  ~PinochleGame() override;

  // --- TrickTable ---
  const CardList& HandOf(int32_t player) const override;
  bool ShowsFaces(int32_t player) const override;
  bool IsAscending() const override { return rankAscending; }
  void LayOutHand(int32_t player, int32_t full) override;
  // Through the meld round of types 1-4 a player who has melded shows his
  // meld alone; the rest of his hand is put away until the first lead.
  bool ShowsMeldOnly(int32_t player) const;

  // --- TrickGame ---
  kivScript* Script() const override;
  void StartGame() override;
  // The creator left before the set-up: the default table (Team Auction),
  // applied here alone.
  void ApplySetUpMove(const trick::SetUpData& data) override;
  int32_t DealState() const override { return kShuffle; }
  int32_t TurnState() const override { return kAdvance; }
  const char* TraceName() const override { return "PINOCHLE"; }
  // A computer character took a departed player's seat: the score board
  // names it.
  void SeatReplaced(int32_t seat) override;

  // --- TrickDealer ---
  int32_t DealStarts() override;
  void DealOneCard(int32_t receiver, kivScript& script) override;
  bool CardsLeftToDeal() const override;
  int32_t NextReceiver(int32_t receiver) const override;
  void DealEnds(kivScript& script) override;

  // --- The room script ---
  void Step(kivScript& script, int32_t state);
  int32_t ScriptState() const;

  // --- Moves ---
  // Applies a move (the one dispatcher); false when the rules refused it.
  bool HandleMessage(const PinochleMove& move);
  void SendMove(const PinochleMove& move);

  // --- The person's side ---
  // The player whose cards this machine's person handles (-1 none).
  int32_t LocalPlayer() const;
  bool IsPersonTurn() const;
  // The card picture's player and place in his hand (-1 when not held).
  int32_t HolderOf(const PinochleCard& card, int32_t* index) const;
  // A left click on a card while the person lays his meld down: the card
  // is selected or no more.
  bool ToggleSelection(const PinochleCard& card);
  // The person's card: played when the rules allow, else the reason shown
  // ("Invalid Play"). False when refused.
  bool PersonPlays(const PinochleCard& card);
  // The person may drag or click a card to the trick now.
  bool PersonMayPlay() const;
  bool PersonMelds() const { return meldPhase == kEntering; }
  // A bid from the bidding dialog (0 a pass); a trump from the trump
  // dialog; the meld panel's buttons; the dix answer.
  void PersonBids(int16_t bid);
  void PersonNamesTrump(int16_t suit);
  // "Add": the first meld of the selected cards; its points (0 none).
  int32_t PersonAddsMeld();
  void PersonMeldDone();
  // Two-hand "Done": false when the selection forms no meld.
  bool PersonTwoHandMeldDone();
  void ReviewClosed();
  // The meld panel shows that player's meld while everybody's is reviewed.
  void ReviewPlayerAt(int32_t player);
  // During the review the cards of the reviewed player's meld entry light
  // up (-1: none); a card lights once, so each copy of a meld finds its own.
  void HighlightMeld(int32_t entry);
  void PersonAnswersDix(bool trade);
  // The standings' OK: after a hand, the next hand or a new game.
  void StandingsClosed();
  void ForgetDialog(const void* dialog);

  // --- Standings, new games, settings ---
  // The standings of the table's type (0 while one is open).
  int32_t ShowStandings();
  void NewGame();
  void SettingsChanged();
  bool IsPreGame() const { return !IsNetworkGame() && table.inProgress == 0; }
  bool IsWaitingForUser() const;
  bool IsChatterBlocked(const BoardCharacter* character) const;
  // The seats follow their characters (person or computer, skill).
  void SyncSeatsFromCharacters();
  BoardCharacter* PlayerCharacter(int32_t player) const;
  int32_t Players() const { return table.Players(); }
  // The turn marker follows the player to move while a trick goes on.
  void MarkTurnPlayer();

  // --- Saved games ---
  void SaveGameState();
  void RestoreGameState();
  uint8_t* SaveBlock() { return saveBlock.data(); }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);

  // The caption of a player's meld ("Sam's Meld:  40 Points").
  std::string MeldCaption(int32_t player) const;
  // --- The network game (PinochleNetwork.cpp) ---
  // The network player whose machine makes the next move: the first
  // still playing for the deal, else the acting player's (0 outside
  // network games).
  int32_t NetworkActor() const;
  // The state record of the table after its header (no move in it), and
  // the table replaced by a checked record (its move then made).
  void GetCurrentState(uint8_t* record) const;
  void SetCurrentState(const uint8_t* record);
  // The creator's "Network Game Setup" dialog (seats and game type).
  void OpenSetupDialog();

  // Tests stack the deals: the hook rearranges each shuffled pack.
  using DeckHook = void (*)(CardList& order);
  static void SetDeckHook(DeckHook hook);

  int32_t meldPhase = kNoMeldPhase;
  // The player whose meld the panel shows.
  int32_t reviewed = pinochle::kNoPlayer;
  PinBidDialog* bidDialog = nullptr;
  PinTrumpDialog* trumpDialog = nullptr;
  kivDialogBox* standings = nullptr;
  PinMeldPanel* meldPanel = nullptr;
  PinDixPanel* dixPanel = nullptr;
  PinScoreBoard* scoreBoard = nullptr;

 private:
  Random& Rng() const;
  void Arm(int32_t state, int32_t ticks) const;
  void Say(int32_t remark, int32_t next, int32_t delay, int32_t value = 0);
  void ReadOptions();
  void SetUpTable();
  void SeatPlayers();
  void PlaceSeats();
  void CloseControls();
  void ShowScoreTexts();
  void SetStatus(int32_t player, const std::string& text);
  bool ComputerDecides(int32_t player) const;
  // The delay before a computer's decision (0 for a person).
  int32_t ThinkTicks() const;
  // The game waits for the person's control or card (no timer runs).
  void WaitForPerson();

  // The pictures follow the state: every held, played and turned card
  // gets a picture, keeping the one it had where it can.
  void Reconcile();
  PinochleCard* TakePicture(std::vector<PinochleCard*>& from, Card card);
  void LayOutAll();
  // The hand's layouts (PinochleHandView.cpp): the fan, with Two-Hand
  // Pinochle's meld groups open ahead of it while the stock lasts, and the
  // meld alone through the meld round.
  void LayOutFan(int32_t player, bool meldOpen);
  void LayOutMeldOnly(int32_t player);
  // The hand places of the cards of one meld group, in the rank order.
  std::vector<int32_t> MeldGroupCards(int32_t player, int32_t group) const;
  void ShowTable();
  void ShowUpCard();
  void UpdateStockImage();
  void ShowTrumpSign();
  void PlaceTrickCard(int32_t player, kivScript* caller);
  // The card, already at its new place, flies there from (x, y); the
  // script is armed for `next` and woken when it arrives.
  void FlyFrom(PinochleCard& card, int32_t x, int32_t y, kivScript* caller);
  // Arms `next` for when flights of `longest` pixels have landed at the
  // latest (their arrival wakes the script sooner).
  void ArmAfterFlights(int32_t next, int32_t longest);

  void StartHand();
  void Advance();
  void BidTurn();
  void TrumpTurn();
  void DixTurn();
  void MeldTurn();
  void PlayTurn();
  void CardPlayed();
  void Gather();
  void ClearTrick();
  void TwoHandMeldTurn();
  void Draw();
  void HandOver();
  void ExchangeDix();
  void AfterExchange();
  void ArrangeHands();
  void RecordGameOver();
  bool AuctionEnded();
  // The shuffled pack dealt is shown (every machine, after the deal move).
  void DealShown();
  // The standings after a hand; under automatic play they close at once.
  void ShowHandStandings();

  // --- The network game (PinochleNetwork.cpp) ---
  // Another machine makes `player`'s move: this one waits for it, ready
  // for messages (false outside network games).
  bool WaitsForOtherMachine(int32_t player);
  // The hand's deal comes from another machine, or the set-up is still to
  // be done: this one waits (false outside network games).
  bool WaitsForNetworkDeal();
  void SeatNetworkPlayers();
  void ApplyNetworkSetUp(const PinochleMove& move);
  void ShowWaitingForSetUp();
  void SendToNetwork(const PinochleMove& move);
  // A new network game keeps the seats' places of the set-up.
  void KeepNetworkSeating(const PinochleTable& before);

  RoomPinochle& room;
  std::vector<PinochleCard*> cards;  // owned through `deck` of the base
  // The pictures now showing each player's hand (in hand order), trick
  // card and the turned-up card.
  std::array<std::vector<PinochleCard*>, 4> handPictures;
  std::array<PinochleCard*, 4> trickPictures{};
  PinochleCard* upPicture = nullptr;
  kivView* stockView = nullptr;
  kivView* stockTop = nullptr;
  kivView* trumpSign = nullptr;
  std::array<int32_t, 4> dealtShown{};
  int32_t dealRemaining = 0;
  bool seated = false;
  bool waitingForPerson = false;
  bool rankAscending = true;
  // The first card of the hand has been led for: the melds no longer lie
  // alone on the table.
  bool tricksBegun = false;
  int32_t lastTaker = pinochle::kNoPlayer;
  std::array<uint8_t, pinochle::kRecordSize> saveBlock{};
};

// The Pinochle game while the Pinochle room exists, else null.
PinochleGame* ThePinochleGame();
