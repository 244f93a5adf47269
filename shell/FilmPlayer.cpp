/*
 * Opening calls the factory installed last, so one must be set beforehand.
 */
#include "shell/FilmPlayer.h"

namespace {
FilmPlayerFactory gFactory = nullptr;
}  // namespace

void SetFilmPlayerFactory(FilmPlayerFactory factory) { gFactory = factory; }

std::unique_ptr<FilmPlayer> OpenFilmDevice() { return gFactory ? gFactory() : nullptr; }
