// The one-line text entry (names of players, saved games, layouts): a text
// that takes typed characters up to a length limit, removes the last one
// with Backspace (or the Left key), and shows a blinking caret while shown.
// Enter, Esc and the Up, Right and Down keys are left to the dialog's
// buttons; Home, End, Page Up and Page Down type nothing. Every printable
// character is typed, including those whose codes equal navigation keys
// (% & ' ( ) and the rest), which the window marks apart.
//
// Main thread only.
#pragma once
#include <cstdint>

#include "engine/controls/kivText.h"

class kivProp;

class EditBox : public kivText {
 public:
  // The view of the prop that carries the caret's script.
  static constexpr int32_t kCaretView = 2;

  // Typing and active; priority 1000; no caret prop yet.
  EditBox();
  // Deletes the caret prop (and with it the caret script).
  ~EditBox() override;

  // Places the box and makes its caret prop (view 2, priority 1001, never
  // shown: it only runs the caret script).
  void Init() override;
  // Returns the claimed flag.
  int32_t HandleEvent(kivEvent& event) override;
  // Shows the box and starts the caret when active.
  void Show() override;
  // Hides the box and stops the caret.
  void Hide() override;
  // Both restart the caret, so it shows at once.
  void SetPosition(int32_t x, int32_t y) override;
  void SetText(const char* text) override;

  void SetMaxLength(int32_t n) { maxLength = n; }
  int32_t GetMaxLength() const { return maxLength; }
  void SetTyping(int32_t on) { typing = on; }
  void SetActive(int32_t on) { active = on; }
  int32_t IsActive() const { return active; }
  kivProp* GetCaretProp() const { return caretProp; }

 private:
  void RestartCaret();
  void RemoveLast();
  void Append(char c);

  int32_t typing = 1;
  int32_t active = 1;
  kivProp* caretProp = nullptr;  // owned (see OwnedFeature.h)
  int32_t maxLength = 0;
};
