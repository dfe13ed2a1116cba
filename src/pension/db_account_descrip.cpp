// What the defined-benefit plan report reads of the member's account: the
// plan, the final average salary, the crediting in force, the integration
// with Social Security, the account's own COLA and its visible options.
#include <optional>

#include "pension/db_account.h"
#include "plans/plan/pension_plan.h"

namespace kivu {

namespace {
// The report reads the figures of the last calculation; a getter that finds
// the account changed recalculates it first, as every other reader does.
TDBAccount& Live(const TDBAccount& aAccount) { return const_cast<TDBAccount&>(aAccount); }
}  // namespace

std::string TDBAccount::RetireCOLADescrip() const { return FDBPlan ? FDBPlan->COLA().Descrip() : std::string(); }

const TRetirePersonBase* TDBAccount::DescripPerson() const { return Person(); }

std::optional<TDBPlanCreditingMethod> TDBAccount::DescripActiveCreditingMethod() const {
  Live(*this).CheckCalc();
  if (!FCrediting) return std::nullopt;
  return FCrediting->CreditingMethod();
}

bool TDBAccount::DescripUseAnnualCrediting() const { return Live(*this).UseAnnualCrediting(); }

Currency TDBAccount::DescripFAS() const { return Live(*this).FAS(); }

double TDBAccount::DescripYOS() const { return Live(*this).CreditingYOS(); }

TDBDescripISSValues TDBAccount::DescripISSCrediting() const {
  const TDBActISSCrediting& iss = Live(*this).SSIL();
  TDBDescripISSValues v;
  v.BelowIncome = iss.BelowIncome();
  v.AboveIncome = iss.AboveIncome();
  v.CreditingFactorBelow = iss.CreditingFactorBelow();
  v.CreditingFactorAbove = iss.CreditingFactorAbove();
  v.BelowPercent = iss.BelowPercent();
  v.AbovePercent = iss.AbovePercent();
  v.BelowValue = iss.BelowValue();
  v.AboveValue = iss.AboveValue();
  v.TotalBenefit = iss.TotalValue();
  v.SSIL = iss.SSIL();
  return v;
}

bool TDBAccount::DescripOverrideCOLA() const { return FCOLA->OverrideCOLA(); }

std::string TDBAccount::DescripCOLAReportDescription() const { return FCOLA->ReportDescription(); }

int TDBAccount::DescripVisibleOptionCount() const { return FOptions->VisibleCount(); }

std::string TDBAccount::DescripVisibleOptionName(int aIndex) const {
  const TDBActBaseOption* option = FOptions->VisibleOptions(aIndex);
  return option ? option->Name() : std::string();
}

std::string TDBAccount::DescripVisibleOptionText(int aIndex) const {
  const TDBActBaseOption* option = FOptions->VisibleOptions(aIndex);
  return option ? option->DescriptionTxt() : std::string();
}

}  // namespace kivu
