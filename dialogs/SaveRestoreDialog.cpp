/*
 * Builds and runs one dialog with two modes, chosen by saveMode: saving the current game under a
 * name, or opening or deleting a saved one. The controls only pass their clicks, selections and
 * typing to the dialog, which updates the date, picture and name and leaves the file work to its
 * BoardSave owner. Build creates the controls, and Show then takes the screen picture and reveals
 * them. Close detaches the owner, after which the OK, Delete and list handlers do nothing.
 */
#include "dialogs/SaveRestoreDialog.h"

#include <cstring>
#include <ctime>
#include <memory>

#include "dialogs/BitmapFeature.h"
#include "dialogs/BoardSave.h"
#include "engine/Application.h"
#include "engine/Bitmap.h"
#include "engine/PixelBuffer.h"
#include "engine/Window.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"
#include "platform/Files.h"
#include "platform/Types.h"

namespace {

constexpr uint8_t kEnterKey = 13;
constexpr uint8_t kEscapeKey = 27;
constexpr uint8_t kDeleteKey = 127;
// Given for OK and Cancel as their disabled font; only Delete, which can be disabled, gets a real
// one.
constexpr int32_t kNoFont = -1;
constexpr int32_t kControlPriority = 3;
constexpr int32_t kTextPriority = 10;
constexpr int32_t kRowHeight = 15;

// Plane-local places and sizes.
constexpr int32_t kButtonsY = 315;
// Buttons stand 77 apart and the last is at 407 in both modes, so opening, with its third button,
// starts at 253 instead of 330.
constexpr int32_t kSaveOkX = 330, kSaveCancelX = 407;
constexpr int32_t kOpenOkX = 253, kOpenCancelX = 330, kDeleteX = 407;
constexpr int32_t kListX = 30, kListY = 51;
constexpr int32_t kGroupX = 264, kGroupY = 223, kGroupWidth = 212, kGroupHeight = 77;
// The date line is one row of the dialog's text font; a date wider than
// the line (the font's day and month names vary) wraps onto a second row
// inside the frame instead of being cut.
constexpr int32_t kDateX = 280, kDateY = 250, kDateWidth = 200, kDateHeight = 30;
constexpr int32_t kThumbFrameX = 264, kThumbFrameY = 51;
// Two pixels inside the frame at 264, 51, so the picture leaves the frame's border visible.
constexpr int32_t kThumbX = 266, kThumbY = 53;
constexpr int32_t kLabelX = 32, kLabelY = 255, kLabelWidth = 100;
constexpr int32_t kEditFrameX = 30, kEditFrameY = 276;
// Four pixels inside the edit frame at 30, 276.
constexpr int32_t kBoxX = 34, kBoxY = 280, kBoxWidth = 200;
constexpr int32_t kThumbFramePriority = 1;
constexpr int32_t kEditFramePriority = 2;
constexpr int32_t kBoxPriority = 5;

// Fills the caller's slot, which must be one the destructor passes to DeleteOwned. Font, size and
// text are set before Init.
kivText* MakeText(kivText*& slot, kivPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h,
                  const char* text) {
  MakeOwned(slot);
  slot->SetPlane(plane);
  slot->SetFont(SaveRestoreDialog::kTextFont);
  slot->SetPosition(x, y);
  slot->SetWidth(w);
  slot->SetHeight(h);
  slot->SetText(text);
  slot->SetPriority(kTextPriority);
  slot->Init();
  return slot;
}

kivView* MakeFrame(kivView*& slot, kivPlane* plane, int32_t view, int32_t x, int32_t y,
                   int32_t priority) {
  MakeOwned(slot);
  slot->SetPlane(plane);
  slot->SetView(view);
  slot->Init();
  slot->SetPosition(x, y);
  slot->SetPriority(priority);
  return slot;
}

// Lets Show name controls without checking whether they were made.
template <typename T>
void ShowIf(T* feature) {
  if (feature) feature->Show();
}

}  // namespace

// --- Controls ------------------------------------------------------------------------

