#include "gap/windows/pension_series_colors.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "settings/config.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/color_box.h"

namespace kivu {

namespace {

kui::ColorBox* NewColorBox(QFormLayout* aForm, const QString& aName, const QString& aCaption) {
  auto* box = new kui::ColorBox;
  box->setObjectName(aName);
  aForm->addRow(aCaption, box);
  return box;
}

QSpinBox* NewSpin(const QString& aName, int aMin, int aMax) {
  auto* spin = new QSpinBox;
  spin->setObjectName(aName);
  spin->setRange(aMin, aMax);
  return spin;
}

QTableWidget* NewColorGrid(const QString& aName, const QStringList& aHeaders) {
  auto* grid = new QTableWidget(0, aHeaders.size());
  grid->setObjectName(aName);
  grid->setHorizontalHeaderLabels(aHeaders);
  grid->verticalHeader()->setVisible(false);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

QTableWidgetItem* SwatchItem(TColor aColor) {
  auto* item = new QTableWidgetItem;
  item->setBackground(kui::QColorOf(aColor));
  item->setData(Qt::UserRole, static_cast<int>(aColor));
  return item;
}

// A theme button's drop-down: the method's themes without "Custom".
QToolButton* NewAssignButton(const QString& aName, QWidget* aParent) {
  auto* button = new QToolButton(aParent);
  button->setObjectName(aName);
  button->setText("Assign Colors from Theme");
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(new QMenu(button));
  return button;
}

// A working copy of the settings; Assign leaves the palette choices alone,
// so the custom palette and the colours per array are copied here.
void CopySettings(const TGapChartConfig& aSource, TGapChartConfig& aCopy) {
  aCopy.Assign(aSource);
  aCopy.ColorArrayCustomColors() = aSource.ColorArrayCustomColors();
  aCopy.SetColorArrayUsesOffsets(aSource.ColorArrayUsesOffsets());
  aCopy.AccountColors().SetColorsPerArray(aSource.AccountColors().ColorsPerArray());
}

}  // namespace

TfrmPensionSeriesColors::TfrmPensionSeriesColors(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  ++FLoading;
  auto* outer = new QVBoxLayout(this);
  auto* header = new QFormLayout;
  FMethod = new kui::ImageComboBox;
  FMethod->setObjectName("icbColorMethod");
  for (TRetireActColorMethod m : {racmArray, racmPerAct}) FMethod->AddImageItem(m, RetireActColorMethodName(m));
  header->addRow("Account Color Method", FMethod);
  auto* arrayLine = new QHBoxLayout;
  FArrayTheme = new kui::ImageComboBox;
  FArrayTheme->setObjectName("icbArrayTheme");
  for (int t = raactDefault; t <= raactCustom; ++t)
    FArrayTheme->AddImageItem(t, RetireActArrayColorThemeName(static_cast<TRetireActArrayColorTheme>(t)));
  FArrayAssign = NewAssignButton("btnArrayAssign", this);
  for (int t = raactDefault; t < raactCustom; ++t) {
    const auto theme = static_cast<TRetireActArrayColorTheme>(t);
    FArrayAssign->menu()->addAction(RetireActArrayColorThemeName(theme), this, [this, theme] { AssignArrayTheme(theme); });
  }
  arrayLine->addWidget(FArrayTheme, 1);
  arrayLine->addWidget(FArrayAssign);
  auto* arrayRow = new QWidget;
  arrayRow->setObjectName("lciArrayTheme");
  arrayRow->setLayout(arrayLine);
  header->addRow("Color Theme", arrayRow);
  auto* actLine = new QHBoxLayout;
  FActTheme = new kui::ImageComboBox;
  FActTheme->setObjectName("icbActTheme");
  for (int t = pctDefault; t <= pctCustom; ++t)
    FActTheme->AddImageItem(t, RetireActColorThemeName(static_cast<TRetireActColorTheme>(t)));
  FActAssign = NewAssignButton("btnActAssign", this);
  for (int t = pctDefault; t < pctCustom; ++t) {
    const auto theme = static_cast<TRetireActColorTheme>(t);
    FActAssign->menu()->addAction(RetireActColorThemeName(theme), this, [this, theme] { AssignActTheme(theme); });
  }
  actLine->addWidget(FActTheme, 1);
  actLine->addWidget(FActAssign);
  auto* actRow = new QWidget;
  actRow->setObjectName("lciActTheme");
  actRow->setLayout(actLine);
  header->addRow("Color Theme", actRow);
  outer->addLayout(header);

  FTabs = new QTabWidget(this);
  outer->addWidget(FTabs, 1);

  // "Color Array"
  FTabArray = new QWidget;
  auto* arrayTab = new QVBoxLayout(FTabArray);
  auto* arrayForm = new QFormLayout;
  FArrayIncomeNeed = NewColorBox(arrayForm, "clrArrayIncomeNeed", "Income Needed Color");
  FArrayGrouped = NewColorBox(arrayForm, "clrArrayGroupedIncome", "Grouped Income");
  FArrayShortfall = NewColorBox(arrayForm, "clrArrayShortfall", "Shortfall Color");
  FArrayTransparency = NewSpin("spnArrayTransparency", 0, 90);
  arrayForm->addRow("Shortfall Transparency", FArrayTransparency);
  arrayTab->addLayout(arrayForm);
  FArrayGrid = NewColorGrid("grdArray", {"#", "Colors"});
  arrayTab->addWidget(FArrayGrid, 1);
  auto* countForm = new QFormLayout;
  FArrayCount = NewSpin("spnArrayCount", 4, 30);
  countForm->addRow("Number of Colors in Array", FArrayCount);
  arrayTab->addLayout(countForm);
  FUsesOffsets = new QCheckBox("Offset Colors above Array Size");
  FUsesOffsets->setObjectName("chkUsesOffsets");
  arrayTab->addWidget(FUsesOffsets);
  FTabs->addTab(FTabArray, "Color Array");

  // "Standard Accounts"
  FTabStandard = new QWidget;
  auto* standardTab = new QVBoxLayout(FTabStandard);
  standardTab->addWidget(new QLabel("Colors below are used in the charts for the Gap Analysis and Quick Gap calculators."));
  static constexpr const char* personCaptions[] = {"Retirement Plan", "DB Rollover/TSP Account ", "Roth Account",
                                                   "Social Security Account", "Federal Supplement Income"};
  auto* persons = new QHBoxLayout;
  for (int p = 0; p < 2; ++p) {
    auto* group = new QGroupBox(p == 0 ? "Client" : "Spouse");
    group->setObjectName(p == 0 ? "lcgClient" : "lcgSpouse");
    auto* form = new QFormLayout(group);
    for (int i = 0; i < 5; ++i)
      FStandard[p * 5 + i] = NewColorBox(form, QString("clrStandard%1").arg(p * 5 + i), personCaptions[i]);
    persons->addWidget(group);
    if (p == 1) FSpouseGroup = group;
  }
  standardTab->addLayout(persons);
  auto* both = new QFormLayout;
  static constexpr const char* bothCaptions[] = {"Income Needed", "Shortfall", "Side Fund", "Grouped Income/Balances"};
  for (int i = 0; i < 4; ++i) {
    FStandard[10 + i] = NewColorBox(both, QString("clrStandard%1").arg(10 + i), bothCaptions[i]);
    if (i == 1) {
      FActTransparency = NewSpin("spnActTransparency", 0, 90);
      both->addRow("Shortfall Transparency", FActTransparency);
    }
  }
  standardTab->addLayout(both);
  standardTab->addStretch(1);
  FTabs->addTab(FTabStandard, "Standard Accounts");

  // "Accounts and Tax Brackets"
  FTabAccounts = new QWidget;
  auto* accountsTab = new QVBoxLayout(FTabAccounts);
  accountsTab->addWidget(new QLabel("The color arrays below will be used in charts for 'Other Accounts' and tax brackets."));
  auto* pairGroup = new QGroupBox;
  pairGroup->setObjectName("lcgAccountPairs");
  FPairGroup = pairGroup;
  auto* pairLayout = new QVBoxLayout(pairGroup);
  auto* pairForm = new QFormLayout;
  FPairCount = NewSpin("spnPairCount", 1, 10);
  pairForm->addRow("Number of Color Arrays", FPairCount);
  FColorsPerArray = NewSpin("spnColorsPerArray", 1, 10);
  pairForm->addRow("Number of Colors in Each Array (including selected colors)", FColorsPerArray);
  pairLayout->addLayout(pairForm);
  FPairGrid = NewColorGrid("grdAccountPairs", {"#", "Color 1", "Color 2"});
  pairLayout->addWidget(FPairGrid, 1);
  accountsTab->addWidget(pairGroup, 1);
  FTabs->addTab(FTabAccounts, "Accounts and Tax Brackets");

  // "TSP & Life Cycle Funds"
  FTabTSP = new QWidget;
  auto* tspTab = new QHBoxLayout(FTabTSP);
  auto* funds = new QGroupBox("TSP Fund Colors");
  auto* fundsForm = new QFormLayout(funds);
  auto* lifeCycle = new QGroupBox("Life Cycle Fund Colors");
  auto* lifeForm = new QFormLayout(lifeCycle);
  static constexpr const char* fundCaptions[] = {"G Fund", "F Fund", "C Fund", "S Fund", "I Fund"};
  for (int i = 0; i < 17; ++i) {
    QString caption;
    if (i < 5) caption = fundCaptions[i];
    else if (i < 16) caption = QString("%1 Fund").arg(2020 + 5 * (i - 5));
    else caption = "Income Fund";
    FTSP[i] = NewColorBox(i < 5 ? fundsForm : lifeForm, QString("clrTSP%1").arg(i), caption);
  }
  tspTab->addWidget(funds);
  tspTab->addWidget(lifeCycle);
  FTabs->addTab(FTabTSP, "TSP & Life Cycle Funds");

  connect(FMethod, &QComboBox::currentIndexChanged, this, [this] {
    UpdateTabs();
    UpdateEnabling();
    Changed();
  });
  connect(FArrayTheme, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading) return;
    ShowArrayTheme(ChosenArrayTheme(), true);
    UpdateEnabling();
    Changed();
  });
  connect(FActTheme, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading) return;
    ShowActTheme(ChosenActTheme(), true);
    UpdateEnabling();
    Changed();
  });
  connect(FArrayCount, &QSpinBox::valueChanged, this, [this](int aCount) {
    if (FLoading || aCount == static_cast<int>(FArrayColors.size())) return;
    const TColorList& palette = ArrayThemePalette(raactDefault);
    while (static_cast<int>(FArrayColors.size()) < aCount) FArrayColors.push_back(palette[FArrayColors.size() % palette.size()]);
    FArrayColors.resize(static_cast<size_t>(aCount));
    FillArrayGrid();
    Changed();
  });
  connect(FPairCount, &QSpinBox::valueChanged, this, [this](int aCount) {
    if (FLoading || aCount == static_cast<int>(FPairs.size())) return;
    while (static_cast<int>(FPairs.size()) < aCount) FPairs.emplace_back(RGB(128, 128, 128), RGB(216, 216, 216));
    FPairs.resize(static_cast<size_t>(aCount));
    FillPairGrid();
    Changed();
  });
  for (QSpinBox* spin : {FColorsPerArray, FArrayTransparency, FActTransparency})
    connect(spin, &QSpinBox::valueChanged, this, [this] { Changed(); });
  connect(FUsesOffsets, &QCheckBox::toggled, this, [this] { Changed(); });
  for (kui::ColorBox* box : {FArrayIncomeNeed, FArrayGrouped, FArrayShortfall})
    connect(box, &kui::ColorBox::colorChanged, this, [this] { Changed(); });
  for (kui::ColorBox* box : FStandard) connect(box, &kui::ColorBox::colorChanged, this, [this] { Changed(); });
  for (kui::ColorBox* box : FTSP) connect(box, &kui::ColorBox::colorChanged, this, [this] { Changed(); });
  connect(FArrayGrid, &QTableWidget::cellDoubleClicked, this, [this](int aRow, int) {
    const QColor chosen = QColorDialog::getColor(kui::QColorOf(FArrayColors[aRow]), this);
    if (chosen.isValid()) SetArrayColor(aRow, kui::TColorOf(chosen));
  });
  connect(FPairGrid, &QTableWidget::cellDoubleClicked, this, [this](int aRow, int aColumn) {
    if (aColumn == 0) return;
    const auto& pair = FPairs[aRow];
    const QColor chosen = QColorDialog::getColor(kui::QColorOf(aColumn == 1 ? pair.first : pair.second), this);
    if (chosen.isValid()) SetAccountPairColor(aRow, aColumn, kui::TColorOf(chosen));
  });
  --FLoading;
}

