#pragma once
// A loopback update site for tests: a signing key pair made at run time
// (its public half handed to the program through the test-only setting),
// signed control files, a test installer that leaves a marker when it
// runs, and a fake HTTPS server that answers by path.
#include <openssl/evp.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settings/web/fake_server/fake_web_server.h"
#include "shell/services/update_signing.h"

namespace kivu::testing {

// Runs the events until the condition holds; false after the limit.
inline bool RunUntil(const std::function<bool()>& aDone, int aMs = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!aDone()) {
    if (timer.elapsed() > aMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

class TTestSigningKey {
public:
  TTestSigningKey() {
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    EVP_PKEY_keygen_init(ctx);
    EVP_PKEY_keygen(ctx, &FKey);
    EVP_PKEY_CTX_free(ctx);
  }
  ~TTestSigningKey() { EVP_PKEY_free(FKey); }
  TTestSigningKey(const TTestSigningKey&) = delete;
  TTestSigningKey& operator=(const TTestSigningKey&) = delete;

  std::string PublicHex() const {
    unsigned char raw[32];
    size_t length = sizeof raw;
    EVP_PKEY_get_raw_public_key(FKey, raw, &length);
    return BytesToHex(std::string(reinterpret_cast<char*>(raw), length));
  }
  std::string Sign(const std::string& aMessage) const {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    unsigned char signature[64];
    size_t length = sizeof signature;
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, FKey);
    EVP_DigestSign(ctx, signature, &length, reinterpret_cast<const unsigned char*>(aMessage.data()), aMessage.size());
    EVP_MD_CTX_free(ctx);
    return BytesToHex(std::string(reinterpret_cast<char*>(signature), length));
  }

private:
  EVP_PKEY* FKey = nullptr;
};

struct TTestUpdate {
  int Date = 99999;
  std::string FileName = "Setup.EXE";
  std::string Installer;  // the bytes served
  std::vector<std::string> States{"99999 ALL"};
  // What is signed and declared, when other than the served bytes.
  std::string SignedInstaller;
};

// The signed control file of the update.
inline std::string SignedControlFile(const TTestSigningKey& aKey, const TTestUpdate& aUpdate) {
  const std::string& declared = aUpdate.SignedInstaller.empty() ? aUpdate.Installer : aUpdate.SignedInstaller;
  std::string body = "[Update]\r\nVersion=9.1.0\r\nDate=" + std::to_string(aUpdate.Date) + "\r\nFile=" +
                     aUpdate.FileName + "\r\nSize=" + std::to_string(declared.size()) + "\r\nSHA256=" +
                     SHA256Hex(declared) + "\r\nSignature=" + aKey.Sign(declared) + "\r\n[states]\r\n";
  for (const std::string& line : aUpdate.States) body += line + "\r\n";
  return body + "[Signature]\r\nEd25519=" + aKey.Sign(body) + "\r\n";
}

// A test installer: a script that writes "ran" into the marker file.
inline std::string TestInstaller(const std::string& aMarkerFile) {
  return "#!/bin/sh\necho ran > '" + aMarkerFile + "'\n";
}

inline std::string HttpAnswer(int aStatus, const std::string& aBody) {
  return "HTTP/1.1 " + std::to_string(aStatus) + (aStatus == 200 ? " OK" : " Error") +
         "\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(aBody.size()) +
         "\r\nConnection: close\r\n\r\n" + aBody;
}

// The update site: the control file at any path ending ".INF", the
// installer at its name; the answers may be replaced per test.
class TTestUpdateSite {
public:
  explicit TTestUpdateSite(TFakeCertificate aCertificate = TFakeCertificate::fcGood)
      : FServer(Options(aCertificate), [this](const std::string& aRequest) { return Answer(aRequest); }) {}

  std::string Location() const { return "https://127.0.0.1:" + std::to_string(FServer.Port()) + "/updates/"; }
  const std::string& CAFile() const { return FServer.CAFile(); }
  TFakeWebServer& Server() { return FServer; }
  int ControlRequests() const { return FControlRequests; }
  int InstallerRequests() const { return FInstallerRequests; }

  // Set before the server is asked.
  std::string ControlFile;
  std::string InstallerName = "Setup.EXE";
  std::string Installer;
  int ControlStatus = 200;
  int InstallerMsPerByte = 0;  // > 0: the installer arrives slowly

private:
  static TFakeServerOptions Options(TFakeCertificate aCertificate) {
    TFakeServerOptions options;
    options.Certificate = aCertificate;
    options.WithRequestLine = true;
    return options;
  }
  TFakeReply Answer(const std::string& aRequest) {
    const std::string line = aRequest.substr(0, aRequest.find("\r\n"));
    if (line.find(".INF ") != std::string::npos) {
      ++FControlRequests;
      return TFakeReply::RawHttp(HttpAnswer(ControlStatus, ControlStatus == 200 ? ControlFile : "Server error"));
    }
    if (line.find("/updates/" + InstallerName + " ") != std::string::npos) {
      ++FInstallerRequests;
      if (InstallerMsPerByte > 0) return TFakeReply::Dribble(Installer, InstallerMsPerByte);
      return TFakeReply::RawHttp(HttpAnswer(200, Installer));
    }
    return TFakeReply::RawHttp(HttpAnswer(404, "Not found"));
  }

  std::atomic<int> FControlRequests{0};
  std::atomic<int> FInstallerRequests{0};
  TFakeWebServer FServer;
};

}  // namespace kivu::testing
