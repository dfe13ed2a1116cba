#include "gap/results/pages/overview_grid_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gap_core/settings/pension_config.h"

namespace kivu {

namespace {

// The column check boxes and the choice each one shows.
struct TColumnCheck {
  const char* Name;
  bool TDBOptionGridChoices::*Choice;
};
constexpr TColumnCheck kColumnChecks[] = {
    {"lcbDBGridShowAddSavings", &TDBOptionGridChoices::ShowAddSavings},
    {"lcbDBGridShowAddSavingsInMonths", &TDBOptionGridChoices::ShowAddSavingsInMonths},
    {"lcbBothIncome", &TDBOptionGridChoices::BothIncome},
    {"lcbBothPercent", &TDBOptionGridChoices::BothPercent},
    {"lcbBothInitialCost", &TDBOptionGridChoices::BothInitialCost},
    {"lcbBothLifetimeCost", &TDBOptionGridChoices::BothLifetimeCost},
    {"lcbClientIncome", &TDBOptionGridChoices::ClientIncome},
    {"lcbClientPercent", &TDBOptionGridChoices::ClientPercent},
    {"lcbSpouseIncome", &TDBOptionGridChoices::SpouseIncome},
    {"lcbSpousePercent", &TDBOptionGridChoices::SpousePercent},
};

}  // namespace

TOverviewGridOptions::TOverviewGridOptions(QGridLayout& aLayout, int aFirstRow, QObject* aParent)
    : QObject(aParent), FPanel(aLayout.parentWidget()) {
  int row = aFirstRow;
  FColumnsGroup = AddGroup(aLayout, row++, "Visible Columns in Survivor Benefit Options Grid ");
  AddCheck(*FColumnsGroup, "lcbOptionID", "Option ID")->hide();
  FFullName = new QRadioButton("Option Full Name", FColumnsGroup);
  FFullName->setObjectName("lrbOptionFullName");
  FShortName = new QRadioButton("Option Short Name", FColumnsGroup);
  FShortName->setObjectName("lrbOptionShortName");
  for (QRadioButton* radio : {FFullName, FShortName}) {
    FColumnsGroup->layout()->addWidget(radio);
    connect(radio, &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) Fire(OnColumnsChanged);
    });
  }

  QGroupBox* savings = AddGroup(aLayout, row++, "Savings Needed");
  AddCheck(*savings, "lcbDBGridShowAddSavings", "Addional Savings Needed Starting Today");
  AddCheck(*savings, "lcbDBGridShowAddSavingsInMonths", "Additional Savings Needed Starting in X Months");
  auto* position = new QWidget(savings);
  auto* positionLayout = new QHBoxLayout(position);
  positionLayout->setContentsMargins(0, 0, 0, 0);
  positionLayout->addWidget(new QLabel("Position for Additional Savings", position));
  FSavingsPosition = new QComboBox(position);
  FSavingsPosition->setObjectName("icbDBGridAddSvingsPosition");
  FSavingsPosition->addItems({"Left of Values", "Right of Values"});
  positionLayout->addWidget(FSavingsPosition);
  savings->layout()->addWidget(position);
  connect(FSavingsPosition, &QComboBox::currentIndexChanged, this, [this](int) { Fire(OnColumnsChanged); });

  QGroupBox* both = AddGroup(aLayout, row++, "Both Alive");
  AddCheck(*both, "lcbBothIncome", "Monthly Income");
  AddCheck(*both, "lcbBothPercent", "Percent of Primary Option Value");
  AddCheck(*both, "lcbBothInitialCost", "Initial Monthly Cost");
  AddCheck(*both, "lcbBothLifetimeCost", "Estimated Lifetime Cost");
  QGroupBox* client = AddGroup(aLayout, row++, "Client as Survivor");
  AddCheck(*client, "lcbClientIncome", "Income");
  AddCheck(*client, "lcbClientPercent", "Percent of Option");
  QGroupBox* spouse = AddGroup(aLayout, row++, "Spouse as Survivor");
  AddCheck(*spouse, "lcbSpouseIncome", "Income");
  AddCheck(*spouse, "lcbSpousePercent", "Percent of Option");
  for (const TColumnCheck& c : kColumnChecks)
    connect(Check(c.Name), &QCheckBox::clicked, this, [this] {
      UpdateEnabled();
      Fire(OnColumnsChanged);
    });

  QGroupBox* options = AddGroup(aLayout, row++, "Options for Survivor Benefit Options Grid");
  connect(AddCheck(*options, "lcbDBOptionsVerticalSizeToShowAll", "Size Grid to Display All Options"),
          &QCheckBox::clicked, this, [this] { Fire(OnSizeToShowAllChanged); });
  connect(AddCheck(*options, "lcbDBGridCustomization", "Allow Customization of Values"), &QCheckBox::clicked, this,
          [this] {
            UpdateEnabled();
            Fire(OnCustomizationChanged);
          });
  FReset = new QPushButton("Reset Customization", options);
  FReset->setObjectName("btnResetCustomization");
  options->layout()->addWidget(FReset);
  connect(FReset, &QPushButton::clicked, this, [this] { Fire(OnResetCustomization); });
  const std::pair<const char*, const char*> widthChecks[] = {{"lcbDBGridFullWidth", "Show Grid Full Width"},
                                                              {"lcbDBGridShowHorzSizing", "Allow Grid Horizontal Sizing"}};
  for (const auto& [name, caption] : widthChecks)
    connect(AddCheck(*options, name, caption), &QCheckBox::clicked, this, [this] {
      UpdateEnabled();
      Fire(OnWidthChanged);
    });
  FAutoSize = new QPushButton("Auto-Size Columns", options);
  FAutoSize->setObjectName("btDBGridAutoSizeColumns");
  options->layout()->addWidget(FAutoSize);
  connect(FAutoSize, &QPushButton::clicked, this, [this] { Fire(OnAutoSizeColumns); });
}

