/*
 * Gives a seat its base figure, creating, showing, hiding and deleting the head and body props and
 * the voice, while SetSeat and StopTalking do nothing here.
 */
#include "shell/players/Character.h"

#include "engine/Application.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivProp.h"
#include "engine/kivSound.h"

Character::Character(int32_t seatIndex, int32_t number) : characterNumber(number), seat(seatIndex) {
  resources = gApplication ? gApplication->resourceManager : nullptr;
  MakeOwned(parts.head)->SetPriority(kHeadPriority);
  MakeOwned(parts.body)->SetPriority(kBodyPriority);
  for (kivProp* prop : {parts.head, parts.body}) prop->SetResourceManager(resources);
  parts.voice = new kivSound(resources);
  parts.voice->SetPriority(1);
}

Character::~Character() {
  DeleteOwned(parts.head);
  DeleteOwned(parts.body);
  // Created with plain new and not through MakeOwned, so it is deleted directly.
  delete parts.voice;
}

void Character::SetSeat(int32_t) {}

void Character::StopTalking() {}

bool Character::IsTalking() const {
  return parts.head != nullptr && parts.head->GetCycle() != nullptr && mute == 0;
}

void Character::ShowFigure() {
  SetSeat(seat);
  // A head view of 0 means there is no separate head to show.
  if (parts.head && parts.figure.headView != 0) parts.head->Show();
  if (parts.body) parts.body->Show();
}

void Character::HideFigure() {
  if (parts.head) parts.head->Hide();
  if (parts.body) parts.body->Hide();
}
