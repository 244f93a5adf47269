/*
 * Builds and runs the Getting Started dialog of one game: tabbed pages laid out from a table of
 * records, a check box kept in the user's profile, and buttons leading to the Players, Settings
 * and Controls dialogs. OpenGSDialog sets the picture, then builds, centres and shows the dialog,
 * and this order matters because Show uses controls that Build makes. The handlers reach the
 * dialog through gGSDialog, which is set in the constructor and cleared by Close or the
 * destructor. DoFrame drives the portrait cross-fade, the page animations and the blinking green
 * frame, while NoteDue reports when each of them next changes, so the two must agree on timing.
 */
#include "dialogs/GSDialog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "dialogs/ControlsDialog.h"
#include "dialogs/ControlsPlacement.h"
#include "dialogs/CrossFadeDue.h"
#include "dialogs/GSText.h"
#include "dialogs/HoverHelp.h"
#include "dialogs/RulesDialog.h"
#include "engine/Application.h"
#include "engine/MessageBox.h"
#include "engine/controls/EmbossedRect.h"
#include "engine/controls/kivGroupBox.h"
#include "engine/controls/kivRect.h"
#include "engine/controls/kivTab.h"
#include "engine/controls/kivTabGroup.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivView.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/MenuCommands.h"
#include "shell/ProfileTables.h"
#include "shell/RoomFactory.h"

GSDialog* gGSDialog = nullptr;

