// The base of the family table games' players: the seat's character
// (a person, a computer character or an empty seat), owned by the player.
//
// Main thread only.
#pragma once

#include <memory>

#include "engine/kiv/kivObject.h"
#include "shell/players/BoardCharacter.h"

class MyCardPlayer : public kivObject {
 public:
  MyCardPlayer() = default;
  ~MyCardPlayer() override = default;

  bool IsPerson() const { return character && character->IsPerson(); }

  std::unique_ptr<BoardCharacter> character;
};
