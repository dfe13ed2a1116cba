#include "calculators/rmd/rmd_calculator_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/rmd/model/rmd_dm.h"
#include "calculators/rmd/model/rmd_setup.h"
#include "calculators/rmd/model/rmd_texts.h"
#include "calculators/rmd/rmd_years_source.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "model/accounts/account_rule_links.h"
#include "model/rmd/rmd_account.h"
#include "model/rmd/rmd_begin_age.h"
#include "model/rmd/rmd_calc.h"
#include "settings/config.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/calculator_body.h"
#include "ui/framework/dock_site.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"
#include "ui/chart_config/chart_config.h"
#include "ui/chart_config/report_chart_graphic.h"
#include "reports/pipeline/pipeline.h"
#include "reports/engine/report_graphics.h"
#include "ui/charts/chart.h"
#include "ui/charts/chart_series.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"
#include "reports/records/report_catalogue.h"

namespace kivu {

namespace {

// The client's birth date: the program's range relative to today.
TDateTime ClientDOBMin() { return EncodeDate(YearOf(Date()) - 106, 1, 1); }
TDateTime ClientDOBMax() { return EncodeDate(YearOf(Date()) - 17, 1, 1); }

struct TIncreaseEditRule {
  const char* Format;
  bool Integer;
  double Max;
};
TIncreaseEditRule IncreaseRule(int aMethod) {
  switch (aMethod) {
    case imPercent: return {",0.0000%", false, 19.9999};
    case imDollar: return {"$,0.00", false, 9999.99};
    default: return {"", true, 0};
  }
}

double FieldFloat(TDBDataSet& aDS, const std::string& aName) {
  const TDataSetField& f = aDS.FieldByName(aName);
  return f.IsNull() ? 0 : f.AsFloat();
}
int FieldInt(TDBDataSet& aDS, const std::string& aName) {
  const TDataSetField& f = aDS.FieldByName(aName);
  return f.IsNull() ? 0 : static_cast<int>(f.AsInteger());
}
bool FieldBool(TDBDataSet& aDS, const std::string& aName) { return aDS.FieldByName(aName).AsBoolean(); }

void EditRow(TDBDataSet& aDS) {
  if (aDS.State() == dsBrowse) aDS.Edit();
}

QFormLayout* FormOf(QWidget* aGroup) { return static_cast<QFormLayout*>(aGroup->layout()); }

QGroupBox* Group(QWidget* aParent, QVBoxLayout* aInto, const char* aCaption) {
  auto* group = new QGroupBox(QString::fromUtf8(aCaption), aParent);
  group->setLayout(new QFormLayout);
  aInto->addWidget(group);
  return group;
}

QIcon RefreshIcon() {
  QPixmap picture;
  kui::LoadPNGResource(picture, QStringLiteral("REFRESH_24"));
  return QIcon(picture);
}

std::string WholeDollars(double aValue) { return FormatFloat("$#,##0", std::trunc(aValue)); }

}  // namespace

const TCalculateFormClass& TfrmRMDCalculator::Class() {
  static const TCalculateFormClassOf<TfrmRMDCalculator> cls("TfrmRMDCalculator");
  return cls;
}

TfrmRMDCalculator::TfrmRMDCalculator(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FAccount(std::make_unique<TRMDAccount>()), FSetup(&RMDSetup()) {
  ++FLoading;
  setWindowTitle(QStringLiteral("RMD Calculator"));
  setProperty("helpContext", kHelpContext);
  FdmRMD = std::make_unique<TdmRMD>(GetMasterDM().DBAccess(), *FAccount, *FSetup);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  const kui::CalculatorBody made = kui::MakeCalculatorBody(*this, [this](QWidget* aInputs) { BuildInputs(aInputs); });
  QWidget* body = made.Body;
  QHBoxLayout* row = made.Row;
  row->addWidget(made.Scroll, 2);
  auto* results = new QWidget(body);
  BuildResults(results);
  row->addWidget(results, 5);
  // The settings of the view live in a side panel that stays out of the way
  // until its tab on the right edge is clicked.
  FDockSite = new kui::DockSite(this, QStringLiteral("dstRMD"));
  auto* main = new QVBoxLayout(&FDockSite->mainPanel());
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(body);
  FDockSite->setAutoHideTiming(500, 0, 0);
  FdpnlConfig = FDockSite->createSidePanel(QStringLiteral("dpnlConfig"), QStringLiteral("Config"));
  BuildConfigPanel(FdpnlConfig->content());
  connect(FdpnlConfig, &kui::DockPanel::activated, this,
          [this] { FdpnlConfig->setPanelSize(FdpnlConfig->content()->sizeHint().width()); });
  FDockSite->setHideImmediately(true);
  FdpnlConfig->SetAutoHide(true);
  FDockSite->setHideImmediately(false);
  layout->addWidget(FDockSite, 1);
  FPrintAvailable = true;
  --FLoading;
}

TfrmRMDCalculator::~TfrmRMDCalculator() = default;

// ---- editors ----

kui::CurrencyEdit* TfrmRMDCalculator::Money(QWidget* aGroup, const char* aCaption, const char* aColumn,
                                            double aMax) {
  auto* e = new kui::CurrencyEdit(aGroup);
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = "$,0;($,0)";
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  FLinks.push_back({e, aColumn});
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditExited(e); });
  return e;
}

kui::SpinEdit* TfrmRMDCalculator::Number(QWidget* aGroup, const char* aCaption, const char* aColumn, double aMin,
                                         double aMax, bool aInteger, const char* aFormat) {
  auto* e = new kui::SpinEdit(aGroup);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  FormOf(aGroup)->addRow(QString::fromUtf8(aCaption), e);
  FLinks.push_back({e, aColumn});
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditExited(e); });
  return e;
}

