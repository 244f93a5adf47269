// The intro film the resource builder made, decoded with GStreamer as the
// desktop's player decodes it: Theora pictures of the game area's size and
// a Vorbis soundtrack of the same length, 15-30 seconds, fading in from and
// out to black, with four different scenes in between and sound throughout.
#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Colour {
  double r = 0, g = 0, b = 0;
  double Brightness() const { return (r + g + b) / 3; }
};

// What decoding the film gave.
struct DecodedFilm {
  int width = 0, height = 0;
  std::vector<Colour> frames;  // the mean colour of each picture
  uint64_t samples = 0;        // mono samples at `rate`
  int rate = 0;
  double sumSquares = 0;
  uint64_t clipped = 0;
  std::mutex lock;
};

Colour MeanColour(const uint8_t* rgbx, int width, int height, int stride) {
  Colour sum;
  for (int y = 0; y < height; y += 4) {
    const uint8_t* row = rgbx + static_cast<size_t>(y) * stride;
    for (int x = 0; x < width; x += 4) {
      sum.r += row[4 * x];
      sum.g += row[4 * x + 1];
      sum.b += row[4 * x + 2];
    }
  }
  double n = std::ceil(height / 4.0) * std::ceil(width / 4.0);
  return {sum.r / n, sum.g / n, sum.b / n};
}

GstFlowReturn OnPicture(GstElement* sink, gpointer data) {
  auto* film = static_cast<DecodedFilm*>(data);
  GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
  if (!sample) return GST_FLOW_ERROR;
  GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
  int width = 0, height = 0;
  gst_structure_get_int(caps, "width", &width);
  gst_structure_get_int(caps, "height", &height);
  GstMapInfo map;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    int stride = GST_ROUND_UP_4(width * 4);
    if (map.size >= static_cast<size_t>(stride) * height) {
      std::lock_guard<std::mutex> hold(film->lock);
      film->width = width;
      film->height = height;
      film->frames.push_back(MeanColour(map.data, width, height, stride));
    }
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

GstFlowReturn OnSound(GstElement* sink, gpointer data) {
  auto* film = static_cast<DecodedFilm*>(data);
  GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
  if (!sample) return GST_FLOW_ERROR;
  GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
  GstMapInfo map;
  GstBuffer* buffer = gst_sample_get_buffer(sample);
  if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
    std::lock_guard<std::mutex> hold(film->lock);
    gst_structure_get_int(caps, "rate", &film->rate);
    const auto* s = reinterpret_cast<const int16_t*>(map.data);
    size_t count = map.size / 2;
    for (size_t i = 0; i < count; ++i) {
      film->sumSquares += static_cast<double>(s[i]) * s[i];
      if (s[i] >= 32766 || s[i] <= -32767) ++film->clipped;
    }
    film->samples += count;
    gst_buffer_unmap(buffer, &map);
  }
  gst_sample_unref(sample);
  return GST_FLOW_OK;
}

// Decodes the whole film as fast as it goes; false with a reason.
bool Decode(const fs::path& file, DecodedFilm& film, std::string& error) {
  if (!gst_init_check(nullptr, nullptr, nullptr)) {
    error = "GStreamer does not start";
    return false;
  }
  std::string description =
      "filesrc name=file ! oggdemux name=demux "
      "demux. ! queue ! theoradec ! videoconvert ! video/x-raw,format=RGBx ! "
      "appsink name=pictures sync=false emit-signals=true "
      "demux. ! queue ! vorbisdec ! audioconvert ! audio/x-raw,format=S16LE,channels=1 ! "
      "appsink name=sound sync=false emit-signals=true";
  GError* parseError = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &parseError);
  if (!pipeline || parseError) {
    error = parseError ? parseError->message : "no pipeline";
    if (parseError) g_error_free(parseError);
    if (pipeline) gst_object_unref(pipeline);
    return false;
  }
  GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline), "file");
  g_object_set(source, "location", file.c_str(), nullptr);
  gst_object_unref(source);
  for (auto [name, handler] : {std::pair{"pictures", &OnPicture}, std::pair{"sound", &OnSound}}) {
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), name);
    g_signal_connect(sink, "new-sample", G_CALLBACK(handler), &film);
    gst_object_unref(sink);
  }
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* end = gst_bus_timed_pop_filtered(
      bus, 120 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  bool ok = end && GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
  if (!ok) error = end ? "the film does not decode" : "decoding never ended";
  if (end) gst_message_unref(end);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}

double Distance(const Colour& a, const Colour& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(BuiltFilm, IsAFilmOfTheGameAreaWithItsSoundFourScenesAndFades) {
  fs::path file = fs::path(VARDEK_DATA_DIR) / "disc" / "VARDEK.AVI";
  ASSERT_TRUE(fs::exists(file)) << "the resource builder made no film";
  DecodedFilm film;
  std::string error;
  ASSERT_TRUE(Decode(file, film, error)) << error;

  EXPECT_EQ(film.width, 640);
  EXPECT_EQ(film.height, 480);
  double seconds = film.frames.size() / 24.0;
  EXPECT_GE(seconds, 15);
  EXPECT_LE(seconds, 30);
  ASSERT_GT(film.rate, 0);
  double soundSeconds = static_cast<double>(film.samples) / film.rate;
  EXPECT_NEAR(soundSeconds, seconds, 0.5);
  // Music throughout, loud enough to hear, nearly never at the limit.
  double rms = std::sqrt(film.sumSquares / std::max<uint64_t>(1, film.samples)) / 32768;
  EXPECT_GT(rms, 0.05);
  EXPECT_LT(film.clipped, film.samples / 10000 + 1);

  // In from black and out to black.
  ASSERT_GT(film.frames.size(), 24u * 15);
  EXPECT_LT(film.frames.front().Brightness(), 8);
  EXPECT_LT(film.frames.back().Brightness(), 8);
  // In the middle of each of the first four scenes a lit picture, and no
  // two of them alike (a night-blue title, the green felt, the wooden
  // table, the characters' stage).
  std::vector<Colour> middles;
  for (double at : {0.18, 0.39, 0.59, 0.79})
    middles.push_back(film.frames[static_cast<size_t>(at * film.frames.size())]);
  for (size_t i = 0; i < middles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GT(middles[i].Brightness(), 25);
    for (size_t j = i + 1; j < middles.size(); ++j) EXPECT_GT(Distance(middles[i], middles[j]), 30);
  }
  EXPECT_GT(middles[1].g, middles[1].r);  // the felt is green
  EXPECT_GT(middles[2].r, middles[2].b);  // the table is wood
}

}  // namespace
