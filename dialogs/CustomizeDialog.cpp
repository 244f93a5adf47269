/*
 * Builds and runs a dialog of tiles whose buttons lead to other dialogs or to the layout maker.
 * Opening it constructs, builds, centres and shows it; the constructor records the current room,
 * and that decides which tiles are built, shown and animated. A tile's button carries an action
 * number: its click hides the dialog, runs the action and then closes. On each pass DoFrame steps
 * the slideshows and NoteDue reports their next change, both working from the same start times.
 * gCustomizeDialog names the open dialog, and the buttons, the help text and the frame code check
 * it first.
 */
#include "dialogs/CustomizeDialog.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "dialogs/ControlsDialog.h"
#include "dialogs/ControlsPlacement.h"
#include "dialogs/CrossFadeDue.h"
#include "dialogs/GSDialog.h"
#include "dialogs/RulesDialog.h"
#include "engine/MessageBox.h"
#include "engine/controls/EmbossedRect.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "shell/BlockWriter.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/RoomNumbers.h"
#include "shell/login/MultiPlayerDialog.h"

CustomizeDialog* gCustomizeDialog = nullptr;

namespace {

constexpr int32_t kTextFont = 4;
// The 12-pixel font needs 14 for its lines not to touch; a text that does
// not fit its place so takes the small font, 12 apart.
constexpr int32_t kTextLineHeight = 14;
constexpr int32_t kSmallFont = 22;
constexpr int32_t kSmallLineHeight = 12;
// A tile's text ends this far above its button.
constexpr int32_t kAboveButton = 3;
constexpr int32_t kBoxPriority = 3;
constexpr int32_t kTextPriority = 4;
constexpr int32_t kTitleFont = 2;
constexpr int32_t kTileWidthWide = 323, kTileWidthNarrow = 215, kTileHeight = 86;

// The cel of view 25281 for each game room 0-13.
constexpr int32_t kGamePictureCels[kRoomGoFish + 1] = {3, 2, 4,  11, 10, 5, 6,
                                                       8, 9, 13, 1,  12, 0, 7};

// Gives -1 when there is no game object, a number that selects no game's picture.
int32_t CurrentRoomNumber() { return gGame ? gGame->GetRoomNumber() : -1; }

// A hidden control is never hit. The Cards and Create tiles share one place, so this test is what
// keeps the hidden one from answering for the shown one.
bool Hit(kivFeature* f, const kivEvent& event) {
  return f && f->IsShown() && f->HitTestEvent(event);
}

// A tile's text from (x, y), `w` wide, ending above the top of its button
// at `buttonY`.
kivText* MakeTileText(kivPlane* plane, const char* text, int32_t x, int32_t y, int32_t w,
                      int32_t buttonY) {
  auto* t = new kivText();
  t->SetPlane(plane);
  t->SetLineHeight(kTextLineHeight);
  t->SetFont(kTextFont);
  t->SetPosition(x, y);
  t->SetWidth(w);
  // The height is what remains between y and the gap above the button: for the Controls tile 108 -
  // 3 - 63 = 42, three lines of 14.
  t->SetHeight(buttonY - kAboveButton - y);
  t->SetText(text);
  t->SetPriority(kTextPriority);
  t->Init();
  // The wrapped height is only asked for after Init, when font, width and text are all set. The
  // text is then given once more after the change of font and line height.
  if (t->GetWrappedHeight() > t->GetBoxHeight()) {
    t->SetFont(kSmallFont);
    t->SetLineHeight(kSmallLineHeight);
    t->SetText(text);
  }
  return t;
}

CustomizeButton* MakeTileButton(kivPlane* plane, int16_t action, int32_t x, int32_t y,
                                int32_t priority) {
  auto* button = new CustomizeButton(action);
  dialogs::PlaceDialogButton(button, plane, dialogs::kWideButtonView, "Click Here", x, y, priority);
  button->Enable();
  return button;
}

// A tile picture; without a position the cel's own offsets place it.
CustomizeView* MakePicture(kivPlane* plane, int32_t view, int32_t cel, int32_t x, int32_t y,
                           int32_t priority) {
  auto* v = new CustomizeView();
  v->SetPlane(plane);
  v->SetView(view);
  v->SetCel(cel);
  v->Init();
  v->SetPosition(x, y);
  v->SetPriority(priority);
  return v;
}

EmbossedRect* MakeFrame(kivPlane* plane, int32_t x, int32_t y, int32_t w, int32_t h,
                        int32_t priority) {
  auto* f = new EmbossedRect();
  f->SetPlane(plane);
  f->SetSize(w, h);
  f->SetPosition(x, y);
  f->SetPriority(priority);
  f->Init();
  return f;
}

// Null entries are skipped, so a list may name controls that were not built.
void ShowAll(std::initializer_list<kivFeature*> features) {
  for (kivFeature* f : features)
    if (f) f->Show();
}

// Clamps before narrowing: 300 becomes 255, where the bare cast would give 44.
uint8_t Opacity(uint32_t value) { return static_cast<uint8_t>(value > 255 ? 255 : value); }

// Steps to the next cel and returns to firstCel after the last one, so cels below firstCel are not
// shown. With a first cel of 1 and a last of 5, 4 leads to 5 and 5 leads to 1.
int16_t NextCel(const kivView* view, int32_t cel, int32_t firstCel) {
  return static_cast<int16_t>(cel + 1 > view->GetLastCel() ? firstCel : cel + 1);
}

}  // namespace

