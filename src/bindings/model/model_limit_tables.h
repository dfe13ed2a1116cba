#pragma once
// The wage-base and compensation-limit tables that the script functions read,
// served by the Social Security year constants and the contribution limits of
// the model.
#include "script/functions/scripted_functions.h"

namespace kivu {

class TModelScriptLimitTables : public TScriptLimitTables {
public:
  Currency GetSSILForYear(std::uint16_t aYear) const override;
  Currency GetAvgSSIL(std::uint16_t aNumYears, std::uint16_t aEndYear) const override;
  double GetSSILInlfation() const override;
  int GetSSILHighYear() const override;
  Currency AnnualCompensationLimit(std::uint16_t aYear) const override;
  double AnnualCompensationCOLA() const override;
  // The last year of the compensation-limit table.
  int AnnualCompensationLastYear() const override;
  // The years over which the table's average growth is taken.
  int AnnualCompensationAvgCOLANumYears() const override;
};

// Installs the model's tables for the script functions; called at start-up
// before any scripter exists.
void InstallModelScriptLimitTables();

}  // namespace kivu
