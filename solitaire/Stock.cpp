/*
 * Turns mouse clicks on the face-down stock into cards on the waste pile, and shows by its picture
 * how many cards are left. A left press arms the stock, and a release over it deals if CanDeal
 * agrees; Deal then takes cards from the deck of gSolTable. Reset goes the other way, clearing the
 * waste and pointing the deck back at the stock's cards. Both set the count first and then redraw
 * through UpdateImage, which places everything relative to the home spot. The spot must therefore
 * be set before the first redraw.
 */
#include "solitaire/Stock.h"

#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivEvent.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/SolTable.h"
#include "solitaire/Solitaire_Deck.h"

namespace {

struct StockSpot {
  int32_t game, x, y;
};

// The stock spots of the 35 games with a stock.
constexpr StockSpot kStockSpots[] = {
    {100, 77, 116},  {103, 484, 48},  {104, 72, 308},  {105, 43, 261},  {106, 87, 265},
    {107, 498, 98},  {108, 71, 284},  {115, 131, 282}, {116, 155, 298}, {120, 498, 98},
    {121, 434, 5},   {122, 51, 298},  {125, 535, 307}, {126, 69, 300},  {127, 248, 298},
    {130, 230, 320}, {131, 230, 340}, {132, 256, 10},  {133, 72, 173},  {134, 30, 200},
    {135, 100, 50},  {136, 43, 261},  {137, 15, 175},  {138, 15, 300},  {139, 13, 261},
    {140, 23, 261},  {141, 14, 261},  {142, 8, 261},   {143, 70, 250},  {144, 20, 235},
    {145, 253, 172}, {146, 260, 320}, {147, 260, 320}, {148, 260, 341}, {149, 60, 300},
};

// Pixels by which the thickness picture lies left of the home spot.
constexpr int32_t kThicknessOffset = 10;

}  // namespace

// For a game without an entry, x and y keep the caller's values.
bool GetStockSpot(int32_t game, int32_t& x, int32_t& y) {
  for (const StockSpot& spot : kStockSpots) {
    if (spot.game == game) {
      x = spot.x;
      y = spot.y;
      return true;
    }
  }
  return false;
}

Stock::Stock() = default;

Stock::~Stock() {
  if (thicknessView != nullptr) thicknessView->Hide();
  DeleteOwned(thicknessView);
}

// May run again: the press and deal flags are cleared, but the thickness view is made only once.
void Stock::Init() {
  kivProp::Init();
  pressed = 0;
  dealing = 0;
  if (thicknessView != nullptr) return;
  MakeOwned(thicknessView);
  thicknessView->SetView(SolHand::kStackLarge);
  thicknessView->SetPosition(homeX - kThicknessOffset, homeY);
  thicknessView->SetPriority(4);
  thicknessView->Init();
}

// The home is kept apart from the position because UpdateImage shifts the card; offsets taken from
// the home do not add up over redraws.
void Stock::SetHome(int32_t x, int32_t y) {
  SetPosition(x, y);
  homeX = x;
  homeY = y;
}

int32_t Stock::HandleEvent(kivEvent& event) {
  if (event.claimed) return 0;
  // Once pressed, the stock also takes events outside its area, so a release elsewhere still
  // disarms it without dealing.
  if (!HitTestEvent(event) && !pressed) return 0;
  if (event.type == kivEvent::kMouseDown) {
    if (event.modifiers & kivEvent::kRightButton) {
      event.claimed = 1;
    } else if ((event.modifiers & kivEvent::kLeftButton) && HitTestEvent(event)) {
      pressed = 1;
      event.claimed = 1;
    }
  } else if (event.type == kivEvent::kMouseUp) {
    const bool release = (event.modifiers & kivEvent::kLeftButton) && pressed;
    if (release && HitTestEvent(event) && CanDeal()) {
      SolTable* game = gSolTable;
      const int32_t number = game->GetGameNumber();
      // Counted before Deal, which runs CheckGameOver for these two games, so the count already
      // includes this click.
      if (number == solgame::kThreeTowers || number == solgame::kSumEleven) ++game->dealClicks;
      // Set only after CanDeal, which refuses while it is set; Deal clears it on each way out.
      dealing = 1;
      Deal();
    }
    pressed = 0;
    event.claimed = 1;
  }
  return event.claimed;
}

bool Stock::CanDeal() {
  SolTable* game = gSolTable;
  if (game == nullptr) return false;
  const int32_t number = game->GetGameNumber();
  if (number == solgame::kTerrace) {
    SolHand* pile = game->GetPile(11);
    if (pile == nullptr || pile->baseRank == 0) return false;
  }
  if (dealing || count == 0 || game->gameOver || game->cardInMotion) return false;
  return number != solgame::kCribSquare && number != solgame::kClock;
}

