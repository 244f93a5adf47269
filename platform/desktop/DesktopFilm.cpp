/*
 * Plays a film through a GStreamer playbin whose pictures end in an appsink and are handed to a
 * view widget in the window. Opening pauses the player on its first picture; from then on a
 * main-loop timer takes the player's messages and, while playing, its newest picture. No player
 * callbacks are installed, so GStreamer's own threads never enter this class. The state goes from
 * Closed to Ready to Playing, then to Ended or Failed, and closing leads back to Closed from each
 * of them.
 */
#include "platform/desktop/DesktopFilm.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <algorithm>
#include <limits>
#include <set>

#include "platform/Files.h"
#include "platform/desktop/DesktopWindow.h"

namespace plat::desktop {
namespace {

// How long opening may take to show the first picture.
constexpr GstClockTime kPrerollTimeout = 5 * GST_SECOND;
// How often the player's messages and pictures are taken (a little more
// often than the frame loop's passes).
constexpr guint kTickMs = 8;
// The player's video, audio and soft-volume parts; no subtitles or
// visualisations.
constexpr guint kPlayFlags = 0x1 | 0x2 | 0x10;

// Films register here for their whole life, open or not, so that DetachAll can reach them.
std::set<DesktopFilm*>& LiveFilms() {
  static std::set<DesktopFilm*> films;
  return films;
}

// Tried once per process; a failure is remembered too, and later films are refused without a new
// attempt.
bool StartGStreamer() {
  static const bool started = [] {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
      g_printerr("vardek: GStreamer cannot start: %s\n", error ? error->message : "unknown");
      if (error) g_error_free(error);
      return false;
    }
    return true;
  }();
  return started;
}

bool HasElement(const char* factory) {
  GstElementFactory* found = gst_element_factory_find(factory);
  if (!found) return false;
  gst_object_unref(found);
  return true;
}

// 2,500,000,000 ns gives 2500. Negative times become 0, and times beyond the 32-bit range stop at
// its maximum.
int32_t ToMs(gint64 ns) {
  if (ns <= 0) return 0;
  return static_cast<int32_t>(std::min<gint64>(ns / GST_MSECOND, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::unique_ptr<DesktopFilm> DesktopFilm::Make(DesktopWindow& window, PostFunction post) {
  if (!StartGStreamer() || !HasElement("playbin") || !HasElement("appsink")) return nullptr;
  return std::unique_ptr<DesktopFilm>(new DesktopFilm(window, std::move(post)));
}

DesktopFilm::DesktopFilm(DesktopWindow& w, PostFunction p) : window(&w), post(std::move(p)) {
  LiveFilms().insert(this);
}

DesktopFilm::~DesktopFilm() {
  Close();
  LiveFilms().erase(this);
}

// Cuts the films loose from a window about to go. Close leaves the set alone, so the loop may call
// it; without a window a film cannot be opened again, and its destructor later finds it closed.
void DesktopFilm::DetachAll() {
  for (DesktopFilm* film : LiveFilms()) {
    film->Close();
    film->window = nullptr;
  }
}

GstElement* DesktopFilm::MakePlayer(const std::string& uri, bool silent) {
  GstElement* made = gst_element_factory_make("playbin", nullptr);
  GstElement* sink = gst_element_factory_make("appsink", nullptr);
  if (!made || !sink) {
    if (made) gst_object_unref(made);
    if (sink) gst_object_unref(sink);
    return nullptr;
  }
  // The newest picture only, at its time, as 0x00RRGGBB words.
  GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "BGRx", nullptr);
  // With room for one picture and drop set, a late reader loses old pictures instead of holding up
  // the player.
  g_object_set(sink, "caps", caps, "max-buffers", 1u, "drop", TRUE, "sync", TRUE,
               "enable-last-sample", FALSE, nullptr);
  gst_caps_unref(caps);
  g_object_set(made, "uri", uri.c_str(), "video-sink", sink, "flags", kPlayFlags, nullptr);
  if (silent) {
    // No audio output to be had: the sound is played to nothing, in time.
    GstElement* quiet = gst_element_factory_make("fakesink", nullptr);
    if (quiet) {
      g_object_set(quiet, "sync", TRUE, nullptr);
      g_object_set(made, "audio-sink", quiet, nullptr);
    }
  }
  // The player owns the sink from here on; this pointer is only borrowed and must not outlive the
  // player.
  pictures = sink;
  return made;
}

// Pausing usually finishes in the background, so the call waits for it, at most kPrerollTimeout.
// Only full success counts: a player still changing state when the time is up has failed as well,
// though it may have left no error to print. The error has to be read before Release, since
// stopping the player empties its bus.
bool DesktopFilm::Preroll() {
  GstStateChangeReturn r = gst_element_set_state(player, GST_STATE_PAUSED);
  if (r != GST_STATE_CHANGE_FAILURE) r = gst_element_get_state(player, nullptr, nullptr, kPrerollTimeout);
  if (r == GST_STATE_CHANGE_SUCCESS) return true;
  if (GstBus* bus = gst_element_get_bus(player)) {
    if (GstMessage* m = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
      GError* error = nullptr;
      gst_message_parse_error(m, &error, nullptr);
      g_printerr("vardek: the film does not open: %s\n", error ? error->message : "unknown");
      if (error) g_error_free(error);
      gst_message_unref(m);
    }
    gst_object_unref(bus);
  }
  return false;
}

bool DesktopFilm::Open(const std::string& path) {
  if (state != State::Closed || !window) return false;
  std::string host = FindHostPath(path);
  if (host.empty()) return false;
  gchar* uri = gst_filename_to_uri(host.c_str(), nullptr);
  if (!uri) return false;
  // With the desktop's sound first; when that will not start (no audio
  // output here), once more without it.
  bool opened = false;
  // Each attempt gets a new player. A file that never becomes ready can hold the caller for both
  // waits, 5 + 5 seconds.
  for (bool silent : {false, true}) {
    player = MakePlayer(uri, silent);
    if (!player) break;
    if (Preroll()) {
      opened = true;
      break;
    }
    Release();
  }
  g_free(uri);
  // The paused player already holds its first picture, so a wait of 0 is enough.
  GstSample* first = opened ? gst_app_sink_try_pull_preroll(GST_APP_SINK(pictures), 0) : nullptr;
  if (!first) {  // not a film, or one without pictures
    Release();
    return false;
  }
  ShowSample(first);
  gst_sample_unref(first);
  gint64 duration = 0;
  // A film of unknown length plays until it ends.
  length = gst_element_query_duration(player, GST_FORMAT_TIME, &duration)
               ? ToMs(duration)
               : std::numeric_limits<int32_t>::max();
  window->AddChild(view.Widget(), placed);
  tick = g_timeout_add(kTickMs, OnTick, this);
  state = State::Ready;
  return true;
}

// Size and layout are read from each sample's own caps, so a change of size within the film is
// followed. A sample that cannot be mapped leaves the previous picture and size in place.
void DesktopFilm::ShowSample(GstSample* sample) {
  GstCaps* caps = gst_sample_get_caps(sample);
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstVideoInfo info;
  if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) return;
  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return;
  width = GST_VIDEO_FRAME_WIDTH(&frame);
  height = GST_VIDEO_FRAME_HEIGHT(&frame);
  // Rows may be padded, so the stride is passed along with the width. The pixels are mapped only
  // until the unmap below.
  view.SetPicture(static_cast<const uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), width,
                  height, GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
  gst_video_frame_unmap(&frame);
}

bool DesktopFilm::GetSourceSize(int32_t& w, int32_t& h) {
  bool open = state != State::Closed;
  w = open ? width : 0;
  h = open ? height : 0;
  return open;
}

// The place is remembered even while closed; Open puts the view there.
void DesktopFilm::Place(const Rect& client) {
  placed = client;
  if (window && state != State::Closed) window->PlaceChild(view.Widget(), client);
}

void DesktopFilm::Show() {
  if (state != State::Closed) gtk_widget_show(view.Widget());
}

// Starts only from Ready, so a film that has ended must be closed and opened again. A failed start
// returns false and also posts the failure notice if one was asked for.
bool DesktopFilm::Play(bool withNotice) {
  if (state != State::Ready) return false;
  notify = withNotice;
  state = State::Playing;
  if (gst_element_set_state(player, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    Finish(State::Failed, kFilmNoticeFailed);
    return false;
  }
  return true;
}

int32_t DesktopFilm::GetLength() { return state == State::Closed ? 0 : length; }

int32_t DesktopFilm::GetPosition() {
  // Takes waiting messages first, so an end is seen now and not at the next tick; the notice may
  // thus be posted from within this call.
  Service();
  if (state == State::Ended) return length;
  gint64 at = 0;
  if (!player || !gst_element_query_position(player, GST_FORMAT_TIME, &at)) return 0;
  return std::min(ToMs(at), length);
}

int32_t DesktopFilm::GetMode() {
  Service();
  switch (state) {
    case State::Ready:
    case State::Ended:
      return kFilmStopped;
    case State::Playing:
      return kFilmPlaying;
    case State::Closed:
    case State::Failed:
      break;
  }
  return kFilmNotReady;
}

gboolean DesktopFilm::OnTick(gpointer self) {
  static_cast<DesktopFilm*>(self)->Service();
  return G_SOURCE_CONTINUE;
}

// Empties the bus, then takes at most one picture; neither step waits. At 25 pictures a second one
// is due every 40 ms, so about four of five 8 ms ticks find none. Once the film has ended no more
// are taken, and the last one shown stays.
void DesktopFilm::Service() {
  if (!player) return;
  GstBus* bus = gst_element_get_bus(player);
  while (GstMessage* m = bus ? gst_bus_pop(bus) : nullptr) {
    if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS) {
      Finish(State::Ended, kFilmNoticeEnded);
    } else if (GST_MESSAGE_TYPE(m) == GST_MESSAGE_ERROR) {
      GError* error = nullptr;
      gst_message_parse_error(m, &error, nullptr);
      g_printerr("vardek: the film stopped: %s\n", error ? error->message : "unknown");
      if (error) g_error_free(error);
      Finish(State::Failed, kFilmNoticeFailed);
    }
    gst_message_unref(m);
  }
  if (bus) gst_object_unref(bus);
  if (state != State::Playing) return;
  if (GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(pictures), 0)) {
    ShowSample(sample);
    gst_sample_unref(sample);
  }
}

// Only the first end counts: an end-of-stream after an error finds the state already changed and
// is ignored. The flag is cleared before posting, so one Play gives at most one notice.
void DesktopFilm::Finish(State end, FilmNotice notice) {
  if (state != State::Playing && state != State::Ready) return;
  state = end;
  if (!notify) return;
  notify = false;
  Message m;
  m.kind = MsgKind::FilmNotify;
  m.param1 = notice;
  if (post) post(m);
}

void DesktopFilm::Close() {
  if (state == State::Closed) return;
  // Closing in mid-play counts as an abort, which must be reported while the state is still
  // Playing.
  if (state == State::Playing) Finish(State::Ended, kFilmNoticeAborted);
  // The timer and player stop before the view leaves the window, so no tick draws into it
  // afterwards.
  Release();
  if (window) window->RemoveChild(view.Widget());
  gtk_widget_hide(view.Widget());
  state = State::Closed;
  width = height = length = 0;
}

// Also serves a half-finished Open: a missing timer or player is skipped.
void DesktopFilm::Release() {
  if (tick) g_source_remove(tick);
  tick = 0;
  if (player) {
    // GStreamer requires an element to be in the NULL state before its last reference goes.
    gst_element_set_state(player, GST_STATE_NULL);
    gst_object_unref(player);
  }
  player = nullptr;
  pictures = nullptr;
}

}  // namespace plat::desktop