// The range check keeps the table index valid; each room outside 0 to kRoomGoFish, including -1,
// gets the Mahjong picture. Room 3, for example, gives cel 11.
CustomizeGamePicture GamePictureForRoom(int32_t room) {
  if (room >= 0 && room <= kRoomGoFish)
    return {CustomizeDialog::kGamePictureView, kGamePictureCels[room]};
  return {CustomizeDialog::kMahjongPictureView, CustomizeDialog::kMahjongPictureCel};
}

// --- Buttons and help ----------------------------------------------------------

void CustomizeButton::DoClick(int32_t) {
  SetState(kNormal);
  CustomizeDialog* dialog = gCustomizeDialog;
  if (!dialog) return;
  // The dialog is hidden first so that it does not stay on screen beside what the action opens.
  // Closing waits until the action is done, because DoAction still reads the dialog's room. It is
  // also the last step because it disposes of the dialog, whose destructor deletes this very
  // button.
  dialog->Hide();
  dialog->DoAction(action);
  dialog->Close();
}

void CustomCloseButton::DoClick(int32_t) {
  SetState(kNormal);
  if (gCustomizeDialog) gCustomizeDialog->Close();
}

// Returns 0 for every event, so the help text only watches and leaves the event to the other
// controls. A null from HelpFor clears the text on a mouse move alone; other event types leave the
// last help standing.
int32_t CustomHelpText::HandleEvent(kivEvent& event) {
  if (!gCustomizeDialog) return 0;
  const char* text = gCustomizeDialog->HelpFor(event);
  if (text)
    SetText(text);
  else if (event.type == kivEvent::kMouseMove)
    SetText("");
  return 0;
}

// --- The dialog -------------------------------------------------------------------

CustomizeDialog::CustomizeDialog(int32_t unused, int32_t isModal)
    : kivDialogBox(unused, isModal), room(CurrentRoomNumber()) {
  // Tells whether the room belongs to a game, not whether a game is under way. The Mahjong
  // selection room does not count, so it gets no Settings tile.
  inGame = IsGameRoom(room) && room != kRoomMahjongSelection ? 1 : 0;
  gCustomizeDialog = this;
}

CustomizeDialog::~CustomizeDialog() {
  // Close may already have cleared the pointer and another dialog may have registered since, so
  // only an entry that still names this dialog is removed.
  if (gCustomizeDialog == this) gCustomizeDialog = nullptr;
  // Lists the controls of all tiles, whichever were built. The pointers of a tile that was left
  // out must therefore be null, for which delete does nothing.
  kivFeature* controls[] = {closeButton,
                            helpText,
                            controlsBox,
                            controlsText,
                            controlsPicture,
                            controlsButton,
                            backgroundBox,
                            backgroundText,
                            backgroundFrame,
                            backgroundPictures[0],
                            backgroundPictures[1],
                            backgroundButton,
                            settingsBox,
                            gettingStartedText,
                            gamePicture,
                            settingsText,
                            gettingStartedButton,
                            settingsButton,
                            cardsBox,
                            cardsText,
                            cardsPictures[0],
                            cardsPictures[1],
                            cardsButton,
                            createBox,
                            createPicture,
                            createText,
                            createButton,
                            playersBox,
                            playersText,
                            playersFrame,
                            playersPictures[0],
                            playersPictures[1],
                            playersButton};
  for (kivFeature* f : controls) delete f;
}

