#include "model/social_security/ss_input_data.h"

#include <bit>
#include <cstdint>
#include <mutex>
#include <unordered_map>

#include <algorithm>
#include <cmath>

#include "model/social_security/ss_benefit_formula.h"
#include "model/social_security/ss_estimator.h"
#include "model/social_security/ss_year_consts.h"
#include "shared/date_routines.h"
#include "shared/datetime_list.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

Currency Cents(double aValue) { return Currency(MoneyRound(aValue)); }

const char* OwnerWord(TClientSpouse aCS) { return aCS == csSpouse ? "spouse" : "client"; }

}  // namespace

TDateTime SSPaymentDate(TSSPaymentDayOfMonth aStep, TDateTime aFirstOfMonth) {
  const TDateTime first = FirstDayOfMonth(aFirstOfMonth);
  // Days from the 1st to the second Wednesday, by the ISO weekday of the 1st.
  static constexpr int kToSecondWednesday[] = {0, 9, 8, 7, 13, 12, 11, 10};
  return first + kToSecondWednesday[DayOfTheWeek(first)] + 7 * static_cast<int>(aStep);
}

TSSPaymentDayOfMonth SSPaymentDayForBirthDay(int aDay) {
  if (aDay <= 10) return ssdom2ndWed;
  if (aDay <= 20) return ssdom3rdWed;
  return ssdom4thWed;
}

std::string SSFRADescription(int aFRAMonths) {
  const int years = aFRAMonths / 12, months = aFRAMonths % 12;
  std::string text = std::to_string(years) + " years";
  if (months > 0) text += ", " + std::to_string(months) + (months == 1 ? " month" : " months");
  return text;
}

void TSSErrors::GetPersonErrors(TClientSpouse aPerson, TSSErrors& aErrors) const {
  for (const TSSError& e : FItems)
    if (e.FOwner == aPerson) aErrors.Add(e.FOwner, e.FErrorMsg);
}

// ---- Earnings test ----

TSSPersonIncomeYear::TSSPersonIncomeYear(int aYear, Currency aIncome, Currency aLo, Currency aHi, bool aIsFRAYear)
    : FYear(aYear), FIncome(aIncome), FLoEarningsTest(aLo), FHiEarningsTest(aHi), FIsFRAYear(aIsFRAYear) {
  FEarningsAboveLoEarningsTest = std::max(Currency(), aIncome - aLo);
  FEarningsAboveHiEarningsTest = std::max(Currency(), aIncome - aHi);
  FIncomeExceedsLoEarningsTest = FEarningsAboveLoEarningsTest > Currency();
  FIncomeExceedsHiEarningsTest = FEarningsAboveHiEarningsTest > Currency();
  if (FIncomeExceedsLoEarningsTest) {
    FLoEarningsReduction = Cents(FEarningsAboveLoEarningsTest.ToDouble() / 2);
    FHiEarningsReduction =
        FIncomeExceedsHiEarningsTest ? Cents(FEarningsAboveHiEarningsTest.ToDouble() / 3) : Currency();
  }
  FEarningsReduction = aIsFRAYear ? FHiEarningsReduction : FLoEarningsReduction;
  FHasEarningsReduction = FEarningsReduction > Currency();
}

// ---- Pension (GPO) ----

void TSSPensionIncomes::Assign(const TSSPensionIncomes& aSource) {
  FIncome = aSource.FIncome;
  FSubjectToGPO = aSource.FSubjectToGPO;
  FStartAge = aSource.FStartAge;
  FStartMonth = aSource.FStartMonth;
  FAnnualIncrease = aSource.FAnnualIncrease;
  FIsCompounded = aSource.FIsCompounded;
  FItems = aSource.FItems;
  FHasIncome = aSource.FHasIncome;
}

