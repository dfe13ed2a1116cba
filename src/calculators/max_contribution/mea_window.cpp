#include "calculators/max_contribution/mea_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "calculators/max_contribution/mea_calculate_form.h"
#include "calculators/max_contribution/mea_unused457_form.h"
#include "calculators/max_contribution/model/mea_dm.h"
#include "calculators/max_contribution/model/mea_input.h"
#include "calculators/max_contribution/model/mea_plan_rules.h"
#include "calculators/max_contribution/model/mea_setup.h"
#include "calculators/max_contribution/model/mea_texts.h"
#include "calculators/max_contribution/model/mea_types.h"
#include "db/access/db_dataset.h"
#include "datamodules/employment_history_dm.h"
#include "datamodules/master_dm.h"
#include "gap/entry/frames/calc_years_form.h"
#include "model/contrib/contrib_limit_tables.h"
#include "reports/pipeline/pipeline.h"
#include "reports/records/report_catalogue.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/button_edit.h"
#include "ui/framework/editors.h"
#include "ui/framework/image_resources.h"

namespace kivu {

namespace {

constexpr int kFirstMEAYear = 2008;
constexpr int kMinRetireAge = 45, kMaxRetireAge = 75, kDefaultRetireAge = 65;
constexpr double kDollarMax = 9999999, kPercentMax = 99.9999;

// The program's birth-date range relative to today.
TDateTime ClientDOBMin() { return EncodeDate(YearOf(Date()) - 106, 1, 1); }
TDateTime ClientDOBMax() { return EncodeDate(YearOf(Date()) - 17, 1, 1); }
// Years after the published tables are calculated on the last published figures.
int LastMEAYear() { return std::max<int>(LimitTableYear, YearOf(Date())); }

const char* const kEEDollar[4] = {"EETHISYEAROP403BDOLLAR", "EETHISYEAR401KDOLLAR", "EETHISYEAR457DOLLAR",
                                  "EETHISYEAROTHERDOLLAR"};
const char* const kEEPercent[4] = {"EETHISYEAROP403BPERCENT", "EETHISYEAR401KPERCENT", "EETHISYEAR457PERCENT",
                                   "EETHISYEAROTHERPERCENT"};
const char* const kERMatched[2] = {"ERISOP403BMATCHED", "ERIS457MATCHED"};
const char* const kERFirst[2] = {"EROP403BMATCH", "ER457MATCH"};
const char* const kERSecond[2] = {"EROP403BMAXMATCH", "ER457MAXMATCH"};
// The employee's dollar column each employer plan matches.
constexpr int kMatchedEE[2] = {0, 2};

double FieldFloat(TDBDataSet& aDS, const char* aName) {
  TDataSetField* f = aDS.FindField(aName);
  return f && !f->IsNull() ? f->AsFloat() : 0;
}
int FieldInt(TDBDataSet& aDS, const char* aName, int aDefault = 0) {
  TDataSetField* f = aDS.FindField(aName);
  return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : aDefault;
}
std::string FieldText(TDBDataSet& aDS, const char* aName) {
  TDataSetField* f = aDS.FindField(aName);
  return f && !f->IsNull() ? f->AsString() : "";
}
// Only "T" counts as set: a missing flag grants nothing.
bool FieldFlag(TDBDataSet& aDS, const char* aName) { return SameText(Trim(FieldText(aDS, aName)), "T"); }
void EditRow(TDBDataSet& aDS) {
  if (aDS.Active() && aDS.State() == dsBrowse) aDS.Edit();
}

QFormLayout* FormOf(QWidget* aGroup) { return static_cast<QFormLayout*>(aGroup->layout()); }
QGroupBox* Group(QWidget* aParent, QBoxLayout* aInto, const QString& aCaption) {
  auto* group = new QGroupBox(aCaption, aParent);
  auto* form = new QFormLayout;
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  group->setLayout(form);
  aInto->addWidget(group);
  return group;
}
QLabel* Wrapped(const QString& aText, QWidget* aParent) {
  auto* label = new QLabel(aText, aParent);
  label->setWordWrap(true);
  return label;
}
QIcon Glyph(const char* aName) {
  QPixmap picture;
  kui::LoadPNGResource(picture, QString::fromLatin1(aName));
  return QIcon(picture);
}
// Every "%MACYear%" of the text replaced by the year.
std::string WithMACYear(std::string aText, int aYear) {
  static const std::string kTag = "%MACYear%";
  const std::string year = std::to_string(aYear);
  for (size_t at = aText.find(kTag); at != std::string::npos; at = aText.find(kTag, at + year.size()))
    aText.replace(at, kTag.size(), year);
  return aText;
}

// A check box caption broken into lines (check boxes do not wrap their text).
QString Wrap(const QString& aText) {
  constexpr int kLine = 90;
  QString wrapped, line;
  for (const QString& word : aText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (!line.isEmpty() && line.size() + 1 + word.size() > kLine) {
      wrapped += line + QLatin1Char('\n');
      line.clear();
    }
    line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
  }
  return wrapped + line;
}

bool IsCtrlEnter(QEvent* aEvent) {
  if (aEvent->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(aEvent);
  return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (key->modifiers() & Qt::ControlModifier);
}

}  // namespace

const TCalculateFormClass& TfrmChildMEA::Class() {
  static const TCalculateFormClassOf<TfrmChildMEA> cls("TfrmChildMEA");
  return cls;
}

int TfrmChildMEA::ClassGetShortCut() { return (Qt::CTRL | Qt::Key_M).toCombined(); }

TfrmChildMEA::TfrmChildMEA(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner), FInput(std::make_unique<TMEAInputClass>()), FSetup(&MEASetup()) {
  ++FLoading;
  setWindowTitle(QStringLiteral("MAC"));
  setProperty("helpContext", kHelpContext);
  FdmMEA = std::make_unique<TdmMEA>(GetMasterDM().DBAccess(), *FSetup);
  FdmMEA->SetMEAInput(FInput.get());
  FInput->OnChanged = [this](TMEAInputClass& aInput) {
    if (!aInput.Initializing()) UpdateDisplay();
  };
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  // The form's trailing stretch goes: the tabs take the height.
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  auto* header = new QHBoxLayout;
  FLimitsNote = Wrapped(QString(), this);
  FLimitsNote->setObjectName(QStringLiteral("lblLimitsNote"));
  header->addWidget(FLimitsNote, 1);
  FCalculateBtn = new QPushButton(QStringLiteral("Calculate &MAC"), this);
  FCalculateBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  header->addStretch(0);
  header->addWidget(FCalculateBtn);
  layout->addLayout(header);
  FCalculateAction = new QAction(QStringLiteral("Calculate &MAC"), this);
  FCalculateAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_M));
  addAction(FCalculateAction);
  connect(FCalculateAction, &QAction::triggered, this, [this] { ShowCalculations(); });
  connect(FCalculateBtn, &QPushButton::clicked, this, [this] { ShowCalculations(); });
  FTabs = new QTabWidget(this);
  const std::pair<const char*, int> tabs[] = {
      {"Client Information", 1069}, {"Retirement System", 1070}, {"402(g)(7) Limit", 1071},
      {"Current Contributions", 1073}};
  for (const auto& [caption, help] : tabs) {
    auto* scroll = new QScrollArea(FTabs);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget(scroll);
    page->setProperty("helpContext", help);
    scroll->setWidget(page);
    FTabs->addTab(scroll, QString::fromUtf8(caption));
    if (help == 1069) BuildClientTab(page);
    else if (help == 1070) BuildRetirementTab(page);
    else if (help == 1071) Build402gTab(page), F402gPage = scroll;
    else BuildContributionsTab(page);
  }
  layout->addWidget(FTabs, 1);
  FPrintAvailable = true;
  --FLoading;
}

