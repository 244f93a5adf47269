#include "games/tricks/euchre/EuchreGame.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivScript.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/tricks/TrickNetwork.h"
#include "games/tricks/euchre/EuchreBidDialogs.h"
#include "games/tricks/euchre/EuchreCard.h"
#include "games/tricks/euchre/EuchreRules.h"
#include "games/tricks/euchre/EuchreScoreBoard.h"
#include "games/tricks/euchre/EuchreStandings.h"
#include "games/tricks/euchre/EuchreTalk.h"
#include "games/tricks/euchre/RoomEuchre.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"
#include "shell/players/Plaque.h"

using namespace euchre;

namespace {

EuchreGame* gEuchreGame = nullptr;
EuchreGame::DeckHook gDeckHook = nullptr;

constexpr int32_t kShuffleSound = 4001;
constexpr int32_t kDealSound = 4002;
constexpr int32_t kCardSound = 4020;
constexpr int32_t kRightBowerSound = 4029;
constexpr int32_t kMarchSound = 4028;
constexpr int32_t kComputersMarchSound = 4031;
constexpr int32_t kTurnedX = 303, kTurnedY = 200;
constexpr int32_t kKittyX = 296, kKittyY = 196;
constexpr int32_t kDealPriority = 100;
constexpr int32_t kLabelPriority = 201;
// The side seats' texts stand at the game area's edge, clear of their hands.
constexpr TrickTable::LabelStyle kSeatLabel{22, 0, 23, 68};
constexpr int32_t kTablePriority = 10;
constexpr int32_t kGatherTicks = 3;
constexpr int32_t kTurnUpPause = 50;
constexpr int32_t kWaitPriority = 1000;
// A departed player's turn goes on after this many ticks.
constexpr int32_t kResumeDelay = 60;
// The set-up dialog opens with "Advanced" chosen.
constexpr int32_t kSetUpSkill = 3;
// Before the set-up each machine seats its own player South: the Euchre
// seats of players 0-3 by this machine's player.
constexpr int16_t kNetworkSeats[4][4] = {
    {kSouthSeat, kWestSeat, kNorthSeat, kEastSeat},
    {kEastSeat, kSouthSeat, kWestSeat, kNorthSeat},
    {kNorthSeat, kEastSeat, kSouthSeat, kWestSeat},
    {kWestSeat, kNorthSeat, kEastSeat, kSouthSeat},
};

// By screen seat (0 North, 1 South, 2 East, 3 West) as a side of the
// trick base: where the characters, hands, trick spots and chat balloons
// of the Euchre table lie.
constexpr int32_t kSideOfScreenSeat[4] = {trick::kTop, trick::kBottom, trick::kRight, trick::kLeft};
const trick::SeatGeometry kGeometry[trick::kSides] = {
    {330, 305, true, 300, 215, 200, 315, Hand::kFanRight, 140, 265, 1},  // bottom
    {10, 155, false, 230, 165, 85, 155, Hand::kFanDown, 85, 105, 4},     // left
    {165, 10, false, 300, 120, 255, 20, Hand::kFanRight, 240, -25, 4},   // top
    {530, 155, true, 370, 165, 500, 155, Hand::kFanDown, 325, 105, 1},   // right
};
// Where the score board stands beside the maker, by his screen seat.
constexpr int32_t kScoreBoardAt[4][2] = {{14, 22}, {474, 334}, {474, 63}, {14, 300}};

Game* Shell() { return TheGame(); }

// The set-up move of the shared set-up data: per player the character (100
// a person), the computer skill (0 for a person; the dialog's 1-3 as 0-2),
// the Euchre seat, then the next computer character and the first dealer.
EuchreMove SetUpMove(const trick::SetUpData& data, int32_t dealer) {
  uint8_t bytes[14] = {};
  for (size_t p = 0; p < 4; ++p) {
    const bool person = data[p] == kPersonCharacter;
    const int32_t chosen = static_cast<int8_t>(data[4 + p]);
    bytes[p] = data[p];
    bytes[4 + p] = static_cast<uint8_t>(person ? 0 : chosen >= 1 && chosen <= 3 ? chosen - 1 : 2);
    bytes[8 + p] = static_cast<uint8_t>(SeatOfPosition(data[8 + p]));
  }
  bytes[12] = data[12];
  bytes[13] = static_cast<uint8_t>(dealer);
  return EuchreMove(kMoveSetUp, bytes, sizeof bytes);
}
int32_t Speed(int32_t kind) { return Shell() ? Shell()->GetSpeedValue(kind) : 0; }
int32_t GameSpeed() { return Shell() ? Shell()->GetGameSpeed() : 0; }
bool SpeechOn() { return Shell() && Shell()->GetCharacterSpeech() != 0; }

void PlayOn(kivSound* sound, int32_t number, kivScript* wake = nullptr) {
  if (sound)
    sound->Play(number, -1, wake);
  else if (wake)
    wake->SetTicks(0);
}

std::string TricksText(int32_t tricks) {
  char text[32];
  std::snprintf(text, sizeof text, "Tricks Won: %d", tricks);
  return text;
}

// The pick-up of the turned card: it flies to the dealer's hand (0), the
// dealer discards (1), the play begins (2).
class MoveTopCardToHand : public kivScript {
 public:
  explicit MoveTopCardToHand(EuchreGame& game) : game(game) {}
  void ChangeState(int32_t newState) override;

 private:
  EuchreGame& game;
};

}  // namespace

EuchreGame* TheEuchreGame() { return gEuchreGame; }

void EuchreGame::SetDeckHook(DeckHook hook) { gDeckHook = hook; }

// --- Construction ------------------------------------------------------------------

EuchreGame::EuchreGame(RoomEuchre& owner) : room(owner) {
  gEuchreGame = this;
  table.newGame = 1;
}

EuchreGame::~EuchreGame() {
  // Open dialogs are the room's planes; they go with the room.
  standings = nullptr;
  bidDialog = nullptr;
  trumpDialog = nullptr;
  DeleteOwned(discardTray);
  DeleteOwned(scoreBoard);
  DeleteOwned(kitty);
  DeleteOwned(waitText);
  DeleteOwned(waitView);
  if (gEuchreGame == this) gEuchreGame = nullptr;
}

kivScript* EuchreGame::Script() const { return room.GetScript(); }

Random& EuchreGame::Rng() const {
  static Random fallback;
  return gApplication && gApplication->random ? *gApplication->random : fallback;
}

void EuchreGame::Arm(int32_t state, int32_t ticks) const {
  if (kivScript* s = Script()) {
    s->SetNextState(state);
    s->SetTicks(ticks);
  }
}

int32_t EuchreGame::ScriptState() const {
  kivScript* s = Script();
  return s ? s->GetState() : -1;
}

int32_t EuchreGame::LocalPlayer() const {
  TrickNetwork* net = TrickNetworkSession();
  return net ? net->LocalPlayer() : 0;
}

