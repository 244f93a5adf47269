// The video device the intro film plays on: a film file opened in a child
// window of the main window, played, asked for its length, position and
// mode, and closed. The platform layer offers no video device, so by
// default none opens and the intro room goes on as when the film ends; a
// backend (or a test) that has one installs its factory.
//
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class FilmPlayer {
 public:
  // The device modes that end the film.
  enum Mode : int32_t {
    kModeNotReady = 524,
    kModeStopped = 525,
    kModeOpen = 529,
  };

  virtual ~FilmPlayer() = default;

  // Opens the film file on the device, in a child window of the main window.
  virtual bool Open(const std::string& path) = 0;
  // The film's own picture size.
  virtual void GetSourceSize(int32_t& width, int32_t& height) = 0;
  // Shows the video window at a place in the main window's client area.
  virtual void Place(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void Show() = 0;
  // Starts playing; the device notifies the main window as it goes.
  virtual void Play() = 0;
  virtual int32_t GetLength() = 0;
  virtual int32_t GetPosition() = 0;
  virtual int32_t GetMode() = 0;
  virtual void Close() = 0;
};

// Opens the video device ("avivideo"); null when there is none.
using FilmPlayerFactory = std::unique_ptr<FilmPlayer> (*)();
void SetFilmPlayerFactory(FilmPlayerFactory factory);
std::unique_ptr<FilmPlayer> OpenFilmDevice();
