// The game object of a trick table that deals a whole pack one card at a
// time into four fans and lays each trick's cards out on the table (Hearts
// and Spades; a later table of that kind writes only what is its own).
// Over TrickGame's network steps it does what such a table does alike:
// - seats the four players: this machine's player at the bottom, the
//   session's people by their own indices, computer characters elsewhere,
//   and keeps each seat's kind and skill in step with its character;
// - the deal: the pack shuffled into the deal move, the shuffle sound, and
//   the deal script handing the cards round from the dealer's left;
// - a new game's and a restored game's table: the deal script ended, the
//   characters quiet, the cards stopped, the table laid out again from the
//   state and every card's owner set from the hands;
// - the set-up dialog opened for the table's seats;
// - a move sent to the other machines inside the state record before it,
//   then applied here like every other move: the set-up, the deal and a
//   card played are taken here, the game's own kinds passed on;
// - the rules of playing a card, the user's card and the computer's;
// - the saved game's block, and a game restored from it.
// The game names its parts (DeckTableParts: its move kinds, its room
// script's states, its rules of playing a card, its moves' trace texts)
// and answers the rest: which card the rules deal next, what a deal and a
// card do to its table, its own moves, how its state record is written
// and read.
//
// Main thread only.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/kiv/kivScript.h"
#include "games/table/TableNetwork.h"
#include "games/tricks/TrickDealScript.h"
#include "games/tricks/TrickGame.h"
#include "games/tricks/TrickMove.h"
#include "games/tricks/TrickRecordCheck.h"
#include "games/tricks/TrickSetupDialog.h"
#include "games/tricks/TrickTableLayout.h"
#include "platform/Types.h"
#include "shell/BoardRoom.h"
#include "shell/Game.h"
#include "shell/cards/Hand.h"
#include "shell/players/BoardCharacter.h"
#include "shell/players/CharacterSpeech.h"

// What a deck table's game object names for its base: the kinds of the
// moves every such table makes, the room script's states that deal or
// score, that give the player to move his turn and that play the
// shuffle's sound before the deal; the rules of playing a card (whether
// the seat may play it, else a reason, 0 for no message; a reason's
// message, null none; the first card of the seat's hand the rules allow);
// a move's trace text.
template <class State, class Move>
struct DeckTableParts {
  trick::MoveKinds moves;
  int32_t dealState = 0;
  int32_t turnState = 0;
  int32_t shuffleState = 0;
  int32_t (*isLegalPlay)(const State& t, int32_t seat, Card card, int32_t* reason) = nullptr;
  const char* (*refusalText)(int32_t reason) = nullptr;
  Card (*firstLegalCard)(const State& t, int32_t seat) = nullptr;
  std::string (*describeMove)(const Move& move, const State& t) = nullptr;
};

template <class State, class Move, size_t RecordSize, size_t MoveOffset>
class TrickDeckGame : public TrickGame<State>, public TrickDealer {
 public:
  using Base = TrickGame<State>;
  using Base::table;
  using Parts = DeckTableParts<State, Move>;
  // Tests stack the deals: the hook rearranges each shuffled deck order
  // (null: none).
  using ShuffleHook = void (*)(CardList& order);

  TrickDeckGame(BoardRoom& room, const Parts& tableParts) : parts(tableParts), boardRoom(room) {}
  static void SetShuffleHook(ShuffleHook hook) { shuffleHook = hook; }

