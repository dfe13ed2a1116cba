#include "calculators/seventy2t/seventy2t_window.h"

#include "reports/engine/report_graphics.h"

#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "calculators/seventy2t/model/seventy2_calc.h"
#include "calculators/seventy2t/model/seventy2t_rate_update.h"
#include "calculators/seventy2t/model/seventy2t_setup.h"
#include "calculators/seventy2t/record/seventy2t_dm.h"
#include "calculators/seventy2t/record/seventy2t_report_data.h"
#include "reports/engine/report_graphics.h"
#include "calculators/seventy2t/seventy2t_pages.h"
#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_catalogue.h"
#include "settings/config.h"
#include "shared/date_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/wait_cursor.h"

namespace kivu {

namespace {

// The one settings object, or a window-own default when the program runs
// without a settings root (never the case in the program itself).
T72tSetup& SetupOf(std::unique_ptr<T72tSetup>& aFallback) {
  if (TConfig* config = GetConfig())
    if (auto* setup = config->Get<T72tSetup>("72T")) return *setup;
  if (!aFallback) aFallback = std::make_unique<T72tSetup>();
  return *aFallback;
}

std::unique_ptr<T72tSetup>& FallbackSetup() {
  static std::unique_ptr<T72tSetup> setup;
  return setup;
}

QWidget* Row(QWidget* aParent, const QString& aCaption, QWidget* aEditor, QWidget* aExtra = nullptr) {
  auto* row = new QWidget(aParent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(aCaption, row);
  label->setMinimumWidth(190);
  layout->addWidget(label);
  aEditor->setParent(row);
  layout->addWidget(aEditor);
  if (aExtra) {
    aExtra->setParent(row);
    layout->addWidget(aExtra);
  }
  layout->addStretch(1);
  return row;
}

}  // namespace

int TfrmChild72t::ClassGetShortCut() { return (Qt::CTRL | Qt::Key_7).toCombined(); }

const TCalculateFormClass& TfrmChild72t::Class() {
  static const TCalculateFormClassOf<TfrmChild72t> c("TfrmChild72t");
  return c;
}

TfrmChild72t::TfrmChild72t(QWidget* aOwner) : TCalculateForm(Class(), aOwner) {
  setWindowTitle(QStringLiteral("72t Calculation"));
  setProperty("helpContext", 1000);
  FSetup = &SetupOf(FallbackSetup());
  FRecord = std::make_unique<Tdm72t>(GetMasterDM().DBAccess());
  FCalcs = std::make_unique<TSeventy2Calc>();
  FReport = std::make_unique<T72tReportData>();
  BuildInputPanel();
  CreatePages();
  FDisplayTimer = new kui::Timer(this, 50, false);
  FDisplayTimer->OnTimer = [this] {
    FDisplayTimer->SetEnabled(false);
    RefreshDisplay();
  };
  FDisplayTimer->SetEnabled(true);
}

TfrmChild72t::~TfrmChild72t() = default;

void TfrmChild72t::BuildInputPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName("InputPanel");
  panel->setProperty("helpContext", 26300);
  auto* panelLayout = new QHBoxLayout(panel);

  auto* input = new QGroupBox(QStringLiteral("Data Input"), panel);
  auto* inputLayout = new QVBoxLayout(input);
  FDOB = new kui::DateEdit;
  FDOB->setObjectName("DOB");
  const int year = YearOf(Date());
  FDOB->Properties().MinDate = EncodeDate(year - 106, 1, 1);
  FDOB->Properties().MaxDate = EncodeDate(year - 17, 1, 1);
  inputLayout->addWidget(Row(input, QStringLiteral("Date of Birth"), FDOB));
  FIntRate = new kui::SpinEdit;
  FIntRate->setObjectName("IntRate");
  FIntRate->Properties().IsInteger = false;
  FIntRate->Properties().MinValue = 0;
  FIntRate->Properties().MaxValue = 12;
  FIntRate->Properties().DisplayFormat = ",0.00 %;-,0.00 %";
  FGetRate = new QPushButton(QStringLiteral("Get Current Rate"));
  inputLayout->addWidget(Row(input, QStringLiteral("IRS Interest Rate"), FIntRate, FGetRate));
  FLink = new QLabel(QStringLiteral("<a href=\"link\">Link to Applicable Interest Rate Calculations on Payout</a>"),
                     input);
  FLink->setToolTip(QString::fromStdString("Link to " + FSetup->Link()));
  inputLayout->addWidget(FLink);

  auto* method = new QGroupBox(QStringLiteral("Calculation Method"), input);
  auto* methodLayout = new QVBoxLayout(method);
  FIncomeMethod = new QRadioButton(QStringLiteral("Known Balance, Calculate Income"), method);
  FBalanceMethod = new QRadioButton(QStringLiteral("Required Income, Calculate Balance"), method);
  methodLayout->addWidget(FIncomeMethod);
  methodLayout->addWidget(FBalanceMethod);
  inputLayout->addWidget(method);

