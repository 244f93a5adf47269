/*
 * Runs the chat window: a title bar, rows of past lines, a typing line, and bars for dragging and
 * resizing. Enter reaches DoClick, which switches between starting a line and sending it; keys in
 * between go through TypeKey. With the log hidden, the same edit box is moved into the local
 * player's balloon and put back afterwards. All geometry follows from the background's position
 * and shownLines: MoveTo settles the position and Layout places the other parts from it. Build
 * must run before the window is moved, resized or shown, since it makes those parts.
 */
#include "network/ChatLog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/Application.h"
#include "engine/EngineHooks.h"
#include "engine/Window.h"
#include "engine/controls/CaretScript.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"
#include "network/ChatBalloon.h"
#include "network/ChatMenu.h"
#include "network/ZARN.h"
#include "platform/Backend.h"
#include "shell/Game.h"

// AddCannedPhrase finds a phrase by its id less ZARN::kFirstCannedPhrase, so the order here is
// tied to the ids sent between players; reordering the list changes what an id says.
const char* const ChatLog::kPhrases[10] = {
    "<applause>",  "<pant...pant...pant>", "<Rough!>", "<Woah!>",       "<Excuse me!>",
    "<Pardon me!>", "<What!?!?!>",         "<Hey!>",   "<Nice play!>", "<Please don't do that again!>",
};

namespace {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEscape = 27;
constexpr int32_t kCaretView = 2;
constexpr int32_t kCaretPriority = 1001;
constexpr int32_t kSizeEdge = 4;
constexpr int32_t kMaxCoordinate = 30000;
constexpr int32_t kGameWidth = 640, kGameHeight = 480;
constexpr int32_t kJustifyLeftMiddle = kJustifyLeft | kJustifyMiddle;
constexpr int32_t kJustifyCentred = kJustifyCenter | kJustifyMiddle;

// File-wide rather than per window: the ChatLog constructor fills the slots, its destructor
// empties them, and SeatSound gives null for a seat out of range.
kivSound* gSeatSounds[ChatLog::kSeats] = {};

// The log delay in seconds the settings give (40, 20 or 5; else 20).
int32_t LogDelay(const ChatSettings& s) {
  const int16_t d = s.logScrollDelay;
  return d == 40 || d == 20 || d == 5 ? d : 20;
}

bool ApplicationBusy() { return gApplication && gApplication->busy != 0; }

void SetCursor(plat::CursorId cursor) {
  if (gApplication && gApplication->window) gApplication->window->SetGameCursor(cursor);
}

// Sets the plane before Init and hides the part last, so a new part stays out of sight until
// ChatLog::Show or StartTyping shows it. The slot must already hold an object.
template <typename T>
T* PlacePart(T*& slot, kivPlane* plane, int32_t priority) {
  T* part = slot;
  part->SetPlane(plane);
  part->Init();
  part->SetPriority(priority);
  part->Hide();
  return part;
}

void PlaceView(kivView*& slot, kivPlane* plane, int32_t view) {
  MakeOwned(slot);
  slot->SetView(view);
  slot->SetOpacity(ChatLog::kPanelOpacity);
  PlacePart(slot, plane, ChatLog::kPriority);
}

}  // namespace

// --- The parts -----------------------------------------------------------------------

ChatLine::~ChatLine() { DeleteOwned(text); }

void ChatLine::Place(kivPlane* p) {
  SetPlane(p);
  SetView(ChatLog::kRowView);
  SetOpacity(ChatLog::kPanelOpacity);
  Init();
  SetPriority(ChatLog::kPriority);
  Hide();
  MakeOwned(text);
  text->SetFont(ChatLog::kFont);
  text->SetJustify(kJustifyLeftMiddle);
  PlacePart(text, p, ChatLog::kTextPriority);
}

ChatEditText::~ChatEditText() { DeleteOwned(caretProp); }

void ChatEditText::Init() {
  kivText::Init();
  // The caret is made once, and only when the text really got onto a plane, so a repeated Init
  // keeps the existing caret.
  if (caretProp || !plane || !onPlane) return;
  MakeOwned(caretProp);
  caretProp->SetPlane(plane);
  caretProp->SetView(kCaretView);
  caretProp->SetPriority(kCaretPriority);
  caretProp->Init();
}

