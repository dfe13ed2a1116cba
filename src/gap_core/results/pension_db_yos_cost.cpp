#include "gap_core/results/pension_db_yos_cost.h"

#include <cmath>

#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "pension/db_support_records.h"
#include "model/life_expectancy/time_value.h"
#include "pension/retire_person/retire_person.h"
#include "shared/date_routines.h"
#include "shared/money_routines.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

constexpr double kMaxRunBalance = 99900000000.0;
constexpr int kMaxHalvings = 500;

double WholeDay(TDateTime aDate) { return std::trunc(aDate); }
bool SameDay(TDateTime a, TDateTime b) { return WholeDay(a) == WholeDay(b); }

}  // namespace

// ---- months ----

TAddYOSMonth::TAddYOSMonth(Currency aIncome, TDateTime aDate)
    : FIncome(aIncome), FDate(aDate), FIsLeapYear(IsLeapYearOf(aDate)) {}

TAddYOSMonth& TAddYOSMonthList::Add(Currency aIncome, TDateTime aDate) {
  FItems.push_back(std::make_unique<TAddYOSMonth>(aIncome, aDate));
  return *FItems.back();
}

// ---- the rate search ----

Currency RunMonths(const TAddYOSMonthList& aFlows, TDateTime aToday, double aRate) {
  Currency balance;
  TDateTime d = WholeDay(aToday);
  for (int i = 0; i < aFlows.Count(); ++i) {
    const TAddYOSMonth& flow = aFlows.Items(i);
    const double days = WholeDay(flow.Date()) - d;
    if (days > 0) {
      const double daily = DeAnnualizeRate(aRate, flow.IsLeapYear() ? 366 : 365);
      balance = Currency(static_cast<double>(FutureValue(daily, days, 0, -balance.ToExtended(), 0)));
    }
    balance = MoneyRoundCurrency(balance) + flow.Income();
    if (balance < Currency(0) || balance.ToDouble() > kMaxRunBalance) return balance;
    d = WholeDay(flow.Date());
  }
  return balance;
}

bool FindRateOfReturn(const TAddYOSMonthList& aFlows, TDateTime aToday, double& aRate) {
  const auto run = [&](double aAt) { return RunMonths(aFlows, aToday, aAt); };
  const Currency zero;
  // Down from 0 in steps of 10 until the balance is no longer above 0.
  double v = 0, u = -99999;
  while (run(v) > zero && v >= -50) {
    u = v;
    v -= 10;
  }
  if (v < -50) return false;
  if (u == -99999) {
    // Already at or below 0 at 0 percent: up in steps of 10 until above 0.
    u = v + 10;
    bool above = false;
    do {
      const Currency f = run(u);
      if (f < zero) {
        v = u;
        u += 10;
      } else if (f > zero) {
        above = true;
      } else {
        aRate = u;
        return true;
      }
    } while (!above && u <= 100);
    if (u > 100) return false;
  }
  // Halving between u (above 0) and v (at or below 0).
  for (int halvings = 0; std::fabs(u - v) > 0.0001 && halvings <= kMaxHalvings; ++halvings) {
    const double mid = RoundToDecimals((u + v) / 2, 4);
    const Currency at = run(mid);
    if (at == zero) {
      aRate = mid;
      return true;
    }
    if (at > zero) u = mid;
    else v = mid;
  }
  aRate = u;
  return true;
}

// ---- figures of one case ----

void TDBYOSCalcValues::Clear() {
  FMonthlyIncomeAtLifeExpect = Currency();
  FMonthlyIncomeAtRetirement = Currency();
  FTotalLifetimeIncome = Currency();
}

// ---- one scenario ----

TPensionDBYOSRateCalcs::TPensionDBYOSRateCalcs(TPensionDBYOSRate* aData)
    : FData(aData), FWithAddYOS(std::make_unique<TDBYOSCalcValues>()),
      FWithoutAddYOS(std::make_unique<TDBYOSCalcValues>()) {}

void TPensionDBYOSRateCalcs::BuildIncomeMonths(TDBYOSCalcValues& aValues, TAddYOSMonthList& aMonths) {
  aValues.Clear();
  aMonths.Clear();
  TRetirePerson& person = *FData->FPerson;
  const TDateTime retire = person.RetireDate();
  for (TDateTime x = FData->FPaymentStartDate; x < retire; x = NextMonthLastDay(1, x)) aMonths.Add(Currency(), x);
  TDBAccount* act = person.DBAct();
  if (!act) return;
  TPensionMonthlyValuesList incomes;
  act->GetMonthlyIncome(act->ActiveOptionIdx(), FLifeExpectDate, FLifeExpectDate, incomes);
  for (int i = 0; i < incomes.Count(); ++i) aMonths.Add(incomes.Items(i)->Income, incomes.Items(i)->Date());
  if (incomes.Count() == 0) return;
  aValues.FMonthlyIncomeAtRetirement = act->PrimaryOption() ? act->PrimaryOption()->MonthlyValue() : Currency();
  aValues.FMonthlyIncomeAtLifeExpect = incomes.Items(incomes.Count() - 1)->Income;
  aValues.FTotalLifetimeIncome = incomes.TotalIncome();
}

