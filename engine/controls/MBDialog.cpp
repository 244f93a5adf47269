/*
 * Runs a modal question box: Run builds the controls, then repeats Pass until a button's DoClick
 * reaches Finish, which sets the result and the done flag that end the loop. Pass handles input,
 * repaints and waits, and reports false when the application, backend or game can no longer supply
 * an answer. Run then calls Finish itself, so the caller gets a result either way.
 */
#include "engine/controls/MBDialog.h"

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Timer.h"
#include "engine/Window.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivGame.h"
#include "platform/Backend.h"

namespace {

constexpr uint8_t kEnterKey = 13;
constexpr uint8_t kEscapeKey = 27;
constexpr uint8_t kSpaceKey = 32;
constexpr int32_t kButtonBottomMargin = 18;
constexpr int32_t kButtonGap = 10;
constexpr int32_t kTextMargin = 20;
// The text starts 20 pixels down and is 55 shorter than the box, so it ends 35 above the bottom
// edge: in a box 200 high it covers rows 20 to 164.
constexpr int32_t kTextHeightLoss = 55;

}  // namespace

MBButton::MBButton(MBDialog* owner, int32_t resultCode) : dialog(owner), result(resultCode) {}

MBButton::~MBButton() = default;

void MBButton::DoClick(int32_t /*argument*/) {
  SetState(kNormal);
  if (dialog) dialog->Finish(result);
}

MBDialog::MBDialog() : kivDialogBox(0, 1) {}

MBDialog::~MBDialog() = default;

void MBDialog::Finish(int32_t code) {
  Hide();
  done = 1;
  result = code;
}

// The label is set before InitWithSize, which lays out a label only if one exists. The two zeros
// keep the button's current width and height.
MBButton* MBDialog::MakeButton(int32_t view, const char* label, int32_t code) {
  auto* button = new MBButton(this, code);
  button->SetPlane(this);
  button->SetButtonView(view);
  button->SetLabelFonts(kFont, kActiveFont, -1);
  button->SetLabel(label);
  button->SetPriority(kButtonPriority);
  button->InitWithSize(0, 0);
  return button;
}

void MBDialog::PlaceButtons(bool two) {
  int32_t w = GetWidth(), h = GetHeight();
  int32_t w1 = first->GetWidth(), h1 = first->GetHeight();
  int32_t y = h - h1 - kButtonBottomMargin;
  if (!two) {
    first->SetPosition((w - w1) / 2, y);
    return;
  }
  int32_t w2 = second->GetWidth();
  // The pair is centred with the gap on the middle line. With w = 300 and both buttons 80 wide,
  // the first starts at 65 and ends before 145, and the second starts at 155.
  first->SetPosition((w - w1 - w2 - kButtonGap) / 2, y);
  second->SetPosition(w / 2 + kButtonGap / 2, y);
}

void MBDialog::Build(const char* caption, const char* message, uint32_t flags) {
  SetPicture((flags & kMessageBoxLarge) ? kLargeBackground : kBackground);
  Center();
  Show();
  bool two = true;
  // Yes/No is tested first, so it wins if the OK/Cancel bit is set too.
  if (flags & plat::MB_YESNO) {
    first = MakeButton(kFirstButtonView, "Yes", plat::IDYES);
    first->SetHotKey(kEnterKey);
    first->SetAltHotKey('y');
    second = MakeButton(kSecondButtonView, "No", plat::IDNO);
    second->SetHotKey(kEscapeKey);
    second->SetAltHotKey('n');
  } else {
    first = MakeButton(kFirstButtonView, "OK", plat::IDOK);
    first->SetHotKey(kEnterKey);
    first->SetAltHotKey(kSpaceKey);
    second = MakeButton(kSecondButtonView, "Cancel", plat::IDCANCEL);
    second->SetHotKey(kEscapeKey);
    // A plain OK box also gets a Cancel button but does not show it. HandleEvent ignores hidden
    // buttons, so Escape cannot answer such a box.
    two = (flags & plat::MB_OKCANCEL) != 0;
  }
  PlaceButtons(two);
  first->Show();
  if (two) second->Show();
  SetTitle(caption ? caption : "", kFont);

  text = new kivText();
  text->SetPlane(this);
  text->SetPosition(kTextMargin, kTextMargin);
  text->SetWidth(GetWidth() - 2 * kTextMargin);
  text->SetHeight(GetHeight() - kTextHeightLoss);
  text->SetJustify(kJustifyCenter | kJustifyMiddle);
  text->SetText(message ? message : "");
  text->SetFont(kFont);
  text->SetPriority(kTextPriority);
  text->Init();
  text->Show();
}

bool MBDialog::Pass() {
  if (!gApplication || !gApplication->window || !plat::HasBackend()) return false;
  if (gGame && gGame->GetQuit()) return false;
  gApplication->HandleEvents();
  // The answer may have come during HandleEvents. Returning here skips a repaint and a wait that
  // would only delay the caller.
  if (done) return true;
  Hooks().SessionKeepAlive();
  gApplication->window->Update();
  plat::Backend& backend = plat::Get();
  uint32_t now = backend.Milliseconds();
  // No frame runs while the box is up: only input and the sound player
  // can have work, so the loop waits for them.
  uint32_t tick = TicksFromMilliseconds(now);
  kivDue due(static_cast<int32_t>(tick), now);
  gApplication->NoteDue(due);
  if (due.Idle())
    Application::IdleUntil(due);
  else
    backend.Sleep(MillisecondsToNextTick(tick, now));
  return true;
}

int32_t MBDialog::Run(const char* caption, const char* message, uint32_t flags) {
  Build(caption, message, flags);
  while (!done) {
    // Continuing tests done again, so a pass that got an answer ends the loop without reaching the
    // fallback below.
    if (Pass()) continue;
    // No answer can come any more: the last button's answer.
    Finish((second && second->IsShown()) ? second->GetResult() : first->GetResult());
  }
  // Finish has only hidden the box; this update repaints the window without it before the caller
  // goes on.
  if (gApplication && gApplication->window) gApplication->window->Update();
  return result;
}
