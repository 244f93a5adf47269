/*
 * Plays ten-pin bowling with cards for one or more bowlers in turn; a pin is down once its pile
 * holds a card. CheckGameOver drives the play: when IsBallOver says so, EndBall works out the pins
 * with PinsThisBall, has Bowler::RecordBall score and draw them, and then leaves the rack for the
 * next ball, resets it, or passes to NextBowler. The piles and the stock are shared, while each
 * Bowler keeps its own frames and score sheet. BuildPiles has to run first, since it makes the
 * bowlers that NextBowler and ReadSaveRecord use without a test.
 */
#include "solitaire/games/Bowling.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "engine/DebugLog.h"
#include "engine/controls/OwnedFeature.h"
#include "engine/kiv/kivDue.h"
#include "engine/kiv/kivEvent.h"
#include "platform/Backend.h"
#include "shell/Game.h"
#include "shell/login/MultiPlayerDialog.h"
#include "shell/players/BoardCharacter.h"
#include "solitaire/SolCard.h"
#include "solitaire/SolHand.h"
#include "solitaire/Solitaire_Deck.h"
#include "solitaire/Stock.h"

namespace {

constexpr int32_t kStrike = 10;
constexpr int32_t kSheetX = 313;
constexpr int32_t kSheetY = 200;
constexpr int32_t kSheetPriority = 1;
constexpr int32_t kMarkFont = 21;
constexpr int32_t kNameFont = 12;
constexpr int32_t kNameLetters = 3;
constexpr int32_t kStockSize = 52;

uint32_t NowMs() { return plat::HasBackend() ? plat::Get().Milliseconds() : 0; }

// The player name of a bowler's seat: the person seated, else the
// character's name, else the signed-in player's.
std::string SeatName(const BoardCharacter& seat) {
  if (!seat.GetPersonName().empty()) return seat.GetPersonName();
  if (!seat.GetName().empty()) return seat.GetName();
  Game* shell = TheGame();
  return shell != nullptr ? shell->GetUserName() : std::string();
}

std::string Number(int32_t n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}

}  // namespace

// --- The name and the sheet ---------------------------------------------------------

int32_t BowlerName::HandleEvent(kivEvent& event) {
  if (event.claimed || event.type != kivEvent::kMouseDown || !HitTestEvent(event)) return 0;
  event.claimed = 1;
  OpenPlayersDialog();
  return 1;
}

BowlingScoreSheet::~BowlingScoreSheet() {
  DeleteMarks();
  if (name != nullptr) name->Hide();
  DeleteOwned(name);
}

void BowlingScoreSheet::Show() {
  kivView::Show();
  if (name != nullptr) name->Show();
}

void BowlingScoreSheet::Hide() {
  kivView::Hide();
  if (name != nullptr) name->Hide();
  for (kivText* mark : marks) {
    if (mark != nullptr) mark->Hide();
  }
}

void BowlingScoreSheet::ShowName(const std::string& player) {
  if (name == nullptr) {
    MakeOwned(name);
    name->SetFont(kNameFont);
    name->SetWidth(75);
    name->SetHeight(25);
    name->SetPriority(GetPriority() + 1);
    name->SetPosition(GetX() + 8, GetY() + 5);
    name->Init();
  }
  std::string letters = player.substr(0, kNameLetters);
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold in an accented name.
  for (char& c : letters) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  name->SetText(letters.c_str());
  name->Show();
}

void BowlingScoreSheet::DeleteMarks() {
  for (kivText*& mark : marks) {
    if (mark != nullptr) mark->Hide();
    DeleteOwned(mark);
  }
}

// Slots 3f and 3f + 1 hold the balls of frame f and 3f + 2 its total; the last frame needs 3f + 2
// for a third ball, so its total goes to slot 30. Place and size count only when the slot is first
// made; later calls just change the text.
kivText* BowlingScoreSheet::Text(int32_t slot, const char* text, int32_t x, int32_t y, int32_t w,
                                 int32_t h) {
  if (slot < 0 || slot >= kMarks) return nullptr;
  kivText*& mark = marks[static_cast<size_t>(slot)];
  if (mark == nullptr) {
    MakeOwned(mark);
    mark->SetFont(kMarkFont);
    mark->SetWidth(w);
    mark->SetHeight(h);
    mark->SetPriority(GetPriority() + 1);
    mark->SetPosition(x, y);
    mark->Init();
  }
  mark->SetText(text);
  if (IsShown()) mark->Show();
  return mark;
}