// Relies on the Mahjong rooms having consecutive numbers from the selection room to Gravity Tiles.
// Unlike inGame, it includes the selection room.
bool CustomizeDialog::IsMahjongRoom() const {
  return room >= kRoomMahjongSelection && room <= kRoomGravityTiles;
}

void CustomizeDialog::Build() {
  SetDragBarHeight(kDragBar);
  SetTitle("Customize", kTitleFont);
  BuildFrame();
  BuildControlsTile();
  BuildBackgroundTile();
  // Outside a game the Settings tile is not even made, whereas the Cards and Create tiles are both
  // built in the same place and ShowCardsOrCreate picks one.
  if (inGame) BuildSettingsTile();
  BuildCardsTile();
  BuildCreateTile();
  BuildPlayersTile();
  uint32_t now = FramePassStart();
  // The earlier start puts the background show ahead of the cards show, so the two do not fade in
  // step. Should the subtraction go below zero, it wraps, and the unsigned difference taken in
  // CrossFade is still right.
  backgroundShow.start = now - kBackgroundHeadStart;
  cardsShow.start = now;
  // The start of 0 is no real time: once the counter is past four phases, the first pass finds the
  // cycle over and restarts it from that pass.
  playersShow = Slideshow{{kPlayersFirstCel, kPlayersFirstCel}, 0};
}

void CustomizeDialog::BuildFrame() {
  closeButton = new CustomCloseButton();
  dialogs::PlaceDialogButton(closeButton, this, kButtonView, "Close", 512, 327, 5);
  // Makes the Escape key work as a click on Close.
  closeButton->SetHotKey(kivButton::kEscapeKey);
  closeButton->Enable();
  helpText = new CustomHelpText();
  helpText->SetPlane(this);
  helpText->SetLineHeight(kTextLineHeight);
  helpText->SetFont(kTextFont);
  helpText->SetPosition(371, 264);
  helpText->SetWidth(200);
  // A height of 50 holds three lines of 14 pixels.
  helpText->SetHeight(50);
  helpText->SetText("");
  helpText->SetPriority(kTextPriority);
  helpText->Init();
}

void CustomizeDialog::BuildControlsTile() {
  controlsBox =
      dialogs::MakeGroupBox(this, "Controls", 24, 49, kTileWidthWide, kTileHeight, kBoxPriority);
  controlsText = MakeTileText(
      this, "Change the background music, the game speed, and the animations.", 109, 63, 225, 108);
  controlsPicture = MakePicture(this, kControlsView, 0, 0, 0, 3);
  controlsButton = MakeTileButton(this, kControlsAction, 185, 108, 3);
}

void CustomizeDialog::BuildBackgroundTile() {
  backgroundBox = dialogs::MakeGroupBox(this, "Background", 361, 49, kTileWidthNarrow, kTileHeight,
                                        kBoxPriority);
  backgroundText = MakeTileText(this, "Change the background image.", 461, 63, 97, 108);
  backgroundFrame = MakeFrame(this, 379, 67, 66, 50, 2);
  // Both pictures begin on the same cel, with the first opaque and the second invisible. The first
  // phase of CrossFade gives the second its next cel before it is faded in.
  for (int32_t i = 0; i < 2; ++i) {
    backgroundPictures[i] = MakePicture(this, kBackgroundView, kBackgroundFirstCel, 0, 0, 5);
    backgroundPictures[i]->SetOpacity(i == 0 ? 255 : 0);
  }
  backgroundButton = MakeTileButton(this, kBackgroundAction, 472, 108, 3);
}

void CustomizeDialog::BuildSettingsTile() {
  Game* game = TheGame();
  std::string name = game ? game->GetGameName(room) : "";
  char line[128];
  // This tile has two halves: Getting Started on the left and the game's settings on the right,
  // with the game picture between them.
  settingsBox =
      dialogs::MakeGroupBox(this, "Settings", 24, 149, kTileWidthWide, kTileHeight, kBoxPriority);
  std::snprintf(line, sizeof line, "For information on getting started with %s.", name.c_str());
  gettingStartedText = MakeTileText(this, line, 36, 163, 112, 208);
  std::snprintf(line, sizeof line, "To change the game settings for %s.", name.c_str());
  settingsText = MakeTileText(this, line, 240, 163, 102, 208);
  // The picture's view and cel come as a pair, since the card rooms and the Mahjong rooms use
  // different views.
  CustomizeGamePicture picture = GamePictureForRoom(room);
  gamePicture = MakePicture(this, picture.view, picture.cel, 154, 149, 3);
  gettingStartedButton = MakeTileButton(this, kGettingStartedAction, 46, 208, 3);
  settingsButton = MakeTileButton(this, kSettingsAction, 252, 208, 3);
}

