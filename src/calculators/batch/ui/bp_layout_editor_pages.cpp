// The nine pages of the contribution-analysis layout editor.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/batch/ui/bp_report_layout_editor.h"
#include "calculators/batch/ui/bp_value_grid.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "shared/rtl/format.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/de_styles.h"
#include "ui/framework/editor_repository.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

QLabel* Note(const QString& aName, const QString& aText) {
  auto* label = new QLabel(aText);
  label->setObjectName(aName);
  label->setWordWrap(true);
  return label;
}

}  // namespace

// ---- control factories: each change of a page control marks the layout ----

kui::ImageComboBox* TfrmBPReportLayoutEditor::NewChoice(const QString& aName, const std::vector<const char*>& aItems) {
  auto* choice = new kui::ImageComboBox;
  choice->setObjectName(aName);
  int value = 0;
  for (const char* item : aItems) choice->AddImageItem(value++, QString::fromUtf8(item));
  choice->setCurrentIndex(0);
  connect(choice, &QComboBox::currentIndexChanged, this, [this] { DoChanged(); });
  return choice;
}

kui::SpinEdit* TfrmBPReportLayoutEditor::NewSpin(const QString& aName, double aMin, double aMax, bool aInteger,
                                                 bool aClamp) {
  auto* spin = new kui::SpinEdit;
  spin->setObjectName(aName);
  spin->Properties().MinValue = aMin;
  spin->Properties().MaxValue = aMax;
  spin->Properties().IsInteger = aInteger;
  spin->SetNullable(false);
  spin->SetValue(aMin);
  if (aClamp) {
    // Held within its limits without a message: a count is just kept in range.
    spin->Properties().OnValidate = [spin](QObject*, std::string& aDisplay, std::string&, bool& aError) {
      double value = 0;
      try {
        value = spin->ParseEntry(aDisplay);
      } catch (const std::exception&) {
        aDisplay = spin->Value() ? spin->FormatValue(*spin->Value()) : std::string();
        aError = false;
        return;
      }
      const kui::SpinProperties& p = spin->Properties();
      if (p.MinValue && value < *p.MinValue) value = *p.MinValue;
      if (p.MaxValue && value > *p.MaxValue) value = *p.MaxValue;
      aDisplay = spin->FormatValue(value);
      aError = false;
    };
  }
  connect(spin, &kui::SpinEdit::exited, this, [this] { DoChanged(); });
  return spin;
}

void TfrmBPReportLayoutEditor::WatchGrid(TBPValueGrid* aGrid) {
  aGrid->setRepository(FRepository);
  connect(aGrid, &TBPValueGrid::edited, this, [this] { DoChanged(); });
}

// ---- pages ----

void TfrmBPReportLayoutEditor::BuildPaycheckPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FShowSubMatching = NewCheck("chkShowSubMatchingWarning",
                              "Show Message if a Higher Contribution Results in a Higher Employer Contribution");
  FHideZero = NewCheck("chkHideZeroValueFields",
                       "Hide Paycheck Fields with Values of Zero (e.g. if 'Section 125' is '0', do not Show the "
                       "Field in the Report)");
  layout->addWidget(FShowSubMatching);
  layout->addWidget(FHideZero);
  auto* taxes = new QGroupBox("Withholding Tax Options");
  auto* taxLayout = new QVBoxLayout(taxes);
  FTaxDisplay = NewChoice("icbTaxDisplayMethod", {std::begin(kBPTaxDisplayMethodNames), std::end(kBPTaxDisplayMethodNames)});
  taxLayout->addWidget(CaptionRow("Paycheck Withholding Taxes", FTaxDisplay));
  FFICAOneLine = NewCheck("chkShowFICAMedicareOnOneLine", "Show FICA and Medicare Values on One Line");
  FTaxBracket = NewCheck("chkPrintTaxBracket", "Print Tax Bracket");
  FTaxSavings = NewCheck("chkPrintTaxSavings", "Print Tax Savings");
  for (QWidget* w : {static_cast<QWidget*>(FFICAOneLine), static_cast<QWidget*>(FTaxBracket),
                     static_cast<QWidget*>(FTaxSavings)})
    taxLayout->addWidget(w);
  layout->addWidget(taxes);
  FIncludeTHP = NewCheck("chkIncludeTHPFields", "Include \"Take Home Pay\" and \"Change in Pay\" Rows");
  layout->addWidget(FIncludeTHP);
  layout->addStretch(1);
}