  auto money = [](const char* aName, double aMax) {
    auto* edit = new kui::CurrencyEdit;
    edit->setObjectName(aName);
    edit->Properties().MinValue = Currency(0);
    edit->Properties().MaxValue = Currency(aMax);
    edit->Properties().DisplayFormat = "$,0.00;($,0.00)";
    return edit;
  };
  FActValue = money("ActValue", 99999999);
  FDistValue = money("DistValue", 99999999);
  FIncome = money("RequiredIncome", 9999999);
  FActValueRow = Row(input, QStringLiteral("Current Account Value"), FActValue);
  FDistValueRow = Row(input, QStringLiteral("Amount to be Distributed"), FDistValue);
  FIncomeRow = Row(input, QStringLiteral("Enter Annual Income Required"), FIncome);
  inputLayout->addWidget(FActValueRow);
  inputLayout->addWidget(FDistValueRow);
  inputLayout->addWidget(FIncomeRow);
  panelLayout->addWidget(input);

  auto* calcs = new QGroupBox(QStringLiteral("Calculations"), panel);
  auto* calcsLayout = new QFormLayout(calcs);
  FCalcHeader = new QLabel(calcs);
  FCalcHeader->setObjectName("CalcHeader");
  calcsLayout->addRow(FCalcHeader);
  for (const char* caption :
       {"Annuity Factor", "Life Expectancy", "Annuitization", "Amortization", "Divided by Life Expectancy"}) {
    auto* value = new QLabel(calcs);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    calcsLayout->addRow(QString::fromUtf8(caption), value);
    FResults.emplace_back(QString::fromUtf8(caption), value);
  }
  panelLayout->addWidget(calcs);
  panelLayout->addStretch(1);

  FTabs = new QTabWidget(this);
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  // The panel and the pages take the room the base left for the content.
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(panel);
  layout->addWidget(FTabs, 1);

