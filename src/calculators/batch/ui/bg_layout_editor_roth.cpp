// The participant gap layout editor's Roth account page: whether increases
// may go to the Roth account, how they are shared, by income or age tiers.
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/batch/model/bp_tier_bounds.h"
#include "calculators/batch/ui/bg_report_layout_editor.h"
#include "calculators/batch/ui/layout_editor_controls.h"
#include "calculators/batch/ui/roth_inc_tiers_dialog.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/modal_display.h"

namespace kivu {

namespace {

// The radios in the page's order, with the option each stands for.
constexpr TBGShortfallIncFundingOption kRothRadioOptions[] = {rsifoPreTaxOnly, rsifoBothProportionally,
                                                              rsifoBothSameValue, rsifoRothOnly};
constexpr const char* kRothRadioCaptions[] = {
    "Increase Contributions Only to the Pre-Tax Account",
    "Increase Contributions to Each Account Proportial to Current Contributions",
    "Increase the Contributions to the the Pre-Tax and Roth by the Same Value",
    "Increase Contributions Only to the Roth Account"};
constexpr const char* kRothRadioNames[] = {"lrbRothIncPreTaxOnly", "lrbRothIncProportionally",
                                           "lrbRothIncSplitEvenly", "lrbRothIncRothOnly"};

QWidget* TierRow(const QString& aCaption, QWidget* aPicker, QToolButton* aEdit) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(aCaption));
  layout->addWidget(aPicker, 1);
  layout->addWidget(aEdit);
  return row;
}

}  // namespace

void TfrmBatchGapReportLayoutEditor::BuildRothPage(QGroupBox* aPage) {
  auto* layout = new QVBoxLayout(aPage);
  auto* includeRow = new QHBoxLayout;
  FIncludeRoth = NewCheck("lcbIncludeRoth", "Include Increased Deferrals to Roth Account for Solving Shortfall");
  includeRow->addWidget(FIncludeRoth, 1);
  auto* help = new QToolButton;
  help->setObjectName("btnRothHelp");
  help->setText("?");
  static const QString kRequirements =
      "To include the Roth account for solving the retirement shortfall, following must be configured: \r"
      "1. The Roth Account must be visible (i.e., in the Employer File Editor, be sure \"Primary Qualified Plan has "
      "a Roth account\" is checked).\r"
      "2. In the Eployer File Editor, if \"Custom Plan\" is selected for the retirement plan's \"Qualified plan "
      "type\", be sure the selected custom plan is configured to include a Roth account.";
  help->setToolTip(kRequirements);
  connect(help, &QToolButton::clicked, this, [] {
    kui::Dialogs::current().message(kRequirements, "Roth Account Configuration Requirements",
                                    kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
  });
  includeRow->addWidget(help);
  layout->addLayout(includeRow);
  FRothSameDisplay = NewCheck("lcbRothActUsesPreTaxActDisplayOption",
                              "Use Same Display Option for Roth Account as Configured for the Pre-Tax Account");
  layout->addWidget(FRothSameDisplay);
  FRothDisplay = NewChoice("icbRothContribDisplayOption", kBGRetireActContribDisplayOptionNames,
                           kBGRetireActContribDisplayOptionCount);
  auto* displayRow = new QWidget;
  auto* displayLayout = new QHBoxLayout(displayRow);
  displayLayout->setContentsMargins(0, 0, 0, 0);
  displayLayout->addWidget(new QLabel("Roth Display Values Option"));
  displayLayout->addWidget(FRothDisplay, 1);
  layout->addWidget(displayRow);

  FRothBasisGroup = new QGroupBox("Funding Shortfall Options");
  auto* basis = new QVBoxLayout(FRothBasisGroup);
  FRothBasis = NewChoice("icbRothContribChangeBasis", kBPRothContribChangeBasisNames, 3);
  auto* basisRow = new QWidget;
  auto* basisLayout = new QHBoxLayout(basisRow);
  basisLayout->setContentsMargins(0, 0, 0, 0);
  basisLayout->addWidget(new QLabel("Increases in Contributions Change Based On"));
  basisLayout->addWidget(FRothBasis, 1);
  basis->addWidget(basisRow);
  FRothIncomes = new kui::ImageComboBox;
  FRothIncomes->setObjectName("icbRothContribChangeIncomes");
  QToolButton* incomeEdit = NewTierEditButton("btnEditRothIncomeTiers");
  FRothIncomesRow = TierRow("Annual Income Tiers for Contribution Increases", FRothIncomes, incomeEdit);
  FRothAges = new kui::ImageComboBox;
  FRothAges->setObjectName("icbRothContribChangeAges");
  QToolButton* ageEdit = NewTierEditButton("btnEditRothAgeTiers");
  FRothAgesRow = TierRow("Ages for Contribution Increases", FRothAges, ageEdit);
  basis->addWidget(FRothIncomesRow);
  basis->addWidget(FRothAgesRow);
  basis->addWidget(new QLabel("When a Calculation Requires Increase Funding:"));
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(kRothRadioCaptions[i]);
    radio->setObjectName(kRothRadioNames[i]);
    FRothRadios[static_cast<std::size_t>(i)] = radio;
    basis->addWidget(radio);
    connect(radio, &QRadioButton::clicked, this, [this] { StoreRothOptions(); });
  }
  FRothProportional = new kui::ImageComboBox;
  FRothProportional->setObjectName("icbRothProportionalIncOption");
  for (int i = 0; i < 3; ++i) FRothProportional->AddImageItem(i, kBPProportionalIncOptionNames[i]);
  FRothProportional->setCurrentIndex(0);
  auto* propRow = new QWidget;
  auto* propLayout = new QHBoxLayout(propRow);
  propLayout->setContentsMargins(0, 0, 0, 0);
  propLayout->addWidget(new QLabel("When there are no Current Contributions"));
  propLayout->addWidget(FRothProportional, 1);
  basis->addWidget(propRow);
  layout->addWidget(FRothBasisGroup);
  layout->addStretch(1);

  connect(FRothProportional, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) StoreRothOptions();
  });
  // Another basis shows its tier's options and marks the layout; another
  // tier only shows its options.
  connect(FRothBasis, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading == 0) ShowRothOptions();
  });
  for (kui::ImageComboBox* picker : {FRothIncomes, FRothAges})
    connect(picker, &QComboBox::currentIndexChanged, this, [this] {
      if (FLoading != 0) return;
      ShowRothOptions();
      UpdateControls();
    });
  connect(incomeEdit, &QToolButton::clicked, this, [this] { EditRothTiers(); });
  connect(ageEdit, &QToolButton::clicked, this, [this] { EditRothTiers(); });
}

