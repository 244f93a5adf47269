// Push buttons: a prop whose cel shows its state (normal, pressed,
// disabled, highlighted), with an optional text label laid over the opaque
// part of the picture, keyboard hot keys and auto-repeat while held. A
// button's action is DoClick (and DoRightClick); subclasses override them.
//
// States and transitions: move over -> highlighted; move away -> normal;
// press -> pressed (the button becomes its plane's focus, so the plane
// holds the mouse capture); move out while held -> normal, back in ->
// pressed; release over -> highlighted and the action; release outside ->
// normal; Disable -> disabled; Enable -> highlighted or normal by the last
// pointer position. A hot key flashes the button for 100 ms and runs the
// action once.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/kiv/kivProp.h"
#include "platform/Types.h"

class kivEvent;
class kivText;

class kivButton : public kivProp {
 public:
  enum State : int32_t { kNormal = 0, kPressed = 1, kDisabled = 2, kHighlighted = 3 };
  // How long a hot key shows the pressed cel.
  static constexpr uint32_t kFlashMilliseconds = 100;
  // The hot keys of a dialog's default and closing buttons.
  static constexpr uint8_t kEnterKey = 13;
  static constexpr uint8_t kEscapeKey = 27;

  // No label, normal state, cels 0-3, label fonts 2, no auto-repeat,
  // enabled, no hot keys, label centred both ways.
  kivButton();
  // Deletes the label; gives up the plane's focus when it holds it.
  ~kivButton() override;

  int32_t HandleEvent(kivEvent& event) override;
  // The button p, its label p + 1.
  void SetPriority(int32_t p) override;
  // Also ends a press and the auto-repeat.
  void Hide() override;
  void Show() override;
  // The label follows to the origin + the opaque part's top-left.
  void SetPosition(int32_t x, int32_t y) override;

  // Places the button (instead of Init); with a label also sets the hit
  // rectangle to width x height from its top-left (0 keeps the current
  // width or height) and places the label over the opaque part.
  virtual void InitWithSize(int32_t width, int32_t height);
  // The actions; nothing in the base. The argument is always 0.
  virtual void DoClick(int32_t argument);
  virtual void DoRightClick();
  // Creates the label on first use, else changes its text only.
  virtual void SetLabel(const char* text);
  // -1 for active or disabled means the normal font; the label takes the
  // normal font at once.
  virtual void SetLabelFonts(int32_t normal, int32_t active, int32_t disabled);
  // The picture; with a label the opaque part is measured again.
  virtual void SetButtonView(int32_t view);
  // Shows the state's cel and gives the label the state's font.
  virtual void ApplyState();

  void SetCels(int32_t normal, int32_t pressedCel, int32_t disabledCel, int32_t highlighted);
  void SetState(int32_t s);
  int32_t GetState() const { return state; }
  void Enable();
  void Disable();
  int32_t IsEnabled() const { return enabled; }
  int32_t IsPressed() const { return pressed; }
  int32_t IsPressedRight() const { return pressRight; }
  // Stored lower-cased.
  void SetHotKey(uint8_t key);
  void SetAltHotKey(uint8_t key);
  // Stored as given (so a capital letter never matches).
  void SetRightHotKey(uint8_t key) { rightHotKey = key; }
  // Auto-repeat: the first repeated click `firstDelay` ticks after the
  // press, then one every `interval` ticks while held.
  void SetRepeat(int32_t firstDelay, int32_t interval);
  int32_t GetRepeatDelay() const { return repeatDelay; }
  int32_t GetRepeatInterval() const { return repeatInterval; }
  void SetLabelJustify(int32_t flags);
  void SetLabelOffset(int32_t x, int32_t y);
  // The button's and the label's opacity.
  void SetOpacity(uint8_t value);
  kivText* GetLabel() const { return label; }
  const plat::Rect& GetLabelRect() const { return labelRect; }
  int32_t GetStateCel(int32_t s) const { return s >= 0 && s < 4 ? cels[s] : 0; }
  int32_t GetFontNormal() const { return fontNormal; }
  int32_t GetFontActive() const { return fontActive; }
  int32_t GetFontDisabled() const { return fontDisabled; }

 protected:
  // Measures the opaque part of the current cel and fits the label over it.
  void PlaceLabel();
  // Gives up the plane's focus (and so the mouse capture) when it is this.
  void ReleaseFocus();
  // The label on this button's plane, created when missing.
  kivText* MakeLabel();
  void StartPress(kivEvent& event, bool right);
  void HandleMouseDown(kivEvent& event);
  void HandleMouseUp(kivEvent& event);
  void HandleMouseMove(kivEvent& event);
  void HandleKey(kivEvent& event);
  void Flash();

  kivText* label = nullptr;  // owned (see OwnedFeature.h)
  int32_t pressed = 0;
  int32_t pressRight = 0;  // the press was made with the right button
  int32_t enabled = 1;
  uint8_t hotKey = 0;
  uint8_t altHotKey = 0;
  uint8_t rightHotKey = 0;
  int32_t labelJustify = 48;
  int32_t cels[4] = {0, 1, 2, 3};  // normal, pressed, disabled, highlighted
  int32_t state = kNormal;
  int32_t repeatDelay = -1;
  int32_t repeatInterval = -1;
  int32_t fontNormal = 2, fontActive = 2, fontDisabled = 2;
  plat::Rect labelRect;
  int32_t labelOffsetX = 0, labelOffsetY = 0;
};
