/*
 * Draws the tanks and runs the two scripts that animate them. An animated hit goes through states
 * 0, 1, 3 to 10, while a miss jumps from 1 to 7 and so skips the first two explosions. Without
 * animations a hit takes 0, 3, 9, 10 and a miss 0, 7, 9, 10. A reinforcement fades the wreck,
 * resets the tank beyond the screen edge and drives it back to the height it had. Both scripts
 * work on tanks, explosion views and sounds owned by the battlefield, and end by clearing the
 * tank's script.
 */
#include "games/family/war/WarTanks.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/family/war/WarBattlefield.h"

namespace {

constexpr int32_t kIntactView = 2391;
constexpr int32_t kWreckView = 2399;
constexpr int32_t kShadowView = 2395;
// The turret's cel by aim direction 0-4; the two firing cels follow it.
constexpr int32_t kAimCels[2][5] = {{17, 13, 1, 5, 9}, {9, 5, 0, 13, 17}};  // bottom, top row
constexpr int32_t kFiringCels = 3;
constexpr int32_t kWreckFrame = 5;  // the explosion frame that shows the wreck
constexpr int32_t kFadeStep = 4;
constexpr int16_t kDriveStep = 2;
constexpr int16_t kTopEntryY = -140, kBottomEntryY = 400;

// A jitter of up to 5 pixels either way.
int32_t Jitter() {
  const int32_t d = GetRandom(6);
  return GetRandom(2) == 1 ? -d : d;
}

// Where explosion view 0-2 goes around a target at (x, y).
war::Point ExplosionSpot(int32_t view, bool topRow, int32_t x, int32_t y) {
  // Offsets from the target's position by view; view 2 on a top row target at (100, 50) lands at
  // (138, 37) before jitter.
  static constexpr int16_t kTop[3][2] = {{-29, -25}, {-13, 9}, {38, -13}};
  static constexpr int16_t kBottom[3][2] = {{-20, 57}, {-4, 89}, {48, 69}};
  const int16_t* d = topRow ? kTop[view] : kBottom[view];
  const int32_t jy = Jitter();
  const int32_t jx = Jitter();
  return {static_cast<int16_t>(x + d[0] + jx), static_cast<int16_t>(y + d[1] + jy)};
}

}  // namespace

// --- Tank ----------------------------------------------------------------------------

Tank::Tank(int32_t slot) : slot(slot), shadow(std::make_unique<kivView>()) {}

// Defined here because the header only declares kivView, and unique_ptr needs the complete type to
// delete the shadow.
Tank::~Tank() = default;

// The row adds 1 and the colour scheme 2, so intact tanks use views 2391-2394 and wrecks
// 2399-2402.
int32_t Tank::IntactPicture() const { return kIntactView + (TopRow() ? 1 : 0) + 2 * markings; }
int32_t Tank::WreckPicture() const { return kWreckView + (TopRow() ? 1 : 0) + 2 * markings; }

void Tank::Reset(int16_t y) {
  SetPixelHitTest(1);
  // Must precede AimCel below, which reads the aim.
  aim = 2;
  if (destroyed) {
    SetView(WreckPicture());
    SetCel(0);
  } else {
    SetView(IntactPicture());
    SetCel(AimCel());
  }
  SetOpacity(255);
  SetPosition(war::TankHome(slot).x, y);
  SetPriority(kPriority);
  kivProp::Init();
  // The shadow goes to its fixed home spot whatever `y` is, so it does not follow a tank placed
  // elsewhere in its column.
  const war::Point at = war::ShadowHome(slot);
  shadow->SetView(kShadowView);
  shadow->SetCel(0);
  shadow->SetPosition(at.x, at.y);
  shadow->SetPriority(kShadowPriority);
  shadow->Init();
}

void Tank::Show() {
  kivView::Show();
  if (shadowWanted)
    shadow->Show();
  else
    shadow->Hide();
}

void Tank::Hide() {
  kivView::Hide();
  shadow->Hide();
}

