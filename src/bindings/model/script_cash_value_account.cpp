#include "bindings/model/script_cash_value_account.h"

#include "bindings/model/retire_base_class_rows.h"

namespace kivu {

using retire_base_rows::AbstractMember;

std::string TScriptCashValueAccount::ActName(bool /*aWithOwner*/) const { AbstractMember(ClassName(), "ActName"); }
std::string TScriptCashValueAccount::UniqueName() const { AbstractMember(ClassName(), "UniqueName"); }
TRetireAccountType TScriptCashValueAccount::RetireAccountType() const {
  AbstractMember(ClassName(), "RetireAccountType");
}
int TScriptCashValueAccount::RMDMethod() const { AbstractMember(ClassName(), "RMDMethod"); }

}  // namespace kivu
