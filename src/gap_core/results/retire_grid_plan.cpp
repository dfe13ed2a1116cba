#include "gap_core/results/retire_grid_plan.h"

#include <algorithm>

#include "engine/retire_calcs.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "model/accounts/income_acts/annuity_income_acts.h"
#include "model/accounts/income_acts/known_income_acts.h"
#include "model/accounts/income_acts/lump_sum_acts.h"
#include "model/accounts/retire_account.h"
#include "model/accum/savings_acts.h"
#include "model/accum/side_fund.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "model/income_need/retire_need_base.h"
#include "model/person/retire_person_base.h"
#include "model/projection/act_retire_months.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

const std::vector<std::string> kRowHeaders{""};
const std::vector<std::string> kNeed{"Income Needed"};
const std::vector<std::string> kTotals{"Totals"};

std::vector<std::string> Under(std::vector<std::string> aPath, const std::string& aCaption) {
  aPath.push_back(aCaption);
  return aPath;
}

class TPlanBuilder {
public:
  TPlanBuilder(TRetireCalcs& aCalcs, const TRetireGridPlanOptions& aOptions)
      : FCalcs(aCalcs), FOptions(aOptions), FValues(aCalcs.RetireValues()), FTotals(FValues.GetTotals()) {}

  TRetireGridPlan Build() {
    FPlan.HasSpouse = FCalcs.HasSpouse();
    FPlan.ClientName = FCalcs.Client().FirstName();
    FPlan.SpouseName = FPlan.HasSpouse ? FCalcs.Spouse().FirstName() : "N/A";
    AddRowHeaders();
    AddNeed();
    AddSpecialExpenses();
    AddPersonAccounts(FCalcs.Client(), "Client");
    if (FPlan.HasSpouse) AddPersonAccounts(FCalcs.Spouse(), "Spouse");
    AddOtherAccounts();
    AddTotals();
    FPlan.ShowTransfers = FTotals.Accounts().Transfers().Count() > 0;
    FPlan.HasDetailRows = FCalcs.Settings().TaxMethod() != rtmNone || FPlan.ShowTransfers;
    return std::move(FPlan);
  }

private:
  TRetireGridPlanColumn& Add(std::vector<std::string> aPath, std::string aCaption, TRetireGridColumnKind aKind,
                             TRetireGridColumnStyle aStyle, bool aFooter) {
    TRetireGridPlanColumn c;
    c.BandPath = std::move(aPath);
    c.Caption = std::move(aCaption);
    c.Kind = aKind;
    c.Style = aStyle;
    c.Footer = aFooter;
    FPlan.Columns.push_back(std::move(c));
    return FPlan.Columns.back();
  }
  static void FooterText(TRetireGridPlanColumn& aColumn, Currency aValue) {
    aColumn.FooterText = RetireGridFooterMoney(aValue);
    aColumn.HasFooterText = true;
  }

  void AddRowHeaders() {
    if (FOptions.DebugMode && FOptions.ShowYear) Add(kRowHeaders, "Year", rgckYear, rgcsRowHeader, false).Money = false;
    if (FOptions.ShowDate) Add(kRowHeaders, "Date", rgckDate, rgcsRowHeader, false).Money = false;
    if (FOptions.AgeOption == ryghacNoAgeClm) return;
    if (FOptions.AgeOption == ryghacClientSpouseOneClm && FPlan.HasSpouse) {
      Add(kRowHeaders, FPlan.ClientName + "/" + FPlan.SpouseName + " Age", rgckClientSpouseAge, rgcsRowHeader, false)
          .Money = false;
      return;
    }
    Add(kRowHeaders, FPlan.ClientName + "'s Age", rgckClientAge, rgcsRowHeader, false).Money = false;
    if (FPlan.HasSpouse && FOptions.AgeOption == ryghacClientSpouseTwoClms)
      Add(kRowHeaders, FPlan.SpouseName + "'s Age", rgckSpouseAge, rgcsRowHeader, false).Money = false;
  }

  void AddNeed() {
    if (FValues.IncomeModels().UseDollarModel() || FOptions.NeedInOneColumn) {
      const bool taxed = FCalcs.Settings().TaxMethod() != rtmNone;
      TRetireGridPlanColumn& c = Add(kNeed, taxed ? "After-Tax" : "Income Needed", rgckTotalNeed, rgcsNeed, true);
      Currency need = FTotals.TotalNeed();
      if (FOptions.SpecialExpenses != sseInIneed) need -= FTotals.CustomExpenses().TotalExpense();
      FooterText(c, need);
      return;
    }
    FooterText(Add(kNeed, FPlan.ClientName, rgckClientNeed, rgcsNeed, true), FTotals.GetNeed(csClient));
    if (FPlan.HasSpouse)
      FooterText(Add(kNeed, FPlan.SpouseName, rgckSpouseNeed, rgcsNeed, true), FTotals.GetNeed(csSpouse));
  }