TfrmChildMEA::~TfrmChildMEA() = default;

// ---- editors ----

kui::CurrencyEdit* TfrmChildMEA::Money(QWidget* aGroup, const QString& aCaption, const char* aColumn,
                                       double aMax) {
  auto* e = new kui::CurrencyEdit(aGroup);
  e->Properties().MinValue = Currency(0);
  e->Properties().MaxValue = Currency(aMax);
  e->Properties().DisplayFormat = "$,0.00;($,0.00)";
  if (auto* form = qobject_cast<QFormLayout*>(aGroup->layout())) form->addRow(aCaption, e);
  FLinks.push_back({e, aColumn, TLink::Float});
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorLeft(e); });
  return e;
}

kui::SpinEdit* TfrmChildMEA::Number(QWidget* aGroup, const QString& aCaption, const char* aColumn, double aMin,
                                    double aMax, bool aInteger, const char* aFormat) {
  auto* e = new kui::SpinEdit(aGroup);
  e->Properties().MinValue = aMin;
  e->Properties().MaxValue = aMax;
  e->Properties().IsInteger = aInteger;
  e->Properties().DisplayFormat = aFormat;
  if (auto* form = qobject_cast<QFormLayout*>(aGroup->layout())) form->addRow(aCaption, e);
  if (aColumn) FLinks.push_back({e, aColumn, aInteger ? TLink::Integer : TLink::Float});
  connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorLeft(e); });
  return e;
}

QCheckBox* TfrmChildMEA::Check(QWidget* aGroup, const QString& aCaption, const char* aColumn) {
  auto* c = new QCheckBox(Wrap(aCaption), aGroup);
  c->setToolTip(aCaption);
  c->setAccessibleName(aCaption);
  FormOf(aGroup)->addRow(c);
  FLinks.push_back({c, aColumn, TLink::Flag});
  connect(c, &QCheckBox::toggled, this, [this, c] {
    if (FLoading) return;
    StoreEdit(c);
    UpdateInputs(false);
  });
  return c;
}

void TfrmChildMEA::BuildClientTab(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  QGroupBox* client = Group(aPage, v, QString());
  FDOB = new kui::DateEdit(client);
  FDOB->Properties().MinDate = ClientDOBMin();
  FDOB->Properties().MaxDate = ClientDOBMax();
  FormOf(client)->addRow(QStringLiteral("Client's Date of Birth"), FDOB);
  connect(FDOB, &kui::ValueEdit::exited, this, [this] { EditorLeft(FDOB); });
  FRetireAge = Number(client, QStringLiteral("Normal Retirement Age"), "NormalRetireAge", kMinRetireAge,
                      kMaxRetireAge, true, "0");
  FMEAYear = Number(client, QStringLiteral("MAC Calculation Year"), nullptr, kFirstMEAYear, LastMEAYear(), true, "0");
  FGrossIncome = new kui::CurrencyEdit(client);
  FGrossIncome->Properties().MinValue = Currency(0);
  FGrossIncome->Properties().MaxValue = Currency(999999999);
  FGrossIncome->Properties().DisplayFormat = "$,0.00;($,0.00)";
  FormOf(client)->addRow(QStringLiteral("Client's Gross Annual Income"), FGrossIncome);
  connect(FGrossIncome, &kui::ValueEdit::exited, this, [this] { EditorLeft(FGrossIncome); });

  QGroupBox* ages = Group(aPage, v, QStringLiteral("Date and Age Calculations"));
  FAgeLabel = new QLabel(ages);
  FYearsUntil = new QLabel(ages);
  FRetireYear = new QLabel(ages);
  FormOf(ages)->addRow(QStringLiteral("Age at the End of this Year"), FAgeLabel);
  FormOf(ages)->addRow(QStringLiteral("Years Until Retirement"), FYearsUntil);
  FormOf(ages)->addRow(QStringLiteral("Retirement Year"), FRetireYear);

  QGroupBox* plans = Group(aPage, v, QStringLiteral("Plan Types Available to Client"));
  FCalcType = new QComboBox(plans);
  for (TMEACalcType t : {mct403b, mct457, mctBoth}) FCalcType->addItem(QString::fromStdString(MEACalcTypeText(t)));
  FormOf(plans)->addRow(FCalcType);
  connect(FCalcType, &QComboBox::currentIndexChanged, this, [this](int aIndex) {
    if (FLoading) return;
    EditRow(FdmMEA->dsMEA());
    FdmMEA->dsMEA().FieldByName("CalcType_Id").SetAsInteger(std::max(aIndex, 0));
    UpdateInputs(false);
  });
  FNonProfit = Check(plans, QString::fromUtf8(kMEANonProfitPrompt), "EmployerNonProfit");
  FAllows15 = Check(plans, QString::fromUtf8(kMEAAllows15YearPrompt), "Allow15YearCatchUp");
  FFour57CatchUp = Check(plans, QString::fromUtf8(kMEA457CatchUpPrompt), "FOUR57HASCATCHUP");
  FDoubleUpYears = new QLabel(plans);
  FormOf(plans)->addRow(QStringLiteral("Years 457 Double Up Option are Available"), FDoubleUpYears);
  FDoubleUp = Check(plans, QString::fromUtf8(kMEADoubleUpPrompt), "EE457DoubleUp");
  FUnusedGroup = Group(aPage, v, QString());
  FUnused457 = Money(FUnusedGroup, QStringLiteral("Prior unused 457 Contributions"), "UNUSED457CONTRIB", kDollarMax);
  FUnused457->installEventFilter(this);
  FUnusedBtn = new QToolButton(FUnusedGroup);
  FUnusedBtn->setIcon(Glyph("EDIT_16"));
  FUnusedBtn->setToolTip(QStringLiteral("Unused 457 Contributions"));
  FormOf(FUnusedGroup)->addRow(QString(), FUnusedBtn);
  connect(FUnusedBtn, &QToolButton::clicked, this, [this] { OpenUnused457Dialog(); });
  FormOf(FUnusedGroup)->addRow(Wrapped(QStringLiteral("Do NOT include years prior to establishment of or eligibility "
                                                      "to participate in the 457 plan."),
                                       FUnusedGroup));
  auto* noteGroup = new QGroupBox(QStringLiteral("457 Double-Up Rule Note"), aPage);
  auto* noteLayout = new QVBoxLayout(noteGroup);
  FDoubleUpNote = Wrapped(QString(), noteGroup);
  noteLayout->addWidget(FDoubleUpNote);
  v->addWidget(noteGroup);
  F457Rows.push_back(noteGroup);
  v->addStretch(1);
}

