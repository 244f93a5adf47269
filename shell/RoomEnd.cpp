/*
 * Shows a closing picture chosen by a stored counter, then asks the game to quit. The constructor
 * reads and advances the counter, and the script set in Init times the wait, which HandleEvent can
 * cut short.
 */
#include "shell/RoomEnd.h"

#include "engine/Application.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/Window.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"

namespace {

constexpr int32_t kEndMenuBar = 126;
const char* const kLastSplashKey = "LastSplash";

}  // namespace

const int32_t RoomEnd::kClosingPictures[kClosingPictureCount] = {1332, 8144, 8145, 8146};

RoomEnd::RoomEnd() {
  IniFile* settings = gApplication ? gApplication->settings : nullptr;
  // Without settings the first picture is used and nothing is stored.
  int32_t next = settings ? settings->GetInt(kLastSplashKey, 0) : 0;
  // A value the picture table does not hold starts the round again.
  if (next < 0 || next >= kClosingPictureCount) next = 0;
  picture = kClosingPictures[next];
  // Stored at once, so even a run cut short moves on; after index 3 comes 0.
  if (settings) settings->WriteInt(kLastSplashKey, (next + 1) % kClosingPictureCount);
  LoadMenuBar(kEndMenuBar);
}

RoomEnd::~RoomEnd() {
  if (gApplication && gApplication->window) gApplication->window->Clear();
}

void RoomEnd::Init() {
  kivRoom::Init();
  SetScript(new RoomEndScript());
}

int32_t RoomEnd::HandleEvent(kivEvent& event) {
  // Zero ticks end the current wait, so the script moves to its next state.
  if ((event.type == kivEvent::kMouseDown || event.type == kivEvent::kKeyChar) && GetScript())
    GetScript()->SetTicks(0);
  event.claimed = 1;
  return 1;
}

void RoomEndScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  switch (newState) {
    case 0:
      SetTicks(0);
      break;
    case 1:
      SetSeconds(kShowSeconds);
      break;
    default:
      // Reached from state 1 after five seconds or an event.
      if (gGame) gGame->RequestQuit(1);
      break;
  }
}
