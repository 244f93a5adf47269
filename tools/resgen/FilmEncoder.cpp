/*
 * Turns pictures and a soundtrack into one Ogg byte stream through a GStreamer pipeline with two
 * branches, each an appsrc, a converter, an encoder and a queue, that meet in the muxer and end in
 * an appsink. The calls go Start, then AddPicture for each frame, then Finish. Encoded bytes reach
 * OnOutput on a GStreamer thread and gather in a buffer guarded by a mutex until Finish moves them
 * out. Once an error is recorded, AddPicture and Finish do nothing but return false.
 */
#include "tools/resgen/FilmEncoder.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>

#include <algorithm>
#include <cstring>

namespace resgen {
namespace {

// The Ogg muxer draws its streams' serial numbers from GLib's random
// numbers (it cannot be given them: it misreads the pad names that name
// them); seeding those first makes the serials the same on every run.
constexpr guint32 kSerialSeed = 0x5644524B;
// Pictures waiting for the encoder before AddPicture waits.
constexpr int kQueuedPictures = 6;
constexpr size_t kSoundChunk = 4096;  // samples per audio buffer
constexpr GstClockTime kFinishTimeout = 300 * GST_SECOND;

GstElement* Make(const char* factory, const char* name) {
  return gst_element_factory_make(factory, name);
}

}  // namespace

FilmEncoder::~FilmEncoder() {
  // Going to the NULL state stops the streaming threads, so OnOutput can no longer touch the
  // members when they are destroyed.
  if (pipeline) {
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
  }
}

// Keeps the first reason, as later failures tend to follow from it, and returns false so that
// callers can return the call itself.
bool FilmEncoder::Fail(const std::string& reason) {
  if (error.empty()) error = reason;
  return false;
}

bool FilmEncoder::Link(GstElement* from, GstElement* mux, const char* templateName) {
  GstPad* src = gst_element_get_static_pad(from, "src");
  GstPad* sink = gst_element_request_pad_simple(mux, templateName);
  bool ok = src && sink && gst_pad_link(src, sink) == GST_PAD_LINK_OK;
  // Both calls above gave a reference of our own; dropping it leaves the pads with their elements
  // and the link in place.
  if (src) gst_object_unref(src);
  if (sink) gst_object_unref(sink);
  return ok;
}

bool FilmEncoder::Start(const FilmFormat& f, const std::vector<float>& soundtrack) {
  format = f;
  GError* initError = nullptr;
  if (!gst_init_check(nullptr, nullptr, &initError)) {
    std::string why = initError ? initError->message : "unknown";
    if (initError) g_error_free(initError);
    return Fail("GStreamer cannot start: " + why);
  }
  pipeline = gst_pipeline_new("film");
  // The order matters, as elements are picked out by index below: 2 is the Theora encoder, 8 the
  // muxer.
  GstElement* parts[] = {
      pictures = Make("appsrc", "pictures"), Make("videoconvert", "convert"),
      Make("theoraenc", "theora"),           Make("queue", "videoqueue"),
      sound = Make("appsrc", "sound"),       Make("audioconvert", "audioconvert"),
      Make("vorbisenc", "vorbis"),           Make("queue", "audioqueue"),
      Make("oggmux", "mux"),                 Make("appsink", "out")};
  for (GstElement* part : parts) {
    if (!part)
      return Fail(
          "a GStreamer element is missing (Debian package gstreamer1.0-plugins-base)");
    gst_bin_add(GST_BIN(pipeline), part);
  }
  GstElement* theora = parts[2];
  GstElement* vorbis = parts[6];
  GstElement* mux = parts[8];
  GstElement* out = parts[9];

  GstCaps* videoCaps = gst_caps_new_simple(
      "video/x-raw", "format", G_TYPE_STRING, "BGRx", "width", G_TYPE_INT, format.width, "height",
      G_TYPE_INT, format.height, "framerate", GST_TYPE_FRACTION, format.framesPerSecond, 1,
      "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1, nullptr);
  // max-bytes is a 64-bit property read from a variable argument list, so the product has to be a
  // guint64. At 640 by 480 the limit is 6 * 640 * 480 * 4 = 7372800 bytes.
  g_object_set(pictures, "caps", videoCaps, "format", GST_FORMAT_TIME, "block", TRUE, "max-bytes",
               static_cast<guint64>(kQueuedPictures) * format.width * format.height * 4, nullptr);
  gst_caps_unref(videoCaps);
  GstCaps* audioCaps = gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "F32LE", "rate",
                                           G_TYPE_INT, format.sampleRate, "channels", G_TYPE_INT,
                                           1, "layout", G_TYPE_STRING, "interleaved", nullptr);
  // Blocking stays off here: the muxer needs pictures too, and those come only after Start
  // returns, so a waiting push would hang Start.
  g_object_set(sound, "caps", audioCaps, "format", GST_FORMAT_TIME, nullptr);
  gst_caps_unref(audioCaps);
  g_object_set(theora, "quality", format.videoQuality, "speed-level", 2, nullptr);
  g_object_set(vorbis, "quality", static_cast<float>(format.audioQuality), nullptr);
  g_object_set(out, "sync", FALSE, "emit-signals", TRUE, nullptr);
  g_signal_connect(out, "new-sample", G_CALLBACK(OnOutput), this);

  if (!gst_element_link_many(pictures, parts[1], theora, parts[3], nullptr))
    return Fail("the film's video encoder does not link");
  if (!gst_element_link_many(sound, parts[5], vorbis, parts[7], nullptr))
    return Fail("the film's audio encoder does not link");
  // The video pad is requested before the audio pad, so each stream takes the same number from the
  // seeded sequence on every run.
  g_random_set_seed(kSerialSeed);
  if (!Link(parts[3], mux, "video_%u") || !Link(parts[7], mux, "audio_%u") ||
      !gst_element_link(mux, out))
    return Fail("the film's Ogg muxer does not link");
  if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
    return Fail("the film's GStreamer pipeline does not start");

  // The whole soundtrack goes in at once; the muxer takes it as the
  // pictures come.
  for (size_t at = 0; at < soundtrack.size(); at += kSoundChunk) {
    size_t count = std::min(kSoundChunk, soundtrack.size() - at);
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, count * sizeof(float), nullptr);
    gst_buffer_fill(buffer, 0, soundtrack.data() + at, count * sizeof(float));
    // Both ends are worked out from the sample count, so rounding doesn't add up: the first 4096
    // samples at 22050 Hz end at 185759637 ns, where the next buffer starts.
    GstClockTime start = gst_util_uint64_scale(at, GST_SECOND, format.sampleRate);
    GstClockTime end = gst_util_uint64_scale(at + count, GST_SECOND, format.sampleRate);
    GST_BUFFER_PTS(buffer) = start;
    GST_BUFFER_DURATION(buffer) = end - start;
    GST_BUFFER_OFFSET(buffer) = at;
    // The push takes over the buffer, even when it is refused, so there is no unref on failure.
    if (gst_app_src_push_buffer(GST_APP_SRC(sound), buffer) != GST_FLOW_OK)
      return Fail("the film's soundtrack was refused");
  }
  gst_app_src_end_of_stream(GST_APP_SRC(sound));
  return CheckBus();
}

