/*
 * Holds the words and page layouts of the Getting Started dialog and looks them up by number. One
 * long string carries the pieces, each between two copies of its number marker, and each layout is
 * a table of records that refers to its words by piece number. For a game, GetTopics gives the
 * piece numbers of the tab labels and GetLayout the table of items; GetPiece then turns either
 * kind of number into text. The topic list and the table are tied only by position: the last
 * number of a record is the index of its topic in the list, or -1. Nothing here changes after
 * start-up, so the functions can be called in any order and as often as needed.
 */
#include "dialogs/GSText.h"

#include <cstdio>

#include "shell/RoomNumbers.h"

namespace {

// Pieces 1-12 are the topic labels; pieces from 400 are Bridge's, from 500 Cribbage's, from 600 the
// solitaire pages, from 700 Hearts', from 1000 Pinochle's. Each game's pieces join the text as its game is
// built.
const std::string kText =
    "#1#Getting Started#1#"
    "#2#Rules#2#"
    "#3#Scoring#3#"
    "#4#Head To Head#4#"
    "#5#Very Crazy#5#"
    "#6#Hand Values#6#"
    "#7#Peg Scores#7#"
    "#8#Hand Scores#8#"
    "#9#Trick Play#9#"
    "#10#Bet & Draw#10#"
    "#11#Bid & Meld#11#"
    "#12#Tricks#12#"
    "#400#Bridge is played by four, in two partnerships. Choose the other "
    "three in the Players dialog.#400#"
    "#401#Choose the scoring, the sorting and dummy play.#401#"
    "#402#Welcome to Bridge!\n\n"
    "Each deal has two parts. In the auction the four players call in turn to win the right to "
    "name trumps; the side with the highest bid must then take at least six tricks plus the "
    "number it bid. In the play the partner of the declarer lays his hand face up as dummy, "
    "and the declarer plays both hands.#402#"
    "#403#When it is your turn to call, the call box opens: click a bid, PASS, DOUBLE or "
    "Redouble. Calls that are not allowed now are greyed. The Auction box shows every call "
    "made so far.\n\n"
    "To play a card, right-click it or drag it to the middle of the table. When you declare, "
    "play dummy's cards the same way on dummy's turn.#403#"
    "#404#The auction\n"
    "A bid names a number of tricks over six (1 to 7) and a trump suit or no trump. Each bid "
    "must be higher than the last: a higher number, or the same number in a higher suit "
    "(clubs, diamonds, hearts, spades, no trump). You may double the other side's bid and "
    "redouble a double of yours. Three passes in a row end the auction.#404#"
    "#405#The play\n"
    "The player on the declarer's left leads the first card, then dummy goes down. You must "
    "follow the suit led when you can; otherwise you may play any card. The highest trump "
    "wins the trick, or the highest card of the suit led. The winner leads next.#405#"
    "#406#Trick points\n"
    "Each trick bid over six scores 20 in clubs and diamonds, 30 in hearts and spades, and "
    "40 for the first and 30 for the others in no trump, more when doubled. 100 trick points "
    "make a game; a side that has won a game is vulnerable. The first side to win two games "
    "wins the rubber and its bonus.#406#"
    "#407#Other points\n"
    "Overtricks, slams, honours and the penalties of a side that goes down are written above "
    "the line; the Rubber Score shows them after every deal.\n\n"
    "Four-deal bridge is over after four deals: each game made scores its bonus at once, and "
    "the vulnerability is set by the deal.#407#"
    "#500#Play against a computer character, or against a second person at this computer: "
    "open the Players dialog.#500#"
    "#501#Choose Muggins, the first dealer, a seven-game match and how your hand is sorted.#501#"
    "#502#Welcome to Cribbage!\n\n"
    "Two players race their pegs round the board to 121 holes. Each gets six cards and lays two "
    "of them into the crib, which belongs to the dealer and is counted at the end of the hand. "
    "The deal alternates.#502#"
    "#503#To lay your crib cards, right-click two cards (or drag them) into the tray and click "
    "OK. The card below the deal is then cut as the starter: a jack gives the dealer two for "
    "his heels.#503#"
    "#504#Pegging\n"
    "Players lay cards in turn, adding up their values (face cards 10, aces 1); the count may "
    "not pass 31. Right-click a card, or drag it onto the table above your hand, to play it.\n\n"
    "A count of 15 or 31 scores 2, a pair 2, three of a kind 6, four 12, and a run of three or "
    "more one point a card.#504#"
    "#505#Go\n"
    "When you cannot play without passing 31, click Go. When neither can play, the last to "
    "play scores one and the count starts again. The last card of the hand scores one too, "
    "unless it makes 31.#505#"
    "#506#The show\n"
    "After the pegging each hand is counted with the starter: the non-dealer's first, then the "
    "dealer's, then the crib. Fifteens score 2 each, pairs 2, runs their length, four cards of "
    "one suit 4 (five with the starter; the crib only counts five), and the jack of the "
    "starter's suit one for his nobs.#506#"
    "#507#With Muggins on you enter your own count; points you miss or claim too many go to "
    "your opponent. The count dialog lists every score of the hand.#507#"
    "#508#The game\n"
    "The first to 121 wins at once, even in the middle of the pegging or the show. A loser "
    "with 90 or fewer is skunked (the game counts two in a match), with 60 or fewer double "
    "skunked (three).#508#"
    "#509#Seven-game match\n"
    "With the match on, the pegs at the bottom of the board count the games won; the first to "
    "seven games wins the match. The standings show the score of both players.#509#"
    "#100#You play against one computer character. Choose "
    "who sits across from you.#100#"
    "#101#The game kind, manual sorting and the length of "
    "the match.#101#"
    "#102#Welcome to Gin Rummy!\n\n"
    "Each player gets ten cards and the next card is turned up beside the "
    "stock. Make sets (three or four cards of a rank) and runs (three or "
    "more cards of a suit in a row, the ace low) and get rid of the rest, "
    "your deadwood.\n\n"
    "At the first turn you may take the upcard or click Pass.#102#"
    "#103#To draw, click the stock or the top card of the discard pile. To "
    "discard, drag a card onto the discard pile or right-click it.\n\n"
    "To knock, click Knock, then discard. With manual sorting on, hold "
    "Shift and drag a card to put your hand in your own order.#103#"
    "#104#Knocking\n"
    "You may knock when your deadwood, after your discard, is 10 or less "
    "(in Oklahoma Gin, the upcard's value or less; with an ace, only gin). "
    "Knocking with no deadwood at all is gin.\n\n"
    "The stock\n"
    "When only two cards are left in the stock after a discard, the hand is "
    "a draw and is dealt again.#104#"
    "#105#The show-down\n"
    "When a player knocks, both hands are laid out in their melds. Unless "
    "the knocker has gin, his opponent lays off deadwood that fits the "
    "knocker's sets and runs.\n\n"
    "Card values\n"
    "Aces count 1, the two to the ten their number, and the court cards "
    "10 each.#105#"
    "#106#Scoring a hand\n"
    "The knocker scores the difference of the two deadwoods. Gin earns 25 "
    "more. When the other player has as little deadwood as the knocker, he "
    "undercuts him: he scores the difference and 25. In Oklahoma Gin a "
    "spade upcard doubles the hand.#106#"
    "#107#Games and matches\n"
    "The first to 100 points wins the game and 100 more, and every hand "
    "won is a box worth 25. When the loser won no hand, the winner's points "
    "and bonus count twice.\n\n"
    "The match goes to 300, 500 or 1000 points, or to the highest total "
    "after 3, 5 or 7 games.#107#"
    "#600#Solitaire is a game for one. To change who is playing, "
    "open the Players dialog.#600#"
    "#601#Choose the rule variations of the current game.#601#"
    "#602#Welcome to Solitaire!\n\n"
    "Fifty solitaire games are waiting for you. Choose one from the "
    "Solitaire menu; the window's title names the game you play. Klondike, "
    "the classic, is shown on the right.#602#"
    "#603#How to play:\n"
    "Every game has rules of its own. To read them, choose About and the "
    "game's name on the Help menu.#603#"
    "#604#Drag a card, or a run of cards, onto the pile you want it on; in "
    "some games you click cards to choose them instead. Click the stock to "
    "turn up more cards.#604#"
    "#605#Right-click a card to send it to a foundation, or to another pile "
    "that takes it. Undo takes a move back where the game allows.#605#"
    "#900#Play alone, or take turns with a second person at this computer: "
    "open the Players dialog.#900#"
    "#901#Choose the layout, the tile set, the timer and face-down tiles.#901#"
    "#902#Welcome to Davivud Aveze!\n\n"
    "The tiles stand stacked in a layout. Take them away in matching pairs "
    "until the table is clear.#902#"
    "#903#A tile is free when no tile lies on it and its left or its right "
    "side is open. Click two free tiles of the same kind to remove them. Any "
    "flower matches any flower, and any season any season.#903#"
    "#904#Stuck? Find Match (the M key) shows a free pair, and Enter removes "
    "it. Ctrl+Z takes back the last pair.#904#"
    "#905#Choose another layout from Select Layout at the start of each game, "
    "or add your own in the Settings.#905#"
    "#906#When two people are signed in and seated, they take turns. Each "
    "turn must find a pair before the time runs out.#906#"
    "#907#A turn that finds a pair counts a match. The game ends when both "
    "players run out of time one after the other, or when no pair is left; "
    "the player with more matches wins.#907#"
    "#1000#Choose the number of tile colors: three, four or five.#1000#"
    "#1003#Welcome to Gravity Tiles!#1003#"
    "#1001#Click a tile that touches a tile of its own color to take away the "
    "whole group. The tiles above fall into the gap, and when a column "
    "empties, the columns on its right move over.#1001#"
    "#1002#Big groups score the most: a group of n tiles earns (n - 1) x "
    "(n - 1) points, more with more colors. Clearing a color and clearing "
    "the board earn a bonus. Ctrl+Z takes back the last move.#1002#"
    "#1200#Spades is played by four, in two partnerships. Choose the other "
    "three in the Players dialog.#1200#"
    "#1201#Choose the order your cards are sorted in.#1201#"
    "#1202#Welcome to Spades!\n\n"
    "You and your partner across the table play against the other two. "
    "Each hand, every player bids how many tricks he will take; the "
    "partnership that makes its bids scores, the one that falls short loses "
    "points. The first partnership to reach 500 wins, and one that falls to "
    "-300 loses.#1202#"
    "#1203#When your turn to bid comes, the bid panel opens. Click Show Hand "
    "to look at your cards, then click the number of tricks you expect to "
    "take, or Bid Nil. To bid Double Nil, click it before you look.\n\n"
    "To play a card, right-click it or drag it to the middle of the table.#1203#"
    "#1204#Tricks\n"
    "The player left of the dealer leads the first trick; the winner of each "
    "trick leads the next. Follow the suit that was led when you can; "
    "otherwise play any card.\n\n"
    "Spades are always trumps: the highest spade wins the trick, or, with "
    "no spade in it, the highest card of the suit led.#1204#"
    "#1205#Breaking spades\n"
    "Nobody may lead a spade until a spade has been played on another suit "
    "in an earlier trick, unless he holds nothing but spades.\n\n"
    "Nil\n"
    "A Nil bid promises to take no trick at all. Double Nil is the same "
    "promise made before looking at the cards, and it is worth twice as "
    "much.#1205#"
    "#1206#The contract\n"
    "A partnership's bids add up to its contract. Made, it scores 10 points "
    "a trick bid, and every trick over it scores 1 point and is a bag. Set, "
    "it loses 10 points a trick bid. A Nil bidder's tricks never count "
    "toward the partner's bid.#1206#"
    "#1207#Nil and bags\n"
    "A Nil made scores 100 and a Double Nil 200; a Nil that fails loses as "
    "much, and its tricks are bags.\n\n"
    "Every tenth bag a partnership collects costs it 100 points.#1207#"
    "#1100#Play alone, or head to head with a second person at this "
    "computer: open the Players dialog.#1100#"
    "#1101#Choose the grid, the tile set, the peek and the pairs to "
    "win.#1101#"
    "#1102#Welcome to Zivode Razir!\n\n"
    "The tiles lie face down in a grid, and every tile has a partner. Click "
    "two tiles to turn them over.#1102#"
    "#1103#When the two match, they are taken away; when they do not, they "
    "turn face down again, so remember where you saw each face. Any flower "
    "matches any flower, and any season any season.#1103#"
    "#1104#Playing alone, you clear the grid. Every match scores and every "
    "miss costs half as much; three matches in a row earn a triplet bonus. "
    "The bigger the grid, the more each one counts.#1104#"
    "#1105#Two people take turns. A match earns another turn; a miss passes "
    "the turn to the other player. When the grid is empty, the next round "
    "begins on a new grid, and the players take turns to begin.#1105#"
    "#1106#The first player to reach the pairs to win, chosen in the "
    "Settings, wins the game. With the peek on, each round opens with a short "
    "look at every face, except every third round: the blackout round.#1106#"
    "#1600#War is played by two: you and a computer character, or two "
    "people at one machine. Choose who sits at the table in the Players "
    "dialog.#1600#"
    "#1601#Choose your tanks' colours, the helicopter, the terrain and how "
    "many wars the game lasts.#1601#"
    "#1602#Welcome to War!\n\n"
    "The deck is dealt face down, 26 cards to each player. Both players turn "
    "up their top card; the higher rank takes both cards (the ace is high, "
    "suits never matter). The cards you win go under your pile.\n\n"
    "When the two cards are equal, it is war: each player lays up to three "
    "cards face down and one face up, and the higher of those takes every "
    "card on the table.#1602#"
    "#1603#To play your card, click your pile, press the space bar or choose "
    "Play Card from the War menu. Your war cards are laid for you.#1603#"
    "#1604#The battle\n"
    "Each player has three tanks. Every war a player loses costs a tank, and "
    "the player who has lost as many tanks as the Winning setting says (3, 6 "
    "or 9) has lost the game. In a longer game, reinforcements replace the "
    "lost tanks until the last three. Three battles won in a row send a tank "
    "forward.#1604#"
    "#1605#The end of the game\n"
    "The game also ends when a player has no card left to play, and it ends "
    "tied when a war cannot be fought because a player's pile is empty. A "
    "game that runs past 1,000 battles goes to the player holding more "
    "cards. The helicopter brings the news of every lost war.#1605#"
    "#300#Play alone for a score, or head to head with a second person at "
    "this computer: open the Players dialog.#300#"
    "#301#Choose the grid, the pictures, the colour and the "
    "pairs to win.#301#"
    "#302#Welcome to Memory Match!\n\n"
    "The cards lie face down in a grid, and every picture is on two cards. "
    "Click a card to turn it over, then click a second one.#302#"
    "#303#When the two show the same picture, you keep them; when they do "
    "not, they turn face down again after a moment, so remember where you "
    "saw each picture.#303#"
    "#304#Some deals hold a wild pair: a wild card matches any card, and "
    "brings that card's partner along with it.#304#"
    "#305#Playing alone, you clear the grid. Every match scores the points of "
    "the grid and the deck's difficulty, every miss costs half as much, and "
    "three matches in a row (a triplet) score one and a half times as much "
    "again, with a lamp lit under your name.#305#"
    "#306#The bigger the grid and the more alike the pictures, the more each "
    "match is worth: from 2 points on the easy 4 x 4 grid to 20 on the "
    "brain strain 6 x 6 grid.#306#"
    "#307#Two people take turns. A match earns another turn; a miss passes "
    "the turn. When the grid is empty a new round is dealt, and the players "
    "take turns to begin the rounds.#307#"
    "#308#The first player to match the pairs to win (20, 40 or 60) wins the "
    "game, even with cards left. With the peek on, each round opens with a "
    "short look at every picture, except every third round: the blackout "
    "round.#308#"
    "#700#Hearts is played by four. Choose the three characters who sit at "
    "your table in the Players dialog.#700#"
    "#701#Choose who leads, the passing and what breaks hearts.#701#"
    "#702#Welcome to Hearts!\n\n"
    "In Hearts you want to take as few points as you can. Every heart you "
    "take in a trick scores one point, and the queen of spades scores "
    "thirteen. When somebody reaches 100 points the game ends, and the "
    "player with the fewest points wins.\n\n"
    "Before most hands you pass three cards: right-click them (or drag them "
    "onto the tray), then click Pass.#702#"
    "#703#To play a card, right-click it or drag it to the middle of the "
    "table; a card the rules do not allow is refused with the reason. From "
    "the Game menu, Replay Hand deals the same cards again and Take Back "
    "Last Trick takes your last trick back.#703#"
    "#704#Tricks\n"
    "The two of clubs leads the first trick (or, with that setting, the "
    "player left of the dealer leads). Follow the suit that was led when "
    "you can; otherwise play any card. The highest card of the led suit "
    "wins the trick, and its winner leads next.\n\n"
    "Hearts may not be led until hearts are broken: until a heart has been "
    "played on another suit (or the queen of spades has been played, with "
    "that setting), unless you hold nothing but hearts.#704#"
    "#705#Passing\n"
    "Cards go to the left, then to the right, then across, and every fourth "
    "hand nobody passes (or always left, or never, as the settings say).\n\n"
    "The first trick\n"
    "Nobody may play a heart or the queen of spades on it while he holds "
    "another card.\n\n"
    "Shooting the moon\n"
    "Take all thirteen hearts and the queen of spades, and everybody else "
    "scores 26 while you score nothing.#705#"
    "#1000#Play the partnership games with North against East and West, "
    "Four-Handed for yourself, or Two-Handed against one character.#1000#"
    "#1001#The game type (five of them) and the card order.#1001#"
    "#1002#Welcome to Pinochle!\n\n"
    "Pinochle is played with two of each card from the nines to the aces "
    "(48 cards; the Double-Pack game uses four of each from the tens, 80 "
    "cards). Choose the game type on the Pinochle page of the Settings "
    "dialog before the first deal.\n\n"
    "The side that takes the bid names trump, and the hand's score is the "
    "meld you show plus the counters you take in tricks.#1002#"
    "#1003#Aces, tens and kings are the counters: ten points each in the "
    "tricks (Two-Handed: ace 11, ten 10, king 4, queen 3, jack 2). The "
    "last trick brings ten more.#1003#"
    "#1004#Bidding\n"
    "In the auction games click Add 10 to raise the bid shown, then Bid; "
    "or Pass. The winner of the bid chooses trump. In the other games the "
    "dealer's last card is turned up as trump, and a player holding the "
    "nine of trump (the dix) may trade it for that card.#1004#"
    "#1005#Melding\n"
    "When the meld panel opens, click the cards of a meld (a run, a "
    "marriage, a pinochle, aces around...) and click Add. Point to a tile "
    "to see what it scores. Click Done when your meld is down; then point "
    "to any player's cards to see his meld, and click OK.#1005#"
    "#1006#Playing a card\n"
    "Right-click a card, click it, or drag it to the middle of the table. "
    "Follow the suit led, and beat the highest card of it when you can; "
    "without that suit you must trump, and beat the highest trump when "
    "you can. Of two equal cards the first played wins.#1006#"
    "#1007#Two-Handed Pinochle\n"
    "After each trick of the first twelve the taker may meld once, and "
    "both draw from the stock; any card may be played then. Once the stock "
    "is gone the trick rules apply.#1007#"
    "#1008#The hand's score\n"
    "Each side scores its meld and its trick points, but only when it took "
    "some trick points. A bidding side that falls short of its bid is set: "
    "it loses the bid.\n\n"
    "The game ends when a side reaches 1000 points (3550 in Double-Pack "
    "Pinochle).#1008#"
    "#1009#The standings after each hand show each player's meld, the "
    "tricks taken and the totals. Open them at any time from the Game "
    "menu.#1009#"
    "#800#You and North play against East and West. Choose "
    "who sits at your table.#800#"
    "#801#The winning score, the card order and stick the "
    "dealer.#801#"
    "#802#Welcome to Euchre!\n\n"
    "Euchre is played with the 24 cards from the nines to the aces. Each "
    "player gets five cards and the next card is turned up. The side that "
    "makes trump must take three of the five tricks.\n\n"
    "When you bid, a box offers the choices: pass, or order the turned card "
    "up (the dealer picks it up); in the second round, name another suit. "
    "Check Play Alone to play without your partner.#802#"
    "#803#To play a card, right-click it or drag it to the middle of the "
    "table. When you deal and pick up the turned card, put your discard in "
    "the tray (right-click it or drag it there) and click OK.#803#"
    "#804#Trump and the bowers\n"
    "The jack of trump (the right bower) is the highest card, then the "
    "other jack of the same color (the left bower), then the ace, king, "
    "queen, ten and nine of trump. The left bower is a trump in every "
    "way.\n\n"
    "Following suit\n"
    "Follow the suit led when you can; otherwise play any card. The "
    "highest trump, or else the highest card of the suit led, wins the "
    "trick, and its winner leads the next.#804#"
    "#805#Going alone\n"
    "The maker may play alone: his partner sits out and each trick has "
    "three cards. The player left of the dealer leads the first trick, or "
    "in a lone hand the player left of the maker.\n\n"
    "The score board beside the makers shows trump and the tricks they "
    "have made and lost.#805#"
    "#806#Scoring\n"
    "The makers score 1 point for three or four tricks and 2 for all five "
    "(a march); a lone march scores 4. When the makers take fewer than "
    "three tricks they are euchred and the other side scores 2.\n\n"
    "The first side to the winning score (5, 7 or 10 points) wins.#806#"
    "#807#Bidding\n"
    "In the first round each player may order up the turned card or pass. "
    "When everybody passes it is turned down, and each may name another "
    "suit. When everybody passes again the hand is dealt anew, unless stick "
    "the dealer is on: then the dealer must name a suit.#807#"
    "#1400#Play five-card draw against up to seven computer characters. "
    "Choose who sits at your table in the Players dialog.#1400#"
    "#1401#Win by taking all the money, or after 25 or 50 hands.#1401#"
    "#1402#Welcome to Poker!\n\n"
    "Everybody starts with $5,000. Before every hand you ante (or sit the "
    "hand out); then each player gets five cards face down. There is a round "
    "of betting, one draw of up to three new cards, a second round of "
    "betting and the showdown: the best hand takes the pot.\n\n"
    "When it is your turn, the betting box offers Check or Call, Open or "
    "Raise, and Fold.#1402#"
    "#1403#To bet or raise, click the chips (or press the keys 1 to 8) to "
    "build the amount and click OK; a right click (or the shifted key) "
    "takes a chip back, and holding a chip down keeps adding it. At the "
    "draw, click the cards you want to replace (or press 1 to 5) and click "
    "OK.#1403#"
    "#1404#The hands, from the best\n"
    "Royal flush, straight flush, four of a kind, full house, flush, "
    "straight, three of a kind, two pair, pair and high card. An ace is "
    "high, or low in the straight A-2-3-4-5.#1404#"
    "#1405#Betting\n"
    "Each betting round allows three raises; two players left may raise "
    "without limit. A player who cannot cover a bet goes all-in and plays "
    "for the part of the pot he matched: the rest forms side pots.\n\n"
    "The limits\n"
    "The ante, the smallest bet and the largest bet before and after the "
    "draw grow when the average bankroll of the players left grows.#1405#"
    "#1406#Winning\n"
    "A player without money leaves the game. You win when nobody else has "
    "money left, or, when the game lasts 25 or 50 hands, when you are the "
    "richest at its end.#1406#"
    "#1407#Ties\n"
    "Equal hands share the pot; the odd chip goes to the one who bet or "
    "raised last.#1407#"
    "#1700#Two to four players, people or computer characters. Choose "
    "who sits at your table.#1700#"
    "#1701#Normal or Very Crazy, the winning score and drawing.#1701#"
    "#1702#Welcome to Crazy Eights!\n\n"
    "Be the first to play every card in your hand. Each player gets five "
    "cards (seven when two play) and the next card is turned up to start "
    "the discard pile.\n\n"
    "On your turn play a card of the same suit or the same rank as the top "
    "card. Eights are crazy: play one on anything and name the suit that "
    "must follow.#1702#"
    "#1703#To play a card, right-click it or drag it onto the discard pile. "
    "When you cannot play, click the stock to draw. When the stock is empty "
    "and you cannot play, you pass.\n\n"
    "The player who goes out scores the cards left in the other hands: "
    "eights 50, faces 10, aces 1, the rest their number.#1703#"
    "#1704#Very Crazy Eights\n"
    "Choose it in the Settings and more cards are special:\n\n"
    "Two: the next player draws two, unless he answers with a two; each two "
    "in a row adds two more.\n\n"
    "Jack: the next player loses his turn.#1704#"
    "#1705#King: the play turns round; the arrows over the piles show which "
    "way it goes.\n\n"
    "Queen of spades: the next player draws five cards and loses his "
    "turn.\n\n"
    "The card turned up at the start of a hand has no effect.#1705#"
    "#1706#Head to head\n"
    "Up to four people can play at one computer: seat them in the Players "
    "dialog. Each hand is then shown face down until its player's turn, "
    "when a box asks everybody else to look away.#1706#"
    "#1707#The standings, on the Game menu, show each player's score. The "
    "first to the winning score (100 to 400 points) wins; the statistics "
    "count the games each person plays and wins.#1707#"
    "#200#Play one to three computer characters: choose them in the "
    "Players dialog.#200#"
    "#201#Fish cards or a regular deck, and the balloons.#201#"
    "#202#Welcome to Go Fish!\n\n"
    "Collect books: all four cards of one rank. Click a card of your hand "
    "to choose its rank, then click the player you ask (his cards or his "
    "picture). When he holds cards of that rank he must hand them all "
    "over, and you ask again.#202#"
    "#203#When he has none he says \"Go fish!\": you draw the top card of "
    "the pond, and ask again only when it is the rank you asked for. When "
    "you are asked for a rank you lack, click the Go Fish button. The "
    "computers remember who asked for what.#203#"
    "#204#A book scores a point. The most books win the hand; three hands "
    "won win the game.#204#"
    "#1900#You play against three computer characters. Choose who sits at "
    "your table in the Players dialog.#1900#"
    "#1901#The deck: with one queen taken out, or with a troll card.#1901#"
    "#1902#Welcome to Old Maid!\n\n"
    "Do not be left holding the old maid: the troll card, or in the "
    "standard game the queen without a partner. The whole deck is dealt, "
    "and everybody lays down his pairs: click both cards of a pair.#1902#"
    "#1903#Then, in turn, each player takes a card at random from the "
    "player before him: click one of the cards fanned on your right. Lay "
    "down every pair it makes. With the Hints switch on, your pair flashes "
    "and a light runs over the cards you may take.#1903#"
    "#1904#When only one card is left, its holder turns into a troll. "
    "Turned into a troll three times, he loses the game.#1904#";

using R = GSLayoutRecord;

// The Players and Settings boxes every table but Gravity Tiles' begins with.
#define PLAYERS_AND_SETTINGS                                      \
  {R::kPlayersBox, -1, -1, -1, 13, 296, 334, 380, 0, -1},         \
      {R::kPlayersButton, -1, -1, -1, 175, 353, 0, 0, 0, -1},     \
      {R::kSettingsBox, -1, -1, -1, 339, 296, 591, 380, 0, -1}, { \
    R::kSettingsButton, -1, -1, -1, 450, 353, 0, 0, 0, -1         \
  }

// Marks the end of a layout. GetLayout hands out a bare pointer with no length, so this record is
// the one sign of where a table stops, and a loop over the records has to test the kind before it
// uses the rest. Every table, even the one with nothing but the two boxes, closes with it; a new
// table without it would send such a loop past the end of the array. The -1 and 0 values in it are
// fillers and describe no item.
constexpr GSLayoutRecord kEndRecord = {R::kEnd, -1, -1, -1, 0, 0, 0, 0, 0, -1};

// Solitaire has one topic, so the last number of its records is 0 for the page items and -1 for
// those around the two boxes, which belong to no topic. Read as left, top, right and bottom, the
// numbers of texts 600 and 601 fall inside the Players box (13 to 334) and the Settings box (339
// to 591). Text 602 runs from 45 to 280 while 603 begins at 140, and 604 from 135 to 280 while 605
// begins at 205, so longer words in an upper piece may run into the one below. A number in a text
// record needs a piece in kText, since GetPiece answers an unknown one with an empty string.
const GSLayoutRecord kSolitaireLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 600, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 601, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 3, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 1031, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 602, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 603, -1, -1, 22, 140, 230, 280, 0, 0},
    {R::kText, 604, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 605, -1, -1, 309, 205, 580, 280, 0, 0},
    kEndRecord,
};

