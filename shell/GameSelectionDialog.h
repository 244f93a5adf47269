// The solitaire lobby's game-selection dialog: the one-deck, two-deck or
// arcade list of solitaire games as a sheet of buttons, each starting its
// game in the solitaire room, and a Cancel button. A game whose rules are
// not part of the program yet stays listed but cannot be chosen.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "shell/LobbyTables.h"

// A game of the list: it makes its game the current solitaire game and
// enters the solitaire room.
class GotoGameButton : public kivButton {
 public:
  explicit GotoGameButton(int32_t game) : game(game) {}
  void DoClick(int32_t argument) override;
  int32_t GetGame() const { return game; }

 private:
  int32_t game;
};

// Closes the open selection dialog.
class SelectionCancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class GameSelectionDialog : public kivDialogBox {
 public:
  static constexpr int32_t kButtonPriority = 1;

  // The list `type` (0 one deck, 1 two deck, 2 arcade; anything else is
  // the one-deck list) with its background; no buttons yet.
  GameSelectionDialog(int32_t type, int32_t priority, int32_t modal);
  // Deletes the buttons; the open dialog's global forgets it.
  ~GameSelectionDialog() override;

  // One button per game of the list, then the Cancel button (all hidden).
  void Build();
  // The plane, the game buttons and the Cancel button shown.
  void ShowContents();

  int32_t GetType() const { return type; }
  int32_t GetButtonCount() const { return list.count; }
  GotoGameButton* GetButton(int32_t k) const {
    return k >= 0 && k < list.count ? buttons[k] : nullptr;
  }
  SelectionCancelButton* GetCancelButton() const { return cancel; }

  // True when the game's rules are part of the program (the solitaire
  // room says so; without it no game can be chosen).
  static bool IsPlayable(int32_t game);

 private:
  int32_t type;
  const SolitaireList& list;
  GotoGameButton* buttons[kMaxListGames] = {};
  SelectionCancelButton* cancel = nullptr;
};

// The open selection dialog, else null.
extern GameSelectionDialog* gGameSelectionDialog;