void TPensionDBYOSRateCalcs::Calculate(int aOffsetLifeEpectYears) {
  TPensionDBYOSRate& data = *FData;
  TRetirePerson& person = *data.FPerson;
  FLifeExpectDate =
      LastDayOfMonth(IncMonth(person.RetireLifeExpectDate(), (aOffsetLifeEpectYears + data.FAddLifeExpectYears) * 12));
  FLifeExpectAge = CalculateAge(person.DOB(), FLifeExpectDate);
  FRateOfReturn = -1;
  FCalcedRateOfReturn = false;
  FTotalAddIncome = Currency();

  TAddYOSMonthList without, with;
  TDBAccount* act = person.DBAct();
  if (!act) {
    FWithAddYOS->Clear();
    FWithoutAddYOS->Clear();
    return;
  }
  // The account's own added service comes back on every way out.
  struct TRestore {
    TDBAccount& Act;
    double Years;
    ~TRestore() { Act.SetAddCreditingYOS(Years); }
  } restore{*act, act->AddCreditingYOS()};
  act->SetAddCreditingYOS(restore.Years);
  BuildIncomeMonths(*FWithoutAddYOS, without);
  act->SetAddCreditingYOS(restore.Years + data.FAddCreditingYOS);
  BuildIncomeMonths(*FWithAddYOS, with);
  FTotalAddIncome = FWithAddYOS->TotalLifetimeIncome() - FWithoutAddYOS->TotalLifetimeIncome();

  TAddYOSMonthList flows;
  for (int i = 0; i < with.Count(); ++i) {
    const TAddYOSMonth& month = with.Items(i);
    Currency flow = (i < without.Count() ? without.Items(i).Income() : Currency()) - month.Income();
    if (data.FPaymentMethod == bbpmLumpSum && SameDay(month.Date(), data.FLumpSumPaymentDate))
      flow += data.FLumpSumValue;
    if (data.FPaymentMethod == bbpmMonthly && WholeDay(data.FMonthlyStartDate) <= WholeDay(month.Date()) &&
        WholeDay(month.Date()) <= WholeDay(data.FMonthlyEndDate))
      flow += data.FMonthlyValue;
    flows.Add(flow, month.Date());
  }
  double rate = -1;
  if (FindRateOfReturn(flows, Date(), rate)) {
    FCalcedRateOfReturn = true;
    FRateOfReturn = RoundToDecimals(rate, 4);
  }
}

// ---- the purchase ----

TPensionDBYOSRate::TPensionDBYOSRate()
    : FCurrent(std::make_unique<TPensionDBYOSRateCalcs>(this)),
      FPlusOffset(std::make_unique<TPensionDBYOSRateCalcs>(this)),
      FMinusOffset(std::make_unique<TPensionDBYOSRateCalcs>(this)) {}

TPensionDBYOSRate::~TPensionDBYOSRate() = default;

void TPensionDBYOSRate::CheckData() {
  FErrorMsgs.clear();
  const TDateTime today = Date();
  if (!FPerson) {
    FErrorMsgs.emplace_back("Person not assigned.");
  } else if (FPerson->PlanType() != pptDB) {
    FErrorMsgs.emplace_back("Retirement plan must be a defined benefit plan.");
  } else if (FAddCreditingYOS == 0) {
    FErrorMsgs.emplace_back("Must enter a value for additional years-of-service.");
  }
  // A specific date is paid at its month end, which must lie between today
  // and retirement.
  const auto dateInRange = [&] {
    if (!FPerson || FSpecficDate < 0) return false;
    const TDateTime monthEnd = LastDayOfMonth(FSpecficDate);
    return today <= monthEnd && monthEnd <= FPerson->RetireDate();
  };
  if (FPaymentMethod == bbpmLumpSum) {
    if (FLumpSumValue <= Currency(0)) FErrorMsgs.emplace_back("Enter a value for the lump sum payment.");
    if (FLumpSumDateMethod == bblsdmNone)
      FErrorMsgs.emplace_back("Select a method for determining when the monthly payment is made.");
    else if (FLumpSumDateMethod == bblsmSpecficDate && FPerson && !dateInRange())
      FErrorMsgs.emplace_back(
          "Enter a valid date for making the monthly sum payment (payments must start no earlier then today and end "
          "no later then retirement).");
  } else if (FPaymentMethod == bbpmMonthly) {
    if (FMonthlyValue <= Currency(0)) FErrorMsgs.emplace_back("Monthly have a value for monthly pament.");
    if (FNumMonths < 1) FErrorMsgs.emplace_back("Number enter a number of months.");
    if (FMonthlyDateMethod == bbmdmNone)
      FErrorMsgs.emplace_back("Select a method for determining when the monthly payments occur.");
    else if (FMonthlyDateMethod == bbmdmStartSpecficDate && FPerson && !dateInRange())
      FErrorMsgs.emplace_back(
          "Enter a valid for starting monthly payments (must be no earlier then today and no later then retirement).");
  } else {
    FErrorMsgs.emplace_back("Enter a method for purchasing years-of-service (lump sum or monthly).");
  }
}

