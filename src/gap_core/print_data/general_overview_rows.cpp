#include "gap_core/print_data/general_overview_rows.h"

#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "engine/retire_income_models.h"
#include "gap_core/results/overview_values.h"
#include "model/accounts/retire_account.h"
#include "model/accounts/retire_accounts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "gap_core/print_data/general_overview_dm.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

const TRetireAccountRequestTypeSet kNoKinds{};
const TRetireAccountRequestTypeSet kTransfers{rartTransfer};

std::string Money(Currency aValue) { return OverviewMoney(aValue); }

// Two texts of one figure: the first year ("N/A" without one) and all years.
struct TTwo {
  std::string First = "N/A", All;
};

}  // namespace

TGeneralOverviewView BuildGeneralOverview(TRetireCalcs& aCalcs, const TGeneralOverviewInput& aInput,
                                          TdmRetireGeneralOverview& aPrint) {
  aPrint.Clear();
  TGeneralOverviewView view;
  TRetireSavingValues& values = aCalcs.RetireValues();
  TRetireValuesTimePeriods& months = values.MonthlyAvgs();
  const TRetireValuesTimePeriod* first = months.Count() > 0 ? months.Items(0) : nullptr;
  const TRetireValuesTimePeriod& all = values.Averages();
  const bool spouse = aCalcs.HasSpouse();
  view.HasSpouse = spouse;
  const auto two = [&](const std::function<Currency(const TRetireValuesTimePeriod&)>& aFigure) {
    TTwo t;
    if (first) t.First = Money(aFigure(*first));
    t.All = Money(aFigure(all));
    return t;
  };
  const auto need = [&](const std::string& aCaption, const TTwo& aValues, bool aBold) -> TGeneralReportLine& {
    TGeneralOverviewRow row{aCaption, aValues.First, aValues.All};
    row.Bold = aBold;
    view.Needs.push_back(row);
    return aPrint.AddLine(gvtIncomeNeeded, false, aCaption, aValues.First, aValues.All);
  };

  // The income needed.
  const bool dollar = values.IncomeModels().UseDollarModel();
  const TTwo firstNeed = dollar ? two([](const auto& p) { return p.TotalNeed(); })
                                : two([](const auto& p) { return p.GetNeed(csClient); });
  aPrint.IncomeNeedAllYears = firstNeed.All;
  need(dollar ? "Income Needed" : "Client", firstNeed, false);
  const bool spouseRow = !dollar && spouse;
  if (spouseRow) need("Spouse", two([](const auto& p) { return p.GetNeed(csSpouse); }), false);
  const bool customRow = all.CustomExpenses().TotalExpense() > Currency();
  if (customRow)
    need("Custom Distributions", two([](const auto& p) { return p.CustomExpenses().TotalExpense(); }), false)
        .ShowPlusSign = true;
  if (spouseRow || customRow) {
    TGeneralReportLine& total = need("Total Income Needed", two([](const auto& p) { return p.TotalNeed(); }), true);
    total.ShowTotalLine = total.BoldLine = true;
    view.Needs.back().Caption = "Total Need";
    view.Needs.back().Rule = true;
  }

  // The sources of income.
  const auto source = [&](const std::string& aCaption, const TTwo& aValues, bool aIndent) -> TGeneralReportLine& {
    TGeneralOverviewRow row{aCaption, aValues.First, aValues.All};
    row.Indent = aIndent;
    view.Sources.push_back(row);
    return aPrint.AddLine(gvtIncomeSource, aIndent, aCaption, aValues.First, aValues.All);
  };
  TRetireAccounts accounts;
  values.GetAccounts(accounts);
  for (int cs = 0; cs <= aCalcs.HighCS(); ++cs) {
    const auto person = static_cast<TClientSpouse>(cs);
    if (spouse) {
      const std::string name = aInput.FirstName ? aInput.FirstName(person) : std::string();
      const std::string heading = name.empty() ? (person == csClient ? "Client" : "Spouse") : name;
      TGeneralOverviewRow row{heading, "", ""};
      row.Heading = true;
      view.Sources.push_back(row);
      aPrint.AddLine(gvtIncomeSource, false, heading, "", "");
    }
    for (int i = 0; i < accounts.Count(); ++i) {
      TRetireAccount* act = accounts.Items(i);
      if (!act || act->RetireAccountType() == ratSideFund || TRetireCalcs::IsOtherAccount(act)) continue;
      if (act->Person() != &aCalcs.Persons(cs)) continue;
      const Currency income = all.IncomeByAccount(act, kNoKinds, kTransfers, rittAfterTax, false);
      if (income <= Currency()) continue;
      TTwo t;
      if (first) t.First = Money(first->IncomeByAccount(act, kNoKinds, kTransfers, rittAfterTax, false));
      t.All = Money(income);
      source(act->ActShortName(false), t, spouse);
    }
  }
  for (const auto& [type, caption] :
       {std::pair{ratSavings, "Retirement Investment(s)"}, std::pair{ratKnownIncome, "Known Income(s)"},
        std::pair{ratCashInfusion, "Lump Sum(s)"}, std::pair{ratIncomeAnnuity, "Income Annuity(s)"}}) {
    const auto figure = [type = type](const TRetireValuesTimePeriod& p) {
      return p.IncomeByAccountType(type, kNoKinds, kTransfers, rittAfterTax, false);
    };
    if (figure(all) > Currency()) source(caption, two(figure), false);
  }
  if (all.GetSideFundIncome(rittAfterTax) > Currency())
    source("Side Fund", two([](const auto& p) { return p.GetSideFundIncome(rittAfterTax); }), false).ShowPlusSign =
        true;
  if (view.Sources.size() >= 2 && !view.Sources.back().Heading) view.Sources.back().PlusSign = true;
  aPrint.AddPlusToLastLine(gvtIncomeSource);
  {
    TGeneralReportLine& total =
        source("Total Income", two([](const auto& p) { return p.GetTotalIncome(kNoKinds, kTransfers, rittAfterTax, {}); }),
               false);
    total.ShowTotalLine = total.BoldLine = true;
    view.Sources.back().Bold = view.Sources.back().Rule = true;
  }
  const TTwo shortfall = two([](const auto& p) { return std::max(Currency(), p.Shortfall()); });
  aPrint.AvgShortfallFirstYear = shortfall.First;
  aPrint.AvgShortfallAllYears = shortfall.All;
  view.Sources.push_back({"Estimated Average Monthly Shortfall", shortfall.First, shortfall.All});
  view.Sources.back().Bold = true;

  // The shortfall solutions.
  const TClientSpouse cs = aInput.Person;
  const auto solution = [&](bool aIndent, const std::string& aCaption, Currency aValue) {
    TGeneralOverviewRow row{aCaption, Money(aValue), ""};
    row.Indent = aIndent;
    view.Solutions.push_back(row);
    aPrint.AddLine(gvtSavingsSolution, aIndent, aCaption, Money(aValue));
  };
  if (aCalcs.Settings().TaxMethod() != rtmNone) {
    for (const auto& [kind, notation] :
         {std::pair{rtsmPreTaxMoney, "Pre-Tax Savings"}, std::pair{rtsmAfterTaxMoney, "After-Tax Savings"}}) {
      TGeneralOverviewRow heading{notation, "", ""};
      heading.Heading = true;
      view.Solutions.push_back(heading);
      aPrint.AddNotation(gvtSavingsSolution, notation).BoldLine = true;
      solution(true, aInput.SavingsTitle, values.CalcAddMonthlySavings(cs, kind, 0, -1));
      solution(true, aInput.SavingsWaitCaption, values.CalcAddMonthlySavings(cs, kind, aInput.WaitYears, -1));
      solution(true, "Additional Lump Sum Today", values.GetLumpSumSavingsNeeded(kind, false, 0));
      solution(true, "Additional Lump Sum at Retirement", values.GetLumpSumSavingsNeeded(kind, true, 0));
    }
  } else {
    solution(false, aInput.SavingsTitle, values.GetAddMonthlySavings(cs, 0));
    solution(false, aInput.SavingsWaitCaption, values.GetAddMonthlySavings(cs, aInput.WaitYears));
    solution(false, "Lump Sum Today", values.GetLumpSumSavingsNeeded(rtsmNoTaxes, false, 0));
    solution(false, "Lump Sum at Retirement", values.GetLumpSumSavingsNeeded(rtsmNoTaxes, true, 0));
  }

  // The earliest fully funded dates.
  TDateTime clientDate = -1, spouseDate = -1;
  values.FullyFundedRetireDate(clientDate, spouseDate);
  if (clientDate > 0) {
    view.ClientDate = DateToStr(clientDate);
    if (spouse) view.SpouseDate = spouseDate > 0 ? DateToStr(spouseDate) : "N/A";
  }
  if (spouse) {
    aPrint.AddNotation(gvtSavingsSolution, view.FullyFundedCaption);
    aPrint.AddLine(gvtSavingsSolution, true, "Client", view.ClientDate);
    aPrint.AddLine(gvtSavingsSolution, true, "Spouse", view.SpouseDate);
  } else {
    aPrint.AddLine(gvtSavingsSolution, false, view.FullyFundedCaption, view.ClientDate);
  }

  view.ShowExcessIncomeNote = values.GetHasIgnoredIncome();
  view.ShowAddIncomeNote = aInput.RetireDatesDiffer;
  if (view.ShowAddIncomeNote) view.AddIncomeNote = aInput.AddSavingsMsg;
  return view;
}

}  // namespace kivu
