#include "shell/main/lose_config_data.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivu {

TfrmLoseConfigData::TfrmLoseConfigData(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmLoseConfigData");
  setWindowTitle("Lose Configuration Data");
  auto* layout = new QVBoxLayout(this);
  auto* question = new QLabel(
      "Do you wish to lose (reset) the configuration data? (If reset, default values will be assigned).'", this);
  question->setWordWrap(true);
  layout->addWidget(question);
  auto* row = new QHBoxLayout();
  auto* caption = new QLabel("Type \"YES\" to lose configuration data", this);
  edtConfirm = new QLineEdit(this);
  edtConfirm->setObjectName("edtConfirm");
  edtConfirm->setMaxLength(3);
  caption->setBuddy(edtConfirm);
  row->addWidget(caption);
  row->addWidget(edtConfirm);
  layout->addLayout(row);
  auto* note = new QLabel("Note:", this);
  QFont bold = note->font();
  bold.setBold(true);
  note->setFont(bold);
  layout->addWidget(note);
  auto* noteText = new QLabel(
      "Holding down the left 'Shift' key and left 'Ctrl' key when the program starts causes this message to be "
      "displayed.",
      this);
  noteText->setWordWrap(true);
  layout->addWidget(noteText);
  auto* buttons = new QHBoxLayout();
  btnLose = new QPushButton("&Lose Config Data", this);
  btnLose->setObjectName("btnLose");
  btnKeep = new QPushButton("Do &Not Lose Data", this);
  btnKeep->setObjectName("btnKeep");
  btnKeep->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(btnLose);
  buttons->addWidget(btnKeep);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(edtConfirm, &QLineEdit::textChanged, this, [this](const QString& aText) {
    // Typed letters a-z become capitals; the caret stays where it was.
    QString upper = aText;
    for (QChar& c : upper)
      if (c >= 'a' && c <= 'z') c = QChar(c.unicode() - 'a' + 'A');
    if (upper != aText) {
      const int caret = edtConfirm->cursorPosition();
      edtConfirm->setText(upper);
      edtConfirm->setCursorPosition(caret);
    }
    CheckConfirmation();
  });
  edtConfirm->installEventFilter(this);
  connect(btnLose, &QPushButton::clicked, this, [this] {
    FLoseData = true;
    SetModalResult(mrOk);
  });
  connect(btnKeep, &QPushButton::clicked, this, [this] {
    SetModalResult(mrCancel);
  });
  CheckConfirmation();
}

void TfrmLoseConfigData::CheckConfirmation() {
  btnLose->setEnabled(edtConfirm->text().compare("YES", Qt::CaseInsensitive) == 0);
}

bool TfrmLoseConfigData::eventFilter(QObject* aWatched, QEvent* aEvent) {
  // The check again once the key has reached the edit.
  if (aWatched == edtConfirm && aEvent->type() == QEvent::KeyPress)
    QMetaObject::invokeMethod(this, [this] { CheckConfirmation(); }, Qt::QueuedConnection);
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

bool AskLoseConfigData() {
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  if (!held.testFlag(Qt::ShiftModifier) || !held.testFlag(Qt::ControlModifier)) return false;
  TfrmLoseConfigData dialog(ApplicationMainWindow());
  dialog.ShowModal();
  return dialog.LoseData();
}

}  // namespace kivu
