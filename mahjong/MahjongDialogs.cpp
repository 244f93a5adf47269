/*
 * Builds the room's three dialogs and turns their clicks into work on the room, the table and the
 * player's game block. A button finds its dialog through its plane and calls one closing method,
 * which marks the dialog done; deletion comes later, so that method can still read its controls
 * after hiding them. Play goes on by waking the room with a script step, while leaving it means
 * requesting the lobby. The layout dialog needs Setup before ShowDialog and the score dialog needs
 * Build before ShowContents, since those calls create the controls; "Play Again?" creates its own
 * in the constructor.
 */
#include "mahjong/MahjongDialogs.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "dialogs/ControlsPlacement.h"
#include "engine/Application.h"
#include "engine/Bitmap.h"
#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Window.h"
#include "engine/controls/kivButtonGroup.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRadioButton.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivGame.h"
#include "mahjong/LayoutFile.h"
#include "mahjong/LayoutFormat.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/RoomMJClassic.h"
#include "mahjong/TileLayout.h"
#include "mahjong/TilePlayer.h"
#include "mahjong/TilematchTable.h"
#include "platform/Files.h"
#include "platform/Types.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"

namespace {

constexpr const char* kCaption = "Davivud Aveze";
constexpr int32_t kTitleFont = 2;
constexpr int32_t kOkView = 25009;
constexpr int32_t kCancelView = 25010;
constexpr int32_t kRadioView = 25004;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kSpace = ' ';
constexpr int32_t kCentred = 48;

// Yields null when the control's plane is not a T, so each caller tests the result before using
// it.
template <class T>
T* DialogOf(kivFeature* feature) {
  return dynamic_cast<T*>(feature->GetPlane());
}

// Does nothing while the application or its window does not exist.
void RepaintAll() {
  if (gApplication && gApplication->window) gApplication->window->InvalidateAll();
}

// Null entries are skipped, so a dialog may pass controls that have not been built yet.
void ShowAll(std::initializer_list<kivFeature*> features) {
  for (kivFeature* f : features)
    if (f) f->Show();
}

template <class T>
void DeleteAll(std::initializer_list<T**> slots) {
  for (T** slot : slots) {
    delete *slot;
    *slot = nullptr;
  }
}

// Both numbers are passed on even if the format uses only one; printf ignores surplus arguments.
// The result is cut at 63 characters.
std::string Format(const char* format, int32_t a, int32_t b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

// --- The preview ---------------------------------------------------------------------

void LayoutBitmapFeature::Hide() {
  // Leaving early when already hidden spares a repaint of the whole window for a call that changes
  // nothing. Show has the same guard the other way round.
  if (!IsShown()) return;
  BitmapFeature::Hide();
  RepaintAll();
}

void LayoutBitmapFeature::Show() {
  if (IsShown()) return;
  BitmapFeature::Show();
  RepaintAll();
}

// --- Select Layout -------------------------------------------------------------------

void LoadLayoutListBox::DoItemSelected(int32_t index) {
  // The row's text is the layout's name, and that name is the key by which ShowPreview finds the
  // file.
  auto* dialog = DialogOf<LoadLayoutDialog>(this);
  const char* text = GetItemText(index);
  if (dialog != nullptr && text != nullptr) dialog->ShowPreview(text);
}

void LoadLayoutOkayButton::DoClick(int32_t) {
  // The button goes back to its normal state before the dialog acts, because Accept hides the
  // dialog and marks it for deletion.
  SetState(kNormal);
  if (auto* dialog = DialogOf<LoadLayoutDialog>(this)) dialog->Accept();
}

void LoadLayoutCancelButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = DialogOf<LoadLayoutDialog>(this)) dialog->Cancel();
}

LoadLayoutDialog::LoadLayoutDialog(bool makerMode) : maker(makerMode) {
  SetPicture(mjart::kLayoutDialogPicture);
}