  for (kui::ValueEdit* editor : std::initializer_list<kui::ValueEdit*>{FDOB, FIntRate, FActValue, FDistValue, FIncome})
    connect(editor, &kui::ValueEdit::exited, this, [this, editor] { EditorLeft(editor); });
  connect(FIncomeMethod, &QRadioButton::clicked, this, [this] { MethodClicked(false); });
  connect(FBalanceMethod, &QRadioButton::clicked, this, [this] { MethodClicked(true); });
  connect(FGetRate, &QPushButton::clicked, this, [this] { GetCurrentRate(); });
  connect(FLink, &QLabel::linkActivated, this,
          [this] { QDesktopServices::openUrl(QUrl(QString::fromStdString(FSetup->Link()))); });
}

void TfrmChild72t::CreatePages() {
  for (const T72tPageClass& pageClass : Seventy2tPageClasses()) {
    std::unique_ptr<Tframe72TBaseCalc> page = pageClass.Create(FTabs, *FCalcs, *FSetup);
    FPages.push_back(page.get());
    FTabs->addTab(page.release(), QString::fromStdString(FPages.back()->PageName()));
  }
}

TDateTime TfrmChild72t::ClientDOB() const {
  if (!MasterDMCreated()) return 0;
  TDBDataSet& client = GetMasterDM().dsqClient();
  if (!client.Active() || client.IsEmpty()) return 0;
  const TDataSetField& dob = client.FieldByName("DOB");
  return dob.IsNull() ? 0 : dob.AsDateTime();
}

void TfrmChild72t::LoadClient(bool& aContinue) {
  (void)aContinue;
  FLoading = true;
  FRecord->LoadClient(GetMasterDM().ClientID());
  FillEditors();
  FLoading = false;
  FDOB->setFocus();
  RefreshDisplay();
}

void TfrmChild72t::FillEditors() {
  const bool balance = FRecord->CalcMethod() == s2tcmCalcBalance;
  FBalanceMethod->setChecked(balance);
  FIncomeMethod->setChecked(!balance);
  const TDateTime dob = ClientDOB();
  FDOB->SetValue(dob > 0 ? std::optional<TDateTime>(dob) : std::nullopt);
  FIntRate->SetValue(FRecord->IntRate());
  FActValue->SetValue(Currency(FRecord->ActValue()));
  FDistValue->SetValue(Currency(FRecord->DistValue()));
  FIncome->SetValue(Currency(FRecord->RequiredIncome()));
}

void TfrmChild72t::SaveClient() {
  TCalculateForm::SaveClient();
  FRecord->SaveClient();
}

bool TfrmChild72t::DataChanged() const { return FRecord->Editing(); }

void TfrmChild72t::EditorLeft(QWidget* aEditor) {
  if (FLoading) return;
  if (aEditor == FDOB) {
    const std::optional<TDateTime> dob = FDOB->Value();
    if (dob && IsValidDOB(*dob) && MasterDMCreated()) {
      TDBDataSet& client = GetMasterDM().dsqClient();
      if (client.Active() && !client.IsEmpty()) {
        if (client.State() != dsEdit && client.State() != dsInsert) client.Edit();
        client.FieldByName("DOB").SetAsDateTime(*dob);
      }
    }
  } else if (aEditor == FIntRate) {
    FRecord->SetIntRate(FIntRate->Value().value_or(0));
  } else if (aEditor == FActValue) {
    const double value = FActValue->Value().value_or(Currency()).ToDouble();
    FRecord->SetActValue(value);
    // The whole account is what is distributed unless the user says less.
    FRecord->SetDistValue(value);
    FDistValue->SetValue(Currency(value));
  } else if (aEditor == FDistValue) {
    FRecord->SetDistValue(FDistValue->Value().value_or(Currency()).ToDouble());
  } else if (aEditor == FIncome) {
    FRecord->SetRequiredIncome(FIncome->Value().value_or(Currency()).ToDouble());
  }
  FDisplayTimer->SetEnabled(false);
  FDisplayTimer->SetEnabled(true);
}

void TfrmChild72t::MethodClicked(bool aBalance) {
  if (FLoading) return;
  FRecord->SetCalcMethod(aBalance ? s2tcmCalcBalance : s2tcmCalcIncome);
  RefreshDisplay();
}

void TfrmChild72t::TransferInputs() { FRecord->TransferInputs(*FCalcs, ClientDOB()); }

void TfrmChild72t::RefreshDisplay() {
  TransferInputs();
  const bool balance = FCalcs->CalcMethod() == s2tcmCalcBalance;
  FActValueRow->setVisible(!balance);
  FDistValueRow->setVisible(!balance);
  FIncomeRow->setVisible(balance);
  auto show = [this](const char* aCaption, const std::string& aText) {
    for (auto& [caption, label] : FResults)
      if (caption == QLatin1String(aCaption)) label->setText(QString::fromStdString(aText));
  };
  show("Life Expectancy", FormatFloat("#0.00", FCalcs->LifeExpect()));
  show("Divided by Life Expectancy", FormatCurr("$#,0.00", FCalcs->DistByLifeExpect()));
  show("Amortization", FormatCurr("$#,0.00", FCalcs->DistAmortized()));
  show("Annuitization", FormatCurr("$#,0.00", FCalcs->DistAnnuitized()));
  // Read after the results, which bring the model up to date.
  show("Annuity Factor", AnnuityFactorText(FCalcs->AnnuityRate()));
  FCalcHeader->setText(QString::fromStdString(CalcMethodText(FCalcs->CalcMethod())));
  for (int i = 0; i < static_cast<int>(FPages.size()); ++i) {
    FPages[static_cast<size_t>(i)]->UpdateDisplay();
    FTabs->setTabEnabled(i, FPages[static_cast<size_t>(i)]->PageEnabled());
  }
}

QString TfrmChild72t::ResultText(const QString& aCaption) const {
  if (aCaption == QLatin1String("Header")) return FCalcHeader->text();
  for (const auto& [caption, label] : FResults)
    if (caption == aCaption) return label->text();
  return {};
}

void TfrmChild72t::GetCurrentRate() {
  TDateTime date = 0;
  double rate = FSetup->Rates().GetCurrentRate(date);
  if (rate < 0) {
    UpdateRatesFromService();
    rate = FSetup->Rates().GetCurrentRate(date);
  }
  if (rate < 0) {
    kui::Dialogs::current().message(
        QString::fromStdString(Format("Rate for %s not found.", {FormatDateTime("mmmm, yyyy", Date())})),
        QStringLiteral("Rate not Found"), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  FRecord->SetIntRate(rate);
  FIntRate->SetValue(rate);
  FDisplayTimer->SetEnabled(false);
  FDisplayTimer->SetEnabled(true);
}

void TfrmChild72t::UpdateRatesFromService() {
  T72tRateUpdate update;
  {
    const kui::WaitCursor wait;
    update = kivu::UpdateRatesFromService(*FSetup);
  }
  if (!update.Updated)
    kui::Dialogs::current().message(QString::fromStdString(update.Message),
                                    QStringLiteral("Error Updating 72(t) Rates"), kui::MsgIcon::Error, kui::mbOK,
                                    kui::mbOK);
  RefreshDisplay();
}

void TfrmChild72t::GetCapture(kui::TCaptureList& aCapture) {
  aCapture.Add(static_cast<std::uintptr_t>(winId()), "72(t)");
}

void TfrmChild72t::SkinChanged() {
  for (Tframe72TBaseCalc* page : FPages) page->SkinChanged();
}

void TfrmChild72t::GetReportInfo(TKIVUCalculatorReports& aReports) { aReports.Add(this, "72T", "72(t)"); }

TKIVUReportEnabled TfrmChild72t::GetEnableReport(const std::string& aReportType, const std::string&, std::string&,
                                                 std::vector<std::string>&) {
  return SameText(aReportType, "72T") ? treTrue : treFalse;
}

bool TfrmChild72t::PreparePrint() {
  FReport->PreparePrint(*FRecord, *FCalcs, ClientDOB());
  return true;
}

void TfrmChild72t::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FReport->Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmChild72t::GetReportGraphics(TKIVUReportGraphics& aGraphics) {
  for (int g = 0; g < aGraphics.Count(); ++g)
    for (Tframe72TBaseCalc* page : FPages)
      if (page->GetReportGraphic(aGraphics.Items(g))) break;
}

}  // namespace kivu
