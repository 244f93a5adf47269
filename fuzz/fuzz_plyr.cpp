// Computer character definitions (PLYR resources): any bytes as a
// character's definition and as its accessory's, then the figure every
// layout and room would show, its fidget choice and the accessory's
// placement. Counts come out inside the tables they index.
#include <cstdint>

#include "engine/Random.h"
#include "shell/RoomNumbers.h"
#include "shell/players/CharacterHabits.h"
#include "shell/players/Plyr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PlyrDefinition definition;
  if (ReadPlyrDefinition(data, size, definition)) {
    if (definition.normalFidgetCount < 0 || definition.normalFidgetCount > kMaxFidgets ||
        definition.largeFidgetCount < 0 || definition.largeFidgetCount > kMaxFidgets)
      __builtin_trap();
    Random random;
    random.Seed(static_cast<uint32_t>(size));
    for (int32_t flags = 0; flags < 8; ++flags) {
      for (int32_t room : {kRoomHearts, kRoomWar}) {
        CharacterFigure figure = FigureOf(definition, flags, room);
        for (int32_t i = 0; i < 4; ++i) ChooseFidget(figure, flags, random);
      }
    }
  }
  for (FigureLayout layout : {FigureLayout::Normal, FigureLayout::Mirrored, FigureLayout::Large}) {
    AccessoryPlacement placement;
    ReadAccessoryPlacement(data, size, layout, placement);
  }
  return 0;
}
