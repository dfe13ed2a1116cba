#include "bindings/model/model_limit_tables.h"

#include "model/contrib/contrib_limit_tables.h"
#include "model/social_security/ss_year_consts.h"

namespace kivu {

Currency TModelScriptLimitTables::GetSSILForYear(std::uint16_t aYear) const { return kivu::GetSSILForYear(aYear); }

Currency TModelScriptLimitTables::GetAvgSSIL(std::uint16_t aNumYears, std::uint16_t aEndYear) const {
  return kivu::GetAvgSSIL(aNumYears, aEndYear);
}

double TModelScriptLimitTables::GetSSILInlfation() const { return static_cast<double>(kivu::GetSSILInlfation()); }

int TModelScriptLimitTables::GetSSILHighYear() const { return kivu::GetSSILHighYear(); }

Currency TModelScriptLimitTables::AnnualCompensationLimit(std::uint16_t aYear) const {
  return TContribLimits::AnnualCompensationLimit(aYear);
}

double TModelScriptLimitTables::AnnualCompensationCOLA() const { return TContribLimits::AnnualCompensationCOLA(); }

int TModelScriptLimitTables::AnnualCompensationLastYear() const { return LimitTableYear; }

int TModelScriptLimitTables::AnnualCompensationAvgCOLANumYears() const {
  return LimitTableYear - FirstLimitTableYear;
}

void InstallModelScriptLimitTables() {
  static const TModelScriptLimitTables tables;
  SetScriptLimitTables(&tables);
}

}  // namespace kivu