// Davivud Aveze: the game, then the two-player game.
const GSLayoutRecord kDavivudLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 900, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 901, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25282, 0, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 2064, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 902, -1, -1, 22, 45, 293, 130, 0, 0},
    {R::kText, 903, -1, -1, 22, 130, 293, 280, 0, 0},
    {R::kText, 904, -1, -1, 309, 150, 580, 215, 0, 0},
    {R::kText, 905, -1, -1, 309, 215, 580, 280, 0, 0},
    {R::kPicture, -1, 2064, 1, 0, 0, 0, 0, 0, 1},
    {R::kText, 906, -1, -1, 22, 45, 293, 150, 0, 1},
    {R::kText, 907, -1, -1, 22, 150, 293, 280, 0, 1},
    kEndRecord,
};

// Spades: the game, its rules, its scoring.
const GSLayoutRecord kSpadesLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1200, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 1201, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 11, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9961, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 1202, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 1203, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 1204, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 1205, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 1206, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 1207, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// Zivode Razir: the game alone, then head to head.
const GSLayoutRecord kZivodeLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1100, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 1101, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25282, 1, 339, 296, 0, 0, 0, -1},
    {R::kAnimation, -1, 1070, -1, 450, 40, 0, 0, 300, 0},
    {R::kText, 1102, -1, -1, 22, 45, 293, 130, 0, 0},
    {R::kText, 1103, -1, -1, 22, 130, 293, 280, 0, 0},
    {R::kText, 1104, -1, -1, 309, 160, 580, 280, 0, 0},
    {R::kText, 1105, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 1106, -1, -1, 309, 45, 580, 280, 0, 1},
    kEndRecord,
};