QCheckBox* TfrmRMDCalculator::Check(QWidget* aGroup, const char* aCaption, const char* aColumn) {
  auto* c = new QCheckBox(QString::fromUtf8(aCaption), aGroup);
  FormOf(aGroup)->addRow(c);
  FLinks.push_back({c, aColumn});
  connect(c, &QCheckBox::toggled, this, [this, c] {
    if (FLoading) return;
    StoreEdit(c);
    RecalculateRMD();
  });
  return c;
}

void TfrmRMDCalculator::BuildInputs(QWidget* aPanel) {
  auto* v = new QVBoxLayout(aPanel);
  FClientGroup = Group(aPanel, v, "Client");
  FClientDOB = new kui::DateEdit(FClientGroup);
  FClientDOB->Properties().MinDate = ClientDOBMin();
  FClientDOB->Properties().MaxDate = ClientDOBMax();
  FormOf(FClientGroup)->addRow(QStringLiteral("Client's DOB"), FClientDOB);
  connect(FClientDOB, &kui::ValueEdit::exited, this, [this] { EditExited(FClientDOB); });
  FLifeExpect = Number(FClientGroup, "Life Expectancy (years)", "LifeExpectancy", 0, 100, false, "#,0.00;(#,0.00)");
  FLifeExpectBtn = new QToolButton(FClientGroup);
  FLifeExpectBtn->setIcon(RefreshIcon());
  FLifeExpectBtn->setToolTip(QStringLiteral("Calculate the life expectancy"));
  FormOf(FClientGroup)->addRow(QString(), FLifeExpectBtn);
  connect(FLifeExpectBtn, &QToolButton::clicked, this, [this] {
    FAccount->SetCalcClientsLifeExpect(true);
    EditRow(FdmRMD->dsRMD());
    FdmRMD->dsRMD().FieldByName("CalcLifeExpectancy").SetAsBoolean(true);
    RecalculateRMD();
  });
  FRetireAge = Number(FClientGroup, "Retirement Age", "RetireAge", 50, 75, true, "");
  FHasBene = Check(FClientGroup, "Has Beneficiary", "HasBene");

  FBeneGroup = Group(aPanel, v, "Beneficiary");
  FBenesDOB = new kui::DateEdit(FBeneGroup);
  FBenesDOB->Properties().MinDate = ClientDOBMin();
  FBenesDOB->Properties().MaxDate = Date();
  FormOf(FBeneGroup)->addRow(QStringLiteral("Beneficiary's DOB"), FBenesDOB);
  FLinks.push_back({FBenesDOB, "BenesDOB"});
  connect(FBenesDOB, &kui::ValueEdit::exited, this, [this] { EditExited(FBenesDOB); });
  FBeneIsSpouse = Check(FBeneGroup, "Beneficiary is Spouse", "BeneIsSpouse");
  FShowBeneDist = Check(FBeneGroup, "Show Beneficiary\u2019s RMD Values", "SHOW_BENE_DIST");
  FBeneLifeExpect = Number(FBeneGroup, "Beneficiary's Life Expectancy (years)", "BENE_LIFEEXPECT", 0, 100, false,
                           "#,0.00;(#,0.00)");
  FBeneLifeExpectBtn = new QToolButton(FBeneGroup);
  FBeneLifeExpectBtn->setIcon(RefreshIcon());
  FormOf(FBeneGroup)->addRow(QString(), FBeneLifeExpectBtn);
  connect(FBeneLifeExpectBtn, &QToolButton::clicked, this, [this] {
    FAccount->SetCalcBenesLifeExpect(true);
    EditRow(FdmRMD->dsRMD());
    FdmRMD->dsRMD().FieldByName("CALC_BENES_LIFEEXPECT").SetAsBoolean(true);
    RecalculateRMD();
  });

  FAccountGroup = Group(aPanel, v, "Account Information");
  FIs403b = Check(FAccountGroup, "Account is a 403(b) Qualified Plan", "Is403bAct");
  FDec1986 = Money(FAccountGroup, "Account Balance as of 12/31/1986", "Dec311986Balance", 999999999);
  FActValue = Money(FAccountGroup, "Balances as of 12/31", "ActValue", 999999999);
  FBalanceCaption = qobject_cast<QLabel*>(FormOf(FAccountGroup)->labelForField(FActValue));
  FYTDDist = Money(FAccountGroup, "Total Year to Date Distributions", "YTDDistributions", 999999999);
  FDepPerYear = Number(FAccountGroup, "Deposits per Year (until reaching RMD age)", "ActDepPerYear", 1, 99, true, "");
  FDepValue = Money(FAccountGroup, "Deposit Value", "ActDepValue", 999999.99);
  FDepValue->Properties().DisplayFormat = "$,0.00;($,0.00)";
  FPreRate = Number(FAccountGroup, "Pre-Retirement Interest Rate", "ActPreRetireIntRate", 0, 12, false,
                    ",0.0000%;-,0.0000%");
  FPostRate = Number(FAccountGroup, "Retirement Rate of Return", "ActPostRetireIntRate", 0, 12, false,
                     ",0.0000%;-,0.0000%");
  FDepIncMethod = new QComboBox(FAccountGroup);
  for (int m = imNone; m <= imDollar; ++m)
    FDepIncMethod->addItem(m == imNone ? QStringLiteral("None") : m == imPercent ? QStringLiteral("Annually by %")
                                                                                 : QStringLiteral("Annually by $"),
                           m);
  FormOf(FAccountGroup)->addRow(QStringLiteral("Deposit Increase Method"), FDepIncMethod);
  FLinks.push_back({FDepIncMethod, "ActDepIncMethod"});
  connect(FDepIncMethod, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading) return;
    StoreEdit(FDepIncMethod);
    RecalculateRMD();
  });
  FDepIncValue = Number(FAccountGroup, "Deposit Increase", "ActDepIncValue", 0, 0, false, "");
  v->addStretch();
}

