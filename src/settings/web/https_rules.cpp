#include "settings/web/https_rules.h"

#include <curl/curl.h>

#include <mutex>

#include "settings/web/curl_handle.h"
#include "settings/web/web_errors.h"

namespace kivu {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void ApplyHTTPSRules(CURL* aHandle, const std::string& aCABundleFile) {
  curl_easy_setopt(aHandle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(aHandle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(aHandle, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(aHandle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(aHandle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(aHandle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  curl_easy_setopt(aHandle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(aHandle, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!aCABundleFile.empty()) curl_easy_setopt(aHandle, CURLOPT_CAINFO, aCABundleFile.c_str());
}

TCurlHandle NewCurlHandle() {
  InitCurlOnce();
  TCurlHandle handle(curl_easy_init());
  if (!handle) throw EROTransportError("No connection could be made: the transfer library could not start.");
  return handle;
}

void ApplyTransferLimits(CURL* aHandle, int aConnectTimeoutMs, int aLowSpeedTimeMs, int aExchangeTimeoutMs) {
  curl_easy_setopt(aHandle, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(aHandle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(aConnectTimeoutMs));
  curl_easy_setopt(aHandle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(aHandle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(aLowSpeedTimeMs + 999) / 1000);
  curl_easy_setopt(aHandle, CURLOPT_TIMEOUT_MS, static_cast<long>(aExchangeTimeoutMs));
}

}  // namespace kivu
