/*
 * Runs the flow's step machines from engine scripts and shows what they report as cards, pot text,
 * chip piles and sounds. The deal and the hand each run as a child of the room script: a state
 * change asks the flow for one step, the flow calls back into the view methods here while that
 * step runs, and the returned wait decides what wakes the script next. Script, flow and pictures
 * share one PokerTable, from which the seats are redrawn before a step. A new game and a restored
 * save both stop the old course, refill that table, rebuild the characters from it and open the
 * ante before the room script goes on.
 */
#include "games/poker/PokerGame.h"

#include <ctime>
#include <utility>
#include <string>

#include "engine/Application.h"
#include "engine/ByteReader.h"
#include "engine/IniFile.h"
#include "engine/MessageBox.h"
#include "engine/controls/kivText.h"
#include "engine/kiv/kivMotion.h"
#include "engine/kiv/kivView.h"
#include "engine/kivSound.h"
#include "games/poker/PokerRules.h"
#include "games/poker/PokerStandings.h"
#include "games/poker/PokerTalk.h"
#include "games/poker/RoomPoker.h"
#include "shell/BlockWriter.h"
#include "shell/Game.h"
#include "shell/RoomNumbers.h"
#include "shell/UserProfile.h"
#include "shell/players/BoardCharacter.h"

using namespace poker;

namespace {

PokerGame* gPokerGame = nullptr;
// Zero means no fixed seed; the constructor then seeds from the global generator and the clock.
uint32_t gFixedSeed = 0;


constexpr int32_t kTableCharacter = 1;
constexpr int32_t kTextFont = 2;

kivText* MakeCentredText(int32_t y, int32_t priority) {
  auto* t = new kivText();
  t->SetFont(kTextFont);
  t->SetJustify(48);
  t->SetPosition(0, y);
  t->SetWidth(640);
  t->SetHeight(20);
  t->SetPriority(priority);
  t->Init();
  t->Hide();
  return t;
}

// The first threshold reached decides the picture, so the tests must run from large to small. A
// bet of 600 fails 1000, passes 500 and gives 31030.
int32_t ChipView(int32_t dollars) {
  if (dollars >= 25000) return 31033;
  if (dollars >= 5000) return 31032;
  if (dollars >= 1000) return 31031;
  if (dollars >= 500) return 31030;
  if (dollars >= 100) return 31029;
  if (dollars >= 25) return 31028;
  if (dollars >= 5) return 31027;
  return 31026;
}

}  // namespace

PokerGame* ThePokerGame() { return gPokerGame; }

void PokerGame::SetSeed(uint32_t seed) { gFixedSeed = seed; }

// --- The flow's scripts ---

void PokerFlowScript::ChangeState(int32_t newState) {
  kivScript::ChangeState(newState);
  PokerGame* game = ThePokerGame();
  RoomPoker* room = TheRoomPoker();
  if (!game || !room) return;
  PokerFlow& flow = game->Flow();
  // A reshuffle of the discards holds the table still for a moment (the
  // shuffle is heard), then the step it interrupted runs.
  if (game->TakeReshufflePause()) {
    // The same state is entered again after the pause. TakeReshufflePause has already cleared its
    // flag, so the second entry goes on to the step, and as nothing of the step has run yet, no
    // part of it is done twice.
    SetNextState(newState);
    SetTicks(PokerGame::kReshuffleTicks);
    return;
  }
  // Must be set before the step runs: CardDealt hands this script to the card's motion, or wakes
  // it directly.
  game->SetFlightScript(this);
  game->ShowSeats();
  // The answers go into the flow first, so that the hand step below finds them.
  if (part == Part::kHand) room->CopyAnswers(newState, flow.answer);
  const FlowStep step = part == Part::kDeal ? flow.DealStep(newState) : flow.HandStep(newState);
  if (part == Part::kDeal && newState == 0 && game->table.dealtIn >= 2) game->ShowTitle();
  switch (step.wait) {
    case Wait::kTicks: {
      SetNextState(step.next);
      const Game* shell = TheGame();
      const int32_t thinking = shell ? shell->GetSpeedValue(1) : 0;
      // kThinkingDelay is -1, a marker and not a duration, so it is replaced by the speed setting,
      // or by 0 without a shell.
      SetTicks(step.ticks == PokerFlow::kThinkingDelay ? thinking : step.ticks);
      break;
    }
    case Wait::kCard:
      // No ticks are set here, because CardDealt has already arranged the wake-up during the step;
      // setting them now would override it.
      SetNextState(step.next);  // the card's flight wakes the script
      break;
    case Wait::kPerson:
      SetNextState(step.next);
      // A step that names its own state as the next one is still waiting, so the question is put
      // only when the state moves on.
      if (newState != step.next) room->AskPerson(step.prompt, flow);
      break;
    case Wait::kRemark:
      SetNextState(step.next);
      game->Remark(step.remarkSeat, step.cue, this);
      break;
    case Wait::kEnd:
      // The room script is woken before its child is dropped. After SetChild this object no longer
      // exists, so nothing that follows may use a member.
      if (kivScript* roomScript = room->GetScript()) {
        roomScript->SetTicks(0);
        roomScript->SetChild(nullptr);  // deletes this script
      }
      break;
  }
}