void TfrmRMDCalculator::BuildResults(QWidget* aPanel) {
  auto* v = new QVBoxLayout(aPanel);
  auto* top = new QHBoxLayout;
  auto* personal = new QGroupBox(QStringLiteral("Personal Information"), aPanel);
  auto* grid = new QGridLayout(personal);
  grid->addWidget(new QLabel(QStringLiteral("Client"), personal), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Beneficiary"), personal), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("End of Year Age"), personal), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Life Expectancy Age"), personal), 2, 0);
  FClientAge = new QLabel(personal);
  FClientLEAge = new QLabel(personal);
  FBeneAge = new QLabel(personal);
  FBeneLEAge = new QLabel(personal);
  grid->addWidget(FClientAge, 1, 1);
  grid->addWidget(FClientLEAge, 2, 1);
  grid->addWidget(FBeneAge, 1, 2);
  grid->addWidget(FBeneLEAge, 2, 2);
  top->addWidget(personal);
  auto* rmd = new QGroupBox(QStringLiteral("Required Minimum Distribution"), aPanel);
  auto* form = new QFormLayout(rmd);
  FRMDCaption = new QLabel(rmd);
  FRMDValue = new QLabel(rmd);
  FRemainingValue = new QLabel(rmd);
  form->addRow(FRMDCaption, FRMDValue);
  form->addRow(new QLabel(QStringLiteral("RMD Remaining this Year"), rmd), FRemainingValue);
  top->addWidget(rmd);
  v->addLayout(top);
  FDisclaimer = new QLabel(QString::fromStdString(RMDAnnuityNote()), aPanel);
  FDisclaimer->setWordWrap(true);
  v->addWidget(FDisclaimer);

  auto* tabs = new QTabWidget(aPanel);
  auto* calcs = new QWidget(tabs);
  auto* cl = new QVBoxLayout(calcs);
  cl->addWidget(new QLabel(QStringLiteral("<b>RMD Hypothetical Cash Flow Analysis</b>"), calcs));
  BuildGrid(calcs);
  cl->addWidget(FGrid);
  tabs->addTab(calcs, QStringLiteral("Calculations"));
  FChart = new kui::charts::ChartView(tabs);
  FChart->setObjectName("chtRMD");
  BuildChart();
  tabs->addTab(FChart, QStringLiteral("Chart"));
  v->addWidget(tabs, 1);
}

void TfrmRMDCalculator::BuildConfigPanel(QWidget* aPanel) {
  auto* cv = new QVBoxLayout(aPanel);
  auto* yearNumber = new QGroupBox(QStringLiteral("Year Number"), aPanel);
  auto* yv = new QVBoxLayout(yearNumber);
  FCalendar = new QRadioButton(QStringLiteral("Calendar Year"), yearNumber);
  FSequential = new QRadioButton(QStringLiteral("Sequential, Staring with 1"), yearNumber);
  yv->addWidget(FCalendar);
  yv->addWidget(FSequential);
  cv->addWidget(yearNumber);
  FFractional = new QCheckBox(QStringLiteral("Show Fractional Years for Ages"), aPanel);
  cv->addWidget(FFractional);
  cv->addStretch(1);
  (FSetup->YearType() == rytSequential ? FSequential : FCalendar)->setChecked(true);
  FFractional->setChecked(FSetup->ShowFactionalAges());
  connect(FSequential, &QRadioButton::toggled, this, [this] { ConfigChanged(); });
  connect(FFractional, &QCheckBox::toggled, this, [this] { ConfigChanged(); });
}

// ---- the record ----

void TfrmRMDCalculator::LoadClient(bool& aContinue) {
  ++FLoading;
  TdmMaster& master = GetMasterDM();
  TRMDNewRowValues client;
  client.ClientID = master.ClientID();
  client.RetireAge = master.ClientRetireAge();
  client.SpouseDOB = master.SpouseDOBValid() ? master.SpouseDOB() : 0;
  FdmRMD->LoadClient(client);
  TDBDataSet& ds = FdmRMD->dsRMD();
  FAccount->SetCalcClientsLifeExpect(FieldBool(ds, "CalcLifeExpectancy"));
  FAccount->SetCalcBenesLifeExpect(FieldBool(ds, "CALC_BENES_LIFEEXPECT"));
  FillControls();
  --FLoading;
  RecalculateRMD();
  aContinue = true;
}