void Tank::ShowShadow(bool flag) {
  // Remembered even while the tank is hidden, so that the next Show applies it.
  shadowWanted = flag;
  if (flag && IsShown())
    shadow->Show();
  else
    shadow->Hide();
}

void Tank::SetMarkings(int32_t scheme) {
  markings = scheme == 0 ? 0 : 1;
  if (destroyed)
    SetView(WreckPicture());
  else
    SetView(IntactPicture());
}

// Changes the flag alone; the picture follows at the next Reset or SetMarkings.
void Tank::SetDestroyed(bool flag) { destroyed = flag; }

void Tank::ShowWreck() {
  destroyed = true;
  SetView(WreckPicture());
  SetCel(0);
}

void Tank::SetAim(int32_t direction) {
  // The clamp keeps the index into kAimCels in range. A wreck stores the aim but keeps its cel.
  aim = std::clamp(direction, 0, 4);
  if (!destroyed) SetCel(AimCel());
}

int32_t Tank::AimCel() const { return kAimCels[TopRow() ? 1 : 0][aim]; }

// --- TankFireScript --------------------------------------------------------------------

TankFireScript::TankFireScript(WarBattlefield& field, kivScript* caller, const Shot& shot)
    : kivScript(caller), field(field), shot(shot) {}

void TankFireScript::Wait() { SetTicks(field.StepTicks()); }

// Each call shows one frame and re-enters the same state. Once the frames run out, the counter
// returns to 0 for the next explosion and the script moves to `nextState` without a wait.
bool TankFireScript::StepExplosion(int32_t view, int32_t nextState) {
  kivView& v = field.Explosion(view);
  if (frame < WarBattlefield::kExplosionFrames) {
    v.SetCel(frame);
    // The picture changes in the middle of an explosion: a hit shows its wreck during view 1, a
    // miss its crater during view 2.
    if (view == 1 && frame == kWreckFrame && shot.hit) field.TankAt(shot.target).ShowWreck();
    if (view == 2 && frame == kWreckFrame && !shot.hit && shot.crater) field.AddCrater(shot.impact);
    ++frame;
    SetNextState(GetState());
    Wait();
    return true;
  }
  frame = 0;
  SetNextState(nextState);
  SetTicks(0);
  return false;
}

void TankFireScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  Tank& shooter = field.TankAt(shot.shooter);
  Tank& target = field.TankAt(shot.target);
  const bool animate = field.Animations();
  auto next = [this](int32_t state, bool wait) {
    SetNextState(state);
    if (wait)
      Wait();
    else
      SetTicks(0);
  };
  switch (newState) {
    case 0: {
      // Aim first, because firstCel below is taken from the cel this sets.
      shooter.SetAim(war::AimDirection(shot.shooter, shot.target));
      for (int32_t i = 0; i < 3; ++i) {
        const war::Point p = ExplosionSpot(i, target.TopRow(), target.GetX(), target.GetY());
        kivView& v = field.Explosion(i);
        v.SetPosition(p.x, p.y);
        v.SetPriority(shooter.GetPriority() + 100);
      }
      field.TankChannel(shot.shooter).Play(WarBattlefield::kFireSound);
      firstCel = shooter.AimCel();
      frame = 0;
      if (!animate) {
        next(shot.hit ? 3 : 7, false);
        return;
      }
      next(1, true);
      return;
    }
    case 1:
      // Runs through three cels from the aimed one, then returns to it: a bottom row tank at
      // direction 0 shows 17, 18, 19 and then 17.
      if (frame < kFiringCels) {
        shooter.SetCel(firstCel + frame++);
        next(1, true);
        return;
      }
      shooter.SetCel(firstCel);
      frame = 0;
      next(shot.hit ? 3 : 7, false);
      return;
    case 3:
      field.TankChannel(shot.target).Play(field.ExplosionSound());
      if (!animate) {
        next(9, false);
        return;
      }
      field.Explosion(0).SetCel(0);
      field.Explosion(0).Show();
      field.ExplosionChannel(0).Play(field.ExplosionSound());
      next(4, true);
      return;
    case 4:
      StepExplosion(0, 5);
      return;
    case 5:
      field.Explosion(0).Hide();
      field.Explosion(1).SetCel(0);
      field.Explosion(1).Show();
      field.ExplosionChannel(1).Play(field.ExplosionSound());
      next(6, false);
      return;
    case 6:
      StepExplosion(1, 7);
      return;
    case 7:
      // On a hit, view 2 keeps the spot near the target that state 0 gave it.
      if (!shot.hit) field.Explosion(2).SetPosition(shot.impact.x, shot.impact.y);
      field.Explosion(1).Hide();
      if (!animate) {
        // Without animations StepExplosion never runs, so the crater has to be added here.
        if (!shot.hit && shot.crater) field.AddCrater(shot.impact);
        next(9, false);
        return;
      }
      field.Explosion(2).SetCel(0);
      field.Explosion(2).Show();
      field.ExplosionChannel(2).Play(field.ExplosionSound());
      next(8, false);
      return;
    case 8:
      StepExplosion(2, 9);
      return;
    case 9:
      // Repeats the change made during view 1, and is the only one when animations are off.
      if (shot.hit) target.ShowWreck();
      field.Explosion(2).Hide();
      next(10, false);
      return;
    case 10:
      // Deleting the script wakes the room script.
      shooter.SetScript(nullptr);
      return;
    default:
      return;
  }
}

