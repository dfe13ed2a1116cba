#include "gap/input/pages/tsp_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/init/new_row_settings.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_saving_values.h"
#include "gap/input/pages/page_lists.h"
#include "gap/input/pages/tsp_fund_grids.h"
#include "gap_core/input/tsp_fund_detail.h"
#include "gap_core/settings/default_setup.h"
#include "gap_core/settings/pension_config.h"
#include "gap_core/settings/retire_act_color_mgr.h"
#include "model/accounts/retire_account.h"
#include "model/accum/side_fund.h"
#include "pension/federal_account.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/tsp_accounts/tsp_accounts.h"
#include "model/tsp/settings/tsp_historical_data.h"
#include "model/tsp/tsp_lifecycle_funds.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan_utilities.h"
#include "settings/config.h"
#include "shared/amount_texts.h"
#include "shared/rtl/datetime.h"
#include "settings/web/called_services.h"
#include "settings/web/server_comm.h"
#include "ui/data/db_field_data_set.h"
#include "ui/framework/editor_rules.h"
#include "ui/framework/editors.h"
#include "ui/framework/field_link.h"
#include "ui/framework/layout_control.h"

namespace kivu {

namespace {

using kui::LayoutGroup;
using kui::Orientation;

constexpr int kPreTax = 0;
constexpr int kRoth = 1;
const char* const kContribMethods[] = {"Percent of Pay", "Dollars per Deposit", "Maximum"};
const char* const kIncMethods[] = {"No Increase", "Increase in Value", "Percentage Increase"};
const char* const kLimitMethods[] = {"Number of Years", "Maximum Contribution Increase"};
const char* const kReduceMethods[] = {"No Reduction", "First Death", "Owner's Death"};
const char* const kTSPStartMethods[] = {"At Retirement", "Start Date", "Owner's Age", "# Years After Retirement",
                                     "59\u00bd"};
const char* const kTaxTierModels[] = {"All Brackets",          "Highest Tax Bracket",
                                      "Highest # of Brackets", "Tax Brackets At or Above Value",
                                      "Lowest # of Tax Brackets", "Tax Brackets At or Below Value"};
const char* const kTierPriorities[] = {"Lowest Brackets First", "Highest Brackets First"};
const char* const kMatchingNote =
    "The agency will contribute 1% of pay and match 100% of the first 3% of the contribution and match 50% of the "
    "next 2%.";

TTSPAnnuityValuesWindow& AnnuityWindow() {
  static TTSPAnnuityValuesWindow window;
  return window;
}

template <size_t N>
void Fill(QComboBox* aList, const char* const (&aTexts)[N]) {
  for (size_t i = 0; i < N; ++i) aList->addItem(QString::fromUtf8(aTexts[i]), static_cast<int>(i));
}

const char* ColumnOf(const TTSPSideColumns& aColumns, TTSPPayoutField aField) {
  switch (aField) {
    case tpfPayoutMethod:
      return aColumns.PayoutMethod;
    case tpfAnnuityOption:
      return aColumns.AnnuityOption;
    case tpfPayoutRate:
      return aColumns.PayoutRate;
    case tpfPayoutPercent:
      return aColumns.PayoutPercent;
    case tpfStartValue:
      return aColumns.StartValue;
  }
  return aColumns.PayoutMethod;
}

}  // namespace

void SetTSPAnnuityValuesWindow(TTSPAnnuityValuesWindow aWindow) { AnnuityWindow() = std::move(aWindow); }

namespace {
TTSPHistoryWindow& HistoryWindow() {
  static TTSPHistoryWindow window;
  return window;
}
}  // namespace

void SetTSPHistoryWindow(TTSPHistoryWindow aWindow) { HistoryWindow() = std::move(aWindow); }

void TframeFedBaseTSP::UpdateHistoricalData() {
  // The call waits for the server on the interface thread, bounded by the
  // connection's timeouts. A failure was shown to the adviser through the
  // history's error report and the stored history is kept, so it ends here.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    TKIVUServerComm comm;
    std::unique_ptr<ITSPHistory> service = CoTSPHistory::Create(comm.ROMessage(), comm.ROChannel());
    NewRowSettings<TTSPHistoricalData>("TSPHistoricalData").UpdateHistoricalData(*service);
  } catch (const std::exception&) {
  }
  QApplication::restoreOverrideCursor();
}

bool TframeFedBaseTSP::HasExpiredLifeCycleFunds() const {
  TFederalAccount* account = Account();
  if (!account) return false;
  const TTSPAccount& preTax = account->TSPAct();
  // A chosen dated fund that has expired moves as a whole.
  if (preTax.LifeCycleFund() && !preTax.LifeCycleFund()->IsCustom() && preTax.LifeCycleFund()->HasExpired())
    return true;
  if (preTax.MixedAllocs().HasExpiredFunds()) return true;
  return account->TSPRothAct().Included() && account->TSPRothAct().MixedAllocs().HasExpiredFunds();
}

void TframeFedBaseTSP::MoveExpiredLifeCycleFunds() {
  if (!HasRow() || !Account()) return;
  const TBaseTSPLifeCycleFund* model = Account()->TSPAct().LifeCycleFund();
  if (model && !model->IsCustom() && model->HasExpired())
    kui::WriteIfDiffers(*FPerson, QString::fromUtf8(tspcol::kFundModel), TTSPIncome().ID());
  else if (model && model->IsMixed() && PenData())
    PenData()->MoveExpiredLCF(FCS);
  AssignCalcValues();
  DoDataChanged(false);
  UpdateControls();
}

void TframeFedBaseTSP::ViewHistoricalData() {
  // The window's charts draw in the analysis's account colours: every
  // account but the side funds has its colour before the window opens.
  if (RetireCalcs()) {
    // The projection's account list is the one the result pages colour.
    if (RetireCalcs()->RetireValues().Dirty()) RetireCalcs()->RetireValues().Calculate();
    std::vector<const TRetireAccount*> acts;
    for (const TRetireAccount* act : RetireCalcs()->RetireValues().Accounts())
      if (!dynamic_cast<const TRetireSideFundAct*>(act)) acts.push_back(act);
    GetRetireActColorMgr().InitActColors(acts);
  }
  if (HistoryWindow()) HistoryWindow()(*this);
}

// One editor bound to its column: value editors and check boxes through a
// field link, lists by their items' values.
struct TframeFedBaseTSP::TLink {
  QWidget* Editor;
  QString Column;
  std::unique_ptr<kui::FieldLink> Field;
};

TframeFedBaseTSP::TframeFedBaseTSP(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData,
                                   TClientSpouse aCS)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData), FCS(aCS) {
  BeginLoad();
  setObjectName(aCS == csClient ? QStringLiteral("frameFedClientTSP") : QStringLiteral("frameFedSposueTSP"));
  if (TConfig* config = GetConfig()) FDefaults = config->Get<TDefaultSetup>(TDefaultSetup::SectionName);
  if (MasterDMCreated()) {
    FPerson = std::make_unique<kui::DBFieldDataSet>(GetMasterDM().GetCSDataset(aCS));
    QStringList flags;
    for (const std::string& c : TSPFlagColumns()) flags << QString::fromStdString(c);
    FPerson->setFlagFields(flags);
  }
  FLayout = new kui::LayoutControl(this, QStringLiteral("lcTSP"));
  FLayout->beginUpdate();
  BuildLayout();
  FillPayoutMethods();
  FillAnnuityOptions(false);
  kui::ApplyEditorRules(this);
  // One relayout once the page is built: the end waits in the UI-thread queue.
  FLayout->endUpdate();
  EndLoad();
}

TframeFedBaseTSP::~TframeFedBaseTSP() = default;