  void AddSpecialExpenses() {
    TRetireNeedBase* model = FValues.ActiveIncomeModel();
    if (!model || !model->HasCustomExpenses()) return;
    if (FOptions.SpecialExpenses == sseSingleColumn) {
      FooterText(Add(kNeed, "Special Expenses", rgckTotalCustomExpenses, rgcsNeed, true),
                 FTotals.CustomExpenses().TotalExpense());
    } else if (FOptions.SpecialExpenses == sseColumnPerExpense) {
      std::vector<int> ids;
      for (const TRetireCustomExpenseItem* item : FValues.Averages().CustomExpenses()) ids.push_back(item->ID());
      std::sort(ids.begin(), ids.end());
      ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
      if (!ids.empty() && ids.front() == -1) std::rotate(ids.begin(), ids.begin() + 1, ids.end());
      for (int id : ids) {
        const TRetireCustomExpense* expense = id == -1 ? nullptr : model->CustomExpenses().ByID(id);
        TRetireGridPlanColumn& c = Add(kNeed, id == -1 ? "Life Expect. Balance" : expense ? expense->Name() : "",
                                       rgckCustomExpense, rgcsNeed, true);
        c.ExpenseID = id;
        FooterText(c, FTotals.CustomExpenses().GetByID(id));
      }
    }
  }

  // The income column and, with a balance, the balance columns of aAct.
  void AddAccountColumns(TRetireAccount& aAct, const std::vector<std::string>& aPath, bool aCaptionFromAccount) {
    TRetireGridPlanColumn& income = Add(aPath, "Income", rgckActIncome, rgcsFixedIncome, true);
    income.Act = &aAct;
    // An account pays nothing when neither its own rows nor the projection's
    // periods hold a payment: a pension books its income in the periods only.
    income.NoDist = !aAct.MonthlyValues().HasDist() &&
                    FTotals.IncomeByAccount(&aAct, {}, {}, rittPreTax, false) == Currency();
    FooterText(income, FTotals.IncomeByAccount(&aAct, {}, {rartTransfer}, FOptions.TaxType,
                                               FOptions.IncludeExcessIncome));
    const size_t incomeIndex = FPlan.Columns.size() - 1;
    if (aAct.HasRetireBalance() && aAct.MonthlyValues().HasBalance()) {
      Add(aPath, "Balance", rgckActBalance, rgcsBalance, false).Act = &aAct;
      if (aAct.Person() && aAct.IncomeBaseDeferred(aAct.Person()->RetireDate())) {
        const bool annuity = aAct.RetireAccountType() == ratIncomeAnnuity;
        Add(aPath, annuity ? "Income Base Balance" : "Unassigned", rgckActAltBalance, rgcsBalance, false).Act = &aAct;
      }
    } else if (aCaptionFromAccount) {
      FPlan.Columns[incomeIndex].Caption = aAct.ActName(false);
    }
  }

  void AddPersonAccounts(TRetirePersonBase& aPerson, const std::string& aBand) {
    const std::vector<std::string> band{"Incomes", aBand};
    for (IRetirePersonAccount* a : aPerson.Accounts()) {
      auto* act = dynamic_cast<TRetireAccount*>(a);
      if (!act || !act->Active() || !act->ActHasDist() || TRetireCalcs::IsOtherAccount(act)) continue;
      AddAccountColumns(*act, Under(band, act->ActName(false)), false);
    }
  }

  void AddOtherAccounts() {
    for (TRetireAccount* act : FCalcs.SavingsActs())
      AddAccountColumns(*act, {"Incomes", "Savings Accounts", act->Name()}, false);
    for (TRetireAccount* act : FCalcs.KnownIncomeActs()) AddAccountColumns(*act, {"Incomes", "Known Incomes"}, true);
    for (TRetireAccount* act : FCalcs.AnnuityIncomeActs()) {
      const size_t before = FPlan.Columns.size();
      AddAccountColumns(*act, {"Incomes", "Annuity Accounts", act->Name()}, false);
      if (FPlan.Columns.size() == before + 1) FPlan.Columns.back().Caption = "Income";
    }
    for (TRetireAccount* act : FCalcs.LumpSumActs()) AddAccountColumns(*act, {"Incomes", "Lump Sums"}, true);
    TRetireSideFundAct& side = FValues.SideFundAct();
    if (side.MonthlyValues().HasBalance() || side.HasIncome()) {
      const std::vector<std::string> band{"Incomes", "Side Fund"};
      TRetireGridPlanColumn& income = Add(band, "Income", rgckSideFundIncome, rgcsFixedIncome, true);
      income.Act = &side;
      FooterText(income, FTotals.GetSideFundIncome(FOptions.TaxType));
      Add(band, "Balance", rgckSideFundBalance, rgcsBalance, false).Act = &side;
    }
  }

