// One pile of a solitaire game: a tableau column, a foundation, a waste
// pile, a pile the stock feeds or a reserve cell. A pile is data: its kind,
// spot, fan, capacity and rule codes are plain numbers that Layout sets for
// its index, and the shared operations here interpret them. Each game's
// pile class overrides only what its game does differently.
//
// The cards belong to the deck; a pile only lists them. Main thread only.
#pragma once
#include <cstdint>

#include "shell/cards/Hand.h"

class SolCard;
class kivView;

class SolHand : public Hand {
 public:
  enum Kind : int32_t {
    kTableau = 0,
    kFoundation = 1,
    kWaste = 2,
    kStockFed = 3,
    kReserve = 4,
  };
  enum BuildRule : int32_t {
    kBuildNone = 0,
    kBuildUp = 1,
    kBuildDown = 2,
    kBuildUpOrDown = 3,
    kBuildUpSuit = 4,
    kBuildDownSuit = 5,
    kBuildUpOtherColour = 6,
    kBuildDownOtherColour = 7,
    kBuildDownOtherSuit = 8,
    kBuildUpOrDownOtherColour = 9,
    kBuildAny = 10,
  };
  enum EmptyRule : int32_t {
    kEmptyNone = 0,
    kEmptyAce = 1,
    kEmptyKing = 2,
    kEmptyBase = 3,
    kEmptyAny = 4
  };
  enum RunRule : int32_t {
    kRunTopOnly = 0,
    kRunWholeSequence = 1,
    kRunAnyFitting = 2,
    kRunAnyCard = 3
  };
  enum LeaveRule : int32_t { kLeaveAnywhere = 0, kLeaveToFoundations = 1, kLeaveNever = 2 };

  static constexpr int32_t kOutlineView = 27759;
  // Cels of the outline: what an empty pile takes.
  enum OutlineCel : int32_t {
    kOutlineAnyCard = 0,
    kOutlineWaste = 1,
    kOutlineAce = 2,
    kOutlineKing = 3,
    kOutlineFromStock = 4,
    kOutlineStaysEmpty = 5,
    kOutlineReserve = 6,
    kOutlineBaseToCome = 7,
    kOutlineTwo = 8,  // 8-18: a 2 .. a queen
    kOutlineDiscard = 19,
    kOutlineCels = 20,
  };
  static constexpr int32_t kStackSmall = 27631;   // 2-5 cards
  static constexpr int32_t kStackMedium = 27630;  // 6-10 cards
  static constexpr int32_t kStackLarge = 27629;   // more than 10
  static constexpr int32_t kAltStackSmall = 27756;
  static constexpr int32_t kAltStackMedium = 27755;
  static constexpr int32_t kAltStackLarge = 27754;

  // Spread 1, rank step 1, everything else 0.
  SolHand();
  // Hides and deletes the views; the cards forget this pile.
  ~SolHand() override;
  SolHand(const SolHand&) = delete;
  SolHand& operator=(const SolHand&) = delete;

  // Lays pile `index` of the game out; the base does nothing.
  virtual void Layout(int32_t index);
  virtual void FinishLayout(int32_t withStackView, int32_t withOutline);
  virtual bool CanAccept(SolCard* card);
  // Redraws a stacked pile as if it held `count` cards (-1: all of them).
  virtual void UpdateStackImage(int32_t count);
  virtual void AddCard(SolCard* card);
  virtual void RemoveCard(SolCard* card);
  virtual void StepForward();
  virtual void StepBack();
  // The card count + 5.
  virtual int32_t NextCardPriority();
  // First free spot of a pile with fixed spots; the base has none (-1, -1).
  virtual void GetFreeSpot(int32_t& x, int32_t& y);
  virtual void LinkCoveredCards(SolCard* card);
  virtual int32_t GetSpotPriority(SolCard* card);

  bool IsMovableRun(SolCard* card);
  bool FitsBuildingRule(SolCard* lower, SolCard* upper) const;
  bool IsRankUp(SolCard* lower, SolCard* upper) const;
  bool IsRankDown(SolCard* lower, SolCard* upper) const;
  SolCard* GetTopCard() const;
  SolCard* CardAt(int32_t index) const;

  // Puts the next-card spot on the home spot and zeroes the face-down
  // deal counter (a new deal).
  void ResetForDeal();
  // Empties the pile without touching its cards (they are gathered).
  void Empty();
  int32_t GetFaceDownDeal() const { return faceDownDeal; }
  int32_t GetFaceUpDeal() const { return faceUpDeal; }
  int32_t GetFaceDownDealt() const { return faceDownDealt; }
  void SetDealCounts(int32_t down, int32_t up) { faceDownDeal = down, faceUpDeal = up; }
  void SetFaceDownDealt(int32_t n) { faceDownDealt = n; }
  kivView* GetStackView() const { return stackView; }
  kivView* GetOutlineView() const { return outlineView; }
  // The cel the outline shows: by the pile's kind in the current game, and
  // for tableau piles and foundations by the card an empty one takes (an
  // ace, a king, the base rank, any card, none).
  int32_t OutlineCel() const;
  // Shows the outline's cel anew (the base rank may have been dealt).
  void RefreshOutline();
  // The priority of the pile's thickness picture and outline: under the
  // cards, over the table (a game with a board under its piles lifts them
  // over the board).
  virtual int32_t PicturePriority() const;

  int32_t wraps = 0;
  int32_t capacity = 0;
  int32_t buildRule = 0;
  int32_t rankStep = 1;
  int32_t emptyRule = 0;
  int32_t baseRank = 0;
  int32_t runRule = 0;
  int32_t homeX = 0, homeY = 0;
  int32_t leaveRule = 0;

 protected:
  // Appends a card as this pile's, at the next-card spot, face up, and
  // steps the spot on a spread pile.
  void PlaceOnTop(SolCard* card);
  // Takes a card out of the list, stepping the spot back on a spread pile.
  void TakeOut(SolCard* card);
  void AddCardNormally(SolCard* card);
  void AddCardUndoing(SolCard* card);
  void ShowStackPicture(int32_t n);

  // The cel that names what an empty pile starts with, by its empty rule
  // (`otherwise` for a rule that names none).
  int32_t StartCel(int32_t otherwise) const;

  kivView* stackView = nullptr;    // Owned<kivView>
  kivView* outlineView = nullptr;  // Owned<kivView>
};

// The two cards have the same suit.
bool IsSameSuit(SolCard* a, SolCard* b);
// The two cards belong to different colours.
bool IsOtherColour(SolCard* a, SolCard* b);
