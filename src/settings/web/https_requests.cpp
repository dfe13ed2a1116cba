#include "settings/web/https_requests.h"

#include <curl/curl.h>

#include <memory>

#include "settings/web/curl_handle.h"
#include "settings/web/https_rules.h"

namespace kivu {

namespace {

struct TBody {
  std::string Bytes;
  std::size_t Max = 0;
  bool TooLarge = false;
};

size_t WriteBody(char* aData, size_t aSize, size_t aCount, void* aUser) {
  auto* body = static_cast<TBody*>(aUser);
  const size_t n = aSize * aCount;
  if (body->Bytes.size() + n > body->Max) {
    body->TooLarge = true;
    return 0;  // stops the transfer
  }
  body->Bytes.append(aData, n);
  return n;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

std::string Escape(const std::string& aText, bool aBlankAsPlus) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(aText.size());
  for (unsigned char c : aText) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ' && aBlankAsPlus) {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string Perform(CURL* aHandle, const std::string& aURL, TBody& aBody, const THTTPSRequestOptions& aOptions) {
  if (aURL.rfind("https://", 0) != 0)
    throw ETransferError("Only https addresses are allowed.", CurlErrorName(CURLE_UNSUPPORTED_PROTOCOL),
                             CURLE_UNSUPPORTED_PROTOCOL);
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(aHandle, CURLOPT_URL, aURL.c_str());
  ApplyTransferLimits(aHandle, aOptions.ConnectTimeoutMs, aOptions.LowSpeedTimeMs, aOptions.ExchangeTimeoutMs);
  curl_easy_setopt(aHandle, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(aHandle, CURLOPT_WRITEDATA, &aBody);
  curl_easy_setopt(aHandle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(aBody.Max));
  curl_easy_setopt(aHandle, CURLOPT_ERRORBUFFER, error);
  const CURLcode rc = curl_easy_perform(aHandle);
  if (aBody.TooLarge || rc == CURLE_FILESIZE_EXCEEDED)
    throw ETransferError("The server's reply is larger than " + std::to_string(aBody.Max) + " bytes.",
                             "ReplyTooLarge", rc);
  if (rc != CURLE_OK)
    throw ETransferError(error[0] ? std::string(error) : std::string(curl_easy_strerror(rc)), CurlErrorName(rc),
                             rc);
  long status = 0;
  curl_easy_getinfo(aHandle, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 300 && status < 400)
    throw ETransferError("The server redirected the request (status " + std::to_string(status) + ").",
                             "RedirectRefused", 0);
  if (status != 200)
    throw ETransferError("The server answered with status " + std::to_string(status) + ".", "HTTPStatus", 0);
  return std::move(aBody.Bytes);
}

}  // namespace

bool ETransferError::IsConnectionFailure() const {
  switch (FCurlCode) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
      return true;
    default:
      return false;
  }
}

std::string FormURLEncode(const TFormFields& aFields) {
  std::string out;
  for (const auto& [key, value] : aFields) {
    if (!out.empty()) out += '&';
    out += Escape(key, true) + "=" + Escape(value, true);
  }
  return out;
}

std::string URLEscapeComponent(const std::string& aText) { return Escape(aText, false); }

std::string HTTPSPostForm(const std::string& aURL, const TFormFields& aFields, std::size_t aMaxReplyBytes,
                          const THTTPSRequestOptions& aOptions) {
  TCurlHandle curl = NewCurlHandle();
  CURL* h = curl.get();
  ApplyHTTPSRules(h, aOptions.CABundleFile);
  const std::string body = FormURLEncode(aFields);
  std::unique_ptr<curl_slist, TCurlSListDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  TBody reply;
  reply.Max = aMaxReplyBytes;
  return Perform(h, aURL, reply, aOptions);
}

std::string HTTPSGet(const std::string& aURL, int aMaxRedirects, std::size_t aMaxReplyBytes,
                     const THTTPSRequestOptions& aOptions) {
  TCurlHandle curl = NewCurlHandle();
  CURL* h = curl.get();
  ApplyHTTPSRules(h, aOptions.CABundleFile);
  if (aMaxRedirects > 0) {
    // ApplyHTTPSRules allows https alone for redirects as well.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(aMaxRedirects));
  }
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  TBody reply;
  reply.Max = aMaxReplyBytes;
  return Perform(h, aURL, reply, aOptions);
}

std::string CurlErrorName(int aCurlCode) {
  switch (aCurlCode) {
    case CURLE_OK: return "CURLE_OK";
    case CURLE_UNSUPPORTED_PROTOCOL: return "CURLE_UNSUPPORTED_PROTOCOL";
    case CURLE_FAILED_INIT: return "CURLE_FAILED_INIT";
    case CURLE_URL_MALFORMAT: return "CURLE_URL_MALFORMAT";
    case CURLE_COULDNT_RESOLVE_PROXY: return "CURLE_COULDNT_RESOLVE_PROXY";
    case CURLE_COULDNT_RESOLVE_HOST: return "CURLE_COULDNT_RESOLVE_HOST";
    case CURLE_COULDNT_CONNECT: return "CURLE_COULDNT_CONNECT";
    case CURLE_WEIRD_SERVER_REPLY: return "CURLE_WEIRD_SERVER_REPLY";
    case CURLE_REMOTE_ACCESS_DENIED: return "CURLE_REMOTE_ACCESS_DENIED";
    case CURLE_FTP_ACCEPT_FAILED: return "CURLE_FTP_ACCEPT_FAILED";
    case CURLE_FTP_WEIRD_PASS_REPLY: return "CURLE_FTP_WEIRD_PASS_REPLY";
    case CURLE_FTP_WEIRD_PASV_REPLY: return "CURLE_FTP_WEIRD_PASV_REPLY";
    case CURLE_FTP_WEIRD_227_FORMAT: return "CURLE_FTP_WEIRD_227_FORMAT";
    case CURLE_FTP_CANT_GET_HOST: return "CURLE_FTP_CANT_GET_HOST";
    case CURLE_FTP_COULDNT_SET_TYPE: return "CURLE_FTP_COULDNT_SET_TYPE";
    case CURLE_PARTIAL_FILE: return "CURLE_PARTIAL_FILE";
    case CURLE_QUOTE_ERROR: return "CURLE_QUOTE_ERROR";
    case CURLE_HTTP_RETURNED_ERROR: return "CURLE_HTTP_RETURNED_ERROR";
    case CURLE_WRITE_ERROR: return "CURLE_WRITE_ERROR";
    case CURLE_UPLOAD_FAILED: return "CURLE_UPLOAD_FAILED";
    case CURLE_READ_ERROR: return "CURLE_READ_ERROR";
    case CURLE_OUT_OF_MEMORY: return "CURLE_OUT_OF_MEMORY";
    case CURLE_OPERATION_TIMEDOUT: return "CURLE_OPERATION_TIMEDOUT";
    case CURLE_FTP_PORT_FAILED: return "CURLE_FTP_PORT_FAILED";
    case CURLE_RANGE_ERROR: return "CURLE_RANGE_ERROR";
    case CURLE_SSL_CONNECT_ERROR: return "CURLE_SSL_CONNECT_ERROR";
    case CURLE_ABORTED_BY_CALLBACK: return "CURLE_ABORTED_BY_CALLBACK";
    case CURLE_TOO_MANY_REDIRECTS: return "CURLE_TOO_MANY_REDIRECTS";
    case CURLE_GOT_NOTHING: return "CURLE_GOT_NOTHING";
    case CURLE_SEND_ERROR: return "CURLE_SEND_ERROR";
    case CURLE_RECV_ERROR: return "CURLE_RECV_ERROR";
    case CURLE_SSL_CERTPROBLEM: return "CURLE_SSL_CERTPROBLEM";
    case CURLE_SSL_CIPHER: return "CURLE_SSL_CIPHER";
    case CURLE_PEER_FAILED_VERIFICATION: return "CURLE_PEER_FAILED_VERIFICATION";
    case CURLE_FILESIZE_EXCEEDED: return "CURLE_FILESIZE_EXCEEDED";
    case CURLE_USE_SSL_FAILED: return "CURLE_USE_SSL_FAILED";
    case CURLE_LOGIN_DENIED: return "CURLE_LOGIN_DENIED";
    case CURLE_REMOTE_FILE_NOT_FOUND: return "CURLE_REMOTE_FILE_NOT_FOUND";
    case CURLE_SSL_CACERT_BADFILE: return "CURLE_SSL_CACERT_BADFILE";
    default: return "CURLE_" + std::to_string(aCurlCode);
  }
}

}  // namespace kivu
