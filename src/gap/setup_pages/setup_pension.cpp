#include "gap/setup_pages/setup_pension.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_page_rows.h"
#include "plans/plan_utilities.h"
#include "settings/config.h"
#include "shared/rtl/format.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/editors.h"

namespace kivu {

TfrmSetupPension::TfrmSetupPension(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", kHelpContext);
  if (TConfig* config = GetConfig()) FConfig = config->Get<TPensionConfig>("PENSION_CONFIG");
  auto* base = new QVBoxLayout(this);

  QGroupBox* methods = NewSetupGroup("lgPayoutMethods", "Retirement Payout Methods");
  auto* intro = new QLabel("Select which retirement payout methods are available for accounts with cash balances.");
  intro->setWordWrap(true);
  methods->layout()->addWidget(intro);
  FPayoutMethods = new kui::CheckListBox;
  FPayoutMethods->setObjectName("clbxPayoutMethods");
  methods->layout()->addWidget(FPayoutMethods);
  FWarning = new QWidget;
  FWarning->setObjectName("lgPayoutWarning");
  auto* warning = new QHBoxLayout(FWarning);
  warning->setContentsMargins(0, 0, 0, 0);
  auto* note = new QLabel("Note:");
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  warning->addWidget(note);
  auto* noteText = new QLabel("At least one item in the list must be selected or all items will be available.");
  noteText->setWordWrap(true);
  warning->addWidget(noteText, 1);
  methods->layout()->addWidget(FWarning);
  base->addWidget(methods);

  FRMDfrom401kRoth = AddSetupCheck(base, "lcbRMDfrom401kRoth", "Illustrate RMDs from 401(k) Roth Accounts");
  FAllowGlidePaths =
      AddSetupCheck(base, "lcbAllowGlidePaths", "Allow Glide Paths in Quick Gap and Gap Analysis Calculators");
  FAllowGlidePaths->setVisible(false);

  QGroupBox* limits = NewSetupGroup("lgContribLimits", "Maximum Contribution Limits");
  FIndexAnnualLimits =
      AddSetupCheck(limits->layout(), "lcbIndexAnnualLimits",
                    "Index the Maximum Employee and Employer Contribution Limits of Defined Contribution "
                    "Retirement Plans with Inflation");
  base->addWidget(limits);

  QGroupBox* quickGap = NewSetupGroup("lgQuickGap", "Quick Gap Calculator");
  FQGShowBothCOLAs = AddSetupCheck(quickGap->layout(), "lcbQGShowBothCOLAs",
                                   "Allow for Different COLA Rates Prior to And During Retirement");
  FDBAlwaysShowPrompts = AddSetupCheck(quickGap->layout(), "lcbQuickGapDBAlwaysShowAddFundsYOSPrompts",
                                       "For DB Plans, Always Show the \"Additional Years of Service\" and \"Additional "
                                       "Funds\" Prompts and other information");
  FAlwaysShowStartMethod = AddSetupCheck(quickGap->layout(), "lcbQuickGapAlwaysShowCashActPayoutStartMethod",
                                         "For DC Plans and DB Cash Accounts, Always Show Start Payout Method");
  // Deferred retirement and flat tax are not offered in this edition.
  AddSetupCheck(quickGap->layout(), "lcbAllowDeferredRetire", "Allow DB Plans to have Deferred Retirement")
      ->setVisible(false);
  AddSetupCheck(quickGap->layout(), "lcbAllowFlatTax", "Allow Flat Tax")->setVisible(false);
  base->addWidget(quickGap);

  QGroupBox* gap = NewSetupGroup("lgGapAnalysis", "Gap Analysis");
  FHideTabs = AddSetupCheck(gap->layout(), "lcbGapAnalysisHideTabesNotEnabled", "Hide Tabs that are not Enabled");
  FTaxRate = new kui::SpinEdit;
  FTaxRate->setObjectName("curTaxWiseMaxTaxRate");
  FTaxRate->Properties().MinValue = kMinTaxRate;
  FTaxRate->Properties().MaxValue = kMaxTaxRate;
  FTaxRate->Properties().IsInteger = true;
  FTaxRate->Properties().DisplayFormat = "0%";
  FTaxRate->SetNullable(false);
  AddSetupRow(gap->layout(), "lciTaxWiseMaxTaxRate",
              QString::fromStdString(Format("Maximum Tax Rate (Cannot Exceed %d%%)", {kMaxTaxRate})), FTaxRate);
  base->addWidget(gap);

  QGroupBox* marketHit = NewSetupGroup("lgMarketHit", "Market Hit");
  marketHit->setVisible(false);
  base->addWidget(marketHit);

  QGroupBox* scenarios = NewSetupGroup("lgScenarioReport", "Gap Analysis' Scenario's Report");
  scenarios->layout()->addWidget(new QLabel("Select which Calculations are Included in the Scenario Overview Report"));
  const char* scenarioCaptions[] = {"Additional Monthly Savings Needed", "Additional Lump Sum Needed Today",
                                    "Additional Lump Sum Needed at Retirement", "First Date Shortfall Occurs",
                                    "Cash Available at Life Expectancy"};
  const char* scenarioNames[] = {"lcbScenarioAddMonthlySavings", "lcbScenarioAddLumpSumToday",
                                 "lcbScenarioAddLumpSumRetire", "lcbScenarioFirstShortfallDate",
                                 "lcbScenarioCashAvailableAtLifeExpect"};
  for (size_t i = 0; i < FScenario.size(); ++i)
    FScenario[i] = AddSetupCheck(scenarios->layout(), scenarioNames[i], scenarioCaptions[i]);
  base->addWidget(scenarios);
  base->addStretch();

  connect(FPayoutMethods, &kui::CheckListBox::checkChanged, this, [this](int) {
    if (FLoading) return;
    UpdateWarning();
    DoSetupDataChanged(TSetupChangedDataSet{scdRetirePayoutMethods});
  });
  UpdateWarning();
}

const TSetupFormClass& TfrmSetupPension::Class() {
  static const TSetupFormClassOf<TfrmSetupPension> c("TfrmSetupPension");
  return c;
}

TRetirePayoutMethodSet TfrmSetupPension::RetirePayoutMethods() const {
  TRetirePayoutMethodSet checked, listed;
  for (int i = 0; i < FPayoutMethods->count(); ++i) {
    const auto method = static_cast<TRetirePayoutMethod>(FPayoutMethods->ItemValue(i).toInt());
    listed.Include(method);
    if (FPayoutMethods->Checked(i)) checked.Include(method);
  }
  return checked.Empty() ? listed : checked;
}

void TfrmSetupPension::UpdateWarning() {
  FWarning->setVisible(FPayoutMethods->CheckedCount() == 0);
  FAllowGlidePaths->setVisible(false);
}

void TfrmSetupPension::LoadSettings() {
  if (!FConfig) return;
  FLoading = true;
  FRMDfrom401kRoth->setChecked(FConfig->RMDsFrom401kRoth());
  FIndexAnnualLimits->setChecked(FConfig->IndexAnnualLimits());
  FQGShowBothCOLAs->setChecked(FConfig->QG2COLAs());
  FDBAlwaysShowPrompts->setChecked(FConfig->QuickGapDBAlwaysShowAddFundsYOSPrompts());
  FAlwaysShowStartMethod->setChecked(FConfig->QuickGapAlwaysShowCashActPayoutStartMethod());
  FHideTabs->setChecked(FConfig->GapAnalysisHideDisabledPages());
  FScenario[0]->setChecked(FConfig->ScenarioCalcAddMonthlySavings());
  FScenario[1]->setChecked(FConfig->ScenarioCalcAddLumpSumToday());
  FScenario[2]->setChecked(FConfig->ScenarioCalcAddLumpSumRetire());
  FScenario[3]->setChecked(FConfig->ScenarioCalcFirstShortfallDate());
  FScenario[4]->setChecked(FConfig->ScenarioCalcCashAvailableAtLifeExpect());
  FPayoutMethods->clear();
  std::vector<TPayoutMethodItem> items;
  AssignPayoutMethodItems(items, TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive));
  const TRetirePayoutMethodSet active = FConfig->ActivePayoutMethods();
  for (const TPayoutMethodItem& item : items) {
    const auto method = static_cast<TRetirePayoutMethod>(item.Value);
    if (!TPensionConfig::IncludePayoutMethodInVersion(method)) continue;
    const int row = FPayoutMethods->AddCheckItem(QString::fromStdString(item.Caption), item.Value);
    FPayoutMethods->SetChecked(row, active.Contains(method));
  }
  FTaxRate->SetValue(FConfig->TaxWiseMaxTaxRate());
  UpdateWarning();
  FLoading = false;
}

