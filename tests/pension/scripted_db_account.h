// A DB account whose plan scripts are stood in for by the test: the values
// they would set during the calculation come from OnAfterValue.
#pragma once

#include <functional>

#include "pension/db_account.h"

namespace kivu::test {

class TScriptedDBAccount : public TDBAccount {
public:
  using TDBAccount::TDBAccount;
  std::function<void(TDBAccount&)> OnAfterValue;
  void DoAfterCalculateValue() override {
    TDBAccount::DoAfterCalculateValue();
    if (OnAfterValue) OnAfterValue(*this);
  }
};

}  // namespace kivu::test
