#include "solitaire/SolitaireRooms.h"

void InstallSolitaireRooms() {
  // The solitaire room makers are installed here as the rooms are built.
}
