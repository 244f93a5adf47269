// The room script's states: the dispatcher reads the match state and runs
// its handler, which shows what the state stands for, steps the match on
// or waits for the person, a computer seat, a dialog or an animation.
#include <cstdio>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeStatistics.h"
#include "bridge/game/BridgeTalk.h"
#include "bridge/table/BridgeComputerSeat.h"
#include "bridge/table/BridgeDialogs.h"
#include "bridge/table/BridgeGame.h"
#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivScript.h"
#include "games/tricks/TrickDealScript.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/players/BoardCharacter.h"

using namespace bridge;
using S = BridgeMatchState;

namespace {

// Pairs a match state's numeric value with the script step that handles it.
struct Route {
  uint8_t state;
  int32_t handler;
};
// Several states may share a step: those with nothing to show go to kAdvance, which moves the
// match on and dispatches again. A new match state needs a row here, or HandlerOf sends it to a
// new match.
constexpr Route kRoutes[] = {
    {0x01, BridgeGame::kNewMatch},        {0x02, BridgeGame::kAdvance},
    {0xD1, BridgeGame::kNewRubber},       {0x11, BridgeGame::kRubberStarted},
    {0x12, BridgeGame::kAdvance},         {0x13, BridgeGame::kRubberStarted},
    {0x14, BridgeGame::kAdvance},         {0xA1, BridgeGame::kNextDeal},
    {0xE1, BridgeGame::kDeal},            {0xA2, BridgeGame::kDealt},
    {0xA3, BridgeGame::kAuctionStarted},  {0xC1, BridgeGame::kAwaitCall},
    {0xA4, BridgeGame::kCallAdded},       {0xA5, BridgeGame::kContractReached},
    {0xA6, BridgeGame::kPassedOut},       {0xA7, BridgeGame::kPlayStarted},
    {0xA8, BridgeGame::kAdvance},         {0xA9, BridgeGame::kAdvance},
    {0xC2, BridgeGame::kAwaitLead},       {0xAA, BridgeGame::kAfterLead},
    {0xAB, BridgeGame::kDummyDown},       {0xAC, BridgeGame::kNextTrick},
    {0xC3, BridgeGame::kAwaitCard},       {0xAD, BridgeGame::kCardPlayed},
    {0xAE, BridgeGame::kTrickComplete},   {0xAF, BridgeGame::kDealScored},
};

int32_t HandlerOf(BridgeMatchState state) {
  for (const Route& r : kRoutes)
    if (r.state == state.GetValue()) return r.handler;
  // A state without a row restarts the match, and the kNewMatch step resets the record.
  return BridgeGame::kNewMatch;
}

// The rubber's scoring differs from the option the player chose.
bool KindDiffers(const BridgeMatchRecord& match, int32_t gameOption) {
  const BridgeRubber* rubber = match.GetCurrentRubber();
  if (!rubber) return false;
  const bool fourDeal = match.GetCurrentRubberKind() == 4;
  // Compares two yes/no answers: a rubber of kind 4 with option 0 gives true against false, so
  // they differ. Without a rubber there is nothing to disagree with.
  return fourDeal != (gameOption == 1);
}

}  // namespace

void BridgeGame::SetCurrent(int32_t position) {
  // Wraps the position into 0 to 3, so 5 becomes 1.
  current = position & 3;
  hasCurrent = true;
  room.SetTurnCharacter(Character(current));
}