bool EuchreGame::IsPreGame() const { return !IsNetworkGame() && table.preGame != 0; }

bool EuchreGame::IsWaitingForUser() const {
  const EuchreTrick& trick = table.trick;
  return trick.trump >= 0 && trick.Size() == 0 && table.IsPlayer(table.current) &&
         table.Seat(table.current).IsPerson() && trick.tricksPlayed == 0 &&
         ScriptState() == kNextPlay;
}

bool EuchreGame::IsChatterBlocked(const BoardCharacter* character) const {
  if (IsNetworkGame()) return false;
  const int32_t north = table.PlayerAtSeat(kNorthSeat);
  return character && north >= 0 && character == Character(north);
}

// --- The pictures ------------------------------------------------------------------

const CardList& EuchreGame::HandOf(int32_t player) const { return table.Seat(player).hand; }

bool EuchreGame::ShowsFaces(int32_t player) const {
  if (IsNetworkGame()) return player == LocalPlayer();
  return table.Seat(player).IsPerson();
}

const trick::SeatGeometry& EuchreGame::SideGeometry(int32_t side) const {
  return kGeometry[((side % trick::kSides) + trick::kSides) % trick::kSides];
}

int32_t EuchreGame::ScreenSeatOf(int32_t player) const {
  const int32_t seat = table.SeatOf(player);
  if (!IsNetworkGame()) return seat;
  // Turned so that this machine's player is drawn South.
  static constexpr int32_t kTurns[4] = {2, 0, 1, 3};  // by the local player's seat
  int32_t turns = kTurns[std::clamp<int32_t>(table.SeatOf(LocalPlayer()), 0, 3)];
  int32_t s = seat;
  while (turns-- > 0) s = SeatOfPosition((PositionOfSeat(s) + 1) % 4);
  return s;
}

int32_t EuchreGame::HandPriorityBase(int32_t player) const {
  return View(player).side == trick::kBottom ? kBottomHandPriority : 0;
}

void EuchreGame::LayOutHand(int32_t player, int32_t) {
  const SeatView& v = View(player);
  const CardList& hand = HandOf(player);
  const bool faces = ShowsFaces(player);
  int32_t x = v.originX, y = v.originY;
  for (int32_t k = 0; k < hand.Size(); ++k) {
    TrickCard* card = ActorOf(hand.At(k));
    if (!card) continue;
    card->SetMotion(nullptr);
    card->SetPosition(x, y);
    card->SetPriority(HandPriorityBase(player) + k + 1);
    card->seat = player;
    if (table.SitsOut(player))
      card->Hide();
    else if (faces)
      card->ShowFace();
    else
      card->ShowBack();
    if (v.fan == Hand::kFanDown) y += Hand::kFanStepDown;
    if (v.fan == Hand::kFanRight) x += Hand::kFanStepRight;
  }
  View(player).nextX = x;
  View(player).nextY = y;
}

// --- Set-up ------------------------------------------------------------------------

void EuchreGame::ReadOptions() {
  if (IsNetworkGame()) {
    table.winningScore = 5;
    table.stickDealer = 1;
  }
  uint8_t block[kOptionBytes] = {};
  if (Shell()) GetProfileGameBlock(kGameBlock, Shell()->profile, block, kOptionBytes);
  if (!IsNetworkGame()) {
    table.winningScore = WinningScoreOf(block[0]);
    table.stickDealer = block[2] ? 1 : 0;
  }
  table.rankOrder = block[1] <= kOrderDescending ? block[1] : int16_t{kOrderAscending};
}

void EuchreGame::SetUpTable() {
  MakeDeck([] { return new EuchreCard(); }, FreshEuchreDeck());
  if (!discardTray) {
    MakeOwned(discardTray);
    discardTray->Init();
  }
  if (!kitty) {
    MakeOwned(kitty);
    kitty->SetView(kKittyView);
    kitty->SetCel(0);
    kitty->SetPosition(kKittyX, kKittyY);
    kitty->Init();
    kitty->SetPriority(1);
  }
  if (!scoreBoard) {
    MakeOwned(scoreBoard, BoardRoom::IsSpaceLocation() != 0);
    scoreBoard->Init();
  }
  if (!waitView) {
    MakeOwned(waitView);
    waitView->SetView(kWaitView);
    waitView->Init();
    waitView->SetPriority(kWaitPriority);
    waitView->CenterInPlane();
  }
  if (!waitText) {
    MakeOwned(waitText);
    waitText->SetFont(2);
    waitText->SetWidth(350);
    waitText->SetHeight(15);
    waitText->SetJustify(48);
    waitText->SetText("Waiting for master to start game...");
    waitText->Init();
    waitText->SetPriority(kWaitPriority + 1);
    waitText->CenterInPlane();
  }
}

void EuchreGame::SeatPlayers() {
  TrickNetwork* net = TrickNetworkSession();
  if (net) net->OpenChat(100, 300, 5);
  // Outside network games the user sits South, then West, North, East
  // (the seats of player 0's row).
  const int32_t local = net ? std::clamp<int32_t>(net->LocalPlayer(), 0, 3) : 0;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& s = table.Seat(p);
    s.position = PositionOfSeat(kNetworkSeats[local][p]);
    View(p).side = kSideOfScreenSeat[ScreenSeatOf(p)];
    if (net) {
      // The session's people by their own indices (they need not be
      // contiguous); the set-up seats computer characters elsewhere.
      const std::string name = net->IsPresent(p) ? net->PlayerName(p) : std::string();
      MakeSeat(p, kPersonCharacter, name.c_str(), "", kLabelPriority, kSeatLabel);
    } else {
      MakeSeat(p, kNextPlayerSeat, nullptr, "", kLabelPriority, kSeatLabel);
    }
    PlaceSeat(p, kSideOfScreenSeat[ScreenSeatOf(p)]);
    if (net) {
      const trick::SeatGeometry& g = SideGeometry(View(p).side);
      net->PlaceChatBalloon(p, g.balloonX, g.balloonY, g.balloonStyle);
    }
  }
  if (net && Shell()) net->SendPicture(Shell()->GetUserPicture());
  SyncSeatsFromCharacters();
  seated = true;
}

void EuchreGame::SyncSeatsFromCharacters() {
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    EuchreSeat& s = table.Seat(p);
    BoardCharacter* c = Character(p);
    if (!c) {
      s.kind = -1;
      s.skill = 2;
      continue;
    }
    s.kind = static_cast<int16_t>(c->IsPerson() ? 0 : 1);
    s.skill = static_cast<int16_t>(c->IsPerson() ? 1 : IsNetworkGame() ? 2 : c->GetSkill());
  }
}

void EuchreGame::ResetTable() {
  if (discardTray) discardTray->HideTray();
  if (kitty) kitty->Hide();
  if (scoreBoard) scoreBoard->HideBoard();
  if (waitView) waitView->Hide();
  if (waitText) waitText->Hide();
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (SeatView& v = View(p); v.label) v.label->Hide();
  ai.Reset();
}

