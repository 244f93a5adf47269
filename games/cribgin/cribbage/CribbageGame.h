// The Cribbage table: the plain table (CribbageState.h) with its pictures,
// the pacing of each hand through the room script's states, the person's
// cards, tray and Go button, the peg board, the characters' remarks and
// the dialogs. Every change of the table is a move applied by HandleMove,
// which runs the one dispatcher (ApplyMove) for the person's and the
// computer's moves alike and then lets the pictures follow.
//
// The room script's states:
//   0 a hand starts (a game first when one is due)   1 the deal move
//   2 one dealt card flies                            3 the next step
//   5 waiting for the person's crib cards             7 a pegging turn
//   9 after a play or a Go                           11 the next count
//  13 the hand is over                               15 the game is over
//  16 the standings after a game                     17 the next game
//
// In a network game (TableNetworkGame) network seat 0 sits at the bottom
// on both machines and each shows its own player's hand; the machine of
// the seat to act deals and moves, sending each move inside the state
// record before it (CribbageNetRecord.h), while the other waits for it;
// the options are fixed (no Muggins, the seven-game match, seat 0 deals
// the odd games) but for each player's rank order (CribbageNetwork.cpp).
//
// One instance exists while the Cribbage room is up (TheCribbageGame()).
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivObject.h"
#include "games/table/TableNetworkGame.h"
#include "games/cribgin/cribbage/CribbageFlow.h"
#include "games/cribgin/cribbage/CribbageRecord.h"
#include "games/cribgin/cribbage/CribbageState.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"

class BoardCharacter;
class CribbageCard;
class CribScoreDialog;
class CribStandingsDialog;
class CribMugginsDialog;
class RoomCrib;
class Random;
class TrickDeck;
class kivActor;
class kivButton;
class kivScript;
class kivText;
class kivView;

namespace cribbage {

// Profile game block 1.
constexpr int32_t kGameBlock = 1;
constexpr int32_t kBlockBytes = 36;
constexpr size_t kGamesFinished = 8, kGamesWonByPerson = 12, kBestHand = 16, kBestCrib = 17,
                 kMatchesFinished = 20, kMatchesWon = 24, kSkunks = 28, kDoubleSkunks = 32;

// Pictures of the table.
constexpr int32_t kBoardView = 27647;
constexpr int32_t kPegViews[2] = {27646, 27649};
constexpr int32_t kPieceViews[2] = {27645, 27648};
constexpr int32_t kGoView = 27650;
constexpr int32_t kCountBoxView = 27675;
constexpr int32_t kTrayView = 27199;
constexpr int32_t kTrayOkayView = 27198;
constexpr int32_t kDeckEdgeView = 27629;
constexpr int32_t kMarkerView = 27719;
constexpr int32_t kBannerViews[3] = {27716, 27717, 27718};
constexpr int32_t kScorePictures[3] = {27679, 27677, 27676};
constexpr int32_t kMugginsPicture = 27678;
constexpr int32_t kStandingsPicture = 25182;

enum ScriptState : int32_t {
  kStartHand = 0,
  kDealMove = 1,
  kDealCard = 2,
  kNextStep = 3,
  kAwaitDiscard = 5,
  kPegTurn = 7,
  kAfterPegMove = 9,
  kCountNext = 11,
  kHandOver = 13,
  kGameOverState = 15,
  kStandingsState = 16,
  kNextGame = 17,
};

}  // namespace cribbage

class CribbageGame : public kivObject, public TableNetworkGame {
 public:
  explicit CribbageGame(RoomCrib& room);
  ~CribbageGame() override;

  // One state of the room script.
  void Step(int32_t state);

  // --- The one dispatcher ---
  // A move made here (the person's, the computer's, the dealer's): in a
  // network game sent first inside the record of the table before it;
  // then applied to the table with the pictures following. False (nothing
  // sent or changed) for a move the table refuses.
  bool HandleMove(const cribbage::Move& move);
  // A move the other machine made (the session checked it): applied like
  // a move made here.
  bool ApplyReceivedMove(const cribbage::Move& move);

