/*
 * Prices the items of a deal, appends each as an entry stamped with side, category and deal, and
 * answers score questions by summing entries again instead of keeping totals. RecordDeal turns a
 * result into entries through the Score methods, then tests whether the declaring side has reached
 * 100 trick points in the current game. gameOneEnd and gameTwoEnd split the deals into games: each
 * holds the first deal after a game, positive if North-South won it, negative if East-West did, 0
 * while unset. Start comes before the first RecordDeal, and undoing trims entries only from the
 * end.
 */
#include "bridge/game/BridgeRubber.h"

#include <cstdlib>

#include "bridge/game/BridgeFourDealRubber.h"

namespace bridge {

// Points that count towards the 100 of a game. Three no-trump gives 30 x 3 + 10 = 100, four spades
// 120, five clubs 100. Doubling multiplies the whole sum, so two hearts doubled gives 60 x 2 = 120
// and also makes game.
int32_t TrickPoints(BridgeContract contract) {
  const BridgeCall bid = contract.GetBid();
  const int32_t level = bid.GetLevel().GetNumber();
  const BridgeDoubling doubling = contract.GetDoubling();
  const int32_t multiplier = doubling == BridgeDoubling::Doubled     ? 2
                             : doubling == BridgeDoubling::Redoubled ? 4
                                                                     : 1;
  const BridgeStrain strain = bid.GetStrain();
  int32_t points = 20 * level;
  if (strain == BridgeStrain::NoTrump) {
    points = 30 * level + 10;
  } else if (strain == BridgeStrain::Spades || strain == BridgeStrain::Hearts) {
    points = 30 * level;
  }
  return points * multiplier;
}

int32_t OvertrickValue(BridgeContract contract, bool vulnerable) {
  const BridgeDoubling doubling = contract.GetDoubling();
  if (doubling == BridgeDoubling::Doubled) return vulnerable ? 200 : 100;
  if (doubling == BridgeDoubling::Redoubled) return vulnerable ? 400 : 200;
  const BridgeStrain strain = contract.GetBid().GetStrain();
  return strain == BridgeStrain::Clubs || strain == BridgeStrain::Diamonds ? 20 : 30;
}

int32_t UndertrickPoints(BridgeDoubling doubling, int32_t down, bool vulnerable) {
  if (doubling == BridgeDoubling::Doubled || doubling == BridgeDoubling::Redoubled) {
    const int32_t factor = doubling == BridgeDoubling::Redoubled ? 2 : 1;
    int32_t points = 300 * down - 100;
    if (!vulnerable) {
      // The first trick costs 100, the second and third 200 each, later ones 300 each: 1 to 4 down
      // give 100, 300, 500 and 800.
      points = down == 1 ? 100 : down <= 3 ? 200 * down - 100 : 300 * down - 400;
    }
    return points * factor;
  }
  return (vulnerable ? 100 : 50) * down;
}

int32_t SlamBonus(int32_t level, bool vulnerable) {
  if (level == 6) return vulnerable ? 750 : 500;
  if (level == 7) return vulnerable ? 1500 : 1000;
  return 0;
}

int32_t HonourPoints(BridgeContract contract, const BridgeHand& hand) {
  const BridgeStrain strain = contract.GetBid().GetStrain();
  if (strain == BridgeStrain::NoTrump) return hand.CountRank(BridgeRank::Ace) == 4 ? 150 : 0;
  const BridgeSuit trump = strain.GetSuit();
  int32_t honours = 0;
  for (int32_t position = 1; position <= BridgeHand::kCards; ++position) {
    const BridgeCard card = hand.GetCard(position);
    // A hand keeps its played cards, so held and played counts together bound the filled
    // positions, and honours come out the same before and after the play.
    if (position > hand.GetPlayedCount() + hand.GetHeldCount()) break;
    if (card.GetSuit() == trump && card.GetRank().IsGreaterOrEqual(BridgeRank::Ten)) ++honours;
  }
  return honours == 5 ? 150 : honours == 4 ? 100 : 0;
}

}  // namespace bridge

BridgeRubber* BridgeRubber::Create(int32_t kind) {
  switch (kind) {
    case kFourDeal:
      return new BridgeFourDealRubber();
    case kSimplifiedRubber:
      return new BridgeSimplifiedRubber();
    case kSimplifiedFourDeal:
      return new BridgeSimplifiedFourDealRubber();
    default:
      return new BridgeRubber();
  }
}

// The low six bits of flags survive here: first dealer, vulnerability and won bits stay until
// Start assigns the whole byte.
void BridgeRubber::Reset() {
  dealNumber = 0;
  gameOneEnd = 0;
  gameTwoEnd = 0;
  entries.clear();
  SetStateBits(kNotStarted);
}