// Memory Match: the game, its scoring, then head to head.
const GSLayoutRecord kMemoryLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 300, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 301, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 0, 339, 296, 0, 0, 0, -1},
    {R::kAnimation, -1, 2525, -1, 440, 40, 0, 0, 300, 0},
    {R::kText, 302, -1, -1, 22, 45, 293, 150, 0, 0},
    {R::kText, 303, -1, -1, 22, 150, 293, 280, 0, 0},
    {R::kText, 304, -1, -1, 309, 160, 580, 280, 0, 0},
    {R::kText, 305, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 306, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 307, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 308, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// Hearts: the miniature table, playing, then the rules of tricks and passing.
const GSLayoutRecord kHeartsLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 700, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 701, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 4, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9960, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 702, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 703, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 704, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 705, -1, -1, 309, 45, 580, 280, 0, 1},
    kEndRecord,
};

// War: the miniature table with the tanks, playing, then the battle.
const GSLayoutRecord kWarLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1600, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 1601, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 9, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9972, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 1602, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 1603, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 1604, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 1605, -1, -1, 309, 45, 580, 280, 0, 1},
    kEndRecord,
};

// Euchre: getting started, the play of the tricks, the scoring.
const GSLayoutRecord kEuchreLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 800, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 801, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 6, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9962, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 802, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 803, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 804, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 805, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 806, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 807, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// Pinochle: the game, the bidding and the meld, the tricks, the scoring.
const GSLayoutRecord kPinochleLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1000, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 1001, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 12, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9971, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 1002, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 1003, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 1004, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 1005, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 1006, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 1007, -1, -1, 309, 45, 580, 280, 0, 2},
    {R::kText, 1008, -1, -1, 22, 45, 293, 280, 0, 3},
    {R::kText, 1009, -1, -1, 309, 45, 580, 280, 0, 3},
    kEndRecord,
};

