// The failures of the calculator. Every failure is an exception carrying its
// message: a text of the catalogue with its arguments, put into words in
// French when it is thrown (Message, what) and in any language when it is
// shown (MessageIn); or a text given as it stands, the same in every
// language. The error box adds the final ".".
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "texts/catalogue_keys.h"
#include "texts/fill.h"
#include "texts/language.h"

namespace cintrelle {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  explicit Exception(texts::Key key, std::vector<std::string> arguments = {});
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // Where the user's own text stands in the message, quoted; empty when the
  // message quotes nothing.
  std::size_t QuotedBegin() const noexcept { return quoted_begin_; }
  std::size_t QuotedLength() const noexcept { return quoted_length_; }

  // The message in a language, with where the user's own text stands in it.
  texts::FilledText MessageIn(texts::Language language) const;

 protected:
  Exception(std::string message, std::size_t quoted_begin, std::size_t quoted_length)
      : message_(std::move(message)), quoted_begin_(quoted_begin), quoted_length_(quoted_length) {}
  // The argument numbered `quoted` is the user's own text.
  Exception(texts::Key key, std::vector<std::string> arguments, std::size_t quoted);

 private:
  std::string message_;
  std::size_t quoted_begin_ = 0;
  std::size_t quoted_length_ = 0;
  std::optional<texts::Key> key_;  // none: message_ in every language
  std::vector<std::string> arguments_;
  std::size_t quoted_argument_ = 0;
};

// A text that cannot be read as a number: "'<text>' <what it is not>".
class ConversionError : public Exception {
 public:
  ConversionError(const std::string& text, const std::string& what)
      : Exception("'" + text + "' " + what, 1, text.size()) {}
  // The key's text quotes the user's text as its argument %1.
  ConversionError(texts::Key key, const std::string& text) : Exception(key, {text}, 1) {}
};

// An input the bend cannot have: a die, sheet or length of no size, an angle
// beyond a half turn.
class ImpossibleInput : public Exception {
 public:
  using Exception::Exception;
};

// Floating-point faults.
class ArithmeticFault : public Exception {
 public:
  using Exception::Exception;
};

class DivisionByZero : public ArithmeticFault {
 public:
  DivisionByZero() : ArithmeticFault(texts::Key::kDivisionByZero) {}
};

class InvalidOperation : public ArithmeticFault {
 public:
  InvalidOperation() : ArithmeticFault(texts::Key::kInvalidOperation) {}
};

class Overflow : public ArithmeticFault {
 public:
  Overflow() : ArithmeticFault(texts::Key::kOverflow) {}
};

}  // namespace cintrelle
