/*
 * Keeps one session pointer for every caller, null until set; replacing it deletes nothing.
 */
#include "games/tricks/TrickNetwork.h"

namespace {
TrickNetwork* gSession = nullptr;
}

TrickNetwork* TrickNetworkSession() { return gSession; }
void SetTrickNetwork(TrickNetwork* session) { gSession = session; }