void TPensionDBYOSRate::Calculate() {
  CheckData();
  FAbleTOCalculate = FErrorMsgs.empty();
  if (!FAbleTOCalculate) return;
  // A purchase whose working failed is not one to show or print: its
  // scenarios hold figures of an earlier run.
  struct TFailed {
    bool& Able;
    bool Done = false;
    ~TFailed() {
      if (!Done) Able = false;
    }
  } failed{FAbleTOCalculate};
  const TDateTime today = Date();
  const TDateTime retire = FPerson->RetireDate();
  FLumpSumPaymentDate = -1;
  FMonthlyStartDate = -1;
  FMonthlyEndDate = -1;
  if (FPaymentMethod == bbpmLumpSum) {
    switch (FLumpSumDateMethod) {
      case bblsdmToday: FPaymentStartDate = WholeDay(LastDayOfMonth(today)); break;
      case bblsmRetirement: FPaymentStartDate = retire; break;
      case bblsmSpecficDate: FPaymentStartDate = WholeDay(LastDayOfMonth(FSpecficDate)); break;
      default:
        throw EKIVUException("undefined lump sum start date method: " +
                             std::to_string(static_cast<int>(FLumpSumDateMethod)) + ".");
    }
    FLumpSumPaymentDate = FPaymentStartDate;
  } else {
    const auto months = static_cast<std::uint16_t>(FNumMonths - 1);
    switch (FMonthlyDateMethod) {
      case bbmdmStartToday:
        FPaymentStartDate = WholeDay(LastDayOfMonth(today));
        FMonthlyStartDate = NextMonthLastDay(1, today);
        FMonthlyEndDate = NextMonthLastDay(months, FMonthlyStartDate);
        break;
      case bbmdmEndAtRetire:
        FPaymentStartDate = WholeDay(PriorMonthsLastDay(FNumMonths - 1, retire));
        FMonthlyEndDate = retire;
        FMonthlyStartDate = PriorMonthsLastDay(FNumMonths - 1, FMonthlyEndDate);
        break;
      case bbmdmStartSpecficDate:
        FPaymentStartDate = WholeDay(LastDayOfMonth(FSpecficDate));
        FMonthlyStartDate = NextMonthLastDay(1, FSpecficDate);
        FMonthlyEndDate = NextMonthLastDay(months, FMonthlyStartDate);
        break;
      default:
        throw EKIVUException("Invalid value for monthly payment date method: " +
                             std::to_string(static_cast<int>(FMonthlyDateMethod)));
    }
  }
  FMinusOffset->Calculate(-FOffsetYears);
  FCurrent->Calculate(0);
  FPlusOffset->Calculate(FOffsetYears);
  failed.Done = true;
}

std::string TPensionDBYOSRate::PaymentDescription() const {
  const auto monthYear = [](TDateTime aDate) { return FormatDateTime("mmmm, yyyy", aDate); };
  if (FPaymentMethod == bbpmLumpSum) {
    static const char* const kWhen[] = {"", "today", "at retirement", "at a specific date"};
    const int method = static_cast<int>(FLumpSumDateMethod);
    const std::string when = method >= 0 && method <= 3 ? kWhen[method] : "";
    return Format("One Lump Sum Payment of %.0m %s (%s).", {FLumpSumValue, when, monthYear(FLumpSumPaymentDate)});
  }
  if (FPaymentMethod == bbpmMonthly) {
    const std::string finish = FMonthlyDateMethod == bbmdmEndAtRetire
                                   ? "at Retirement (" + monthYear(FMonthlyEndDate) + ")"
                                   : monthYear(FMonthlyEndDate);
    return Format("%d Monthly Payments of %.0m Starting on %s and Finishing %s.",
                  {FNumMonths, FMonthlyValue, monthYear(FMonthlyStartDate), finish});
  }
  return "payment method not configured";
}

}  // namespace kivu