void CustomizeDialog::BuildCardsTile() {
  cardsBox =
      dialogs::MakeGroupBox(this, "Cards", 361, 149, kTileWidthNarrow, kTileHeight, kBoxPriority);
  cardsText = MakeTileText(this, "Change the look of the cards.", 461, 163, 97, 208);
  for (int32_t i = 0; i < 2; ++i) {
    cardsPictures[i] = MakePicture(this, kCardsView, kCardsFirstCel, 0, 0, 3);
    cardsPictures[i]->SetOpacity(i == 0 ? 255 : 0);
  }
  cardsButton = MakeTileButton(this, kCardsAction, 472, 208, 4);
}

// Takes exactly the place of the Cards tile, at (361, 149), so the two must never be shown
// together.
void CustomizeDialog::BuildCreateTile() {
  createBox =
      dialogs::MakeGroupBox(this, "Create", 361, 149, kTileWidthNarrow, kTileHeight, kBoxPriority);
  createPicture = MakePicture(this, kCreateView, 0, 0, 0, 3);
  createText = MakeTileText(this, "Create your own Davivud Aveze layout.", 461, 163, 97, 208);
  createButton = MakeTileButton(this, kCreateAction, 472, 208, 4);
}

void CustomizeDialog::BuildPlayersTile() {
  int32_t shift = inGame ? 100 : 0;  // below the Settings tile in a game
  playersBox = dialogs::MakeGroupBox(this, "Players", 24, 149 + shift, kTileWidthWide, kTileHeight,
                                     kBoxPriority);
  // These positions have the shift written in: 263 and 308 are 163 and 208 plus 100. Changing the
  // shift means changing them as well, or text and button no longer fit together.
  playersText =
      inGame ? MakeTileText(this, "View and modify the list of players in the current game.", 109,
                            263, 225, 308)
             : MakeTileText(this,
                            "Add or remove a friend or family member from the list of signed-in "
                            "players.",
                            109, 163, 225, 208);
  // In a game the box is at y 249, the frame at 263, the pictures at 267 and the button at 308.
  playersFrame = MakeFrame(this, 36, 163 + shift, 62, 54, 2);
  for (int32_t i = 0; i < 2; ++i) {
    playersPictures[i] = MakePicture(this, kPortraitView, kPlayersFirstCel, 36, 167 + shift, 6);
    playersPictures[i]->SetOpacity(i == 0 ? 255 : 0);
  }
  playersButton = MakeTileButton(this, kPlayersAction, 185, 208 + shift, 4);
}

void CustomizeDialog::Show() {
  kivPlane::Show();
  ShowAll({controlsBox, controlsText, controlsPicture, controlsButton});
  ShowAll({backgroundBox, backgroundText, backgroundFrame, backgroundPictures[0],
           backgroundPictures[1], backgroundButton});
  if (inGame) {
    ShowAll({settingsBox, gettingStartedText, gamePicture, gettingStartedButton});
    // In the Go Fish room the settings half stays hidden and the tile offers only Getting Started.
    // The hidden button also gives no help, as Hit ignores it.
    if (room != kRoomGoFish) ShowAll({settingsText, settingsButton});
  }
  ShowCardsOrCreate();
  // The Gravity Tiles room has no Players tile. DoFrame and NoteDue test for the same room, and
  // the three have to agree.
  if (room != kRoomGravityTiles)
    ShowAll({playersBox, playersText, playersFrame, playersPictures[0], playersPictures[1],
             playersButton});
  ShowAll({closeButton, helpText});
}

// Sets both tiles explicitly, hiding one and showing the other, so the result does not depend on
// what was visible before.
void CustomizeDialog::ShowCardsOrCreate() {
  kivFeature* cards[] = {cardsBox, cardsText, cardsPictures[0], cardsPictures[1], cardsButton};
  kivFeature* create[] = {createBox, createPicture, createText, createButton};
  bool mahjong = IsMahjongRoom();
  for (kivFeature* f : cards)
    if (f) mahjong ? f->Hide() : f->Show();
  for (kivFeature* f : create)
    if (f) mahjong ? f->Show() : f->Hide();
}

