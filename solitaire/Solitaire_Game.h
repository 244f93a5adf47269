// The base of the fifty solitaire games (100-149). It owns the deck, the
// seat characters, the stock, the Undo and Resign buttons and the arcade
// display, and runs what every game shares: the set-up and the deal, the
// drag of a card (and the run above it) to the pile it overlaps most, the
// right-button automatic move with its flight, undo by move number, the
// foundation-count score and the end-of-game test. A game class overrides
// the virtual operations below to create its piles, deal them and state its
// own rules; the defaults are what a game without the hook does.
//
// Exactly one game exists at a time: the solitaire room creates it and it
// is the current table (gSolTable) for its whole life. The room's script
// drives it (RoomSolScript, SolScripts.h).
//
// Main thread only.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/kiv/kivScript.h"
#include "solitaire/SolTable.h"

class BoardCharacter;
class BoardRoom;
class SolResignButton;
class SolUndoButton;
class kivProp;
class kivView;

// Sounds, views and menu commands of the framework.
namespace solfw {
constexpr int32_t kSoundDeal = 4002;
constexpr int32_t kSoundToFoundation = 4017;
constexpr int32_t kUndoButtonView = 1023;
constexpr int32_t kResignButtonView = 1021;
constexpr int32_t kArcadeResignButtonView = 1022;
constexpr int32_t kSettingsCommand = 40165;
constexpr int32_t kStandingsCommand = 40185;
constexpr int32_t kNewGameCommand = 57600;
constexpr int32_t kAboutCommand = 40170;
constexpr int32_t kSolitaireMenuBar = 123;
// The room script waits this long after set-up, after a drop, and after a
// game lost for want of a move.
constexpr int32_t kSetUpTicks = 10;
constexpr int32_t kDropTicks = 5;
constexpr int32_t kLostTicks = 100;
// Where a dealt card starts its flight: below the visible area.
constexpr int32_t kDealStartX = 300;
constexpr int32_t kDealStartY = 560;
constexpr int32_t kFlightPriority = 100;
constexpr int32_t kStockPriority = 50;
constexpr int32_t kFirstGame = 100;
constexpr int32_t kLastGame = 149;
constexpr int32_t kSolitaireBlock = 0;
// The part of the solitaire profile block the framework reads and writes:
// an options word per game from byte 0, a statistics word per game from
// byte 200 and the last game at byte 400.
constexpr int32_t kBlockBytes = 404;
constexpr int32_t kLastGameOffset = 400;
constexpr int32_t kSeats = 4;
constexpr const char* kPileTooLongToSave =
    "A pile holds more cards than a saved game can keep, so this game cannot be saved "
    "now. Move some of its cards and save again.";
constexpr const char* kSaveCaption = "Save Game";

// Games 130, 131, 135, 145-148 have no undo.
bool HasUndoButton(int32_t game);
// Games 100, 103-108, 115, 116, 120-122, 125-127, 130-149.
bool HasStock(int32_t game);
// Games 113, 123 and 130-149 grey "&Settings...".
bool SettingsGreyed(int32_t game);
}  // namespace solfw

class Solitaire_Game : public SolTable {
 public:
  // Called after every shuffle with the shuffled deck; lets a scripted run
  // lay out the deal it wants. Null (the default) leaves the shuffle alone.
  using ShuffleHook = void (*)(Solitaire_Deck& deck);
  // Opens the standings of a finished, resigned or running game; installed
  // by the part that builds the standings dialog.
  using StandingsOpener = void (*)(Solitaire_Game& game, int32_t record);

  // Builds the deck of the game number (aces high in Aces Up) and the seat
  // of the player, and becomes the current table. The current room must be
  // up: the cards join its first plane.
  explicit Solitaire_Game(int32_t gameNumber);
  // Hides and deletes the buttons, the stock, the characters and the deck
  // with its cards; the piles go first.
  ~Solitaire_Game() override;