// Go Fish: one page.
const GSLayoutRecord kGoFishLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 200, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 201, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 7, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9966, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 202, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 203, -1, -1, 309, 135, 580, 225, 0, 0},
    {R::kText, 204, -1, -1, 309, 225, 580, 280, 0, 0},
    kEndRecord,
};

// Poker: the betting and the draw, the hands, then betting and winning.
const GSLayoutRecord kPokerLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1400, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 1401, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 13, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9968, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 1402, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 1403, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 1404, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 1405, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 1406, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 1407, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// Crazy Eights: the game, the Very Crazy cards, people at one computer.
const GSLayoutRecord kCrazyEightsLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1700, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 1701, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 8, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9977, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 1702, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 1703, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 1704, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 1705, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 1706, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 1707, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// Cribbage: getting started, the pegging, the show, head to head.
const GSLayoutRecord kCribbageLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 500, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 501, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 2, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9963, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 502, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 503, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 504, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 505, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 506, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 507, -1, -1, 309, 45, 580, 280, 0, 2},
    {R::kText, 508, -1, -1, 22, 45, 293, 280, 0, 3},
    {R::kText, 509, -1, -1, 309, 45, 580, 280, 0, 3},
    kEndRecord,
};

// Old Maid: one page.
const GSLayoutRecord kOldMaidLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 1900, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 1901, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 10, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9967, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 1902, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 1903, -1, -1, 309, 135, 580, 230, 0, 0},
    {R::kText, 1904, -1, -1, 309, 230, 580, 280, 0, 0},
    kEndRecord,
};

