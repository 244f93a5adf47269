// The steps of a Crazy Eights hand as the room script runs them: the deal,
// the turns (drawing, passing, playing, the special cards), the events
// between the turns and the end of the hand.
#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/kiv/kivView.h"
#include "games/family/crazyeights/CrazyCards.h"
#include "games/family/crazyeights/CrazyDialogs.h"
#include "games/family/crazyeights/CrazyGame.h"
#include "games/family/crazyeights/CrazyPlayers.h"
#include "games/family/crazyeights/CrazyRules.h"
#include "games/family/crazyeights/CrazyScripts.h"
#include "games/family/crazyeights/RoomCrazy.h"
#include "shell/Game.h"
#include "shell/cards/CardLook.h"
#include "shell/players/BoardCharacter.h"

using namespace crazy;

namespace {

constexpr int32_t kCardSound = 4002;
constexpr int32_t kAfterPlaySound = 4017;
constexpr int32_t kRefusedSound = 4023;
constexpr int32_t kFlyPriority = 600;

int32_t Speed(int32_t kind) {
  const Game* shell = TheGame();
  return shell ? shell->GetSpeedValue(kind) : 0;
}

std::string Name(const BoardCharacter* c) { return c ? c->GetName() : std::string(); }

}  // namespace

// --- The hand ----------------------------------------------------------------------

void CrazyGame::NewHand() {
  // The table is dealt with before its pictures: StartHand prepares the new hand in the table, and
  // the loop then lays out what the table holds. Events left from the last hand are dropped here
  // so that they cannot run in this one.
  PrepareTable();
  StartHand(table, deck->GetDeckRandom());
  turnIndicator->ShowDirection(0);
  events.Clear();
  for (int32_t s = 0; s < kSeats; ++s) {
    if (CrazyPlayer* p = Player(s)) {
      p->turnActive = 0;
      LayOutHand(s);
    }
  }
  dealDone = 0;
  UpdateScoreTexts();
  room.IdleChatter(1);
  Arm(kDeal, 0);
}

void CrazyGame::StartDeal() {
  if (kivScript* s = Script()) s->SetChild(new CrazyDealScript(*this));
}

// Moves one card from the stock to a seat in the table, then flies its picture there. With no
// player or no card the deal is marked done and the script gets zero ticks, since there is no
// flight for it to wait on.
void CrazyGame::DealCardTo(int32_t recipient, kivScript* script) {
  CrazyPlayer* to = Player(recipient);
  const Code code = DealOne(table, recipient);
  CrazyCard* card = CardFor(code);
  if (!to || !card) {
    dealDone = 1;
    if (script) script->SetTicks(0);
    return;
  }
  card->SetHolder(to);
  if (BoardCharacter* dealer = Character(table.dealer))
    card->SetPosition(dealer->GetPlaqueAnchorX(), dealer->GetPlaqueAnchorY());
  card->SetPriority(kFlyPriority);
  card->ShowSide(ShowsFaces(recipient));
  // The landing place is read before Sync, while the pictured hand does not yet have the new card.
  // Read afterwards, it would come from a hand that had already been brought up to date.
  const int32_t x = to->hand->GetNextX(), y = to->hand->GetNextY();
  to->hand->Sync(table.seats[static_cast<size_t>(recipient)].hand, *deck);
  PlaySound(1, kCardSound);
  card->FlyTo(x, y, Speed(0), script);
  to->hand->NextPosition();
  ++dealCount;
  if (DealComplete(table, dealCount)) dealDone = 1;
}

void CrazyGame::AfterDeal() {
  RedrawStock();
  if (kivScript* s = Script()) s->SetChild(new CrazyStarterScript(*this));
}