  // --- Virtual operations, in slot order ---
  // The new-game set-up of the room script's state 0; never overridden.
  void SetUpGame();
  virtual void ReadOptions();
  virtual void BuildPiles();
  virtual void AfterSetUp();
  virtual int32_t GetSavedGameNumber();
  virtual void BeforeDeal();
  // The first n cards dealt to a pile with face-down count n lie face down.
  virtual int32_t IsDealtFaceUp(SolHand* pile, SolCard* card);
  virtual int32_t IsDealDone(SolHand* pile);
  virtual int32_t GetFirstDealPile();
  virtual int32_t GetNextDealPile(int32_t index);
  virtual void AfterDeal();
  // The room script is not in its idle state 3.
  int32_t IsBusy() override;
  // Right press on a face-up card: it flies to the first foundation, else
  // the first tableau pile, that takes it.
  void AutoMove(SolCard* card, int32_t x, int32_t y) override;
  void CheckGameOver() override;
  virtual void FinishAutoMove();
  virtual uint8_t* GetSaveRecord();
  virtual int32_t GetSaveRecordSize();
  virtual void WriteSaveRecord();
  virtual void ReadSaveRecord();
  // The values of the game's own part of a record read from a file (counts,
  // links, rounds) are in range; checked with the rest of the record before
  // anything is restored. The base has none to check.
  virtual bool OwnValuesValid(const uint8_t* record, size_t size);
  // Why the game cannot be saved as it stands (a pile holds more cards
  // than its record keeps), or null when it can.
  virtual const char* SaveRefusal();
  // No card has a history entry and the deal is fresh.
  virtual int32_t IsUnplayed();
  // A score carried from earlier deals of the same game (an arcade game's
  // total after its first round): leaving it loses something even before
  // a card of the new deal moves.
  virtual bool HasRunningTotal() const { return false; }
  // A new deal: the deal script goes, every card stops, the room script
  // goes to its set-up state. Never overridden.
  void RestartGame();
  virtual void RefreshPiles();
  virtual int32_t GetScore();
  // GetScore as "%d".
  void FormatScore(char* buffer, size_t size);
  // Hands the standings to their opener (the standings part); record 1
  // records the game as played.
  void ShowStandings(int32_t record);
  virtual void Redeal();
  virtual void SlideRow(int32_t direction, int32_t row);
  virtual void DoFrame();
  // When DoFrame next acts (the room asks whenever it runs DoFrame).
  virtual void NoteDue(kivDue& due) const;
  virtual void SeatsApplied();
  virtual int32_t GetFinalScore();
  virtual void EndRound();
  virtual void ShowEuchreDialog(int32_t kind);
  virtual void EndBidding(int32_t kind);
  virtual void DealExtraCard(SolHand* pile, kivScript* script);
  virtual int32_t GetComputerScore();
  virtual void BeforeStockReset();
  virtual void ClearSelection();
  virtual int32_t GetRoundScore();

  // --- The table's hooks into the room ---
  void SetScriptState(SolScriptState state, int32_t ticks = 0) override;
  void EnableMenuItem(int32_t command, int32_t enabled) override;
  void PlaySound(int32_t number) override;
  // The first stock deal of an arcade round (SolArcadeDisplay.h).
  void StartCountdown() override;

  // --- Shared bodies games put in their slots ---
  // (BeforeDeal) the running deal ends at once, nothing dealt.
  void SkipDeal();
  // (AfterDeal) startTick = now.
  void StartClock();
  // (AfterDeal) the stock is drawn, then the clock starts.
  void ShowStockAndStartClock();
  // (AfterDeal) dealing ends, the stock is drawn, the clock starts.
  void EndDealAndStartClock();
  // (IsWon) the foundations hold 52, or 104, cards.
  int32_t IsWonOneDeck();
  int32_t IsWonTwoDecks();

