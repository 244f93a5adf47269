// The ten computer characters as the resource build sees them: who they
// are, where their lines live and how their mouths move. The figure
// recipes draw from this table, the voice recipes speak from it, so both
// agree on speech bases and mouth cels.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace resgen {

constexpr int32_t kCastSize = 10;

// Cels of every character head view: one row of mouth shapes. The lip-sync
// tracks of the voices name these cels; the head artwork draws them.
enum MouthCel : int32_t {
  kMouthRest = 0,     // closed, relaxed
  kMouthClosed = 1,   // lips pressed: m, b, p
  kMouthSmall = 2,    // slightly open: most consonants, short vowels
  kMouthOpen = 3,     // open: a, short o
  kMouthWide = 4,     // wide open: long a, shouts
  kMouthRound = 5,    // rounded: o, u, w
  kMouthTeeth = 6,    // lower lip under the teeth: f, v
  kMouthSmile = 7,    // spread: ee, s, z
  kMouthCels = 8,
};

// The gesturing character's head views hold four head poses of eight
// mouth cels each, starting at these cels (pose 0 faces forward; the
// others go with the gesture letters a, e and m).
constexpr std::array<int32_t, 4> kGesturePoseCels{0, 21, 42, 63};
// Its body views in the normal and mirrored layouts: the gesture rule of
// the character script is keyed to them.
constexpr int32_t kGestureBodyNormal = 1590;
constexpr int32_t kGestureBodyMirrored = 1591;

struct CastMember {
  int32_t number;           // character number 0-9 (PLYR number + 1)
  std::string_view name;    // as the game shows it
  std::string_view sketch;  // who they are, for the artwork and the lines
  int32_t speechBase;       // sync group of situation s = offset(s) + base
  bool gestures;            // speaks with arm gestures (letter tables)
  bool talkingAccessory;    // the accessory moves along with the lines
};

// Speech bases: 10000 is the gesturing character (its groups fall in the
// mouth-letter ranges); 16000-16999 makes the accessory speak along (its
// tracks are the group + 2000, so no base lies in 18000-18999).
constexpr std::array<CastMember, kCastSize> kCast{{
    {0, "Barnaby", "retired riverboat captain, white beard, cap, slow and storytelling; "
                   "a parrot on his shoulder talks along", 16000, false, true},
    {1, "Odile", "bakery owner, quick and bossy, flour on her apron, bun of hair", 11000, false,
     false},
    {2, "Zibbo", "travelling juggler, cheerful and reckless, striped shirt, juggling balls", 12000,
     false, false},
    {3, "Dusty", "the youngest at the table, a girl with pigtails, giggly and very serious", 13000,
     false, false},
    {4, "Fenwick", "librarian, round glasses, cardigan, careful and polite", 14000, false, false},
    {5, "Lucien", "painter with a dramatic streak, beret, scarf, big arm gestures", 10000, true,
     false},
    {6, "Winifred", "gracious hostess of forty years of card evenings, pearls, grey curls", 15000,
     false, false},
    {7, "Crispin", "chef, tall white hat, patient and friendly, grumpy when rushed", 17000, false,
     false},
    {8, "Juniper", "park ranger, green hat, calm, steady and honest", 19000, false, false},
    {9, "Quasar", "small friendly alien from past the moon, antennae, beeps when pleased", 20000,
     false, false},
}};

}  // namespace resgen
