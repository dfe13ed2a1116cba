#include "gap/input/pages/retire_incomes_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_models.h"
#include "engine/retire_saving_values.h"
#include "engine/retire_income_budget_model.h"
#include "gap/input/pages/page_fields.h"
#include "gap_core/input/budget/retire_budget_text.h"
#include "gap/input/pages/retire_budget_editor.h"
#include "gap/input/pages/retire_income_grid_entries.h"
#include "gap/input/pages/retire_income_rows.h"
#include "gap_core/settings/pension_config.h"
#include "model/person/retire_person_base.h"
#include "ui/framework/dialogs.h"
#include "gap/input/pages/special_expenses_editor.h"
#include "gap_core/settings/retire_income_levels.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "model/income_need/custom_expenses.h"
#include "settings/config.h"
#include "shared/enum_info.h"
#include "shared/rtl/clock.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr const char* kIncomeModelsSetupName = "Gap Analysis:Retirement Income Models";
constexpr const char* kSpecialExpensesSetupName = "Gap Analysis:Special Expenses";
const char* const kTaxNeutralDollars[4] = {"NEEDDOLLARCLIENT", "NEEDDOLLARFIRST", "NEEDDOLLARBOTH", "NEEDDOLLARSURVIVOR"};
const char* const kAfterTaxDollars[4] = {"NeedAfterTaxClient", "NeedAfterTaxFirst", "NeedAfterTaxBoth",
                                         "NeedAfterTaxSurvivor"};
// The custom grid's columns and the change grid's.
enum { ccEvent, ccAge, ccYears, ccPercent };
enum { chEvent, chValue, chMethod, chPercent, chDollar };
const char* const kCustomColumns[] = {"RETIREEVENT_ID", "CLIENTAGE", "YEARSAFTERRETIRE", "INCOMEPERCENT"};
const char* const kChangeColumns[] = {"EVENT_ID", "EVENTVALUE", "CHANGE_METHOD_ID", "CHANGE_PERCENT", "CHANGE_DOLLAR"};

QDoubleSpinBox* NamedSpin(QWidget* aOwner, double aMin, double aMax, int aDecimals, const char* aName) {
  auto* e = new QDoubleSpinBox(aOwner);
  e->setObjectName(QString::fromUtf8(aName));
  e->setRange(aMin, aMax);
  e->setDecimals(aDecimals);
  return e;
}

QString EventText(TRetireIncomeEvent aEvent) {
  const std::string_view t = EnumText(aEvent);
  return QString::fromUtf8(t.data(), static_cast<int>(t.size()));
}

bool OncePerModel(TRetireIncomeEvent aEvent) {
  return aEvent == rieFirstRetire || aEvent == rieBothRetired || aEvent == rieFirstDeceased;
}

QString NumberText(const std::optional<double>& aValue) {
  return aValue ? QString::number(*aValue, 'f', 2) : QString();
}

}  // namespace

