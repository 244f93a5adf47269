/*
 * Paces a Cribbage table as a chain of script states. Step picks the work for a state, and that
 * work ends by arming the next state, opening a dialog, or waiting for a person or the other
 * machine. Decisions made here go through HandleMove, which checks and sends them, and moves from
 * the other machine enter at ApplyReceivedMove; both end in ApplyToTable, which changes the shared
 * `table` and arms the pictures that follow. The table is therefore ahead of the screen: cards,
 * pegs and remarks catch up in later steps. When a dialog closes, its callback takes up the chain
 * again.
 */
#include "games/cribgin/cribbage/CribbageGame.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Startup.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/cribgin/cribbage/CribbageAI.h"
#include "games/cribgin/cribbage/CribbageCard.h"
#include "games/cribgin/cribbage/CribbageDialogs.h"
#include "games/cribgin/cribbage/CribbageNetRecord.h"
#include "games/cribgin/cribbage/CribbageTalk.h"
#include "games/cribgin/cribbage/RoomCrib.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

using namespace cribbage;
using cribgin::PlayingCard;

namespace {

CribbageGame* gCribbageGame = nullptr;

constexpr int32_t kShuffleSound = 4001;
constexpr int32_t kDealSound = 4002;
constexpr int32_t kClickSound = 4014;
constexpr int32_t kCribSound = 4017;
constexpr int32_t kBigHandSound = 4027;
constexpr int32_t kReducedBigHandSound = 4018;
constexpr int32_t kNothingSound = 4029;
constexpr int32_t kSkunkSound = 4031;

Game* Shell() { return TheGame(); }
// Without a shell the waits shrink to zero, so the steps still run, only without pauses.
int32_t SpeedTicks() { return Shell() ? Shell()->GetSpeedValue(1) : 0; }

void PlaySound(int32_t number) {
  BoardRoom* room = CurrentBoardRoom();
  if (room && room->sound) room->sound->Play(number);
}

}  // namespace

CribbageGame* TheCribbageGame() { return gCribbageGame; }

CribbageGame::CribbageGame(RoomCrib& owner) : room(owner) {
  gCribbageGame = this;
  ResetForGame(table);
}

// The dialogs go first because they were opened with a reference to this game and, for the count,
// a pointer to one of its characters. The characters are owned here and deleted by hand.
CribbageGame::~CribbageGame() {
  ForgetDialogs();
  deck.reset();
  for (BoardCharacter*& c : characters) {
    delete c;
    c = nullptr;
  }
  // Only this object's own registration is cleared, so a game constructed in the meantime stays
  // reachable.
  if (gCribbageGame == this) gCribbageGame = nullptr;
}

kivScript* CribbageGame::Script() const { return room.GetScript(); }

