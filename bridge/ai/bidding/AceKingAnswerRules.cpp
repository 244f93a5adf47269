// The answers to the ace and king asks (4NT and 5NT; 4C and 5C over no
// trump) and the asker's continuation after them. The answers count by
// steps: the first step above the ask shows 0 or 4, the next 1, 2 and 3.
// The asker reads the answer back into a count (after 4NT: clubs 4,
// diamonds 1, hearts 2, spades 3, so answer - 1; after 4C: diamonds 4,
// hearts 1, spades 2, no trump 3, so answer - 2) and adds its own; 0 mod 4
// means the partnership holds all four. The dispatcher passes the agreed
// trump strain (trump, "6T" bids in it) and the strain of the answer.
#include "bridge/ai/BidRuleTable.h"

namespace bid {

namespace {

constexpr BidRowSource kAceAnswer[] = {
    {"1", "aces = 0 or aces = 4", "-> 5C"},
    {"2", "aces = 1", "-> 5D"},
    {"3", "aces = 2", "-> 5H"},
    {"4", "otherwise", "-> 5S"},
};

constexpr BidRowSource kKingAnswer[] = {
    {"1", "kings = 0 or kings = 4", "-> 6C"},
    {"2", "kings = 1", "-> 6D"},
    {"3", "kings = 2", "-> 6H"},
    {"4", "otherwise", "-> 6S"},
};

constexpr BidRowSource kGerberAnswer[] = {
    {"1", "aces = 0 or aces = 4", "-> 4D"},
    {"2", "aces = 1", "-> 4H"},
    {"3", "aces = 2", "-> 4S"},
    {"4", "otherwise", "-> 4NT"},
};

constexpr BidRowSource kGerberKingAnswer[] = {
    {"1", "kings = 0 or kings = 4", "-> 5D"},
    {"2", "kings = 1", "-> 5H"},
    {"3", "kings = 2", "-> 5S"},
    {"4", "otherwise", "-> 5NT"},
};

// Any total other than all four bids the small slam: the continuations do
// not stop short when aces are missing.
constexpr BidRowSource kAfterAceAnswer[] = {
    {"1", "(answer - 1 + aces) mod 4 = 0", "-> 5NT"},
    {"2", "otherwise", "-> 6T"},
};

constexpr BidRowSource kAfterGerberAnswer[] = {
    {"1", "(answer - 2 + aces) mod 4 = 0", "-> 5C"},
    {"2", "otherwise", "-> 6T"},
};

constexpr BidRowSource kAfterGerberKingAnswer[] = {
    {"1", "(answer - 2 + kings) mod 4 = 0", "-> 7T"},
    {"2", "otherwise", "-> 6T"},
};

// After the king answer at the six level: the grand slam with all the kings;
// else the small slam while it is above the answer, Pass when the answer is
// the small slam itself, the grand slam when the answer went past it.
constexpr BidRowSource kAfterKingAnswer[] = {
    {"1", "(answer - 1 + kings) mod 4 = 0", "-> 7T"},
    {"2", "answer = trump", "-> Pass"},
    {"3", "answer < trump", "-> 6T"},
    {"4", "otherwise", "-> 7T"},
};

constexpr BidRuleSource kRules[] = {
    {"RuleAceAnswer", kAceAnswer},
    {"RuleAfterAceAnswer", kAfterAceAnswer},
    {"RuleKingAnswer", kKingAnswer},
    {"RuleAfterKingAnswer", kAfterKingAnswer},
    {"RuleGerberAnswer", kGerberAnswer},
    {"RuleAfterGerberAnswer", kAfterGerberAnswer},
    {"RuleGerberKingAnswer", kGerberKingAnswer},
    {"RuleAfterGerberKingAnswer", kAfterGerberKingAnswer},
};

}  // namespace

constinit const BidRuleFile kSlamAnswerRules{"Answers to ace and king asks", kRules};

}  // namespace bid