// Sends a running caret script back to state 0 at once, so the caret follows each change of text.
// Layout relies on this when it sets the same text again after a move.
void ChatEditText::SetText(const char* newText) {
  kivText::SetText(newText);
  if (kivScript* script = caretProp ? caretProp->GetScript() : nullptr) {
    script->SetNextState(0);
    script->SetTicks(0);
  }
}

void ChatEditText::StartCaret() {
  EnableCaret();
  if (!caretProp) return;
  caretProp->SetScript(new CaretScript(this));
  if (kivScript* script = caretProp->GetScript()) script->SetTicks(0);
}

void ChatEditText::StopCaret() {
  if (caretProp) caretProp->SetScript(nullptr);
  DisableCaret();
}

// Keeps the grabbed point under the mouse. With the background at x 100 and a press at 130, grabX
// is 30, so a move to 180 asks for x 150. Each move stores the position in the game's settings
// only; the profile is written once, when the drag ends.
int32_t ChatDragBar::HandleEvent(kivEvent& event) {
  static int32_t grabX = 0, grabY = 0;
  if (event.claimed || ApplicationBusy() || !log) return event.claimed;
  kivView* bg = log->GetBackground();
  if (event.type == kivEvent::kMouseDown && (event.modifiers & kivEvent::kLeftButton) &&
      IsShown() && HitTestEvent(event) && bg) {
    if (plane) plane->SetFocus(this);
    grabX = event.x - bg->GetX();
    grabY = event.y - bg->GetY();
    dragging = 1;
    event.claimed = 1;
  } else if (event.type == kivEvent::kMouseMove && dragging) {
    log->MoveTo(event.x - grabX, event.y - grabY);
    event.claimed = 1;
  } else if (event.type == kivEvent::kMouseUp && dragging) {
    dragging = 0;
    if (plane && plane->GetFocus() == this) plane->SetFocus(nullptr);
    if (event.modifiers & kivEvent::kLeftButton) {
      log->StoreSettings(true);
      event.claimed = 1;
    }
  }
  return event.claimed;
}

int32_t ChatSizeLine::HandleEvent(kivEvent& event) {
  // The grab offset and cursor flag outlast a single event: the press records the offset for later
  // moves, and the flag lets the cursor be set only when the mouse enters or leaves the edge.
  static int32_t grabOffset = 0;
  static bool sizingCursor = false;
  if (event.claimed || ApplicationBusy() || !log) return event.claimed;
  kivView* bg = log->GetBackground();
  kivView* typing = log->GetTypingLine();
  if (!bg || !typing) return 0;
  const bool over = IsShown() && HitTestEvent(event);
  if (event.type == kivEvent::kMouseMove && !dragging) {
    // The sizing cursor over the edge; the arrow again once it leaves.
    if (over != sizingCursor) SetCursor(over ? plat::kSizeNorthSouthCursor : plat::kArrowCursor);
    sizingCursor = over;
    return 0;
  }
  if (event.type == kivEvent::kMouseDown && (event.modifiers & kivEvent::kLeftButton) && over) {
    SetCursor(plat::kSizeNorthSouthCursor);
    sizingCursor = true;
    if (plane) plane->SetFocus(this);
    grabOffset = event.y - typing->GetY();
    dragging = 1;
    event.claimed = 1;
  } else if (event.type == kivEvent::kMouseMove && dragging) {
    if (event.y <= 10000) {
      // Turns the wanted top of the typing line into whole rows below the background. With the
      // background ending at 70, rows of 16 and a typing line at 134, a press at 150 gives an
      // offset of 16; dragging to 184 gives 98 / 16, or 6 rows. SetShownLines limits the result,
      // and max keeps a zero row height from dividing by zero.
      const int32_t rows = (event.y - grabOffset - (bg->GetY() + bg->GetHeight())) /
                           std::max(1, log->GetRowHeight());
      if (rows != log->GetShownLines()) log->SetShownLines(rows);
    }
    event.claimed = 1;
  } else if (event.type == kivEvent::kMouseUp && dragging) {
    dragging = 0;
    if (plane && plane->GetFocus() == this) plane->SetFocus(nullptr);
    if (event.modifiers & kivEvent::kLeftButton) event.claimed = 1;
  }
  return event.claimed;
}

void ChatScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  auto* log = dynamic_cast<ChatLog*>(GetClient());
  if (!log) return;
  SetNextState(1);
  SetSeconds(LogDelay(log->Settings()));
}

// --- The window ----------------------------------------------------------------------

