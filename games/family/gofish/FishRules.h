// The rules of Go Fish as plain functions over the table's state: the
// seats of a game of two to four players, the deal, the pond, asking an
// opponent for a rank, going fishing, books, the end of a hand and of the
// game, and the memory of asked ranks the computer players read. The
// room's script (FishRoom.h) and the self-play harness (FishSimulation.h)
// take the same steps through these functions.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "games/family/gofish/FishState.h"

namespace fish {

// Cards each player is dealt: 7 with two players, 5 with three or four.
int32_t CardsPerPlayer(int32_t playerCount);

// The 52 cards in the order the deck makes them: created suit 1 to 4, rank
// 2 to ace, each put at the front of the list.
std::array<Code, kDeckSize> FreshDeck();

// The seats of a game (seat 0 the person at the bottom; the computers
// left, top and right, or only at the top with two players), their set-up
// codes and whether they play. Computer seats get kRandomComputer.
void SeatPlayers(FishTable& t);

// A new game: hands won, dealer and hand number 0, before the first ask.
void StartGame(FishTable& t);

// A new hand: the deck shuffled whole, hands, books, pond and memory
// cleared, the hand counted; after the first hand the deal moves to the
// next occupied seat; the dealer plays first after the deal's last card.
void StartHand(FishTable& t, Random& random);

// The next seat (3 wraps to 0) that is not empty; the seat itself when
// every other seat is empty.
int32_t NextOccupiedSeat(const FishTable& t, int32_t seat);

// The turn passes to the next seat that plays and holds cards. False (and
// nothing changed) when no seat holds a card.
bool NextPlayer(FishTable& t);

// The deck's next card (none when the deck is dealt out).
Code DealTopCard(FishTable& t);
// A card into a hand, after the cards of its rank and before higher ones.
void InsertSorted(std::vector<Code>& hand, Code card);
// The deck's next card to the seat's hand; the card (or none).
Code DealTo(FishTable& t, int32_t receiver);
// Every card left in the deck goes to the pond.
void SendRestToPond(FishTable& t);

// Seats other than `seat` whose hands hold cards, in seat order.
std::vector<int32_t> Opponents(const FishTable& t, int32_t seat);
// The seat holds cards and some other seat does too.
bool CanAsk(const FishTable& t, int32_t seat);
// The cards of a rank in a hand, in hand order.
std::vector<Code> CardsOfRank(const std::vector<Code>& hand, int32_t rank);
bool HoldsRank(const std::vector<Code>& hand, int32_t rank);

// --- A turn ---
// The asker asks for a rank: every memory ages a turn (saturating at
// +-127, beyond every player's memory), the asker is seen to hold it.
void NoteAsk(FishTable& t, int32_t asker, int32_t rank);
// The opponent hands the asked cards to the asker, who goes again; the
// number of cards handed over.
int32_t TakeCards(FishTable& t, int32_t asker, int32_t opponent, int32_t rank);
// The opponent has none: he is seen to lack the rank.
void NoteGoFish(FishTable& t, int32_t opponent, int32_t rank);
// The drawer takes the pond's last card. The current player who draws the
// rank he asked for goes again and is seen to hold it; any other draw
// leaves nobody knowing what the drawer lacks. The asked rank is cleared.
// The card drawn, or none from an empty pond.
Code DrawFromPond(FishTable& t, int32_t drawer);
// The rank of the first four cards of one rank in hand order, or 0.
int32_t FindBook(const std::vector<Code>& hand);
// The seat lays the book of `rank` down: four cards out of its hand, one
// book more, and everybody knows it lacks the rank.
void LayBook(FishTable& t, int32_t seat, int32_t rank);

// --- The end ---
// The pond and every hand are empty.
bool IsHandOver(const FishTable& t);
// Nothing can happen any more although cards are left: no seat may ask
// and nobody holds a book to lay down. Never so in a hand
// played by the rules; a guard against a damaged table.
bool IsHandStuck(const FishTable& t);
// 1 for every seat whose books equal the most books of the four seats.
std::array<int16_t, kSeats> FindLeaders(const FishTable& t);
// Every playing seat among the leaders wins the hand.
void ScoreHand(FishTable& t);
// The first seat with three hands won, or -1.
int32_t GameWinner(const FishTable& t);

}  // namespace fish
