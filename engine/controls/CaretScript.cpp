/*
 * Alternates state 0, caret visible, with state 1, caret hidden, each state queueing the other
 * after kBlinkTicks.
 */
#include "engine/controls/CaretScript.h"

#include "engine/controls/kivText.h"

CaretScript::CaretScript(kivText* caretText) : kivScript(nullptr), text(caretText) {}

void CaretScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  bool on = GetState() == 0;
  if (text && text->IsCaretOn()) text->SetCaretVisible(on ? 1 : 0);
  SetTicks(kBlinkTicks);
  SetNextState(on ? 1 : 0);
}
