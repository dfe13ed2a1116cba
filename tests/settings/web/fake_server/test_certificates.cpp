#include "settings/web/fake_server/test_certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace kivu::testing {

namespace {

void Check(bool aOk, const char* aWhat) {
  if (!aOk) throw std::runtime_error(std::string("test certificate: ") + aWhat);
}

void AddExtension(X509* aCert, X509* aIssuer, int aNid, const std::string& aValue) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, aIssuer, aCert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, aNid, aValue.c_str());
  Check(ext != nullptr, "extension");
  X509_add_ext(aCert, ext, -1);
  X509_EXTENSION_free(ext);
}

TCertPtr NewCert(EVP_PKEY* aKey, const std::string& aCommonName, long aSerial) {
  TCertPtr cert(X509_new());
  Check(cert != nullptr, "new");
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), aSerial);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
  X509_set_pubkey(cert.get(), aKey);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(aCommonName.c_str()), -1,
                             -1, 0);
  return cert;
}

TKeyPtr NewKey() {
  TKeyPtr key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  return key;
}

}  // namespace

TKeyAndCert MakeTestCA(const std::string& aCommonName) {
  static long serial = 1;
  TKeyAndCert ca{NewKey(), nullptr};
  ca.Cert = NewCert(ca.Key.get(), aCommonName, serial++);
  X509_set_issuer_name(ca.Cert.get(), X509_get_subject_name(ca.Cert.get()));
  AddExtension(ca.Cert.get(), ca.Cert.get(), NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(ca.Cert.get(), ca.Cert.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
  AddExtension(ca.Cert.get(), ca.Cert.get(), NID_subject_key_identifier, "hash");
  Check(X509_sign(ca.Cert.get(), ca.Key.get(), EVP_sha256()) > 0, "sign CA");
  return ca;
}

TKeyAndCert MakeServerCert(const TKeyAndCert& aCA, const std::string& aSubjectAltName) {
  static long serial = 1000;
  TKeyAndCert server{NewKey(), nullptr};
  server.Cert = NewCert(server.Key.get(), "kivu test server", serial++);
  X509_set_issuer_name(server.Cert.get(), X509_get_subject_name(aCA.Cert.get()));
  AddExtension(server.Cert.get(), aCA.Cert.get(), NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(server.Cert.get(), aCA.Cert.get(), NID_ext_key_usage, "serverAuth");
  AddExtension(server.Cert.get(), aCA.Cert.get(), NID_subject_alt_name, aSubjectAltName);
  Check(X509_sign(server.Cert.get(), aCA.Key.get(), EVP_sha256()) > 0, "sign server");
  return server;
}

void WriteCertPEM(const X509* aCert, const std::string& aFileName) {
  std::FILE* f = std::fopen(aFileName.c_str(), "wb");
  Check(f != nullptr, "open PEM file");
  const bool ok = PEM_write_X509(f, aCert) == 1;
  std::fclose(f);
  Check(ok, "write PEM");
}

}  // namespace kivu::testing