TBGRothChangeContribTier* TfrmBatchGapReportLayoutEditor::CurrentRothOptions() const {
  auto tierOf = [](const kui::ImageComboBox* aPicker, const TBGRothChangeContribTiers& aTiers) {
    const int index = aPicker->currentIndex();
    return index >= 0 && index < aTiers.Count() ? aTiers.Items(index) : nullptr;
  };
  switch (Ordinal(FRothBasis)) {
    case bgrcibAllSame: return FRothDefaultChangeOptions.get();
    case bgrciIncome: return tierOf(FRothIncomes, *FRothContribChangeIncomes);
    case bgrciAge: return tierOf(FRothAges, *FRothContribChangeAges);
    default: return nullptr;
  }
}

void TfrmBatchGapReportLayoutEditor::ShowRothOptions() {
  if (Ordinal(FRothBasis) > bgrciAge) throw EKIVUException("Unable to access unavailable Roth contribution change option [0].");
  const TBGRothChangeContribTier* options = CurrentRothOptions();
  // An empty tier list has no tier to show.
  if (!options) return;
  const TQuiet quiet(FLoading);
  for (int i = 0; i < 4; ++i)
    if (kRothRadioOptions[i] == options->IncFundOption()) FRothRadios[static_cast<std::size_t>(i)]->setChecked(true);
  FRothProportional->SetValue(static_cast<int>(options->ProportionalIncOption()));
}

void TfrmBatchGapReportLayoutEditor::StoreRothOptions() {
  if (Ordinal(FRothBasis) > bgrciAge) throw EKIVUException("Unable to access unavailable Roth contribution change option [1].");
  TBGRothChangeContribTier* options = CurrentRothOptions();
  if (!options) return;
  TBGShortfallIncFundingOption option = rsifoBothProportionally;
  for (int i = 0; i < 4; ++i)
    if (FRothRadios[static_cast<std::size_t>(i)]->isChecked()) option = kRothRadioOptions[i];
  options->SetIncFundOption(option);
  options->SetProportionalIncOption(static_cast<TBPProportionalIncOption>(Ordinal(FRothProportional)));
  DoChanged();
}

