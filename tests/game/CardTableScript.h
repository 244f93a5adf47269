// What the whole-program runs at a trick table share: a deadline past which
// the run gives up, the window closed a while after the game's end, the
// winners' animation clicked away, a standings dialog answered with Enter,
// a card played with the mouse, a word of the table's game block in the
// stored profile, and the resources the run missed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/ByteReader.h"
#include "engine/List.h"
#include "engine/Resource.h"
#include "engine/ResourceManager.h"
#include "games/tricks/TrickCardActor.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/UserProfile.h"
#include "tests/game/GameRun.h"
#include "tests/game/ScriptedGame.h"

namespace gametest {

// What a run at a card table keeps of its course for the test to check;
// each table's watch adds its own figures.
struct TableWatch {
  uint64_t nextAction = 0;  // the user acts again from then on
  bool entered = false, gameOver = false, timedOut = false;
  uint64_t quitAt = 0;  // when the window closes, once the game is over
  int32_t plays = 0, drags = 0, hands = 0;
};

// A Game that plays the user's seat at the trick table `TableGame` (up
// while `Find` returns it): past `deadline` it gives up and quits, it
// closes the window once `quitAt` has come, and while the game is not over
// Act makes the user's next move whenever the last one's time is past.
template <class TableGame, TableGame* (*Find)()>
class CardTableScript : public Game {
 public:
  CardTableScript(TableWatch& watch, uint64_t deadline) : watch(watch), deadline(deadline) {}

  bool DoFrame() override {
    const bool worked = Game::DoFrame();
    plat::HeadlessBackend* b = RunBackend();
    if (!worked || !b) return worked;
    const uint64_t now = b->Clock();
    if (now > deadline && !watch.timedOut) {
      watch.timedOut = true;
      RequestQuit(1);
    }
    if (watch.quitAt && now >= watch.quitAt) {
      watch.quitAt = 0;
      BeforeClose();
      plat::Message close;
      close.kind = plat::MsgKind::Close;
      b->QueueAt(now + 10, close);
    }
    TableGame* g = Find();
    if (!g || now < watch.nextAction) return worked;
    watch.entered = true;
    if (!watch.gameOver) Act(*g, *b, now);
    return worked;
  }

 protected:
  static constexpr uint64_t kActionGap = 250;

  virtual void Act(TableGame& g, plat::HeadlessBackend& b, uint64_t now) = 0;
  // Just before the window is closed at the run's end.
  virtual void BeforeClose() {}

  // Answers the standings dialog shown with Enter, as the end of a hand.
  void AnswerStandings(plat::HeadlessBackend& b, uint64_t now) {
    ++watch.hands;
    b.QueueKey(now + 50, plat::VK_RETURN, 13);
    watch.nextAction = now + 1000;
  }
  // Clicks the winners' animation away; false when none runs.
  bool ClickAwayWinAnimation(plat::HeadlessBackend& b, uint64_t now) {
    BoardRoom* room = CurrentBoardRoom();
    if (!room || !room->winAnimation || !room->winAnimation->IsRunning()) return false;
    b.QueueClick(now + 50, 600, 470);
    watch.nextAction = now + 1000;
    return true;
  }
  // Plays the card `actor` shows with the mouse, at a point 30 pixels down
  // and `in` pixels into it: a right click, or with `drag` a drag that takes
  // its corner to (300, centreY) in the table's middle.
  void PlayCard(plat::HeadlessBackend& b, uint64_t now, TrickCard& actor, int32_t in,
                int32_t centreY, bool drag) {
    const int32_t x = actor.GetX() + in, y = actor.GetY() + 30;
    if (drag) {
      QueueDrag(b, now, x, y, 300 - actor.GetX() + x, centreY - actor.GetY() + y);
      ++watch.drags;
    } else {
      b.QueueClick(now + 20, x, y, true);
    }
    ++watch.plays;
    watch.nextAction = now + kActionGap;
  }

  TableWatch& watch;

 private:
  uint64_t deadline;
};

// The pictures and sounds the run asked for that the archive lacks (the
// characters' lines, in their own archive, which the test folder does not
// hold, are left out).
inline std::vector<std::string> MissingResources() {
  std::vector<std::string> missing;
  if (!gApplication || !gApplication->resourceManager) return missing;
  List& cache = gApplication->resourceManager->Cache();
  for (Object* item = cache.First(); item; item = cache.Next()) {
    auto* node = static_cast<ResourceNode*>(item);
    if (node->type == kResourceSync) continue;
    if (!node->resource || !node->resource->GetData() || node->resource->GetSize() <= 0)
      missing.push_back(std::to_string(node->type) + "/" + std::to_string(node->number));
  }
  return missing;
}

// The 32-bit word at `offset` of game `room`'s block in the profile file's
// bytes.
inline int32_t StoredGameWord(const std::string& bytes, int32_t room, size_t offset) {
  ByteReader r(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  r.Seek(UserProfile::kGameBlockOffset + UserProfile::kGameBlockSize * room + offset);
  uint32_t v = 0;
  r.ReadU32(v);
  return static_cast<int32_t>(v);
}

}  // namespace gametest
