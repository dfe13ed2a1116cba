#include "platform/secrets/secret_protect.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/xdg_dirs.h"

namespace kivu {

namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Bound to every protected value, so that a cipher text of another purpose
// made with the same key does not open as a stored password.
constexpr char kAssociatedData[] = "KIVU stored secret";

using TKey = std::array<unsigned char, kKeySize>;

struct TKeyState {
  std::string FileOverride;
  std::optional<TKey> Key;
};

TKeyState& KeyState() {
  static TKeyState state;
  return state;
}

std::string Fail(const std::string& aFileName, const std::string& aWhat) {
  return "The key for stored passwords (\"" + aFileName + "\") " + aWhat;
}

void MakeFolder(const std::string& aFileName) {
  const size_t sep = aFileName.rfind('/');
  if (sep == std::string::npos || sep == 0) return;
  const std::string folder = aFileName.substr(0, sep);
  struct stat st {};
  if (stat(folder.c_str(), &st) == 0) return;
  MakeFolder(folder);
  mkdir(folder.c_str(), 0700);
}

bool ReadExact(int aFd, unsigned char* aData, size_t aSize) {
  size_t done = 0;
  while (done < aSize) {
    const ssize_t n = read(aFd, aData + done, aSize - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads the key file, checking that it belongs to this user and that nobody
// else may read it (a file with wider rights is narrowed to the owner).
std::optional<TKey> ReadKeyFile(const std::string& aFileName) {
  const int fd = open(aFileName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw ESecretError(Fail(aFileName, std::string("cannot be opened: ") + std::strerror(errno)));
  }
  struct stat st {};
  TKey key{};
  std::string problem;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    problem = "is not a regular file";
  else if (st.st_uid != geteuid())
    problem = "belongs to another user";
  else if (st.st_size != static_cast<off_t>(kKeySize) || !ReadExact(fd, key.data(), kKeySize))
    problem = "is damaged";
  else if ((st.st_mode & 077) != 0)
    fchmod(fd, 0600);
  close(fd);
  if (!problem.empty()) throw ESecretError(Fail(aFileName, problem));
  return key;
}

TKey MakeKeyFile(const std::string& aFileName) {
  MakeFolder(aFileName);
  TKey key{};
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
    throw ESecretError(Fail(aFileName, "cannot be made: no random numbers"));
  const int fd = open(aFileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Another copy made it at the same moment: use that one.
    if (errno == EEXIST)
      if (auto other = ReadKeyFile(aFileName)) return *other;
    throw ESecretError(Fail(aFileName, std::string("cannot be made: ") + std::strerror(errno)));
  }
  const bool ok = write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && fsync(fd) == 0;
  close(fd);
  if (!ok) {
    unlink(aFileName.c_str());
    throw ESecretError(Fail(aFileName, "cannot be written"));
  }
  return key;
}

// The key for protecting a value: made when the user has none yet. (A value
// that was protected before is only ever opened with an existing key, so a
// lost key file makes the settings fail to load, and blocks the save that
// would make a new key, instead of silently losing the passwords.)
const TKey& UserKey() {
  TKeyState& state = KeyState();
  if (!state.Key) {
    const std::string fileName = SecretKeyFileName();
    state.Key = ReadKeyFile(fileName);
    if (!state.Key) state.Key = MakeKeyFile(fileName);
  }
  return *state.Key;
}

// The key for opening a value: never made here.
const TKey& ExistingUserKey() {
  TKeyState& state = KeyState();
  if (!state.Key) {
    const std::string fileName = SecretKeyFileName();
    state.Key = ReadKeyFile(fileName);
    if (!state.Key) throw ESecretError(Fail(fileName, "is missing"));
  }
  return *state.Key;
}

std::string Base64Encode(const std::string& aBytes) {
  std::string out(4 * ((aBytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(aBytes.data()), static_cast<int>(aBytes.size()));
  out.resize(static_cast<size_t>(n));
  return out;
}

bool Base64Decode(const std::string& aText, std::string& aBytes) {
  if (aText.empty() || aText.size() % 4 != 0) return false;
  std::string out(aText.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(aText.data()), static_cast<int>(aText.size()));
  if (n < 0) return false;
  size_t size = static_cast<size_t>(n);
  if (aText.back() == '=') --size;
  if (aText[aText.size() - 2] == '=') --size;
  out.resize(size);
  aBytes = out;
  return true;
}

struct TCipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using TCipherCtx = std::unique_ptr<EVP_CIPHER_CTX, TCipherCtxFree>;

}  // namespace

std::string SecretKeyFileName() {
  const TKeyState& state = KeyState();
  return state.FileOverride.empty() ? XdgConfigHome() + "/Kestwind/secret.key" : state.FileOverride;
}

void SetSecretKeyFileName(const std::string& aFileName) {
  KeyState().FileOverride = aFileName;
  KeyState().Key.reset();
}

bool IsProtectedSecret(const std::string& aStored) { return aStored.rfind(kProtectedSecretPrefix, 0) == 0; }

std::string ProtectSecret(const std::string& aPlain) {
  if (aPlain.empty()) return "";
  const TKey& key = UserKey();
  unsigned char nonce[kNonceSize];
  if (RAND_bytes(nonce, sizeof nonce) != 1) throw ESecretError("No random numbers for protecting a password");
  TCipherCtx ctx(EVP_CIPHER_CTX_new());
  std::string cipher(aPlain.size(), '\0');
  unsigned char tag[kTagSize];
  int len = 0, finalLen = 0;
  const bool ok =
      ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
      EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAssociatedData),
                        static_cast<int>(sizeof kAssociatedData - 1)) == 1 &&
      EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &len,
                        reinterpret_cast<const unsigned char*>(aPlain.data()), static_cast<int>(aPlain.size())) == 1 &&
      EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()) + len, &finalLen) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
  if (!ok) throw ESecretError("A password could not be protected");
  std::string blob(reinterpret_cast<const char*>(nonce), kNonceSize);
  blob += cipher;
  blob.append(reinterpret_cast<const char*>(tag), kTagSize);
  return kProtectedSecretPrefix + Base64Encode(blob);
}

std::string OpenProtectedSecret(const std::string& aStored) {
  const std::string damaged = "A stored password cannot be opened: it is damaged or was protected with another key";
  if (!IsProtectedSecret(aStored)) throw ESecretError(damaged);
  std::string blob;
  if (!Base64Decode(aStored.substr(std::strlen(kProtectedSecretPrefix)), blob) || blob.size() < kNonceSize + kTagSize)
    throw ESecretError(damaged);
  const TKey& key = ExistingUserKey();
  const size_t cipherSize = blob.size() - kNonceSize - kTagSize;
  const auto* nonce = reinterpret_cast<const unsigned char*>(blob.data());
  const auto* cipher = nonce + kNonceSize;
  unsigned char tag[kTagSize];
  std::memcpy(tag, cipher + cipherSize, kTagSize);
  std::string plain(cipherSize, '\0');
  TCipherCtx ctx(EVP_CIPHER_CTX_new());
  int len = 0, finalLen = 0;
  const bool ok =
      ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAssociatedData),
                        static_cast<int>(sizeof kAssociatedData - 1)) == 1 &&
      EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, cipher,
                        static_cast<int>(cipherSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + len, &finalLen) == 1;
  if (!ok) throw ESecretError(damaged);
  return plain;
}

bool UnprotectSecret(const std::string& aStored, std::string& aPlain) {
  try {
    aPlain = OpenProtectedSecret(aStored);
    return true;
  } catch (const ESecretError&) {
    return false;
  }
}

}  // namespace kivu