ChatLog::ChatLog(const ChatSettings& s) : settings(s) {
  // Deleting what a slot holds before refilling it keeps an earlier set of sounds from leaking.
  for (kivSound*& sound : gSeatSounds) {
    delete sound;
    sound = new kivSound();
  }
}

ChatLog::~ChatLog() {
  // The game and the session keep plain pointers to the current log; each is cleared only if it
  // still points here, so a newer log stays registered.
  if (gGame && gGame->GetChatLog() == this) gGame->SetChatLog(nullptr);
  if (gZARN && gZARN->GetChatLog() == this) gZARN->SetChatLog(nullptr);
  DeleteOwned(background);
  for (ChatLine*& row : rows) DeleteOwned(row);
  DeleteOwned(editText);
  DeleteOwned(typingLine);
  DeleteOwned(dragBar);
  DeleteOwned(sizeLine);
  for (kivSound*& sound : gSeatSounds) {
    delete sound;
    sound = nullptr;
  }
}

kivSound* ChatLog::SeatSound(int32_t seat) {
  return seat >= 0 && seat < kSeats ? gSeatSounds[seat] : nullptr;
}

void ChatLog::Build(kivPlane* p) {
  SetPlane(p);
  SetHotKey(kEnter);
  kivButton::Init();
  SetPriority(kPriority);
  // The window itself is shown from the start because HandleEvent ignores keys while it isn't
  // shown; its parts stay hidden until Show.
  kivButton::Show();
  PlaceView(background, p, kBackgroundView);
  for (ChatLine*& row : rows) {
    MakeOwned(row);
    row->Place(p);
  }
  PlaceView(typingLine, p, kTypingView);
  MakeOwned(editText);
  editText->SetFont(kFont);
  editText->SetJustify(kJustifyLeftMiddle);
  PlacePart(editText, p, kTextPriority);
  // The bars are given this window so that their event handlers can call MoveTo and SetShownLines
  // on it.
  MakeOwned(dragBar, this);
  PlacePart(dragBar, p, kBarPriority);
  MakeOwned(sizeLine, this);
  PlacePart(sizeLine, p, kBarPriority);
  SetScript(new ChatScript());
}

int32_t ChatLog::GetRowHeight() const { return rows[0] ? rows[0]->GetHeight() : 0; }

const char* ChatLog::GetRowText(int32_t row) const {
  if (row < 0 || row >= kRows || !rows[row] || !rows[row]->GetText()) return "";
  return rows[row]->GetText()->GetText();
}

// Gives the index for the per-room settings, or -1 when there is no game or the room has no slot;
// MoveTo then places the window without storing anything.
int32_t ChatLog::RoomSlot() const {
  const int32_t room = gGame ? gGame->GetRoomNumber() : -1;
  return room >= 0 && room < static_cast<int32_t>(ChatSettings::kGames) ? room : -1;
}

// Hands the settings to the game, and writes the profile file only when asked, which keeps a drag
// from saving at every mouse move.
void ChatLog::StoreSettings(bool saveFile) {
  Game* game = TheGame();
  if (!game) return;
  game->SetChatSettings(settings);
  if (saveFile) game->SaveUserProfile();
}

// --- Layout --------------------------------------------------------------------------

int32_t ChatLog::HeightFor(int32_t lines) const {
  return GetRowHeight() * lines + background->GetHeight() + typingLine->GetHeight();
}

bool ChatLog::AcrossKeptArea(int32_t x) const {
  // The edges don't count as overlap: a window whose right side equals keepClear.left is beside
  // the area and may take any height.
  return !keepClear.Empty() && x < keepClear.right && x + background->GetWidth() > keepClear.left;
}

// With the area from 200 to 300 and a window 120 high at y 150, the choices are 80 above and 300
// below. Both fit and 80 is nearer, so it wins; a tie also goes above. When neither fits the
// result is 0.
int32_t ChatLog::ClearOfKeptArea(int32_t x, int32_t y, int32_t height) const {
  if (!AcrossKeptArea(x) || y >= keepClear.bottom || y + height <= keepClear.top) return y;
  // Just above or just below the area, whichever fits and is nearer
  // (SetShownLines keeps the window short enough for one of them).
  const int32_t above = keepClear.top - height, below = keepClear.bottom;
  const bool aboveFits = above >= 0, belowFits = below + height <= kGameHeight;
  if (aboveFits && (!belowFits || y - above <= below - y)) return above;
  return belowFits ? below : 0;
}

