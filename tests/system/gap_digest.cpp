#include "gap_digest.h"

#include <cstdio>

#include "engine/retire_account_income.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_period.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/results/db_option_data.h"
#include "model/accounts/retire_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/person/retire_person_base.h"
#include "model/tax/retire_act_tax.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"

namespace kivu::test {
namespace {

std::string Money(Currency aValue) {
  char text[40];
  std::snprintf(text, sizeof text, "%.2f", aValue.ToDouble());
  return text;
}

std::string Day(TDateTime aDate) { return aDate > 0 ? FormatDateTime("yyyy-mm-dd", aDate) : std::string("-"); }

std::string AccountName(const TRetireAccount* aAct) { return aAct ? aAct->ActName(true) : std::string("-"); }

void AddLine(std::string& aOut, const std::string& aLine) {
  aOut += aLine;
  aOut += '\n';
}

void AddPersons(std::string& aOut, TRetireCalcs& aCalcs) {
  auto person = [&](const char* aRole, TRetirePersonBase& aPerson) {
    AddLine(aOut, std::string(aRole) + " " + aPerson.FirstName() + ": born " + Day(aPerson.DOB()) + ", retires " +
                      Day(aPerson.RetireDate()));
  };
  person("Client", aCalcs.Client());
  if (aCalcs.HasSpouse()) person("Spouse", aCalcs.Spouse());
}

void AddYear(std::string& aOut, int aIndex, const TRetireValuesTimePeriod& aYear) {
  AddLine(aOut, "year " + std::to_string(aIndex + 1) + " from " + Day(aYear.Date()) + " (" +
                    std::to_string(aYear.NumberOfMonths()) + " months): need " + Money(aYear.TotalNeed()) +
                    ", shortfall " + Money(aYear.Shortfall()) + ", taxes " + Money(aYear.TaxesPaid()));
  const TRetireAccountIncomes& entries = aYear.Accounts();
  for (int i = 0; i < entries.Count(); ++i) {
    const TRetireAccountIncome& e = *entries[i];
    AddLine(aOut, "  " + AccountName(e.Account()) + ": balance " + Money(e.Balance()) + ", income " +
                      Money(e.GetTotalIncomeByType(rittPreTax)) + ", after tax " +
                      Money(e.GetTotalAfterTaxIncome({}, {})));
  }
  for (const TRetireActTaxPaid* tax : aYear.ActTaxes())
    AddLine(aOut, "  tax on " + AccountName(tax->Act()) + ": taxable " + Money(tax->Taxable()) + ", paid " +
                      Money(tax->TaxesPaid()));
}

// The new-savings fund the savings needed would buy: its balance at the
// start of retirement, at each year's end and what it pays that year, and
// what is left after it has paid the last shortfall. A savings-needed figure
// that does not match the shortfalls leaves a residue here, not a cent. Only
// the run without a tax method walks the fund through the months.
void AddNewSavingsFund(std::string& aOut, const TRetireValuesMonthlyMonies& aMonths) {
  int last = -1;
  for (int i = 0; i < aMonths.Count(); ++i)
    if (aMonths.Items(i)->Shortfall() > Currency()) last = i;
  if (last < 1) {
    AddLine(aOut, "no shortfall to fund");
    return;
  }
  AddLine(aOut, "start " + Day(aMonths.Items(0)->Date()) + ": balance " + Money(aMonths.Items(0)->NewSavingsBalance()));
  Currency paidInYear;
  for (int i = 1; i <= last; ++i) {
    const TRetireValuesTimePeriod& month = *aMonths.Items(i);
    paidInYear += month.NewSavingsIncome();
    const bool yearEnds = i == last || YearOf(aMonths.Items(i + 1)->Date()) != YearOf(month.Date());
    if (!yearEnds) continue;
    AddLine(aOut, std::to_string(YearOf(month.Date())) + ": balance " + Money(month.NewSavingsBalance()) +
                      ", paid " + Money(paidInYear));
    paidInYear = Currency();
  }
  const TRetireValuesTimePeriod& lastMonth = *aMonths.Items(last);
  AddLine(aOut, "left after the last shortfall " + Money(lastMonth.NewSavingsBalance() - lastMonth.NewSavingsIncome()));
}

void AddOptions(std::string& aOut, const TDBOptionData* aOptions) {
  if (!aOptions) {
    AddLine(aOut, "none");
    return;
  }
  AddLine(aOut, "(* the primary option)");
  const TDBAccountGridOptionList& options = aOptions->GridData();
  if (options.Count() == 0) AddLine(aOut, "none");
  for (int i = 0; i < options.Count(); ++i) {
    const TDBAccountGridOption& o = options.Items(i);
    AddLine(aOut, std::string(o.IsPrimary ? "* " : "  ") + o.Name + (o.Selected ? " (selected)" : "") + ": both " + Money(o.BothIncome) + ", client " +
                      Money(o.ClientIncome) + " (" + o.ClientPercentStr() + "), survivor " + Money(o.SpouseIncome) +
                      " (" + o.SpousePercentStr() + ")");
  }
}

}  // namespace

std::string GapDigest(const TGapDigestInput& aInput) {
  std::string out;
  TRetireCalcs& calcs = *aInput.Calcs;
  TRetireSavingValues& values = calcs.RetireValues();
  AddLine(out, "== Household");
  AddPersons(out, calcs);
  AddLine(out, "");
  AddLine(out, "== Savings needed");
  // Under a tax method the single figure is -1 by rule; the pre-tax and
  // after-tax amounts are the ones the run computes.
  if (calcs.Settings().TaxMethod() == rtmNone) {
    AddLine(out, Money(values.RetireSavingsNeeded()));
  } else {
    AddLine(out, "pre-tax " + Money(values.SavingsNeededPreTax()));
    AddLine(out, "after-tax " + Money(values.SavingsNeededAfterTax()));
  }
  AddLine(out, "");
  AddLine(out, "== Annual periods");
  TRetireValuesTimePeriods& years = values.AnnualValues();
  for (int i = 0; i < years.Count(); ++i) AddYear(out, i, *years.Items(i));
  AddLine(out, "");
  if (calcs.Settings().TaxMethod() == rtmNone) {
    AddLine(out, "== New savings fund");
    AddNewSavingsFund(out, values.MonthlyValues());
    AddLine(out, "");
  }
  AddLine(out, "== Payout options");
  AddOptions(out, aInput.Options);
  AddLine(out, "");
  AddLine(out, "== Printed reports");
  out += aInput.PdfText;
  return out;
}

}  // namespace kivu::test
