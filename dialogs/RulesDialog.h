// The Settings dialog: the options of the game whose room is showing. A
// frame common to all games (title, OK and Cancel, a "Help / Info" box) and
// one page of option controls for the current game, read from and written
// to the game's block of the signed-in player's profile. While a game is in
// progress the rule options are locked (shown, greyed, their stored value
// kept); OK stores the page, saves the profile and tells the room.
//
// The pages are registered in one table in RulesDialog.cpp: each game room
// names its page's builder, its store step and its help lookup. The
// solitaire page is in SolitairePage.cpp; the other games' pages join the
// table as their games are built (a room without a page gets the frame).
//
// At most one is open; gRulesDialog names it. Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDialogBox.h"

class Object;
class kivButtonGroup;
class kivCheckBox;
class kivEvent;
class kivGroupBox;
class kivRadioButton;
class kivListBox;
class kivRadioButton;
struct EuchrePage;
struct GoFishPage;
struct BridgePage;
struct PokerPage;
struct CrazyEightsPage;
struct CribbagePage;
struct OldMaidPage;
struct WarPage;
struct GinPage;
struct MahjongTilesPage;
struct MemoryMatchPage;
struct PinochlePage;
class kivView;

class RulesOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class RulesCancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// The hover help of the page's "Help / Info" box; never claims an event.
class RulesHelpText : public kivText {
 public:
  int32_t HandleEvent(kivEvent& event) override;
};

class RulesDialog : public kivDialogBox {
 public:
  static constexpr int32_t kPicture = 25051;
  static constexpr int32_t kMaxSolitaireOptions = 4;
  // The first bit of a solitaire game's option byte in its option word.
  static constexpr int32_t kOptionShift = 24;

  // Registers itself as the open Settings dialog.
  RulesDialog(int32_t unused, int32_t isModal);
  // Deletes every control it made.
  ~RulesDialog() override;

  void Build();
  // Shows the dialog and its two buttons.
  void Show();
  // Writes the page's values into the current game's block of the profile.
  void StoreSettings();
  // OK: store, save, tell the room, close. Cancel: close.
  void Accept();
  void Cancel();
  // The help text for the control under the event's point, or null.
  const char* HelpFor(const kivEvent& event) const;

  // --- The solitaire page (SolitairePage.cpp) ---
  // The variations of the current solitaire game: 0-4, and their labels.
  static int32_t GetSolitaireOptionCount();
  static std::string GetSolitaireOptionName(int32_t index);
  void BuildSolitairePage();
  void StoreSolitairePage(uint8_t* block) const;
  const char* SolitaireHelp(const kivEvent& event) const;

  // --- The Davivud Aveze page (MahjongPage.cpp) ---
  struct LayoutEntry {
    std::string name;
    bool userMade = false;
  };
  // The layouts the list shows (installed by the Mahjong games).
  using LayoutLister = std::vector<LayoutEntry> (*)();
  static void SetLayoutLister(LayoutLister lister);
  // What "Create" and "Remove" do (installed by the Mahjong games):
  // `create` opens the layout maker, on the layout selected in the list
  // when `fromSelected` (the right button); `remove` removes the layout of
  // that name after asking, true when it went.
  struct LayoutActions {
    void (*create)(int32_t fromSelected) = nullptr;
    bool (*remove)(const std::string& name) = nullptr;
  };
  static void SetLayoutActions(LayoutActions actions);
  // "Create": the dialog hides (kept) and the maker opens.
  void CreateLayout(int32_t fromSelected);
  // "Remove": the selected layout, when it may go, leaves the list.
  void RemoveSelectedLayout();
  // A layout just made: a user line in the list, sorted in and selected.
  void AddUserLayout(const char* name);
  kivButton* GetCreateLayoutButton() const;
  kivButton* GetRemoveLayoutButton() const;
  // The "Egyptian" choice is offered once its tiles are part of the game.
  static void SetEgyptianTilesAvailable(bool available);
  static bool EgyptianTilesDrawn();
  void BuildMahjongTilesPage();
  void StoreMahjongTilesPage(uint8_t* block) const;
  const char* MahjongTilesHelp(const kivEvent& event) const;
  // Fills and sorts the layout list: provided layouts first, then by name.
  void FillLayoutList();
  static int32_t CompareLayoutItems(Object* a, Object* b);
  // The time choices locked (or unlocked while before a game).
  void LockTimes(bool locked);
  kivListBox* GetLayoutList() const;
  void DeleteMahjongPage();
  // The Gravity Tiles page: the number of tile colours.
  void BuildGravityTilesPage();
  void StoreGravityTilesPage(uint8_t* block) const;
  const char* GravityTilesHelp(const kivEvent& event) const;
  // The Zivode Razir page: peek, pairs to win, grid and tile set.
  void BuildMemoryTilesPage();
  void StoreMemoryTilesPage(uint8_t* block) const;
  const char* MemoryTilesHelp(const kivEvent& event) const;
  // --- The Memory Match page (MemoryPage.cpp) ---
  void BuildMemoryMatchPage();
  void StoreMemoryMatchPage(uint8_t* block) const;
  const char* MemoryMatchHelp(const kivEvent& event) const;
  void DeleteMemoryMatchPage();
  // The preview shows the back of colour `colour` (0-3).
  void ShowMemoryBack(int32_t colour);
  kivView* GetMemoryBackPreview() const;
  // --- The Hearts page (HeartsPage.cpp) ---
  void BuildHeartsPage();
  void StoreHeartsPage(uint8_t* block) const;
  const char* HeartsHelpFor(const kivEvent& event) const;
  void DeleteHeartsPage();

