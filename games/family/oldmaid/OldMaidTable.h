// The Old Maid game object (game 4): the table's state and its pictures.
// It owns the deck's 53 card actors, the four players, the sparkles of a
// pair and the hints switch; it keeps the deck type and hints in the
// person's profile block, deals, removes pairs, carries out the picks of
// the person and the computers, finds the loser, runs the room script's
// states (OldMaidTurn.cpp), lets the characters talk (OldMaidTalk.h) and
// saves and restores the game (OldMaidRecord.h).
//
// One instance exists while the Old Maid room runs its game
// (TheOldMaidTable()). Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/kiv/kivObject.h"
#include "games/family/oldmaid/OldMaidCards.h"
#include "games/family/oldmaid/OldMaidRecord.h"
#include "games/family/oldmaid/OldMaidState.h"

class RoomOldMaid;
class TallyStandingsDialog;
class kivProp;
class kivScript;

class OldMaidTable : public kivObject {
 public:
  static constexpr int32_t kGameBlock = 4;
  static constexpr int32_t kOptionBytes = 16;
  static constexpr int32_t kDeckTypeOffset = 0;
  static constexpr int32_t kHintsOffset = 4;
  static constexpr int32_t kGamesPlayedOffset = 8;
  static constexpr int32_t kGamesLostOffset = 12;
  static constexpr int32_t kSparkleView = 27753;

  explicit OldMaidTable(RoomOldMaid& room);
  ~OldMaidTable() override;

  // Tests arrange a hand's deal: the hook sees the shuffled deck and the
  // dealer of every new hand before a card is dealt (null: none).
  using DealHook = void (*)(oldmaid::OldMaidTableState& table);
  static void SetDealHook(DealHook hook);

  // --- Hands ---
  void NewHand();
  void MakeDeck();
  void MakePlayers();
  void DealCard(int32_t receiver, kivScript* caller);
  void ComputerPick();
  void HumanPick(OldMaidCard& card);
  void AfterPick();
  // The hand is over (the loser found, his card turned up); the room
  // script's wait set (a remark, or 0 or 30 ticks).
  bool CheckHandOver();
  void NextPlayer();
  void RecordResult();
  void ResetLosses();
  // The hints' flashing while the person is to act (every frame).
  void Blink();
  void StopAnimations();

  // --- Pairs ---
  // The seat's first pair leaves its hand and flies to its spots, the
  // caller's child; false when it holds none.
  bool RemoveFirstPair(int32_t seat, kivScript* caller);
  // The person's click on a card of his hand while he removes pairs.
  void SelectForPair(OldMaidCard& card, kivScript* caller);
  void ClearRemovedPair(int32_t seat);
  void StartPairScript(int32_t seat, oldmaid::Code first, oldmaid::Code second, kivScript* caller);

  // --- The person ---
  void CardClicked(OldMaidCard& card);
  void SwitchHints();

  // --- The room script ---
  void Step(kivScript& script, int32_t state);

  // --- Pictures ---
  OldMaidCard* CardOf(oldmaid::Code code) const;
  OldMaidPlayer& Player(int32_t seat) { return *players[static_cast<size_t>(seat & 3)]; }
  BoardCharacter* Character(int32_t seat) const;
  bool ShowsFaces(int32_t seat) const { return seat == 0 || showAllCards; }
  void LayOut(int32_t seat);
  void RefreshCards();
  std::array<kivProp*, 2>& Sparkles() { return sparkles; }
  void PlayFirstSound(int32_t number, kivScript* wake = nullptr);
  void PlaySecondSound(int32_t number, kivScript* wake = nullptr);
  // A remark of the seat's character (or, for `randomComputer`, of a
  // computer at random), waking `caller` after it or after `ticks`.
  void Remark(int32_t seat, bool randomComputer, int32_t situation, int32_t general,
              double chance, double importance, kivScript* caller, int32_t ticks);

  // --- Saving, standings ---
  void WriteSavePlayers();
  void FillStateBlock();
  void ApplyStateBlock();
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);
  uint8_t* StateBlock() { return stateBlock; }
  void ForgetCurrentFile();
  void OpenStandings(bool wake);
  TallyStandingsDialog* GetStandings() const { return standings; }
  void SettingsChanged();

  kivScript* Script() const;
  RoomOldMaid& Room() { return room; }

  oldmaid::OldMaidTableState table;
  int32_t busy = 0;
  int32_t pairMode = 0;
  int32_t instructionsPending = 1;
  int32_t showAllCards = 0;
  int32_t handOver = 0;
  oldmaid::Code lastPicked = oldmaid::kNoCard;
  // The pair the hints flash, the person's two selections, the
  // neighbour's card the hints light up (-1 none).
  std::array<oldmaid::Code, 2> hinted{oldmaid::kNoCard, oldmaid::kNoCard};
  std::array<oldmaid::Code, 2> chosen{oldmaid::kNoCard, oldmaid::kNoCard};
  int32_t scanIndex = -1;
  OldMaidFlashSwitch* hintSwitch = nullptr;

 private:
  void ReadOptions();
  void UpdateHinted();
  // Room script state 6: the turn's character and its remarks.
  void PickTurn(kivScript& s);
  void UnselectAll();
  void CloseStandings();

  RoomOldMaid& room;
  std::array<std::unique_ptr<OldMaidCard>, oldmaid::kMaxDeck> cards{};
  std::array<std::unique_ptr<OldMaidPlayer>, oldmaid::kSeats> players{};
  std::array<kivProp*, 2> sparkles{};
  TallyStandingsDialog* standings = nullptr;
  bool wakeOnClose = false;
  uint32_t lastBlink = 0, lastScan = 0;
  bool blinkOn = false;
  uint8_t stateBlock[oldmaid::kBlockSize] = {};
};

// The Old Maid table while one exists, else null.
OldMaidTable* TheOldMaidTable();
