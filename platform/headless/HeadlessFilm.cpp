/*
 * Plays a pretend film by arithmetic on the backend's clock. Open copies the script's size and
 * length, Play stamps the start time, and position, mode and end are worked out from the elapsed
 * time when asked for. Nothing runs in between, so an end notice goes out only when Poll or Close
 * looks; both go through Notify, whose flag keeps it to one notice per Play.
 */
#include "platform/headless/HeadlessFilm.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/headless/HeadlessBackend.h"

namespace plat {

HeadlessFilm::HeadlessFilm() {
  if (HeadlessBackend* backend = Headless()) {
    backend->SetLiveFilm(this);
    ++backend->FilmLog().devices;
  }
}

HeadlessFilm::~HeadlessFilm() {
  Close();
  if (HeadlessBackend* backend = Headless()) backend->DropLiveFilm(this);
}

bool HeadlessFilm::Open(const std::string& path) {
  HeadlessBackend* backend = Headless();
  // Opening again without Close fails and leaves the film already open untouched.
  if (!backend || open || FindHostPath(path).empty()) return false;
  const HeadlessFilmScript& script = backend->Film();
  if (!script.opens) return false;
  open = true;
  playing = notify = notified = false;
  width = std::max(0, script.width);
  height = std::max(0, script.height);
  // Must not be negative: Ended and GetPosition cast it to uint64_t, where -1 would become a huge
  // length that is never reached. A length of 0 has ended as soon as it is played.
  length = std::max(0, script.length);
  HeadlessFilmRecord& log = backend->FilmLog();
  log.opened = path;
  log.open = true;
  log.shown = log.played = log.notify = false;
  return true;
}

bool HeadlessFilm::GetSourceSize(int32_t& w, int32_t& h) {
  w = open ? width : 0;
  h = open ? height : 0;
  return open;
}

void HeadlessFilm::Place(const Rect& client) {
  HeadlessBackend* backend = Headless();
  if (!open || !backend) return;
  backend->FilmLog().placed = client;
  ++backend->FilmLog().places;
}

void HeadlessFilm::Show() {
  if (HeadlessBackend* backend = Headless(); open && backend) backend->FilmLog().shown = true;
}

bool HeadlessFilm::Play(bool withNotice) {
  HeadlessBackend* backend = Headless();
  if (!open || !backend) return false;
  playing = true;
  notify = withNotice;
  notified = false;
  playStart = backend->Clock();
  backend->FilmLog().played = true;
  backend->FilmLog().notify = withNotice;
  return true;
}

int32_t HeadlessFilm::GetLength() { return open ? length : 0; }

uint64_t HeadlessFilm::Elapsed() const {
  HeadlessBackend* backend = Headless();
  // A clock behind playStart counts as 0, since the unsigned subtraction would wrap.
  if (!playing || !backend || backend->Clock() < playStart) return 0;
  return backend->Clock() - playStart;
}

bool HeadlessFilm::Ended() const { return playing && Elapsed() >= static_cast<uint64_t>(length); }

int32_t HeadlessFilm::GetPosition() {
  if (!open) return 0;
  return static_cast<int32_t>(std::min<uint64_t>(Elapsed(), static_cast<uint64_t>(length)));
}

int32_t HeadlessFilm::GetMode() {
  HeadlessBackend* backend = Headless();
  if (!open || !backend) return kFilmNotReady;
  const HeadlessFilmScript& script = backend->Film();
  // The scripted mode wins over playing and stopped: with modeAt 5000 and length 20000 it is
  // reported from 5000 on, past the end too.
  if (playing && script.mode != 0 && Elapsed() >= static_cast<uint64_t>(std::max(0, script.modeAt)))
    return script.mode;
  return playing && !Ended() ? kFilmPlaying : kFilmStopped;
}

void HeadlessFilm::Poll() {
  if (open && notify && !notified && Ended()) Notify(kFilmNoticeEnded);
}

void HeadlessFilm::Notify(FilmNotice notice) {
  notified = true;
  HeadlessBackend* backend = Headless();
  if (!backend) return;
  Message m;
  m.kind = MsgKind::FilmNotify;
  m.param1 = notice;
  backend->PostMessage(m);
}

void HeadlessFilm::Close() {
  if (!open) return;
  // Has to run before `playing` is cleared, because Ended needs it; otherwise a film that ran out
  // since the last Poll would be reported as aborted.
  if (notify && !notified) Notify(Ended() ? kFilmNoticeEnded : kFilmNoticeAborted);
  open = playing = false;
  if (HeadlessBackend* backend = Headless()) {
    backend->FilmLog().open = false;
    ++backend->FilmLog().closes;
  }
}

}  // namespace plat