  void AddTotals() {
    const bool taxed = FCalcs.Settings().TaxMethod() != rtmNone;
    if (taxed) FooterText(Add(kTotals, "Taxes Paid", rgckTaxesPaid, rgcsNone, true), FTotals.TaxesPaid());
    FooterText(Add(kTotals, "Income", rgckTotalIncome, rgcsTotalIncome, true),
               FTotals.IncomeByAccountType(TRetireAccountTypeSet{}, {}, {}, FOptions.TaxType,
                                           FOptions.IncludeExcessIncome));
    if (FOptions.IgnoredIncomeColumn && FCalcs.Settings().HandleExcessIncome() != rheiDepositSideFund &&
        FValues.Averages().IgnoredIncome() > Currency())
      Add(kTotals, "Ignored Income", rgckIgnoredIncome, rgcsNone, true);
    FooterText(Add(kTotals, "Shortfall", rgckShortfall, rgcsShortfall, true), FTotals.Shortfall());
    if (taxed && FOptions.ShowAnnualPercentTaxed) {
      TRetireGridPlanColumn& c = Add(kTotals, "Percent Taxed", rgckPercentTaxed, rgcsNone, true);
      c.Money = false;
      c.FooterText = TrimmedValue(FTotals.PercentTaxed(), 2) + "%";
      c.HasFooterText = true;
      c.AlwaysOverride = true;
    }
  }

  TRetireCalcs& FCalcs;
  const TRetireGridPlanOptions& FOptions;
  TRetireSavingValues& FValues;
  TRetireValuesTimePeriod& FTotals;
  TRetireGridPlan FPlan;
};

// The class a planned column's value object has.
std::string ValueClassOf(TRetireGridColumnKind aKind) {
  static const char* const kNames[] = {
      "TRetireGridHeaderYear", "TRetireGridHeaderDate", "TRetireGridHeaderClientSpouseAge",
      "TRetireGridHeaderClientAge", "TRetireGridHeaderSpouseAge", "TRetireGridHeaderClientNeed",
      "TRetireGridHeaderSpouseNeed", "TRetireGridHeaderTotalNeedWithoutExcess", "TRetireGridHeaderTotalCustomExpenses",
      "TRetireGridHeaderCustomExpense", "TRetireGridActIncome", "TRetireGridActBalance", "TRetireGridActAltBalance",
      "TRetireGridSideFundIncome", "TRetireGridSideFundBalance", "TRetireGridTotalTaxesPaid", "TRetireGridTotalIncome",
      "TRetireGridIgnoredIncome", "TRetireGridShortfall", "TRetireGridPercentTaxed"};
  return kNames[aKind];
}

TRetireAccount* ActOf(const TRetireGridValueBase& aValue) {
  const auto* act = dynamic_cast<const TRetireGridActBase*>(&aValue);
  return act ? act->Act() : nullptr;
}

}  // namespace

int TRetireGridPlan::IndexOf(TRetireGridColumnKind aKind) const {
  for (size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i].Kind == aKind) return static_cast<int>(i);
  return -1;
}

TRetireGridPlan BuildRetireGridPlan(TRetireCalcs& aCalcs, const TRetireGridPlanOptions& aOptions) {
  return TPlanBuilder(aCalcs, aOptions).Build();
}

