// The headless backend's video device: it plays a film of the length and
// picture size the test chooses (HeadlessFilmScript) on the virtual clock,
// so the intro's states can be followed tick by tick, and it records what
// was done with it (HeadlessFilmRecord). A file opens when it exists in the
// program folder; nothing is decoded or drawn.
//
// The position is the virtual time since Play, up to the length; once the
// length is reached the mode is stopped and, when asked for, the end is
// posted as a FilmNotify message. The device reaches its backend through
// the installed one, so a device left over after the backend went reports
// not ready and does nothing.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/Film.h"

namespace plat {

// How the device behaves; read when the film opens and as it plays.
struct HeadlessFilmScript {
  bool available = true;  // OpenFilmDevice gives a device
  bool opens = true;      // an existing file opens as a film
  int32_t width = 640, height = 480;
  int32_t length = 20000;  // milliseconds
  // When not 0: the mode reported once the film has played `modeAt` ms.
  int32_t mode = 0;
  int32_t modeAt = 0;
};

// What was done with the device (the last film opened).
struct HeadlessFilmRecord {
  int32_t devices = 0;  // devices handed out
  std::string opened;   // path of the last film opened
  Rect placed;          // where it was last placed
  int32_t places = 0;   // how often it was placed
  bool shown = false;
  bool played = false;
  bool notify = false;  // played with notification
  bool open = false;    // a film is open now
  int32_t closes = 0;
};

class HeadlessFilm : public FilmDevice {
 public:
  HeadlessFilm();
  ~HeadlessFilm() override;

  bool Open(const std::string& path) override;
  bool GetSourceSize(int32_t& width, int32_t& height) override;
  void Place(const Rect& client) override;
  void Show() override;
  bool Play(bool notify) override;
  int32_t GetLength() override;
  int32_t GetPosition() override;
  int32_t GetMode() override;
  void Close() override;

  // Called as the backend's messages are read: posts the end notice once
  // the film has played to its end.
  void Poll();

 private:
  uint64_t Elapsed() const;
  bool Ended() const;
  void Notify(FilmNotice notice);

  bool open = false;
  bool playing = false;
  bool notify = false;
  bool notified = false;
  uint64_t playStart = 0;
  int32_t width = 0, height = 0, length = 0;
};

}  // namespace plat
