// The Go Fish game object (game 13): the table's state and its pictures.
// It owns the deck's card actors, the four players, the pond's pictures,
// the animation views, the "Go Fish" button and the sparkles of a book;
// it keeps the options and statistics in the person's profile block, runs
// the room script's states (FishTurn.cpp), decides the computers' asks
// (FishAI.h), lets the characters talk (FishTalk.h) and saves and restores
// the game (FishRecord.h).
//
// The person and the computers take the same steps: the person's choice
// of a card and an opponent is the ask a computer makes with ChooseAsk.
// One instance exists while the Go Fish room runs its game (TheFishGame()).
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kiv/kivObject.h"
#include "games/family/gofish/FishCards.h"
#include "games/family/gofish/FishRecord.h"
#include "games/family/gofish/FishState.h"

class BoardCharacter;
class FishRoom;
class TallyStandingsDialog;
class GoFishButton;
class kivProp;
class kivScript;
class kivView;

class FishGame : public kivObject {
 public:
  static constexpr int32_t kGameBlock = 13;
  static constexpr int32_t kOptionBytes = 20;
  static constexpr int32_t kPlayerCountOffset = 0;
  static constexpr int32_t kReservedOffset = 2;
  static constexpr int32_t kFishCardsOffset = 4;
  static constexpr int32_t kBalloonsOffset = 8;
  static constexpr int32_t kGamesPlayedOffset = 12;
  static constexpr int32_t kGamesWonOffset = 16;

  static constexpr int32_t kTableView = 2454;
  static constexpr int32_t kFishingView = 2479;
  static constexpr int32_t kSparkleView = 27753;
  static constexpr int32_t kFishFaceView = 2530;
  static constexpr int32_t kFishBackView = 2531;
  static constexpr int32_t kPondX = 300, kPondY = 180;

  explicit FishGame(FishRoom& room);
  ~FishGame() override;

  // --- Options and hands ---
  // The options from the profile block; a new game's turn, dealer, hand
  // number and hands won.
  void LoadOptions();
  // A new hand: the deck shuffled and hidden, the seats set up, the pond
  // and memory emptied, the pictures made, the dealer moved on.
  void NewHand();
  // The choosers over the computer seats that hold cards (or none).
  void ShowChoosers(bool show);
  // The deck's rest into the pond, and the pond's pictures shown.
  void SendRestToPond();

  // --- The room script ---
  void Step(kivScript& script, int32_t state);

  // --- The person's actions ---
  void CardClicked(FishCard& card);
  void OpponentChosen(int32_t seat);
  void GoFishPressed();

  // --- Pictures ---
  int32_t GetFaceView(int32_t rank, int32_t suit) const;
  int32_t GetFaceCel(int32_t rank, int32_t suit) const;
  int32_t GetBackView() const;
  void RefreshCardImages();
  void LayOut(int32_t seat, bool full);
  void LayOutAll();
  // Characters silenced, every card's motion and cycle and the sparkles'
  // stopped, the room script's child removed.
  void StopAnimations();
  void ResetSaveMenu();
  void ShowAskBalloon();
  void ShowGoFishBalloon();

  // --- Talk ---
  // The remark of a moment (FishTalk.h); without one the caller waits
  // `delay` ticks. Kind 1 starts the computer's spoken question instead.
  void ReactToEvent(int32_t kind, int32_t delay, kivScript* caller = nullptr);

  // --- Results, standings, saving ---
  void RecordResult(bool played, bool won);
  void OpenStandings();
  void ForgetStandings(const TallyStandingsDialog* dialog);
  void WriteSavePlayers();
  void SaveState();
  void RestoreGame();
  static bool CheckSavedBlock(const uint8_t* bytes, size_t size);
  uint8_t* StateBlock() { return stateBlock; }
  // The room's settings were changed: new pictures and balloons at once,
  // a new game for a new player count.
  void SettingsChanged();

  // --- Questions ---
  bool IsPreGame() const { return table.preGame != 0; }
  bool IsWaitingForUser() const;
  bool IsCharacterSpeechOn() const;
  FishPlayer& Player(int32_t seat) { return *players[static_cast<size_t>(seat & 3)]; }
  const FishPlayer& Player(int32_t seat) const { return *players[static_cast<size_t>(seat & 3)]; }
  FishPlayer& Current() { return Player(table.currentPlayer); }
  BoardCharacter* Character(int32_t seat) const;
  FishDeck& Deck() { return *deck; }
  FishCard* CardOf(fish::Code code) const { return deck ? deck->Find(code) : nullptr; }
  kivScript* Script() const;
  FishRoom& Room() { return room; }
  GoFishButton* GetGoFishButton() const { return goFishButton; }
  TallyStandingsDialog* GetStandings() const { return standingsDialog; }
  // The seats' characters into the table (person, computer or empty).
  void SyncCharacters();

  fish::FishTable table;
  // The asked cards in the opponent's hand order while they pass over.
  std::vector<fish::Code> askedCards;
  std::array<kivView*, 3> pondViews{};
  kivView* fishingHand = nullptr;
  std::array<kivView*, 3> reachingHands{};
  std::array<kivProp*, 4> bookSparkles{};
  // The four cards of the book being laid down.
  std::array<fish::Code, fish::kBookSize> bookCards{};

 private:
  void MakeViews();
  void ReadOptionBlock(uint8_t* block) const;
  void WriteOptionsToProfile(const fish::FishTable& from);
  void ApplyStateBlock(const uint8_t* block);

  // The room script's states (FishTurn.cpp).
  void StartGameState(kivScript& s);
  void DealState(kivScript& s);
  void AfterDealState(kivScript& s);
  void TurnStartState(kivScript& s);
  void AskState(kivScript& s);
  void CollectState(kivScript& s);
  void CatchState(kivScript& s);
  void GoFishState(kivScript& s);
  void DrawState(kivScript& s);
  void BookCheckState(kivScript& s);
  void BookState(kivScript& s);
  void SparkleState(kivScript& s);
  void AfterBookState(kivScript& s);
  void TurnEndState(kivScript& s);
  void HandOverState(kivScript& s);
  void NextGameState(kivScript& s);

  FishRoom& room;
  std::unique_ptr<FishDeck> deck;
  std::array<std::unique_ptr<FishPlayer>, fish::kSeats> players;
  GoFishButton* goFishButton = nullptr;
  TallyStandingsDialog* standingsDialog = nullptr;
  uint8_t stateBlock[fish::kBlockSize] = {};
};

// The Go Fish game while one exists, else null.
FishGame* TheFishGame();