std::string TframeFedBaseTSP::CaptionFor(TClientSpouse aCS) {
  return GetPersonsFirstName(aCS) + "'s " + TRetireCalcSettings::TSPActName();
}

bool TframeFedBaseTSP::AvailableFor(const TRetireCalcs* aRetireCalcs, TClientSpouse aCS) {
  if (!aRetireCalcs || (aCS == csSpouse && !aRetireCalcs->HasSpouse())) return false;
  return GetIsFederalPlan(aRetireCalcs->Persons(aCS).PlanID());
}

bool TframeFedBaseTSP::VisibleFor(const TRetireCalcs* aRetireCalcs, TClientSpouse aCS) {
  if (TConfig* config = GetConfig())
    if (auto* pension = config->Get<TPensionConfig>("PENSION_CONFIG"); pension && pension->AlwaysShowTSPTab())
      return true;
  return AvailableFor(aRetireCalcs, aCS);
}

// ---- layout ----

void TframeFedBaseTSP::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(FLayout);
  LayoutGroup& root = FLayout->root();
  const std::string act = TRetireCalcSettings::TSPActName();
  LayoutGroup* contrib =
      root.addGroup("lgTSPContrib", QString::fromStdString(act + " Contributions"), Orientation::Vertical);
  LayoutGroup* header = contrib->addGroup("lgTSPHeader", "", Orientation::Horizontal);
  header->setShowBorder(false);
  LayoutGroup* config = header->addGroup("lgTSPConfig", "", Orientation::Vertical);
  config->setShowBorder(false);
  LayoutGroup* settings = config->addGroup("lgTSPConnfigTopLeft", "", Orientation::Vertical);
  settings->setShowBorder(false);
  auto list = [this](const char* aName, const char* aColumn) {
    auto* l = new QComboBox(this);
    l->setObjectName(QString::fromUtf8(aName));
    if (aColumn) Bind(l, aColumn);
    connect(l, &QComboBox::activated, this, [this, l] { UserEdited(l); });
    return l;
  };
  auto check = [this](const char* aName, const char* aColumn) {
    auto* c = new QCheckBox(this);
    c->setObjectName(QString::fromUtf8(aName));
    Bind(c, aColumn);
    connect(c, &QCheckBox::clicked, this, [this, c] { UserEdited(c); });
    return c;
  };
  // Captions take the width their text needs.
  auto item = [](LayoutGroup* aGroup, const char* aCaption, QWidget* aControl) {
    return aGroup->addItem("li" + aControl->objectName(), QString::fromUtf8(aCaption), aControl);
  };
  FFundMethods = list("dbicbFundMethods", tspcol::kFundModel);
  item(settings, "Allocation Method", FFundMethods);
  // The fund detail mode's rates of return: the defaults, the historical
  // averages, and the history itself.
  FRatesOfReturn = new QToolButton(this);
  FRatesOfReturn->setObjectName("btnRatesOfReturn");
  FRatesOfReturn->setText("TSP Rates of Return");
  FRatesOfReturn->setPopupMode(QToolButton::InstantPopup);
  FRatesMenu = new QMenu(FRatesOfReturn);
  FRatesMenu->setObjectName("dxbpumTSPRates");
  const auto assign = [this](const std::function<void(TdmFedPenData&)>& aStep) {
    if (!PenData()) return;
    aStep(*PenData());
    DoDataChanged(false);
    UpdateControls();
  };
  QAction* defaults = FRatesMenu->addAction("Assign &Default Rates of Return", this, [this, assign] {
    assign([this](TdmFedPenData& aData) { aData.AssignDefaultTSPROR(FCS); });
  });
  QAction* tenYears = FRatesMenu->addAction("Assign Historical 10 Year &Average", this, [this, assign] {
    assign([this](TdmFedPenData& aData) { aData.AssignHistoricalAverageROR(FCS, 10); });
  });
  QAction* allYears = FRatesMenu->addAction("Assign &Historical Average", this, [this, assign] {
    assign([this](TdmFedPenData& aData) { aData.AssignHistoricalAverageROR(FCS, -1); });
  });
  FRatesMenu->addSeparator();
  QAction* view = FRatesMenu->addAction("&View Historical Data...", this, [this] { ViewHistoricalData(); });
  FRatesMenu->addAction("&Update Historical Rates of Return", this, [this] { UpdateHistoricalData(); });
  (void)defaults;
  connect(FRatesMenu, &QMenu::aboutToShow, this, [tenYears, allYears, view] {
    const bool history = NewRowSettings<TTSPHistoricalData>("TSPHistoricalData").HasTSPData();
    for (QAction* a : {tenYears, allYears, view}) a->setEnabled(history);
  });
  FRatesOfReturn->setMenu(FRatesMenu);
  FRatesOfReturn->setFixedWidth(ScaleValue(120));
  FMoveExpired = new QPushButton("Move the expired Life\nCycle Fund(s) to the\n\"L Income\" Fund", this);
  FMoveExpired->setObjectName("btnMoveExpiredLifeCycleFunds");
  FMoveExpired->setFixedWidth(ScaleValue(130));
  connect(FMoveExpired, &QPushButton::clicked, this, [this] { MoveExpiredLifeCycleFunds(); });
  FContribMethod = list("dbicbContribMethod", tspcol::kContribMethod);
  Fill(FContribMethod, kContribMethods);
  item(settings, "Contribution Method", FContribMethod);
  FIncludeRoth = check("dbchkIncludeRothAccount", tspcol::kUseRoth);
  item(settings, "Include Roth Account", FIncludeRoth);
  FRORMethod = list("dbicbTSPRORMethod", tspcol::kRORMethod);
  item(settings, "Rate of Return Method", FRORMethod);

  LayoutGroup* loan =
      header->addGroup("lgTSPLoanPayments", QString::fromStdString(act + " Loan Payments"), Orientation::Vertical);
  FHasLoan = check("dbchkHasTSPLoan", tspcol::kHasLoan);
  item(loan, ("Has " + act + " Loan").c_str(), FHasLoan);
  FLoanPayment = new kui::CurrencyEdit(this);
  FLoanPayment->setObjectName("dbcurTSPLoanPayment");
  FLoanPayment->Properties().MinValue = Currency();
  FLoanPayment->Properties().MaxValue = Currency(9999);
  Bind(FLoanPayment, tspcol::kLoanPayment);
  item(loan, "Loan Payment", FLoanPayment);
  FLoanNumPayments = new kui::SpinEdit(this);
  FLoanNumPayments->setObjectName("dbspnTSPLoanNumPayments");
  FLoanNumPayments->Properties().MinValue = 1;
  FLoanNumPayments->Properties().MaxValue = 390;
  Bind(FLoanNumPayments, tspcol::kLoanNumPayments);
  item(loan, "Number of Payments Remaining", FLoanNumPayments);
  FLoanPercentRoth = new kui::PercentEdit(this);
  FLoanPercentRoth->setObjectName("dbcurTSPLoanPercentRoth");
  FLoanPercentRoth->Properties().MinValue = 0;
  FLoanPercentRoth->Properties().MaxValue = 100;
  FLoanPercentRoth->Properties().DisplayFormat = ",0.0%";
  Bind(FLoanPercentRoth, tspcol::kLoanRothPercent);
  item(loan, "Percent of Loan from Roth Account", FLoanPercentRoth);

  LayoutGroup* accounts = contrib->addGroup("lgTSPActContrib", "", Orientation::Horizontal);
  accounts->setShowBorder(false);
  BuildSide(kPreTax, *accounts->addGroup("lgPreTaxContrib", "Pre-Tax", Orientation::Vertical));
  BuildSide(kRoth, *accounts->addGroup("lgRothContrib", "Roth", Orientation::Vertical));
  // The fund detail mode: the buttons beside the allocation grids, and the
  // note on the employer's money below them.
  LayoutGroup* details = contrib->addGroup("lgTSPDetails", "", Orientation::Vertical);
  details->setShowBorder(false);
  details->setVisible(false);
  LayoutGroup* fundRow = details->addGroup("lgTSPFundGrids", "", Orientation::Horizontal);
  fundRow->setShowBorder(false);
  LayoutGroup* buttons = fundRow->addGroup("lgTSPFundButtons", "", Orientation::Vertical);
  buttons->setShowBorder(false);
  item(buttons, "", FRatesOfReturn);
  item(buttons, "", FMoveExpired);
  FGrids = new TTSPFundGrids(this);
  item(fundRow, "", FGrids);
  if (PenData()) FGrids->SetDataSets(&PenData()->TSPAllocDataset(FCS), &PenData()->TSPCustomAllocDataset(FCS));
  connect(FGrids, &TTSPFundGrids::dataChanged, this, [this] { FundGridEdited(); });
  connect(FGrids, &TTSPFundGrids::left, this, [this] {
    if (!Loading()) ClearDataErrors();
  });
  connect(FGrids, &TTSPFundGrids::viewChanged, this, [this] {
    if (Loading() || !PenData()) return;
    PenData()->CheckTSPGFCSIAlloc(FCS);
    if (Account() && Account()->TSPAct().LifeCycleFund() && Account()->TSPAct().LifeCycleFund()->IsMixed())
      PenData()->CheckTSPCustomAlloc(FCS);
    FGrids->Resize();
  });
  LayoutGroup* note = details->addGroup("lgTSPAllocNote", "", Orientation::Horizontal);
  note->setShowBorder(false);
  note->addLabel("lliTSPAllocNoteCaption", "[B]Note[/B]");
  note->addLabel("lliTSPAllocNote",
                 "If there are no allocations for the Pre-Tax account, Employer contributions will be invested in the "
                 "G Fund.");
  contrib->addLabel("lcAllocationWeightedProblem", "")->setVisible(false);
  contrib->addLabel("lliTSPMatching", kMatchingNote);
  // The distribution panels sit in their own group in the detail mode only.
  root.addGroup("lgTSPDistributions", "TSP Distribution Options", Orientation::Vertical)->setVisible(false);
  setProperty("HelpContext", kHelpContext);
}

