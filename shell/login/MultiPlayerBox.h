// One line of the Players dialog: a bevelled frame with the seat's name
// and portrait, and the Settings, Add/Replace and Clear buttons, which show
// what they can do on every line. Resting the pointer on a line makes it the
// dialog's current seat, as does a click on one of its buttons; a click on
// the name and portrait runs Settings (or Add when the seat is empty).
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivButton.h"
#include "engine/kiv/kivFeature.h"

class MultiPlayerDialog;
class kivRect;
class kivText;
class kivView;

class SettingsButton : public kivButton {
 public:
  SettingsButton(MultiPlayerDialog* dialog, int32_t line) : dialog(dialog), line(line) {}
  void DoClick(int32_t argument) override;

 private:
  MultiPlayerDialog* dialog;
  int32_t line;
};

class AddReplaceButton : public kivButton {
 public:
  AddReplaceButton(MultiPlayerDialog* dialog, int32_t line) : dialog(dialog), line(line) {}
  void DoClick(int32_t argument) override;

 private:
  MultiPlayerDialog* dialog;
  int32_t line;
};

class ClearButton : public kivButton {
 public:
  ClearButton(MultiPlayerDialog* dialog, int32_t line) : dialog(dialog), line(line) {}
  void DoClick(int32_t argument) override;

 private:
  MultiPlayerDialog* dialog;
  int32_t line;
};

class MultiPlayerBox : public kivFeature {
 public:
  static constexpr int32_t kPortraitView = 25259;
  static constexpr int32_t kButtonPriority = 11;
  static constexpr uint32_t kNormalFill = 0xDDDDDD;    // (221, 221, 221)
  static constexpr uint32_t kSelectedFill = 0xF0F0F0;  // (240, 240, 240)
  static constexpr uint32_t kDarkOutline = 0x3C3C3C;
  static constexpr uint32_t kLightOutline = 0xFBFBFB;
  static constexpr uint32_t kShadowOutline = 0xA1A1A1;
  static constexpr int32_t kAreaX = 5, kAreaY = 4;  // the name-and-portrait area
  static constexpr int32_t kAreaWidth = 137, kAreaHeight = 68;

  MultiPlayerBox(MultiPlayerDialog* dialog, int32_t line);
  ~MultiPlayerBox() override;

  // Places the line at its position (set it first) with its buttons, name,
  // portrait and frames.
  void Init() override;
  int32_t HandleEvent(kivEvent& event) override;
  void Hide() override;
  void Show() override;

  // Makes this line the current seat and lights it.
  void Select();
  // Back to rest: dimmed buttons and the normal fill.
  void Unselect();
  void SetFill(uint32_t rgb);
  void SetButtonsOpacity(uint8_t value);

  int32_t GetLine() const { return line; }
  SettingsButton* GetSettings() const { return settings; }
  AddReplaceButton* GetAddReplace() const { return addReplace; }
  ClearButton* GetClear() const { return clear; }
  kivText* GetName() const { return name; }
  kivView* GetPortrait() const { return portrait; }
  bool OnArea(int32_t x, int32_t y) const;

 private:
  MultiPlayerDialog* dialog;
  SettingsButton* settings = nullptr;
  AddReplaceButton* addReplace = nullptr;
  ClearButton* clear = nullptr;
  kivRect* frames[6] = {};
  kivText* name = nullptr;
  kivView* portrait = nullptr;
  uint32_t normalFill = kNormalFill;
  uint32_t outlines[3] = {kDarkOutline, kLightOutline, kShadowOutline};
  int32_t line = 0;
  int32_t tracking = 0;
};
