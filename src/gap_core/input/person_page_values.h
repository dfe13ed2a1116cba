#pragma once
// The person page's values as the page reads them from the person's row,
// and their copy into the projection: the person's age, pay, raises,
// retirement and life expectancy, and that person's Social Security account.
#include <string>

#include "model/model_enums.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class ISSDataProvider;
class TRetireCalcs;

struct TPersonSSPageValues {
  // The Social Security group shows (hidden on the spouse page while the
  // client claims through a stored scenario).
  bool GroupShown = true;
  int StartMethod = 0;
  int ValueMethod = 0;
  bool HasMaxCOLA = false;
  double MaxCOLA = 0;
  double StartAge = 0;
  bool IncludeSurvivor = false;
  bool IncomeYearsEmpty = true;
  int IncomeYears = 35;
  double PercentOfCalc = 100;
  double FRAValueFRA = 0;
  double FRAValuePresent = 0;
  double SpecificValue = 0;
  double PercentTaxable = 85;
  bool UseMinimumRaise = false;
  bool MinimumRaiseEmpty = true;
  double MinimumRaise = 0;
  bool ReduceChecked = false;
  int ReduceYear = 0;
  double ReducePercent = 0;
  // The client page's source of the stored claiming scenario chosen in the
  // person's row; null leaves the account's source alone.
  const ISSDataProvider* Provider = nullptr;
  int ClientID = -1;
};

struct TPersonPageValues {
  std::string FirstName;
  bool DOBEmpty = true;
  TDateTime DOB = 0;
  int PayPerYear = 26;
  double PayrollIncome = 0;
  double Raises = 0;
  // The raise month list shows (monthly pay with raises).
  bool RaiseMonthListShown = false;
  bool RaiseCheckNoEmpty = true;
  int RaiseCheckNo = 1;
  int RaiseMethod = 0;
  bool RaiseDateEmpty = true;
  TDateTime RaiseDate = 0;
  int RetireAge = 65;
  int RetireMonth = 1;
  int LifeExpectMethod = 0;
  double LifeExpectAddYears = 0;
  double LifeExpectAge = 0;
  double LifeExpectPercentile = 0;
  double LifeExpectAdj = 0;
  TPersonSSPageValues SS;
};

// Page values → model, for the client or the spouse. An empty first name
// becomes "Client" or "Spouse".
void AssignPersonValues(const TPersonPageValues& aValues, TClientSpouse aCS, TRetireCalcs& aCalcs);

}  // namespace kivu
