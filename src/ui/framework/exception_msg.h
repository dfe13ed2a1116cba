#pragma once
// The dialog that tells the user about an error the program caught.
#include <QLabel>
#include <QPushButton>

#include "ui/framework/base_form.h"

namespace kivu::kui {

class TfrmKIVUExceptMsg : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmKIVUExceptMsg(QWidget* aOwner = nullptr);
  void AfterCreate() override;

  QString ExceptionMsg() const { return FMessage->text(); }
  void SetExceptionMsg(const QString& aText) { FMessage->setText(aText); }
  QLabel* Picture() const { return FPicture; }
  QPushButton* OkayButton() const { return FOkay; }

private:
  QLabel* FPicture;
  QLabel* FMessage;
  QPushButton* FOkay;
};

// Shows the message under the caption modally and frees the dialog.
void ShowExceptionMsg(const QString& aCaption, const QString& aMessage);

}  // namespace kivu::kui