  // --- What the game answers ---
  // The rules deal the next card of the pack to `receiver`.
  virtual Card DealNextTo(int32_t receiver) = 0;
  // Writes the state record of the table as it is (no pending move).
  virtual void FillStateRecord(uint8_t* record) const = 0;
  // The table as a state record holds it, the record's pending move
  // applied (GoOnFromRecord).
  virtual void SetCurrentState(const uint8_t* record) = 0;
  // What a deal of the whole pack (in deck order, checked) does to the
  // table, before the shuffle's sound and the deal script.
  virtual void TakeDeal(const CardList& order) = 0;
  // The current seat plays `card`, which it holds, having no card on the
  // table yet.
  virtual void PlayHeldCard(int32_t seat, Card card) = 0;
  // A move of the game's own kinds: false when it is of none of them or
  // the game refused it (nothing changed).
  virtual bool ApplyOwnMove(const Move& /*move*/) { return false; }
  // A move of this kind hides the waiting notice.
  virtual bool HidesWaitNotice(uint8_t /*kind*/) const { return true; }
  // The set-up dialog of a network table (before its first deal), and the
  // turn of the player to move.
  virtual void OpenSetupDialog() = 0;
  virtual void NextTurn() = 0;
  // An open standings dialog is disposed of.
  virtual void CloseStandings() = 0;
  // After a saved game restored the table and its characters.
  virtual void AfterRestore() {}

  // --- TrickGame ---
  void ApplySetUpMove(const trick::SetUpData& data) override {
    ApplyMove(Move(parts.moves.setUp, data.data(), data.size()));
  }
  int32_t DealState() const override { return parts.dealState; }
  int32_t TurnState() const override { return parts.turnState; }

  // --- The rules of playing a card ---
  bool MayPlay(int32_t seat, Card card, int32_t* reason) const {
    return parts.isLegalPlay(table, seat, card, reason) != 0;
  }
  const char* RefusalText(int32_t reason) const { return parts.refusalText(reason); }
  Card FirstAllowedCard(int32_t seat) const { return parts.firstLegalCard(table, seat); }
  uint8_t PlayMoveKind() const { return parts.moves.play; }

  // --- TrickDealer ---
  // The dealer's marker; every card hidden, stopped and without owner, in
  // deck order by priority; the first card to the dealer's left.
  int32_t DealStarts() override {
    boardRoom.PlaceTurnMarker(this->Character(table.dealer));
    if (TrickDeck* deck = this->GetDeck()) {
      for (int32_t j = 0; j < deck->Size(); ++j) {
        TrickCard* c = deck->CardAt(j);
        c->SetMotion(nullptr);
        c->Hide();
        c->SetPriority(deck->Size() - j);
        c->seat = -1;
      }
    }
    return table.NextPlayer(table.dealer);
  }
  void DealOneCard(int32_t receiver, kivScript& script) override {
    const Card c = DealNextTo(receiver);
    this->DealCardTo(c, table.dealer, receiver, &script, TrickTable::Speed(0) == 1);
  }
  bool CardsLeftToDeal() const override { return table.IsDealing(); }
  int32_t NextReceiver(int32_t receiver) const override { return table.NextPlayer(receiver); }

  // --- Seats ---
  // Where the local player's whole hand lies (the bottom side's fan of
  // thirteen cards): the chat window keeps clear of it.
  static plat::Rect OwnHandArea() {
    return trick::HandArea(trick::GeometryOfSide(trick::kBottom), trick::kRanksPerSuit);
  }
  // Seats the four players, each with a label of `labelText`: seat 0 this
  // machine's player (outside network games named after the signed-in user
  // when `nameTheUser`, else left changeable like every seat), in a
  // network game the session's people by their own indices (they need not
  // be contiguous) and, until the set-up, empty computer seats elsewhere;
  // outside network games random computer characters. In a network game
  // the chat opens first and this user's picture is sent.
  void SeatFourPlayers(const char* labelText, int32_t labelPriority,
                       const TrickTable::LabelStyle& style, bool nameTheUser) {
    TableNetwork* net = TableNetworkSession();
    if (net) {
      net->KeepChatClearOf(OwnHandArea());
      net->OpenChat(100, 300, 5);
    }
    Game* shell = TrickTable::Shell();
    for (int32_t i = 0; i < trick::kSeatCount; ++i) {
      auto& s = table.seats[i];
      std::string name;
      int32_t character = kRandomCharacter;
      s.kind = Base::kComputerKind;
      if (i == 0) {
        s.kind = 0;
        character = kPersonCharacter;
        name = net ? net->PlayerName(0) : (shell ? shell->GetUserName() : "");
      } else if (net) {
        character = kPersonCharacter;
        if (net->IsPresent(i)) {
          s.kind = 0;
          name = net->PlayerName(i);
        }
      }
      const bool named = net || (i == 0 && nameTheUser);
      this->MakeSeat(i, character, named ? name.c_str() : nullptr, labelText, labelPriority, style);
      this->PlaceSeat(i, this->ScreenSideOf(i));
    }
    if (net && shell) net->SendPicture(shell->GetUserPicture());
    SyncSeatsFromCharacters();
  }
  // The seats follow their characters: outside network games a person or
  // a computer, and the computer's skill.
  void SyncSeatsFromCharacters() {
    for (int32_t i = 0; i < trick::kSeatCount; ++i) {
      BoardCharacter* c = this->Character(i);
      if (!c) continue;
      auto& s = table.seats[i];
      if (!this->IsNetworkGame())
        s.kind = static_cast<int16_t>(c->IsPerson() ? 0 : Base::kComputerKind);
      s.skill = static_cast<int16_t>(c->GetSkill());
    }
  }