LoadLayoutDialog::~LoadLayoutDialog() {
  delete okButton;
  delete list;
  delete preview;
  delete helpBox;
  delete helpText;
  delete cancelButton;
  delete previewFrame;
}

// Build must come before FillList, which adds rows to the list made there. A result of 0 means the
// dialog has nothing to offer and the lobby has already been requested, so the caller should not
// show it.
int32_t LoadLayoutDialog::Setup(TilematchTable& table) {
  SetDragBarHeight(20);
  Build();
  if (FillList() == 0) {
    ShowMessageBox("Could not find any Layouts; reinstallation may be required.", "Error",
                   plat::MB_OK);
    if (gGame) gGame->RequestRoom(kRoomMainLobby);
    return 0;
  }
  // The first row is the fallback: it is used in the maker, and also when the table's layout name
  // is no longer listed and FindText returns a negative index.
  int32_t entry = 0;
  if (!maker) {
    const int32_t found = list->FindText(table.GetLayoutName(), 1);
    if (found >= 0) entry = found;
  }
  list->Select(entry);
  return 1;
}

namespace {
// Shared by the help box and the text inside it, so the two move together. The box ends at 214 +
// 92 = 306, just above the buttons at 315.
constexpr int32_t kHelpTop = 214, kHelpHeight = 92;
}  // namespace

// Creates the controls without showing the dialog: the list and the preview are explicitly hidden
// here, and ShowDialog later shows all but the preview, which waits for a layout with a readable
// thumbnail.
void LoadLayoutDialog::Build() {
  SetTitle(maker ? "Load Layout" : "Select Layout", kTitleFont);
  okButton = new LoadLayoutOkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 330, 315, 3);
  okButton->SetHotKey(kEnter);
  cancelButton = new LoadLayoutCancelButton();
  dialogs::PlaceDialogButton(cancelButton, this, kCancelView, "Cancel", 407, 315, 3);
  cancelButton->SetHotKey(kEscape);
  // The box reaches from under the preview to the buttons, so the longer
  // help (six lines) fits.
  helpBox = dialogs::MakeGroupBox(this, "Help / Info", 264, kHelpTop, 212, kHelpHeight, 3);
  const char* help =
      maker ? "This is the list of existing layouts. Choose a layout and click OK to load the "
              "layout as a starting point for creating your own."
            : "This is the list of available layouts. Choose a layout and click OK to begin. You "
              "may add your own layouts to this list by selecting Settings from the Game menu.";
  helpText = new kivText();
  helpText->SetPlane(this);
  // Inside the group box, below its title.
  helpText->SetLineHeight(11);
  helpText->SetFont(4);
  helpText->SetPosition(264 + 10, kHelpTop + 12);
  helpText->SetWidth(212 - 16);
  // 92 - 14 leaves 78 pixels, enough for seven lines of 11 pixels. A longer help text needs a
  // larger kHelpHeight.
  helpText->SetHeight(kHelpHeight - 14);
  helpText->SetText(help);
  helpText->SetPriority(4);
  helpText->Init();
  list = new LoadLayoutListBox();
  list->SetPlane(this);
  list->Init();
  list->SetFrameView(mjart::kLayoutListFrame);
  list->SetFramePosition(30, 51);
  list->Hide();
  previewFrame = dialogs::MakeView(this, mjart::kLayoutPreviewFrame, 0, 264, 51, 1);
  preview = new LayoutBitmapFeature();
  preview->SetPlane(this);
  // Two pixels right of and below the frame's corner at (264, 51), so the frame's edge stays
  // visible around the thumbnail.
  preview->SetPosition(266, 53);
  preview->SetSize(kPreviewWidth, kPreviewHeight);
  preview->Init();
  preview->SetPriority(3);
  preview->Hide();
}