void TSSPensionIncomes::Calculate() {
  FItems.clear();
  FHasIncome = false;
  if (FIncome <= Currency() || !FPerson || !FPerson->DOBValid()) return;
  FHasIncome = true;
  const TDateTime start = FirstDayOfMonth(CalculateDateOfRetire(FPerson->DOB(), FStartAge, std::clamp(FStartMonth, 1, 12)));
  const TDateTime end = FPerson->FLifeExpectDate;
  auto add = [&](TDateTime aDate, Currency aAmount) {
    FItems.push_back({aDate, aAmount, Cents(aAmount.ToDouble() * 2 / 3)});
  };
  if (FAnnualIncrease <= 0) {
    add(start, FIncome);
    add(end, FIncome);
    return;
  }
  const double step = FIsCompounded ? 1 + FAnnualIncrease : MoneyRound(FAnnualIncrease * FIncome.ToDouble());
  double amount = FIncome.ToDouble();
  for (TDateTime d = start; d <= end; d = IncMonth(d, 12)) {
    add(d, Currency(amount));
    amount = FIsCompounded ? MoneyRound(amount * step) : amount + step;
  }
  if (FItems.back().FDate < end) add(end, FItems.back().FIncome);
}

Currency TSSPensionIncomes::GPOOffsetByDate(TDateTime aDate) const {
  if (!FPerson || !FPerson->DOBValid()) return Currency();
  Currency result;
  for (const TSSPensionIncome& i : FItems)
    if (i.FDate <= aDate) result = i.FGPOReduction;
  return result;
}

Currency TSSPensionIncomes::GetGPOReductionByDate(TDateTime aDate) const {
  if (aDate > EndOfTheMonth(SSFairnessActLastReducedMonth())) return Currency();
  return GPOOffsetByDate(aDate);
}

int TSSPreRetireIncome::GetPayPeriodsBetweenDate(TDateTime aStart, TDateTime aEnd) const {
  if (aEnd < aStart || FPayPerYear <= 0) return 0;
  TDateTimeList list;
  list.GenerateDateList(FPayPerYear, aStart, aEnd);
  return std::max(0, list.Count() - 1);
}

int TSSPreRetireIncome::GetPayPeriodsThroughDate(TDateTime aDate) const {
  return GetPayPeriodsBetweenDate(EncodeDate(YearOf(aDate) - 1, 12, 31), aDate);
}

// ---- Person data ----

TSSPersonData::TSSPersonData(TClientSpouse aOwner) : FCS(aOwner) {}

std::string TSSPersonData::FirstName() const {
  if (!FFirstName.empty()) return FFirstName;
  return FCS == csSpouse ? "Spouse" : "Client";
}

void TSSPersonData::AssignData(const TSSPersonData& aSource) {
  TSSBasePerson::Assign(aSource);
  SetRetireAge(aSource.RetireAge());
  SetRetireMonth(aSource.RetireMonth());
  FFirstName = aSource.FFirstName;
  FLifeExpectAge = aSource.FLifeExpectAge;
  FBenefitMethod = aSource.FBenefitMethod;
  FSSIncomeFRA = aSource.FSSIncomeFRA;
  FSubjectToWEP = aSource.FSubjectToWEP;
  FWEPYears = aSource.FWEPYears;
  FIncome = aSource.FIncome;
  FCurrentBenefit = aSource.FCurrentBenefit;
  FEarnings.Assign(aSource.FEarnings);
}

void TSSPersonData::CheckData(TSSErrors& aErrors) const {
  const char* who = OwnerWord(FCS);
  if (!DOBValid()) {
    const int year = YearOf(Date());
    std::string msg = DOB() < 0 || DOB() == 0 ? Format("The %s's DOB is not entered.", {std::string(who)})
                                              : Format("The %s' DOB is out of range.", {std::string(who)});
    msg += Format(" It must be between %s and %s.",
                  {DateToStr(EncodeDate(year - 106, 1, 1)), DateToStr(EncodeDate(year - 17, 1, 1))});
    aErrors.Add(FCS, msg);
  }
  if (FLifeExpectAge < 62) aErrors.Add(FCS, Format("The %s's life expeancy age must be at least %d.", {std::string(who), 62}));
  if (DOBValid() && CurrAge() >= 70 && (FBenefitMethod == ssbmProjectedValue || FBenefitMethod == ssbmHistoricalIncome)) {
    aErrors.Add(FCS, Format("The %s is already age 70. Set the Benefit Method to Currently Receiving Benefits and "
                            "enter the amount they are receiving.",
                            {std::string(who)}));
    return;
  }
  switch (FBenefitMethod) {
    case ssbmHistoricalIncome:
      if (!FEarnings.HasEarnings()) aErrors.Add(FCS, Format("Historical earnings not entered for %s", {std::string(who)}));
      break;
    case ssbmMonthlyIncome:
      if (FCurrentBenefit <= Currency())
        aErrors.Add(FCS, Format("Enter the value for the %s's current benefit.", {std::string(who)}));
      if (CurrAge() < 62)
        aErrors.Add(FCS, Format("The %s's age must be at least 62 years old to illustrate a current benefit.",
                                {std::string(who)}));
      break;
    case ssbmProjectedValue:
      if (FSSIncomeFRA <= Currency())
        aErrors.Add(FCS, Format("Enter the projected value for the %s's FRA income.", {std::string(who)}));
      break;
    case ssbmNone: break;
  }
}