namespace {

constexpr int32_t kCheckView = 25003;
constexpr int32_t kPlayView = 25009;
constexpr int32_t kFirstTabView = 25146;
constexpr int32_t kTabView = 25018;
constexpr int32_t kSmallFont = 22;
constexpr int32_t kItemPriority = 10;
constexpr uint8_t kEnter = 13;
constexpr int32_t kPlayersCommand = 40160;

// The frame counter of the blinking frame, shared by every dialog.
int32_t gBlinkCounter = 0;

// The game's name as the dialog shows it: "Solitaire" for every solitaire
// game.
std::string DialogGameName(int32_t game) {
  if (game == kRoomSolitaire) return "Solitaire";
  Game* g = TheGame();
  return g ? g->GetGameName(game) : GameDisplayName(game);
}

// A null or hidden control never matches, so callers need not check whether the layout made it.
bool Hit(kivFeature* f, const kivEvent& event) {
  return f && f->IsShown() && f->HitTestEvent(event);
}

// After kLastPortrait the cycle goes back to kFirstPortrait; both ends are included.
int32_t NextPortrait(int32_t cel) {
  return cel + 1 > GSDialog::kLastPortrait ? GSDialog::kFirstPortrait : cel + 1;
}

uint8_t Opacity(int64_t value) {
  return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

}  // namespace

// --- Buttons and help ----------------------------------------------------------

void GSCloseButton::DoClick(int32_t) {
  if (BoardRoom* room = CurrentBoardRoom()) room->IdleChatter(1);
  // The state is reset before Close, because Close disposes of the dialog that owns this button.
  SetState(kNormal);
  if (gGSDialog) gGSDialog->Close();
}

void GSCheckBox::DoClick(int32_t) {
  Game* game = TheGame();
  GSDialog* dialog = gGSDialog;
  if (!game || !dialog) return;
  // The box toggles after its action: the new state is the other one.
  int32_t shown = IsChecked() ? 0 : 1;
  // A negative game number turns into a huge unsigned value, so the single test below rejects both
  // ends of the range.
  auto index = static_cast<size_t>(dialog->game);
  if (index >= UserProfile::kHeaderGames) return;
  game->profile.showGettingStarted[index] = static_cast<uint8_t>(shown);
  // Saved at once, so the choice does not depend on how the dialog is later closed.
  game->SaveUserProfile();
}

void GSPlayersButton::DoClick(int32_t) {
  SetState(kNormal);
  if (!gGSDialog) return;
  GSDialog* dialog = gGSDialog;
  dialog->Hide();
  // The Players dialog is opened as the menu's Players command opens it.
  HandleMenuCommand(gApplication ? gApplication->window : nullptr, kPlayersCommand);
  // Without a Players dialog in the program nothing took the screen: the
  // Getting Started dialog comes back rather than staying hidden for good.
  kivRoom* room = gGame ? gGame->GetRoom() : nullptr;
  // The command may have closed or replaced this dialog, so the saved pointer is used only while
  // the global still names it. A modal plane in the room means another dialog took over, and this
  // one then stays hidden.
  if (gGSDialog == dialog && room && !room->GetModalPlane()) dialog->Show();
}

// The test for a game without settings comes before anything is hidden, so the message appears
// over a dialog that is still visible.
void GSSettingsButton::DoClick(int32_t) {
  if (SolitaireGameHasNoSettings()) {
    OpenRulesDialogUnlessNoSettings();  // the message; the dialog stays up
    return;
  }
  SetState(kNormal);
  if (gGSDialog) gGSDialog->Hide();
  OpenRulesDialog();
}

void GSControlsButton::DoClick(int32_t) {
  SetState(kNormal);
  if (gGSDialog) gGSDialog->Hide();
  OpenControlsDialog(ControlsDialog::kControlsTab);
}

int32_t GSHelpText::HandleEvent(kivEvent& event) {
  ShowHoverHelp(*this, gGSDialog, event);
  return 0;
}

// --- The dialog -------------------------------------------------------------------

GSDialog::GSDialog(int32_t number, int32_t unused, int32_t isModal)
    : kivDialogBox(unused, isModal), game(static_cast<int16_t>(number)) {
  // The dialog is registered before it has any controls, so the frame methods also check the built
  // flag before using them.
  gGSDialog = this;
}

GSDialog::~GSDialog() {
  if (gGSDialog == this) gGSDialog = nullptr;
  // The tabs go first, while the page controls handed to them through AddPageFeature still exist.
  for (kivTab*& t : tabs) delete std::exchange(t, nullptr);
  for (kivGroupBox* b : boxes) delete b;
  for (kivText* t : texts) delete t;
  for (kivView* v : pictures) delete v;
  for (kivView* v : animations) delete v;
  // Controls held in single fields are gathered here. Those the layout never asked for are null,
  // and deleting null does nothing. A new control must join this list or one of the containers
  // above, or it leaks.
  kivFeature* controls[] = {tabGroup,      checkBox,       checkBoxLine,   playButton, title,
                            playersButton, settingsButton, controlsButton, playersBox, settingsBox,
                            animationsBox, pageFrame,      playersFrame,   slides[0],  slides[1],
                            helpText,      dividers[0],    dividers[1],    greenFrame};
  for (kivFeature* f : controls) delete f;
}

// Tabs must exist before pages, because each page item is attached to its tab as it is made. The
// built flag is set last, which holds DoFrame and NoteDue back until every control they use is
// there.
void GSDialog::Build() {
  SetDragBarHeight(-1);
  BuildControls();
  BuildTabs();
  BuildPages();
  built = 1;
}

void GSDialog::BuildControls() {
  Game* g = TheGame();
  // The range test guards the array access after it; a game outside the range simply gets an
  // unchecked box.
  bool show = g && static_cast<size_t>(game) < UserProfile::kHeaderGames &&
              g->profile.showGettingStarted[static_cast<size_t>(game)];
  checkBox = new GSCheckBox(show ? 1 : 0);
  dialogs::PlaceCheck(checkBox, this, kCheckView, "Always show this dialog when", kSmallFont,
                      kSmallFont, 23, 330, 392, 5);
  std::string name = DialogGameName(game);
  char line[96];
  std::snprintf(line, sizeof line, "starting %s", name.c_str());
  // The check box's caption runs over two controls: this second line completes it, for example as
  // "starting Solitaire". A name too long for the buffer is cut off, not overrun.
  checkBoxLine = dialogs::MakeText(this, line, kSmallFont, 353, 404, 150, 30, 8);
  playButton = new GSCloseButton();
  dialogs::PlaceDialogButton(playButton, this, kPlayView, "Play!", 512, 390, kItemPriority);
  playButton->SetHotKey(kEnter);
  // The dialog's only way out, so Escape closes it too.
  playButton->SetAltHotKey(kivButton::kEscapeKey);
  // The frame starts 3 pixels left of and above the button's position and is 6 pixels larger each
  // way, which leaves a 3-pixel border on every side.
  greenFrame = dialogs::MakeRect(this, PackRgb(0, 200, 0), 509, 387, playButton->GetWidth() + 6,
                                 playButton->GetHeight() + 6, 5);
  title = dialogs::MakeText(this, name.c_str(), 2, 435, 3, 150, 20, 8);
  title->SetJustify(kJustifyMiddle | kJustifyRight);
  auto frame = [this](int32_t x, int32_t y, int32_t w, int32_t h, int32_t priority) {
    auto* f = new EmbossedRect();
    f->SetPlane(this);
    f->SetSize(w, h);
    f->SetPosition(x, y);
    f->SetPriority(priority);
    f->Init();
    return f;
  };
  pageFrame = frame(14, 35, 577, 247, 2);
  playersFrame = frame(25, 310, 62, 54, 3);
  // Both portraits lie on the same spot, the first opaque and the second transparent, which is the
  // state in which the cross-fade begins its cycle.
  for (int32_t i = 0; i < 2; ++i) {
    slides[i] = dialogs::MakeView(this, kPortraitSheet, kFirstPortrait, 25, 314, 6);
    slides[i]->SetOpacity(i == 0 ? 255 : 0);
  }
  // The help line's box reaches to the check box, and the help is in the
  // check box's small font, so every help fits in two lines.
  helpText = new GSHelpText();
  helpText->SetPlane(this);
  helpText->SetLineHeight(12);
  helpText->SetFont(kSmallFont);
  helpText->SetPosition(17, 390);
  helpText->SetWidth(297);
  helpText->SetHeight(27);
  helpText->SetText("This is the help text");
  helpText->SetPriority(kItemPriority);
  helpText->Init();
  // Two one-pixel lines side by side, grey at x 300 and nearly white at 301, look like a single
  // engraved groove between the page's halves.
  dividers[0] = dialogs::MakeRect(this, PackRgb(161, 161, 161), 300, 46, 1, 230, 15);
  dividers[1] = dialogs::MakeRect(this, PackRgb(251, 251, 251), 301, 45, 1, 230, 16);
}

void GSDialog::BuildTabs() {
  tabGroup = new kivTabGroup();
  tabGroup->SetPlane(this);
  tabGroup->Init();
  tabGroup->SetTabFonts(5, 6, 2, 3);
  int32_t x = 4;
  // Tabs run from left to right, each starting where the one before ends. Topics beyond kMaxTabs
  // are dropped.
  for (int32_t piece : GetTopics(game)) {
    if (tabCount >= kMaxTabs) break;
    auto* tab = new kivTab(tabCount, 0, 0, 0);
    tab->SetPlane(this);
    tab->SetButtonView(tabCount == 0 ? kFirstTabView : kTabView);
    // The fonts are read back from the group, so SetTabFonts has to run before this loop.
    tab->SetLabelFonts(tabGroup->GetUnselectedFont(), tabGroup->GetUnselectedActiveFont(), -1);
    tab->SetLabel(GetPiece(piece).c_str());
    tab->SetPosition(x, 6);
    tab->Init();
    tab->SetPriority(3);
    tabGroup->AddTab(tab);
    x += tab->GetWidth();
    // A tab's index here is also its id and the page number that layout records use; the three
    // must stay equal.
    tabs[tabCount++] = tab;
  }
}

// An item whose page has no tab is left unattached, so no tab controls it, but it is still shown
// by Show and freed by the destructor.
void GSDialog::OnPage(int32_t page, kivFeature* feature) {
  if (page >= 0 && page < tabCount && tabs[page]) tabs[page]->AddPageFeature(feature);
}

// Being a template, it returns the button's own type, so the caller can store it in its typed
// field without a cast.
template <typename T>
T* GSDialog::PlaceBoxButton(T* button, const GSLayoutRecord& r) {
  // The wide button stays centred where the record puts a plain one.
  dialogs::PlaceDialogButton(button, this, dialogs::kWideButtonView, "Click Here",
                             r.left - dialogs::kWideButtonExtra / 2, r.top, kItemPriority);
  OnPage(r.page, button);
  return button;
}

// Turns one layout record into a control and attaches it to the record's page. Records give edges,
// not sizes: left 20 and right 120 make a width of 100. Repeatable kinds stop at kMaxItems, while
// for the single ones the first record wins and later ones are ignored, which also avoids losing
// the pointer to the first.
void GSDialog::BuildItem(const GSLayoutRecord& r) {
  int32_t w = r.right - r.left, h = r.bottom - r.top;
  auto box = [&](const char* caption) {
    kivGroupBox* b = dialogs::MakeGroupBox(this, caption, r.left, r.top, w, h, 3);
    OnPage(r.page, b);
    return b;
  };
  switch (r.kind) {
    case GSLayoutRecord::kGroupBox:
      if (boxes.size() < kMaxItems) boxes.push_back(box(GetPiece(r.piece).c_str()));
      break;
    case GSLayoutRecord::kText: {
      if (texts.size() >= kMaxItems) break;
      auto* t = new kivText();
      t->SetPlane(this);
      t->SetLineHeight(13);
      t->SetFont(5);
      t->SetPosition(r.left, r.top);
      t->SetWidth(w);
      t->SetHeight(h);
      t->SetText(GetPiece(r.piece).c_str());
      t->SetPriority(kItemPriority);
      t->Init();
      texts.push_back(t);
      OnPage(r.page, t);
      break;
    }
    case GSLayoutRecord::kPicture:
      if (pictures.size() >= kMaxItems) break;
      pictures.push_back(dialogs::MakeView(this, r.view, r.cel, r.left, r.top, kItemPriority));
      OnPage(r.page, pictures.back());
      break;
    case GSLayoutRecord::kAnimation:
      if (animations.size() >= kMaxItems) break;
      animations.push_back(dialogs::MakeView(this, r.view, 0, r.left, r.top, kItemPriority));
      // The state is added together with its view, so both lists share one index; AnimatePictures
      // relies on that.
      animationStates.push_back({0, r.delay, 0});
      OnPage(r.page, animations.back());
      break;
    case GSLayoutRecord::kPlayersBox:
      if (!playersBox) playersBox = box("Players");
      break;
    case GSLayoutRecord::kPlayersButton:
      if (!playersButton) playersButton = PlaceBoxButton(new GSPlayersButton(), r);
      break;
    case GSLayoutRecord::kSettingsBox:
      if (!settingsBox) settingsBox = box("Settings");
      break;
    case GSLayoutRecord::kSettingsButton:
      if (!settingsButton) settingsButton = PlaceBoxButton(new GSSettingsButton(), r);
      break;
    case GSLayoutRecord::kAnimationsBox:
      if (!animationsBox) animationsBox = box("Animations");
      break;
    case GSLayoutRecord::kControlsButton:
      if (!controlsButton) controlsButton = PlaceBoxButton(new GSControlsButton(), r);
      break;
    default:
      break;
  }
}

void GSDialog::BuildPages() {
  // The table ends with a kEnd record rather than a count, and a null table builds no items.
  const GSLayoutRecord* table = GetLayout(game);
  for (int32_t i = 0; table && table[i].kind != GSLayoutRecord::kEnd; ++i) BuildItem(table[i]);
}

void GSDialog::Show() {
  kivPlane::Show();
  kivFeature* fixed[] = {checkBox,  checkBoxLine, playButton,  greenFrame, title,
                         pageFrame, helpText,     dividers[0], dividers[1]};
  for (kivFeature* f : fixed)
    if (f) f->Show();
  // The frame and slides exist for every game but are shown only with a Players box; DoFrame and
  // NoteDue use the same test.
  if (HasPlayersBox()) {
    playersFrame->Show();
    slides[0]->Show();
    slides[1]->Show();
  }
  kivFeature* parts[] = {playersBox,    settingsBox,    animationsBox,
                         playersButton, settingsButton, controlsButton};
  for (kivFeature* f : parts)
    if (f) f->Show();
  for (kivGroupBox* b : boxes) b->Show();
  for (kivText* t : texts) t->Show();
  for (kivView* v : pictures) v->Show();
  for (kivView* v : animations) v->Show();
  for (int32_t i = 0; i < tabCount; ++i) tabs[i]->Show();
  // The first tab is selected last, after the controls of all pages have been shown. It also means
  // that a dialog coming back after being hidden opens on its first page.
  tabGroup->SelectId(0);
}

// Clearing the global lets OpenGSDialog make a new dialog. The test after Dispose compares only
// the pointer and reads no member, so it does not depend on when the object is deleted.
void GSDialog::Close() {
  kivPlane::Hide();
  Dispose();
  if (gGSDialog == this) gGSDialog = nullptr;
}

void GSDialog::DoFrame() {
  kivPlane::DoFrame();
  if (gGSDialog != this || !built) return;
  uint32_t now = FramePassStart();
  if (HasPlayersBox()) CrossFadePlayers(now);
  AnimatePictures(now);
  // The blink counts frames, those an idle wait left out too (the waits
  // end in time for the toggle, see NoteDue).
  gBlinkCounter += gGame ? gGame->GetPassFrames() : 1;
  if (gBlinkCounter >= kBlinkFrames) {
    // The counter restarts at zero without keeping a remainder, so a pass that covers many frames
    // toggles the frame only once.
    gBlinkCounter = 0;
    if (greenFrame->IsShown())
      greenFrame->Hide();
    else
      greenFrame->Show();
  }
}

// Tells the idle wait when DoFrame next has something to change. The guard and the Players test
// mirror DoFrame; a new animation there needs an entry here, or it could be slept through.
void GSDialog::NoteDue(kivDue& due) const {
  kivPlane::NoteDue(due);
  if (gGSDialog != this || !built) return;
  uint32_t now = FramePassStart();
  if (HasPlayersBox()) dialogs::NoteCrossFadeDue(due, slideStart, kSlidePhaseMs, now);
  for (const AnimationState& s : animationStates)
    due.AtPassStart(s.lastChange + static_cast<uint32_t>(s.delay) + 1);
  // The frames still missing from the blink count are added to the pass's tick, widened to 64 bits
  // so that the sum cannot overflow.
  due.AtTick(int64_t{due.PassTick()} + kBlinkFrames - gBlinkCounter);
}

// One cycle has four phases of 1020 milliseconds: A held, A fading to B, B held, B fading to A. A
// fade changes opacity by one step every 4 milliseconds, and 255 steps take 1020. At 1530, halfway
// through the first fade, both pictures have opacity 510 / 4 = 127.
void GSDialog::CrossFadePlayers(uint32_t now) {
  kivView* a = slides[0];
  kivView* b = slides[1];
  int64_t c = static_cast<int64_t>(now) - static_cast<int64_t>(slideStart);
  if (c <= 1020) {
    // The hidden picture gets its next portrait during the hold, while its opacity is 0, so the
    // swap is never seen. The value comes from the other slide's cel, so repeating this on each
    // pass gives the same portrait instead of moving on.
    slideCels[1] = static_cast<int16_t>(NextPortrait(slideCels[0]));
    a->SetOpacity(255);
    b->SetOpacity(0);
    b->SetCel(slideCels[1]);
  } else if (c <= 2040) {
    a->SetOpacity(Opacity((2040 - c) / 4));
    b->SetOpacity(Opacity((c - 1020) / 4));
  } else if (c <= 3060) {
    slideCels[0] = static_cast<int16_t>(NextPortrait(slideCels[1]));
    // Both opacities are set outright in a hold, so a late pass that missed the end of the fade
    // still lands on one full picture.
    a->SetOpacity(0);
    b->SetOpacity(255);
    a->SetCel(slideCels[0]);
  } else if (c <= 4080) {
    a->SetOpacity(Opacity((c - 3060) / 4));
    b->SetOpacity(Opacity((4080 - c) / 4));
  } else {
    // Only the start time changes on this pass; the pictures keep their last opacities until the
    // next pass enters the first phase.
    slideStart = now;
  }
}

void GSDialog::AnimatePictures(uint32_t now) {
  for (size_t i = 0; i < animations.size(); ++i) {
    AnimationState& s = animationStates[i];
    // The unsigned difference stays right when the millisecond clock wraps past zero. With a delay
    // of 100 and a last change at 5000, nothing happens at 5100 and the cel moves at 5101.
    if (now - s.lastChange <= static_cast<uint32_t>(s.delay)) continue;
    kivView* v = animations[i];
    // The last cel is shown too: with a last cel of 5, the sequence goes 4, 5, 0.
    s.cel = static_cast<int16_t>(s.cel + 1 > v->GetLastCel() ? 0 : s.cel + 1);
    v->SetCel(s.cel);
    // Timing restarts from this pass, so after a long pause the picture moves by one cel instead
    // of catching up.
    s.lastChange = now;
  }
}

// The first match wins, and null means there is no help for that spot. The three boxes are tested
// as wholes, since their buttons have no text of their own; a box on a page not shown is passed
// over by Hit.
const char* GSDialog::HelpFor(const kivEvent& event) const {
  if (Hit(playButton, event)) return "Click this button to close this dialog box.";
  if (Hit(playersBox, event))
    return "You can also change the players by selecting the Players item from the Game menu.";
  if (Hit(settingsBox, event))
    return "You can also change the play options by selecting the Settings item from the Game "
           "menu.";
  if (Hit(animationsBox, event))
    return "You can also change the animations by selecting the Controls item from the "
           "Preferences menu.";
  if (Hit(checkBox, event))
    return "Select this check box if you always want to see this dialog box before playing.";
  return nullptr;
}

GSDialog* OpenGSDialog(int32_t game) {
  // An open dialog is returned as it is, even when it was opened for a different game.
  if (gGSDialog) return gGSDialog;
  auto* dialog = new GSDialog(game, 0, 1);
  if (!dialog) return nullptr;
  dialog->SetPicture(GSDialog::kPicture);
  dialog->Build();
  dialog->Center();
  dialog->Show();
  return dialog;
}

void InstallGSDialog() {
  // The lambda captures nothing and returns the dialog as a kivPlane pointer, so the shell can
  // open it without knowing the GSDialog type.
  Game::SetGettingStartedOpener([](int32_t game) -> kivPlane* { return OpenGSDialog(game); });
}