// Gin Rummy: getting started, the rules, the scoring.
const GSLayoutRecord kGinLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 100, -1, -1, 100, 310, 315, 360, 0, -1},
    {R::kText, 101, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 5, 339, 296, 0, 0, 0, -1},
    {R::kPicture, -1, 9964, 0, 0, 0, 0, 0, 0, 0},
    {R::kText, 102, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 103, -1, -1, 309, 135, 580, 280, 0, 0},
    {R::kText, 104, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 105, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 106, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 107, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// Bridge: the game, the auction and the play, the scoring.
const GSLayoutRecord kBridgeLayout[] = {
    PLAYERS_AND_SETTINGS,
    {R::kText, 400, -1, -1, 100, 310, 315, 372, 0, -1},
    {R::kText, 401, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25281, 1, 339, 296, 0, 0, 0, -1},
    {R::kText, 402, -1, -1, 22, 45, 293, 280, 0, 0},
    {R::kText, 403, -1, -1, 309, 45, 580, 280, 0, 0},
    {R::kText, 404, -1, -1, 22, 45, 293, 280, 0, 1},
    {R::kText, 405, -1, -1, 309, 45, 580, 280, 0, 1},
    {R::kText, 406, -1, -1, 22, 45, 293, 280, 0, 2},
    {R::kText, 407, -1, -1, 309, 45, 580, 280, 0, 2},
    kEndRecord,
};

// The games whose pages are not written yet: the boxes alone.
const GSLayoutRecord kBoxesOnlyLayout[] = {PLAYERS_AND_SETTINGS, kEndRecord};

// Gravity Tiles is played alone: the Settings pair only.
const GSLayoutRecord kSettingsOnlyLayout[] = {
    {R::kSettingsBox, -1, -1, -1, 339, 296, 591, 380, 0, -1},
    {R::kSettingsButton, -1, -1, -1, 450, 353, 0, 0, 0, -1},
    {R::kText, 1000, -1, -1, 395, 310, 585, 345, 0, -1},
    {R::kPicture, -1, 25282, 2, 339, 296, 0, 0, 0, -1},
    {R::kAnimation, -1, 21068, -1, 15, 100, 0, 0, 150, -1},
    {R::kText, 1003, -1, -1, 22, 45, 293, 95, 0, 0},
    {R::kText, 1001, -1, -1, 309, 45, 580, 160, 0, 0},
    {R::kText, 1002, -1, -1, 309, 160, 580, 280, 0, 0},
    kEndRecord,
};

#undef PLAYERS_AND_SETTINGS

}  // namespace

