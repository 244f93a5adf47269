// The video device the intro film plays on ("avivideo"): a film file opened
// in a child area of the main window, placed and shown there, played, asked
// for its length, position and mode, and closed. Times are milliseconds.
//
// A backend that plays films returns a device from Backend::OpenFilmDevice;
// one that cannot returns none, and the intro goes on as when the film ends.
// The desktop backend plays the film's picture and sound; the headless one
// plays a film of a length the test chooses on its virtual clock.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace plat {

// The device type the intro film is played by.
inline constexpr const char* kFilmDeviceType = "avivideo";

// What GetMode reports. Not ready: nothing opened yet, or the film failed;
// stopped: opened and not playing, or played to its end.
enum FilmMode : int32_t {
  kFilmNotReady = 524,
  kFilmStopped = 525,
  kFilmPlaying = 526,
  kFilmSeeking = 527,
  kFilmPaused = 528,
  kFilmOpen = 529,
};

// param1 of the FilmNotify message a film played with notification posts
// to the main window when it stops.
enum FilmNotice : uint32_t {
  kFilmNoticeEnded = 1,    // played to its end
  kFilmNoticeAborted = 2,  // closed while playing
  kFilmNoticeFailed = 4,   // the film could not go on
};

class FilmDevice {
 public:
  virtual ~FilmDevice() = default;

  // Opens a film file (a program path, as Files.h takes them) in a hidden
  // child area of the main window. False when the file is missing, is no
  // film the device plays, or a film is already open.
  virtual bool Open(const std::string& path) = 0;
  // The film's own picture size; false (and 0 x 0) without an open film.
  virtual bool GetSourceSize(int32_t& width, int32_t& height) = 0;
  // Where the child area lies in the main window's client area.
  virtual void Place(const Rect& client) = 0;
  virtual void Show() = 0;
  // Starts playing; with `notify` the end is posted as a FilmNotify message.
  virtual bool Play(bool notify) = 0;
  virtual int32_t GetLength() = 0;
  // How far the film has played (its length once it has ended).
  virtual int32_t GetPosition() = 0;
  virtual int32_t GetMode() = 0;
  // Stops the film and removes its area; the device can open another.
  virtual void Close() = 0;
};

}  // namespace plat