void BowlingScoreSheet::DrawMark(const std::array<BowlingFrame, 10>& frames, int32_t f, int32_t b,
                                 int32_t n) {
  if (f < 0 || f > Bowler::kLastFrame || b < 0 || b > 2) return;
  const BowlingFrame& frame = frames[static_cast<size_t>(f)];
  const bool tenth = f == Bowler::kLastFrame;
  int32_t sum = 0;
  for (int32_t i = 0; i <= b; ++i) sum += frame.pins[static_cast<size_t>(i)];
  std::string text;
  // On a fresh rack ten pins are a strike, otherwise they can only complete a spare. In the tenth,
  // 10, 3, 7 ends in a slash because the 7 clears what the 3 left, though the sum of all three is
  // 20.
  const bool freshRack = tenth && b > 0 &&
                         (frame.pins[static_cast<size_t>(b - 1)] == kStrike ||
                          (b == 2 && frame.pins[0] + frame.pins[1] == kStrike));
  if (b == 0 || freshRack) {
    text = n == kStrike ? "X" : Number(n);
  } else if (tenth && b == 2 && frame.pins[0] == kStrike &&
             frame.pins[1] + frame.pins[2] == kStrike) {
    text = "/";
  } else {
    text = sum == kStrike ? "/" : Number(n);
  }
  int32_t x = 0;
  if (tenth) {
    x = GetX() + 289 + 13 * b;
  } else {
    const bool strike = b == 0 && n == kStrike;
    // A strike goes in the right-hand box, where a second ball would stand. In frame index 2 a
    // first ball of 7 lands at 40 + 50 + 19 + 1 = 110 from the sheet's left edge, a strike at 40 +
    // 50 + 31 = 121.
    x = GetX() + 40 + 25 * f + (b == 0 && !strike ? 19 : 31);
    if (sum != kStrike) x += 1;
  }
  Text(3 * f + b, text.c_str(), x, GetY() + 17, 11, 12);
  DrawTotals(frames);
}

void BowlingScoreSheet::DrawTotals(const std::array<BowlingFrame, 10>& frames) {
  for (int32_t f = 0; f < Bowler::kFrames; ++f) {
    const BowlingFrame& frame = frames[static_cast<size_t>(f)];
    const int32_t slot = f == Bowler::kLastFrame ? 30 : 3 * f + 2;
    // An existing text means the total is already drawn, and a settled total does not change;
    // DeleteMarks frees the slots again.
    if (!frame.totalKnown || marks[static_cast<size_t>(slot)] != nullptr) continue;
    const int32_t offset = frame.total < 10 ? 12 : frame.total < 100 ? 6 : 4;
    const int32_t width = frame.total < 10 ? 11 : frame.total < 100 ? 22 : 33;
    Text(slot, Number(frame.total).c_str(), GetX() + 40 + 25 * f + 19 + offset, GetY() + 33, width,
         12);
  }
}

// --- The bowler ------------------------------------------------------------------------

Bowler::~Bowler() {
  if (sheet != nullptr) sheet->Hide();
  DeleteOwned(sheet);
}

void Bowler::Reset(BoardCharacter* seat) {
  frames.fill(BowlingFrame{});
  frameIndex = ballIndex = 0;
  if (sheet == nullptr) {
    MakeOwned(sheet);
    sheet->SetView(BowlingScoreSheet::kView);
    sheet->SetPriority(kSheetPriority);
    sheet->Init();
    sheet->SetPosition(kSheetX, kSheetY + sheet->GetHeight() * bowlerIndex);
  }
  if (seat != nullptr && seat->IsPerson()) {
    sheet->ShowName(SeatName(*seat));
    sheet->DeleteMarks();
    sheet->Show();
  } else {
    sheet->Hide();
  }
}

void Bowler::SetTotal(int32_t f, int32_t total) {
  frames[static_cast<size_t>(f)].total = total;
  frames[static_cast<size_t>(f)].totalKnown = true;
}

