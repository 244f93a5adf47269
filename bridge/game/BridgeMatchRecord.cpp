/*
 * Runs a match as a state machine over growing lists of deals, auctions, plays and rubbers.
 * Advance makes one automatic step, calling the rubber, auction and play objects where a step
 * needs them, while the input operations such as NewDeal, AddCall and PlayCard move the waiting
 * states on. StepBack reverses single steps, mostly by lowering a count or undoing the last call,
 * card or score. The current object is the last one counted, so the order of states is what
 * guarantees that it exists.
 */
#include "bridge/game/BridgeMatchRecord.h"

#include "bridge/game/BridgeFourDealRubber.h"

namespace {

// ScorePlayedDeal fills its hands in this order and passes both arrays on, so hands[i] belongs to
// kSeats[i].
const BridgeSeat kSeats[4] = {BridgeSeat::North, BridgeSeat::East, BridgeSeat::South,
                              BridgeSeat::West};

bool IsFourDealKind(int32_t kind) {
  return kind == BridgeRubber::kFourDeal || kind == BridgeRubber::kSimplifiedFourDeal;
}

}  // namespace

// The count, not the vector's size, says how many elements are live: at count 32 and size 32 the
// array grows to 64 and index 32 is handed out. The element may be an old one that StepBack or
// Reset dropped, so the caller has to set it up afresh. Growing can move the array, which ends
// earlier references into it.
template <typename T>
T& BridgeMatchRecord::Append(std::vector<T>& array, uint16_t& count) {
  if (count >= array.size()) array.resize(array.size() + 32);
  return array[count++];
}

BridgeMatchState BridgeMatchRecord::Reset() {
  rubbers.clear();
  rubberKinds.clear();
  // The three arrays keep their elements and size; only the counts say that they are empty.
  dealCount = auctionCount = playCount = 0;
  state = BridgeMatchState::Reset;
  return state;
}

// Kind and rubber are pushed together and DropRubber pops them together, so the last entries of
// both lists describe the same rubber. The list owns the created object.
void BridgeMatchRecord::AddRubber(int32_t kind) {
  rubberKinds.push_back(static_cast<uint8_t>(kind));
  rubbers.emplace_back(BridgeRubber::Create(kind));
}

void BridgeMatchRecord::DropRubber() {
  if (rubbers.empty()) return;
  rubbers.pop_back();
  rubberKinds.pop_back();
}

BridgeMatchState BridgeMatchRecord::Begin(int32_t kind, BridgeSeat firstDealer,
                                          BridgeMatchState started) {
  AddRubber(kind);
  BridgeRubber* rubber = GetCurrentRubber();
  rubber->Reset();
  // The generator is touched only when no dealer is given, so a fixed dealer leaves its sequence
  // as it was.
  if (firstDealer.IsNone()) {
    firstDealer = BridgeSeat::FromSeatCode(static_cast<uint32_t>(bridge::DrawRandom() % 4));
  }
  rubber->Start(firstDealer);
  state = started;
  return state;
}

BridgeMatchState BridgeMatchRecord::StartRubber(BridgeSeat firstDealer) {
  return Begin(BridgeRubber::kSimplifiedRubber, firstDealer, BridgeMatchState::RubberStarted);
}

BridgeMatchState BridgeMatchRecord::StartFourDealRubber(BridgeSeat firstDealer) {
  return Begin(BridgeRubber::kSimplifiedFourDeal, firstDealer, BridgeMatchState::FourDealStarted);
}