void EuchreGame::SetCurrentPlayer(int32_t player) {
  table.current = static_cast<int16_t>(player == -1 ? table.NextInPlay(table.current) : player);
  room.SetTurnCharacter(Character(table.current));
}

// --- The room script ---------------------------------------------------------------

void EuchreGame::Step(kivScript& script, int32_t state) {
  switch (state) {
    case kStartHand:
      StartHand();
      break;
    case kShuffle:
      if (IsNetworkGame()) {
        SendDeal();
        break;
      }
      script.SetNextState(kDeal);
      PlayOn(room.sound.get(), kShuffleSound, &script);
      break;
    case kDeal:
      script.SetChild(new TrickDealScript(*this));
      break;
    case kTurnUp:
      TurnUpCard();
      break;
    case kNextBidder:
      NextBidder();
      break;
    case kApplyBid:
      ApplyBid();
      break;
    case kLoneHand:
      SetUpLoneHand();
      script.SetTicks(0);
      break;
    case kPickUp:
      StartPickUp();
      break;
    case kStartPlay:
      StartPlay();
      script.SetTicks(0);
      break;
    case kNextPlay:
      NextPlay();
      break;
    case kCardPlayed:
      CardPlayed();
      break;
    case kTrickWon:
      TrickWon();
      break;
    case kNextAfterCard:
      NextAfterCard();
      break;
    case kScoreHand:
      ScoreHand();
      break;
    case kNewGame:
      NewGame();
      break;
    case kAnnounceAlone:
      script.SetNextState(kLoneHand);
      Speak(kTalkLoneHand, &script);
      break;
    case kCollect:
      CollectTrick();
      break;
    case kStandings:
      ShowStandings(1);
      break;
    case kWinAnimation: {
      script.SetNextState(kStandings);
      BoardCharacter* c = Character(0);
      room.StartWinAnimation(&script, c ? c->GetName() : std::string());
      if (!room.winAnimation || !room.winAnimation->IsRunning()) script.SetTicks(0);
      break;
    }
    default:
      break;
  }
}

void EuchreGame::StartHand() {
  if (table.newGame && room.boardSave) room.boardSave->ForgetCurrentFile();
  CloseBidDialogs();
  room.EnableSaveMenu(0);
  room.SetTurnCharacter(nullptr);
  ReadOptions();
  SetUpTable();
  if (TrickDeck* deck = GetDeck()) {
    deck->HideAll();
    deck->ForEach([](TrickCard& c) { static_cast<EuchreCard&>(c).Reset(); });
  }
  ResetTable();
  if (!seated) SeatPlayers();
  SyncSeatsFromCharacters();
  // A network game's deck is shuffled by the machine that deals (the deal
  // move carries it); until then every machine keeps the same order.
  Random& shuffle = GetDeck() ? GetDeck()->GetDeckRandom() : Rng();
  CardList order = table.deck.Size() == kDeckSize ? table.deck : FreshEuchreDeck();
  if (!IsNetworkGame()) {
    order = ShuffledDeck(table, shuffle);
    if (gDeckHook) gDeckHook(order);
  }
  euchre::StartHand(table, order);
  if (GetDeck()) GetDeck()->Recode(table.deck);
  cardInFlight = Card();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ResetNextSpot(p);
  if (!IsNetworkGame()) {
    AdvanceDealer(table, Rng());
    room.PlaceTurnMarker(Character(table.dealer));
    table.newGame = 0;
    Arm(kShuffle, 10);
    if (Shell()) Shell()->ShowGettingStarted(kRoomEuchre);
    return;
  }
  // In a network game the acting machine sets the table up (the first
  // time) or names the next dealer; the others wait for its move.
  table.newGame = 0;
  SetReady(1);
  TakeHandStart();
}

void EuchreGame::TakeHandStart() {
  TrickNetwork* net = TrickNetworkSession();
  if (!net || TakePendingMove(kMoveSetUp)) return;
  const bool setUp = net->NextComputerIndex() >= 0;
  if (!IsMyMove()) {
    if (!setUp) ShowWaitingForSetUp();
    return;
  }
  if (!setUp) {
    OpenSetupDialog();
    return;
  }
  SendMoveBytes(kMoveSetUp, kNewHandMark, static_cast<uint8_t>(NextDealer()));
}

int32_t EuchreGame::NextDealer() {
  EuchreTable next = table;
  AdvanceDealer(next, Rng());
  return next.dealer;
}

void EuchreGame::ShowWaitingForSetUp() {
  const int32_t actor = std::max(ActingPlayer(), 0);
  BoardCharacter* c = Character(actor);
  TrickNetwork* net = TrickNetworkSession();
  const std::string name = c ? c->GetName() : net ? net->PlayerName(actor) : std::string();
  const std::string text = "Waiting for " + name + " to start game...";
  if (waitText) {
    waitText->SetText(text.c_str());
    waitText->Show();
  }
  if (waitView) waitView->Show();
}

void EuchreGame::OpenSetupDialog() {
  TrickNetwork* net = TrickNetworkSession();
  if (!net) return;
  std::array<TrickSetupDialog::Seat, trick::kSeatCount> seats;
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    const bool computer = !net->IsPresent(p);
    seats[static_cast<size_t>(p)] = {computer ? "" : net->PlayerName(p), computer};
  }
  // The dealer moves on here, as a new hand's would; the set-up carries it.
  const int32_t dealer = NextDealer();
  TrickTable::OpenSetupDialog(seats, kSetUpSkill, Rng(),
                              [this, dealer](const trick::SetUpData& data) {
                                SendSetUp(data, dealer);
                              });
  if (AutoPlays() && GetSetupDialog()) GetSetupDialog()->Start();
}

void EuchreGame::SendSetUp(const trick::SetUpData& data, int32_t dealer) {
  SendMove(SetUpMove(data, dealer));
}

void EuchreGame::ApplySetUp(const EuchreMove& move) {
  TrickNetwork* net = TrickNetworkSession();
  if (!net) return;
  trick::SetUpData data{};
  for (size_t p = 0; p < 4; ++p) {
    const uint8_t character = move.Data(1 + p);
    const int16_t position = PositionOfSeat(move.Data(9 + p));
    data[p] = character;
    data[4 + p] = character == kPersonCharacter ? 0 : 1;
    data[8 + p] = static_cast<uint8_t>(position < 0 ? 255 : position);
  }
  data[12] = move.Data(13);
  const int32_t dealer = move.Data(14);
  if (!trick::IsSetUpData(data.data()) || !table.IsPlayer(dealer) || !SeatFromSetUp(table, data)) {
    DebugPrint("Euchre: a set-up with a bad seat, character or dealer was refused\n");
    return;
  }
  CloseSetupDialog();
  if (waitText) waitText->Hide();
  if (waitView) waitView->Hide();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    PlaceSeat(p, kSideOfScreenSeat[ScreenSeatOf(p)]);
    const trick::SeatGeometry& g = SideGeometry(View(p).side);
    net->PlaceChatBalloon(p, g.balloonX, g.balloonY, g.balloonStyle);
  }
  SyncSeatsFromCharacters();
  net->SetNextComputerIndex(data[12]);
  table.winningScore = 5;
  table.stickDealer = 1;
  table.dealer = table.current = static_cast<int16_t>(dealer);
  room.PlaceTurnMarker(Character(table.dealer));
  Arm(kShuffle, 0);
}

