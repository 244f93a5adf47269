#include "engine/controls/kivButtonRepeatScript.h"

#include "engine/controls/kivButton.h"

kivButtonRepeatScript::kivButtonRepeatScript(int32_t repeatRight)
    : kivScript(nullptr), right(repeatRight) {}

void kivButtonRepeatScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  auto* button = dynamic_cast<kivButton*>(GetClient());
  if (!button) return;
  if (GetState() == 0) {
    SetTicks(button->GetRepeatDelay());
    return;
  }
  // Back to state 0, so the next expiry enters state 1 again.
  SetTicks(button->GetRepeatInterval());
  SetNextState(1);
  if (!button->IsEnabled() || !button->IsShown()) return;
  // The click may remove this script: nothing of it is used afterwards.
  if (right)
    button->DoRightClick();
  else
    button->DoClick(0);
}