// Runs one step of the script. Most steps change the match and arm kDispatch, which reads the new
// state and picks the next step. Steps that wait for speech, sound or movement first set the next
// state and then pass the script along to be resumed. A step must arm, wait or hand over the
// script, or the table stops there.
void BridgeGame::Step(kivScript& script, int32_t state) {
  switch (state) {
    case kStart:
      room.EnableSaveMenu(0);
      SetUpTable();
      RefreshRubberScores();
      script.SetNextState(kDispatch);
      if (Game* shell = Shell()) shell->ShowGettingStarted(kGameBlock);
      script.SetTicks(10);
      return;
    case kDispatch:
      if (IsNetworkGame()) CloseSetupDialog();
      return Dispatch(script);
    case kNewMatch:
      if (room.boardSave) room.boardSave->ForgetCurrentFile();
      match.Reset();
      // No dispatch is armed on this path; going on is left to NetworkNewMatch.
      if (IsNetworkGame()) return NetworkNewMatch();
      return Arm(kDispatch, 0);
    case kAdvance:
      match.Advance();
      return Arm(kDispatch, 0);
    case kNewRubber:
      return NewRubber();
    case kRubberStarted:
      inProgress = 0;
      match.Advance();
      room.EnableSaveMenu(1);
      return Arm(kDispatch, 0);
    case kNextDeal:
      return NextDeal();
    case kDeal:
      return Deal(script);
    case kNetDealReceived:
      // A deal from the network joins the local path at kDealSound, after the same sound that Deal
      // plays.
      script.SetNextState(kDealSound);
      return PlayTableSound(kDealtSound, &script);
    case kDealSound:
      if (TrickDeck* d = GetDeck()) d->HideAll();
      script.SetChild(new TrickDealScript(*this));
      return;
    case kDealt:
      return Dealt();
    case kAuctionStarted:
      match.Advance();
      ShowAuction(true);
      room.IdleChatter(1);
      return Arm(kDispatch, 0);
    case kAwaitCall:
      return AwaitCall();
    case kUserCalls:
    case kUserLeads:
    case kUserPlays:
      SetReady(1);  // a peer's move may come meanwhile: the call box or a card goes on
      return;
    case kComputerCalls:
      return ComputerCall();
    case kCallReceived:
      return CallReceived();
    case kSayLevel:
      return SayLevel(script);
    case kSayStrain:
      return SayStrain(script);
    case kAddCall:
      return AddCall();
    case kCallAdded:
      ShowAuction(true);
      match.Advance();
      return Arm(kDispatch, 0);
    case kContractReached:
    case kAfterLead:
      match.Advance();
      return Arm(kDispatch, PauseDelay());
    case kPassedOut:
      match.Advance();
      // A passed-out deal has no tricks to gather, so the cards go back in one step after the
      // pause, before the advanced state is dispatched.
      return Arm(kReturnCards, PauseDelay());
    case kReturnCards:
      ReturnAllCards();
      return Arm(kDispatch, 0);
    case kPlayStarted:
      return PlayStarted();
    case kAwaitLead:
      return AwaitCard(true);
    case kAwaitCard:
      return AwaitCard(false);
    case kComputerLeads:
      return ComputerPlay();
    case kComputerPlays:
      ComputerPlay();
      // Closes the BeginWait that AwaitCard opened for a later card. The opening lead opens none,
      // so kComputerLeads has no matching call.
      if (gGame) gGame->EndWait();
      return;
    case kLeadReceived:
      return CardReceived(true);
    case kCardReceived:
      return CardReceived(false);
    case kDummyDown:
      return DummyDown();
    case kNextTrick:
      ClearPlayedCards();
      match.Advance();
      return Arm(kDispatch, 0);
    case kCardPlayed:
      match.Advance();
      return Arm(kDispatch, 0);
    case kTrickComplete:
      return TrickComplete();
    case kGatherTrick:
      return GatherTrick(script);
    case kHideTrick:
      return HideTrick();
    case kDealScored:
      // The match is not advanced here. It stays in the scored state through the hands, comment,
      // animation and score sheet, until kScoreSheetClosed advances it.
      return Arm(kShowHands, 0);
    case kShowHands:
      LayHandsFromDeck(true);
      script.SetNextState(kWinAnimation);
      return CommentOnHand(script);
    case kWinAnimation:
      script.SetNextState(kScoreSheet);
      return PlayWinAnimation(script);
    case kScoreSheet:
      return ShowScoreSheet();
    case kScoreSheetClosed:
      scoreSheetWait = 0;
      match.Advance();
      return Arm(kDispatch, 0);
    default:
      return Arm(kNewMatch, 0);
  }
}