void TfrmBPReportLayoutEditor::BuildDeferralPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FShowElection = NewCheck("chkShowElectionDeferal",
                           "Print an Election Deferral Section Below the Paycheck Comparison Grid");
  layout->addWidget(FShowElection);
  FAutoCaptions = NewRadio("rbAutoCaptions", "Generate Captions Automatically");
  FManualCaptions = NewRadio("rbManualCaptions", "Use Manual Captions");
  FAutoCaptions->setChecked(true);
  layout->addWidget(FAutoCaptions);
  FCatchupSeparate = NewCheck("chkShowDeferralCatchupSeparate", "Show Catchup Election Separate from Standard Deferral");
  FCatchupEligible = NewCheck("chkShowCatchupOnlyForEligibleClients", "Show Catchup Election Only for Eligible Clients");
  FRothElection = NewCheck("chkDeferralShowSeparateRothElection", "Include Section for Roth Election (when Available)");
  FPercentAndDollar = NewCheck("chkDeferralIncludePercentAndDollar", "Include both Percent and Dollar Election Options");
  for (QCheckBox* box : {FCatchupSeparate, FCatchupEligible, FRothElection, FPercentAndDollar}) {
    box->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(box);
  }
  layout->addWidget(FManualCaptions);
  FCaptionYes = new QPlainTextEdit;
  FCaptionYes->setObjectName("memDeferralCaptionManualYes");
  FCaptionNo = new QPlainTextEdit;
  FCaptionNo->setObjectName("memDeferralCaptionManualNo");
  layout->addWidget(new QLabel("Caption for Electing to Make/Increase Deferrals"));
  layout->addWidget(FCaptionYes, 1);
  layout->addWidget(new QLabel("Caption for Making No Deferrals"));
  layout->addWidget(FCaptionNo, 1);
}

void TfrmBPReportLayoutEditor::BuildRothPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FIncludeRoth = NewCheck("chkIncludeRothAct",
                          "Include Roth in Contribution Comparison (Must be Correctly Configured in the Employer File)");
  layout->addWidget(FIncludeRoth);
  FRothPaycheckGroup = new QGroupBox("Paycheck Options");
  auto* paycheck = new QVBoxLayout(FRothPaycheckGroup);
  FRothValues = NewChoice("icbRothValuesToDisplay", {std::begin(kBPValuesToDisplayNames), std::end(kBPValuesToDisplayNames)});
  paycheck->addWidget(CaptionRow("Values to Display in Paycheck Election", FRothValues));
  FChangeBasis = NewChoice("icbChangeBasis", {std::begin(kBPRothContribChangeBasisNames),
                                              std::end(kBPRothContribChangeBasisNames)});
  paycheck->addWidget(CaptionRow("Increases in Contributions Change Based On", FChangeBasis));
  FIncomeTiers = new kui::ImageComboBox;
  FIncomeTiers->setObjectName("icbIncomeTiers");
  QToolButton* incomeEdit = NewTierEditButton("btnEditIncomeTiers");
  FIncomeTiersRow = CaptionRow("Annual Income Tiers for Contribution Increases", FIncomeTiers, incomeEdit);
  FAgeTiers = new kui::ImageComboBox;
  FAgeTiers->setObjectName("icbAgeTiers");
  QToolButton* ageEdit = NewTierEditButton("btnEditAgeTiers");
  FAgeTiersRow = CaptionRow("Ages for Contribution Increases", FAgeTiers, ageEdit);
  paycheck->addWidget(FIncomeTiersRow);
  paycheck->addWidget(FAgeTiersRow);
  static constexpr const char* kOptions[] = {
      "Split the Offset to Each Account Evenly", "Apply the Offset to Both Accounts",
      "Increase Contributions Only to the Roth Account", "Increase Contributions Only to the Pre-Tax Account",
      "Increase Contributions to Each Account Proportial to Current Contributions"};
  for (int i = 0; i < 5; ++i) {
    auto* button = new QRadioButton(kOptions[i]);
    button->setObjectName(QString("rbRothIncOption%1").arg(i));
    FRothOptions[static_cast<std::size_t>(i)] = button;
    paycheck->addWidget(button);
    connect(button, &QRadioButton::clicked, this, [this] {
      StoreRothOptions();
      DoChanged();
    });
  }
  FProportional = new kui::ImageComboBox;
  FProportional->setObjectName("icbProportionalIncOption");
  for (int i = 0; i < 3; ++i) FProportional->AddImageItem(i, kBPProportionalIncOptionNames[i]);
  FProportional->setCurrentIndex(0);
  paycheck->addWidget(CaptionRow("When there are no Current Contributions", FProportional));
  connect(FProportional, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading > 0) return;
    StoreRothOptions();
    DoChanged();
  });
  layout->addWidget(FRothPaycheckGroup);
  FRothAccumGroup = new QGroupBox("Accumulation Values");
  auto* accum = new QVBoxLayout(FRothAccumGroup);
  FRothBalance = NewChoice("icbRothAccumBalance", {std::begin(kBPRothAccumBalanceNames), std::end(kBPRothAccumBalanceNames)});
  accum->addWidget(CaptionRow("Roth Account Balance", FRothBalance));
  layout->addWidget(FRothAccumGroup);
  layout->addStretch(1);
  // The basis and the tier chosen decide which options the radio buttons show.
  connect(FChangeBasis, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) ShowRothOptions();
  });
  for (kui::ImageComboBox* picker : {FIncomeTiers, FAgeTiers})
    connect(picker, &QComboBox::currentIndexChanged, this, [this] {
      if (FLoading == 0) ShowRothOptions();
    });
  connect(incomeEdit, &QToolButton::clicked, this, [this] { EditRothTiers(); });
  connect(ageEdit, &QToolButton::clicked, this, [this] { EditRothTiers(); });
}

