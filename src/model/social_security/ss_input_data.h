#pragma once
// What the adviser enters for the Social Security claiming calculator and the
// projection's scenario-based Social Security: a client and a spouse with
// birth dates, benefit methods and the figures each needs, WEP and GPO data
// and life expectancy; the derived dates, benefits at 62 and 70, the yearly
// earnings test and the monthly non-covered pension; and the input check.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "model/social_security/ss_account_enums.h"
#include "model/social_security/ss_annual_earnings.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// The payment day of a month: the second Wednesday plus aStep weeks.
TDateTime SSPaymentDate(TSSPaymentDayOfMonth aStep, TDateTime aFirstOfMonth);
// The payment step that follows the birth day: 1–10, 11–20, 21–31.
TSSPaymentDayOfMonth SSPaymentDayForBirthDay(int aDay);
// "66 years, 4 months", "66 years, 1 month", "67 years".
std::string SSFRADescription(int aFRAMonths);

struct TSSError {
  std::string FErrorMsg;
  TClientSpouse FOwner = csClient;
};

class TSSErrors {
public:
  void Add(TClientSpouse aOwner, const std::string& aErrorMsg) { FItems.push_back({aErrorMsg, aOwner}); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TSSError& Item(int aIndex) const { return FItems.at(aIndex); }
  void GetPersonErrors(TClientSpouse aPerson, TSSErrors& aErrors) const;

private:
  std::vector<TSSError> FItems;
};

// One year of the earnings test.
struct TSSPersonIncomeYear {
  TSSPersonIncomeYear(int aYear, Currency aIncome, Currency aLo, Currency aHi, bool aIsFRAYear);
  int FYear;
  Currency FIncome, FLoEarningsTest, FHiEarningsTest, FEarningsAboveLoEarningsTest, FEarningsAboveHiEarningsTest;
  bool FIncomeExceedsLoEarningsTest, FIncomeExceedsHiEarningsTest;
  Currency FLoEarningsReduction, FHiEarningsReduction;
  bool FIsFRAYear;
  Currency FEarningsReduction;
  bool FHasEarningsReduction;
};

class TSSPerson;

struct TSSPensionIncome {
  TDateTime FDate = 0;
  Currency FIncome;
  Currency FGPOReduction;
};

// The monthly non-covered pension, for GPO and WEP.
class TSSPensionIncomes {
public:
  explicit TSSPensionIncomes(const TSSPerson* aPerson) : FPerson(aPerson) {}
  void Assign(const TSSPensionIncomes& aSource);
  void Calculate();
  // Since January 2024 GPO reduces nothing (Social Security Fairness Act).
  Currency GetGPOReductionByDate(TDateTime aDate) const;
  // The reduction the repealed rule gave: two thirds of the pension then paid.
  Currency GPOOffsetByDate(TDateTime aDate) const;
  Currency Income() const { return FSubjectToGPO ? FIncome : Currency(); }
  bool Active() const { return FSubjectToGPO && FHasIncome; }
  TDateTime StartDate() const { return FItems.empty() ? 0 : FItems.front().FDate; }
  TDateTime EndDate() const { return FItems.empty() ? -1 : FItems.back().FDate; }
  const std::vector<TSSPensionIncome>& Items() const { return FItems; }

  Currency FIncome;
  bool FSubjectToGPO = false;
  int FStartAge = 0;
  int FStartMonth = 1;
  double FAnnualIncrease = 0;
  bool FIsCompounded = false;

private:
  const TSSPerson* FPerson;
  std::vector<TSSPensionIncome> FItems;
  bool FHasIncome = false;
};

struct TSSPreRetireIncome {
  double FRaises = 0;
  Currency FIncome;
  int FPayPerYear = 12;
  double FRaiseFactor = 1;
  void SetRaises(double aValue) {
    FRaises = aValue;
    FRaiseFactor = 1 + aValue / 100;
  }
  Currency AnnualIncome() const { return FIncome * static_cast<double>(FPayPerYear); }
  int GetPayPeriodsBetweenDate(TDateTime aStart, TDateTime aEnd) const;
  int GetPayPeriodsThroughDate(TDateTime aDate) const;
};

class TSSPersonData : public TSSRetiringPerson {
public:
  explicit TSSPersonData(TClientSpouse aOwner);
  void AssignData(const TSSPersonData& aSource);
  // The messages of the person's input, on the person's owner.
  void CheckData(TSSErrors& aErrors) const;
  std::string FirstName() const;
  TClientSpouse Owner() const { return FCS; }

