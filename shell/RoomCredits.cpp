/*
 * Scrolls a tall picture upwards in an endless loop until a click or key leaves the room. Init
 * makes the picture and the overlay, then sets the script, whose state 0 starts the song and the
 * roll and whose state 1 repeats itself for each move. The room owns the views and the position
 * `rollY`, which the script changes.
 */
#include "shell/RoomCredits.h"

#include "engine/Application.h"
#include "engine/MenuBar.h"
#include "engine/Sounder.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "shell/Game.h"

namespace {

constexpr int32_t kCreditsMenuBar = 102;
const char* const kCreditsTitle = "Credits";

void SetTitle(const char* text) {
  if (gGame) gGame->SetWindowTitle(text);
}

}  // namespace

// --- RoomCredits -------------------------------------------------------------------

RoomCredits::RoomCredits() {
  SetTitle(kCreditsTitle);
  SetBackground(kBackdrop);
}

RoomCredits::~RoomCredits() {
  SetTitle(nullptr);
  overlay.reset();
  roll.reset();
}

void RoomCredits::Init() {
  BoardRoom::Init();
  LoadMenuBar(kCreditsMenuBar);
  kivPlane* plane = GetPlane(0);
  roll = std::make_unique<kivView>();
  roll->SetView(kRollView);
  roll->SetPlane(plane);
  roll->SetPosition(0, 0);
  roll->Init();
  roll->SetPriority(kRollPriority);
  roll->Hide();
  overlay = std::make_unique<kivView>();
  overlay->SetView(kOverlayView);
  overlay->SetPlane(plane);
  overlay->Init();
  overlay->SetPriority(kOverlayPriority);
  overlay->Show();
  // Set last, because the script does nothing without the roll.
  SetScript(new RoomCreditsScript());
}

int32_t RoomCredits::HandleEvent(kivEvent& event) {
  bool goesOn = event.type == kivEvent::kMouseDown || event.type == kivEvent::kKeyChar;
  if (!event.claimed && event.plane && event.plane == GetPlane(0) && goesOn) {
    if (Game* game = TheGame()) game->RequestRoom(game->GetLocationRoom());
    // Claimed before the base handler runs, so that it sees the event as already taken.
    event.claimed = 1;
  }
  return BoardRoom::HandleEvent(event);
}

int32_t RoomCredits::RollHeight() const { return roll ? roll->GetDrawnRect().Height() : 0; }

// --- RoomCreditsScript -------------------------------------------------------------

RoomCredits* RoomCreditsScript::Room() const { return dynamic_cast<RoomCredits*>(GetClient()); }

void RoomCreditsScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  RoomCredits* room = Room();
  // Returns without naming a next state, so no move is set up here.
  if (!room || !room->GetRoll()) return;
  kivView& roll = *room->GetRoll();
  if (newState == 0) {
    if (gApplication && gApplication->sounder) gApplication->sounder->PlayMusic(RoomCredits::kSong);
    room->rollY = RoomCredits::kRollStartY;
    roll.SetPosition(0, room->rollY);
    roll.Show();
    SetNextState(1);
    SetTicks(0);
    return;
  }
  // Drawn before the step, so each pass begins at exactly 430, then 428.
  roll.SetPosition(0, room->rollY);
  room->rollY -= RoomCredits::kRollStep;
  // With a height of 600 the limit is -625: -624 is still drawn, and -626 becomes 430 before it is
  // shown.
  if (room->rollY < -room->RollHeight() - RoomCredits::kRollGap)
    room->rollY = RoomCredits::kRollStartY;
  SetNextState(1);
  SetTicks(RoomCredits::kRollTicks);
}
