// The score of one rubber: who dealt first, which deal is next, who is
// vulnerable, where each game ended, and one score entry per item (trick
// points, overtricks, undertricks, honours, the bonus for a made doubled
// contract, slam and rubber bonuses). The match record owns it and hands it
// every deal's outcome; the score sheet, the call box, the table and the
// computer player read it.
//
// BridgeRubber scores rubber bridge; BridgeFourDealRubber (its own header)
// four-deal bridge. Kinds 3 and 4, the ones the match record creates, score
// exactly as kinds 1 and 2.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bridge/game/BridgeHand.h"
#include "bridge/game/BridgeScoreRecord.h"
#include "bridge/game/BridgeTypes.h"

// One scoring item: points x 65536 + side x 0x8000 + category x 0x1000 +
// deal number (0 for the bonuses of a rubber closed unfinished and the
// four-deal part-score bonus).
class BridgeScoreEntry {
 public:
  enum Category : int32_t {
    kTrickPoints = 1,
    kOvertricks = 2,
    kUndertricks = 3,
    kHonours = 4,
    kMadeDoubled = 5,
    kSlamBonus = 6,
    kRubberBonus = 7,
  };

  constexpr BridgeScoreEntry() = default;
  constexpr explicit BridgeScoreEntry(uint32_t value) : bits(value) {}
  constexpr BridgeScoreEntry(int32_t points, BridgeSide side, int32_t category, int32_t deal)
      : bits(static_cast<uint32_t>(points) * 65536u +
             static_cast<uint32_t>(side.GetIndex()) * 0x8000u +
             static_cast<uint32_t>(category & 7) * 0x1000u + static_cast<uint32_t>(deal & 0xFFF)) {}

  constexpr uint32_t GetValue() const { return bits; }
  constexpr int32_t GetPoints() const { return static_cast<int32_t>(bits >> 16); }
  constexpr int32_t GetDeal() const { return static_cast<int32_t>(bits & 0xFFF); }
  constexpr int32_t GetCategory() const { return static_cast<int32_t>((bits >> 12) & 7); }
  constexpr BridgeSide GetSide() const { return BridgeSide((bits >> 15) & 1); }
  // Deal, category and side at once.
  constexpr uint16_t GetKey() const { return static_cast<uint16_t>(bits & 0xFFFF); }

 private:
  uint32_t bits = 0;
};

class BridgeRubber {
 public:
  // The kinds of the match record.
  enum Kind : int32_t { kRubber = 1, kFourDeal = 2, kSimplifiedRubber = 3, kSimplifiedFourDeal = 4 };

  BridgeRubber() = default;
  virtual ~BridgeRubber() = default;
  BridgeRubber(const BridgeRubber&) = default;
  BridgeRubber& operator=(const BridgeRubber&) = default;

  // A rubber of the kind (1-4; anything else rubber bridge).
  static BridgeRubber* Create(int32_t kind);
  virtual int32_t GetKind() const { return kRubber; }
  // A copy of the same class.
  virtual BridgeRubber* Clone() const { return new BridgeRubber(*this); }

  virtual void Reset();
  virtual void Start(BridgeSeat firstDealer);
  // Scores one played or passed-out deal. `tricks` are declarer's and
  // dummy's; `hands` (four, as dealt) and `seats` (their four seats) are
  // both given or both null, and only then are honours scored.
  virtual void RecordDeal(BridgeSide declaring, BridgeContract contract, int32_t tricks,
                          const BridgeHand* hands, const BridgeSeat* seats);
  virtual void UndoDeal();
  // Closes an unfinished rubber with its bonuses.
  virtual void FinishRubber();
  // Takes the closing bonuses back.
  virtual void ReopenRubber();
  virtual int32_t IsOver() const;
  virtual int32_t IsComplete() const;
  virtual int32_t WasVulnerable(int16_t deal, BridgeSide side) const;
  // Vulnerable on the deal now played.
  virtual int32_t IsVulnerable(BridgeSide side) const;
  // Trick points in game 1-3 (four-deal scoring: in deal 1-4).
  virtual int32_t GetGameScore(int16_t game, BridgeSide side) const;
  virtual int32_t GetPartScoreBefore(int16_t deal, BridgeSide side) const;
  virtual int32_t IsDealUnscored(int16_t deal) const;
  virtual int32_t DealMadeGame(int16_t deal, BridgeSide side) const;
  virtual int32_t GetGamesWon(BridgeSide side) const;

