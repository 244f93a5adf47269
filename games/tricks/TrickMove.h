// A move of a trick game: a fixed block whose first byte is its kind and
// the rest its data (unused bytes 0). Every change to a game, by the local
// player, a computer player, the dealer or another machine, is one such
// block applied by the game's one move dispatcher; in a network game it
// travels inside the game's state record. Hearts and Spades moves are 53
// bytes, Euchre's 25.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <size_t N>
struct TrickMove {
  static constexpr size_t kSize = N;
  static constexpr size_t kDataSize = N - 1;

  std::array<uint8_t, N> bytes{};

  TrickMove() = default;
  // A move of `kind` with up to kDataSize data bytes (the rest 0).
  TrickMove(uint8_t kind, const uint8_t* data, size_t count) {
    bytes[0] = kind;
    if (data != nullptr) std::memcpy(&bytes[1], data, count < kDataSize ? count : kDataSize);
  }
  // A move of `kind` with one data byte.
  static TrickMove OneByte(uint8_t kind, uint8_t value) {
    TrickMove m;
    m.bytes[0] = kind;
    m.bytes[1] = value;
    return m;
  }
  // The move in the first N bytes of a record.
  static TrickMove FromBytes(const uint8_t* at) {
    TrickMove m;
    std::memcpy(m.bytes.data(), at, N);
    return m;
  }

  uint8_t Kind() const { return bytes[0]; }
  // Data byte i (1-based, as the move tables count them); 0 out of range.
  uint8_t Data(size_t i) const { return i >= 1 && i < N ? bytes[i] : 0; }
  void SetData(size_t i, uint8_t value) {
    if (i >= 1 && i < N) bytes[i] = value;
  }
};

namespace trick {
// The kinds of the moves every deck table makes alike: its set-up, its
// deal and a card played (kind 0 is no move).
struct MoveKinds {
  uint8_t setUp = 0;
  uint8_t deal = 0;
  uint8_t play = 0;
};
}  // namespace trick
