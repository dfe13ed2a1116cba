#include "gap/entry/frames/retire_plan_contrib_layout_editor.h"

#include <QComboBox>

#include "gap_core/input/tsp_page_rules.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"

namespace kivu {

using Orientation = kui::LayoutGroup::Orientation;

// ---- the value holder ----

TBaseRetireActContribLayoutEditor::TBaseRetireActContribLayoutEditor(QObject* aOwner, TChangeCallback aOnChange)
    : QObject(aOwner), FOnChange(std::move(aOnChange)) {}

void TBaseRetireActContribLayoutEditor::SetValues(const TContribEditorValues& aValues) {
  if (FValues == aValues) return;
  FValues = aValues;
  ValuesChanged();
}

#define KIVU_CONTRIB_SETTER(NAME, TYPE, FIELD)                        \
  void TBaseRetireActContribLayoutEditor::NAME(TYPE aValue) {         \
    if (FValues.FIELD == aValue) return;                              \
    FValues.FIELD = aValue;                                           \
    ValuesChanged();                                                  \
  }
KIVU_CONTRIB_SETTER(SetContribMethodID, int, ContribMethod)
KIVU_CONTRIB_SETTER(SetPercentContrib, double, Percent)
KIVU_CONTRIB_SETTER(SetDollarContrib, double, Dollar)
KIVU_CONTRIB_SETTER(SetChangeContrib, bool, ChangeContrib)
KIVU_CONTRIB_SETTER(SetChangeContribYears, double, ChangeYears)
KIVU_CONTRIB_SETTER(SetNewContribMethod, int, NewMethod)
KIVU_CONTRIB_SETTER(SetNewContribDollar, double, NewDollar)
KIVU_CONTRIB_SETTER(SetNewContribPercent, double, NewPercent)
KIVU_CONTRIB_SETTER(SetIncMethod, int, IncMethod)
KIVU_CONTRIB_SETTER(SetIncPercentage, double, IncPercentage)
KIVU_CONTRIB_SETTER(SetIncLimitMethod, int, IncLimitMethod)
KIVU_CONTRIB_SETTER(SetIncYears, int, IncYears)
KIVU_CONTRIB_SETTER(SetMaxIncDollar, double, MaxIncDollar)
KIVU_CONTRIB_SETTER(SetMaxIncPercent, double, MaxIncPercent)
KIVU_CONTRIB_SETTER(SetHasMaxContrib, bool, HasMaxContrib)
KIVU_CONTRIB_SETTER(SetMaxContribDollar, double, MaxDollar)
KIVU_CONTRIB_SETTER(SetMaxContribPercent, double, MaxPercent)
KIVU_CONTRIB_SETTER(SetChangeEventType, int, ChangeEventType)
KIVU_CONTRIB_SETTER(SetChangeEvents, const std::string&, ChangeEvents)
KIVU_CONTRIB_SETTER(SetPercentOfMax, double, PercentOfMax)
#undef KIVU_CONTRIB_SETTER

void TBaseRetireActContribLayoutEditor::SetIncValue(int aKind, double aValue) {
  double& field = aKind == 0 ? FValues.IncPercent : FValues.IncDollar;
  if (field == aValue) return;
  field = aValue;
  ValuesChanged();
}

void TBaseRetireActContribLayoutEditor::SetLoading(bool aLoading) {
  FLoading = aLoading ? FLoading + 1 : std::max(0, FLoading - 1);
}

void TBaseRetireActContribLayoutEditor::SetShowPercentOfMax(bool aShow) {
  if (FShowPercentOfMax == aShow) return;
  FShowPercentOfMax = aShow;
  ValuesChanged();
}

void TBaseRetireActContribLayoutEditor::UpdateContribMethods(bool aAllowMaximum) {
  FAllowMaximum = aAllowMaximum;
  ValuesChanged();
}

void TBaseRetireActContribLayoutEditor::UserChanged(const std::function<void(TContribEditorValues&)>& aChange) {
  TContribEditorValues before = FValues;
  aChange(FValues);
  if (FValues == before) return;
  ValuesChanged();
  if (!Loading() && FOnChange) FOnChange(this);
}

// ---- the layout ----

namespace {

void FillMethods(QComboBox* aList, bool aAllowMaximum) {
  const QVariant chosen = aList->currentData();
  aList->clear();
  aList->addItem(QStringLiteral("Percent of Pay"), 0);
  aList->addItem(QStringLiteral("Dollars per Paycheck"), 1);
  if (aAllowMaximum) aList->addItem(QStringLiteral("Maximum"), 2);
  aList->setCurrentIndex(aList->findData(chosen));
}

void Select(QComboBox* aList, int aValue) { aList->setCurrentIndex(aList->findData(aValue)); }

}  // namespace

TRetirePlanContribLayoutEditor::TRetirePlanContribLayoutEditor(QObject* aOwner, const std::string& aKind,
                                                               kui::LayoutGroup* aParent, const std::string& aName,
                                                               TChangeCallback aOnChange, TRetirePersonBase* aPerson)
    : TBaseRetireActContribLayoutEditor(aOwner, std::move(aOnChange)), FKind(aKind), FName(aName), FPerson(aPerson) {
  setObjectName(QString::fromStdString(aName));
  FGroup = aParent->addGroup(QString::fromStdString(aName + "_lgContrib"), "", Orientation::Vertical);
  FGroup->setShowBorder(false);
  QWidget* host = aParent->layoutControl();
  const auto name = [this](const char* aShort) { return QString::fromStdString(FName + "_" + aShort); };
  auto list = [&](const char* aShort, std::initializer_list<std::pair<const char*, int>> aItems) {
    auto* l = new QComboBox(host);
    l->setObjectName(name(aShort));
    for (const auto& [text, value] : aItems) l->addItem(QString::fromUtf8(text), value);
    return l;
  };
  auto spin = [&](const char* aShort, double aMax, const char* aFormat, bool aInteger = false) {
    auto* e = new kui::SpinEdit(host);
    e->setObjectName(name(aShort));
    e->Properties().IsInteger = aInteger;
    e->Properties().MinValue = 0;
    e->Properties().MaxValue = aMax;
    e->Properties().DisplayFormat = aFormat;
    return e;
  };
  auto money = [&](const char* aShort, double aMax) {
    auto* e = new kui::CurrencyEdit(host);
    e->setObjectName(name(aShort));
    e->Properties().MinValue = Currency();
    e->Properties().MaxValue = Currency(aMax);
    e->Properties().DisplayFormat = "$,0.00;($,0.00)";
    return e;
  };
  auto onList = [this](QComboBox* aList, int TContribEditorValues::*aField) {
    connect(aList, &QComboBox::activated, this, [this, aList, aField] {
      const int v = aList->currentData().toInt();
      UserChanged([&](TContribEditorValues& x) { x.*aField = v; });
    });
  };
  auto onSpin = [this](kui::SpinEdit* aEdit, double TContribEditorValues::*aField) {
    connect(aEdit, &kui::ValueEdit::valueChanged, this, [this, aEdit, aField] {
      if (FShowing) return;
      const double v = aEdit->Value().value_or(0);
      UserChanged([&](TContribEditorValues& x) { x.*aField = v; });
    });
  };
  auto onMoney = [this](kui::CurrencyEdit* aEdit, double TContribEditorValues::*aField) {
    connect(aEdit, &kui::ValueEdit::valueChanged, this, [this, aEdit, aField] {
      if (FShowing) return;
      const double v = aEdit->Value() ? aEdit->Value()->ToDouble() : 0.0;
      UserChanged([&](TContribEditorValues& x) { x.*aField = v; });
    });
  };
  auto onCheck = [this](kui::LayoutItem* aItem, bool TContribEditorValues::*aField) {
    connect(aItem, &kui::LayoutItem::clicked, this, [this, aItem, aField] {
      if (FShowing) return;
      const bool v = aItem->isChecked();
      UserChanged([&](TContribEditorValues& x) { x.*aField = v; });
    });
  };

  FMethod = list("cbContribMethod", {});
  FillMethods(FMethod, true);
  onList(FMethod, &TContribEditorValues::ContribMethod);
  FGroup->addItem(name("liContribMethod"), "Contribution Method", FMethod);
  FPercent = spin("edtPercent", 100, ",0.00%");
  onSpin(FPercent, &TContribEditorValues::Percent);
  FGroup->addItem(name("liPercent"), "Percent of Pay", FPercent);
  FDollar = money("edtDollar", 999999);
  onMoney(FDollar, &TContribEditorValues::Dollar);
  FGroup->addItem(name("liDollar"), "Dollars per Paycheck", FDollar);
  FPercentOfMax = spin("edtPercentOfMax", 100, ",0.00%");
  onSpin(FPercentOfMax, &TContribEditorValues::PercentOfMax);
  FGroup->addItem(name("liPercentOfMax"), "Percent of Maximum to Pre-Tax", FPercentOfMax);

  FChange = FGroup->addCheckBox(name("chkChangeContrib"), "Future Contributions Change");
  onCheck(FChange, &TContribEditorValues::ChangeContrib);
  FChangeYears = spin("edtChangeYears", 99, ",0.##");
  onSpin(FChangeYears, &TContribEditorValues::ChangeYears);
  FGroup->addItem(name("liChangeYears"), "Years Before Change", FChangeYears);
  FNewMethod = list("cbNewContribMethod", {});
  FillMethods(FNewMethod, true);
  onList(FNewMethod, &TContribEditorValues::NewMethod);
  FGroup->addItem(name("liNewContribMethod"), "Future Contribution Method", FNewMethod);
  FNewPercent = spin("edtNewPercent", 100, ",0.00%");
  onSpin(FNewPercent, &TContribEditorValues::NewPercent);
  FGroup->addItem(name("liNewPercent"), "Future Percent of Pay", FNewPercent);
  FNewDollar = money("edtNewDollar", 999999);
  onMoney(FNewDollar, &TContribEditorValues::NewDollar);
  FGroup->addItem(name("liNewDollar"), "Future Dollars per Paycheck", FNewDollar);

  FIncMethod = list("cbIncMethod", {{"None", 0}, {"Increase in Value", 1}, {"Percentage Increase", 2},
                                    {"Customize", 3}});
  onList(FIncMethod, &TContribEditorValues::IncMethod);
  FGroup->addItem(name("liIncMethod"), "Annual Increase Method", FIncMethod);
  FIncPercent = spin("edtIncPercent", 100, ",0.00%");
  onSpin(FIncPercent, &TContribEditorValues::IncPercent);
  FGroup->addItem(name("liIncPercent"), "Annual Increase", FIncPercent);
  FIncDollar = money("edtIncDollar", 999999);
  onMoney(FIncDollar, &TContribEditorValues::IncDollar);
  FGroup->addItem(name("liIncDollar"), "Annual Increase", FIncDollar);
  FIncPercentage = spin("edtIncPercentage", 100, ",0.00%");
  onSpin(FIncPercentage, &TContribEditorValues::IncPercentage);
  FGroup->addItem(name("liIncPercentage"), "Annual Percentage Increase", FIncPercentage);
  FLimitMethod = list("cbIncLimitMethod", {{"Number of Years", 0}, {"Maximum Increase", 1}});
  onList(FLimitMethod, &TContribEditorValues::IncLimitMethod);
  FGroup->addItem(name("liIncLimitMethod"), "Increase Limit Method", FLimitMethod);
  FIncYears = spin("edtIncYears", 99, "", true);
  connect(FIncYears, &kui::ValueEdit::valueChanged, this, [this] {
    if (FShowing) return;
    const int v = static_cast<int>(FIncYears->Value().value_or(0));
    UserChanged([&](TContribEditorValues& x) { x.IncYears = v; });
  });
  FGroup->addItem(name("liIncYears"), "Number of Years", FIncYears);
  FMaxIncDollar = money("edtMaxIncDollar", 999999);
  onMoney(FMaxIncDollar, &TContribEditorValues::MaxIncDollar);
  FGroup->addItem(name("liMaxIncDollar"), "Maximum Increase", FMaxIncDollar);
  FMaxIncPercent = spin("edtMaxIncPercent", 100, ",0.00%");
  onSpin(FMaxIncPercent, &TContribEditorValues::MaxIncPercent);
  FGroup->addItem(name("liMaxIncPercent"), "Maximum Increase", FMaxIncPercent);
  FHasMax = FGroup->addCheckBox(name("chkHasMaxContrib"), "Has Maximum Contribution");
  onCheck(FHasMax, &TContribEditorValues::HasMaxContrib);
  FMaxDollar = money("edtMaxDollar", 999999);
  onMoney(FMaxDollar, &TContribEditorValues::MaxDollar);
  FGroup->addItem(name("liMaxDollar"), "Maximum Contribution", FMaxDollar);
  FMaxPercent = spin("edtMaxPercent", 100, ",0.00%");
  onSpin(FMaxPercent, &TContribEditorValues::MaxPercent);
  FGroup->addItem(name("liMaxPercent"), "Maximum Contribution", FMaxPercent);
  ShowValues();
}

kui::LayoutItem* TRetirePlanContribLayoutEditor::Item(const char* aShortName) const {
  return FGroup->layoutControl()->item(QString::fromStdString(FName + "_" + aShortName));
}

void TRetirePlanContribLayoutEditor::UpdateContribMethods(bool aAllowMaximum) {
  FShowing = true;
  FillMethods(FMethod, aAllowMaximum);
  FillMethods(FNewMethod, aAllowMaximum);
  FShowing = false;
  TBaseRetireActContribLayoutEditor::UpdateContribMethods(aAllowMaximum);
}

void TRetirePlanContribLayoutEditor::ValuesChanged() { ShowValues(); }

void TRetirePlanContribLayoutEditor::ShowValues() {
  if (FShowing || !FMethod) return;
  FShowing = true;
  const TContribEditorValues& v = Values();
  Select(FMethod, v.ContribMethod);
  FPercent->SetValue(v.Percent);
  FDollar->SetValue(Currency(v.Dollar));
  FPercentOfMax->SetValue(v.PercentOfMax);
  FChange->setClickBlocked(true);
  FChange->setChecked(v.ChangeContrib);
  FChange->setClickBlocked(false);
  FChangeYears->SetValue(v.ChangeYears);
  Select(FNewMethod, v.NewMethod);
  FNewPercent->SetValue(v.NewPercent);
  FNewDollar->SetValue(Currency(v.NewDollar));
  Select(FIncMethod, v.IncMethod);
  FIncPercent->SetValue(v.IncPercent);
  FIncDollar->SetValue(Currency(v.IncDollar));
  FIncPercentage->SetValue(v.IncPercentage);
  Select(FLimitMethod, v.IncLimitMethod);
  FIncYears->SetValue(v.IncYears);
  FMaxIncDollar->SetValue(Currency(v.MaxIncDollar));
  FMaxIncPercent->SetValue(v.MaxIncPercent);
  FHasMax->setClickBlocked(true);
  FHasMax->setChecked(v.HasMaxContrib);
  FHasMax->setClickBlocked(false);
  FMaxDollar->SetValue(Currency(v.MaxDollar));
  FMaxPercent->SetValue(v.MaxPercent);
  UpdateVisibility();
  FShowing = false;
}

// The same items show as on the federal savings page's contribution side.
void TRetirePlanContribLayoutEditor::UpdateVisibility() {
  const TContribEditorValues& v = Values();
  TTSPSideInput in;
  in.ContribMethod = v.ContribMethod;
  in.ChangeFuture = v.ChangeContrib;
  in.FutureMethod = v.NewMethod;
  // A customized increase keeps its events; no value editors show for it.
  in.IncMethod = v.IncMethod == 3 ? 0 : v.IncMethod;
  in.LimitMethod = v.IncLimitMethod;
  in.HasMaxContrib = v.HasMaxContrib;
  const TTSPSideVisibility s = TSPSideVisibility(in);
  auto show = [this](const char* aShort, bool aVisible) { Item(aShort)->setVisible(aVisible); };
  show("liPercent", s.Percent);
  show("liDollar", s.Dollar);
  show("liPercentOfMax", ShowPercentOfMax() && v.ContribMethod == 2);
  show("liChangeYears", s.YearsBeforeChange);
  show("liNewContribMethod", s.FutureMethod);
  show("liNewPercent", s.FuturePercent);
  show("liNewDollar", s.FutureDollar);
  show("liIncMethod", v.ContribMethod != 2 || v.ChangeContrib);
  show("liIncPercent", s.IncPercent);
  show("liIncDollar", s.IncDollar);
  show("liIncPercentage", s.IncPercentage);
  show("liIncLimitMethod", s.LimitMethod);
  show("liIncYears", s.NumYears);
  show("liMaxIncDollar", s.MaxIncDollar);
  show("liMaxIncPercent", s.MaxIncPercent);
  FHasMax->setVisible(s.HasMaxContrib);
  show("liMaxDollar", s.MaxContribDollar);
  show("liMaxPercent", s.MaxContribPercent);
}

}  // namespace kivu
