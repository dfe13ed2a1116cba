#include "settings/web/called_services.h"

#include "shared/rtl/format.h"
#include "settings/web/https_channel.h"
#include "settings/web/server_comm.h"
#include "settings/web/tcp_channel.h"
#include "settings/web/web_errors.h"

namespace kivu {

namespace {

bool ResultOf(const std::vector<TWireValue>& aOut) { return WireAsBoolean(aOut[0], "Result"); }
const std::string& TextOf(const std::vector<TWireValue>& aOut, std::size_t aIndex) { return aOut[aIndex].Text; }

TWireValue IntegersIn(const IntegerArray* aValue) { return WireIn(aValue); }

}  // namespace

std::unique_ptr<TROTransportChannel> CreateChannelForURL(const std::string& aURL) {
  const TServerCommSettings& s = ServerCommSettings();
  if (aURL.rfind("https://", 0) == 0) {
    THTTPChannelOptions options;
    options.TargetURL = aURL;
    options.ReadTimeoutMs = s.ReadTimeoutMs;
    options.ConnectTimeoutMs = s.ConnectTimeoutMs;
    options.CABundleFile = s.CABundleFile;
    return std::make_unique<TROHTTPChannel>(options);
  }
  if (aURL.rfind("tcp://", 0) == 0) {
    const std::string rest = aURL.substr(6);
    const size_t colon = rest.find_last_of(':');
    TTCPChannelOptions options;
    options.Host = colon == std::string::npos ? rest : rest.substr(0, colon);
    options.Port = colon == std::string::npos ? 8090 : StrToIntDef(rest.substr(colon + 1), -1);
    options.ReadTimeoutMs = s.ReadTimeoutMs;
    options.ConnectTimeoutMs = s.ConnectTimeoutMs;
    return std::make_unique<TROTCPChannel>(options);
  }
  throw EROTransportError("The web service address " + aURL + " is neither https nor tcp.");
}

// SeventTDSvcs

bool TSeventTDSvcs_Proxy::AddUpdateSvc(const std::string& aVersionID, const std::string& aClientName,
                                       const TSeventy2TRate* aRateInfo, std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("AddUpdateSvc", {WireText(aVersionID), WireText(aClientName), WireIn(aRateInfo)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TSeventTDSvcs_Proxy::DeleteItem(const std::string& aVersionID, const std::string& aClientMachName,
                                     std::int64_t aRateID, std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("DeleteItem", {WireText(aVersionID), WireText(aClientMachName), WireInt64(aRateID)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TSeventTDSvcs_Proxy::GetRateList(TDateTime aStartDate, std::unique_ptr<TSeventy2TRateArray>& aRates,
                                      std::string& aErrorMsg) {
  aRates.reset();
  aErrorMsg.clear();
  const auto out = Call("GetRateList", {WireDateTime(aStartDate)});
  aRates = WireOut<TSeventy2TRateArray>(out[1]);
  aErrorMsg = TextOf(out, 2);
  return ResultOf(out);
}

bool TSeventTDSvcs_Proxy::GetCurrentRate(double& aRate, TDateTime& aDate, std::string& aWarning,
                                         std::string& aErrorMsg) {
  aWarning.clear();
  aErrorMsg.clear();
  const auto out = Call("GetCurrentRate", {});
  aRate = out[1].Float;
  aDate = out[2].Float;
  aWarning = TextOf(out, 3);
  aErrorMsg = TextOf(out, 4);
  return ResultOf(out);
}

// KIVUExceptionsSvc

bool TKIVUExceptionsSvc_Proxy::UploadException(const TKIVUExceptionInfo* aExceptionInfo, std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("UploadException", {WireIn(aExceptionInfo)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TKIVUExceptionsSvc_Proxy::GetExceptionList(const std::string& aVersionID,
                                                std::unique_ptr<TKIVUExceptionInfoArray>& aExceptionList,
                                                std::string& aErrorMsg) {
  aExceptionList.reset();
  aErrorMsg.clear();
  const auto out = Call("GetExceptionList", {WireText(aVersionID)});
  aExceptionList = WireOut<TKIVUExceptionInfoArray>(out[1]);
  aErrorMsg = TextOf(out, 2);
  return ResultOf(out);
}

bool TKIVUExceptionsSvc_Proxy::GetExceptions(const std::string& aVersionID, const IntegerArray* aExceptionIDs,
                                             std::unique_ptr<TKIVUExceptionInfoArray>& aExceptions,
                                             std::string& aErrorMsg) {
  aExceptions.reset();
  aErrorMsg.clear();
  const auto out = Call("GetExceptions", {WireText(aVersionID), IntegersIn(aExceptionIDs)});
  aExceptions = WireOut<TKIVUExceptionInfoArray>(out[1]);
  aErrorMsg = TextOf(out, 2);
  return ResultOf(out);
}

bool TKIVUExceptionsSvc_Proxy::DeleteExceptions(const std::string& aVersionID, const IntegerArray* aExceptionIDs,
                                                std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("DeleteExceptions", {WireText(aVersionID), IntegersIn(aExceptionIDs)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

// TSPAnnuityInterestSvc

bool TTSPAnnuityInterestSvc_Proxy::TSPAddUpdateSvc(const std::string& aVersionID, const std::string& aClientName,
                                                   const TTSPAnnuityInterestRate* aTSPRateItem,
                                                   std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("TSPAddUpdateSvc", {WireText(aVersionID), WireText(aClientName), WireIn(aTSPRateItem)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TTSPAnnuityInterestSvc_Proxy::DeleteTSPItem(const std::string& aVersionID, const std::string& aClientMachName,
                                                 std::int64_t aRateID, std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("DeleteTSPItem", {WireText(aVersionID), WireText(aClientMachName), WireInt64(aRateID)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TTSPAnnuityInterestSvc_Proxy::GetTSPAnnuityInterestRates(TDateTime aStartDate,
                                                              std::unique_ptr<TTSPAnnuityInterestRateArray>& aRates,
                                                              std::string& aErrorMsg) {
  aRates.reset();
  aErrorMsg.clear();
  const auto out = Call("GetTSPAnnuityInterestRates", {WireDateTime(aStartDate)});
  aRates = WireOut<TTSPAnnuityInterestRateArray>(out[1]);
  aErrorMsg = TextOf(out, 2);
  return ResultOf(out);
}

bool TTSPAnnuityInterestSvc_Proxy::GetCurrentRate(std::unique_ptr<TTSPAnnuityInterestRate>& aRate,
                                                  std::string& aWarningMsg, std::string& aErrorMsg) {
  aRate.reset();
  aWarningMsg.clear();
  aErrorMsg.clear();
  const auto out = Call("GetCurrentRate", {});
  aRate = WireOut<TTSPAnnuityInterestRate>(out[1]);
  aWarningMsg = TextOf(out, 2);
  aErrorMsg = TextOf(out, 3);
  return ResultOf(out);
}

// TSPHistory

bool TTSPHistory_Proxy::AddUpdateTSPValues(const std::string& aVersionID, const std::string& aClientName,
                                           const TTSPHistoricalInfoArray* aTSPRates, std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("AddUpdateTSPValues", {WireText(aVersionID), WireText(aClientName), WireIn(aTSPRates)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TTSPHistory_Proxy::DeleteTSPValues(const std::string& aVersionID, const std::string& aClientMachName,
                                        const IntegerArray* aTSPRateIDs, std::string& aErrorMsg) {
  aErrorMsg.clear();
  const auto out = Call("DeleteTSPValues", {WireText(aVersionID), WireText(aClientMachName), IntegersIn(aTSPRateIDs)});
  aErrorMsg = TextOf(out, 1);
  return ResultOf(out);
}

bool TTSPHistory_Proxy::GetTSPRateList(TDateTime aStartDate, std::unique_ptr<TTSPHistoricalInfoArray>& aRates,
                                       std::string& aErrorMsg) {
  aRates.reset();
  aErrorMsg.clear();
  const auto out = Call("GetTSPRateList", {WireDateTime(aStartDate)});
  aRates = WireOut<TTSPHistoricalInfoArray>(out[1]);
  aErrorMsg = TextOf(out, 2);
  return ResultOf(out);
}

// Checked calls

namespace {

template <class TList, class TCall>
void CheckList(TList& aResult, TCall aCall) {
  std::string reason;
  decltype(aResult.Rates) rates;
  const bool ok = aCall(rates, reason);
  if (ok && rates) {
    aResult.Rates = std::move(rates);
    return;
  }
  aResult.Reason = reason.empty() ? kNoListFromServer : reason;
}

}  // namespace

TCheckedRateList GetRateListChecked(ISeventTDSvcs& aService, TDateTime aStartDate) {
  TCheckedRateList result;
  CheckList(result, [&](auto& aRates, std::string& aReason) { return aService.GetRateList(aStartDate, aRates, aReason); });
  return result;
}

TCheckedTSPRateList GetTSPRateListChecked(ITSPHistory& aService, TDateTime aStartDate) {
  TCheckedTSPRateList result;
  CheckList(result,
            [&](auto& aRates, std::string& aReason) { return aService.GetTSPRateList(aStartDate, aRates, aReason); });
  return result;
}

}  // namespace kivu
