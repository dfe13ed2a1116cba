#include "gap/results/pages/db_plan_value_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap_core/results/db_cost_analysis.h"
#include "model/person/retire_person_base.h"
#include "reports/pipeline/pipeline.h"
#include "gap_core/print_data/db_plan_value_dm.h"
#include "shared/amount_texts.h"
#include "ui/framework/qt_text.h"

namespace kivu {

namespace {

constexpr const char* kNoMonthlyIncome =
    "This select option for the defined benefit plan does not have a monthly income. This anlaysis cannot be "
    "preformed.";
constexpr const char* kNoDBPlan = "This is anlaysis is only available for defined benefit plans.";

QLabel* Header(QWidget* aParent, const QString& aText) {
  auto* l = new QLabel(aText, aParent);
  QFont f = l->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  l->setFont(f);
  return l;
}

void Bold(QLabel* aLabel) {
  QFont f = aLabel->font();
  f.setBold(true);
  aLabel->setFont(f);
}

}  // namespace

const TDBCalcFrameClass& TfrmDBCalcDBPlanValue::Class() {
  static const TDBCalcFrameClassOf<TfrmDBCalcDBPlanValue> c("TfrmDBCalcDBPlanValue");
  return c;
}

void RegisterDBPlanValuePage() { RegisterDBCalcForm(TfrmDBCalcDBPlanValue::Class()); }

bool TfrmDBCalcDBPlanValue::GetShowPage(TClientSpouse aCS, TPensionActionState, const TRetireCalcs* aCalcs) {
  return DefinedBenefitAccount(aCalcs, aCS) != nullptr;
}

QLabel* TfrmDBCalcDBPlanValue::AddLabel(QWidget* aParent, const char* aName, const QString& aText) {
  auto* l = new QLabel(aText, aParent);
  l->setObjectName(aName);
  return l;
}

QLabel* TfrmDBCalcDBPlanValue::Item(const char* aName) const { return findChild<QLabel*>(aName); }

TfrmDBCalcDBPlanValue::TfrmDBCalcDBPlanValue(QWidget* aOwner, bool aAdvanced, TdmFedPenData* aPenData,
                                             TRetireCalcs* aRetireCalcs, TdmDBCalcs* aPenCalcs)
    : TfrmDBCalcBaseFrame(aOwner, aAdvanced, aPenData, aRetireCalcs, aPenCalcs),
      FdmCalcs(std::make_unique<TdmDBCalcDBPlanValue>(aRetireCalcs)) {
  setObjectName("frmDBCalcDBPlanValue");
  FdmCalcs->PersonName = [](TClientSpouse aCS) {
    return MasterDMCreated() ? GetMasterDM().GetPersonName(aCS) : std::string();
  };
  QWidget& main = *dpnlMain();
  auto* layout = main.layout() ? qobject_cast<QVBoxLayout*>(main.layout()) : new QVBoxLayout(&main);
  auto* data = new QWidget(&main);
  data->setObjectName("lctrlData");
  auto* dataLayout = new QVBoxLayout(data);
  if (layout) layout->addWidget(data, 1);

  FErrorGroup = new QWidget(data);
  FErrorGroup->setObjectName("lgErrorMsg");
  auto* errorLayout = new QVBoxLayout(FErrorGroup);
  errorLayout->setContentsMargins(50, 0, 50, 20);
  FErrorMsg = AddLabel(FErrorGroup, "lliErrorMsg");
  FErrorMsg->setWordWrap(true);
  FErrorMsg->setAlignment(Qt::AlignCenter);
  QFont large = FErrorMsg->font();
  large.setPointSizeF(large.pointSizeF() * 1.6);
  FErrorMsg->setFont(large);
  errorLayout->addWidget(FErrorMsg);
  dataLayout->addWidget(FErrorGroup);
  FErrorGroup->hide();

  FFailure = AddLabel(data, "lblCalcError");
  FFailure->setWordWrap(true);
  FFailure->setStyleSheet("color: #b00000; font-weight: bold;");
  FFailure->hide();
  dataLayout->addWidget(FFailure);

  FTabs = new QWidget(data);
  FTabs->setObjectName("lgTabs");
  auto* lifetime = new QVBoxLayout(FTabs);
  dataLayout->addWidget(FTabs, 1);

  // Header.
  QLabel* title = AddLabel(FTabs, "lliTitle");
  QFont titleFont = Header(FTabs, {})->font();
  title->setFont(titleFont);
  lifetime->addWidget(title);
  lifetime->addWidget(new QLabel("Your account is estimated to have a total distribution of", FTabs));
  QLabel* total = AddLabel(FTabs, "lliTotalDist");
  QFont xl = total->font();
  xl.setPointSizeF(xl.pointSizeF() * 2);
  xl.setBold(true);
  total->setFont(xl);
  lifetime->addWidget(total);
  QLabel* footnote = AddLabel(FTabs, "lliTotalDistFootnote");
  footnote->setWordWrap(true);
  lifetime->addWidget(footnote);
  // Introduction.
  QLabel* distCaption = AddLabel(FTabs, "lliRetireDistCaption");
  distCaption->setFont(titleFont);
  lifetime->addWidget(distCaption);
  QLabel* distDescrip = AddLabel(FTabs, "lliRetireDistDescrip");
  distDescrip->setWordWrap(true);
  lifetime->addWidget(distDescrip);
  // The totals per horizon.
  auto* dist = new QGridLayout;
  QLabel* distHead = AddLabel(FTabs, "lliDistValuesCaption", "Total Lifetime Distribution");
  Bold(distHead);
  QLabel* ageHead = AddLabel(FTabs, "lliAgeCaption", "Age You Live To");
  Bold(ageHead);
  dist->addWidget(ageHead, 0, 0);
  dist->addWidget(distHead, 1, 0);
  const char* letters[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    TValueItems& v = FValues[static_cast<std::size_t>(i)];
    v.Age1 = AddLabel(FTabs, (std::string("lliLifeAge") + letters[i] + "1").c_str());
    Bold(v.Age1);
    v.Age1->setAlignment(Qt::AlignRight);
    v.Total = AddLabel(FTabs, ("lliDistColumn" + std::to_string(i + 1)).c_str());
    v.Total->setAlignment(Qt::AlignRight);
    dist->addWidget(v.Age1, 0, i + 1);
    dist->addWidget(v.Total, 1, i + 1);
  }
  lifetime->addLayout(dist);
  // The balances per horizon and rate.
  lifetime->addWidget(Header(FTabs, "Account Balances Needed at Retirement at Various Life Expectancies"));
  QLabel* note = AddLabel(FTabs, "liActBalancesNote");
  note->setWordWrap(true);
  note->setMaximumWidth(600);
  lifetime->addWidget(note);
  auto* rates = new QGridLayout;
  QLabel* rorHead = AddLabel(FTabs, "lliRORCaption", "Retirement Rates of Return");
  Bold(rorHead);
  rorHead->setWordWrap(true);
  rorHead->setAlignment(Qt::AlignRight);
  rates->addWidget(rorHead, 0, 0);
  for (int j = 0; j < 3; ++j) {
    QLabel*& ror = FRORItems[static_cast<std::size_t>(j)];
    ror = AddLabel(FTabs, ("lliRetireROR" + std::to_string(j + 1)).c_str());
    Bold(ror);
    ror->setAlignment(Qt::AlignRight);
    rates->addWidget(ror, j + 1, 0);
  }
  for (int i = 0; i < 3; ++i) {
    TValueItems& v = FValues[static_cast<std::size_t>(i)];
    v.Age2 = AddLabel(FTabs, (std::string("lliLifeAge") + letters[i] + "2").c_str());
    Bold(v.Age2);
    v.Age2->setAlignment(Qt::AlignRight);
    rates->addWidget(v.Age2, 0, i + 1);
    for (int j = 0; j < 3; ++j) {
      QLabel*& b = v.Balances[static_cast<std::size_t>(j)];
      b = AddLabel(FTabs, (std::string("lliRetireBalance") + letters[i] + std::to_string(j + 1)).c_str());
      b->setAlignment(Qt::AlignRight);
      rates->addWidget(b, j + 1, i + 1);
    }
  }
  lifetime->addLayout(rates);
  // Notes.
  lifetime->addWidget(Header(FTabs, "Calculation Notes"));
  QLabel* notes = AddLabel(FTabs, "liCalcNotes");
  notes->setWordWrap(true);
  notes->setMaximumWidth(600);
  lifetime->addWidget(notes);
  lifetime->addStretch(1);
}

TfrmDBCalcDBPlanValue::~TfrmDBCalcDBPlanValue() = default;

void TfrmDBCalcDBPlanValue::UpdateDisplay(TPensionActionState aState) {
  // Cleared on every path; a failure shows the error state until the next
  // update that succeeds, never the figures of an earlier one.
  struct Clean {
    TfrmDBCalcDBPlanValue& Page;
    ~Clean() { Page.SetDirty(false); }
  } clean{*this};
  TfrmDBCalcBaseFrame::UpdateDisplay(aState);
  setUpdatesEnabled(false);
  QTimer::singleShot(0, this, [this] { setUpdatesEnabled(true); });
  try {
    const TClientSpouse cs = WorkingWith();
    FdmCalcs->UpdateCalcs(cs);
    if (OnUpdated) OnUpdated();
    const bool available = TdmDBCalcDBPlanValue::Available(FRetireCalcs, cs);
    FFailure->hide();
    FTabs->setVisible(available);
    FErrorGroup->setVisible(!available);
    if (!available) {
      FErrorMsg->setText(DefinedBenefitAccount(FRetireCalcs, cs) ? kNoMonthlyIncome : kNoDBPlan);
      return;
    }
    const TDBValueCalcs c = FdmCalcs->Calcs();
    Item("lliTitle")->setText(Q(c.Title));
    Item("lliRetireDistCaption")->setText(Q(c.RetireDistCaption));
    Item("liActBalancesNote")->setText(Q(c.ActBalanceNote));
    Item("lliRetireDistDescrip")->setText(Q(c.RetireDistDescrip));
    for (int j = 0; j < 3; ++j)
      FRORItems[static_cast<std::size_t>(j)]->setText(Q(TrimmedPercent(kDBValueRatesOfReturn[j], 4)));
    for (int i = 0; i < 3; ++i) {
      const auto h = static_cast<std::size_t>(i);
      TValueItems& v = FValues[h];
      v.Age1->setText(Q(c.LifeExpectCaption[h]));
      v.Age2->setText(Q(c.LifeExpectCaption[h]));
      v.Total->setText(Q(c.TotalDistCaption[h]));
      for (std::size_t j = 0; j < 3; ++j) v.Balances[j]->setText(Q(c.BalanceCaption[h][j]));
      if (i == 0) {
        Item("lliTotalDist")->setText(v.Total->text());
        Item("lliTotalDistFootnote")->setText(Q("over the life expectancy. " + c.TotalDistFootnote));
      }
    }
    Item("liCalcNotes")->setText(Q(c.Notes));
  } catch (const std::exception& e) {
    FTabs->hide();
    FErrorGroup->hide();
    FFailure->setText(Q(std::string("The account income could not be calculated: ") + e.what()));
    FFailure->show();
  }
}

void TfrmDBCalcDBPlanValue::BeforePrint(QObject* aSender, TKIVUReportInfoProc aGetReportInfo) {
  TfrmDBCalcBaseFrame::BeforePrint(aSender, aGetReportInfo);
  FdmCalcs->PreparePrint();
}

void TfrmDBCalcDBPlanValue::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmCalcs->Pipelines()) aPipelines.Add(*pipeline);
}

}  // namespace kivu
