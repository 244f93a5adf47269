// The Save Game / Open Game dialog on the Hearts table: its controls and
// captions in both modes, typing a title, the 31-character limit, the date
// line, the thumbnail of the selected file, and the dialog's picture
// (written to the build folder as save_dialog.png to be looked at).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "dialogs/BitmapFeature.h"
#include "engine/Application.h"
#include "engine/Bitmap.h"
#include "engine/Window.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "tests/dialogs/save_world.h"

namespace savetest {
namespace {

// These tests drive the saved-game dialog on a table that already has files. They bring it up with
// RunFileCommand and fetch it with Dialog(r), which gives null once the dialog has closed. Most
// call the dialog's handlers directly; one queues keys and clicks instead, so that the frame loop
// delivers them. Results are read from the controls, from the files on disk and from the room's
// state and restore count.
class SaveDialogTest : public SaveWorld {
 protected:
  // A typed character through the dialog's name box.
  void Type(SaveRestoreDialog* d, char c) {
    // The event goes straight to the name box, so it needs a dialog in save mode; in open mode
    // fileNameBox is null. The cast through uint8_t keeps a character above 127 from becoming a
    // negative key.
    kivEvent e;
    e.type = kivEvent::kKeyChar;
    e.key = static_cast<uint8_t>(c);
    d->fileNameBox->HandleEvent(e);
  }
  // One event per character makes the box react after each letter, which a single SetText would
  // not show.
  void Type(SaveRestoreDialog* d, const std::string& text) {
    for (char c : text) Type(d, c);
  }
  // Repaints and writes the picture into the build folder.
  void Snapshot(const char* name) {
    // Repaint first, so that the picture holds the dialog as it stands now.
    gApplication->window->UpdateFullScreen();
    Backend().WritePng(std::string(VARDEK_DATA_DIR) + "/../" + name);
  }
};

TEST_F(SaveDialogTest, SaveModeControls) {
  SaveTestRoom* r = EnterTable();
  // This first save takes hearts0.sav and gives the list its one entry.
  SaveAs(r, "Evening");
  r->RunFileCommand(BoardRoom::kSaveAs);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsShown());
  EXPECT_TRUE(d->IsModal());
  EXPECT_EQ(d->GetPicture(), 28008);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Save Game");
  // Positions are relative to the dialog. The buttons stand 77 pixels apart; open mode moves both
  // one step left, to 253 and 330, to put Delete at 407.
  EXPECT_EQ(d->okButton->GetX(), 330);
  EXPECT_EQ(d->okButton->GetY(), 315);
  EXPECT_EQ(d->cancelButton->GetX(), 407);
  EXPECT_STREQ(d->okButton->GetLabel()->GetText(), "OK");
  EXPECT_STREQ(d->cancelButton->GetLabel()->GetText(), "Cancel");
  EXPECT_EQ(d->deleteButton, nullptr);
  EXPECT_STREQ(d->saveAsLabel->GetText(), "Save as:");
  EXPECT_TRUE(d->saveAsLabel->IsShown());
  EXPECT_STREQ(d->groupBox->GetTitle(), "Help / Info");
  EXPECT_EQ(d->list->GetFrameView()->GetView(), 25028);
  EXPECT_EQ(d->editFrame->GetView(), 25027);
  EXPECT_EQ(d->thumbnailFrame->GetView(), 25106);
  // The pictures are in the archive, at the sizes the layout needs.
  EXPECT_EQ(d->GetWidth(), 506);
  EXPECT_EQ(d->GetHeight(), 356);
  EXPECT_EQ(d->thumbnailFrame->GetWidth(), 212);
  EXPECT_EQ(d->thumbnailFrame->GetHeight(), 160);
  EXPECT_EQ(d->editFrame->GetWidth(), 208);
  EXPECT_EQ(d->list->GetFrameView()->GetWidth(), 230);
  EXPECT_EQ(d->list->GetRows(), 12);
  EXPECT_TRUE(d->thumbnail->IsShown());
  // The 208 by 156 thumbnail leaves two pixels on each side of its 212 by 160 frame.
  EXPECT_EQ(d->thumbnail->GetWidth(), 208);
  EXPECT_EQ(d->thumbnail->GetHeight(), 156);
  EXPECT_EQ(d->list->GetCount(), 1);
  // Save mode starts with nothing selected, so there is no date to show.
  EXPECT_EQ(d->list->GetSelectedIndex(), -1);
  EXPECT_FALSE(d->dateText->IsShown());
  // OK with an empty box does nothing.
  d->OkClicked();
  EXPECT_EQ(Dialog(r), d);
  EXPECT_TRUE(gBoxes.empty());
  Snapshot("save_dialog.png");
  d->CancelClicked();
  EXPECT_EQ(Dialog(r), nullptr);
  EXPECT_FALSE(Exists("hearts1.sav"));
}

TEST_F(SaveDialogTest, TypingFollowsTheListAndStopsAt31Characters) {
  SaveTestRoom* r = EnterTable();
  SaveAs(r, "Evening");
  r->RunFileCommand(BoardRoom::kSaveAs);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  // The whole title matches the entry regardless of case, and the box then takes the entry's own
  // spelling.
  Type(d, "EVENING");
  EXPECT_STREQ(d->fileNameBox->GetText(), "Evening");
  EXPECT_EQ(d->list->GetSelectedIndex(), 0);
  EXPECT_TRUE(d->dateText->IsShown());
  // With a start position of 0, rfind tests only for a leading "Saved: "; the rest depends on when
  // the test runs.
  EXPECT_EQ(std::string(d->dateText->GetText()).rfind("Saved: ", 0), 0u);
  // "Evening!" matches no entry, so the selection goes and the date line is emptied.
  Type(d, "!");
  EXPECT_EQ(d->list->GetSelectedIndex(), -1);
  EXPECT_STREQ(d->dateText->GetText(), "");
  d->fileNameBox->SetText("");
  // The box was cleared just before, so the 32nd letter is the one refused.
  Type(d, std::string(32, 'a'));
  EXPECT_EQ(std::string(d->fileNameBox->GetText()), std::string(31, 'a'));
  d->OkClicked();
  EXPECT_TRUE(Exists("hearts1.sav"));
  // The title starts at byte 202, so index 30 is its 31st and last character.
  EXPECT_EQ(ReadSaved("hearts1.sav")[202 + 30], 'a');
}

TEST_F(SaveDialogTest, OpenModeShowsTheSelectedFilesThumbnailAndDate) {
  SaveTestRoom* r = EnterTable();
  // Beta gets hearts0.sav and Alpha hearts1.sav, but the list sorts by title, so Alpha is entry 0.
  SaveAs(r, "Beta");
  SaveAs(r, "Alpha");
  // A picture of its own for Alpha, so the thumbnail shows whose file it is.
  std::vector<uint8_t> f = ReadSaved("hearts1.sav");
  // The thumbnail starts at byte 235 with 624 bytes a row. Each step writes one two-byte pixel,
  // low byte first, over rows 0 to 39.
  for (size_t i = 0; i < 624 * 40; i += 2) f[235 + i] = 0x1F, f[236 + i] = 0x7C;
  WriteSaved("hearts1.sav", f);
  r->RunFileCommand(BoardRoom::kOpen);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->GetTitle()->GetText(), "Open Game");
  EXPECT_EQ(d->okButton->GetX(), 253);
  EXPECT_EQ(d->cancelButton->GetX(), 330);
  ASSERT_NE(d->deleteButton, nullptr);
  EXPECT_EQ(d->deleteButton->GetX(), 407);
  EXPECT_STREQ(d->deleteButton->GetLabel()->GetText(), "Delete");
  EXPECT_TRUE(d->deleteButton->IsEnabled());
  EXPECT_EQ(d->fileNameBox, nullptr);
  EXPECT_EQ(d->saveAsLabel, nullptr);
  EXPECT_EQ(d->list->GetFrameView()->GetView(), 25107);
  EXPECT_EQ(d->list->GetRows(), 16);
  ASSERT_EQ(d->list->GetSelectedIndex(), 0);
  EXPECT_STREQ(d->list->GetSelectedText(), "Alpha");
  EXPECT_TRUE(d->thumbnail->IsShown());
  // The reference is read again after the selection changes, so the dialog must refill this same
  // bitmap.
  const Bitmap& b = d->thumbnail->GetBitmap();
  EXPECT_EQ(b.GetByte(0, 0), 0x1F);
  EXPECT_EQ(b.GetByte(1, 39), 0x7C);
  EXPECT_EQ(std::string(d->dateText->GetText()).rfind("Saved: ", 0), 0u);
  Snapshot("open_dialog.png");
  d->list->Select(1);
  EXPECT_EQ(b.GetByte(0, 0), ReadSaved("hearts0.sav")[235]);
  d->CancelClicked();
  EXPECT_EQ(r->restores, 0);
}

