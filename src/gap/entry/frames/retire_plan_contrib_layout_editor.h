#pragma once
// A contribution editor built into a layout group: the contribution method
// with its percent or dollar amount, a future change after some years, the
// yearly increase with its limit and maximum, and the percent of the
// maximum that goes to the pre-tax account. The base holds the values with
// a getter and a setter each and tells its owner of every change the user
// makes; while loading (nested) it tells nothing.
#include <QObject>
#include <functional>
#include <string>

#include "gap_core/input/plan_dc_values.h"

class QComboBox;

namespace kivu {

namespace kui {
class CurrencyEdit;
class LayoutGroup;
class LayoutItem;
class SpinEdit;
}  // namespace kui

class TRetirePersonBase;

class TBaseRetireActContribLayoutEditor : public QObject {
  Q_OBJECT
public:
  using TChangeCallback = std::function<void(TBaseRetireActContribLayoutEditor*)>;
  TBaseRetireActContribLayoutEditor(QObject* aOwner, TChangeCallback aOnChange);

  const TContribEditorValues& Values() const { return FValues; }
  void SetValues(const TContribEditorValues& aValues);

  int GetContribMethodID() const { return FValues.ContribMethod; }
  void SetContribMethodID(int aValue);
  double GetPercentContrib() const { return FValues.Percent; }
  void SetPercentContrib(double aValue);
  double GetDollarContrib() const { return FValues.Dollar; }
  void SetDollarContrib(double aValue);
  bool GetChangeContrib() const { return FValues.ChangeContrib; }
  void SetChangeContrib(bool aValue);
  double GetChangeContribYears() const { return FValues.ChangeYears; }
  void SetChangeContribYears(double aValue);
  int GetNewContribMethod() const { return FValues.NewMethod; }
  void SetNewContribMethod(int aValue);
  double GetNewContribDollar() const { return FValues.NewDollar; }
  void SetNewContribDollar(double aValue);
  double GetNewContribPercent() const { return FValues.NewPercent; }
  void SetNewContribPercent(double aValue);
  int GetIncMethod() const { return FValues.IncMethod; }
  void SetIncMethod(int aValue);
  // 0 the percent, 1 the dollar increase.
  double GetIncValue(int aKind) const { return aKind == 0 ? FValues.IncPercent : FValues.IncDollar; }
  void SetIncValue(int aKind, double aValue);
  double GetIncPercentage() const { return FValues.IncPercentage; }
  void SetIncPercentage(double aValue);
  int GetIncLimitMethod() const { return FValues.IncLimitMethod; }
  void SetIncLimitMethod(int aValue);
  int GetIncYears() const { return FValues.IncYears; }
  void SetIncYears(int aValue);
  double GetMaxIncDollar() const { return FValues.MaxIncDollar; }
  void SetMaxIncDollar(double aValue);
  double GetMaxIncPercent() const { return FValues.MaxIncPercent; }
  void SetMaxIncPercent(double aValue);
  bool GetHasMaxContrib() const { return FValues.HasMaxContrib; }
  void SetHasMaxContrib(bool aValue);
  double GetMaxContribDollar() const { return FValues.MaxDollar; }
  void SetMaxContribDollar(double aValue);
  double GetMaxContribPercent() const { return FValues.MaxPercent; }
  void SetMaxContribPercent(double aValue);
  int GetChangeEventType() const { return FValues.ChangeEventType; }
  void SetChangeEventType(int aValue);
  const std::string& GetChangeEvents() const { return FValues.ChangeEvents; }
  void SetChangeEvents(const std::string& aValue);
  double GetPercentOfMax() const { return FValues.PercentOfMax; }
  void SetPercentOfMax(double aValue);

  // Nested: the editor tells of changes again when every SetLoading(true)
  // has its SetLoading(false).
  void SetLoading(bool aLoading);
  bool Loading() const { return FLoading > 0; }
  // Whether the percent-of-maximum editor shows (with the maximum method).
  void SetShowPercentOfMax(bool aShow);
  bool ShowPercentOfMax() const { return FShowPercentOfMax; }
  // Refills the method lists; the maximum is offered only when allowed.
  virtual void UpdateContribMethods(bool aAllowMaximum = true);
  virtual void SkinChanged() {}

protected:
  // A value changed: the controls show it; the user's own changes are told.
  virtual void ValuesChanged() {}
  void UserChanged(const std::function<void(TContribEditorValues&)>& aChange);
  bool FAllowMaximum = true;

private:
  TContribEditorValues FValues;
  TChangeCallback FOnChange;
  int FLoading = 0;
  bool FShowPercentOfMax = false;
};

class TRetirePlanContribLayoutEditor : public TBaseRetireActContribLayoutEditor {
  Q_OBJECT
public:
  // aKind "PreTax" or "Roth".
  TRetirePlanContribLayoutEditor(QObject* aOwner, const std::string& aKind, kui::LayoutGroup* aParent,
                                 const std::string& aName, TChangeCallback aOnChange, TRetirePersonBase* aPerson);

  const std::string& Kind() const { return FKind; }
  kui::LayoutGroup* Group() const { return FGroup; }
  void UpdateContribMethods(bool aAllowMaximum = true) override;
  // The controls, for the page and tests.
  QComboBox* MethodList() const { return FMethod; }
  kui::SpinEdit* PercentEdit() const { return FPercent; }
  kui::CurrencyEdit* DollarEdit() const { return FDollar; }
  kui::LayoutItem* Item(const char* aShortName) const;

protected:
  void ValuesChanged() override;

private:
  void ShowValues();
  void UpdateVisibility();
  std::string FKind;
  std::string FName;
  TRetirePersonBase* FPerson;
  kui::LayoutGroup* FGroup = nullptr;
  QComboBox* FMethod = nullptr;
  kui::SpinEdit* FPercent = nullptr;
  kui::CurrencyEdit* FDollar = nullptr;
  kui::SpinEdit* FPercentOfMax = nullptr;
  kui::LayoutItem* FChange = nullptr;
  kui::SpinEdit* FChangeYears = nullptr;
  QComboBox* FNewMethod = nullptr;
  kui::SpinEdit* FNewPercent = nullptr;
  kui::CurrencyEdit* FNewDollar = nullptr;
  QComboBox* FIncMethod = nullptr;
  kui::SpinEdit* FIncPercent = nullptr;
  kui::CurrencyEdit* FIncDollar = nullptr;
  kui::SpinEdit* FIncPercentage = nullptr;
  QComboBox* FLimitMethod = nullptr;
  kui::SpinEdit* FIncYears = nullptr;
  kui::CurrencyEdit* FMaxIncDollar = nullptr;
  kui::SpinEdit* FMaxIncPercent = nullptr;
  kui::LayoutItem* FHasMax = nullptr;
  kui::CurrencyEdit* FMaxDollar = nullptr;
  kui::SpinEdit* FMaxPercent = nullptr;
  bool FShowing = false;
};

}  // namespace kivu
