// The solitaire lobby (room 9014): three buttons open the list of the
// one-deck, two-deck or arcade solitaire games (the game-selection
// dialog), a fourth returns to the main lobby. Nobody signed in: the
// sign-in dialog opens instead.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "shell/BoardRoom.h"
#include "shell/LobbyTables.h"

class GameTypeButton : public kivButton {
 public:
  enum Id : int32_t { kOneDeck = 0, kTwoDeck = 1, kArcade = 2, kBack = 3 };

  explicit GameTypeButton(int32_t id) : id(id) {}
  // Back: the main lobby. The others: the game-selection dialog of that
  // list, unless one is open.
  void DoClick(int32_t argument) override;
  int32_t GetId() const { return id; }

 private:
  int32_t id;
};

class Room0Sol : public BoardRoom {
 public:
  static constexpr int32_t kButtonPriority = 1;

  // Forgets the sign-in dialog of the room before; the lobby's backdrop.
  Room0Sol();
  // The buttons, and an open game-selection dialog.
  ~Room0Sol() override;

  // The menu bar; then the sign-in dialog when nobody is signed in, else
  // the four buttons.
  void Init() override;

  GameTypeButton* GetButton(int32_t i) const {
    return i >= 0 && i < kGameTypeButtons ? buttons[i] : nullptr;
  }

 private:
  void MakeButtons();

  GameTypeButton* buttons[kGameTypeButtons] = {};
};
