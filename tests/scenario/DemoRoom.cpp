/*
 * Builds a room with a walking actor and a dialog box holding a blinking prop, and lets an
 * observer look at it after each working pass. StartRoom creates the room, Init fills it and hands
 * the actor to the patrol script, and each finished walk moves that script to its next state.
 */
#include "tests/scenario/DemoRoom.h"

#include <string>

#include "engine/Window.h"
#include "engine/kiv/kivActor.h"
#include "engine/kiv/kivCycle.h"
#include "engine/kiv/kivDialogBox.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivProp.h"
#include "tests/engine/kiv_test_sprites.h"
#include "tests/support/TestEnvironment.h"

namespace demo {

namespace {

// The number becomes the file name: 7301 is written as resource/7301.TEX.
void WriteSprite(const TestFolders& folders, int32_t number, const std::string& bytes) {
  folders.WriteDataFile("resource/" + std::to_string(number) + ".TEX", bytes);
}

}  // namespace

void WriteSprites(const TestFolders& folders) {
  using namespace kivtest;
  WriteSprite(folders, kBackdrop, MakeStrip(640, 480, {kGreen}));
  WriteSprite(folders, kActorView, MakeStrip(24, 24, {kRed, kYellow}));
  WriteSprite(folders, kDialogView, MakeStrip(200, 120, {kBlue}));
  WriteSprite(folders, kBlinkView, MakeStrip(16, 16, {kWhite, kYellow}));
}

// The script passes itself to each kivMoveTo, so an arrival brings the next state. States run 0,
// 1, 2 and back to 0, and legsDone grows on arrival: 1 at the right end, 2 back at the left.
void PatrolScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      actor->SetMotion(new kivMoveTo(this, kWalkRight, kWalkY));
      break;
    case 1:
      ++legsDone;
      actor->SetMotion(new kivMoveTo(this, kWalkLeft, kWalkY));
      break;
    default:
      ++legsDone;
      SetNextState(0);
      SetTicks(0);
      break;
  }
}

void DemoRoom::Init() {
  picture = kBackdrop;
  kivRoom::Init();

  actor = new kivActor();
  actor->SetView(kActorView);
  actor->Init();
  // From 40 to 560 in steps of 20 is exactly 26 steps.
  actor->SetPosition(kWalkLeft, kWalkY);
  actor->stepSize = kActorStep;
  actor->cycleTicks = 8;
  actor->SetCycle(new kivForward());
  actor->SetPriority(5);
  actor->Show();

  dialog = new kivDialogBox(0, 0);
  dialog->SetPicture(kDialogView);
  dialog->Center();
  blink = new kivProp();
  blink->SetPlane(dialog);
  blink->SetView(kBlinkView);
  blink->Init();
  // The position counts from the dialog's corner, so the prop travels with it when dragged.
  blink->SetPosition(kBlinkX, kBlinkY);
  blink->cycleTicks = 10;
  blink->SetCycle(new kivForward());
  blink->Show();
  dialog->Show();

  // The script keeps a plain pointer to the actor, which must therefore exist first.
  patrol = new PatrolScript(actor);
  SetScript(patrol);
}

void DemoGame::StartRoom(int32_t number) {
  kivGame::StartRoom(number);
  demoRoom = nullptr;
  if (number == -1) return;
  auto* r = new DemoRoom();
  if (!r) return;
  SetRoom(r);
  r->Init();
  // Set only after Init, so Demo() gives either null or a finished room.
  demoRoom = r;
  SetFirstRepaintPending();
}

bool DemoGame::DoFrame() {
  bool worked = kivGame::DoFrame();
  if (worked && observer && demoRoom) observer(*this);
  return worked;
}

}  // namespace demo
