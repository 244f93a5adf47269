// The pictures of the help's solitaire pages: the opening layout of every
// game the program can deal, rendered by the program itself. The real
// game runs on the headless backend with the built resources, every
// playable game of the game table dealt in turn in the one solitaire room
// from a fixed shuffle, and each settled table is written as
// help/solitaire-<name>.png in the data folder; then the War table, the
// Gin Rummy table just dealt (help/gin-table.png), the other card and tile
// tables and the lobbies, each room the program builds entered in turn.
// Every deck and shuffler starts from one fixed seed, so the pictures are
// the same on every run.
#pragma once
#include <string>

namespace helpgen {

// False (with a message on stderr) when a game does not finish its deal or
// a picture cannot be written.
bool WriteLayoutPictures(const std::string& dataFolder);

}  // namespace helpgen
