#include "datamodules/agent_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

#include "shared/rtl/exceptions.h"

namespace kivu {

namespace {

constexpr const char* kScheme = "pbkdf2-sha256";
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kHashSize = 32;
// A stored count beyond this is not ours and would stall the login.
constexpr int kMaxIterations = 10000000;

std::string Base64(const unsigned char* aData, std::size_t aSize) {
  std::string out(4 * ((aSize + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), aData, static_cast<int>(aSize));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

// The bytes of a base64 text of exactly aSize bytes, or none.
std::optional<std::vector<unsigned char>> FromBase64(const std::string& aText, std::size_t aSize) {
  if (aText.size() != 4 * ((aSize + 2) / 3)) return std::nullopt;
  std::vector<unsigned char> out(aText.size() / 4 * 3);
  const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(aText.data()),
                                static_cast<int>(aText.size()));
  if (n < 0) return std::nullopt;
  out.resize(aSize);
  // Only the canonical text of those bytes counts as the form.
  if (Base64(out.data(), out.size()) != aText) return std::nullopt;
  return out;
}

struct TParsed {
  int Iterations = 0;
  std::vector<unsigned char> Salt, Hash;
};

std::optional<TParsed> Parse(const std::string& aStored) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = aStored.find('$', start);
    parts.push_back(aStored.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  if (parts.size() != 4 || parts[0] != kScheme) return std::nullopt;
  TParsed p;
  const std::string& count = parts[1];
  if (count.empty() || count[0] == '0') return std::nullopt;
  const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), p.Iterations);
  if (ec != std::errc() || end != count.data() + count.size() || p.Iterations < 1 || p.Iterations > kMaxIterations)
    return std::nullopt;
  auto salt = FromBase64(parts[2], kSaltSize);
  auto hash = FromBase64(parts[3], kHashSize);
  if (!salt || !hash) return std::nullopt;
  p.Salt = std::move(*salt);
  p.Hash = std::move(*hash);
  return p;
}

std::vector<unsigned char> Derive(const std::string& aPassword, const std::vector<unsigned char>& aSalt,
                                  int aIterations) {
  std::vector<unsigned char> out(kHashSize);
  if (PKCS5_PBKDF2_HMAC(aPassword.data(), static_cast<int>(aPassword.size()), aSalt.data(),
                        static_cast<int>(aSalt.size()), aIterations, EVP_sha256(), static_cast<int>(out.size()),
                        out.data()) != 1)
    throw EKIVUException("The password could not be protected.");
  return out;
}

}  // namespace

std::string ProtectAgentPassword(const std::string& aPassword) {
  if (aPassword.empty()) return {};
  std::vector<unsigned char> salt(kSaltSize);
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw EKIVUException("The password could not be protected.");
  const std::vector<unsigned char> hash = Derive(aPassword, salt, kAgentPasswordIterations);
  return std::string(kScheme) + "$" + std::to_string(kAgentPasswordIterations) + "$" +
         Base64(salt.data(), salt.size()) + "$" + Base64(hash.data(), hash.size());
}

bool IsProtectedAgentPassword(const std::string& aStored) { return Parse(aStored).has_value(); }

bool VerifyAgentPassword(const std::string& aStored, const std::string& aEntry) {
  if (aStored.empty()) return aEntry.empty();
  if (const std::optional<TParsed> p = Parse(aStored)) {
    const std::vector<unsigned char> hash = Derive(aEntry, p->Salt, p->Iterations);
    return CRYPTO_memcmp(hash.data(), p->Hash.data(), hash.size()) == 0;
  }
  // A clear value of an older database: exact, case included, in constant time.
  return aStored.size() == aEntry.size() && CRYPTO_memcmp(aStored.data(), aEntry.data(), aStored.size()) == 0;
}

std::string AgentPasswordToStore(const std::string& aStored) {
  if (aStored.empty() || IsProtectedAgentPassword(aStored)) return aStored;
  return ProtectAgentPassword(aStored);
}

}  // namespace kivu
