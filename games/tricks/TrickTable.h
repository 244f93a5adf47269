// The pictures of a four-seat trick table that Hearts and Spades share:
// the deck's 52 card actors, and for each seat its character (a person's
// portrait or a computer character), the text under its name plate, the
// side of the table it is drawn on, its trick place and where its hand
// fans out. The game derives from it and tells it what the plain state
// holds (which cards a hand has, whose cards show their faces, the rank
// order); the table lays the hands out, deals the cards one by one, sends
// played cards to their trick places and gathers a trick to its winner.
//
// Main thread only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/kiv/kivObject.h"
#include "games/tricks/CardList.h"
#include "games/tricks/TrickCardActor.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickState.h"
#include "games/tricks/TrickTableLayout.h"

class BoardCharacter;
class Game;
class Random;
class kivScript;
class kivText;
class kivView;

// The text under a seat's name plate, in the table label font (light
// with a dark outline, so it reads over any felt): at the top and the
// bottom a box `width` wide centred under the plate, `offsetY` below the
// plate's top; at the left and the right a box two lines high from the
// felt's edge to the middle of the seat's hand (the text wraps there; the
// side hands show their backs), so it stays on the felt whatever the
// window's size.
struct TrickLabelStyle {
  int32_t width = 124;
  int32_t offsetY = 27;
};

class TrickTable : public kivObject {
 public:
  static constexpr int32_t kPlayedPriority = 100;
  // The bottom seat's hand overlaps its own figure (the player's portrait
  // stands where the fan ends); its cards draw above the seated figures
  // (priorities 110-112) so the player sees them whole.
  static constexpr int32_t kBottomHandPriority = 120;
  static constexpr int32_t kLabelFont = 24;
  static constexpr int32_t kLabelHeight = 15;
  // A side seat's label: this wide, this far in from the game area's edge
  // (the felt begins there on every table picture).
  static constexpr int32_t kSideLabelWidth = 80;
  static constexpr int32_t kFeltMargin = 28;
  static constexpr int32_t kDealSound = 4002;

  using LabelStyle = TrickLabelStyle;

  // What the table keeps of a seat's pictures.
  struct SeatView {
    BoardCharacter* character = nullptr;  // owned
    kivText* label = nullptr;             // owned: the text under the name plate
    LabelStyle labelStyle;
    int32_t side = trick::kBottom;
    int32_t trickX = 0, trickY = 0;
    int32_t originX = 0, originY = 0;
    int32_t fan = 0;
    // The next card's spot of the fan during the deal.
    int32_t nextX = 0, nextY = 0;
  };

  TrickTable();
  // Deletes the characters, the labels, the waiting notice and the deck
  // with its cards.
  ~TrickTable() override;

  // --- What every table reads of the program ---
  // The shell's game (null in tests without one).
  static Game* Shell();
  // The shell's speed value of `kind` (0 without a shell).
  static int32_t Speed(int32_t kind);
  // The application's generator (a fallback one without an application).
  static Random& AppRandom();
  // `script` goes to `state` after `ticks` (nothing without a script).
  static void Arm(kivScript* script, int32_t state, int32_t ticks);
  // The signed-in player's profile block of game `gameBlock` into `block`
  // (`size` bytes); false, and the block left as it is, without a shell.
  static bool ReadGameBlock(int32_t gameBlock, uint8_t* block, size_t size);
  // Sound `number` on the room's channel, waking `wake` when it ends (at
  // once without a sound player).
  static void PlayTableSound(int32_t number, kivScript* wake = nullptr);

  // --- What the game tells the table ---
  virtual const CardList& HandOf(int32_t seat) const = 0;
  // The seat's cards show their faces (the local player's hand).
  virtual bool ShowsFaces(int32_t seat) const = 0;
  // Hands are laid out from their first card (ascending rank order).
  virtual bool IsAscending() const = 0;
  // Where a side's character, hand and trick place lie (the Hearts and
  // Spades table's, unless the game's table differs).
  virtual const trick::SeatGeometry& SideGeometry(int32_t side) const {
    return trick::GeometryOfSide(side);
  }
  // A dealt card to this seat sounds 4002 (the signed-in user's cards).
  virtual bool SoundsDealTo(int32_t seat) const;

  // --- The deck ---
  // Makes the deck of `make`'s actors (once), one per card of `order`.
  void MakeDeck(const TrickDeck::CardMaker& make, const CardList& order = TrickDeck::FreshOrder());
  TrickDeck* GetDeck() const { return deck.get(); }
  // The actor showing `card`, or null.
  TrickCard* ActorOf(Card card) const;
  // Face-down shown cards take the player's new back; face-up shown cards
  // the new face set.
  void RedrawBacks();
  void RedrawFaces();