TframeFedRetireIncomes::TframeFedRetireIncomes(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData) {
  setProperty("helpContext", kHelpContext);
  setObjectName(QStringLiteral("frameFedRetireIncomes"));
  BeginLoad();
  if (TConfig* config = GetConfig()) FIncomeModels = config->Get<TRetirencomeLevels>(TRetirencomeLevels::SectionName);
  std::copy(std::begin(kTaxNeutralDollars), std::end(kTaxNeutralDollars), FDollarColumns);
  auto* outer = new QVBoxLayout(this);

  FMethodGroup = new QGroupBox(QStringLiteral("Method for Calculating Income Needed During Retirement"), this);
  FMethodGroup->setObjectName(QStringLiteral("lgIncomeMethod"));
  auto* methodLayout = new QVBoxLayout(FMethodGroup);
  auto* methods = new QButtonGroup(this);
  const char* methodTexts[] = {"Percent of Income when the Individual(s) Retires", "Value Expressed in Today's Dollars",
                               "Retirement Budget"};
  for (int i = 0; i < 3; ++i) {
    FMethod[i] = new QRadioButton(QString::fromUtf8(methodTexts[i]), FMethodGroup);
    methods->addButton(FMethod[i], i);
    methodLayout->addWidget(FMethod[i]);
    connect(FMethod[i], &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) ChangedWithControls();
    });
  }
  outer->addWidget(FMethodGroup);

  FPercentGroup = new QGroupBox(this);
  FPercentGroup->setObjectName(QStringLiteral("lgPercentMethod"));
  auto* percentLayout = new QFormLayout(FPercentGroup);
  auto* percents = new QButtonGroup(this);
  const char* percentTexts[] = {"Percent of Income at Retirement", "Predefined Model", "Custom Income Model"};
  for (int i = 0; i < 3; ++i) {
    FPercentMethod[i] = new QRadioButton(QString::fromUtf8(percentTexts[i]), FPercentGroup);
    percents->addButton(FPercentMethod[i], i);
    connect(FPercentMethod[i], &QRadioButton::toggled, this, [this](bool aOn) {
      if (aOn) ChangedWithControls();
    });
  }
  FClientNeed = NamedSpin(FPercentGroup, 0, 500, 2, "dbcurClientNeed");
  percentLayout->addRow(FPercentMethod[0], FClientNeed);
  FModelList = new QComboBox(FPercentGroup);
  FModelList->setObjectName(QStringLiteral("dbicbRetireIncomeModel"));
  FEditModel = new QToolButton(FPercentGroup);
  FEditModel->setObjectName(QStringLiteral("btnEditModel"));
  FEditModel->setText(QStringLiteral("..."));
  auto* modelRow = new QHBoxLayout;
  modelRow->addWidget(FModelList, 1);
  modelRow->addWidget(FEditModel);
  percentLayout->addRow(FPercentMethod[1], modelRow);
  percentLayout->addRow(FPercentMethod[2]);
  outer->addWidget(FPercentGroup);
  connect(FEditModel, &QToolButton::clicked, this, [this] { EditIncomeModels(); });
  connect(FModelList, &QComboBox::currentIndexChanged, this, [this] {
    if (Loading() || FUpdatingControls || FModelList->currentIndex() < 0) return;
    WriteInt("IncomeModel_ID", FModelList->currentData().toInt());
    ChangedWithControls();
  });

  FStagesGroup = new QGroupBox(QStringLiteral("Retirement Income Needed"), this);
  FStagesGroup->setObjectName(QStringLiteral("lgRetireIncomeNeeded"));
  auto* stages = new QFormLayout(FStagesGroup);
  const char* stageTexts[] = {"First Retirement", "Both Retired", "Survivor"};
  const char* stageNames[] = {"dbcurFirstRetire", "dbcurBothRetire", "dbcurSurvivor"};
  for (int i = 0; i < 3; ++i) {
    FStages[i] = NamedSpin(FStagesGroup, 0, 500, 2, stageNames[i]);
    stages->addRow(QString::fromUtf8(stageTexts[i]), FStages[i]);
  }
  outer->addWidget(FStagesGroup);

  FCustomGroup = new QGroupBox(QStringLiteral("Percentages of Income Needed During Retirement "), this);
  FCustomGroup->setObjectName(QStringLiteral("lgCustomModel"));
  auto* customLayout = new QVBoxLayout(FCustomGroup);
  FCustomGrid = new QTableWidget(0, 4, FCustomGroup);
  FCustomGrid->setObjectName(QStringLiteral("dbtblvwRetireIncomes"));
  FCustomGrid->setHorizontalHeaderLabels(
      {QStringLiteral("Event"), QStringLiteral("Client's Age"), QStringLiteral("Years After Retirement"),
       QStringLiteral("Percent of Income")});
  customLayout->addWidget(FCustomGrid);
  auto* customButtons = new QHBoxLayout;
  auto* addEvent = new QPushButton(QStringLiteral("Add"), FCustomGroup);
  auto* deleteEvent = new QPushButton(QStringLiteral("Delete"), FCustomGroup);
  FCopyModel = new QToolButton(FCustomGroup);
  FCopyModel->setObjectName(QStringLiteral("btnCopyModel"));
  FCopyModel->setText(QStringLiteral("Copy Model"));
  FCopyModel->setPopupMode(QToolButton::InstantPopup);
  auto* copyMenu = new QMenu(FCopyModel);
  FCopyModel->setMenu(copyMenu);
  connect(copyMenu, &QMenu::aboutToShow, this, [this, copyMenu] {
    copyMenu->clear();
    if (!FIncomeModels) return;
    std::vector<const TPercentIncomeModel*> models(FIncomeModels->IncomeModels().begin(),
                                                   FIncomeModels->IncomeModels().end());
    std::sort(models.begin(), models.end(),
              [](const TPercentIncomeModel* a, const TPercentIncomeModel* b) { return a->Name() < b->Name(); });
    for (const TPercentIncomeModel* m : models) {
      const int id = m->ID();
      copyMenu->addAction(QString::fromStdString(m->Name()), this, [this, id] { CopyModel(id); });
    }
  });
  customButtons->addWidget(addEvent);
  customButtons->addWidget(deleteEvent);
  customButtons->addWidget(FCopyModel);
  customButtons->addStretch();
  customLayout->addLayout(customButtons);
  outer->addWidget(FCustomGroup);
  connect(addEvent, &QPushButton::clicked, this, [this] {
    if (!PenData()) return;
    TDBDataSet& rows = PenData()->dsqRetireIncomes();
    rows.Append();
    rows.FieldByName("RETIREEVENT_ID").SetAsInteger(rieYearsAfterFirstRetire);
    rows.Post();
    LoadCustomGrid();
    ChangedWithControls();
  });
  connect(deleteEvent, &QPushButton::clicked, this, [this] {
    TDBDataSet* rows = PenData() ? &PenData()->dsqRetireIncomes() : nullptr;
    const int row = FCustomGrid->currentRow();
    if (!rows || row < 0 || row >= rows->RecordCount()) return;
    rows->MoveTo(row);
    rows->Delete();
    ChangedWithControls();
  });
  connect(FCustomGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { CustomCellEdited(aRow, aColumn); });

  FDollarGroup = new QGroupBox(QStringLiteral(" Retirement Monthly Income "), this);
  FDollarGroup->setObjectName(QStringLiteral("lgDollarIncome"));
  auto* dollarLayout = new QFormLayout(FDollarGroup);
  const char* dollarTexts[] = {"Client Income", "First Retirement Income", "Income While Both Retired",
                               "Survivor's Income"};
  for (int i = 0; i < 4; ++i) {
    FDollar[i] = NamedSpin(FDollarGroup, 0, 999999, 0, "dbcurDollar");
    FDollarCaption[i] = new QLabel(QString::fromUtf8(dollarTexts[i]), FDollarGroup);
    dollarLayout->addRow(FDollarCaption[i], FDollar[i]);
    connect(FDollar[i], &QDoubleSpinBox::editingFinished, this, [this, i] {
      if (Loading()) return;
      WriteFloat(FDollarColumns[i], std::round(FDollar[i]->value()));
      UserChanged();
      UpdateControls();
    });
  }
  dollarLayout->addRow(new QLabel(QStringLiteral("Values are in Today's Dollars"), FDollarGroup));
  FChangeGrid = new QTableWidget(0, 5, FDollarGroup);
  FChangeGrid->setObjectName(QStringLiteral("dbtblvwChangeIncome"));
  FChangeGrid->setHorizontalHeaderLabels({QStringLiteral("Event"), QStringLiteral("Event Value"),
                                          QStringLiteral("Change Method"), QStringLiteral("Percent of Income"),
                                          QStringLiteral("Dollar Value")});
  dollarLayout->addRow(FChangeGrid);
  auto* changeButtons = new QHBoxLayout;
  auto* addChange = new QPushButton(QStringLiteral("Add"), FDollarGroup);
  auto* deleteChange = new QPushButton(QStringLiteral("Delete"), FDollarGroup);
  changeButtons->addWidget(addChange);
  changeButtons->addWidget(deleteChange);
  changeButtons->addStretch();
  dollarLayout->addRow(changeButtons);
  outer->addWidget(FDollarGroup);
  connect(addChange, &QPushButton::clicked, this, [this] {
    if (!PenData()) return;
    PenData()->dsqIncomeChange().Append();
    PenData()->dsqIncomeChange().Post();
    LoadChangeGrid();
    UserChanged();
  });
  connect(deleteChange, &QPushButton::clicked, this, [this] {
    TDBDataSet* rows = PenData() ? &PenData()->dsqIncomeChange() : nullptr;
    const int row = FChangeGrid->currentRow();
    if (!rows || row < 0 || row >= rows->RecordCount()) return;
    rows->MoveTo(row);
    rows->Delete();
    LoadChangeGrid();
    UserChanged();
  });
  connect(FChangeGrid, &QTableWidget::cellChanged, this, [this](int aRow, int aColumn) { ChangeCellEdited(aRow, aColumn); });

  FCOLAGroup = new QGroupBox(QStringLiteral("Cost of Living Adjustments"), this);
  auto* colas = new QFormLayout(FCOLAGroup);
  FPreRetireCOLA = NamedSpin(FCOLAGroup, 0, 12, 2, "dbcurPreRetireCOLA");
  FRetireCOLA = NamedSpin(FCOLAGroup, 0, 12, 2, "dbcurRetireCOLA");
  colas->addRow(QStringLiteral("COLA Before Retirement"), FPreRetireCOLA);
  colas->addRow(QStringLiteral("COLA During Retirement"), FRetireCOLA);
  outer->addWidget(FCOLAGroup);
  FBalanceGroup = new QGroupBox(QStringLiteral("Cash Balances at Life Expectancy"), this);
  auto* balance = new QFormLayout(FBalanceGroup);
  FLifeExpectBalance = NamedSpin(FBalanceGroup, 0, 999999999, 0, "dbcurLifeExpectBalance");
  balance->addRow(QStringLiteral("Minimum Balance"), FLifeExpectBalance);
  outer->addWidget(FBalanceGroup);

  const auto pensionNumber = [this](QDoubleSpinBox* aEdit, const char* aColumn) {
    connect(aEdit, &QDoubleSpinBox::editingFinished, this, [this, aEdit, aColumn] {
      if (Loading()) return;
      WriteFloat(aColumn, aEdit->value());
      UserChanged();
    });
  };
  pensionNumber(FClientNeed, "CLIENT_NEED");
  pensionNumber(FStages[0], "FirstRetireNeed");
  pensionNumber(FStages[1], "BothRetireNeed");
  pensionNumber(FStages[2], "LastSurvivorNeed");
  pensionNumber(FPreRetireCOLA, "PreRetireInflation");
  pensionNumber(FRetireCOLA, "Inflation");
  pensionNumber(FLifeExpectBalance, "LifeExpectBalance");

  FBudgetGroup = new QGroupBox(QStringLiteral("Retirement Budget"), this);
  FBudgetGroup->setObjectName(QStringLiteral("lgBudget"));
  outer->addWidget(FBudgetGroup);
  auto* budgetLayout = new QVBoxLayout(FBudgetGroup);
  FBudgetEditor = new TRetireBudgetEditor(FBudgetGroup);
  budgetLayout->addWidget(FBudgetEditor);
  FBudgetEditor->OnChanged = [this] { BudgetChanged(); };
  FBudgetEditor->OnEditSetup = [this](const std::string& aName) { DoEditSetup(aName, ""); };
  FSpecialGroup = new QGroupBox(QStringLiteral("Special Retirement Expenses"), this);
  FSpecialGroup->setObjectName(QStringLiteral("lgSpecialExpenses"));
  auto* editorHost = new QWidget(FSpecialGroup);
  editorHost->setObjectName(QStringLiteral("lgSpecialExpenseEditors"));
  (new QVBoxLayout(FSpecialGroup))->addWidget(editorHost);
  FSpecialExpenseEditor =
      new TGapSpecialExpensesEditor(this, aRetireCalcs ? &aRetireCalcs->Client() : nullptr, editorHost, true);
  FSpecialExpenseEditor->OnDataChanged = [this] {
    UserChanged(false);
    ClearDataErrors();
  };
  FSpecialExpenseEditor->OnEditConfig = [this] {
    DoEditSetup(kSpecialExpensesSetupName, FSpecialExpenseEditor->ActiveItemName());
  };
  outer->addWidget(FSpecialGroup);
  outer->addStretch();
  EndLoad();
}