const TSetupFormClass& TfrmPensionSeriesColors::Class() {
  static const TSetupFormClassOf<TfrmPensionSeriesColors> info("TfrmPensionSeriesColors");
  return info;
}

TGapChartConfig* TfrmPensionSeriesColors::Setup() const { return FSetup ? FSetup : GetGapChartConfig(); }

TRetireActColorMethod TfrmPensionSeriesColors::ChosenMethod() const {
  return FMethod->currentIndex() < 0 ? racmArray : static_cast<TRetireActColorMethod>(FMethod->Value().toInt());
}
TRetireActArrayColorTheme TfrmPensionSeriesColors::ChosenArrayTheme() const {
  return FArrayTheme->currentIndex() < 0 ? raactDefault
                                         : static_cast<TRetireActArrayColorTheme>(FArrayTheme->Value().toInt());
}
TRetireActColorTheme TfrmPensionSeriesColors::ChosenActTheme() const {
  return FActTheme->currentIndex() < 0 ? pctDefault : static_cast<TRetireActColorTheme>(FActTheme->Value().toInt());
}

bool TfrmPensionSeriesColors::TabShown(QWidget* aTab) const { return FTabs->isTabVisible(FTabs->indexOf(aTab)); }

void TfrmPensionSeriesColors::ShowArrayTheme(TRetireActArrayColorTheme aTheme, bool) {
  const TGapChartConfig* setup = Setup();
  if (!setup) return;
  ++FLoading;
  TGapChartConfig shown;
  CopySettings(*setup, shown);
  shown.SetColorMethod(racmArray);
  shown.SetColorArrayTheme(aTheme);
  FArrayColors.clear();
  TColorList colors;
  shown.AssignColorArray(colors);
  FArrayColors.assign(colors.begin(), colors.end());
  FillArrayGrid();
  FUsesOffsets->setChecked(aTheme == raactCustom && setup->ColorArrayUsesOffsets());
  FArrayIncomeNeed->SetColor(aTheme == raactCustom ? setup->StoredColor(gciIncomeNeed) : shown.IncomeNeed());
  FArrayGrouped->SetColor(shown.GroupedIncome());
  FArrayShortfall->SetColor(aTheme == raactCustom ? setup->StoredColor(gciShortfall) : shown.Shortfall());
  FArrayTransparency->setValue(setup->ShortfallTransparency());
  if (ChosenMethod() == racmArray)
    for (size_t i = 0; i < FTSP.size(); ++i) FTSP[i]->SetColor(shown.TSPColor(kTSPFunds[i]));
  --FLoading;
}