// The table turns the starter first, so topCard already names the card that is about to fly to the
// talon.
void CrazyGame::TurnUpStarter(kivScript* script) {
  TurnStarter(table);
  CrazyCard* card = CardFor(table.topCard);
  if (!card) {
    if (script) script->SetTicks(0);
    return;
  }
  if (BoardCharacter* dealer = Character(table.current))
    card->SetPosition(dealer->GetPlaqueAnchorX(), dealer->GetPlaqueAnchorY());
  card->SetPriority(kFlyPriority);
  card->ShowSide(true);
  RedrawStock();
  PlaySound(1, kCardSound);
  card->FlyTo(CrazyTalon::kHomeX, CrazyTalon::kHomeY, Speed(0), script);
}

void CrazyGame::StarterLanded() {
  LayOutHands();
  RefreshTalon();
  kivScript* s = Script();
  if (!s) return;
  s->SetNextState(kNextTurn);
  s->SetTicks(0);
  s->SetChild(nullptr);
}

// --- Turns -------------------------------------------------------------------------

void CrazyGame::NextTurn() {
  UpdateScoreTexts();
  personMayAct = 0;
  room.EnableSaveMenu(0);
  // This has to come before BeginTurn, which may move table.current to another seat; afterwards
  // the previous player could no longer be found this way.
  if (CrazyPlayer* previous = CurrentPlayer()) previous->turnActive = 0;
  SyncSeatKinds();
  const TurnStep step = BeginTurn(table);
  // From here on the code counts on BeginTurn having left current on a seat that has a player.
  CrazyPlayer* p = CurrentPlayer();
  const bool person = IsPersonSeat(table.current);
  personMayAct = person ? 1 : 0;
  room.EnableSaveMenu(personMayAct);
  room.IdleChatter(1);
  p->turnActive = 1;
  // On a shared screen the box naming the next person comes before the faces are turned up, so
  // that the players can change places first.
  if (SharedScreen() && person) {
    const std::string name = Name(p->character.get());
    char text[160], caption[80];
    std::snprintf(text, sizeof text, "%s's turn.  Click OK to see %s's cards.", name.c_str(), name.c_str());
    std::snprintf(caption, sizeof caption, "%s's Turn", name.c_str());
    ShowTurnBox(text, caption);
    LayOutHand(table.current);
    p->hand->ShowFaces();
  }
  // BeginTurn has decided how the turn opens, and this only translates the answer into a script
  // state. A skipped player goes straight to EndTurn, which clears the skip.
  switch (step) {
    case TurnStep::kSkipped:
      Arm(kEndTurn, 0);
      break;
    case TurnStep::kPenalty:
      Arm(kPenalty, 0);
      break;
    case TurnStep::kPlay:
      Arm(person ? kPersonTurn : kComputerTurn, 0);
      break;
    case TurnStep::kDraw:
      Arm(kDraw, 0);
      break;
    case TurnStep::kPass:
      Arm(kMustPass, 0);
      break;
  }
}

// Entered at the start of a person's turn and again after each card drawn, because DrawCard names
// this state as the next one. With autoDraw on, the person therefore goes on drawing until a card
// can be played or CheckPass calls for a pass; otherwise the script waits for the person to act.
void CrazyGame::PersonTurn() {
  if (CheckPass(table)) {
    Arm(kMustPass, 0);
  } else if (table.autoDraw && !HasPlayableCard(table, table.CurrentSeat().hand)) {
    Arm(kDraw, 0);
  } else {
    Wait();
  }
}

// Also entered again after each draw, so the computer chooses afresh with the new card in hand. A
// seat without a character plays at skill 2.
void CrazyGame::ComputerTurn() {
  BoardCharacter* c = Character(table.current);
  const auto skill = static_cast<int16_t>(c ? c->GetSkill() : 2);
  const Choice choice = computer.ChooseCard(table, skill, deck->GetDeckRandom());
  const Code card = choice.card;
  if (card != kNoCard && PlayCard(CardFor(card))) {
    // The suit is stored once the play has been accepted and before AfterPlay runs, since the
    // eight's event and remark are made from namedSuit there.
    if (RankOf(card) == kEight) table.namedSuit = choice.suit;
    return;
  }
  // Reached when no card was chosen and also when PlayCard refused the choice, so the turn goes on
  // either way.
  Arm(kDraw, 0);
}

