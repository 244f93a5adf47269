// The check every card table makes of the card codes a record or a move
// carries from outside: a whole pack, each card exactly once. The games
// number their cards differently, so each names what a code of its pack
// is.
#pragma once
#include <cstddef>
#include <cstdint>

namespace table {

using IsCardCode = bool (*)(uint8_t code);

// `count` codes, each a card of the pack (`isCard`) and none twice.
bool IsPackOnce(const uint8_t* codes, size_t count, IsCardCode isCard);

}  // namespace table