void TfrmSetupPension::SaveSettings() {
  if (!FConfig) return;
  TSetupChangedDataSet changed;
  if (FIndexAnnualLimits->isChecked() != FConfig->IndexAnnualLimits()) {
    changed.Include(scdIndexContribLimit);
    FConfig->SetIndexAnnualLimits(FIndexAnnualLimits->isChecked());
  }
  if (FQGShowBothCOLAs->isChecked() != FConfig->QG2COLAs()) {
    changed.Include(scdQuickGapInflationMethod);
    FConfig->SetQG2COLAs(FQGShowBothCOLAs->isChecked());
  }
  FConfig->SetGapAnalysisHideDisabledPages(FHideTabs->isChecked());
  if (FDBAlwaysShowPrompts->isChecked() != FConfig->QuickGapDBAlwaysShowAddFundsYOSPrompts() ||
      FAlwaysShowStartMethod->isChecked() != FConfig->QuickGapAlwaysShowCashActPayoutStartMethod()) {
    FConfig->SetQuickGapDBAlwaysShowAddFundsYOSPrompts(FDBAlwaysShowPrompts->isChecked());
    FConfig->SetQuickGapAlwaysShowCashActPayoutStartMethod(FAlwaysShowStartMethod->isChecked());
    changed.Include(sdcQuickGapDBFields);
  }
  FConfig->SetRMDsFrom401kRoth(FRMDfrom401kRoth->isChecked());
  FConfig->SetActivePayoutMethods(RetirePayoutMethods());
  FTaxRate->PostEditValue();
  FConfig->SetTaxWiseMaxTaxRate(FTaxRate->Value().value_or(kMaxTaxRate));
  FConfig->SetScenarioCalcAddMonthlySavings(FScenario[0]->isChecked());
  FConfig->SetScenarioCalcAddLumpSumToday(FScenario[1]->isChecked());
  FConfig->SetScenarioCalcAddLumpSumRetire(FScenario[2]->isChecked());
  FConfig->SetScenarioCalcFirstShortfallDate(FScenario[3]->isChecked());
  FConfig->SetScenarioCalcCashAvailableAtLifeExpect(FScenario[4]->isChecked());
  if (!changed.Empty()) DoSetupDataChanged(changed);
}

}  // namespace kivu
