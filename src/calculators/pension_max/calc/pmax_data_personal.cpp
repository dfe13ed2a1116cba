#include "calculators/pension_max/calc/pmax_data_personal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "calculators/pension_max/model/pmax_person.h"
#include "datamodules/pmax_data_dm.h"
#include "engine/retire_calcs.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/format.h"
#include "ui/data/db_field_data_set.h"
#include "calculators/pension_max/calc/pmax_page_editors.h"
#include "ui/framework/editors.h"

namespace kivu {

namespace {

using pmax_page::Add;
using pmax_page::Data;
using pmax_page::Form;
using pmax_page::Money;
using pmax_page::Value;

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kLifeExpectMethods[] = {"IRS Tables", "IRS Tables plus Years", "Specified Age", "Percentile"};
const char* const kLifeExpectSections[] = {"PMAX_ClientLifeExpect", "PMAX_SpouseLifeExpect"};

QGroupBox* LaidOutGroup(QWidget* aPage, QVBoxLayout* aLayout, const char* aTitle) {
  QGroupBox* g = pmax_page::Group(aPage, aTitle);
  aLayout->addWidget(g);
  return g;
}

}  // namespace

const TframePMaxBaseDataClass& TfrmPMaxDataPersonal::Class() {
  static const TframePMaxBaseDataClassOf<TfrmPMaxDataPersonal> c("TfrmPMaxDataPersonal");
  return c;
}

TfrmPMaxDataPersonal::TfrmPMaxDataPersonal(QWidget* aOwner, TdmPMaxCalcs* aCalcs, TdmPMaxData* aData)
    : TframePMaxBaseData(aOwner, aCalcs, aData) {
  TLoadingScope loading(FLoading);
  setObjectName("frmPMaxDataPersonal");
  if (FdmPMData) FPensionRow = std::make_unique<kui::DBFieldDataSet>(FdmPMData->dsqPension());
  auto* page = new QVBoxLayout(this);
  QGroupBox* personal = LaidOutGroup(this, page, "Personal Information");
  FDOB = Add<kui::DateEdit>(personal, "dteDOB", "Date of Birth");
  FSpouseDOB = Add<kui::DateEdit>(personal, "dteSpousesDOB", "Spouse's DOB");
  for (kui::DateEdit* d : {FDOB, FSpouseDOB}) {
    d->Properties().MinDate = EncodeDate(1920, 1, 1);
    d->Properties().MaxDate = EncodeDate(2009, 1, 1);
  }
  for (int cs = 0; cs < 2; ++cs) {
    TLifeExpectEditors& e = FLifeExpect[cs];
    const char* who = cs == 0 ? "Client" : "Spouse";
    e.Method = Add<QComboBox>(personal, cs == 0 ? "icbClientLifeExpectMethod" : "icbSpouseLifeExpectMethod",
                              cs == 0 ? "Client's Life Expectancy Method" : "Spouse's Life Expectancy Method");
    for (int m = 0; m < 4; ++m) e.Method->addItem(QString::fromUtf8(kLifeExpectMethods[m]), m);
    const std::string prefix = std::string("cur") + who + "LifeExpect";
    e.Age = Money(personal, (prefix + "Age").c_str(), "Life Expectancy Age", 60, 120, ",0.00;-,0.00");
    e.AddYears =
        Money(personal, (prefix + "AddYears").c_str(), "Additional Years for Life Expectancy", -10, 50, ",0.00;-,0.00");
    e.Probability =
        Money(personal, (prefix + "Probability").c_str(), "Life Expectancy Probability", 10, 99, ",0.00%;-,0.00%");
    ReportClicks(e.Method);
    for (kui::CurrencyEdit* v : {e.Age, e.AddYears, e.Probability}) {
      v->SetNullable(false);
      ReportExits(v);
    }
  }
  QGroupBox* income = LaidOutGroup(this, page, "Current Income");
  FPaycheck = Money(income, "dbcurPaycheckIncome", "Income per Pay Period", 0, 999999.99, ",0.00;-,0.00");
  FPayPerYear = Add<kui::SpinEdit>(income, "dbspnPayPerYear", "Pay per Year");
  FPayPerYear->Properties().MinValue = 1;
  FPayPerYear->Properties().MaxValue = 52;
  FRaises = Money(income, "dbcurAnnualRaise", "Annual Raise", 0, 100, ",0.00%;-,0.00%");
  QGroupBox* retirement = LaidOutGroup(this, page, "Retirement");
  FRetireAge = Add<kui::SpinEdit>(retirement, "spnRetireAge", "Retirement Age");
  FRetireMonth = Add<QComboBox>(retirement, "icbRetireMonth", "Retirement Month");
  for (int m = 1; m <= 12; ++m) FRetireMonth->addItem(QString::fromUtf8(kMonths[m - 1]), m);
  FRetireDate = new QLabel(retirement);
  FRetireDate->setObjectName("lliRetireDate");
  Form(retirement)->addRow("Retirement Date", FRetireDate);
  FYearsUntilRetire = new QLabel(retirement);
  FYearsUntilRetire->setObjectName("lliYearsUntilRetire");
  Form(retirement)->addRow("Years Until Retirement", FYearsUntilRetire);
  FTaxBracket = Money(retirement, "curRetireTaxBracket", "Retirement Top-Marginal Tax Bracket", 0, 100,
                      ",0.00%;-,0.00%");
  FTaxBracket->SetNullable(false);
  ReportExits(FTaxBracket);
  FInflation = Money(retirement, "dbcurInflation", "Inflation", 0, 100, ",0.00%;-,0.00%");
  page->addStretch(1);

  Bind(FDOB, ClientRow(), "DOB");
  Bind(FRetireAge, ClientRow(), "RetireAge");
  Bind(FRetireMonth, ClientRow(), "RetireMonth");
  Bind(FSpouseDOB, ClientRow(), "SpouseDOB");
  Bind(FPaycheck, ClientRow(), "PaycheckValue");
  Bind(FPayPerYear, ClientRow(), "PayPerYear");
  Bind(FRaises, ClientRow(), "Raises");
}

TfrmPMaxDataPersonal::~TfrmPMaxDataPersonal() = default;

void TfrmPMaxDataPersonal::LoadData(TMemIniFile& aIni) {
  TLoadingScope loading(FLoading);
  // The calculator's row has its columns once the window opened it.
  if (FPensionRow && !FInflationBound && FdmPMData->dsqPension().Active()) {
    Bind(FInflation, FPensionRow.get(), "Inflation");
    FInflationBound = true;
  }
  LoadBound();
  for (int cs = 0; cs < 2; ++cs) {
    const std::string section = kLifeExpectSections[cs];
    TLifeExpectEditors& e = FLifeExpect[cs];
    const int method = aIni.ReadInteger(section, "Method", lemIRSTables);
    e.Method->setCurrentIndex(std::max(0, e.Method->findData(method)));
    e.Age->SetValue(Currency(aIni.ReadFloat(section, "Age", 99)));
    e.AddYears->SetValue(Currency(aIni.ReadFloat(section, "AddYears", 10)));
    e.Probability->SetValue(Currency(aIni.ReadFloat(section, "Probability", 50)));
  }
  FTaxBracket->SetValue(Currency(aIni.ReadFloat("PMAX_Retirement", "TaxBracket", 30)));
}

void TfrmPMaxDataPersonal::SaveData(TMemIniFile& aIni) {
  for (int cs = 0; cs < 2; ++cs) {
    const std::string section = kLifeExpectSections[cs];
    const TLifeExpectEditors& e = FLifeExpect[cs];
    aIni.WriteInteger(section, "Method", Data(e.Method, lemIRSTables));
    aIni.WriteFloat(section, "Age", Value(e.Age, 99));
    aIni.WriteFloat(section, "AddYears", Value(e.AddYears, 10));
    aIni.WriteFloat(section, "Probability", Value(e.Probability, 50));
  }
  aIni.WriteFloat("PMAX_Retirement", "TaxBracket", Value(FTaxBracket, 30));
}

void TfrmPMaxDataPersonal::UpdateControls() {
  for (const TLifeExpectEditors& e : FLifeExpect) {
    const int method = Data(e.Method, lemIRSTables);
    ShowRow(e.Age, method == lemAge);
    ShowRow(e.AddYears, method == lemIRSTablesPlusYears);
    ShowRow(e.Probability, method == lemPercentile);
  }
}

void TfrmPMaxDataPersonal::AssignFromEditors() {
  if (!FPerson) return;
  TRetirePerson& p = *FPerson;
  if (const std::optional<TDateTime> dob = FDOB->Value()) p.SetDOB(static_cast<int>(*dob));
  if (const std::optional<double> age = FRetireAge->Value()) p.SetRetireAgeInt(static_cast<int>(*age));
  const int month = Data(FRetireMonth, 0);
  if (month >= 1 && month <= 12) p.SetRetireMonth(month);
  p.SetPayrollIncome(FPaycheck->Value().value_or(Currency()) < Currency() ? Currency()
                                                                         : FPaycheck->Value().value_or(Currency()));
  if (const std::optional<double> pays = FPayPerYear->Value()) p.SetPayPerYear(static_cast<int>(*pays));
  p.SetRaises(Value(FRaises));
  TRetireCalcSettings& settings = PMaxPerson().RetireCalcs().Settings();
  settings.SetPreRetireCOLA(Value(FInflation));
  settings.SetRetireCOLA(Value(FInflation));
  const TLifeExpectEditors& c = FLifeExpect[0];
  p.SetRetireLifeExpectMethod(static_cast<TLifeExpectMethod>(Data(c.Method, lemIRSTables)));
  p.SetRetireLifeExpectAddYears(Value(c.AddYears, 10));
  p.SetRetireLifeExpectAgeData(Value(c.Age, 99));
  p.SetRetireLifeExpectProb(Value(c.Probability, 50));
  const std::optional<TDateTime> spouseDOB = FSpouseDOB->Value();
  // A spouse without a valid birth date is one before the first allowed date.
  p.SetSpousesDOB(spouseDOB && IsValidDOB(*spouseDOB) ? static_cast<int>(*spouseDOB) : 7305);
  const TLifeExpectEditors& s = FLifeExpect[1];
  p.SetRetireSpouseLifeExpectMethod(static_cast<TLifeExpectMethod>(Data(s.Method, lemIRSTables)));
  p.SetRetireSpouseLifeExpectAddYears(Value(s.AddYears, 10));
  p.SetRetireSpouseLifeExpectAgeData(Value(s.Age, 99));
  p.SetRetireSpouseLifeExpectProb(Value(s.Probability, 50));
  PMaxPerson().PensionMax().SetTaxBracket(Value(FTaxBracket, 30));
  FRetireDate->setText(QString::fromStdString(DateToStr(p.RetireDate())));
  FYearsUntilRetire->setText(QString::fromStdString(GetYearsDescription(p.YearsUntilRetire())));
}

void TfrmPMaxDataPersonal::GetDataErrors(TPmaxDataInputErrors& aErrors) {
  TframePMaxBaseData::GetDataErrors(aErrors);
  const QVariant stored = BoundValue(FSpouseDOB);
  const bool empty = ClientRow() ? !stored.isValid() || stored.isNull() : !FSpouseDOB->Value().has_value();
  if (empty) aErrors.Add(pmdeSpouseDOB, kPMaxNoSpouseDOBMsg);
}

}  // namespace kivu
