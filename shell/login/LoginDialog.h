// The sign-in dialog: the one dialog through which people sign in, players
// are created and deleted, a seat of the Players dialog is filled with a
// person or a computer character, and a seat's settings are changed. Three
// pages share one set of parts built once: the player page (registered
// players, name box, picture scroller, Create/Delete), the person settings
// page (the picture; a game room may add its own controls) and the computer
// page (the ten characters with preview, biography, favourite flag and
// skill level). The open dialog is `gLoginDialog`; only one is open.
//
// The profile files behind the buttons are shell/players/PlayerFiles.h;
// names typed by the player never become part of a file or folder name.
//
// Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/EditBox.h"
#include "engine/controls/kivButton.h"
#include "engine/controls/kivCheckBox.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/kiv/kivDialogBox.h"
#include "shell/UserProfile.h"
#include "shell/players/PlayerFiles.h"

class AICharPreview;
class LoginDialog;
class LoginHelpText;
class MultiPlayerDialog;
class UserScroll;
class kivButtonGroup;
class kivGroupBox;
class kivText;
class kivView;

// A line of the names list: a player with its picture (0-14), or a
// computer character (picture -2) with its skill (0-2, -1 not yet set).
class LoginListText : public kivListText {
 public:
  int32_t picture = 0;
  int32_t skill = -1;
};

class LoginOkayButton : public kivButton {
 public:
  explicit LoginOkayButton(LoginDialog* dialog) : dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  LoginDialog* dialog;
};

class LoginQuitButton : public kivButton {
 public:
  explicit LoginQuitButton(LoginDialog* dialog) : dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  LoginDialog* dialog;
};

class DeleteUserButton : public kivButton {
 public:
  explicit DeleteUserButton(LoginDialog* dialog) : dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  LoginDialog* dialog;
};

class LoginNamesListBox : public kivListBox {
 public:
  explicit LoginNamesListBox(LoginDialog* dialog) : dialog(dialog) {}
  void DoItemSelected(int32_t index) override;

 private:
  LoginDialog* dialog;
};

class LoginNameEditBox : public EditBox {
 public:
  explicit LoginNameEditBox(LoginDialog* dialog) : dialog(dialog) {}
  // After the box has taken a typed character, the list, OK and Delete
  // follow the text.
  int32_t HandleEvent(kivEvent& event) override;

 private:
  LoginDialog* dialog;
};

class LoginSkillButton : public kivRadioButton {
 public:
  LoginSkillButton(LoginDialog* dialog, int32_t id) : kivRadioButton(id), dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  LoginDialog* dialog;
};

class LoginSkillApplyCheckBox : public kivCheckBox {
 public:
  explicit LoginSkillApplyCheckBox(LoginDialog* dialog) : dialog(dialog) {}
  void DoClick(int32_t argument) override;

 private:
  LoginDialog* dialog;
};

class LoginFavoriteCheckBox : public kivCheckBox {
 public:
  explicit LoginFavoriteCheckBox(LoginDialog* dialog) : dialog(dialog) {}
  // Runs before the box toggles: the value seen is the one before the click.
  void DoClick(int32_t argument) override;

 private:
  LoginDialog* dialog;
};

class LoginDialog : public kivDialogBox {
 public:
  // SetMode values: -1, or bit 0 add, bit 1 computer, bit 2 settings.
  static constexpr int32_t kFirstSignIn = -1;
  static constexpr int32_t kAddBit = 1, kComputerBit = 2, kSettingsBit = 4;
  static constexpr int32_t kPersonSettings = 4, kComputerSettings = 6;
  static constexpr int32_t kMaxNameLength = 14;  // what the name box takes
  static constexpr int32_t kComputerListPicture = players::kComputerPicture;

