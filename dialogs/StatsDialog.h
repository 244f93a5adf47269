// The Statistics dialog: the game statistics every player's profile keeps,
// for any player with a profile file, one tab per game family (solitaire
// and the Mahjong games) and ten text lines. Clear only marks a pending
// clear of one game's statistics for the selected player; OK carries the
// pending clears out in the players' files (and in the signed-in profile),
// Cancel drops them.
//
// At most one is open; gStatsDialog names it. Main thread only.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/controls/kivListBox.h"
#include "engine/controls/kivListText.h"
#include "engine/controls/kivTab.h"
#include "engine/kiv/kivDialogBox.h"
#include "shell/RoomNumbers.h"

class Game;
class UserProfile;
class kivGroupBox;
class kivTabGroup;
class kivText;

class StatsOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class StatsCancelButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class StatsClearButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

// A player's line: the name, the picture byte and a pending-clear flag per
// game 0-17.
class PlayerListText : public kivListText {
 public:
  PlayerListText(const std::string& name, uint8_t picture);
  std::string name;
  uint8_t picture;
  std::array<int32_t, kGameCount> pendingClear{};
};

class PlayerListBox : public kivListBox {
 public:
  // Fills the lines with the selected player's statistics.
  void DoItemSelected(int32_t index) override;
};

// A tab whose id is a game id: 0 solitaire, 14 the Mahjong games.
class StatsTab : public kivTab {
 public:
  StatsTab(int32_t gameId);
  // Builds the lines for this tab before it becomes the selected one.
  void DoClick(int32_t argument) override;
  // Selected, its row comes to the front: the dialog's name follows.
  void Check() override;
};

// Where a tab of the Statistics dialog stands (plane-local), its picture
// and label.
struct StatsTabPlace {
  int32_t id, view, x, y, width;
  std::string label;
};

class StatsDialog : public kivDialogBox {
 public:
  // The dialog's picture: two rows of tabs over the page.
  static constexpr int32_t kPicture = 25005;
  // The tabs stand in two rows, at y kTabRowTop and one tab height below it,
  // between x kTabRowLeft and kTabRowRight; the page begins under them.
  static constexpr int32_t kTabRowTop = 11;
  static constexpr int32_t kTabRowHeight = 24;
  static constexpr int32_t kTabRowLeft = 4;
  static constexpr int32_t kTabRowRight = 486;
  static constexpr int32_t kTabRows = 2;
  static constexpr int32_t kLines = 10;
  static constexpr size_t kLineLength = 128;
  static constexpr int32_t kMahjongTab = 14;
  using Lines = std::array<std::string, kLines>;

  StatsDialog(int32_t unused, int32_t isModal);
  ~StatsDialog() override;

  void Build();
  // Shows the dialog on the tab of a game (outside 0-18 the player's last
  // game) with the signed-in player selected.
  void Show(int32_t game);
  // The dialog's name "Statistics" stands in its band at the top right
  // whenever the row of tabs at the top leaves the band free (the row of
  // the selected tab comes to the front, below the other).
  void ShowNameWhereFree();
  // The lines of the game id (the tab being clicked, else the selected
  // tab) for a player's profile, the player's pending clears applied.
  Lines FormatStats(const PlayerListText& entry, const UserProfile& profile) const;
  // Fills the ten texts for the selected player.
  void ShowPlayerStats(int32_t index);
  void ClearSelected();
  // Carries out every pending clear, then closes.
  void CommitAndClose();
  void Close();
  int32_t SelectedTabId() const;
  // The name of solitaire game 100-149 as the statistics show it ("" for
  // any other number).
  static const char* GetSolitaireName(int32_t game);

  kivTabGroup* tabGroup = nullptr;
  StatsOkayButton* okButton = nullptr;
  StatsCancelButton* cancelButton = nullptr;
  StatsClearButton* clearButton = nullptr;
  PlayerListBox* playerList = nullptr;
  kivText* lines[kLines] = {};
  kivGroupBox* playersBox = nullptr;
  kivGroupBox* statsBox = nullptr;
  kivText* nameText = nullptr;  // "Statistics", in the band at the top right
  // Solitaire, Mahjong, then one tab for each card game whose play is built,
  // wrapping into the second row.
  StatsTab* tabs[18] = {};

 private:
  void BuildControls();
  void BuildTabs();
  void FillPlayerList();
};

extern StatsDialog* gStatsDialog;

// Makes, builds, centres and shows the Statistics dialog for the current
// room. Returns it (null when none could be made).
StatsDialog* OpenStatsDialog();
// Installs the opener into the menu's Statistics command.
void InstallStatsDialog();

// The places of the Solitaire and Mahjong tabs and then of a tab for each
// of those card games, in that order.
std::vector<StatsTabPlace> PlaceStatsTabs(const Game* game, const std::vector<int32_t>& cardGames);

// "%d", "%d,%.3d" or "%d,%.3d,%.3d" by size (a value below 0 prints as %d).
std::string GroupedNumber(int64_t value);

// The lines the dialog shows for game 0-17 from that game's 512-byte block
// (in the solitaire room the current solitaire game's, elsewhere the last
// one the block names); empty lines for any other game.
StatsDialog::Lines FormatGameStats(int32_t game, const uint8_t* block);
