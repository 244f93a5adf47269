// The main lobby (room 9000), the room the program opens in. It makes sure
// somebody is signed in (the sign-in dialog opens otherwise), honours the
// start-up requests to sign the last player in again or to go straight on
// to network play, and offers two big buttons: the card games (the
// solitaire lobby) and the Mahjong games.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "shell/BoardRoom.h"

class kivView;

// One of the lobby's two big buttons.
class GameButton : public kivButton {
 public:
  static constexpr int32_t kSolitaireTarget = 0;
  static constexpr int32_t kMahjongTarget = 14;

  explicit GameButton(int32_t target) : target(target) {}
  // The solitaire lobby (target 0) or the Mahjong selection (target 14).
  void DoClick(int32_t argument) override;
  int32_t GetTarget() const { return target; }

 private:
  int32_t target;
};

class Room0 : public BoardRoom {
 public:
  static constexpr int32_t kButtonCount = 2;
  static constexpr int32_t kButtonPriority = 1;
  static constexpr int32_t kTitlePriority = 100;

  // Ends a network session that is still there, forgets the sign-in
  // dialog of the room before, and takes the lobby's backdrop.
  Room0();
  ~Room0() override;

  // The menu bar, the start-up requests, then the buttons when somebody is
  // signed in (or signing in), else the sign-in dialog.
  void Init() override;
  // Signs in the player the settings name as the last one ("LastLogin"),
  // from that player's profile file: 1 when a player was signed in. A file
  // that is short or damaged counts as no player.
  int32_t SignInLastUser();

  GameButton* GetButton(int32_t i) const {
    return i >= 0 && i < kButtonCount ? buttons[i] : nullptr;
  }
  kivView* GetTitle() const { return title; }

 private:
  void MakeButtons();

  GameButton* buttons[kButtonCount] = {};
  kivView* title = nullptr;
};
