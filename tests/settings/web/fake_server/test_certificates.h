#pragma once
// Certificates made at run time for the loopback test server: a test CA and
// server certificates signed by it (or by a CA nobody trusts). No key is
// ever stored in the repository.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace kivu::testing {

struct TKeyDeleter {
  void operator()(EVP_PKEY* aKey) const { EVP_PKEY_free(aKey); }
};
struct TCertDeleter {
  void operator()(X509* aCert) const { X509_free(aCert); }
};
using TKeyPtr = std::unique_ptr<EVP_PKEY, TKeyDeleter>;
using TCertPtr = std::unique_ptr<X509, TCertDeleter>;

struct TKeyAndCert {
  TKeyPtr Key;
  TCertPtr Cert;
};

// A self-signed CA.
TKeyAndCert MakeTestCA(const std::string& aCommonName);
// A server certificate for the subject alternative name (as "IP:127.0.0.1"
// or "DNS:other.invalid"), signed by the CA.
TKeyAndCert MakeServerCert(const TKeyAndCert& aCA, const std::string& aSubjectAltName);
// The certificate as a PEM file.
void WriteCertPEM(const X509* aCert, const std::string& aFileName);

}  // namespace kivu::testing