BridgeMatchState BridgeMatchRecord::RestoreRubber(const BridgeScoreRecord& saved) {
  // Validation works on a copy because the caller's record is const.
  BridgeScoreRecord record = saved;
  record.Validate();
  Reset();
  // Leads from Reset to AwaitRubber, the state in which a rubber is normally started.
  Advance();
  // The dealer the start draws is replaced by the record's; a fixed seat
  // keeps the deal generator untouched.
  if (record.IsFourDeal()) {
    StartFourDealRubber(BridgeSeat::North);
  } else {
    StartRubber(BridgeSeat::North);
  }
  GetCurrentRubber()->RestoreFromRecord(record);
  // A record can pass its own checks and still rebuild a score that no play
  // could reach; the rubber's own record then fails them and comes back
  // blank. The rubber is rebuilt from its own record, so it always stands as
  // the record it saves says (a damaged score becomes a blank rubber of the
  // kind it named).
  BridgeScoreRecord own;
  GetCurrentRubber()->MakeRecord(own);
  GetCurrentRubber()->RestoreFromRecord(own);
  // This is the state set by the start, RubberStarted or FourDealStarted, whatever score was
  // restored; the next Advance makes a deal due.
  return state;
}

void BridgeMatchRecord::MakeScoreRecord(BridgeScoreRecord& record) const {
  if (GetCurrentRubber() == nullptr) {
    record.Clear();
    return;
  }
  GetCurrentRubber()->MakeRecord(record);
}

BridgeMatchState BridgeMatchRecord::NewDeal(uint32_t seed) {
  BridgeDeal& deal = Append(deals, dealCount);
  // Seeding comes directly before the shuffle, so earlier draws from the generator have no
  // influence on it.
  bridge::SeedRandom(seed);
  deal.Shuffle();
  state = BridgeMatchState::Dealt;
  return state;
}

BridgeMatchState BridgeMatchRecord::NewDealFromClock(uint32_t* seed) {
  BridgeDeal& deal = Append(deals, dealCount);
  const uint32_t used = bridge::SeedRandomFromClock();
  if (seed != nullptr) *seed = used;
  deal.Shuffle();
  state = BridgeMatchState::Dealt;
  return state;
}

BridgeMatchState BridgeMatchRecord::AddCall(BridgeCall call) {
  // The state is not checked here: an auction must have been started, since the current one is
  // found at auctionCount - 1.
  GetCurrentAuction().AddCall(call);
  state = BridgeMatchState::CallMade;
  return state;
}

BridgeMatchState BridgeMatchRecord::PlayCard(BridgeCard card) {
  GetCurrentPlay().PlayCard(card);
  // Only a card played from AwaitLead is the opening lead, which Advance follows with the dummy;
  // after other cards AfterCard decides what comes next.
  state = state == BridgeMatchState::AwaitLead ? BridgeMatchState::OpeningLeadMade
                                               : BridgeMatchState::CardPlayed;
  return state;
}

BridgeMatchState BridgeMatchRecord::OverState() const {
  return IsFourDealKind(GetCurrentRubberKind()) ? BridgeMatchState::FourDealOver
                                                : BridgeMatchState::RubberOver;
}

BridgeMatchState BridgeMatchRecord::EndOfDeal() const {
  return GetCurrentRubber()->IsInProgress() ? BridgeMatchState::DealDue : OverState();
}

BridgeMatchState BridgeMatchRecord::StartPlay() {
  BridgePlayState& play = Append(plays, playCount);
  // The slot may still carry a play that was stepped back, so its hands are cleared before the
  // deal's are set.
  play.ClearHands();
  for (BridgeSeat seat : kSeats) play.SetHand(seat, GetCurrentDeal().GetHand(seat));
  const BridgeAuction& auction = GetCurrentAuction();
  // The seat after the declarer makes the opening lead.
  play.Start(auction.GetDeclarer().GetNext(), auction.GetContract().GetBid().GetStrain());
  return BridgeMatchState::PlayStarted;
}

