#pragma once
// Errors raised by the platform layer. They derive from std::runtime_error, as
// the core's errors do, so the application's default error report shows both.

#include <stdexcept>
#include <string>

namespace lanye::platform {

class EPlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A resource that the form description names is not in the program.
class EResNotFound : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// A picture that cannot be decoded.
class EInvalidGraphic : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

// The web view holds no document to write into.
class EOleError : public EPlatformError {
 public:
  using EPlatformError::EPlatformError;
};

}  // namespace lanye::platform
