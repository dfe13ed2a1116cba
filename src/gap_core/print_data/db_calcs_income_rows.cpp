// The retirement income need rows: the model in use (percent, dollar or
// budget), the inflation assumptions, custom expenses and, for the
// tax-wise method, the taxation settings with the effective brackets.
#include <cmath>
#include <vector>

#include "engine/retire_budget_items.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_budget_model.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_models.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_values_time_periods.h"
#include "gap_core/settings/pension_config.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/budget_catalogue.h"
#include "model/income_need/custom_expenses.h"
#include "model/tax/tax_table_tiers.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_plan_row_texts.h"
#include "shared/amount_texts.h"
#include "shared/percent_fields.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr double kCOLATolerance = 0.0001;

const char* const kPriorityTexts[] = {"Essential", "Important", "Discretionary"};
const char* const kCategoryTexts[] = {"Housing",  "Meals",         "Personal",      "Heath Care",
                                      "Familty Care", "Transport", "Taxes",         "Leisure",
                                      "Miscellaneous", "Mortgage/Rent", "Repairs/Maintenance", "Utilities"};
const char* const kPercentEventTexts[] = {"First Retirement", "Years After First Retirement", "Both Retired",
                                          "Years After Both Retired", "Client's Age", "First Deceased"};
const char* const kStateTaxMethodTexts[] = {"Do not consider state taxation", "Use custom tax table",
                                            "Use flat percent"};

}  // namespace