  static constexpr int32_t kPlayerPageView = 25247;
  static constexpr int32_t kComputerPageView = 25246;
  static constexpr int32_t kGameSettingsView = 25164;
  static constexpr int32_t kLobbySettingsView = 25249;
  static constexpr int32_t kOpenerView = 25248;
  static constexpr int32_t kNamesFrameView = 25141;
  static constexpr int32_t kPlayerListFrameView = 25254;
  static constexpr int32_t kComputerListFrameView = 25253;
  static constexpr int32_t kNameBoxFrameView = 25258;
  static constexpr int32_t kNamePlateView = 1038;
  static constexpr int32_t kOkView = 25009;
  static constexpr int32_t kButtonView = 25010;
  static constexpr int32_t kCheckBoxView = 25003;
  static constexpr int32_t kRadioView = 25004;

  static constexpr const char* kInvalidName =
      "You must enter a name, or select a name from the list, to create or sign-in a player.";
  static constexpr const char* kTooManyPlayers =
      "There are too many players to create another.  Delete an old player in order to "
      "create a new one.";
  static constexpr const char* kDeleteQuestion =
      "Are you sure you want to delete this player, including all\nof his/her game statistics?";
  static constexpr const char* kUnusableCaption = "Damaged Players";
  static constexpr const char* kUnusableNotice =
      "These player files could not be read, so their players are not in the list:\n\n%s\n"
      "The files are left as they are.";
  static constexpr const char* kDamagedNameQuestion =
      "The profile of %s (%s) is damaged and cannot be read.  Create a new player of that "
      "name anyway?";

  // Every part null until SetMode builds them.
  LoginDialog(int32_t unused, int32_t isModal);
  // Deletes every part; clears the global pointer and the game's field.
  ~LoginDialog() override;

  // Stores the mode's flags, the backdrop and the title; builds the parts
  // on first use.
  void SetMode(int32_t mode);
  std::string GetTitle() const;
  // Hides every part, then shows the plane, OK, Cancel and the mode's page.
  void ShowPage();
  void HideAll();
  void HideSkillLevel();
  // Where a game room places its extra group on a settings or computer page.
  int32_t GetExtraOptionsX() const;
  int32_t GetExtraOptionsY() const;

  // --- The profile files behind the buttons ---
  int32_t CreatePlayer();
  int32_t SignInSelected();
  void SetPlayerPicture(const std::string& name, int32_t picture);
  int32_t DeleteSelectedPlayer();
  // Fills the list; the profile files that hold no usable player are kept
  // for the notice and for the new-name question.
  void ListPlayers();
  // Tells once per run of the program which profile files could not be
  // read (the files listed earlier in this run are not told again).
  void ReportUnusableFiles();
  void ListComputerCharacters();
  int32_t PickFreeComputer() const;
  void ApplySkillLevels();

  // --- Button actions (the controls call them) ---
  void OkayClicked();
  void QuitClicked();
  void DeleteClicked();
  void ItemSelected(int32_t index);
  void NameTyped();
  void SkillClicked(int32_t id);
  void ApplyClicked();
  void FavoriteClicked();

  // --- State ---
  int32_t IsFirstSignIn() const { return signInMode; }
  int32_t IsAdding() const { return add; }
  int32_t IsPersonPage() const { return personPage; }
  int32_t IsSettingsPage() const { return settings; }
  int32_t GetListedPlayers() const { return listedPlayers; }
  const std::string& GetNewFileName() const { return newFileName; }
  const std::string& GetFolderName() const { return folderName; }
  const std::array<uint8_t, players::kComputerCount>& GetFavorites() const { return favorites; }
  int32_t GetSelectedSkill() const;
  bool IsApplyToAllChecked() const;

