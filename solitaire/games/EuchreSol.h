// Euchre solitaire (game 135): one hand of Euchre per deal, the player
// against the computer, on the solitaire table. The deck has 24 cards, 9 to
// Ace of four suits. The player holds five cards face up on five one-card
// piles; one card is turned up; the other eighteen form the stock, which is
// the computer's hand: the computer turns stock cards onto its play pile,
// one per lead, or one after another until it can follow the suit led or
// play trump. After the deal the player bids ("Order It Up" makes the
// turned card's suit trump and that card the computer's first; "Pass" lets
// the player name another suit; "Double Stakes" doubles the hand), then
// plays five tricks onto the trick pile. A hand scores points for one side;
// the first side to 10 wins. No undo.
//
// Suits 0 and 1 share a colour, 2 and 3 the other; the left bower (the
// Jack of trump's partner suit) belongs to trump; an Ace ranks 14.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivScript.h"
#include "solitaire/SolHand.h"
#include "solitaire/games/PileGame.h"

class SolEuchreStandingsDialog;
class SolPassTakeOrAloneDialog;
class SolPickTrumpDialog;
class kivView;

// A pile of the Euchre solitaire; only the trick pile takes a card, by the
// rules of following suit.
class EuchreSolHand : public SolHand {
 public:
  void Layout(int32_t index) override;
  bool CanAccept(SolCard* card) override;
};

// The computer's turn, a child of the room script: it turns stock cards
// onto its play pile until its turn is over.
class SolEuchreScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;
};

class EuchreSol : public PileGame {
 public:
  static constexpr int32_t kNumber = 135;
  static constexpr int32_t kHandPiles = 5;
  static constexpr int32_t kTurned = 5;
  static constexpr int32_t kComputer = 6;
  static constexpr int32_t kTrick = 7;
  static constexpr int32_t kPiles = 8;
  static constexpr int32_t kStockSize = 18;
  static constexpr int32_t kWinningPoints = 10;
  static constexpr int32_t kMarkerPriority = 1000;
  static constexpr int32_t kJack = 11;
  static constexpr int32_t kRecordSize = 1352;
  static constexpr int32_t kTrumpAt = 72;
  static constexpr int32_t kTricksAt = 74;
  static constexpr int32_t kPlayerPointsAt = 76;
  static constexpr int32_t kComputerPointsAt = 78;
  static constexpr int32_t kPlayerLeadsAt = 80;
  static constexpr int32_t kDoubleStakesAt = 84;
  static constexpr int32_t kCommonAt = 88;

  EuchreSol();
  // The dialogs and the trump marker go, then the piles.
  ~EuchreSol() override;

  // A hand: a new game first when a side has 10 or the game is over (or the
  // set-up does not follow a hand's end); no trump, the player leads.
  void ReadOptions() override;
  void BuildPiles() override;
  // While the computer has no card, the deal's end is pile 5; otherwise the
  // computer's turn is over by the rules of its turn.
  int32_t IsDealDone(SolHand* pile) override;
  // The stock shown; without trump the bid dialog opens.
  void AfterDeal() override;
  // The check after every action: tricks resolved, the computer's turn
  // started, the hand and the game ended.
  void CheckGameOver() override;
  void WriteSaveRecord() override;
  void ReadSaveRecord() override;
  bool OwnValuesValid(const uint8_t* bytes, size_t size) override;
  // A trick in progress (the computer turning its cards, or more than one
  // of them on its pile) is not saved.
  const char* SaveRefusal() override;
  int32_t IsWon() override;
  void ShowEuchreDialog(int32_t kind) override;
  void EndBidding(int32_t kind) override;
  // Deals the turned card from pile 5 to `pile` as the computer's card.
  void DealExtraCard(SolHand* pile, kivScript* script) override;
  int32_t GetComputerScore() override;

  // --- The rules as plain functions of the cards ---
  // The partner suit: the other suit of the colour.
  static int32_t PartnerSuit(int32_t suit);
  static bool IsRightBower(const SolCard* card, int32_t trump);
  static bool IsLeftBower(const SolCard* card, int32_t trump);
  // The suit a card plays as: trump for the left bower, else its own.
  static int32_t PlayedSuit(const SolCard* card, int32_t trump);
  // The player's trick card beats the computer's (P and C of the rules).
  static bool PlayerWins(const SolCard* player, const SolCard* computer, int32_t trump,
                         bool playerLed);
  // The points of a hand: positive for the player, negative for the
  // computer.
  static int32_t HandPoints(int32_t tricks, bool doubleStakes);

  // --- State ---
  int32_t GetTricksWon() const { return tricksWon; }
  int32_t GetPlayerPoints() const { return playerPoints; }
  int32_t GetComputerPoints() const { return computerPoints; }
  kivView* GetTrumpMarker() const { return trumpMarker; }
  SolPassTakeOrAloneDialog* GetBidDialog() const { return bidDialog; }
  SolPickTrumpDialog* GetTrumpDialog() const { return trumpDialog; }
  SolEuchreStandingsDialog* GetHandDialog() const { return handDialog; }
  // The hand dialog's OK: the next hand follows the one just ended.
  void StartNextHand();
  // The cards the player still holds on piles 0-4.
  int32_t CardsHeld() const;
  // The suit of the card turned up at the deal (-1 before the deal).
  int32_t GetTurnedSuit() const { return turnedSuit; }

  int16_t trumpSuit = -1;
  int32_t playerLeads = 1;
  int32_t doubleStakes = 0;

 private:
  void ResolveTrick();
  void ClearPile(int32_t index);
  void EndHand();
  void StartComputerTurn();
  bool ComputerLedUnanswered() const;

  int16_t tricksWon = 0;
  int16_t playerPoints = 0;
  int16_t computerPoints = 0;
  // The set-up deals the next hand of the game under way.
  bool nextHand = false;
  int32_t turnedSuit = -1;
  SolPassTakeOrAloneDialog* bidDialog = nullptr;
  SolPickTrumpDialog* trumpDialog = nullptr;
  SolEuchreStandingsDialog* handDialog = nullptr;
  kivView* trumpMarker = nullptr;  // Owned<kivView>
};

// The current Euchre solitaire, or null.
EuchreSol* CurrentEuchreSol();