// ---- Person ----

void TSSPerson::Assign(const TSSPerson& aSource) {
  if (&aSource == this) return;
  AssignData(aSource);
  FAge62Date = aSource.FAge62Date;
  FFRADate = aSource.FFRADate;
  FAge70Date = aSource.FAge70Date;
  FLifeExpectDate = aSource.FLifeExpectDate;
  FFRAFirstDayOfMonth = aSource.FFRAFirstDayOfMonth;
  FEarliestStartDate = aSource.FEarliestStartDate;
  FFRAYearMonth = aSource.FFRAYearMonth;
  FSpouseLifeExpectDate = aSource.FSpouseLifeExpectDate;
  FFRA = aSource.FFRA;
  FSurvivorFRA = aSource.FSurvivorFRA;
  FFRAYear = aSource.FFRAYear;
  FFRAMonth = aSource.FFRAMonth;
  FLifeExpectYear = aSource.FLifeExpectYear;
  FEarliestStartYear = aSource.FEarliestStartYear;
  FSSDayOfMonth = aSource.FSSDayOfMonth;
  FSSIncomeAge62 = aSource.FSSIncomeAge62;
  FSSIncomeAge70 = aSource.FSSIncomeAge70;
  FPIA = aSource.FPIA;
  FFRADescrip = aSource.FFRADescrip;
  FEarningsTestActive = aSource.FEarningsTestActive;
  FEarningsTestFirstYear = aSource.FEarningsTestFirstYear;
  FEarningsTestLastYear = aSource.FEarningsTestLastYear;
  FYears = aSource.FYears;
  FPension.Assign(aSource.FPension);
}

void TSSPerson::Clear() {
  FAge62Date = FFRADate = FAge70Date = FLifeExpectDate = FFRAFirstDayOfMonth = FEarliestStartDate = FFRAYearMonth = 0;
  FFRA = FSurvivorFRA = 0;
  FFRAYear = FFRAMonth = FLifeExpectYear = FEarliestStartYear = 0;
  FSSIncomeAge62 = FSSIncomeAge70 = FPIA = Currency();
  FFRADescrip.clear();
  FYears.clear();
}

void TSSPerson::Calculate() {
  FYears.clear();
  if (!DOBValid()) {
    FAge62Date = FFRADate = FAge70Date = FLifeExpectDate = FFRAFirstDayOfMonth = -1;
    FFRA = -1;
    FPIA = FSSIncomeAge62 = FSSIncomeAge70 = Currency(-1);
    FFRADescrip.clear();
    FFRAYear = FFRAMonth = FLifeExpectYear = FEarliestStartYear = 0;
    FEarliestStartDate = 0;
    FSSDayOfMonth = ssdom2ndWed;
    FPension = TSSPensionIncomes(this);
    return;
  }
  FSSDayOfMonth = SSPaymentDayForBirthDay(BirthDayOfMonth());
  TSSPIACalc calc(DOB());
  FAge62Date = calc.Age62Date();
  FEarliestStartDate = calc.EarliestStartDate();
  FEarliestStartYear = YearOf(FEarliestStartDate);
  FFRADescrip = SSFRADescription(calc.FRA());
  FFRADate = calc.FRADate();
  FFRAYear = YearOf(FFRADate);
  FFRAMonth = MonthOf(FFRADate);
  FFRAYearMonth = FFRAFirstDayOfMonth = FirstDayOfMonth(FFRADate);
  FFRA = calc.FRA() / 12.0;
  FSurvivorFRA = calc.SurvivorFRA() / 12.0;
  FLifeExpectDate = CalculateDate(DOB(), FLifeExpectAge);
  FLifeExpectYear = YearOf(FLifeExpectDate);
  FAge70Date = calc.Age70Date();
  calc.SetSubjectToWEP(FSubjectToWEP);
  calc.SetWEPYears(FWEPYears);
  calc.SetPensionIncome(FPension.Income());
  switch (FBenefitMethod) {
    case ssbmProjectedValue: calc.SetSSIncomeFRA(FSSIncomeFRA); break;
    case ssbmHistoricalIncome:
      calc.SetAIME(FEarnings.CalcAvgIndexedMonthlyEarnings(FFRADate));
      FSSIncomeFRA = calc.SSIncomeFRA();
      break;
    default: calc.SetSSIncomeFRA(Currency()); break;
  }
  FPIA = calc.PIACalc();
  FSSIncomeAge62 = HasCalculatedBenefit() ? calc.SSIncomeAge62() : Currency();
  FSSIncomeAge70 = HasCalculatedBenefit() ? calc.SSIncomeAge70() : Currency();
  CalcIncomeUntilRetire(FEarliestStartDate);
  FPension.Calculate();
}