void BridgeRubber::Start(BridgeSeat firstDealer) {
  flags = static_cast<uint8_t>(kInProgress | firstDealer.GetSeatCode());
  dealNumber = 1;
  gameOneEnd = 0;
  gameTwoEnd = 0;
  entries.clear();
}

void BridgeRubber::AddEntry(int32_t points, BridgeSide side, int32_t category, int16_t deal) {
  if (entries.size() % 32 == 0) entries.reserve(entries.size() + 32);
  entries.push_back(BridgeScoreEntry(points, side, category, deal));
}

// hands[i] must belong to seats[i]. The points go to the holder's side, so defenders can score
// honours too.
void BridgeRubber::ScoreHonours(BridgeContract contract, const BridgeHand* hands,
                                const BridgeSeat* seats) {
  if (hands == nullptr || seats == nullptr) return;
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t points = bridge::HonourPoints(contract, hands[i]);
    if (points > 0) AddEntry(points, seats[i].GetSide(), BridgeScoreEntry::kHonours, dealNumber);
  }
}

void BridgeRubber::ScoreUndertricks(BridgeSide defenders, BridgeDoubling doubling, int32_t down,
                                    bool vulnerable) {
  AddEntry(bridge::UndertrickPoints(doubling, down, vulnerable), defenders,
           BridgeScoreEntry::kUndertricks, dealNumber);
}

void BridgeRubber::ScoreMadeContract(BridgeSide declaring, BridgeContract contract,
                                     int32_t overtricks, bool vulnerable) {
  if (overtricks > 0) {
    AddEntry(overtricks * bridge::OvertrickValue(contract, vulnerable), declaring,
             BridgeScoreEntry::kOvertricks, dealNumber);
  }
  const BridgeDoubling doubling = contract.GetDoubling();
  if (doubling == BridgeDoubling::Doubled || doubling == BridgeDoubling::Redoubled) {
    AddEntry(doubling == BridgeDoubling::Doubled ? 50 : 100, declaring,
             BridgeScoreEntry::kMadeDoubled, dealNumber);
  }
  const int32_t level = contract.GetBid().GetLevel().GetNumber();
  if (level >= 6) {
    AddEntry(bridge::SlamBonus(level, vulnerable), declaring, BridgeScoreEntry::kSlamBonus,
             dealNumber);
  }
  AddEntry(bridge::TrickPoints(contract), declaring, BridgeScoreEntry::kTrickPoints, dealNumber);
}

void BridgeRubber::RecordDeal(BridgeSide declaring, BridgeContract contract, int32_t tricks,
                              const BridgeHand* hands, const BridgeSeat* seats) {
  // No doubling state means no contract, a passed-out deal: nothing is entered, but the number
  // moves on and the next seat deals.
  if (contract.GetDoubling() == BridgeDoubling::None) {
    ++dealNumber;
    return;
  }
  ScoreHonours(contract, hands, seats);
  const bool vulnerable = IsVulnerable(declaring) != 0;
  const int32_t need = contract.GetBid().GetLevel().GetNumber() + 6;
  if (tricks < need) {
    ScoreUndertricks(declaring.GetOther(), contract.GetDoubling(), need - tricks, vulnerable);
    ++dealNumber;
    return;
  }
  ScoreMadeContract(declaring, contract, tricks - need, vulnerable);
  // Has to precede GetPartScore, which sums up to dealNumber - 1 and would otherwise miss the deal
  // just scored.
  ++dealNumber;
  if (GetPartScore(declaring) < 100) return;
  const BridgeSide other = declaring.GetOther();
  // A vulnerable side already has a game, so this second one ends the rubber: 700 if the other
  // side has none, 500 if it has one. The bonus carries the deal just scored, so UndoDeal removes
  // it with that deal.
  if (IsVulnerable(declaring)) {
    AddEntry(IsVulnerable(other) ? 500 : 700, declaring, BridgeScoreEntry::kRubberBonus,
             static_cast<int16_t>(dealNumber - 1));
    SetFlag(WonBit(declaring), true);
    SetStateBits(kCompleteState);
    return;
  }
  SetFlag(VulnerableBit(declaring), true);
  // dealNumber has already moved on: a game won on deal 2 is stored as 3 for North-South and as -3
  // for East-West.
  const int16_t end =
      static_cast<int16_t>(declaring == BridgeSide::NorthSouth ? dealNumber : -dealNumber);
  if (IsVulnerable(other)) {
    gameTwoEnd = end;
  } else {
    gameOneEnd = end;
  }
}