  // --- Non-virtual operations ---
  // Every card gathered and hidden, the deal index at the last card, the
  // move counter 0, then the deck's shuffle (and the shuffle hook).
  void GatherAndShuffle();
  // Games with a stock: the stock made once, given the player's card back,
  // placed at the game's spot with its count and draw count, hidden.
  void PlaceStock();
  // One card of the deal from the deck's top to the pile; the deal script
  // is woken when the card has arrived.
  void DealCardToPile(SolHand* pile, kivScript* dealScript);
  // The rest of a dealt card's way, once its pile holds it: sound 4002, the
  // flight from below the table to the pile's next-card spot (placed at once
  // without animation; the script is woken on arrival), the spot stepped,
  // the face of IsDealtFaceUp, and dealing ended when IsDealDone.
  void FlyDealtCard(SolCard* card, SolHand* pile, kivScript* dealScript);
  // The pile count of a game (-1: this one), 0 for a number outside 100-149.
  int32_t PileCountOf(int32_t game) const;
  // The seat records of the saved-game header: the player's seat (in
  // Bowling every bowler who is a person).
  void WriteSavePlayers();
  bool IsArcadeGame() const { return solgame::IsArcadeGame(gameNumber); }
  // The option word of this game in the profile's solitaire block.
  uint32_t ReadOptionWord() const;
  // Option n of this game: bit 24 + n of its option word.
  bool OptionBit(int32_t n) const;

  // --- The room ---
  // The room's script, which drives the game; a link, cleared when the
  // script goes.
  void AttachRoomScript(kivScript* script) { roomScript.Set(script); }
  kivScript* GetRoomScript() const { return roomScript.Get(); }
  SolUndoButton* GetUndoButton() const { return undoButton; }
  SolResignButton* GetResignButton() const { return resignButton; }
  BoardCharacter* GetPlayer(int32_t seat) const;
  SolCard* GetAutoMoveCard() const { return autoMoveCard; }
  SolHand* GetAutoMoveTarget() const { return autoMoveTarget; }

  static void SetShuffleHook(ShuffleHook hook);
  static void SetStandingsOpener(StandingsOpener opener);

  // The standings dialog (its part sets and clears it).
  kivObject* standingsDialog = nullptr;
  // The deal has been counted in the statistics (SolStandings.h).
  int32_t standingsRecorded = 0;
  int32_t freshDeal = 0;
  int32_t startTick = 0;
  int32_t endTick = 0;
  int32_t savedElapsed = 0;
  // Arcade display (its part draws it).
  kivView* roundView = nullptr;
  kivProp* tensDigit = nullptr;
  kivProp* unitsDigit = nullptr;
  kivProp* tenthsDigit = nullptr;
  int32_t secondsLeft = 0;
  int32_t round = 1;
  int32_t totalScore = 0;
  kivView* arcadeFrame = nullptr;
  std::array<kivProp*, 6> scoreDigits{};
  kivProp* minusSign = nullptr;
  std::array<int32_t, 3> arcadeCounters{};

 protected:
  // The room the game is played in, or null.
  BoardRoom* Room() const;
  int32_t CurrentTick() const;
  void ShowButtons();
  void SetMenusForGame();
  // The stock, or null; made by PlaceStock.
  std::unique_ptr<Stock> stockHolder;
  std::unique_ptr<Solitaire_Deck> deckHolder;

 private:
  // A bowler's seat: the person signed in at that place, else empty.
  void MakeBowlerSeat(int32_t seat);

  std::array<std::unique_ptr<BoardCharacter>, solfw::kSeats> players;
  SolCard* autoMoveCard = nullptr;
  SolHand* autoMoveTarget = nullptr;
  SolUndoButton* undoButton = nullptr;      // Owned<SolUndoButton>
  SolResignButton* resignButton = nullptr;  // Owned<SolResignButton>
  kivScriptLink roomScript;
};

// The current solitaire game, or null.
Solitaire_Game* CurrentSolGame();
