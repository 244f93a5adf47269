// The intro film's pictures: five scenes on the beat of its music (two
// bars each, the last one bar and the closing chord's ring):
//   0 the title: four aces fly into a fan, "Vardek" grows in and shines;
//   1 solitaire: a Klondike deal flies out of the stock, the aces go home;
//   2 Mahjong: tiles drop into a small pyramid, a matching pair lifts away;
//   3 the ten characters pop up in two rows with their names, blinking
//     and saying hello;
//   4 the title again with a burst of sparkles, fading to black.
// Scenes cross-fade into each other. Everything is drawn from the game's
// own art (card faces and backs, tiles, the characters' figures, the felt
// and wood tables) prepared once; a frame only lays the pieces out.
//
// The moments things land are functions here, so the sound effects the
// film recipe mixes into the music fall on the pictures' beats.
#pragma once
#include <cairo.h>

#include <memory>
#include <vector>

namespace resgen::film {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kScenes = 5;

// When the scenes start: scene s at bar 2 s, the film's end after the
// last scene's bar and the ring of the closing chord.
struct Timeline {
  double bar = 2.3;    // seconds
  double ring = 1.6;   // after the last bar
  double SceneStart(int scene) const { return 2 * bar * scene; }
  double Length() const { return SceneStart(kScenes - 1) + bar + ring; }
};

// The sound effects of the film, at their moments (seconds from the start).
enum class Effect { CardLands, CardDealt, Shuffle, TileLands, PairLifts, Pop, Chime, Shine };
struct EffectAt {
  double at;
  Effect effect;
  int index;  // which card, tile or character
};
std::vector<EffectAt> Effects(const Timeline& timeline);

class FilmArt;

// Prepares the art (a second or so of drawing).
class FilmPictures {
 public:
  explicit FilmPictures(const Timeline& timeline);
  ~FilmPictures();
  FilmPictures(const FilmPictures&) = delete;
  FilmPictures& operator=(const FilmPictures&) = delete;

  // Draws the frame at `seconds` over the whole 640 x 480 target.
  void Draw(cairo_t* cr, double seconds) const;

 private:
  void DrawScene(cairo_t* cr, int scene, double t) const;

  Timeline timeline;
  std::unique_ptr<FilmArt> art;
};

}  // namespace resgen::film