void EuchreGame::SendDeal() {
  if (TakenOrAwaited(kMoveDeal)) return;
  Random& shuffle = GetDeck() ? GetDeck()->GetDeckRandom() : Rng();
  CardList order = ShuffledDeck(table, shuffle);
  if (gDeckHook) gDeckHook(order);
  uint8_t codes[kDeckSize] = {};
  for (int32_t i = 0; i < kDeckSize; ++i) codes[i] = order.At(i).code;
  SendMove(kMoveDeal, codes, sizeof codes);
}

bool EuchreGame::TakePendingMove(uint8_t kind) {
  if (!pendingMove) return false;
  const EuchreMove move = *pendingMove;
  pendingMove.reset();
  if (move.Kind() != kind) {
    DebugPrint("Euchre: a taken-over move that does not fit this step was dropped\n");
    return false;
  }
  HandleMessage(move);
  return true;
}

bool EuchreGame::TakenOrAwaited(uint8_t kind) {
  if (TakePendingMove(kind)) return true;
  if (IsMyMove()) return false;
  SetReady(1);
  return true;
}

bool EuchreGame::ComputerDecides(int32_t player) const {
  return table.Seat(player).kind == 1 || (IsLocalPlayer(player) && AutoPlays());
}

void EuchreGame::ApplySetUpMove(const trick::SetUpData& data) {
  // Every machine applies it alone: the dealer is one they all name.
  int32_t dealer = 0;
  while (dealer < 3 && data[static_cast<size_t>(dealer)] != kPersonCharacter) ++dealer;
  HandleMessage(SetUpMove(data, dealer));
}

int32_t EuchreGame::DealStarts() {
  room.PlaceTurnMarker(Character(table.dealer));
  // From the dealer's left, or where a restored deal stopped.
  int32_t dealt = 0;
  for (const EuchreSeat& s : table.seats) dealt += s.hand.Size();
  return (FirstReceiver(table) + dealt) % trick::kSeatCount;
}

void EuchreGame::DealOneCard(int32_t receiver, kivScript& script) {
  PlayOn(room.sound.get(), kDealSound);
  const Card card = DealNextCard(table, receiver);
  DealCardTo(card, table.dealer, receiver, &script, Speed(0) == 1);
  if (TrickCard* actor = ActorOf(card))
    actor->SetPriority(HandPriorityBase(receiver) + HandOf(receiver).Size() + 4);
}

bool EuchreGame::CardsLeftToDeal() const { return !table.dealDone; }

int32_t EuchreGame::NextReceiver(int32_t receiver) const {
  return (receiver + 1) % trick::kSeatCount;
}

void EuchreGame::DealEnds(kivScript&) {
  LayOutAll(1);
  if (kivScript* s = Script()) {
    s->SetNextState(kTurnUp);
    s->SetTicks(0);
    s->SetChild(nullptr);
  }
}

void EuchreGame::TurnUpCard() {
  euchre::TurnUpCard(table);
  if (kitty) kitty->Show();
  if (TrickCard* turned = ActorOf(table.turnedCard)) {
    turned->SetMotion(nullptr);
    turned->SetPosition(kTurnedX, kTurnedY);
    turned->SetPriority(2);
    turned->ShowFace();
  }
  Arm(kNextBidder, kTurnUpPause);
}

void EuchreGame::NextBidder() {
  euchre::NextBidder(table);
  room.SetTurnCharacter(Character(table.current));
  TakeBidTurn();
}

void EuchreGame::TakeBidTurn() {
  if (TakenOrAwaited(kMoveBid)) return;
  if (ComputerDecides(table.current)) {
    int32_t alone = 0;
    const int32_t bid = ai.Bid(table, Rng(), alone);
    SendMoveBytes(kMoveBid, static_cast<uint8_t>(bid), static_cast<uint8_t>(alone));
    return;
  }
  OpenBidDialog(table.round == 1 ? 1 : 2);
  if (IsNetworkGame()) SetReady(1);
}

void EuchreGame::ShowBidLabel(int32_t player) {
  const char* text = "Doh!";
  if (table.alone) {
    text = "I'll play alone";
  } else if (table.bid == kPass) {
    text = "Pass";
  } else if (IsSuit(table.bid)) {
    text = SuitName(table.bid);
  } else if (table.bid == kOrderUp) {
    text = player == table.dealer ? "I'll pick it up" : "Pick it up";
  }
  SetLabel(player, text);
  if (kivText* label = View(player).label) label->Show();
}

void EuchreGame::ShowTricksLabel(int32_t player) {
  SetLabel(player, TricksText(table.Seat(player).tricks));
  if (kivText* label = View(player).label) label->Show();
}

void EuchreGame::PlaceScoreBoard() {
  if (!scoreBoard || !table.IsPlayer(table.maker)) return;
  const int32_t seat = ScreenSeatOf(table.maker);
  scoreBoard->SetBoardPosition(kScoreBoardAt[seat][0], kScoreBoardAt[seat][1]);
  scoreBoard->ShowBoard(table);
}

void EuchreGame::ApplyBid() {
  kivScript* script = Script();
  const int32_t bidder = table.current;
  const bool personBid = table.Seat(bidder).IsPerson();
  ShowBidLabel(bidder);
  const int32_t roundBefore = table.round;
  const BidOutcome outcome = euchre::ApplyBid(table, table.bid, table.alone);
  switch (outcome) {
    case BidOutcome::kNextBidder:
      if (roundBefore == 1 && table.round == 2) {
        if (kitty) kitty->Hide();
        if (TrickCard* turned = ActorOf(table.turnedCard)) turned->Hide();
      }
      if (script) script->SetNextState(kNextBidder);
      if (personBid) {
        if (script) script->SetTicks(0);
      } else {
        Speak(kTalkPass, script);
      }
      return;
    case BidOutcome::kRedeal:
      if (GetDeck()) GetDeck()->HideAll();
      if (kitty) kitty->Hide();
      if (script) script->SetNextState(kStartHand);
      if (SpeechOn())
        Speak(kTalkRedeal, script);
      else if (script)
        script->SetTicks(0);
      return;
    default:
      break;
  }
  if (table.bid == kOrderUp && kitty) kitty->Hide();
  PlaceScoreBoard();
  if (table.alone) {
    if (script)
      script->SetNextState(table.Seat(table.maker).IsPerson() ? kLoneHand : kAnnounceAlone);
    if (table.Partner(table.maker) == table.dealer) {
      if (TrickCard* turned = ActorOf(table.turnedCard)) turned->Hide();
      if (kitty) kitty->Hide();
    }
    room.SetTurnCharacter(Character(table.current));
  } else if (script) {
    script->SetNextState(outcome == BidOutcome::kPickUp ? kPickUp : kStartPlay);
    room.SetTurnCharacter(Character(table.current));
  }
  if (SpeechOn() && table.Seat(table.maker).kind == 1) {
    Speak(table.bid == kOrderUp ? OrderUpTalk(table) : kTalkNamesSpades + table.bid, script);
  } else if (script) {
    script->SetTicks(0);
  }
}