void TframeFedBaseTSP::BuildSide(int aSide, LayoutGroup& aGroup) {
  TSide& s = FSides[aSide];
  const TTSPSideColumns& c = TSPSideColumns(aSide == kRoth);
  const QString p = aSide == kRoth ? QStringLiteral("Roth") : QStringLiteral("PreTax");
  auto name = [&p](const char* aPrefix, const char* aRest) { return QString::fromUtf8(aPrefix) + p + aRest; };
  auto add = [&aGroup](LayoutGroup* aInto, const char* aCaption, QWidget* aControl) {
    return (aInto ? aInto : &aGroup)->addItem("li" + aControl->objectName(), QString::fromUtf8(aCaption), aControl);
  };
  auto money = [this](const QString& aName, double aMax, const char* aColumn, const char* aFormat = "$,0.00") {
    auto* e = new kui::CurrencyEdit(this);
    e->setObjectName(aName);
    e->Properties().MinValue = Currency();
    e->Properties().MaxValue = Currency(aMax);
    e->Properties().DisplayFormat = aFormat;
    e->SetNullable(false);
    e->SetErrorHintMode(true);
    Bind(e, aColumn);
    connect(e, &kui::ValueEdit::exited, this, [this, e] { UserEdited(e); });
    return e;
  };
  auto percent = [this](const QString& aName, double aMin, double aMax, const char* aColumn,
                        const char* aFormat = kui::PercentEdit::kDefaultFormat) {
    auto* e = new kui::PercentEdit(this);
    e->setObjectName(aName);
    e->Properties().MinValue = aMin;
    e->Properties().MaxValue = aMax;
    e->Properties().DisplayFormat = aFormat;
    e->SetNullable(false);
    e->SetErrorHintMode(true);
    Bind(e, aColumn);
    connect(e, &kui::ValueEdit::exited, this, [this, e] { UserEdited(e); });
    return e;
  };
  auto spin = [this](const QString& aName, double aMin, double aMax, bool aInteger, const char* aColumn) {
    auto* e = new kui::SpinEdit(this);
    e->setObjectName(aName);
    e->Properties().MinValue = aMin;
    e->Properties().MaxValue = aMax;
    e->Properties().IsInteger = aInteger;
    e->SetNullable(false);
    e->SetErrorHintMode(true);
    Bind(e, aColumn);
    connect(e, &kui::ValueEdit::exited, this, [this, e] { UserEdited(e); });
    return e;
  };
  auto list = [this](const QString& aName, const char* aColumn) {
    auto* l = new QComboBox(this);
    l->setObjectName(aName);
    Bind(l, aColumn);
    connect(l, &QComboBox::activated, this, [this, l] { UserEdited(l); });
    return l;
  };
  auto check = [this](const QString& aName, const char* aColumn) {
    auto* b = new QCheckBox(this);
    b->setObjectName(aName);
    Bind(b, aColumn);
    connect(b, &QCheckBox::clicked, this, [this, b] { UserEdited(b); });
    return b;
  };

  s.Balance = money(name("dbcur", "Balance"), 999999999, c.Balance);
  add(nullptr, "Current Balance", s.Balance);
  s.Percent = percent(name("dbcur", "ContribPercent"), 0, 90, c.Percent);
  add(nullptr, "Percent of Paycheck", s.Percent);
  s.Dollar = money(name("dbcur", "ContribDollar"), 999999.99, c.Dollar, "$,0");
  add(nullptr, "Contribution per Paycheck", s.Dollar);
  if (aSide == kPreTax) {
    FPercentOfMax = spin("dbspnPreTaxPercentOfMax", 0, 100, true, tspcol::kPercentOfMax);
    FPercentOfMax->Properties().DisplayFormat = ",0%";
    add(nullptr, "Percent of Maximum to Pre-Tax Account (Remainder Deposited to Roth)", FPercentOfMax);
  }
  s.AccumROR = percent(name("dbcur", "AccumROR"), -12, 12, c.AccumROR);
  add(nullptr, "Pre-Retirement Rate of Return", s.AccumROR);
  LayoutGroup* defaultROR = aGroup.addGroup(name("lg", "AccumROR"), "", Orientation::Horizontal);
  defaultROR->setShowBorder(false);
  defaultROR->addLabel(name("lli", "AccumRORCaption"), "Pre-Retirement Rate of Return");
  defaultROR->addLabel(name("lli", "AccumRORValue"), "");

  LayoutGroup* inc = aGroup.addGroup(name("lg", "IncContrib"), "", Orientation::Vertical);
  inc->setShowBorder(false);
  s.ChangeFuture = check(name("dbchk", "IncFutureContrib"), c.ChangeFuture);
  add(inc, "Change Future Contributions", s.ChangeFuture);
  s.YearsBeforeChange = spin(name("dbcur", "YearsBeforeChangeContrib"), 0, 99, false, c.YearsBeforeChange);
  s.YearsBeforeChange->Properties().DisplayFormat = ",0.0";
  add(inc, "# of Years Before Changing Contribs.", s.YearsBeforeChange);
  s.FutureMethod = list(name("dbicb", "FutureContribMethod"), c.FutureMethod);
  Fill(s.FutureMethod, kContribMethods);
  add(inc, "Future Contribution Method", s.FutureMethod);
  s.FuturePercent = percent(name("dbcur", "FutureContribPercent"), 0, 90, c.FuturePercent);
  add(inc, "Future Contribution", s.FuturePercent);
  s.FutureDollar = money(name("dbcur", "FutureContribDollar"), 999999, c.FutureDollar, "$,0");
  add(inc, "Future Contribution", s.FutureDollar);
  s.IncMethod = list(name("dbicb", "AnnualIncMethod"), c.IncMethod);
  Fill(s.IncMethod, kIncMethods);
  add(inc, "Annual Increase Method", s.IncMethod);
  s.IncPercent = percent(name("dbcur", "IncContribPercent"), 0, 90, c.IncPercent);
  add(inc, "Annual Increase in Percent", s.IncPercent);
  s.IncPercentage = percent(name("dbcur", "IncContribPercentage"), 0, 25, c.IncPercentage);
  add(inc, "Annual Percentage Increase", s.IncPercentage);
  s.IncDollar = money(name("dbcur", "IncContribDollar"), 999999999, c.IncDollar);
  add(inc, "Annual Dollar Increase in Each Deposit", s.IncDollar);
  s.LimitMethod = list(name("dbicb", "IncLimitMethod"), c.LimitMethod);
  Fill(s.LimitMethod, kLimitMethods);
  add(inc, "Increase Limit Method", s.LimitMethod);
  s.NumYears = spin(name("dbspn", "NumYearsInc"), 1, 99, true, c.NumYears);
  add(inc, "Number of Years to Increase the Contribution", s.NumYears);
  s.MaxIncDollar = money(name("dbcur", "MaxIncDollar"), 999999, c.MaxIncDollar);
  add(inc, "Maximum Contribution Increase", s.MaxIncDollar);
  s.MaxIncPercent = percent(name("dbcur", "MaxIncPercent"), 0, 90, c.MaxIncPercent);
  add(inc, "Maximum Contribution Increase", s.MaxIncPercent);
  s.HasMaxContrib = check(name("dbchk", "HasMaxContrib"), c.HasMaxContrib);
  add(inc, "Has Maximum Contribution", s.HasMaxContrib);
  s.MaxContribDollar = money(name("dbcur", "MaxContribDollar"), 999999, c.MaxContribDollar);
  add(inc, "Maximum Contribution ", s.MaxContribDollar);
  s.MaxContribPercent = percent(name("dbcur", "MaxContribPercent"), 0, 90, c.MaxContribPercent);
  add(inc, "Maximum Contribution ", s.MaxContribPercent);

  // Outside the detail mode the panel sits inside its account's group.
  LayoutGroup* dist = aGroup.addGroup(name("lg", "Dist"),
                                      aSide == kRoth ? "Roth Retirement Distributions"
                                                     : "Pre-Tax Retirement Distributions",
                                      Orientation::Vertical);
  BuildPayoutPanel(aSide, *dist);
}

