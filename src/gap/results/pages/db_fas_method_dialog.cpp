#include "gap/results/pages/db_fas_method_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "gap_core/results/db_fas_method_choice.h"
#include "gap_core/results/overview_values.h"
#include "pension/db_account.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/popup_window.h"

namespace kivu {

namespace {

constexpr int kValueIndent = 30;
constexpr double kMaxFAS = 9999999;

QPushButton* AddButton(QDialogButtonBox& aBox, const char* aCaption, const char* aName, const char* aImage,
                       QDialogButtonBox::ButtonRole aRole) {
  QPushButton* button = aBox.addButton(QString::fromUtf8(aCaption), aRole);
  button->setObjectName(aName);
  QPixmap image;
  kui::LoadPNGResource(image, aImage);
  if (!image.isNull()) button->setIcon(image);
  return button;
}

}  // namespace

void ConfigureFASEditor(kui::CurrencyEdit& aEdit, const char* aDisplayFormat) {
  aEdit.Properties().DisplayFormat = aDisplayFormat;
  aEdit.Properties().MinValue = Currency();
  aEdit.Properties().MaxValue = Currency(kMaxFAS);
  aEdit.SetNullable(false);
}

TfrmDBFASMethod::TfrmDBFASMethod(QWidget* aOwner, TDBAccount& aDBAct)
    : TKIVUBaseForm(aOwner, Qt::Tool), FDBAct(aDBAct) {
  setObjectName("frmDBFASMethod");
  setAttribute(Qt::WA_DeleteOnClose, false);  // freed through the close action, once
  SetCloseActionDefault(caFree);
  const QString caption = QString::fromStdString(FASMethodCaption(aDBAct));
  setWindowTitle(caption);

  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(caption, this);
  group->setObjectName("lgMethod");
  auto* grid = new QGridLayout(group);
  auto* description = new QLabel(QString::fromStdString(FASMethodDescription(aDBAct)), group);
  description->setObjectName("lblDescription");
  description->setWordWrap(true);
  grid->addWidget(description, 0, 0, 1, 2);
  grid->setColumnMinimumWidth(0, kValueIndent);

  auto* methods = new QButtonGroup(this);
  const auto addChoice = [&](QRadioButton*& aButton, const char* aCaption, const char* aName, int aRow,
                             QWidget* aValue) {
    aButton = new QRadioButton(QString::fromUtf8(aCaption), group);
    aButton->setObjectName(aName);
    methods->addButton(aButton);
    grid->addWidget(aButton, aRow, 0, 1, 2);
    grid->addWidget(aValue, aRow + 1, 1);
    connect(aButton, &QRadioButton::toggled, this, [this] { UpdateEnabled(); });
  };
  FSimpleValue = new QLabel(QString::fromStdString(OverviewMoney(aDBAct.FASSimple())), group);
  FSimpleValue->setObjectName("lblSimpleValue");
  FExactValue = new QLabel(QString::fromStdString(OverviewMoney(aDBAct.FASExact())), group);
  FExactValue->setObjectName("lblExactValue");
  FManualValue = new kui::CurrencyEdit(group);
  FManualValue->setObjectName("curManualValue");
  ConfigureFASEditor(*FManualValue, "$,0");
  FManualValue->SetValue(aDBAct.FASManual());
  addChoice(FSimple, "&Rounding Calculation Method", "rbSimple", 1, FSimpleValue);
  addChoice(FExact, "&Exact Calculation Method", "rbExact", 3, FExactValue);
  addChoice(FManual, "&Manual Method", "rbManual", 5, FManualValue);
  layout->addWidget(group);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = AddButton(*buttons, "&OK", "btnOK", "CHECK_24", QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  AddButton(*buttons, "&Cancel", "btnCancel", "CANCEL_24", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmDBFASMethod::OkClick);
  connect(buttons, &QDialogButtonBox::rejected, this, &TfrmDBFASMethod::CancelClick);
  layout->addWidget(buttons);

  MethodButton(FASMethodShown(aDBAct))->setChecked(true);
  UpdateEnabled();
}

TfrmDBFASMethod::~TfrmDBFASMethod() = default;

QRadioButton* TfrmDBFASMethod::MethodButton(TDBFASMethod aMethod) const {
  switch (aMethod) {
    case fasmSimple: return FSimple;
    case fasmManual: return FManual;
    default: return FExact;
  }
}

TDBFASMethod TfrmDBFASMethod::CheckedMethod() const {
  if (FSimple->isChecked()) return fasmSimple;
  if (FManual->isChecked()) return fasmManual;
  return fasmExact;
}

void TfrmDBFASMethod::UpdateEnabled() {
  FSimpleValue->setEnabled(FSimple->isChecked());
  FExactValue->setEnabled(FExact->isChecked());
  FManualValue->setEnabled(FManual->isChecked());
}

void TfrmDBFASMethod::ShowUnder(QWidget* aControl) {
  adjustSize();
  if (aControl) {
    const QRect control(aControl->mapToGlobal(QPoint(0, 0)), aControl->size());
    const QScreen* screen = aControl->screen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(control.topLeft(), size());
    move(kui::PlaceUnder(control, frameGeometry().size(), desktop));
  }
  show();
  raise();
  activateWindow();
}

void TfrmDBFASMethod::OkClick() {
  FManualValue->PostEditValue();
  FDataChanged = ApplyFASMethodChoice(FDBAct, CheckedMethod(), FManualValue->Value().value_or(FDBAct.FASManual()));
  SetModalResult(mrOk);
  close();
}

void TfrmDBFASMethod::CancelClick() {
  FDataChanged = false;
  SetModalResult(mrCancel);
  close();
}

bool TfrmDBFASMethod::event(QEvent* aEvent) {
  // Clicking elsewhere ends the choice as if it had been cancelled.
  if (aEvent->type() == QEvent::WindowDeactivate && isVisible() && ModalResult() == mrNone) close();
  return TKIVUBaseForm::event(aEvent);
}

void TfrmDBFASMethod::keyPressEvent(QKeyEvent* aEvent) {
  if (aEvent->key() == Qt::Key_Escape) {
    close();
    return;
  }
  TKIVUBaseForm::keyPressEvent(aEvent);
}

void TfrmDBFASMethod::DoClose(TCloseAction& aAction) {
  aAction = caFree;
  if (FClosedReported) return;
  FClosedReported = true;
  if (OnClosed) OnClosed(*this);
}

}  // namespace kivu