  LoginOkayButton* GetOkButton() const { return okButton; }
  LoginQuitButton* GetQuitButton() const { return quitButton; }
  DeleteUserButton* GetDeleteButton() const { return deleteButton; }
  LoginNamesListBox* GetNamesList() const { return namesList; }
  LoginNameEditBox* GetNameBox() const { return nameBox; }
  UserScroll* GetScroller() const { return scroller; }
  AICharPreview* GetPreview() const { return preview; }
  kivText* GetPlateText() const { return plateText; }
  kivText* GetTextA() const { return textA; }
  kivText* GetTextB() const { return textB; }
  kivText* GetTextC() const { return textC; }
  LoginFavoriteCheckBox* GetFavoriteBox() const { return favoriteBox; }
  LoginSkillApplyCheckBox* GetApplyBox() const { return applyBox; }
  LoginSkillButton* GetSkillButton(int32_t id) const;
  kivGroupBox* GetSkillGroup() const { return skillGroup; }
  kivText* GetPieceNote() const { return pieceNote; }
  LoginHelpText* GetHelpLine() const { return helpLine; }

 private:
  void Build();
  void BuildButtons();
  void BuildTexts();
  void BuildPictureParts();
  void BuildComputerParts();
  void BuildGroups();
  void ShowPlayerPage();
  // The question before a new player is made: the usual one, or one that
  // names a damaged profile of the same name.
  std::string CreateQuestion(const std::string& name) const;
  void ShowPersonSettingsPage();
  void ShowComputerPage();
  void SelectComputerEntry(int32_t index);
  void PlacePortraitScroller(int32_t x, int32_t y);
  void Close();
  // The OK label and state.
  void SetOkLabel(const char* text, bool enabled);
  bool PieceNoteShown() const;
  bool InCribbageGame() const;
  // A filled seat of the open Players dialog carries exactly this name.
  bool SeatedName(const std::string& name) const;
  std::string SeatName() const;
  int32_t CurrentSeatIndex() const;
  int32_t CurrentSeat() const;
  void SignInPerson(const UserProfile& record, int32_t number, int32_t picture);
  void ApplyRoomSettings();
  bool RunOkayOnPlayerPage();
  LoginListText* SelectedEntry() const;
  LoginListText* AddEntry(const std::string& text, int32_t picture, int32_t skill);

  LoginOkayButton* okButton = nullptr;
  LoginQuitButton* quitButton = nullptr;
  DeleteUserButton* deleteButton = nullptr;
  LoginNamesListBox* namesList = nullptr;
  LoginNameEditBox* nameBox = nullptr;
  kivView* nameBoxFrame = nullptr;
  kivText* textA = nullptr;
  kivText* textB = nullptr;
  kivText* textC = nullptr;
  UserScroll* scroller = nullptr;
  kivGroupBox* helpGroup = nullptr;
  LoginHelpText* helpLine = nullptr;
  kivGroupBox* separator1 = nullptr;
  kivGroupBox* separator2 = nullptr;
  AICharPreview* preview = nullptr;
  kivView* namePlate = nullptr;
  kivText* plateText = nullptr;
  kivGroupBox* skillGroup = nullptr;
  kivButtonGroup* skillButtons = nullptr;
  LoginSkillButton* skill[3] = {};
  LoginSkillApplyCheckBox* applyBox = nullptr;
  LoginFavoriteCheckBox* favoriteBox = nullptr;
  kivText* favoriteNote = nullptr;
  kivText* pieceNote = nullptr;

  int32_t signInMode = 0;
  int32_t add = 0;
  int32_t personPage = 1;
  int32_t settings = 0;
  int32_t listedPlayers = 0;
  std::string newFileName;
  std::string folderName;
  UserProfile profileBuffer;
  int8_t cabinSeason = 0;
  std::array<uint8_t, players::kComputerCount> favorites{};
  std::string lastSignInName;
  std::vector<players::UnusablePlayerFile> unusableFiles;
};

// The open sign-in dialog, or null.
extern LoginDialog* gLoginDialog;

// Opens the sign-in dialog in first sign-in mode (the lobbies' seam): the
// open one when there is one.
kivPlane* OpenFirstSignIn(int32_t room);