BridgeMatchState BridgeMatchRecord::ScorePlayedDeal() {
  const BridgePlayState& play = GetCurrentPlay();
  // Reached after each trick: until the play is finished, nothing is scored and the next trick
  // begins.
  if (!play.IsFinished()) return BridgeMatchState::NextTrick;
  BridgeHand hands[4];
  // The hands come from the deal rather than from the play, whose hands are the ones being played
  // out.
  for (int32_t i = 0; i < 4; ++i) hands[i] = GetCurrentDeal().GetHand(kSeats[i]);
  const BridgeAuction& auction = GetCurrentAuction();
  const BridgeSeat declarer = auction.GetDeclarer();
  // Declarer and dummy win tricks for the same side: 6 and 4 make 10, just enough for a contract
  // at level 4.
  const int32_t tricks = play.CountTricksWon(declarer) + play.CountTricksWon(declarer.GetPartner());
  GetCurrentRubber()->RecordDeal(declarer.GetSide(), auction.GetContract(), tricks, hands, kSeats);
  return BridgeMatchState::DealScored;
}

BridgeMatchState BridgeMatchRecord::AfterCard() const {
  const BridgePlayState& play = GetCurrentPlay();
  // No cards in the current trick right after a card was played means that this card completed a
  // trick.
  if (play.IsFinished() || play.GetCardsInTrick() == 0) return BridgeMatchState::TrickComplete;
  if (play.GetTrickNumber() == 1 && play.GetCardsInTrick() == 1) return BridgeMatchState::DummyDown;
  return BridgeMatchState::AwaitCard;
}

BridgeMatchState BridgeMatchRecord::Advance() {
  using S = BridgeMatchState;
  // The state is read once, so a call makes at most one step even though the branches change it.
  // Idle and the waiting states match no branch and stay as they are.
  const uint8_t now = state.GetValue();
  if (now == S::Reset.GetValue() || now == S::RubberOver.GetValue() ||
      now == S::FourDealOver.GetValue()) {
    state = S::AwaitRubber;
  } else if (now == S::RubberStarted.GetValue() || now == S::FourDealStarted.GetValue()) {
    state = S::DealDue;
  } else if (now == S::DealDue.GetValue()) {
    state = S::AwaitDeal;
  } else if (now == S::Dealt.GetValue()) {
    // The dealer comes from the rubber, so the rubber's deal number has to be up to date before
    // the auction starts.
    Append(auctions, auctionCount).Start(GetCurrentRubber()->GetDealer());
    state = S::AuctionStarted;
  } else if (now == S::AuctionStarted.GetValue()) {
    state = S::AwaitCall;
  } else if (now == S::CallMade.GetValue()) {
    const BridgeAuction& auction = GetCurrentAuction();
    if (!auction.IsOver()) {
      state = S::AwaitCall;
    } else {
      // Doubling None stands for no contract at all, not for an undoubled one; RecordDeal in the
      // four-deal rubber makes the same test.
      state = auction.GetContract().GetDoubling() == BridgeDoubling::None ? S::PassedOut
                                                                          : S::ContractReached;
    }
  } else if (now == S::ContractReached.GetValue()) {
    state = StartPlay();
  } else if (now == S::PassedOut.GetValue()) {
    // There is no contract to score, so no hands are passed. The four-deal rubber returns on the
    // missing contract before it would use them, stays in progress, and a new deal falls due.
    GetCurrentRubber()->RecordDeal(BridgeSide::NorthSouth, BridgeContract(), 0, nullptr, nullptr);
    state = EndOfDeal();
  } else if (now == S::PlayStarted.GetValue()) {
    state = S::LeadPause1;
  } else if (now == S::LeadPause1.GetValue()) {
    state = S::LeadPause2;
  } else if (now == S::LeadPause2.GetValue()) {
    state = S::AwaitLead;
  } else if (now == S::OpeningLeadMade.GetValue()) {
    state = S::DummyDown;
  } else if (now == S::DummyDown.GetValue() || now == S::NextTrick.GetValue()) {
    state = S::AwaitCard;
  } else if (now == S::CardPlayed.GetValue()) {
    state = AfterCard();
  } else if (now == S::TrickComplete.GetValue()) {
    state = ScorePlayedDeal();
  } else if (now == S::DealScored.GetValue()) {
    state = EndOfDeal();
  }
  return state;
}