void CrazyGame::DrawCard(int32_t clicked) {
  const bool person = IsPersonSeat(table.current);
  const DrawStep step = ChooseDraw(table, clicked != 0);
  if (step == DrawStep::kPass) {
    Arm(kMustPass, 0);
    return;
  }
  kivScript* script = Script();
  if (!script) return;
  script->SetChild(nullptr);
  // After the draw the script returns to the same player's turn, where the larger hand is looked
  // at again.
  script->SetNextState(person ? kPersonTurn : kComputerTurn);
  switch (step) {
    case DrawStep::kDrawTwosPenalty:
      // Two cards for each two in the row: with twosInRow at 3, six cards are drawn.
      script->SetChild(new CrazyHitScript(*this, 2 * table.twosInRow));
      break;
    case DrawStep::kWaitForClick:
      // Nothing is drawn yet; the script goes back to the person's turn, where a click can ask for
      // the card.
      script->SetTicks(0);
      break;
    default:
      script->SetChild(new CrazyHitScript(*this, 1));
      break;
  }
}

// Returns false when no card could be put in flight, so the caller must not count on a landing.
// The stock is tested before DealOne, which takes the card out of the table.
bool CrazyGame::DrawOne(kivScript* script) {
  if (table.StockCount() <= 0) return false;
  CrazyPlayer* p = CurrentPlayer();
  const Code code = DealOne(table, table.current);
  CrazyCard* card = CardFor(code);
  if (!card || !p) return false;
  card->SetHolder(p);
  RedrawStock();
  card->SetPosition(CrazyStock::kHomeX, CrazyStock::kHomeY);
  card->SetPriority(kFlyPriority);
  card->ShowSide(ShowsFaces(table.current));
  // As in the deal, the place is read before Sync adds the new card to the pictured hand.
  const int32_t x = p->hand->GetNextX(), y = p->hand->GetNextY();
  p->hand->Sync(table.CurrentSeat().hand, *deck);
  PlaySound(1, kCardSound);
  card->FlyTo(x, y, Speed(3), script);
  return true;
}

void CrazyGame::DrawLanded(int32_t) { LayOutHand(table.current); }

void CrazyGame::DrawPenalty() {
  kivScript* script = Script();
  if (!script) return;
  script->SetChild(nullptr);
  const Penalty penalty = TakePenalty(table);
  // A penalty either costs the turn or leaves the same player to play after drawing; TakePenalty
  // says which.
  const int32_t next = penalty.endsTurn ? kEndTurn : IsPersonSeat(table.current) ? kPersonTurn : kComputerTurn;
  script->SetNextState(next);
  // With an empty stock there is nothing to fly, so no child script is started and the next state
  // follows at once.
  if (penalty.cards > 0 && table.StockCount() > 0) {
    script->SetChild(new CrazyHitScript(*this, penalty.cards));
  } else {
    script->SetTicks(0);
  }
}

void CrazyGame::MustPass() {
  QueueRemark(PassRemark(table, table.current));
  HideSharedHand("", " Must Pass");
  Arm(kTurnDone, 0);
}

void CrazyGame::EndTurn() {
  // Cleared here so that one jack costs one turn; left set, it would carry over to the following
  // player.
  table.skipNext = 0;
  HideSharedHand("End of ", "'s Turn");
  Arm(kTurnDone, 0);
}

// --- Playing -----------------------------------------------------------------------

bool CrazyGame::PersonPlays(CrazyCard* card) {
  // Two different refusals: a card that may not be played at this moment is ignored silently,
  // while one that breaks the rules gets a sound. Neither changes the table.
  if (!PersonMayPlay(card)) return false;
  if (!IsLegal(card)) {
    PlaySound(2, kRefusedSound);
    return false;
  }
  room.EnableSaveMenu(0);
  return PlayCard(card);
}