void TdmDBCalcs::AddRetireIncomeInfo() {
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  TRetireIncomeModels& models = FRetireCalcs.RetireValues().IncomeModels();
  TRetireNeedBase* model = models.ActiveModel();
  const TRetireCalcSettings& settings = FRetireCalcs.Settings();
  const TRetireTaxMethod taxMethod = settings.TaxMethod();
  const bool hasSpouse = FRetireCalcs.HasSpouse();
  auto* budget = dynamic_cast<TRetireIncomeBudgetModel*>(model);
  auto* dollar = dynamic_cast<TRetireIncomeDollarModel*>(model);
  auto* percent = dynamic_cast<TRetireIncomePercentModel*>(model);

  if (budget) {
    rows.Add(gdgGeneral, gartHeader, "Retirement Budget");
    rows.Add(gdgGeneral, gartNotation,
             "Unless indicated differently, each budget item occurs monthly during retirement and uses the default "
             "inflation.");
  } else {
    rows.Add(gdgGeneral, gartHeader, "Retirement Income");
  }

  const bool twoCOLAs = (FRetireCalcs.Advanced() || FPensionConfig->QG2COLAs()) &&
                        std::fabs(settings.PreRetireCOLA() - settings.RetireCOLA()) > kCOLATolerance;
  if (twoCOLAs) {
    rows.Add(gdgGeneral, gartSubHeader, "Estimated Inflation*");
    if (models.UseDollarModel()) rows.Add(gdgGeneral, "Pre-Retirement", FieldPercent(settings.PreRetireCOLA(), kPercentFieldDecimals));
    rows.Add(gdgGeneral, "During Retirement", FieldPercent(settings.RetireCOLA(), kPercentFieldDecimals));
  } else {
    rows.ClearSubHeader();
    rows.Add(gdgGeneral, std::string(budget ? "Default Inflation" : "Inflation") + "*",
             FieldPercent(settings.RetireCOLA(), kPercentFieldDecimals));
  }

  if (model && model->DesireLifeExpectBalance() > 0) {
    rows.Add(gdgGeneral, gartSubHeader, "Cash Balance");
    rows.Add(gdgGeneral, "Cash balance at Life Expectancy", MoneyText(Currency(model->DesireLifeExpectBalance())));
  }

  if (dollar) {
    rows.Add(gdgGeneral, gartSubHeader, "Monthly Income Needed*");
    const std::string words = taxMethod != rtmNone ? "after-tax values " : "";
    if (hasSpouse) {
      rows.Add(gdgGeneral, gartNotation,
               Format("The incomes below are %sin today's dollars with increases from the inflation value above.",
                      {words}));
      rows.Add(gdgGeneral, "First Retirement", MoneyText(dollar->FirstRetireIncome()));
      rows.Add(gdgGeneral, "Both Retired", MoneyText(dollar->BothRetiredIncome()));
      rows.Add(gdgGeneral, "Survivor", MoneyText(dollar->SurvivorIncome()));
    } else {
      rows.Add(gdgGeneral, gartNotation,
               Format("The income below is %sin today's dollars with increases from the appropriate inflation "
                      "values above.",
                      {words}));
      rows.Add(gdgGeneral, "Income need", MoneyText(dollar->ClientIncome()));
    }
    if (dollar->IncomeLevelChanges().Count() > 0) {
      rows.Add(gdgGeneral, gartSubHeader, "Retirement Income Changes*");
      for (const TRetireIncomeLevelChange* change : dollar->IncomeLevelChanges())
        rows.Add(gdgGeneral, gartNotation, change->Description());
    }
  }

  if (budget) AddBudgetRows(*budget);

  if (percent) {
    rows.Add(gdgGeneral, gartSubHeader, "Percent of Income Needed*");
    if (taxMethod != rtmNone)
      rows.Add(gdgGeneral, gartNotation, "Percent of gross income needed in retirement as an after-tax income.");
    if (percent->PercentMethod() == rpimPercent) {
      rows.Add(gdgGeneral, gartSubHeader, "Percent of Income Needed");
      if (hasSpouse) {
        rows.Add(gdgGeneral, gartNotation, "Income below is the percent of retirement income of the respective individual.");
        rows.Add(gdgGeneral, "First retirement", FieldPercent(percent->FirstRetired(), kPercentFieldDecimals));
        rows.Add(gdgGeneral, "Both retired", FieldPercent(percent->BothRetired(), kPercentFieldDecimals));
        rows.Add(gdgGeneral, "Survivor", FieldPercent(percent->Survivor(), kPercentFieldDecimals));
      } else {
        rows.Add(gdgGeneral, "Percent of Income", FieldPercent(percent->FirstRetired(), kPercentFieldDecimals));
      }
    } else if (percent->Model().Events().Count() > 0) {
      rows.Add3Column(gdgGeneral, "Event", "Value", "Percent")->IsHeaderRow = true;
      TGAClientReportRecord* last = nullptr;
      for (const TPercentIncomeLevelEvent* event : percent->Model().Events()) {
        const bool hasValue = event->EventType == rieYearsAfterFirstRetire ||
                              event->EventType == rieYearsAfterBothRetired || event->EventType == rieClientAge;
        last = rows.Add3Column(gdgGeneral, TextOf(kPercentEventTexts, event->EventType),
                               hasValue ? TrimmedValue(event->Value(), 4) : std::string("N/A"),
                               TrimmedPercent(event->Percent, 2));
      }
      if (last) last->DrawBottomLine = true;
    }
  }

  if (model && model->HasCustomExpenses() && model->CustomExpenses().HasActiveExpenses()) {
    TRetireCustomExpenses& expenses = model->CustomExpenses();
    const int active = expenses.ActiveCount();
    rows.Add(gdgGeneral, gartSubHeader, "Custom Retirement Expenses");
    for (TRetireCustomExpense* expense : expenses)
      if (expense->Active())
        rows.Add(gdgGeneral, gartNotation, expense->Description(active < 2, taxMethod == rtmTaxWise));
    if (active > 1) rows.Add(gdgGeneral, gartNotation, "Expenses shown above are displayed in today's dollars.");
  }

  if (taxMethod == rtmTaxWise && dollar) AddTaxationRows(*dollar);
}

void TdmDBCalcs::AddBudgetRows(TRetireIncomeBudgetModel& aBudget) {
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  const TRetireCalcSettings& settings = FRetireCalcs.Settings();
  rows.ClearSubHeader();
  std::vector<TGAClientReportRecord*> budgetRows;
  for (const TRetireBudgetExpense& expense : RetireBudgetExpenses()) {
    std::vector<TRetireBudgetItem*> items;
    if (!aBudget.Items().FindItems(expense.Category, expense.Descrip, items) || items.empty()) continue;
    std::string values;
    for (const TRetireBudgetItem* item : items)
      values = Format("%s; %s:%.0m", {values, TextOf(kPriorityTexts, item->Priority), item->Value()});
    values = values.substr(std::min<std::size_t>(2, values.size()));
    const TRetireBudgetItem& first = *items.front();
    const bool hasSpouse = FRetireCalcs.HasSpouse();
    const TDateTime start = FRetireCalcs.RetireStartDate();
    const TDateTime end = FRetireCalcs.RetireEndDate();
    const std::string details =
        first.GetCustomConfiged(hasSpouse, settings.PreRetireCOLA(), settings.RetireCOLA(), start, end)
            ? first.GetCustomDetails(hasSpouse, settings.PreRetireCOLA(), settings.RetireCOLA(), start, end)
            : std::string();
    budgetRows.push_back(rows.AddBudgetItem(TextOf(kCategoryTexts, expense.Category), first.Description, values, details));
  }
  // A category's rows are closed by one line under its last row.
  for (std::size_t i = 0; i + 1 < budgetRows.size(); ++i)
    budgetRows[i]->DrawBottomLine = !SameText(budgetRows[i]->Column2, budgetRows[i + 1]->Column2);
  if (!budgetRows.empty()) budgetRows.back()->DrawBottomLine = true;
}

