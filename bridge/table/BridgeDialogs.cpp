/*
 * Builds the table's dialogs and copies game state into them. Each Build creates its controls
 * hidden; Refresh, or Fill followed by ShowAll, then asks the game model for a view and writes its
 * texts, pictures and flags into those controls. Clicks go the other way: a call button hands its
 * index to the game, and the score sheet's OK runs Close, which may let the table's script go on.
 * Build has to run before the controls can show anything, and null controls are skipped.
 */
#include "bridge/table/BridgeDialogs.h"

#include <cstdio>
#include <string>

#include "bridge/game/BridgeAuctionViews.h"
#include "bridge/game/BridgeScoreSheet.h"
#include "bridge/table/BridgeGame.h"
#include "dialogs/ControlsPlacement.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivView.h"

namespace {

constexpr int32_t kTitleFont = 2, kBoldFont = 2, kPlainFont = 4;
// A call that may not be made now is greyed: its label in grey and, for a
// bid, its suit picture faded.
constexpr int32_t kGreyFont = 7, kGreyBoldFont = 8;
constexpr uint8_t kFaded = 70, kOpaque = 255;
constexpr uint8_t kEnter = 13;
constexpr int32_t kLeftMiddle = kJustifyLeft | kJustifyMiddle;
constexpr int32_t kRightMiddle = kJustifyRight | kJustifyMiddle;
constexpr int32_t kCentred = kJustifyCenter | kJustifyMiddle;

// The text starts hidden, so nothing appears until a refresh shows it. Justification works inside
// the box from x to x + w, which is why right-aligned texts below start far left of where they are
// seen.
kivText* Text(kivPlane* plane, const char* s, int32_t font, int32_t x, int32_t y, int32_t w,
              int32_t justify, int32_t priority = 3) {
  kivText* t = dialogs::MakeText(plane, s, font, x, y, w, 15, priority);
  t->SetJustify(justify);
  t->Hide();
  return t;
}

void SetText(kivText* t, const std::string& s) {
  if (t) t->SetText(s.c_str());
}

std::string SeedLine(const BridgeGame& game) {
  char line[40];
  std::snprintf(line, sizeof line, "Debug: [%u]", game.dealSeed);
  return line;
}

bool SeedShown(const BridgeGame& game) { return game.showSeed != 0; }

// The title in the title font, or in the plain one when that is too wide
// for the dialog's title box (a finished rubber's "Final Rubber Score -
// \"They\" Win" on the score sheet): the whole title is always shown.
void SetFittedTitle(kivDialogBox& box, const std::string& text) {
  box.SetTitle(text.c_str(), kTitleFont);
  kivText* title = box.GetTitle();
  if (!title) return;
  for (int32_t font : {kTitleFont, kPlainFont}) {
    title->SetFont(font);
    title->SetTextClipped(text.c_str());
    // The text read back equals the requested one only if nothing was clipped, so the loop stops
    // at the first font in which the title fits.
    if (text == title->GetText()) return;
  }
}

}  // namespace

using bridge::ShowIf;

void bridge::ShowIf(kivFeature* f, bool on) {
  if (!f) return;
  if (on)
    f->Show();
  else
    f->Hide();
}

// --- The call box ------------------------------------------------------------------

void BridgeCallButton::DoClick(int32_t) {
  SetState(kNormal);
  BridgeGame* game = TheBridgeGame();
  if (!game) return;
  const uint32_t both = kivEvent::kShift | kivEvent::kCtrl;
  // Both bits must be set: Shift or Ctrl alone leaves the flag false and makes an ordinary call.
  game->HumanCalls(index, (lastModifiers & both) == both);
}

int32_t BridgeCallButton::HandleEvent(kivEvent& event) {
  // DoClick gets no event, so the modifiers have to be stored before the base class handles the
  // click.
  if (event.type == kivEvent::kMouseUp || event.type == kivEvent::kMouseDown)
    lastModifiers = event.modifiers;
  return kivButton::HandleEvent(event);
}

