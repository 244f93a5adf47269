/*
 * Owns the tanks, explosions, craters, helicopter and banner letters of the War table and starts
 * their animations. A game event calls Fire, EnterBattle, MoveTank, Report or WinFlight with the
 * script that waits for it; a script or motion put on the prop then does the work and uses this
 * object's parts through its accessors. With animations off, entering and moving tanks take effect
 * at once and the caller's wait is set to 0. BuildBanner must come before WinFlight, since the
 * flight drops the letters laid out there.
 */
#include "games/family/war/WarBattlefield.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Startup.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"

namespace {

constexpr int32_t kReducedExplosionSound = 5035;
constexpr int32_t kHelicopterPriority = 900;
constexpr int32_t kHelicopterTicks = 12;
constexpr int32_t kExplosionPriority = 300;
constexpr int32_t kCraterPriority = 0;
constexpr int32_t kLetterPriority = 1;
constexpr int32_t kBannerStartX = 100, kBannerY = 220, kLetterWidth = 23;

}  // namespace

// Makes the props once, hidden except for the tanks; later games reset and reuse them.
WarBattlefield::WarBattlefield(BoardRoom& room) : room(room) {
  for (int32_t slot = 0; slot < 6; ++slot) {
    tanks[static_cast<size_t>(slot)] = std::make_unique<Tank>(slot);
    Tank& t = TankAt(slot);
    t.Reset(war::TankHome(slot).y);
    t.Show();
    tankSounds[static_cast<size_t>(slot)] = std::make_unique<kivSound>();
  }
  for (int32_t i = 0; i < 3; ++i) {
    auto& v = explosions[static_cast<size_t>(i)];
    v = std::make_unique<kivView>();
    v->SetView(kExplosionViews[i]);
    v->SetPriority(kExplosionPriority);
    v->Init();
    v->Hide();
    explosionSounds[static_cast<size_t>(i)] = std::make_unique<kivSound>();
  }
  helicopter = std::make_unique<kivActor>();
  helicopter->SetView(kHelicopterView);
  helicopter->SetCel(helicopterBase);
  helicopter->SetPosition(320, 240);
  helicopter->SetPriority(kHelicopterPriority);
  helicopter->moveTicks = kHelicopterTicks;
  helicopter->Init();
  helicopter->Hide();
}

// The scripts and motions refer back to this object, so they are taken off while its parts still
// exist.
WarBattlefield::~WarBattlefield() { Stop(); }

// Both channels belong to the room and are shared with it; they must exist before a sound is
// played here.
kivSound& WarBattlefield::SoundA() { return *room.sound; }
kivSound& WarBattlefield::SoundB() { return *room.sound2; }

int32_t WarBattlefield::ExplosionSound() const {
  return Startup().reducedResources ? kReducedExplosionSound : kExplosionSound;
}

int32_t WarBattlefield::StepTicks() const {
  Game* game = TheGame();
  // Without a Game the wait is 0; a speed value above 10 counts as 10.
  return game ? std::clamp(game->GetSpeedValue(3), 0, 10) : 0;
}

bool WarBattlefield::Animations() const {
  Game* game = TheGame();
  return game && game->GetAnimations() != 0;
}

void WarBattlefield::ResetTanks(const war::WarTable& table) {
  for (int32_t slot = 0; slot < 6; ++slot) {
    // Slots below kRowTanks are the top side's and the rest the bottom side's; the remainder gives
    // the column in that side's row.
    const int32_t side = slot < war::kRowTanks ? war::kTopSide : war::kBottomSide;
    const war::TankRow& row = table.Side(side).tanks;
    const size_t column = static_cast<size_t>(slot % war::kRowTanks);
    Tank& t = TankAt(slot);
    // An animation still on the tank would move it away from the place set below.
    t.SetScript(nullptr);
    t.SetMotion(nullptr);
    t.SetDestroyed(row.destroyed[column] != 0);
    t.Reset(row.y[column]);
    t.Show();
  }
}

void WarBattlefield::SetMarkings(int32_t personSide, int32_t scheme) {
  for (int32_t slot = 0; slot < 6; ++slot) {
    const int32_t side = slot < war::kRowTanks ? war::kTopSide : war::kBottomSide;
    // The two schemes are 0 and 1, so 1 - scheme is the other one: with scheme 1 for the person,
    // the opponent gets 0.
    TankAt(slot).SetMarkings(side == personSide ? scheme : 1 - scheme);
  }
}

void WarBattlefield::ShowShadows(bool flag) {
  for (auto& t : tanks) t->ShowShadow(flag);
}

// Hides the views but keeps them for AddCrater; craterCount tells how many are in use,
// craters.size() how many were ever made.
void WarBattlefield::ClearCraters() {
  for (auto& c : craters) c->Hide();
  craterCount = 0;
}

void WarBattlefield::AddCrater(war::Point at) {
  if (craterCount >= static_cast<size_t>(war::kMaxCraters)) return;
  // A view is made only when the kept ones are used up. After 5 craters and a clear, the next 5
  // reuse those views and the sixth makes a new one.
  if (craterCount == craters.size()) {
    auto view = std::make_unique<kivView>();
    view->SetView(kCraterView);
    view->SetPriority(kCraterPriority);
    craters.push_back(std::move(view));
  }
  kivView& v = *craters[craterCount++];
  v.SetPosition(at.x, at.y);
  v.Init();
  v.Show();
}