void EuchreGame::SetUpLoneHand() {
  for (Card c : HandOf(table.current))
    if (TrickCard* actor = ActorOf(c)) actor->Hide();
  const bool pickUp = euchre::SetUpLoneHand(table);
  room.SetTurnCharacter(Character(table.current));
  if (kivScript* s = Script()) s->SetNextState(pickUp ? kPickUp : kStartPlay);
}

// --- The dealer's pick-up and discard ----------------------------------------------

namespace {

void MoveTopCardToHand::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  game.PickUpStep(*this, newState);
}

}  // namespace

void EuchreGame::StartPickUp() {
  if (!HandOf(table.dealer).Contains(table.turnedCard)) PickUp(table);
  if (kivScript* s = Script()) {
    auto* script = new MoveTopCardToHand(*this);
    s->SetChild(script);
  }
}

void EuchreGame::PickUpStep(kivScript& script, int32_t state) {
  switch (state) {
    case 0: {
      script.SetNextState(1);
      PlayOn(room.sound.get(), kCardSound);
      const SeatView& v = View(table.dealer);
      const int32_t place = HandOf(table.dealer).IndexOf(table.turnedCard);
      int32_t x = v.originX, y = v.originY;
      if (v.fan == Hand::kFanDown) y += Hand::kFanStepDown * place;
      if (v.fan == Hand::kFanRight) x += Hand::kFanStepRight * place;
      TrickCard* turned = ActorOf(table.turnedCard);
      if (!turned) {
        script.SetTicks(0);
        return;
      }
      turned->seat = table.dealer;
      turned->SetPriority(HandPriorityBase(table.dealer) + HandOf(table.dealer).Size() + 5);
      turned->MoveCardTo(x, y, &script, GameSpeed());
      return;
    }
    case 1:
      script.SetNextState(2);
      LayOutHand(table.dealer, 1);
      TakeDiscardTurn();
      return;
    case 2:
      AfterDiscard(table);
      room.SetTurnCharacter(Character(table.current));
      if (kivScript* s = Script()) {
        s->SetChild(nullptr);
        s->SetNextState(kStartPlay);
        s->SetTicks(0);
      }
      return;
    default:
      return;
  }
}

void EuchreGame::TakeDiscardTurn() {
  if (TakenOrAwaited(kMoveDiscard)) return;
  if (ComputerDecides(table.dealer)) {
    if (TrickCard* turned = ActorOf(table.turnedCard); turned && !ShowsFaces(table.dealer))
      turned->ShowBack();
    SendMoveBytes(kMoveDiscard, ai.ChooseDiscard(table, Rng()).code);
    return;
  }
  table.awaitingUser = 1;
  if (discardTray) discardTray->ShowTray();
  if (IsNetworkGame()) SetReady(1);
}

// --- The play ----------------------------------------------------------------------

void EuchreGame::StartPlay() {
  euchre::StartPlay(table);
  LayOutAll(1);
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ShowTricksLabel(p);
  room.SetTurnCharacter(Character(table.current));
  if (kivScript* s = Script()) s->SetNextState(kNextPlay);
}

void EuchreGame::NextPlay() {
  TakePlayTurn();
  room.IdleChatter(1);
}

void EuchreGame::TakePlayTurn() {
  if (TakenOrAwaited(kMovePlay)) return;
  if (ComputerDecides(table.current)) {
    // What the computer player infers of the others' hands stays its own:
    // at a network table every machine keeps the same marks.
    EuchreTable seen = table;
    SendMoveBytes(kMovePlay, ai.ChooseCard(IsNetworkGame() ? seen : table, Rng()).code);
  } else {
    if (IsNetworkGame()) SetReady(1);
    table.awaitingUser = 1;
    room.EnableSaveMenu(1);
  }
}

void EuchreGame::ResumeTurn() {
  resumeAt = gGame ? gGame->GetTick() + kResumeDelay : 0;
}

void EuchreGame::FrameTick() {
  if (resumeAt < 0 || (gGame && gGame->GetTick() < resumeAt)) return;
  resumeAt = -1;
  ResumeComputerMove();
}

void EuchreGame::ResumeComputerMove() {
  // Only while this machine waited for the departed player's move.
  if (!IsNetworkGame() || !readyForMessages || !IsMyMove()) return;
  switch (ScriptState()) {
    case kStartHand:
      TakeHandStart();
      return;
    case kShuffle:
      SendDeal();
      return;
    case kNextBidder:
      TakeBidTurn();
      return;
    case kPickUp:
      if (kivScript* s = Script(); s && s->GetChild() && s->GetChild()->GetState() == 1)
        TakeDiscardTurn();
      return;
    case kNextPlay:
      TakePlayTurn();
      return;
    default:
      return;
  }
}

void EuchreGame::CardPlayed() {
  table.awaitingUser = 0;
  table.cardInFlight = 0;
  if (TrickCard* actor = ActorOf(cardInFlight)) actor->ShowFace();
  cardInFlight = Card();
  LayOutHand(table.current, 1);
  if (table.trick.IsFull())
    Arm(kTrickWon, Speed(2));
  else
    Arm(kNextAfterCard, 0);
}

void EuchreGame::TrickWon() {
  kivScript* script = Script();
  const int32_t winner = table.IsPlayer(table.trick.winner) ? table.trick.winner : table.current;
  const int32_t before = table.TeamTricks(winner);
  euchre::TrickWon(table);
  ShowTricksLabel(winner);
  if (script) script->SetNextState(kCollect);
  if (before != 2) {
    if (script) script->SetTicks(0);
    return;
  }
  const bool makers = table.IsMakerTeam(winner);
  if (table.trick.tricksPlayed < kTricksPerHand)
    Speak(makers ? kTalkMakersThirdTrick : kTalkDefendersThirdTrick, script);
  else
    Speak(makers ? kTalkMakersLastTrick : kTalkDefendersThirdTrick, script);
}