// The dialogs driven as a player does: keys and clicks through the window
// procedure and the frame loop.
TEST_F(SaveDialogTest, KeysAndClicksSaveAndOpen) {
  SaveTestRoom* r = EnterTable();
  r->Fill(44);
  r->RunFileCommand(BoardRoom::kSaveAs);
  ASSERT_NE(Dialog(r), nullptr);
  // Each key is queued later than the one before: if Now() is 1000, the letters fall at 1001 to
  // 1005 and Enter at 1011.
  uint64_t at = Now() + 1;
  for (char c : std::string("Night"))
    Backend().QueueKey(at++, static_cast<uint32_t>(std::toupper(c)), c);
  Backend().QueueKey(at + 5, plat::VK_RETURN, 13);
  Frames(30);
  EXPECT_EQ(Dialog(r), nullptr);
  ASSERT_TRUE(Exists("hearts0.sav"));
  EXPECT_STREQ(reinterpret_cast<const char*>(&ReadSaved("hearts0.sav")[202]), "Night");

  // A state other than the saved 44 proves that the open really loaded the file.
  r->Fill(45);
  r->RunFileCommand(BoardRoom::kOpen);
  SaveRestoreDialog* d = Dialog(r);
  ASSERT_NE(d, nullptr);
  // Click the first entry, then OK.
  int32_t entryX = d->left + 40, entryY = d->top + 51 + 5 + 7;
  int32_t okX = d->left + d->okButton->GetX() + 20, okY = d->top + 315 + 10;
  Backend().QueueClick(Now() + 1, entryX, entryY);
  Backend().QueueClick(Now() + 40, okX, okY);
  Frames(30);
  EXPECT_EQ(Dialog(r), nullptr);
  EXPECT_EQ(r->State(), 44);
  EXPECT_EQ(r->restores, 1);
  // Esc cancels.
  r->RunFileCommand(BoardRoom::kOpen);
  ASSERT_NE(Dialog(r), nullptr);
  Backend().QueueKey(Now() + 1, plat::VK_ESCAPE, 27);
  Frames(10);
  EXPECT_EQ(Dialog(r), nullptr);
  EXPECT_EQ(r->restores, 1);
}

TEST_F(SaveDialogTest, TheDateLineUsesTheTwelveHourClock) {
  const char* old = std::getenv("TZ");
  // Copy the value now, since setenv may invalidate the pointer from getenv. Afterwards the
  // pointer is only tested for null.
  std::string saved = old ? old : "";
  setenv("TZ", "UTC", 1);
  tzset();
  struct Case {
    int64_t seconds;
    const char* line;
  };
  // The cases cover both twelves: midnight is 12:00AM and half past noon 12:30PM, while 18:05
  // becomes 06:05PM.
  for (const Case& c : {Case{0, "Saved: Thu Jan 01, 1970, 12:00AM"},
                        Case{1797661500, "Saved: Sat Dec 19, 2026, 06:25AM"},
                        Case{1797703500, "Saved: Sat Dec 19, 2026, 06:05PM"},
                        Case{1797683400, "Saved: Sat Dec 19, 2026, 12:30PM"}})
    EXPECT_EQ(SaveRestoreDialog::DateLine(c.seconds), c.line);
  EXPECT_EQ(SaveRestoreDialog::DateLine(-1), "");
  // Later tests in the same process need the old zone back; a variable that was unset is removed,
  // not set to empty.
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace savetest