void TframeFedBaseTSP::BuildPayoutPanel(int aSide, LayoutGroup& aGroup) {
  TSide& s = FSides[aSide];
  const TTSPSideColumns& c = TSPSideColumns(aSide == kRoth);
  const QString p = aSide == kRoth ? QStringLiteral("Roth") : QStringLiteral("PreTax");
  auto name = [&p](const char* aPrefix, const char* aRest) { return QString::fromUtf8(aPrefix) + p + aRest; };
  auto add = [&aGroup](const char* aCaption, QWidget* aControl, QWidget* aHolder = nullptr) {
    return aGroup.addItem("li" + aControl->objectName(), QString::fromUtf8(aCaption), aHolder ? aHolder : aControl);
  };
  auto edited = [this](kui::ValueEdit* aEditor) {
    aEditor->SetNullable(false);
    aEditor->SetErrorHintMode(true);
    connect(aEditor, &kui::ValueEdit::exited, this, [this, aEditor] { UserEdited(aEditor); });
  };
  auto list = [this](const QString& aName, const char* aColumn) {
    auto* l = new QComboBox(this);
    l->setObjectName(aName);
    Bind(l, aColumn);
    connect(l, &QComboBox::activated, this, [this, l] { UserEdited(l); });
    return l;
  };

  LayoutGroup* method = aGroup.addGroup(name("lg", "DistMethod"), "", Orientation::Horizontal);
  method->setShowBorder(false);
  method->addLabel(name("lli", "DistMethodCaption"), "Distribution Method");
  method->addLabel(name("lli", "DistMethodValue"), "");
  s.DistMethod = list(name("dbicb", "DistMethod"), c.PayoutMethod);
  add("Distribution Method", s.DistMethod);

  s.AnnuityID = list(name("dbicb", "AnnuityID"), c.AnnuityOption);
  auto* holder = new QWidget(this);
  holder->setObjectName(name("pnl", "AnnuityID"));
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(s.AnnuityID, 1);
  s.AnnuityEdit = new QToolButton(holder);
  s.AnnuityEdit->setObjectName(name("btn", "AnnuityEdit"));
  s.AnnuityEdit->setText(QStringLiteral("\u2026"));
  s.AnnuityEdit->setProperty("Glyph", QStringLiteral("EDIT_16"));
  // The pre-tax button carries tag 1, the Roth button tag 0.
  s.AnnuityEdit->setProperty("Tag", aSide == kRoth ? 0 : 1);
  row->addWidget(s.AnnuityEdit);
  connect(s.AnnuityEdit, &QToolButton::clicked, this,
          [this, aSide] { ShowAnnuityValues(aSide == kRoth ? tspattRoth : tspattPreTax); });
  add("TSP Annuity", s.AnnuityID, holder);
  s.AnnuityOtherDOB = new kui::DateEdit(this);
  s.AnnuityOtherDOB->setObjectName(name("dbdte", "AnnuityOtherDOB"));
  s.AnnuityOtherDOB->Properties().MinDate = TSPOtherDOBMin();
  s.AnnuityOtherDOB->Properties().MaxDate = TSPOtherDOBMax();
  s.AnnuityOtherDOB->SetErrorHintMode(true);
  Bind(s.AnnuityOtherDOB, c.OtherDOB);
  connect(s.AnnuityOtherDOB, &kui::ValueEdit::exited, this, [this, e = s.AnnuityOtherDOB] { UserEdited(e); });
  add("Other DOB", s.AnnuityOtherDOB);

  // One column, two editors: the rate of return and the annuity rate.
  s.PayoutROR = new kui::PercentEdit(this);
  s.PayoutROR->setObjectName(name("dbcur", "PayoutROR"));
  s.PayoutROR->Properties().MinValue = 0;
  s.PayoutROR->Properties().MaxValue = 12;
  edited(s.PayoutROR);
  Bind(s.PayoutROR, c.PayoutRate);
  add("Rate of Return", s.PayoutROR);
  s.AnnuityRate = new kui::CurrencyEdit(this);
  s.AnnuityRate->setObjectName(name("dbcur", "AnnuityRate"));
  s.AnnuityRate->Properties().MinValue = Currency();
  s.AnnuityRate->Properties().MaxValue = Currency(50);
  s.AnnuityRate->Properties().DisplayFormat = "$,0.00";
  edited(s.AnnuityRate);
  Bind(s.AnnuityRate, c.PayoutRate);
  add("Annuity Rate", s.AnnuityRate);
  LayoutGroup* rate = aGroup.addGroup(name("lg", "PayoutROR"), "", Orientation::Horizontal);
  rate->setShowBorder(false);
  rate->addLabel(name("lli", "PayoutRORCaption"), "Rate of Return");
  rate->addLabel(name("lli", "PayoutRORValue"), "");

  s.ReduceMethod = list(aSide == kRoth ? "dbicbTSPRothAnnuityReduceMethod" : "dbicbTSPPreTaxAnnuityReduceMethod",
                        c.ReduceMethod);
  Fill(s.ReduceMethod, kReduceMethods);
  add("Annuity Reduction Method", s.ReduceMethod);
  s.ReduceValue = new kui::PercentEdit(this);
  s.ReduceValue->setObjectName(aSide == kRoth ? "dbcurTSPRothAnnuityReduceValue" : "dbcurTSPPreTaxAnnuityReduceValue");
  s.ReduceValue->Properties().MinValue = 0;
  s.ReduceValue->Properties().MaxValue = 100;
  edited(s.ReduceValue);
  Bind(s.ReduceValue, c.ReduceValue);
  add("None", s.ReduceValue);

  s.AssetAlloc = list(name("dbicb", "PayoutAssetAlloc"), c.AssetAlloc);
  FillEnum(s.AssetAlloc, praaAggressive);
  s.AssetAlloc->setMinimumWidth(ScaleValue(150));
  add("Asset Allocation", s.AssetAlloc);
  s.TimeHorz = list(name("dbicb", "PayoutTimeHorz"), c.TimeHorizon);
  FillEnum(s.TimeHorz, rpth40Years);
  s.TimeHorz->setMinimumWidth(ScaleValue(80));
  add("Time Horizon", s.TimeHorz);
  LayoutGroup* note = aGroup.addGroup(name("lg", "MarketResponseNote"), "", Orientation::Horizontal);
  note->setShowBorder(false);
  note->addLabel(name("lli", "MarketResponseNoteCaption"), "[B]Note[/B]");
  note->addLabel(name("lli", "MarketResponseNote"), "");
  s.PayoutPercent = new kui::PercentEdit(this);
  s.PayoutPercent->setObjectName(name("dbcur", "PayoutPercent"));
  s.PayoutPercent->Properties().MinValue = 0;
  s.PayoutPercent->Properties().MaxValue = 100;
  edited(s.PayoutPercent);
  Bind(s.PayoutPercent, c.PayoutPercent);
  add("Percent to Distribute", s.PayoutPercent);
  s.PayoutDollar = new kui::CurrencyEdit(this);
  s.PayoutDollar->setObjectName(name("dbcur", "PayoutDollar"));
  s.PayoutDollar->Properties().MinValue = Currency();
  s.PayoutDollar->Properties().MaxValue = Currency(99999);
  edited(s.PayoutDollar);
  Bind(s.PayoutDollar, c.PayoutDollar);
  add("Monthly Distribution Value", s.PayoutDollar);

  s.StartMethod = list(name("dbicb", "DistStartMethod"), c.StartMethod);
  Fill(s.StartMethod, kTSPStartMethods);
  add("Start Distributions", s.StartMethod);
  s.StartDate = new kui::DateEdit(this);
  s.StartDate->setObjectName(name("dbcur", "DistStartDate"));
  s.StartDate->Properties().MinDate = EncodeDate(1950, 1, 1);
  s.StartDate->Properties().MaxDate = EncodeDate(2999, 12, 31);
  edited(s.StartDate);
  Bind(s.StartDate, c.StartValue);
  add("Start Date", s.StartDate);
  s.StartValue = new kui::SpinEdit(this);
  s.StartValue->setObjectName(name("dbcur", "DistStartValue"));
  s.StartValue->Properties().IsInteger = false;
  s.StartValue->Properties().MinValue = 0;
  s.StartValue->Properties().MaxValue = 99;
  s.StartValue->Properties().DisplayFormat = "0.00";
  edited(s.StartValue);
  Bind(s.StartValue, c.StartValue);
  add("Start Age", s.StartValue);

  s.TaxTierInclusion = list(name("dbicb", "TaxTierIncusion"), c.TaxModel);
  Fill(s.TaxTierInclusion, kTaxTierModels);
  add("Tax-Tier Inclusion", s.TaxTierInclusion);
  s.TierCount = new kui::SpinEdit(this);
  s.TierCount->setObjectName(name("dbspn", "TaxTierInclusionCount"));
  s.TierCount->Properties().MinValue = 1;
  s.TierCount->Properties().MaxValue = 99;
  edited(s.TierCount);
  Bind(s.TierCount, c.TierCount);
  add("# of Tiers", s.TierCount);
  s.TierValue = new kui::PercentEdit(this);
  s.TierValue->setObjectName(name("dbspn", "TaxTierInclusionValue"));
  s.TierValue->Properties().MinValue = 0;
  s.TierValue->Properties().MaxValue = 100;
  s.TierValue->Properties().DisplayFormat = ",0.00%";
  edited(s.TierValue);
  Bind(s.TierValue, c.TierValue);
  add("Tier Inclusion Value", s.TierValue);
  s.TierPriority = list(name("dbicb", "TaxTierPriorityMethod"), c.TierPriority);
  Fill(s.TierPriority, kTierPriorities);
  add("Tax-Tier Priority", s.TierPriority);
}

