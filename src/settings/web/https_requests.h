#pragma once
// Plain HTTPS requests beside the web services' binary channel: a form POST
// and a GET, each with a bounded reply, under the same transport rules
// (https only, TLS 1.2 or newer, the peer's chain and host name always
// checked, no proxy for loopback). Every exchange ends after LowSpeedTimeMs
// without a byte moving, and after ExchangeTimeoutMs in all. Nothing of a
// request or a reply is logged, and libcurl's verbose output stays off.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "settings/web/web_errors.h"

namespace kivu {

struct THTTPSRequestOptions {
  int ConnectTimeoutMs = 15000;
  // The longest time without a byte moving either way.
  int LowSpeedTimeMs = 30000;
  int ExchangeTimeoutMs = 300000;
  // Trusted roots in place of the system's; empty: the system's.
  std::string CABundleFile;
};

// A failed exchange (HTTPS or FTP). ErrorName() is libcurl's name of the failure
// ("CURLE_COULDNT_CONNECT"), or "HTTPStatus" for a reply other than 200,
// "ReplyTooLarge" for a reply over its bound, "RedirectRefused" for a
// redirect that the request does not follow.
class ETransferError : public EROTransportError {
public:
  ETransferError(const std::string& aMessage, std::string aErrorName, int aCurlCode)
      : EROTransportError(aMessage), FErrorName(std::move(aErrorName)), FCurlCode(aCurlCode) {}
  const std::string& ErrorName() const { return FErrorName; }
  int CurlCode() const { return FCurlCode; }
  // The name could not be resolved, no connection came about, or the
  // exchange timed out: the computer is likely offline.
  bool IsConnectionFailure() const;

private:
  std::string FErrorName;
  int FCurlCode;
};

using TFormFields = std::vector<std::pair<std::string, std::string>>;

// "key=value&key=value" with every byte but letters, digits and "-._~"
// percent-escaped (blanks as "+").
std::string FormURLEncode(const TFormFields& aFields);
// One URL path segment or query value with every byte but letters, digits
// and "-._~" percent-escaped.
std::string URLEscapeComponent(const std::string& aText);

// POSTs the fields as an application/x-www-form-urlencoded body; redirects
// are not followed. The reply body of a 200 answer, at most aMaxReplyBytes.
std::string HTTPSPostForm(const std::string& aURL, const TFormFields& aFields, std::size_t aMaxReplyBytes,
                          const THTTPSRequestOptions& aOptions);
// GETs the address, following at most aMaxRedirects redirects, each to an
// https address only. The reply body of a 200 answer, at most aMaxReplyBytes.
std::string HTTPSGet(const std::string& aURL, int aMaxRedirects, std::size_t aMaxReplyBytes,
                     const THTTPSRequestOptions& aOptions);

// libcurl's name of one of its result codes ("CURLE_" + the number for one
// this table does not know).
std::string CurlErrorName(int aCurlCode);

}  // namespace kivu