void BridgeGame::Dispatch(kivScript&) {
  const BridgeMatchState s = match.GetState();
  // A scoring option changed before the game is under way discards the rubber already set up, so
  // the new match is made with the chosen kind. Network games skip this test, as their option
  // comes from netGameOption.
  if (!IsNetworkGame() && s.GetValue() >= S::DealDue.GetValue() && IsPreGame() &&
      KindDiffers(match, GameOption())) {
    ResetTable();
    return Arm(kNewMatch, 0);
  }
  Arm(HandlerOf(s), 0);
}

void BridgeGame::NewRubber() {
  const bool net = IsNetworkGame();
  // A network game takes the dealer it was given instead of drawing one locally. The mask keeps
  // the index inside the table: 6 becomes 2, which is South.
  const int32_t d = net ? netFirstDealer : GetRandom(4);
  static const BridgeSeat kDealers[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                                         BridgeSeat::West};
  if ((net ? netGameOption : GameOption()) == 1)
    match.StartFourDealRubber(kDealers[d & 3]);
  else
    match.StartRubber(kDealers[d & 3]);
  RefreshRubberScores();
  room.PlaceTurnMarker(nullptr);
  Arm(kDispatch, 0);
}

void BridgeGame::NextDeal() {
  ReturnAllCards();
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    SetDummy(p, false);
    ResetNextSpot(p);
  }
  // The dealer is read before Advance moves the match out of this state.
  if (const BridgeRubber* rubber = match.GetCurrentRubber())
    room.PlaceTurnMarker(Character(PlayerOfSeat(rubber->GetDealer())));
  match.Advance();
  ShowAuction(false);
  Arm(kDispatch, 0);
}

void BridgeGame::Deal(kivScript& script) {
  // Set before the branches, because each of them returns on its own way.
  script.SetNextState(kDealSound);
  // Noted before a deal is made, while the count still excludes it.
  playsBeforeDeal = match.GetPlayCount();
  if (IsNetworkGame()) return NetworkDeal(script);
  // A restored game repeats the deal from its saved seed, without the sound. The flag is cleared
  // at once so that the next deal is a new one. This comes before seedSource, which would replace
  // the seed.
  if (restorePending) {
    restorePending = 0;
    match.NewDeal(dealSeed);
    script.SetTicks(0);
    return;
  }
  if (seedSource) {
    dealSeed = seedSource();
    match.NewDeal(dealSeed);
  } else {
    // The clock's seed is written back to dealSeed, so the seed line can show it as it does a
    // supplied one.
    match.NewDealFromClock(&dealSeed);
  }
  PlayTableSound(kDealtSound, &script);
}

void BridgeGame::Dealt() {
  RefreshHandFaces();
  match.Advance();
  Arm(kDispatch, 0);
}

// Finds whose call it is and takes one of three ways: the call box for a person, a short pause and
// a computer call for a seat run here, or a wait for another machine's call.
void BridgeGame::AwaitCall() {
  const BridgeSeat caller = match.GetCurrentAuction().GetNextCaller();
  SetCurrent(PlayerOfSeat(caller));
  // In a local double-dummy game the person calls for all four seats, whoever sits there.
  const bool doubleDummy = !IsNetworkGame() && DummyOption() == kDoubleDummy;
  if ((IsLocalPerson(current) && !AutoPlays()) || doubleDummy) {
    const int32_t side = SideOf(current);
    ShowCallBox(true, doubleDummy && (side == 1 || side == 2));
    room.IdleChatter(1);
    return Arm(kUserCalls, 0);
  }
  // A local person's seat also comes here while automatic play is on, and the computer then calls
  // for it.
  if (IsLocalTurn()) return Arm(kComputerCalls, WatchedPause(ShortDelay()));
  Wait(kAwaitCall);
  SetReady(1);
}

void BridgeGame::ComputerCall() {
  // During the auction the deciding seat is the caller, so the strength is the caller's own. The
  // move is sent, not applied: AddCall makes it after any announcement.
  const BridgeMove move = ComputerMove(match, StrengthOf(PlayerOfSeat(DecidingSeat(match))));
  SendMove(move);
}