  // --- The deal ---
  // The deal move's data: the pack in deck order, shuffled first when
  // asked (a pack of another size starts from a fresh one), then
  // rearranged by the shuffle hook when a test set one.
  std::array<uint8_t, trick::kDeckSize> DealCodes(bool shuffle) {
    if (shuffle) {
      Random& r = this->GetDeck() ? this->GetDeck()->GetDeckRandom() : TrickTable::AppRandom();
      table.deck = trick::ShuffledOrder(
          table.deck.Size() == trick::kDeckSize ? table.deck : FreshDeckOrder(), r);
      if (shuffleHook) shuffleHook(table.deck);
    }
    std::array<uint8_t, trick::kDeckSize> codes{};
    for (int32_t i = 0; i < trick::kDeckSize; ++i)
      codes[static_cast<size_t>(i)] = table.deck.At(i).code;
    return codes;
  }
  // The deal on the acting machine: a network table not set up yet opens
  // its set-up dialog first (taking messages meanwhile); else the pack
  // goes to every machine as the deal move `kind`.
  void DealOrSetUp(bool setUp, bool shuffle, uint8_t kind) {
    if (!setUp) {
      this->SetReady(1);
      OpenSetupDialog();
      return;
    }
    this->CloseSetupDialog();
    const auto codes = DealCodes(shuffle);
    SendMove(kind, codes.data(), codes.size());
  }
  // The shuffle's sound, then the room script's `next` state (the deal).
  void ShuffleSoundThen(int32_t next) {
    if (kivScript* s = this->Script()) {
      s->SetNextState(next);
      TrickTable::PlayTableSound(kShuffleSound, s);
    }
  }
  // The deal script runs under the room script.
  void StartDeal() {
    if (kivScript* s = this->Script()) s->SetChild(new TrickDealScript(*this));
  }
  void EndDealScript() {
    if (kivScript* s = this->Script()) s->SetChild(nullptr);
  }

  // --- New and restored games ---
  // "Are you sure you want to start a new game?" under `caption`: true on
  // Yes.
  static bool AskNewGame(const char* caption) {
    return ShowMessageBox("Are you sure you want to start\na new game?", caption,
                          plat::MB_YESNO | plat::MB_ICONQUESTION) == plat::IDYES;
  }
  // Before a new or a restored game: no deal runs, every character is
  // quiet and idle, no card moves.
  void QuietTable() {
    EndDealScript();
    boardRoom.SilenceCharacters();
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      if (BoardCharacter* c = this->Character(i)) c->ResetToIdle();
    this->StopCards();
  }
  // After the state changed at once (a record, a trick taken back): the
  // deck recoded to the state's order and hidden, each held card's owner
  // set from the hands.
  void RecodeDeck() {
    if (TrickDeck* deck = this->GetDeck()) {
      deck->Recode(table.deck);
      deck->HideAll();
    }
    SetCardOwners();
  }
  void SetCardOwners() {
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      for (Card c : table.seats[i].hand)
        if (TrickCard* a = this->ActorOf(c)) a->seat = i;
  }
  // Every hand laid out whole, and the cards on the table at their seats'
  // trick places, face up, at `priority`.
  void LayOutTable(int32_t priority) {
    this->LayOutAll(1);
    for (int32_t i = 0; i < trick::kSeatCount; ++i) {
      TrickCard* card = this->ActorOf(table.seats[i].played);
      if (!card) continue;
      card->seat = i;
      card->SetPosition(this->View(i).trickX, this->View(i).trickY);
      card->SetPriority(priority);
      card->ShowFace();
    }
  }