// --- The table ---

PokerGame::PokerGame(RoomPoker& r) : room(r), flow(table, random, deckRandom, this) {
  // The players' choices and the shuffles have separate generators, so drawing from one does not
  // shift the other. A fixed seed of 5 gives 5 * 31 + 7 = 162 here and 5 for the deck. The `::` is
  // needed because the class has a GetRandom of its own.
  random.Seed(gFixedSeed ? gFixedSeed * 31 + 7 : static_cast<uint32_t>(::GetRandom(0x7FFFFFFF)));
  deckRandom.Seed(gFixedSeed ? gFixedSeed : static_cast<uint32_t>(std::time(nullptr)));
  table.dealer = ::GetRandom(kSeatCount);
  // Each run of 13 indices is one suit, from rank value 12 down to 0. Index 14 gives rank 11 in
  // the suit kSpades - 0x10.
  for (int32_t i = 0; i < kDeckSize; ++i)
    table.deck[i] = MakeCode(static_cast<CardRank>(12 - i % 13), static_cast<CardSuit>(kSpades - 0x10 * (i / 13)));
}

// The texts, the plate and the chip piles are owned through raw pointers and freed here; those
// never made are null, which delete accepts. The global pointer is cleared only if it still names
// this table, so a newer table would keep its place.
PokerGame::~PokerGame() {
  room.HideDialogs();
  kivFeature* features[] = {potText, potPlate, titleText};
  for (kivFeature* f : features) delete f;
  for (kivView*& v : chipPiles) delete std::exchange(v, nullptr);
  for (auto& p : players) p.reset();
  tablePlayer.reset();
  cards.reset();
  if (gPokerGame == this) gPokerGame = nullptr;
}

// Any non-zero setting counts as on, and so does a missing settings object.
void PokerGame::ReadAutoAnte() {
  IniFile* settings = gApplication ? gApplication->settings : nullptr;
  autoAnte = settings ? (settings->GetInt("AutoAnte", 1) != 0 ? 1 : 0) : 1;
}

void PokerGame::Init() {
  // Published before the cards and players are built, so ThePokerGame() already answers during
  // their construction.
  gPokerGame = this;
  ReadAutoAnte();
  cards = std::make_unique<PokerCardPictures>();
  potText = MakeCentredText(160, 4);
  potText->SetText("$0");
  potPlate = new kivView();
  potPlate->SetView(kPotPlate);
  potPlate->SetPriority(3);
  potPlate->Init();
  // The width is asked for after the view is set and initialised. A plate 100 wide lands at x 270,
  // centred on the 640-wide table.
  potPlate->SetPosition(320 - potPlate->GetWidth() / 2, 161);
  potPlate->Hide();
  titleText = MakeCentredText(175, 4);
  titleText->SetText("");
  // The table's own player takes character 1 first, so no seat draws it.
  tablePlayer = std::make_unique<PokerPlayer>(-1, kTableCharacter);
  if (BoardCharacter* c = tablePlayer->Figure()) c->Hide(true);
  players[kPersonSeat] = std::make_unique<PokerPlayer>(kPersonSeat, kPersonCharacter);
  for (int32_t s = 0; s < kSeatCount; ++s) {
    if (s == kPersonSeat) continue;
    players[s] = std::make_unique<PokerPlayer>(s, kRandomCharacter);
  }
  // Adding one turns the zero-based draw into the numbers from 1 that Personality() takes.
  for (int32_t s = 0; s < kSeatCount; ++s)
    table.seats[s].personality = static_cast<int16_t>(::GetRandom(kPersonalities) + 1);
}

