#include "shell/services/update_download.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "settings/web/https_rules.h"

namespace kivu {

namespace {

struct TTransfer {
  const TUpdateGetOptions* Options = nullptr;
  const std::function<bool(const char*, std::size_t)>* Sink = nullptr;
  std::int64_t Received = 0;
  bool TooLarge = false, WriteFailed = false, Cancelled = false, TimedOut = false;
  std::chrono::steady_clock::time_point LastMoved = std::chrono::steady_clock::now();
  curl_off_t LastNow = 0;
};

size_t Write(char* aData, size_t aSize, size_t aCount, void* aUser) {
  auto* t = static_cast<TTransfer*>(aUser);
  const size_t n = aSize * aCount;
  if (t->Received + static_cast<std::int64_t>(n) > t->Options->MaxBytes) {
    t->TooLarge = true;
    return 0;
  }
  if (!(*t->Sink)(aData, n)) {
    t->WriteFailed = true;
    return 0;
  }
  t->Received += static_cast<std::int64_t>(n);
  return n;
}

int Progress(void* aUser, curl_off_t aDownTotal, curl_off_t aDownNow, curl_off_t, curl_off_t) {
  auto* t = static_cast<TTransfer*>(aUser);
  const auto now = std::chrono::steady_clock::now();
  if (aDownNow != t->LastNow) {
    t->LastNow = aDownNow;
    t->LastMoved = now;
  } else if (now - t->LastMoved > std::chrono::milliseconds(t->Options->ReadTimeoutMs)) {
    t->TimedOut = true;
    return 1;
  }
  if (aDownTotal > t->Options->MaxBytes) {
    t->TooLarge = true;
    return 1;
  }
  if (t->Options->Progress && !t->Options->Progress(aDownNow, aDownTotal)) {
    t->Cancelled = true;
    return 1;
  }
  return 0;
}

struct TCurlFree {
  void operator()(CURL* aHandle) const { curl_easy_cleanup(aHandle); }
};

}  // namespace

TUpdateGetOutcome UpdateGet(const TUpdateGetOptions& aOptions,
                            const std::function<bool(const char* aData, std::size_t aSize)>& aSink) {
  using R = TUpdateGetResult;
  if (aOptions.URL.rfind("https://", 0) != 0) return {R::ugNotHttps, "The update location is not an https address."};
  InitCurlOnce();
  std::unique_ptr<CURL, TCurlFree> curl(curl_easy_init());
  if (!curl) return {R::ugFailed, "No connection could be made to the update location."};
  CURL* h = curl.get();
  TTransfer t;
  t.Options = &aOptions;
  t.Sink = &aSink;
  char error[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(h, CURLOPT_URL, aOptions.URL.c_str());
  ApplyHTTPSRules(h, aOptions.CABundleFile);
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(h, CURLOPT_FAILONERROR, 0L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(aOptions.ConnectTimeoutMs));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(aOptions.ExchangeTimeoutMs));
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(aOptions.MaxBytes));
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);
  const CURLcode rc = curl_easy_perform(h);
  if (t.Cancelled) return {R::ugCancelled, "The download was cancelled."};
  if (t.TooLarge || rc == CURLE_FILESIZE_EXCEEDED) return {R::ugTooLarge, "The file on the update site is too large."};
  if (t.WriteFailed) return {R::ugWriteFailed, "The downloaded file could not be written."};
  if (t.TimedOut || rc == CURLE_OPERATION_TIMEDOUT) return {R::ugTimedOut, "The update site did not answer in time."};
  if (rc != CURLE_OK)
    return {R::ugFailed, std::string("The update site could not be reached: ") +
                             (error[0] ? std::string(error) : std::string(curl_easy_strerror(rc)))};
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) return {R::ugStatus, "The update site answered with status " + std::to_string(status) + "."};
  return {R::ugOk, {}};
}

}  // namespace kivu
