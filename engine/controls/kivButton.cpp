/*
 * Turns mouse and key events into button states and click actions, and keeps an optional text
 * label in step with the picture. HandleEvent passes each event to one handler; a press goes
 * through StartPress, which takes the plane's focus, and ends in HandleMouseUp, Disable, Hide or
 * Flash, which give it back. SetState records the state and ApplyState shows it through the cel
 * and the label font. The claimed flag of an event tells later receivers that it has been used,
 * and the handlers here respect it as well.
 */
#include "engine/controls/kivButton.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivButtonRepeatScript.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivPlane.h"
#include "platform/Backend.h"

namespace {

// The unsigned type matters: tolower is undefined for negative values other than EOF, which a
// signed char above 127 could give.
uint8_t Lower(uint8_t key) { return static_cast<uint8_t>(std::tolower(key)); }

}  // namespace

// A virtual call in a constructor does not reach overrides in derived classes, so a subclass with
// its own ApplyState must call it again from its own constructor.
kivButton::kivButton() { ApplyState(); }

kivButton::~kivButton() {
  // Without this the plane would go on holding a pointer to a destroyed button as its focus.
  ReleaseFocus();
  DeleteOwned(label);
}

void kivButton::ReleaseFocus() {
  // Only a button standing in its plane's list can be the plane's focus;
  // a plane being destroyed has already dropped its focus and list.
  if (plane && featureList && plane->GetFocus() == this) plane->SetFocus(nullptr);
}

kivText* kivButton::MakeLabel() {
  if (label) return label;
  // The label gets the address of this member and clears it if the plane deletes the label first.
  // That is why the other methods test label before each use.
  MakeOwned(label);
  label->SetPlane(plane);
  return label;
}

void kivButton::PlaceLabel() {
  if (!label) return;
  // The rectangle is relative to the button's origin and is kept, so SetPosition can move the
  // label without measuring again. Its edges are inclusive, hence the + 1: left 4 and right 23
  // give a width of 20.
  labelRect = GetOpaqueRect();
  label->SetWidth(labelRect.right - labelRect.left + 1);
  label->SetHeight(labelRect.bottom - labelRect.top + 1);
  label->SetPosition(GetX() + labelRect.left, GetY() + labelRect.top);
}

void kivButton::InitWithSize(int32_t width, int32_t height) {
  kivProp::Init();
  if (!label) return;
  kivFeature::SetSize(width ? width : GetWidth(), height ? height : GetHeight());
  label->SetPriority(priority + 1);
  PlaceLabel();
  if (!label->GetPlane()) label->SetPlane(plane);
  label->Init();
}

void kivButton::DoClick(int32_t /*argument*/) {}

void kivButton::DoRightClick() {}

void kivButton::SetLabel(const char* text) {
  if (label) {
    label->SetText(text);
    return;
  }
  MakeLabel();
  // A button not yet placed initialises its label in InitWithSize.
  if (plane) label->Init();
  label->SetText(text);
  label->SetFont(fontNormal);
  label->SetPriority(priority + 1);
  PlaceLabel();
  label->SetJustify(labelJustify);
  label->SetTextOffset(labelOffsetX, labelOffsetY);
  // The label of a hidden button waits for Show, which shows both.
  if (!hidden) label->Show();
}

void kivButton::SetLabelFonts(int32_t normal, int32_t active, int32_t disabled) {
  fontNormal = normal;
  fontActive = active == -1 ? normal : active;
  fontDisabled = disabled == -1 ? normal : disabled;
  if (label) label->SetFont(fontNormal);
}

void kivButton::SetButtonView(int32_t view) {
  kivView::SetView(view);
  if (label) PlaceLabel();
}

void kivButton::ApplyState() {
  SetCel(GetStateCel(state));
  if (!label) return;
  if (state == kNormal) label->SetFont(fontNormal);
  if (state == kPressed || state == kHighlighted) label->SetFont(fontActive);
  if (state == kDisabled) label->SetFont(fontDisabled);
}

void kivButton::SetCels(int32_t normal, int32_t pressedCel, int32_t disabledCel,
                        int32_t highlighted) {
  cels[kNormal] = normal;
  cels[kPressed] = pressedCel;
  cels[kDisabled] = disabledCel;
  cels[kHighlighted] = highlighted;
  // Called directly because SetState returns early when the state is unchanged, and the new cels
  // would then not appear until the next change.
  ApplyState();
}

void kivButton::SetState(int32_t s) {
  if (s == state) return;
  state = s;
  ApplyState();
}

void kivButton::Enable() {
  if (enabled) return;
  enabled = 1;
  pressed = 0;
  // The pointer may already rest on the button, and no move event would come to highlight it.
  bool over = plane && HitTest(plane->GetMouseX(), plane->GetMouseY());
  SetState(over ? kHighlighted : kNormal);
}

void kivButton::Disable() {
  if (!enabled) return;
  enabled = 0;
  // A held button lets go of the mouse too, or its plane would keep the
  // capture with no release ever reaching the button.
  if (pressed) ReleaseFocus();
  pressed = 0;
  // Removing the script stops the auto-repeat.
  SetScript(nullptr);
  SetState(kDisabled);
}

void kivButton::SetHotKey(uint8_t key) { hotKey = Lower(key); }

void kivButton::SetAltHotKey(uint8_t key) { altHotKey = Lower(key); }

