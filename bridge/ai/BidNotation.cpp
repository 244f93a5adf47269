/*
 * Cuts notation text into tokens, holding one current token and scanning the next on demand. Token
 * texts are views into the caller's text, which must outlive them.
 */
#include "bridge/ai/BidNotation.h"

#include <cctype>

namespace bid {

namespace {

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

Token Tokenizer::Scan(size_t& pos) const {
  while (pos < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos]))) ++pos;
  Token t;
  if (pos >= text_.size()) return t;
  size_t begin = pos;
  char c = text_[pos];
  // Digits run straight into a letter make a Call: "2NT", but also a row label such as "4a".
  // "15-17" gives Number, Op, Number.
  if (std::isdigit(static_cast<unsigned char>(c))) {
    while (pos < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos]))) ++pos;
    if (pos < text_.size() && std::isalpha(static_cast<unsigned char>(text_[pos]))) {
      while (pos < text_.size() && IsIdentChar(text_[pos])) ++pos;
      t.kind = Tok::Call;
    } else {
      t.kind = Tok::Number;
      int n = 0;
      // Stops once six digits are read, so a long number cannot overflow the int: "123456789"
      // gives 123456.
      for (size_t i = begin; i < pos && n < 100000; ++i) n = n * 10 + (text_[i] - '0');
      t.number = n;
    }
  } else if (std::isalpha(static_cast<unsigned char>(c))) {
    while (pos < text_.size() && IsIdentChar(text_[pos])) ++pos;
    t.kind = Tok::Ident;
  } else if (text_.substr(pos, 2) == ">=" || text_.substr(pos, 2) == "<=" ||
             text_.substr(pos, 2) == "!=" || text_.substr(pos, 2) == "->") {
    pos += 2;
    t.kind = Tok::Op;
  } else if (c == '=' || c == '<' || c == '>' || c == '+' || c == '-') {
    ++pos;
    t.kind = Tok::Op;
  } else if (c == '(' || c == ')' || c == ',' || c == ';' || c == ':' || c == '|') {
    ++pos;
    t.kind = Tok::Punct;
  } else {
    ++pos;
    t.kind = Tok::Bad;
  }
  t.text = text_.substr(begin, pos - begin);
  return t;
}

void Tokenizer::Advance() {
  start_ = pos_;
  current_ = Scan(pos_);
}

Token Tokenizer::PeekNext() const {
  // Scans from a copy of the position, so the current token stays.
  size_t pos = pos_;
  return Scan(pos);
}

Token Tokenizer::Take() {
  Token t = current_;
  Advance();
  return t;
}

bool Tokenizer::TakeIf(std::string_view text) {
  // The end token has empty text, so it is ruled out before the comparison.
  if (current_.kind == Tok::End || current_.text != text) return false;
  Advance();
  return true;
}

}  // namespace bid