TframeFedRetireIncomes::~TframeFedRetireIncomes() = default;

const TFederalFrameClass& TframeFedRetireIncomes::Class() {
  static const TFederalFrameClassOf<TframeFedRetireIncomes> c("TframeFedRetireIncomes");
  return c;
}

TDBDataSet& TframeFedRetireIncomes::Pension() const { return PenData()->dsqPension(); }

bool TframeFedRetireIncomes::HasRow() const { return PenData() && Pension().Active() && !Pension().IsEmpty(); }

void TframeFedRetireIncomes::WriteInt(const char* aColumn, int aValue) {
  if (!HasRow()) return;
  TDataSetField& f = Pension().FieldByName(aColumn);
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  if (Pension().State() == TDataSetState::dsBrowse) Pension().Edit();
  f.SetAsInteger(aValue);
}

void TframeFedRetireIncomes::WriteFloat(const char* aColumn, double aValue) {
  if (!HasRow()) return;
  TDataSetField& f = Pension().FieldByName(aColumn);
  if (!f.IsNull() && std::fabs(f.AsFloat() - aValue) < kSameWithin) return;
  if (Pension().State() == TDataSetState::dsBrowse) Pension().Edit();
  f.SetAsFloat(aValue);
}

void TframeFedRetireIncomes::WriteText(const char* aColumn, const std::string& aValue) {
  if (!HasRow()) return;
  TDataSetField& f = Pension().FieldByName(aColumn);
  if (!f.IsNull() && f.AsString() == aValue) return;
  if (Pension().State() == TDataSetState::dsBrowse) Pension().Edit();
  f.SetAsString(aValue);
}

