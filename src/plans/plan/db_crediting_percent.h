#pragma once
// The crediting percent a defined-benefit member earns under a crediting
// rule: the formula of each crediting method, the added-service step, the cap
// at MaxPercent and the rounding to four decimals. The account gathers the
// member's figures into TCreditingInputs and runs its hooks around these
// functions.
#include <optional>
#include <vector>

#include "plans/plan/db_crediting.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// One stretch of the member's employment history; a stretch without a start
// begins at the date of employment, one without an end runs to separation.
struct TCreditingPeriod {
  std::optional<TDateTime> Start;
  std::optional<TDateTime> End;
  double PercentEmployed = 100;
};

struct TCreditingInputs {
  double YOS = 0;          // service at separation
  double AddYOS = 0;       // added crediting service
  double Age = 0;          // age at separation
  TDateTime DOE = 0;       // date of employment
  TDateTime SepDate = 0;   // separation date
  std::vector<TCreditingPeriod> Periods;  // empty: one period DOE to SepDate at 100 %
  double FAS = 0;          // final average salary, for the integrated formula
  int RetireYear = 0;      // year of the integration level
  std::optional<double> SSILevel;  // a level worked out by a plan hook replaces FinalAvgSSIL
};

// The service the methods count: YOS, plus the added service when the rule
// adds it to the years of service.
double CreditingService(const TDBCrediting& aRule, const TCreditingInputs& aIn);

// The percent of the method alone, before the added-service step, the cap
// and the rounding. Raises ERetirePlanException "Crediting Method Undefined
// [n:name]" for the methods only a plan hook can compute, and "undefined
// prorate method: n" for an age rule with a prorate method it cannot use.
double MethodCreditingPercent(const TDBCrediting& aRule, const TCreditingInputs& aIn);

// The benefit of the integrated formula for a level and a service, in dollars.
double IntegratedBenefit(const TDBPlanISSCrediting& aSSIL, double aFAS, double aLevel, double aService);

// The whole crediting percent: the method, the added-service step, the cap at
// MaxPercent and the rounding to four decimals.
double CalcCreditingPercent(const TDBCrediting& aRule, const TCreditingInputs& aIn);

// The crediting percent with what the account reports beside it.
struct TCreditingResult {
  double Percent = 0;             // as CalcCreditingPercent
  double FinalYearCrediting = 0;  // the percent of the last tier used (the interpolated rate when prorated)
  double AnnualCrediting = 0;     // the one rate a year for the methods that multiply service by it
  bool UseAnnualCrediting = false;
  bool MaxPercentUsed = false;    // MaxPercent capped the percent
  double Service = 0;             // the value the method keyed on (years, age plus years, or 0)
};
TCreditingResult CalcCrediting(const TDBCrediting& aRule, const TCreditingInputs& aIn);

}  // namespace kivu
