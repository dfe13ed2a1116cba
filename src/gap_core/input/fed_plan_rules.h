#pragma once
// The federal rules of the retirement plan page, free of the UI: the
// retirement-type list by employment type, the distribution start age and
// the FERS transfer date the account takes, the retirement-age options table,
// the texts of the service lines, and what the deposit, redeposit, CSRS
// offset and unused sick leave windows show. The page and its windows fill
// the inputs from their editors and show the answers.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/rtl/datetime.h"

namespace kivu {

class TCSRSOffset;
class TFedBaseDeposit;
class TFederalAccount;
class TRetirePerson;

// ---- lists ----

// The retirement types an employment type offers, in list order: "Mandatory"
// (3) only outside "Regular" employment, last.
std::vector<std::pair<std::string, int>> FedRetireTypeItems(int aEmployeeType);
// The retirement type stored after the list changed: a "Mandatory" type of
// a regular employee falls back to "Regular" (0).
int FedRetireTypeFor(int aEmployeeType, int aStoredRetireType);

// The age at the last day of the month in which a person born on aDOB
// reaches aAge; 0 for no age.
double FedDistStartAge(TDateTime aDOB, double aAge);

// The transfer date when it is set and not before the service computation
// date, else the service computation date.
TDateTime FedFERSTransferDate(std::optional<TDateTime> aTransferDate, TDateTime aServiceComputationDate);

// The account's current hourly rate as the page shows it ("%m" and two blanks).
std::string FedHourlyRateText(TFederalAccount& aAct);

// ---- inputs of the windows ----

// A deposit or redeposit period as the person's row holds it.
struct TFedDepositInputs {
  bool Active = false;
  std::optional<TDateTime> StartDate, EndDate;
  double Amount = 0;  // dollars
  // The payment date (deposit) or repayment date (redeposit).
  std::optional<TDateTime> DepositDate;
  bool DepositMade = false;
  std::optional<int> RORMethod;
  double CustomROR = 0;  // percent
  // The redeposit's refund date.
  std::optional<TDateTime> RefundDate;
};
// Inputs -> the deposit or redeposit object (the refund date only on a redeposit).
void AssignFedDeposit(const TFedDepositInputs& aInputs, TFedBaseDeposit& aDeposit);

struct TFedSickLeaveInputs {
  bool VAorPostalWorker = false;
  double HoursPerPeriod = 0;  // per two-week pay period
  double HoursSaved = 0;
};
void AssignFedSickLeave(const TFedSickLeaveInputs& aInputs, TFederalAccount& aAct);

struct TCSRSOffsetInputs {
  std::optional<TDateTime> OffsetDate;
  double SSAge62 = 0;
  double SSAge62WithoutOffset = 0;
  bool OverrideInflation = false;
  double Inflation = 0;  // percent
};
void AssignCSRSOffset(const TCSRSOffsetInputs& aInputs, TCSRSOffset& aOffset);

// ---- the values the page hands to the account ----

struct TPlanPageFederal {
  std::optional<int> EmployeeType;
  std::optional<int> RetireType;
  bool CBPOOptOut = false;
  bool CBPOHiredPre2008 = false;
  double CBPOYOSBefore2008 = 0;
  bool Has40SSQuarters = false;
  bool ATCQualified = false;
  int ATCYears = 0;
  int ATCMonths = 0;
  bool MilitaryIncluded = false;
  double MilitaryUnpurchased = 0;
  double MilitaryPurchased = 0;
  bool AnnualLeave = false;
  int AnnualLeaveHours = 0;
  int HourlyRateMethod = 0;  // 0 automatic, 1 entered
  double HourlyRate = 0;
  bool FERSTransferred = false;
  std::optional<TDateTime> FERSTransferDate;
  bool SSAge62Entered = false;
  double SSAge62Value = 0;
  bool SupplementHasCOLA = false;
  std::optional<int> DistStartMethod;
  // The age as entered; the account takes it rounded to a month end.
  double DistStartAge = 0;
  TFedDepositInputs Deposit;
  TFedDepositInputs Redeposit;
  TFedSickLeaveInputs SickLeave;
  TCSRSOffsetInputs Offset;
};
// The federal values -> the account. aServiceComputationDate is the page's
// date of employment.
void AssignFedPlanValues(const TPlanPageFederal& aValues, TDateTime aServiceComputationDate, TFederalAccount& aAct);

// ---- the service lines ----

struct TFedServiceTexts {
  std::string CSRSOffset = "N/A";
  std::string SickLeave = "N/A";
  std::string Deposit = "N/A";
  std::string Redeposit = "N/A";
};
// "N/A" unless the person's plan is a federal defined-benefit plan.
TFedServiceTexts FedServiceTexts(TRetirePerson& aPerson);

// ---- the retirement-age options ----

inline constexpr int kFedOptionRows = 8;
enum TFedOptionColumn { focCurrent, focNoPenalty, focEarliest };
struct TFedRetireOptions {
  // Whether the account allows retirement at all; without an account (or a
  // birth date not before the date of employment) the table shows "N/A".
  bool Allowed = true;
  std::string RequirementText;
  bool StartMethodEnabled = false;
  bool StartAgeEnabled = false;
  std::array<std::array<std::string, kFedOptionRows>, 3> Values;
};
// Fills the three columns. The person's whole retirement age and month, the
// account's start method and its options mark are as before afterwards,
// also when a step raises (the error then passes on).
TFedRetireOptions FedRetireOptions(TRetirePerson& aPerson, TFederalAccount* aAct, int aStartMethod,
                                   double aStartAge);

// ---- the deposit and redeposit windows ----

std::string FedDepositTitle(bool aFERS, bool aRedeposit);
std::vector<std::string> FedDepositNotes(bool aFERS, bool aRedeposit, const std::string& aRepaymentCaption);

// The comparison of the pension without and with the payment.
struct TFedDepositComparison {
  // Rows: crediting percent, monthly, annual, lifetime income, earliest
  // retirement date; columns: without, with, difference.
  std::array<std::array<std::string, 3>, 5> Cells;
};
struct TFedDepositView {
  bool HasErrors = false;
  std::string ErrorMsg;
  // The interest-method group (deposit: active and not paid before retirement).
  bool InterestGroup = false;
  bool CustomRate = false;
  std::string ServiceWithout = "N/A", Service = "N/A", ServiceTotal = "N/A";
  std::string Initial = "N/A", Interest = "N/A", Total = "N/A";
  std::string NeededAtRetire = "N/A";
  TFedDepositComparison Comparison;
};
// What a window shows for its deposit object; the object's calculation mode
// is fdcmNormal afterwards, also when reading a value fails.
TFedDepositView FedDepositView(TFederalAccount& aAct, TFedBaseDeposit& aDeposit, bool aRedeposit);

// ---- the CSRS offset window ----

struct TCSRSOffsetView {
  bool Applies = false;
  std::string SSAge62 = "N/A", OffsetSS = "N/A", Method1 = "N/A";
  std::string Years = "N/A", Method2 = "N/A", Offset = "N/A";
};
// "N/A" throughout unless the account is on the CSRS Offset plan.
TCSRSOffsetView CSRSOffsetView(TFederalAccount* aAct);

// ---- the unused sick leave window ----

struct TFedSickLeaveView {
  std::string Periods = "N/A", Credited = "N/A", HoursAtRetire = "N/A", HoursPerYear = "N/A";
  std::string AddedTime = "N/A";
};
TFedSickLeaveView FedSickLeaveView(TFederalAccount& aAct);

}  // namespace kivu
