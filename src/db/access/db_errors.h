#pragma once
// Exceptions of the database access layer.
#include <cstdint>
#include <string>
#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {

// Error numbers of the Firebird client that the access layer reacts to.
namespace fbcode {
inline constexpr std::int64_t IOError = 335544344;            // I/O error on the database file
inline constexpr std::int64_t Unavailable = 335544375;        // unavailable database
inline constexpr std::int64_t BadODS = 335544379;             // unsupported on-disk structure
inline constexpr std::int64_t ConnectRejected = 335544421;    // connection rejected by remote interface
inline constexpr std::int64_t NetworkError = 335544721;       // network request to the host failed
inline constexpr std::int64_t AlreadyOpened = 335545107;      // file held by another engine instance
}  // namespace fbcode

// A failure reported by the Firebird client or engine. GDSCode is the first
// error number of the status vector; Codes holds all of them in order.
class EDBError : public EKIVUException {
public:
  EDBError(const std::string& aMessage, std::vector<std::int64_t> aCodes, int aSQLCode)
      : EKIVUException(aMessage), FCodes(std::move(aCodes)), FSQLCode(aSQLCode) {}
  std::int64_t GDSCode() const { return FCodes.empty() ? 0 : FCodes.front(); }
  const std::vector<std::int64_t>& Codes() const { return FCodes; }
  bool HasCode(std::int64_t aCode) const;
  int SQLCode() const { return FSQLCode; }

private:
  std::vector<std::int64_t> FCodes;
  int FSQLCode;
};

// The chosen Firebird client library cannot be used on this system.
class EDBClientLibError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

// A table, column or generator name that is not a plain SQL identifier, or a
// condition that carries literal values instead of parameters.
class EDBNameError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

// A value that does not fit its column (a text longer than the column holds).
class EDBValueError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

// Misuse of a statement, cursor or parameter (unknown name, no current row).
class EDBUsageError : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

// Raised by the schema upgrade when the database is encrypted, or when other
// users are attached while the schema must change.
class EEncryptedDatabase : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};
class ENotSingleConnection : public EKIVUException {
public:
  using EKIVUException::EKIVUException;
};

}  // namespace kivu
