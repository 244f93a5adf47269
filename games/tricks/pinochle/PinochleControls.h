// The controls through which the person takes part in a Pinochle hand: the
// bidding dialog of the auction games ("Add 10", "Reset", "Bid", "Pass"),
// the trump dialog of the bid winner, the meld panel on the table (laying
// melds down from the selected cards with "Add" and "Done", the two-hand
// "Done", and the review of everybody's meld with "OK", its tiles telling
// each meld's points under the pointer), the dix question, and the team
// score board in the table's corner. Each control ends by handing the
// person's choice to the game, which makes it the same move a computer's
// decision becomes.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivView.h"
#include "games/tricks/pinochle/PinochleState.h"

class PinochleGame;
class kivText;

// A button that calls back its dialog with its role.
class PinRoleButton : public kivButton {
 public:
  using Handler = void (*)(kivPlane* dialog, int32_t role);
  PinRoleButton(int32_t role, Handler handler) : role(role), handler(handler) {}
  void DoClick(int32_t argument) override;

 private:
  int32_t role;
  Handler handler;
};

class PinBidDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25199;
  static constexpr int32_t kX = 195, kY = 155;
  enum Role : int32_t { kAdd10 = 0, kReset = 1, kBid = 2, kPass = 3 };

  PinBidDialog();
  ~PinBidDialog() override;
  // Made for the current player (his proposed bid the high bid + 10),
  // built, moved and shown.
  static PinBidDialog* Open(PinochleGame& game);
  void HideDialog() { Dispose(); }
  void Click(int32_t role);
  int16_t Proposed() const { return proposed; }

  std::array<PinRoleButton*, 4> buttons{};
  kivText* label = nullptr;
  kivText* value = nullptr;

 private:
  void Build(const PinochleGame& game);
  void ShowValue();
  int16_t proposed = 0;
  int16_t high = 0;
};

class PinTrumpDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 27685;
  static constexpr int32_t kX = 235, kY = 30;

  PinTrumpDialog();
  ~PinTrumpDialog() override;
  static PinTrumpDialog* Open(PinochleGame& game);
  // The suit chosen (1-4): refused in Double Pack without its marriage.
  void Choose(int32_t suit);

  std::array<PinRoleButton*, 4> buttons{};  // by suit - 1
  kivText* prompt = nullptr;
};

// One tile of the meld panel: the meld's picture, its suit and its count.
class PinMeldTile : public kivView {
 public:
  int32_t HandleEvent(kivEvent& event) override;
  int32_t entry = -1;
  kivView* suitMark = nullptr;   // owned
  kivView* countMark = nullptr;  // owned
  ~PinMeldTile() override;
};

class PinMeldPanel : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25312;
  static constexpr int32_t kTileView = 25311;
  static constexpr int32_t kX = 188, kY = 125;
  static constexpr int32_t kTiles = pinochle::kMeldEntries;
  enum Role : int32_t { kAdd = 0, kDone = 1, kOk = 2, kTwoHandDone = 3 };

  PinMeldPanel();
  ~PinMeldPanel() override;
  static PinMeldPanel* Make(PinochleGame& game);
  // The person lays his meld down (two-hand: one meld, then Done).
  void OpenForEntry(int32_t player);
  // Everybody has melded: the meld of `player` shown, OK closes.
  void OpenReview(int32_t player);
  void HidePanel();
  void Click(int32_t role);
  // The tiles of the player's meld list and the caption.
  void ShowPlayerMeld(int32_t player);
  // The pointer is over a tile (-1 none): its description.
  void Describe(int32_t entry);
  bool IsReviewing() const;
  // The pointer over no tile, on the panel or off it, empties the score
  // text and puts out the reviewed meld's lit cards.
  int32_t HandleEvent(kivEvent& event) override;

  std::array<PinRoleButton*, 4> buttons{};
  std::array<PinMeldTile*, kTiles> tiles{};
  kivText* titleText = nullptr;
  kivText* instruction = nullptr;
  kivText* scoreText = nullptr;

 private:
  void Build();
  bool PointsAtTile(const kivEvent& event) const;
  int32_t shownPlayer = -1;
  // The entry whose description shows (-1 none).
  int32_t describedEntry = -1;
};

// The text of a meld entry ("Double-Pinochle.  300 points!").
std::string DescribeMeld(const pinochle::MeldEntry& entry);

class PinDixPanel : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25315;
  static constexpr int32_t kX = 170, kY = 190;

  PinDixPanel();
  ~PinDixPanel() override;
  static PinDixPanel* Make(PinochleGame& game);
  void Ask();
  void HidePanel();
  void Answer(bool trade);

  PinRoleButton* yes = nullptr;
  PinRoleButton* no = nullptr;
  kivText* question = nullptr;
};

// The team games' scores in the table's corner: each side's names and
// total.
class PinScoreBoard : public kivView {
 public:
  static constexpr int32_t kView = 25314;
  static constexpr int32_t kX = 3, kY = 3;
  ~PinScoreBoard() override;
  void Init() override;
  void ShowScores(const PinochleGame& game);
  void HideBoard();

  std::array<kivText*, 2> names{};   // owned
  std::array<kivText*, 2> scores{};  // owned
};