// Settles what this ball decides, oldest frame first, because each total builds on the one before.
// Strikes in frames 0 and 1 and then a 7 give frame 0 its 20 + 7 = 27; a 2 after that gives frame
// 1 27 + 10 + 9 = 46 and frame 2 46 + 9 = 55. A strike or spare in the current frame stays open
// until later balls, except after the third ball of the last frame.
void Bowler::UpdateTotals(int32_t f) {
  if (f < 0 || f > kLastFrame) return;
  const BowlingFrame& frame = frames[static_cast<size_t>(f)];
  auto at = [this](int32_t i) -> const BowlingFrame& { return frames[static_cast<size_t>(i)]; };
  const int32_t ball = frame.thrown[2] ? 2 : frame.thrown[1] ? 1 : 0;
  if (ball == 0 && f >= 2 && !at(f - 2).totalKnown && at(f - 2).IsStrike() && at(f - 1).IsStrike())
    SetTotal(f - 2, Total(f - 3) + 20 + frame.pins[0]);
  if (ball == 0 && f >= 1 && !at(f - 1).totalKnown && at(f - 1).IsSpare())
    SetTotal(f - 1, Total(f - 2) + 10 + frame.pins[0]);
  if (ball == 1 && f >= 1 && !at(f - 1).totalKnown && at(f - 1).IsStrike())
    SetTotal(f - 1, Total(f - 2) + 10 + frame.pins[0] + frame.pins[1]);
  const bool open = !frame.IsStrike() && !frame.IsSpare();
  if (ball == 2 || (ball == 1 && open))
    SetTotal(f, Total(f - 1) + frame.pins[0] + frame.pins[1] + frame.pins[2]);
}

void Bowler::RecordBall(int32_t pins) {
  if (frameIndex < 0 || frameIndex > kLastFrame || ballIndex < 0 || ballIndex > 2) return;
  BowlingFrame& frame = frames[static_cast<size_t>(frameIndex)];
  const bool second = ballIndex > 0 && frame.pins[static_cast<size_t>(ballIndex - 1)] == kStrike;
  if (pins == kStrike && (ballIndex == 0 || second) && gSolTable != nullptr)
    gSolTable->PlaySound(Bowling::kStrikeSound);
  // The ball is stored before UpdateTotals reads it, and the totals are settled before DrawMark
  // draws them.
  frame.thrown[static_cast<size_t>(ballIndex)] = 1;
  frame.pins[static_cast<size_t>(ballIndex)] = pins;
  UpdateTotals(frameIndex);
  if (sheet != nullptr) sheet->DrawMark(frames, frameIndex, ballIndex, pins);
}

// Goes back to the latest settled total that is not 0, so a game stopped halfway gives the score
// of the last frame settled.
int32_t Bowler::LastTotal() const {
  for (int32_t f = kLastFrame; f >= 0; --f) {
    if (frames[static_cast<size_t>(f)].totalKnown && frames[static_cast<size_t>(f)].total != 0)
      return frames[static_cast<size_t>(f)].total;
  }
  return 0;
}

// --- The game ------------------------------------------------------------------------------

Bowling::Bowling() : PileGame(kNumber, kRecordSize, kGameNumberByte) {
  Game* shell = TheGame();
  bowlerCount = shell != nullptr ? shell->CountSignedInPlayers() : 1;
  // SeatedBowlers reads bowlerCount as the number wanted, so it must be set first, here and
  // wherever the count changes.
  bowlerCount = SeatedBowlers();
}

Bowling::~Bowling() {
  if (marker != nullptr) marker->Hide();
  DeleteOwned(marker);
  for (auto& bowler : bowlers) bowler.reset();
}

// The bowlers who have a seat: at least one, at most the seats the table
// has characters for.
int32_t Bowling::SeatedBowlers() const {
  // Seats count from 0 without a gap: with 4 wanted and characters in seats 0 and 1 the answer is
  // 2.
  int32_t seats = 0;
  while (seats < kBowlers && GetPlayer(seats) != nullptr) ++seats;
  if (seats == 0) seats = 1;
  if (bowlerCount < 1) return 1;
  return bowlerCount < seats ? bowlerCount : seats;
}

