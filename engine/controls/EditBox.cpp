/*
 * Edits one line of text at its end and drives the caret through a script carried by a helper
 * prop. Accepted keys go from HandleEvent to RemoveLast or Append, which pass a changed copy to
 * SetText, so each edit also restarts the blink. Init must have made the prop before Show can
 * start the script.
 */
#include "engine/controls/EditBox.h"

#include <string>

#include "engine/controls/CaretScript.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivScript.h"

namespace {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kLeftKey = 37;
constexpr uint8_t kFirstPrintable = 32;
constexpr uint8_t kLastPrintable = 126;

}  // namespace

EditBox::EditBox() { priority = 1000; }

EditBox::~EditBox() { DeleteOwned(caretProp); }

void EditBox::Init() {
  kivText::Init();
  if (caretProp || !plane || !onPlane) return;
  MakeOwned(caretProp);
  caretProp->SetPlane(plane);
  caretProp->SetView(kCaretView);
  caretProp->SetPriority(priority + 1);
  caretProp->Init();
}

void EditBox::RestartCaret() {
  kivScript* script = caretProp ? caretProp->GetScript() : nullptr;
  if (!script) return;
  // State 0 is the visible one, and zero ticks drop what remains of the current phase.
  script->SetNextState(0);
  script->SetTicks(0);
}

void EditBox::Show() {
  kivText::Show();
  if (!caretProp || !active) return;
  EnableCaret();
  caretProp->SetScript(new CaretScript(this));
  if (kivScript* script = caretProp->GetScript()) script->SetTicks(0);
}

void EditBox::Hide() {
  kivText::Hide();
  if (caretProp) caretProp->SetScript(nullptr);
  DisableCaret();
}

void EditBox::SetPosition(int32_t x, int32_t y) {
  kivText::SetPosition(x, y);
  RestartCaret();
}

void EditBox::SetText(const char* newText) {
  kivText::SetText(newText);
  RestartCaret();
}

void EditBox::RemoveLast() {
  std::string s = GetText();
  if (s.empty()) return;
  s.pop_back();
  SetText(s.c_str());
}

void EditBox::Append(char c) {
  std::string s = GetText();
  auto length = static_cast<int32_t>(s.size());
  // The stricter limit wins; maxLength starts at 0, so nothing can be typed until SetMaxLength
  // raises it.
  if (length >= kMaxClippedLength || length >= maxLength) return;
  s.push_back(c);
  SetText(s.c_str());
}

int32_t EditBox::HandleEvent(kivEvent& event) {
  if (!active) return 0;
  if (event.type != kivEvent::kKeyChar || hidden || event.claimed) return event.claimed;
  if (event.modifiers == kivEvent::kListNavigation || !typing) return event.claimed;
  uint8_t key = event.key;
  if (key != kBackspace && (event.modifiers & kivEvent::kCtrl)) return event.claimed;
  // Code 37 is Left here but '%' further down, so this branch must come before the printable
  // range.
  if (event.navigation) {
    // Cursor and page keys type nothing; Left removes like Backspace, the
    // others are left to the dialog.
    if (key == kLeftKey) {
      RemoveLast();
      event.claimed = 1;
    }
    return event.claimed;
  }
  if (key == kEnter || key == kEscape) return event.claimed;
  if (key == kBackspace)
    RemoveLast();
  else if (key >= kFirstPrintable && key <= kLastPrintable)
    Append(static_cast<char>(key));
  // Claims even a key that changed nothing, such as a character typed into a full box.
  event.claimed = 1;
  return event.claimed;
}
