#include "settings/web/https_channel.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

#include "settings/web/bin_message.h"
#include "settings/web/https_rules.h"
#include "settings/web/web_errors.h"

namespace kivu {

namespace {

struct TReply {
  std::string Bytes;
  bool TooLarge = false;
  // The read time-out: the longest time without a byte moving either way.
  std::chrono::milliseconds ReadTimeout{10000};
  std::chrono::steady_clock::time_point LastMoved = std::chrono::steady_clock::now();
  // The end of the whole exchange, however steadily bytes move.
  std::chrono::steady_clock::time_point Deadline = std::chrono::steady_clock::time_point::max();
  curl_off_t LastTotal = 0;
  bool TimedOut = false;
};

int Progress(void* aUser, curl_off_t aDownTotal, curl_off_t aDownNow, curl_off_t aUpTotal, curl_off_t aUpNow) {
  (void)aDownTotal;
  (void)aUpTotal;
  auto* reply = static_cast<TReply*>(aUser);
  const auto now = std::chrono::steady_clock::now();
  if (now >= reply->Deadline) {
    reply->TimedOut = true;
    return 1;
  }
  if (aDownNow + aUpNow != reply->LastTotal) {
    reply->LastTotal = aDownNow + aUpNow;
    reply->LastMoved = now;
    return 0;
  }
  if (now - reply->LastMoved > reply->ReadTimeout) {
    reply->TimedOut = true;
    return 1;  // stops the transfer
  }
  return 0;
}

size_t WriteReply(char* aData, size_t aSize, size_t aCount, void* aUser) {
  auto* reply = static_cast<TReply*>(aUser);
  const size_t n = aSize * aCount;
  if (reply->Bytes.size() + n > kMaxWireMessageBytes) {
    reply->TooLarge = true;
    return 0;  // stops the transfer
  }
  reply->Bytes.append(aData, n);
  return n;
}

struct TCurlDeleter {
  void operator()(CURL* aHandle) const { curl_easy_cleanup(aHandle); }
};
struct TSListDeleter {
  void operator()(curl_slist* aList) const { curl_slist_free_all(aList); }
};

[[noreturn]] void Fail(const std::string& aWhy) {
  throw EROTransportError("The web service could not be reached: " + aWhy);
}

}  // namespace

TROHTTPChannel::TROHTTPChannel(THTTPChannelOptions aOptions) : FOptions(std::move(aOptions)) {}

std::string TROHTTPChannel::Dispatch(const std::string& aRequest) {
  if (FOptions.TargetURL.rfind("https://", 0) != 0) Fail("the address is no https address.");
  InitCurlOnce();
  std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) Fail("no connection could be made.");
  CURL* h = curl.get();
  TReply reply;
  char error[CURL_ERROR_SIZE] = {};
  std::unique_ptr<curl_slist, TSListDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/octet-stream"));

  curl_easy_setopt(h, CURLOPT_URL, FOptions.TargetURL.c_str());
  ApplyHTTPSRules(h, FOptions.CABundleFile);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(FOptions.ConnectTimeoutMs));
  reply.ReadTimeout = std::chrono::milliseconds(FOptions.ReadTimeoutMs);
  reply.Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FOptions.ExchangeTimeoutMs);
  // The engine's own limit as well, for the waits between progress calls.
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(FOptions.ExchangeTimeoutMs));
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &reply);
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, aRequest.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(aRequest.size()));
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteReply);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &reply);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error);

  const CURLcode rc = curl_easy_perform(h);
  if (reply.TooLarge) Fail("the reply is too large.");
  if (reply.TimedOut || rc == CURLE_OPERATION_TIMEDOUT) Fail("the server did not answer in time.");
  if (rc != CURLE_OK) Fail(error[0] ? std::string(error) : std::string(curl_easy_strerror(rc)));
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) Fail("the server answered with status " + std::to_string(status) + ".");
  ReceivedStream(reply.Bytes.size());
  return std::move(reply.Bytes);
}

}  // namespace kivu
