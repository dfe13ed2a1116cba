#pragma once
// The lump-sum transfer projection: a balance kept in its account (#1)
// beside the same balance moved, less surrender fees, into another account
// (#2), both receiving the same deposits, each with its own rate, bonus and
// yearly fees; one row a year.
#include <string>
#include <vector>

namespace kivu {

enum TRolloverBonusType : int { rbtNone, rbtPremium, rbtInterest, rbtDollar };

struct TRolloverAccountInputs {
  std::string Name;
  double InitialValue = 0;
  double InterestRate = 0;  // percent a year
  TRolloverBonusType BonusType = rbtNone;
  double BonusValue = 0;    // percent, or dollars for a dollar bonus
  int BonusTerm = 0;        // years
  double AnnualDollarFee = 0;
  double AnnualPercentFee = 0;  // percent of the balance a year
};

struct TRolloverInputs {
  int NumberOfYears = 25;
  int DepPerYear = 12;  // 0: one period a year without deposits
  double DepAmount = 0;
  TRolloverAccountInputs Accounts[2];
};

struct TRolloverRow {
  int Year = 0;
  double TtlDep = 0;
  double Fund1Value = 0;
  double Fund2Value = 0;
  double Fund2Gain = 0;
  bool Highlight = false;  // the first year account #2 passes account #1
};

// The yearly rows; none when the number of years is not positive.
std::vector<TRolloverRow> CalculateTransfer(const TRolloverInputs& aInputs);

// Account #2's initial value: account #1's less its surrender fees, the
// percent fee rounded to cents halves away from zero.
double TransferValue(double aInitialValue1, double aSurrenderPercent1, double aSurrenderDollar1);

}  // namespace kivu