bool CrazyGame::PlayCard(CrazyCard* card) {
  if (!card || table.current < 0) return false;
  const int32_t player = table.current;
  const bool person = IsPersonSeat(player);
  // Read before the rules take the card, so that it tells whether a play had been made before this
  // one.
  const bool first = table.firstPlayMade == 0;
  // The rules have the last word. If they refuse, nothing has been drawn, queued or scheduled yet,
  // and the caller may try something else.
  if (!crazy::PlayCard(table, card->Code())) return false;
  if (first) QueueRemark(FirstPlayRemark(table, player));
  // Once a person has played, a change of seats in the settings no longer restarts the game (see
  // RoomCrazy::ApplySeats).
  if (person) preGame = 0;
  kivScript* script = Script();
  // Set before the flight is handed the script, so that AfterPlay is what follows the landing.
  if (script) script->SetNextState(kAfterPlay);
  card->SetPriority(kFlyPriority);
  card->SetFaceView(CardFaceView(CurrentCardFaceSet(), card->GetRank(), card->GetSuit()));
  card->ShowSide(true);
  PlaySound(1, 4002);
  card->FlyTo(CrazyTalon::kHomeX, CrazyTalon::kHomeY, Speed(3), script);
  // After an eight the person still has a suit to name, so the right to act is kept until
  // SuitChosen takes it away.
  if (SharedScreen() && person && RankOf(card->Code()) != kEight) personMayAct = 0;
  LayOutHand(player);
  return true;
}

void CrazyGame::QueueEightEvents(int32_t player) {
  QueueEvent(EventKind::kEight, table.namedSuit, player);
  QueueRemark(SuitRemark(player, table.namedSuit));
}

void CrazyGame::ApplyEffect(int32_t player, Code card) {
  // The card changes the table first, and the event and remark are then made from the result. A
  // card without an effect leaves early with the plain remark, so a play never gets both kinds.
  const PlayEffect e = ApplySpecialCard(table, card);
  switch (e.effect) {
    case Effect::kSkip:
      QueueEvent(EventKind::kSkip, 0, player);
      break;
    case Effect::kQueen:
      QueueEvent(EventKind::kQueen, 0, player);
      break;
    case Effect::kTwos:
      QueueEvent(EventKind::kTwos, e.value, player);
      break;
    case Effect::kReverse:
      QueueEvent(EventKind::kDirection, e.value, player);
      break;
    case Effect::kNone:
      QueueRemark(PlayRemark(table, player, card));
      return;
  }
  QueueRemark(EffectRemark(table, player, e));
}

void CrazyGame::AfterPlay() {
  // The turn has not moved on yet: current is still the one who played, and NextTurn advances it
  // later.
  const int32_t player = table.current;
  const Code card = table.topCard;
  const bool person = IsPersonSeat(player);
  PlaySound(2, kAfterPlaySound);
  UpdateScoreTexts();
  LayOutHand(player);
  RefreshTalon();
  NameSuitOfPlay(table, card);
  roundOver = IsRoundOver(table) ? 1 : 0;
  // Going out is tested before the eight, so a person whose last card is an eight is not asked for
  // a suit.
  if (roundOver) {
    QueueRemark(GoneOutRemark(table));
  } else if (RankOf(card) == kEight && person) {
    Arm(kSuitDialog, 0);
    // The suit is not known yet, so the event, the remark and the effect of a person's eight are
    // left to SuitChosen.
    return;
  } else {
    if (RankOf(card) == kEight) QueueEightEvents(player);
    // With ruleBits at kNormalRules (1) no special card is applied. A Very Crazy table (31) takes
    // the other branch.
    if (table.ruleBits == kNormalRules) {
      QueueRemark(PlayRemark(table, player, card));
    } else {
      ApplyEffect(player, card);
    }
  }
  Arm(kTurnDone, 45);
}

