#pragma once
// A confirmation message box with a check box that stops it from being shown
// again.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "ui/framework/base_form.h"
#include "ui/framework/dialogs.h"

namespace kivu::kui {

class TfrmDontShowAgainDlg : public TKIVUBaseForm {
  Q_OBJECT
public:
  TfrmDontShowAgainDlg(const QString& aMessage, const QString& aCaption, MsgButtons aButtons,
                       QWidget* aOwner = nullptr);
  QLabel* MessageLabel() const { return FMessage; }
  QCheckBox* CheckBox() const { return FCheck; }
  // The buttons in the order shown, each ending the run with its result.
  const QList<QPushButton*>& Buttons() const { return FButtons; }

private:
  QLabel* FMessage;
  QCheckBox* FCheck;
  QList<QPushButton*> FButtons;
};

// Shows the box through ShowModalForm; aShowAgain is true when the box was
// left unchecked. Returns the modal result.
TModalResult MessageDlgDontShowAgain(const QString& aMessage, const QString& aCaption,
                                     bool& aShowAgain, MsgButtons aButtons);

}  // namespace kivu::kui