// Null for a number outside the table and for a seat whose player is not made yet, so callers test
// the result.
BoardCharacter* PokerGame::Character(int32_t seat) const {
  PokerPlayer* p = Player(seat);
  return p ? p->Figure() : nullptr;
}

kivScript* PokerGame::RunningScript() const {
  kivScript* s = room.GetScript();
  return s ? s->GetChild() : nullptr;
}

void PokerGame::PlaySound(int32_t number) {
  if (room.sound) room.sound->Play(number);
}

// The block starts as zeros, so if the profile supplies nothing the count reads 0, is out of range
// and becomes 8. An options value outside 0 to 2 becomes 0. The parameter `players` hides the
// member array of that name here.
void PokerGame::ReadGameBlock(int32_t& players, int16_t& handsOption) const {
  players = 8;
  handsOption = 0;
  const Game* shell = TheGame();
  if (!shell) return;
  uint8_t block[16] = {};
  GetProfileGameBlock(kGameBlock, shell->profile, block, sizeof block);
  ByteReader r(block, sizeof block);
  int16_t p = 8;
  r.ReadI16(p);
  r.ReadI16(handsOption);
  players = p < 2 || p > kSeatCount ? 8 : p;
  if (handsOption < 0 || handsOption > 2) handsOption = 0;
}

// The characters follow the seat kinds: a seated seat with the empty
// character gets a random computer, an empty seat the empty character.
void PokerGame::SeatFromTable() {
  for (int32_t s = 0; s < kSeatCount; ++s) {
    BoardCharacter* c = Character(s);
    // A character can only come from an existing player, so players[s] needs no test of its own
    // below.
    if (!c) continue;
    if (table.seats[s].IsSeated()) {
      if (c->GetCharacterNumber() == kEmptyCharacter) c->SetCharacter(kRandomCharacter, false);
      c->Show();
    } else {
      c->SetCharacter(kEmptyCharacter, false);
      players[s]->HideSeat();
    }
  }
}

void PokerGame::NewGame() {
  if (room.boardSave) room.boardSave->ForgetCurrentFile();
  SetLimitLevel(table, 1);
  int32_t count = 8;
  ReadGameBlock(count, table.handsOption);
  ClearTable();
  for (auto& s : table.seats) s.cards.clear(), s.show = SeatShow();
  table.handsPlayed = 0;
  // The seats are filled before SeatFromTable, which picks the characters by IsSeated().
  SeatPlayers(table, count);
  StartGameMoney(table);
  SeatFromTable();
  ShowSeats();
  room.OpenAnte();
  // The deal's end wakes the room script (no automatic ante pending).
  if (kivScript* s = room.GetScript()) {
    s->SetNextState(1);
    s->ClearTicks();
  }
  ShowTitle();
}

void PokerGame::RequestNewGame() {
  if (!IsPreGame()) {
    const int32_t answer = ShowMessageBox("Are you sure you want to start\na new game?", "Poker",
                                          plat::MB_TASKMODAL | plat::MB_ICONQUESTION | plat::MB_YESNO);
    if (answer != plat::IDYES) return;
  }
  // The running deal or hand goes first, so no further step can run while the seats are reset. A
  // card in flight was given that script to wake, which is why its motion is removed too before
  // the new game starts.
  if (kivScript* s = room.GetScript(); s && s->GetChild()) s->SetChild(nullptr);
  for (int32_t s = 0; s < kSeatCount; ++s)
    if (BoardCharacter* c = Character(s); c && table.seats[s].IsSeated()) c->ResetToIdle();
  cards->ForEach([](PokerCardActor& a) { a.SetMotion(nullptr); });
  flying = kNoCard;
  NewGame();
}

