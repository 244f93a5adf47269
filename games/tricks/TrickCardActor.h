// The card pictures of the Hearts and Spades tables: `TrickCard`, the card
// actor a player drags or right-clicks (each game derives its own with its
// event handling), and `TrickDeck`, the 52 actors with their own Random.
// An actor shows the card its code names; the deal recodes the actors to
// the deck order the deal move carries, so actor i always shows deck card i.
//
// The actor's move ticks double as its animation switch: every move sets
// them from the game speed first, and 0 places the card at once instead of
// giving it a motion.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/kiv/kivActor.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickCard.h"
#include "shell/cards/Deck.h"

class kivEvent;
class kivScript;

class TrickCard : public kivActor {
 public:
  // A dragged card rises above the player's own fan (which lies above the
  // seated figures).
  static constexpr int32_t kDragPriority = 200;

  TrickCard() = default;
  ~TrickCard() override = default;

  // The mouse on a card of the local player: a mouse-down on the card is
  // claimed; when the card may take the mouse (MayTakeMouse), a right click
  // calls RightClicked, a left button drags the card (DragStarts first),
  // and letting it go over the card calls Dropped (with whether it lies in
  // the table's centre), while letting it go with the pointer off it puts
  // it back (PutBack). While the card may not take the mouse a drag under
  // way ends, the card put back.
  int32_t HandleEvent(kivEvent& event) override;

  Card GetCard() const { return Card::Of(rank, suit); }
  void SetCard(Card card);
  int16_t GetRank() const { return rank; }
  int16_t GetSuit() const { return suit; }

  // The face (the player's face set; suits in the set's order spades,
  // clubs, diamonds, hearts; the ace as rank 1) or the player's back, at
  // cel 0, shown.
  void ShowFace();
  void ShowBack();
  int32_t IsFaceUp() const { return faceUp; }

  // The drag of one card at a time: the grip inside the card, the spot and
  // priority it returns to. BeginDrag raises it to `priority`.
  void BeginDrag(const kivEvent& event, int32_t priority);
  void FollowDrag(const kivEvent& event);
  // Back to the spot and priority from before the drag; the drag ends.
  void ReturnFromDrag();
  void EndDrag() { dragging = 0; }
  int32_t IsDragging() const { return dragging; }

  // Sends the card to (x, y): with move ticks a straight motion that wakes
  // `caller` on arrival; without, placed there and `caller` woken at the
  // next frame. Null caller: nobody is woken.
  void MoveCardTo(int32_t x, int32_t y, kivScript* caller, int32_t ticks);

  // The seat whose hand, tray or trick place holds the card; -1 none.
  int32_t seat = -1;
  // Scratch mark of a computer player's decision (Hearts' pass marks,
  // Spades' trick plan); 0 at creation.
  int16_t mark = 0;

 protected:
  // What a game's card does with the mouse (nothing here).
  virtual bool MayTakeMouse() const { return false; }
  virtual void RightClicked() {}
  // A drag with the left button begins (the card not yet raised).
  virtual void DragStarts() {}
  // Released (`event`) over the card with the drag still on: the game
  // plays the card (EndDrag) or puts it back (PutBack).
  virtual void Dropped(const kivEvent& event, bool inTrickArea) {
    (void)event;
    (void)inTrickArea;
    PutBack();
  }
  // The drag ends with the card back where it was taken from.
  virtual void PutBack() { ReturnFromDrag(); }
  // The card's suit in the face set's order (spades, clubs, diamonds,
  // hearts); the 52-card games number theirs 1 diamonds to 4 spades.
  virtual int32_t FaceSetSuit() const;

  int16_t rank = -1;
  int16_t suit = -1;
  int32_t dragging = 0;
  int32_t faceUp = 0;
};

// The face picture of a trick card: face set + 13 x s + r - 1, s the suit
// in the face set's order (diamonds 2, clubs 1, hearts 3, spades 0), r the
// rank with the ace as 1.
int32_t TrickCardFaceView(int32_t faceSet, Card card);

class TrickDeck : public Deck {
 public:
  using CardMaker = std::function<TrickCard*()>;

  // One actor per card of `order` (actor i shows order.At(i)): by default
  // the 52 cards, suits 1 to 4 and in each ranks 2 to 14, each new card put
  // at the front (index 0 the ace of spades, 51 the two of diamonds). Each
  // is initialised on the current room's plane and hidden; the next card
  // is the last; the Random is seeded with the current time in seconds.
  explicit TrickDeck(const CardMaker& make, const CardList& order = FreshOrder());
  // Deletes every card.
  ~TrickDeck() override;

  TrickCard* CardAt(int32_t index) const;
  // The actor that now shows `card`, or null.
  TrickCard* Find(Card card) const;
  // The codes of the actors in list order.
  CardList Order() const;
  // Actor i takes the code order.At(i).
  void Recode(const CardList& order);
  // Every card: hidden, no seat, no motion.
  void HideAll();
  void ForEach(const std::function<void(TrickCard&)>& visit) const;

  // The deck's order as a fresh deck has it (index 0 the ace of spades).
  static CardList FreshOrder();
};
