// The Bridge table: the match record of the deals, auctions, plays and
// rubbers, the deck's 52 card pictures, the four seats (the signed-in
// player South at the bottom, computer characters West, North and East),
// the dialogs of the auction and the score, and the flags the room script
// reads. The room script (RoomBridge) runs Step for each of its states: it
// reads the match state, shows what it stands for and waits for the next
// call or card.
//
// Every call and card is a BridgeMove through SendMove, whether it comes
// from the call box, a card under the mouse or the computer player: the
// move is checked by the one move path (bridge::ApplyMove) before the match
// takes it. One table exists while the Bridge room is up (TheBridgeGame()).
//
// Main thread only.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "bridge/game/BridgeMatchRecord.h"
#include "bridge/game/BridgeMove.h"
#include "bridge/game/BridgeNetRecord.h"
#include "bridge/game/BridgeScoreRecord.h"
#include "bridge/game/BridgeSeating.h"
#include "games/table/TableNetworkGame.h"
#include "games/tricks/TrickDealScript.h"
#include "games/tricks/TrickTable.h"

class BoardRoom;
class BridgeAuctionDialog;
class BridgeCallDialog;
class BridgePlaySummaryDialog;
class BridgeRubberScoreDialog;
class kivScript;
class kivView;

namespace bridge {

// The Bridge options of the signed-in player's game block 10.
constexpr int32_t kGameBlock = 10;
constexpr size_t kRankOrderOffset = 0, kDummyOptionOffset = 4, kGameOptionOffset = 20;

// A table position (0 bottom South, 1 left West, 2 top North, 3 right East)
// and its compass seat.
BridgeSeat SeatOfPosition(int32_t position);
int32_t PositionOfSeat(BridgeSeat seat);
// The picture code of a Bridge card and back.
Card TrickCardOf(BridgeCard card);
BridgeCard BridgeCardOf(Card card);

}  // namespace bridge

// In a network game (BridgeNetwork.cpp) the table players 0-3 are the
// network players 0-3, each sitting at the compass seat the creator's
// set-up gave him, this machine's player at the bottom of the screen;
// offline player p sits at screen position p (South, West, North, East).
class BridgeGame : public TrickTable, public TrickDealer, public TableNetworkGame {
 public:
  // The room script's states (the dispatcher and its handlers).
  enum State : int32_t {
    kStart = 0,
    kDispatch = 1,
    kNewMatch = 2,
    kAdvance = 3,
    kNewRubber = 4,
    kRubberStarted = 5,
    kNextDeal = 9,
    kDeal = 10,
    kDealt = 11,
    kAuctionStarted = 12,
    kAwaitCall = 13,
    kUserCalls = 14,
    kCallReceived = 15,
    kComputerCalls = 16,
    kSayLevel = 17,
    kSayStrain = 18,
    kAddCall = 19,
    kCallAdded = 20,
    kContractReached = 21,
    kPassedOut = 22,
    kReturnCards = 23,
    kPlayStarted = 24,
    kAwaitLead = 27,
    kUserLeads = 28,
    kComputerLeads = 29,
    kLeadReceived = 30,
    kAfterLead = 31,
    kDummyDown = 32,
    kNextTrick = 33,
    kAwaitCard = 34,
    kUserPlays = 35,
    kComputerPlays = 36,
    kCardReceived = 37,
    kCardPlayed = 38,
    kTrickComplete = 39,
    kDealScored = 40,
    kShowHands = 41,
    kWinAnimation = 42,
    kScoreSheet = 43,
    kScoreSheetClosed = 44,
    kDealSound = 46,
    kNetDealReceived = 45,
    kGatherTrick = 47,
    kHideTrick = 48,
  };
  static constexpr int32_t kPersonKind = 0, kComputerKind = 1;
  static constexpr int32_t kDummyMarkerView = 27637, kSeatBadgeView = 25241;
  static constexpr int32_t kDealtSound = 4001;

  explicit BridgeGame(BoardRoom& room);
  ~BridgeGame() override;

  // Tests and the help's pictures fix the deals: each new deal takes the
  // source's next seed instead of the time of day's (null: the clock).
  using SeedSource = uint32_t (*)();
  static void SetSeedSource(SeedSource source) { seedSource = source; }

  // --- TrickTable ---
  const CardList& HandOf(int32_t position) const override;
  bool ShowsFaces(int32_t position) const override;
  bool IsAscending() const override;
  const trick::SeatGeometry& SideGeometry(int32_t side) const override;
  bool SoundsDealTo(int32_t position) const override;

  // --- TrickDealer ---
  int32_t DealStarts() override;
  void DealOneCard(int32_t receiver, kivScript& script) override;
  bool CardsLeftToDeal() const override;
  int32_t NextReceiver(int32_t receiver) const override;
  void DealEnds(kivScript& script) override;

  // --- The room script ---
  void Step(kivScript& script, int32_t state);
  kivScript* Script() const;
  int32_t ScriptState() const;

  // --- TableNetworkGame ---
  const char* TraceName() const override { return "BRIDGE"; }