void Bowling::ReadOptions() {
  LoadOptionByte();
  drawCount = 1;
  stockSize = kStockSize;
  twoCardWastePiles = OptionBit(0);
}

void Bowling::PlaceMarker() {
  Bowler* bowler = GetBowler(currentBowler);
  if (marker == nullptr || bowler == nullptr || bowler->sheet == nullptr) return;
  marker->SetPriority(bowler->sheet->GetPriority() + 1);
  marker->SetPosition(bowler->sheet->GetX(), bowler->sheet->GetY());
}

void Bowling::BuildPiles() {
  PileGame::BuildPiles();
  for (int32_t i = 0; i < kBowlers; ++i) {
    auto& bowler = bowlers[static_cast<size_t>(i)];
    if (bowler == nullptr) bowler = std::make_unique<Bowler>(i);
    bowler->Reset(i < bowlerCount ? GetPlayer(i) : nullptr);
  }
  currentBowler = 0;
  if (marker == nullptr) {
    MakeOwned(marker);
    marker->SetView(kMarkerView);
    marker->Init();
  }
  PlaceMarker();
  marker->Show();
}

SolHand* Bowling::GetWastePile() { return GetPile(kBall); }

void Bowling::BeforeDeal() { SkipDeal(); }

void Bowling::AfterDeal() { EndDealAndStartClock(); }

int32_t Bowling::FindFoundationFor(SolCard* card) {
  SolHand* on = card != nullptr ? card->GetPile() : nullptr;
  if (on == nullptr || on->GetNumber() < kBall || on->GetNumber() > kBall) return -1;
  // A pin whose bottom card has the card's rank is preferred; failing that, another pin that
  // accepts it will do.
  for (int32_t pin = 0; pin < kPins; ++pin) {
    SolCard* first = GetPile(pin)->CardAt(0);
    if (first != nullptr && first->GetRank() == card->GetRank() && GetPile(pin)->CanAccept(card))
      return pin;
  }
  return FirstAccepting(card, 0, kPins - 1);
}

int32_t Bowling::FindTableauFor(SolCard* card) {
  SolHand* on = card != nullptr ? card->GetPile() : nullptr;
  if (on == nullptr || on->GetNumber() != kBall) return -1;
  return FirstAccepting(card, kFirstWaste, kSecondWaste);
}

int32_t Bowling::PinsDown() const {
  int32_t n = 0;
  for (int32_t pin = 0; pin < kPins; ++pin) n += PileSize(pin) > 0 ? 1 : 0;
  return n;
}

bool Bowling::IsFull(int32_t index) const {
  SolHand* pile = GetPile(index);
  return pile != nullptr && pile->Size() >= pile->capacity;
}

bool Bowling::IsBallOver() const {
  Bowler* b = GetBowler(currentBowler);
  if (b == nullptr || b->frameIndex > Bowler::kLastFrame) return false;
  if (PinsDown() == kPins || IsFull(kSecondWaste)) return true;
  // A rack whose stock has run out with no ball left to place can go no
  // further: the ball ends there rather than waiting for a card.
  if (stock != nullptr && stock->GetCount() == 0 && PileSize(kBall) == 0) return true;
  // A full first waste ends a ball only if that ball began on a fresh rack; otherwise it may have
  // been filled by the ball before, and the second waste decides. In the tenth, after 10 and 4 the
  // third ball plays on even with the first waste full, whereas after 6 and 4 it started with an
  // empty one.
  if (!IsFull(kFirstWaste)) return false;
  const int32_t ball = b->ballIndex;
  if (ball == 0) return true;
  if (b->frameIndex < Bowler::kLastFrame) return false;
  const BowlingFrame& tenth = b->frames[Bowler::kLastFrame];
  if (ball == 1) return tenth.pins[0] == kStrike;
  return (tenth.pins[0] == kStrike && tenth.pins[1] == kStrike) ||
         (tenth.pins[0] < kStrike && tenth.pins[1] < kStrike);
}

