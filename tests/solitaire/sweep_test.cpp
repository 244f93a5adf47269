// A sweep over every solitaire game of the game table, played as a player
// would through the headless backend's mouse: stock clicks, drags onto
// piles that take the card (and some onto piles that do not), right-clicks,
// clicks on cards and on the table's buttons and dialogs, and undo. After
// every action the table is checked:
//  - no card lies in two piles, and the pile a card names holds it;
//  - the foundation count equals the cards on the foundations (the games
//    that keep a score in it excepted);
//  - undoing everything gives back the table of the last fresh history;
//  - save, open and save again write the same record, and the open table
//    holds the same cards where they were.
//
// The suite plays a short seeded sample of every game. A big run by hand:
//   VARDEK_SWEEP_SEEDS=5 VARDEK_SWEEP_ACTIONS=500 bin/test_solitaire --gtest_filter='Sweep*'
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/SolitaireGameTable.h"
#include "engine/controls/kivButton.h"
#include "engine/kiv/kivPlane.h"
#include "engine/kiv/kivRoom.h"
#include "solitaire/SolButtons.h"
#include "solitaire/SolGameTable.h"
#include "solitaire/SolSaveRecord.h"
#include "tests/solitaire/table_games_world.h"

namespace {

// The games whose foundation count is a score of their own rather than
// the number of cards on their foundations: Betsy Ross leaves out the
// four foundation cards it deals, Euchre counts the player's points,
// Clock counts the cards it takes off.
const std::set<int32_t> kOwnCount = {133, 135, 145};
// Fortress keeps the base rank its first foundation card chose when that
// card is undone: the rank is left out of its table's text.
const std::set<int32_t> kUndoKeepsBaseRank = {112};

int32_t EnvNumber(const char* name, int32_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  const int32_t n = std::atoi(text);
  return n > 0 ? n : fallback;
}

uint32_t gSeed = 1;
void SeededShuffle(Solitaire_Deck& deck) { deck.ShuffleWithSeed(gSeed); }

std::vector<int32_t> BuiltGames() {
  std::vector<int32_t> numbers;
  for (const auto& entry : kSolitaireGameTable) {
    const SolGameInfo* info = FindSolGame(entry.number);
    if (info != nullptr && info->make != nullptr) numbers.push_back(entry.number);
  }
  return numbers;
}

class Sweep : public tabletest::TableGameWorld, public ::testing::WithParamInterface<int32_t> {
 protected:
  Sweep() : TableGameWorld(GetParam()) {}
  void SetUp() override {
    TableGameWorld::SetUp();
    Solitaire_Game::SetShuffleHook(&SeededShuffle);
  }

  std::string Name() const { return FindSolGame(number)->name; }
  uint32_t Pick(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(rng() % n); }

  // Every face-up card on the table.
  std::vector<SolCard*> FaceUpCards() const {
    std::vector<SolCard*> cards;
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      SolHand* pile = P(i);
      for (int32_t j = 0; j < pile->Size(); ++j) {
        SolCard* card = pile->CardAt(j);
        if (card->IsFaceUp() && card->IsShown()) cards.push_back(card);
      }
    }
    return cards;
  }
  // The shown, enabled buttons of the shown planes (a modal plane's alone
  // while one is up); the table's Undo and Resign are left to the sweep.
  std::vector<kivButton*> Buttons() const {
    std::vector<kivButton*> buttons;
    kivRoom* room = game->GetRoom();
    if (room == nullptr) return buttons;
    for (int32_t i = 0; i < room->PlaneCount(); ++i) {
      kivPlane* plane = room->GetPlane(i);
      if (plane == nullptr || !plane->IsShown()) continue;
      if (room->GetModalPlane() != nullptr && plane != room->GetModalPlane()) continue;
      const kivList& features = plane->Features();
      for (int32_t j = 0; j < features.Size(); ++j) {
        auto* button = dynamic_cast<kivButton*>(static_cast<kivFeature*>(features.At(j)));
        if (button == nullptr || !button->IsShown() || !button->IsEnabled()) continue;
        if (dynamic_cast<SolUndoButton*>(button) != nullptr) continue;
        if (dynamic_cast<SolResignButton*>(button) != nullptr) continue;
        buttons.push_back(button);
      }
    }
    return buttons;
  }
  bool DialogUp() const {
    kivRoom* room = game->GetRoom();
    if (room == nullptr) return false;
    if (room->GetModalPlane() != nullptr) return true;
    for (int32_t i = 1; i < room->PlaneCount(); ++i) {
      kivPlane* plane = room->GetPlane(i);
      if (plane != nullptr && plane->IsShown() && plane != room->GetPlane(0)) {
        const kivList& features = plane->Features();
        for (int32_t j = 0; j < features.Size(); ++j) {
          if (dynamic_cast<kivButton*>(static_cast<kivFeature*>(features.At(j))) != nullptr)
            return true;
        }
      }
    }
    return false;
  }
  void ClickButton(kivButton* button) {
    kivPlane* plane = button->GetPlane();
    const plat::Rect r = button->GetRect();
    const int32_t x = plane->left + (r.left + r.right) / 2;
    const int32_t y = plane->top + (r.top + r.bottom) / 2;
    Send(plat::MsgKind::MouseMove, x, y, 0);
    Send(plat::MsgKind::LButtonDown, x, y, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, x, y, 0);
    RunUntilIdle(600);
  }
  void ClickCard(SolCard* card) {
    Send(plat::MsgKind::LButtonDown, card->GetX() + 10, card->GetY() + 5, plat::kModLeftButton);
    Send(plat::MsgKind::LButtonUp, card->GetX() + 10, card->GetY() + 5, 0);
    RunUntilIdle(600);
  }