void TfrmPensionSeriesColors::ShowActTheme(TRetireActColorTheme aTheme, bool) {
  const TGapChartConfig* setup = Setup();
  if (!setup) return;
  ++FLoading;
  TGapChartConfig shown;
  CopySettings(*setup, shown);
  shown.SetColorMethod(racmPerAct);
  if (aTheme != pctCustom) shown.SetActColorTheme(aTheme);
  for (size_t i = 0; i < FStandard.size(); ++i)
    FStandard[i]->SetColor(aTheme == pctCustom ? setup->StoredColor(kStandardItems[i]) : shown.Color(kStandardItems[i]));
  FPairs.clear();
  for (const TAccountColorItem& item : shown.AccountColors()) FPairs.emplace_back(item.Color1, item.Color2);
  FillPairGrid();
  FColorsPerArray->setValue(shown.AccountColors().ColorsPerArray());
  FActTransparency->setValue(setup->ShortfallTransparency());
  if (ChosenMethod() == racmPerAct)
    for (size_t i = 0; i < FTSP.size(); ++i)
      FTSP[i]->SetColor(aTheme == pctCustom ? setup->StoredTSPColor(kTSPFunds[i]) : shown.TSPColor(kTSPFunds[i]));
  --FLoading;
}

void TfrmPensionSeriesColors::AssignArrayTheme(TRetireActArrayColorTheme aTheme) {
  const TGapChartConfig* setup = Setup();
  if (!setup || aTheme == raactCustom) return;
  TGapChartConfig theme;
  CopySettings(*setup, theme);
  theme.SetColorMethod(racmArray);
  theme.SetColorArrayTheme(aTheme);
  const TColorList& palette = ArrayThemePalette(aTheme);
  FArrayColors.assign(palette.begin(), palette.end());
  ++FLoading;
  FillArrayGrid();
  FArrayIncomeNeed->SetColor(theme.IncomeNeed());
  FArrayGrouped->SetColor(theme.GroupedIncome());
  FArrayShortfall->SetColor(theme.Shortfall());
  for (size_t i = 0; i < FTSP.size(); ++i) FTSP[i]->SetColor(theme.TSPColor(kTSPFunds[i]));
  --FLoading;
  Changed();
}