TBudgetPeople TframeFedRetireIncomes::BudgetPeople() const {
  TBudgetPeople people;
  if (!RetireCalcs()) return people;
  people.ClientBirth = RetireCalcs()->Client().DOB();
  people.HasSpouse = RetireCalcs()->HasSpouse();
  if (people.HasSpouse) people.SpouseBirth = RetireCalcs()->Spouse().DOB();
  people.PreRetireCOLA = RetireCalcs()->Settings().PreRetireCOLA();
  people.RetireCOLA = RetireCalcs()->Settings().RetireCOLA();
  return people;
}

void TframeFedRetireIncomes::LoadBudget() {
  FBudgetLoadError.clear();
  FBudgetEdited = false;
  TRetireBudgetData& data = FBudgetEditor->Data();
  bool important = true, discretionary = true;
  if (TConfig* config = GetConfig())
    if (TPensionConfig* pension = config->Get<TPensionConfig>("PENSION_CONFIG")) {
      important = pension->Budget().IncludeImportantPriority();
      discretionary = pension->Budget().IncludeDiscretionaryPriority();
      data.RenameAll = pension->Budget().RenameAllBudgetItems();
    }
  const TBudgetPeople people = BudgetPeople();
  FBudgetEditor->SetPeople(people);
  TBudgetLoadResult result;
  try {
    result = kivu::LoadBudget(Pension().FieldByName("RETIREBUDGET").AsString(), data, important, discretionary, people);
  } catch (const EBudgetTextError& e) {
    FBudgetLoadError = e.what();
    data.Build();
  }
  FBudgetEditor->Refill();
  if (!result.Message.empty())
    kui::Dialogs::current().message(QString::fromStdString(result.Message), QString::fromUtf8(kBudgetModifiedCaption),
                                    kui::MsgIcon::Information, kui::mbOK, kui::mbOK);
}

void TframeFedRetireIncomes::SaveBudget() {
  // An unreadable stored budget stays as it is until the adviser edits it.
  if (!HasRow() || (!FBudgetLoadError.empty() && !FBudgetEdited)) return;
  // A client without a budget gets none written until one is entered.
  if (!FBudgetEdited && Pension().FieldByName("RETIREBUDGET").AsString().empty()) return;
  WriteText("RETIREBUDGET", kivu::SaveBudget(FBudgetEditor->Data(), BudgetPeople()));
}

void TframeFedRetireIncomes::AssignBudgetModel() {
  TRetireIncomeModels& models = RetireCalcs()->RetireValues().IncomeModels();
  auto* budget = dynamic_cast<TRetireIncomeBudgetModel*>(models.ActiveModel());
  if (!budget) return;
  kivu::AssignBudgetModel(FBudgetEditor->Data(), budget->Items(), BudgetPeople());
  FBudgetEditor->RefreshRows();
  budget->Invalidate();
}

