/*
 * Plays the matching game as a script of timed states: a state calls the table, then often names
 * the next state and its delay. The script and the end dialog reach the room through one
 * file-level pointer that the constructor sets and the destructor clears, so they check it or the
 * table before use. The table is made on the first new game and kept for later ones. Closing the
 * end dialog marks it done and wakes the script for a new game; the room's frame step then has the
 * table delete it.
 */
#include "mahjong/RoomMJMatch.h"

#include <cstdio>
#include <string>
#include <utility>

#include "dialogs/ControlsPlacement.h"
#include "engine/MenuBar.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "mahjong/MJMatchTable.h"
#include "mahjong/MahjongArt.h"
#include "mahjong/MatchRules.h"
#include "mahjong/TileSeats.h"
#include "platform/Backend.h"
#include "platform/Types.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/players/BoardCharacter.h"

namespace {

RoomMJMatch* gRoom = nullptr;

constexpr const char* kCaption = "Zivode Razir";
constexpr int32_t kOkView = 25009;
constexpr uint8_t kEnter = 13;
constexpr int32_t kHeadingFont = 2;
constexpr int32_t kTextFont = 4;
constexpr int32_t kTrophyPriority = 100;
constexpr int32_t kLeft = kJustifyLeft | kJustifyTop;
constexpr int32_t kRight = kJustifyRight | kJustifyTop;
constexpr int32_t kCentre = kJustifyCenter | kJustifyTop;

// Null without a room, and also in a room whose script has not yet made the table in NewGame.
MJMatchTable* Table() { return gRoom ? gRoom->GetTable() : nullptr; }

void EnableItem(int32_t command, bool on) {
  if (plat::HasBackend()) plat::Get().EnableMenuItem(command, on);
}

// Both numbers go to snprintf even when the format uses one, which is allowed: the extra argument
// is ignored. Text beyond 63 characters is cut.
std::string Format(const char* format, int32_t a, int32_t b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

RoomMJMatch* CurrentMatchRoom() { return gRoom; }

// --- The script ----------------------------------------------------------------------

void RoomMJMatchScript::ChangeState(int32_t s) {
  // The base runs first, so the next state and ticks set by the handlers below are the ones that
  // stand.
  kivScript::ChangeState(s);
  MJMatchTable* t = Table();
  switch (s) {
    case kNewGame:
      return NewGame();
    case kWaiting:
      if (t) {
        t->HideMessages();
        t->AllowClicks();
      }
      return;
    case kJudge:
      if (t) t->JudgePair();
      return;
    case kRemoved:
      if (t) t->NextTurn(true);
      return;
    case kRoundStart:
      return RoundStart();
    case kPeek:
      return Peek();
    case kPeekOver:
      // The faces turn back before kWaiting, which follows with zero ticks and is the state that
      // lets clicks through again.
      if (t) t->ShowAllFaces(false);
      if (gRoom && gRoom->sound) gRoom->sound->Play(mjart::kSoundPeekOver);
      SetNextState(kWaiting);
      SetTicks(0);
      return;
    case kNextRound:
      // The next state depends on the table's mode, so without a table the script is left as it
      // is.
      if (t == nullptr) return;
      t->NextRound();
      // Head to head, a new round goes through its announcement and perhaps a peek; alone, play
      // goes straight back to waiting.
      SetNextState(t->HeadToHead() ? kRoundStart : kWaiting);
      SetTicks(0);
      return;
    case kEnd:
      if (t) t->ShowEndDialog();
      return;
    default:
      return;
  }
}

void RoomMJMatchScript::NewGame() {
  if (gRoom == nullptr) return;
  // A second game gets the same table object, so the settings, the deal and the new-game reset
  // below must run each time, not just when the table is made.
  MJMatchTable* t = gRoom->MakeTable();
  gRoom->MakeBoardSave();
  t->LoadSettings();
  t->Deal(nullptr);
  t->NewGame();
  if (Game* game = TheGame()) game->ShowGettingStarted(kRoomZivodeRazir);
  // Head to head the round start is already due.
  if (t->HeadToHead()) return;
  // Alone there is no round announcement, so kWaiting opens the table to clicks after 10 ticks.
  SetNextState(kWaiting);
  SetTicks(10);
}

// The announcement stays up for 180 ticks. Both possible next states call HideMessages, so it goes
// away with or without a peek.
void RoomMJMatchScript::RoundStart() {
  MJMatchTable* t = Table();
  if (t == nullptr) return;
  t->ShowRoundStart();
  SetNextState(t->GetPeek() ? kPeek : kWaiting);
  SetTicks(180);
}

// Turns up the whole board for PeekTicks, after which kPeekOver turns it back. A blackout round
// has no peek and goes straight to kWaiting.
void RoomMJMatchScript::Peek() {
  MJMatchTable* t = Table();
  if (t == nullptr) return;
  t->HideMessages();
  if (t->IsBlackoutRound()) {
    SetNextState(kWaiting);
    SetTicks(0);
    return;
  }
  t->ShowAllFaces(true);
  SetNextState(kPeekOver);
  SetTicks(t->PeekTicks());
}

// --- The end dialog ------------------------------------------------------------------

void MJMatchDialogOkayButton::DoClick(int32_t) {
  // Close deletes nothing itself, so the button is still there when this handler returns.
  SetState(kNormal);
  if (auto* d = dynamic_cast<MJMatchEndDialog*>(GetPlane())) d->Close();
}

MJMatchEndDialog::MJMatchEndDialog() = default;

MJMatchEndDialog::~MJMatchEndDialog() {
  delete okButton;
  // The exchange empties the slot before the text's destructor runs, so no array entry points at a
  // text that is being deleted.
  for (kivText*& h : headings) delete std::exchange(h, nullptr);
  for (kivText*& t : texts) delete std::exchange(t, nullptr);
  delete trophy;
}

// Texts fill the slots from 0 up, so every slot below `used` holds one; ShowDialog relies on that.
// The game-over page for one player takes 15 of the 24, the head-to-head page 6; the headings are
// kept apart and do not count. A full array gives null.
kivText* MJMatchEndDialog::AddText(const std::string& words, int32_t font, int32_t x, int32_t y,
                                   int32_t w, int32_t justify) {
  if (used >= kTexts) return nullptr;
  kivText* t = dialogs::MakeText(this, words.c_str(), font, x, y, w, 16, 4);
  t->SetJustify(justify);
  texts[used++] = t;
  return t;
}

// An index outside the filled slots gives an empty string.
std::string MJMatchEndDialog::TextAt(int32_t index) const {
  return index >= 0 && index < used && texts[index] ? texts[index]->GetText() : "";
}

// Call it once on a fresh dialog, before ShowDialog: texts are appended to those already there,
// and the button pointer is simply assigned.
void MJMatchEndDialog::Build(const MJMatchTable& table) {
  SetDragBarHeight(20);
  if (table.HeadToHead())
    BuildHeadToHead(table);
  else
    BuildAlone(table);
  okButton = new MJMatchDialogOkayButton();
  dialogs::PlaceDialogButton(okButton, this, kOkView, "OK",
                             table.HeadToHead() ? 262 : 162, table.HeadToHead() ? 168 : 291, 3);
  okButton->SetHotKey(kEnter);
}

// A lone player is player 1. The factors and the points come from the same Score, so the upper and
// lower halves of the page cannot disagree.
void MJMatchEndDialog::BuildAlone(const MJMatchTable& table) {
  SetPicture(mjart::kMatchEndAlone);
  SetTitle("Game Over", kHeadingFont);
  MJMatchPlayer* p = table.GetPlayer(1);
  const zivode::Score s =
      zivode::ScoreAlone(table.GetTileCount(), p->matches, p->misses, p->triplets);
  AddText(Format("Grid size:  %d x %d", table.GetWidth(), table.GetHeight()), kTextFont, 0, 36,
          396, kCentre);
  headings[0] = dialogs::MakeText(this, "Score Factors", kHeadingFont, 40, 60, 200, 16, 4);
  AddText(Format("For each match:  %d", s.perMatch), kTextFont, 60, 80, 280, kLeft);
  // The minus sign is in the format, so perMiss is printed as a positive amount: 5 would show as
  // "-5". The points in the rows below are printed with whatever sign they carry.
  AddText(Format("For each miss:  -%d", s.perMiss), kTextFont, 60, 97, 280, kLeft);
  AddText(Format("For each triplet:  %d", s.perTriplet), kTextFont, 60, 114, 280, kLeft);
  headings[1] = dialogs::MakeText(this, "Your Score", kHeadingFont, 40, 140, 200, 16, 4);
  struct Row {
    const char* label;
    int32_t count, points;
  };
  const Row rows[3] = {{"Matches:", p->matches, s.matchPoints},
                       {"Misses:", p->misses, s.missPoints},
                       {"Triplets:", p->triplets, s.tripletPoints}};
  for (int32_t i = 0; i < 3; ++i) {
    // The rows lie at y 160, 177 and 194, above the total at 229.
    const int32_t y = 160 + 17 * i;
    AddText(rows[i].label, kTextFont, 60, y, 100, kLeft);
    AddText(Format("%d", rows[i].count), kTextFont, 170, y, 50, kRight);
    AddText(Format("%d", rows[i].points), kTextFont, 250, y, 80, kRight);
  }
  // The total beside the trophy.
  trophy = dialogs::MakeView(this, mjart::kMatchEndTrophy, 0, 145, 225, kTrophyPriority);
  AddText("Total:", kHeadingFont, 60, 229, 80, kLeft);
  AddText(Format("%d", s.total), kHeadingFont, 250, 229, 80, kRight);
}

void MJMatchEndDialog::BuildHeadToHead(const MJMatchTable& table) {
  SetPicture(mjart::kMatchEndHeadToHead);
  // A null leader means nobody is ahead; the title then names no winner.
  const MJMatchPlayer* leader = table.Leader();
  const std::string title =
      leader ? "Game Over - " + leader->GetName() + " Wins" : std::string("Game Over");
  SetTitle(title.c_str(), kHeadingFont);
  headings[0] = dialogs::MakeText(this, "Scores", kHeadingFont, 30, 38, 200, 16, 4);
  AddText("Players", kHeadingFont, 40, 64, 160, kLeft);
  AddText("Matches", kHeadingFont, 210, 64, 80, kRight);
  for (int32_t n = 1; n <= 2; ++n) {
    const MJMatchPlayer* p = table.GetPlayer(n);
    // Player 1's row is at y 90, player 2's at 114, both below the column titles at 64.
    const int32_t y = 66 + 24 * n;
    AddText(p->GetName(), kTextFont, 40, y, 160, kLeft);
    AddText(Format("%d", p->matches), kTextFont, 210, y, 80, kRight);
  }
}

void MJMatchEndDialog::ShowDialog() {
  kivPlane::Show();
  // The head-to-head page has neither a second heading nor a trophy, so those pointers may be null
  // here.
  for (kivFeature* f : std::initializer_list<kivFeature*>{okButton, headings[0], headings[1],
                                                          trophy})
    if (f) f->Show();
  for (int32_t i = 0; i < used; ++i) texts[i]->Show();
}

// Runs inside the OK button's click, so the dialog only marks itself done and DoFrame has it
// deleted later. The new game is due at once.
void MJMatchEndDialog::Close() {
  MarkDone();
  if (gRoom) gRoom->Wake(RoomMJMatchScript::kNewGame, 0);
}

// --- The room ------------------------------------------------------------------------

RoomMJMatch::RoomMJMatch() {
  if (gGame) gGame->SetWindowTitle("Zivode Razir");
  if (Game* game = TheGame()) SetBackground(game->GetBackground());
  gRoom = this;
}

// The table is destroyed while the room pointer is still set, so code that runs during its
// teardown can still find the room.
RoomMJMatch::~RoomMJMatch() {
  EnableItem(kRoomCommand, true);
  table.reset();
  if (gGame) gGame->SetWindowTitle(nullptr);
  // If a newer room has already taken the pointer, it keeps it.
  if (gRoom == this) gRoom = nullptr;
}

void RoomMJMatch::Init() {
  BoardRoom::Init();
  LoadMenuBar(kMenuBar);
  // The menu command for this room is greyed while the room is up; the destructor enables it
  // again.
  EnableItem(kRoomCommand, false);
  SetScript(new RoomMJMatchScript());
}

// The answer is the event's claimed flag; the base's own return value is not used.
int32_t RoomMJMatch::HandleEvent(kivEvent& event) {
  BoardRoom::HandleEvent(event);
  return event.claimed;
}

void RoomMJMatch::DoFrame() {
  BoardRoom::DoFrame();
  // Done here, between events, because the dialog's own button starts the closing and must not be
  // deleted during its click.
  if (table) table->DeleteDoneDialog();
}

void RoomMJMatch::NoteDue(kivDue& due) {
  BoardRoom::NoteDue(due);
  // A closed dialog asks for another pass, so its deletion in DoFrame does not wait for some other
  // event.
  if (table && table->HasDoneDialog()) due.NextPass();
}

MJMatchTable* RoomMJMatch::MakeTable() {
  if (!table) table = std::make_unique<MJMatchTable>();
  return table.get();
}

// Overrides whatever the script was waiting for: the child script is detached, then the next state
// and delay are replaced. A room without a script ignores the call.
void RoomMJMatch::Wake(int32_t next, int32_t ticks) {
  if (kivScript* s = GetScript()) {
    s->SetChild(nullptr);
    s->SetNextState(next);
    s->SetTicks(ticks);
  }
}

// --- Board-room operations -----------------------------------------------------------

void RoomMJMatch::SaveRestore(int32_t mode) {
  // Before the first new game there is neither a table nor a save object, and nothing to do.
  if (!table || !boardSave) return;
  SavedGameBlock block;
  block.data = table->StateBlock();
  block.size = zivode::kStateSize;
  // Only bytes in which zivode::Check finds no problem pass as a state block.
  block.check = [](const uint8_t* bytes, size_t size) {
    return zivode::Check(bytes, size) == zivode::Problem::kNone;
  };
  boardSave->SaveRestore(block, mode);
}

void RoomMJMatch::WriteSavePlayers() {
  BoardRoom::WriteSavePlayers();
  if (table) table->WritePlayers();
}

void RoomMJMatch::SaveGameState() {
  if (table) table->SaveState();
}

void RoomMJMatch::RestoreGameState() {
  if (!table) return;
  table->RestoreState(true);
  SyncSignedInPlayers();
}

// The standings are the score texts at the seats.
void RoomMJMatch::ShowStandings() {}

void RoomMJMatch::SettingsChanged() {
  // A changed setting deals again only while the game has not started; a running game goes on
  // undisturbed.
  if (table && table->notStarted) Wake(RoomMJMatchScript::kNewGame, 0);
}

// Asks first, unlike SettingsChanged, because a game in progress would be lost.
void RoomMJMatch::NewGame() {
  if (ShowMessageBox("Are you sure you want\nto start a new game?", kCaption,
                     plat::MB_TASKMODAL | plat::MB_YESNO) == plat::IDYES)
    Wake(RoomMJMatchScript::kNewGame, 0);
}

// Without a table no game can have started, so the answer is 1.
int32_t RoomMJMatch::IsPreGame() { return table ? table->notStarted : 1; }

void RoomMJMatch::LoadSeats() {
  if (!table) return;
  // Seats count from 0 and players from 1.
  SetSeatFromCharacter(0, table->GetPlayer(1)->seat.get());
  SetSeatFromCharacter(1, table->GetPlayer(2)->seat.get());
}

void RoomMJMatch::ApplySeats() {
  if (!table) return;
  ApplyTileGameSeats(*this, kRoomZivodeRazir, table->GetPlayer(1)->seat.get(),
                     table->GetPlayer(2)->seat.get());
  // A game not yet started is dealt again for the new seating.
  SettingsChanged();
}