void WarBattlefield::Stop() {
  for (auto& t : tanks) {
    t->SetScript(nullptr);
    t->SetMotion(nullptr);
  }
  for (auto& l : letters) l->SetScript(nullptr);
  helicopter->SetMotion(nullptr);
  helicopter->Hide();
  for (auto& v : explosions) v->Hide();
  for (auto& s : explosionSounds) s->Stop();
  for (auto& s : tankSounds) s->Stop();
}

void WarBattlefield::Fire(const TankFireScript::Shot& shot, kivScript* caller) {
  Tank& shooter = TankAt(shot.shooter);
  shooter.SetScript(new TankFireScript(*this, caller, shot));
}

void WarBattlefield::EnterBattle(int32_t slot, kivScript* caller) {
  Tank& t = TankAt(slot);
  if (!Animations()) {
    t.Hide();
    t.SetDestroyed(false);
    // The tank comes back whole at the height it already has.
    t.Reset(static_cast<int16_t>(t.GetY()));
    t.Show();
    if (caller) caller->SetTicks(0);
    return;
  }
  t.SetScript(new TankEnterBattleScript(*this, caller, slot));
}

void WarBattlefield::MoveTank(int32_t slot, int16_t y, kivScript* caller) {
  Tank& t = TankAt(slot);
  t.SetMotion(nullptr);
  // No distance means nothing to animate, so the caller is released here, without the engine
  // sound.
  if (y == t.GetY() || !Animations()) {
    t.SetPosition(t.GetX(), y);
    if (caller) caller->SetTicks(0);
    return;
  }
  SoundB().Play(kEngineSound);
  t.SetMotion(new kivMoveTo(caller, t.GetX(), y));
}

void WarBattlefield::Fly(int32_t baseCel, int32_t fromX, int32_t toX, int32_t y, kivScript* caller,
                         bool drop) {
  helicopterBase = baseCel;
  helicopter->SetView(kHelicopterView);
  helicopter->SetCel(baseCel);
  helicopter->moveTicks = kHelicopterTicks;
  helicopter->SetPosition(fromX, y);
  helicopter->Show();
  helicopter->SetMotion(new HelicopterMotion(*this, caller, toX, y, drop));
}

void WarBattlefield::Report(int32_t side, int32_t sound, kivScript* caller) {
  // The caller is given to the sound or to the flight, not to both, so it is woken once. With
  // sound on, the report's end decides and the helicopter may still be flying.
  const bool soundOn = TheGame() && TheGame()->GetSoundEffects() != 0;
  if (side == war::kBottomSide)
    Fly(10, 650, -300, 240, soundOn ? nullptr : caller, false);
  else
    Fly(2, -300, 650, 240, soundOn ? nullptr : caller, false);
  if (soundOn) SoundB().Play(sound, -1, caller);
}

void WarBattlefield::HideBanner() {
  for (auto& l : letters) {
    l->SetScript(nullptr);
    l->Hide();
  }
  // Puts the index past the last letter, so DropLetterAt has nothing to drop.
  nextLetter = letters.size();
}

void WarBattlefield::BuildBanner(const std::string& text) {
  // The letters' scripts hold references to the letters, so they are removed before the letters
  // are destroyed.
  HideBanner();
  letters.clear();
  int32_t x = kBannerStartX;
  for (char c : text) {
    // The position moves on even for a character without a glyph, which leaves a gap. In "A B" the
    // letters stand at 123 and 169 if the space has no glyph.
    x += kLetterWidth;
    const int32_t glyph = BannerGlyph(c);
    if (glyph < 0 || letters.size() >= kMaxLetters) continue;
    auto letter = std::make_unique<WarLetter>();
    letter->glyph = static_cast<int16_t>(glyph);
    const int32_t r = GetRandom(100);
    // Picks the letter's explosion picture: 29 gives 2389, 30 to 70 give 2387, and 71 gives 2388.
    letter->SetView(r < 30 ? kExplosionViews[2] : r > 70 ? kExplosionViews[0] : kExplosionViews[1]);
    letter->SetCel(0);
    letter->SetPriority(kLetterPriority);
    letter->SetPosition(x, kBannerY);
    letter->dropX = static_cast<int16_t>(x);
    letter->Init();
    letter->Hide();
    letters.push_back(std::move(letter));
  }
  nextLetter = 0;
}

void WarBattlefield::DropLetterAt(int32_t x) {
  if (nextLetter >= letters.size()) return;
  WarLetter& l = *letters[nextLetter];
  // Letters are stored from left to right, so testing the next one is enough. With drop points 123
  // and 146, a call with 150 drops just the first; the second waits for another call.
  if (x < l.dropX) return;
  ++nextLetter;
  l.SetScript(new WarLetterBombScript(*this, l));
}

void WarBattlefield::WinFlight(kivScript* caller) {
  SoundA().Play(kWinFlightSound);
  // Flies from left to right, the order in which the letters were laid out, with dropping turned
  // on.
  Fly(2, -300, 650, 145, caller, true);
}
