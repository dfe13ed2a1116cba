// The overview page's final-average-salary cell: the value, or with the
// manual method an editor, and the button that opens the method window.
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>

#include "datamodules/master_dm.h"
#include "gap/results/pages/db_fas_method_dialog.h"
#include "gap/results/pages/pension_overview.h"
#include "gap_core/results/overview_values.h"
#include "pension/db_account.h"
#include "pension/retire_person/retire_person.h"
#include "shared/money_routines.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"

namespace kivu {

void TfrmPensionOverview::BuildFASCell(QWidget* aParent) {
  FFASCell = new QWidget(aParent);
  FFASCell->setObjectName("lliDBFAS");
  auto* cell = new QHBoxLayout(FFASCell);
  cell->setContentsMargins(0, 0, 0, 0);
  FFASValue = new QLabel(FFASCell);
  FFASValue->setObjectName("lblDBFASValue");
  cell->addWidget(FFASValue, 1, Qt::AlignRight);
  FFASManual = new kui::CurrencyEdit(FFASCell);
  FFASManual->setObjectName("curFASManual");
  ConfigureFASEditor(*FFASManual, "$,0;($,0)");
  cell->addWidget(FFASManual, 1);
  FFASMethodButton = new QToolButton(FFASCell);
  FFASMethodButton->setObjectName("btnSelectFASMethod");
  FFASMethodButton->setFocusPolicy(Qt::NoFocus);
  QPixmap arrow;
  kui::LoadPNGResource(arrow, "BUTTON_DOWN_ARROW");
  if (!arrow.isNull()) FFASMethodButton->setIcon(arrow);
  const int side = FFASManual->sizeHint().height();
  FFASMethodButton->setFixedSize(side, side);
  cell->addWidget(FFASMethodButton);
  connect(FFASManual, &kui::ValueEdit::exited, this, &TfrmPensionOverview::FASManualExit);
  connect(FFASMethodButton, &QToolButton::clicked, this, [this] { SelectFASMethod(FFASMethodButton); });
  FFASCell->hide();
}

void TfrmPensionOverview::AddFASLine(TDBAccount& aAct, const std::string& aCaption) {
  QWidget* parent = FDBLinesLayout->parentWidget();
  const int r = static_cast<int>(FDBLines.size());
  auto* caption = new QLabel(QString::fromStdString(aCaption), parent);
  // The line's value label stays empty: the cell beside it shows the value.
  auto* value = new QLabel(parent);
  value->hide();
  FDBLinesLayout->addWidget(caption, r, 0);
  FDBLinesLayout->addWidget(FFASCell, r, 1);
  FDBLines.emplace_back(caption, value);
  const bool manual = aAct.FASMethod() == fasmManual;
  FFASValue->setVisible(!manual);
  FFASManual->setVisible(manual);
  if (manual)
    FFASManual->SetValue(aAct.FASManual());
  else
    FFASValue->setText(QString::fromStdString(OverviewMoney(aAct.FAS())));
  value->setText(manual ? FFASManual->text() : FFASValue->text());
  FFASCell->show();
}

void TfrmPensionOverview::SetPersonRow(TClientSpouse aCS, kui::FieldDataSet* aRow) {
  FPersonRows[aCS == csSpouse ? 1 : 0] = aRow;
}

kui::FieldDataSet* TfrmPensionOverview::PersonRow() {
  const int i = WorkingWith() == csSpouse ? 1 : 0;
  if (FPersonRows[i]) return FPersonRows[i];
  if (!FOwnPersonRows[i] && MasterDMCreated())
    FOwnPersonRows[i] = std::make_unique<kui::DBFieldDataSet>(GetMasterDM().GetCSDataset(WorkingWith()));
  return FOwnPersonRows[i].get();
}

TfrmDBFASMethod* TfrmPensionOverview::FASMethodDialog() const { return FFASDialog.data(); }

void TfrmPensionOverview::FASManualExit() {
  auto* person = dynamic_cast<TRetirePerson*>(GetWorkingPerson());
  TPensionAccount* pension = person ? person->Pension() : nullptr;
  TDBAccount* act = person ? person->DBAct() : nullptr;
  if (!act || !pension || pension->PlanType() != 1 || !FFASManual->Value()) return;
  const Currency value(RoundToDecimals(FFASManual->Value()->ToDouble(), 4));
  if (kui::FieldDataSet* row = PersonRow()) kui::WriteIfDiffers(*row, "DBFASValue", value.ToDouble());
  act->SetFASManual(value);
  FDataChanged = true;
  DoCalcValueChanged(pcvaAssignFromEditors, {}, "");
}

void TfrmPensionOverview::SelectFASMethod(QWidget* aControl) {
  auto* person = dynamic_cast<TRetirePerson*>(GetWorkingPerson());
  TDBAccount* act = person ? person->DBAct() : nullptr;
  if (!act) return;
  if (FFASDialog) FFASDialog->close();
  auto* dialog = new TfrmDBFASMethod(this, *act);
  FFASDialog = dialog;
  dialog->OnClosed = [this](TfrmDBFASMethod& aDialog) { FASMethodClosed(aDialog); };
  dialog->ShowUnder(aControl);
}

void TfrmPensionOverview::FASMethodClosed(TfrmDBFASMethod& aDialog) {
  if (!aDialog.DataChanged()) return;
  TDBAccount& act = aDialog.DBAct();
  if (kui::FieldDataSet* row = PersonRow()) {
    kui::WriteIfDiffers(*row, "DBFASMethod", static_cast<int>(act.FASMethod()));
    if (act.FASMethod() == fasmManual) kui::WriteIfDiffers(*row, "DBFASValue", act.FASManual().ToDouble());
  }
  FDataChanged = true;
  DoCalcValueChanged(pcvaAssignFromEditors, {}, "");
}

}  // namespace kivu