// --- TankEnterBattleScript --------------------------------------------------------------

TankEnterBattleScript::TankEnterBattleScript(WarBattlefield& field, kivScript* caller, int32_t slot)
    : kivScript(caller), field(field), slot(slot) {}

void TankEnterBattleScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  Tank& tank = field.TankAt(slot);
  switch (newState) {
    case 0:
      field.SoundA().SetLoops(-1);
      field.SoundA().Play(WarBattlefield::kBurningSound);
      opacity = 255;
      // Saved now, because Reset in state 2 overwrites the tank's height with the entry point.
      targetY = static_cast<int16_t>(tank.GetY());
      y = tank.TopRow() ? kTopEntryY : kBottomEntryY;
      step = tank.TopRow() ? kDriveStep : static_cast<int16_t>(-kDriveStep);
      SetNextState(1);
      SetTicks(0);
      return;
    case 1:
      opacity -= kFadeStep;
      // From 255 in steps of 4 the value reaches 3 after 63 passes and -1 on the 64th; stopping
      // here keeps the cast below from wrapping to nearly opaque.
      if (opacity <= 0) {
        opacity = 0;
        tank.SetOpacity(0);
        SetNextState(2);
        SetTicks(0);
        return;
      }
      tank.SetOpacity(static_cast<uint8_t>(opacity));
      SetNextState(1);
      SetTicks(1);
      return;
    case 2:
      tank.Hide();
      // Cleared before Reset, which would otherwise pick the wreck picture again; Reset also
      // restores full opacity.
      tank.SetDestroyed(false);
      tank.Reset(y);
      tank.Show();
      field.SoundA().Stop();
      field.SoundA().SetLoops(0);
      field.SoundB().Stop();
      field.SoundB().SetLoops(-1);
      field.SoundB().Play(WarBattlefield::kEngineSound);
      SetNextState(3);
      SetTicks(0);
      return;
    case 3: {
      y = static_cast<int16_t>(y + step);
      const bool arrived = step > 0 ? y >= targetY : y <= targetY;
      // Steps of 2 can overshoot an odd height: a top row tank bound for 31 goes from 30 to 32 and
      // is set back to 31.
      if (arrived) y = targetY;
      tank.SetPosition(tank.GetX(), y);
      SetNextState(arrived ? 4 : 3);
      // At least one tick passes between steps, even if StepTicks gives 0.
      SetTicks(std::max(1, field.StepTicks()));
      return;
    }
    case 4:
      field.SoundB().Stop();
      field.SoundB().SetLoops(0);
      // Comes last, as clearing the tank's script ends this one; no member may be used after it.
      tank.SetScript(nullptr);
      return;
    default:
      return;
  }
}