void TfrmBPReportLayoutEditor::BuildContributionsPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FShowMaxContrib = NewCheck("chkShowMaxContrib", "Show Theoretical Maximum Contribution (\"Quick Max\") Column");
  FHideAboveQuickMax = NewCheck("chkHideContribsAboveQuickMax", "Hide Contributions Above \"Quick Max\"");
  layout->addWidget(FShowMaxContrib);
  layout->addWidget(FHideAboveQuickMax);
  FContribValueType = NewChoice("icbContribValueType", {std::begin(kBPContribValueTypeNames), std::end(kBPContribValueTypeNames)});
  layout->addWidget(CaptionRow("Retirement Contribution Values Displayed as", FContribValueType));
  FPreTaxValues = NewChoice("icbPreTaxValuesToDisplay", {std::begin(kBPValuesToDisplayNames), std::end(kBPValuesToDisplayNames)});
  layout->addWidget(CaptionRow("Pre-Tax Contribution Values Displayed", FPreTaxValues));
  FContribMethod = NewChoice("icbContribMethod", {"Dollar", "Percent"});
  layout->addWidget(CaptionRow("Contribution Value Type", FContribMethod));

  FContribTabs = new QTabWidget;
  FContribTabs->setObjectName("tabContributions");
  auto* current = new QWidget;
  auto* currentLayout = new QVBoxLayout(current);
  FShowCurrentContrib = NewCheck("chkShowCurrentContrib", "Show Current Contribution Column");
  FShowNegativeTHPinRed = NewCheck("chkShowNegativeTHPinRed", "Show Negative \"Change in Take Home Pay\" Values  in Red");
  FCurrentAboveQuickMax = NewCheck("chkShowCurrentContribEvenIfAboveQuickMax",
                                   "Show Current Contribution Even When in Excess of \"Quick Max\"");
  FAllowAutoIncOnCurr = NewCheck("chkAllowAutoIncOnCurrContrib", "Allow Auto Increase on Current Contributions");
  for (QCheckBox* box : {FShowCurrentContrib, FShowNegativeTHPinRed, FCurrentAboveQuickMax, FAllowAutoIncOnCurr})
    currentLayout->addWidget(box);
  FCurrentNote = Note("lblCurrentNote",
                      "Note: Auto-Increases on Current Contributions are configured when data is imported (or "
                      "per-client in the Quick Gap or Gap Analysis calculators).");
  currentLayout->addWidget(FCurrentNote);
  currentLayout->addStretch(1);
  FContribTabs->addTab(current, "Current");

  auto* autoInc = new QWidget;
  auto* autoLayout = new QVBoxLayout(autoInc);
  FShowAnnualIncrease = NewCheck("chkShowAnnualIncrease", "Illustrate Annual Increasing Contributions");
  autoLayout->addWidget(FShowAnnualIncrease);
  FAutoIncOptions = new QWidget;
  auto* options = new QVBoxLayout(FAutoIncOptions);
  options->setContentsMargins(0, 0, 0, 0);
  FAutoIncAct = NewChoice("icbAutoIncAct", {std::begin(kBPAutoIncActNames), std::end(kBPAutoIncActNames)});
  options->addWidget(CaptionRow("Account to Increase", FAutoIncAct));
  FPreTaxIfNoRoth = NewCheck("chkAutoIncPreTaxActIfNoRoth",
                             "Make Contributions to Pre-Tax Account if Roth Account is not Available");
  options->addWidget(FPreTaxIfNoRoth);
  FPerAccountNote = Note("lblPerAccountNote", "Note: Increase values below are per-account.");
  options->addWidget(FPerAccountNote);
  FImmediateInc = NewSpin("spnImmediateInc", 0, 90, false);
  options->addWidget(CaptionRow("Immediate Increase", FImmediateInc));
  FAnnualIncPercent = NewSpin("spnAnnualIncPercent", 0, 10, false);
  options->addWidget(CaptionRow("Annual Increase with Raise", FAnnualIncPercent));
  FIncForYears = NewCheck("chkIncContribForYears", "Increase Contributions for Specified Number of Years");
  FNumYearsInc = NewSpin("spnNumYearsIncContrib", 1, 99, true);
  options->addWidget(CaptionRow("", FIncForYears, FNumYearsInc));
  FHasMaxContrib = NewCheck("chkIncContribHasMaxContrib", "Limit Maximum Contribution");
  FAutoIncMax = NewSpin("spnIncContribMaxContrib", 0, 90, false);
  options->addWidget(CaptionRow("", FHasMaxContrib, FAutoIncMax));
  autoLayout->addWidget(FAutoIncOptions);
  autoLayout->addStretch(1);
  FContribTabs->addTab(autoInc, "Auto-Increase");

  auto* other = new QWidget;
  auto* otherLayout = new QVBoxLayout(other);
  FContribValueAction = NewChoice("icbContribValueAction",
                                  {std::begin(kBPContribValueActionNames), std::end(kBPContribValueActionNames)});
  otherLayout->addWidget(CaptionRow("When Offsetting Contribution Values", FContribValueAction));
  FHideLowerValues = NewCheck("chkHideLowerValuePaychecks", "Hide Illustrations Less than the Current Contribution Value");
  otherLayout->addWidget(FHideLowerValues);
  FNumContribs = NewSpin("spnNumContribs", 1, 8, true, true);
  otherLayout->addWidget(CaptionRow("# of Contributions to Illustrate", FNumContribs));
  FContribGrid = new TBPValueGrid("grdContribValues", "Contribution Offsets", kui::CellKind::Spin);
  WatchGrid(FContribGrid);
  otherLayout->addWidget(FContribGrid, 1);
  FContribTabs->addTab(other, "Other");
  layout->addWidget(FContribTabs, 1);
  layout->addWidget(Note("lblColumnLimitNote",
                         "Note: There is a limit of seven contribution columns in the report, including the Current "
                         "Contribution, Maximum Contribution and the Increased Contributions."));
}