// Rows keep the order in which ListLayoutFiles returns them; nothing is sorted here. The dialog
// holds no pointers to the rows and reaches them only through the list.
int32_t LoadLayoutDialog::FillList() {
  DebugPrint("Getting Davivud Aveze layout names\n");
  const std::vector<mjlayout::Listing> listed = mjlayout::ListLayoutFiles();
  for (const mjlayout::Listing& l : listed) {
    DebugPrint("%s:  %s (%s)\n", l.path.c_str(), l.name.c_str(),
               l.userMade ? "User-created" : "Tarvel-provided");
    auto* entry = new LoadLayoutListText();
    entry->userMade = l.userMade ? 1 : 0;
    list->AddItem(entry);
    entry->SetLineHeight(15);
    // The font tells the player's own layouts apart from the supplied ones, as the row shows
    // nothing but the name.
    entry->SetFont(l.userMade ? 2 : 5);
    entry->Init();
    entry->SetText(l.name.c_str());
    entry->SetHeight(kivListBox::kRowHeight);
    entry->SetPriority(4);
  }
  return list->GetCount();
}

// The preview is left out on purpose: ShowPreview alone decides whether there is a picture to
// show.
void LoadLayoutDialog::ShowDialog() {
  kivPlane::Show();
  ShowAll({okButton, list, cancelButton, helpBox, helpText, previewFrame});
}

void LoadLayoutDialog::ShowPreview(const std::string& name) {
  // Hiding first means that each early return below leaves no picture, rather than the thumbnail
  // of the layout selected before.
  preview->Hide();
  const std::string path = mjlayout::FindLayoutFile(name);
  std::vector<uint8_t> bytes;
  // The exact size is checked before anything is copied, so the thumbnail's offset and rows are
  // known to lie within the bytes read.
  if (path.empty() || !plat::ReadWholeFile(path + ".grd", bytes) ||
      bytes.size() != mjlayout::kFileSize)
    return;
  Bitmap& bitmap = preview->GetBitmap();
  // A row of the bitmap must hold at least one thumbnail row, or the copies below would run over
  // into the next row and, at the last one, past the pixels.
  if (bitmap.GetPixels() == nullptr ||
      bitmap.GetStride() < static_cast<int32_t>(mjlayout::kThumbnailRowBytes))
    return;
  // Copied row by row because the bitmap's stride may be larger than the thumbnail's row; one
  // single copy would then slant the picture.
  for (size_t r = 0; r < mjlayout::kThumbnailRows; ++r)
    std::memcpy(bitmap.GetPixels() + r * static_cast<size_t>(bitmap.GetStride()),
                bytes.data() + mjlayout::kThumbnailOffset + r * mjlayout::kThumbnailRowBytes,
                mjlayout::kThumbnailRowBytes);
  preview->Show();
}

// In the maker the chosen layout is loaded straight into the table and the room is not woken. In
// play the name travels through player 1's game block instead, and the room is then woken to deal.
void LoadLayoutDialog::Accept() {
  MarkDone();
  // Still valid after MarkDone, which only hides the dialog and sets a flag; the list lives until
  // the table deletes the dialog.
  const char* chosen = list->GetSelectedText();
  TilematchTable* table = CurrentTilematchTable();
  if (table == nullptr) return;
  if (maker) {
    // The chosen layout becomes the maker's starting point.
    if (chosen != nullptr) table->LoadLayoutIntoMaker(chosen);
    return;
  }
  TilePlayer* player = table->GetPlayer(1);
  uint8_t* block = player && player->seat ? player->seat->GetGameBlock() : nullptr;
  // The block is written and saved only for a real change. Choosing the layout already in use
  // skips this, yet the room is still woken below for a new deal.
  if (chosen != nullptr && block != nullptr &&
      !mjlayout::SameName(chosen, table->GetLayoutName())) {
    BlockWriter w(block, 512);
    w.Seek(TilematchTable::kLayoutNameOffset);
    // Writes the name as a field of kNameSize at its fixed offset; the rest of the 512-byte block
    // keeps its contents.
    w.WriteText(chosen, mjlayout::kNameSize);
    player->seat->SaveGameBlock();
  }
  if (RoomMJClassic* room = CurrentMJClassicRoom()) room->Wake(RoomMJClassicScript::kDeal);
}