Currency TSSPerson::FullYearIncome(int aYear, int aCurrentYear) const {
  const int current = aCurrentYear;
  switch (FBenefitMethod) {
    case ssbmProjectedValue:
      return Cents(FIncome.AnnualIncome().ToDouble() * std::pow(FIncome.FRaiseFactor, std::max(0, aYear - current)));
    case ssbmHistoricalIncome: return std::max(Currency(), FEarnings.GetAnnualIncomeByYear(aYear));
    default: return Currency();
  }
}

Currency TSSPerson::PartIncome(TDateTime aStart, TDateTime aEnd, int aCurrentYear) const {
  const int current = aCurrentYear;
  switch (FBenefitMethod) {
    case ssbmHistoricalIncome:
      return Cents(FullYearIncome(YearOf(aStart), current).ToDouble() / 12 * (MonthOf(aEnd) - MonthOf(aStart) + 1));
    case ssbmProjectedValue:
      return Cents(FIncome.GetPayPeriodsBetweenDate(aStart, aEnd) * FIncome.FIncome.ToDouble() *
                   std::pow(FIncome.FRaiseFactor, std::max(0, YearOf(aStart) - current)));
    default: return Currency();
  }
}

bool TSSPerson::EarningsTestMayApply(TDateTime aBenefitStartDate, TDateTime aToday) const {
  if (RetireDate() <= 0 || aBenefitStartDate <= 0) return false;
  const int current = YearOf(aToday > 0 ? aToday : Date());
  return FullYearIncome(std::max(YearOf(aBenefitStartDate), current), current) > Currency();
}

void TSSPerson::CalcIncomeUntilRetire(TDateTime aBenefitStartDate, TDateTime aToday) {
  FYears.clear();
  FEarningsTestActive = false;
  FEarningsTestFirstYear = FEarningsTestLastYear = 0;
  if (!EarningsTestMayApply(aBenefitStartDate, aToday)) return;
  const TDateTime retire = RetireDate();
  const int ry = YearOf(retire), sy = YearOf(aBenefitStartDate);
  const TDateTime q = FFRAYearMonth - 1;  // last day of the month before the FRA month
  const int qy = YearOf(q);
  const int current = YearOf(aToday > 0 ? aToday : Date());
  const int first = std::max(sy, current);
  const int last = std::min(FFRAYear, ry);
  for (int y = first; y <= last; ++y) {
    Currency income;
    if (y < last)
      income = FullYearIncome(y, current);
    else if (y == sy)
      income = retire < aBenefitStartDate ? Currency() : PartIncome(aBenefitStartDate, retire, current);
    else if (y != qy)
      income = PartIncome(EncodeDate(y, 1, 1), retire, current);
    else if (ry == qy)
      income = PartIncome(EncodeDate(y, 1, 1), std::min(q, retire), current);
    else
      income = PartIncome(EncodeDate(y, 1, 1), q, current);
    // The exempt amounts are the published ones of each year, projected past the table.
    const auto yy = static_cast<std::uint16_t>(y);
    FYears.emplace_back(y, income, TSSEarningsTest::LoEarningsTest(yy), TSSEarningsTest::HiEarningsTest(yy),
                        y == FFRAYear);
    if (FYears.back().FHasEarningsReduction) {
      if (!FEarningsTestActive) FEarningsTestFirstYear = y;
      FEarningsTestActive = true;
      FEarningsTestLastYear = y;
    }
  }
}

