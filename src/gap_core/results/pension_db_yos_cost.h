#pragma once
// What buying additional crediting years of service from a defined-benefit
// plan returns: the pension income with and without the purchase up to the
// participant's life expectancy, less and plus a number of years, and the
// effective annual rate of return of the payments. The account's added
// crediting service is changed only while a case is worked and always put
// back.
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TRetirePerson;
class TPensionDBYOSRate;

enum TBuyBackPaymentMethod : int { bbpmNone = 0, bbpmLumpSum = 1, bbpmMonthly = 2 };
enum TBuyBackLumpSumDateMethod : int { bblsdmNone = 0, bblsdmToday = 1, bblsmRetirement = 2, bblsmSpecficDate = 3 };
enum TBuyBackMonthlyDateMethod : int {
  bbmdmNone = 0,
  bbmdmStartToday = 1,
  bbmdmEndAtRetire = 2,
  bbmdmStartSpecficDate = 3
};

// One month of a case: an income, or a cash flow of the rate search.
class TAddYOSMonth {
public:
  TAddYOSMonth(Currency aIncome, TDateTime aDate);
  Currency Income() const { return FIncome; }
  TDateTime Date() const { return FDate; }
  bool IsLeapYear() const { return FIsLeapYear; }

private:
  Currency FIncome;
  TDateTime FDate;
  bool FIsLeapYear;
};

class TAddYOSMonthList {
public:
  TAddYOSMonth& Add(Currency aIncome, TDateTime aDate);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TAddYOSMonth& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

private:
  std::vector<std::unique_ptr<TAddYOSMonth>> FItems;
};

// The balance of the cash flows (paid in positive, received negative) run
// from aToday at the annual rate aRate in percent, compounded daily by each
// flow's year and rounded to cents after every step; a run stops early once
// the balance leaves 0 … 99.9 billion.
Currency RunMonths(const TAddYOSMonthList& aFlows, TDateTime aToday, double aRate);
// The rate in percent that brings the run to 0, searched between −50 and
// 100 percent; false when there is none there.
bool FindRateOfReturn(const TAddYOSMonthList& aFlows, TDateTime aToday, double& aRate);

class TDBYOSCalcValues {
public:
  Currency MonthlyIncomeAtLifeExpect() const { return FMonthlyIncomeAtLifeExpect; }
  Currency MonthlyIncomeAtRetirement() const { return FMonthlyIncomeAtRetirement; }
  Currency TotalLifetimeIncome() const { return FTotalLifetimeIncome; }
  void Clear();

private:
  friend class TPensionDBYOSRateCalcs;
  Currency FMonthlyIncomeAtLifeExpect;
  Currency FMonthlyIncomeAtRetirement;
  Currency FTotalLifetimeIncome;
};

// One life-expectancy scenario of a purchase.
class TPensionDBYOSRateCalcs {
public:
  explicit TPensionDBYOSRateCalcs(TPensionDBYOSRate* aData);
  void Calculate(int aOffsetLifeEpectYears);

  TPensionDBYOSRate* Data() const { return FData; }
  double RateOfReturn() const { return FRateOfReturn; }
  bool CalcedRateOfReturn() const { return FCalcedRateOfReturn; }
  Currency TotalAddIncome() const { return FTotalAddIncome; }
  TDateTime LifeExpectDate() const { return FLifeExpectDate; }
  double LifeExpectAge() const { return FLifeExpectAge; }
  const TDBYOSCalcValues& WithAddYOS() const { return *FWithAddYOS; }
  const TDBYOSCalcValues& WithoutAddYOS() const { return *FWithoutAddYOS; }

private:
  void BuildIncomeMonths(TDBYOSCalcValues& aValues, TAddYOSMonthList& aMonths);

  TPensionDBYOSRate* FData;
  double FRateOfReturn = -1;
  bool FCalcedRateOfReturn = false;
  Currency FTotalAddIncome;
  TDateTime FLifeExpectDate = 0;
  double FLifeExpectAge = 0;
  std::unique_ptr<TDBYOSCalcValues> FWithAddYOS;
  std::unique_ptr<TDBYOSCalcValues> FWithoutAddYOS;
};