void LoadLayoutDialog::Cancel() {
  MarkDone();
  // Cancelling in the maker just closes the dialog and leaves the maker open. Before a game there
  // is no layout to play, so the player goes back to the lobby.
  if (!maker && gGame) gGame->RequestRoom(kRoomMainLobby);
}

// --- Final Score ---------------------------------------------------------------------

void ZBScoresOKButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = DialogOf<ZBScoreDialog>(this)) dialog->Close();
}

ZBScoreDialog::ZBScoreDialog(int32_t endOfGame) : atGameEnd(endOfGame) {
  SetPicture(mjart::kScorePicture);
}

ZBScoreDialog::~ZBScoreDialog() {
  delete okButton;
  delete group;
  // Each slot is cleared before its text is deleted, so the arrays hold no dangling pointers while
  // the destructor runs.
  for (kivText*& h : headings) delete std::exchange(h, nullptr);
  for (auto& row : cells)
    for (kivText*& c : row) delete std::exchange(c, nullptr);
}

// Collects all texts first and creates the controls in one loop at the end. Both players are
// fetched here, but the second one's data is read only in a challenge.
void ZBScoreDialog::Build(const TilematchTable& table) {
  SetDragBarHeight(30);
  const int32_t result = table.GetResult();
  // Only these three results count as the end of a game; with any other the same dialog serves as
  // an interim table of standings.
  const bool final = result == TilematchTable::kCleared ||
                     result == TilematchTable::kNoMoreMatches || result == TilematchTable::kTimeUp;
  SetTitle(final ? "Final Score" : "Current Standings", kTitleFont);
  okButton = new ZBScoresOKButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 406, 140, 3);
  okButton->SetHotKey(kEnter);
  okButton->SetAltHotKey(kSpace);
  group = dialogs::MakeGroupBox(this, "Players", 22, 50, 453, 77, 3);
  group->SetTitleFont(5);
  // The columns: the name, then three centred under their headings, each
  // wide enough for its heading with room between them.
  const int32_t xs[kColumns] = {33, 144, 244, 330};
  const int32_t ws[kColumns] = {108, 96, 82, 142};
  const char* const titles[kColumns - 1] = {"Matches Found", "Matches Left", "Total Time Spent"};
  for (int32_t c = 1; c < kColumns; ++c) {
    // The name column has no heading, so heading c - 1 belongs to column c.
    kivText*& heading = headings[c - 1];
    heading = dialogs::MakeText(this, titles[c - 1], 4, xs[c], 59, ws[c], 15, 3);
    heading->SetJustify(kCentred);
  }
  TilePlayer* p1 = table.GetPlayer(1);
  TilePlayer* p2 = table.GetPlayer(2);
  const bool challenge = table.IsChallenge();
  std::string texts[kRows][kColumns];
  texts[0][0] = TheGame() ? TheGame()->GetUserName() : "";
  texts[0][1] = Format("%d", p1->matches);
  TilematchTable& t = const_cast<TilematchTable&>(table);
  // A match takes two tiles, so 50 tiles on the layout are 25 matches left. Both players share the
  // layout and therefore this number.
  const int32_t left = t.GetLayout()->Size() / 2;
  texts[0][2] = Format("%d", left);
  if (table.IsTimed()) {
    // For example, 125 seconds used read "2 minutes, 5 seconds".
    texts[0][3] = Format("%d minutes, %d seconds", p1->secondsUsed / 60, p1->secondsUsed % 60);
  } else {
    // An untimed game counts from the table's start tick, at 60 ticks a second: 3600 make a minute
    // and 216000 an hour. 450000 ticks thus read "2 hours, 5 minutes".
    const int32_t ticks = (gGame ? gGame->GetTick() : 0) - table.GetStartTick();
    texts[0][3] = Format("%d hours, %d minutes", ticks / 216000, (ticks / 3600) % 60);
  }
  if (challenge) {
    texts[1][0] = p2->seat ? p2->seat->GetName() : "";
    texts[1][1] = Format("%d", p2->matches);
    texts[1][2] = Format("%d", left);
    texts[1][3] = Format("%d minutes, %d seconds", p2->secondsUsed / 60, p2->secondsUsed % 60);
  } else if (RoomMJClassic* room = CurrentMJClassicRoom(); room && room->reshuffles > 0) {
    char note[48];
    std::snprintf(note, sizeof note, "(%i reshuffle%s)", room->reshuffles,
                  room->reshuffles == 1 ? "" : "s");
    texts[1][0] = note;
  }
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) {
      // Cells without text get a control too, so after Build every cell exists and an unused one
      // reads as an empty string.
      cells[r][c] =
          dialogs::MakeText(this, texts[r][c].c_str(), 4, xs[c], r == 0 ? 84 : 102, ws[c], 15, 4);
      if (c > 0) cells[r][c]->SetJustify(kCentred);
    }
}

