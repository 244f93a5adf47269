/*
 * Writes, compares and checks the fixed-size state record that the machines of a network game
 * exchange. FillStateRecord asks Settle for the current deal with pending moves carried through,
 * then writes contract, trick number and hands at fixed offsets into a zeroed record; PutMove adds
 * the move afterwards. EqualStates compares two such records without their moves. For a received
 * record, the range checks run before its move is read, and the move is then judged either against
 * the match or, for a record held for later, on its own.
 */
#include "bridge/game/BridgeNetRecord.h"

#include <algorithm>
#include <cstring>

#include "bridge/game/BridgeMoves.h"
#include "bridge/game/BridgeSeating.h"

namespace bridge {
namespace {

// Byte offsets shared by the writers, EqualStates and IsInRange, so a change here changes the
// format for every machine.
constexpr size_t kNextComputerAt = 12, kDealerAt = 40, kAuctionOverAt = 41, kDoublingAt = 42,
                 kLevelAt = 43, kStrainAt = 44, kDeclarerAt = 45, kTrickAt = 46, kPlayersAt = 47;
// Offsets within one player's block. Player 2 starts at 47 + 28 * 2 = 103, and the four blocks end
// at byte 158, leaving byte 159 zero.
constexpr size_t kPlayerSize = 28, kCardsAt = 2, kSuitsAt = 15, kHandSize = 13;
constexpr uint8_t kNoDeclarer = 4;

uint8_t DoublingNumber(BridgeDoubling d) {
  if (d == BridgeDoubling::Undoubled) return 1;
  if (d == BridgeDoubling::Doubled) return 2;
  if (d == BridgeDoubling::Redoubled) return 3;
  return 0;
}

// Strains as the record numbers them: diamonds 1, clubs 2, hearts 3,
// spades 4, no trump 5.
uint8_t StrainNumber(BridgeStrain s) {
  if (s == BridgeStrain::NoTrump) return 5;
  return static_cast<uint8_t>(s.GetSuit().GetSortOrder());
}

bool InPlay(const BridgeMatchRecord& match) {
  if (match.GetPlayCount() == 0) return false;
  // The range test relies on the numeric order of the states from PlayStarted to TrickComplete;
  // the two waiting states are tested separately.
  const uint8_t s = match.GetState().GetValue();
  return (s >= BridgeMatchState::PlayStarted.GetValue() &&
          s <= BridgeMatchState::TrickComplete.GetValue()) ||
         s == BridgeMatchState::AwaitLead.GetValue() || s == BridgeMatchState::AwaitCard.GetValue();
}

void WriteContract(const SettledDeal& settled, uint8_t* record) {
  const BridgeAuction& auction = settled.auction;
  record[kDealerAt] = static_cast<uint8_t>(NetworkCodeOfSeat(settled.dealer));
  record[kAuctionOverAt] = auction.IsOver() ? 1 : 0;
  // Set before the early return, because 0 is a real seat. A deal without a contract keeps the
  // zeroes already in the doubling, level and strain bytes.
  record[kDeclarerAt] = kNoDeclarer;
  const BridgeContract contract = auction.GetContract();
  if (contract.IsEmpty()) return;
  record[kDoublingAt] = DoublingNumber(contract.GetDoubling());
  record[kLevelAt] = static_cast<uint8_t>(contract.GetBid().GetLevel().GetNumber());
  record[kStrainAt] = StrainNumber(contract.GetBid().GetStrain());
  const BridgeSeat declarer = auction.GetDeclarer();
  if (!declarer.IsNone()) record[kDeclarerAt] = static_cast<uint8_t>(NetworkCodeOfSeat(declarer));
}

void WriteTrick(const SettledDeal& settled, uint8_t* record) {
  // Otherwise the byte keeps the 0 that FillStateRecord put there.
  if (settled.hasContract && settled.play.HasStarted() && !settled.play.IsFinished())
    record[kTrickAt] = static_cast<uint8_t>(settled.play.GetTrickNumber());
}

void WritePlayer(const SettledDeal& settled, const RecordPlayer& player, uint8_t* at) {
  at[0] = player.networkSeat;
  at[1] = player.kind;
  const BridgeSeat seat = SeatOfNetworkCode(player.networkSeat);
  // With a contract the play's hands count, since they shrink as cards are played; before that,
  // the dealt hand does.
  const BridgeHand hand = settled.hasContract ? settled.play.GetHand(seat) : settled.deal.GetHand(seat);
  // The cap keeps ranks from running into the suit bytes and suits into the next player's block.
  const int32_t held = std::min<int32_t>(hand.GetHeldCount(), kHandSize);
  for (int32_t n = 0; n < held; ++n) {
    // GetHeldCard counts from 1, the record's slots from 0.
    const BridgeCard card = hand.GetHeldCard(n + 1);
    at[kCardsAt + static_cast<size_t>(n)] = static_cast<uint8_t>(RankNumber(card));
    at[kSuitsAt + static_cast<size_t>(n)] = static_cast<uint8_t>(SuitNumber(card));
  }
}

// The match's card play is the current deal's: its hands, their played
// cards returned, are the deal's.
bool PlayOfCurrentDeal(const BridgeMatchRecord& match) {
  if (match.GetPlayCount() == 0) return false;
  for (uint32_t code = 0; code < 4; ++code) {
    const BridgeSeat seat = BridgeSeat::FromSeatCode(code);
    // Returning the played cards changes this copy, not the match.
    BridgeHand hand = match.GetCurrentPlay().GetHand(seat);
    if (hand.ReturnPlayedCards().IsDifferent(match.GetCurrentDeal().GetHand(seat))) return false;
  }
  return true;
}

// Every (rank, suit) pair of player record `a` is among the thirteen of `b`.
bool CardsWithin(const uint8_t* a, const uint8_t* b) {
  for (size_t i = 0; i < kHandSize; ++i) {
    bool found = false;
    for (size_t j = 0; j < kHandSize && !found; ++j)
      found = a[kCardsAt + i] == b[kCardsAt + j] && a[kSuitsAt + i] == b[kSuitsAt + j];
    if (!found) return false;
  }
  return true;
}

// Every field of a record in its range: the next computer index, the
// deal's fields, and each table player's seat (the four different), kind
// and cards (a rank and a suit, or neither beyond the cards held).
bool IsInRange(const uint8_t* r) {
  if (r[kNextComputerAt] > 9 && r[kNextComputerAt] != kNoComputerIndex) return false;
  // Before a deal the remaining fields carry no meaning, so they are not examined.
  if (r[kDealerAt] == kNoAuction) return true;
  if (r[kDealerAt] > 3 || r[kAuctionOverAt] > 1 || r[kDoublingAt] > 3 || r[kLevelAt] > 7 ||
      r[kStrainAt] > 5 || r[kDeclarerAt] > kNoDeclarer || r[kTrickAt] > 13)
    return false;
  bool seatTaken[4] = {};
  for (size_t p = 0; p < 4; ++p) {
    const uint8_t* at = r + kPlayersAt + kPlayerSize * p;
    // The seat's range is tested first because the seat then indexes seatTaken.
    if (at[0] > 3 || seatTaken[at[0]] || at[1] > 1) return false;
    seatTaken[at[0]] = true;
    for (size_t k = 0; k < kHandSize; ++k) {
      const uint8_t rank = at[kCardsAt + k], suit = at[kSuitsAt + k];
      // Rank and suit must be both zero (an empty slot) or both set; half a card is refused.
      if (rank > 13 || suit > 4 || (rank == 0) != (suit == 0)) return false;
    }
  }
  return true;
}

}  // namespace

bool CardPlayRuns(const BridgeMatchRecord& match) {
  if (match.GetAuctionCount() == 0 || !match.GetCurrentAuction().IsOver() || !InPlay(match))
    return false;
  const BridgePlayState& play = match.GetCurrentPlay();
  return play.HasStarted() && !play.IsFinished();
}

BridgeHand CurrentHand(const BridgeMatchRecord& match, BridgeSeat seat) {
  if (match.GetDealCount() == 0) return BridgeHand();
  return InPlay(match) ? match.GetCurrentPlay().GetHand(seat)
                       : match.GetCurrentDeal().GetHand(seat);
}

// Builds the result in the order the game runs: deal, auction, pending call, contract, card play,
// pending card. Each stage needs the one before, so it returns early without a deal or a contract.
// It works on its own copies and leaves the match as it is.
SettledDeal Settle(const BridgeMatchRecord& match, const PendingMoves& pending) {
  SettledDeal settled;
  const BridgeRubber* rubber = match.GetCurrentRubber();
  if (match.GetDealCount() == 0 || !rubber) return settled;
  settled.dealt = true;
  settled.deal = match.GetCurrentDeal();
  // The auction of the current deal begins once it is laid out: until
  // then it is the rubber's dealer's, with no call.
  if (match.GetAuctionCount() == match.GetDealCount()) {
    settled.auction.Assign(match.GetCurrentAuction());
  } else {
    settled.auction.Start(rubber->GetDealer());
  }
  settled.dealer = settled.auction.GetDealer();
  // A pending call that the auction would not accept is dropped rather than forced in.
  if (!pending.call.IsNone() && !settled.auction.IsOver() &&
      settled.auction.IsLegalCall(pending.call))
    settled.auction.AddCall(pending.call);
  settled.hasContract = settled.auction.IsOver() && !settled.auction.GetContract().IsEmpty();
  if (!settled.hasContract) return settled;
  // 0 or 1 is the caller's own answer; a negative value has the hands compared instead.
  const bool ours = pending.playOfThisDeal >= 0 ? pending.playOfThisDeal != 0
                                                : PlayOfCurrentDeal(match);
  // The count is tested even when the caller says the play is this deal's, as there may be no play
  // to copy yet.
  if (ours && match.GetPlayCount() > 0) {
    settled.play = match.GetCurrentPlay();
  } else {
    // Set up as the match sets it up after the auction.
    settled.play.ClearHands();
    for (uint32_t code = 0; code < 4; ++code) {
      const BridgeSeat seat = BridgeSeat::FromSeatCode(code);
      settled.play.SetHand(seat, settled.deal.GetHand(seat));
    }
    const BridgeSeat declarer = settled.auction.GetDeclarer();
    // Comes after the hands are set, because SetHand puts the play back into its set-up phase. The
    // opening lead belongs to the seat after the declarer.
    settled.play.Start(declarer.GetNext(), settled.auction.GetContract().GetBid().GetStrain());
  }
  // The pending card may complete the auction's work on the same pass: it is tested against the
  // play as just copied or set up, under the rules CheckMove uses.
  if (pending.card.IsValid() && !settled.play.IsFinished() &&
      settled.play.GetHand(settled.play.GetNextPlayer()).HoldsCard(pending.card) &&
      settled.play.IsLegalCard(pending.card))
    settled.play.PlayCard(pending.card);
  return settled;
}

void FillStateRecord(const BridgeMatchRecord& match, const std::array<RecordPlayer, 4>& players,
                     uint8_t nextComputer, uint8_t* record, const PendingMoves& pending) {
  // Bytes 0-11 are left to the caller. The move's bytes are cleared too, so PutMove has to come
  // after this call.
  std::memset(record + kNextComputerAt, 0, kStateRecordSize - kNextComputerAt);
  record[kNextComputerAt] = nextComputer;
  const SettledDeal settled = Settle(match, pending);
  if (!settled.dealt) {
    record[kDealerAt] = kNoAuction;
    return;
  }
  WriteContract(settled, record);
  WriteTrick(settled, record);
  for (size_t i = 0; i < players.size(); ++i)
    WritePlayer(settled, players[i], record + kPlayersAt + kPlayerSize * i);
}

BridgeMove RecordMove(const uint8_t* record) { return BridgeMove::FromBytes(record + kMoveOffset); }

void PutMove(const BridgeMove& move, uint8_t* record) { move.ToBytes(record + kMoveOffset); }

// Bytes 16-39, the carried move, are not compared, so a record with a move can equal one without.
// If only one side has a deal, the dealer bytes differ and the result is 0.
int32_t EqualStates(const uint8_t* a, const uint8_t* b) {
  if (a[kDealerAt] == kNoAuction && b[kDealerAt] == kNoAuction) return 1;
  if (a[kNextComputerAt] != b[kNextComputerAt]) return 0;
  for (size_t i = kDealerAt; i <= kTrickAt; ++i)
    if (a[i] != b[i]) return 0;
  for (size_t p = 0; p < 4; ++p) {
    const uint8_t* pa = a + kPlayersAt + kPlayerSize * p;
    const uint8_t* pb = b + kPlayersAt + kPlayerSize * p;
    // Tested both ways because empty slots count as pairs: a hand of ace and king contains all of
    // a hand with the ace alone plus empty slots, but not the reverse. The order of the cards does
    // not matter.
    if (pa[0] != pb[0] || pa[1] != pb[1] || !CardsWithin(pa, pb) || !CardsWithin(pb, pa)) return 0;
  }
  return 1;
}

bool IsSeatingMove(const BridgeMove& move) {
  constexpr uint8_t kCharacters = 10;
  for (uint8_t c : move.characters)
    if (c >= kCharacters) return false;
  bool taken[4] = {};
  for (uint8_t code : move.seatCodes) {
    // The range test guards the index into taken; four different codes below 4 fill every seat.
    if (code >= 4 || taken[code]) return false;
    taken[code] = true;
  }
  return move.nextComputer < kCharacters && move.gameOption <= 1 && move.firstDealer <= 3;
}

bool IsAcceptableRecord(const BridgeMatchRecord& match, bool seated, const uint8_t* record,
                        size_t size) {
  // Pointer and size are tested before IsInRange reads any byte.
  if (!record || size != kStateRecordSize || !IsInRange(record)) return false;
  const BridgeMove move = RecordMove(record);
  switch (move.kind) {
    case BridgeMove::kNone:
      return true;
    case BridgeMove::kSeedAI:
      return !seated && IsSeatingMove(move);
    case BridgeMove::kDeal:
    case BridgeMove::kBid:
    case BridgeMove::kPlay:
      // A deal, call or card must fit the match as it stands at this moment, so the answer holds
      // only until the match changes.
      return CheckMove(match, move) == MoveResult::kApplied;
    default:
      return false;
  }
}

bool IsWellFormedRecord(const uint8_t* record, size_t size) {
  if (!record || size != kStateRecordSize || !IsInRange(record)) return false;
  const BridgeMove move = RecordMove(record);
  switch (move.kind) {
    case BridgeMove::kNone:
    case BridgeMove::kDeal:
      return true;
    case BridgeMove::kSeedAI:
      return IsSeatingMove(move);
    // Only asks that the index names some call; its legality depends on an auction not yet
    // reached.
    case BridgeMove::kBid:
      return !move.GetCall().IsNone();
    case BridgeMove::kPlay:
      return move.GetCard().IsValid();
    default:
      return false;
  }
}

BridgeMove DefaultSeating() {
  BridgeMove move;
  move.kind = BridgeMove::kSeedAI;
  move.characters[0] = 0;
  move.characters[1] = 1;
  move.characters[2] = 2;
  move.nextComputer = 3;
  // Player i takes network seat i. The game option and first dealer keep their default of 0.
  for (uint8_t i = 0; i < 4; ++i) move.seatCodes[i] = i;
  return move;
}

}  // namespace bridge
