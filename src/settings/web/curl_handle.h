#pragma once
// One libcurl handle of the web layer, freed with its owner, and the limits
// every transfer of the layer runs under.
#include <curl/curl.h>

#include <memory>

namespace kivu {

struct TCurlHandleDeleter {
  void operator()(CURL* aHandle) const { curl_easy_cleanup(aHandle); }
};
struct TCurlSListDeleter {
  void operator()(curl_slist* aList) const { curl_slist_free_all(aList); }
};
using TCurlHandle = std::unique_ptr<CURL, TCurlHandleDeleter>;

// A new handle after libcurl's one-time set-up; raises EROTransportError
// when none can be had.
TCurlHandle NewCurlHandle();
// The connection's time-out, the longest stall (less than one byte a second
// for that long) and the longest whole transfer.
void ApplyTransferLimits(CURL* aHandle, int aConnectTimeoutMs, int aLowSpeedTimeMs, int aExchangeTimeoutMs);

}  // namespace kivu
