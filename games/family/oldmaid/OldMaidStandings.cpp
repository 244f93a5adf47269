/*
 * Turns the table's losses into four rows of marks and opens the shared tally dialog with them,
 * under a fixed layout and a title that depends on the last loser.
 */
#include "games/family/oldmaid/OldMaidStandings.h"

#include "games/family/oldmaid/OldMaidTable.h"
#include "shell/players/BoardCharacter.h"

using namespace oldmaid;

namespace {

const TallyLayout& Layout() {
  // Built at the first call and then shared by later dialogs.
  static const TallyLayout layout = [] {
    TallyLayout l;
    l.okX = 241;
    l.okY = 229;
    l.boxX = 22, l.boxY = 50, l.boxWidth = 288, l.boxHeight = 166;
    l.headings = {{"Times Turned Into Troll", 168, 61}};
    l.rowY = {90, 120, 150, 180};
    l.placeX = {182, 223, 264};
    l.frameView = 25216;
    l.markView = 25215;
    l.frameDX = 0;
    l.numberWidth = 0;
    return l;
  }();
  return layout;
}

}  // namespace

std::string OldMaidLoserTitle(const std::string& loserName) {
  return loserName + (loserName == "You" ? " Lose!" : " Loses!");
}

TallyStandingsDialog* OpenOldMaidStandings(OldMaidTable& table, TallyStandingsDialog::Closed closed) {
  const OldMaidTableState& t = table.table;
  std::array<TallyRow, 4> rows;
  for (int32_t s = 0; s < kSeats; ++s) {
    BoardCharacter* c = table.Character(s);
    rows[s].name = c ? c->GetName() : "";
    rows[s].highlighted = t.seats[s].losses >= kLosesGame;
    rows[s].marks = t.seats[s].losses;
  }
  std::string title = "Standings";
  // The loser is tested first because -1 would index outside the seats. A hand lost without
  // reaching the limit keeps the plain title.
  if (t.loser >= 0 && t.seats[t.loser].losses >= kLosesGame) title = OldMaidLoserTitle(rows[t.loser].name);
  TallyStandingsDialog* d = TallyStandingsDialog::Open(Layout(), title, rows, std::move(closed));
  // Open may give no dialog; the caller then gets null.
  if (d) d->SetDragBarHeight(30);
  return d;
}