void TfrmPensionSeriesColors::AssignActTheme(TRetireActColorTheme aTheme) {
  const TGapChartConfig* setup = Setup();
  if (!setup || aTheme == pctCustom) return;
  TGapChartConfig theme;
  CopySettings(*setup, theme);
  theme.SetColorMethod(racmPerAct);
  theme.SetActColorTheme(aTheme);
  ++FLoading;
  for (size_t i = 0; i < FStandard.size(); ++i) FStandard[i]->SetColor(theme.Color(kStandardItems[i]));
  FPairs.clear();
  for (const TAccountColorItem& item : theme.AccountColors()) FPairs.emplace_back(item.Color1, item.Color2);
  FillPairGrid();
  FColorsPerArray->setValue(theme.AccountColors().ColorsPerArray());
  for (size_t i = 0; i < FTSP.size(); ++i) FTSP[i]->SetColor(theme.TSPColor(kTSPFunds[i]));
  --FLoading;
  Changed();
}

void TfrmPensionSeriesColors::SetArrayColor(int aRow, TColor aColor) {
  if (aRow < 0 || aRow >= static_cast<int>(FArrayColors.size())) return;
  FArrayColors[static_cast<size_t>(aRow)] = aColor;
  FillArrayGrid();
  Changed();
}

void TfrmPensionSeriesColors::SetAccountPairColor(int aRow, int aColumn, TColor aColor) {
  if (aRow < 0 || aRow >= static_cast<int>(FPairs.size()) || aColumn < 1 || aColumn > 2) return;
  (aColumn == 1 ? FPairs[static_cast<size_t>(aRow)].first : FPairs[static_cast<size_t>(aRow)].second) = aColor;
  FillPairGrid();
  Changed();
}

