#pragma once
// A projection context of a client (and a spouse when asked) under a fixed
// clock, with the stand-ins of the parts made elsewhere: test persons, a
// need model of one flat amount a month, a distribution that books each
// account's scheduled income, and a risk profile of two portfolios.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/projection_seams.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "model/accounts/risk_profile.h"
#include "model/accounts/retire_month_person_info.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/income_need_list.h"
#include "model/income_need/retire_need_base.h"
#include "model/person/test_person.h"
#include "shared/month_boundaries.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/exceptions.h"
#include "shared/test_dates.h"

namespace kivu::test {

// The same need every month after the retirement start, or what Need gives
// for each month's index (the start period's included).
class TFlatNeedModel : public TRetireNeedBase {
public:
  static constexpr std::string_view kClassName = "TFlatNeedModel";
  static bool UseIncomeNeedMethod(TRetireTaxMethod, TRetireIncomeTaxNeutralMethod) { return true; }
  using TRetireNeedBase::TRetireNeedBase;
  std::string ClassName() const override { return std::string(kClassName); }
  TRetireNeedsModelClass ModelClass() const override { return RetireNeedsModelClassOf<TFlatNeedModel>(); }
  void ChangeIncomeLevel(double) override {}

  Currency Amount = Currency(4000);
  std::function<Currency(int aIndex)> Need;

  void UpdateDataAndIncomes(TRetireIncomeNeedList& aMonths) override {
    TRetireNeedBase::UpdateDataAndIncomes(aMonths);
    for (int i = 0; i < aMonths.Count(); ++i)
      aMonths.Record(i)->SetNeed(csClient, Need ? Need(i) : i == 0 ? Currency() : Amount);
  }
};

inline void RegisterFlatNeedModel() {
  static const bool registered = [] {
    RegisterRetireNeedsModelClass(RetireNeedsModelClassOf<TFlatNeedModel>());
    return true;
  }();
  (void)registered;
}

// An account paying a fixed amount a month that records how the run
// drives it; it can be told to raise.
class TRecordingAct : public TRetireAccount {
public:
  using TRetireAccount::TRetireAccount;
  std::string ClassName() const override { return "TRecordingAct"; }
  bool PayoutAsNeeded() const override { return false; }
  std::string ActName(bool) const override { return Name(); }
  bool HasBalance() override { return true; }
  bool HasRetireBalance() override { return true; }
  bool IsTaxable() override { return false; }
  std::string UniqueName() const override { return InternalName(); }
  TRetireAccountType RetireAccountType() const override { return ratKnownIncome; }
  bool HasRMDMoney() override { return RMDMoney; }

  Currency Monthly;
  bool Raise = false;
  bool RMDMoney = false;
  std::vector<std::string> Calls;

  void ResetRequests() override {
    Calls.push_back("ResetRequests");
    TRetireAccount::ResetRequests();
  }
  void BeforeProjection() override { Calls.push_back("BeforeProjection"); }
  void AfterProjection() override { Calls.push_back("AfterProjection"); }
  Currency RequestFunds(const TRetireMonthPersonInfo&, double& aPercentTaxable) override {
    if (Raise) throw EKIVUException("The account cannot pay.");
    if (Calls.empty() || Calls.back() != "Month") Calls.push_back("Month");
    aPercentTaxable = 0;
    return Monthly;
  }
  Currency ReRequestFunds(TRetireAccountRequestType, TDateTime, Currency, double, Currency&,
                          TRetireUpdatedBalances&) override {
    return Currency();
  }
};

// Books what each account schedules for the month as after-tax income.
class TScheduledIncomeLoop : public IRetireDistributionLoop {
public:
  int Runs = 0;
  void Run(TRetireSavingValues& aValues) override {
    ++Runs;
    TRetireValuesMonthlyMonies& months = aValues.MonthlyValues();
    for (int i = 1; i < months.Count(); ++i) {
      TRetireValuesTimePeriod& period = *months[i];
      for (TRetireAccount* act : aValues.Accounts()) {
        if (act == &aValues.SideFundAct() || !act->Person()) continue;
        TRetireMonthPersonInfo month;
        month.Person = act->Person();
        month.Date = period.Date();
        month.Update(PrevMonthLastDay(period.Date()));
        act->InitMonth(month);
        double taxable = 0;
        const Currency paid = act->RequestFunds(month, taxable);
        if (paid > Currency())
          period.AddAccount(act, rartRequired, paid, paid * taxable, paid, Currency(), Currency(), Currency());
      }
    }
  }
};

// Five years out and more 7 %, nearer 5 %, in retirement 4 %.
class TTwoPortfolioProfile : public IRiskProfileSource {
public:
  TRiskPortfolio Growth{"Growth", "Stocks mostly", 7};
  TRiskPortfolio Income{"Income", "Bonds mostly", 5};
  TRiskPortfolio Retired{"Retired", "Cash and bonds", 4};
  std::string Name() const override { return "Two Step"; }
  const TRiskPortfolio* GetByYearsOut(int aYearsOut) const override {
    if (aYearsOut <= 0) return &Retired;
    return aYearsOut > 5 ? &Growth : &Income;
  }
  std::string PreRetireRORDescrip(double) const override { return "7% for 5 Years, and then 5% until retirement"; }
  std::string RetireRORDescrip(double) const override { return "4%"; }
};

inline TRetirePersonFactory TestPersons() {
  return [](IRetirePersonManager* aMgr, TClientSpouse aCS, const TLifeExpectancyValues* aLife) {
    return std::make_unique<TTestPerson>(aMgr, aCS, aLife);
  };
}

struct TEngineHousehold {
  ScopedFixedClock Clock{D(2026, 3, 15) + 0.5};
  TScheduledIncomeLoop Loop;
  std::unique_ptr<TRetireCalcs> Calcs;

  // Client born 1962-06-15, retiring at 65 on 2027-06-30, living to 90.
  TEngineHousehold() {
    RegisterFlatNeedModel();
    Calcs = std::make_unique<TRetireCalcs>(false, TestPersons());
    SetUp(Calcs->Client(), "Ann", D(1962, 6, 15), 65, 6, 90);
    Calcs->RetireValues().SetDistributionLoop(&Loop);
  }

  static void SetUp(TRetirePersonBase& p, const std::string& aName, TDateTime aDOB, int aRetireAge,
                    int aRetireMonth, double aLifeAge) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(aLifeAge);
  }

  void AddSpouse() {
    SetUp(Calcs->Spouse(), "Bob", D(1964, 2, 10), 65, 2, 92);
    Calcs->Client().SetSpousesDOB(D(1964, 2, 10));
    Calcs->SetHasSpouse(true);
  }

  TRetireSavingValues& Values() { return Calcs->RetireValues(); }
  TFlatNeedModel& Model() { return static_cast<TFlatNeedModel&>(*Values().ActiveIncomeModel()); }
  // An income paid to the client every month.
  TRecordingAct& AddIncome(Currency aMonthly, const std::string& aName = "Pension") {
    auto act = std::make_unique<TRecordingAct>(&Calcs->ActMgr(), &Calcs->Client());
    act->SetName(aName);
    act->Monthly = aMonthly;
    Incomes.push_back(std::move(act));
    return *Incomes.back();
  }
  std::vector<std::unique_ptr<TRecordingAct>> Incomes;

  ~TEngineHousehold() {
    Incomes.clear();
    Calcs.reset();
  }
};

}  // namespace kivu::test
