#include "settings/web/declared_services.h"

namespace kivu {

namespace {

template <class T>
void Record(TROTypeRegistry& aRegistry) {
  aRegistry.RegisterRecordClass(T().ClassName(), [] { return std::make_unique<T>(); });
}
template <class T>
void Array(TROTypeRegistry& aRegistry) {
  aRegistry.RegisterArrayClass(T().ClassName(), [] { return std::make_unique<T>(); });
}
template <class TInterface>
void Proxy(TROTypeRegistry& aRegistry) {
  aRegistry.RegisterProxyClass(TInterface::kInterfaceID, [](IROMessage& aMessage, TROTransportChannel& aChannel) {
    return std::make_unique<TDeclaredServiceProxy<TInterface>>(aMessage, aChannel);
  });
}

constexpr const char* kRecordNames[] = {"TNewsItem",       "TCustomerQuote", "TMarketingItem", "TTrainingClass",
                                        "TTrainingClass2", "TTrainingEvent", "TClassStudent"};
constexpr const char* kArrayNames[] = {"TNewsItemArray",       "TCustomerQuoteArray", "TMarketingItemArray",
                                       "TTrainingClassArray",  "TTrainingClass2Array", "TTrainingEventArray",
                                       "TClassStudentArray"};
constexpr const char* kInterfaceIDs[] = {IClientSupport::kInterfaceID, IMarketing::kInterfaceID,
                                         IKIVUNews::kInterfaceID, IKIVUTraining::kInterfaceID,
                                         IWebAction::kInterfaceID};

// One input of the event message under its name, of its declared type.
const TWireValue& EventValue(const TROMessageData& aMessage, std::size_t aIndex, const char* aName, const char* aType) {
  if (aIndex >= aMessage.Values.size() || aMessage.Values[aIndex].first != aName)
    throw EROCodecError(std::string("The event message lacks \"") + aName + "\".");
  CheckWireValue(aType, aMessage.Values[aIndex].second, aName);
  return aMessage.Values[aIndex].second;
}

}  // namespace

void TAcquireClientData_Invoker::Invoke_DownloadData(TROEventReceiver& aReceiver, const TROMessageData& aMessage,
                                                     TROEventTarget& aTarget) {
  auto* target = dynamic_cast<IAcquireClientData*>(&aTarget);
  if (!target)
    throw EROInterfaceCastError(
        "Critical error in TAcquireClientData_Invoker.Invoke_DownloadData: __Target does not support "
        "IAcquireClientData interface");
  const std::string company = EventValue(aMessage, 0, "aCompanyName", kTypeAnsiString).Text;
  const std::string client = EventValue(aMessage, 1, "aClientName", kTypeAnsiString).Text;
  const TDateTime exeDate = EventValue(aMessage, 2, "aEXEDateTime", kTypeDateTime).Float;
  const TWireValue& data = EventValue(aMessage, 3, "aClientData", kTypeBinary);
  TROBinaryBlock block = data.IsNil() ? nullptr : std::make_shared<std::string>(data.Text);
  try {
    target->DownloadData(company, client, exeDate, block);
  } catch (...) {
    aReceiver.Dispose(block);
    throw;
  }
  aReceiver.Dispose(block);
}

void RegisterDeclaredEnums(TROTypeRegistry& aRegistry) {
  aRegistry.RegisterEnum(EnumType<TTrainingClassListType>(), kKIVURegLibName);
  aRegistry.RegisterEnum(EnumType<TTrainingClassType>(), kKIVURegLibName);
  aRegistry.RegisterEnum(EnumType<TTrainingMeetingType>(), kKIVURegLibName);
}

void RegisterDeclaredRecords(TROTypeRegistry& aRegistry) {
  Record<TNewsItem>(aRegistry);
  Record<TCustomerQuote>(aRegistry);
  Record<TMarketingItem>(aRegistry);
  Record<TTrainingClass>(aRegistry);
  Record<TTrainingClass2>(aRegistry);
  Record<TTrainingEvent>(aRegistry);
  Record<TClassStudent>(aRegistry);
}

void RegisterDeclaredArrays(TROTypeRegistry& aRegistry) {
  Array<TNewsItemArray>(aRegistry);
  Array<TCustomerQuoteArray>(aRegistry);
  Array<TMarketingItemArray>(aRegistry);
  Array<TTrainingClassArray>(aRegistry);
  Array<TTrainingClass2Array>(aRegistry);
  Array<TTrainingEventArray>(aRegistry);
  Array<TClassStudentArray>(aRegistry);
}

void RegisterDeclaredProxies(TROTypeRegistry& aRegistry) {
  Proxy<IClientSupport>(aRegistry);
  Proxy<IMarketing>(aRegistry);
  Proxy<IKIVUNews>(aRegistry);
  Proxy<IKIVUTraining>(aRegistry);
  Proxy<IWebAction>(aRegistry);
}

void RegisterDeclaredEventInvokers(TROTypeRegistry& aRegistry) {
  aRegistry.RegisterEventInvoker(IAcquireClientData::kSinkName,
                                 [] { return std::make_unique<TAcquireClientData_Invoker>(); });
}

void UnregisterDeclaredEnums(TROTypeRegistry& aRegistry) {
  for (const char* name : {"TTrainingClassListType", "TTrainingClassType", "TTrainingMeetingType"})
    aRegistry.UnregisterEnum(name);
}
void UnregisterDeclaredRecords(TROTypeRegistry& aRegistry) {
  for (const char* name : kRecordNames) aRegistry.UnregisterRecordClass(name);
}
void UnregisterDeclaredArrays(TROTypeRegistry& aRegistry) {
  for (const char* name : kArrayNames) aRegistry.UnregisterArrayClass(name);
}
void UnregisterDeclaredProxies(TROTypeRegistry& aRegistry) {
  for (const char* id : kInterfaceIDs) aRegistry.UnregisterProxyClass(id);
}
void UnregisterDeclaredEventInvokers(TROTypeRegistry& aRegistry) {
  aRegistry.UnregisterEventInvoker(IAcquireClientData::kSinkName);
}

}  // namespace kivu
