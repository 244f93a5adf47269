// The Players dialog: one line per seat of the current game (or of the
// lobby's signed-in players) showing who sits there, with Settings,
// Add/Replace and Clear buttons per line. Add/Replace and Settings open the
// sign-in dialog for that seat; OK commits the seats, the host change and
// the skill levels and saves the profile; Cancel discards. The records are
// the room's eight seat records; the dialog only points at them. The open
// dialog is `gMultiPlayerDialog`.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"

class MultiPlayerBox;
class MultiPlayerDialog;
class kivText;

class MultiOkayButton : public kivButton {
 public:
  explicit MultiOkayButton(MultiPlayerDialog* dialog) : dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  MultiPlayerDialog* dialog;
};

class MultiCancelButton : public kivButton {
 public:
  explicit MultiCancelButton(MultiPlayerDialog* dialog) : dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  MultiPlayerDialog* dialog;
};

class MultiPlayerDialog : public kivDialogBox {
 public:
  static constexpr int32_t kLines = 8;
  static constexpr int32_t kBackdropView = 25248;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kButtonView = 25010;
  static constexpr int32_t kLineWidth = 221, kLineHeight = 78;
  static constexpr uint8_t kComputerPicture = 254;
  static constexpr int32_t kNoRoom = -1;

  // Lines and records empty, no current seat, the room's player counts.
  MultiPlayerDialog(int32_t returnFlag, int32_t unused, int32_t isModal);
  // Deletes the lines, buttons and notes; tells a game room it closed.
  ~MultiPlayerDialog() override;

  void Build();
  void BuildControls();
  void PlaceSeatBoxes();
  void LoadSeats();
  // Shows the plane, the buttons, the notes and every line at rest.
  void ShowSeats();
  void ShowSeat(int32_t line);
  // Picture -2 puts a computer character into the line.
  void SetSeat(int32_t line, const std::string& name, int32_t picture);
  void ClearSeat(int32_t line);
  int32_t GetSeatIndex(int32_t line) const;

  // The OK and Cancel actions.
  void Commit();
  void Discard();

  // --- Lines (MultiPlayerBox calls these) ---
  void SelectLine(int32_t line);
  void UnselectLine(int32_t line);
  // The buttons of a line as a click would find them, whether or not the
  // line is the current seat (so a working button never looks disabled):
  // Settings for a filled seat, Add or Replace where the seat may change
  // now, Clear (else hidden) where the seat may be emptied before a game.
  void ShowLineButtons(int32_t line);
  void ShowEveryLinesButtons();
  // Makes `line` the current seat (a button of its line was clicked).
  void MakeCurrent(int32_t line);
  void SettingsClicked();
  void AddReplaceClicked();
  void ClearClicked();

  // --- State ---
  int32_t FilledSeats() const;
  bool HasFilledSeat(const std::string& name) const;
  SignedInPlayer* GetRecord(int32_t line) const;
  MultiPlayerBox* GetLine(int32_t line) const;
  int32_t GetCurrentSeat() const { return currentSeat; }
  void SetCurrentSeat(int32_t line) { currentSeat = line; }
  int32_t GetSeatCount() const { return seatCount; }
  int32_t GetFewestOccupied() const { return fewestOccupied; }
  int32_t GetMostLocalPeople() const { return mostLocalPeople; }
  int32_t IsInGameRoom() const { return inGameRoom; }
  int32_t GetRoomNumber() const { return roomNumber; }
  void SetPendingRoom(int32_t room) { pendingRoom = room; }
  int32_t GetPendingRoom() const { return pendingRoom; }
  const std::string& GetHostName() const { return hostName; }
  void SetHostName(const std::string& name) { hostName = name; }
  void SetHostProfile(const UserProfile& record) { hostProfile = record; }
  const UserProfile& GetHostProfile() const { return hostProfile; }
  std::array<uint8_t, 10>& GetSkillCopy() { return skillCopy; }
  kivText* GetNotes() const { return notes; }
  MultiOkayButton* GetOkButton() const { return okButton; }
  MultiCancelButton* GetCancelButton() const { return cancelButton; }
  bool IsPreGame() const;

  // Run after OK or Cancel has closed the dialog (a dialog above the shell
  // that opened it shows itself again); null: nothing.
  using ClosedHook = void (*)();
  static void SetClosedHook(ClosedHook hook);

 private:
  void Finish();
  std::string NotesText() const;
  void OrderRecords();
  bool LobbyLike() const;

  MultiOkayButton* okButton = nullptr;
  MultiCancelButton* cancelButton = nullptr;
  MultiPlayerBox* lines[kLines] = {};
  SignedInPlayer* records[kLines] = {};
  kivText* notes = nullptr;
  UserProfile hostProfile;
  int32_t inGameRoom = 0;
  int32_t returnFlag = 0;
  int32_t currentSeat = -1;
  int32_t seatCount = 0, fewestOccupied = 0, mostLocalPeople = 0;
  int32_t pendingRoom = kNoRoom;
  std::string hostName;
  std::array<uint8_t, 10> skillCopy{};
  int32_t roomNumber = -1;
  // Outside a game room the dialog works on these records.
  SignedInPlayer ownRecords[kLines];
};

// The open Players dialog, or null.
extern MultiPlayerDialog* gMultiPlayerDialog;

// Opens the Players dialog (the one opener used from everywhere).
void OpenPlayersDialog();