  // --- The network set-up ---
  // Opens the set-up dialog for the table's seats (a person's name, or an
  // empty computer seat), offering `skill` first; Start sends the set-up
  // as move `kind`. Under automatic play it starts at once.
  void OpenSeatsSetupDialog(int32_t skill, uint8_t kind) {
    if (!this->IsNetworkGame()) return;
    std::array<TrickSetupDialog::Seat, trick::kSeatCount> seats;
    for (int32_t i = 0; i < trick::kSeatCount; ++i) {
      const bool computer = table.seats[i].kind != 0;
      seats[static_cast<size_t>(i)] = {computer ? "" : this->NameOf(i), computer};
    }
    TrickTable::OpenSetupDialog(seats, skill, TrickTable::AppRandom(),
                                [this, kind](const trick::SetUpData& data) {
                                  SendMove(Move(kind, data.data(), data.size()));
                                });
    if (this->AutoPlays() && this->GetSetupDialog()) this->GetSetupDialog()->Start();
  }

  // --- Turns ---
  // The user may handle his cards now: no deal runs and the game asked.
  bool UserMayActNow() const {
    kivScript* s = this->Script();
    return !(s && s->GetChild()) && userMayAct;
  }
  // After a record restored the table: its pending move applied, else the
  // turn of the player to move.
  void GoOnFromRecord(const Move& pending) {
    if (pending.Kind() != 0) {
      ApplyMove(pending);
      return;
    }
    NextTurn();
  }

  // --- Playing a card ---
  // The user's card: played when the rules allow it, else the reason
  // shown ("Invalid Play").
  void UserPlays(Card card) {
    int32_t reason = 0;
    if (!MayPlay(table.current, card, &reason)) {
      ShowInvalidPlay(reason);
      return;
    }
    SendMoveByte(PlayMoveKind(), card.code);
  }
  void ShowInvalidPlay(int32_t reason) const {
    const char* text = RefusalText(reason);
    if (text && *text) ShowMessageBox(text, "Invalid Play", plat::MB_OK);
  }
  // The computer player's card for the seat, played as a person's: where
  // the player's rules name no card, the first one the rules allow (a card
  // they refuse would be a fault of the player, traced and replaced alike).
  // False when the seat has no card to play.
  bool PlayComputerCard(int32_t seat, Card chosen) {
    if (!MayPlay(seat, chosen, nullptr)) {
      if (!chosen.IsNull())
        DebugPrint("%s: the computer player's %s was refused\n", this->TraceName(),
                   CardText(chosen).c_str());
      chosen = FirstAllowedCard(seat);
    }
    if (chosen.IsNull()) {
      DebugPrint("%s: seat %d has no card to play (trick %d)\n", this->TraceName(), seat,
                 table.trickNumber);
      return false;
    }
    SendMoveByte(PlayMoveKind(), chosen.code);
    return true;
  }

