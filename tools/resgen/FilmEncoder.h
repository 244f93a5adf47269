// Encodes a film with GStreamer: pictures (opaque 32-bit pixels, blue
// green red and a spare byte, as an RGB24 cairo surface holds them) as
// Theora video and a mono float soundtrack as Vorbis audio, in one Ogg
// file held in memory.
//
// The bytes are the same on every run: each buffer carries the time its
// frame or sample number gives it, the two Ogg streams have fixed serial
// numbers, and nothing of the clock or the machine goes into the file.
// Pictures are encoded on GStreamer's threads while the caller draws the
// next ones; AddPicture waits while a few are queued.
#pragma once
#include <gst/gst.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace resgen {

struct FilmFormat {
  int width = 640, height = 480;
  int framesPerSecond = 24;
  int sampleRate = 22050;
  int videoQuality = 48;     // Theora 0-63
  double audioQuality = 0.5;  // Vorbis 0-1
};

class FilmEncoder {
 public:
  FilmEncoder() = default;
  ~FilmEncoder();
  FilmEncoder(const FilmEncoder&) = delete;
  FilmEncoder& operator=(const FilmEncoder&) = delete;

  // Builds the pipeline and hands it the whole soundtrack; false (with
  // Error()) when GStreamer or one of its encoders is missing.
  bool Start(const FilmFormat& format, const std::vector<float>& soundtrack);
  // The next frame: format.height rows of `stride` bytes.
  bool AddPicture(const uint8_t* pixels, int stride);
  // Ends the film and gives its bytes.
  bool Finish(std::vector<uint8_t>& out);
  const std::string& Error() const { return error; }

 private:
  bool Fail(const std::string& reason);
  bool Link(GstElement* from, GstElement* mux, const char* templateName);
  bool CheckBus();
  static GstFlowReturn OnOutput(GstElement* sink, gpointer self);

  FilmFormat format;
  GstElement* pipeline = nullptr;
  GstElement* pictures = nullptr;  // appsrc elements (the pipeline owns them)
  GstElement* sound = nullptr;
  uint64_t frames = 0;
  std::mutex outputLock;
  std::vector<uint8_t> output;
  std::string error;
};

}  // namespace resgen
