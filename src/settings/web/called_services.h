#pragma once
// The four services the program calls: interfaces, proxies and factories.
// Every operation returns true when the server did the work and ends with
// the server's reason aErrorMsg. Records and arrays read back belong to the
// caller; nil comes back as an empty pointer.
#include <memory>
#include <string>

#include "settings/web/called_service_types.h"
#include "settings/web/ro_proxy.h"

namespace kivu {

class TKIVUServerComm;

class ISeventTDSvcs {
public:
  static constexpr const char* kInterfaceID = "{F6C39977-08DF-483E-957E-1D2B42F47076}";
  virtual ~ISeventTDSvcs() = default;
  virtual bool AddUpdateSvc(const std::string& aVersionID, const std::string& aClientName,
                            const TSeventy2TRate* aRateInfo, std::string& aErrorMsg) = 0;
  virtual bool DeleteItem(const std::string& aVersionID, const std::string& aClientMachName, std::int64_t aRateID,
                          std::string& aErrorMsg) = 0;
  virtual bool GetRateList(TDateTime aStartDate, std::unique_ptr<TSeventy2TRateArray>& aRates,
                           std::string& aErrorMsg) = 0;
  virtual bool GetCurrentRate(double& aRate, TDateTime& aDate, std::string& aWarning, std::string& aErrorMsg) = 0;
};

class IKIVUExceptionsSvc {
public:
  static constexpr const char* kInterfaceID = "{D2FE814E-CBC2-4D20-A12E-0C0BBDE63A3F}";
  virtual ~IKIVUExceptionsSvc() = default;
  virtual bool UploadException(const TKIVUExceptionInfo* aExceptionInfo, std::string& aErrorMsg) = 0;
  virtual bool GetExceptionList(const std::string& aVersionID, std::unique_ptr<TKIVUExceptionInfoArray>& aExceptionList,
                                std::string& aErrorMsg) = 0;
  virtual bool GetExceptions(const std::string& aVersionID, const IntegerArray* aExceptionIDs,
                             std::unique_ptr<TKIVUExceptionInfoArray>& aExceptions, std::string& aErrorMsg) = 0;
  virtual bool DeleteExceptions(const std::string& aVersionID, const IntegerArray* aExceptionIDs,
                                std::string& aErrorMsg) = 0;
};

class ITSPAnnuityInterestSvc {
public:
  static constexpr const char* kInterfaceID = "{1F2B40AF-E2E6-434C-800D-A4DCCBF96A0E}";
  virtual ~ITSPAnnuityInterestSvc() = default;
  virtual bool TSPAddUpdateSvc(const std::string& aVersionID, const std::string& aClientName,
                               const TTSPAnnuityInterestRate* aTSPRateItem, std::string& aErrorMsg) = 0;
  virtual bool DeleteTSPItem(const std::string& aVersionID, const std::string& aClientMachName, std::int64_t aRateID,
                             std::string& aErrorMsg) = 0;
  virtual bool GetTSPAnnuityInterestRates(TDateTime aStartDate, std::unique_ptr<TTSPAnnuityInterestRateArray>& aRates,
                                          std::string& aErrorMsg) = 0;
  virtual bool GetCurrentRate(std::unique_ptr<TTSPAnnuityInterestRate>& aRate, std::string& aWarningMsg,
                              std::string& aErrorMsg) = 0;
};

class ITSPHistory {
public:
  static constexpr const char* kInterfaceID = "{547155F5-FD1A-4D8D-BF88-A3EAFDD713BF}";
  virtual ~ITSPHistory() = default;
  virtual bool AddUpdateTSPValues(const std::string& aVersionID, const std::string& aClientName,
                                  const TTSPHistoricalInfoArray* aTSPRates, std::string& aErrorMsg) = 0;
  virtual bool DeleteTSPValues(const std::string& aVersionID, const std::string& aClientMachName,
                               const IntegerArray* aTSPRateIDs, std::string& aErrorMsg) = 0;
  virtual bool GetTSPRateList(TDateTime aStartDate, std::unique_ptr<TTSPHistoricalInfoArray>& aRates,
                              std::string& aErrorMsg) = 0;
};

class TSeventTDSvcs_Proxy : public TROProxy, public ISeventTDSvcs {
public:
  using TROProxy::TROProxy;
  std::string GetInterfaceName() const override { return "SeventTDSvcs"; }
  bool AddUpdateSvc(const std::string& aVersionID, const std::string& aClientName, const TSeventy2TRate* aRateInfo,
                    std::string& aErrorMsg) override;
  bool DeleteItem(const std::string& aVersionID, const std::string& aClientMachName, std::int64_t aRateID,
                  std::string& aErrorMsg) override;
  bool GetRateList(TDateTime aStartDate, std::unique_ptr<TSeventy2TRateArray>& aRates, std::string& aErrorMsg) override;
  bool GetCurrentRate(double& aRate, TDateTime& aDate, std::string& aWarning, std::string& aErrorMsg) override;
};

class TKIVUExceptionsSvc_Proxy : public TROProxy, public IKIVUExceptionsSvc {
public:
  using TROProxy::TROProxy;
  std::string GetInterfaceName() const override { return "KIVUExceptionsSvc"; }
  bool UploadException(const TKIVUExceptionInfo* aExceptionInfo, std::string& aErrorMsg) override;
  bool GetExceptionList(const std::string& aVersionID, std::unique_ptr<TKIVUExceptionInfoArray>& aExceptionList,
                        std::string& aErrorMsg) override;
  bool GetExceptions(const std::string& aVersionID, const IntegerArray* aExceptionIDs,
                     std::unique_ptr<TKIVUExceptionInfoArray>& aExceptions, std::string& aErrorMsg) override;
  bool DeleteExceptions(const std::string& aVersionID, const IntegerArray* aExceptionIDs,
                        std::string& aErrorMsg) override;
};

class TTSPAnnuityInterestSvc_Proxy : public TROProxy, public ITSPAnnuityInterestSvc {
public:
  using TROProxy::TROProxy;
  std::string GetInterfaceName() const override { return "TSPAnnuityInterestSvc"; }
  bool TSPAddUpdateSvc(const std::string& aVersionID, const std::string& aClientName,
                       const TTSPAnnuityInterestRate* aTSPRateItem, std::string& aErrorMsg) override;
  bool DeleteTSPItem(const std::string& aVersionID, const std::string& aClientMachName, std::int64_t aRateID,
                     std::string& aErrorMsg) override;
  bool GetTSPAnnuityInterestRates(TDateTime aStartDate, std::unique_ptr<TTSPAnnuityInterestRateArray>& aRates,
                                  std::string& aErrorMsg) override;
  bool GetCurrentRate(std::unique_ptr<TTSPAnnuityInterestRate>& aRate, std::string& aWarningMsg,
                      std::string& aErrorMsg) override;
};

class TTSPHistory_Proxy : public TROProxy, public ITSPHistory {
public:
  using TROProxy::TROProxy;
  std::string GetInterfaceName() const override { return "TSPHistory"; }
  bool AddUpdateTSPValues(const std::string& aVersionID, const std::string& aClientName,
                          const TTSPHistoricalInfoArray* aTSPRates, std::string& aErrorMsg) override;
  bool DeleteTSPValues(const std::string& aVersionID, const std::string& aClientMachName,
                       const IntegerArray* aTSPRateIDs, std::string& aErrorMsg) override;
  bool GetTSPRateList(TDateTime aStartDate, std::unique_ptr<TTSPHistoricalInfoArray>& aRates,
                      std::string& aErrorMsg) override;
};

// The factories: a proxy over a connection's message and channel, or over a
// connection of its own made for the address under the same rules (https
// only, or plain TCP to a loopback address as "tcp://host:port").
template <class TProxy>
struct TMessageProxyFactory {
  static std::unique_ptr<TProxy> Create(IROMessage& aMessage, TROTransportChannel& aTransportChannel) {
    return std::make_unique<TProxy>(aMessage, aTransportChannel);
  }
};

// A proxy that owns the message and channel it was made with (the address
// forms of the factories).
template <class TProxy>
class TOwningProxy : public TProxy {
public:
  TOwningProxy(std::unique_ptr<IROMessage> aMessage, std::unique_ptr<TROTransportChannel> aChannel)
      : TProxy(*aMessage, *aChannel), FMessage(std::move(aMessage)), FChannel(std::move(aChannel)) {}

private:
  std::unique_ptr<IROMessage> FMessage;
  std::unique_ptr<TROTransportChannel> FChannel;
};

// The channel for an address: "https://..." or "tcp://host:port";
// EROTransportError for any other.
std::unique_ptr<TROTransportChannel> CreateChannelForURL(const std::string& aURL);

template <class TProxy>
struct TURLProxyFactory {
  static std::unique_ptr<TProxy> Create(const std::string& aURL, const std::string& aDefaultNamespaces) {
    auto message = std::make_unique<TROBinMessage>();
    message->SetDefaultNamespaces(aDefaultNamespaces);
    return std::make_unique<TOwningProxy<TProxy>>(std::move(message), CreateChannelForURL(aURL));
  }
};

struct CoSeventTDSvcs : TMessageProxyFactory<TSeventTDSvcs_Proxy>, TURLProxyFactory<TSeventTDSvcs_Proxy> {
  using TMessageProxyFactory::Create;
  using TURLProxyFactory::Create;
};
struct CoKIVUExceptionsSvc : TMessageProxyFactory<TKIVUExceptionsSvc_Proxy>, TURLProxyFactory<TKIVUExceptionsSvc_Proxy> {
  using TMessageProxyFactory::Create;
  using TURLProxyFactory::Create;
};
struct CoTSPAnnuityInterestSvc : TMessageProxyFactory<TTSPAnnuityInterestSvc_Proxy>,
                                 TURLProxyFactory<TTSPAnnuityInterestSvc_Proxy> {
  using TMessageProxyFactory::Create;
  using TURLProxyFactory::Create;
};
struct CoTSPHistory : TMessageProxyFactory<TTSPHistory_Proxy>, TURLProxyFactory<TTSPHistory_Proxy> {
  using TMessageProxyFactory::Create;
  using TURLProxyFactory::Create;
};

// The checked calls of the two list updates: the list only when the server
// said true and sent an array; otherwise no list and the server's reason (a
// fixed text when it gave none). Transport and codec failures still raise.
inline constexpr const char* kNoListFromServer = "The web service sent no list.";

struct TCheckedRateList {
  std::unique_ptr<TSeventy2TRateArray> Rates;  // set exactly when Ok
  std::string Reason;
  bool Ok() const { return Rates != nullptr; }
};
TCheckedRateList GetRateListChecked(ISeventTDSvcs& aService, TDateTime aStartDate);

struct TCheckedTSPRateList {
  std::unique_ptr<TTSPHistoricalInfoArray> Rates;  // set exactly when Ok
  std::string Reason;
  bool Ok() const { return Rates != nullptr; }
};
TCheckedTSPRateList GetTSPRateListChecked(ITSPHistory& aService, TDateTime aStartDate);

}  // namespace kivu