  // --- Seats ---
  // The deck, the four seats (once) and their markers; the flags cleared.
  // In a network game the chat opens, the session's people take their
  // seats and this user's picture goes to the others.
  void SetUpTable();
  // The compass seat at a screen position (0 the bottom) and back.
  BridgeSeat GetSeatForRole(int32_t position) const;
  int32_t SeatToPosition(BridgeSeat seat) const;
  // Table player p's compass seat, and the player at a compass seat.
  BridgeSeat SeatOfPlayer(int32_t player) const;
  int32_t PlayerOfSeat(BridgeSeat seat) const;
  // The screen position player p is drawn at.
  int32_t SideOf(int32_t player) const;
  // This machine's table player (0 offline).
  int32_t LocalPlayer() const;
  // Which compass seat is at the bottom: 0 North, 1 West, 2 South, 3 East.
  int16_t Rotation() const;
  // Person (0) or computer (1) by the seat's character.
  int32_t KindOf(int32_t position) const;
  // The person at this machine: in a network game its own player (whose
  // seat the computer player plays under automatic play), offline any
  // person's seat.
  bool IsLocalPerson(int32_t position) const;
  // The computer player's strength for the seat's character (1-3).
  int32_t StrengthOf(int32_t position) const;
  // The seats follow their characters after the Players dialog.
  void SyncSeatsFromCharacters();
  BoardCharacter* PlayerCharacter(int32_t position) const { return Character(position); }
  // Dummy's marker shown and its flag set.
  void SetDummy(int32_t position, bool on);
  bool IsDummy(int32_t position) const { return dummy[static_cast<size_t>(position & 3)]; }

  // --- Options ---
  int32_t DummyOption() const;
  int32_t GameOption() const;

  // --- Hands and cards ---
  // Every hand shown as the table stands: faces where the rules show them.
  void RefreshHandFaces();
  // The deal's hands laid out at once, face up when `allFaceUp`.
  void LayHandsFromDeck(bool allFaceUp);
  void ReturnAllCards();
  // The screen back to an empty table (the match record is not touched).
  void ResetTable();
  // The person may handle the card now: no deal runs, the table asked for
  // a card and the card belongs to the seat to play.
  bool CanHumanPlayCard(Card card) const;
  // The person's card: played when legal, else "You must follow suit".
  void HumanPlays(Card card);
  bool IsLegalCard(Card card) const;

  // --- Moves ---
  // Applies a move the way every move comes: a call or card is noted and
  // the room script takes it at its next step.
  void SendMove(const BridgeMove& move);
  // False for a move the table does not wait for (nothing changed).
  bool HandleMessage(const BridgeMove& move);
  // The call box's button: the person's call (Ctrl and Shift toggle the
  // seed line).
  void HumanCalls(int32_t callIndex, bool toggleSeed);

  // --- Dialogs ---
  void ShowAuction(bool show);
  void ShowAuctionModal(bool show);
  void ShowPlaySummary(bool show);
  void RefreshPlaySummary();
  void ShowRubberScore(bool show);
  void ShowRubberScoreModal(bool show);
  void RefreshRubberScores();
  void ShowCallBox(bool show, bool right);
  // The end-of-deal sheet's OK (or a hidden sheet that waited): the hands
  // emptied, the contract hidden, the room script woken.
  void ScoreSheetClosed();

  // --- Menu actions ---
  void NewGame();
  void DoShowAuction();
  void DoNewDeal();
  void DoNewAuction();
  void DoReplayCards();
  void DoSaveHand();
  // From the menu (`fromMenu`), or with the chosen hand's seed.
  void DoRestoreHand(bool fromMenu, uint32_t seed = 0);
  void HandleCommand(int32_t command);

  // --- Network play (BridgeNetwork.cpp) ---
  // The network player whose machine acts now: the player to move (the
  // declarer for a dummy when the declarer is a person, the dummy for a
  // computer declarer whose dummy is a person), else the first still
  // playing; -1 none; 0 offline.
  int32_t GetPlayerToMove() const;
  // This machine acts now (always offline).
  bool IsLocalTurn() const;
  // The current player's network seat (0 South, 1 West, 2 North, 3 East),
  // as the trace names him; -1 before anyone is current.
  int32_t CurrentSeatCode() const;
  void SetReadyForMessages(int32_t ready) { SetReady(ready); }
  // Bytes 12-159 of the table's state record.
  void FillStateRecord(uint8_t* record) const;
  // A record from another machine: its move one this table waits for and
  // the laws allow (a seating before the table is seated, of seats and
  // characters in range; a deal when one is due; a legal call of the
  // caller; a card the player to play holds and may play). `player`
  // receives the network player whose move it carries (-1 none). A
  // record numbered beyond the next state is held until its turn and
  // checked whole again then: now only its form is judged, and not who
  // sent it (`player` -1).
  bool CheckReceivedRecord(const uint8_t* record, size_t size, int32_t& player) const;
  // A table cannot take another machine's state over: the game ends.
  void FailResynchronisation();
  // The other machines' notice while the creator sets the table up.
  void ShowWaitingForMaster();
  // The creator's "Network Game Setup" dialog; Start sends the seating.
  void OpenSetupDialog();
  // The steps the network adapter takes for a seat.
  int32_t MarkSeatReady(int32_t player);
  void ReplaceWithComputer(int32_t player, int32_t character);
  void SetUpWithoutCreator(int32_t leaver);
  void ResumeTurn();

