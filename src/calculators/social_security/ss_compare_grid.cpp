#include "calculators/social_security/ss_compare_grid.h"

#include <QApplication>
#include <QVBoxLayout>

#include "calculators/social_security/model/ss_scenario_views.h"
#include "model/social_security/ss_input_data.h"
#include "model/social_security/ss_scenarios.h"
#include "ui/framework/wait_cursor.h"
#include "ui/grid/grid_band.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

TframeScenarioCompare::TframeScenarioCompare(QWidget* aOwner, TSocialSecurityData* aData)
    : QWidget(aOwner), FData(aData) {
  setObjectName("frameScenarioCompare");
  FLayout = new QVBoxLayout(this);
  FLayout->setContentsMargins(0, 0, 0, 0);
  CopyCompareSettings();
  CreateGrid();
}

TframeScenarioCompare::~TframeScenarioCompare() = default;

void TframeScenarioCompare::CopyCompareSettings() {
  const TSocialSecurityCompareConfig& from = SocialSecuritySetup().Compare();
  FCompareSettings.SetGridMode(from.GridMode());
  FCompareSettings.SetClientSpouseAges(from.ClientSpouseAges());
  FCompareSettings.SetClientSpouseIncome(from.ClientSpouseIncome());
  FCompareSettings.SetTotalIncome(from.TotalIncome());
  FCompareSettings.SetAccumIncome(from.AccumIncome());
}

void TframeScenarioCompare::CreateGrid() {
  FBands.clear();
  delete FGrid;  // before the model it shows
  FModel.reset();
  FGrid = new kui::GridView(this);
  FGrid->setObjectName("grdCompareScenarios");
  FYearBand = FGrid->rootBand().addBand("Year");
  FAgesBand = FGrid->rootBand().addBand("Ages");
  kui::GridColumn& date = FGrid->columns().add("clmDate", "");
  date.Kind = kui::CellKind::Date;
  date.Width = 60;
  date.DisplayFormat = FCompareSettings.GridMode() == gmMonthly ? "mmm yyyy" : "yyyy";
  FYearBand->addColumn(date);
  for (const char* name : {"clmClientAge", "clmSpouseAge"}) {
    kui::GridColumn& age = FGrid->columns().add(name, std::string(name) == "clmClientAge" ? "Client" : "Spouse");
    age.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    age.Width = 66;
    FAgesBand->addColumn(age);
  }
  FLayout->addWidget(FGrid);
}

int TframeScenarioCompare::BandColumn(int aBand, int aItem) const {
  return FBands.at(static_cast<std::size_t>(aBand)).FirstColumn + aItem;
}

void TframeScenarioCompare::UpdateControls(const TSSScenarios& aScenarios) {
  kui::WaitCursor wait;
  ++FRebuilds;
  CopyCompareSettings();
  const TSSCompareTable table =
      BuildCompareTable(aScenarios, FCompareSettings.GridMode() == gmMonthly ? 1 : 0, *FData);
  CreateGrid();
  for (const TSSCompareBand& b : table.Bands) {
    TScenarioBand band;
    band.ID = b.ID;
    band.Band = FGrid->rootBand().addBand(QString::fromStdString(b.Caption));
    band.FirstColumn = FGrid->columns().count();
    const QString captions[4] = {QString::fromStdString(b.ClientCaption), QString::fromStdString(b.SpouseCaption),
                                 "Total", "Accumulated"};
    for (int i = 0; i < 4; ++i) {
      kui::GridColumn& c = FGrid->columns().add(QString("clmBand%1_%2").arg(FBands.size()).arg(i), captions[i]);
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = "$,0;($,0)";
      c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
      c.Width = 65;
      band.Band->addColumn(c);
    }
    FBands.push_back(band);
  }
  for (int c = 0; c < FGrid->columns().count(); ++c) {
    FGrid->columns()[c].Sortable = false;
    FGrid->columns()[c].Filterable = false;
  }
  FModel = kui::GridModel::unbound(FGrid->columns());
  FGrid->setGridModel(FModel.get());
  FGrid->setColumnSorting(false);
  FGrid->setColumnFiltering(false);
  FGrid->setGroupByBoxVisible(false);
  FGrid->setEditing(false);
  FGrid->setNavigatorButtons(false, false);
  FModel->beginUpdate();
  for (const TSSCompareRow& row : table.Rows) {
    std::vector<Variant> values(static_cast<std::size_t>(FGrid->columns().count()));
    if (row.Date != 0) {
      values[kDateColumn] = Variant::FromDate(row.Date);
      values[kClientAgeColumn] = row.ClientAge;
      if (!row.SpouseAge.empty()) values[kSpouseAgeColumn] = row.SpouseAge;
    }
    for (std::size_t b = 0; b < row.Bands.size(); ++b) {
      const TSSCompareValues& v = row.Bands[b];
      const std::size_t first = static_cast<std::size_t>(FBands[b].FirstColumn);
      if (v.Client) values[first] = *v.Client;
      if (v.Spouse) values[first + 1] = *v.Spouse;
      if (v.Total) values[first + 2] = *v.Total;
      if (v.Accum) values[first + 3] = *v.Accum;
    }
    FModel->appendRecord(std::move(values));
  }
  FModel->endUpdate();
  UpdateVisibleColumns();
}

void TframeScenarioCompare::UpdateVisibleColumns() {
  CopyCompareSettings();
  const bool spouse = FData->FIncludeSpouse;
  FAgesBand->setVisible(FCompareSettings.ClientSpouseAges());
  kui::GridColumns& c = FGrid->columns();
  if (spouse) {
    FAgesBand->setCaption("Ages");
    c[kClientAgeColumn].Caption = QString::fromStdString(FData->Client().FirstName());
    c[kSpouseAgeColumn].Caption = QString::fromStdString(FData->Spouse().FirstName());
  } else {
    FAgesBand->setCaption("");
    c[kClientAgeColumn].Caption = "Age";
  }
  FGrid->setColumnVisible(c[kSpouseAgeColumn], spouse);
  for (std::size_t b = 0; b < FBands.size(); ++b) {
    const int first = FBands[b].FirstColumn;
    const bool total = FCompareSettings.TotalIncome() && spouse;
    const bool accum = FCompareSettings.AccumIncome();
    const bool client = FCompareSettings.ClientSpouseIncome() || (!total && !accum);
    FGrid->setColumnVisible(c[first + 2], total);
    FGrid->setColumnVisible(c[first + 3], accum);
    FGrid->setColumnVisible(c[first], client);
    FGrid->setColumnVisible(c[first + 1], client && spouse);
  }
  FGrid->applyLayout();
}

void TframeScenarioCompare::CheckForSettingsChanged(const TSSScenarios& aScenarios) {
  const TSocialSecurityGridMode mode = FCompareSettings.GridMode();
  CopyCompareSettings();
  if (FCompareSettings.GridMode() != mode) UpdateControls(aScenarios);
}

}  // namespace kivu