void PokerGame::StartDeal() {
  // The box is answered before the deal's script is attached, so no card moves while the new
  // limits are on show.
  if (UpdateLimitLevel(table)) {
    const PokerLimits& l = table.limits;
    const std::string text = "Ante: " + MoneyText(l.ante) + "\nMinimum bet: " + MoneyText(l.minimumBet) +
                             "\nMaximum bet before draw: " + MoneyText(l.maxBeforeDraw) +
                             "\nMaximum bet after draw: " + MoneyText(l.maxAfterDraw);
    ShowMessageBox(text.c_str(), "Limits Changed for Fewer Players", plat::MB_TASKMODAL | plat::MB_OK);
  }
  if (kivScript* s = room.GetScript()) s->SetChild(new PokerFlowScript(PokerFlowScript::Part::kDeal));
}

void PokerGame::StartHand() {
  if (kivScript* s = room.GetScript()) s->SetChild(new PokerFlowScript(PokerFlowScript::Part::kHand));
}

// Returns true for a finished game even when there is no block to write to. A call on a finished
// table adds to the totals, so it belongs once at the end of a game.
bool PokerGame::RecordGameOver() {
  const GameEnd end = CheckGameOver(table);
  if (end == GameEnd::kGoesOn) return false;
  BoardCharacter* c = Character(kPersonSeat);
  uint8_t* block = c ? c->GetGameBlock() : nullptr;
  if (block) {
    const size_t size = UserProfile::kSeatBlockSize;
    // The cast back from unsigned restores the sign of a negative money total.
    auto read = [&](size_t at) {
      ByteReader r(block, size);
      r.Seek(at);
      uint32_t v = 0;
      r.ReadU32(v);
      return static_cast<int32_t>(v);
    };
    BlockWriter w(block, size);
    const int32_t finished = read(kFinishedOffset) + 1;
    const int32_t won = read(kWonOffset) + (end == GameEnd::kPersonWins ? 1 : 0);
    // The total takes the net result: a person who ends with nothing lowers it by
    // kStartingBankroll.
    const int32_t money = read(kMoneyOffset) + (table.seats[kPersonSeat].bankroll - kStartingBankroll);
    // One seek serves three writes because the offsets 4, 8 and 12 lie next to each other; moving
    // one of them would need a seek of its own.
    w.Seek(kFinishedOffset);
    w.WriteI32(finished);
    w.WriteI32(won);
    w.WriteI32(money);
    c->SaveGameBlock();
  }
  return true;
}

void PokerGame::ReactToGameOver(kivScript* caller) {
  const TalkChoice c = ChooseGameOverTalk(table, random);
  BoardCharacter* speaker = c.Says() ? Character(c.speaker) : nullptr;
  // With nobody to speak the caller is woken at once, since no remark will end and wake it.
  if (!speaker) {
    if (caller) caller->SetTicks(0);
    return;
  }
  speaker->DoLipSyncComplete(c.situation, c.fallback, c.chance, c.importance, caller, 0);
}

void PokerGame::Remark(int32_t seat, Cue cue, kivScript* caller) {
  const TalkChoice c = ChooseTalk(table, seat, cue, random);
  BoardCharacter* speaker = c.Says() ? Character(c.speaker) : nullptr;
  // Unlike the closing remark, a cue that falls to the person is not spoken; the caller goes
  // straight on.
  if (!speaker || speaker->IsPerson()) {
    if (caller) caller->SetTicks(0);
    return;
  }
  speaker->DoLipSyncComplete(c.situation, c.fallback, c.chance, c.importance, caller, 0);
}

void PokerGame::ShowTitle() {
  titleText->SetText(TitleText(table).c_str());
  titleText->Show();
  potPlate->Show();
}

void PokerGame::ShowStandings(const char* title) {
  if (standings) return;
  standings = PokerStandingsDialog::Open(*this, title);
}

// The comparison keeps a call from an earlier dialog from clearing the pointer to the one now
// open.
void PokerGame::ForgetStandings(PokerStandingsDialog* dialog) {
  if (standings == dialog) standings = nullptr;
}