void SavedGamesListBox::DoItemSelected(int32_t index) {
  if (dialog) dialog->EntrySelected(index);
}

int32_t FileNameEditBox::HandleEvent(kivEvent& event) {
  // Noted before the base class runs, since that call may claim the event. NameTyped must follow
  // only a character this box took itself, and only after the box has handled it, because it reads
  // the box's text.
  bool wasClaimed = event.claimed != 0;
  int32_t claimed = EditBox::HandleEvent(event);
  if (!wasClaimed && claimed && event.type == kivEvent::kKeyChar && dialog) dialog->NameTyped();
  return event.claimed;
}

void SaveRestoreOkayButton::DoClick(int32_t) {
  if (dialog) dialog->OkClicked();
}

void CancelSRButton::DoClick(int32_t) {
  if (dialog) dialog->CancelClicked();
}

void DeleteButton::DoClick(int32_t) {
  if (dialog) dialog->DeleteClicked();
}

// --- The dialog ----------------------------------------------------------------------

SaveRestoreDialog::SaveRestoreDialog(BoardSave* boardSave, int32_t save)
    : kivDialogBox(0, 1), saveMode(save ? 1 : 0), owner(boardSave) {}

SaveRestoreDialog::~SaveRestoreDialog() {
  DeleteOwned(saveAsLabel);
  DeleteOwned(dateText);
  DeleteOwned(list);
  DeleteOwned(fileNameBox);
  DeleteOwned(thumbnail);
  DeleteOwned(okButton);
  DeleteOwned(cancelButton);
  DeleteOwned(deleteButton);
  DeleteOwned(groupBox);
  DeleteOwned(thumbnailFrame);
  DeleteOwned(editFrame);
  // Close has already set owner to null, so this reports only a dialog destroyed without being
  // closed.
  if (owner) owner->ForgetDialog(this);
}

// Each button gets a pointer back to this dialog for its DoClick and stays hidden until Show.
template <typename T>
void SaveRestoreDialog::PlaceButton(T*& slot, int32_t view, const char* label, int32_t disabledFont,
                                    uint8_t hotKey, int32_t x, int32_t y) {
  MakeOwned(slot, this);
  slot->SetPlane(this);
  slot->SetButtonView(view);
  slot->SetLabelFonts(kButtonFont, kButtonActiveFont, disabledFont);
  slot->SetLabel(label);
  slot->SetPriority(kControlPriority);
  slot->SetHotKey(hotKey);
  slot->InitWithSize(0, 0);
  slot->SetPosition(x, y);
  slot->Hide();
}

void SaveRestoreDialog::Build() {
  SetPicture(kPicture);
  SetDragBarHeight(20);
  Center();
  SetTitle(saveMode ? "Save Game" : "Open Game", kTitleFont);
  PlaceButton(okButton, kOkView, "OK", kNoFont, kEnterKey, saveMode ? kSaveOkX : kOpenOkX,
              kButtonsY);
  PlaceButton(cancelButton, kCancelView, "Cancel", kNoFont, kEscapeKey,
              saveMode ? kSaveCancelX : kOpenCancelX, kButtonsY);
  // Saving has no Delete button, so deleteButton stays null there and other methods test it. It
  // starts disabled, and Show enables it.
  if (!saveMode) {
    PlaceButton(deleteButton, kCancelView, "Delete", kDisabledFont, kDeleteKey, kDeleteX,
                kButtonsY);
    deleteButton->Disable();
  }
  MakeList();
  MakeTexts();
  MakeThumbnail();
  if (saveMode) MakeNameBox();
}

void SaveRestoreDialog::MakeList() {
  MakeOwned(list, this);
  list->SetPlane(this);
  list->Init();
  list->SetFrameView(saveMode ? kSaveListFrame : kOpenListFrame);
  list->SetFramePosition(kListX, kListY);
  list->Hide();
}