// The fallback is one static generator, so repeated calls without an application generator
// continue a single sequence instead of starting it again.
Random& CribbageGame::Rng() const {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

// Names the state the script runs next and how long it waits first. A step that neither arms a
// state nor hands over to a dialog, a person or the other machine leaves the game standing still.
void CribbageGame::Arm(int32_t state, int32_t ticks) const {
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(state);
  // A negative wait: the script sleeps until a motion or a speech wakes it.
  if (ticks >= 0)
    s->SetTicks(ticks);
  else
    s->ClearTicks();
}

bool CribbageGame::IsPerson(int32_t seat) const {
  const BoardCharacter* c = Character(seat);
  return c && c->IsPerson();
}

// The result stays within 0 to 2, whatever the character holds; a seat without a character plays
// at 2.
int32_t CribbageGame::Skill(int32_t seat) const {
  // In a network game every computer player plays its best.
  if (IsNetworkGame()) return 2;
  const BoardCharacter* c = Character(seat);
  return c ? std::clamp(c->GetSkill(), 0, 2) : 2;
}

// Narrower than the flag it reads: true only at the lead to the pegging, with the crib full and no
// card played. While a person is choosing discards the flag is set, but this still returns false.
bool CribbageGame::IsWaitingForUser() const {
  return waitingForUser && table.crib.size == kCribCards && table.pegging.cardsPlayed == 0 &&
         IsPerson(table.current);
}

// --- Options -----------------------------------------------------------------------

void CribbageGame::ReadOptions(bool gameStarts) {
  // The buffer starts as zeros, so without a shell every option reads as its zero value.
  uint8_t b[kBlockBytes] = {};
  if (Shell()) GetProfileGameBlock(kGameBlock, Shell()->profile, b, kBlockBytes);
  Options& o = table.options;
  // Read on every call, even in the middle of a game. A stored byte above the last known order is
  // pulled down to it.
  o.rankOrder = std::min<uint8_t>(b[2], kRankOrderDescending);
  if (IsNetworkGame()) {
    // Fixed at a network table: no Muggins, the seven-game match, seat 0
    // deals the odd games, seat 0 on the outer track with the first colour.
    o.muggins = 0;
    o.firstDealer = kFirstDealerYou;
    o.sevenGameMatch = 1;
    o.pegColour = 0;
    o.pegTrack = 1;
    return;
  }
  // The remaining options are fixed once a game is under way; a changed profile reaches them at
  // the next game.
  if (!gameStarts) return;
  o.muggins = b[0] ? 1 : 0;
  o.firstDealer = std::min<uint8_t>(b[1], kFirstDealerRandom);
  o.sevenGameMatch = b[5] ? 1 : 0;
  o.pegColour = b[3] ? 1 : 0;
  o.pegTrack = b[4] ? 1 : 0;
}

void CribbageGame::WriteOptions(const Options& o) {
  if (!Shell()) return;
  // The stored block is read before it is written, so bytes after the first six keep their
  // contents. The six must stay in the order ReadOptions expects: for instance the rank order in
  // byte 2 and the match in byte 5.
  uint8_t b[kBlockBytes] = {};
  GetProfileGameBlock(kGameBlock, Shell()->profile, b, kBlockBytes);
  const uint8_t bytes[6] = {o.muggins,   o.firstDealer, o.rankOrder,
                            o.pegColour, o.pegTrack,    o.sevenGameMatch};
  std::copy(bytes, bytes + 6, b);
  SetProfileGameBlock(kGameBlock, Shell()->profile, b, kBlockBytes);
  Shell()->SaveUserProfile();
}

// --- The room script ---------------------------------------------------------------

void CribbageGame::Step(int32_t state) {
  switch (state) {
    case kStartHand:
      StartHandStep();
      break;
    case kDealMove:
      DealMoveStep();
      break;
    case kDealCard:
      DealCardStep();
      break;
    case kNextStep:
      NextStep();
      break;
    case kPegTurn:
      PegTurnStep();
      break;
    case kAfterPegMove:
      AfterPegMove();
      break;
    case kCountNext:
      CountStep();
      break;
    case kHandOver:
      Arm(kStartHand, 50);
      break;
    case kGameOverState:
      GameOverStep();
      break;
    case kStandingsState:
      StandingsStep();
      break;
    case kNextGame:
      NextGameStep();
      break;
    default:
      break;
  }
}

// Begins each hand, and on the first one also creates the characters and the board. The table is
// brought up to date before the pictures, because the pegs, the marker and the turn display are
// drawn from it.
void CribbageGame::StartHandStep() {
  if (!characters[0]) {
    if (IsNetworkGame())
      MakeNetworkSeats();
    else
      MakeSeats();
    BuildBoard();
  }
  waitingForUser = moveInProgress = 0;
  room.EnableSaveMenu(0);
  ForgetDialogs();
  // A new game is only requested elsewhere and takes effect here. The options come before the
  // reset, since ResetForGame keeps the match count only while the seven-game match is on.
  if (newGamePending) {
    ReadOptions(true);
    ResetForGame(table);
    newGamePending = 0;
    preGame = 1;
    skunkShown = 0;
  } else {
    ReadOptions(false);
  }
  StartHand(table);
  ChooseDealer(table, Rng());
  lastCount = ShowCount();
  lastMove = MoveResult();
  HideCards();
  HideBanner();
  ShowTray(false);
  ShowCountBox();
  PlacePegs(false, -1, 0);
  room.PlaceTurnMarker(Character(table.dealer));
  ShowTurn();
  room.IdleChatter(1);
  if (Shell() && !IsNetworkGame()) Shell()->ShowGettingStarted(kRoomCribbage);
  // Only the dealer's machine deals; the other waits for its moves.
  if (!IsMyMove()) {
    AwaitOtherMachine();
    return;
  }
  Arm(kDealMove, WatchedPause(10));
}

// The options go out before the first deal, so the other machine has them when the cards arrive.
// The shuffled pack travels inside the deal move, which gives both machines the same order.
void CribbageGame::DealMoveStep() {
  if (IsNetworkGame() && table.handsDealt == 1) SendOptions();
  PlaySound(kShuffleSound);
  HandleMove(MakeDealMove(cribgin::ShuffledDeck(deck ? deck->GetDeckRandom() : Rng())));
}

// Entry for moves decided on this machine. Legality is checked before sending, so a refused move
// never reaches the other side. The state record is filled before the move is applied and so
// describes the table the move was made on.
bool CribbageGame::HandleMove(const Move& move) {
  if (!IsLegalMove(table, move)) {
    DebugPrint("Cribbage: a move of kind %d/%d was refused (hand %d, seat %d)\n", move[0], move[1],
               table.handsDealt, table.current);
    return false;
  }
  if (TableNetwork* net = TableNetworkSession()) {
    uint8_t record[kRecordSize] = {};
    FillStateRecord(record);
    SendMoveInRecord(*net, record, kRecordSize, move.data(), move.size(), kRecordMoveOffset);
  }
  return ApplyToTable(move);
}

// Goes round HandleMove on purpose, since that would send the move back to the machine it came
// from. ApplyMove still refuses an illegal one.
bool CribbageGame::ApplyReceivedMove(const Move& move) {
  SetReady(0);
  return ApplyToTable(move);
}

// The rules change the table at once; each branch below then only shows the result and arms the
// state that follows. On a refusal nothing is armed and lastMove stays as it was.
bool CribbageGame::ApplyToTable(const Move& move) {
  const MoveResult r = ApplyMove(table, move);
  if (!r.applied) {
    DebugPrint("Cribbage: a move of kind %d/%d was refused (hand %d, seat %d)\n", move[0], move[1],
               table.handsDealt, table.current);
    return false;
  }
  lastMove = r;
  if (move[0] == kMoveOptions) {
    // The dealer's machine shares the next computer index; its deal comes
    // next.
    if (TableNetwork* net = TableNetworkSession()) net->SetNextComputerIndex(move[5]);
    if (!IsMyMove()) AwaitOtherMachine();
    return true;
  }
  if (move[0] == kMoveDeal) {
    // The pack lies by the dealer on every machine.
    if (deckView) deckView->Show();
    if (deckEdge) deckEdge->Show();
    // Card object i takes the face of table.deck[i], so DealCardStep can pick cards by position
    // alone.
    for (int32_t i = 0; i < cribgin::kDeckSize; ++i)
      if (auto* c = static_cast<CribbageCard*>(deck->CardAt(i)))
        c->SetPlayingCard(table.deck[static_cast<size_t>(i)]);
    // Counts cards shown flying out, not cards held: the table already has both hands.
    dealt = 0;
    Arm(kDealCard, 20);
    return true;
  }
  // What remains is a player's move, with move[1] telling a discard, a play or a Go.
  waitingForUser = 0;
  room.EnableSaveMenu(0);
  if (move[1] == kDiscardMove) {
    PlaySound(kCribSound);
    ShowTray(false);
    PlaceCrib();
    LayOutHands();
    Arm(kNextStep, IsPerson(r.seat) ? 1 : SpeedTicks());
    return true;
  }
  if (goButton) goButton->Disable();
  if (move[1] == kPlayMove) {
    moveInProgress = 1;
    HideBanner();
    QueuePegRemarks(r);
    if (CribbageCard* c = ActorOf(r.card)) c->ShowFace();
    PlacePile();
    LayOutHands();
    ShowCountBox();
    // Half of 30 ticks gives 15, but half of 1 or 0 gives 0, which is raised to 1.
    Arm(kAfterPegMove, std::max(1, SpeedTicks() / 2));
    return true;
  }
  // A Go.
  if (IsPerson(r.seat)) PlaySound(kClickSound);
  Arm(kAfterPegMove, 1);
  return true;
}

// Shows one card per call and arms itself until every card is out.
void CribbageGame::DealCardStep() {
  // The cards leave the deck from its top, the non-dealer's first.
  if (dealt >= kSeats * kDealtCards) {
    LayOutHands();
    Arm(kNextStep, 10);
    return;
  }
  const int32_t position = kTopOfDeck - dealt;
  // With seat 0 dealing, card 0 goes to seat 1, card 1 to seat 0, and so on in turn.
  const int32_t receiver = dealt % 2 == 0 ? 1 - table.dealer : table.dealer;
  CribbageCard* c = static_cast<CribbageCard*>(deck->CardAt(position));
  ++dealt;
  if (!c) return;
  BoardCharacter* dealer = Character(table.dealer);
  c->SetPosition(dealer ? dealer->GetPlaqueAnchorX() : 57, dealer ? dealer->GetY() : 200);
  if (FacesShown(receiver))
    c->ShowFace();
  else
    c->ShowBack();
  c->SetPriority(10 + dealt);
  PlaySound(kDealSound);
  // `dealt` has already been raised, hence the minus one: the first two cards both give slot 0,
  // and the third gives (3 - 1) / 2 = 1, which lands at x 199.
  const int32_t slot = (dealt - 1) / 2;
  const int32_t y = receiver == 0 ? 341 : 46;
  const int32_t ticks = Shell() ? Shell()->GetSpeedValue(0) : 0;
  // The wait has no ticks, so the end of the card's motion wakes the script. It is armed before
  // MoveCardTo is given the script, so the next state is already in place when the motion ends.
  Arm(kDealCard, -1);
  c->MoveCardTo(179 + 20 * slot, y, Script(), ticks);
}

// Works out what comes next from the table alone, not from a remembered step. That is why a
// reopened game can simply arm this state and go on from where it was saved.
void CribbageGame::NextStep() {
  switch (CurrentPhase(table)) {
    case Phase::kDiscard: {
      const int32_t seat = NextDiscarder(table);
      if (!IsMyMoveFor(seat)) {
        table.current = seat;
        ShowTurn();
        AwaitOtherMachine();
      } else if (DecidesHere(seat)) {
        PromptDiscard(seat);
      } else {
        ComputerDiscards(seat);
      }
      break;
    }
    case Phase::kCut:
      CutStep();
      break;
    case Phase::kPegging:
      ShowCountBox();
      // A person is asked at once, while a computer's play is delayed so that it can be followed.
      Arm(kPegTurn, DecidesHere(table.current) ? 0 : WatchedPause(SpeedTicks()));
      break;
    case Phase::kShow:
      Arm(kCountNext, 30);
      break;
    case Phase::kGameOver:
      Arm(kGameOverState, 10);
      break;
    default:
      // A table whose deal has not been made also ends up here and goes on to a fresh hand.
      Arm(kHandOver, 50);
      break;
  }
}

void CribbageGame::ComputerDiscards(int32_t seat) {
  table.current = seat;
  ShowTurn();
  const DiscardChoice c = ChooseDiscard(table, seat, Skill(seat), Rng());
  HandleMove(MakeDiscardMove(seat, c.first, c.second));
}

// Arms nothing: the game rests until the discard move arrives through HandleMove. At a shared
// table the message naming the player comes before PlaceHand puts out that player's cards.
void CribbageGame::PromptDiscard(int32_t seat) {
  table.current = seat;
  ShowTurn();
  if (SharedTable()) {
    HideCards();
    PlaceCards();
    char text[128];
    std::snprintf(text, sizeof text, "Select your two crib cards %s.",
                  Character(seat)->GetName().c_str());
    ShowMessageBox(text, "Cribbage", plat::MB_OK);
    PlaceHand(seat);
  }
  ShowTray(true);
  waitingForUser = 1;
  room.EnableSaveMenu(IsNetworkGame() ? 0 : 1);
}

// The cut is not sent as a move. Each machine takes the starter from its own copy of the pack,
// which the deal move made the same.
void CribbageGame::CutStep() {
  const int32_t heels = CutStarter(table);
  // From the cut on, NewGame asks before dropping the game and SettingsChanged no longer takes
  // over the full options.
  preGame = 0;
  if (SharedTable()) PlaceCards();
  if (CribbageCard* c = ActorOf(table.starter)) {
    c->SetPosition(41, 192);
    c->SetPriority(5);
    c->ShowFace();
  }
  ShowTurn();
  if (heels == 0) {
    Arm(kNextStep, SpeedTicks());
    return;
  }
  ShowPegBanner(nullptr, true, 0);
  if (!IsPerson(table.dealer)) remarks = {kTalkHeels, -1};
  SayRemarks();
  PlacePegs(true, kNextStep, 30);
}

// Runs before each pegging turn. The end of the game is tested first, because a play can win with
// cards still in hand.
void CribbageGame::PegTurnStep() {
  moveInProgress = 0;
  if (table.gameOver) {
    Arm(kGameOverState, 10);
    return;
  }
  if (CurrentPhase(table) != Phase::kPegging) {
    Arm(kNextStep, 10);
    return;
  }
  const int32_t seat = table.current;
  ShowTurn();
  if (!IsMyMoveFor(seat)) {
    AwaitOtherMachine();
    return;
  }
  if (!DecidesHere(seat)) {
    HideBanner();
    const int32_t index = ChoosePegCard(table, Skill(seat), Rng());
    if (index >= 0) {
      HandleMove(MakePlayMove(index));
      return;
    }
    // Read before the Go is applied, because the Go can pass the turn and so change which seat
    // Other() means. The remark can be set after HandleMove, since the script speaks it only
    // later, in AfterPegMove.
    const bool otherSaidGo = table.Other().saidGo != 0;
    HandleMove(MakeGoMove());
    if (!otherSaidGo) remarks = {kTalkGo, -1};
    return;
  }
  // The message appears when the turn reaches a different person or the pegging starts. Someone
  // who plays on after the other's Go is not told again.
  if (SharedTable() && (lastTold != seat || table.pegging.cardsPlayed == 0)) {
    HideCards();
    PlaceCards();
    char text[128];
    std::snprintf(text, sizeof text, "It's %s's turn.", Character(seat)->GetName().c_str());
    ShowMessageBox(text, "Cribbage", plat::MB_OK);
    lastTold = seat;
    PlaceHand(seat);
  }
  // The button works only when no card can be played, so a person holding a playable card cannot
  // say Go.
  const bool canPlay = CanPlayAny(table, seat);
  if (goButton) {
    goButton->Show();
    if (canPlay)
      goButton->Disable();
    else
      goButton->Enable();
  }
  waitingForUser = 1;
  room.EnableSaveMenu(IsNetworkGame() ? 0 : 1);
}

void CribbageGame::AfterPegMove() {
  moveInProgress = 0;
  if (lastMove.kind == kMovePlayer) ShowPegBanner(&lastMove, false, -1);
  ShowCountBox();
  PlacePile();
  // The points walk, then a remark, then the next step.
  PlacePegs(true, kNextStep, SpeedTicks());
  SayRemarks();
  // Cleared so that a later step cannot show this move's banner again.
  lastMove = MoveResult();
}

void CribbageGame::CountStep() {
  HideBanner();
  if (table.gameOver) {
    Arm(kGameOverState, 10);
    return;
  }
  // Worked out before CountNextShow, which must be told in advance whether to add the points. With
  // seat 0 dealing, `shown` 0 gives seat 1, while 1 and 2, the dealer's hand and the crib, both
  // give seat 0.
  const int32_t next = table.shown == 0 ? 1 - table.dealer : table.dealer;
  const bool mugginsCount = table.options.muggins && IsPerson(next);
  lastCount = CountNextShow(table, !mugginsCount);
  // After the crib this step runs once more, gets seat -1 and so ends the hand.
  if (lastCount.seat < 0) {
    Arm(kHandOver, 50);
    return;
  }
  ShowTurn();
  PlaceCards();
  MarkOtherHand(lastCount.seat);
  // Records the true value of the hand, even if the person then claims a different number under
  // Muggins.
  UpdateBest(lastCount.seat, lastCount.score.Total(), lastCount.crib);
  if (mugginsCount) {
    mugginsDialog = CribMugginsDialog::Open(*this, lastCount.crib);
    return;
  }
  const int32_t total = lastCount.score.Total();
  // The reduced-resources mode has a shorter sound for a big count.
  if (total > 17) PlaySound(Startup().reducedResources ? kReducedBigHandSound : kBigHandSound);
  if (total == 0) PlaySound(kNothingSound);
  OpenScoreDialog(lastCount);
}

void CribbageGame::OpenScoreDialog(const ShowCount& count) {
  if (scoreDialog) return;
  // Under automatic play nobody reads the count.
  if (AutoPlays()) {
    ScoreDialogClosed();
    return;
  }
  scoreDialog = CribScoreDialog::Open(*this, count, Character(count.seat));
}

// The points entered the table before the dialog opened; the pegs walk only now, and that walk
// arms the next count.
void CribbageGame::ScoreDialogClosed() {
  scoreDialog = nullptr;
  if (lastCount.score.Total() == 0 && !IsPerson(lastCount.seat)) remarks = {kTalkNothing, -1};
  PlacePegs(true, kCountNext, 30);
  SayRemarks();
}

// CountNextShow left the score alone for this count, so both shares are added here. The counting
// seat's share goes in first, which matters near the end of a game, where it may already decide
// it.
void CribbageGame::MugginsEntered(int32_t entered) {
  mugginsDialog = nullptr;
  const int32_t actual = lastCount.score.Total();
  const MugginsResult m = SettleMuggins(entered, actual);
  AddScore(table, lastCount.seat, m.claimant);
  if (m.opponent > 0) {
    AddScore(table, 1 - lastCount.seat, m.opponent);
    Announce(kTalkMuggins, nullptr);
  }
  OpenScoreDialog(lastCount);
}

// --- The end of a game -------------------------------------------------------------

void CribbageGame::GameOverStep() {
  HideBanner();
  waitingForUser = 0;
  room.EnableSaveMenu(0);
  PlaceCards();
  // Adds to the winner's match games, so it must run once per game. WriteStatistics comes after it
  // because it reads whether the match is over.
  const int32_t skunk = SettleGame(table);
  PlacePegs(false, -1, 0);
  WriteStatistics(skunk);
  if (skunk > 0) PlaySound(kSkunkSound);
  const int32_t winner = Winner(table);
  // Should there be no winner (-1), seat 0 stands in and the loser becomes seat 1, which keeps
  // both lookups in range.
  const int32_t loser = 1 - std::max(winner, 0);
  const int32_t margin = table.At(std::max(winner, 0)).score - table.At(loser).score;
  // A skunk outranks the margin. Without one, a win by 9 is a close one and a win by 10 a wide
  // one.
  const int32_t code = skunk == 2    ? kTalkDoubleSkunk
                       : skunk == 1  ? kTalkSkunk
                       : margin < 10 ? kTalkCloseWin
                                     : kTalkWideWin;
  Announce(code, nullptr);
  if (winner == LocalSeat() && IsPerson(winner) && !AutoPlays()) {
    Arm(kStandingsState, -1);
    room.StartWinAnimation(Script(), Character(0) ? Character(0)->GetName() : "");
    return;
  }
  Arm(kStandingsState, WatchedPause(120));
}

void CribbageGame::StandingsStep() {
  if (AutoPlays()) {
    StandingsClosed();
    return;
  }
  ShowStandings();
}

void CribbageGame::StandingsClosed() {
  standingsDialog = nullptr;
  // Standings closed during a running game must not start another, hence the test.
  if (table.gameOver) Arm(kNextGame, 1);
}

// The pending flag makes StartHandStep read all the options again and reset the table before the
// first deal.
void CribbageGame::NextGameStep() {
  room.SilenceCharacters();
  StartNextGame(table);
  newGamePending = 1;
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  Arm(kStartHand, 30);
}

void CribbageGame::WriteStatistics(int32_t skunk) {
  BoardCharacter* me = Character(LocalSeat());
  if (!me || !me->GetGameBlock()) return;
  uint8_t* b = me->GetGameBlock();
  // Adds one to a 32-bit counter stored lowest byte first, on any machine: bytes 255, 0, 0, 0
  // become 0, 1, 0, 0.
  auto bump = [b](size_t at) {
    uint32_t v = static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
                 static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    ++v;
    for (size_t i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  const int32_t winner = Winner(table);
  // On one machine a win by either person counts; in a network game only a win by the seat played
  // here does.
  const bool personWon = winner >= 0 && IsPerson(winner) && (!IsNetworkGame() || winner == LocalSeat());
  bump(kGamesFinished);
  if (personWon) bump(kGamesWonByPerson);
  if (table.options.sevenGameMatch && table.matchOver) {
    bump(kMatchesFinished);
    if (personWon) bump(kMatchesWon);
  }
  if (skunk == 1) bump(kSkunks);
  if (skunk == 2) bump(kDoubleSkunks);
  me->SaveGameBlock();
}

// The best is kept in one byte, which is enough since a Cribbage hand is worth at most 29. An
// equal count is not written again.
void CribbageGame::UpdateBest(int32_t seat, int32_t points, bool crib) {
  if (!IsPerson(seat)) return;
  BoardCharacter* c = Character(seat);
  uint8_t* b = c ? c->GetGameBlock() : nullptr;
  if (!b) return;
  uint8_t& best = b[crib ? kBestCrib : kBestHand];
  if (points <= best) return;
  best = static_cast<uint8_t>(points);
  c->SaveGameBlock();
}

// Drops the game and the match count with it, after a question unless a restart is already due or
// the cut has not been made. The table itself is reset later, by StartHandStep.
void CribbageGame::NewGame() {
  // A network game goes on on both machines alike: no new game here alone.
  if (IsNetworkGame()) return;
  if (!restartNeeded && !preGame &&
      ShowMessageBox("Are you sure you want to start\na new game?", "Cribbage", plat::MB_YESNO) !=
          plat::IDYES)
    return;
  restartNeeded = 0;
  room.SilenceCharacters();
  ForgetDialogs();
  for (Seat& s : table.seats) s.gamesWon = 0;
  newGamePending = 1;
  if (kivScript* s = Script()) s->SetChild(nullptr);
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  HideCards();
  Arm(kStartHand, 30);
}

void CribbageGame::SettingsChanged() {
  const uint8_t oldOrder = table.options.rankOrder;
  // Before the first cut every option is taken over; after it only the rank order changes, and the
  // hands are laid out again if it did.
  ReadOptions(preGame != 0 && table.pegging.cardsPlayed == 0 && !table.HasStarter());
  if (table.options.rankOrder != oldOrder) LayOutHands();
  RedrawBacks();
  PlacePegs(false, -1, 0);
  if (restartNeeded) NewGame();
}

void CribbageGame::SeatsChanged(bool kindChanged) {
  ShowTurn();
  PlaceCards();
  if (!kindChanged) return;
  // Set before the call so that NewGame restarts without asking.
  restartNeeded = 1;
  NewGame();
}

// --- Saved games -------------------------------------------------------------------

SavedGameBlock CribbageGame::SaveBlock() {
  SavedGameBlock b;
  // Points at the member itself, not a copy: SaveGameState fills the same bytes and
  // RestoreGameState reads them.
  b.data = block.data();
  b.size = block.size();
  b.check = &CheckStateBlock;
  return b;
}

void CribbageGame::SaveGameState() { block = FillStateBlock(table); }

void CribbageGame::RestoreGameState() {
  // Read into a separate table, so a block that fails to read leaves the current game untouched.
  Table opened;
  if (!ReadStateBlock(block.data(), block.size(), opened)) {
    ShowMessageBox("The saved game could not be read.", "Cribbage", plat::MB_OK);
    return;
  }
  table = opened;
  // The profile must take the saved options, because ReadOptions goes back to it at the next hand
  // and would otherwise bring in different ones.
  WriteOptions(table.options);
  ShowRestoredTable();
  Arm(kNextStep, 1);
}

void CribbageGame::ShowRestoredTable() {
  room.SilenceCharacters();
  ForgetDialogs();
  if (kivScript* s = Script()) s->SetChild(nullptr);
  restoring = 1;
  newGamePending = 0;
  waitingForUser = moveInProgress = 0;
  // Rebuilds the flag as play would have left it: set in the first hand until the starter is cut.
  preGame = table.handsDealt == 1 && !table.HasStarter();
  // The card objects need the opened pack's faces before anything is laid out, since ActorOf then
  // looks them up by card.
  for (int32_t i = 0; i < cribgin::kDeckSize; ++i)
    if (auto* c = static_cast<CribbageCard*>(deck->CardAt(i)))
      c->SetPlayingCard(table.deck[static_cast<size_t>(i)]);
  HideCards();
  HideBanner();
  PlaceCards();
  if (table.HasStarter())
    if (CribbageCard* c = ActorOf(table.starter)) {
      c->SetPosition(41, 192);
      c->SetPriority(5);
      c->ShowFace();
    }
  ShowCountBox();
  PlacePegs(false, -1, 0);
  room.PlaceTurnMarker(Character(table.dealer));
  restoring = 0;
}

// --- Talk --------------------------------------------------------------------------

void CribbageGame::QueuePegRemarks(const MoveResult& r) {
  // Cleared before the person test, so a remark left from an earlier move is not spoken after a
  // person's play.
  remarks = {-1, -1};
  if (IsPerson(r.seat)) return;
  remarks = PegRemarks(r.peg);
  // Takes the second slot, so it is heard only if the play earned no first remark.
  if (r.added >= 12) remarks[1] = kTalkBigPeg;
}

void CribbageGame::SayRemarks() {
  // Now and then a word on a lead of 30 holes or more.
  const int32_t lead = table.At(0).score - table.At(1).score;
  if (remarks[0] < 0 && remarks[1] < 0 && (lead >= 30 || lead <= -30) && Rng().Next(5) > 2)
    remarks[0] = Rng().Next(2) ? kTalkAhead : kTalkBehind;
  for (int32_t code : remarks)
    if (code >= 0) {
      Announce(code, nullptr);
      break;  // one remark at a time: the second would cut the first off
    }
  remarks = {-1, -1};
}

// Lets the computer seat speak, taking the one across when a person is the current seat. When
// nobody can speak, a waiting caller gets zero ticks, because no speech will come to wake it.
void CribbageGame::Announce(int32_t code, kivScript* caller) {
  if (SharedTable()) {
    if (caller) caller->SetTicks(0);
    return;
  }
  const int32_t speakerSeat = IsPerson(table.current) ? 1 - table.current : table.current;
  BoardCharacter* speaker = Character(speakerSeat);
  const int32_t winner = Winner(table);
  const Seat& me = table.At(speakerSeat);
  const Seat& them = table.At(1 - speakerSeat);
  // At 60 to 60 the speaker is not ahead for kTalkAhead, but counts as ahead for every other code.
  const bool ahead = code == kTalkAhead ? me.score > them.score : me.score >= them.score;
  const TalkSituations s = SituationsOf(code, winner >= 0 && IsPerson(winner), winner == 0, ahead);
  if (s.trace) DebugPrint("%s", s.trace);
  if (!speaker || IsPerson(speakerSeat)) {
    if (caller) caller->SetTicks(0);
    return;
  }
  speaker->DoLipSyncComplete(s.game, s.generic, 0.5, 1.0, caller, 0);
}