void TfrmChildMEA::BuildRetirementTab(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  QGroupBox* plan = Group(aPage, v, QString());
  FPlan = new QComboBox(plan);
  for (const TPlanChoiceItem& item : GetMasterDM().rptitmPensionPlansWithFed().Items())
    FPlan->addItem(QString::fromStdString(item.Text), item.Value);
  FPlan->setObjectName(QStringLiteral("dbicbPensionPlan"));
  QToolButton* planButton = nullptr;
  FormOf(plan)->addRow(QStringLiteral("Retirement Plan"), kui::WithEllipsisButton(*FPlan, planButton));
  connect(planButton, &QToolButton::clicked, this, [this] {
    GetMasterDM().PlanChooserButtonClick(pcPensionPlansWithFed, 1, FPlan->currentData().toInt());
  });
  connect(FPlan, &QComboBox::currentIndexChanged, this, [this] {
    if (FLoading) return;
    SetClientField("PensionPlan_ID", FPlan->currentData().toInt(), false);
    UpdateInputs(false);
  });
  QGroupBox* yos = Group(aPage, v, QStringLiteral("Years of Service"));
  FCalcYOS = Check(yos, QStringLiteral("Calculate YOS"), "CalcYOS");
  FStatusGroup = Group(aPage, v, QStringLiteral("Employment Status"));
  FFullTime = new QRadioButton(QStringLiteral("Full-Time"), FStatusGroup);
  FPartTime = new QRadioButton(QStringLiteral("Part-Time"), FStatusGroup);
  FormOf(FStatusGroup)->addRow(FFullTime);
  FormOf(FStatusGroup)->addRow(FPartTime);
  FPartTimeRate =
      Number(FStatusGroup, QStringLiteral("Part Time Status"), "PARTTIMERATE", 0, 100, false, ",0.0000%;-,0.0000%");
  connect(FPartTime, &QRadioButton::toggled, this, [this](bool aOn) {
    if (FLoading || FInput->Initializing()) return;
    EditRow(FdmMEA->dsMEA());
    FdmMEA->dsMEA().FieldByName("WORKSTATUS_ID").SetAsInteger(aOn ? 1 : 0);
    UpdateInputs(false);
  });
  FDOEGroup = Group(aPage, v, QString());
  FDOE = new kui::DateEdit(FDOEGroup);
  FDOE->installEventFilter(this);
  // An empty date of employment is allowed; the calculation asks for one.
  FDOE->Properties().ClearButton = true;
  FDOE->setObjectName(QStringLiteral("dteDOE"));
  FormOf(FDOEGroup)->addRow(QStringLiteral("Initial Date of Employment with Current Employer"), FDOE);
  connect(FDOE, &kui::ValueEdit::exited, this, [this] { EditorLeft(FDOE); });
  FCalcYearsBtn = new QToolButton(FDOEGroup);
  FCalcYearsBtn->setIcon(Glyph("DOCUMENT_BLANK_16"));
  FormOf(FDOEGroup)->addRow(QString(), FCalcYearsBtn);
  connect(FCalcYearsBtn, &QToolButton::clicked, this, [this] { OpenCalcYears(); });
  FYOSCaption = new QLabel(QStringLiteral("Years of Service at the End of this Year"), yos);
  FormOf(yos)->addRow(FYOSCaption);
  FYOSEntered = Number(yos, QString(), "YOSATENDOFTHISYEAR", 0, 80, false, "#,0.0000");
  FYOSDerived = new QLabel(yos);
  FormOf(yos)->addRow(FYOSDerived);
  QGroupBox* other = Group(aPage, v, QString());
  FPreTaxYOS = Money(other, QStringLiteral("Pre-Tax Dollars Used This Year to Buy YOS"), "PRETAXDOLLARSFORYOS",
                     kDollarMax);
  FormOf(other)->addRow(Wrapped(QString::fromUtf8(kMEAOwnerPrompt), other));
  FOwnerDC = Money(other, QString(), "OWNERDCCONTRIB", kDollarMax);
  FBenefitPkg = Money(other, QStringLiteral("Value of Benefit Package"), "BENEFITINCOME", kDollarMax);
  FContribGroup = new QGroupBox(QStringLiteral("Retirement Contributions"), aPage);
  auto* contrib = new QVBoxLayout(FContribGroup);
  FContribText = Wrapped(QString(), FContribGroup);
  contrib->addWidget(FContribText);
  v->addWidget(FContribGroup);
  v->addStretch(1);
}

void TfrmChildMEA::Build402gTab(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  QGroupBox* excess = Group(aPage, v, QString());
  FormOf(excess)->addRow(Wrapped(
      QStringLiteral("Total Prior Years Voluntary Contributions made in Excess of Previous Year Limits"), excess));
  FExcess402g = Money(excess, QString(), "THE402GLIMIT", kDollarMax);
  FPreviousLimits = Wrapped(QString::fromStdString(MEAPreviousLimitsNote()), excess);
  FPreviousLimits->setObjectName(QStringLiteral("lblPreviousLimits"));
  FormOf(excess)->addRow(FPreviousLimits);
  FFringeGroup = Group(aPage, v, QStringLiteral("Optional 403(b)"));
  FormOf(FFringeGroup)->addRow(
      Wrapped(QStringLiteral("Will the Employer Contribute to the Client's 403(b) Plan This Year?"), FFringeGroup));
  FFringeNo = new QRadioButton(QStringLiteral("No"), FFringeGroup);
  FFringeYes = new QRadioButton(QStringLiteral("Yes"), FFringeGroup);
  auto* answers = new QHBoxLayout;
  answers->addWidget(FFringeNo);
  answers->addWidget(FFringeYes);
  answers->addStretch(1);
  FormOf(FFringeGroup)->addRow(answers);
  FFringeValue = Money(FFringeGroup, QStringLiteral("Enter the Amount the Employer will Contribute for This Year"),
                       "EXCESSBENEFITVALUE", kDollarMax);
  connect(FFringeYes, &QRadioButton::toggled, this, [this](bool aOn) {
    if (FLoading || FInput->Initializing()) return;
    EditRow(FdmMEA->dsMEA());
    FdmMEA->dsMEA().FieldByName("EXCESSFRINGEBENEFITS").SetAsString(aOn ? "Yes" : "No");
    UpdateInputs(false);
  });
  QGroupBox* prior = Group(aPage, v, QStringLiteral("Employee Contributions in Previous Years"));
  FPriorHeading = Wrapped(QString(), prior);
  FormOf(prior)->addRow(FPriorHeading);
  FPrior403b = Money(prior, QStringLiteral("Optional 403(b)"), "EETOTALOP403B", kDollarMax);
  FPrior401k = Money(prior, QStringLiteral("401(k)"), "EETOTAL401K", kDollarMax);
  v->addStretch(1);
}

