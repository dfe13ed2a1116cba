#pragma once
// The transport rules of every HTTPS exchange of the program, set on one
// libcurl handle: only https (also for redirects, which are never
// followed), loopback addresses never through a proxy, TLS 1.2 or newer
// with the peer's chain and host name always checked, and the trusted roots
// besides the system's when a bundle is named.
#include <string>

typedef void CURL;

namespace kivu {

// libcurl's one-time set-up, before the first handle of the process.
void InitCurlOnce();
void ApplyHTTPSRules(CURL* aHandle, const std::string& aCABundleFile);

}  // namespace kivu