void EuchreGame::CollectTrick() {
  kivScript* script = Script();
  const EuchreTrick& trick = table.trick;
  const int32_t winner = table.IsPlayer(trick.winner) ? trick.winner : table.current;
  for (EuchreSeat& s : table.seats) s.playedThisTrick = 0;
  const bool march = table.IsMakerTeam(winner) && table.TeamTricks(winner) == kTricksPerHand;
  const bool person = table.Seat(winner).IsPerson() || table.Seat(table.Partner(winner)).IsPerson();
  PlayOn(room.sound.get(), march ? (person ? kMarchSound : kComputersMarchSound) : kCardSound);
  // The card farthest from the winner (across the table: vertically for
  // North and South, sideways for East and West) wakes the script; the
  // first card of the trick is not counted.
  BoardCharacter* target = Character(winner);
  const int32_t tx = target ? target->GetX() : View(winner).trickX;
  const int32_t ty = target ? target->GetY() : View(winner).trickY;
  const int32_t side = View(winner).side;
  const bool vertical = side == trick::kTop || side == trick::kBottom;
  int32_t waking = -1, farthest = -1;
  for (int32_t k = 1; k < trick.Size(); ++k) {
    TrickCard* actor = ActorOf(trick.cards.At(k));
    if (!actor) continue;
    const int32_t d = vertical ? std::abs(actor->GetY() - ty) : std::abs(actor->GetX() - tx);
    if (d > farthest) {
      farthest = d;
      waking = k;
    }
  }
  int32_t seatOf[trick::kSeatCount] = {};
  for (int32_t k = 0; k < trick.Size() && k < trick::kSeatCount; ++k)
    seatOf[k] = trick.players[static_cast<size_t>(k)];
  GatherTo(trick.cards, seatOf, winner, script, kGatherTicks, waking);
  if (scoreBoard) scoreBoard->ShowBoard(table);
  if (script) script->SetNextState(kNextAfterCard);
}

void EuchreGame::NextAfterCard() {
  if (table.trick.IsFull())
    for (Card c : table.trick.cards)
      if (TrickCard* actor = ActorOf(c)) {
        actor->SetMotion(nullptr);
        actor->Hide();
      }
  const bool handOver = euchre::NextAfterCard(table);
  room.SetTurnCharacter(Character(table.current));
  Arm(handOver ? kScoreHand : kNextPlay, 0);
}

void EuchreGame::ScoreHand() {
  kivScript* script = Script();
  const HandScore score = euchre::ScoreHand(table);
  for (int32_t p = 0; p < trick::kSeatCount; ++p) ShowTricksLabel(p);
  const int32_t south = table.SouthPlayer();
  // A network table has no one South of its own: no win animation there.
  const bool won = table.GetPoints(south) >= table.winningScore && !IsNetworkGame();
  if (script) script->SetNextState(won ? kWinAnimation : kStandings);
  int32_t kind = 0;
  if (table.gameOver) {
    kind = kTalkGameOver;
  } else if (table.alone && table.IsPlayer(table.maker) && table.Seat(table.maker).kind == 1) {
    kind = table.TeamTricks(table.maker) >= 3 ? kTalkLoneMade : kTalkLoneEuchred;
  } else if (score.tricks == kTricksPerHand) {
    kind = kTalkMarch;
  } else {
    kind = Rng().Next(2) == 0 ? kTalkHandOverToo : kTalkHandOver;
  }
  Speak(kind, script);
}

void EuchreGame::NewGame() {
  if (IsNetworkGame()) {
    // Only a game that ended starts anew, once every player is ready.
    if (!table.gameOver) return;
  } else if (!table.gameOver) {
    const int32_t answer = ShowMessageBox("Are you sure you want to start\na new game?", "Euchre",
                                          plat::MB_TASKMODAL | plat::MB_YESNO);
    if (answer != plat::IDYES) return;
    room.SilenceCharacters();
  } else {
    RecordGameOver();
  }
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (SeatView& v = View(p); v.label) v.label->Hide();
  CloseBidDialogs();
  table.newGame = 1;
  if (kivScript* s = Script()) s->SetChild(nullptr);
  pickUp = nullptr;
  StartNextGame();
}

void EuchreGame::RecordGameOver() {
  if (IsNetworkGame()) return;
  BoardCharacter* c = Character(0);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (!block) return;
  auto word = [block](size_t at) {
    return static_cast<int32_t>(
        static_cast<uint32_t>(block[at]) | static_cast<uint32_t>(block[at + 1]) << 8 |
        static_cast<uint32_t>(block[at + 2]) << 16 | static_cast<uint32_t>(block[at + 3]) << 24);
  };
  BlockWriter w(block, UserProfile::kSeatBlockSize);
  w.Seek(kGamesPlayedOffset);
  w.WriteI32(word(kGamesPlayedOffset) + 1);
  if (table.GetPoints(0) >= table.winningScore) {
    w.Seek(kGamesWonOffset);
    w.WriteI32(word(kGamesWonOffset) + 1);
  }
  c->SaveGameBlock();
}

// --- Talk --------------------------------------------------------------------------

void EuchreGame::Speak(int32_t kind, kivScript* script) {
  const TalkChoice choice = ChooseTalk(table, kind, Rng());
  BoardCharacter* speaker = choice.Says() ? Character(choice.speaker) : nullptr;
  if (!speaker) {
    if (script) script->SetTicks(0);
    return;
  }
  speaker->DoLipSyncComplete(choice.situation, choice.general, 0.5, choice.importance, script, 0);
}

// --- Moves -------------------------------------------------------------------------

void EuchreGame::SendMove(uint8_t kind, const uint8_t* data, size_t count) {
  SendMove(EuchreMove(kind, data, count));
}

void EuchreGame::SendMove(const EuchreMove& move) {
  if (TrickNetwork* net = TrickNetworkSession()) {
    uint8_t record[kRecordSize] = {};
    GetCurrentState(record);
    SendMoveInRecord(*net, record, kRecordSize, move.bytes.data(), move.bytes.size(), kMoveOffset);
  }
  HandleMessage(move);
}

void EuchreGame::SendMoveBytes(uint8_t kind, uint8_t first, uint8_t second) {
  const uint8_t data[2] = {first, second};
  SendMove(kind, data, sizeof data);
}

void EuchreGame::SendPlay(int32_t index) {
  const CardList& hand = HandOf(table.current);
  if (index < 0 || index >= hand.Size()) return;
  SendMoveBytes(kMovePlay, hand.At(index).code);
}