void PokerGame::ShowSeat(int32_t seat) {
  if (PokerPlayer* p = Player(seat)) p->Show(table.seats[seat], table, *cards, flying);
}

void PokerGame::ShowSeats() {
  for (int32_t s = 0; s < kSeatCount; ++s) ShowSeat(s);
}

// Counts by the characters shown and does not look at the table's seat kinds, so the two can
// differ until one is applied to the other.
int32_t PokerGame::CountSeatedCharacters() const {
  int32_t n = 0;
  for (int32_t s = 0; s < kSeatCount; ++s)
    if (BoardCharacter* c = Character(s); c && c->GetCharacterNumber() != kEmptyCharacter) ++n;
  return n;
}

// --- What the flow shows ---

void PokerGame::ClearTable() {
  potText->Hide();
  potPlate->Hide();
  titleText->Hide();
  // The views are hidden and kept; AddChipPile uses them again from index 0.
  for (int32_t i = 0; i < chipPileCount; ++i)
    if (chipPiles[i]) chipPiles[i]->Hide();
  chipPileCount = 0;
  flying = kNoCard;
  cards->ForEach([](PokerCardActor& a) {
    a.SetMotion(nullptr);
    a.Hide();
  });
  room.HideDialogs();
}

void PokerGame::Shuffled() { PlaySound(kShuffleSound); }

void PokerGame::DealerMoved() { room.PlaceTurnMarker(Character(table.dealer)); }

void PokerGame::DiscardsReshuffled() {
  PlaySound(kShuffleSound);
  const Game* shell = TheGame();
  // Only the flag is set here, as the flow is in the middle of a step. The script takes it up at
  // its next state change.
  if (shell && shell->GetSoundEffects()) reshufflePause = 1;
}

bool PokerGame::TakeReshufflePause() { return std::exchange(reshufflePause, 0) != 0; }

void PokerGame::ChipSound() { PlaySound(kChipSound); }

void PokerGame::TurnTo(int32_t seat) { room.SetTurnCharacter(seat >= 0 ? Character(seat) : nullptr); }

void PokerGame::CardDealt(int32_t seat) {
  // The mask keeps the index within the eight seats for any number. For a seat off the table
  // Player() returns null, and the method then only wakes the script.
  const PokerSeat& s = table.seats[seat & 7];
  PokerPlayer* p = Player(seat);
  PokerCardActor* a = s.cards.empty() ? nullptr : cards->Of(s.cards.front());
  if (!a || !p) {
    if (flightScript) flightScript->SetTicks(0);
    return;
  }
  PlaySound(kDealSound);
  if (BoardCharacter* dealer = Character(table.dealer))
    a->SetPosition(dealer->GetPlaqueAnchorX(), dealer->GetPlaqueAnchorY());
  a->ShowBack();
  a->SetPriority(200);
  // The size already includes the new card, which must be at the front of the list by now. The
  // first card lands on the spot itself, the third 2 * 13 = 26 pixels to its right.
  const int32_t x = p->CardSpotX() + 13 * (static_cast<int32_t>(s.cards.size()) - 1);
  const int32_t y = p->CardSpotY();
  const Game* shell = TheGame();
  const bool animate = shell && shell->GetSpeedValue(0) == 1;
  if (animate) {
    flying = a->GetCode();
    a->moveTicks = 1;
    a->SetMotion(new kivMoveTo(flightScript, x, y));
    return;
  }
  a->SetMotion(nullptr);
  a->SetPosition(x, y);
  if (flightScript) flightScript->SetTicks(0);
}

// The pot is kept in units and shown in dollars: 12 units at a moneyUnit of 5 make 60. Beyond
// kMaxChipPiles the text still follows the pot, but no pile is added.
void PokerGame::PotChanged(int32_t dollars) {
  potText->SetText(MoneyText(table.bets.GetRoundPot() * table.moneyUnit).c_str());
  potText->Show();
  potPlate->Show();
  if (dollars > 0 && chipPileCount < kMaxChipPiles) AddChipPile(dollars);
}

