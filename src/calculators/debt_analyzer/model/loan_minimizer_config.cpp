#include "calculators/debt_analyzer/model/loan_minimizer_config.h"

#include "model/contrib/retire_fund_types.h"
#include "settings/config.h"
#include "shared/ini_file.h"

namespace kivu {

void TLoanMinimizerConfig::LoadSettings(TMemIniFile& aIni) {
  const int id = aIni.ReadInteger(SectionName, "PlanID", kDefaultPlanID);
  FPlanTypeID = RetireFunds().GetFundByID(id) ? id : kDefaultPlanID;
}

void TLoanMinimizerConfig::SaveSettings(TMemIniFile& aIni) { aIni.WriteInteger(SectionName, "PlanID", FPlanTypeID); }

void TLoanMinimizerConfig::SetPlanTypeID(int aValue) {
  if (aValue == FPlanTypeID) return;
  FPlanTypeID = aValue;
  // A handler may unsubscribe while it runs.
  const auto handlers = FHandlers;
  for (const auto& [token, handler] : handlers) handler(this);
}

std::string TLoanMinimizerConfig::QualifiedPlanName() const {
  const TRetireFundTypeClasses& funds = RetireFunds();
  if (TBaseRetireFundTypeClass fund = funds.GetFundByID(FPlanTypeID); fund && fund->SupportsLoans())
    return fund->FundName();
  for (int i = 0; i < funds.Count(); ++i)
    if (funds.Items(i)->SupportsLoans()) return funds.Items(i)->FundName();
  return "403(b)";
}

int TLoanMinimizerConfig::SubscribeAccountTypeChanged(std::function<void(TLoanMinimizerConfig*)> aHandler) {
  const int token = FNextToken++;
  FHandlers[token] = std::move(aHandler);
  return token;
}

TLoanMinimizerConfig* LoanMinimizerConfig() {
  TConfig* config = GetConfig();
  return config ? config->Get<TLoanMinimizerConfig>(TLoanMinimizerConfig::SectionName) : nullptr;
}

}  // namespace kivu