  // --- Seats ---
  // The character number that seats whoever comes next: a signed-in
  // person while one is left, else a computer character.
  static constexpr int32_t kNextPlayerSeat = -1;
  // Creates the seat's character (at its side's place, mirrored on the
  // right, changeable when no name is given; kNextPlayerSeat for the next
  // player) and the label under its plate once; shows the character.
  void MakeSeat(int32_t seat, int32_t characterNumber, const char* name, const char* labelText,
                int32_t labelPriority, const LabelStyle& style = LabelStyle());
  // Draws the seat on `side`: mirrored or not, moved, a computer seated
  // again as its own character so its figure faces the new way, the label
  // under the plate, the hand's origin and fan, the hand laid out (0),
  // and in a network game the seat's chat balloon beside it.
  void PlaceSeat(int32_t seat, int32_t side);
  SeatView& View(int32_t seat) { return seatViews[TrickTableState<TrickSeatState>::Clamp(seat)]; }
  const SeatView& View(int32_t seat) const {
    return seatViews[TrickTableState<TrickSeatState>::Clamp(seat)];
  }
  BoardCharacter* Character(int32_t seat) const { return View(seat).character; }
  // The name on the seat's plate ("" without a character).
  std::string NameOf(int32_t seat) const;
  void SetLabel(int32_t seat, const std::string& text);

  // --- Hands ---
  // Places the seat's cards along its fan from the origin, by the rank
  // order: ascending from the first card (priorities 1, 2, ...), else from
  // the last (the first card drawn last); the bottom seat's priorities
  // start above the figures. With `full` a short hand is
  // centred (side seats move down 5 px, the bottom seat right 9 px, per
  // card short of 13) and each card shows its face or back.
  virtual void LayOutHand(int32_t seat, int32_t full);
  void LayOutAll(int32_t full);
  // The fan's next spot back at the origin.
  void ResetNextSpot(int32_t seat);
  // No card of the deck moves any more.
  void StopCards();

  // --- Moving cards ---
  // The dealt `card` to `receiver`: from the dealer's name plate, face up
  // when the receiver's cards show faces, sound 4002 for the signed-in
  // user, to the receiver's next spot (which steps on), flying when
  // `animate` (waking `script`), else placed and `script` woken next frame.
  void DealCardTo(Card card, int32_t dealer, int32_t receiver, kivScript* script, bool animate);
  // The played card to its seat's trick place, face up, priority 100.
  void SendToTrickPlace(Card card, int32_t seat, kivScript* caller, int32_t ticks);
  // The table cards fly to the winner's character; only the card at
  // `waking` in the list, or by default the card of the seat across from
  // the winner (the longest flight), wakes `caller`; at 0 ticks all are
  // placed and `caller` is woken next frame.
  void GatherTo(const CardList& table, const int32_t (&seatOf)[trick::kSeatCount], int32_t winner,
                kivScript* caller, int32_t ticks, int32_t waking = -1);

  // --- The network set-up ---
  // Opens the "Network Game Setup" dialog once (a plane of the room, which
  // it goes with); Start hands `start` the set-up data.
  void OpenSetupDialog(const std::array<TrickSetupDialog::Seat, trick::kSeatCount>& seats,
                       int32_t skill, Random& random, TrickSetupDialog::StartHandler start,
                       const TrickSetupDialog::Look& look = TrickSetupDialog::Look(),
                       TrickSetupDialog::Choice choice = TrickSetupDialog::Choice());
  void CloseSetupDialog();
  TrickSetupDialog* GetSetupDialog() const { return setupDialog; }
  // The notice the other machines of a network game show while one sets
  // the game up: "Waiting for master to start game..." over picture 25086
  // in the middle of the table, made hidden (the text box `textHeight`
  // high), shown naming the player who sets it up, hidden by any move.
  void MakeWaitNotice(int32_t textHeight);
  void ShowWaitNotice(const std::string& acting);
  void HideWaitNotice();
  // The notice's text (null until made).
  const kivText* WaitText() const { return waitText; }
  // Applies a set-up to the seats: refused (false, nothing changed) unless
  // every table position is given once; else each seat takes its kind and
  // position, and a computer character (0-9) is seated and shown. The game
  // places the seats again afterwards.
  template <class Seat>
  bool SeatFromSetUp(TrickTableState<Seat>& t, const trick::SetUpData& data) {
    if (!trick::SetUpPositionsValid(data)) return false;
    for (int32_t i = 0; i < trick::kSeatCount; ++i) {
      const auto k = static_cast<size_t>(i);
      Seat& s = t.seats[i];
      s.kind = static_cast<int16_t>(static_cast<int8_t>(data[4 + k]));
      s.position = data[8 + k];
      SeatComputer(i, data[k]);
    }
    return true;
  }

 protected:
  // The seat's character becomes computer character `character` (0-9,
  // keeping no name) and shows; other numbers leave it as it is.
  void SeatComputer(int32_t seat, int32_t character);

  SeatView seatViews[trick::kSeatCount];
  // The open set-up dialog (the room's plane), or null.
  TrickSetupDialog* setupDialog = nullptr;
  kivText* waitText = nullptr;     // owned
  kivView* waitPicture = nullptr;  // owned
  std::unique_ptr<TrickDeck> deck;
};