Currency TSSPerson::EarningsTestReductionForYear(int aYear) const {
  if (!FEarningsTestActive || aYear < FEarningsTestFirstYear || aYear > FEarningsTestLastYear) return Currency();
  for (const TSSPersonIncomeYear& y : FYears) {
    if (y.FYear == aYear) return y.FEarningsReduction;
    if (y.FYear > aYear) break;
  }
  return Currency();
}

Currency TSSPerson::CalcMonthlyBenefitAtDate(Currency aPIA, TDateTime aDate, int& aMonthsAdj) const {
  TSSPIACalc calc(DOB());
  calc.SetSSIncomeFRA(aPIA);
  return calc.MonthlyBenefitAtDate(aDate, aMonthsAdj);
}

Currency TSSPerson::CalcAdjustedBenefit(Currency aPIA, int aMonthsAdj) const {
  if (FBenefitMethod == ssbmMonthlyIncome) return FCurrentBenefit;
  return SSAdjustBenefit(aPIA, aMonthsAdj, SSBirthYear());
}

struct TSSPerson::TSharedClaims {
  struct TClaim {
    Currency Benefit;
    int MonthsAdj = 0;
  };
  std::mutex Lock;
  std::unordered_map<std::uint64_t, TClaim> ByStart;  // by the start date's bits
};

void TSSPerson::BeginSharedClaims() { FSharedClaims = std::make_shared<TSharedClaims>(); }

Currency TSSPerson::CalcFromHistoricalIncome(TDateTime, TDateTime aIncomeStartDate, int& aMonthsAdj) {
  if (FSharedClaims) {
    // The earnings record is worked on in place (its projected years come
    // and go), so one thread at a time.
    TSharedClaims& shared = *FSharedClaims;
    const std::lock_guard<std::mutex> lock(shared.Lock);
    const std::uint64_t key = std::bit_cast<std::uint64_t>(aIncomeStartDate);
    auto found = shared.ByStart.find(key);
    if (found == shared.ByStart.end()) {
      TSharedClaims::TClaim claim;
      claim.Benefit = BenefitFromHistoricalIncome(aIncomeStartDate, claim.MonthsAdj);
      found = shared.ByStart.emplace(key, claim).first;
    }
    aMonthsAdj = found->second.MonthsAdj;
    return found->second.Benefit;
  }
  return BenefitFromHistoricalIncome(aIncomeStartDate, aMonthsAdj);
}

Currency TSSPerson::BenefitFromHistoricalIncome(TDateTime aIncomeStartDate, int& aMonthsAdj) {
  TSSPIACalc calc(DOB());
  calc.SetSubjectToWEP(FSubjectToWEP);
  calc.SetWEPYears(FWEPYears);
  calc.SetPensionIncome(FPension.Income());
  calc.SetAIME(FEarnings.CalcAvgIndexedMonthlyEarnings(aIncomeStartDate));
  return calc.MonthlyBenefitAtDate(aIncomeStartDate, aMonthsAdj);
}

Currency TSSPerson::GetSpousalBenefit(const TSSPerson& aSpouse, bool aSpouseHasFiled) const {
  if (FBenefitMethod == ssbmNone || aSpouse.FBenefitMethod == ssbmMonthlyIncome) return Currency();
  // Half the worker's PIA is a benefit amount of its own, rounded down to
  // the dime; the excess over the spouse's own PIA stays in dimes.
  const Currency half = SSFloorToDime(Currency(FPIA.ToDouble() / 2));
  if (!aSpouseHasFiled) return half;
  return std::max(Currency(), SSFloorToDime(half - aSpouse.FPIA));
}

double TSSPerson::GetSpousalBenefitPenalty(TDateTime aDate, int& aMonthsEarly) const {
  aMonthsEarly = 0;
  if (SSMonthsBetween(aDate, FFRAYearMonth) <= 0) return 0;
  aMonthsEarly = SSMonthsBetween(aDate, FFRAYearMonth);
  return SSSpousalReductionFraction(aMonthsEarly);
}

void TSSClient::Assign(const TSSClient& aSource) {
  TSSPerson::Assign(aSource);
  FHasExSpouseBenes = aSource.FHasExSpouseBenes;
  FExSpousePIA = aSource.FExSpousePIA;
  FHasWidowBenes = aSource.FHasWidowBenes;
  FPredeceasedPIA = aSource.FPredeceasedPIA;
}

