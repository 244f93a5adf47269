/*
 * Builds the standings dialog from the table: one row per seat with its name, a mark for each hand
 * won and the books of the current hand, under a title that tells whether the game is decided.
 * OpenFishStandings gathers the names and the wording for each seat first, because
 * FishStandingsTitle needs them. The table is only read.
 */
#include "games/family/gofish/FishStandings.h"

#include <cstdio>

#include "games/family/gofish/FishGame.h"
#include "shell/BoardRoom.h"
#include "shell/players/BoardCharacter.h"

using namespace fish;

namespace {

const TallyLayout& Layout() {
  // The layout is filled in on the first call and shared by later ones.
  static const TallyLayout layout = [] {
    TallyLayout l;
    l.okX = 241;
    l.okY = 230;
    l.boxX = 22, l.boxY = 40, l.boxWidth = 288, l.boxHeight = 186;
    l.headings = {{"Score This Hand", 80, 61}, {"Hands Won", 205, 61}};
    l.rowY = {90, 125, 160, 195};
    l.placeX = {184, 225, 266};
    l.frameView = 25216;
    l.markView = 2438;
    l.frameDX = -2;
    l.numberX = 120;
    l.numberWidth = 30;
    return l;
  }();
  return layout;
}

}  // namespace

std::string FishStandingsTitle(const FishTable& t, const std::array<std::string, 4>& names,
                               const std::array<bool, 4>& namedYou) {
  int32_t winners = 0, winner = -1;
  for (int32_t s = 0; s < t.playerCount && s < kSeats; ++s)
    if (t.seats[s].handsWon >= kHandsToWin) {
      ++winners;
      // The first winner's seat is kept for the title; the count goes on because several leaders
      // of one hand can reach the winning number together, which makes a tie.
      if (winner < 0) winner = s;
    }
  if (winners == 0) return "Current Standings";
  if (winners > 1) return "It's a Tie!";
  char title[96];
  // The verb follows the name, as in "You Win!" against "Ann Wins!". A name too long for the
  // buffer is cut off, not written past its end.
  std::snprintf(title, sizeof title, "Game Over -- %s %s!", names[winner].c_str(),
                namedYou[winner] ? "Win" : "Wins");
  return title;
}

TallyStandingsDialog* OpenFishStandings(FishGame& game) {
  const FishTable& t = game.table;
  std::array<std::string, 4> names;
  std::array<bool, 4> you{};
  std::array<TallyRow, 4> rows;
  for (int32_t s = 0; s < kSeats; ++s) {
    BoardCharacter* c = game.Character(s);
    names[s] = c ? c->GetName() : "";
    you[s] = c && std::string(BoardRoom::WinWord(c, true)) == "Win";
    TallyRow& row = rows[s];
    // Seats beyond the player count still fill a row, but it is not shown and has no name or
    // marks.
    const bool plays = s < t.playerCount;
    row.name = plays ? names[s] : "";
    row.highlighted = t.seats[s].handsWon >= kHandsToWin;
    row.shown = plays;
    row.marks = plays ? t.seats[s].handsWon : 0;
    char books[16];
    std::snprintf(books, sizeof books, "%hd", static_cast<short>(t.seats[s].books));
    row.number = books;
  }
  return TallyStandingsDialog::Open(Layout(), FishStandingsTitle(t, names, you), rows,
                                    [](TallyStandingsDialog& d) {
                                      // The callback looks the game up anew instead of capturing
                                      // it, so it does nothing when there is no game any more.
                                      if (FishGame* g = TheFishGame()) g->ForgetStandings(&d);
                                    });
}