  // One player action, described in `what`; true when it was an undo.
  bool Act(std::string& what) {
    if (DialogUp() && Pick(4) != 0) {
      std::vector<kivButton*> buttons = Buttons();
      if (!buttons.empty()) {
        what = "dialog button";
        ClickButton(buttons[Pick(static_cast<uint32_t>(buttons.size()))]);
        return false;
      }
    }
    const uint32_t roll = Pick(100);
    Stock* stock = G()->stock;
    if (roll < 22 && stock != nullptr && stock->IsShown()) {
      what = "stock";
      ClickStock();
      return false;
    }
    std::vector<SolCard*> cards = FaceUpCards();
    if (roll < 60 && !cards.empty()) {
      // A drag: most often onto a pile that takes the card.
      std::vector<std::pair<SolCard*, SolHand*>> fits;
      for (SolCard* card : cards) {
        for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
          if (P(i) != card->GetPile() && P(i)->CanAccept(card)) fits.emplace_back(card, P(i));
        }
      }
      SolCard* card = cards[Pick(static_cast<uint32_t>(cards.size()))];
      SolHand* to = P(static_cast<int32_t>(Pick(static_cast<uint32_t>(G()->GetPileCount()))));
      if (!fits.empty() && Pick(5) != 0) {
        const auto& fit = fits[Pick(static_cast<uint32_t>(fits.size()))];
        card = fit.first;
        to = fit.second;
      }
      what = "drag " + std::to_string(card->GetCode()) + " to pile " +
             std::to_string(to->GetNumber());
      DragToPile(card, to);
      return false;
    }
    if (roll < 72 && !cards.empty()) {
      SolCard* card = cards[Pick(static_cast<uint32_t>(cards.size()))];
      what = "right-click " + std::to_string(card->GetCode());
      RightClick(card);
      return false;
    }
    if (roll < 86 && !cards.empty()) {
      SolCard* card = cards[Pick(static_cast<uint32_t>(cards.size()))];
      what = "click " + std::to_string(card->GetCode());
      ClickCard(card);
      return false;
    }
    if (roll < 93) {
      std::vector<kivButton*> buttons = Buttons();
      if (!buttons.empty()) {
        what = "button";
        ClickButton(buttons[Pick(static_cast<uint32_t>(buttons.size()))]);
        return false;
      }
    }
    what = "undo";
    Undo();
    return true;
  }

  // The table as text: every pile's cards with their faces (and a
  // foundation's base rank), the cards off the piles in deck order, the
  // stock's count and the foundation count.
  std::string Table(bool withCounts) const {
    std::string out;
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      SolHand* pile = P(i);
      out += std::to_string(i) + ":";
      for (int32_t j = 0; j < pile->Size(); ++j) {
        SolCard* card = pile->CardAt(j);
        out += (card->IsFaceUp() ? "+" : "-") + std::to_string(card->GetCode());
      }
      if (pile->GetKind() == SolHand::kFoundation && kUndoKeepsBaseRank.count(number) == 0)
        out += " b" + std::to_string(pile->baseRank);
      out += "\n";
    }
    out += "off:";
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* card = G()->deck->SolCardAt(i);
      if (card->GetPile() == nullptr) out += " " + std::to_string(card->GetCode());
    }
    if (withCounts) {
      out += "\nstock " + std::to_string(G()->stock != nullptr ? G()->stock->GetCount() : -1);
      out += " foundations " + std::to_string(G()->foundationCount);
    }
    return out;
  }

  std::string Spots() const {
    std::string out;
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      out += std::to_string(i) + ":" + std::to_string(P(i)->GetNextX()) + "," +
             std::to_string(P(i)->GetNextY()) + " ";
    }
    return out;
  }

  // The record without its time (which goes on between two saves).
  std::vector<uint8_t> Timeless(std::vector<uint8_t> record) const {
    const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(number);
    if (layout == nullptr) return record;
    const size_t at = layout->commonOffset + SolSaveRecord::kElapsedAt;
    for (size_t i = at; i < at + 4 && i < record.size(); ++i) record[i] = 0;
    return record;
  }

  // What a byte of the record holds.
  std::string Place(size_t at) const {
    const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(number);
    if (layout == nullptr) return "?";
    for (const auto& group : layout->groups) {
      const size_t end = group.offset + static_cast<size_t>(group.pileCount * group.bytesPerPile);
      if (at >= group.offset && at < end) {
        const size_t i = at - group.offset;
        return "pile " + std::to_string(group.firstPile + static_cast<int32_t>(i) / group.bytesPerPile) +
               " card " + std::to_string(static_cast<int32_t>(i) % group.bytesPerPile);
      }
    }
    if (at >= layout->commonOffset) return "common +" + std::to_string(at - layout->commonOffset);
    if (at >= layout->spotsOffset) {
      const int32_t i = static_cast<int32_t>(at - layout->spotsOffset) / 4;
      return i < layout->spotPiles ? "next x of pile " + std::to_string(i)
                                   : "next y of pile " + std::to_string(i - layout->spotPiles);
    }
    return "own";
  }

  std::string Card(size_t at) const {
    const SolSaveRecord::Layout* layout = SolSaveRecord::FindLayout(number);
    if (layout == nullptr || at < layout->commonOffset) return "";
    const size_t i = at - layout->commonOffset;
    size_t index = 999;
    if (i >= SolSaveRecord::kShownAt && i < SolSaveRecord::kFaceUpAt) index = i - SolSaveRecord::kShownAt;
    if (i >= SolSaveRecord::kFaceUpAt && i < SolSaveRecord::kPositionsAt) index = i - SolSaveRecord::kFaceUpAt;
    if (index >= static_cast<size_t>(G()->deck->Size())) return "";
    SolCard* card = G()->deck->SolCardAt(static_cast<int32_t>(index));
    return " card " + std::to_string(card->GetCode()) + " pile " +
           std::to_string(card->GetPile() != nullptr ? card->GetPile()->GetNumber() : -1) + " at " +
           std::to_string(card->GetX()) + "," + std::to_string(card->GetY()) + " index " +
           std::to_string(card->GetPile() != nullptr ? card->GetPile()->IndexOf(card) : -1) + " of " +
           std::to_string(card->GetPile() != nullptr ? card->GetPile()->Size() : -1) + " kind " +
           std::to_string(card->GetPile() != nullptr ? card->GetPile()->GetKind() : -1) + " stack " +
           std::to_string(card->GetPile() != nullptr && card->GetPile()->GetStackView() != nullptr);
  }

  // The checks after an action; false (with a failure) when one fails.
  bool CheckCards(const std::string& where) {
    std::set<SolCard*> seen;
    int32_t onFoundations = 0;
    for (int32_t i = 0; i < G()->GetPileCount(); ++i) {
      SolHand* pile = P(i);
      for (int32_t j = 0; j < pile->Size(); ++j) {
        SolCard* card = pile->CardAt(j);
        if (!seen.insert(card).second) {
          ADD_FAILURE() << where << ": card " << card->GetCode() << " lies twice (pile " << i
                        << ")\n" << Table(true);
          return false;
        }
        if (card->GetPile() != pile) {
          ADD_FAILURE() << where << ": card " << card->GetCode() << " in pile " << i
                        << " names another pile\n" << Table(true);
          return false;
        }
      }
      if (pile->GetKind() == SolHand::kFoundation) onFoundations += pile->Size();
    }
    int32_t off = 0;
    for (int32_t i = 0; i < G()->deck->Size(); ++i) {
      SolCard* card = G()->deck->SolCardAt(i);
      if (card->GetPile() == nullptr) {
        ++off;
      } else if (seen.count(card) == 0) {
        ADD_FAILURE() << where << ": card " << card->GetCode()
                      << " names a pile that does not hold it\n" << Table(true);
        return false;
      }
    }
    if (G()->stock != nullptr && G()->stock->GetCount() > off) {
      ADD_FAILURE() << where << ": the stock counts " << G()->stock->GetCount() << " cards but "
                    << off << " are off the piles\n" << Table(true);
      return false;
    }
    if (kOwnCount.count(number) == 0 && G()->foundationCount != onFoundations) {
      ADD_FAILURE() << where << ": foundation count " << G()->foundationCount << " but "
                    << onFoundations << " cards on the foundations\n" << Table(true);
      return false;
    }
    return true;
  }

  // Every move undone: the table of the last fresh history comes back.
  bool CheckUndoAll(const std::string& where, const std::string& baseline) {
    for (int32_t i = 0; i < 3000 && G()->deck->moveCounter > 0; ++i) Undo();
    if (G()->deck->moveCounter != 0) {
      ADD_FAILURE() << where << ": undo stops at move " << G()->deck->moveCounter;
      return false;
    }
    const std::string now = Table(true);
    if (now != baseline) {
      ADD_FAILURE() << where << ": everything undone differs from the fresh table\nnow:\n"
                    << now << "\nthen:\n" << baseline << Done();
      return false;
    }
    return CheckCards(where + ", all undone");
  }

  // Save, open, save: the same record, the same cards where they were.
  bool CheckSaveOpenSave(const std::string& where) {
    if (G()->SaveRefusal() != nullptr || G()->cardInMotion) return true;
    const std::string before = Table(false);
    const std::string spotsBefore = Spots();
    Room()->SaveGameState();
    const std::vector<uint8_t> first(G()->GetSaveRecord(),
                                     G()->GetSaveRecord() + G()->GetSaveRecordSize());
    Room()->RestoreGameState();
    RunUntilIdle(600);
    if (Table(false) != before) {
      ADD_FAILURE() << where << ": the opened table differs\nopened:\n" << Table(false)
                    << "\nsaved:\n" << before;
      return false;
    }
    Room()->SaveGameState();
    const std::vector<uint8_t> second(G()->GetSaveRecord(),
                                      G()->GetSaveRecord() + G()->GetSaveRecordSize());
    if (Timeless(first) != Timeless(second)) {
      size_t at = 0;
      while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
      ADD_FAILURE() << where << ": the second save differs from byte " << at << " ("
                    << Place(at) << "): " << int(first[at]) << " then " << int(second[at]) << Card(at)
                    << "\nspots before:\n" << spotsBefore << "\nafter:\n" << Spots() << "\n"
                    << Table(true) << Done();
      return false;
    }
    return CheckCards(where + ", opened");
  }

  // One seed: `actions` actions with the checks, a save in the middle and
  // everything undone at the end.
  void Play(uint32_t seed, int32_t actions) {
    gSeed = seed;
    rng.seed(seed * 131u + static_cast<uint32_t>(number));
    Redeal();
    const bool undo = solgame::HasUndo(number);
    std::string baseline = Table(true);
    bool baselineKnown = true;
    int32_t moves = 0;
    for (int32_t a = 0; a < actions; ++a) {
      std::string what;
      const bool undid = Act(what);
      done.push_back(what + " -> moves " + std::to_string(G()->deck->moveCounter));
      const std::string where = Name() + " seed " +
                                std::to_string(seed) + " action " + std::to_string(a) + " (" +
                                what + ")";
      if (!CheckCards(where)) return;
      const int32_t counter = G()->deck->moveCounter;
      if (undid && counter == 0 && undo && baselineKnown && !G()->gameOver &&
          Table(true) != baseline) {
        ADD_FAILURE() << where << ": the last undo gives another table than the fresh one\nnow:\n"
                      << Table(true) << "\nthen:\n" << baseline << Done();
        return;
      }
      if (!undid && counter == 0) {
        baseline = Table(true);
        baselineKnown = true;
        done.clear();
      } else if (!undid && counter < moves) {
        baselineKnown = false;  // the history was cleared mid-action
      }
      moves = counter;
      if (a == actions / 2 && !G()->gameOver) {
        if (!CheckSaveOpenSave(where)) return;
        baseline = Table(true);
        baselineKnown = G()->deck->moveCounter == 0;
        moves = G()->deck->moveCounter;
      }
      if (G()->gameOver) {
        RunUntilStandings(600);
        Redeal();
        baseline = Table(true);
        baselineKnown = true;
        moves = 0;
      }
    }
    const std::string end = Name() + " seed " + std::to_string(seed);
    if (undo && baselineKnown && !G()->gameOver && !CheckUndoAll(end, baseline)) return;
    CheckSaveOpenSave(end);
  }

  // The actions since the last fresh table, for a failure's message.
  std::string Done() const {
    std::string out = "\nactions:";
    for (const std::string& what : done) out += "\n  " + what;
    return out;
  }

  std::mt19937 rng;
  std::vector<std::string> done;
};

TEST_P(Sweep, RandomPlayKeepsEveryCardAndUndoSaveAndOpenHold) {
  EnterAndDeal();
  const int32_t seeds = EnvNumber("VARDEK_SWEEP_SEEDS", 1);
  const int32_t actions = EnvNumber("VARDEK_SWEEP_ACTIONS", 30);
  for (int32_t seed = 1; seed <= seeds && !HasFailure(); ++seed) {
    Play(static_cast<uint32_t>(seed), actions);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, Sweep, ::testing::ValuesIn(BuiltGames()),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           const SolGameInfo* game = FindSolGame(info.param);
                           return std::string(game->className);
                         });

}  // namespace