void TfrmPensionSeriesColors::FillArrayGrid() {
  ++FLoading;
  FArrayGrid->setRowCount(static_cast<int>(FArrayColors.size()));
  for (int r = 0; r < FArrayGrid->rowCount(); ++r) {
    FArrayGrid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    FArrayGrid->setItem(r, 1, SwatchItem(FArrayColors[static_cast<size_t>(r)]));
  }
  FArrayCount->setValue(std::clamp(static_cast<int>(FArrayColors.size()), FArrayCount->minimum(), FArrayCount->maximum()));
  --FLoading;
}

void TfrmPensionSeriesColors::FillPairGrid() {
  ++FLoading;
  FPairGrid->setRowCount(static_cast<int>(FPairs.size()));
  for (int r = 0; r < FPairGrid->rowCount(); ++r) {
    FPairGrid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
    FPairGrid->setItem(r, 1, SwatchItem(FPairs[static_cast<size_t>(r)].first));
    FPairGrid->setItem(r, 2, SwatchItem(FPairs[static_cast<size_t>(r)].second));
  }
  FPairCount->setValue(std::clamp(static_cast<int>(FPairs.size()), 1, 10));
  --FLoading;
}

void TfrmPensionSeriesColors::UpdateTabs() {
  const bool array = ChosenMethod() == racmArray;
  FTabs->setTabVisible(FTabs->indexOf(FTabArray), array);
  FTabs->setTabVisible(FTabs->indexOf(FTabStandard), !array);
  FTabs->setTabVisible(FTabs->indexOf(FTabAccounts), !array);
  FTabs->setTabVisible(FTabs->indexOf(FTabTSP), true);
  FArrayTheme->parentWidget()->setVisible(array);
  FActTheme->parentWidget()->setVisible(!array);
}