void TfrmChildMEA::BuildContributionsTab(QWidget* aPage) {
  auto* v = new QVBoxLayout(aPage);
  auto* ee = new QGroupBox(QStringLiteral("Employee Contributions"), aPage);
  auto* grid = new QGridLayout(ee);
  FEEHeading = Wrapped(QString(), ee);
  grid->addWidget(FEEHeading, 0, 0, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Dollar"), ee), 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Percent"), ee), 1, 2);
  const char* const names[4] = {"Optional 403(b)", "401(k)", "457(b)", "Other"};
  for (int i = 0; i < 4; ++i) {
    auto* caption = new QLabel(QString::fromUtf8(names[i]), ee);
    FEEDollar[i] = Money(ee, QString(), kEEDollar[i], kDollarMax);
    FEEPercent[i] = Number(ee, QString(), kEEPercent[i], 0, kPercentMax, false, ",0.0000%;-,0.0000%");
    grid->addWidget(caption, i + 2, 0);
    grid->addWidget(FEEDollar[i], i + 2, 1);
    grid->addWidget(FEEPercent[i], i + 2, 2);
    for (QWidget* w : {static_cast<QWidget*>(caption), static_cast<QWidget*>(FEEDollar[i]),
                       static_cast<QWidget*>(FEEPercent[i])})
      (i == 2 ? F457Rows : F403bRows).push_back(w);
  }
  v->addWidget(ee);
  auto* er = new QGroupBox(QStringLiteral("Employer Contributions"), aPage);
  auto* erLayout = new QVBoxLayout(er);
  FERHeading = Wrapped(QString(), er);
  erLayout->addWidget(FERHeading);
  erLayout->addWidget(Wrapped(QStringLiteral("Is the employer's contribution calculated on a matching basis?"), er));
  for (int plan = 0; plan < 2; ++plan) {
    FERGroup[plan] = new QGroupBox(plan == 0 ? QStringLiteral("Optional 403(b)") : QStringLiteral("457(b)"), er);
    auto* form = new QFormLayout(FERGroup[plan]);
    form->addRow(Wrapped(QStringLiteral("Are employer contributions calculated on a matching basis?"), FERGroup[plan]));
    FMatchNo[plan] = new QRadioButton(QStringLiteral("No"), FERGroup[plan]);
    FMatchYes[plan] = new QRadioButton(QStringLiteral("Yes"), FERGroup[plan]);
    auto* answers = new QHBoxLayout;
    answers->addWidget(FMatchNo[plan]);
    answers->addWidget(FMatchYes[plan]);
    answers->addStretch(1);
    form->addRow(answers);
    FERFirstCaption[plan] = new QLabel(FERGroup[plan]);
    FERSecondCaption[plan] = new QLabel(FERGroup[plan]);
    FERFirst[plan] = Number(FERGroup[plan], QString(), kERFirst[plan], 0, 100, false, "#,0.0000%");
    FERSecond[plan] = Number(FERGroup[plan], QString(), kERSecond[plan], 0, 100, false, ",0.0000%;-,0.0000%");
    form->addRow(FERFirstCaption[plan], FERFirst[plan]);
    form->addRow(FERSecondCaption[plan], FERSecond[plan]);
    connect(FMatchYes[plan], &QRadioButton::toggled, this, [this, plan](bool aOn) {
      if (FLoading) return;
      MatchChanged(plan, aOn);
    });
    erLayout->addWidget(FERGroup[plan]);
  }
  v->addWidget(er);
  v->addStretch(1);
}

// ---- the record ----

double TfrmChildMEA::GrossIncome() const { return FGrossIncome->Value().value_or(Currency()).ToDouble(); }

TDateTime TfrmChildMEA::ClientDOB() const {
  TDBDataSet& client = GetMasterDM().dsqClient();
  if (!client.Active() || client.IsEmpty()) return 0;
  const TDataSetField& dob = client.FieldByName("DOB");
  return dob.IsNull() ? 0 : dob.AsDateTime();
}

std::int64_t TfrmChildMEA::ClientPersonID() const { return GetMasterDM().GetPersonID(csClient); }

void TfrmChildMEA::SetClientField(const char* aField, double aValue, bool aNull) {
  TDBDataSet& client = GetMasterDM().dsqClient();
  if (!client.Active() || client.IsEmpty()) return;
  TDataSetField* f = client.FindField(aField);
  if (!f) return;
  if (client.State() != dsEdit && client.State() != dsInsert) client.Edit();
  if (aNull) f->Clear();
  else f->SetAsFloat(aValue);
}

void TfrmChildMEA::LoadClient(bool& aContinue) {
  ++FLoading;
  TdmMaster& master = GetMasterDM();
  FdmMEA->LoadClient({master.ClientID(), master.ClientRetireAge()});
  FillControls();
  TDBDataSet& ds = FdmMEA->dsMEA();
  for (int plan = 0; plan < 2; ++plan) {
    const bool no = SameText(Trim(FieldText(ds, kERMatched[plan])), "No");
    (no ? FMatchNo : FMatchYes)[plan]->setChecked(true);
    ConfigEREditors(plan);
  }
  (SameText(Trim(FieldText(ds, "EXCESSFRINGEBENEFITS")), "Yes") ? FFringeYes : FFringeNo)->setChecked(true);
  (FieldInt(ds, "WORKSTATUS_ID") != 0 ? FPartTime : FFullTime)->setChecked(true);
  --FLoading;
  CheckDOERange();
  UpdateInputs(false);
  aContinue = true;
}