void TfrmBPReportLayoutEditor::BuildRetireAgePage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FRetireAgeMethod = NewChoice("icbRetireAgeMethod", {std::begin(kBGRetireAgeMethodNames), std::end(kBGRetireAgeMethodNames)});
  layout->addWidget(CaptionRow("Retirement Age Method", FRetireAgeMethod));
  FCustomRetireAge = NewSpin("spnCustomRetireAge", TBPRetireAgeConfig::kMinCustomRetireAge,
                             TBPRetireAgeConfig::kMaxCustomRetireAge, true);
  layout->addWidget(CaptionRow("Custom Retirement Age", FCustomRetireAge));
  FSkipRetired = NewCheck("chkSkipRetiredClients", "Skip Retired Clients");
  layout->addWidget(FSkipRetired);
  layout->addWidget(new QLabel("For Clients that Are Close to Retirement, or Already Retired:"));
  for (int i = 0; i < 3; ++i) {
    FCloseToRetire[static_cast<std::size_t>(i)] = NewRadio(QString("rbCloseToRetire%1").arg(i), kBGCloseToRetireActionNames[i]);
    layout->addWidget(FCloseToRetire[static_cast<std::size_t>(i)]);
  }
  FCloseToRetire[0]->setChecked(true);
  layout->addStretch(1);
}

