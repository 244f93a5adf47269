/*
 * Builds and runs the standings dialog from a layout and four rows. Open creates the dialog,
 * stores the callback, builds the controls and shows them; the OK button leads to Close, which
 * hides the dialog, calls back and disposes of it. Controls are created once and kept in member
 * pointers, so Build can run again to refresh the texts.
 */
#include "games/family/TallyStandings.h"

#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivView.h"

namespace {

constexpr int32_t kTitleFont = 2;
constexpr int32_t kTextFont = 4;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kSpace = 32;

}  // namespace

void TallyStandingsDialog::OkButtonType::DoClick(int32_t) {
  // The button is reset before Close, since Close ends by disposing of the dialog the button sits
  // on.
  SetState(kNormal);
  if (auto* dialog = dynamic_cast<TallyStandingsDialog*>(GetPlane())) dialog->Close();
}

TallyStandingsDialog::TallyStandingsDialog() : kivDialogBox(0, 1) {}

TallyStandingsDialog::~TallyStandingsDialog() = default;

TallyStandingsDialog* TallyStandingsDialog::Open(const TallyLayout& layout,
                                                 const std::string& title,
                                                 const std::array<TallyRow, 4>& rows,
                                                 Closed closed) {
  auto* dialog = new TallyStandingsDialog();
  if (!dialog) return nullptr;
  dialog->closed = std::move(closed);
  dialog->SetPicture(layout.picture);
  dialog->Build(layout, title, rows);
  dialog->Center();
  dialog->ShowAll(rows);
  return dialog;
}

// Each control is made only if its pointer is still null. A second Build therefore updates the
// title, names, fonts and numbers, but controls already made keep the positions of the first
// layout.
void TallyStandingsDialog::Build(const TallyLayout& layout, const std::string& title,
                                 const std::array<TallyRow, 4>& rows) {
  SetTitle(title.c_str(), kTitleFont);
  if (!okButton) {
    okButton = new OkButtonType();
    dialogs::PlaceButton(okButton, this, kOkView, "OK", 2, 3, -1, layout.okX, layout.okY, 3);
    okButton->SetHotKey(kEnter);
    okButton->SetAltHotKey(kSpace);
  }
  okButton->Enable();
  if (!group) {
    group = dialogs::MakeGroupBox(this, "Players", layout.boxX, layout.boxY, layout.boxWidth,
                                  layout.boxHeight, 3);
    group->SetTitleFont(5);
  }
  if (headings.empty())
    for (const TallyLayout::Heading& h : layout.headings)
      headings.push_back(dialogs::MakeText(this, h.text, kTextFont, h.x, h.y, 200, 15, 3));
  for (size_t r = 0; r < rows.size(); ++r) {
    const int32_t y = layout.rowY[r];
    if (!names[r]) names[r] = dialogs::MakeText(this, "", kTextFont, 33, y, 150, 15, 4);
    names[r]->SetFont(rows[r].highlighted ? kTitleFont : kTextFont);
    names[r]->SetText(rows[r].name.c_str());
    if (layout.numberWidth > 0) {
      if (!numbers[r])
        numbers[r] =
            dialogs::MakeText(this, "", kTextFont, layout.numberX, y, layout.numberWidth, 15, 4);
      numbers[r]->SetText(rows[r].number.c_str());
    }
    // Frames and marks sit 10 above the row's text: with rowY 80, placeX 200 and frameDX -4, the
    // frame is at 196, 70 and its mark at 200, 70.
    for (size_t k = 0; k < 3; ++k) {
      const int32_t x = layout.placeX[k];
      if (!frames[r][k])
        frames[r][k] = dialogs::MakeView(this, layout.frameView, 0, x + layout.frameDX, y - 10, 4);
      if (!marks[r][k]) marks[r][k] = dialogs::MakeView(this, layout.markView, 0, x, y - 10, 5);
    }
  }
}

void TallyStandingsDialog::ShowAll(const std::array<TallyRow, 4>& rows) {
  Show();
  if (GetTitle()) GetTitle()->Show();
  if (okButton) okButton->Show();
  if (group) group->Show();
  for (kivText* h : headings)
    if (h) h->Show();
  // Names show for every row, even when shown is false; that flag governs only the number, frames
  // and marks. Controls Build did not make, such as numbers under a zero numberWidth, are skipped.
  for (size_t r = 0; r < rows.size(); ++r) {
    if (names[r]) names[r]->Show();
    if (numbers[r]) {
      if (rows[r].shown)
        numbers[r]->Show();
      else
        numbers[r]->Hide();
    }
    for (size_t k = 0; k < 3; ++k) {
      if (frames[r][k]) {
        if (rows[r].shown)
          frames[r][k]->Show();
        else
          frames[r][k]->Hide();
      }
      // With marks at 2, places 0 and 1 show and place 2 is hidden; a count above 3 simply fills
      // all three.
      if (marks[r][k]) {
        if (rows[r].shown && static_cast<int32_t>(k) < rows[r].marks)
          marks[r][k]->Show();
        else
          marks[r][k]->Hide();
      }
    }
  }
}

void TallyStandingsDialog::Close() {
  // The callback is moved out and the member nulled before the call, so it cannot run twice. It
  // receives a dialog that is hidden but still exists, as Dispose comes last.
  Closed call = std::move(closed);
  closed = nullptr;
  Hide();
  if (call) call(*this);
  Dispose();
}
