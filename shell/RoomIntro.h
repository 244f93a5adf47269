// The intro room (9002): plays the intro film VARDEK.AVI centred in the
// main window, then goes on to the start room (the "Room" setting). A click
// or a key skips the film; without a video device or a film file the room
// goes on at once. No sound of the game plays while it is up (the film has
// its own).
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/kiv/kivRoom.h"
#include "engine/kiv/kivScript.h"
#include "platform/Film.h"

class RoomIntro : public kivRoom {
 public:
  // Picture 9998, menu bar 126.
  RoomIntro();
  // Closes the film and repaints the whole window.
  ~RoomIntro() override;

  // Fills the screen black and starts the intro script.
  void Init() override;
  // A mouse-down or a key character skips the film; nothing is claimed.
  int32_t HandleEvent(kivEvent& event) override;

  // Where the film is: the bare name in the current folder, else the root
  // of the disc; "" when neither exists.
  static std::string FindFilm();
  // The room the intro goes on to.
  static int32_t StartRoomNumber();

  int32_t skip = 0;
  std::unique_ptr<plat::FilmDevice> device;  // the open film, null when none
  int32_t filmLength = 0;
  int32_t filmPosition = 0;
};

class RoomIntroScript : public kivScript {
 public:
  void ChangeState(int32_t newState) override;

 private:
  RoomIntro* Room() const;
  void OpenFilm(RoomIntro& room);
  void WatchFilm(RoomIntro& room);
  void CentreFilm(RoomIntro& room);
};