void BridgeCallDialog::Build() {
  // Four columns of seven suit pictures, stored column by column. Index 9 is column 1, row 2,
  // placed at x = 70, y = 84. Refresh relies on this order when it fades a picture.
  for (int32_t i = 0; i < 28; ++i) {
    const int32_t c = i / 7, r = i % 7;
    kivView* v = dialogs::MakeView(this, kBridgeClubsView + c, 0, 37 * c + 33, 21 * r + 42, 10);
    v->Hide();
    suits[static_cast<size_t>(i)] = v;
  }
  for (int32_t i = 0; i < bridge::kCallCount; ++i) {
    auto* b = new BridgeCallButton(i);
    const std::string label = CallButtonLabel(i);
    if (i == 0) {
      dialogs::PlaceButton(b, this, 25009, label.c_str(), 2, 2, kGreyBoldFont, 133, 201, 3);
      b->SetHotKey(kEnter);
    } else if (i <= 2) {
      // Calls 1 and 2 share one spot, so the view's shown flags decide which of them is seen
      // there.
      dialogs::PlaceButton(b, this, 25010, label.c_str(), 2, 2, kGreyBoldFont, 133, 227, 3);
    } else {
      // Bids start at index 3 and run five to a row, one row per level. Index 10 gives j = 7, so
      // column 2, row 1, at x = 92, y = 60.
      const int32_t j = i - 3;
      dialogs::PlaceButton(b, this, kBidButtonView, label.c_str(), 4, 4, kGreyFont, 37 * (j % 5) + 18,
                           21 * (j / 5) + 39, 3);
    }
    b->Hide();
    buttons[static_cast<size_t>(i)] = b;
  }
  static const char* const kLabels[3] = {"We:", "They:", "Vul:"};
  for (int32_t r = 0; r < 3; ++r) {
    labels[static_cast<size_t>(r)] = Text(this, kLabels[r], kPlainFont, 18, 201 + 16 * r, 100, kLeftMiddle);
    // The value's box overlaps its label's but is right-aligned to end at x = 110, so the two
    // texts sit at opposite ends of one row.
    values[static_cast<size_t>(r)] = Text(this, "", kPlainFont, 0, 201 + 16 * r, 110, kRightMiddle);
  }
}

void BridgeCallDialog::Refresh(const BridgeGame& game) {
  Show();
  if (GetTitle()) GetTitle()->Show();
  const BridgeMatchRecord& match = game.match;
  // Without an auction there is no caller to describe; the box is up but its controls keep their
  // earlier state.
  if (match.GetAuctionCount() == 0) return;
  const BridgeCallBoxView view = MakeCallBoxView(match.GetCurrentAuction(), match.GetCurrentRubber());
  SetText(values[0], view.weScore);
  SetText(values[1], view.theyScore);
  SetText(values[2], view.vulnerable);
  for (int32_t r = 0; r < 3; ++r) {
    ShowIf(labels[static_cast<size_t>(r)], true);
    ShowIf(values[static_cast<size_t>(r)], true);
  }
  for (kivView* v : suits) ShowIf(v, true);
  for (int32_t i = 0; i < bridge::kCallCount; ++i) {
    BridgeCallButton* b = buttons[static_cast<size_t>(i)];
    if (!b) continue;
    // Shown and enabled are separate: a call can stay visible while it is disabled.
    const bool enabled = view.enabled[static_cast<size_t>(i)];
    ShowIf(b, view.shown[static_cast<size_t>(i)]);
    if (enabled)
      b->Enable();
    else
      b->Disable();
    // The bid's suit picture: column by strain (no trump has none), row by
    // level.
    const int32_t j = i - 3, strain = j % 5;
    if (j >= 0 && strain < 4)
      if (kivView* v = suits[static_cast<size_t>(strain * 7 + j / 5)])
        v->SetOpacity(enabled ? kOpaque : kFaded);
  }
}

// --- The auction -------------------------------------------------------------------

void BridgeAuctionOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  if (kivPlane* p = GetPlane()) p->Hide();
}

// One class serves two dialogs. The modal one has seven rows and an OK button and does not follow
// the auction; the live one has five rows, follows it and has no button.
BridgeAuctionDialog::BridgeAuctionDialog(int32_t modal)
    : kivDialogBox(0, modal), rows(modal ? 7 : 5), follow(modal ? 0 : 1), hasOkay(modal ? 1 : 0) {}

void BridgeAuctionDialog::Build() {
  static const char* const kHeads[4] = {"West", "North", "East", "South"};
  static const int32_t kHeadX[4] = {27, 70, 116, 155};
  for (int32_t c = 0; c < 4; ++c)
    headers[static_cast<size_t>(c)] = Text(this, kHeads[c], kPlainFont, kHeadX[c], 34, 115, kLeftMiddle);
  // The arrays have room for seven rows. The live dialog fills five, and the remaining pointers
  // stay null, so loops must stop at rows.
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < 4; ++c) {
      // Text and picture share a cell: for row 2, column 1 the picture is at (83, 81) and the
      // 44-wide centred text box starts at (62, 79).
      const int32_t x = 40 + 43 * c, y = 51 + 15 * r;
      texts[static_cast<size_t>(r)][static_cast<size_t>(c)] =
          Text(this, "", kPlainFont, x - 21, y - 2, 44, kCentred);
      kivView* v = dialogs::MakeView(this, kBridgeClubsView + 2, 0, x, y, 3);
      v->Hide();
      pictures[static_cast<size_t>(r)][static_cast<size_t>(c)] = v;
    }
  // Placed below the last row, which starts at y = 111 with five rows and at y = 141 with seven.
  debugLine = Text(this, "", kPlainFont, 9, hasOkay ? 165 : 125, 120, kCentred);
  if (hasOkay) {
    okay = new BridgeAuctionOkayButton();
    dialogs::PlaceButton(okay, this, 25009, "OK", 2, 3, -1, 124, 166, 3);
    okay->SetHotKey(kEnter);
    okay->Hide();
  }
}