// PinsDown counts the whole rack, so pins felled by an earlier ball on the same rack are taken
// off. A first ball of 6 and then 9 down make the second ball 3; in the tenth, 10, 4 and then 9
// down make the third 9 - 4 = 5. On a fresh rack nothing is taken off.
int32_t Bowling::PinsThisBall(int32_t ball) const {
  const int32_t n = PinsDown();
  Bowler* b = GetBowler(currentBowler);
  if (ball == 0 || b == nullptr || b->frameIndex > Bowler::kLastFrame) return n;
  const BowlingFrame& frame = b->frames[static_cast<size_t>(b->frameIndex)];
  const bool tenth = b->frameIndex == Bowler::kLastFrame;
  if (tenth && ball == 1 && frame.pins[0] == kStrike) return n;
  const int32_t two = frame.pins[0] + frame.pins[1];
  if (ball == 2 && (two == 10 || two == 20)) return n;
  if (tenth && ball == 2 && frame.pins[0] == kStrike) return n - frame.pins[1];
  return n - frame.pins[0];
}

// A finished ball is already scored, so its moves must not be undone: the cards' histories go and
// the Undo command is switched off.
void Bowling::ClearHistory() {
  if (deck == nullptr) return;
  deck->moveCounter = 0;
  for (int32_t i = 0; i < deck->Size(); ++i) {
    if (SolCard* card = deck->SolCardAt(i)) card->History().Clear();
  }
  EnableMenuItem(kUndoCommand, 0);
}

void Bowling::ResetRack() {
  ResetPilesForDeal();
  foundationCount = 0;  // no card is left on the pins
  GatherAndShuffle();
  PlaceStock();
  if (stock != nullptr) stock->UpdateImage();
}

// Ends the current bowler's frame; only that bowler's frameIndex moves on, so the bowlers stay in
// step by turns. With three bowlers the order is 0, 1, 2, 0.
void Bowling::NextBowler() {
  for (int32_t i = 0; i < bowlerCount; ++i) {
    const Bowler& b = *bowlers[static_cast<size_t>(i)];
    std::string line = "Bowler" + Number(i) + "'s Score: ";
    for (const BowlingFrame& frame : b.frames) line += Number(frame.total) + " ";
    DebugPrint("%s\n", line.c_str());
  }
  Bowler* current = GetBowler(currentBowler);
  if (current != nullptr) ++current->frameIndex;
  ResetRack();
  currentBowler = currentBowler + 1 >= bowlerCount ? 0 : currentBowler + 1;
  if (Bowler* next = GetBowler(currentBowler)) next->ballIndex = 0;
  PlaceMarker();
  blinkTime = NowMs();
  // The last bowler finishes last, so a known total in that bowler's tenth frame means everyone is
  // done.
  Bowler* last = GetBowler(bowlerCount - 1);
  if (last != nullptr && last->frames[Bowler::kLastFrame].totalKnown) gameOver = 1;
}

void Bowling::EndBall() {
  Bowler* b = GetBowler(currentBowler);
  if (b == nullptr) return;
  const int32_t ball = b->ballIndex;
  // The pins are counted before the rack is touched, and RecordBall files them under ballIndex,
  // which therefore moves on only afterwards.
  const int32_t pins = PinsThisBall(ball);
  b->RecordBall(pins);
  ClearHistory();
  const BowlingFrame& frame = b->frames[static_cast<size_t>(b->frameIndex)];
  if (b->frameIndex == Bowler::kLastFrame) {
    b->ballIndex = ball + 1;
    if (b->ballIndex == 3 || (b->ballIndex == 2 && !frame.IsStrike() && !frame.IsSpare())) {
      b->ballIndex = 0;
      NextBowler();
    } else if ((ball == 0 && pins == kStrike) ||
               (ball == 1 && (frame.pins[1] == kStrike || frame.IsSpare()))) {
      // A fresh rack after a strike, and for the third ball after two
      // strikes or a spare; otherwise the third ball meets the pins left.
      ResetRack();
    }
  } else if ((ball == 0 && pins == kStrike) || ball == 1) {
    b->ballIndex = 0;
    NextBowler();
  } else {
    b->ballIndex = 1;
  }
}

void Bowling::CheckGameOver() {
  if (!gameOver && IsBallOver()) EndBall();
  // Tested again because EndBall may just have ended the game.
  if (!gameOver) return;
  Bowler* first = GetBowler(0);
  score = first != nullptr ? first->frames[Bowler::kLastFrame].total : 0;
  Solitaire_Game::CheckGameOver();
}