  int32_t IsInProgress() const { return (flags & 0xC0) == kInProgress ? 1 : 0; }
  int32_t IsStarted() const { return (flags & 0xC0) != kNotStarted ? 1 : 0; }
  BridgeSeat GetDealer() const { return GetDealerOfDeal(dealNumber); }
  BridgeSeat GetDealerOfDeal(int16_t deal) const;
  BridgeSeat GetFirstDealer() const { return BridgeSeat::FromSeatCode(flags & 3); }
  int16_t GetDealNumber() const { return dealNumber; }
  int16_t GetLastDealIndex() const { return static_cast<int16_t>(dealNumber - 1); }
  // 1 when the side won the rubber.
  int32_t HasWon(BridgeSide side) const;
  // Trick points below the line in the game being played.
  int32_t GetPartScore(BridgeSide side) const;
  int32_t GetDealTrickPoints(int16_t deal, BridgeSide side) const;
  int32_t GetDealOvertricks(int16_t deal, BridgeSide side) const;
  int32_t GetDealUndertricks(int16_t deal, BridgeSide side) const;
  int32_t GetDealHonours(int16_t deal, BridgeSide side) const;
  int32_t GetDealInsult(int16_t deal, BridgeSide side) const;
  int32_t GetDealSlamBonus(int16_t deal, BridgeSide side) const;
  // Categories 2-7 of the deal.
  int32_t GetDealAboveLine(int16_t deal, BridgeSide side) const;
  int32_t GetDealTotal(int16_t deal, BridgeSide side) const;
  int32_t GetAboveLineTotal(BridgeSide side) const;
  int32_t GetBonusTotal(BridgeSide side) const;
  int32_t GetTotalScore(BridgeSide side) const;
  int32_t SumDealCategory(int32_t category, int16_t deal, BridgeSide side) const;
  int32_t SumCategory(int32_t category, BridgeSide side) const;
  void AddEntry(int32_t points, BridgeSide side, int32_t category, int16_t deal);

  // The 76-byte summary of a saved game (validated), and this rubber
  // rebuilt from one (validated first).
  virtual void MakeRecord(BridgeScoreRecord& record) const;
  virtual void RestoreFromRecord(const BridgeScoreRecord& record);

  int32_t GetEntryCount() const { return static_cast<int32_t>(entries.size()); }
  BridgeScoreEntry GetEntry(int32_t index) const { return entries[static_cast<size_t>(index)]; }
  int16_t GetGameOneEnd() const { return gameOneEnd; }
  int16_t GetGameTwoEnd() const { return gameTwoEnd; }
  uint8_t GetFlags() const { return flags; }

 protected:
  // The state bits (6-7) of flags.
  static constexpr uint8_t kNotStarted = 0x80, kInProgress = 0xC0, kCompleteState = 0x40,
                           kOverState = 0x00;
  static constexpr uint8_t kVulnerableNS = 0x04, kVulnerableEW = 0x08, kWonNS = 0x10,
                           kWonEW = 0x20;
  static uint8_t VulnerableBit(BridgeSide side) {
    return side == BridgeSide::NorthSouth ? kVulnerableNS : kVulnerableEW;
  }
  static uint8_t WonBit(BridgeSide side) {
    return side == BridgeSide::NorthSouth ? kWonNS : kWonEW;
  }
  void SetStateBits(uint8_t state) { flags = static_cast<uint8_t>((flags & 0x3F) | state); }
  uint8_t GetStateBits() const { return flags & 0xC0; }
  void SetFlag(uint8_t bit, bool on) {
    flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
  }
  int32_t HasFlag(uint8_t bit) const { return (flags & bit) != 0 ? 1 : 0; }

  // The parts of a deal's score that both kinds share. `vulnerable` is the
  // declaring side's vulnerability on the deal.
  void ScoreHonours(BridgeContract contract, const BridgeHand* hands, const BridgeSeat* seats);
  void ScoreUndertricks(BridgeSide defenders, BridgeDoubling doubling, int32_t down,
                        bool vulnerable);
  void ScoreMadeContract(BridgeSide declaring, BridgeContract contract, int32_t overtricks,
                         bool vulnerable);
  // Trick points of the side over deals first .. last.
  int32_t SumTrickPoints(int32_t first, int32_t last, BridgeSide side) const;
  // The record's fields from the score, not yet validated.
  void FillRecord(BridgeScoreRecord& record) const;
  // Offsets 28-72 of a record: the last scored deal's items and the
  // points above the line before them.
  void WriteLastDeal(BridgeScoreRecord& record) const;
  // The entries of the last deal's items (categories 2-6) from a record.
  void RestoreLastDeal(const BridgeScoreRecord& record, int16_t deal);
  // An entry per side for a pair of record fields, each only above 0.
  void AddRecordPair(const BridgeScoreRecord& record, int32_t nsField, int32_t category,
                     int16_t deal);
  // Removes entries from the end while they belong to the deal.
  void RemoveTrailingEntries(int32_t deal);

  uint8_t flags = kNotStarted;
  int16_t dealNumber = 0;
  int16_t gameOneEnd = 0;
  int16_t gameTwoEnd = 0;
  std::vector<BridgeScoreEntry> entries;
};

// Rubber bridge exactly as kind 1.
class BridgeSimplifiedRubber : public BridgeRubber {
 public:
  int32_t GetKind() const override { return kSimplifiedRubber; }
  BridgeRubber* Clone() const override { return new BridgeSimplifiedRubber(*this); }
};

// The points of one deal's items, shared by the rubber, the score sheet and
// the tests' readers of the rules.
namespace bridge {

// Trick points of a made contract (below the line).
int32_t TrickPoints(BridgeContract contract);
// Per overtrick.
int32_t OvertrickValue(BridgeContract contract, bool vulnerable);
// For `down` tricks short (credited to the defenders).
int32_t UndertrickPoints(BridgeDoubling doubling, int32_t down, bool vulnerable);
// Six or seven level; 0 below.
int32_t SlamBonus(int32_t level, bool vulnerable);
// The honours one hand of 13 cards scores in the contract (0, 100 or 150).
int32_t HonourPoints(BridgeContract contract, const BridgeHand& hand);

}  // namespace bridge