  // --- Network play (CribbageNetwork.cpp) ---
  const char* TraceName() const override { return "Cribbage"; }
  // This machine's seat: its network player's, else the bottom seat.
  int32_t LocalSeat() const;
  // The network player whose machine acts now, and whether it is this one.
  int32_t GetPlayerToMove() const { return ActingPlayerFor(table.current); }
  bool IsMyMove() const { return IsMyMoveFor(table.current); }
  // The record of the table as it is (no move).
  void FillStateRecord(uint8_t* record) const;
  // The table of a checked record taken over (the player's own options
  // kept), then its move applied or the turn resumed.
  void SetFromStateRecord(const uint8_t* record);
  // Cribbage has no shared turn: a seat's ready mark is only noted.
  int32_t MarkSeatReady(int32_t seat);
  // A Cribbage player who leaves ends the game (CribbageZARN), so no
  // computer ever takes a network seat: these answer the adapter base and
  // do nothing.
  void ReplaceWithComputer(int32_t, int32_t) {}
  void SetUpWithoutCreator(int32_t) {}
  void ResumeTurn() {}

  // --- The person ---
  // The card may be picked up now (the person's turn, his card, no move
  // under way).
  bool MayPickCard(cribgin::PlayingCard card) const;
  // A right click: into or out of the tray, or played.
  void QuickPlayCard(cribgin::PlayingCard card);
  // A card let go at (x, y): into or out of the tray, or played; false
  // when it goes back where it was taken from.
  bool DropCard(cribgin::PlayingCard card, int32_t x, int32_t y);
  // The tray's okay button: the two crib cards go.
  void TrayOkay();
  // The Go button.
  void GoPressed();
  // Both hands laid out by the rank order (the tray's cards left alone).
  void LayOutHands();
  // Where the bottom seat's whole hand lies (the chat window keeps clear
  // of it).
  static plat::Rect OwnHandArea();
  // Where the seats' chat balloons stand in a network game: the bottom
  // seat's, then the top seat's.
  struct BalloonPlace {
    int32_t x, y, style;
  };
  static constexpr BalloonPlace kBalloonPlaces[2] = {{270, 286, 4}, {132, -11, 4}};

  // --- Dialogs ---
  void ScoreDialogClosed();
  void MugginsEntered(int32_t entered);
  void StandingsClosed();
  void ForgetDialogs();

  // --- Board-room operations ---
  SavedGameBlock SaveBlock();
  void SaveGameState();
  void RestoreGameState();
  void ShowStandings();
  void SettingsChanged();
  void NewGame();
  bool IsPreGame() const { return preGame != 0; }
  bool IsWaitingForUser() const;
  void RedrawBacks();
  void RedrawFaces();
  // After the Players dialog; a seat that changed between a person and a
  // computer starts a new game without asking.
  void SeatsChanged(bool kindChanged);

  BoardCharacter* Character(int32_t seat) const {
    return characters[static_cast<size_t>(seat & 1)];
  }
  bool IsPerson(int32_t seat) const;
  // Two persons at one machine (never in a network game).
  bool SharedTable() const { return !IsNetworkGame() && IsPerson(0) && IsPerson(1); }
  // The seat's decision is made here by the person (else by the computer
  // player: a computer seat, or the local seat under automatic play).
  bool DecidesHere(int32_t seat) const { return IsPerson(seat) && !AutoPlays(); }
  int32_t Skill(int32_t seat) const;
  const cribbage::StateBlock& Block() const { return block; }
  CribStandingsDialog* GetStandings() const { return standingsDialog; }
  CribScoreDialog* GetScoreDialog() const { return scoreDialog; }
  CribMugginsDialog* GetMugginsDialog() const { return mugginsDialog; }
  kivButton* GetGoButton() const { return goButton; }
  kivButton* GetTrayButton() const { return trayButton; }
  int32_t WaitingForUser() const { return waitingForUser; }
  // The markers laid over cards that no longer count (or over the hand not
  // being counted at the show), or null.
  kivView* Marker(int32_t i) const {
    return i >= 0 && i < cribbage::kPegCards ? markers[static_cast<size_t>(i)] : nullptr;
  }
  // The pegging banner and its three lines.
  kivView* GetBanner() const { return banner; }
  kivText* BannerText(int32_t i) const { return i >= 0 && i < 3 ? bannerTexts[static_cast<size_t>(i)] : nullptr; }
  // Peg 0-3 of a seat (two scoring pegs, the match peg, the colour piece).
  kivActor* Peg(int32_t seat, int32_t peg) const {
    return peg >= 0 && peg < 4 ? pegs[static_cast<size_t>(seat & 1)][static_cast<size_t>(peg)] : nullptr;
  }
  // The actor showing the card, or null.
  CribbageCard* ActorOf(cribgin::PlayingCard card) const;