void Bowling::WriteSaveRecord() {
  Solitaire_Game::WriteSaveRecord();
  record[kBowlerCountByte] = static_cast<uint8_t>(bowlerCount);
}

void Bowling::ReadSaveRecord() {
  const int32_t saved = record[kBowlerCountByte];
  if (!RestoreFramework()) return;
  ApplyOptionsToPiles();
  if (saved >= 1 && saved <= kBowlers) {
    bowlerCount = saved;
    bowlerCount = SeatedBowlers();
  } else {
    DebugPrint("Solitaire %d: saved bowler count %d out of range, one bowler\n", gameNumber, saved);
    bowlerCount = 1;
  }
  for (int32_t seat = 1; seat < bowlerCount; ++seat) {
    if (BoardCharacter* player = GetPlayer(seat)) {
      player->RestoreSeat(seat, true);
      player->HideFigure();
    }
  }
  // The seats are restored first, because Reset reads each seat's person and name; it also sets
  // the frames back to empty.
  for (int32_t i = 0; i < kBowlers; ++i)
    bowlers[static_cast<size_t>(i)]->Reset(i < bowlerCount ? GetPlayer(i) : nullptr);
  currentBowler = 0;
  PlaceMarker();
}

// ClearHistory zeroes the move counter after each ball, so the first bowler's frame is looked at
// too.
int32_t Bowling::IsUnplayed() {
  Bowler* first = GetBowler(0);
  return Solitaire_Game::IsUnplayed() && (first == nullptr || first->frameIndex == 0) ? 1 : 0;
}

void Bowling::RefreshPiles() {
  for (int32_t i = 0; i < GetPileCount(); ++i) GetPile(i)->UpdateStackImage(-1);
  if (!IsUnplayed()) return;
  ReadOptions();
  ApplyOptionsToPiles();
}

int32_t Bowling::IsWon() { return score >= kWinningScore ? 1 : 0; }

void Bowling::DoFrame() {
  if (bowlerCount <= 1 || marker == nullptr) return;
  const uint32_t now = NowMs();
  // Unsigned subtraction keeps the interval right when the clock wraps: with blinkTime 6 below the
  // wrap and now at 10 the difference is 16.
  if (now - blinkTime < static_cast<uint32_t>(kBlinkMs)) return;
  blinkTime = now;
  if (marker->IsShown()) {
    marker->Hide();
  } else {
    marker->Show();
  }
}

void Bowling::NoteDue(kivDue& due) const {
  // Asks to be woken at the moment DoFrame will next flip the marker; a single bowler has no
  // blinking marker and needs no wake-up.
  if (bowlerCount > 1 && marker != nullptr) due.AtClock(blinkTime + kBlinkMs);
}

// Only the bowler count, names and visibility change here; Reset is not called, so the frames
// already bowled are kept.
void Bowling::SeatsApplied() {
  Game* shell = TheGame();
  bowlerCount = shell != nullptr ? shell->CountSignedInPlayers() : 1;
  bowlerCount = SeatedBowlers();
  for (int32_t i = 0; i < kBowlers; ++i) {
    Bowler* b = GetBowler(i);
    BoardCharacter* seat = i < bowlerCount ? GetPlayer(i) : nullptr;
    if (b == nullptr || b->sheet == nullptr) continue;
    if (seat != nullptr && seat->IsPerson()) {
      b->sheet->ShowName(SeatName(*seat));
      b->sheet->Show();
    } else {
      b->sheet->Hide();
    }
  }
}

// CheckGameOver sets score from the tenth frame only once the game is over; LastTotal also gives a
// figure for a game stopped early.
int32_t Bowling::GetFinalScore() {
  Bowler* first = GetBowler(0);
  return first != nullptr ? first->LastTotal() : 0;
}

// Null for a seat out of range or before BuildPiles has made the bowlers; the game keeps
// ownership.
Bowler* Bowling::GetBowler(int32_t i) const {
  if (i < 0 || i >= kBowlers) return nullptr;
  return bowlers[static_cast<size_t>(i)].get();
}