int16_t EuchreGame::HandleMessage(const EuchreMove& move) {
  if (move.Kind() != kMoveSetUp) {
    if (waitText) waitText->Hide();
    if (waitView) waitView->Hide();
  }
  readyForMessages = 0;
  if (IsNetworkGame()) DebugPrint("Euchre: NOT ready for messages\n");
  DebugPrint("Euchre: %s\n", DescribeMove(move).c_str());
  switch (move.Kind()) {
    case kMoveSetUp:
      // A new hand's dealer, or the set-up; in a network game only.
      if (!IsNetworkGame()) break;
      if (move.Data(1) != kNewHandMark) {
        ApplySetUp(move);
      } else if (move.Data(2) < trick::kSeatCount) {
        table.dealer = table.current = move.Data(2);
        room.PlaceTurnMarker(Character(table.dealer));
        Arm(kShuffle, 0);
      }
      break;
    case kMoveDeal:
      ApplyDeal(move);
      break;
    case kMoveBid:
      ApplyBidMove(move);
      break;
    case kMoveDiscard:
      ApplyDiscard(move);
      break;
    case kMovePlay:
      ApplyPlay(move);
      break;
    default:
      break;
  }
  return 0;
}

void EuchreGame::ApplyDeal(const EuchreMove& move) {
  CardList order;
  for (size_t i = 1; i <= static_cast<size_t>(kDeckSize); ++i) {
    const uint8_t code = move.Data(i);
    if (!IsEuchreCardCode(code) || order.Contains(Card(code))) {
      DebugPrint("Euchre: a deal with a bad card code %d was refused\n", code);
      return;
    }
    order.Append(Card(code));
  }
  table.deck = order;
  if (GetDeck()) GetDeck()->Recode(order);
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(kDeal);
  PlayOn(room.sound.get(), kShuffleSound, s);
}

void EuchreGame::ApplyBidMove(const EuchreMove& move) {
  const int32_t bid = static_cast<int8_t>(move.Data(1));
  if (ScriptState() != kNextBidder || !IsLegalBid(table, bid)) {
    DebugPrint("Euchre: a bid of %d out of turn or against the rules was refused\n", bid);
    return;
  }
  CloseBidDialogs();
  table.bid = static_cast<int16_t>(bid);
  table.alone = move.Data(2) ? 1 : 0;
  Arm(kApplyBid, table.Seat(table.current).IsPerson() ? 0 : Speed(1));
}

void EuchreGame::ApplyDiscard(const EuchreMove& move) {
  const Card card(move.Data(1));
  kivScript* s = Script();
  kivScript* child = s ? s->GetChild() : nullptr;
  if (!child || ScriptState() != kPickUp || !HandOf(table.dealer).Contains(card)) {
    DebugPrint("Euchre: a discard not of the dealer's cards was refused\n");
    return;
  }
  table.discardMark = card;
  euchre::ApplyDiscard(table, card);
  table.awaitingUser = 0;
  if (TrickCard* actor = ActorOf(card)) {
    actor->SetMotion(nullptr);
    actor->Hide();
    actor->seat = -1;
  }
  if (discardTray) discardTray->HideTray();
  LayOutHand(table.dealer, 1);
  child->SetTicks(0);
}

void EuchreGame::ApplyPlay(const EuchreMove& move) {
  const Card card(move.Data(1));
  const int32_t player = table.current;
  if (ScriptState() != kNextPlay || !table.IsPlayer(player) || !HandOf(player).Contains(card) ||
      !euchre::PlayCard(table, card)) {
    DebugPrint("Euchre: a card not of the current hand or against the rules was refused\n");
    return;
  }
  table.awaitingUser = 0;
  table.cardInFlight = 1;
  cardInFlight = card;
  room.EnableSaveMenu(0);
  kivScript* s = Script();
  if (s) s->SetNextState(kCardPlayed);
  if (table.GetTrump().IsRightBower(card))
    PlayOn(room.sound2.get(), kRightBowerSound);
  else
    PlayOn(room.sound.get(), kCardSound);
  if (TrickCard* actor = ActorOf(card)) actor->seat = player;
  SendToTrickPlace(card, player, s, Speed(3));
}

// --- The user's side ---------------------------------------------------------------

int32_t EuchreGame::HolderOf(Card card) const {
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (HandOf(p).Contains(card)) return p;
  return -1;
}

int32_t EuchreGame::IsCardLocked(const EuchreCard& card) const {
  if (IsNetworkGame() && table.current != LocalPlayer()) return 1;
  const bool free = table.IsPlayer(table.current) && table.Seat(table.current).kind != 1 &&
                    table.awaitingUser == 1 && table.cardInFlight == 0 &&
                    HolderOf(card.GetCard()) == table.current;
  return free ? 0 : 1;
}

int32_t EuchreGame::IsInPlayArea(EuchreCard& card) {
  const auto x = static_cast<int16_t>(card.GetX()), y = static_cast<int16_t>(card.GetY());
  const auto w = static_cast<int16_t>(card.GetWidth()), h = static_cast<int16_t>(card.GetHeight());
  return x >= 145 && x + w <= 482 && y >= 109 && y + h <= 325 ? 1 : 0;
}

bool EuchreGame::CheckUserPlay(Card card) const {
  if (IsLegalPlay(table.trick, card, HandOf(table.current))) return true;
  ShowMessageBox("You must follow suit.", "Invalid Play", plat::MB_TASKMODAL | plat::MB_OK);
  return false;
}

void EuchreGame::OpenBidDialog(int32_t kind) {
  if (kind == 1) {
    if (!bidDialog) bidDialog = PassTakeOrAloneDialog::Open(*this);
  } else if (kind == 2) {
    if (!trumpDialog) trumpDialog = PickTrumpDialog::Open(*this);
  }
}

void EuchreGame::ForgetBidDialogs() {
  bidDialog = nullptr;
  trumpDialog = nullptr;
}

void EuchreGame::CloseBidDialogs() {
  if (PassTakeOrAloneDialog* d = std::exchange(bidDialog, nullptr)) d->Dispose();
  if (PickTrumpDialog* d = std::exchange(trumpDialog, nullptr)) d->Dispose();
}

int32_t EuchreGame::ShowStandings(int32_t fromHandEnd) {
  if (standings) return 0;
  if (fromHandEnd && AutoPlays()) {
    StandingsClosed(fromHandEnd);
    return 1;
  }
  standings = EuchreStandingsDialog::Open(*this, fromHandEnd);
  return standings ? 1 : 0;
}

void EuchreGame::ForgetStandings(const EuchreStandingsDialog* dialog) {
  if (standings == dialog) standings = nullptr;
}

void EuchreGame::StandingsClosed(int32_t fromHandEnd) {
  if (fromHandEnd) Arm(table.gameOver ? kNewGame : kStartHand, 0);
}

// --- The record --------------------------------------------------------------------

void EuchreGame::GetCurrentState(uint8_t* record) const {
  TrickNetwork* net = TrickNetworkSession();
  const int32_t next = net ? net->NextComputerIndex() : -1;
  FillRecord(table, next < 0 ? kNoComputerIndex : static_cast<uint8_t>(next), record);
}

void EuchreGame::SaveGameState() {
  const SavedBlock block = FillSavedBlock(table);
  std::copy(block.begin(), block.end(), saveBlock);
}

bool EuchreGame::CheckSavedBlock(const uint8_t* bytes, size_t size) {
  return euchre::CheckSavedBlock(bytes, size);
}

