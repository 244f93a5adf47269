// The desktop backend's video device: GStreamer's player (playbin) plays a
// film file with its sound through the desktop's audio output (silently
// when there is none) and hands its pictures to a DesktopFilmView, a child
// area of the main window.
//
// Open prerolls the film (so its picture size and length are known and its
// first picture shows); Play starts it. The player's messages and newest
// picture are taken on the program's thread by a short timer of the
// toolkit's main loop, which the backend runs each time it reads messages,
// so no toolkit call is made from GStreamer's own threads. A film that
// plays to its end, or fails, reports so in its mode, and when played with
// notification posts FilmNotify.
//
// Main thread only.
#pragma once
#include <gst/gst.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Film.h"
#include "platform/Types.h"
#include "platform/desktop/DesktopFilmView.h"

namespace plat::desktop {

class DesktopWindow;

class DesktopFilm : public FilmDevice {
 public:
  using PostFunction = std::function<void(const Message&)>;

  // Null when GStreamer cannot start or lacks its player.
  static std::unique_ptr<DesktopFilm> Make(DesktopWindow& window, PostFunction post);
  ~DesktopFilm() override;

  bool Open(const std::string& path) override;
  bool GetSourceSize(int32_t& width, int32_t& height) override;
  void Place(const Rect& client) override;
  void Show() override;
  bool Play(bool notify) override;
  int32_t GetLength() override;
  int32_t GetPosition() override;
  int32_t GetMode() override;
  void Close() override;

  // The backend is going: every film still alive closes and lets go of
  // the window.
  static void DetachAll();

 private:
  enum class State : uint8_t { Closed, Ready, Playing, Ended, Failed };

  DesktopFilm(DesktopWindow& window, PostFunction post);
  GstElement* MakePlayer(const std::string& uri, bool silent);
  bool Preroll();
  void Release();
  static gboolean OnTick(gpointer self);
  // Reads the player's waiting messages and shows its newest picture.
  void Service();
  void ShowSample(GstSample* sample);
  void Finish(State end, FilmNotice notice);

  DesktopWindow* window;
  PostFunction post;
  GstElement* player = nullptr;
  GstElement* pictures = nullptr;  // the player's picture sink (the player owns it)
  DesktopFilmView view;
  Rect placed{0, 0, 1, 1};
  guint tick = 0;
  State state = State::Closed;
  bool notify = false;
  int32_t width = 0, height = 0, length = 0;
};

}  // namespace plat::desktop
