#include "gap/input/pages/plan_dc_editors.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cmath>

#include "db/access/db_dataset.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap/entry/frames/act_accum_grid.h"
#include "gap/entry/frames/retire_plan_contrib_layout_editor.h"
#include "gap/input/pages/page_editors.h"
#include "gap/input/pages/page_fields.h"
#include "gap/input/pages/page_lists.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "model/accounts/account_rule_links.h"
#include "model/accounts/act_transfers.h"
#include "pension/db_account.h"
#include "pension/db_cash_account.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/retire_accounts.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/contrib/annual_contrib_info.h"
#include "model/contrib/dc_profit_sharing.h"
#include "model/contrib/ee_contrib.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/dc_er_contrib.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "settings/config.h"
#include "shared/cmdline.h"
#include "shared/enum_info.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"
#include "ui/framework/retire_balances.h"

namespace kivu {

namespace {

using kui::LayoutGroup;
using kui::Orientation;

// ---- the row ----

std::optional<double> RowFloatOf(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f || f->IsNull()) return std::nullopt;
  return f->AsFloat();
}
std::optional<int> RowIntOf(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f || f->IsNull()) return std::nullopt;
  return static_cast<int>(f->AsInteger());
}
bool RowBoolOf(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = aRow.FindField(aColumn);
  return f && !f->IsNull() && f->AsBoolean();
}
std::string RowTextOf(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = aRow.FindField(aColumn);
  return f && !f->IsNull() ? f->AsString() : std::string();
}

void WriteRowFloat(TDBDataSet& aRow, const char* aColumn, std::optional<double> aValue) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f) return;
  if (!aValue) {
    if (f->IsNull()) return;
    EditRow(aRow);
    f->Clear();
    return;
  }
  if (!f->IsNull() && std::fabs(f->AsFloat() - *aValue) < kSameWithin) return;
  EditRow(aRow);
  f->SetAsFloat(*aValue);
}
void WriteRowInt(TDBDataSet& aRow, const char* aColumn, std::optional<int> aValue) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f || !aValue || (!f->IsNull() && f->AsInteger() == *aValue)) return;
  EditRow(aRow);
  f->SetAsInteger(*aValue);
}
void WriteRowText(TDBDataSet& aRow, const char* aColumn, const std::string& aValue) {
  TDataSetField* f = aRow.FindField(aColumn);
  if (!f || (f->AsString() == aValue && (!f->IsNull() || aValue.empty()))) return;
  EditRow(aRow);
  f->SetAsString(aValue);
}
void WriteRowBool(TDBDataSet& aRow, const char* aColumn, bool aValue) {
  WriteRowText(aRow, aColumn, aValue ? "T" : "F");
}

// ---- the editors ----

std::optional<double> MoneyOf(const kui::CurrencyEdit* aEdit) {
  return aEdit->Value() ? std::optional<double>(aEdit->Value()->ToDouble()) : std::nullopt;
}
std::optional<Currency> AsMoney(std::optional<double> aValue) {
  return aValue ? std::optional<Currency>(Currency(*aValue)) : std::nullopt;
}
void SetChecked(kui::LayoutItem* aItem, bool aChecked) {
  aItem->setClickBlocked(true);
  aItem->setChecked(aChecked);
  aItem->setClickBlocked(false);
}

// The columns of one distribution section; the cash-balance section shares
// the pre-tax columns, and the bindings below are those stored client data
// follow (the pre-tax monthly dollars in DCPayoutPercent, the Roth monthly
// dollars in DCPreTaxPayoutDollar).
struct TSectionColumns {
  const char *Method, *Rate, *ReduceMethod, *ReduceValue, *AssetAlloc, *TimeHorz, *Percent, *Dollar, *StartMethod,
      *StartValue, *StartDate, *TaxModel, *TaxCount, *TaxValue, *TaxPriority;
};
const TSectionColumns& ColumnsOf(TDCPayoutSection aKind) {
  static const TSectionColumns cash{"DCPayoutMethod_ID", "DCPayoutRate", "DCPreTaxAnnuityReduceMethod",
                                    "DCPreTaxAnnuityReduceValue", "DCPreTaxAssetAlloc_ID", "DCPreTaxTimeHorizon_ID",
                                    "DCPayoutPercent", "DCPreTaxPayoutDollar", "DCDISTSTARTMETHOD_ID",
                                    "DCDISTSTARTVALUE", "DCDISTSTARTVALUE", "DCTAXDISTMODEL_ID",
                                    "DCTaxDistTierCount", "DCTaxDistTierValue", "TAXTIERPRIORITYMETHOD_ID"};
  static const TSectionColumns preTax{"DCPayoutMethod_ID", "DCPayoutRate", "DCPreTaxAnnuityReduceMethod",
                                      "DCPreTaxAnnuityReduceValue", "DCPreTaxAssetAlloc_ID", "DCPreTaxTimeHorizon_ID",
                                      "DCPayoutPercent", "DCPayoutPercent", "DCDISTSTARTMETHOD_ID",
                                      "DCDISTSTARTVALUE", "DCDISTSTARTVALUE", "DCTAXDISTMODEL_ID",
                                      "DCTaxDistTierCount", "DCTaxDistTierValue", "TAXTIERPRIORITYMETHOD_ID"};
  static const TSectionColumns roth{"DCRothPayoutMethod_ID", "DCRothPayoutRate", "DCRothAnnuityReduceMethod",
                                    "DCRothAnnuityReduceValue", "DCRothAssetAlloc_ID", "DCRothTimeHorizon_ID",
                                    "DCRothPayoutPercent", "DCPreTaxPayoutDollar", "DCRothDISTSTARTMETHOD_ID",
                                    "DCRothDISTSTARTVALUE", "DCRothDISTSTARTDate", "DCRothTAXDISTMODEL_ID",
                                    "DCRothTaxDistTierCount", "DCRothTaxDistTierValue",
                                    "DCROTHTAXTIERPRIORITYMETHOD_ID"};
  return aKind == TDCPayoutSection::CashBalance ? cash : aKind == TDCPayoutSection::Roth ? roth : preTax;
}

// The contribution editor's columns (pre-tax, Roth).
struct TContribColumns {
  const char *Method, *Percent, *Dollar, *Change, *ChangeYears, *NewMethod, *NewDollar, *NewPercent, *IncMethod,
      *IncPercent, *IncDollar, *IncPercentage, *LimitMethod, *IncYears, *MaxIncDollar, *MaxIncPercent, *HasMax,
      *MaxDollar, *MaxPercent, *EventType, *Events;
};
const TContribColumns kPreTaxContrib{
    "DCEEContribMethod_ID", "DCEEElective", "DCEEElectiveDollar", "DCPreTaxChangeContrib",
    "DCPreTaxChangeContribYears", "DCPreTaxNewContribMethod", "DCPreTaxNewContribDollar",
    "DCPreTaxNewContribPercent", "DCEEContribIncMethod_ID", "DCEEContribIncPercent", "DCEEContribIncDollar",
    "DCEEContribIncPercentage", "DCEEContribIncTermMethod_ID", "DCEEContribIncTerm", "DCEEContribIncMaxIncDollar",
    "DCEEContribIncMaxIncPercent", "DCEEContribIncHasMaxContrib", "DCEEContribIncMaxDollar",
    "DCEEContribIncMaxPercent", "DCEEContribChangeEventType_ID", "DCEEContribChangeEventDetails"};
const TContribColumns kRothContrib{
    "DCEERothContribMethod_ID", "DCEERothElective", "DCEERothElectiveDollar", "DCRothChangeContrib",
    "DCRothChangeContribYears", "DCRothNewContribMethod", "DCRothNewContribDollar", "DCRothNewContribPercent",
    "DCEERothContribIncMethod_ID", "DCEERothContribIncPercent", "DCEERothContribIncDollar",
    "DCEERothContribIncPercentage", "DCEERothContribIncTermMethod_ID", "DCEERothContribIncTerm",
    "DCEERothContribIncMaxIncDollar", "DCEERothContribIncMaxIncPercent", "DCEERothContribIncHasMaxContrib",
    "DCEERothContribIncMaxDollar", "DCEERothContribIncMaxPercent", "DCEERothContribChangeType_ID",
    "DCEERothContribChangeDetails"};

// Currency columns carry four decimals.
double Money4(std::optional<double> aValue) { return std::round(aValue.value_or(0) * 10000) / 10000; }

