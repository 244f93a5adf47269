/*
 * Shows a plain backdrop, a name plaque and a menu bar for a room, all picked by its RoomInfo.
 */
#include "shell/StandInRooms.h"

#include <cstdio>

#include "engine/Application.h"
#include "engine/MenuBar.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivView.h"
#include "shell/RoomFactory.h"

namespace {

constexpr int32_t kPlainTable = 4053;
constexpr int32_t kPlaquePriority = 1;

void SetTitle(const char* text) {
  if (gGame) gGame->SetWindowTitle(text);
}

}  // namespace

// Keeps a reference to the entry, not a copy, so the entry must outlive the room.
StandInRoom::StandInRoom(const RoomInfo& roomInfo, int32_t backdrop) : info(roomInfo) {
  picture = backdrop;
  SetTitle(info.name);
}

StandInRoom::~StandInRoom() {
  plaque.reset();
  SetTitle(nullptr);
}

void StandInRoom::Init() {
  kivRoom::Init();
  plaque.reset(new kivView());
  if (plaque) {
    plaque->SetView(kStandInPlaques);
    // The plaque picture has one cel per table entry, so the cel is the entry's index, not its
    // room number.
    plaque->SetCel(RoomTableIndex(info.number));
    plaque->SetPlane(GetPlane(0));
    plaque->Init();
    plaque->SetPriority(kPlaquePriority);
    plaque->Show();
  }
  if (info.menuBar != kNoMenuBar) LoadMenuBar(info.menuBar);
}

NetworkWaitingStandIn::NetworkWaitingStandIn(const RoomInfo& roomInfo, int32_t returnTo)
    : StandInRoom(roomInfo, kPlainTable), returnRoom(returnTo) {
  char title[64];
  std::snprintf(title, sizeof title, "Network %s", Startup().patchVersion.c_str());
  // Replaces the title that the StandInRoom constructor has just set, so it has to come after it.
  SetTitle(title);
  Window* window = gApplication ? gApplication->window : nullptr;
  if (window && window->IsFillScreen()) window->LeaveFillScreen();
}