std::string ZBScoreDialog::Cell(int32_t row, int32_t column) const {
  // An index out of range, or a cell asked for before Build, gives an empty string instead of a
  // failure.
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns || !cells[row][column]) return "";
  return cells[row][column]->GetText();
}

void ZBScoreDialog::ShowContents() {
  kivPlane::Show();
  ShowAll({okButton, group, headings[0], headings[1], headings[2]});
  for (auto& row : cells)
    for (kivText* c : row) ShowAll({c});
}

void ZBScoreDialog::Close() {
  MarkDone();
  // Standings opened during a game must not disturb the room's script, so its ticks are reset only
  // when the dialog was made for the end of a game.
  if (!atGameEnd) return;
  if (RoomMJClassic* room = CurrentMJClassicRoom(); room && room->GetScript())
    room->GetScript()->SetTicks(0);
}

// --- Play Again? ---------------------------------------------------------------------

void TilePlayAgainYesButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = DialogOf<PlayAgainDialog>(this)) dialog->Accept();
}

void TilePlayAgainNoButton::DoClick(int32_t) {
  SetState(kNormal);
  if (auto* dialog = DialogOf<PlayAgainDialog>(this)) dialog->Leave();
}

PlayAgainDialog::PlayAgainDialog() {
  SetPicture(mjart::kPlayAgainPicture);
  SetTitle("Play Again?", kTitleFont);
  group = new kivButtonGroup();
  group->SetPlane(this);
  group->SetPriority(3);
  group->Init();
  // The choices' places; the wider labels of our font need the second
  // column 30 pixels further right than its 232.
  struct Place {
    const char* label;
    int32_t x, y;
  };
  const Place places[kChoices] = {{"New Layout", 262, 47},
                                  {"Same Layout, Shuffle Tiles", 43, 47},
                                  {"Same Layout, Don't Shuffle Tiles", 43, 68},
                                  {"Shuffle Remaining Tiles", 43, 89},
                                  {"Undo Last Move", 262, 68}};
  // The loop index serves as button id, as index into choices and as Choice value, so the rows of
  // places must stay in the order of that enum.
  for (int32_t id = 0; id < kChoices; ++id) {
    choices[id] = new kivRadioButton(id, 0);
    dialogs::PlaceCheck(choices[id], this, kRadioView, places[id].label, 4, 7, 20, places[id].x,
                        places[id].y, 3);
    group->AddButton(choices[id]);
  }
  okButton = new TilePlayAgainYesButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK", 111, 129, 3);
  okButton->SetHotKey(kEnter);
  okButton->SetAltHotKey(kSpace);
  leaveButton = new TilePlayAgainNoButton();
  dialogs::PlaceDialogButton(leaveButton, this, kCancelView, "Leave", 189, 129, 3);
  leaveButton->SetHotKey(kEscape);
}

