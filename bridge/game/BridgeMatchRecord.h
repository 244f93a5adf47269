// The memory and the pacemaker of a Bridge match at one table: every deal,
// auction and card play of the match, the scoring of every rubber, and the
// state byte that says how far the current deal has got. The room script
// reads the state each pass, shows what it stands for and asks for the next
// automatic step with Advance; the waiting states move on only through the
// operation that supplies their input. StepBack undoes one step at a time
// (the table's new deal, new auction and replay actions repeat it).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "bridge/game/BridgeAuction.h"
#include "bridge/game/BridgeDeal.h"
#include "bridge/game/BridgePlayState.h"
#include "bridge/game/BridgeRubber.h"
#include "bridge/game/BridgeScoreRecord.h"
#include "bridge/game/BridgeTypes.h"

// High nibble: A an automatic step; C, D and E wait for input; 1 the start
// or end of a rubber; 0 idle or reset.
class BridgeMatchState : public ByteValue {
 public:
  constexpr BridgeMatchState() = default;
  constexpr explicit BridgeMatchState(uint8_t value) : ByteValue(value) {}

  static const BridgeMatchState Idle, Reset, AwaitRubber, RubberStarted, RubberOver,
      FourDealStarted, FourDealOver, DealDue, AwaitDeal, Dealt, AuctionStarted, AwaitCall,
      CallMade, ContractReached, PassedOut, PlayStarted, LeadPause1, LeadPause2, AwaitLead,
      OpeningLeadMade, DummyDown, NextTrick, AwaitCard, CardPlayed, TrickComplete, DealScored;

  // One of the five states that wait for input.
  constexpr bool IsWaiting() const {
    return code == 0xD1 || code == 0xE1 || code == 0xC1 || code == 0xC2 || code == 0xC3;
  }
};

inline constexpr BridgeMatchState BridgeMatchState::Idle{0x01}, BridgeMatchState::Reset{0x02},
    BridgeMatchState::AwaitRubber{0xD1}, BridgeMatchState::RubberStarted{0x11},
    BridgeMatchState::RubberOver{0x12}, BridgeMatchState::FourDealStarted{0x13},
    BridgeMatchState::FourDealOver{0x14}, BridgeMatchState::DealDue{0xA1},
    BridgeMatchState::AwaitDeal{0xE1}, BridgeMatchState::Dealt{0xA2},
    BridgeMatchState::AuctionStarted{0xA3}, BridgeMatchState::AwaitCall{0xC1},
    BridgeMatchState::CallMade{0xA4}, BridgeMatchState::ContractReached{0xA5},
    BridgeMatchState::PassedOut{0xA6}, BridgeMatchState::PlayStarted{0xA7},
    BridgeMatchState::LeadPause1{0xA8}, BridgeMatchState::LeadPause2{0xA9},
    BridgeMatchState::AwaitLead{0xC2}, BridgeMatchState::OpeningLeadMade{0xAA},
    BridgeMatchState::DummyDown{0xAB}, BridgeMatchState::NextTrick{0xAC},
    BridgeMatchState::AwaitCard{0xC3}, BridgeMatchState::CardPlayed{0xAD},
    BridgeMatchState::TrickComplete{0xAE}, BridgeMatchState::DealScored{0xAF};

class BridgeMatchRecord {
 public:
  BridgeMatchRecord() = default;
  BridgeMatchRecord(const BridgeMatchRecord&) = delete;
  BridgeMatchRecord& operator=(const BridgeMatchRecord&) = delete;

  // No rubber, no deals.
  BridgeMatchState Reset();
  // The match rebuilt from a saved score record (validated): a rubber of
  // the record's kind with its score, no deals. The kind comes from the
  // record alone.
  BridgeMatchState RestoreRubber(const BridgeScoreRecord& record);
  // One automatic step; nothing in Idle and the waiting states.
  BridgeMatchState Advance();
  // One step back; nothing in Idle, Reset and DealDue.
  BridgeMatchState StepBack();

  // A rubber (kind 3) or four-deal rubber (kind 4) with this first dealer;
  // with no dealer (a seat that is none) one number is drawn from the deal
  // generator to pick it.
  BridgeMatchState StartRubber(BridgeSeat firstDealer = BridgeSeat());
  BridgeMatchState StartFourDealRubber(BridgeSeat firstDealer = BridgeSeat());
  // A deal of this seed.
  BridgeMatchState NewDeal(uint32_t seed);
  // A deal of the time of day's seed, handed back.
  BridgeMatchState NewDealFromClock(uint32_t* seed);
  BridgeMatchState AddCall(BridgeCall call);
  BridgeMatchState PlayCard(BridgeCard card);
  void AddRubber(int32_t kind);
  // The current rubber's record (a blank one when there is no rubber).
  void MakeScoreRecord(BridgeScoreRecord& record) const;

  BridgeMatchState GetState() const { return state; }
  uint16_t GetDealCount() const { return dealCount; }
  uint16_t GetAuctionCount() const { return auctionCount; }
  uint16_t GetPlayCount() const { return playCount; }
  uint16_t GetRubberCount() const { return static_cast<uint16_t>(rubbers.size()); }
  // The last elements; valid while their count is not 0.
  BridgeDeal& GetCurrentDeal() { return deals[dealCount - 1u]; }
  const BridgeDeal& GetCurrentDeal() const { return deals[dealCount - 1u]; }
  BridgeAuction& GetCurrentAuction() { return auctions[auctionCount - 1u]; }
  const BridgeAuction& GetCurrentAuction() const { return auctions[auctionCount - 1u]; }
  BridgePlayState& GetCurrentPlay() { return plays[playCount - 1u]; }
  const BridgePlayState& GetCurrentPlay() const { return plays[playCount - 1u]; }
  BridgeRubber* GetCurrentRubber() const {
    return rubbers.empty() ? nullptr : rubbers.back().get();
  }
  int32_t GetCurrentRubberKind() const { return rubberKinds.empty() ? 0 : rubberKinds.back(); }
  // A deal of the match by index from 0 (below the count).
  const BridgeDeal& GetDeal(int32_t index) const { return deals[static_cast<size_t>(index)]; }

  // The array capacities (they grow in blocks of 32).
  size_t GetDealCapacity() const { return deals.size(); }

 private:
  // Appends an element, growing the array by a block of 32 when full.
  template <typename T>
  static T& Append(std::vector<T>& array, uint16_t& count);
  BridgeMatchState Begin(int32_t kind, BridgeSeat firstDealer, BridgeMatchState started);
  BridgeMatchState StartPlay();
  BridgeMatchState ScorePlayedDeal();
  // DealDue while the rubber goes on, else the rubber-over state.
  BridgeMatchState EndOfDeal() const;
  BridgeMatchState OverState() const;
  BridgeMatchState AfterCard() const;
  void DropRubber();

  BridgeMatchState state = BridgeMatchState::Idle;
  std::vector<BridgeDeal> deals;
  uint16_t dealCount = 0;
  std::vector<BridgeAuction> auctions;
  uint16_t auctionCount = 0;
  std::vector<BridgePlayState> plays;
  uint16_t playCount = 0;
  std::vector<std::unique_ptr<BridgeRubber>> rubbers;
  std::vector<uint8_t> rubberKinds;
};