const kivText* BridgeAuctionDialog::Cell(int32_t row, int32_t column) const {
  // The limit is this dialog's own row count, so row 5 gives null in the live dialog though the
  // array has a slot for it.
  if (row < 0 || row >= rows || column < 0 || column > 3) return nullptr;
  return texts[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

void BridgeAuctionDialog::Refresh(const BridgeGame& game) {
  Show();
  if (GetTitle()) GetTitle()->Show();
  ShowIf(okay, true);
  SetText(debugLine, SeedLine(game));
  ShowIf(debugLine, SeedShown(game));
  for (kivText* h : headers) ShowIf(h, true);
  const BridgeMatchRecord& match = game.match;
  // Before the first auction the grid is made from a null pointer, so the dialog can be refreshed
  // at any stage of the match.
  const BridgeAuctionGrid grid =
      MakeAuctionGrid(match.GetAuctionCount() ? &match.GetCurrentAuction() : nullptr, rows, follow != 0);
  for (int32_t r = 0; r < rows; ++r)
    for (int32_t c = 0; c < 4; ++c) {
      const BridgeAuctionGrid::Cell& cell = grid.cells[r][c];
      kivText* t = texts[static_cast<size_t>(r)][static_cast<size_t>(c)];
      kivView* v = pictures[static_cast<size_t>(r)][static_cast<size_t>(c)];
      SetText(t, cell.call.text);
      ShowIf(t, cell.shown);
      // A cell without a picture keeps its old view, which does no harm because the ShowIf below
      // hides it.
      if (v && cell.call.picture) {
        v->SetView(cell.call.picture);
        v->SetCel(0);
      }
      ShowIf(v, cell.shown && cell.call.picture != 0);
    }
}

// --- The score sheet ---------------------------------------------------------------

void BridgeRubberScoreOkayButton::DoClick(int32_t) {
  SetState(kNormal);
  // Goes through Close instead of a plain Hide, because Close also resumes a table that waits for
  // the sheet.
  if (auto* sheet = dynamic_cast<BridgeRubberScoreDialog*>(GetPlane())) sheet->Close();
}

void BridgeRubberScoreDialog::Build() {
  okay = new BridgeRubberScoreOkayButton();
  dialogs::PlaceButton(okay, this, 25009, "OK", 2, 3, -1, 143, 208, 3);
  okay->SetHotKey(kEnter);
  okay->Hide();
  weHeader = Text(this, "We", kPlainFont, 123, 32, 100, kLeftMiddle);
  theyHeader = Text(this, "They", kPlainFont, 169, 32, 100, kLeftMiddle);
  for (int32_t r = 0; r < kRows; ++r) {
    const int32_t y = 47 + 15 * r;
    const size_t i = static_cast<size_t>(r);
    // The three right-aligned columns end at x = 95, 137 and 189, so digits line up on the right
    // whatever their length.
    labels[i] = Text(this, "", kPlainFont, 0, y, 95, kRightMiddle);
    we[i] = Text(this, "0", kPlainFont, 43, y, 94, kRightMiddle);
    they[i] = Text(this, "0", kPlainFont, 95, y, 94, kRightMiddle);
  }
  mark = dialogs::MakeView(this, kMarkView, 0, 0, 0, 30);
  mark->Hide();
}

void BridgeRubberScoreDialog::Fill(const BridgeGame& game) {
  const BridgeMatchRecord& match = game.match;
  const BridgeRubber* rubber = match.GetCurrentRubber();
  const bool live = rubber && rubber->IsStarted();
  // A rubber that has not started is treated like no rubber at all. "We" is the side of the seat
  // in role 0, not a fixed pair of seats.
  const BridgeScoreSheetView view =
      MakeScoreSheetView(live ? rubber : nullptr, game.GetSeatForRole(0).GetSide());
  fourDeal = view.fourDeal ? 1 : 0;
  SetFittedTitle(*this, view.title);
  for (int32_t r = 0; r < kRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    SetText(labels[i], view.labels[r]);
    SetText(we[i], view.we[r]);
    SetText(they[i], view.they[r]);
    const bool total = r == view.totalRow;
    // Both fonts are set on each fill, so bold type left from a finished rubber goes away when the
    // next one is shown. Winner 1 is "We" and 2 is "They".
    if (we[i]) we[i]->SetFont(total && view.winner == 1 ? kBoldFont : kPlainFont);
    if (they[i]) they[i]->SetFont(total && view.winner == 2 ? kBoldFont : kPlainFont);
  }
  if (weHeader) weHeader->SetFont(view.winner == 1 ? kBoldFont : kPlainFont);
  if (theyHeader) theyHeader->SetFont(view.winner == 2 ? kBoldFont : kPlainFont);
  finalFlag = view.winner != 0 ? 1 : 0;
  // Without a winner the mark keeps its old position; ShowAll hides it by the same flag.
  if (finalFlag && mark) {
    kivText* at = (view.winner == 1 ? we : they)[static_cast<size_t>(view.totalRow)];
    // Clear of the total's digits, which reach across most of a column
    // from four on: in the spare right end of the "They" column beside
    // its total, under the "We" total (left of the OK button).
    if (at && view.winner == 2)
      mark->SetPosition(at->GetX() + at->GetWidth() + 3, at->GetY() - 5);
    else if (at)
      mark->SetPosition(at->GetX() + at->GetWidth() - 30, at->GetY() + at->GetHeight() + 1);
  }
}

void BridgeRubberScoreDialog::ShowAll(const BridgeGame& game, bool continues) {
  // The flag is raised here but not lowered by a false argument, so showing the sheet again does
  // not cancel a pending continuation.
  if (continues) continueFlag = 1;
  // Has to come first: it sets the four-deal and final flags that choose the layout, the last row
  // and the mark below.
  Fill(game);
  // The same dialog serves both layouts, so each branch sets picture and button position anew. The
  // four-deal button is 15 lower, the height of one row.
  if (fourDeal) {
    SetPicture(kFourDealPicture);
    if (okay) okay->SetPosition(143, 223);
  } else {
    SetPicture(kPicture);
    if (okay) okay->SetPosition(143, 208);
  }
  Show();
  if (GetTitle()) GetTitle()->Show();
  ShowIf(okay, true);
  ShowIf(weHeader, true);
  ShowIf(theyHeader, true);
  for (int32_t r = 0; r < kRows; ++r) {
    const size_t i = static_cast<size_t>(r);
    // The last row, index 10, belongs to the four-deal layout alone.
    const bool shown = fourDeal || r < kRows - 1;
    ShowIf(labels[i], shown);
    ShowIf(we[i], shown);
    ShowIf(they[i], shown);
  }
  ShowIf(mark, finalFlag != 0);
}

void BridgeRubberScoreDialog::Close() {
  Hide();
  if (!continueFlag) return;
  // Cleared before the game is told, so a second Close cannot continue the table twice and a flag
  // raised again during the call is not lost.
  continueFlag = 0;
  if (BridgeGame* game = TheBridgeGame()) game->ScoreSheetClosed();
}

// --- The play summary --------------------------------------------------------------

void BridgePlaySummaryDialog::Build() {
  // Level, strain picture and tail together form one contract line, with the picture between the
  // two texts.
  level = Text(this, "", kBoldFont, 29, 42, 100, kLeftMiddle);
  tail = Text(this, "", kBoldFont, 60, 42, 60, kCentred);
  strain = dialogs::MakeView(this, kBridgeClubsView, 0, 38, 44, 3);
  strain->Hide();
  made = Text(this, "MADE", kBoldFont, 28, 64, 100, kLeftMiddle);
  declarerTricks = Text(this, "0", kPlainFont, 28, 80, 30, kCentred);
  lost = Text(this, "LOST", kBoldFont, 84, 64, 100, kLeftMiddle);
  defenderTricks = Text(this, "0", kPlainFont, 84, 80, 30, kCentred);
  debugLine = Text(this, "", kPlainFont, 5, 97, 120, kCentred);
}

void BridgePlaySummaryDialog::Fill(const BridgeGame& game) {
  const BridgeMatchRecord& match = game.match;
  // Without both an auction and a play there is nothing to sum up, and the earlier texts stay.
  if (match.GetAuctionCount() == 0 || match.GetPlayCount() == 0) return;
  const BridgePlaySummaryView view =
      MakePlaySummaryView(match.GetCurrentAuction(), match.GetCurrentPlay());
  SetText(level, view.level);
  SetText(tail, view.tail);
  // Kept as a member because ShowAll decides from it after Fill; a strain with no picture leaves
  // it at 0 and the view hidden.
  showStrain = view.strainView != 0 ? 1 : 0;
  if (strain && showStrain) {
    strain->SetView(view.strainView);
    strain->SetCel(0);
  }
  SetText(declarerTricks, std::to_string(view.declarerTricks));
  SetText(defenderTricks, std::to_string(view.defenderTricks));
  SetText(debugLine, SeedLine(game));
}

void BridgePlaySummaryDialog::ShowAll(const BridgeGame& game) {
  Fill(game);
  Show();
  if (GetTitle()) GetTitle()->Show();
  // The casts give the list one common element type, which the loop needs to deduce it.
  for (kivFeature* f : {static_cast<kivFeature*>(level), static_cast<kivFeature*>(tail),
                        static_cast<kivFeature*>(made), static_cast<kivFeature*>(lost),
                        static_cast<kivFeature*>(declarerTricks),
                        static_cast<kivFeature*>(defenderTricks)})
    ShowIf(f, true);
  ShowIf(strain, showStrain != 0);
  ShowIf(debugLine, SeedShown(game));
}