void SaveRestoreDialog::MakeTexts() {
  MakeOwned(groupBox);
  groupBox->SetPlane(this);
  groupBox->SetSize(kGroupWidth, kGroupHeight);
  groupBox->SetPosition(kGroupX, kGroupY);
  groupBox->SetTitle("Help / Info");
  groupBox->SetTitleFont(kTitleFont);
  groupBox->SetPriority(kControlPriority);
  groupBox->Init();
  // Starts empty; EntrySelected fills the line and shows it.
  MakeText(dateText, this, kDateX, kDateY, kDateWidth, kDateHeight, "");
  if (saveMode) MakeText(saveAsLabel, this, kLabelX, kLabelY, kLabelWidth, kRowHeight, "Save as:");
}

void SaveRestoreDialog::MakeThumbnail() {
  MakeFrame(thumbnailFrame, this, kThumbnailFrameView, kThumbFrameX, kThumbFrameY,
            kThumbFramePriority);
  MakeOwned(thumbnail);
  thumbnail->SetPlane(this);
  thumbnail->SetPosition(kThumbX, kThumbY);
  thumbnail->SetSize(savedgame::kThumbnailShownWidth, savedgame::kThumbnailRows);
  thumbnail->Init();
  thumbnail->SetPriority(kControlPriority);
}

void SaveRestoreDialog::MakeNameBox() {
  MakeFrame(editFrame, this, kEditFrameView, kEditFrameX, kEditFrameY, kEditFramePriority);
  MakeOwned(fileNameBox, this);
  fileNameBox->SetPlane(this);
  fileNameBox->SetFont(kTextFont);
  // Keeps a typed name within the length allowed for a saved game's title.
  fileNameBox->SetMaxLength(static_cast<int32_t>(savedgame::kMaxTitleLength));
  fileNameBox->SetPosition(kBoxX, kBoxY);
  fileNameBox->SetWidth(kBoxWidth);
  fileNameBox->SetHeight(kRowHeight);
  fileNameBox->SetText("");
  fileNameBox->Init();
  fileNameBox->SetPriority(kBoxPriority);
}

void SaveRestoreDialog::Show() {
  // Must come before the dialog is shown, so that the picture is of the board and not of the
  // dialog on top of it.
  TakeThumbnail();
  kivPlane::Show();
  ShowIf(list);
  ShowIf(okButton);
  ShowIf(cancelButton);
  ShowIf(groupBox);
  ShowIf(thumbnailFrame);
  if (saveMode) {
    ShowIf(fileNameBox);
    ShowIf(editFrame);
    ShowIf(saveAsLabel);
  } else if (deleteButton) {
    deleteButton->Show();
    deleteButton->Enable();
  }
}

void SaveRestoreDialog::Close() {
  Hide();
  Dispose();
  if (owner) owner->ForgetDialog(this);
  // Keeps the destructor from reporting the same dialog a second time.
  owner = nullptr;
}

// Scales the window's back buffer to a third in each direction, so 600 pixels become 200. Without
// a window or buffer the bitmap is left as it was.
void SaveRestoreDialog::TakeThumbnail() {
  if (!thumbnail || !gApplication || !gApplication->window) return;
  PixelBuffer* screen = gApplication->window->GetBackBuffer();
  if (screen) screen->ScaleToBitmap(thumbnail->GetBitmap(), 1.0 / 3.0, 1.0 / 3.0);
}

// Puts a file's picture into the thumbnail, or blanks it when rows is null. A non-null rows must
// hold kThumbnailRows rows packed without gaps.
void SaveRestoreDialog::ShowFileThumbnail(const uint8_t* rows) {
  if (!thumbnail) return;
  Bitmap& bitmap = thumbnail->GetBitmap();
  // A bitmap with shorter rows would be written past its end by the copies below.
  if (!bitmap.GetPixels() || bitmap.GetStride() < savedgame::kThumbnailRowBytes) return;
  for (int32_t r = 0; r < savedgame::kThumbnailRows && r < bitmap.GetHeight(); ++r) {
    // The bitmap's stride may be larger than a file row, so source and target offsets differ and
    // one single copy would skew the picture.
    uint8_t* row = bitmap.GetPixels() + static_cast<size_t>(r) * bitmap.GetStride();
    if (rows)
      std::memcpy(row, rows + static_cast<size_t>(r) * savedgame::kThumbnailRowBytes,
                  savedgame::kThumbnailRowBytes);
    else
      std::memset(row, 0, savedgame::kThumbnailRowBytes);
  }
  thumbnail->Invalidate();
}