void TdmDBCalcs::AddTaxationRows(TRetireIncomeDollarModel& aModel) {
  TGAClientReportRecords& rows = FPrintData->PersonInfo;
  const TRetireCalcSettings& settings = FRetireCalcs.Settings();
  rows.Add(gdgGeneral, gartHeader, "Taxation*");
  rows.Add(gdgGeneral, gartSubHeader, "Federal Taxation");
  const bool customFederal = aModel.FedTaxMethod() == ftmCustomModel;
  rows.Add(gdgGeneral, "Tax Table Method", customFederal ? "Custom Model" : "Annual Tax Table");
  rows.Add(gdgGeneral, customFederal ? "Custom Model" : "Tax Table", aModel.FedTaxModelName());
  rows.Add(gdgGeneral, "Federal Deductions", MoneyText(aModel.FedDeduct()));

  rows.Add(gdgGeneral, gartSubHeader, "State Taxation");
  rows.Add(gdgGeneral, "Tax Table Method", TextOf(kStateTaxMethodTexts, aModel.StateTaxMethod()));
  if (aModel.StateTaxMethod() == stmCustomModel) rows.Add(gdgGeneral, "Custom Model", aModel.StateTaxModelName());
  if (aModel.StateTaxMethod() == stmFlatTax)
    rows.Add(gdgGeneral, "Flat Percent", FieldPercent(aModel.StateTaxPercent(), kPercentFieldDecimals));
  if (aModel.StateTaxMethod() == stmCustomModel || aModel.StateTaxMethod() == stmFlatTax)
    rows.Add(gdgGeneral, "State Deductions", MoneyText(aModel.StateDeduct()));
  rows.Add(gdgGeneral, "Capital Gains Tax Rate", TrimmedPercent(aModel.EffectiveCapitalGainsRate() * 100, 2));

  const double factor = aModel.TaxFactorRatePercent();
  const bool factorChanges = std::fabs(factor - 1.0) > 1e-9;
  TTaxTableTiers brackets;
  aModel.GetEffectiveTaxBrackets(YearOf(Date()), settings.PreRetireCOLA(), brackets);
  if (brackets.Count() > 0 && FRetireCalcs.RetireValues().AnnualValues().Count() > 0) {
    // A change from the first year is already in every rate shown.
    const double rateFactor = factorChanges && aModel.TaxFactorYear() <= 1 ? factor : 1.0;
    TGAClientReportRecord* head = rows.Add(gdgGeneral, gart2TaxData, std::string());
    head->IsHeaderRow = true;
    head->Column1 = "Income Range";
    head->Column2 = "Tax Rate";
    Currency previous;
    for (int i = 0; i < brackets.Count(); ++i) {
      const TTaxTableTier& tier = *brackets.Items(i);
      TGAClientReportRecord* row = rows.Add(gdgGeneral, gart2TaxData, std::string());
      const bool open = i == brackets.Count() - 1 && tier.High() < Currency();
      row->Column1 = open ? Format("%.0m +", {previous}) : Format("%.0m - %.0m", {previous, tier.High()});
      row->Column2 = TrimmedPercent(tier.Percent() * rateFactor, 4);
      previous = tier.High();
    }
  }
  if (factorChanges && aModel.TaxFactorYear() > 1)
    rows.Add(gdgGeneral, "Tax Rate Change",
             Format("Rates %s by %s in year %d", {factor - 1 < 0 ? "decreases" : "increases",
                                                  TrimmedPercent(std::fabs(factor - 1) * 100, 4),
                                                  aModel.TaxFactorYear()}));
}

}  // namespace kivu