Currency TSSClient::GetExSpousalBenefit() const { return SSFloorToDime(Currency(FExSpousePIA.ToDouble() / 2)); }

// ---- The data ----

TSocialSecurityData::TSocialSecurityData() = default;

void TSocialSecurityData::Assign(const TSocialSecurityData& aData) {
  if (&aData == this) return;
  FClient.Assign(aData.FClient);
  FSpouse.Assign(aData.FSpouse);
  FIncludeSpouse = aData.FIncludeSpouse;
  FCOLAMethod = aData.FCOLAMethod;
  FCOLACustomValue = aData.FCOLACustomValue;
  FCalcAnalysis = aData.FCalcAnalysis;
  FScenarioFreq = aData.FScenarioFreq;
  FRetireCOLA = aData.FRetireCOLA;
  FRetireROR = aData.FRetireROR;
  FTimeValueAge = aData.FTimeValueAge;
  FLumpSumAge = aData.FLumpSumAge;
  FErrors = aData.FErrors;
  FEarningsTestActive1 = aData.FEarningsTestActive1;
  FEarningsTestFirstYear1 = aData.FEarningsTestFirstYear1;
  FEarningsTestLastYear1 = aData.FEarningsTestLastYear1;
  FEffectiveCOLA = aData.FEffectiveCOLA;
}

double TSocialSecurityData::COLA() const {
  switch (FCOLAMethod) {
    case ssim10YearAvg: return TSSEstimator::Avg10YearCOLA();
    case ssim20YearAvg: return TSSEstimator::Avg20YearCOLA();
    case ssim30YearAvg: return TSSEstimator::Avg30YearCOLA();
    case ssimZero: return 0;
    case ssimCustom: return FCOLACustomValue;
  }
  return 0;
}

void TSocialSecurityData::CalcPersons() {
  FClient.Calculate();
  FSpouse.Calculate();
  if (FIncludeSpouse) {
    const bool c = FClient.FEarningsTestActive, s = FSpouse.FEarningsTestActive;
    FEarningsTestActive1 = c || s;
    const int cf = c ? FClient.FEarningsTestFirstYear : 0, sf = s ? FSpouse.FEarningsTestFirstYear : 0;
    FEarningsTestFirstYear1 = c && s ? std::min(cf, sf) : std::max(cf, sf);
    FEarningsTestLastYear1 = std::max(FClient.FEarningsTestLastYear, FSpouse.FEarningsTestLastYear);
  } else {
    FEarningsTestActive1 = FClient.FEarningsTestActive;
    FEarningsTestFirstYear1 = FClient.FEarningsTestFirstYear;
    FEarningsTestLastYear1 = FClient.FEarningsTestLastYear;
  }
  FEffectiveCOLA = 1 + COLA() / 100;
}

bool TSocialSecurityData::GetHasErrors(const std::set<TClientSpouse>& aCSSet) {
  FErrors.Clear();
  const bool client = aCSSet.empty() || aCSSet.count(csClient);
  const bool spouse = aCSSet.empty() || aCSSet.count(csSpouse);
  FClient.CheckData(FErrors);
  if (FIncludeSpouse && spouse) {
    FSpouse.CheckData(FErrors);
    const TSSBenefitMethod c = FClient.FBenefitMethod, s = FSpouse.FBenefitMethod;
    if (c == ssbmNone && s == ssbmNone) FErrors.Add(csSpouse, "Either the client or spouse must have earnings.");
    if (c == ssbmNone && s == ssbmMonthlyIncome)
      FErrors.Add(csClient,
                  "Client must have a Benefit Method other than None when the Spouse is set to Currently Receiving "
                  "Benefits.");
    if (c == ssbmMonthlyIncome && s == ssbmNone)
      FErrors.Add(csSpouse,
                  "Spouse must have a Benefit Method other than None when the Client is set to Currently Receiving "
                  "Benefits.");
  } else if (!FIncludeSpouse && client && FClient.FBenefitMethod == ssbmNone &&
             !(FClient.FHasWidowBenes && FClient.FPredeceasedPIA > Currency())) {
    FErrors.Add(csClient, "The client must have earnings.");
  }
  return FErrors.Count() > 0;
}

}  // namespace kivu