// The dialog is built for the first eight and then reused. Its answer stays in chosenSuit, where
// SuitChosen picks it up.
void CrazyGame::OpenSuitDialog() {
  if (!suitDialog) {
    suitDialog = std::make_unique<SuitDialog>();
    suitDialog->SetPicture(SuitDialog::kPicture);
    suitDialog->Center();
    suitDialog->MoveTo(140, 120);
    suitDialog->Build();
  }
  suitDialog->ShowDialog();
  Arm(kSuitChosen, 0);
}

// Completes what AfterPlay left open for a person's eight. The suit must be stored first, because
// the event carries it and the remark depends on whether the next player can follow it.
void CrazyGame::SuitChosen() {
  const int32_t player = table.current;
  table.namedSuit = suitDialog ? suitDialog->chosenSuit : 0;
  if (suitDialog) suitDialog->Hide();
  if (SharedScreen()) {
    personMayAct = 0;
    LayOutHand(player);
  }
  QueueEvent(EventKind::kEight, table.namedSuit, player);
  QueueRemark(AfterSuitChosenRemark(table, player));
  // An eight ends any run of twos, as it does for a computer's eight.
  ApplySpecialCard(table, table.topCard);
  Arm(kTurnDone, 0);
}

// Hands the move to the first person in the order North, South, East, West: with people at East
// and South, South gets it. BeginTurn is not called, so the turn's counters stay as they are.
// Without any person the computer at current plays.
void CrazyGame::FirstPersonToMove() {
  static constexpr int32_t kOrder[kSeats] = {kNorth, kSouth, kEast, kWest};
  int32_t seat = kNoSeat;
  for (int32_t s : kOrder)
    if (seat == kNoSeat && IsPersonSeat(s)) seat = s;
  if (seat == kNoSeat) {
    Arm(kComputerTurn, 0);
    return;
  }
  table.current = seat;
  CurrentPlayer()->turnActive = 1;
  personMayAct = 1;
  room.EnableSaveMenu(1);
  LayOutHand(seat);
  Arm(kPersonTurn, 0);
}

// --- Between the turns and the end of a hand ---------------------------------------

void CrazyGame::TurnDone() {
  room.EnableSaveMenu(0);
  Arm(kEvents, 0);
}

void CrazyGame::RunEvents() {
  // Entered once per event: while RunNextEvent finds one, it is given this state to come back to.
  // The hand goes on or ends only when the queue has run dry.
  if (RunNextEvent(kEvents)) return;
  events.Clear();
  roundOver = IsRoundOver(table) ? 1 : 0;
  Arm(roundOver ? kWinAnimation : kNextTurn, 40);
}

void CrazyGame::WinAnimation() {
  // The hand is scored here so that a winner of the game is known before
  // the standings: the animation plays for a person who won.
  ScoreHand(table);
  UpdateScoreTexts();
  kivScript* script = Script();
  if (!script) return;
  // EndHand follows whether or not there is an animation. It calls FindWinner again without
  // scoring, so it depends on ScoreHand having run here.
  script->SetNextState(kEndHand);
  const int32_t winner = FindWinner(table);
  if (winner != kNoSeat && IsPersonSeat(winner)) {
    room.StartWinAnimation(script, Name(Character(winner)));
  } else {
    script->SetTicks(0);
  }
}

void CrazyGame::EndHand() {
  for (int32_t s = 0; s < kSeats; ++s) {
    CrazyPlayer* p = Player(s);
    if (!p || !p->hand) continue;
    p->turnActive = 0;
    p->hand->Sync(table.seats[static_cast<size_t>(s)].hand, *deck);
    p->hand->ShowFaces();
  }
  personMayAct = 0;
  room.EnableSaveMenu(0);
  // A winner ends the game: it enters the statistics, the current save file is forgotten, and a
  // new game follows the standings. With kNoSeat the next hand is dealt instead.
  const int32_t winner = FindWinner(table);
  if (winner != kNoSeat) {
    GameOverStatistics(winner);
    if (room.boardSave) room.boardSave->ForgetCurrentFile();
  }
  ShowStandings();
  Arm(winner != kNoSeat ? kNewGame : kNextHand, 0);
}