void TfrmPensionSeriesColors::UpdateEnabling() {
  const bool arrayCustom = ChosenArrayTheme() == raactCustom;
  for (QWidget* w : std::initializer_list<QWidget*>{FArrayAssign, FUsesOffsets, FArrayIncomeNeed, FArrayGrouped,
                                                    FArrayShortfall, FArrayGrid, FArrayCount})
    w->setEnabled(arrayCustom);
  const bool actCustom = ChosenActTheme() == pctCustom;
  for (kui::ColorBox* box : FStandard) box->setEnabled(actCustom);
  FSpouseGroup->setEnabled(actCustom);
  FPairGroup->setEnabled(actCustom);
  const bool tspCustom = ChosenMethod() == racmArray ? arrayCustom : actCustom;
  for (kui::ColorBox* box : FTSP) box->setEnabled(tspCustom);
}

void TfrmPensionSeriesColors::LoadSettings() {
  const TGapChartConfig* setup = Setup();
  if (!setup) return;
  ++FLoading;
  FMethod->SetValue(static_cast<int>(setup->ColorMethod()));
  FArrayTheme->SetValue(static_cast<int>(setup->ColorArrayTheme()));
  FActTheme->SetValue(static_cast<int>(setup->ActColorTheme()));
  ShowArrayTheme(setup->ColorArrayTheme(), false);
  ShowActTheme(setup->ActColorTheme(), false);
  UpdateTabs();
  UpdateEnabling();
  --FLoading;
}

void TfrmPensionSeriesColors::SaveSettings() {
  TGapChartConfig* setup = Setup();
  if (!setup) return;
  setup->SetColorMethod(ChosenMethod());
  if (ChosenMethod() == racmPerAct) {
    setup->SetShortfallTransparency(FActTransparency->value());
    const TRetireActColorTheme theme = ChosenActTheme();
    // Setting the theme rebuilds the account arrays; the grid's arrays are
    // put back after it.
    setup->SetActColorTheme(theme);
    if (theme == pctCustom) {
      for (size_t i = 0; i < FStandard.size(); ++i) setup->SetColor(kStandardItems[i], FStandard[i]->Color());
      setup->AccountColors().clear();
      for (const auto& [first, second] : FPairs) setup->AccountColors().Add(first, second);
      setup->AccountColors().SetColorsPerArray(FColorsPerArray->value());
      for (size_t i = 0; i < FTSP.size(); ++i) setup->SetTSPColor(kTSPFunds[i], FTSP[i]->Color());
    }
  } else {
    setup->SetColorArrayTheme(ChosenArrayTheme());
    setup->SetShortfallTransparency(FArrayTransparency->value());
    if (ChosenArrayTheme() == raactCustom) {
      setup->SetColor(gciShortfall, FArrayShortfall->Color());
      setup->SetColor(gciIncomeNeed, FArrayIncomeNeed->Color());
      setup->SetColor(gciGroupedIncome, FArrayGrouped->Color());
      setup->SetColorArrayUsesOffsets(FUsesOffsets->isChecked());
      setup->ColorArrayCustomColors().assign(FArrayColors.begin(), FArrayColors.end());
    }
  }
}

void TfrmPensionSeriesColors::Changed() {
  if (!FLoading) DoSetupDataChanged(TSetupChangedDataSet{scdPensionChartCfg});
}

}  // namespace kivu