void TframeFedBaseTSP::FillPayoutMethods() {
  BeginLoad();
  std::vector<TPayoutMethodItem> items;
  AssignPayoutMethodItems(items, FPensionConfig ? FPensionConfig->GetAvailablePayoutMethods({})
                                                : TRetirePayoutMethodSet{});
  for (TSide& s : FSides) {
    s.DistMethod->clear();
    for (const TPayoutMethodItem& item : items)
      s.DistMethod->addItem(QString::fromStdString(item.Caption), item.Value);
  }
  EndLoad();
}

void TframeFedBaseTSP::FillAnnuityOptions(bool aSpousesDOBValid) {
  BeginLoad();
  for (TSide& s : FSides) {
    s.AnnuityID->clear();
    for (int o = tao1A; o <= tao5D; ++o) {
      if (!aSpousesDOBValid && o >= tao3A) break;
      s.AnnuityID->addItem(QString::fromUtf8(std::string(EnumText(static_cast<TFedTSPAnnuityOption>(o))).c_str()), o);
    }
  }
  FHasSPouseDOB = aSpousesDOBValid;
  FUpdatedTSPAnnuities = true;
  EndLoad();
}

kui::LayoutElement* TframeFedBaseTSP::Element(const char* aName) const { return FLayout->findElement(aName); }

void TframeFedBaseTSP::PlaceDistributionPanels(bool aDetail) {
  using Orientation = kui::LayoutGroup::Orientation;
  FLayout->group("lgTSPConfig")->setOrientation(aDetail ? Orientation::Horizontal : Orientation::Vertical);
  kui::LayoutGroup* panels = FLayout->group("lgTSPDistributions");
  const std::pair<const char*, const char*> sides[] = {{"lgPreTaxDist", "lgPreTaxContrib"},
                                                       {"lgRothDist", "lgRothContrib"}};
  for (const auto& [panelName, accountName] : sides) {
    kui::LayoutGroup* panel = FLayout->group(panelName);
    kui::LayoutGroup* target = aDetail ? panels : FLayout->group(accountName);
    if (panel->parentGroup() != target)
      FLayout->moveItem(panel, target, static_cast<int>(target->children().size()));
  }
  panels->setVisible(aDetail);
}

bool TframeFedBaseTSP::Shown(const QWidget* aControl) const {
  for (const QWidget* w = aControl; w; w = w->parentWidget())
    if (kui::LayoutItem* i = FLayout->itemForControl(w)) return i->isShownInLayout();
  return false;
}

void TframeFedBaseTSP::Show(const QWidget* aControl, bool aVisible) {
  for (const QWidget* w = aControl; w; w = w->parentWidget())
    if (kui::LayoutItem* i = FLayout->itemForControl(w)) {
      i->setVisible(aVisible);
      return;
    }
}

// ---- data ----

TDBDataSet* TframeFedBaseTSP::Row() const { return FPerson ? &FPerson->dataSet() : nullptr; }

bool TframeFedBaseTSP::HasRow() const {
  TDBDataSet* row = Row();
  return row && row->Active() && !row->IsEmpty();
}

