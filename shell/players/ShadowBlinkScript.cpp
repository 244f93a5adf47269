/*
 * Alternates between playing a blink and waiting, each state naming the other as its successor.
 */
#include "shell/players/ShadowBlinkScript.h"

#include "engine/Application.h"
#include "engine/kiv/kivProp.h"
#include "engine/kiv/kivRailCycle.h"

ShadowBlinkScript::ShadowBlinkScript(int32_t sync) : blinkSync(sync) {}

void ShadowBlinkScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  auto* prop = dynamic_cast<kivProp*>(GetClient());
  if (newState == 0) {
    SetNextState(1);
    // Without a kivProp as client there is nothing to animate, so zero ticks stand in for the
    // cycle and the script moves on.
    if (prop == nullptr) {
      SetTicks(0);
      return;
    }
    auto* cycle = new kivRailCycle(this);
    prop->SetCycle(cycle);
    if (blinkSync != 0) cycle->LoadRandomSync(blinkSync);
  } else if (newState == 1) {
    SetNextState(0);
    SetSeconds(3 + GetRandom(3));
  }
}