// Gives local time on a 12-hour clock, so 15:05 ends in 03:05PM in the C locale. A negative time,
// a failed conversion or a text too long for the buffer, for which strftime returns 0, gives an
// empty string.
std::string SaveRestoreDialog::DateLine(int64_t seconds) {
  if (seconds < 0) return "";
  std::time_t when = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&when, &local)) return "";
  char text[kMaxDate] = {};
  size_t n = std::strftime(text, sizeof text, "Saved: %a %b %d, %Y, %I:%M%p", &local);
  return std::string(text, n);
}

void SaveRestoreDialog::EntrySelected(int32_t index) {
  // An item that is missing or of another type gives null, and the selection is ignored.
  auto* entry = list ? dynamic_cast<SavedGameListText*>(list->GetItem(index)) : nullptr;
  if (!entry || !owner) return;
  std::string path = owner->PathOf(entry->GetFileName());
  if (dateText) {
    // An entry without a path passes -1, which DateLine turns into an empty line.
    dateText->SetText(DateLine(path.empty() ? -1 : plat::FileTime(path)).c_str());
    dateText->Show();
  }
  // In open mode, OK does nothing but close until this has been set.
  owner->SetEntryChosen(1);
  if (saveMode) {
    // When saving, picking an entry offers its title as the name, and the picture stays that of
    // the current board.
    if (fileNameBox) fileNameBox->SetText(entry->GetText());
    return;
  }
  if (!thumbnail) return;
  thumbnail->Hide();
  thumbnail->Show();
  auto header = std::make_unique<savedgame::Header>();
  // The file's picture is used only if the title in its header matches the listed one; an
  // unreadable or different file shows a blank picture.
  bool read =
      owner->ReadFileHeader(entry->GetFileName(), *header) && header->Title() == entry->GetText();
  ShowFileThumbnail(read ? header->thumbnail.data() : nullptr);
}

// Keeps the list in step with the typed name. The old selection goes first, so a name that matches
// no entry leaves nothing selected and no date from an earlier entry.
void SaveRestoreDialog::NameTyped() {
  if (!list || !fileNameBox) return;
  list->ClearSelection();
  int32_t match = list->FindText(fileNameBox->GetText(), 1);
  if (match >= 0)
    list->Select(match);
  else if (dateText)
    dateText->SetText("");
}

void SaveRestoreDialog::OkClicked() {
  if (!owner) return;
  if (saveMode) {
    // A refused name keeps the dialog up; a failed write has hidden it.
    if (!owner->ConfirmSave() && IsShown()) return;
  } else if (owner->IsEntryChosen() && list) {
    // The title is stored before the checks because the list is searched for that stored value.
    // The game is opened only if the title is listed and its file was read; otherwise the dialog
    // just closes.
    owner->SetChosenTitle(list->GetSelectedText());
    if (list->ContainsText(owner->GetChosenTitle().c_str(), 1) && owner->ReadSelectedFile())
      owner->FinishOpen();
  }
  if (okButton) okButton->SetState(kivButton::kNormal);
  Close();
}

void SaveRestoreDialog::CancelClicked() {
  if (cancelButton) cancelButton->SetState(kivButton::kNormal);
  Close();
}

// Any answer but Yes leaves the file alone. The dialog stays open afterwards, so several files can
// be deleted in turn.
void SaveRestoreDialog::DeleteClicked() {
  if (!owner) return;
  if (BoardSave::Message("Are you sure?", "Delete!", plat::MB_YESNO | plat::MB_TASKMODAL) !=
      plat::IDYES)
    return;
  BoardSave* controller = owner;
  // The button is disabled only when a deletion succeeded and left no entries; going from two
  // files to one keeps it enabled.
  if (controller->DeleteSelectedFile() && controller->GetCount() == 0 && deleteButton)
    deleteButton->Disable();
}