  // --- Moves ---
  // The one dispatcher of every change: the set-up seats the table, a
  // deal of the whole pack is dealt, a card the current seat holds is
  // played (anything else of those kinds refused and traced); the game
  // applies its own kinds. 0, or -1 for a move that was refused.
  int32_t ApplyMove(const Move& move) {
    const uint8_t kind = move.Kind();
    if (HidesWaitNotice(kind)) this->HideWaitNotice();
    this->SetReady(0);
    DebugPrint("%s: %s\n", this->TraceName(), parts.describeMove(move, table).c_str());
    bool applied = true;
    if (kind == parts.moves.setUp)
      this->SeatSetUp(trick::SetUpDataOf(move));
    else if (kind == parts.moves.deal)
      applied = ApplyDealMove(move);
    else if (kind == parts.moves.play)
      applied = ApplyPlayMove(move);
    else
      applied = ApplyOwnMove(move);
    return applied ? 0 : -1;
  }
  // In a network game the move goes to the other machines inside the state
  // record before it; then it is applied here. The user may not act until
  // the game asks again.
  void SendMove(const Move& move) {
    userMayAct = 0;
    boardRoom.EnableSaveMenu(0);
    if (TableNetwork* net = TableNetworkSession()) {
      uint8_t record[RecordSize] = {};
      FillStateRecord(record);
      SendMoveInRecord(*net, record, RecordSize, move.bytes.data(), move.bytes.size(), MoveOffset);
    }
    ApplyMove(move);
  }
  void SendMove(uint8_t kind, const uint8_t* data, size_t count) {
    SendMove(Move(kind, data, count));
  }
  void SendMoveByte(uint8_t kind, uint8_t value) { SendMove(Move::OneByte(kind, value)); }

  // --- The saved game ---
  // The block a saved game holds: the state record of the table, checked
  // by the game's record before it reaches the game.
  uint8_t* SaveBlock() { return saveBlock; }
  void SaveGameState() { FillStateRecord(saveBlock); }
  // The table from the saved block: a quiet table, the state read, each
  // seat's character restored and the seats following them.
  void RestoreGameState() {
    QuietTable();
    SetCurrentState(saveBlock);
    for (int32_t i = 0; i < trick::kSeatCount; ++i)
      if (BoardCharacter* c = this->Character(i)) c->RestoreSeat(i, true);
    SyncSeatsFromCharacters();
    AfterRestore();
  }

  // The local user may handle his cards (or bid) now.
  int32_t userMayAct = 0;

 protected:
  static constexpr int32_t kShuffleSound = 4001;
  // The cards on the table lie at this priority.
  static constexpr int32_t kTablePriority = 10;

  // --- Reading a record ---
  // Before the table is read from a record: the room script's wait ended,
  // the standings closed.
  void BeginRecordRestore() {
    if (kivScript* s = this->Script()) s->ClearTicks();
    CloseStandings();
  }
  // The next computer index a record carries (`none`: not set up yet)
  // becomes the session's.
  template <class Index>
  void TakeComputerIndex(Index recorded, Index none) const {
    if (TableNetwork* net = TableNetworkSession())
      net->SetNextComputerIndex(recorded == none ? -1 : static_cast<int32_t>(recorded));
  }
  // A trick taken back: the cards stopped and owned by their hands again,
  // the table laid out, the turn of the player to move.
  void ShowTakenBack() {
    this->StopCards();
    SetCardOwners();
    LayOutTable(kTablePriority);
    NextTurn();
  }

  const Parts parts;
  BoardRoom& boardRoom;

 private:
  bool ApplyDealMove(const Move& move) {
    if (!trick::IsWholeDeckDeal(move)) {
      DebugPrint("%s: a deal without the 52 cards was refused\n", this->TraceName());
      return false;
    }
    CardList order;
    for (size_t i = 1; i <= static_cast<size_t>(trick::kDeckSize); ++i)
      order.Append(Card(move.Data(i)));
    TakeDeal(order);
    if (TrickDeck* deck = this->GetDeck()) deck->Recode(order);
    TrickTable::Arm(this->Script(), parts.shuffleState, 0);
    return true;
  }
  bool ApplyPlayMove(const Move& move) {
    const int32_t seat = table.current;
    const Card card(move.Data(1));
    const auto& s = table.seats[State::Clamp(seat)];
    if (seat != State::Clamp(seat) || !s.hand.Contains(card) || !s.played.IsNull()) return false;
    PlayHeldCard(seat, card);
    return true;
  }

  uint8_t saveBlock[RecordSize] = {};
  static inline ShuffleHook shuffleHook = nullptr;
};
