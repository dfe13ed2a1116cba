#include "settings/web/ro_proxy.h"

#include "settings/web/type_registry.h"
#include "settings/web/web_errors.h"

namespace kivu {

std::vector<TWireValue> TROProxy::Call(const std::string& aOperation, const std::vector<TWireValue>& aInputs) {
  const std::string service = GetInterfaceName();
  const TOperationDecl* op = FindOperationDecl(service, aOperation);
  if (!op) throw EROCodecError("The service " + service + " has no operation " + aOperation + ".");
  if (aInputs.size() != op->Inputs.size())
    throw EROCodecError("The operation " + aOperation + " takes " + std::to_string(op->Inputs.size()) + " inputs.");

  FMessage.SetDefaultNamespaces(kKIVURegLibName);
  TROMessageData request;
  request.Kind = TMessageKind::mkRequest;
  request.LibraryName = kKIVURegLibName;
  request.InterfaceName = service;
  request.MessageName = aOperation;
  for (std::size_t i = 0; i < aInputs.size(); ++i) {
    CheckWireValue(op->Inputs[i].Type, aInputs[i], op->Inputs[i].Name);
    request.Values.emplace_back(op->Inputs[i].Name, aInputs[i]);
  }
  const std::string reply = FChannel.Dispatch(FMessage.Encode(request));
  const TROMessageData response = FMessage.Decode(reply);
  if (response.Kind == TMessageKind::mkFault) ROTypeRegistry().RaiseServerFault(response.FaultClass, response.FaultMessage);
  if (response.Kind != TMessageKind::mkResponse) throw EROCodecError("The reply of the web service is no response.");

  std::vector<TParamDecl> expected;
  if (op->IsFunction) expected.push_back({"Result", kTypeBoolean});
  expected.insert(expected.end(), op->Outputs.begin(), op->Outputs.end());
  if (response.Values.size() < expected.size())
    throw EROCodecError("The reply of " + aOperation + " lacks some of its values.");
  std::vector<TWireValue> result;
  result.reserve(expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& [name, value] = response.Values[i];
    if (name != expected[i].Name)
      throw EROCodecError("The reply of " + aOperation + " holds \"" + name + "\" where \"" + expected[i].Name +
                          "\" belongs.");
    CheckWireValue(expected[i].Type, value, name);
    result.push_back(value);
  }
  return result;
}

}  // namespace kivu