void TfrmRMDCalculator::FillControls() {
  ++FLoading;
  TDBDataSet& ds = FdmRMD->dsRMD();
  const TDataSetField& dob = GetMasterDM().dsqClient().FieldByName("DOB");
  FClientDOB->SetValue(dob.IsNull() ? std::nullopt : std::optional<TDateTime>(dob.AsDateTime()));
  for (const TLink& link : FLinks) {
    const TDataSetField& f = ds.FieldByName(link.Column);
    if (auto* money = dynamic_cast<kui::CurrencyEdit*>(link.Editor))
      money->SetValue(f.IsNull() ? std::nullopt : std::optional<Currency>(Currency(f.AsFloat())));
    else if (auto* number = dynamic_cast<kui::SpinEdit*>(link.Editor))
      number->SetValue(f.IsNull() ? std::nullopt : std::optional<double>(f.AsFloat()));
    else if (auto* date = dynamic_cast<kui::DateEdit*>(link.Editor))
      date->SetValue(f.IsNull() ? std::nullopt : std::optional<TDateTime>(f.AsDateTime()));
    else if (auto* check = qobject_cast<QCheckBox*>(link.Editor))
      check->setChecked(f.AsBoolean());
    else if (auto* list = qobject_cast<QComboBox*>(link.Editor))
      list->setCurrentIndex(std::max(0, list->findData(f.IsNull() ? 0 : static_cast<int>(f.AsInteger()))));
  }
  ConfigureControls();
  --FLoading;
}

void TfrmRMDCalculator::StoreEdit(QWidget* aEditor) {
  if (aEditor == FClientDOB) {
    TDBDataSet& client = GetMasterDM().dsqClient();
    EditRow(client);
    if (auto v = FClientDOB->Value()) client.FieldByName("DOB").SetAsDateTime(*v);
    return;
  }
  TDBDataSet& ds = FdmRMD->dsRMD();
  for (const TLink& link : FLinks) {
    if (link.Editor != aEditor) continue;
    TDataSetField& f = ds.FieldByName(link.Column);
    EditRow(ds);
    if (auto* money = dynamic_cast<kui::CurrencyEdit*>(aEditor)) {
      if (auto v = money->Value()) f.SetAsFloat(v->ToDouble());
      else f.Clear();
    } else if (auto* number = dynamic_cast<kui::SpinEdit*>(aEditor)) {
      if (auto v = number->Value()) f.SetAsFloat(*v);
      else f.Clear();
    } else if (auto* date = dynamic_cast<kui::DateEdit*>(aEditor)) {
      if (auto v = date->Value()) f.SetAsDateTime(*v);
      else f.Clear();
    } else if (auto* check = qobject_cast<QCheckBox*>(aEditor)) {
      f.SetAsBoolean(check->isChecked());
    } else if (auto* list = qobject_cast<QComboBox*>(aEditor)) {
      f.SetAsInteger(list->currentData().toInt());
    }
  }
}

void TfrmRMDCalculator::EditExited(kui::ValueEdit* aEditor) {
  if (FLoading) return;
  // A life expectancy typed in is the adviser's own from now on.
  if (aEditor == FLifeExpect) {
    EditRow(FdmRMD->dsRMD());
    FdmRMD->dsRMD().FieldByName("CalcLifeExpectancy").SetAsBoolean(false);
    FAccount->SetCalcClientsLifeExpect(false);
  } else if (aEditor == FBeneLifeExpect) {
    EditRow(FdmRMD->dsRMD());
    FdmRMD->dsRMD().FieldByName("CALC_BENES_LIFEEXPECT").SetAsBoolean(false);
    FAccount->SetCalcBenesLifeExpect(false);
  }
  StoreEdit(aEditor);
  RecalculateRMD();
}

void TfrmRMDCalculator::SaveClient() { FdmRMD->SaveClient(); }

void TfrmRMDCalculator::BeforeSave() {
  TDBDataSet& ds = FdmRMD->dsRMD();
  if (!ds.Active()) return;
  if (FieldBool(ds, "CalcLifeExpectancy") != FAccount->CalcClientsLifeExpect()) {
    EditRow(ds);
    ds.FieldByName("CalcLifeExpectancy").SetAsBoolean(FAccount->CalcClientsLifeExpect());
  }
  if (FieldBool(ds, "CALC_BENES_LIFEEXPECT") != FAccount->CalcBenesLifeExpect()) {
    EditRow(ds);
    ds.FieldByName("CALC_BENES_LIFEEXPECT").SetAsBoolean(FAccount->CalcBenesLifeExpect());
  }
}

bool TfrmRMDCalculator::DataChanged() const { return FdmRMD->Editing(); }

// ---- calculation ----

void TfrmRMDCalculator::AssignCalcValues() {
  TDBDataSet& ds = FdmRMD->dsRMD();
  TRMDAccount& a = *FAccount;
  const TDataSetField& dob = GetMasterDM().dsqClient().FieldByName("DOB");
  a.SetClientsDOB(dob.IsNull() ? 0 : dob.AsDateTime());
  if (!FieldBool(ds, "CalcLifeExpectancy")) a.SetClientsLifeExpect(FieldFloat(ds, "LifeExpectancy"));
  a.SetRetireAge(FieldInt(ds, "RetireAge"));
  a.SetHasBene(FieldBool(ds, "HasBene"));
  const TDataSetField& beneDOB = ds.FieldByName("BenesDOB");
  a.SetBenesDOB(beneDOB.IsNull() ? 0 : beneDOB.AsDateTime());
  a.SetBeneIsSpouse(FieldBool(ds, "BeneIsSpouse"));
  a.SetShowBeneDist(FieldBool(ds, "SHOW_BENE_DIST"));
  if (!FieldBool(ds, "CALC_BENES_LIFEEXPECT")) a.SetBenesLifeExpect(FieldFloat(ds, "BENE_LIFEEXPECT"));
  a.SetAccountValue(Currency(std::trunc(FieldFloat(ds, "ActValue"))));
  a.SetYTDDistributoins(Currency(std::trunc(FieldFloat(ds, "YTDDistributions"))));
  a.SetIs403bAct(FieldBool(ds, "Is403bAct"));
  a.SetDec311986Balance(a.Is403bAct() ? Currency(std::trunc(FieldFloat(ds, "Dec311986Balance"))) : Currency());
  a.SetPreRetireInterestRate(FieldFloat(ds, "ActPreRetireIntRate"));
  a.SetPostRetireInterestRate(FieldFloat(ds, "ActPostRetireIntRate"));
  a.SetDepPerYear(FieldInt(ds, "ActDepPerYear"));
  a.SetDepValue(Currency(std::round(FieldFloat(ds, "ActDepValue") * 100) / 100));
  const int method = FieldInt(ds, "ActDepIncMethod");
  a.SetDepIncreaseMethod(static_cast<TIncreaseMethod>(method >= imNone && method <= imDollar ? method : imNone));
  a.SetDepIncreaseValue(FieldFloat(ds, "ActDepIncValue"));
}

