// The four failures of the calculator. Every failure is an exception carrying
// the French message that the error box shows (the box adds the final ".").
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace cintrelle {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// A text that cannot be read as a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// Floating-point faults.
class EMathError : public Exception {
 public:
  using Exception::Exception;
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Division par zéro en virgule flottante") {}
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Opération en virgule flottante incorrecte") {}
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Débordement en virgule flottante") {}
};

}  // namespace cintrelle
