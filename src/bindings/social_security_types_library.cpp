// "SocialSecurityTypes": constants of the Social Security model and no
// class. Of the start methods the scenario method is the program's alone,
// and so is the value method of a specific amount; scripts know neither.
// The windfall-elimination values are vocabulary only: no benefit payable
// after December 2023 is reduced by that provision, and the Social Security
// model applies none.
#include <string>

#include "model/social_security/ss_account_enums.h"
#include "bindings/projection_script_libraries.h"

namespace kivu {

const std::vector<std::pair<std::string, int>>& SocialSecurityTypesConstants() {
  static const std::vector<std::pair<std::string, int>> constants = [] {
    std::vector<std::pair<std::string, int>> list = {
        {"sssmNone", sssmNone},
        {"sssmRetireAge", sssmRetireAge},
        {"sssmNoPenalty", sssmNoPenalty},
        {"sssmManualAge", sssmManualAge},
        {"ssvmCalculate", ssvmCalculate},
        {"ssvmFRAValueFuture", ssvmFRAValueFuture},
        {"ssvmFRAToday", ssvmFRAToday},
    };
    // Years of substantial earnings, each valued at its number.
    for (int years = 20; years <= 30; ++years) list.emplace_back("sswep" + std::to_string(years), years);
    // Years of covered earnings counted, each valued at its number.
    for (int years = 10; years <= 34; ++years) list.emplace_back("ssniy" + std::to_string(years), years);
    list.emplace_back("ssniy35OrMore", 35);
    return list;
  }();
  return constants;
}

void DeclareSocialSecurityTypesLibrary(ScriptDeclarations& aDecl) {
  for (const auto& [name, value] : SocialSecurityTypesConstants()) aDecl.DeclareConstant(name, ScriptValue(value));
}

}  // namespace kivu