PlayAgainDialog::~PlayAgainDialog() {
  for (kivRadioButton*& c : choices) delete std::exchange(c, nullptr);
  delete group;
  delete okButton;
  delete leaveButton;
}

// Sets every button, not just the chosen one, so that one choice at most stays checked. An id that
// matches no button unchecks them all.
void PlayAgainDialog::Select(int32_t id) {
  for (kivRadioButton* c : choices) {
    if (c->GetId() == id)
      c->Check();
    else
      c->Uncheck();
  }
}

int32_t PlayAgainDialog::GetSelected() const { return group->GetSelectedId(); }

// Disabling does not change the selection; a caller that disables the selected choice should also
// select another.
void PlayAgainDialog::EnableChoice(int32_t id, bool on) {
  if (id < 0 || id >= kChoices) return;
  if (on)
    choices[id]->Enable();
  else
    choices[id]->Disable();
}

bool PlayAgainDialog::IsChoiceEnabled(int32_t id) const {
  return id >= 0 && id < kChoices && choices[id]->IsEnabled();
}

void PlayAgainDialog::ShowDialog() {
  kivPlane::Show();
  group->Show();
  ShowAll({okButton, leaveButton});
}

// Each choice sets up the room or table and picks the script step to wake the room with. kDeal
// starts a new deal, while kAfterPair goes on with the tiles that are on the table.
void PlayAgainDialog::Accept() {
  // Only hidden for now. The done flag is set last, so the table does not delete the dialog while
  // the work below, which may open a message box, is still running.
  Hide();
  RoomMJClassic* room = CurrentMJClassicRoom();
  TilematchTable* table = CurrentTilematchTable();
  const int32_t choice = GetSelected();
  // With no room, no table or nothing selected, the dialog closes without waking anything.
  if (room == nullptr || table == nullptr || choice < 0) {
    MarkDone();
    return;
  }
  int32_t next = RoomMJClassicScript::kDeal;
  switch (choice) {
    case kNewLayout:
      next = RoomMJClassicScript::kChooseLayout;
      break;
    case kSameLayoutSameDeal:
      // Asks for the same deal again. "Same Layout, Shuffle Tiles" has no case of its own: it
      // falls to the default and deals without this flag.
      room->replayDeal = 1;
      break;
    case kShuffleRemaining:
      room->continuedGame = 1;
      // This count is what the score dialog shows as "(1 reshuffle)" or "(2 reshuffles)".
      ++room->reshuffles;
      // The game had ended, so the table must be put back into play before it goes on; undoing
      // does the same.
      table->SetMode(TileGame::kPlay);
      table->GetLayout()->Shuffle();
      next = RoomMJClassicScript::kAfterPair;
      break;
    case kUndoLast:
      room->continuedGame = 1;
      table->SetMode(TileGame::kPlay);
      // While the layout is busy the undo is skipped, but the room is still woken and play
      // resumes.
      if (!table->GetLayout()->IsBusy()) {
        // The selection and the shown pair refer to the board as it was before the undo, so they
        // are cleared first.
        table->ClearSelection();
        table->GetLayout()->ClearShownPair();
        if (table->Undo()) {
          TilePlayer* p = table->GetCurrentPlayer();
          ++p->undos;
          DebugPrint("   Undoing last move.  iNumUndos = %i.\n", p->undos);
        } else {
          // Not an error for the flow: the dialog still closes and the room continues with the
          // unchanged board.
          ShowMessageBox("No more moves to undo.", kCaption, plat::MB_TASKMODAL | plat::MB_OK);
        }
      }
      next = RoomMJClassicScript::kAfterPair;
      break;
    default:
      break;
  }
  room->Wake(next);
  MarkDone();
}

void PlayAgainDialog::Leave() {
  MarkDone();
  if (gGame) gGame->RequestRoom(kRoomMainLobby);
}
