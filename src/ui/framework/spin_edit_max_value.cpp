#include "ui/framework/spin_edit_max_value.h"

#include <QEvent>
#include <QHBoxLayout>
#include <limits>

namespace kivu::kui {

TSpinEditMaxValue::TSpinEditMaxValue(QWidget* aOwner) : QWidget(aOwner) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  FSpin = new QDoubleSpinBox(this);
  FSpin->setFrame(false);
  FSpin->setKeyboardTracking(true);
  FButton = new QToolButton(this);
  FButton->setArrowType(Qt::DownArrow);
  FButton->setAutoRaise(true);
  FButton->setFocusPolicy(Qt::NoFocus);
  row->addWidget(FSpin, 1);
  row->addWidget(FButton);
  ApplyLimits();
  FSpin->installEventFilter(this);
  connect(FSpin, &QDoubleSpinBox::valueChanged, this, [this] { if (OnChange) OnChange(this); });
  connect(FButton, &QToolButton::clicked, this, [this] { if (OnDropDownMenu) OnDropDownMenu(this); });
}

void TSpinEditMaxValue::ApplyLimits() {
  const double lowest = std::numeric_limits<double>::lowest();
  const double highest = std::numeric_limits<double>::max();
  FSpin->setRange(FMinAssigned ? FMin : lowest, FMaxAssigned ? FMax : highest);
}

void TSpinEditMaxValue::SetMinValue(double aValue) { FMin = aValue; ApplyLimits(); }
void TSpinEditMaxValue::SetMaxValue(double aValue) { FMax = aValue; ApplyLimits(); }
void TSpinEditMaxValue::SetMinValueAssigned(bool aValue) { FMinAssigned = aValue; ApplyLimits(); }
void TSpinEditMaxValue::SetMaxValueAssigned(bool aValue) { FMaxAssigned = aValue; ApplyLimits(); }

void TSpinEditMaxValue::resizeEvent(QResizeEvent* aEvent) {
  QWidget::resizeEvent(aEvent);
  FButton->setFixedWidth(height());  // kept square
}

bool TSpinEditMaxValue::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FSpin && aEvent->type() == QEvent::FocusOut && OnExit) OnExit(this);
  return QWidget::eventFilter(aWatched, aEvent);
}

}  // namespace kivu::kui