void EuchreGame::RestoreGameState() {
  room.SilenceCharacters();
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->ClearTicks();
  }
  CloseBidDialogs();
  if (GetDeck()) GetDeck()->HideAll();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    if (SeatView& v = View(p); v.label) v.label->Hide();
    if (!IsNetworkGame())
      if (BoardCharacter* c = Character(p)) c->RestoreSeat(p, true);
  }
  SyncSeatsFromCharacters();
  EuchreTable restored = table;
  if (!ReadSavedBlock(saveBlock, sizeof saveBlock, restored)) {
    DebugPrint("Euchre: a saved game that does not hold a whole table was refused\n");
    return;
  }
  table = restored;
  // The saved game's options become the user's.
  if (Shell() && !IsNetworkGame()) {
    uint8_t block[UserProfile::kGameBlockSize] = {};
    GetProfileGameBlock(kGameBlock, Shell()->profile, block, sizeof block);
    block[0] = static_cast<uint8_t>(WinningIndexOf(table.winningScore));
    block[1] = static_cast<uint8_t>(table.rankOrder);
    block[2] = static_cast<uint8_t>(table.stickDealer);
    SetProfileGameBlock(kGameBlock, Shell()->profile, block, sizeof block);
  }
  ai.Reset();
  cardInFlight = Card();
  table.cardInFlight = 0;
  table.awaitingUser = 0;
  if (GetDeck()) GetDeck()->Recode(table.deck);
  Resume(ResumePhase(table));
}

void EuchreGame::SetCurrentState(const uint8_t* record) {
  TrickNetwork* net = TrickNetworkSession();
  EuchreTable restored = table;
  restored.stickDealer = record[kRecordStick];
  if (!ReadSnapshot(record + kSnapshotOffset, restored)) {
    DebugPrint("Euchre: a state that does not hold a whole table was refused\n");
    return;
  }
  if (net) {
    const uint8_t next = record[kNextComputerOffset];
    net->SetNextComputerIndex(next == kNoComputerIndex ? -1 : next);
  }
  room.SilenceCharacters();
  if (kivScript* s = Script()) {
    s->SetChild(nullptr);
    s->ClearTicks();
  }
  pickUp = nullptr;
  CloseBidDialogs();
  if (standings) standings->Dispose();
  standings = nullptr;
  for (int32_t p = 0; p < trick::kSeatCount; ++p)
    if (SeatView& v = View(p); v.label) v.label->Hide();
  table = restored;
  if (IsNetworkGame()) table.winningScore = 5;
  ai.Reset();
  cardInFlight = Card();
  table.cardInFlight = 0;
  table.awaitingUser = 0;
  if (GetDeck()) GetDeck()->Recode(table.deck);
  pendingMove.reset();
  const EuchreMove move = RecordMove(record);
  switch (move.Kind()) {
    case kMoveSetUp:
    case kMoveDeal:
      // Made at once: neither waits for a step of the hand.
      ShowTable();
      HandleMessage(move);
      return;
    case kMoveBid:
    case kMoveDiscard:
    case kMovePlay:
      pendingMove = move;
      break;
    default:
      break;
  }
  Resume(ResumePhase(table));
}

// The pictures of a rebuilt table: the hands, the trick, the turned card
// and the score board.
void EuchreGame::ShowTable() {
  if (GetDeck()) GetDeck()->HideAll();
  if (discardTray) discardTray->HideTray();
  if (scoreBoard) scoreBoard->HideBoard();
  if (kitty) kitty->Hide();
  LayOutAll(1);
  const EuchreTrick& trick = table.trick;
  for (int32_t k = 0; k < trick.Size(); ++k) {
    const int32_t owner = trick.players[static_cast<size_t>(k)];
    TrickCard* actor = ActorOf(trick.cards.At(k));
    if (!actor || !table.IsPlayer(owner)) continue;
    actor->seat = owner;
    actor->SetPosition(View(owner).trickX, View(owner).trickY);
    actor->SetPriority(kTablePriority);
    actor->ShowFace();
  }
  const bool bidding = !table.GetTrump().IsFixed() && !table.turnedCard.IsNull();
  if (bidding && table.round == 1) {
    if (kitty) kitty->Show();
    if (TrickCard* turned = ActorOf(table.turnedCard)) {
      turned->SetPosition(kTurnedX, kTurnedY);
      turned->SetPriority(2);
      turned->ShowFace();
    }
  }
  PlaceScoreBoard();
  if (table.IsPlayer(table.dealer)) room.PlaceTurnMarker(Character(table.dealer));
  if (table.IsPlayer(table.current)) room.SetTurnCharacter(Character(table.current));
}

void EuchreGame::Resume(Phase phase) {
  ShowTable();
  kivScript* s = Script();
  switch (phase) {
    case Phase::kNewHand:
      Arm(kStartHand, 0);
      return;
    case Phase::kDealing:
      if (s) {
        s->SetNextState(kTurnUp);
        s->SetChild(new TrickDealScript(*this));
      }
      return;
    case Phase::kBidding:
      // The bidder whose turn it is bids again (state 4 moves on to him).
      table.current = static_cast<int16_t>(table.PreviousPlayer(table.current));
      Arm(kNextBidder, 0);
      return;
    case Phase::kDiscard:
      Arm(kPickUp, 0);
      return;
    case Phase::kPlay:
      StartPlay();
      Arm(kNextPlay, 0);
      return;
    case Phase::kTrickWon:
      StartPlay();
      Arm(kTrickWon, 0);
      return;
    case Phase::kGather:
      StartPlay();
      Arm(kCollect, 0);
      return;
    case Phase::kScore:
      Arm(kScoreHand, 0);
      return;
    case Phase::kHandOver:
      Arm(kStandings, 0);
      return;
  }
}

// --- Settings ----------------------------------------------------------------------

void EuchreGame::SettingsChanged() {
  uint8_t block[kOptionBytes] = {};
  if (Shell()) GetProfileGameBlock(kGameBlock, Shell()->profile, block, kOptionBytes);
  const Trump trump = table.GetTrump();
  const bool dealt = table.dealDone != 0;
  if (IsPreGame()) {
    ReadOptions();
    EuchreSeat& user = table.Seat(0);
    if (user.hand.Size() == kHandSize) {
      ResortHand(user, trump, table.rankOrder);
      if (dealt) LayOutHand(0, 1);
    }
    return;
  }
  const int16_t order = block[1] <= kOrderDescending ? block[1] : int16_t{kOrderAscending};
  if (order != table.rankOrder) {
    table.rankOrder = order;
    for (int32_t p = 0; p < trick::kSeatCount; ++p) {
      ResortHand(table.Seat(p), trump, table.rankOrder);
      if (dealt) LayOutHand(p, 1);
    }
  }
  if (!IsNetworkGame()) table.stickDealer = block[2] ? 1 : 0;
}
