#include "engine/cash_value_kinds.h"

#include "model/accounts/cash_value/cash_value_account.h"

namespace kivu {

bool TCashValueKinds::IsCashValue(const TRetireAccount& aAct) {
  const std::type_info& type = typeid(aAct);
  // A class's type record is one object in the program as a rule: its
  // address is asked first, the names only when no address matches.
  for (const TKindNote& note : FKinds)
    if (note.Type == &type) return note.Cash;
  for (const TKindNote& note : FKinds)
    if (*note.Type == type) return note.Cash;
  const bool cash = dynamic_cast<const TCashValueAccount*>(&aAct) != nullptr;
  FKinds.push_back({&type, cash});
  return cash;
}

TCashValueAccount* TCashValueKinds::CashValueOf(TRetireAccount& aAct) {
  return IsCashValue(aAct) ? static_cast<TCashValueAccount*>(&aAct) : nullptr;
}

}  // namespace kivu