void TframeFedRetireIncomes::BudgetChanged() {
  if (Loading()) return;
  FBudgetEdited = true;
  SaveBudget();
  DoDataChanged(true);
}

bool TframeFedRetireIncomes::TaxWise() const {
  return RetireCalcs() && RetireCalcs()->Settings().TaxMethod() == rtmTaxWise;
}

TRetireIncomeTaxNeutralMethod TframeFedRetireIncomes::ChosenMethod() const {
  for (int i = 0; i < 3; ++i)
    if (FMethod[i]->isChecked()) return static_cast<TRetireIncomeTaxNeutralMethod>(i);
  return ritnmPercent;
}

TRetirePercentIncomeMethod TframeFedRetireIncomes::ChosenPercentMethod() const {
  for (int i = 0; i < 3; ++i)
    if (FPercentMethod[i]->isChecked()) return static_cast<TRetirePercentIncomeMethod>(i);
  return rpimPercent;
}

void TframeFedRetireIncomes::BindDollarEdits(bool aTaxWise) {
  const QString caption = aTaxWise ? QStringLiteral(" Retirement After-Tax Monthly Income ")
                                   : QStringLiteral(" Retirement Monthly Income ");
  if (FDollarGroup->title().compare(caption, Qt::CaseInsensitive) == 0) return;
  FDollarGroup->setTitle(caption);
  std::copy(aTaxWise ? std::begin(kAfterTaxDollars) : std::begin(kTaxNeutralDollars),
            aTaxWise ? std::end(kAfterTaxDollars) : std::end(kTaxNeutralDollars), FDollarColumns);
  if (!HasRow()) return;
  BeginLoad();
  for (int i = 0; i < 4; ++i) FDollar[i]->setValue(StoredNumber(Pension(), FDollarColumns[i]).value_or(0));
  EndLoad();
}

void TframeFedRetireIncomes::RefreshModelList() {
  if (!FIncomeModels) return;
  const bool updating = FUpdatingControls;
  FUpdatingControls = true;
  const TPercentIncomeModels& models = FIncomeModels->IncomeModels();
  for (const TPercentIncomeModel* m : models) {
    const int i = FModelList->findData(m->ID());
    const QString name = QString::fromStdString(m->Name());
    if (i < 0) FModelList->addItem(name, m->ID());
    else if (FModelList->itemText(i) != name) FModelList->setItemText(i, name);
  }
  for (int i = FModelList->count() - 1; i >= 0; --i)
    if (!models.ModelByID(FModelList->itemData(i).toInt())) FModelList->removeItem(i);
  const std::optional<double> stored = HasRow() ? StoredNumber(Pension(), "IncomeModel_ID") : std::nullopt;
  FModelList->setCurrentIndex(stored ? FModelList->findData(static_cast<int>(*stored)) : -1);
  FUpdatingControls = updating;
}

std::vector<TRetireIncomeEvent> TframeFedRetireIncomes::EventChoices(int aRow) const {
  std::vector<TRetireIncomeEvent> choices;
  TDBDataSet* rows = PenData() ? &PenData()->dsqRetireIncomes() : nullptr;
  std::vector<int> events;
  if (rows && rows->Active())
    for (int r = 0; r < rows->RecordCount(); ++r) {
      rows->MoveTo(r);
      events.push_back(static_cast<int>(rows->FieldByName("RETIREEVENT_ID").AsInteger()));
    }
  for (TRetireIncomeEvent e : EnumChoices<TRetireIncomeEvent>()) {
    bool usedElsewhere = false;
    for (int r = 0; r < static_cast<int>(events.size()); ++r)
      usedElsewhere = usedElsewhere || (r != aRow && events[static_cast<size_t>(r)] == e);
    const bool own = aRow >= 0 && aRow < static_cast<int>(events.size()) && events[static_cast<size_t>(aRow)] == e;
    if (own || !OncePerModel(e) || !usedElsewhere) choices.push_back(e);
  }
  return choices;
}

void TframeFedRetireIncomes::LoadCustomGrid() {
  FFillingGrids = true;
  TDBDataSet* rows = PenData() ? &PenData()->dsqRetireIncomes() : nullptr;
  const int count = rows && rows->Active() ? rows->RecordCount() : 0;
  FCustomGrid->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    rows->MoveTo(r);
    const int event = static_cast<int>(rows->FieldByName("RETIREEVENT_ID").AsInteger());
    auto* list = new QComboBox(FCustomGrid);
    for (TRetireIncomeEvent e : EventChoices(r)) list->addItem(EventText(e), e);
    list->setCurrentIndex(list->findData(event));
    connect(list, &QComboBox::currentIndexChanged, this, [this, r, list] {
      if (FFillingGrids || !PenData()) return;
      TDBDataSet& ds = PenData()->dsqRetireIncomes();
      ds.MoveTo(r);
      ds.Edit();
      ds.FieldByName("RETIREEVENT_ID").SetAsInteger(list->currentData().toInt());
      ds.Post();
      QMetaObject::invokeMethod(this, [this] { ChangedWithControls(); }, Qt::QueuedConnection);
    });
    FCustomGrid->setCellWidget(r, ccEvent, list);
    const bool age = event == rieClientAge;
    const bool years = event == rieYearsAfterFirstRetire || event == rieYearsAfterBothRetired;
    const auto cell = [&](int aColumn, bool aApplies) {
      auto* item = new QTableWidgetItem(aApplies ? NumberText(StoredNumber(*rows, kCustomColumns[aColumn]))
                                                 : QStringLiteral("N/A"));
      if (!aApplies) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      FCustomGrid->setItem(r, aColumn, item);
    };
    cell(ccAge, age);
    cell(ccYears, years);
    cell(ccPercent, true);
  }
  FFillingGrids = false;
}