TContribEditorValues ReadContrib(TDBDataSet& aRow, const TContribColumns& c) {
  TContribEditorValues v;
  v.ContribMethod = RowIntOf(aRow, c.Method).value_or(0);
  v.Percent = RowFloatOf(aRow, c.Percent).value_or(0);
  v.Dollar = RowFloatOf(aRow, c.Dollar).value_or(0);
  v.ChangeContrib = RowBoolOf(aRow, c.Change);
  v.ChangeYears = RowFloatOf(aRow, c.ChangeYears).value_or(0);
  v.NewMethod = RowIntOf(aRow, c.NewMethod).value_or(0);
  v.NewDollar = RowFloatOf(aRow, c.NewDollar).value_or(0);
  v.NewPercent = RowFloatOf(aRow, c.NewPercent).value_or(0);
  v.IncMethod = RowIntOf(aRow, c.IncMethod).value_or(0);
  v.IncPercent = RowFloatOf(aRow, c.IncPercent).value_or(0);
  v.IncDollar = RowFloatOf(aRow, c.IncDollar).value_or(0);
  v.IncPercentage = RowFloatOf(aRow, c.IncPercentage).value_or(0);
  v.IncLimitMethod = RowIntOf(aRow, c.LimitMethod).value_or(0);
  v.IncYears = static_cast<int>(RowFloatOf(aRow, c.IncYears).value_or(0));
  v.MaxIncDollar = Money4(RowFloatOf(aRow, c.MaxIncDollar));
  v.MaxIncPercent = RowFloatOf(aRow, c.MaxIncPercent).value_or(0);
  v.HasMaxContrib = RowBoolOf(aRow, c.HasMax);
  v.MaxDollar = Money4(RowFloatOf(aRow, c.MaxDollar));
  v.MaxPercent = RowFloatOf(aRow, c.MaxPercent).value_or(0);
  v.ChangeEventType = RowIntOf(aRow, c.EventType).value_or(0);
  v.ChangeEvents = RowTextOf(aRow, c.Events);
  return v;
}

void WriteContrib(TDBDataSet& aRow, const TContribColumns& c, const TContribEditorValues& v) {
  WriteRowInt(aRow, c.Method, v.ContribMethod);
  WriteRowFloat(aRow, c.Percent, v.Percent);
  WriteRowFloat(aRow, c.Dollar, v.Dollar);
  WriteRowBool(aRow, c.Change, v.ChangeContrib);
  WriteRowFloat(aRow, c.ChangeYears, v.ChangeYears);
  WriteRowInt(aRow, c.NewMethod, v.NewMethod);
  WriteRowFloat(aRow, c.NewDollar, v.NewDollar);
  WriteRowFloat(aRow, c.NewPercent, v.NewPercent);
  WriteRowInt(aRow, c.IncMethod, v.IncMethod);
  WriteRowFloat(aRow, c.IncPercent, v.IncPercent);
  WriteRowFloat(aRow, c.IncDollar, v.IncDollar);
  WriteRowFloat(aRow, c.IncPercentage, v.IncPercentage);
  WriteRowInt(aRow, c.LimitMethod, v.IncLimitMethod);
  WriteRowFloat(aRow, c.IncYears, v.IncYears);
  WriteRowFloat(aRow, c.MaxIncDollar, v.MaxIncDollar);
  WriteRowFloat(aRow, c.MaxIncPercent, v.MaxIncPercent);
  WriteRowBool(aRow, c.HasMax, v.HasMaxContrib);
  WriteRowFloat(aRow, c.MaxDollar, v.MaxDollar);
  WriteRowFloat(aRow, c.MaxPercent, v.MaxPercent);
  WriteRowInt(aRow, c.EventType, v.ChangeEventType);
  WriteRowText(aRow, c.Events, v.ChangeEvents);
}

}  // namespace

// ---- building ----