void TfrmRMDCalculator::RecalculateRMD() {
  AssignCalcValues();
  if (!FLoading) {
    ConfigureControls();
    UpdateDisplay();
  }
  UpdateHeader();
}

void TfrmRMDCalculator::UpdateHeader() {
  TRMDAccount& a = *FAccount;
  TRMDCalcValues& c = FdmRMD->CalcValues();
  c = TRMDCalcValues{};
  const int beginAge = static_cast<int>(GetRMDBeginAgeForDOB(a.ClientsDOB()));
  c.ClientsAge = GetYearsDescription(a.ClientsEOYAge(), false);
  c.ClientsLifeExpectAge = GetYearsDescription(a.ClientsLifeExpectAge(), false);
  if (a.HasBene()) {
    c.BenesAge = GetYearsDescription(a.BenesEOYAge(), false);
    c.BenesLifeExpectAge = GetYearsDescription(a.BenesLifeExpectAge(), false);
  }
  FBeneAge->setVisible(a.HasBene());
  FBeneLEAge->setVisible(a.HasBene());
  FClientAge->setText(QString::fromStdString(c.ClientsAge));
  FClientLEAge->setText(QString::fromStdString(c.ClientsLifeExpectAge));
  FBeneAge->setText(QString::fromStdString(c.BenesAge));
  FBeneLEAge->setText(QString::fromStdString(c.BenesLifeExpectAge));
  c.Dec311986Balance_Pic = a.Is403bAct() ? WholeDollars(a.Dec311986Balance().ToDouble()) : "N/A";
  c.RemainingDistributionLabel = "RMD Remaining this Year";
  c.RemainingDistribution = "N/A";
  const std::string turning = "RMD the Year Turning " + std::to_string(beginAge);
  std::string value;
  if (a.YearCount() == 0) {
    c.RMDFirstYearLabel = turning;
  } else if (IsRMDAge(a.ClientsBirthYear(), a.GetYear(0)->ClientAge)) {
    const double rmd = a.GetYear(0)->StdRMD.RMD.ToDouble();
    c.RMDFirstYearLabel = "Total Required Minimum Distribution (RMD) this Year";
    c.RMDFirstYear = rmd;
    value = WholeDollars(rmd);
    c.RemainingDistribution = WholeDollars(std::max(0.0, std::trunc(rmd - a.YTDDistributoins().ToDouble())));
  } else {
    c.RMDFirstYearLabel = turning;
    double first = 0;
    for (int i = 0; i < a.YearCount(); ++i)
      if (IsRMDAge(a.ClientsBirthYear(), a.GetYear(i)->ClientAge)) {
        first = a.GetYear(i)->StdRMD.RMD.ToDouble();
        break;
      }
    value = WholeDollars(first);
  }
  FRMDCaption->setText(QString::fromStdString(c.RMDFirstYearLabel));
  FRMDValue->setText(QString::fromStdString(value));
  FRemainingValue->setText(QString::fromStdString(c.RemainingDistribution));
  TDBDataSet& ds = FdmRMD->dsRMD();
  const TDataSetField& beneDOB = ds.FieldByName("BenesDOB");
  c.BenesDOBPic = a.HasBene() && !beneDOB.IsNull() ? FormatDateTime("m/d/yyyy", beneDOB.AsDateTime()) : "N/A";
  c.BenesLifeExpectPic = a.HasBene() ? FormatFloat(",0.00", a.BenesLifeExpect()) : "N/A";
  c.ActBalanceLabel = FBalanceCaption ? FBalanceCaption->text().toStdString() : std::string();
  c.ActDepIncValuePic = a.DepIncreaseMethod() == imNone ? "N/A" : Trim(FDepIncValue->text().toStdString());
  c.TotalYTDDistributions_Calc = std::trunc(a.AccountValue().ToDouble());
}

void TfrmRMDCalculator::ConfigureControls() {
  if (FBalanceCaption)
    FBalanceCaption->setText(QString::fromStdString(Format("Balances as of 12/31/%d", {YearOf(Date()) - 1})));
  TRMDAccount& a = *FAccount;
  const double beginAge = GetRMDBeginAgeForDOB(a.ClientsDOB());
  const double age = a.ClientsEOYAge();
  FDec1986->setEnabled(FIs403b->isChecked());
  FYTDDist->setEnabled(age >= beginAge);
  FDepPerYear->setEnabled(age < beginAge);
  FDepValue->setEnabled(age < beginAge);
}

