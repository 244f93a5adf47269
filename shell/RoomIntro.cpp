/*
 * Plays the intro film by polling it from a script, then requests the start room. The constructor
 * takes the global sound player away and the destructor puts a new one back. Script state 0 opens
 * the film; the watching state queues itself until the film ends or the skip flag is set. Input
 * and failures to open only raise that flag, so there is one way out of the room, at the end of
 * WatchFilm.
 */
#include "shell/RoomIntro.h"

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/IniFile.h"
#include "engine/MenuBar.h"
#include "engine/Palette.h"
#include "engine/Sounder.h"
#include "engine/Startup.h"
#include "engine/Window.h"
#include "engine/kiv/kivEvent.h"
#include "engine/kiv/kivGame.h"
#include "engine/kiv/kivPlane.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "shell/RoomNumbers.h"

namespace {

constexpr int32_t kIntroPicture = 9998;
constexpr int32_t kIntroMenuBar = 126;
constexpr int32_t kWatchTicks = 6;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr int32_t kBlendMode = 4;
const char* const kFilmName = "VARDEK.AVI";

Window* MainWindow() { return gApplication ? gApplication->window : nullptr; }

// These three modes end the watch; in any other mode WatchFilm goes by the film's position.
bool EndsFilm(int32_t mode) {
  return mode == plat::kFilmNotReady || mode == plat::kFilmStopped || mode == plat::kFilmOpen;
}

std::unique_ptr<plat::FilmDevice> OpenFilmDevice() {
  return plat::HasBackend() ? plat::Get().OpenFilmDevice(plat::kFilmDeviceType) : nullptr;
}

}  // namespace

// --- RoomIntro -------------------------------------------------------------------

RoomIntro::RoomIntro() {
  picture = kIntroPicture;
  // No sound at all while the film runs.
  if (gApplication) {
    Sounder* player = gApplication->sounder;
    // The global is cleared before the delete, so code that checks gApplication->sounder never
    // finds a player that is being destroyed.
    gApplication->sounder = nullptr;
    delete player;
  }
  LoadMenuBar(kIntroMenuBar);
}

RoomIntro::~RoomIntro() {
  // The film is closed before the window is invalidated, so the repaint happens once the film is
  // gone.
  if (device) device->Close();
  device.reset();
  if (Window* w = MainWindow()) {
    w->InvalidateAll();
    w->UpdateFullScreen();
    if (Palette* p = w->GetPalette()) p->Realize();
  }
  // The sound player comes back for the rooms that follow; not when the
  // program is ending, which has already let its sound player go.
  if (gApplication && !gApplication->sounder && gGame && !gGame->GetQuit())
    gApplication->sounder = new Sounder();
}

void RoomIntro::Init() {
  kivRoom::Init();
  if (kivPlane* plane = GetPlane(0)) plane->FillRect(0, 0, 640, 480, kOpaqueBlack, kBlendMode);
  SetScript(new RoomIntroScript());
}

int32_t RoomIntro::HandleEvent(kivEvent& event) {
  if (event.type == kivEvent::kMouseDown || event.type == kivEvent::kKeyChar) skip = 1;
  return 0;
}

std::string RoomIntro::FindFilm() {
  if (plat::FileExists(kFilmName)) return kFilmName;
  char drive = Startup().discDrive;
  if (drive == 0) return "";
  // For drive letter D this gives D:\VARDEK.AVI.
  std::string onDisc = std::string(1, drive) + ":\\" + kFilmName;
  return plat::FileExists(onDisc) ? onDisc : "";
}

int32_t RoomIntro::StartRoomNumber() {
  IniFile* settings = gApplication ? gApplication->settings : nullptr;
  int32_t n = settings ? settings->GetInt("Room", kRoomMainLobby) : kRoomMainLobby;
  // The start room is the intro itself when the setting names it; the
  // program then goes on to the main lobby instead of showing it again.
  return n == kRoomIntro ? kRoomMainLobby : n;
}

// --- RoomIntroScript -------------------------------------------------------------

RoomIntro* RoomIntroScript::Room() const { return dynamic_cast<RoomIntro*>(GetClient()); }

void RoomIntroScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  RoomIntro* room = Room();
  if (!room) return;
  // Every state but 0 watches the film, which is why WatchFilm can queue state 1 again and again.
  if (newState == 0)
    OpenFilm(*room);
  else
    WatchFilm(*room);
}

void RoomIntroScript::OpenFilm(RoomIntro& room) {
  room.device = OpenFilmDevice();
  if (!room.device) room.skip = 1;
  std::string path = RoomIntro::FindFilm();
  // On failure the device is dropped and skip is set, so WatchFilm passes over its polling block
  // and requests the next room at once.
  if (path.empty() || !room.device || !room.device->Open(path)) {
    room.skip = 1;
    room.device.reset();
    SetTicks(0);
    return;
  }
  room.device->Show();
  // Placed before Play so that the film starts out centred.
  CentreFilm(room);
  room.device->Play(true);
  room.filmLength = room.device->GetLength();
  SetTicks(0);
}

void RoomIntroScript::WatchFilm(RoomIntro& room) {
  if (room.device) {
    room.filmPosition = room.device->GetPosition();
    int32_t mode = room.device->GetMode();
    if (EndsFilm(mode)) {
      DebugPrint("%d\n", static_cast<int>(mode));
      room.skip = 1;
    }
  }
  // If position and length are both 0, the test fails and the room moves on. While the film runs
  // it is centred again at each poll, so it follows a change in the size of the client area.
  if (!room.skip && room.filmPosition < room.filmLength) {
    CentreFilm(room);
    SetNextState(1);
    SetTicks(kWatchTicks);
    return;
  }
  if (gGame) gGame->RequestRoom(RoomIntro::StartRoomNumber());
}

void RoomIntroScript::CentreFilm(RoomIntro& room) {
  if (!room.device) return;
  int32_t width = 0, height = 0;
  room.device->GetSourceSize(width, height);
  plat::Rect client{0, 0, 640, 480};
  if (plat::HasBackend()) client = plat::Get().ClientRect();
  // A 320 by 240 film in a 640 by 480 client area gets x = 160 and y = 120, so its rectangle is
  // 160, 120, 480, 360. A film larger than the client area gets negative offsets and overhangs
  // evenly on both sides.
  int32_t x = (client.Width() - width) / 2, y = (client.Height() - height) / 2;
  room.device->Place({x, y, x + width, y + height});
}
