// The tokens of the auction notation, shared by the rule compiler and the
// dispatch tables: identifiers, numbers, calls ("1C", "2NT", "6T"), the
// comparison and arrow operators and punctuation.
#pragma once
#include <string_view>

namespace bid {

enum class Tok { End, Ident, Number, Call, Op, Punct, Bad };

struct Token {
  Tok kind = Tok::End;
  std::string_view text;
  int number = 0;
};

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) { Advance(); }
  const Token& Peek() const { return current_; }
  // The token after the current one.
  Token PeekNext() const;
  Token Take();
  bool TakeIf(std::string_view text);
  bool AtEnd() const { return current_.kind == Tok::End; }
  std::string_view Rest() const { return text_.substr(start_); }

 private:
  void Advance();
  Token Scan(size_t& pos) const;

  std::string_view text_;
  size_t pos_ = 0;
  size_t start_ = 0;
  Token current_;
};

}  // namespace bid