std::optional<double> TframeFedBaseTSP::Stored(const std::string& aColumn) const {
  if (!HasRow()) return std::nullopt;
  TDataSetField& f = Row()->FieldByName(aColumn);
  if (f.IsNull()) return std::nullopt;
  if (FPerson->isFlagField(FPerson->fieldIndex(QString::fromStdString(aColumn)))) return f.AsBoolean() ? 1 : 0;
  return f.AsFloat();
}

TTSPRowReader TframeFedBaseTSP::Reader() const {
  return [this](const std::string& aColumn) { return Stored(aColumn); };
}

TTSPPageContext TframeFedBaseTSP::Context() const {
  return TSPPageContext(*RetireCalcs(), FCS, FPensionConfig, FDefaults);
}

TFederalAccount* TframeFedBaseTSP::Account() const {
  return RetireCalcs() ? FederalAccountOf(*RetireCalcs(), FCS) : nullptr;
}

bool TframeFedBaseTSP::PlanIsFederal() const { return Account() != nullptr; }

TTSPPageValues TframeFedBaseTSP::PageValues() const { return ReadTSPPageValues(Reader(), Context()); }

void TframeFedBaseTSP::Bind(QWidget* aEditor, const char* aColumn) {
  FLinks.push_back(std::make_unique<TLink>(TLink{aEditor, QString::fromUtf8(aColumn), nullptr}));
}

void TframeFedBaseTSP::LoadEditors() {
  BeginLoad();
  for (auto& link : FLinks) {
    if (auto* list = qobject_cast<QComboBox*>(link->Editor)) {
      const std::optional<double> v = Stored(link->Column.toStdString());
      list->setCurrentIndex(v ? list->findData(static_cast<int>(std::lround(*v))) : -1);
    } else if (HasRow()) {
      if (!link->Field) link->Field = std::make_unique<kui::FieldLink>(link->Editor, FPerson.get(), link->Column);
      else link->Field->load();
    }
  }
  EndLoad();
}

void TframeFedBaseTSP::WritePending() {
  if (!HasRow()) return;
  for (const auto& [column, value] : FPending) kui::WriteIfDiffers(*FPerson, QString::fromStdString(column), value);
  FPending.clear();
}

void TframeFedBaseTSP::UserEdited(QWidget* aEditor) {
  if (Loading() || !HasRow()) return;
  for (auto& link : FLinks) {
    if (link->Editor != aEditor) continue;
    if (auto* list = qobject_cast<QComboBox*>(aEditor))
      kui::WriteIfDiffers(*FPerson, link->Column, list->currentIndex() < 0 ? QVariant() : list->currentData());
    else if (link->Field)
      link->Field->store();
  }
  // The page's method is both accounts' method: a Roth method of its own ends here.
  if (aEditor == FContribMethod) kui::WriteIfDiffers(*FPerson, tspcol::kRothContribMethod, QVariant());
  if (aEditor == FSides[kPreTax].StartMethod && RetireCalcs()) {
    TRetirePersonBase& person = RetireCalcs()->Persons(FCS);
    if (const std::optional<double> start =
            TSPDefaultStartValue(FSides[kPreTax].StartMethod->currentData().toInt(), person.RetireDate(),
                                 person.RetireAgeDbl()))
      kui::WriteIfDiffers(*FPerson, TSPSideColumns(false).StartValue, *start);
  }
  // An edit stores what the page corrected so far along with it.
  AssignCalcValues();
  WritePending();
  LoadEditors();
  DoDataChanged(false);
  UpdateControls();
}

void TframeFedBaseTSP::DoLoadPensionPlan() {
  TframeBaseAdvPension::DoLoadPensionPlan();
  UpdateControls();
}

void TframeFedBaseTSP::LoadData() {
  BeginLoad();
  TframeBaseAdvPension::LoadData();
  LoadEditors();
  EndLoad();
  if (PlanIsFederal()) {
    AssignCalcValues();
    UpdateControls();
    ClearDataChangedFlag();
  }
}

void TframeFedBaseTSP::SaveData() {
  // The values live in the row; what the page corrected is stored now.
  if (!AvailableFor(RetireCalcs(), FCS) || !PlanIsFederal()) return;
  AssignCalcValues();
  WritePending();
}

void TframeFedBaseTSP::AssignCalcValues() {
  if (!AvailableFor(RetireCalcs(), FCS) || FAssigning > 0) return;
  TFederalAccount* account = Account();
  if (!account || !HasRow()) return;
  ++FAssigning;
  const TTSPPageValues values = PageValues();
  AssignTSPPageValues(values, *account);
  FFundFound = true;
  if (RetireCalcs()->Settings().TSPUseDetailMode()) {
    // Every fund has its row, with its default rate, before the rates are read.
    if (PenData()) PenData()->CheckTSPGFCSIAlloc(FCS);
    FFundFound = AssignTSPFundDetail(FundDetail(), values, *account);
  }
  FPending.clear();
  if (!Stored(tspcol::kRORMethod) || FRORMethod->findData(static_cast<int>(*Stored(tspcol::kRORMethod))) < 0)
    FPending.emplace_back(tspcol::kRORMethod, values.RORMethod);
  for (int side = kPreTax; side <= kRoth; ++side) {
    if (side == kRoth && !values.RothIncluded) continue;
    const TTSPSideColumns& c = TSPSideColumns(side == kRoth);
    const TTSPPayoutRule& p = side == kRoth ? values.Roth.Payout : values.PreTax.Payout;
    for (const TTSPCorrection& k : p.Corrections) FPending.emplace_back(ColumnOf(c, k.Field), k.Value);
    // Lists that show no item take the value the projection uses.
    if (p.MethodList && !Stored(c.PayoutMethod)) FPending.emplace_back(c.PayoutMethod, p.Method);
    if (p.Annuity && !Stored(c.AnnuityOption)) FPending.emplace_back(c.AnnuityOption, p.AnnuityOption);
  }
  --FAssigning;
}

// ---- what shows ----

void TframeFedBaseTSP::UpdateSide(int aSide, const TTSPPageValues& aValues) {
  const TSide& s = FSides[aSide];
  const TTSPSideValues& v = aSide == kRoth ? aValues.Roth : aValues.PreTax;
  TTSPSideInput in;
  in.ContribMethod = aSide == kRoth ? TSPRothMethod(aValues) : aValues.ContribMethod;
  in.ChangeFuture = v.ChangeFuture;
  in.FutureMethod = v.FutureMethod;
  in.IncMethod = v.IncMethod;
  in.LimitMethod = v.LimitMethod;
  in.HasMaxContrib = v.HasMaxContrib;
  in.RothIncluded = aValues.RothIncluded;
  in.RothSide = aSide == kRoth;
  const TTSPSideVisibility r = TSPSideVisibility(in);
  Element(aSide == kRoth ? "lgRothContrib" : "lgPreTaxContrib")->setVisible(r.Group);
  Show(s.Percent, r.Percent);
  Show(s.Dollar, r.Dollar);
  if (aSide == kPreTax) Show(FPercentOfMax, r.PercentOfMax);
  Show(s.YearsBeforeChange, r.YearsBeforeChange);
  Show(s.FutureMethod, r.FutureMethod);
  Show(s.FuturePercent, r.FuturePercent);
  Show(s.FutureDollar, r.FutureDollar);
  Show(s.IncMethod, r.IncMethod);
  Show(s.IncPercent, r.IncPercent);
  Show(s.IncPercentage, r.IncPercentage);
  Show(s.IncDollar, r.IncDollar);
  Show(s.LimitMethod, r.LimitMethod);
  Show(s.NumYears, r.NumYears);
  Show(s.MaxIncDollar, r.MaxIncDollar);
  Show(s.MaxIncPercent, r.MaxIncPercent);
  Show(s.HasMaxContrib, r.HasMaxContrib);
  Show(s.MaxContribDollar, r.MaxContribDollar);
  Show(s.MaxContribPercent, r.MaxContribPercent);
  const bool custom = aValues.RORMethod == kTSPCustomROR;
  Show(s.AccumROR, custom);
  const char* prefix = aSide == kRoth ? "Roth" : "PreTax";
  Element((std::string("lg") + prefix + "AccumROR").c_str())->setVisible(!custom);
  if (!custom && RetireCalcs())
    if (auto* label = dynamic_cast<kui::LayoutItem*>(Element((std::string("lli") + prefix + "AccumRORValue").c_str())))
      label->setCaption(QString::fromStdString(TrimmedValue(RetireCalcs()->Settings().DefaultAccumROR()) + "%"));
}

