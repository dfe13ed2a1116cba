#include "calculators/college_funding/college_setup_page.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "calculators/college_funding/model/college_setup.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {
enum TColumn { colName, colVisible, colCost, colBuiltIn, colID, colCount };
// CollegeTypes.CollegeTypeName holds at most 30 characters.
constexpr int kMaxTypeName = 30;
}  // namespace

const TSetupFormClass& TfrmSetupColleges::Class() {
  static const TSetupFormClassOf<TfrmSetupColleges> c("TfrmSetupColleges");
  return c;
}

TfrmSetupColleges::TfrmSetupColleges(QWidget* aOwner) : TfrmSetupBase(aOwner) {
  setProperty("helpContext", 61800);
  auto* layout = new QVBoxLayout(this);
  FGrid = new QTableWidget(0, colCount);
  FGrid->setObjectName("grdTypes");
  FGrid->setHorizontalHeaderLabels({"Name", "Visible", "Annual Cost", "", ""});
  FGrid->setColumnHidden(colBuiltIn, true);
  FGrid->setColumnHidden(colID, true);
  FGrid->verticalHeader()->hide();
  FGrid->horizontalHeader()->setSectionResizeMode(colName, QHeaderView::Stretch);
  layout->addWidget(FGrid, 1);
  auto* append = new QPushButton("+");
  append->setObjectName("btnAppend");
  append->setToolTip("Append");
  connect(append, &QPushButton::clicked, this, [this] { AppendType(); });
  layout->addWidget(append, 0, Qt::AlignLeft);
  auto* years = new QFormLayout;
  FDefaultYear = new QLabel;
  FBaseYear = new kui::SpinEdit;
  FBaseYear->Properties().MinValue = 2000;
  FBaseYear->Properties().MaxValue = YearOf(Date());
  years->addRow("Base Year for Default Values", FDefaultYear);
  years->addRow("Base Year for User Data", FBaseYear);
  layout->addLayout(years);
  connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* aItem) {
    if (FLoading) return;
    if (aItem->column() == colName && aItem->text().size() > kMaxTypeName) {
      FLoading = true;
      aItem->setText(aItem->text().left(kMaxTypeName));
      FLoading = false;
    }
    DoSetupDataChanged(TSetupChangedDataSet{scdCollegeList});
  });
}

TCollegeSetup* TfrmSetupColleges::Setup() const { return FSetup ? FSetup : GetCollegeSetup(); }

void TfrmSetupColleges::AddRow(int aID, const QString& aName, bool aVisible, double aCost) {
  const bool builtIn = aID >= 1 && aID <= 100;
  const int row = FGrid->rowCount();
  FGrid->insertRow(row);
  auto* name = new QTableWidgetItem(aName);
  auto* visible = new QTableWidgetItem;
  visible->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
  visible->setCheckState(aVisible ? Qt::Checked : Qt::Unchecked);
  auto* cost = new QTableWidgetItem(QString::fromStdString(FormatFloat("$,0;($,0)", aCost)));
  cost->setData(Qt::UserRole, aCost);
  if (builtIn) {
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    cost->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  FGrid->setItem(row, colName, name);
  FGrid->setItem(row, colVisible, visible);
  FGrid->setItem(row, colCost, cost);
  FGrid->setItem(row, colBuiltIn, new QTableWidgetItem(builtIn ? "T" : "F"));
  FGrid->setItem(row, colID, new QTableWidgetItem(QString::number(aID)));
}

void TfrmSetupColleges::LoadSettings() {
  TCollegeSetup* setup = Setup();
  if (!setup) return;
  FLoading = true;
  FBaseYear->SetValue(setup->CustomBaseYear());
  FDefaultYear->setText(QString::number(setup->DefaultBaseYear()));
  FGrid->setRowCount(0);
  for (const TCollegeType& type : setup->CollegeTypes())
    AddRow(type.ID(), QString::fromStdString(type.Name()), type.Visible(), type.AnnualCost().ToDouble());
  FLoading = false;
}

void TfrmSetupColleges::AppendType() {
  FLoading = true;
  AddRow(-1, "College", true, 10000);
  FLoading = false;
  DoSetupDataChanged(TSetupChangedDataSet{scdCollegeList});
}

void TfrmSetupColleges::SaveSettings() {
  TCollegeSetup* setup = Setup();
  if (!setup) return;
  if (FBaseYear->Value()) setup->SetCustomBaseYear(static_cast<int>(*FBaseYear->Value()));
  // The list is rebuilt in grid order; the IDs this run stored stay known,
  // so a row removed here is deleted from the table on saving.
  TCollegeTypes& types = setup->CollegeTypes();
  types.Clear();
  for (int row = 0; row < FGrid->rowCount(); ++row) {
    const int id = FGrid->item(row, colID)->text().toInt();
    QTableWidgetItem* cost = FGrid->item(row, colCost);
    double amount = cost->data(Qt::UserRole).toDouble();
    bool ok = false;
    const double typed = QString(cost->text()).remove('$').remove(',').toDouble(&ok);
    if (ok && std::isfinite(typed) && typed >= 0 && typed <= 9999999) amount = typed;
    types.Add(id, FGrid->item(row, colName)->text().left(kMaxTypeName).toStdString(), Currency(amount),
              FGrid->item(row, colVisible)->checkState() == Qt::Checked);
  }
}

}  // namespace kivu