namespace {

TIncomeGridBounds CustomBounds(int aColumn) {
  return aColumn == ccAge ? CustomAgeBounds() : aColumn == ccYears ? CustomYearsBounds() : CustomPercentBounds();
}

TIncomeGridBounds ChangeBounds(TDBDataSet& aRow, int aColumn) {
  if (aColumn == chPercent) return ChangePercentBounds();
  if (aColumn == chDollar) return ChangeDollarBounds();
  return ChangeValueBounds(static_cast<int>(aRow.FieldByName("EVENT_ID").AsInteger()), Date());
}

}  // namespace

bool TframeFedRetireIncomes::TakeGridEntry(QTableWidget& aGrid, TDBDataSet& aRows, int aRow, int aColumn,
                                           const char* aField, const TIncomeGridBounds& aBounds) {
  aRows.MoveTo(aRow);
  const TIncomeGridEntry entry = ReadIncomeGridEntry(aGrid.item(aRow, aColumn)->text().toStdString(), aBounds);
  if (!entry.Refusal.empty()) {
    // The stored value stays, and the cell shows it again.
    FFillingGrids = true;
    aGrid.item(aRow, aColumn)->setText(QString::fromStdString(IncomeGridText(StoredNumber(aRows, aField), aBounds)));
    FFillingGrids = false;
    kui::Dialogs::current().message(QString::fromStdString(entry.Refusal), QStringLiteral("Retirement Income"),
                                    kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
    return false;
  }
  aRows.Edit();
  if (entry.Value) aRows.FieldByName(aField).SetAsFloat(*entry.Value);
  else aRows.FieldByName(aField).Clear();
  aRows.Post();
  FFillingGrids = true;
  aGrid.item(aRow, aColumn)->setText(QString::fromStdString(IncomeGridText(entry.Value, aBounds)));
  FFillingGrids = false;
  return true;
}

void TframeFedRetireIncomes::CustomCellEdited(int aRow, int aColumn) {
  if (FFillingGrids || !PenData() || aColumn == ccEvent) return;
  TDBDataSet& ds = PenData()->dsqRetireIncomes();
  if (aRow < 0 || aRow >= ds.RecordCount()) return;
  if (!TakeGridEntry(*FCustomGrid, ds, aRow, aColumn, kCustomColumns[aColumn], CustomBounds(aColumn))) return;
  if (!Loading() && !FUpdatingControls) {
    DoDataChanged(true);
    ClearDataErrors();
  }
}

void TframeFedRetireIncomes::LoadChangeGrid() {
  FFillingGrids = true;
  TDBDataSet* rows = PenData() ? &PenData()->dsqIncomeChange() : nullptr;
  const int count = rows && rows->Active() ? rows->RecordCount() : 0;
  FChangeGrid->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    rows->MoveTo(r);
    const auto list = [&](int aColumn, const std::vector<const char*>& aTexts) {
      auto* l = new QComboBox(FChangeGrid);
      for (int i = 0; i < static_cast<int>(aTexts.size()); ++i) l->addItem(QString::fromUtf8(aTexts[static_cast<size_t>(i)]), i);
      l->setCurrentIndex(static_cast<int>(rows->FieldByName(kChangeColumns[aColumn]).AsInteger()));
      connect(l, &QComboBox::currentIndexChanged, this, [this, r, l, aColumn] {
        if (FFillingGrids || !PenData()) return;
        TDBDataSet& ds = PenData()->dsqIncomeChange();
        ds.MoveTo(r);
        ds.Edit();
        ds.FieldByName(kChangeColumns[aColumn]).SetAsInteger(l->currentData().toInt());
        ds.Post();
        // A new event shows the value as that event reads it (a date as a date).
        if (aColumn == chEvent) {
          FFillingGrids = true;
          FChangeGrid->item(r, chValue)->setText(QString::fromStdString(
              IncomeGridText(StoredNumber(ds, kChangeColumns[chValue]), ChangeBounds(ds, chValue))));
          FFillingGrids = false;
        }
        UserChanged();
      });
      FChangeGrid->setCellWidget(r, aColumn, l);
    };
    list(chEvent, {"Age", "Date", "Years After Client Retirement"});
    list(chMethod, {"Percent", "Dollar"});
    for (int c : {chValue, chPercent, chDollar})
      FChangeGrid->setItem(r, c, new QTableWidgetItem(QString::fromStdString(
                                     IncomeGridText(StoredNumber(*rows, kChangeColumns[c]), ChangeBounds(*rows, c)))));
  }
  FFillingGrids = false;
}