  // --- The Spades page (SpadesPage.cpp) ---
  void BuildSpadesPage();
  void StoreSpadesPage(uint8_t* block) const;
  const char* SpadesHelpFor(const kivEvent& event) const;
  void DeleteSpadesPage();
  // --- The Euchre page (EuchrePage.cpp) ---
  void BuildEuchrePage();
  void StoreEuchrePage(uint8_t* block) const;
  const char* EuchreHelpFor(const kivEvent& event) const;
  void DeleteEuchrePage();
  // --- The Go Fish page (GoFishPage.cpp) ---
  void BuildGoFishPage();
  void StoreGoFishPage(uint8_t* block) const;
  const char* GoFishHelpFor(const kivEvent& event) const;
  void DeleteGoFishPage();
  // --- The Poker page (PokerPage.cpp) ---
  void BuildPokerPage();
  void StorePokerPage(uint8_t* block) const;
  const char* PokerHelpFor(const kivEvent& event) const;
  void DeletePokerPage();
  // --- The Bridge page (BridgePage.cpp) ---
  void BuildBridgePage();
  void StoreBridgePage(uint8_t* block) const;
  const char* BridgeHelpFor(const kivEvent& event) const;
  void DeleteBridgePage();
  // --- The Crazy Eights page (CrazyEightsPage.cpp) ---
  void BuildCrazyEightsPage();
  void StoreCrazyEightsPage(uint8_t* block) const;
  const char* CrazyEightsHelpFor(const kivEvent& event) const;
  void DeleteCrazyEightsPage();
  // --- The Cribbage page (CribbagePage.cpp) ---
  void BuildCribbagePage();
  void StoreCribbagePage(uint8_t* block) const;
  const char* CribbageHelpFor(const kivEvent& event) const;
  void DeleteCribbagePage();
  // --- The Old Maid page (OldMaidPage.cpp) ---
  void BuildOldMaidPage();
  void StoreOldMaidPage(uint8_t* block) const;
  const char* OldMaidHelpFor(const kivEvent& event) const;
  void DeleteOldMaidPage();
  // --- The War page (WarPage.cpp) ---
  void BuildWarPage();
  void StoreWarPage(uint8_t* block) const;
  const char* WarHelpFor(const kivEvent& event) const;
  void DeleteWarPage();
  // --- The Pinochle page (PinochlePage.cpp) ---
  void BuildPinochlePage();
  void StorePinochlePage(uint8_t* block) const;
  const char* PinochleHelpFor(const kivEvent& event) const;
  void DeletePinochlePage();
  // --- The Gin Rummy page (GinPage.cpp) ---
  void BuildGinPage();
  void StoreGinPage(uint8_t* block) const;
  const char* GinHelpFor(const kivEvent& event) const;
  void DeleteGinPage();

  // The room's game number (the block the dialog edits) and whether its room
  // is before its game.
  static int32_t CurrentGame();
  static bool IsPreGame();

  RulesOkayButton* okButton = nullptr;
  RulesCancelButton* cancelButton = nullptr;
  kivGroupBox* helpBox = nullptr;
  RulesHelpText* helpText = nullptr;
  // Solitaire page.
  kivGroupBox* solitaireBox = nullptr;
  kivCheckBox* solitaireOptions[kMaxSolitaireOptions] = {};
  int32_t returnedFromLayoutMaker = 0;
  // Davivud Aveze page.
  MahjongTilesPage* mahjongPage = nullptr;
  // Spades page: the Rank Order box and its two buttons.
  struct SpadesControls {
    kivGroupBox* box = nullptr;
    kivButtonGroup* group = nullptr;
    kivRadioButton* radios[2] = {};
  } spades;
  // Hearts page: the four group boxes, the leading, rank order and passing
  // radio groups with their seven buttons, and the two breaking boxes.
  struct HeartsControls {
    kivGroupBox* boxes[4] = {};
    kivButtonGroup* groups[3] = {};
    kivRadioButton* radios[7] = {};
    kivCheckBox* checks[2] = {};
  } hearts;
  // Euchre page.
  EuchrePage* euchrePage = nullptr;
  PinochlePage* pinochlePage = nullptr;
  // Go Fish page.
  GoFishPage* goFishPage = nullptr;
  // Poker page.
  PokerPage* pokerPage = nullptr;
  // Bridge page.
  BridgePage* bridgePage = nullptr;
  // Crazy Eights page.
  CrazyEightsPage* crazyEightsPage = nullptr;
  // Cribbage page.
  CribbagePage* cribbagePage = nullptr;
  // Old Maid page.
  OldMaidPage* oldMaidPage = nullptr;
  // War page.
  WarPage* warPage = nullptr;
  // Gin Rummy page.
  GinPage* ginPage = nullptr;
  // Memory Match page.
  MemoryMatchPage* memoryPage = nullptr;

 private:
  void BuildTitleAndButtons();
  void BuildPage();
  void PlaceHelpBox();
  void AddHelpBox(int32_t x, int32_t y, int32_t w, int32_t h);
  void Close();
};

extern RulesDialog* gRulesDialog;

// The opening sequence: made, built, centred and shown. Returns the dialog
// (null when none could be made).
RulesDialog* OpenRulesDialog();
// As OpenRulesDialog, except for a solitaire game without variations: the
// message "There are no settings for this Solitaire game." instead (the
// Settings tile and the Getting Started dialog's Settings button).
RulesDialog* OpenRulesDialogUnlessNoSettings();
// True in the solitaire room for a solitaire game that has no settings.
bool SolitaireGameHasNoSettings();
// Installs the opener into the menu's Settings command.
void InstallRulesDialog();