// Gives out the whole marked-up text, markers included, for callers that want to go through all of
// it; GetPiece is the way to a single piece. The reference is to the one string built at start-up,
// so no copy is made and it stays good until the program's static objects are destroyed. The
// constructor of a global object in another source file must not call this, because the string may
// not have been built yet at that time; the same holds for GetPiece.
const std::string& GettingStartedText() { return kText; }

// Returns a copy of the words between the first two markers of number n, without the markers. The
// result is empty when the number is unknown, when its closing marker is absent and when the piece
// itself has no words, so a caller can't tell these cases apart. Each call scans the string from
// its start, which is cheap enough while a dialog is being built but wasteful once per frame. Line
// breaks in a piece are returned as they stand, and the caller owns the result.
std::string GetPiece(int32_t n) {
  // Sixteen bytes are ample: the longest marker a 16-bit number can give is that of -32768, eight
  // characters and the closing zero, nine bytes in all. The cast in the next statement keeps to
  // that bound, so the marker is never cut short. If the number were ever printed at the full 32
  // bits, the longest would be thirteen characters and the zero, which still fits.
  char marker[16];
  // The number is narrowed to 16 bits to agree with the %hd format. Numbers outside -32768 to
  // 32767 therefore wrap round: 65537 becomes 1 and would bring back the label "Getting Started",
  // so piece numbers have to stay within the range of a short. A -1, which the layout records
  // carry where they have no text, gives the marker "#-1#"; kText has no such marker and the
  // result is empty.
  std::snprintf(marker, sizeof marker, "#%hd#", static_cast<short>(n));
  // The hash on both sides keeps numbers with the same leading digits apart: "#10#" does not match
  // within "#100#", since a 0 stands there in place of the second hash. The search begins at the
  // front, so the earliest marker with this number decides. For n = 2 the piece before it takes 3
  // + 15 + 3 = 21 characters, so first is 21. A piece's words may hold a lone hash, but not a
  // number set between two of them, which would be taken for a marker.
  size_t first = kText.find(marker);
  // An unknown number is no error and leaves no trace: the caller gets an empty string and
  // whatever it labels with it stays blank. When a text or a tab comes up without words, the
  // number in the layout record or topic list is the first thing to compare with kText. The test
  // has to come before the addition below, because npos is the largest size_t and adding to it
  // would wrap round to a small, valid-looking position.
  if (first == std::string::npos) return "";
  // Steps over the opening marker to the first character of the words. The length is that of the
  // marker as printed, up to its closing zero; sizeof would count all 16 bytes of the buffer and
  // cut off the beginning of the piece. For n = 2 this is 21 + 3 = 24, and for a four-digit number
  // such as 1207 the step is 6.
  size_t start = first + std::char_traits<char>::length(marker);
  // Opening and closing markers are spelled alike, so the search must begin behind the first one.
  // Begun at first, it would find the opening marker again, and the subtraction below would go
  // under zero and wrap round to a huge length. The pieces follow each other without a gap, but
  // the end of one and the start of the next can't be confused, because the two neighbouring
  // hashes have no digits between them.
  size_t second = kText.find(marker, start);
  // A piece with no closing marker counts as missing as a whole, in place of running on through
  // all the pieces behind it. Someone who adds or renumbers a piece has to write the same number
  // at both ends; with "#2#" in front and "#3#" behind, piece 2 would come back empty.
  if (second == std::string::npos) return "";
  // The second argument of substr is a length and not an end position, hence the subtraction. For
  // n = 2, second is 29 and start is 24, which leaves the five characters of "Rules". Two markers
  // side by side give a length of 0 and an empty string. The words are copied out, so the caller
  // may change them without touching kText.
  return kText.substr(start, second - start);
}