BridgeMatchState BridgeMatchRecord::StepBack() {
  using S = BridgeMatchState;
  const uint8_t now = state.GetValue();
  if (now == S::AwaitRubber.GetValue()) {
    // With a rubber on the list, the match came here from its end, so that end state is restored
    // according to its kind.
    state = rubbers.empty() ? S::Reset : OverState();
  } else if (now == S::RubberStarted.GetValue() || now == S::FourDealStarted.GetValue()) {
    DropRubber();
    state = S::AwaitRubber;
  } else if (now == S::RubberOver.GetValue()) {
    // Nothing is undone yet; the score entries go when DealScored itself is stepped back.
    state = S::DealScored;
  } else if (now == S::FourDealOver.GetValue()) {
    BridgeRubber* rubber = GetCurrentRubber();
    // An unscored last deal never passed through DealScored, so it is undone here and the match
    // returns to PassedOut.
    if (rubber->IsDealUnscored(rubber->GetLastDealIndex())) {
      rubber->UndoDeal();
      state = S::PassedOut;
    } else {
      state = S::DealScored;
    }
  } else if (now == S::AwaitDeal.GetValue()) {
    // DealDue has no branch of its own, so stepping back stops there and cannot reach into the
    // deal scored before.
    state = S::DealDue;
  } else if (now == S::Dealt.GetValue()) {
    // Lowering the count is enough; the next Append reuses the slot.
    --dealCount;
    state = S::AwaitDeal;
  } else if (now == S::AuctionStarted.GetValue()) {
    --auctionCount;
    state = S::Dealt;
  } else if (now == S::AwaitCall.GetValue()) {
    // AwaitCall follows either a call or the start of the auction, and the number of calls tells
    // which.
    state = GetCurrentAuction().GetCallCount() > 0 ? S::CallMade : S::AuctionStarted;
  } else if (now == S::CallMade.GetValue()) {
    GetCurrentAuction().UndoCall();
    state = S::AwaitCall;
  } else if (now == S::ContractReached.GetValue() || now == S::PassedOut.GetValue()) {
    // The call that ended the auction is still recorded; the next step back removes it. A
    // passed-out deal is recorded only when Advance leaves PassedOut, so there is no score to
    // undo.
    state = S::CallMade;
  } else if (now == S::PlayStarted.GetValue()) {
    --playCount;
    state = S::ContractReached;
  } else if (now == S::LeadPause1.GetValue()) {
    state = S::PlayStarted;
  } else if (now == S::LeadPause2.GetValue()) {
    state = S::LeadPause1;
  } else if (now == S::AwaitLead.GetValue()) {
    state = S::LeadPause2;
  } else if (now == S::OpeningLeadMade.GetValue()) {
    GetCurrentPlay().UndoCard();
    state = S::AwaitLead;
  } else if (now == S::DummyDown.GetValue()) {
    state = S::OpeningLeadMade;
  } else if (now == S::AwaitCard.GetValue()) {
    const BridgePlayState& play = GetCurrentPlay();
    // AwaitCard can follow the dummy, a card or a finished trick. The single opening lead must be
    // tested first, because the test for cards in the trick would match it too.
    if (play.GetTrickNumber() == 1 && play.GetCardsInTrick() == 1) {
      state = S::DummyDown;
    } else {
      state = play.GetCardsInTrick() > 0 ? S::CardPlayed : S::NextTrick;
    }
  } else if (now == S::CardPlayed.GetValue()) {
    GetCurrentPlay().UndoCard();
    state = S::AwaitCard;
  } else if (now == S::NextTrick.GetValue()) {
    state = S::TrickComplete;
  } else if (now == S::TrickComplete.GetValue()) {
    // The trick's last card is still played at this point; stepping back from CardPlayed takes it
    // up.
    state = S::CardPlayed;
  } else if (now == S::DealScored.GetValue()) {
    // The play stays finished, so an Advance from TrickComplete scores the same deal again.
    GetCurrentRubber()->UndoDeal();
    state = S::TrickComplete;
  }
  return state;
}
