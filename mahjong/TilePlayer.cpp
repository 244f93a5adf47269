/*
 * Keeps one player's matches and clock, and draws them on a panel of texts and digit props. The
 * countdown is a loop: StartCountdown gives the tenths digit a cycle, the cycle's end wakes the
 * digit's script, and the script calls TimeTick on the table in gDigitTable, which all digit
 * scripts share. ShowPanel installs that script and fills secondsLeft, so it has to run before
 * StartCountdown. Digits are chosen by cel number, three cels to a value. An untimed game still
 * counts matches but shows no panel.
 */
#include "mahjong/TilePlayer.h"

#include <string>

#include "engine/DebugLog.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivProp.h"
#include "mahjong/TilematchTable.h"
#include "shell/players/BoardCharacter.h"

namespace {

TilematchTable* gDigitTable = nullptr;

constexpr int32_t kPanelPriority = 9;
constexpr int32_t kPartPriority = 10;
constexpr int32_t kCentred = 48;
constexpr int32_t kTenthsInterval = 2;

}  // namespace

// --- The tenths digit's script ----------------------------------------------------

void TileDigitScript::SetTable(TilematchTable* table) { gDigitTable = table; }

void TileDigitScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  // Only state 1 ticks, and it queues itself again so that the next wake gives another tick.
  // Without a table the tick is dropped but the loop goes on.
  if (newState != 1) return;
  if (gDigitTable != nullptr) gDigitTable->TimeTick();
  SetNextState(1);
}

void TileCounterCycle::ReachedEnd() {
  caller.Wake();
  if (prop) prop->SetCel(kLastCel);
}

// --- The player ----------------------------------------------------------------------

TilePlayer::TilePlayer(int32_t n, TilematchTable* owner)
    : number(n), panelX(n == 1 ? -10 : 374), panelY(-5), table(owner) {
  seat.reset(BoardCharacter::CreateForNextPlayer(0, 0, 0, nullptr));
  MakePanel();
}

TilePlayer::~TilePlayer() {
  if (tenths) tenths->SetScript(nullptr);
  seat.reset();
  DeleteOwned(nameText);
  DeleteOwned(background);
  DeleteOwned(matchesLabel);
  DeleteOwned(timeLabel);
  DeleteOwned(matchesTens);
  DeleteOwned(matchesUnits);
  DeleteOwned(timeTens);
  DeleteOwned(timeUnits);
  DeleteOwned(tenths);
}

void TilePlayer::MakePanel() {
  MakeOwned(nameText);
  MakeOwned(background);
  MakeOwned(matchesLabel);
  MakeOwned(timeLabel);
  MakeOwned(matchesTens);
  MakeOwned(matchesUnits);
  MakeOwned(timeTens);
  MakeOwned(timeUnits);
  MakeOwned(tenths);
}

// A true result also means that the table is not null, which ShowPanel and ShowResult rely on when
// they ask it for the match time.
bool TilePlayer::Timed() const { return table != nullptr && table->IsTimed(); }

void TilePlayer::StopCycles() {
  for (kivProp* p : {matchesTens, matchesUnits, timeTens, timeUnits, tenths})
    if (p) p->SetCycle(nullptr);
}

void TilePlayer::Reset() {
  secondsUsed = matches = undos = findMatches = 0;
  secondsLeft = 0;
  status = kFound;
  if (seat) seat->Hide(true);
  StopCycles();
  // The element type is spelled out because the parts are of different classes, from which a bare
  // list could not deduce one.
  for (kivFeature* f :
       std::initializer_list<kivFeature*>{background, nameText, matchesLabel, timeLabel,
                                          matchesTens, matchesUnits, timeTens, timeUnits, tenths})
    if (f) f->Hide();
}

void TilePlayer::Digit(kivProp* digit, int32_t x) {
  digit->SetView(kDigitView);
  digit->SetCel(0);
  digit->SetPriority(kPartPriority);
  digit->SetPosition(panelX + x, panelY + 27);
  digit->Init();
  digit->Show();
}

void TilePlayer::SetName(const std::string& name) {
  if (nameText) nameText->SetTextClipped(name.c_str());
}

