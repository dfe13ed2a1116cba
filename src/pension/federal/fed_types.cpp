#include "pension/federal/fed_types.h"

namespace kivu {

namespace {

template <std::size_t N>
std::string NameOf(const char* const (&aNames)[N], int aValue) {
  return aValue >= 0 && static_cast<std::size_t>(aValue) < N ? aNames[aValue] : "";
}

}  // namespace

std::string FedEmployeeTypeName(TFedEmployeeType aType) {
  static const char* const names[] = {"Regular",           "Firefighter",           "Law Enforcement",
                                      "Air Traffic Control", "Custom & Border Patrol", "Military Reserve Tech."};
  return NameOf(names, aType);
}

std::string FedRetireTypeName(TFedRetireType aType) {
  static const char* const names[] = {"Regular", "Voluntary Early Retirement Authority (VERA)",
                                      "Voluntary Separation Incentive Payment (VSIP)", "Mandatory"};
  return NameOf(names, aType);
}

std::string FedDistStartMethodName(TFedDistStartMethod aMethod) {
  static const char* const names[] = {"No Penalty Age", "Earliest Possible", "Specific Age"};
  return NameOf(names, aMethod);
}

}  // namespace kivu