void PokerGame::AddChipPile(int32_t dollars) {
  if (chipPileCount >= kMaxChipPiles || dollars <= 0) return;
  kivView*& v = chipPiles[chipPileCount];
  if (!v) {
    v = new kivView();
    v->SetPriority(2);
    v->Init();
  }
  v->SetView(ChipView(dollars));
  v->SetCel(0);
  // Counts the left edges that keep the pile between x 275 and 358. A picture 40 wide gives 44 of
  // them, 275 to 318. The lower bound of 1 keeps the draw valid for a picture wider than the area.
  const int32_t w = std::max(1, (358 - v->GetWidth()) - 275 + 1);
  const int32_t h = std::max(1, (276 - v->GetHeight()) - 193 + 1);
  // The mean of two draws favours the middle, so the piles gather towards the centre of the area.
  const int32_t a = ::GetRandom(w), b = ::GetRandom(w);
  const int32_t c = ::GetRandom(h), d = ::GetRandom(h);
  v->SetPosition(275 + (a + b) / 2, 193 + (c + d) / 2);
  v->SetPriority(2);
  v->Show();
  ++chipPileCount;
}

// Cards lying face up are passed over, since ShowBack would turn them.
void PokerGame::RedrawBacks() {
  cards->ForEach([](PokerCardActor& a) {
    if (a.IsShown() && !a.IsFaceUp()) a.ShowBack();
  });
}

void PokerGame::RedrawFaces() {
  cards->ForEach([](PokerCardActor& a) {
    if (a.IsShown() && a.IsFaceUp()) a.ShowFace();
  });
}

// --- Saved games ---

void PokerGame::SaveGameState() { WriteRecord(SaveOf(table), saveBlock); }

void PokerGame::RestoreGameState() {
  // Tested before anything changes, so a record that fails leaves the current game running as it
  // was.
  if (!CheckRecord(saveBlock, sizeof saveBlock)) return;
  const SavedPoker saved = ReadRecord(saveBlock);
  if (kivScript* s = room.GetScript()) {
    s->SetChild(nullptr);
    s->ClearTicks();
  }
  room.SilenceCharacters();
  ClearTable();
  for (auto& s : table.seats) s.cards.clear(), s.show = SeatShow();
  table.handsOption = saved.handsOption;
  int32_t count = 0;
  for (int32_t s = 0; s < kSeatCount; ++s) {
    PokerSeat& seat = table.seats[s];
    // A negative bankroll marks an empty seat, while 0 is a seated player without money. A saved
    // -1 therefore becomes kEmpty with a bankroll of 0.
    seat.kind = saved.bankroll[s] < 0 ? kEmpty : s == kPersonSeat ? kPerson : kComputer;
    seat.bankroll = saved.bankroll[s] < 0 ? 0 : saved.bankroll[s];
    seat.status = seat.IsSeated() ? kPlaying : kOut;
    if (!seat.IsSeated()) continue;
    ++count;
    // Restored before SeatFromTable runs, which then draws a random character only for seated
    // places still holding the empty one.
    if (BoardCharacter* c = Character(s)) c->RestoreSeat(s, true);
  }
  if (Game* shell = TheGame()) {
    // The block is read, changed and written back whole. The two 16-bit values cover bytes 0 to 3,
    // so the statistics from byte 4 on are kept.
    uint8_t block[16] = {};
    GetProfileGameBlock(kGameBlock, shell->profile, block, sizeof block);
    BlockWriter w(block, sizeof block);
    w.WriteI16(static_cast<int16_t>(count));
    w.WriteI16(saved.handsOption);
    SetProfileGameBlock(kGameBlock, shell->profile, block, sizeof block);
  }
  table.handsPlayed = saved.handsPlayed;
  SetLimitLevel(table, saved.limitLevel);
  SeatFromTable();
  table.dealer = saved.dealer;
  ShowSeats();
  room.OpenAnte();
  // The deal's end wakes the room script (no automatic ante pending).
  if (kivScript* s = room.GetScript()) {
    s->SetNextState(1);
    s->ClearTicks();
  }
  room.SyncSignedInPlayers();
  ShowTitle();
}