void ChatLog::MoveTo(int32_t x, int32_t y) {
  if (!background || !typingLine) return;
  const int32_t height = HeightFor(shownLines);
  // A coordinate that is negative or beyond kMaxCoordinate becomes 0 first, so a huge value lands
  // at the left or top edge, while a moderate overshoot stops at the right or bottom edge.
  if (x < 0 || x > kMaxCoordinate) x = 0;
  if (y < 0 || y > kMaxCoordinate) y = 0;
  x = std::max(0, std::min(x, kGameWidth - background->GetWidth()));
  y = std::max(0, std::min(y, kGameHeight - height));
  // Comes after the screen limits, because those could push the window back over the area. The
  // settings below thus receive the position really used.
  y = ClearOfKeptArea(x, y, height);
  const int32_t slot = RoomSlot();
  if (slot >= 0) {
    if (shownLines >= 1 && shownLines <= kRows)
      settings.logLines[static_cast<size_t>(slot)] = static_cast<int16_t>(shownLines);
    settings.positions[static_cast<size_t>(slot)] = {x, y};
    StoreSettings(false);
  }
  // The background must have its new position before Layout, which reads it from there.
  background->SetPosition(x, y);
  background->Invalidate();
  Layout();
}

void ChatLog::Layout() {
  const int32_t x = background->GetX(), y = background->GetY();
  const int32_t width = background->GetWidth(), rowHeight = GetRowHeight();
  dragBar->SetPosition(x, y);
  dragBar->SetWidth(width);
  dragBar->SetHeight(background->GetHeight() - kSizeEdge);
  int32_t rowY = y + background->GetHeight();
  // The rows in use are the last shownLines of the array, so the newest text stays next to the
  // typing line. The earlier rows are hidden and keep their old positions.
  for (int32_t i = kRows - shownLines; i < kRows; ++i, rowY += rowHeight) {
    rows[i]->SetPosition(x, rowY);
    kivText* text = rows[i]->GetText();
    text->SetPosition(x + kTextMargin, rowY);
    text->SetWidth(rows[i]->GetWidth() - 2 * kTextMargin);
    text->SetHeight(rowHeight);
  }
  typingLine->SetPosition(x, rowY);
  // The sizing edge lies over the bottom kSizeEdge pixels of the typing line rather than below it,
  // so it adds nothing to HeightFor.
  sizeLine->SetPosition(x, rowY + typingLine->GetHeight() - kSizeEdge);
  sizeLine->SetWidth(width);
  sizeLine->SetHeight(kSizeEdge);
  // During balloon typing the edit box belongs to the balloon's place; moving it here would pull
  // it out of the balloon.
  if (!typingInBalloon) {
    editText->SetPosition(x + kTextMargin, rowY);
    editText->SetWidth(typingLine->GetWidth() - 2 * kTextMargin);
    editText->SetHeight(typingLine->GetHeight());
    if (typing) editText->SetText(editText->GetText());  // restarts the caret
  }
  for (kivFeature* f : {static_cast<kivFeature*>(dragBar), static_cast<kivFeature*>(sizeLine),
                        static_cast<kivFeature*>(typingLine), static_cast<kivFeature*>(editText)})
    f->Invalidate();
}

void ChatLog::SetShownLines(int32_t lines) {
  lines = std::clamp(lines, 1, kRows);
  if (background && typingLine && AcrossKeptArea(background->GetX())) {
    // No more lines than fit above or below the area kept clear.
    const int32_t room = std::max(keepClear.top, kGameHeight - keepClear.bottom);
    while (lines > 1 && HeightFor(lines) > room) --lines;
  }
  if (lines == shownLines) return;
  // The rows that stop showing are hidden before the new ones are laid out.
  for (ChatLine* row : rows) {
    row->Hide();
    row->GetText()->Hide();
  }
  // Must be set before MoveTo, which uses it for the height, stores it for the room and lays out
  // that many rows.
  shownLines = lines;
  MoveTo(background->GetX(), background->GetY());
  if (logVisible)
    Show();
  else
    Hide();
}

void ChatLog::Show() {
  kivButton::Show();
  logVisible = true;
  background->Show();
  for (int32_t i = 0; i < kRows; ++i) {
    const bool shown = i >= kRows - shownLines;
    if (shown) {
      rows[i]->Show();
      rows[i]->GetText()->Show();
    } else {
      rows[i]->Hide();
      rows[i]->GetText()->Hide();
    }
  }
  typingLine->Show();
  // When the line is being typed in a balloon, StartTyping has already shown the edit box there.
  if (typing && !typingInBalloon) editText->Show();
  dragBar->Show();
  sizeLine->Show();
}

