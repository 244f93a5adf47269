// The network library's host/join dialog, shown by the waiting room when
// the command line does not say what to do: host one of the games this
// program can play for a number of people on a port, or join the game
// hosted at an address and port, as the signed-in player. OK hands the
// choice to the waiting room, Cancel (or Esc) leaves network play.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "platform/netlib/NetLibrary.h"

class NetConnectDialog;
class RoomZARN;
class kivButtonGroup;
class kivText;

// One of the dialog's buttons: OK, Cancel, fewer or more people.
class NetDialogButton : public kivButton {
 public:
  enum Action : int32_t { kOk, kCancel, kFewer, kMore };
  NetDialogButton(NetConnectDialog* dialog, Action action) : dialog(dialog), action(action) {}
  void DoClick(int32_t argument) override;

 private:
  NetConnectDialog* dialog;
  Action action;
};

// Host or Join, and the game to host.
class NetChoiceRadio : public kivRadioButton {
 public:
  NetChoiceRadio(NetConnectDialog* dialog, int32_t id, int32_t checked)
      : kivRadioButton(id, checked), dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  NetConnectDialog* dialog;
};

// A text field; a click on it makes it the one that takes the keys.
class NetField : public EditBox {
 public:
  explicit NetField(NetConnectDialog* dialog) : dialog(dialog) {}
  int32_t HandleEvent(kivEvent& event) override;

 private:
  NetConnectDialog* dialog;
};

class NetConnectDialog : public kivDialogBox {
 public:
  static constexpr int32_t kBackdrop = 25300;
  static constexpr int32_t kPortFrame = 25301;     // 78 x 23
  static constexpr int32_t kAddressFrame = 25302;  // 228 x 23
  static constexpr int32_t kRadioView = 25004;
  static constexpr int32_t kOkView = 25009, kCancelView = 25010;
  static constexpr int32_t kFewerView = 25098, kMoreView = 25099;
  enum : int32_t { kHost = 1, kJoin = 2, kFirstGame = 10 };

  // The dialog of the waiting room `room` (which gets the answer).
  explicit NetConnectDialog(RoomZARN* room);
  ~NetConnectDialog() override;
  void Build();
  void ShowContents();

  // The buttons' actions.
  void Answer(bool ok);
  void ChangePeople(int32_t delta);
  void RoleChanged();
  void Focus(NetField* field);

  // The choice the dialog shows now; false (with `error`) when it cannot
  // be used as it stands.
  bool ReadChoice(plat::NetChoice& out, std::string& error) const;
  int32_t GetPeople() const { return people; }
  bool HostChosen() const;
  NetField* GetAddressField() const { return address; }
  NetField* GetHostPortField() const { return hostPort; }
  NetField* GetJoinPortField() const { return joinPort; }
  NetDialogButton* GetOkButton() const { return ok; }
  NetDialogButton* GetCancelButton() const { return cancel; }
  NetChoiceRadio* GetJoinRadio() const { return joinRadio; }
  NetChoiceRadio* GetHostRadio() const { return hostRadio; }
  const std::vector<NetChoiceRadio*>& GetGameRadios() const { return games; }

 private:
  NetField* MakeField(const char* text, int32_t frame, int32_t x, int32_t y, int32_t maxLength);
  kivText* Label(const char* text, int32_t x, int32_t y, int32_t width);
  void ShowPeople();

  RoomZARN* room;
  int32_t people = 2;
  kivButtonGroup* roleGroup = nullptr;
  kivButtonGroup* gameGroup = nullptr;
  NetChoiceRadio* hostRadio = nullptr;
  NetChoiceRadio* joinRadio = nullptr;
  std::vector<NetChoiceRadio*> games;
  std::vector<kivFeature*> parts;  // every other part, deleted with the dialog
  kivText* peopleText = nullptr;
  NetField* hostPort = nullptr;
  NetField* address = nullptr;
  NetField* joinPort = nullptr;
  NetDialogButton* ok = nullptr;
  NetDialogButton* cancel = nullptr;
  NetDialogButton* fewer = nullptr;
  NetDialogButton* more = nullptr;
  bool answered = false;
};
