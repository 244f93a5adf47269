// Every resource a room loads must be one the resource builder made: each
// room of the room table is entered and run for a while, and the resource
// cache is then searched for resources that were asked for but found
// nowhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/List.h"
#include "engine/Resource.h"
#include "shell/RoomTable.h"
#include "tests/shell/ShellWorld.h"

namespace {

class ResourceCoverage : public shelltest::ShellWorld {
 protected:
  // Resources in the cache without data, as "type/number".
  std::vector<std::string> Missing() {
    std::vector<std::string> missing;
    List& cache = app->resourceManager->Cache();
    cached = 0;
    for (Object* item = cache.First(); item; item = cache.Next()) {
      auto* node = static_cast<ResourceNode*>(item);
      ++cached;
      if (!node->resource || !node->resource->GetData() || node->resource->GetSize() <= 0)
        missing.push_back(std::to_string(node->type) + "/" + std::to_string(node->number));
    }
    return missing;
  }
  int cached = 0;
};

TEST_F(ResourceCoverage, EveryRoomFindsEveryResourceItAsksFor) {
  for (const RoomInfo& room : kRoomTable) {
    if (room.number == kRoomEnd) continue;   // it ends the run; checked last
    game->RequestRoom(room.number);
    Frames(40);
    EXPECT_EQ(Missing(), std::vector<std::string>()) << "room " << room.number << " " << room.name;
    // Every room shows at least its backdrop.
    EXPECT_GT(cached, 0) << "room " << room.number << " " << room.name;
  }
  game->RequestRoom(kRoomEnd);
  Frames(40);
  EXPECT_EQ(Missing(), std::vector<std::string>()) << "the end room";
}

}  // namespace