std::unique_ptr<TRetireGridValueBase> MakeRetireGridValue(const TRetireGridPlanColumn& aColumn, TRetireCalcs& aCalcs,
                                                          const TRetireGridPlanOptions& aOptions,
                                                          TRetireValuesTimePeriods* P, TGridColumnRef aClm) {
  TRetirePersonBase& client = aCalcs.Client();
  TRetireLifeExpectAgeFunction clientLife = [&client] { return client.RetireLifeExpectAgeData(); };
  TRetireLifeExpectAgeFunction spouseLife;
  if (aCalcs.HasSpouse()) {
    TRetirePersonBase& spouse = aCalcs.Spouse();
    spouseLife = [&spouse] { return spouse.RetireLifeExpectAgeData(); };
  }
  const int decimals = aOptions.AgeDecimals;
  switch (aColumn.Kind) {
    case rgckYear: return std::make_unique<TRetireGridHeaderYear>(P, aClm);
    case rgckDate: return std::make_unique<TRetireGridHeaderDate>(P, aClm);
    case rgckClientSpouseAge:
      return std::make_unique<TRetireGridHeaderClientSpouseAge>(P, aClm, decimals, clientLife, spouseLife);
    case rgckClientAge: return std::make_unique<TRetireGridHeaderClientAge>(P, aClm, decimals, clientLife, spouseLife);
    case rgckSpouseAge: return std::make_unique<TRetireGridHeaderSpouseAge>(P, aClm, decimals, clientLife, spouseLife);
    case rgckClientNeed: return std::make_unique<TRetireGridHeaderClientNeed>(P, aClm);
    case rgckSpouseNeed: return std::make_unique<TRetireGridHeaderSpouseNeed>(P, aClm);
    case rgckTotalNeed:
      return std::make_unique<TRetireGridHeaderTotalNeedWithoutExcess>(P, aClm, aOptions.SpecialExpenses == sseInIneed);
    case rgckTotalCustomExpenses: return std::make_unique<TRetireGridHeaderTotalCustomExpenses>(P, aClm);
    case rgckCustomExpense: return std::make_unique<TRetireGridHeaderCustomExpense>(P, aClm, aColumn.ExpenseID);
    case rgckActIncome: return std::make_unique<TRetireGridActIncome>(aColumn.Act, P, aClm);
    case rgckActBalance: return std::make_unique<TRetireGridActBalance>(aColumn.Act, P, aClm);
    case rgckActAltBalance: return std::make_unique<TRetireGridActAltBalance>(aColumn.Act, P, aClm);
    case rgckSideFundIncome: return std::make_unique<TRetireGridSideFundIncome>(aColumn.Act, P, aClm);
    case rgckSideFundBalance: return std::make_unique<TRetireGridSideFundBalance>(aColumn.Act, P, aClm);
    case rgckTaxesPaid: return std::make_unique<TRetireGridTotalTaxesPaid>(P, aClm);
    case rgckTotalIncome: return std::make_unique<TRetireGridTotalIncome>(P, aClm);
    case rgckIgnoredIncome: return std::make_unique<TRetireGridIgnoredIncome>(P, aClm);
    case rgckShortfall: return std::make_unique<TRetireGridShortfall>(P, aClm);
    case rgckPercentTaxed: return std::make_unique<TRetireGridPercentTaxed>(P, aClm);
  }
  return nullptr;
}

bool GetRecreateColumns(const TRetireGridBaseColumns& aPresent, const std::vector<std::string>& aPresentCaptions,
                        const std::vector<bool>& aPresentNoDist, const TRetireGridPlan& aPlan) {
  if (aPresent.Count() == 0) return true;
  if (aPresent.Count() != static_cast<int>(aPlan.Columns.size())) return true;
  for (int i = 0; i < aPresent.Count(); ++i) {
    const TRetireGridValueBase& value = *aPresent[i];
    const TRetireGridPlanColumn& planned = aPlan.Columns[static_cast<size_t>(i)];
    if (value.ClassName() != ValueClassOf(planned.Kind) || ActOf(value) != planned.Act) return true;
    if (const auto* e = dynamic_cast<const TRetireGridHeaderCustomExpense*>(&value); e && e->ID() != planned.ExpenseID)
      return true;
    if (i < static_cast<int>(aPresentCaptions.size()) && aPresentCaptions[static_cast<size_t>(i)] != planned.Caption)
      return true;
    if (i < static_cast<int>(aPresentNoDist.size()) && aPresentNoDist[static_cast<size_t>(i)] != planned.NoDist)
      return true;
  }
  return false;
}

bool RetireGridColumnVisible(const TRetireGridPlanColumn& aColumn, TRetireGridColumnMode aMode,
                             bool aTotalIncomeChecked) {
  if (aColumn.NoDist) return false;
  const bool balance = aColumn.Kind == rgckActBalance || aColumn.Kind == rgckActAltBalance ||
                       aColumn.Kind == rgckSideFundBalance;
  if (balance) return aMode == rgcmIncomeAndBalances || aMode == rgcmBalances;
  if (aColumn.Kind == rgckTotalIncome && !aTotalIncomeChecked) return false;
  return aMode == rgcmIncomeAndBalances || aMode == rgcmIncome;
}

std::string RetireGridFooterMoney(Currency aValue) { return FormatFloat("$,0;($,0)", aValue.ToExtended()); }

}  // namespace kivu