void TframeFedRetireIncomes::ChangeCellEdited(int aRow, int aColumn) {
  if (FFillingGrids || !PenData() || aColumn == chEvent || aColumn == chMethod) return;
  TDBDataSet& ds = PenData()->dsqIncomeChange();
  if (aRow < 0 || aRow >= ds.RecordCount()) return;
  ds.MoveTo(aRow);
  if (!TakeGridEntry(*FChangeGrid, ds, aRow, aColumn, kChangeColumns[aColumn], ChangeBounds(ds, aColumn))) return;
  UserChanged();
}

void TframeFedRetireIncomes::LoadData() {
  TframeBaseAdvPension::LoadData();
  if (!HasRow()) return;
  BeginLoad();
  TDBDataSet& p = Pension();
  const bool modelsExist = FIncomeModels && !FIncomeModels->IncomeModels().IsEmpty();
  const TRetireIncomePageValues v = StoredRetireIncomeValues(p, PenData()->dsqRetireIncomes(),
                                                             PenData()->dsqIncomeChange(), TaxWise(), modelsExist);
  FMethod[v.IncomeMethod]->setChecked(true);
  FPercentMethod[v.PercentMethod]->setChecked(true);
  FClientNeed->setValue(v.ClientNeed);
  FStages[0]->setValue(v.FirstRetireNeed);
  FStages[1]->setValue(v.BothRetireNeed);
  FStages[2]->setValue(v.SurvivorNeed);
  FPreRetireCOLA->setValue(v.PreRetireCOLA);
  FRetireCOLA->setValue(v.RetireCOLA);
  FLifeExpectBalance->setValue(v.LifeExpectBalance);
  FDollarGroup->setTitle({});  // rebinds the four amounts
  BindDollarEdits(TaxWise());
  RefreshModelList();
  LoadSpecialExpenses(PenData()->dsqRetireDistInfo(), FSpecialExpenseEditor->Items());
  FSpecialExpenseEditor->Load();
  LoadBudget();
  LoadCustomGrid();
  LoadChangeGrid();
  EndLoad();
}

void TframeFedRetireIncomes::SaveData() {
  if (!HasRow()) return;
  WriteInt("TaxNeutralIncomeNeedsMethod_ID", ChosenMethod());
  WriteInt("RetireIncomeMethod_ID", ChosenPercentMethod());
  SaveSpecialExpenses(PenData()->dsqRetireDistInfo(), FSpecialExpenseEditor->Items(), true);
  SaveBudget();
}

TRetireIncomePageValues TframeFedRetireIncomes::PageValues() const {
  TRetireIncomePageValues v;
  if (HasRow()) {
    v = StoredRetireIncomeValues(Pension(), PenData()->dsqRetireIncomes(), PenData()->dsqIncomeChange(), TaxWise(),
                                 true);
    v.ModelID = FModelList->currentIndex() >= 0 ? std::optional<int>(FModelList->currentData().toInt()) : std::nullopt;
  }
  v.IncomeMethod = FPercentNeedOnly ? ritnmPercent : ChosenMethod();
  v.PercentMethod = ChosenPercentMethod();
  v.SpecialExpenses = &FSpecialExpenseEditor->Items();
  return v;
}

void TframeFedRetireIncomes::AssignCalcValues() {
  if (!RetireCalcs() || !HasRow()) return;
  BindDollarEdits(TaxWise());
  TSpecialExpenseItems& items = FSpecialExpenseEditor->Items();
  // Stored now, so the projection's expenses keep valid keys and the next
  // full save updates these rows rather than appending them again.
  if (ChosenMethod() != ritnmBudget && items.HasUnsavedItems())
    SaveSpecialExpenses(PenData()->dsqRetireDistInfo(), items, false);
  AssignRetireIncomeValues(PageValues(), FIncomeModels ? &FIncomeModels->IncomeModels() : nullptr, *RetireCalcs());
  if (!FPercentNeedOnly && ChosenMethod() == ritnmBudget && !TaxWise()) AssignBudgetModel();
}