void TilePlayer::ShowPanel() {
  if (!Timed() || !background) return;
  background->SetView(kPanelView);
  background->SetCel(0);
  background->SetPosition(panelX, panelY);
  background->SetPriority(kPanelPriority);
  background->Init();
  background->Show();
  auto text = [this](kivText* t, int32_t font, int32_t x, int32_t y, int32_t w, int32_t h) {
    t->SetFont(font);
    t->SetPosition(panelX + x, panelY + y);
    t->SetWidth(w);
    t->SetHeight(h);
    t->SetJustify(kCentred);
    t->SetPriority(kPartPriority);
    t->Init();
    t->Show();
  };
  text(nameText, 5, 68, 13, 137, 26);
  SetName(seat ? seat->GetName() : "");
  text(matchesLabel, 4, 15, 9, 50, 13);
  matchesLabel->SetText("Matches");
  text(timeLabel, 4, 210, 9, 51, 13);
  timeLabel->SetText("Time Left");
  Digit(matchesTens, 27);
  Digit(matchesUnits, 40);
  Digit(timeTens, 214);
  Digit(timeUnits, 228);
  Digit(tenths, 247);
  tenths->SetScript(new TileDigitScript());
  tenths->cycleTicks = kTenthsInterval;
  secondsLeft = table->GetMatchTime();
  ShowTime(false);
}

void TilePlayer::ShowTime(bool animate) {
  if (!timeTens || !timeUnits) return;
  const int32_t s = secondsLeft < 0 ? 0 : secondsLeft;
  const int32_t tens = (s / 10) * 3, units = (s % 10) * 3;
  if (!animate) {
    timeTens->SetCycle(nullptr);
    timeUnits->SetCycle(nullptr);
    timeTens->SetCel(tens);
    timeUnits->SetCel(units);
    return;
  }
  // The tens digit changes only when the units roll over to 9. Going from 50 to 49, the tens run
  // from cel 14 back to 12 and the units from 29 back to 27; at 48 only the units move.
  if (s % 10 == 9) {
    timeTens->SetCel(tens + 2);
    timeTens->SetCycle(new kivCycleReverseTo(tens, nullptr));
  }
  timeUnits->SetCel(units + 2);
  timeUnits->SetCycle(new kivCycleReverseTo(units, nullptr));
}

void TilePlayer::AddMatch() {
  const int32_t m = ++matches;
  if (!Timed() || !matchesTens || !matchesUnits) return;
  if (m % 10 != 0) {
    // A digit rests at cel 3 * digit + 30 and is entered from two cels before: the seventh match
    // plays 49 to 51.
    const int32_t start = (m % 10) * 3 + 28;
    matchesUnits->SetCel(start);
    matchesUnits->SetCycle(new kivCycleForwardTo(start + 2, nullptr));
    return;
  }
  // On a multiple of ten both digits move. The tenth match plays the tens from 31 to 33 and the
  // units from 58 to 60, on past the 57 of nine.
  const int32_t start = (m / 10 % 10) * 3 + 28;
  matchesTens->SetCel(start);
  matchesTens->SetCycle(new kivCycleForwardTo(start + 2, nullptr));
  matchesUnits->SetCel(58);
  matchesUnits->SetCycle(new kivCycleForwardTo(60, nullptr));
}

void TilePlayer::ShowMatchesAtRest() {
  if (!matchesTens || !matchesUnits) return;
  matchesTens->SetCel((matches / 10 % 10) * 3 + 30);
  matchesUnits->SetCel((matches % 10) * 3 + 30);
}

void TilePlayer::StartCountdown() {
  if (!tenths) return;
  tenths->SetCel(0);
  kivScript* digits = tenths->GetScript();
  auto* cycle = new TileCounterCycle(digits);
  tenths->SetCycle(cycle);
}

void TilePlayer::StopCountdown() {
  if (!tenths) return;
  // Without the cycle nothing wakes the script, so the ticks end; secondsLeft keeps its value.
  tenths->SetCycle(nullptr);
  tenths->SetCel(0);
}

void TilePlayer::ShowResult(bool withMatch) {
  if (withMatch) AddMatch();
  const char* who = number == 1 ? "One" : "Two";
  if (Timed()) {
    // A clock that ran out stands at -1. Setting it to 0 keeps the time used within the match
    // time: with 20 seconds allowed, 20 are added and not 21.
    if (secondsLeft == -1) secondsLeft = 0;
    secondsUsed += table->GetMatchTime() - secondsLeft;
    if (tenths) tenths->SetCycle(nullptr);
    // After a match the tenths digit stays where it stopped; otherwise it returns to cel 0 and the
    // time is redrawn at rest.
    if (!withMatch) {
      if (tenths) tenths->SetCel(0);
      ShowTime(false);
    }
    DebugPrint("   Player %s has %i pairs in %i minutes, %i seconds\n", who, matches,
               secondsUsed / 60, secondsUsed % 60);
    return;
  }
  DebugPrint("   Player %s has %i pairs.\n", who, matches);
}