// Stops at the first entry of another deal, so it relies on a deal's entries lying together at the
// end.
void BridgeRubber::RemoveTrailingEntries(int32_t deal) {
  while (!entries.empty() && entries.back().GetDeal() == deal) entries.pop_back();
}

// Closing bonuses carry deal 0 and lie behind the last deal's entries, so they must go first or
// they would block the removal. A passed-out deal has no entries; only the number steps back.
void BridgeRubber::UndoDeal() {
  RemoveTrailingEntries(0);
  RemoveTrailingEntries(dealNumber - 1);
  // Tested before the decrement, while a mark still equals dealNumber in size if the undone deal
  // ended that game. With gameTwoEnd -5 and dealNumber 5, deal 4 had made East-West vulnerable.
  if (dealNumber == gameOneEnd || dealNumber == -gameOneEnd) {
    SetFlag(VulnerableBit(gameOneEnd > 0 ? BridgeSide::NorthSouth : BridgeSide::EastWest), false);
    gameOneEnd = 0;
  } else if (dealNumber == gameTwoEnd || dealNumber == -gameTwoEnd) {
    SetFlag(VulnerableBit(gameTwoEnd > 0 ? BridgeSide::NorthSouth : BridgeSide::EastWest), false);
    gameTwoEnd = 0;
  }
  SetFlag(kWonNS, false);
  SetFlag(kWonEW, false);
  if (IsOver()) SetStateBits(kInProgress);
  --dealNumber;
}

// Pays 300 when just one side has a game and 100 when just one side has a part score in the
// current game. Deal 0 marks both entries for ReopenRubber, and the state becomes over, not
// complete.
void BridgeRubber::FinishRubber() {
  const BridgeSide ns = BridgeSide::NorthSouth, ew = BridgeSide::EastWest;
  if (IsVulnerable(ns) != IsVulnerable(ew)) {
    AddEntry(300, IsVulnerable(ns) ? ns : ew, BridgeScoreEntry::kRubberBonus, 0);
  }
  const bool nsPart = GetPartScore(ns) > 0, ewPart = GetPartScore(ew) > 0;
  if (nsPart != ewPart) AddEntry(100, nsPart ? ns : ew, BridgeScoreEntry::kRubberBonus, 0);
  SetStateBits(kOverState);
}

void BridgeRubber::ReopenRubber() {
  RemoveTrailingEntries(0);
  SetStateBits(kInProgress);
}

int32_t BridgeRubber::IsOver() const {
  return GetStateBits() == kCompleteState || GetStateBits() == kOverState ? 1 : 0;
}

int32_t BridgeRubber::IsComplete() const { return GetStateBits() == kCompleteState ? 1 : 0; }

int32_t BridgeRubber::IsVulnerable(BridgeSide side) const { return HasFlag(VulnerableBit(side)); }

int32_t BridgeRubber::HasWon(BridgeSide side) const { return HasFlag(WonBit(side)); }

// With gameOneEnd 3 and gameTwoEnd -5, neither side is vulnerable on deals 1-2, only North-South
// on 3-4, and both from 5 on. Past the latest mark the present flags hold the answer.
int32_t BridgeRubber::WasVulnerable(int16_t deal, BridgeSide side) const {
  const int32_t g1 = std::abs(gameOneEnd), g2 = std::abs(gameTwoEnd);
  if (gameOneEnd == 0 || deal < g1) return 0;
  if (gameTwoEnd != 0 && deal < g2) {
    const BridgeSide firstWinner = gameOneEnd > 0 ? BridgeSide::NorthSouth : BridgeSide::EastWest;
    return side == firstWinner ? 1 : 0;
  }
  return IsVulnerable(side);
}

int32_t BridgeRubber::SumTrickPoints(int32_t first, int32_t last, BridgeSide side) const {
  int32_t sum = 0;
  for (BridgeScoreEntry entry : entries) {
    if (entry.GetCategory() != BridgeScoreEntry::kTrickPoints || entry.GetSide() != side) continue;
    if (entry.GetDeal() >= first && entry.GetDeal() <= last) sum += entry.GetPoints();
  }
  return sum;
}

// The game being played starts at the latest mark. The game that wins a rubber sets no mark, so
// its points still count here afterwards.
int32_t BridgeRubber::GetPartScore(BridgeSide side) const {
  const int16_t start = gameTwoEnd != 0 ? gameTwoEnd : gameOneEnd;
  if (start == 0) return SumCategory(BridgeScoreEntry::kTrickPoints, side);
  return SumTrickPoints(std::abs(start), dealNumber - 1, side);
}