void BridgeGame::CallReceived() {
  // A network game announces the calls of computer seats only. A local one announces calls from
  // seats without a local person, but none in double dummy, where the person makes them all.
  const bool announced = IsNetworkGame() ? KindOf(current) == kComputerKind
                                         : !IsLocalPerson(current) && DummyOption() != kDoubleDummy;
  if (announced) return Arm(kSayLevel, PauseDelay());
  Arm(kAddCall, 0);
}

void BridgeGame::SayLevel(kivScript& script) {
  script.SetNextState(kSayStrain);
  BoardCharacter* c = Character(current);
  // With nobody to speak, zero ticks send the script straight on to the strain; otherwise the
  // finished speech resumes it.
  if (!c) return script.SetTicks(0);
  c->DoLipSyncComplete(CallLevelLine(lastCall), -1, 0.0, 1.0, &script, 0);
}

void BridgeGame::SayStrain(kivScript& script) {
  script.SetNextState(kAddCall);
  BoardCharacter* c = Character(current);
  const int32_t line = CallStrainLine(lastCall);
  // A line of 0 means this call has no strain to say, so the script goes directly to adding the
  // call.
  if (!c || line == 0) return script.SetTicks(0);
  c->DoLipSyncComplete(line, -1, 0.0, 1.0, &script, 0);
}

void BridgeGame::AddCall() {
  pendingCall = BridgeCall();
  // The auction changes here, after the speech. A refused call is logged, and the dispatch below
  // reads the match state again in either case.
  const MoveResult r = ApplyMove(match, BridgeMove::Bid(lastCall));
  if (r != MoveResult::kApplied) DebugPrint("BRIDGE: a call the laws refuse was not made\n");
  room.SetTurnCharacter(nullptr);
  Arm(kDispatch, 0);
}

void BridgeGame::PlayStarted() {
  // Comes first so that the summary is drawn from the state after the step.
  match.Advance();
  ShowPlaySummary(true);
  ShowAuction(false);
  ClearPlayedCards();
  Arm(kDispatch, 0);
}

// Tells whether a person chooses the card for this seat. Declarer and dummy are judged as one
// side, since one player handles both hands; a defender is judged by his own seat.
bool BridgeGame::HumanPlaysFor(BridgeSeat seat) const {
  const BridgeSeat declarer = match.GetCurrentAuction().GetDeclarer();
  const BridgeSeat dummySeat = declarer.GetPartner();
  if (IsNetworkGame()) {
    // This machine acts: its person plays a defender's own cards, and both
    // hands of a side where a person sits.
    if (AutoPlays()) return false;
    if (seat != dummySeat && seat != declarer) return KindOf(PlayerOfSeat(seat)) == kPersonKind;
    // One person on the declaring side is enough, even if that person is dummy and the declarer is
    // a computer.
    return KindOf(PlayerOfSeat(declarer)) == kPersonKind ||
           KindOf(PlayerOfSeat(dummySeat)) == kPersonKind;
  }
  const int32_t option = DummyOption();
  if (option == kDoubleDummy) return true;
  const bool declarerPerson = IsLocalPerson(PlayerOfSeat(declarer));
  const bool dummyPerson = IsLocalPerson(PlayerOfSeat(dummySeat));
  // Take a person at South and a computer declaring from North: with kNeverDummy the person plays
  // both hands, otherwise the computer does. South then returns false though a person sits there.
  if (seat == dummySeat || seat == declarer)
    return declarerPerson || (option == kNeverDummy && dummyPerson);
  return IsLocalPerson(PlayerOfSeat(seat));
}

