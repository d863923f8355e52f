#pragma once
// Errors raised by core operations. The window reports them with the
// application's default error report; the core itself never catches them.

#include <stdexcept>
#include <string>

namespace lanye {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// A text that is not a whole number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be opened for reading.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace lanye