void TframeFedBaseTSP::UpdatePayout(int aSide, const TTSPPayoutRule& r) {
  const TSide& s = FSides[aSide];
  const std::string prefix = aSide == kRoth ? "Roth" : "PreTax";
  auto element = [this, &prefix](const char* aPrefix, const char* aRest) {
    return Element((std::string(aPrefix) + prefix + aRest).c_str());
  };
  auto caption = [this](const QWidget* aControl, const std::string& aText) {
    for (const QWidget* w = aControl; w; w = w->parentWidget())
      if (kui::LayoutItem* i = FLayout->itemForControl(w)) return i->setCaption(QString::fromStdString(aText));
  };
  Show(s.DistMethod, r.MethodList);
  element("lg", "DistMethod")->setVisible(r.MethodLabel);
  if (auto* label = dynamic_cast<kui::LayoutItem*>(element("lli", "DistMethodValue")))
    label->setCaption(QString::fromStdString(r.MethodLabelText));
  Show(s.AnnuityID, r.Annuity);
  Show(s.AnnuityOtherDOB, r.OtherDOBItem);
  Show(s.PayoutROR, r.RateItem && !r.AnnuityRate);
  Show(s.AnnuityRate, r.RateItem && r.AnnuityRate);
  Show(s.ReduceMethod, r.ReduceMethodItem);
  Show(s.ReduceValue, r.ReduceValueItem);
  caption(s.ReduceValue, r.ReduceValueCaption);
  element("lg", "PayoutROR")->setVisible(r.DefaultRateLabel);
  if (auto* label = dynamic_cast<kui::LayoutItem*>(element("lli", "PayoutRORValue")))
    label->setCaption(QString::fromStdString(r.DefaultRateText));
  Show(s.AssetAlloc, r.AssetAllocItem);
  Show(s.TimeHorz, r.TimeHorzItem);
  element("lg", "MarketResponseNote")->setVisible(r.MarketNote);
  if (auto* label = dynamic_cast<kui::LayoutItem*>(element("lli", "MarketResponseNote")))
    label->setCaption(QString::fromStdString(r.MarketNoteText));
  Show(s.PayoutPercent, r.PercentItem);
  caption(s.PayoutPercent, r.PercentCaption);
  s.PayoutPercent->Properties().MaxValue = r.PercentMax;
  Show(s.PayoutDollar, r.DollarItem);
  Show(s.StartMethod, r.StartMethodItem);
  Show(s.StartDate, r.StartDateItem);
  Show(s.StartValue, r.StartValueItem);
  if (r.StartDateItem) {
    s.StartDate->Properties().MinDate = r.StartMin;
    s.StartDate->Properties().MaxDate = r.StartMax;
  }
  if (r.StartValueItem) {
    caption(s.StartValue, r.StartValueCaption);
    s.StartValue->Properties().MinValue = r.StartMin;
    s.StartValue->Properties().MaxValue = r.StartMax;
  }
  Show(s.TaxTierInclusion, r.TaxTierItem);
  Show(s.TierCount, r.TierCountItem);
  Show(s.TierValue, r.TierValueItem);
  Show(s.TierPriority, r.TierPriorityItem);
}

void TframeFedBaseTSP::UpdateControls() {
  if (!AvailableFor(RetireCalcs(), FCS) || FUpdating > 0 || !HasRow() || !PlanIsFederal()) return;
  ++FUpdating;
  AssignCalcValues();
  FLayout->beginUpdate();
  BeginLoad();
  const TRetireCalcSettings& settings = RetireCalcs()->Settings();
  // The rate-of-return list offers the default rate only when the settings have one.
  if ((FRORMethod->findData(kTSPDefaultROR) >= 0) != settings.UseDefaultAccumROR() || FRORMethod->count() == 0) {
    FRORMethod->clear();
    if (settings.UseDefaultAccumROR()) FRORMethod->addItem(QStringLiteral("Default Rate of Return"), kTSPDefaultROR);
    FRORMethod->addItem(QStringLiteral("Custom Rate of Return"), kTSPCustomROR);
  }
  if (PenData()) PenData()->CheckTSPGFCSIAlloc(FCS);
  const TTSPPageValues values = PageValues();
  Show(FLoanPayment, values.HasLoanChecked);
  Show(FLoanNumPayments, values.HasLoanChecked);
  Show(FLoanPercentRoth, values.HasLoanChecked && values.RothIncluded);
  const bool spouseDOB = RetireCalcs()->Persons(FCS).SpousesDOBValid();
  if (!FUpdatedTSPAnnuities || spouseDOB != FHasSPouseDOB) FillAnnuityOptions(spouseDOB);
  // The simple mode: no fund allocation, the panels inside the account
  // groups; the fund detail mode chooses the allocation model.
  const bool detail = settings.TSPUseDetailMode();
  if (detail) {
    FillFundMethods();
    const TBaseTSPLifeCycleFund* model = TSPLifeCycleFunds().ByID(FFundMethods->currentData().toInt());
    if (model && model->IsMixed() && PenData()) PenData()->CheckTSPCustomAlloc(FCS);
  }
  Show(FFundMethods, detail);
  Show(FRatesOfReturn, detail);
  Show(FMoveExpired, detail && HasExpiredLifeCycleFunds());
  PlaceDistributionPanels(detail);
  Element("lgTSPDetails")->setVisible(detail);
  Show(FContribMethod, true);
  UpdateSide(kPreTax, values);
  UpdateSide(kRoth, values);
  if (detail) {
    UpdateFundDetail(values);
  } else {
    Show(FSides[kPreTax].Balance, true);
    Show(FSides[kRoth].Balance, true);
  }
  TFederalAccount* account = Account();
  Element("lliTSPMatching")->setVisible(account && account->IsFERS());
  UpdatePayout(kPreTax, values.PreTax.Payout);
  Element("lgRothDist")->setVisible(values.RothIncluded);
  if (values.RothIncluded) UpdatePayout(kRoth, values.Roth.Payout);
  EndLoad();
  LoadEditors();
  // A stored method the list does not offer shows as the one the projection uses.
  BeginLoad();
  if (FRORMethod->currentIndex() < 0) FRORMethod->setCurrentIndex(FRORMethod->findData(values.RORMethod));
  EndLoad();
  if (detail) FGrids->Resize();
  FLayout->endUpdate();
  --FUpdating;
  ClearDataErrors();
}