  // --- Saved game ---
  void SaveScoreRecord();
  void RestoreScoreRecord();
  uint8_t* SaveBlock() { return saveBlock; }
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);

  // --- Questions ---
  bool IsPreGame() const { return inProgress == 0; }
  bool IsWaitingForUser() const;
  void SettingsChanged();
  // Statistics of the deal just scored (taken back with `undo`).
  void UpdateStatistics(bool undo);

  BridgeMatchRecord match;
  uint32_t dealSeed = 0;
  BridgeCall lastCall;
  BridgeCard lastCard;
  int32_t inProgress = 0;
  int32_t showSeed = 0;
  int32_t scoreSheetWait = 0;
  int32_t dealing = 0;
  int32_t restorePending = 0;
  int32_t humanMayPlay = 0;
  // The current player: the table player who must call or play now, and
  // whether one has been named since the room began.
  int32_t current = 0;
  bool hasCurrent = false;
  BridgePlaySummaryDialog* contract = nullptr;
  BridgeCallDialog* callBoxLeft = nullptr;
  BridgeCallDialog* callBoxRight = nullptr;
  BridgeRubberScoreDialog* rubberScore = nullptr;
  BridgeRubberScoreDialog* rubberScoreModal = nullptr;
  BridgeAuctionDialog* auction = nullptr;
  BridgeAuctionDialog* auctionModal = nullptr;

 private:
  // The seating move: the computer seats' characters, every player's
  // compass seat, the match's option and first dealer.
  void ApplySeating(const BridgeMove& move);
  // Every seat drawn where its player sits: character, hand, marker, badge.
  void LayOutSeats();
  void SeatNetworkPlayers();
  // The network side of the room script's states.
  void NetworkNewMatch();
  void NetworkDeal(kivScript& script);
  void Arm(int32_t state, int32_t ticks) const;
  // The script enters `state` when something wakes it.
  void Wait(int32_t state) const;
  int32_t ShortDelay() const;
  int32_t PauseDelay() const;
  BoardRoom& room;

  // The handlers of the room script's states.
  void Dispatch(kivScript& script);
  void NewRubber();
  void NextDeal();
  void Deal(kivScript& script);
  void Dealt();
  void AwaitCall();
  void ComputerCall();
  void CallReceived();
  void SayLevel(kivScript& script);
  void SayStrain(kivScript& script);
  void AddCall();
  void PlayStarted();
  void AwaitCard(bool lead);
  bool HumanPlaysFor(BridgeSeat seat) const;
  void ComputerPlay();
  void CardReceived(bool lead);
  void DummyDown();
  void TrickComplete();
  void GatherTrick(kivScript& script);
  void HideTrick();
  void CommentOnHand(kivScript& script);
  void PlayWinAnimation(kivScript& script);
  void ShowScoreSheet();
  void SetCurrent(int32_t position);
  // The cards of the current trick on the table, each at its seat.
  void ClearPlayedCards();

  bool seated = false;
  // Network play: each table player's network seat (0 South, 1 West, 2
  // North, 3 East), whether the seating move came, and its match option
  // and first dealer (0 North, 1 East, 2 South, 3 West).
  std::array<uint8_t, 4> seatCodes{0, 1, 2, 3};
  bool seatingDone = false;
  // Network play: each player a person (0) or a computer (1), and his
  // ready mark.
  std::array<uint8_t, 4> playerKinds{0, 1, 1, 1};
  std::array<int32_t, 4> playerReady{};
  // What the state record says of the players' kinds and the next computer
  // character: as the seating move left them (none before it). A player who
  // leaves later is noticed by each machine at its own moment, so his
  // replacement shows in no record: machines that noticed it at different
  // states still write the same bytes.
  std::array<uint8_t, 4> recordedKinds{0, 1, 1, 1};
  uint8_t recordedNextComputer = bridge::kNoComputerIndex;
  uint8_t netGameOption = 0;
  uint8_t netFirstDealer = 0;
  // A call or card received and not yet in the match, and the match's
  // play count when the current deal came: the state record is written as
  // the moves stand, however far the script has shown them.
  BridgeCall pendingCall;
  BridgeCard pendingCard;
  uint16_t playsBeforeDeal = 0;
  bridge::PendingMoves Pending() const;
  std::array<bool, 4> dummy{};
  std::array<Card, 4> played{};
  std::array<kivView*, 4> dummyMarkers{};  // owned
  std::array<kivView*, 4> seatBadges{};    // owned
  mutable std::array<CardList, 4> handCache;
  int32_t dealer = 0;     // the position dealing now
  int32_t dealtCount = 0;  // cards dealt of the current deal
  uint8_t saveBlock[BridgeScoreRecord::kSize] = {};
  static inline SeedSource seedSource = nullptr;
};

// The Bridge table while the Bridge room exists, else null.
BridgeGame* TheBridgeGame();