void TfrmBPReportLayoutEditor::BuildAccumulationPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  // Listed by caption; the values stay the ordinals.
  FAccumType = new kui::ImageComboBox;
  FAccumType->setObjectName("icbAccumType");
  for (TBPAccumReportType type : {artAbridged, artExpanded, artNone})
    FAccumType->AddImageItem(static_cast<int>(type), kBPAccumReportTypeNames[type]);
  FAccumType->SetValue(static_cast<int>(artExpanded));
  connect(FAccumType, &QComboBox::currentIndexChanged, this, [this] { DoChanged(); });
  layout->addWidget(CaptionRow("Accumulation Type", FAccumType));
  FAbridgeType = NewChoice("icbAbridgeAccumType", {std::begin(kBPAbridgeAccumTypeNames), std::end(kBPAbridgeAccumTypeNames)});
  FAbridgeRow = CaptionRow("Accumulation Block Values", FAbridgeType);
  layout->addWidget(FAbridgeRow);
  FAccumNewPage = NewCheck("chkAccumStartOnNewPage", "Start on New Page");
  FShowRetireYear = NewCheck("chkShowRetireYear", "Show Retirement Year");
  FEmployerRaises = NewCheck("chkUseEmployerRaises", "Use Value for Raises Configured in the Employer File");
  for (QCheckBox* box : {FAccumNewPage, FShowRetireYear, FEmployerRaises}) layout->addWidget(box);
  FAnnualRaise = NewSpin("spnAnnualRaise", 0, 9.99, false);
  FAnnualRaiseRow = CaptionRow("Annual Raise", FAnnualRaise);
  layout->addWidget(FAnnualRaiseRow);
  FAbrROR = NewSpin("spnAbrAccumROR", 0, 12, false);
  FAbrRORRow = CaptionRow("Accumulation Rate of Return", FAbrROR);
  layout->addWidget(FAbrRORRow);
  FAccumDisplay = NewChoice("icbAccumDisplayMethod", {std::begin(kBPReportDisplayMethodNames), std::end(kBPReportDisplayMethodNames)});
  FAccumDisplayRow = CaptionRow("Method to Display Projected Values", FAccumDisplay);
  layout->addWidget(FAccumDisplayRow);
  FBothAtRetire = NewCheck("chkShowBothAtRetire", "At Retirement, Show Both Grid and Chart");
  layout->addWidget(FBothAtRetire);
  FHideYearsWithin = NewSpin("spnRemoveYearsCloseToRetire", 0, 50, false);
  FHideYearsRow = CaptionRow("Hide Years Within 'x' Years of Retirement:", FHideYearsWithin);
  layout->addWidget(FHideYearsRow);

  FRatesYears = new QWidget;
  auto* ratesYears = new QVBoxLayout(FRatesYears);
  ratesYears->setContentsMargins(0, 0, 0, 0);
  FNumRates = NewSpin("spnNumRates", 0, 10, true, true);
  FNumRatesRow = CaptionRow("Number of Interest Rates", FNumRates);
  ratesYears->addWidget(FNumRatesRow);
  FShowNonRetireYears = NewCheck("chkShowNonRetireYears", "Show Accumulation Years in Addition to the Retirement Year");
  ratesYears->addWidget(FShowNonRetireYears);
  FNumYears = NewSpin("spnNumYears", 0, 10, true, true);
  FNumYearsRow = CaptionRow("Number of Accumulation Years to Show", FNumYears);
  ratesYears->addWidget(FNumYearsRow);
  FRatesYearsTabs = new QTabWidget;
  FRatesYearsTabs->setObjectName("tabRatesYears");
  FRatesGrid = new TBPValueGrid("grdRates", "Interest Rates", kui::CellKind::Spin, {"Cost of Waiting", "Include Distribution"});
  FRatesGrid->SetValueItem("repRate");
  // A rate given twice shows in the error style (saving merges the two).
  FRatesGrid->columns()[0].Style = [this](const kui::GridCell& aCell) -> const kui::TGridStyle* {
    const double rate = VarToFloatDef(aCell.Value, 0);
    for (int r = 0; r < FRatesGrid->RowCount(); ++r)
      if (r != aCell.Row && std::fabs(FRatesGrid->Value(r) - rate) < 0.01) {
        kui::TdmDEStyles* styles = kui::GetDEStyles();
        return styles ? &styles->styContentEditableError : nullptr;
      }
    return nullptr;
  };
  WatchGrid(FRatesGrid);
  FYearsGrid = new TBPValueGrid("grdYears", "Years", kui::CellKind::Spin);
  FYearsGrid->SetValueItem("repAccumYear");
  WatchGrid(FYearsGrid);
  FRatesYearsTabs->addTab(FRatesGrid, "Rates of Return");
  FRatesYearsTabs->addTab(FYearsGrid, "Years");
  ratesYears->addWidget(FRatesYearsTabs, 1);
  layout->addWidget(FRatesYears, 1);
  // Entering a count brings its level to the front.
  connect(FNumRates, &kui::SpinEdit::editingFinished, this, [this] { FRatesYearsTabs->setCurrentIndex(0); });
  connect(FNumYears, &kui::SpinEdit::editingFinished, this, [this] { FRatesYearsTabs->setCurrentIndex(1); });
}