void TfrmRMDCalculator::UpdateDisplay() {
  TRMDAccount& a = *FAccount;
  TDBDataSet& ds = FdmRMD->dsRMD();
  FBeneGroup->setVisible(a.HasBene());
  FBeneLifeExpect->setEnabled(a.ShowBeneDist());
  const TIncreaseEditRule rule = IncreaseRule(a.DepIncreaseMethod());
  FDepIncValue->setEnabled(a.DepIncreaseMethod() != imNone);
  FDepIncValue->Properties().DisplayFormat = rule.Format;
  FDepIncValue->Properties().IsInteger = rule.Integer;
  FDepIncValue->Properties().MaxValue = rule.Max;
  // A value beyond the new method's maximum starts again from nothing.
  if (FieldFloat(ds, "ActDepIncValue") > rule.Max) {
    EditRow(ds);
    ds.FieldByName("ActDepIncValue").SetAsFloat(0);
    a.SetDepIncreaseValue(0);
  }
  ++FLoading;
  FDepIncValue->SetValue(FieldFloat(ds, "ActDepIncValue"));
  --FLoading;
  FGrid->setColumnVisible(FGrid->columns()[TRMDYearsDataSource::itOwner], a.HasBene());
  FGrid->setColumnVisible(FGrid->columns()[TRMDYearsDataSource::itBeneAge], a.HasBene());
  if (a.CalcClientsLifeExpect() && std::abs(a.ClientsLifeExpect() - FieldFloat(ds, "LifeExpectancy")) >= 0.0001) {
    EditRow(ds);
    ds.FieldByName("LifeExpectancy").SetAsFloat(a.ClientsLifeExpect());
  }
  if (a.HasBene() && a.CalcBenesLifeExpect() &&
      std::abs(a.BenesLifeExpect() - FieldFloat(ds, "BENE_LIFEEXPECT")) >= 0.0001) {
    EditRow(ds);
    ds.FieldByName("BENE_LIFEEXPECT").SetAsFloat(a.BenesLifeExpect());
  }
  ++FLoading;
  FLifeExpect->SetValue(FieldFloat(ds, "LifeExpectancy"));
  FBeneLifeExpect->SetValue(FieldFloat(ds, "BENE_LIFEEXPECT"));
  --FLoading;
  FLifeExpectBtn->setVisible(!a.CalcClientsLifeExpect());
  FBeneLifeExpectBtn->setVisible(!a.CalcBenesLifeExpect());
  FillGrid();
  FillChart();
}

namespace {

const char* const kGridMoney = "$#,##0;($#,##0)";

struct TRMDGridColumn {
  int Item;
  const char* Caption;
  int Band;
  bool Money;
};

// In display order; the items of TRMDYearsDataSource.
const TRMDGridColumn kGridColumns[] = {
    {TRMDYearsDataSource::itOwner, "Owner", 0, false},
    {TRMDYearsDataSource::itYear, "Year", 0, false},
    {TRMDYearsDataSource::itClientAge, "Client's Age", 0, false},
    {TRMDYearsDataSource::itBeneAge, "Beneficiary's Age", 0, false},
    {TRMDYearsDataSource::itBOYBalance, "BOY Balance", 0, true},
    {TRMDYearsDataSource::itDeposit, "Annual Deposit", 0, true},
    {TRMDYearsDataSource::itRMD, "RMD", 1, true},
    {TRMDYearsDataSource::itRMDFactor, "RMD Factor", 1, false},
    {TRMDYearsDataSource::itInterest, "Interest Earned", 1, true},
    {TRMDYearsDataSource::itEOYBalance, "EOY Balance", 1, true},
    {TRMDYearsDataSource::itCompareDist, "Distribution", 2, true},
    {TRMDYearsDataSource::itCompareEOYBalance, "EOY Balance", 2, true},
};

}  // namespace

void TfrmRMDCalculator::BuildGrid(QWidget* aParent) {
  FYearsSource = std::make_unique<TRMDYearsDataSource>(*FAccount, *FSetup);
  FGrid = new kui::GridView(aParent);
  FGrid->setObjectName("grdYears");
  int b = 0;
  for (const char* caption : {"Account Values", "Traditional RMD", "Customized Distribution"})
    FBands[static_cast<size_t>(b++)] = FGrid->rootBand().addBand(caption);
  for (const TRMDGridColumn& def : kGridColumns) {
    kui::GridColumn& c = FGrid->columns().add(QString("Item%1").arg(def.Item), def.Caption);
    c.Item = def.Item;
    c.Filterable = false;
    c.Sortable = false;
    c.Hideable = false;
    if (def.Money) {
      c.Kind = kui::CellKind::Currency;
      c.DisplayFormat = kGridMoney;
    }
    c.Alignment = def.Money ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter;
    FBands[static_cast<size_t>(def.Band)]->addColumn(c);
  }
  FYearsModel = kui::GridModel::provider(*FYearsSource, FGrid->columns());
  FGrid->setGridModel(FYearsModel.get());
  FGrid->setReadOnlyRows();
  // The bands show as the window says, not by their columns.
  FGrid->setAutoBandVisibility(false);
  FBands[2]->setVisible(false);
  FGrid->applyLayout();
  // The grid's pop-up menu fits the columns to what they show.
  FGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* bestFit = new QAction(QStringLiteral("Apply Best Fit"), FGrid);
  bestFit->setObjectName("actApplyBestFit");
  connect(bestFit, &QAction::triggered, FGrid, &kui::GridView::bestFit);
  FGrid->addAction(bestFit);
}

void TfrmRMDCalculator::FillGrid() {
  // Refilled in place: the top row and the current row stay where they were.
  const int top = FGrid->verticalScrollBar()->value();
  const int current = FGrid->currentIndex().isValid() ? FGrid->sourceRow(FGrid->currentIndex()) : -1;
  FAccount->YearCount();
  FYearsSource->DataChanged();
  const int count = FYearsModel->rowCount();
  if (current >= 0 && current < count) FGrid->setCurrentIndex(FGrid->viewIndex(current, 1));
  FGrid->verticalScrollBar()->setValue(top);
}