void TfrmBatchGapReportLayoutEditor::FillRothTierPicker(kui::ImageComboBox* aPicker,
                                                        const TBGRothChangeContribTiers& aTiers,
                                                        TBPRothContribChangeBasis aBasis) {
  const TQuiet quiet(FLoading);
  aPicker->clear();
  for (int i = 0; i < aTiers.Count(); ++i)
    aPicker->AddImageItem(static_cast<int>(aTiers.Items(i)->HighValue().ToDouble()),
                          QString::fromStdString(aTiers.GetItemDescrip(aBasis, i)));
  aPicker->setCurrentIndex(aPicker->count() > 0 ? 0 : -1);
}

void TfrmBatchGapReportLayoutEditor::EditRothTiers() {
  const int basis = Ordinal(FRothBasis);
  if (basis != bgrciIncome && basis != bgrciAge)
    throw EKIVUException("Unknown tier type for Roth contribution changes: " + std::to_string(basis));
  const auto tierBasis = static_cast<TBPRothContribChangeBasis>(basis);
  kui::ImageComboBox* picker = basis == bgrciIncome ? FRothIncomes : FRothAges;
  TBGRothChangeContribTiers& working = basis == bgrciIncome ? *FRothContribChangeIncomes : *FRothContribChangeAges;
  TfrmBPRothIncTiers dialog(this);
  dialog.SetTierType(tierBasis);
  for (int i = 0; i < picker->count(); ++i) dialog.Tiers().Add(Currency(picker->itemData(i).toDouble()));
  dialog.InitDisplay();
  if (kui::ShowModalForm(&dialog) != mrOk) return;
  const bool changed = ApplyContribTierBounds(working, dialog.Tiers(), *FRothDefaultChangeOptions);
  FillRothTierPicker(picker, working, tierBasis);
  ShowRothOptions();
  if (changed) DoChanged();
  else UpdateControls();
}

void TfrmBatchGapReportLayoutEditor::LoadRothSettings(const TBatchGapRothAct& aRoth) {
  FIncludeRoth->setChecked(aRoth.IncludeAsSolution);
  FRothSameDisplay->setChecked(aRoth.UsePreTaxActDisplayOption);
  FRothDisplay->SetValue(static_cast<int>(aRoth.DisplayOption));
  FRothBasis->SetValue(static_cast<int>(aRoth.ContribChangeBasis));
  FRothDefaultChangeOptions->SetIncFundOption(aRoth.IncFundOption);
  FRothDefaultChangeOptions->SetProportionalIncOption(aRoth.ProportionalIncOption);
  FRothContribChangeIncomes->Assign(aRoth.ContribChangeIncomes);
  FRothContribChangeAges->Assign(aRoth.ContribChangeAges);
  FillRothTierPicker(FRothIncomes, *FRothContribChangeIncomes, bgrciIncome);
  FillRothTierPicker(FRothAges, *FRothContribChangeAges, bgrciAge);
  ShowRothOptions();
}

void TfrmBatchGapReportLayoutEditor::SaveRothSettings(TBatchGapRothAct& aRoth) const {
  aRoth.IncludeAsSolution = FIncludeRoth->isChecked();
  aRoth.UsePreTaxActDisplayOption = FRothSameDisplay->isChecked();
  aRoth.DisplayOption = static_cast<TBGRetireActContribDisplayOption>(Ordinal(FRothDisplay));
  aRoth.ContribChangeBasis = static_cast<TBPRothContribChangeBasis>(Ordinal(FRothBasis));
  aRoth.IncFundOption = FRothDefaultChangeOptions->IncFundOption();
  aRoth.ProportionalIncOption = FRothDefaultChangeOptions->ProportionalIncOption();
  aRoth.ContribChangeIncomes.Assign(*FRothContribChangeIncomes);
  aRoth.ContribChangeAges.Assign(*FRothContribChangeAges);
}

void TfrmBatchGapReportLayoutEditor::UpdateRothControls() {
  const bool roth = FIncludeRoth->isChecked();
  FRothSameDisplay->setEnabled(roth);
  FRothDisplay->setEnabled(roth && !FRothSameDisplay->isChecked());
  FRothBasisGroup->setEnabled(roth);
  const int basis = Ordinal(FRothBasis);
  FRothIncomesRow->setVisible(basis == bgrciIncome);
  FRothAgesRow->setVisible(basis == bgrciAge);
  FRothProportional->setEnabled(roth && FRothRadios[1]->isChecked());
}

}  // namespace kivu
