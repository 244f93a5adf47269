// The pictures of the help's solitaire pages: the opening layout of every
// game the program can deal, rendered by the program itself. The real
// game runs on the headless backend with the built resources, every
// playable game of the game table dealt in turn in the one solitaire room
// from a fixed shuffle, and each settled table is written as
// help/solitaire-<name>.png in the data folder; then the Gin Rummy table
// just dealt, as help/gin-table.png.
#pragma once
#include <string>

namespace helpgen {

// False (with a message on stderr) when a game does not finish its deal or
// a picture cannot be written.
bool WriteLayoutPictures(const std::string& dataFolder);

}  // namespace helpgen