void ChatLog::Hide() {
  // The window itself stays on its plane (it takes the Enter key); only
  // its parts go.
  logVisible = false;
  if (!background) return;
  if (typing) {
    // A line being typed is dropped.
    editText->SetText(typingInBalloon ? "" : kPrefix);
    // Only the prefix or nothing is left in the box, so SendTyped sends nothing and merely ends
    // typing, puts the edit box back and lets the menu be updated.
    DoClick(0);
  }
  background->Hide();
  for (ChatLine* row : rows) {
    row->Hide();
    row->GetText()->Hide();
  }
  typingLine->Hide();
  editText->Hide();
  dragBar->Hide();
  sizeLine->Hide();
}

// --- Lines ---------------------------------------------------------------------------

void ChatLog::AddLine(int32_t player, const char* line) {
  if (!line || !background) return;
  const int32_t first = kRows - shownLines;
  // Looks upward from the bottom for the last row with text and takes the one after it. With five
  // rows shown and two filled, the line goes into the third; with none filled, into the first
  // shown.
  int32_t next = first;
  for (int32_t i = kRows - 1; i >= first; --i)
    if (GetRowText(i)[0] != 0) {
      next = i + 1;
      break;
    }
  if (next >= kRows) {
    // Every row moves up, hidden ones too, so lines that leave the visible part can be seen again
    // when the window is made taller.
    for (int32_t i = 0; i < kRows - 1; ++i) rows[i]->GetText()->SetText(GetRowText(i + 1));
    next = kRows - 1;
  }
  std::string shown = line;
  if (gZARN && player != -1) shown = std::string(gZARN->GetPlayerName(player)) + ": " + line;
  kivText* text = rows[next]->GetText();
  text->SetText(shown.c_str());
  const int32_t limit = background->GetWidth() - 2 * kTextMargin;
  // Cuts characters from the end until the line fits its row. Only the row is shortened: the
  // balloon further down gets the whole line, without the name.
  while (!shown.empty() && text->GetTextWidth() >= limit) {
    shown.pop_back();
    text->SetText(shown.c_str());
  }
  // A new line starts the log delay afresh.
  if (kivScript* s = GetScript()) s->SetSeconds(LogDelay(settings));
  if (!gZARN || player == -1 || !settings.balloonsShown) return;
  if (ChatBalloon* balloon = gZARN->GetBalloon(player)) balloon->Say(line);
}

void ChatLog::AddCannedPhrase(int32_t player, int32_t id) {
  if (id < ZARN::kFirstCannedPhrase || id > ZARN::kLastCannedPhrase) return;
  AddLine(player, kPhrases[id - ZARN::kFirstCannedPhrase]);
  const bool mine = gZARN && player == gZARN->GetMyIndex();
  // The player who sent the phrase sees it but doesn't hear it; the others hear it through the
  // sender's own seat sound, if sound effects are on.
  if (mine || !Hooks().SoundEffectsOn()) return;
  if (kivSound* sound = SeatSound(player)) sound->Play(id, -1, nullptr, -1);
}

// --- Typing --------------------------------------------------------------------------

bool ChatLog::BalloonMode() const {
  return !logVisible && gZARN && gZARN->GetBalloon(gZARN->GetMyIndex());
}

// Switches between starting and sending, for Enter as well as for Escape and Hide, which empty the
// box first. The menu comes last because its wording depends on the new value of typing.
void ChatLog::DoClick(int32_t) {
  if (!editText) return;
  if (!typing)
    StartTyping();
  else
    SendTyped();
  SetMenuForTyping();
}

void ChatLog::StartTyping() {
  if (gGame) gGame->SetChatLog(this);
  // Decided once and remembered for the whole line. Hide clears logVisible before it ends typing,
  // so asking BalloonMode again could give another answer than the one the box was set up for.
  typingInBalloon = BalloonMode();
  if (typingInBalloon) {
    // SendTyped needs these to return the edit box to the typing line.
    savedX = editText->GetX();
    savedY = editText->GetY();
    savedWidth = editText->GetBoxWidth();
    savedHeight = editText->GetBoxHeight();
    ChatBalloon* balloon = gZARN->GetBalloon(gZARN->GetMyIndex());
    balloon->Hold();
    kivText* inside = balloon->GetText();
    if (inside) {
      inside->SetText("");
      editText->SetPosition(inside->GetX(), inside->GetY());
      editText->SetWidth(inside->GetBoxWidth());
      editText->SetHeight(inside->GetBoxHeight());
    }
    editText->SetJustify(kJustifyCentred);
    editText->SetText("");
  } else {
    editText->SetText(kPrefix);
  }
  editText->Show();
  editText->StartCaret();
  typing = 1;
}