void BridgeGame::AwaitCard(bool lead) {
  const BridgeSeat seat = match.GetCurrentPlay().GetNextPlayer();
  SetCurrent(PlayerOfSeat(seat));
  if (IsNetworkGame() && !IsLocalTurn()) {
    // Waits in the same step it came from, so that the turn is examined again if the step is
    // rerun.
    Wait(lead ? kAwaitLead : kAwaitCard);
    SetReady(1);
    return;
  }
  const bool doubleDummy = !IsNetworkGame() && DummyOption() == kDoubleDummy;
  // The leader is a defender, so its own seat decides; later cards need HumanPlaysFor because of
  // dummy.
  const bool human = lead ? (IsLocalPerson(current) && !AutoPlays()) || doubleDummy
                          : HumanPlaysFor(seat);
  if (human) {
    humanMayPlay = 1;
    return Arm(lead ? kUserLeads : kUserPlays, 0);
  }
  // Later cards are computed without a pause, inside a wait that kComputerPlays ends. A lead has a
  // watched pause instead.
  if (!lead && gGame) gGame->BeginWait();
  Arm(lead ? kComputerLeads : kComputerPlays, lead ? WatchedPause(ShortDelay()) : 0);
}

void BridgeGame::ComputerPlay() {
  // On dummy's turn the deciding seat is the declarer, so the declarer's strength is used.
  const BridgeMove move = ComputerMove(match, StrengthOf(PlayerOfSeat(DecidingSeat(match))));
  SendMove(move);
}

void BridgeGame::CardReceived(bool) {
  pendingCard = BridgeCard();
  // Must be read before ApplyMove, which passes the turn to the next player.
  const BridgeSeat seat = match.GetCurrentPlay().GetNextPlayer();
  const int32_t position = PlayerOfSeat(seat);
  if (ApplyMove(match, BridgeMove::Play(lastCard)) != MoveResult::kApplied) {
    DebugPrint("BRIDGE: a card the laws refuse was not played\n");
    // Leaves before the table is touched: a refused card is neither recorded as played nor moved.
    return Arm(kDispatch, 0);
  }
  const Card card = TrickCardOf(lastCard);
  // Kept by table position, not by order of play; GatherTrick and HideTrick find the trick's cards
  // here.
  played[static_cast<size_t>(position)] = card;
  const int32_t ticks = Shell() ? Shell()->GetGameSpeed() / 2 : 0;
  SendToTrickPlace(card, position, nullptr, ticks);
  LayOutHand(position, 1);
  room.SetTurnCharacter(nullptr);
  Arm(kDispatch, 0);
}

void BridgeGame::DummyDown() {
  const BridgeSeat declarer = match.GetCurrentAuction().GetDeclarer();
  const int32_t dummyAt = PlayerOfSeat(declarer.GetPartner());
  // The dummy mark has to be set before the faces are refreshed, or they would be drawn by the old
  // mark.
  SetDummy(dummyAt, true);
  RefreshHandFaces();
  match.Advance();
  Arm(kDispatch, 0);
}

void BridgeGame::TrickComplete() {
  // Advancing before the summary lets it count the finished trick. GatherTrick also depends on
  // this order.
  match.Advance();
  RefreshPlaySummary();
  Arm(kGatherTrick, PauseDelay());
}

void BridgeGame::GatherTrick(kivScript& script) {
  const BridgePlayState& play = match.GetCurrentPlay();
  // The match has already advanced, so the number belongs to the next trick: when it says 6, trick
  // 5 is gathered. After the last trick there is no next one, and 13 is used directly.
  const int32_t trick = play.IsFinished() ? 13 : play.GetTrickNumber() - 1;
  const int32_t winner = PlayerOfSeat(play.GetTrickWinner(trick));
  CardList cards;
  int32_t seatOf[trick::kSeatCount] = {};
  for (int32_t p = 0; p < trick::kSeatCount; ++p) {
    if (played[static_cast<size_t>(p)].IsNull()) continue;
    // The size before the append is the new card's index, which keeps seatOf in step with cards
    // even when an empty position is skipped. Cards at positions 0 and 2 give seats 0 and 2.
    seatOf[cards.Size()] = p;
    cards.Append(played[static_cast<size_t>(p)]);
  }
  script.SetNextState(kHideTrick);
  const int32_t ticks = Shell() ? Shell()->GetGameSpeed() / 2 : 0;
  GatherTo(cards, seatOf, winner, &script, ticks);
}

void BridgeGame::HideTrick() {
  // The cards are hidden while played still names them; clearing the record first would leave none
  // to find.
  for (Card c : played)
    if (TrickCard* a = ActorOf(c)) a->Hide();
  ClearPlayedCards();
  Arm(kDispatch, 0);
}