TPlanDCEditors::TPlanDCEditors(QWidget* aPage, kui::LayoutControl* aLayout, TRetireCalcs* aCalcs,
                               TClientSpouse aCS, TPensionConfig* aConfig, TPlanDCEditorsHost aHost)
    : QObject(aPage), FPage(aPage), FLayout(aLayout), FCalcs(aCalcs), FCS(aCS), FConfig(aConfig),
      FHost(std::move(aHost)) {
  ++FLoadingDepth;
  auto spin = [this](const char* aName, double aMax, const char* aFormat, bool aInteger = false) {
    auto* e = new kui::SpinEdit(FPage);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().IsInteger = aInteger;
    e->Properties().MinValue = 0;
    e->Properties().MaxValue = aMax;
    e->Properties().DisplayFormat = aFormat;
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  auto money = [this](const char* aName, double aMax) {
    auto* e = new kui::CurrencyEdit(FPage);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().MinValue = Currency();
    e->Properties().MaxValue = Currency(aMax);
    e->Properties().DisplayFormat = "$,0.00;($,0.00)";
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  auto list = [this](const char* aName) {
    auto* l = new QComboBox(FPage);
    l->setObjectName(QString::fromUtf8(aName));
    connect(l, &QComboBox::activated, this, [this] { Edited(); });
    return l;
  };
  auto check = [this](LayoutGroup* aGroup, const char* aName, const char* aCaption) {
    kui::LayoutItem* item = aGroup->addCheckBox(aName, aCaption);
    connect(item, &kui::LayoutItem::clicked, this, [this] { Edited(); });
    return item;
  };

  // Left column: the pre-tax account.
  LayoutGroup* preTax = FLayout->group("lgDCPreTaxAct");
  LayoutGroup* rorLabel = preTax->addGroup("lgDCAccumROR", "", Orientation::Horizontal);
  rorLabel->setShowBorder(false);
  rorLabel->addLabel("lliDCAccumRORCaption", "Pre-Retirement Rate of Return");
  FAccumRORLabel = rorLabel->addLabel("lliDCAccumRORValue", "");
  FProfitSharing = list("dbicbDCEEProfitSharingClass");
  preTax->addItem("liDCEEProfitSharingClass", "Employee Class", FProfitSharing);
  LayoutGroup* er = preTax->addGroup("lgDCERContrib", "Employer Contribution", Orientation::Vertical);
  LayoutGroup* matching = er->addGroup("lgDCERMatching", "Employer Matching", Orientation::Vertical);
  FERMatchPercent = spin("dbcurERMatchPercent", 400, ",0.0000%");
  matching->addItem("liERMatchPercent", "Employer Percent Match", FERMatchPercent);
  FERMatchMax = spin("dbcurERMatchMaxPercent", 100, ",0.0000%");
  matching->addItem("liERMatchMaxPercent", "Maximum Percent Match", FERMatchMax);
  FERPercent = spin("dbcurERPercent", 100, ",0.0000%");
  er->addItem("liERPercent", "Percent of Paycheck", FERPercent);
  preTax->addLabel("lliDCEEMandatoryContrib", "");
  LayoutGroup* preTaxContrib = preTax->addGroup("lgDCEEPreTaxContrib", "Contributions", Orientation::Vertical);
  FEditPreTaxContrib = new TRetirePlanContribLayoutEditor(this, "PreTax", preTaxContrib, "EditPreTaxContrib",
                                                          [this](auto*) { ContribEdited(); }, nullptr);

  // Right column: loan, distributions, the Roth account.
  LayoutGroup* dc = FLayout->group("lgDCEditors");
  LayoutGroup* right = dc->addGroup("lgDCRight", "", Orientation::Vertical);
  right->setShowBorder(false);
  FLayout->moveItem(right, dc, dc->indexOf(FLayout->group("lgDCLeft")) + 1);
  LayoutGroup* loan = right->addGroup("lgDCPreTaxLoan", "401(k) Loan", Orientation::Vertical);
  FPreTaxHasLoan = check(loan, "dbchkDCPreTaxHasLoan", "Has Current Loan");
  FPreTaxLoanPayments = spin("dbspnDCPreTaxLoanNumPayments", 390, "", true);
  FPreTaxLoanPayments->Properties().MinValue = 1;
  loan->addItem("liDCPreTaxLoanNumPayments", "Number of Payments Remaining", FPreTaxLoanPayments);
  FPreTaxLoanPayment = money("dbcurDCPreTaxLoanPayment", 999999);
  loan->addItem("liDCPreTaxLoanPayment", "Loan Payment", FPreTaxLoanPayment);

  LayoutGroup* preTaxDist = right->addGroup("lgDCPreTaxDist", "Retirement Distributions", Orientation::Vertical);
  LayoutGroup* balance = preTaxDist->addGroup("lgDCPreTaxRetireBalance", "", Orientation::Horizontal);
  balance->setShowBorder(false);
  balance->addLabel("lliDCPreTaxRetireBalanceCaption", "Projeted Retirement Balance");
  balance->addLabel("lliDCPreTaxRetireBalance", "-");
  FBalanceButton = new QPushButton(QStringLiteral("..."), FPage);
  FBalanceButton->setObjectName(QStringLiteral("btnDCPreTaxRetireBalance"));
  connect(FBalanceButton, &QPushButton::clicked, this, [this] { OpenAccumGrid(); });
  balance->addItem("liDCPreTaxRetireBalanceBtn", "", FBalanceButton)->setCaptionVisible(false);
  FPreTax = BuildPayoutSection(preTaxDist, TDCPayoutSection::PreTax, "DCPreTax");
  BuildTransfer(preTaxDist);

  LayoutGroup* roth = right->addGroup("lgDCRothAct", "Roth Account", Orientation::Vertical);
  FRothBalance = money("dbcurDCRothBalance", 999999999);
  roth->addItem("liDCRothBalance", "Account Balance", FRothBalance);
  FRothAccumROR = spin("dbcurDCRothPreRetireRate", 12, ",0.0000%");
  roth->addItem("liDCRothAccumROR", "Pre-Retirement Rate of Return", FRothAccumROR);
  LayoutGroup* rothRor = roth->addGroup("lgDCRothAccumROR", "", Orientation::Horizontal);
  rothRor->setShowBorder(false);
  rothRor->addLabel("lliDCRothAccumRORCaption", "Pre-Retirement Rate of Return");
  FRothAccumRORLabel = rothRor->addLabel("lliDCRothAccumRORValue", "");
  LayoutGroup* rothContrib = roth->addGroup("lgDCEERothContrib", "Contributions", Orientation::Vertical);
  FEditRothContrib = new TRetirePlanContribLayoutEditor(this, "Roth", rothContrib, "EditRothContrib",
                                                        [this](auto*) { ContribEdited(); }, nullptr);
  LayoutGroup* rothLoan = roth->addGroup("lgDCRothLoan", "Roth Loan", Orientation::Vertical);
  FRothHasLoan = check(rothLoan, "dbchkDCRothHasLoan", "Has Current Loan");
  FRothLoanPayments = spin("dbspnDCRothLoanNumPayments", 390, "", true);
  FRothLoanPayments->Properties().MinValue = 1;
  rothLoan->addItem("liDCRothLoanNumPayments", "Number of Payments Remaining", FRothLoanPayments);
  FRothLoanPayment = money("dbcurDCRothLoanPayment", 999999);
  rothLoan->addItem("liDCRothLoanPayment", "Loan Payment", FRothLoanPayment);
  LayoutGroup* rothDist = roth->addGroup("lgDCRothDist", "Retirement Distributions", Orientation::Vertical);
  LayoutGroup* rothBalance = rothDist->addGroup("lgDCRothRetireBalance", "", Orientation::Horizontal);
  rothBalance->setShowBorder(false);
  rothBalance->addLabel("lliDCRothRetireBalanceCaption", "Projeted Retirement Balance");
  rothBalance->addLabel("lliDCRothRetireBalance", "-");
  FRoth = BuildPayoutSection(rothDist, TDCPayoutSection::Roth, "DCRoth");

  // The cash-balance section of a defined-benefit plan.
  LayoutGroup* dbDist = FLayout->group("lgDBRetireDist");
  LayoutGroup* balances = dbDist->addGroup("lgDBRetireBalances", "", Orientation::Vertical);
  balances->setShowBorder(false);
  balances->addLabel("lliDBRetireBalancesCaption", "Projected Balances at Retirement");
  FCashBalancesHost = new QWidget(FPage);
  FCashBalancesHost->setObjectName(QStringLiteral("lgDBRetireBalanceLines"));
  new QVBoxLayout(FCashBalancesHost);
  FCashBalancesHost->layout()->setContentsMargins(0, 0, 0, 0);
  balances->addItem("liDBRetireBalanceLines", "", FCashBalancesHost)->setCaptionVisible(false);
  FUseCashBalance = check(dbDist, "chkDBUseCashBalancesAsIncome", "Use Cash Balance for Retirement Income");
  FCash = BuildPayoutSection(dbDist, TDCPayoutSection::CashBalance, "DB");

  FCalcsTimer = new QTimer(this);
  FCalcsTimer->setObjectName(QStringLiteral("tmrUpdateDCCalcs"));
  FCalcsTimer->setSingleShot(true);
  FCalcsTimer->setInterval(100);
  connect(FCalcsTimer, &QTimer::timeout, this, [this] { UpdateProjectedBalances(); });

  show("lgDCPreTaxRetireBalance", false);
  show("lgDCRothRetireBalance", false);
  --FLoadingDepth;
}

TPlanDCEditors::~TPlanDCEditors() {
  if (FAccumGrid) delete FAccumGrid.data();
}

void TPlanDCEditors::show(const char* aName, bool aVisible) {
  if (kui::LayoutElement* e = FLayout->findElement(aName)) e->setVisible(aVisible);
}

TPlanPayoutSection TPlanDCEditors::BuildPayoutSection(LayoutGroup* aParent, TDCPayoutSection aKind,
                                                      const char* aPrefix) {
  TPlanPayoutSection s;
  s.Kind = aKind;
  s.Prefix = aPrefix;
  s.Group = aParent;
  const std::string p = aPrefix;
  auto n = [&p](const char* aKindPrefix, const char* aRole) { return QString::fromStdString(aKindPrefix + p + aRole); };
  auto list = [&](const char* aRole) {
    auto* l = new QComboBox(FPage);
    l->setObjectName(n("dbicb", aRole));
    connect(l, &QComboBox::activated, this, [this] { Edited(); });
    return l;
  };
  auto spin = [&](const char* aKindPrefix, const char* aRole, double aMin, double aMax, const char* aFormat,
                  bool aInteger = false) {
    auto* e = new kui::SpinEdit(FPage);
    e->setObjectName(n(aKindPrefix, aRole));
    e->Properties().IsInteger = aInteger;
    e->Properties().MinValue = aMin;
    e->Properties().MaxValue = aMax;
    e->Properties().DisplayFormat = aFormat;
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  auto item = [&](const char* aRole, const char* aCaption, QWidget* aControl) {
    aParent->addItem(n("li", aRole), aCaption, aControl);
  };
  s.Method = list("PayoutMethod");
  FillMethodList(s.Method);
  item("PayoutMethod", aKind == TDCPayoutSection::Roth       ? "Method for Distribution"
                       : aKind == TDCPayoutSection::PreTax   ? "Distribution Method"
                                                             : "Payout Method",
       s.Method);
  if (aKind != TDCPayoutSection::CashBalance) {
    LayoutGroup* label = aParent->addGroup(n("lg", "PayoutMethod"), "", Orientation::Horizontal);
    label->setShowBorder(false);
    label->addLabel(n("lli", "PayoutMethodCaption"), "Distribution Method");
    label->addLabel(n("lli", "PayoutMethodValue"), "");
  }
  s.Rate = spin("dbcur", "PayoutROR", 0, 12, ",0.0000%;(,0.0000%)");
  item("PayoutROR", aKind == TDCPayoutSection::CashBalance ? "Payout Rate" : "Rate of Return", s.Rate);
  if (aKind != TDCPayoutSection::CashBalance) {
    LayoutGroup* label = aParent->addGroup(n("lg", "PayoutROR"), "", Orientation::Horizontal);
    label->setShowBorder(false);
    label->addLabel(n("lli", "PayoutRORCaption"), "Rate of Return");
    label->addLabel(n("lli", "PayoutRORValue"), "");
  }
  s.ReduceMethod = list("AnnuityReduceMethod");
  s.ReduceMethod->addItem(QStringLiteral("No Reduction"), 0);
  s.ReduceMethod->addItem(QStringLiteral("First Death"), 1);
  s.ReduceMethod->addItem(QStringLiteral("Owner's Death"), 2);
  item("AnnuityReduceMethod", "Annuity Reduction Method", s.ReduceMethod);
  s.ReduceValue = spin("dbcur", "AnnuityReduceValue", 0, 100, ",0.0000%;(,0.0000%)");
  item("AnnuityReduceValue", "None", s.ReduceValue);
  s.AssetAlloc = list("PayoutAssetAlloc");
  FillEnum(s.AssetAlloc, praaAggressive);
  item("PayoutAssetAlloc", "Asset Allocation", s.AssetAlloc);
  s.TimeHorz = list("TimeHorizon");
  FillEnum(s.TimeHorz, rpth40Years);
  item("TimeHorizon", "Time Horizon", s.TimeHorz);
  LayoutGroup* note = aParent->addGroup(n("lg", "MarketResponseNote"), "", Orientation::Horizontal);
  note->setShowBorder(false);
  note->addLabel(n("lli", "MarketResponseNoteCaption"), "Note");
  note->addLabel(n("lli", "MarketResponseNote"), "");
  s.Percent = spin("dbcur", "PayoutPercent", 0, 100, ",0.00%");
  item("PayoutPercent", "Annual Percent to Distribute", s.Percent);
  s.Dollar = spin("dbcur", "PayoutDollar", 0, 999999, "$,0;($,0)");
  item("PayoutDollar", "Monthly Distribution Value", s.Dollar);
  s.StartMethod = list(aKind == TDCPayoutSection::Roth ? "PayoutStart" : "StartMethod");
  FillEnum(s.StartMethod, sdsm59Half);
  item("StartMethod", "Distribution Start Method", s.StartMethod);
  s.StartValue = spin("dbcur", "StartValue", 0, 99, ",0.##");
  item("StartValue", "Start Date", s.StartValue);
  s.StartDate = new kui::DateEdit(FPage);
  s.StartDate->setObjectName(n("dbdte", "StartDate"));
  s.StartDate->Properties().MinDate = EncodeDate(1950, 1, 1);
  s.StartDate->Properties().MaxDate = EncodeDate(2999, 12, 31);
  connect(s.StartDate, &kui::ValueEdit::exited, this, [this] { Edited(); });
  item("StartDate", "Start Date", s.StartDate);
  s.TaxInclusion = list("TaxTierInclusion");
  FillEnum(s.TaxInclusion, rtdmTiersAtBelow);
  connect(s.TaxInclusion, &QComboBox::activated, this, [this] {
    // A count below 1 would include no bracket.
    for (TPlanPayoutSection* x : {&FPreTax, &FRoth, &FCash})
      if (x->TaxCount && x->TaxCount->Value().value_or(0) < 1) x->TaxCount->SetValue(1);
  });
  item("TaxTierInclusion", "Tax-Bracket Inclusion", s.TaxInclusion);
  s.TaxCount = spin("dbspn", "TaxTierInclusionCount", 1, 99, "", true);
  item("TaxTierInclusionCount", "Tax-Bracket Count", s.TaxCount);
  s.TaxValue = spin("dbspn", "TaxTierInclusionValue", 0, 100, ",0.##");
  item("TaxTierInclusionValue", "Tax-Bracket Value", s.TaxValue);
  s.TaxPriority = list("TaxTierPriorityMethod");
  FillEnum(s.TaxPriority, ttdpHighestTiers);
  item("TaxTierPriorityMethod", "Tax-Bracket Priority", s.TaxPriority);
  // The pre-tax percent and monthly dollars are one column: one value.
  if (aKind == TDCPayoutSection::PreTax) {
    kui::SpinEdit* percent = s.Percent;
    kui::SpinEdit* dollar = s.Dollar;
    connect(dollar, &kui::ValueEdit::exited, this, [percent, dollar] { percent->SetValue(dollar->Value()); });
    connect(percent, &kui::ValueEdit::exited, this, [percent, dollar] { dollar->SetValue(percent->Value()); });
  }
  return s;
}

void TPlanDCEditors::BuildTransfer(LayoutGroup* aParent) {
  LayoutGroup* g =
      aParent->addGroup("lgDCEOYTransfer", "In-Retirement End-of-Year Transfer Funds Option", Orientation::Vertical);
  FTransferFunds = g->addCheckBox("dbchkTransferFunds", "In Retirement Transfer of Funds to Different Account");
  connect(FTransferFunds, &kui::LayoutItem::clicked, this, [this] { Edited(); });
  auto spin = [this](const char* aName, double aMin, double aMax, bool aInteger) {
    auto* e = new kui::SpinEdit(FPage);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().IsInteger = aInteger;
    e->Properties().MinValue = aMin;
    e->Properties().MaxValue = aMax;
    connect(e, &kui::ValueEdit::exited, this, [this] { Edited(); });
    return e;
  };
  FTransferStartAge = spin("dbspnTransferStartAge", 20, 99, true);
  g->addItem("liTransferStartAge", "Transfer Start Age", FTransferStartAge);
  FTransferYears = spin("dbspnTransferYears", 1, 99, true);
  g->addItem("liTransferYears", "# of Years to Make Transfer", FTransferYears);
  FTransferMethod = new QComboBox(FPage);
  FTransferMethod->setObjectName(QStringLiteral("dbicbTaxTransferValueMethod"));
  FTransferMethod->addItem(QStringLiteral("Dollar Value per Year"), 0);
  FTransferMethod->addItem(QStringLiteral("Tax Bracket Limit"), 1);
  FTransferMethod->addItem(QStringLiteral("Annual Minimum Distribution"), 2);
  connect(FTransferMethod, &QComboBox::activated, this, [this] { Edited(); });
  g->addItem("liTransferValueMethod", "Transfer Method", FTransferMethod);
  FTransferBracket = spin("dbcurTransferHighBracket", 1, 100, false);
  g->addItem("liTransferHighBracket", "Maximum Tax Bracket", FTransferBracket);
  FTransferValue = new kui::CurrencyEdit(FPage);
  FTransferValue->setObjectName(QStringLiteral("dbcurTransferValue"));
  FTransferValue->Properties().MinValue = Currency();
  FTransferValue->Properties().MaxValue = Currency(999999);
  connect(FTransferValue, &kui::ValueEdit::exited, this, [this] { Edited(); });
  g->addItem("liTransferValue", "Annual Transfer Value", FTransferValue);
  FTargetAct = new QComboBox(FPage);
  FTargetAct->setObjectName(QStringLiteral("dbicbTargetAct"));
  connect(FTargetAct, &QComboBox::activated, this, [this] {
    FRememberedTarget = FTargetAct->currentData().toString().toStdString();
    Edited(false);
  });
  g->addItem("liTransTargetAct", "Target Account", FTargetAct);
  LayoutGroup* inc = g->addGroup("lgTransIncrease", "Increase in Transfer", Orientation::Vertical);
  FTransferIncBefore = spin("dbcurTransferIncreaseBefore", 0, 20, false);
  inc->addItem("liTransferIncreaseBefore", "Before Transfer", FTransferIncBefore);
  FTransferIncDuring = spin("dbcurTransferIncreaseDuring", 0, 20, false);
  inc->addItem("liTransferIncreaseDuring", "During Transfer", FTransferIncDuring);
}

void TPlanDCEditors::FillMethodList(QComboBox* aList) {
  std::vector<TPayoutMethodItem> items;
  TRetirePayoutMethodSet offered =
      FConfig ? FConfig->GetAvailablePayoutMethods({rpmTSPAnnuity})
              : TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
  offered.Exclude(rpmTSPAnnuity);
  AssignPayoutMethodItems(items, offered);
  const QVariant chosen = aList->currentData();
  aList->clear();
  for (const TPayoutMethodItem& i : items)
    if (i.Value != rpmTSPAnnuity) aList->addItem(QString::fromStdString(i.Caption), i.Value);
  aList->setCurrentIndex(chosen.isValid() ? aList->findData(chosen) : -1);
}

// ---- load and save ----

void TPlanDCEditors::LoadSection(TPlanPayoutSection& s, TDBDataSet& aRow) {
  const TSectionColumns& c = ColumnsOf(s.Kind);
  Select(s.Method, RowIntOf(aRow, c.Method));
  s.Rate->SetValue(RowFloatOf(aRow, c.Rate));
  Select(s.ReduceMethod, RowIntOf(aRow, c.ReduceMethod));
  s.ReduceValue->SetValue(RowFloatOf(aRow, c.ReduceValue));
  Select(s.AssetAlloc, RowIntOf(aRow, c.AssetAlloc));
  Select(s.TimeHorz, RowIntOf(aRow, c.TimeHorz));
  s.Percent->SetValue(RowFloatOf(aRow, c.Percent));
  s.Dollar->SetValue(RowFloatOf(aRow, c.Dollar));
  Select(s.StartMethod, RowIntOf(aRow, c.StartMethod));
  s.StartValue->SetValue(RowFloatOf(aRow, c.StartValue));
  const std::optional<double> date = RowFloatOf(aRow, c.StartDate);
  s.StartDate->SetValue(date && *date > 0 ? std::optional<TDateTime>(std::floor(*date)) : std::nullopt);
  Select(s.TaxInclusion, RowIntOf(aRow, c.TaxModel));
  s.TaxCount->SetValue(RowFloatOf(aRow, c.TaxCount));
  s.TaxValue->SetValue(RowFloatOf(aRow, c.TaxValue));
  Select(s.TaxPriority, RowIntOf(aRow, c.TaxPriority));
}

void TPlanDCEditors::Load(TDBDataSet& aRow) {
  ++FLoadingDepth;
  FEditPreTaxContrib->SetLoading(true);
  FEditRothContrib->SetLoading(true);
  try {
    TContribEditorValues preTax = ReadContrib(aRow, kPreTaxContrib);
    preTax.PercentOfMax = RowFloatOf(aRow, "DCMaxContribPercentPerTax").value_or(100);
    FEditPreTaxContrib->SetValues(preTax);
    FEditRothContrib->SetValues(ReadContrib(aRow, kRothContrib));
    FProfitSharing->setProperty("stored", QString::fromStdString(RowTextOf(aRow, "ProfitSharingClassTSA")));
    FERMatchPercent->SetValue(RowFloatOf(aRow, "DCERMatchPercent"));
    FERMatchMax->SetValue(RowFloatOf(aRow, "DCERPercentMatchMax"));
    FERPercent->SetValue(RowFloatOf(aRow, "DCERPercent"));
    SetChecked(FPreTaxHasLoan, RowBoolOf(aRow, "DCPreTaxLoan"));
    FPreTaxLoanPayments->SetValue(RowFloatOf(aRow, "DCPreTaxLoanNumPayments"));
    FPreTaxLoanPayment->SetValue(AsMoney(RowFloatOf(aRow, "DCPreTaxLoanPayment")));
    FRothBalance->SetValue(AsMoney(RowFloatOf(aRow, "DCRothBalance")));
    FRothAccumROR->SetValue(RowFloatOf(aRow, "DCRothPreRetireRate"));
    SetChecked(FRothHasLoan, RowBoolOf(aRow, "DCRothLoan"));
    FRothLoanPayments->SetValue(RowFloatOf(aRow, "DCRothLoanNumPayments"));
    FRothLoanPayment->SetValue(AsMoney(RowFloatOf(aRow, "DCRothLoanPayment")));
    LoadSection(FPreTax, aRow);
    LoadSection(FRoth, aRow);
    LoadSection(FCash, aRow);
    SetChecked(FUseCashBalance, RowBoolOf(aRow, "DBCashActAsIncome"));
    SetChecked(FTransferFunds, RowBoolOf(aRow, "DCHASTRANSFER"));
    FTransferStartAge->SetValue(RowFloatOf(aRow, "DCTRANSFERSTARTAGE"));
    FTransferYears->SetValue(RowFloatOf(aRow, "DCTRANSFERYEARS"));
    Select(FTransferMethod, RowIntOf(aRow, "DCTRANSFERMETHOD_ID"));
    FTransferBracket->SetValue(RowFloatOf(aRow, "DCTRANSFERBRACKET"));
    FTransferValue->SetValue(AsMoney(RowFloatOf(aRow, "DCTRANSFERDOLLAR")));
    FTransferIncBefore->SetValue(RowFloatOf(aRow, "DCTRANSFERPRETRANSINC"));
    FTransferIncDuring->SetValue(RowFloatOf(aRow, "DCTRANSFERDURINGINC"));
    FRememberedTarget = RowTextOf(aRow, "DCTARGETACT");
  } catch (...) {
    FEditPreTaxContrib->SetLoading(false);
    FEditRothContrib->SetLoading(false);
    --FLoadingDepth;
    throw;
  }
  FEditPreTaxContrib->SetLoading(false);
  FEditRothContrib->SetLoading(false);
  --FLoadingDepth;
}

void TPlanDCEditors::SaveSection(const TPlanPayoutSection& s, TDBDataSet& aRow) {
  const TSectionColumns& c = ColumnsOf(s.Kind);
  WriteRowInt(aRow, c.Method, ListValue(s.Method));
  WriteRowFloat(aRow, c.Rate, s.Rate->Value());
  WriteRowInt(aRow, c.ReduceMethod, ListValue(s.ReduceMethod));
  WriteRowFloat(aRow, c.ReduceValue, s.ReduceValue->Value());
  WriteRowInt(aRow, c.AssetAlloc, ListValue(s.AssetAlloc));
  WriteRowInt(aRow, c.TimeHorz, ListValue(s.TimeHorz));
  // Editors sharing a column hold one value; the one shown is written.
  const kui::LayoutItem* dollarItem = FLayout->itemForControl(s.Dollar);
  const bool dollarShown = dollarItem && dollarItem->isVisible();
  if (std::string(c.Percent) == c.Dollar) {
    WriteRowFloat(aRow, c.Percent, dollarShown ? s.Dollar->Value() : s.Percent->Value());
  } else {
    WriteRowFloat(aRow, c.Percent, s.Percent->Value());
    WriteRowFloat(aRow, c.Dollar, s.Dollar->Value());
  }
  WriteRowInt(aRow, c.StartMethod, ListValue(s.StartMethod));
  if (std::string(c.StartValue) == c.StartDate) {
    const bool date = ListValue(s.StartMethod).value_or(0) == sdsmDate;
    WriteRowFloat(aRow, c.StartValue,
                  date
                      ? (s.StartDate->Value() ? std::optional<double>(std::floor(*s.StartDate->Value())) : std::nullopt)
                      : s.StartValue->Value());
  } else {
    WriteRowFloat(aRow, c.StartValue, s.StartValue->Value());
    WriteRowFloat(aRow, c.StartDate,
                  s.StartDate->Value() ? std::optional<double>(std::floor(*s.StartDate->Value())) : std::nullopt);
  }
  WriteRowInt(aRow, c.TaxModel, ListValue(s.TaxInclusion));
  WriteRowFloat(aRow, c.TaxCount, s.TaxCount->Value());
  WriteRowFloat(aRow, c.TaxValue, s.TaxValue->Value());
  WriteRowInt(aRow, c.TaxPriority, ListValue(s.TaxPriority));
}

void TPlanDCEditors::Save(TDBDataSet& aRow, bool aHasRoth) {
  if (!aRow.Active() || aRow.IsEmpty()) return;
  // The cash-balance section shares the pre-tax columns; the one in view is written.
  if (FLayout->group("lgDBRetireDist")->isVisible()) {
    SaveSection(FCash, aRow);
    WriteRowBool(aRow, "DBCashActAsIncome", FUseCashBalance->isChecked());
  }
  // Another plan's page leaves the defined-contribution columns as stored.
  if (!FLayout->group("lgDCEditors")->isVisible()) return;
  WriteContrib(aRow, kPreTaxContrib, FEditPreTaxContrib->Values());
  WriteRowFloat(aRow, "DCMaxContribPercentPerTax", FEditPreTaxContrib->GetPercentOfMax());
  if (aHasRoth) {
    WriteContrib(aRow, kRothContrib, FEditRothContrib->Values());
    WriteRowFloat(aRow, "DCRothBalance", MoneyOf(FRothBalance));
    WriteRowFloat(aRow, "DCRothPreRetireRate", FRothAccumROR->Value());
    WriteRowBool(aRow, "DCRothLoan", FRothHasLoan->isChecked());
    WriteRowFloat(aRow, "DCRothLoanNumPayments", FRothLoanPayments->Value());
    WriteRowFloat(aRow, "DCRothLoanPayment", MoneyOf(FRothLoanPayment));
    SaveSection(FRoth, aRow);
  }
  if (FProfitSharing->currentIndex() >= 0)
    WriteRowText(aRow, "ProfitSharingClassTSA", FProfitSharing->currentData().toString().toStdString());
  WriteRowFloat(aRow, "DCERMatchPercent", FERMatchPercent->Value());
  WriteRowFloat(aRow, "DCERPercentMatchMax", FERMatchMax->Value());
  WriteRowFloat(aRow, "DCERPercent", FERPercent->Value());
  WriteRowBool(aRow, "DCPreTaxLoan", FPreTaxHasLoan->isChecked());
  WriteRowFloat(aRow, "DCPreTaxLoanNumPayments", FPreTaxLoanPayments->Value());
  WriteRowFloat(aRow, "DCPreTaxLoanPayment", MoneyOf(FPreTaxLoanPayment));
  SaveSection(FPreTax, aRow);
  WriteRowBool(aRow, "DCHASTRANSFER", FTransferFunds->isChecked());
  WriteRowFloat(aRow, "DCTRANSFERSTARTAGE", FTransferStartAge->Value());
  WriteRowFloat(aRow, "DCTRANSFERYEARS", FTransferYears->Value());
  WriteRowInt(aRow, "DCTRANSFERMETHOD_ID", ListValue(FTransferMethod));
  WriteRowFloat(aRow, "DCTRANSFERBRACKET", FTransferBracket->Value());
  WriteRowFloat(aRow, "DCTRANSFERDOLLAR", MoneyOf(FTransferValue));
  WriteRowFloat(aRow, "DCTRANSFERPRETRANSINC", FTransferIncBefore->Value());
  WriteRowFloat(aRow, "DCTRANSFERDURINGINC", FTransferIncDuring->Value());
  if (!FRememberedTarget.empty()) WriteRowText(aRow, "DCTARGETACT", FRememberedTarget);
}

// ---- the layout ----

bool TPlanDCEditors::TaxBrackets() const {
  return FCalcs && FCalcs->Settings().TaxMethod() == rtmTaxWise &&
         FCalcs->RetireValues().DistMgr().TaxWise.DistMethod() == twdcActBracket;
}

TDCPayoutDefaults TPlanDCEditors::PayoutDefaults() const {
  TDCPayoutDefaults d;
  if (FCalcs) {
    const TRetireCalcSettings& s = FCalcs->Settings();
    d.UseDefaultMethod = s.UseDefaultPayoutMethod();
    d.UseDefaultValues = s.UseDefaultPayoutROR();
    d.DefaultMethod = s.DefaultPayoutMethod();
    d.DefaultROR = s.DefaultPayoutROR();
    d.DefaultAnnuityRate = s.DefaultAnnuityRate();
    d.DefaultPercent = s.DefaultPayoutPercent();
    d.DefaultDollar = s.DefaultPayoutDollar();
    d.DefaultAssetAlloc = s.DefaultPayoutAssetAlloc();
    d.DefaultTimeHorz = s.DefaultPayoutTimeHorz();
  }
  TRetirePayoutMethodSet offered = FConfig ? FConfig->GetAvailablePayoutMethods({rpmTSPAnnuity})
                                           : TRetirePayoutMethodSet::Range(rpmAnnuitize, rpmMarketResponsive);
  for (int m = rpmAnnuitize; m <= rpmMarketResponsive; ++m)
    if (m != rpmTSPAnnuity && offered.Contains(static_cast<TRetirePayoutMethod>(m))) d.Offered.push_back(m);
  auto* defaults = GetConfig() ? GetConfig()->Get<TDefaultSetup>(TDefaultSetup::SectionName) : nullptr;
  d.GapDefaultMethod = defaults ? defaults->GetGapPayoutMethod({rpmTSPAnnuity}) : rpmAsNeeded;
  return d;
}

int TPlanDCEditors::EffectiveMethod(TPlanPayoutSection& s, bool aTakeDefault, TDBDataSet* aRow) {
  const TDCPayoutDefaults d = PayoutDefaults();
  // A list shown with nothing chosen (empty, or a method it does not offer)
  // takes the default gap method.
  if (!d.UseDefaultMethod && !ListValue(s.Method)) {
    ++FLoadingDepth;
    Select(s.Method, d.GapDefaultMethod);
    --FLoadingDepth;
    if (aRow && aRow->Active() && !aRow->IsEmpty()) WriteRowInt(*aRow, ColumnsOf(s.Kind).Method, d.GapDefaultMethod);
  }
  const TDCPayoutMethodChoice c =
      DCEffectivePayoutMethod(ListValue(s.Method), aTakeDefault && d.UseDefaultMethod, d.DefaultMethod, d.Offered,
                              d.GapDefaultMethod);
  // A method no longer offered (or none) is replaced in the list and the row.
  if (c.WriteBack && !(aTakeDefault && d.UseDefaultMethod)) {
    ++FLoadingDepth;
    Select(s.Method, c.Method);
    --FLoadingDepth;
    if (aRow && aRow->Active() && !aRow->IsEmpty()) WriteRowInt(*aRow, ColumnsOf(s.Kind).Method, c.Method);
  }
  return c.Method;
}

TDCPayoutInput TPlanDCEditors::SectionInput(const TPlanPayoutSection& s, int aMethod) const {
  const TDCPayoutDefaults d = PayoutDefaults();
  TDCPayoutInput in;
  in.Section = s.Kind;
  in.Method = aMethod;
  in.UseDefaultPayoutMethod = d.UseDefaultMethod;
  in.UseDefaultPayoutROR = d.UseDefaultValues;
  in.DefaultPayoutMethod = d.DefaultMethod;
  in.DefaultPayoutROR = d.DefaultROR;
  in.UseCashBalance = FUseCashBalance->isChecked();
  in.HasSpouse = FCalcs && FCalcs->HasSpouse();
  in.ReduceMethod = ListValue(s.ReduceMethod);
  in.AssetAlloc = ListValue(s.AssetAlloc);
  in.TimeHorz = ListValue(s.TimeHorz);
  in.Rate = s.Rate->Value();
  in.RateItemWasAnnuity = s.AnnuityItem;
  in.Percent = s.Percent->Value();
  in.StartMethod = ListValue(s.StartMethod);
  in.TaxBrackets = TaxBrackets();
  in.TaxInclusion = ListValue(s.TaxInclusion);
  in.TransferChecked = FTransferFunds->isChecked();
  in.TransferMethod = ListValue(FTransferMethod);
  in.TransferTargets = FTargetAct->count();
  return in;
}

void TPlanDCEditors::ApplySection(TPlanPayoutSection& s, const TDCPayoutLayout& r) {
  const std::string& p = s.Prefix;
  auto name = [&p](const char* aKind, const char* aRole) { return QString::fromStdString(aKind + p + aRole); };
  auto showIt = [&](const char* aKind, const char* aRole, bool aVisible) {
    if (kui::LayoutElement* e = FLayout->findElement(name(aKind, aRole))) e->setVisible(aVisible);
  };
  auto caption = [&](const char* aRole, const std::string& aText) {
    kui::LayoutItem* i = FLayout->item(name("li", aRole));
    if (i && i->caption() != QString::fromStdString(aText)) i->setCaption(QString::fromStdString(aText));
  };
  ++FLoadingDepth;
  showIt("li", "PayoutMethod", r.MethodItem);
  showIt("lg", "PayoutMethod", r.MethodLabel);
  if (r.MethodLabel) FLayout->item(name("lli", "PayoutMethodValue"))->setCaption(QString::fromStdString(r.MethodLabelText));
  showIt("li", "PayoutROR", r.RateItem);
  showIt("lg", "PayoutROR", r.RateLabel);
  if (r.RateLabel) FLayout->item(name("lli", "PayoutRORValue"))->setCaption(QString::fromStdString(r.RateLabelText));
  if (r.RateItem) caption("PayoutROR", r.RateCaption);
  s.Rate->Properties().MaxValue = r.RateMax;
  s.Rate->Properties().DisplayFormat = r.AnnuityRate ? "$,0.00;($,0.00)" : ",0.0000%;(,0.0000%)";
  s.AnnuityItem = r.AnnuityRate;
  if (r.ClampedRate) s.Rate->SetValue(*r.ClampedRate);
  else s.Rate->SetValue(s.Rate->Value());
  showIt("li", "AnnuityReduceMethod", r.ReduceMethodItem);
  showIt("li", "AnnuityReduceValue", r.ReduceValueItem);
  if (r.ReduceValueItem) caption("AnnuityReduceValue", r.ReduceValueCaption);
  showIt("li", "PayoutAssetAlloc", r.AssetAllocItem);
  showIt("li", "TimeHorizon", r.TimeHorzItem);
  showIt("lg", "MarketResponseNote", r.MarketNote);
  if (r.MarketNote)
    FLayout->item(name("lli", "MarketResponseNote"))->setCaption(QString::fromStdString(r.MarketNoteText));
  showIt("li", "PayoutPercent", r.PercentItem);
  if (r.PercentItem) caption("PayoutPercent", r.PercentCaption);
  s.Percent->Properties().MaxValue = r.PercentMax;
  if (r.ClampedPercent) s.Percent->SetValue(*r.ClampedPercent);
  showIt("li", "PayoutDollar", r.DollarItem);
  showIt("li", "StartDate", r.StartDateItem);
  showIt("li", "StartValue", r.StartValueItem);
  if (r.StartValueItem) caption("StartValue", r.StartValueCaption);
  showIt("li", "TaxTierInclusion", r.TaxInclusionItem);
  showIt("li", "TaxTierInclusionCount", r.TaxCountItem);
  showIt("li", "TaxTierInclusionValue", r.TaxValueItem);
  showIt("li", "TaxTierPriorityMethod", r.TaxPriorityItem);
  --FLoadingDepth;
}

void TPlanDCEditors::FillTransferTargets(TDCAccount& aAct) {
  if (FTargetAct->currentIndex() >= 0) FRememberedTarget = FTargetAct->currentData().toString().toStdString();
  else if (FRememberedTarget.empty() && FTargetAct->count() > 0)
    FRememberedTarget = FTargetAct->itemData(0).toString().toStdString();
  std::vector<TDCTransferTarget> accounts;
  if (FCalcs) {
    TRetireAccounts acts;
    FCalcs->RetireValues().GetAccounts(
        acts, [](const TRetireAccount& a) { return dynamic_cast<const ITxDepostAct*>(&a) != nullptr; });
    for (int i = 0; i < acts.Count(); ++i) accounts.push_back({acts[i]->Name(), acts[i]->InternalName()});
  }
  ++FLoadingDepth;
  FTargetAct->clear();
  for (const TDCTransferTarget& t : DCTransferTargets(accounts, aAct.InternalName()))
    FTargetAct->addItem(QString::fromStdString(t.Name), QString::fromStdString(t.InternalName));
  FTargetAct->setCurrentIndex(FTargetAct->findData(QString::fromStdString(FRememberedTarget)));
  --FLoadingDepth;
}

void TPlanDCEditors::UpdateDCControls(TDCAccount& aAct, TDBDataSet* aRow) {
  FAct = &aAct;
  TDCPlan* plan = aAct.DCPlan();
  const TRetireCalcSettings* settings = FCalcs ? &FCalcs->Settings() : nullptr;
  TDCEditorsInput in;
  in.UseDefaultAccumROR = settings && settings->UseDefaultAccumROR();
  in.DefaultAccumROR = settings ? settings->DefaultAccumROR() : 0;
  in.AllowERContrib = aAct.ContribInfo().AllowERContrib();
  in.AllowEEContrib = aAct.ContribInfo().AllowEEContrib();
  in.CanHaveEEContrib = aAct.CanHaveEEContrib();
  in.RequiresPreTaxPercentOfMax = aAct.RequiresPreTaxPercentOfMax();
  in.Debug = IsDebugMode();
  if (plan) {
    const TDCProfitSharing& ps = plan->ERContrib().ProfitSharing();
    in.ProfitSharingByClass = ps.Method() == epsmEmployeeClass;
    for (const TDCProfitSharingEmployerClass* c : ps.EmployeeClasses())
      in.ProfitSharingClasses.push_back({c->EmployeeClass(), c->Percent()});
    in.HasERContrib = plan->ERContrib().HasERContrib();
    in.ERPercentEditable = plan->ERContrib().PercentMethodEditable();
    in.ERMatchEditable = plan->ERContrib().MatchMethodEditable();
    in.Mandatory = plan->EEContrib().Mandatory();
    in.MandatoryPercent = plan->EEContrib().PreTaxPercent();
    in.AllowElective = plan->EEContrib().AllowElective();
    in.PreTaxAllowsLoans = plan->PreTaxAllowsLoans();
    in.RothAllowsLoans = plan->RothAllowsLoans();
    in.HasRothAct = plan->HasRothAct();
  }
  in.PreTaxLoanChecked = FPreTaxHasLoan->isChecked();
  in.RothLoanChecked = FRothHasLoan->isChecked();
  const TDCEditorsLayout r = DCEditorsLayout(in);

  ++FLoadingDepth;
  const TDateRange starts = DCDistStartDateRange(Date(), aAct.Person() ? aAct.Person()->RetireYear() : 0);
  for (kui::DateEdit* e : {FPreTax.StartDate, FRoth.StartDate}) {
    e->Properties().MinDate = starts.Min;
    e->Properties().MaxDate = starts.Max;
  }
  show("liDCAccumROR", r.AccumROR);
  show("lgDCAccumROR", r.AccumRORLabel);
  FAccumRORLabel->setCaption(QString::fromStdString(r.AccumRORText));
  show("liDCEEProfitSharingClass", r.ProfitSharingClass);
  if (r.ProfitSharingClass) {
    std::string stored = FProfitSharing->currentIndex() >= 0 ? FProfitSharing->currentData().toString().toStdString()
                                                             : FProfitSharing->property("stored").toString().toStdString();
    FProfitSharing->clear();
    for (const TDCProfitSharingClassItem& c : in.ProfitSharingClasses)
      FProfitSharing->addItem(QString::fromStdString(c.Name), QString::fromStdString(c.Name));
    if (const std::optional<std::string> replaced = DCProfitSharingClassToStore(stored, in.ProfitSharingClasses)) {
      stored = *replaced;
      if (aRow && aRow->Active() && !aRow->IsEmpty()) WriteRowText(*aRow, "ProfitSharingClassTSA", stored);
    }
    for (int i = 0; i < FProfitSharing->count(); ++i)
      if (SameText(FProfitSharing->itemData(i).toString().toStdString(), stored)) FProfitSharing->setCurrentIndex(i);
  }
  show("lgDCERContrib", r.ERContrib);
  show("liERPercent", r.ERPercent);
  show("lgDCERMatching", r.ERMatching);
  show("lliDCEEMandatoryContrib", r.MandatoryNote);
  FLayout->item("lliDCEEMandatoryContrib")->setCaption(QString::fromStdString(r.MandatoryNoteText));
  FLayout->group("lgDCEEPreTaxContrib")->setCaption(QString::fromStdString(r.PreTaxContribCaption));
  if (FLayout->group("lgDCEEPreTaxContrib")->isVisible() != r.PreTaxContrib) show("lgDCEEPreTaxContrib", r.PreTaxContrib);
  show("lgDCPreTaxLoan", r.PreTaxLoan);
  show("liDCPreTaxLoanNumPayments", r.PreTaxLoanItems);
  show("liDCPreTaxLoanPayment", r.PreTaxLoanItems);
  show("lgDCPreTaxRetireBalance", r.ProjectedBalances);
  show("liDCPreTaxRetireBalanceBtn", r.ProjectedBalances && !FAccumGrid);

  // The distributions of the pre-tax account, with the transfer.
  const int preTaxMethod = EffectiveMethod(FPreTax, true, aRow);
  FillTransferTargets(aAct);
  TDCPayoutInput pin = SectionInput(FPreTax, preTaxMethod);
  const TDCPayoutLayout pr = DCPayoutLayout(pin);
  ApplySection(FPreTax, pr);
  show("lgDCEOYTransfer", pr.TransferGroup);
  FTransferFunds->setEnabled(pr.TransferCheckEnabled);
  FTransferCheckEnabled = pr.TransferCheckEnabled;
  for (const char* n : {"liTransferStartAge", "liTransferYears", "liTransferValueMethod", "liTransTargetAct",
                        "lgTransIncrease"})
    show(n, pr.TransferItems);
  show("liTransferValue", pr.TransferValueItem);
  FLayout->item("liTransferValue")->setCaption(QString::fromStdString(pr.TransferValueCaption));
  show("liTransferHighBracket", pr.TransferBracketItem);
  FLayout->item("liTransTargetAct")->setEnabled(pr.TransferTargetEnabled);

  show("lgDCRothAct", r.RothAct);
  FEditPreTaxContrib->SetShowPercentOfMax(r.ShowPercentOfMax);
  if (r.RothAct) {
    show("liDCRothAccumROR", r.RothAccumROR);
    show("lgDCRothAccumROR", r.RothAccumRORLabel);
    FRothAccumRORLabel->setCaption(QString::fromStdString(r.AccumRORText));
    show("lgDCRothLoan", r.RothLoan);
    show("liDCRothLoanNumPayments", r.RothLoanItems);
    show("liDCRothLoanPayment", r.RothLoanItems);
    show("lgDCRothRetireBalance", r.ProjectedBalances);
    const int rothMethod = EffectiveMethod(FRoth, true, aRow);
    TDCPayoutLayout rr = DCPayoutLayout(SectionInput(FRoth, rothMethod));
    // The Roth start date keeps its own caption; the reduction value needs its method shown.
    rr.ReduceValueItem = rr.ReduceMethodItem && rothMethod == rpmAnnuitize && rr.ReduceValueItem;
    ApplySection(FRoth, rr);
  }
  --FLoadingDepth;
}

void TPlanDCEditors::UpdateCashControls(TDBAccount* aAct, TDBDataSet* aRow) {
  std::vector<TDBCashAccount*> cash;
  if (aAct)
    for (TDBCashAccount* c : aAct->CashActs())
      if (c && c->Active()) cash.push_back(c);
  kui::LayoutGroup* dist = FLayout->group("lgDBRetireDist");
  dist->setVisible(!cash.empty());
  if (cash.empty()) return;
  ++FLoadingDepth;
  show("lliDBRetireBalancesCaption", cash.size() > 1);
  while (FCashLines.size() > cash.size()) FCashLines.pop_back();
  while (FCashLines.size() < cash.size()) {
    FCashLines.push_back(std::make_unique<TQGRetireBalances>());
    FCashLines.back()->CreateGroup(FCashBalancesHost);
  }
  for (size_t i = 0; i < cash.size(); ++i)
    FCashLines[i]->UpdateValues(QString::fromStdString(cash[i]->Name()),
                                QString::fromStdString(Format("%.0m", {cash[i]->RetireBalance()})));
  const int method = EffectiveMethod(FCash, true, aRow);
  ApplySection(FCash, DCPayoutLayout(SectionInput(FCash, method)));
  --FLoadingDepth;
}

// ---- values ----

TDCPayoutEditors TPlanDCEditors::SectionEditors(const TPlanPayoutSection& s) const {
  TDCPayoutEditors e;
  e.Method = ListValue(s.Method);
  e.Rate = s.Rate->Value();
  e.ReduceMethod = ListValue(s.ReduceMethod);
  e.ReduceValue = EditorValue(s.ReduceValue);
  e.AssetAlloc = ListValue(s.AssetAlloc);
  e.TimeHorz = ListValue(s.TimeHorz);
  e.Percent = s.Percent->Value();
  e.Dollar = s.Dollar->Value();
  e.StartMethod = ListValue(s.StartMethod);
  e.StartValue = s.StartValue->Value();
  e.StartDate = s.StartDate->Value();
  e.TaxModel = ListValue(s.TaxInclusion);
  e.TaxCount = EditorValue(s.TaxCount);
  e.TaxValue = EditorValue(s.TaxValue);
  e.TaxPriority = ListValue(s.TaxPriority);
  return e;
}

TPlanPageDCValues TPlanDCEditors::DCValues(TDCAccount& aAct) const {
  TPlanPageDCValues v;
  v.Present = true;
  const TDCPlan* plan = aAct.DCPlan();
  v.AllowEEContrib = aAct.ContribInfo().AllowEEContrib() && (!plan || plan->EEContrib().AllowElective());
  v.PreTax = FEditPreTaxContrib->Values();
  // The class follows the plan's classes even before the page was laid out.
  if (plan && plan->ERContrib().ProfitSharing().Method() == epsmEmployeeClass) {
    std::vector<TDCProfitSharingClassItem> classes;
    for (const TDCProfitSharingEmployerClass* c : plan->ERContrib().ProfitSharing().EmployeeClasses())
      classes.push_back({c->EmployeeClass(), c->Percent()});
    v.ProfitSharingVisible = !classes.empty();
    std::string stored = FProfitSharing->currentIndex() >= 0 ? FProfitSharing->currentText().toStdString()
                                                             : FProfitSharing->property("stored").toString().toStdString();
    if (const std::optional<std::string> replaced = DCProfitSharingClassToStore(stored, classes)) stored = *replaced;
    for (const TDCProfitSharingClassItem& c : classes)
      if (SameText(c.Name, stored)) stored = c.Name;
    v.ProfitSharingClass = stored;
  }
  v.ERPercent = FERPercent->Value();
  v.ERMatchPercent = FERMatchPercent->Value();
  v.ERMatchMax = FERMatchMax->Value();
  v.PreTaxLoan = FPreTaxHasLoan->isChecked();
  v.PreTaxLoanPayments = static_cast<int>(EditorValue(FPreTaxLoanPayments));
  v.PreTaxLoanPayment = EditorValue(FPreTaxLoanPayment);
  const TDCPayoutDefaults d = PayoutDefaults();
  const bool taxWise = FCalcs && FCalcs->Settings().TaxMethod() == rtmTaxWise;
  // The pre-tax account takes the listed method; the Roth part the settings' default when set.
  v.PreTaxPayout = DCPayoutValues(SectionEditors(FPreTax), d, false, taxWise);
  v.Transfer.Active = taxWise && FTransferCheckEnabled && FTransferFunds->isChecked();
  if (v.Transfer.Active) {
    auto whole = [](const kui::SpinEdit* e) {
      return e->Value() ? std::optional<int>(static_cast<int>(*e->Value())) : std::nullopt;
    };
    v.Transfer.StartAge = whole(FTransferStartAge);
    v.Transfer.Years = whole(FTransferYears);
    v.Transfer.Method = ListValue(FTransferMethod);
    v.Transfer.Bracket = FTransferBracket->Value();
    v.Transfer.Dollar = MoneyOf(FTransferValue);
    v.Transfer.PreTransIncrease = FTransferIncBefore->Value();
    v.Transfer.TransIncrease = FTransferIncDuring->Value();
    v.Transfer.Target = FTargetAct->currentData().toString().toStdString();
  }
  v.RothBalance = EditorValue(FRothBalance);
  v.RothAccumROR = EditorValue(FRothAccumROR);
  v.Roth = FEditRothContrib->Values();
  v.RothLoan = FRothHasLoan->isChecked();
  v.RothLoanPayments = static_cast<int>(EditorValue(FRothLoanPayments));
  v.RothLoanPayment = EditorValue(FRothLoanPayment);
  v.RothPayout = DCPayoutValues(SectionEditors(FRoth), d, true, taxWise);
  return v;
}

bool TPlanDCEditors::HasActiveCashAccounts(const TDBAccount& aAct) {
  for (TDBCashAccount* c : aAct.CashActs())
    if (c && c->Active()) return true;
  return false;
}

TPlanPageCashValues TPlanDCEditors::CashValues(const TDBAccount&) const {
  TPlanPageCashValues v;
  v.Present = true;
  v.UseForRetireIncome = FUseCashBalance->isChecked();
  const bool taxWise = FCalcs && FCalcs->Settings().TaxMethod() == rtmTaxWise;
  v.Payout = DCPayoutValues(SectionEditors(FCash), PayoutDefaults(), false, taxWise);
  return v;
}

// ---- edits ----

void TPlanDCEditors::Edited(bool aUpdate) {
  if (Loading()) return;
  if (FHost.DataChanged) FHost.DataChanged();
  if (aUpdate && FHost.UpdateControls) FHost.UpdateControls();
}

void TPlanDCEditors::TakeContributionMethods(const TDCAccount& aAct) {
  TContribEditorValues preTax = FEditPreTaxContrib->Values();
  preTax.ContribMethod = aAct.ContribMethod();
  preTax.PercentOfMax = aAct.PreTaxPercentOfMax();
  TContribEditorValues roth = FEditRothContrib->Values();
  roth.ContribMethod = aAct.RothAct().ContribMethod();
  FEditPreTaxContrib->SetValues(preTax);
  FEditRothContrib->SetValues(roth);
}

void TPlanDCEditors::ContribEdited() {
  if (Loading()) return;
  if (FHost.DataChanged) FHost.DataChanged();
  if (FHost.UpdateControls) FHost.UpdateControls();
  if (FHost.ContribChanged) FHost.ContribChanged();
}

// ---- "/debug": projected balances and the accumulation grids ----

void TPlanDCEditors::RestartProjectedBalances() {
  if (!IsDebugMode() || !FAct) return;
  FLayout->item("lliDCPreTaxRetireBalance")->setCaption("-");
  if (FAct->HasRothAct()) FLayout->item("lliDCRothRetireBalance")->setCaption("-");
  FCalcsTimer->start();
}

void TPlanDCEditors::UpdateProjectedBalances() {
  FCalcsTimer->stop();
  if (!FAct) return;
  show("liDCPreTaxRetireBalanceBtn", IsDebugMode() && !FAccumGrid);
  FLayout->item("lliDCPreTaxRetireBalance")
      ->setCaption(QString::fromStdString(Format("%m", {FAct->RetireActBalance()})));
  if (FAct->HasRothAct())
    FLayout->item("lliDCRothRetireBalance")
        ->setCaption(QString::fromStdString(Format("%m", {FAct->RothAct().RetireBalance()})));
  if (FAccumGrid) FAccumGrid->UpdateActs();
}

void TPlanDCEditors::OpenAccumGrid() {
  if (!FAct) return;
  if (!FAccumGrid) {
    FAccumGrid = new TfrmActAccumGrid(FPage, FCalcs);
    FAccumGrid->setAttribute(Qt::WA_DeleteOnClose);
    FAccumGrid->OnClose = [this](TfrmActAccumGrid*) {
      FAccumGrid = nullptr;
      show("liDCPreTaxRetireBalanceBtn", IsDebugMode());
    };
  }
  FAccumGrid->show();
  show("liDCPreTaxRetireBalanceBtn", false);
  FAccumGrid->ClearAccounts();
  FAccumGrid->AddAccount(FAct);
  if (FAct->HasRothAct()) FAccumGrid->AddAccount(&FAct->RothAct());
  FAccumGrid->UpdateActs();
}

void TPlanDCEditors::CloseAccumGrid() {
  if (FAccumGrid) FAccumGrid->close();
}

}  // namespace kivu
