/*
 * Raises a card's priority when the motion starts and restores it on arrival, so Init must have
 * saved it before ReachedTarget runs.
 */
#include "shell/cards/CardMotion.h"

#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivScript.h"

CardMotion::CardMotion(kivScript* motionCaller) : kivMotion(motionCaller) {}

void CardMotion::Init(kivActor* motionActor) {
  kivMotion::Init(motionActor);
  if (!actor) return;
  savedPriority = actor->GetPriority();
  actor->SetPriority(kFlyingPriority);
}

void CardMotion::ReachedTarget() {
  if (wakeCaller) caller.Wake();
  active = 0;
  if (!actor) return;
  actor->SetPosition(targetX, targetY);
  actor->SetPriority(savedPriority);
}