// Once the pointer is cleared, OpenCustomizeDialog makes a new dialog instead of returning this
// one.
void CustomizeDialog::Close() {
  kivPlane::Hide();
  Dispose();
  if (gCustomizeDialog == this) gCustomizeDialog = nullptr;
}

// An action number without a case does nothing, and the button still closes the dialog afterwards.
void CustomizeDialog::DoAction(int32_t action) {
  switch (action) {
    case kControlsAction:
      OpenControlsDialog(ControlsDialog::kControlsTab);
      break;
    case kBackgroundAction:
      OpenControlsDialog(ControlsDialog::kBackgroundsTab);
      break;
    case kCardsAction:
      OpenControlsDialog(ControlsDialog::kCardsTab);
      break;
    case kGettingStartedAction:
      OpenGSDialog(room);
      break;
    case kSettingsAction:
      OpenRulesDialogUnlessNoSettings();
      break;
    case kPlayersAction:
      OpenPlayersDialog();
      break;
    case kCreateAction:
      RunCreate();
      break;
    default:
      break;
  }
}

// Leads to the layout maker: asks before ending a game in progress, sets a flag in the Davivud
// Aveze block of the profile and requests that room.
void CustomizeDialog::RunCreate() {
  Game* game = TheGame();
  if (!game) return;
  BoardRoom* current = CurrentBoardRoom();
  // The question comes only in a board room whose game has started. Answering No returns before
  // the profile or the room is touched, though the dialog still closes.
  if (current && !current->IsPreGame()) {
    std::string caption = game->GetGameName(-1);
    if (ShowMessageBox("Game in progress will be ended.\n Are you sure?", caption.c_str(),
                       plat::MB_YESNO) == plat::IDNO)
      return;
  }
  uint8_t block[UserProfile::kGameBlockSize] = {};
  const auto size = static_cast<int32_t>(sizeof block);
  // The whole block is read, changed in one place and written back, so the other settings stored
  // in it are kept.
  GetProfileGameBlock(kRoomDavivudAveze, game->profile, block, size);
  BlockWriter writer(block, sizeof block);
  // The block is stored only if both the seek and the write succeed; the room is requested in
  // either case.
  if (writer.Seek(kLayoutMakerOffset) && writer.WriteI32(1))
    SetProfileGameBlock(kRoomDavivudAveze, game->profile, block, size);
  game->RequestRoom(kRoomDavivudAveze);
}

// Null means that nothing with help is under the pointer, while an empty string clears the help at
// once, as over the game picture. Most tiles answer for their whole box, buttons included, but the
// Settings tile only for its picture and its two buttons.
const char* CustomizeDialog::HelpFor(const kivEvent& event) const {
  if (Hit(closeButton, event))
    return "This dialog can be re-opened by selecting the Customize item in the Preferences "
           "menu.";
  if (Hit(controlsBox, event))
    return "The game controls can also be changed by selecting the Controls item in the "
           "Preferences menu.";
  if (Hit(backgroundBox, event))
    return "The background picture can also be changed by selecting the Background item in the "
           "Preferences menu.";
  if (Hit(gamePicture, event)) return "";
  if (Hit(gettingStartedButton, event))
    return "You can also open the Getting Started dialog by selecting the Getting Started item "
           "in the Game menu.";
  if (Hit(settingsButton, event))
    return "You can also change the game rules by selecting the Settings item in the Game menu.";
  if (Hit(cardsBox, event))
    return "You can also change the cards by selecting the Cards item in the Preferences menu.";
  if (Hit(playersBox, event))
    return "You can also change the players by selecting the Players item in the Game menu.";
  if (Hit(createBox, event))
    return "You can also create a Davivud Aveze layout by selecting the Mahjong Layout Maker "
           "item in the Go To menu.";
  return nullptr;
}

// --- Slideshows -------------------------------------------------------------------