void BridgeGame::CommentOnHand(kivScript& script) {
  const BridgeRubber* rubber = match.GetCurrentRubber();
  // With no rubber, auction or finished deal there is nothing to comment on, and the script goes
  // straight on.
  if (!rubber || match.GetAuctionCount() == 0 || rubber->GetLastDealIndex() < 1)
    return script.SetTicks(0);
  const BridgeAuction& auc = match.GetCurrentAuction();
  // The two draws are true about one time in three and one time in two, so the same result need
  // not bring the same comment.
  const BridgeComment comment = ChooseComment(*rubber, auc, GetSeatForRole(0).GetSide(),
                                              DummyOption(), GetRandom(3) == 0, GetRandom(2) == 0);
  // Stays -1 when nobody is to speak, including a passed-out deal, where there is no declarer to
  // find dummy or declarer from.
  int32_t speaker = -1;
  const BridgeSeat declarer = auc.GetDeclarer();
  switch (comment.speaker) {
    case CommentSpeaker::kPartner:
      speaker = PlayerOfSeat(GetSeatForRole(2));
      break;
    case CommentSpeaker::kDummy:
      speaker = declarer.IsNone() ? -1 : PlayerOfSeat(declarer.GetPartner());
      break;
    case CommentSpeaker::kDeclarer:
      speaker = declarer.IsNone() ? -1 : PlayerOfSeat(declarer);
      break;
    case CommentSpeaker::kNone:
      break;
  }
  BoardCharacter* c = speaker >= 0 ? Character(speaker) : nullptr;
  if (!c) return script.SetTicks(0);
  c->DoLipSyncComplete(comment.situation, comment.general, 0.01, 1.0, &script, 0);
}

void BridgeGame::PlayWinAnimation(kivScript& script) {
  const BridgeRubber* rubber = match.GetCurrentRubber();
  const BridgeSide we = GetSeatForRole(0).GetSide();
  // Needs a finished rubber, a higher total and two games won by the local side. Leading on points
  // without two games brings no animation.
  const bool won = rubber && !IsNetworkGame() && DummyOption() != kDoubleDummy && rubber->IsOver() &&
                   rubber->GetTotalScore(we) > rubber->GetTotalScore(we.GetOther()) &&
                   rubber->GetGamesWon(we) == 2;
  if (!won) return script.SetTicks(0);
  BoardCharacter* me = Character(LocalPlayer());
  room.StartWinAnimation(&script, me ? me->GetName() : "");
}

void BridgeGame::ShowScoreSheet() {
  RefreshRubberScores();
  ShowRubberScore(true);
  // The deal is counted here, when the sheet opens, and not when it closes.
  UpdateStatistics(false);
  scoreSheetWait = 1;
  const BridgeRubber* rubber = match.GetCurrentRubber();
  if (rubber && !rubber->IsComplete()) room.EnableSaveMenu(1);
  // The wait is set up before automatic play closes the sheet, so the closing finds a waiting step
  // to resume.
  Wait(kScoreSheetClosed);
  // Under automatic play nobody reads the sheet: it answers itself.
  if (AutoPlays()) ShowRubberScore(false);
}

void BridgeGame::UpdateStatistics(bool undo) {
  const BridgeRubber* rubber = match.GetCurrentRubber();
  // Network and double-dummy deals are left out of the player's record.
  if (!rubber || IsNetworkGame() || DummyOption() == kDoubleDummy) return;
  BoardCharacter* me = Character(LocalPlayer());
  uint8_t* block = me ? me->GetGameBlock() : nullptr;
  // Without a character or its data block there is nowhere to keep the count.
  if (!block) return;
  BridgeStats stats = ReadStats(block);
  // The undo flag is handed on, so the same read, change and write serves for counting a deal and
  // for taking it back.
  CountDeal(stats, *rubber, GetSeatForRole(0).GetSide(), undo);
  WriteStats(stats, block);
  // The block was changed in memory only; this call saves it with the character.
  me->SaveGameBlock();
}
