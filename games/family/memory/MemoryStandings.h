// The Memory Match standings: at the end of a game (and from the standings
// command at any time) the solo score explained by its factors, or head
// to head the winner with both players' pairs. OK closes it; at the end of
// a game it lets the room script go on to the next game.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivDialogBox.h"

class MemoryGame;
class kivFeature;
class kivGroupBox;
class kivText;
class kivView;

class MemoryDialogOkayButton : public kivButton {
 public:
  void DoClick(int32_t argument) override;
};

class MemoryStandingsDialog : public kivDialogBox {
 public:
  MemoryStandingsDialog();
  ~MemoryStandingsDialog() override;

  // The controls of the game as it stands (built anew each time).
  void Build(const MemoryGame& game);
  void ShowAll();
  void Close();
  // A menu command that leaves the room closes the box as its OK would.
  bool GiveWayToMenu() override;
  // The texts as built, in order, for the tests.
  std::vector<std::string> Texts() const;
  std::string Title() const { return title; }

 private:
  void Clear();
  kivText* AddText(const std::string& words, int32_t font, int32_t x, int32_t y, int32_t w);
  void BuildSolo(const MemoryGame& game);
  void BuildHeadToHead(const MemoryGame& game);

  MemoryDialogOkayButton* okButton = nullptr;
  std::vector<kivGroupBox*> boxes;
  std::vector<kivText*> texts;
  kivView* trophy = nullptr;
  std::string title;
};