  cribbage::Table table;

 private:
  kivScript* Script() const;
  Random& Rng() const;
  void Arm(int32_t state, int32_t ticks) const;
  bool ApplyToTable(const cribbage::Move& move);
  void ReadOptions(bool gameStarts);
  // Network play: the seats named after the session's players, the
  // options move and deal of the machine that deals, waiting for the
  // other's move, and the turn after a record was taken over.
  void MakeNetworkSeats();
  void SendOptions();
  void AwaitOtherMachine();
  void ResumeFromRecord();
  // The table's pictures laid out again after it changed at once.
  void ShowRestoredTable();
  void WriteOptions(const cribbage::Options& options);
  void MakeSeats();
  void BuildBoard();
  void StartHandStep();
  void DealMoveStep();
  void DealCardStep();
  void NextStep();
  void ComputerDiscards(int32_t seat);
  void PromptDiscard(int32_t seat);
  void CutStep();
  void PegTurnStep();
  void AfterPegMove();
  void CountStep();
  void GameOverStep();
  void StandingsStep();
  void NextGameStep();

  // Pictures following the table.
  void HideCards();
  void PlaceCards();
  void PlaceHand(int32_t seat);
  void PlaceCrib();
  void PlacePile();
  void MarkOtherHand(int32_t countedSeat);
  void ShowCountBox();
  void ShowPegBanner(const cribbage::MoveResult* r, bool heels, int32_t goSide);
  void HideBanner();
  bool GoSaidAloud(int32_t seat) const;
  void ShowTray(bool show);
  void PlacePegs(bool animate, int32_t nextState, int32_t ticks);
  // The peg at its hole; with `walker` (the room script, animations on) it
  // walks there from `fromHole` as the script's child.
  void PlacePeg(int32_t seat, int32_t peg, int32_t fromHole, kivScript* walker);
  void ShowTurn();
  void FlyCard(cribgin::PlayingCard card, int32_t x, int32_t y, kivScript* caller);
  bool FacesShown(int32_t seat) const;
  bool TrayHolds(cribgin::PlayingCard card) const;
  void ToggleTray(cribgin::PlayingCard card);

  // Talk.
  void Announce(int32_t code, kivScript* caller);
  void QueuePegRemarks(const cribbage::MoveResult& r);
  // The queued remarks are said (the table goes on meanwhile).
  void SayRemarks();

  // The end of a game.
  void WriteStatistics(int32_t skunk);
  void UpdateBest(int32_t seat, int32_t points, bool crib);
  void OpenScoreDialog(const cribbage::ShowCount& count);

  RoomCrib& room;
  std::unique_ptr<TrickDeck> deck;
  std::array<BoardCharacter*, cribbage::kSeats> characters{};
  std::array<std::array<kivActor*, 4>, cribbage::kSeats> pegs{};
  std::array<std::array<int32_t, 3>, cribbage::kSeats> pegShown{};
  kivView* boardView = nullptr;
  kivView* deckView = nullptr;
  kivView* deckEdge = nullptr;
  kivView* countBox = nullptr;
  kivText* countText = nullptr;
  kivView* trayView = nullptr;
  kivButton* trayButton = nullptr;
  kivButton* goButton = nullptr;
  kivView* banner = nullptr;
  std::array<kivText*, 3> bannerTexts{};
  std::array<kivView*, cribbage::kPegCards> markers{};
  CribScoreDialog* scoreDialog = nullptr;
  CribStandingsDialog* standingsDialog = nullptr;
  CribMugginsDialog* mugginsDialog = nullptr;
  cribbage::StateBlock block{};
  cribbage::MoveResult lastMove;
  cribbage::ShowCount lastCount;
  std::array<int32_t, 2> remarks{-1, -1};
  int32_t dealt = 0;
  int32_t preGame = 1;
  int32_t newGamePending = 1;
  int32_t waitingForUser = 0;
  int32_t moveInProgress = 0;
  int32_t restartNeeded = 0;
  int32_t restoring = 0;
  int32_t lastTold = -1;  // the person last told it is his turn (shared table)
  int32_t skunkShown = 0;
  std::array<int32_t, cribbage::kSeats> networkReady{};
};

// The Cribbage game while the Cribbage room exists, else null.
CribbageGame* TheCribbageGame();