void TfrmBPReportLayoutEditor::BuildCostToWaitPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FCTWExplanation = Note("lblCostToWaitExplanation",
                         "\"Cost to Wait\" illustrates the cost in loss of the account value to the client for "
                         "waiting before increasing contributions to the respective levels. Illustrations are "
                         "include only when \"Cost to Wait\" is checked in the \"Rate of Returns\" grid found in "
                         "the Accumulation page.");
  FCTWConditions = Note("lblCostToWaitConditions",
                        "\"Cost to Wait\" is only available if, in the Accumulation page:\n"
                        "1) \"Expanded\" or \"Abridged\" is selected as the Accumulation Type,\n"
                        "2) \"Show Retirement Year\" is checked, and\n"
                        "3) in the \"Rates of Return\" grid at least one box is checked in the \"Include in "
                        "Illustration/Cost to Wait\" ");
  layout->addWidget(FCTWExplanation);
  layout->addWidget(FCTWConditions);
  FShowCTW = NewCheck("chkShowCostToWait", "Illustrate Cost-to-Wait");
  layout->addWidget(FShowCTW);
  FCTWDisplay = NewChoice("icbCostToWaitDisplayMethod",
                          {std::begin(kCostToWaitDisplayMethodNames), std::end(kCostToWaitDisplayMethodNames)});
  layout->addWidget(CaptionRow("Illustrate Cost-To-Wait in:", FCTWDisplay));
  FNumCTWYears = NewSpin("spnNumCostToWaitYears", 1, 99, true, true);
  layout->addWidget(CaptionRow("# of Cost to Wait Years:", FNumCTWYears));
  FCTWGrid = new TBPValueGrid("grdCostToWaitYears", "Years", kui::CellKind::Spin);
  FCTWGrid->SetValueItem("repCostToWaitYear");
  WatchGrid(FCTWGrid);
  layout->addWidget(FCTWGrid, 1);
}