void kivButton::SetRepeat(int32_t firstDelay, int32_t interval) {
  repeatDelay = firstDelay;
  repeatInterval = interval;
}

void kivButton::SetLabelJustify(int32_t flags) {
  labelJustify = flags;
  if (label) label->SetJustify(flags);
}

void kivButton::SetLabelOffset(int32_t x, int32_t y) {
  labelOffsetX = x;
  labelOffsetY = y;
  if (label) label->SetTextOffset(x, y);
}

void kivButton::SetPriority(int32_t p) {
  kivProp::SetPriority(p);
  if (label) label->SetPriority(p + 1);
}

void kivButton::SetPosition(int32_t x, int32_t y) {
  kivView::SetPosition(x, y);
  if (label) label->SetPosition(x + labelRect.left, y + labelRect.top);
}

void kivButton::SetOpacity(uint8_t value) {
  kivView::SetOpacity(value);
  if (label) label->SetOpacity(value);
}

void kivButton::Show() {
  kivView::Show();
  if (label) label->Show();
}

void kivButton::Hide() {
  // This must come before pressed is cleared, since pressed tells whether the button may hold the
  // mouse capture.
  if (pressed) ReleaseFocus();
  pressed = 0;
  SetScript(nullptr);
  kivView::Hide();
  if (label) label->Hide();
}

// --- Events ----------------------------------------------------------------------

int32_t kivButton::HandleEvent(kivEvent& event) {
  if (!enabled || hidden) return 0;
  switch (event.type) {
    case kivEvent::kMouseDown:
      HandleMouseDown(event);
      break;
    case kivEvent::kMouseUp:
      HandleMouseUp(event);
      break;
    case kivEvent::kMouseMove:
      HandleMouseMove(event);
      break;
    case kivEvent::kKeyChar:
      HandleKey(event);
      break;
    default:
      break;
  }
  return event.claimed;
}

void kivButton::StartPress(kivEvent& event, bool right) {
  pressed = 1;
  pressRight = right ? 1 : 0;
  if (plane) plane->SetFocus(this);
  SetState(kPressed);
  event.claimed = 1;
  // A delay of -1 means no auto-repeat. The script is told which mouse button started the press,
  // so it repeats the matching action.
  if (repeatDelay != -1) SetScript(new kivButtonRepeatScript(right ? 1 : 0));
}

void kivButton::HandleMouseDown(kivEvent& event) {
  if (event.claimed || (!HitTestEvent(event) && !pressed)) return;
  // The right button is tested first. If both bits are set, StartPress sets pressed and the next
  // line does nothing, so one event starts one press.
  if ((event.modifiers & kivEvent::kRightButton) && !pressed) StartPress(event, true);
  if ((event.modifiers & kivEvent::kLeftButton) && !pressed) StartPress(event, false);
}

void kivButton::HandleMouseUp(kivEvent& event) {
  bool hit = HitTestEvent(event) != 0;
  if (event.claimed || (!hit && !pressed)) return;
  // The repeat stops before the checks below, so it ends even when the event names neither mouse
  // button.
  SetScript(nullptr);
  bool left = (event.modifiers & kivEvent::kLeftButton) != 0;
  bool right = (event.modifiers & kivEvent::kRightButton) != 0;
  if (!pressed || (!left && !right)) return;
  // The capture is given up before the action runs, so a click that opens a modal dialog does not
  // leave the mouse tied to this button.
  ReleaseFocus();
  if (hit) {
    SetState(kHighlighted);
    // The action follows the buttons named by the release event, not pressRight, and left wins if
    // both are set.
    if (left)
      DoClick(0);
    else
      DoRightClick();
  } else {
    SetState(kNormal);
  }
  // Cleared after the action, so DoClick still sees IsPressed as 1 unless it hides or disables the
  // button itself.
  pressed = 0;
  event.claimed = 1;
}

void kivButton::HandleMouseMove(kivEvent& event) {
  bool hit = HitTestEvent(event) != 0;
  if (pressed) {
    event.claimed = 1;
    if (hit) {
      SetState(kPressed);
    } else {
      SetState(kNormal);
      // Moving back in shows the pressed cel again but does not resume the repeat, because only
      // StartPress creates the script.
      SetScript(nullptr);
    }
    return;
  }
  // A move already claimed by something else removes the highlight, so overlapping controls do not
  // light up together.
  if (hit && !event.claimed) {
    SetState(kHighlighted);
    event.claimed = 1;
  } else {
    SetState(kNormal);
  }
}

void kivButton::Flash() {
  ReleaseFocus();
  pressed = 0;
  SetState(kPressed);
  // The pressed cel must be drawn now: the sleep below blocks the thread, and without this update
  // the state would be normal again before any repaint.
  if (gApplication && gApplication->window) gApplication->window->UpdateFullScreen();
  if (plat::HasBackend()) plat::Get().Sleep(kFlashMilliseconds);
  SetState(kNormal);
}

void kivButton::HandleKey(kivEvent& event) {
  if (event.claimed) return;
  uint8_t key = Lower(event.key);
  // A hot key of 0 means none, so the test for nonzero keeps a key code of 0 from clicking a
  // button without hot keys.
  bool click = (hotKey && key == hotKey) || (altHotKey && key == altHotKey);
  bool rightClick = !click && rightHotKey && key == rightHotKey;
  if (!click && !rightClick) return;
  Flash();
  if (click)
    DoClick(0);
  else
    DoRightClick();
  event.claimed = 1;
}