QGroupBox* TOverviewGridOptions::AddGroup(QGridLayout& aLayout, int aRow, const QString& aCaption) {
  auto* group = new QGroupBox(aCaption, FPanel);
  new QVBoxLayout(group);
  aLayout.addWidget(group, aRow, 0, 1, 2);
  return group;
}

QCheckBox* TOverviewGridOptions::AddCheck(QGroupBox& aGroup, const QString& aName, const QString& aCaption) {
  auto* check = new QCheckBox(aCaption, &aGroup);
  check->setObjectName(aName);
  aGroup.layout()->addWidget(check);
  return check;
}

QCheckBox* TOverviewGridOptions::Check(const char* aName) const { return FPanel->findChild<QCheckBox*>(aName); }

void TOverviewGridOptions::Fire(const std::function<void()>& aHandler) const {
  if (FSetting == 0 && aHandler) aHandler();
}

void TOverviewGridOptions::SetFromLayout(const TDBOptionGridLayout& aLayout, const TPensionConfig& aConfig) {
  ++FSetting;
  const TDBOptionGridChoices& choices = aLayout.Choices();
  for (const TColumnCheck& c : kColumnChecks) Check(c.Name)->setChecked(choices.*c.Choice);
  (choices.ShowShortName ? FShortName : FFullName)->setChecked(true);
  FSavingsPosition->setCurrentIndex(choices.SavingsPosition == aspAfterValues ? 1 : 0);
  Check("lcbDBOptionsVerticalSizeToShowAll")->setChecked(aConfig.DBOptionsVertSizeToShowAll());
  Check("lcbDBGridFullWidth")->setChecked(aConfig.DBOptionGridFullSize());
  Check("lcbDBGridShowHorzSizing")->setChecked(aConfig.DBOptionGridAllowHSizing());
  UpdateEnabled();
  --FSetting;
}

void TOverviewGridOptions::ReadChoices(TDBOptionGridChoices& aChoices) const {
  for (const TColumnCheck& c : kColumnChecks) aChoices.*c.Choice = Check(c.Name)->isChecked();
  aChoices.ShowShortName = FShortName->isChecked();
  aChoices.SavingsPosition = FSavingsPosition->currentIndex() == 1 ? aspAfterValues : aspBeforeValues;
}

void TOverviewGridOptions::StoreSizeOptions(TPensionConfig& aConfig) const {
  aConfig.SetDBOptionsVertSizeToShowAll(SizeToShowAll());
  aConfig.SetDBOptionGridFullSize(FullWidth());
  aConfig.SetDBOptionGridAllowHSizing(AllowHSizing());
}

void TOverviewGridOptions::SetSavingsCaptions(const std::string& aToday, const std::string& aInMonths) {
  Check("lcbDBGridShowAddSavings")->setText(QString::fromStdString(aToday));
  Check("lcbDBGridShowAddSavingsInMonths")->setText(QString::fromStdString(aInMonths));
}

void TOverviewGridOptions::SetPercentOfPrimaryAllowed(bool aValue) { Check("lcbBothPercent")->setEnabled(aValue); }

void TOverviewGridOptions::UpdateEnabled() {
  FSavingsPosition->setEnabled(Check("lcbDBGridShowAddSavings")->isChecked() ||
                               Check("lcbDBGridShowAddSavingsInMonths")->isChecked());
  Check("lcbDBGridShowHorzSizing")->setEnabled(!FullWidth());
  FColumnsGroup->setEnabled(!Customization());
}

bool TOverviewGridOptions::Customization() const { return Check("lcbDBGridCustomization")->isChecked(); }
bool TOverviewGridOptions::SizeToShowAll() const { return Check("lcbDBOptionsVerticalSizeToShowAll")->isChecked(); }
bool TOverviewGridOptions::FullWidth() const { return Check("lcbDBGridFullWidth")->isChecked(); }
bool TOverviewGridOptions::AllowHSizing() const { return Check("lcbDBGridShowHorzSizing")->isChecked(); }

}  // namespace kivu