void TfrmRMDCalculator::BuildChart() {
  kui::charts::Chart& chart = FChart->chart();
  FBalanceSeries = &chart.AddSeries(kui::charts::SeriesKind::Line, QStringLiteral("Account Value"));
  FBalanceSeries->Color = QColor(0, 84, 166);
  FDistSeries = &chart.AddSeries(kui::charts::SeriesKind::Line, QStringLiteral("Annual Distribution"));
  FDistSeries->Color = QColor(0, 128, 0);
  // The comparison series stay empty: no comparison is calculated.
  for (const char* title : {"Proposed Account Value", "Proposed Distributions"}) {
    kui::charts::Series& proposed = chart.AddSeries(kui::charts::SeriesKind::Line, QString::fromLatin1(title));
    proposed.Visible = false;
    proposed.ShowInLegend = false;
  }
  chart.SeriesAt(3).Color = QColor(128, 128, 128);
  chart.Style().Legend.Alignment = kui::charts::LegendAlignment::Bottom;
  TChartConfig::ConfigChart(chart, false);
  FBalanceSeries->Style.Marks.Visible = true;
  FDistSeries->Style.Marks.Visible = false;
  TChartConfig::ConfigureChartColors(cctDisplay, chart);
  chart.OnGetMarkText = [this](const kui::charts::Series& aSeries, int aIndex, const QString&) {
    return &aSeries == FBalanceSeries ? BalanceMarkText(aIndex) : QString();
  };
  chart.OnGetAxisLabel = [this](kui::charts::AxisId aAxis, double aValue, const QString& aText) {
    return ChartAxisLabel(aAxis, aValue, aText);
  };
}

QString TfrmRMDCalculator::BalanceMarkText(int aIndex) const {
  QStringList lines;
  if (aIndex == FRetireIdx) lines << QStringLiteral("Retirement");
  if (aIndex == FRMDAgeIdx) lines << QStringLiteral("Year turn %1").arg(FRMDBeginAge);
  if (aIndex == FClientLifeExpIdx) lines << QStringLiteral("Client's Life Expectancy");
  if (aIndex == FBeneLifeExpIdx) lines << QStringLiteral("Beneficiary's Life Expectancy");
  return lines.join(QLatin1Char('\n'));
}

QString TfrmRMDCalculator::ChartAxisLabel(kui::charts::AxisId aAxis, double aValue, const QString& aText) const {
  (void)aValue;
  if (aAxis == kui::charts::AxisId::Left) {
    // Large amounts in thousands: "500,000" shows "500k".
    if (FChartMaximum < 10000) return aText;
    const qsizetype comma = aText.indexOf(QLatin1Char(','));
    return comma < 0 ? aText : aText.left(comma) + QLatin1Char('k');
  }
  if (aAxis != kui::charts::AxisId::Bottom) return aText;
  // The point labels are year indexes; the axis shows the ages of that year.
  if (aText.contains(QLatin1Char('.'))) return {};
  bool number = false;
  const int index = aText.toInt(&number);
  if (!number || index < 0 || index >= static_cast<int>(FChartAges.size())) return {};
  const auto age = [](double aAge) {
    return aAge > 0 ? QString::fromStdString(FormatFloat("#0", std::trunc(aAge))) : QStringLiteral("--");
  };
  const std::pair<double, double>& ages = FChartAges[static_cast<std::size_t>(index)];
  return FChartShowsBene ? age(ages.first) + QLatin1Char('/') + age(ages.second) : age(ages.first);
}

void TfrmRMDCalculator::FillChart() {
  TRMDAccount& a = *FAccount;
  kui::charts::Chart& chart = FChart->chart();
  for (int i = 0; i < chart.SeriesCount(); ++i) chart.SeriesAt(i).Clear();
  FRetireIdx = FRMDAgeIdx = FClientLifeExpIdx = FBeneLifeExpIdx = -1;
  FRMDBeginAge = static_cast<int>(GetRMDBeginAgeForDOB(a.ClientsDOB()));
  FChartShowsBene = a.HasBene() && a.ShowBeneDist();
  FChartAges.clear();
  FChartMaximum = 0;
  const int count = a.YearCount();
  const double retireAge = a.RetireAge();
  for (int i = 0; i < count; ++i) {
    const TRMDYear& y = *a.GetYear(i);
    const QString label = QString::number(i);
    FChartAges.emplace_back(y.ClientAge, y.BeneAge);
    FBalanceSeries->Add(y.StdRMD.EOYValue.ToDouble(), label);
    if (y.RMDFactor > 0) FDistSeries->Add(y.StdRMD.RMD.ToDouble(), label);
    else FDistSeries->AddNull(label);
    FChartMaximum = std::max({FChartMaximum, y.StdRMD.EOYValue.ToDouble(), y.StdRMD.RMD.ToDouble()});
    if (FRetireIdx < 0 && y.ClientAge > retireAge && y.ClientAge - 1 < retireAge) FRetireIdx = i;
    // The year the client turns the beginning age: reached now, not a year before.
    if (FRMDAgeIdx < 0 && IsRMDAge(a.ClientsBirthYear(), y.ClientAge) &&
        !IsRMDAge(a.ClientsBirthYear(), y.ClientAge - 1))
      FRMDAgeIdx = i;
    // Each life expectancy at the last year the person is counted: the year
    // before the first one without the person, or the last year.
    if (FClientLifeExpIdx < 0 && i > 0 && y.ClientAge == -1) FClientLifeExpIdx = i - 1;
    if (FBeneLifeExpIdx < 0 && a.HasBene() && i > 0 && y.BeneAge == -1) FBeneLifeExpIdx = i - 1;
  }
  if (count > 0 && FClientLifeExpIdx < 0 && a.GetYear(count - 1)->ClientAge != -1) FClientLifeExpIdx = count - 1;
  if (count > 0 && a.HasBene() && FBeneLifeExpIdx < 0 && a.GetYear(count - 1)->BeneAge != -1)
    FBeneLifeExpIdx = count - 1;
  chart.Axis(kui::charts::AxisId::Bottom).TitleText =
      FChartShowsBene ? QStringLiteral("Client/Beneficiary's Age") : QStringLiteral("Client's Age");
  chart.Axis(kui::charts::AxisId::Left).TitleText = QStringLiteral("Hypothetical Values");
  chart.Invalidate();
}