void TfrmChildMEA::FillControls() {
  ++FLoading;
  TDBDataSet& ds = FdmMEA->dsMEA();
  TDBDataSet& client = GetMasterDM().dsqClient();
  const bool hasClient = client.Active() && !client.IsEmpty();
  const TDateTime dob = ClientDOB();
  FDOB->SetValue(dob > 0 ? std::optional<TDateTime>(dob) : std::nullopt);
  FMEAYear->SetValue(YearOf(Date()));
  const double income = hasClient ? FieldFloat(client, "AnnualIncome") : 0;
  FGrossIncome->SetValue(Currency(income));
  const double doe = hasClient ? FieldFloat(client, "DOE") : 0;
  FDOE->SetValue(doe > 0 ? std::optional<TDateTime>(doe) : std::nullopt);
  const int planID = hasClient ? FieldInt(client, "PensionPlan_ID") : 0;
  const int planIndex = FPlan->findData(planID);
  FPlan->setCurrentIndex(planIndex);
  FCalcType->setCurrentIndex(MEACalcTypeFromInt(FieldInt(ds, "CalcType_Id")));
  for (const TLink& link : FLinks) {
    if (auto* check = qobject_cast<QCheckBox*>(link.Editor)) {
      check->setChecked(FieldFlag(ds, link.Column.c_str()));
    } else if (auto* money = qobject_cast<kui::CurrencyEdit*>(link.Editor)) {
      money->SetValue(Currency(FieldFloat(ds, link.Column.c_str())));
    } else if (auto* spin = qobject_cast<kui::SpinEdit*>(link.Editor)) {
      spin->SetValue(FieldFloat(ds, link.Column.c_str()));
    }
  }
  --FLoading;
}

void TfrmChildMEA::StoreEdit(QWidget* aEditor) {
  TDBDataSet& ds = FdmMEA->dsMEA();
  for (const TLink& link : FLinks) {
    if (link.Editor != aEditor) continue;
    EditRow(ds);
    TDataSetField& f = ds.FieldByName(link.Column);
    if (auto* check = qobject_cast<QCheckBox*>(aEditor)) f.SetAsString(check->isChecked() ? "T" : "F");
    else if (auto* money = qobject_cast<kui::CurrencyEdit*>(aEditor))
      f.SetAsFloat(money->Value().value_or(Currency()).ToDouble());
    else if (auto* spin = qobject_cast<kui::SpinEdit*>(aEditor)) {
      if (link.Type == TLink::Integer) {
        if (spin->Value()) f.SetAsInteger(static_cast<std::int64_t>(*spin->Value()));
        else f.Clear();
      } else {
        f.SetAsFloat(spin->Value().value_or(0));
      }
    }
    return;
  }
}

void TfrmChildMEA::EditorLeft(kui::ValueEdit* aEditor) {
  if (FLoading) return;
  const double gross = GrossIncome();
  if (aEditor == FDOB) {
    const std::optional<TDateTime> dob = FDOB->Value();
    if (dob && IsValidDOB(*dob)) SetClientField("DOB", *dob, false);
    CheckDOERange();
  } else if (aEditor == FGrossIncome) {
    SetClientField("AnnualIncome", gross, false);
    for (int i : {0, 2}) {
      FEEDollar[i]->SetValue(Currency(MoneyRound(gross * FEEPercent[i]->Value().value_or(0) / 100)));
      StoreEdit(FEEDollar[i]);
    }
  } else if (aEditor == FDOE) {
    const std::optional<TDateTime> doe = FDOE->Value();
    SetClientField("DOE", doe.value_or(0), !doe);
    TdmEmploymentHistory history(&GetMasterDM().DBAccess());
    const std::int64_t person = ClientPersonID();
    if (person > 0 && history.GetEmploymentHistoryExists(person)) {
      const TModalResult answer =
          kui::Dialogs::current().message(QStringLiteral("Do you wish to delete the tiered employment schedule?"),
                                          QStringLiteral("MAC"), kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                                          kui::mbNo);
      if (answer == mrYes) {
        history.ClearEmploymentHistory(person);
        history.ClearPlanHistory(person);
      }
    }
  } else {
    StoreEdit(aEditor);
    for (int i : {0, 2}) {
      if (aEditor == FEEDollar[i]) {
        const double dollars = FEEDollar[i]->Value().value_or(Currency()).ToDouble();
        FEEPercent[i]->SetValue(gross > 0 ? RoundToDecimals(dollars / gross * 100, 4) : 0);
        StoreEdit(FEEPercent[i]);
      } else if (aEditor == FEEPercent[i]) {
        FEEDollar[i]->SetValue(Currency(MoneyRound(gross * FEEPercent[i]->Value().value_or(0) / 100)));
        StoreEdit(FEEDollar[i]);
      }
    }
    for (int plan = 0; plan < 2; ++plan) {
      if (aEditor == FERFirst[plan] && !FMatchYes[plan]->isChecked()) {
        const double dollars = FERFirst[plan]->Value().value_or(0);
        FERSecond[plan]->SetValue(gross > 0 ? dollars / gross * 100 : 0);
        StoreEdit(FERSecond[plan]);
      }
    }
  }
  UpdateInputs(false);
}

void TfrmChildMEA::MatchChanged(int aPlan, bool aMatching) {
  TDBDataSet& ds = FdmMEA->dsMEA();
  EditRow(ds);
  ds.FieldByName(kERMatched[aPlan]).SetAsString(aMatching ? "Yes" : "No");
  ds.FieldByName(kERFirst[aPlan]).SetAsFloat(0);
  ds.FieldByName(kERSecond[aPlan]).SetAsFloat(0);
  ++FLoading;
  ConfigEREditors(aPlan);
  FERFirst[aPlan]->SetValue(0.0);
  FERSecond[aPlan]->SetValue(0.0);
  --FLoading;
  UpdateInputs(false);
}

void TfrmChildMEA::ConfigEREditors(int aPlan) {
  const bool matching = FMatchYes[aPlan]->isChecked();
  FERFirstCaption[aPlan]->setText(matching ? QStringLiteral("% Matching") : QStringLiteral("Annual Dollar"));
  FERSecondCaption[aPlan]->setText(matching ? QStringLiteral("Max %") : QStringLiteral("Percent of Income"));
  kui::SpinProperties& first = FERFirst[aPlan]->Properties();
  first.DisplayFormat = matching ? "#,0.0000%" : "$#,0.00";
  first.MaxValue = matching ? 100 : 72000;
  for (kui::SpinEdit* e : {FERFirst[aPlan], FERSecond[aPlan]}) {
    const double value = e->Value().value_or(0);
    if (value > e->Properties().MaxValue.value_or(value)) {
      e->SetValue(0.0);
      StoreEdit(e);
    } else {
      e->SetValue(value);
    }
  }
}

// ---- inputs ----

