// The failures of the calculator. Every failure is an exception carrying
// the French message that the error box shows (the box adds the final ".").
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

namespace cintrelle {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // Where the user's own text stands in the message, quoted; empty when the
  // message quotes nothing.
  std::size_t QuotedBegin() const noexcept { return quoted_begin_; }
  std::size_t QuotedLength() const noexcept { return quoted_length_; }

 protected:
  Exception(std::string message, std::size_t quoted_begin, std::size_t quoted_length)
      : message_(std::move(message)), quoted_begin_(quoted_begin), quoted_length_(quoted_length) {}

 private:
  std::string message_;
  std::size_t quoted_begin_ = 0;
  std::size_t quoted_length_ = 0;
};

// A text that cannot be read as a number: "'<text>' <what it is not>".
class ConversionError : public Exception {
 public:
  ConversionError(const std::string& text, const std::string& what)
      : Exception("'" + text + "' " + what, 1, text.size()) {}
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
  DivisionByZero() : ArithmeticFault("Division par zéro en virgule flottante") {}
};

class InvalidOperation : public ArithmeticFault {
 public:
  InvalidOperation() : ArithmeticFault("Opération en virgule flottante incorrecte") {}
};

class Overflow : public ArithmeticFault {
 public:
  Overflow() : ArithmeticFault("Débordement en virgule flottante") {}
};

}  // namespace cintrelle