void TframeFedRetireIncomes::UpdateControls() {
  if (FUpdatingControls) return;
  FUpdatingControls = true;
  const bool taxWise = TaxWise();
  const TRetireIncomeTaxNeutralMethod method = ChosenMethod();
  const bool dollarEntry = taxWise || method == ritnmDollar;
  const bool budget = !taxWise && method == ritnmBudget;
  const bool hasSpouse = RetireCalcs() && RetireCalcs()->HasSpouse();
  FMethodGroup->setVisible(!taxWise);
  FBalanceGroup->setVisible(method != ritnmBudget);
  const bool percent = !dollarEntry && method != ritnmBudget;
  FDollarGroup->setVisible(dollarEntry);
  BindDollarEdits(taxWise);
  auto* dollars = static_cast<QFormLayout*>(FDollarGroup->layout());
  dollars->setRowVisible(FDollar[0], !hasSpouse);
  for (int i = 1; i < 4; ++i) dollars->setRowVisible(FDollar[i], hasSpouse);
  FBudgetGroup->setVisible(budget);
  if (budget) FBudgetEditor->SetPeople(BudgetPeople());
  FSpecialGroup->setVisible(!budget);
  if (!budget) {
    FSpecialExpenseEditor->SetHasSpouse(hasSpouse);
    FSpecialExpenseEditor->SetShowTaxable(taxWise);
  }
  const TRetirePercentIncomeMethod percentMethod = ChosenPercentMethod();
  FPercentGroup->setVisible(percent);
  FStagesGroup->setVisible(percent && hasSpouse && percentMethod == rpimPercent);
  FCustomGroup->setVisible(percent && percentMethod == rpimCustom);
  if (percent) {
    FPercentMethod[0]->setText(hasSpouse ? QStringLiteral("Percent of income when the individuals retire")
                                         : QStringLiteral("Percent of income when the individual retires:"));
    FPercentMethod[1]->setEnabled(FIncomeModels && !FIncomeModels->IncomeModels().IsEmpty());
    FClientNeed->setVisible(!hasSpouse);
    FClientNeed->setEnabled(percentMethod == rpimPercent);
    FModelList->setEnabled(percentMethod == rpimModel);
    RefreshModelList();
    if (percentMethod == rpimCustom && PenData()) {
      const int before = PenData()->dsqRetireIncomes().RecordCount();
      PenData()->CheckCustomIncomeModel();
      if (PenData()->dsqRetireIncomes().RecordCount() != before || FCustomGrid->rowCount() != before)
        LoadCustomGrid();
    }
  }
  FUpdatingControls = false;
  ClearDataErrors();
}

void TframeFedRetireIncomes::ClearDataErrors() {
  TframeBaseAdvPension::ClearDataErrors();
  if (!RetireCalcs()) return;
  const TRetireIncomePageValues values = PageValues();
  TRetireIncomeModels& models = RetireCalcs()->RetireValues().IncomeModels();
  for (const TRetireIncomeCheck& check :
       RetireIncomeChecks(values, FIncomeModels ? &FIncomeModels->IncomeModels() : nullptr, RetireCalcs()->HasSpouse(),
                          models.UseDollarModel())) {
    if (check.Target == TRetireIncomeCheck::ctModel && !FModelList->isEnabled()) continue;
    if (check.Target == TRetireIncomeCheck::ctCustomEvents && FCustomGroup->isHidden()) continue;
    QWidget* control = check.Target == TRetireIncomeCheck::ctClientNeed ? static_cast<QWidget*>(FClientNeed)
                       : check.Target == TRetireIncomeCheck::ctModel    ? static_cast<QWidget*>(FModelList)
                                                                        : static_cast<QWidget*>(FCustomGrid);
    AddDataError(control, check.Error ? bdtError : bdtWarning, check.Message);
  }
  if (models.IncomeMethod() == ritnmBudget && !FBudgetLoadError.empty() && !FBudgetEdited)
    AddDataError(FBudgetGroup, bdtWarning, FBudgetLoadError + " It is kept as it was until the budget is edited.");
  if (models.IncomeMethod() != ritnmBudget) {
    TBadDataMsgs errors;
    FSpecialExpenseEditor->GetErrors(errors);
    for (int i = 0; i < errors.Count(); ++i)
      AddDataError(nullptr, errors.Items(i)->MsgType(), errors.Items(i)->Description());
  }
}

void TframeFedRetireIncomes::SetupChanged(const TSetupChangedDataSet& aDataChanged) {
  TframeBaseAdvPension::SetupChanged(aDataChanged);
  if (aDataChanged.Contains(scdRetireBudget) && HasRow()) {
    // The budget settings shape the grid: it is built again from the budget.
    SaveBudget();
    BeginLoad();
    LoadBudget();
    EndLoad();
  }
  if (!aDataChanged.Contains(scdRetireIncomeModels)) return;
  RefreshModelList();
  if (ChosenMethod() == ritnmPercent && ChosenPercentMethod() == rpimModel) AssignCalcValues();
  UpdateControls();
}

void TframeFedRetireIncomes::UpdateCurrScenario() {
  if (!RetireCalcs()) return;
  TRetireNeedBase* need = RetireCalcs()->RetireValues().IncomeModels().ActiveModel();
  if (!need) return;
  for (TSpecialExpenseItem* item : FSpecialExpenseEditor->Items())
    if (const TRetireCustomExpense* expense = need->CustomExpenses().ByID(item->ID())) item->SetActive(expense->Active());
  FSpecialExpenseEditor->LoadActiveItem();
}

void TframeFedRetireIncomes::EditIncomeModels() {
  const std::string id = FModelList->currentIndex() >= 0 ? std::to_string(FModelList->currentData().toInt()) : "";
  DoEditSetup(kIncomeModelsSetupName, id);
}

void TframeFedRetireIncomes::CopyModel(int aModelID) {
  const TPercentIncomeModel* model = FIncomeModels ? FIncomeModels->IncomeModels().ModelByID(aModelID) : nullptr;
  if (!model || !PenData()) return;
  PenData()->AssignIncomeModel(*model);
  LoadCustomGrid();
  ChangedWithControls();
}

void TframeFedRetireIncomes::UserChanged(bool aDataChanged) {
  if (Loading()) return;
  DoDataChanged(aDataChanged);
}

void TframeFedRetireIncomes::ChangedWithControls() {
  if (Loading() || FUpdatingControls) return;
  SaveData();
  DoDataChanged(true);
  UpdateControls();
}

}  // namespace kivu