void TfrmBPReportLayoutEditor::BuildPayoutPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  FPayoutConditions = Note("lblPayoutConditions",
                           "For \"Distributions\" to be available, the following items must be configured in the "
                           "Accumulation page:\n"
                           "1) \"Expanded\" is selected as the Accumulation Type,\n"
                           "2) \"Show Retirement Year\" is checked, and\n"
                           "3) in \"Rates of Return\" grid at least one rate must be selected for distribution.");
  layout->addWidget(FPayoutConditions);
  FShowPayout = NewCheck("chkShowRetireYearDetails", "Show Retirement Distributions");
  FPayoutNewPage = NewCheck("chkPayoutStartOnNewPage", "Start on New Page");
  layout->addWidget(FShowPayout);
  layout->addWidget(FPayoutNewPage);
  FLifeGroup = new QGroupBox("Life Expectancy");
  auto* life = new QVBoxLayout(FLifeGroup);
  FLifeMethod = NewChoice("icbLifeExpectMethod", {std::begin(kBPLifeExpectMethodNames), std::end(kBPLifeExpectMethodNames)});
  life->addWidget(CaptionRow("Life Expectancy Method", FLifeMethod));
  FLifeYears = NewSpin("spnLifeExpectYears", 1, 100, false);
  FLifeYearsRow = CaptionRow("Years Aftre Retirement", FLifeYears);
  FLifeAge = NewSpin("spnLifeExpectAge", 1, 100, false);
  FLifeAgeRow = CaptionRow("Age", FLifeAge);
  life->addWidget(FLifeYearsRow);
  life->addWidget(FLifeAgeRow);
  layout->addWidget(FLifeGroup);
  FMethodsGroup = new QGroupBox("Distribution Methods to Illustrate");
  auto* methods = new QVBoxLayout(FMethodsGroup);
  static constexpr const char* kMethods[] = {
      "Deplete the Account Principal over the Life Expectancy with no Annual Increase",
      "Retain the Account Principal over the Life Expectancy with No Annual Increase",
      "Deplete the Account Principal over the Life Expectancy with Annual Inflation Adjustments",
      "Retain the Account Principal over the Life Expectancy with Annual Inflation Adjustments"};
  for (int i = 0; i < kBPPayoutMethodCount; ++i) {
    FPayoutMethods[static_cast<std::size_t>(i)] = NewCheck(QString("chkPayoutMethod%1").arg(i), kMethods[i]);
    methods->addWidget(FPayoutMethods[static_cast<std::size_t>(i)]);
  }
  layout->addWidget(FMethodsGroup);
  FCOLA = NewSpin("spnCOLARate", 0, 10, false);
  FCOLA->Properties().DisplayFormat = "0.0000";
  layout->addWidget(CaptionRow("Retirement Cost of Living Adjustment", FCOLA));
  FPayoutDisplay = NewChoice("icbPayoutDisplayMethod", {std::begin(kBPReportDisplayMethodNames), std::end(kBPReportDisplayMethodNames)});
  layout->addWidget(CaptionRow("Display Method", FPayoutDisplay));
  FNumPayoutRates = NewSpin("spnNumPayoutRates", 1, 99, true, true);
  layout->addWidget(CaptionRow("Number of Rates of Return for Distributions", FNumPayoutRates));
  FPayoutGrid = new TBPValueGrid("grdPayoutRates", "Distribution Rates of Return", kui::CellKind::Spin);
  FPayoutGrid->SetValueItem("repRate");
  WatchGrid(FPayoutGrid);
  layout->addWidget(FPayoutGrid, 1);
}

void TfrmBPReportLayoutEditor::BuildMiscPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* chart = new QGroupBox("Chart Options");
  auto* chartLayout = new QVBoxLayout(chart);
  FHorzLines = NewCheck("chkShowHorzLines", "Show Hortizontal Lines in Chart");
  FLinesInFront = NewCheck("chkShowLinesInFront", "Show Lines in Front");
  chartLayout->addWidget(FHorzLines);
  chartLayout->addWidget(FLinesInFront);
  layout->addWidget(chart);
  layout->addStretch(1);
}

void TfrmBPReportLayoutEditor::BuildRepository() {
  FRepository = new kui::EditorRepository(this);
  kui::SpinProperties& percent = FRepository->addSpin("repContribPercent")->Properties;
  percent.MinValue = 0;
  percent.MaxValue = 90;
  percent.IsInteger = false;
  percent.DisplayFormat = ",0.00%;(,0.00%)";
  kui::SpinProperties& dollar = FRepository->addSpin("repContribDollar")->Properties;
  dollar.MinValue = 0;
  dollar.MaxValue = 999999.99;
  dollar.IsInteger = false;
  dollar.DisplayFormat = "$,0.00";
  kui::SpinProperties& rate = FRepository->addSpin("repRate")->Properties;
  rate.MinValue = 0;
  rate.MaxValue = 12;
  rate.IsInteger = false;
  kui::SpinProperties& year = FRepository->addSpin("repAccumYear")->Properties;
  year.MinValue = 1;
  year.MaxValue = 50;
  kui::SpinProperties& wait = FRepository->addSpin("repCostToWaitYear")->Properties;
  wait.MinValue = 0;
  wait.MaxValue = 25;
  wait.IsInteger = false;
  wait.DisplayFormat = "0.0";
}

}  // namespace kivu