// Lists the tabs of a game's dialog from left to right, as piece numbers whose words GetPiece
// supplies. The position in the list is what counts for the pages: topic 0 goes with the records
// whose last number is 0, topic 1 with those that have 1, and so on. Moving, adding or removing an
// entry thus calls for the same change in the table that GetLayout returns for the game. Every
// list starts with 1, the "Getting Started" label, so the result is never empty. GSDialog has room
// for ten tabs; the longest list here has four entries.
std::vector<int32_t> GetTopics(int32_t game) {
  // The number is not checked to be a game room. Whatever matches no case gets the list of the
  // default branch, even a room for which GetLayout returns null, so a list from here is no proof
  // that the game has a dialog; that question belongs to GetLayout.
  switch (game) {
    case kRoomCribbage:
      // The labels read Getting Started, Peg Scores, Hand Scores and Head To Head. The numbers are
      // in tab order and not in rising order, so sorting them would put Head To Head second, above
      // the page about the pegging. The four entries answer to the pages 0 to 3 in the Cribbage
      // table, each with two texts.
      return {1, 7, 8, 4};
    case kRoomHearts:
      // Getting Started and Rules. The Hearts table has pages 0 and 1 only; a third label here
      // would bring up a tab with no records of its own behind it.
      return {1, 2};
    // Three games share one list, Getting Started, Rules and Scoring, because their tables are all
    // divided into pages 0, 1 and 2. When one of them gains or loses a page it needs a case of its
    // own, as a change to the shared list would alter the tabs of the other two as well.
    case kRoomSpades:
    case kRoomGinRummy:
    case kRoomBridge:
      return {1, 2, 3};
    case kRoomEuchre:
      // Getting Started, Trick Play and Scoring. Label 9 is used by this game alone, so its
      // wording can be changed in kText without an effect on the tabs of other games. Label 3 is
      // shared with several lists, and a new wording for it would show in all of them.
      return {1, 9, 3};
    case kRoomCrazyEights:
      // Getting Started, Very Crazy and Head To Head. The middle tab belongs to texts 1704 and
      // 1705, about the special cards, and the last one to 1706 and 1707, about several people at
      // one computer; with labels 5 and 4 changed over, each of these tabs would open the other's
      // page.
      return {1, 5, 4};
    // Three games with two pages, 0 and 1, under the labels Getting Started and Head To Head. They
    // share the list but not the table: GetLayout gives each its own records, and all three keep
    // to two pages, so that neither tab is left without items.
    case kRoomWar:
    case kRoomDavivudAveze:
    case kRoomZivodeRazir:
      return {1, 4};
    case kRoomPoker:
      return {1, 10, 6};
    case kRoomPinochle:
      // Getting Started, Bid & Meld, Tricks and Scoring, for the pages 0 to 3. Labels 11 and 12
      // appear in no other list. With four entries this is as long as the Cribbage list, and the
      // two together are the longest.
      return {1, 11, 12, 3};
    case kRoomMemoryMatch:
      // Getting Started, Scoring and Head To Head. The order follows the table: texts 305 and 306
      // about the points are on page 1, texts 307 and 308 about two players on page 2.
      return {1, 3, 4};
    // One tab, Getting Started. Of the games with a table of their own, Solitaire, Go Fish, Old
    // Maid and Gravity Tiles come through here, and their tables use no page number above 0. The
    // games that get only the boxes land here too. A game given a second page in its table has to
    // be given a case above as well, or there is no topic for the new page to belong to.
    default:
      return {1};
  }
}