void ChatLog::SendTyped() {
  if (gGame && gGame->GetChatLog() == this) gGame->SetChatLog(nullptr);
  std::string typed = editText->GetText();
  if (typingInBalloon) {
    editText->SetPosition(savedX, savedY);
    editText->SetWidth(savedWidth);
    editText->SetHeight(savedHeight);
    editText->SetJustify(kJustifyLeftMiddle);
    if (gZARN)
      if (ChatBalloon* balloon = gZARN->GetBalloon(gZARN->GetMyIndex())) balloon->Hide();
  } else {
    // The prefix is part of the edit box's text, so it is taken off here; text shorter than the
    // prefix counts as empty.
    typed = typed.size() >= kPrefixLength ? typed.substr(kPrefixLength) : "";
  }
  typingInBalloon = false;
  typing = 0;
  editText->StopCaret();
  editText->SetText("");
  editText->Hide();
  if (typed.empty()) return;
  if (gZARN) {
    // The size sent includes the closing zero: "gg" goes out as 3 bytes. The player's own row is
    // added locally, straight after sending.
    typed = typed.substr(0, kChatTextMax);
    gZARN->SendNetMessage(kNetChatLine, reinterpret_cast<const uint8_t*>(typed.c_str()),
                          static_cast<uint32_t>(typed.size() + 1));
    AddLine(gZARN->GetMyIndex(), typed.c_str());
  } else {
    // Without a session AddLine adds no name and uses no balloon, so the number 0 has no effect.
    AddLine(0, typed.c_str());
  }
}

void ChatLog::SetMenuForTyping() {
  if (!plat::HasBackend()) return;
  plat::Backend& backend = plat::Get();
  // The display choices are disabled during typing, so the menu can't change between log and
  // balloon halfway through a line.
  for (int32_t command : {kCmdChatBalloonsAndLog, kCmdChatBalloonsOnly, kCmdChatLogOnly})
    backend.EnableMenuItem(command, typing == 0);
  char text[64];
  std::snprintf(text, sizeof text, "%s Chat Line\t<Enter>", typing ? "Send" : "Start");
  backend.SetMenuItemText(kCmdChatLine, text);
}

bool ChatLog::TypedFits() const {
  // Text in a balloon wraps, so its height decides; in the log it is a single line, held to the
  // same width limit as the rows in AddLine.
  if (typingInBalloon) return editText->GetWrappedHeight() <= editText->GetBoxHeight();
  return editText->GetTextWidth() < background->GetWidth() - 2 * kTextMargin;
}

void ChatLog::TypeKey(uint8_t key) {
  std::string text = editText->GetText();
  // Backspace stops here, which protects the prefix in the log.
  const size_t floor = typingInBalloon ? 0 : kPrefixLength;
  if (key == kBackspace) {
    if (text.size() > floor) text.pop_back();
    editText->SetText(text.c_str());
    return;
  }
  if (key == kEscape) {
    editText->SetText(typingInBalloon ? "" : kPrefix);
    DoClick(0);
    return;
  }
  // Control characters and Delete are dropped; bytes from 0x80 up are accepted.
  if (key < 0x20 || key == 0x7F || text.size() >= kMaxTyped) return;
  text.push_back(static_cast<char>(key));
  editText->SetText(text.c_str());
  // The width is known only once the text is set, so the character is put in, measured, and taken
  // out again if it doesn't fit.
  if (!TypedFits()) {
    text.pop_back();
    editText->SetText(text.c_str());
  }
}

int32_t ChatLog::HandleEvent(kivEvent& event) {
  if (event.claimed || !IsEnabled() || !IsShown() || !editText) return event.claimed;
  if (event.type != kivEvent::kKeyChar || event.navigation) return 0;
  if (std::tolower(event.key) == kEnter) {
    DoClick(0);
    event.claimed = 1;
    return 1;
  }
  if (!typing) return 0;
  // While typing, each character is claimed, even one that TypeKey refuses, so it doesn't also act
  // as a game key.
  event.claimed = 1;
  TypeKey(event.key);
  return 1;
}
