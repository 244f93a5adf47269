// The network options of the command line, so that a script can start two
// copies of the program that play each other:
//   -netHost GAME PEOPLE[:PORT]   host GAME for PEOPLE players (2-8)
//   -netJoin HOST[:PORT]          join the game hosted at HOST
// The port is 47624 when not given. A game name may hold blanks ("Gin
// Rummy"): it runs up to the word that gives the number of people.
#pragma once
#include <string>

#include "platform/netlib/NetLibrary.h"

namespace plat {

enum class NetOptionResult { None, Chosen, Invalid };

// Fills `out` (role, game, people, address, port) from the first network
// option of `commandLine`. Invalid (with `error` saying why) when the
// option is there but cannot be read.
NetOptionResult ParseNetOptions(const std::string& commandLine, NetChoice& out,
                                std::string& error);

// The network options of a command line as they stand ("" when none), to
// hand on to the library.
std::string ExtractNetOptions(const std::string& commandLine);

}  // namespace plat