void TframeFedBaseTSP::ClearDataErrors() {
  TframeBaseAdvPension::ClearDataErrors();
  if (!AvailableFor(RetireCalcs(), FCS) || !HasRow() || !PlanIsFederal()) return;
  // Without a model the accounts hold no fund values of an earlier choice.
  if (RetireCalcs()->Settings().TSPUseDetailMode() && !FFundFound)
    AddDataError(FFundMethods, bdtError, "TSP allocation model not selected.");
  if (RetireCalcs()->Settings().TSPUseDetailMode() && HasExpiredLifeCycleFunds())
    AddDataError(FFundMethods, bdtError,
                 "Deposits and balances from expired Life Cycle Fund(s) should be transferred to \"L Income\"");
  // The contributions against the allocations and the pay, and the note that
  // the allocations will be weighted to 100 %.
  auto* weighting = dynamic_cast<kui::LayoutItem*>(Element("lcAllocationWeightedProblem"));
  QString note;
  if (RetireCalcs()->Settings().TSPUseDetailMode() && FFundFound && Account()) {
    const TBaseTSPLifeCycleFund* model = Account()->TSPAct().LifeCycleFund();
    const TTSPFundCheck check =
        CheckTSPFundDetail(FundDetail(), PageValues(), model && model->IsCustom(),
                           RetireCalcs()->Persons(FCS).PayrollIncome().ToDouble());
    for (const std::string& error : check.Errors) AddDataError(FFundMethods, bdtError, error);
    note = QString::fromStdString(check.WeightNote);
  }
  if (weighting) {
    if (auto* label = qobject_cast<QLabel*>(weighting->control()))
      label->setText("<b><font color=\"red\">" + note.toHtmlEscaped() + "</font></b>");
    weighting->setVisible(!note.isEmpty());
  }
  const TTSPPageValues values = PageValues();
  for (int side = kPreTax; side <= kRoth; ++side) {
    if (side == kRoth && !values.RothIncluded) continue;
    const TSide& s = FSides[side];
    const TTSPPayoutRule& p = side == kRoth ? values.Roth.Payout : values.PreTax.Payout;
    for (const TTSPCorrection& k : p.Corrections) {
      QWidget* control = k.Field == tpfPayoutMethod    ? static_cast<QWidget*>(s.DistMethod)
                         : k.Field == tpfAnnuityOption ? static_cast<QWidget*>(s.AnnuityID)
                         : k.Field == tpfPayoutRate
                             ? (p.AnnuityRate ? static_cast<QWidget*>(s.AnnuityRate) : static_cast<QWidget*>(s.PayoutROR))
                         : k.Field == tpfPayoutPercent ? static_cast<QWidget*>(s.PayoutPercent)
                         : p.StartDateItem             ? static_cast<QWidget*>(s.StartDate)
                                                       : static_cast<QWidget*>(s.StartValue);
      AddDataError(control, bdtWarning, k.Message);
    }
  }
}

void TframeFedBaseTSP::UpdateFundDetail(const TTSPPageValues& aValues) {
  // The rates of return are the funds' own in this mode.
  for (int side = kPreTax; side <= kRoth; ++side) {
    Show(FSides[side].AccumROR, false);
    Element(side == kRoth ? "lgRothAccumROR" : "lgPreTaxAccumROR")->setVisible(false);
  }
  TFederalAccount* account = Account();
  const TBaseTSPLifeCycleFund* model = account ? account->TSPAct().LifeCycleFund() : nullptr;
  const bool custom = model && model->IsCustom();
  // A custom model takes its balances fund by fund.
  Show(FSides[kPreTax].Balance, !custom);
  Show(FSides[kRoth].Balance, !custom);
  Element("lgTSPAllocNote")
      ->setVisible(account && TSPGFundNoteVisible(account->TSPAct().HasERContrib(), custom,
                                                  TSPTotalContribution(aValues)));
  TTSPFundGridMode mode;
  mode.Model = model;
  mode.RothIncluded = aValues.RothIncluded;
  mode.PreTaxBalance = aValues.PreTax.Balance;
  mode.RothBalance = aValues.Roth.Balance;
  FGrids->SetMode(mode);
}

void TframeFedBaseTSP::FundGridEdited() {
  if (Loading()) return;
  // The accounts take the posted rows, and the check reads them.
  DoDataChanged(false);
  UpdateControls();
}

void TframeFedBaseTSP::FillFundMethods() {
  const std::optional<double> stored = Stored(tspcol::kFundModel);
  const int selected = stored ? static_cast<int>(std::lround(*stored)) : 0;
  BeginLoad();
  FFundMethods->clear();
  // Every fund one can choose today, and a stored fund that has expired.
  for (int i = 0; i < TSPLifeCycleFunds().Count(); ++i) {
    const TBaseTSPLifeCycleFund& fund = *TSPLifeCycleFunds().Items(i);
    if (fund.IsActive() || fund.ID() == selected) FFundMethods->addItem(QString::fromStdString(fund.Name()), fund.ID());
  }
  FFundMethods->setCurrentIndex(FFundMethods->findData(selected));
  EndLoad();
}

TTSPFundDetail TframeFedBaseTSP::FundDetail() const {
  TTSPFundDetail detail;
  const std::optional<double> model = Stored(tspcol::kFundModel);
  detail.ModelID = model ? static_cast<int>(std::lround(*model)) : 0;
  if (RetireCalcs()) detail.BirthYear = YearOf(RetireCalcs()->Persons(FCS).DOB());
  TdmFedPenData* data = PenData();
  if (!data) return detail;
  const auto number = [](TDBDataSet& aDS, const char* aField) {
    const TDataSetField& f = aDS.FieldByName(aField);
    return f.IsNull() ? 0.0 : f.AsFloat();
  };
  TDBDataSet& funds = data->TSPAllocDataset(FCS);
  if (!funds.Active()) funds.Open();
  {
    funds.First();
    while (!funds.Eof()) {
      if (!funds.FieldByName("TSPTYPE_ID").IsNull())
        detail.Funds.push_back({static_cast<int>(funds.FieldByName("TSPTYPE_ID").AsInteger()),
                                number(funds, "ALLOCATION"), number(funds, "ROTHALLOCATION"),
                                number(funds, "BALANCE"), number(funds, "ROTHBALANCE"), number(funds, "RATE")});
      funds.Next();
    }
  }
  TDBDataSet& mixes = data->TSPCustomAllocDataset(FCS);
  if (!mixes.Active()) mixes.Open();
  {
    mixes.First();
    while (!mixes.Eof()) {
      const TDataSetField& id = mixes.FieldByName("LIFECYCLE_ID");
      detail.LifeCycles.push_back({id.IsNull() ? 0 : static_cast<int>(id.AsInteger()), number(mixes, "ALLOCATION"),
                                   number(mixes, "ROTHALLOCATION"), number(mixes, "BALANCE"),
                                   number(mixes, "ROTHBALANCE")});
      mixes.Next();
    }
  }
  return detail;
}

void TframeFedBaseTSP::SetupChanged(const TSetupChangedDataSet& aDataChanged) {
  TframeBaseAdvPension::SetupChanged(aDataChanged);
  const bool methods = aDataChanged.Contains(scdRetirePayoutMethods);
  const bool dist = aDataChanged.Contains(scdRetireDist);
  if (methods) {
    FillPayoutMethods();
    LoadEditors();
  }
  if (methods || dist) {
    AssignCalcValues();
    UpdateControls();
  }
}

void TframeFedBaseTSP::ShowAnnuityValues(TTSPActTaxType aActType) {
  AssignCalcValues();
  // The annuity window comes with the TSP annuity analysis; until it is
  // installed the button changes nothing.
  if (!AnnuityWindow() || !HasRow()) return;
  const std::optional<int> chosen = AnnuityWindow()(*this, aActType, FCS);
  if (!chosen) return;
  kui::WriteIfDiffers(*FPerson, TSPSideColumns(aActType == tspattRoth).AnnuityOption, *chosen);
  LoadEditors();
  DoDataChanged(false);
  UpdateControls();
}

// ---- the two registered variants ----

const TFederalFrameClass& TframeFedClientTSP::Class() {
  static const TFederalFrameClassOf<TframeFedClientTSP> c("TframeFedClientTSP");
  return c;
}

const TFederalFrameClass& TframeFedSposueTSP::Class() {
  static const TFederalFrameClassOf<TframeFedSposueTSP> c("TframeFedSposueTSP");
  return c;
}

}  // namespace kivu