// A game without an end mark runs to the last recorded deal. With marks 3 and 5 and dealNumber 7,
// the games cover deals 1-2, 3-4 and 5-6.
int32_t BridgeRubber::GetGameScore(int16_t game, BridgeSide side) const {
  const int32_t g1 = std::abs(gameOneEnd), g2 = std::abs(gameTwoEnd);
  const int32_t last = dealNumber - 1;
  switch (game) {
    case 1:
      return SumTrickPoints(1, g1 != 0 ? g1 - 1 : last, side);
    case 2:
      if (g1 == 0) return 0;
      return SumTrickPoints(g1, g2 != 0 ? g2 - 1 : last, side);
    case 3:
      if (g2 == 0) return 0;
      return SumTrickPoints(g2, last, side);
    default:
      return 0;
  }
}

// Counts from the start of the game this deal belongs to: with marks 3 and 5, deal 4 sums deal 3
// alone.
int32_t BridgeRubber::GetPartScoreBefore(int16_t deal, BridgeSide side) const {
  const int32_t g1 = std::abs(gameOneEnd), g2 = std::abs(gameTwoEnd);
  int32_t first = 1;
  if (g1 != 0 && deal >= g1) first = g2 != 0 && deal >= g2 ? g2 : g1;
  return SumTrickPoints(first, deal - 1, side);
}

int32_t BridgeRubber::IsDealUnscored(int16_t deal) const {
  for (BridgeScoreEntry entry : entries) {
    if (entry.GetDeal() == deal) return 0;
  }
  return 1;
}

int32_t BridgeRubber::DealMadeGame(int16_t deal, BridgeSide side) const {
  return GetDealTrickPoints(deal, side) + GetPartScoreBefore(deal, side) >= 100 ? 1 : 0;
}

// The game that wins the rubber sets the won bit, not a second vulnerability, so that bit is
// tested first.
int32_t BridgeRubber::GetGamesWon(BridgeSide side) const {
  if (HasWon(side)) return 2;
  return IsVulnerable(side) ? 1 : 0;
}

BridgeSeat BridgeRubber::GetDealerOfDeal(int16_t deal) const {
  return GetFirstDealer().Advance(static_cast<uint32_t>((deal - 1) & 3));
}

int32_t BridgeRubber::SumDealCategory(int32_t category, int16_t deal, BridgeSide side) const {
  // Points lie outside the key, so an entry of 0 points supplies it, and one comparison then tests
  // side, category and deal.
  const uint16_t key = BridgeScoreEntry(0, side, category, deal).GetKey();
  int32_t sum = 0;
  for (BridgeScoreEntry entry : entries) {
    if (entry.GetKey() == key) sum += entry.GetPoints();
  }
  return sum;
}

int32_t BridgeRubber::SumCategory(int32_t category, BridgeSide side) const {
  int32_t sum = 0;
  for (BridgeScoreEntry entry : entries) {
    if (entry.GetCategory() == category && entry.GetSide() == side) sum += entry.GetPoints();
  }
  return sum;
}

int32_t BridgeRubber::GetDealTrickPoints(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kTrickPoints, deal, side);
}
int32_t BridgeRubber::GetDealOvertricks(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kOvertricks, deal, side);
}
int32_t BridgeRubber::GetDealUndertricks(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kUndertricks, deal, side);
}
int32_t BridgeRubber::GetDealHonours(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kHonours, deal, side);
}
int32_t BridgeRubber::GetDealInsult(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kMadeDoubled, deal, side);
}
int32_t BridgeRubber::GetDealSlamBonus(int16_t deal, BridgeSide side) const {
  return SumDealCategory(BridgeScoreEntry::kSlamBonus, deal, side);
}

int32_t BridgeRubber::GetDealAboveLine(int16_t deal, BridgeSide side) const {
  int32_t sum = 0;
  // Category 7 brings in a rubber bonus won on this deal; closing bonuses sit under deal 0
  // instead.
  for (int32_t category = 2; category <= 7; ++category) sum += SumDealCategory(category, deal, side);
  return sum;
}

int32_t BridgeRubber::GetDealTotal(int16_t deal, BridgeSide side) const {
  return GetDealAboveLine(deal, side) + GetDealTrickPoints(deal, side);
}

int32_t BridgeRubber::GetAboveLineTotal(BridgeSide side) const {
  return GetTotalScore(side) - SumCategory(BridgeScoreEntry::kTrickPoints, side);
}

int32_t BridgeRubber::GetBonusTotal(BridgeSide side) const {
  return SumCategory(BridgeScoreEntry::kRubberBonus, side);
}

int32_t BridgeRubber::GetTotalScore(BridgeSide side) const {
  int32_t sum = 0;
  for (BridgeScoreEntry entry : entries) {
    if (entry.GetSide() == side) sum += entry.GetPoints();
  }
  return sum;
}