// Picks the table of items for a game, or null for a number that has no Getting Started dialog.
// The pointer leads to the first of a run of constant records that lasts as long as the program:
// the caller must not free it, reads forward to the kEnd record and has to test for null before it
// looks at the first one. There are three outcomes, tried in this order: a table of the game's
// own, null, and the plain pair of boxes for the remaining game rooms.
const GSLayoutRecord* GetLayout(int32_t game) {
  // The named games are compared one by one, and each test returns at once. As the room numbers
  // differ, the order among these tests does not matter, but all of them have to stay ahead of the
  // null test and the last return, which would otherwise catch the game first. A new game with
  // pages of its own gets a test here and, if it has more than one page, a case in GetTopics.
  if (game == kRoomSolitaire) return kSolitaireLayout;
  if (game == kRoomDavivudAveze) return kDavivudLayout;
  // A good pattern for a game of several pages: after the boxes come two texts for each page, the
  // left one from 22 to 293 and the right one from 309 to 580. On page 0 the right text begins at
  // 135, while on pages 1 and 2, which have no picture record, both columns begin at 45.
  if (game == kRoomSpades) return kSpadesLayout;
  // Page 0 here has a kAnimation record where most games have a kPicture one, and its right-hand
  // text begins at 160. Memory Match is laid out the same way. Page 1 carries only text, so the
  // animation belongs to the first topic alone.
  if (game == kRoomZivodeRazir) return kZivodeLayout;
  if (game == kRoomHearts) return kHeartsLayout;
  if (game == kRoomEuchre) return kEuchreLayout;
  if (game == kRoomPinochle) return kPinochleLayout;
  // All the page records have 0 as their last number, in keeping with the single topic that
  // GetTopics gives by default. The right column is divided between two texts that meet at 225, so
  // if one of them is to have more room the other must give it up.
  if (game == kRoomGoFish) return kGoFishLayout;
  if (game == kRoomPoker) return kPokerLayout;
  if (game == kRoomCrazyEights) return kCrazyEightsLayout;
  if (game == kRoomCribbage) return kCribbageLayout;
  // One page, like Go Fish, with the right column divided at 230: text 1903 ends where 1904
  // begins. Neither game has a case in GetTopics, so a page 1 added to the table would need one.
  if (game == kRoomOldMaid) return kOldMaidLayout;
  if (game == kRoomWar) return kWarLayout;
  if (game == kRoomGinRummy) return kGinLayout;
  // The only game with a table of its own and neither a picture nor an animation on its pages; the
  // one picture record goes with the Settings box. That is why text 403 on page 0 can begin at 45,
  // at the same height as the left column. A picture added to that page would have to share the
  // space with it.
  if (game == kRoomBridge) return kBridgeLayout;
  if (game == kRoomMemoryMatch) return kMemoryLayout;
  // The one table without a Players box and its button. GSDialog ties the portrait slideshow to
  // that box and HasPlayersBox reports whether it is there, so code that works on a finished
  // dialog must not count on the box for every game. This is also the only table whose animation
  // has -1 as its last number, which makes it an item of no single topic.
  if (game == kRoomGravityTiles) return kSettingsOnlyLayout;
  // The selection room is named apart, so it gets null whatever IsGameRoom says about it; any
  // other number gets null when IsGameRoom turns it down. The games tested above never reach this
  // point, which means that IsGameRoom has no say over them. Null stands for "no dialog for this
  // number" and is different from a table that holds only the end record.
  if (game == kRoomMahjongSelection || !IsGameRoom(game)) return nullptr;
  // What is left is a game room without pages of its own. It gets the Players and Settings boxes
  // with their buttons, four records in all, then the end record. None of these games has a case
  // in GetTopics, so the dialog has the single Getting Started topic and the table holds no text
  // or picture for it. To give such a game pages, add its pieces to kText, write a table and test
  // for the game above.
  return kBoxesOnlyLayout;
}
