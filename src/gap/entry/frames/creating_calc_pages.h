#pragma once
// The small borderless window shown while every result page is created
// before printing.
#include "ui/framework/base_form.h"

class QLabel;

namespace kivu {

class TfrmCreatingCalcPages : public TKIVUBaseForm {
  Q_OBJECT
public:
  explicit TfrmCreatingCalcPages(QWidget* aOwner = nullptr);
  QString Caption() const;
  QString Msg() const;
  // Replaces the sub caption and fits the window to it.
  void SetMsg(const QString& aValue);

private:
  QLabel* FCaption;
  QLabel* FSubCaption;
};

}  // namespace kivu
