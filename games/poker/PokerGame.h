// The poker table: the eight seats' pictures over the plain table state,
// the deck's pictures, the pot on the cloth with its chip piles and the
// title, and the course of a game: its start, the limit level before each
// deal, the hands it lasts, its end with the statistics and the closing
// remark. The hands themselves run through the flow (PokerFlow.h), paced by
// the scripts here; the person's dialogs answer it through the room.
//
// One instance exists while the poker room is up (ThePokerGame()).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Random.h"
#include "engine/kiv/kivObject.h"
#include "engine/kiv/kivScript.h"
#include "games/poker/PokerFlow.h"
#include "games/poker/PokerRecord.h"
#include "games/poker/PokerState.h"
#include "games/poker/PokerTableView.h"

class BoardCharacter;
class PokerStandingsDialog;
class RoomPoker;
class kivText;
class kivView;

// The scripts of a hand: the deal, then the hand, each stepping the flow
// and waiting as it says; at its end it wakes the room script and goes.
class PokerFlowScript : public kivScript {
 public:
  enum class Part { kDeal, kHand };
  explicit PokerFlowScript(Part part) : part(part) {}
  void ChangeState(int32_t newState) override;

 private:
  Part part;
};

class PokerGame : public kivObject, public poker::PokerFlowView {
 public:
  static constexpr int32_t kGameBlock = 9;
  static constexpr int32_t kPlayersOffset = 0, kHandsOptionOffset = 2, kFinishedOffset = 4,
                           kWonOffset = 8, kMoneyOffset = 12;
  static constexpr int32_t kPotPlate = 25208;
  static constexpr int32_t kMaxChipPiles = 50;
  static constexpr int32_t kShuffleSound = 4019, kChipSound = 4022, kDealSound = 4002;
  // The pause while the discards are reshuffled with sound effects on:
  // 1.5 seconds, a timed wait of the hand's script (the frame loop runs on).
  static constexpr int32_t kReshuffleTicks = 90;

  explicit PokerGame(RoomPoker& room);
  ~PokerGame() override;

  // The deck, the pot texts and the nine seats (the table's own player
  // first, then the person at 5 and random computers).
  void Init();
  // A new game from the profile's settings: the Ante dialog opens.
  void NewGame();
  // New Game from the menu: asks unless no hand has started yet.
  void RequestNewGame();
  // The limit level from the bankrolls, then the deal as the room script's
  // child.
  void StartDeal();
  // The hand after the deal.
  void StartHand();
  // Records a finished game in the statistics; true when it is over.
  bool RecordGameOver();
  // The closing remark; the room script is woken when it ends.
  void ReactToGameOver(kivScript* caller);
  void ShowTitle();
  void ShowStandings(const char* title);
  void ForgetStandings(PokerStandingsDialog* dialog);
  PokerStandingsDialog* GetStandings() const { return standings; }

  // --- Saved games ---
  uint8_t* SaveBlock() { return saveBlock; }
  void SaveGameState();
  void RestoreGameState();
  // Before the first hand of a game.
  bool IsPreGame() const { return table.handsPlayed == 0; }
  // The seats behind the Players dialog, applied: before the first hand a
  // new game with the new table.
  int32_t CountSeatedCharacters() const;

  // --- Card pictures ---
  void RedrawBacks();
  void RedrawFaces();

  // --- The flow ---
  poker::PokerTable table;
  poker::PokerFlow& Flow() { return flow; }
  PokerPlayer* Player(int32_t seat) const { return seat >= 0 && seat < poker::kSeatCount ? players[seat].get() : nullptr; }
  BoardCharacter* Character(int32_t seat) const;
  PokerCardPictures* Cards() const { return cards.get(); }
  kivScript* RunningScript() const;
  // Lets the cued character speak and wakes `caller` when it is done.
  void Remark(int32_t seat, poker::Cue cue, kivScript* caller);
  // The seat's pictures from its state; all seats.
  void ShowSeat(int32_t seat);
  void ShowSeats();
  // The program setting "AutoAnte" (default on), read when the table is
  // made and again after the Settings dialog: the person who anted the
  // last hand antes the next one by himself unless he sits it out first.
  void ReadAutoAnte();
  bool AutoAnte() const { return autoAnte != 0; }
  // True once after a reshuffle that asks for the pause (sound effects on).
  bool TakeReshufflePause();
  // Waits this script's card flights (the deal hands it in).
  void SetFlightScript(kivScript* s) { flightScript = s; }

  // --- PokerFlowView ---
  void ClearTable() override;
  void Shuffled() override;
  void DealerMoved() override;
  void CardDealt(int32_t seat) override;
  void PotChanged(int32_t dollars) override;
  void ChipSound() override;
  void DiscardsReshuffled() override;
  void TurnTo(int32_t seat) override;
  void SeatChanged(int32_t seat) override { ShowSeat(seat); }

  Random& GetRandom() { return random; }
  // Tests fix the shuffles and the players' draws: a table made after
  // this call seeds its deck with `seed` (0: the clock again) and its
  // players' choices from it.
  static void SetSeed(uint32_t seed);

 private:
  void PlaySound(int32_t number);
  void AddChipPile(int32_t dollars);
  void ReadGameBlock(int32_t& players, int16_t& handsOption) const;
  void SeatFromTable();

  RoomPoker& room;
  Random random;
  Random deckRandom;
  poker::PokerFlow flow;
  std::unique_ptr<PokerPlayer> tablePlayer;
  std::array<std::unique_ptr<PokerPlayer>, poker::kSeatCount> players;
  std::unique_ptr<PokerCardPictures> cards;
  kivText* potText = nullptr;
  kivView* potPlate = nullptr;
  kivText* titleText = nullptr;
  std::array<kivView*, kMaxChipPiles> chipPiles{};
  int32_t chipPileCount = 0;
  PokerStandingsDialog* standings = nullptr;
  kivScript* flightScript = nullptr;
  poker::CardCode flying = poker::kNoCard;
  int32_t reshufflePause = 0;
  int32_t autoAnte = 1;
  uint8_t saveBlock[poker::kRecordSize] = {};
};

// The table while the poker room is up, else null.
PokerGame* ThePokerGame();