void CustomizeDialog::DoFrame() {
  // The base class runs its pass first; the slideshows move only if this is still the open dialog
  // and its controls have been built.
  kivPlane::DoFrame();
  if (gCustomizeDialog != this || !controlsBox) return;
  // One time serves all the shows, so they are stepped as of the same moment.
  uint32_t now = FramePassStart();
  if (room != kRoomGravityTiles)
    CrossFade(playersPictures[0], playersPictures[1], kPlayersFirstCel, kPlayersPeriod, playersShow,
              now);
  CrossFade(backgroundPictures[0], backgroundPictures[1], kBackgroundFirstCel, kBackgroundPeriod,
            backgroundShow, now);
  if (!IsMahjongRoom())
    CrossFade(cardsPictures[0], cardsPictures[1], kCardsFirstCel, kCardsPeriod, cardsShow, now);
}

// Must use the same conditions as DoFrame: a show stepped there but not reported here could miss
// the pass in which it should change.
void CustomizeDialog::NoteDue(kivDue& due) const {
  kivPlane::NoteDue(due);
  if (gCustomizeDialog != this || !controlsBox) return;
  uint32_t now = FramePassStart();
  auto note = [&](const kivView* a, const kivView* b, int32_t period, const Slideshow& show) {
    // The phase of 255 times the period is the length CrossFade works with; the two must match, or
    // the due times would not fall on its phase borders.
    if (a && b && period > 0)
      dialogs::NoteCrossFadeDue(due, show.start, 255 * static_cast<uint32_t>(period), now);
  };
  if (room != kRoomGravityTiles) note(playersPictures[0], playersPictures[1], kPlayersPeriod, playersShow);
  note(backgroundPictures[0], backgroundPictures[1], kBackgroundPeriod, backgroundShow);
  if (!IsMahjongRoom()) note(cardsPictures[0], cardsPictures[1], kCardsPeriod, cardsShow);
}

// Derives everything from the time since the start, so the fade keeps its speed however often it
// is called. A phase lasts 255 periods, which makes the opacity move by one step per period.
void CustomizeDialog::CrossFade(kivView* a, kivView* b, int32_t firstCel, int32_t period,
                                Slideshow& state, uint32_t now) {
  if (!a || !b || period <= 0) return;
  const auto p = static_cast<uint32_t>(period);
  const uint32_t d = 255 * p;
  // Unsigned difference: right across a wrap of the millisecond counter.
  const uint32_t c = now - state.start;
  if (c <= d) {
    // The new cel is counted from the other picture's cel, not from its own, so repeating this on
    // every pass of the phase gives the same result. The cel changes only while this picture is
    // invisible.
    state.cels[1] = NextCel(b, state.cels[0], firstCel);
    a->SetOpacity(255);
    b->SetOpacity(0);
    b->SetCel(state.cels[1]);
  } else if (c <= 2 * d) {
    // With a period of 10 a phase lasts 2550. At c = 3000 the first picture has (5100 - 3000) / 10
    // = 210 and the second (3000 - 2550) / 10 = 45, together 255.
    a->SetOpacity(Opacity((2 * d - c) / p));
    b->SetOpacity(Opacity((c - d) / p));
  } else if (c <= 3 * d) {
    // The first picture, now invisible, moves on to the cel after the second one's, ready for the
    // fade back.
    state.cels[0] = NextCel(a, state.cels[1], firstCel);
    a->SetOpacity(0);
    b->SetOpacity(255);
    a->SetCel(state.cels[0]);
  } else if (c <= 4 * d) {
    a->SetOpacity(Opacity((c - 3 * d) / p));
    b->SetOpacity(Opacity((4 * d - c) / p));
  } else {
    // By now the first picture has faded in again, so the new cycle goes on from it without a
    // jump. A pass that comes very late also ends here: the missed time is dropped, not caught up.
    state.start = now;
  }
}

// --- Opening ----------------------------------------------------------------------

CustomizeDialog* OpenCustomizeDialog() {
  // A dialog that is already open is returned as it is, neither rebuilt nor shown again.
  if (gCustomizeDialog) return gCustomizeDialog;
  auto* dialog = new CustomizeDialog(0, 1);
  if (!dialog) return nullptr;
  dialog->SetPicture(CustomizeDialog::kPicture);
  // Build has to come before Show, which makes visible the controls that exist by then.
  dialog->Build();
  dialog->Center();
  dialog->Show();
  return dialog;
}

void InstallCustomizeDialog() {
  // The opener ignores its argument, since this dialog has no tabs to choose from.
  SetMenuDialogOpener(MenuDialog::kCustomize,
                      [](int32_t) -> kivPlane* { return OpenCustomizeDialog(); });
}
