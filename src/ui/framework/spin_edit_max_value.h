#pragma once
// A numeric spin editor with optional limits and a drop-down button beside it.
#include <QDoubleSpinBox>
#include <QToolButton>
#include <QVariant>
#include <functional>
#include <string>

namespace kivu::kui {

class TSpinEditMaxValue : public QWidget {
  Q_OBJECT
public:
  explicit TSpinEditMaxValue(QWidget* aOwner = nullptr);

  QVariant Value() const { return FSpin->value(); }
  void SetValue(const QVariant& aValue) { FSpin->setValue(aValue.toDouble()); }
  double MinValue() const { return FMin; }
  void SetMinValue(double aValue);
  double MaxValue() const { return FMax; }
  void SetMaxValue(double aValue);
  bool MinValueAssigned() const { return FMinAssigned; }
  void SetMinValueAssigned(bool aValue);
  bool MaxValueAssigned() const { return FMaxAssigned; }
  void SetMaxValueAssigned(bool aValue);
  // Decimal places of the shown value.
  void SetDecimals(int aDecimals) { FSpin->setDecimals(aDecimals); }
  // A number picture ("0.00%", ",0"); empty shows the plain number.
  const std::string& DisplayFormat() const;
  void SetDisplayFormat(const std::string& aPicture);
  int ButtonWidth() const { return FButton->width(); }
  QString Text() const { return FSpin->text(); }

  QDoubleSpinBox* SpinEdit() const { return FSpin; }
  QToolButton* DropDownButton() const { return FButton; }

  std::function<void(TSpinEditMaxValue*)> OnChange;
  std::function<void(TSpinEditMaxValue*)> OnExit;
  std::function<void(TSpinEditMaxValue*)> OnDropDownMenu;
  // A key pressed in the editor; setting the key to 0 keeps it from the editor.
  std::function<void(TSpinEditMaxValue*, int& aKey, Qt::KeyboardModifiers aShift)> OnKeyDown;

protected:
  void resizeEvent(QResizeEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
  void ApplyLimits();
  QDoubleSpinBox* FSpin;
  QToolButton* FButton;
  double FMin = 0;
  double FMax = 0;
  bool FMinAssigned = false;
  bool FMaxAssigned = false;
};

}  // namespace kivu::kui
