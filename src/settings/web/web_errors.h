#pragma once
// The failures of a web-service exchange.
//
// - EROTransportError: the server could not be reached or did not answer in
//   time, TLS failed, or the connection settings forbid the exchange.
// - EROCodecError: a message that cannot be written or a reply that cannot
//   be read (malformed, truncated, too large, or not what the operation
//   declares).
// - EROServerFault: the server raised a fault; ClassName() is its class.
//   Faults of a registered class arrive as that class (ENotLoggedIn).
#include <string>

#include "shared/rtl/exceptions.h"

namespace kivu {

class EROException : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

class EROTransportError : public EROException {
public:
  using EROException::EROException;
};

class EROCodecError : public EROException {
public:
  using EROException::EROException;
};

class EROServerFault : public EROException {
public:
  EROServerFault(const std::string& aClassName, const std::string& aMessage)
      : EROException(aMessage), FClassName(aClassName) {}
  const std::string& ClassName() const { return FClassName; }

private:
  std::string FClassName;
};

// The server's "not logged in" fault.
class ENotLoggedIn : public EROServerFault {
public:
  explicit ENotLoggedIn(const std::string& aMessage) : EROServerFault("ENotLoggedIn", aMessage) {}
};

// Every exchange raises this while the build names no web-service host.
inline constexpr const char* kWebServicesNotConfigured = "The web services are not configured in this build.";

}  // namespace kivu