void TfrmRMDCalculator::ConfigChanged() {
  FSetup->SetYearType(FSequential->isChecked() ? rytSequential : rytCalendar);
  FSetup->SetShowFactionalAges(FFractional->isChecked());
  if (TConfig* config = GetConfig()) FSetup->SaveSettings(config->INIFile());
  if (FLoading || !FdmRMD->dsRMD().Active()) return;
  RecalculateRMD();
}

// ---- printing ----

void TfrmRMDCalculator::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, "RMD", "Required Minimum Distribution");
}

TKIVUReportEnabled TfrmRMDCalculator::GetEnableReport(const std::string& aReportType, const std::string&,
                                                      std::string&, std::vector<std::string>&) {
  return SameText(aReportType, "RMD") ? treTrue : treFalse;
}

bool TfrmRMDCalculator::PreparePrint() {
  TRMDPrompts& prompts = FdmRMD->Prompts();
  TTwoDataColumnItems& quick = FdmRMD->QuickCalcs();
  prompts.Clear();
  quick.Clear();
  auto addGroup = [&](const char* aHeader, QGroupBox* aGroup) {
    prompts.Add(std::string(aHeader));
    auto* form = FormOf(aGroup);
    for (int r = 0; r < form->rowCount(); ++r) {
      QLayoutItem* field = form->itemAt(r, QFormLayout::FieldRole);
      if (!field) field = form->itemAt(r, QFormLayout::SpanningRole);
      QWidget* w = field ? field->widget() : nullptr;
      if (!w || !w->isVisibleTo(this) || !w->isEnabled() || qobject_cast<QToolButton*>(w)) continue;
      if (auto* check = qobject_cast<QCheckBox*>(w)) {
        TRMDPrompt* p = prompts.Add(check->text().toStdString(), check->isChecked() ? "Yes" : "No");
        p->FCheckBoxChecked = check->isChecked();
        continue;
      }
      auto* label = qobject_cast<QLabel*>(form->labelForField(w));
      const std::string caption = label ? label->text().toStdString() : std::string();
      std::string text;
      if (auto* edit = qobject_cast<QLineEdit*>(w)) text = edit->text().toStdString();
      else if (auto* list = qobject_cast<QComboBox*>(w)) text = list->currentText().toStdString();
      prompts.Add(caption, Trim(text));
    }
  };
  addGroup("Client Data", FClientGroup);
  if (FHasBene->isChecked()) addGroup("Beneficiary Data", FBeneGroup);
  addGroup("Account Information", FAccountGroup);

  const TRMDCalcValues& c = FdmRMD->CalcValues();
  quick.Add(prtHeader, "Personal Information");
  quick.Add("Age at End of Year", "Life Expectancy Age");
  quick.Add("Client", c.ClientsAge, c.ClientsLifeExpectAge);
  if (FAccount->HasBene()) quick.Add("Beneficiary", c.BenesAge, c.BenesLifeExpectAge);
  quick.Add(prtHeader, "Required Minimum Distributions (RMD)");
  quick.Add(c.RMDFirstYearLabel, FRMDValue->text().toStdString(), "");
  quick.Add("RMD Remaining this Year", c.RemainingDistribution, "");
  FdmRMD->PreparePrint();
  return true;
}

void TfrmRMDCalculator::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  FillChart();
  for (int g = 0; g < aRGL.Count(); ++g) {
    TKIVUReportGraphic& graphic = aRGL.Items(g);
    const bool whole = SameText(graphic.Name(), "imgRMDChart");
    const bool part = SameText(graphic.BaseName(), "imgRMD");
    const bool balances = part && SameText(graphic.SubName(), "Balances");
    const bool dist = part && SameText(graphic.SubName(), "Dist");
    if (!whole && !balances && !dist) continue;
    DrawChartToReportGraphic(FChart->chart(), graphic, [&](kui::charts::Chart& aChart) {
      aChart.Style().Legend.Alignment = kui::charts::LegendAlignment::Right;
      if (whole) return;
      FBalanceSeries->Visible = balances;
      FBalanceSeries->Style.Marks.Visible = false;
      FDistSeries->Visible = dist;
    });
  }
}

void TfrmRMDCalculator::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "RMD");
}

void TfrmRMDCalculator::SkinChanged() {
  TCalculateForm::SkinChanged();
  TChartConfig::ConfigureChartColors(cctDisplay, FChart->chart());
  FChart->chart().Invalidate();
}

void TfrmRMDCalculator::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmRMD->Pipelines()) aPipelines.Add(*pipeline);
}

}  // namespace kivu