// A purchase of crediting service and its three scenarios.
class TPensionDBYOSRate {
public:
  TPensionDBYOSRate();
  ~TPensionDBYOSRate();
  TPensionDBYOSRate(const TPensionDBYOSRate&) = delete;
  TPensionDBYOSRate& operator=(const TPensionDBYOSRate&) = delete;

  void CheckData();
  // Checks the inputs and, when they are sound, works the three scenarios.
  // A stored date method outside its values raises EKIVUException.
  void Calculate();
  std::string PaymentDescription() const;

  int AddLifeExpectYears() const { return FAddLifeExpectYears; }
  void SetAddLifeExpectYears(int aValue) { FAddLifeExpectYears = aValue; }
  TRetirePerson* Person() const { return FPerson; }
  void SetPerson(TRetirePerson* aValue) { FPerson = aValue; }
  double AddCreditingYOS() const { return FAddCreditingYOS; }
  void SetAddCreditingYOS(double aValue) { FAddCreditingYOS = aValue; }
  Currency LumpSumValue() const { return FLumpSumValue; }
  void SetLumpSumValue(Currency aValue) { FLumpSumValue = aValue; }
  TBuyBackLumpSumDateMethod LumpSumDateMethod() const { return FLumpSumDateMethod; }
  void SetLumpSumDateMethod(TBuyBackLumpSumDateMethod aValue) { FLumpSumDateMethod = aValue; }
  TBuyBackMonthlyDateMethod MonthlyDateMethod() const { return FMonthlyDateMethod; }
  void SetMonthlyDateMethod(TBuyBackMonthlyDateMethod aValue) { FMonthlyDateMethod = aValue; }
  TBuyBackPaymentMethod PaymentMethod() const { return FPaymentMethod; }
  void SetPaymentMethod(TBuyBackPaymentMethod aValue) { FPaymentMethod = aValue; }
  Currency MonthlyValue() const { return FMonthlyValue; }
  void SetMonthlyValue(Currency aValue) { FMonthlyValue = aValue; }
  TDateTime SpecficDate() const { return FSpecficDate; }
  void SetSpecficDate(TDateTime aValue) { FSpecficDate = aValue; }
  int NumMonths() const { return FNumMonths; }
  void SetNumMonths(int aValue) { FNumMonths = aValue; }
  bool Active() const { return FActive; }
  void SetActive(bool aValue) { FActive = aValue; }
  int OffsetYears() const { return FOffsetYears; }
  void SetOffsetYears(int aValue) { FOffsetYears = aValue; }
  TPensionDBYOSRateCalcs& Current() const { return *FCurrent; }
  TPensionDBYOSRateCalcs& PlusOffset() const { return *FPlusOffset; }
  TPensionDBYOSRateCalcs& MinusOffset() const { return *FMinusOffset; }
  const std::vector<std::string>& ErrorMsgs() const { return FErrorMsgs; }
  TDateTime PaymentStartDate() const { return FPaymentStartDate; }
  bool AbleToCalculate() const { return FAbleTOCalculate; }

private:
  friend class TPensionDBYOSRateCalcs;

  int FAddLifeExpectYears = 0;
  TRetirePerson* FPerson = nullptr;
  double FAddCreditingYOS = 0;
  Currency FLumpSumValue;
  TBuyBackLumpSumDateMethod FLumpSumDateMethod = bblsdmNone;
  TBuyBackMonthlyDateMethod FMonthlyDateMethod = bbmdmNone;
  TBuyBackPaymentMethod FPaymentMethod = bbpmNone;
  Currency FMonthlyValue;
  TDateTime FSpecficDate = 0;
  int FNumMonths = 0;
  bool FActive = false;
  int FOffsetYears = 0;
  std::unique_ptr<TPensionDBYOSRateCalcs> FCurrent;
  std::unique_ptr<TPensionDBYOSRateCalcs> FPlusOffset;
  std::unique_ptr<TPensionDBYOSRateCalcs> FMinusOffset;
  std::vector<std::string> FErrorMsgs;
  TDateTime FPaymentStartDate = 0;
  bool FAbleTOCalculate = false;
  TDateTime FLumpSumPaymentDate = -1;
  TDateTime FMonthlyStartDate = -1;
  TDateTime FMonthlyEndDate = -1;
};

}  // namespace kivu
