// The dialog that stands in for a room change when more people are signed
// in than the requested game seats: it names those who will play and
// offers to sign the rest out (OK, then the room change), to open the
// Players dialog instead (Players), or to stay (Cancel).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class TooManyLoginsDialog;
class kivPlane;
class kivText;

class TMLButton : public kivButton {
 public:
  enum Id : int16_t { kOk = 0, kCancel = 1, kPlayers = 2 };

  TMLButton(TooManyLoginsDialog* dialog, int16_t id) : dialog(dialog), id(id) {}
  void DoClick(int32_t argument) override;
  int16_t GetId() const { return id; }

 private:
  TooManyLoginsDialog* dialog;
  int16_t id;
};

class TooManyLoginsDialog : public kivDialogBox {
 public:
  static constexpr int32_t kBackdropView = 25166;
  static constexpr int32_t kButtonView = 25010;

  TooManyLoginsDialog(int32_t game, int32_t priority, int32_t isModal);
  // Deletes the text and the buttons.
  ~TooManyLoginsDialog() override;

  void Build();
  void ShowContents();
  // What a button does; the dialog is gone afterwards.
  void ButtonClicked(int16_t id);

  int16_t GetGame() const { return game; }
  kivText* GetMessage() const { return message; }
  TMLButton* GetButton(int16_t id) const;

  // The message naming the first `maxPeople` of the signed-in names.
  static std::string MessageFor(const std::vector<std::string>& names, int32_t maxPeople);

 private:
  int16_t game;
  kivText* message = nullptr;
  TMLButton* okButton = nullptr;
  TMLButton* cancelButton = nullptr;
  TMLButton* playersButton = nullptr;
};

// The Game's opener of the dialog for a requested game room.
kivPlane* OpenTooManyLogins(int32_t game);
