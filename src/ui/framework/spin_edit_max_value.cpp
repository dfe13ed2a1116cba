#include "ui/framework/spin_edit_max_value.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

#include "shared/rtl/format.h"

namespace kivu::kui {
namespace {

// Shows the value in the picture and reads entries back through it.
class PictureSpinBox : public QDoubleSpinBox {
public:
  using QDoubleSpinBox::QDoubleSpinBox;
  std::string Picture;

  QString textFromValue(double aValue) const override {
    return Picture.empty() ? QDoubleSpinBox::textFromValue(aValue) : QString::fromStdString(FormatFloat(Picture, aValue));
  }
  double valueFromText(const QString& aText) const override {
    if (Picture.empty()) return QDoubleSpinBox::valueFromText(aText);
    QString number;
    bool negative = false;
    for (QChar c : aText) {
      if (c == '(' || c == '-') negative = true;
      if (c.isDigit() || c == '.') number += c;
    }
    const double value = number.toDouble();
    return negative ? -value : value;
  }
  void ShowAgain() { lineEdit()->setText(textFromValue(value())); }
  QValidator::State validate(QString& aText, int& aPos) const override {
    return Picture.empty() ? QDoubleSpinBox::validate(aText, aPos) : QValidator::Acceptable;
  }
};

PictureSpinBox* Pictured(QDoubleSpinBox* aSpin) { return static_cast<PictureSpinBox*>(aSpin); }

}  // namespace

TSpinEditMaxValue::TSpinEditMaxValue(QWidget* aOwner) : QWidget(aOwner) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  FSpin = new PictureSpinBox(this);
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

const std::string& TSpinEditMaxValue::DisplayFormat() const { return Pictured(FSpin)->Picture; }

void TSpinEditMaxValue::SetDisplayFormat(const std::string& aPicture) {
  Pictured(FSpin)->Picture = aPicture;
  Pictured(FSpin)->ShowAgain();
}

void TSpinEditMaxValue::resizeEvent(QResizeEvent* aEvent) {
  QWidget::resizeEvent(aEvent);
  FButton->setFixedWidth(height());  // kept square
}

bool TSpinEditMaxValue::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aWatched == FSpin && aEvent->type() == QEvent::FocusOut && OnExit) OnExit(this);
  if (aWatched == FSpin && aEvent->type() == QEvent::KeyPress && OnKeyDown) {
    auto* key = static_cast<QKeyEvent*>(aEvent);
    int code = key->key();
    OnKeyDown(this, code, key->modifiers());
    if (code == 0) return true;  // the handler took the key
  }
  return QWidget::eventFilter(aWatched, aEvent);
}

}  // namespace kivu::kui