  std::string FFirstName;
  double FLifeExpectAge = 90;
  TSSBenefitMethod FBenefitMethod = ssbmProjectedValue;
  Currency FSSIncomeFRA;
  bool FSubjectToWEP = false;
  int FWEPYears = 20;
  TSSPreRetireIncome FIncome;
  Currency FCurrentBenefit;
  TSSAnnualEarnings FEarnings{this};

private:
  TClientSpouse FCS;
};

class TSSPerson : public TSSPersonData {
public:
  explicit TSSPerson(TClientSpouse aOwner) : TSSPersonData(aOwner), FPension(this) {}
  void Assign(const TSSPerson& aSource);
  void Clear();
  void Calculate();
  // aToday, when given, stands for the clock (a scenario reads it once).
  void CalcIncomeUntilRetire(TDateTime aBenefitStartDate, TDateTime aToday = 0);
  // False when that calculation could not switch the earnings test on (no
  // retirement date, no start or no earnings from the first year on).
  bool EarningsTestMayApply(TDateTime aBenefitStartDate, TDateTime aToday = 0) const;
  bool HasCalculatedBenefit() const {
    return FBenefitMethod == ssbmProjectedValue || FBenefitMethod == ssbmHistoricalIncome;
  }
  Currency EarningsTestReductionForYear(int aYear) const;
  Currency CalcMonthlyBenefitAtDate(Currency aPIA, TDateTime aDate, int& aMonthsAdj) const;
  Currency CalcAdjustedBenefit(Currency aPIA, int aMonthsAdj) const;
  // The benefit for a start at aIncomeStartDate from the earnings history
  // through that year (aRetireDate is not needed: the history ends there).
  Currency CalcFromHistoricalIncome(TDateTime aRetireDate, TDateTime aIncomeStartDate, int& aMonthsAdj);
  // While a sweep runs its inputs stay as they are: from BeginSharedClaims
  // to EndSharedClaims the benefit from the earnings history is worked out
  // once per claiming month and shared by every scenario and thread.
  void BeginSharedClaims();
  void EndSharedClaims() { FSharedClaims.reset(); }
  bool SharingClaims() const { return FSharedClaims != nullptr; }
  // Half this worker's PIA, less the spouse's own PIA once the spouse has filed.
  Currency GetSpousalBenefit(const TSSPerson& aSpouse, bool aSpouseHasFiled) const;
  double GetSpousalBenefitPenalty(TDateTime aDate, int& aMonthsEarly) const;
  const std::vector<TSSPersonIncomeYear>& Years() const { return FYears; }
  TSSPensionIncomes& Pension() { return FPension; }
  const TSSPensionIncomes& Pension() const { return FPension; }
  // The other person's life-expectancy date as the projection has it; a
  // stored survivor action of this person is dated from it (0: not given).
  TDateTime SpouseLifeExpectDate() const { return FSpouseLifeExpectDate; }
  void SetSpouseLifeExpectDate(TDateTime aValue) { FSpouseLifeExpectDate = aValue; }

  TDateTime FAge62Date = 0, FFRADate = 0, FAge70Date = 0, FLifeExpectDate = 0, FFRAFirstDayOfMonth = 0;
  TDateTime FEarliestStartDate = 0, FFRAYearMonth = 0, FSpouseLifeExpectDate = 0;
  double FFRA = 0, FSurvivorFRA = 0;
  int FFRAYear = 0, FFRAMonth = 0, FLifeExpectYear = 0, FEarliestStartYear = 0;
  TSSPaymentDayOfMonth FSSDayOfMonth = ssdom2ndWed;
  Currency FSSIncomeAge62, FSSIncomeAge70, FPIA;
  std::string FFRADescrip;
  bool FEarningsTestActive = false;
  int FEarningsTestFirstYear = 0, FEarningsTestLastYear = 0;

private:
  Currency FullYearIncome(int aYear, int aCurrentYear) const;
  Currency PartIncome(TDateTime aStart, TDateTime aEnd, int aCurrentYear) const;

  std::vector<TSSPersonIncomeYear> FYears;
  TSSPensionIncomes FPension;
  Currency BenefitFromHistoricalIncome(TDateTime aIncomeStartDate, int& aMonthsAdj);
  struct TSharedClaims;
  std::shared_ptr<TSharedClaims> FSharedClaims;
};

class TSSClient : public TSSPerson {
public:
  TSSClient() : TSSPerson(csClient) {}
  void Assign(const TSSClient& aSource);
  Currency GetExSpousalBenefit() const;
  bool FHasExSpouseBenes = false;
  Currency FExSpousePIA;
  bool FHasWidowBenes = false;
  Currency FPredeceasedPIA;
};

class TSocialSecurityData {
public:
  TSocialSecurityData();
  void Assign(const TSocialSecurityData& aData);
  TSSPerson& GetPerson(TClientSpouse aCS) { return aCS == csSpouse ? FSpouse : static_cast<TSSPerson&>(FClient); }
  TSSClient& Client() { return FClient; }
  TSSPerson& Spouse() { return FSpouse; }
  void CalcPersons();
  // An empty set checks both persons. True when any message exists.
  bool GetHasErrors(const std::set<TClientSpouse>& aCSSet = {});
  const TSSErrors& Errors() const { return FErrors; }
  double COLA() const;
  double EffectiveCOLA() const { return FEffectiveCOLA; }
  bool HighCS() const { return FIncludeSpouse; }

  bool FIncludeSpouse = false;
  TSSCOLAMethod FCOLAMethod = ssim10YearAvg;
  double FCOLACustomValue = 0;
  TSSCompareIncomeMethod FCalcAnalysis = sscaNone;
  TScenarioFrequency FScenarioFreq = sfQuick;
  double FRetireCOLA = 0, FRetireROR = 0;
  int FTimeValueAge = 0, FLumpSumAge = 0;
  bool FEarningsTestActive1 = false;
  int FEarningsTestFirstYear1 = 0, FEarningsTestLastYear1 = 0;

private:
  TSSClient FClient;
  TSSPerson FSpouse{csSpouse};
  TSSErrors FErrors;
  double FEffectiveCOLA = 1;
};

}  // namespace kivu
