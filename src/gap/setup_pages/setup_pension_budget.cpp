#include "gap/setup_pages/setup_pension_budget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gap_core/settings/pension_budget_config.h"
#include "gap_core/settings/pension_config.h"
#include "gap/setup_pages/setup_page_rows.h"
#include "settings/config.h"
#include "shared/color_routines.h"
#include "ui/framework/color_box.h"

namespace kivu {

namespace {

QRadioButton* Radio(QGroupBox* aGroup, QButtonGroup* aButtons, const char* aCaption, int aID) {
  auto* r = new QRadioButton(QString::fromUtf8(aCaption), aGroup);
  aButtons->addButton(r, aID);
  aGroup->layout()->addWidget(r);
  return r;
}

}  // namespace

TfrmSetupPensionBudget::TfrmSetupPensionBudget(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  if (TConfig* config = GetConfig()) FSetting = config->Get<TPensionBudgetConfig>(TPensionBudgetConfig::SectionName);
  auto* base = new QVBoxLayout(this);
  QGroupBox* notes = NewSetupGroup("lgBudgetNotes", "Budget Notes");
  notes->layout()->addWidget(new QLabel(QStringLiteral("Display Notes Related to Budget Items"), notes));
  auto* noteButtons = new QButtonGroup(this);
  FNotes[bnvAlways] = Radio(notes, noteButtons, "Always Show", bnvAlways);
  FNotes[bnvWithContent] = Radio(notes, noteButtons, "Show when Notes Exist", bnvWithContent);
  FNotes[bnvNever] = Radio(notes, noteButtons, "Never Display", bnvNever);
  base->addWidget(notes);
  FReset = new QCheckBox(QStringLiteral("When Importing Budget Values, Reset Items \"Configuration\""), this);
  FReset->setObjectName(QStringLiteral("chkResetValuesOnImport"));
  base->addWidget(FReset);
  QGroupBox* after = NewSetupGroup("lgAfterExport", "After Exporting File After");
  auto* afterButtons = new QButtonGroup(this);
  FAfterExport[aeaOpenFile] = Radio(after, afterButtons, "Open File After Export", aeaOpenFile);
  FAfterExport[aeaOpenFolder] = Radio(after, afterButtons, "Open Folder", aeaOpenFolder);
  FAfterExport[aeaNone] = Radio(after, afterButtons, "No Action", aeaNone);
  base->addWidget(after);
  FIncludeNotes = new QCheckBox(QStringLiteral("Include \"Notes\" Column when Exporting"), this);
  FIncludeNotes->setObjectName(QStringLiteral("chkIncludeNotesColumn"));
  base->addWidget(FIncludeNotes);
  base->addStretch();
}

const TSetupFormClass& TfrmSetupPensionBudget::Class() {
  static const TSetupFormClassOf<TfrmSetupPensionBudget> c("TfrmSetupPensionBudget");
  return c;
}

void TfrmSetupPensionBudget::LoadSettings() {
  if (!FSetting) return;
  FReset->setChecked(FSetting->ResetValuesOnImport());
  FIncludeNotes->setChecked(FSetting->InlcudeNotesClmWhenExporting());
  FNotes[FSetting->DisplayNoteOption()]->setChecked(true);
  FAfterExport[FSetting->AfterExportAction()]->setChecked(true);
}

void TfrmSetupPensionBudget::SaveSettings() {
  if (!FSetting) return;
  FSetting->SetResetValuesOnImport(FReset->isChecked());
  FSetting->SetInlcudeNotesClmWhenExporting(FIncludeNotes->isChecked());
  for (int i = 0; i < 3; ++i) {
    if (FNotes[i]->isChecked()) FSetting->SetDisplayNoteOption(static_cast<TBudgetNoteVisible>(i));
    if (FAfterExport[i]->isChecked()) FSetting->SetAfterExportAction(static_cast<TAfterExportFileAction>(i));
  }
}

TfrmSetupPensionIncomeBudget::TfrmSetupPensionIncomeBudget(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  if (TConfig* config = GetConfig()) FSetting = config->Get<TPensionConfig>("PENSION_CONFIG");
  auto* base = new QVBoxLayout(this);
  QGroupBox* priorities = NewSetupGroup("lgDefaultPriorities", "Default Budget Priority Settings for New Data");
  FImportant = new QCheckBox(QStringLiteral("Include \"Important\" Budget Column"), priorities);
  FDiscretionary = new QCheckBox(QStringLiteral("Include \"Discretionary\" Budget Column"), priorities);
  priorities->layout()->addWidget(FImportant);
  priorities->layout()->addWidget(FDiscretionary);
  base->addWidget(priorities);
  QGroupBox* method = NewSetupGroup("lgEventMethod", "Default Method for Starting and/or Ending Custom Retirement Expenses");
  auto* methods = new QButtonGroup(this);
  FAge = Radio(method, methods, "Age", rbsemAge);
  FDate = Radio(method, methods, "Date", rbsemDate);
  base->addWidget(method);
  FRenameAll = new QCheckBox(QStringLiteral("All Budget Items Can be Renamed"), this);
  base->addWidget(FRenameAll);
  QGroupBox* colors = NewSetupGroup("lgChartColors", "Chart Colors");
  FUseDefault = new QCheckBox(QStringLiteral("Use Default Colors for Budget Items"), colors);
  colors->layout()->addWidget(FUseDefault);
  FColorCount = new QSpinBox(colors);
  FColorCount->setRange(1, 99);
  AddSetupRow(colors->layout(), "lciNumberOfColors", "Number of Colors", FColorCount);
  FColors = new QTableWidget(0, 2, colors);
  FColors->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Item Color")});
  FColors->verticalHeader()->hide();
  colors->layout()->addWidget(FColors);
  FAssignDefaults = new QPushButton(QStringLiteral("Assign Default Colors"), colors);
  colors->layout()->addWidget(FAssignDefaults);
  base->addWidget(colors, 1);

  connect(FUseDefault, &QCheckBox::clicked, this, [this] {
    if (!FLoading) UpdateColorControls();
  });
  connect(FColorCount, &QSpinBox::valueChanged, this, [this] {
    if (!FLoading) UpdateColorControls();
  });
  connect(FAssignDefaults, &QPushButton::clicked, this, [this] {
    std::vector<TColor> defaults;
    for (int i = 0; i < TRetireBudgetSetup::DefaultColorCount; ++i)
      defaults.push_back(TRetireBudgetSetup::GetDefaultColor(i));
    SetRows(defaults);
    FLoading = true;
    FColorCount->setValue(static_cast<int>(defaults.size()));
    FLoading = false;
    DoSetupDataChanged(TSetupChangedDataSet{scdRetireBudget});
  });
}

const TSetupFormClass& TfrmSetupPensionIncomeBudget::Class() {
  static const TSetupFormClassOf<TfrmSetupPensionIncomeBudget> c("TfrmSetupPensionIncomeBudget");
  return c;
}

std::vector<TColor> TfrmSetupPensionIncomeBudget::GridColors() const {
  std::vector<TColor> colors;
  for (int r = 0; r < FColors->rowCount(); ++r)
    if (auto* box = qobject_cast<kui::ColorBox*>(FColors->cellWidget(r, 1))) colors.push_back(box->Color());
  return colors;
}

void TfrmSetupPensionIncomeBudget::SetRows(const std::vector<TColor>& aColors) {
  FColors->setRowCount(static_cast<int>(aColors.size()));
  for (int r = 0; r < FColors->rowCount(); ++r) {
    auto* label = new QTableWidgetItem(QStringLiteral("Color #%1").arg(r + 1));
    label->setFlags(Qt::ItemIsEnabled);
    FColors->setItem(r, 0, label);
    auto* box = qobject_cast<kui::ColorBox*>(FColors->cellWidget(r, 1));
    if (!box) {
      box = new kui::ColorBox(FColors);
      FColors->setCellWidget(r, 1, box);
      connect(box, &kui::ColorBox::colorChanged, this, [this] {
        if (!FLoading) DoSetupDataChanged(TSetupChangedDataSet{scdRetireBudget});
      });
    }
    const bool was = FLoading;
    FLoading = true;
    box->SetColor(aColors[static_cast<size_t>(r)]);
    FLoading = was;
  }
}

void TfrmSetupPensionIncomeBudget::UpdateColorControls() {
  const bool custom = !FUseDefault->isChecked();
  FColorCount->setEnabled(custom);
  FColors->setEnabled(custom);
  FAssignDefaults->setEnabled(custom);
  const int wanted = FColorCount->value();
  if (wanted == FColors->rowCount()) return;
  std::vector<TColor> colors = GridColors();
  colors.resize(static_cast<size_t>(std::min<int>(wanted, static_cast<int>(colors.size()))));
  // Rows added take the palette's colour of their place.
  for (int i = static_cast<int>(colors.size()); i < wanted; ++i) colors.push_back(GetPaletteColor(FStoredColors, i));
  SetRows(colors);
}

void TfrmSetupPensionIncomeBudget::LoadSettings() {
  if (!FSetting) return;
  FLoading = true;
  const TRetireBudgetSetup& b = FSetting->Budget();
  FImportant->setChecked(b.IncludeImportantPriority());
  FDiscretionary->setChecked(b.IncludeDiscretionaryPriority());
  (b.EventMethod() == rbsemDate ? FDate : FAge)->setChecked(true);
  FRenameAll->setChecked(b.RenameAllBudgetItems());
  FUseDefault->setChecked(b.UseDefaultChartColors());
  FStoredColors = b.SeriesColorArray();
  if (FStoredColors.empty()) FStoredColors.push_back(TRetireBudgetSetup::GetDefaultColor(0));
  FColorCount->setValue(std::clamp(static_cast<int>(b.SeriesColors().size()), 1, 99));
  SetRows(b.SeriesColorArray());
  UpdateColorControls();
  FLoading = false;
}

void TfrmSetupPensionIncomeBudget::SaveSettings() {
  if (!FSetting) return;
  TRetireBudgetSetup& b = FSetting->Budget();
  b.SetIncludeImportantPriority(FImportant->isChecked());
  b.SetIncludeDiscretionaryPriority(FDiscretionary->isChecked());
  b.SetEventMethod(FDate->isChecked() ? rbsemDate : rbsemAge);
  b.SetRenameAllBudgetItems(FRenameAll->isChecked());
  b.SetUseDefaultChartColors(FUseDefault->isChecked());
  b.SetSeriesColors(GridColors());
}

void RegisterBudgetSetupForms() {
  if (!FindSetupFormClass(TfrmSetupPensionBudget::Class().ClassName())) RegisterSetupForm(TfrmSetupPensionBudget::Class());
  if (!FindSetupFormClass(TfrmSetupPensionIncomeBudget::Class().ClassName()))
    RegisterSetupForm(TfrmSetupPensionIncomeBudget::Class());
}

}  // namespace kivu