void Stock::Deal() {
  SolTable* game = gSolTable;
  SolHand* waste = game != nullptr ? game->GetWastePile() : nullptr;
  Solitaire_Deck* deck = game != nullptr ? game->deck : nullptr;
  // A full waste ends the deal before the count changes.
  if (waste == nullptr || deck == nullptr || waste->Size() >= waste->capacity) {
    dealing = 0;
    return;
  }
  const int32_t number = game->GetGameNumber();
  if (number != solgame::kSumEleven && number != solgame::kPickTwo)
    game->PlaySound(kSoundStockDeal);
  count -= drawCount;
  // A last draw may be short: 2 cards left with a draw count of 3 gives -1, stored as 0.
  if (count < 0) count = 0;
  int32_t skipped = 0;
  for (int32_t dealt = 0; dealt < drawCount && deck->GetNextCard() >= 0;) {
    auto* card = static_cast<SolCard*>(deck->DealTopCard());
    if (card == nullptr || card->GetPlaced()) {
      // Cards already placed do not count towards the draw. The limit of one deck's worth of skips
      // keeps the loop from running forever.
      if (++skipped >= deck->Size()) {
        dealing = 0;
        return;
      }
      continue;
    }
    if (waste == nullptr) break;  // the game gave up its waste pile
    waste->AddCard(card);
    // The game is asked for the pile of every card the click still deals
    // (games turn their waste pile per card); after the click's last card
    // it is not asked again.
    if (++dealt < drawCount) waste = game->GetWastePile();
  }
  // One advance for the whole click, however many cards it dealt.
  if (!game->spiderMove && !game->dealing) game->AdvanceMoveCounter();
  UpdateImage();
  dealing = 0;
  if (solgame::IsArcadeGame(number) && number >= solgame::kThreeTowers) {
    if (!game->countdownStarted) {
      game->countdownStarted = 1;
      game->StartCountdown();
    }
    if (number == solgame::kThreeTowers) game->runActive = 0;
    if (number == solgame::kThreeTowers || number == solgame::kSumEleven) game->CheckGameOver();
  }
  if (count == 0) {
    if (drawCount == 1) Hide();
    game->SetScriptState(SolScriptState::kIdle);
  }
}

void Stock::Reset() {
  SolTable* game = gSolTable;
  SolHand* waste = game != nullptr ? game->GetWastePile() : nullptr;
  if (waste == nullptr) return;
  const int32_t last = solgame::LastDeckIndex(game->GetGameNumber());
  const int32_t size = waste->Size();
  // The index is capped at the deck's last card: a stockSize of 24 with last 51 gives 24, while 60
  // would give 51.
  const int32_t index = game->stockSize < last ? game->stockSize : last;
  game->batchMove = 1;
  count = size;
  if (game->deck != nullptr) game->deck->SetNextCard(index);
  // Redrawn before the loop because it moves the stock, and the cards take its position.
  UpdateImage();
  for (int32_t i = 0; i < size; ++i) {
    SolCard* card = waste->CardAt(i);
    // Deal skips placed cards, so the mark must go before the card can be dealt again.
    card->SetPlaced(0);
    card->SetPosition(GetX(), GetY());
    card->PushHistory();
    card->SetOwner(-1);
    card->SetPile(nullptr);
    card->Hide();
  }
  // Emptied only after the loop, which reads the waste by index.
  waste->Empty();
  waste->ResetForDeal();
  waste->UpdateStackImage(-1);
  game->AdvanceMoveCounter();
  game->batchMove = 0;
}

void Stock::ShowThickness(int32_t view, int32_t dx, int32_t dy) {
  const int32_t x = homeX - kThicknessOffset;
  if (thicknessView != nullptr) {
    if (thicknessView->GetView() != view) thicknessView->SetView(view);
    thicknessView->SetPosition(x, homeY);
    thicknessView->SetPriority(1);
    thicknessView->Init();
    thicknessView->Show();
  }
  // With home (72, 308) and the large stack's offsets 11, 0, the picture stands at x 62 and the
  // card at (73, 308).
  SetPosition(x + dx, homeY + dy);
  Show();
}

// The steps are 11 or more, 6 to 10, 2 to 5, a single card without the thickness picture, and
// none, when the table is told.
void Stock::UpdateImage() {
  if (count > 10) {
    ShowThickness(SolHand::kStackLarge, 11, 0);
  } else if (count > 5) {
    ShowThickness(SolHand::kStackMedium, 9, 2);
  } else if (count > 1) {
    ShowThickness(SolHand::kStackSmall, 7, 4);
  } else if (count == 1) {
    SetPosition(homeX - kThicknessOffset + 7, homeY + 4);
    Show();
    if (thicknessView != nullptr) thicknessView->Hide();
  } else {
    if (thicknessView != nullptr) thicknessView->Hide();
    Hide();
    if (gSolTable != nullptr) gSolTable->StockEmptied();
  }
}