bool FilmEncoder::AddPicture(const uint8_t* pixels, int stride) {
  if (!pipeline || !error.empty()) return false;
  size_t row = static_cast<size_t>(format.width) * 4;
  GstBuffer* buffer = gst_buffer_new_allocate(nullptr, row * format.height, nullptr);
  GstMapInfo map;
  if (!gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
    gst_buffer_unref(buffer);
    return Fail("no memory for a film picture");
  }
  // Copied row by row, as the stride may be longer than a row of pixels.
  for (int y = 0; y < format.height; ++y)
    std::memcpy(map.data + row * y, pixels + static_cast<size_t>(stride) * y, row);
  gst_buffer_unmap(buffer, &map);
  // At 24 frames a second frame 1 starts at 41666666 ns and frame 2 at 83333333 ns, so frame 0
  // lasts 41666666 ns and frame 1 lasts 41666667 ns.
  GstClockTime start = gst_util_uint64_scale(frames, GST_SECOND, format.framesPerSecond);
  GstClockTime end = gst_util_uint64_scale(frames + 1, GST_SECOND, format.framesPerSecond);
  GST_BUFFER_PTS(buffer) = start;
  GST_BUFFER_DURATION(buffer) = end - start;
  GST_BUFFER_OFFSET(buffer) = frames;
  ++frames;
  if (gst_app_src_push_buffer(GST_APP_SRC(pictures), buffer) != GST_FLOW_OK)
    return Fail("a film picture was refused");
  return CheckBus();
}

bool FilmEncoder::CheckBus() {
  GstBus* bus = gst_element_get_bus(pipeline);
  // This doesn't wait, and it drops the other messages it passes. An end-of-stream can't be lost
  // that way, as it needs the end of the pictures, which only Finish sends.
  GstMessage* m = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR);
  gst_object_unref(bus);
  if (!m) return true;
  GError* e = nullptr;
  gst_message_parse_error(m, &e, nullptr);
  std::string why = e ? e->message : "unknown";
  if (e) g_error_free(e);
  gst_message_unref(m);
  return Fail("encoding the film failed: " + why);
}

bool FilmEncoder::Finish(std::vector<uint8_t>& out) {
  if (!pipeline || !error.empty()) return false;
  gst_app_src_end_of_stream(GST_APP_SRC(pictures));
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* m = gst_bus_timed_pop_filtered(
      bus, kFinishTimeout, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  gst_object_unref(bus);
  bool ended = m && GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS;
  if (m && !ended) {
    GError* e = nullptr;
    gst_message_parse_error(m, &e, nullptr);
    // Fail keeps this detailed reason, so the general one below is recorded only after a timeout.
    Fail(std::string("encoding the film failed: ") + (e ? e->message : "unknown"));
    if (e) g_error_free(e);
  }
  if (m) gst_message_unref(m);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  if (!ended) return Fail("encoding the film did not end");
  std::lock_guard<std::mutex> hold(outputLock);
  out = std::move(output);
  return true;
}

GstFlowReturn FilmEncoder::OnOutput(GstElement* sink, gpointer self) {
  auto* encoder = static_cast<FilmEncoder*>(self);
  GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
  if (!sample) return GST_FLOW_ERROR;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  GstMapInfo map;
  if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    std::lock_guard<std::mutex> hold(encoder->outputLock);
    encoder->output.insert(encoder->output.end(), map.data, map.data + map.size);
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

}  // namespace resgen