void TfrmChildMEA::ShowError(QWidget* aEditor, const QString& aCaption, const QString& aText) {
  FLastError = aText;
  if (aEditor) {
    for (int t = 0; t < FTabs->count(); ++t)
      if (FTabs->widget(t)->isAncestorOf(aEditor)) FTabs->setCurrentIndex(t);
    aEditor->setFocus();
  }
  kui::Dialogs::current().message(aText, aCaption, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
}

bool TfrmChildMEA::UpdateInputs(bool aShowErrors) {
  if (FLoading) return true;
  FLastError.clear();
  TDBDataSet& ds = FdmMEA->dsMEA();
  if (!ds.Active()) return true;
  // The row's edits stay buffered until the client is saved: a posted but
  // uncommitted row would hold the client's change mark against the
  // employment history, which is written in a transaction of its own.
  TMEAInputClass& in = *FInput;
  QWidget* errorEditor = nullptr;
  QString error;
  in.SetInitializing(true);
  // 1. Client data.
  const std::optional<TDateTime> dob = FDOB->Value();
  if (dob && IsValidDOB(*dob)) in.SetDOB(*dob);
  else if (aShowErrors && !errorEditor) errorEditor = FDOB, error = QStringLiteral("Invalid Date of Birth");
  const int age = FieldInt(ds, "NormalRetireAge", 0);
  if (age < kMinRetireAge || age > kMaxRetireAge) {
    EditRow(ds);
    ds.FieldByName("NormalRetireAge").SetAsInteger(kDefaultRetireAge);
    ++FLoading;
    FRetireAge->SetValue(kDefaultRetireAge);
    --FLoading;
  }
  in.SetNormalRetireAge(FieldInt(ds, "NormalRetireAge", kDefaultRetireAge));
  in.SetAnnualGrossComp(RoundToDecimals(GrossIncome(), 4));
  const int year = static_cast<int>(FMEAYear->Value().value_or(0));
  if (year >= kFirstMEAYear && year <= LastMEAYear()) {
    in.SetMEAYear(year);
    in.SetAllows15YearCatchup(FieldFlag(ds, "Allow15YearCatchUp"));
    in.SetCalcType(MEACalcTypeFromInt(FieldInt(ds, "CalcType_Id")));
    in.SetEEDoubleUpParticipation(FieldFlag(ds, "EE457DoubleUp"));
    in.SetUnused457Contribs(FieldFloat(ds, "UNUSED457CONTRIB"));
    in.SetFour57HasCatchUp(FieldFlag(ds, "FOUR57HASCATCHUP"));
  } else if (!errorEditor) {
    errorEditor = FMEAYear, error = QStringLiteral("Invalid Year for MEA Calculation");
  }
  // 2. Retirement system.
  in.SetEmployerNonProfit(FieldFlag(ds, "EmployerNonProfit"));
  TDBDataSet& client = GetMasterDM().dsqClient();
  const bool hasClient = client.Active() && !client.IsEmpty();
  const int planID = hasClient ? FieldInt(client, "PensionPlan_ID") : 0;
  if (planID != in.PlanID()) in.SetPlanID(planID);
  in.SetPayPerYear(hasClient ? std::max(0, FieldInt(client, "PayPerYear")) : 0);
  if (FieldInt(ds, "WORKSTATUS_ID") != 0) {
    in.SetWorkStatus(wsPartTime);
    in.SetWorkPercent(FieldFloat(ds, "PARTTIMERATE"));
  } else {
    in.SetWorkStatus(wsFullTime);
  }
  if (FieldText(ds, "CalcYOS").empty()) {
    EditRow(ds);
    ds.FieldByName("CalcYOS").SetAsString("T");
  }
  const bool derived = in.PlanRules().RequiresDOE() || FieldFlag(ds, "CalcYOS");
  in.SetCalcEndOfYearYOS(derived);
  in.EmplTiers().Clear();
  if (derived) {
    in.SetDOE(FDOE->Value().value_or(0));
    const std::int64_t person = ClientPersonID();
    if (person > 0) {
      TdmEmploymentHistory history(&GetMasterDM().DBAccess());
      TEmploymentHistory stored;
      history.GetEmploymentHistory(person, stored);
      in.EmplTiers().AssignTiers(stored);
    }
    in.EmplTiers().SetStartDate(in.DOE());
  } else {
    in.SetEndOfYearYOS(FieldFloat(ds, "YOSATENDOFTHISYEAR"));
  }
  in.PlanTiers().Clear();
  in.SetPreTaxDollarsToBuyYOS(FieldFloat(ds, "PRETAXDOLLARSFORYOS"));
  const bool package = in.PlanRules().BenefitPackageAsIncome();
  in.SetIncludeBenefitPackageAsIncome(package);
  in.SetBenePkgValue(package ? FieldFloat(ds, "BENEFITINCOME") : 0);
  in.SetOwnerDCContrib(in.MEAYear() >= 2002 ? FieldFloat(ds, "OWNERDCCONTRIB") : 0);
  in.SetMatureSaverAppliedTo(msatBoth);
  // 3. 402(g)(7) data.
  in.SetExcess402gContrib(FieldFloat(ds, "THE402GLIMIT"));
  const bool fringe = SameText(Trim(FieldText(ds, "EXCESSFRINGEBENEFITS")), "Yes");
  in.SetEmployerContribsExcessFring(fringe);
  if (fringe) in.SetExcessFringeToTSA(FieldFloat(ds, "EXCESSBENEFITVALUE"));
  in.SetTtlEEPriorOp403b(FieldFloat(ds, "EETOTALOP403B"));
  in.SetTtlEEPrior401k(FieldFloat(ds, "EETOTAL401K"));
  // 4. This year's contributions.
  in.SetEEThisYear403b(FieldFloat(ds, kEEDollar[0]));
  in.SetEEThisYear401k(FieldFloat(ds, kEEDollar[1]));
  in.SetEEThisYear457(FieldFloat(ds, kEEDollar[2]));
  in.SetEEThisYearOther(FieldFloat(ds, kEEDollar[3]));
  const double gross = GrossIncome();
  double er[2] = {0, 0};
  for (int plan = 0; plan < 2; ++plan) {
    const double cap = FieldFloat(ds, kERSecond[plan]) * gross / 100;
    if (FMatchYes[plan]->isChecked()) {
      er[plan] = std::min(cap, FieldFloat(ds, kERFirst[plan]) * FieldFloat(ds, kEEDollar[kMatchedEE[plan]]) / 100);
    } else {
      double dollars = FieldFloat(ds, kERFirst[plan]);
      if (std::fabs(dollars - cap) >= 0.01) {
        dollars = cap;
        EditRow(ds);
        ds.FieldByName(kERFirst[plan]).SetAsFloat(cap);
        ++FLoading;
        FERFirst[plan]->SetValue(cap);
        --FLoading;
      }
      er[plan] = dollars;
    }
  }
  in.SetERThisYear403b(er[0]);
  in.SetERThisYear457(er[1]);
  if (errorEditor && aShowErrors) ShowError(errorEditor, QStringLiteral("MAC Calculation Error"), error);
  else if (errorEditor) FLastError = error;
  in.SetInitializing(false);
  UpdateDisplay();
  return !errorEditor;
}

void TfrmChildMEA::UpdateDisplay() {
  if (FLoading || FInDisplay) return;
  FInDisplay = true;
  TMEAInputClass& in = *FInput;
  const TMEACalcType type = in.CalcType();
  const bool has403b = Includes403b(type), has457 = Includes457(type);
  const bool within = in.Within3YearsOfNormalRetire();
  FNonProfit->setVisible(has403b);
  FAllows15->setVisible(has403b);
  FAllows15->setEnabled(FNonProfit->isChecked());
  FFour57CatchUp->setVisible(has457);
  FDoubleUpYears->setVisible(has457);
  if (auto* label = FormOf(FDoubleUpYears->parentWidget())->labelForField(FDoubleUpYears)) label->setVisible(has457);
  FDoubleUpYears->setText(QString::fromStdString(in.Four57DoubleUpYears()));
  FDoubleUp->setVisible(has457 && within);
  FUnusedGroup->setVisible(has457 && within);
  FUnusedGroup->setEnabled(FDoubleUp->isChecked());
  for (QWidget* w : F457Rows) w->setVisible(has457 && (w != F457Rows.front() || within));
  FDoubleUpNote->setText(QString::fromStdString(MEADoubleUpRuleNote(in.MEAYear())));
  FAgeLabel->setText(QString::fromStdString(GetYearsDescription(in.CurrAge())));
  FYearsUntil->setText(QString::number(in.YearsUntilRetire()) + QStringLiteral(" years"));
  FRetireYear->setText(QString::number(in.RetireYear()));
  const int limitsYear = MEALimitsYear(in.MEAYear());
  FLimitsNote->setText(limitsYear == in.MEAYear()
                           ? QString()
                           : QString::fromStdString(Format(
                                 "The limits for %d are not yet published; the limits of %d are used.",
                                 {in.MEAYear(), limitsYear})));
  FLimitsNote->setVisible(!FLimitsNote->text().isEmpty());
  // Retirement system.
  const TMEAPlanRules& rules = in.PlanRules();
  std::string contrib;
  if (rules.HasPlan()) {
    const std::string note = rules.IsDBPlan() ? rules.DBContribNote() : "";
    if (!note.empty()) contrib = note + "\r\r";
    TMEAContribArgs args;
    args.YOS = in.EndOfYearYOS();
    args.ContribAge = in.CurrAge();
    args.ContribDate = in.EndDate();
    args.EmploymentAge = in.EmploymentAge();
    args.DOE = in.DOE();
    args.Salary = MoneyRoundCurrency(in.AnnualGrossComp() + in.BenePkgValue());
    args.PayPerYear = in.PayPerYear();
    const double dollars = rules.PreTaxDollarContrib(args).ToDouble();
    const char* word = rules.MandatoryEEContrib() ? "Mandatory" : "Voluntary";
    if (rules.DollarsPerPaycheck() && args.PayPerYear <= 0)
      contrib += "Employee: the plan's contribution is a dollar amount of each paycheck; the client's pay "
                 "frequency is not entered, so it counts as $0 this year.";
    if (dollars > 0) {
      const double percent = rules.PreTaxPercentContrib(args);
      const std::string clause =
          note.empty() && percent > 0 ? Format("%s of income ", {TrimmedPercent(percent, 4)}) : "";
      contrib = Format("%s%s pre-tax contributions %stotaling %s this year.",
                       {contrib.empty() ? std::string("Employee: ") : contrib, word, clause, TrimmedDollar(dollars)});
    }
    const double afterPercent = rules.AfterTaxPercent();
    const double afterDollars = rules.AfterTaxDollarContrib(in.AnnualGrossComp()).ToDouble();
    if (afterPercent > 0 || afterDollars > 0)
      contrib += Format("\r\rEmployee: %s After-Tax Contributions of %s of income totaling %s this year.",
                        {word, TrimmedPercent(afterPercent, 4), TrimmedDollar(afterDollars)});
  } else {
    contrib = "Pension Plan is Undefined.";
  }
  FContribText->setText(QString::fromStdString(contrib).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  FContribGroup->setVisible(!contrib.empty());
  const bool derived = in.CalcEndOfYearYOS();
  const bool required = rules.RequiresDOE();
  FYOSEntered->setVisible(!derived);
  FYOSDerived->setVisible(derived);
  FYOSDerived->setText(QString::fromStdString(GetYearsDescription(in.EndOfYearYOS())));
  FCalcYOS->setVisible(!required);
  FStatusGroup->setVisible(!required || derived);
  FDOEGroup->setVisible(derived || required);
  FPartTimeRate->setEnabled(FPartTime->isChecked());
  FCalcYearsBtn->setIcon(Glyph(in.EmplTiers().Count() == 0 ? "DOCUMENT_BLANK_16" : "DOCUMENT_TEXT_16"));
  TDBDataSet& ds = FdmMEA->dsMEA();
  if (ds.Active() && ValuesDiffer(FieldFloat(ds, "YOSATENDOFTHISYEAR"), in.EndOfYearYOS())) {
    EditRow(ds);
    ds.FieldByName("YOSATENDOFTHISYEAR").SetAsFloat(in.EndOfYearYOS());
  }
  FYOSCaption->setText(QString::fromStdString(Format("Years with Employer at the End of %d:", {in.MEAYear()})));
  FBenefitPkg->setVisible(in.IncludeBenefitPackageAsIncome());
  if (auto* label = FormOf(FBenefitPkg->parentWidget())->labelForField(FBenefitPkg))
    label->setVisible(in.IncludeBenefitPackageAsIncome());
  // 402(g)(7).
  FTabs->setTabVisible(FTabs->indexOf(F402gPage), has403b);
  FFringeValue->setVisible(FFringeYes->isChecked());
  FPriorHeading->setText(QString::fromStdString(
      Format("Enter the Amounts the Client will have Contributed Through the End of %d to the Following Retirement "
             "Plans While Working with their Current Employer.",
             {in.MEAYear() - 1})));
  // Contributions.
  for (QWidget* w : F403bRows) w->setVisible(has403b);
  FERGroup[0]->setVisible(has403b);
  FERGroup[1]->setVisible(has457);
  FEEHeading->setText(QString::fromStdString(
      Format("How Much will the Client Contribute Before Taxes to the Following Types of Plans During %d?",
             {in.MEAYear()})));
  FERHeading->setText(QStringLiteral("Employer Pre-Tax Contributions to the Retirement Plans for ") +
                      QString::number(in.MEAYear()));
  FInDisplay = false;
}

bool TfrmChildMEA::DataChanged() const { return FdmMEA->Editing(); }

void TfrmChildMEA::SaveClient() {
  TCalculateForm::SaveClient();
  FdmMEA->SaveClient();
}

void TfrmChildMEA::showEvent(QShowEvent* aEvent) {
  TCalculateForm::showEvent(aEvent);
  if (FShown) return;
  FTabs->setCurrentIndex(0);
  QTimer::singleShot(0, this, [this] {
    UpdateInputs(false);
    FShown = true;
  });
}

bool TfrmChildMEA::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (IsCtrlEnter(aEvent)) {
    if (aWatched == FDOE) {
      OpenCalcYears();
      return true;
    }
    if (aWatched == FUnused457) {
      OpenUnused457Dialog();
      return true;
    }
  }
  return TCalculateForm::eventFilter(aWatched, aEvent);
}

void TfrmChildMEA::CheckDOERange() {
  const std::optional<TDateTime> dob = FDOB->Value();
  if (!dob || *dob <= 0) return;
  const TDateTime minDate = GetMinDateFromDOB(*dob);
  const TDateTime maxDate = GetMaxDateFromDOB(*dob, EncodeDate(LastMEAYear(), 12, 31));
  FDOE->Properties().MinDate = minDate;
  FDOE->Properties().MaxDate = maxDate;
  const std::optional<TDateTime> doe = FDOE->Value();
  if (!doe) return;
  QString text;
  if (*doe > maxDate) {
    text = QString::fromStdString(Format(
        "The Date of Employment (%s) is greater than the maximum allowed. Date set to the maximum value.",
        {DateToStr(*doe)}));
    FDOE->SetValue(maxDate);
  } else if (*doe < minDate) {
    text = QString::fromStdString(Format(
        "The Date of Employment (%s) is less than the minimum allowed. Date set to the minimum value.",
        {DateToStr(*doe)}));
    FDOE->SetValue(minDate);
  }
  if (text.isEmpty()) return;
  SetClientField("DOE", FDOE->Value().value_or(0), false);
  ShowError(nullptr, QStringLiteral("Employement Date Range Error"), text);
}

void TfrmChildMEA::OpenCalcYears() {
  TfrmCalcYears dialog(this);
  dialog.SetAllowEditMethod(false);
  dialog.SetYOSMethod(rymDOE);
  if (const std::optional<TDateTime> dob = FDOB->Value())
    dialog.UpdateDOEMinMax(GetMinDateFromDOB(*dob), GetMaxDateFromDOB(*dob, EncodeDate(LastMEAYear(), 12, 31)));
  const std::int64_t person = ClientPersonID();
  TdmEmploymentHistory history(&GetMasterDM().DBAccess());
  if (person > 0) {
    TEmploymentHistory stored;
    history.GetEmploymentHistory(person, stored);
    dialog.LoadHistory(stored);
  }
  dialog.SetDOE(FDOE->Value().value_or(0));
  dialog.SetEndDate(FInput->EndDate());
  if (dialog.exec() != QDialog::Accepted) return;
  FDOE->SetValue(dialog.DOE() > 0 ? std::optional<TDateTime>(dialog.DOE()) : std::nullopt);
  SetClientField("DOE", dialog.DOE(), dialog.DOE() <= 0);
  if (person > 0) {
    history.SetEmploymentHistory(person, dialog.PlanHistory());
    history.SetPlanHistory(person, dialog.PlanHistory());
  }
  UpdateInputs(false);
}

void TfrmChildMEA::OpenUnused457Dialog() {
  TDBDataSet& ds = FdmMEA->dsMEA();
  TfrmMEAUnused457Contrib dialog(FInput->MEAYear(), FieldInt(ds, "START457YEAR", 1997), this);
  dialog.LoadFromText(FieldText(ds, "HISTORIC457CONTRIB"));
  if (dialog.exec() != QDialog::Accepted) return;
  EditRow(ds);
  ds.FieldByName("HISTORIC457CONTRIB").SetAsString(dialog.SaveToText());
  ds.FieldByName("UNUSED457CONTRIB").SetAsFloat(std::max(dialog.TotalUnused(), 0.0));
  ds.FieldByName("START457YEAR").SetAsInteger(dialog.Start457Year());
  ++FLoading;
  FUnused457->SetValue(Currency(std::max(dialog.TotalUnused(), 0.0)));
  --FLoading;
  UpdateInputs(false);
}

void TfrmChildMEA::ShowCalculations() {
  if (!UpdateInputs(true)) return;
  TMEADataError error = mdeNone;
  if (GrossIncome() <= 0) error = mdeGrossIncome;
  else if (FDOEGroup->isVisibleTo(this) && !FDOE->Value()) error = mdeDOE;
  if (error != mdeNone) {
    QWidget* editor = error == mdeGrossIncome ? static_cast<QWidget*>(FGrossIncome) : FDOE;
    const QString caption =
        error == mdeGrossIncome ? QStringLiteral("No Value for Gross Income") : QStringLiteral("No Value for Date of Employment");
    const QString text = error == mdeGrossIncome
                             ? QStringLiteral("Unable to calculate MAC. A value for gross income must be entered.")
                             : QStringLiteral("Unable to calculate MAC. A date must be entered for the Date of Employment.");
    FLastError = text;
    QTimer::singleShot(0, this, [this, editor, caption, text] { ShowError(editor, caption, text); });
    return;
  }
  FdmMEA->SetPrintContext({FPlan->currentText().toStdString(), ClientDOB(), false});
  FdmMEA->Calculate();
  if (!FCalcWindow) FCalcWindow = std::make_unique<TfrmMEACalculate>(*FdmMEA, this);
  FCalcWindow->Refresh();
  FCalcWindow->exec();
  if (FCalcWindow->PrintRequested()) RequestPrintDlg();
}

// ---- printing ----

void TfrmChildMEA::GetReportInfo(TKIVUCalculatorReports& aReports) { aReports.Add(this, ReportType(), "MAC Reports"); }

TKIVUReportEnabled TfrmChildMEA::GetEnableReport(const std::string& aReportType, const std::string&,
                                                 std::string& aReportName, std::vector<std::string>&) {
  if (!SameText(aReportType, ReportType())) return treFalse;
  aReportName = WithMACYear(aReportName, FInput->MEAYear());
  return treTrue;
}

bool TfrmChildMEA::PreparePrint() {
  UpdateInputs(false);
  const bool history = FInput->CalcEndOfYearYOS() && FInput->EmplTiers().Count() > 0;
  FdmMEA->SetPrintContext({FPlan->currentText().toStdString(), ClientDOB(), history});
  FdmMEA->Calculate();
  return true;
}

void TfrmChildMEA::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmMEA->Pipelines()) aPipelines.Add(*pipeline);
}

}  // namespace kivu
