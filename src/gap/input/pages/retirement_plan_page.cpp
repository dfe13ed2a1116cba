#include "gap/input/pages/retirement_plan_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "gap/entry/frames/act_accum_grid.h"
#include "gap/entry/frames/custom_gui_prompts.h"
#include "gap/entry/frames/retire_plan_menu_mgr.h"
#include "gap/input/pages/bis_grid.h"
#include "gap/input/pages/fed_plan_page_groups.h"
#include "gap/input/pages/page_editors.h"
#include "gap/input/pages/page_fields.h"
#include "gap/input/pages/page_lists.h"
#include "gap/input/pages/plan_dc_editors.h"
#include "gap/input/pages/plan_questions_menu.h"
#include "pension/dc_account.h"
#include "pension/db_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/pension_manager.h"
#include "plans/pension_plan_abstracts.h"
#include "plans/plan/pension_plan.h"
#include "plans/plan_utilities.h"
#include "platform/async/ui_queue.h"
#include "shared/text_utils.h"
#include "shared/ini_file.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/datetime.h"
#include "shared/rtl/format.h"
#include "ui/framework/button_edit.h"
#include "ui/framework/editors.h"
#include "ui/framework/layout_control.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

using kui::LayoutGroup;
using kui::Orientation;

void FillList(QComboBox* aList, std::initializer_list<std::pair<const char*, int>> aItems) {
  for (const auto& [text, value] : aItems) aList->addItem(QString::fromUtf8(text), value);
}

void SelectFieldValue(QComboBox* aList, const TDataSetField& aField) {
  aList->setCurrentIndex(aField.IsNull() ? -1 : aList->findData(static_cast<int>(aField.AsInteger())));
}

std::optional<double> FieldFloatOf(const TDataSetField& aField) {
  if (aField.IsNull()) return std::nullopt;
  return aField.AsFloat();
}

// Day 0 is the empty date; earlier days are dates before 1900.
std::optional<TDateTime> FieldDateOf(const TDataSetField& aField) {
  if (aField.IsNull() || aField.AsDateTime() == 0) return std::nullopt;
  return std::floor(aField.AsDateTime());
}

}  // namespace

TframeFedBasePension::TframeFedBasePension(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData,
                                           TClientSpouse aCS)
    : TframeBaseAdvPension(aOwner, aRetireCalcs, aPenData), FCS(aCS) {
  setProperty("helpContext", kHelpContext);
  BeginLoad();
  setObjectName(aCS == csClient ? QStringLiteral("frameFedClientPension") : QStringLiteral("frameFedSpousePension"));
  BuildLayout();
  FDCEditors = new TPlanDCEditors(this, FLayout, aRetireCalcs, aCS, FPensionConfig,
                                  {[this] { return Loading(); }, [this] { DoDataChanged(false); },
                                   [this] { UpdateControls(); }, [this] { FContribDataChanged = true; }});
  FQuestionsMenu = new TPlanQuestionsMenu(this, Group("lgHeader"), [this] {
    if (TPensionAccount* act = Account()) {
      FfrmCustomPrompts->UpdateCustomPrompts(act->Plan());
      if (const auto* dc = dynamic_cast<const TDCAccount*>(act)) FDCEditors->TakeContributionMethods(*dc);
      // The plan's configuration script may have made a deferred-retirement
      // election: the person's row takes it, so that the page's values
      // handed to the calculation keep it and it is stored with the client.
      if (const auto* db = dynamic_cast<const TDBAccount*>(act); db && Row().Active() && !Row().IsEmpty())
        StoreDeferredElection(*db);
    }
    DoDataChanged(false);
    UpdateControls();
  });
  FPlanVisibleMgr = new TRetirePlanMenuMgr(this, FPensionConfig);
  FVisiblePlans = new QMenu(this);
  FVisiblePlans->setObjectName(QStringLiteral("dxpumVisiblePlans"));
  FPlans->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(FPlans, &QWidget::customContextMenuRequested, this, [this](const QPoint& aAt) {
    if (FVisiblePlans->isEmpty()) {
      TPensionPlanAbstracts plans;
      GetPensionPlans(plans, {ppcUS}, true, false, {}, {});
      FPlanVisibleMgr->InitMenu(*FVisiblePlans, plans);
    }
    FPlanVisibleMgr->PrepareForPopup();
    FVisiblePlans->exec(FPlans->mapToGlobal(aAt));
    if (FPlanVisibleMgr->DataChanged()) DoNotifySetupChanged(TSetupChangedDataSet{scdPensionPlanList});
  });
  FCalcsTimer = new QTimer(this);
  FCalcsTimer->setObjectName(QStringLiteral("tmrUpdateCalcs"));
  FCalcsTimer->setSingleShot(true);
  FCalcsTimer->setInterval(100);
  FBISTimer = new QTimer(this);
  FBISTimer->setObjectName(QStringLiteral("tmrBISDataChanged"));
  FBISTimer->setSingleShot(true);
  FBISTimer->setInterval(50);
  connect(FBISTimer, &QTimer::timeout, this, [this] { UpdateControls(); });
  if (PenData()) FBISGrid->SetDataSet(&GetCSBISDataset());
  FillPlanList();
  EndLoad();
  FBISTag = 0;
}

TframeFedBasePension::~TframeFedBasePension() = default;

// ---- layout ----

void TframeFedBasePension::BuildLayout() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  FLayout = new kui::LayoutControl(this, QStringLiteral("lctrlRetirePrompts"));
  outer->addWidget(FLayout);
  LayoutGroup& root = FLayout->root();
  auto date = [this](const char* aName) {
    auto* e = new kui::DateEdit(this);
    e->setObjectName(QString::fromUtf8(aName));
    e->SetErrorHintMode(true);
    connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorExited(e); });
    return e;
  };
  auto spin = [this](const char* aName, double aMax, const char* aFormat) {
    auto* e = new kui::SpinEdit(this);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().IsInteger = false;
    e->Properties().MinValue = 0;
    e->Properties().MaxValue = aMax;
    e->Properties().DisplayFormat = aFormat;
    connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorExited(e); });
    return e;
  };
  auto money = [this](const char* aName, double aMax, const char* aFormat) {
    auto* e = new kui::CurrencyEdit(this);
    e->setObjectName(QString::fromUtf8(aName));
    e->Properties().MinValue = Currency();
    e->Properties().MaxValue = Currency(aMax);
    e->Properties().DisplayFormat = aFormat;
    connect(e, &kui::ValueEdit::exited, this, [this, e] { EditorExited(e); });
    return e;
  };
  auto list = [this](const char* aName) {
    auto* l = new QComboBox(this);
    l->setObjectName(QString::fromUtf8(aName));
    connect(l, &QComboBox::activated, this, [this, l] { ListChanged(l); });
    return l;
  };

  LayoutGroup* header = root.addGroup("lgHeader", "", Orientation::Vertical);
  header->setShowBorder(false);
  FPlans = new QComboBox(this);
  FPlans->setObjectName(QStringLiteral("dbicbPensionPlans"));
  connect(FPlans, &QComboBox::activated, this, [this] { PlanListChanged(); });
  QToolButton* planButton = nullptr;
  QWidget* planLine = kui::WithEllipsisButton(*FPlans, planButton);
  connect(planButton, &QToolButton::clicked, this, [this] {
    if (MasterDMCreated()) GetMasterDM().PlanChooserButtonClick(pcPensionPlansWithFed, 1, PensionPlanID());
  });
  header->addItem("liRetirePlan", "Retirement Plan", planLine);
  FCustomPlanName = new QLineEdit(this);
  FCustomPlanName->setObjectName(QStringLiteral("dbedtCustomPlanName"));
  FCustomPlanName->setMaxLength(30);
  connect(FCustomPlanName, &QLineEdit::textEdited, this, [this] { DoDataChanged(false); });
  header->addItem("liCustomPlanName", "Custom Plan Name", FCustomPlanName);
  LayoutGroup* warning = header->addGroup("lgPlanWarning", "", Orientation::Horizontal);
  warning->addLabel("lliPlanWarningNoteCaption", "[B]Note[/B]");
  warning->addLabel("lliPlanWarningNote", "");

  LayoutGroup* db = root.addGroup("lgDBEditors", "DB Prompts", Orientation::Horizontal);
  db->setShowBorder(false);
  LayoutGroup* left = db->addGroup("lgPensionPrompts", "", Orientation::Vertical);
  left->setShowBorder(false);
  FYOSMethod = list("dbicbDBYOSMethod");
  FillList(FYOSMethod, {{"Date of Employment", 0}, {"Years-of-Service Through Date", 1}});
  left->addItem("liDBYOSMethod", "Method to Calculate Years-of-Service", FYOSMethod);
  FYOSThroughDate = spin("dbcurDBYOSThroughDate", 99.99, ",0.00;(,0.00)");
  left->addItem("liDBYOSThroughDate", "# of Years of Service", FYOSThroughDate);
  FYOSDate = date("dbdteDBYOSDate");
  FYOSDate->Properties().MinDate = EncodeDate(1950, 1, 1);
  FYOSDate->Properties().MaxDate = Date();
  left->addItem("liDBYOSDate", "Date Years of Service Completed", FYOSDate);
  FDOE = date("dbdteDB_DOE");
  FDOE->Properties().OnValidate = [this](QObject*, std::string& aDisplay, std::string& aError, bool& aFlag) {
    ValidateDOEEntry(FDOE, aDisplay, aError, aFlag);
  };
  left->addItem("liDB_DOE", "Date Entered Plan", FDOE);
  left->addLabel("lliDOEPlanWarning", "");
  LayoutGroup* values = left->addGroup("lgDBValues", "DB Editors", Orientation::Vertical);
  values->setShowBorder(false);
  FAddFunds = money("dbcurDBAddFunds", 999999, "$,0;($,0)");
  values->addItem("liDBAddFunds", "Additional Funds", FAddFunds);
  FAddCreditingYOS = spin("dbcurDBAddCreditingYOS", 99, ",0.00");
  values->addItem("liDBAddCreditingYOS", "Additional Crediting YOS", FAddCreditingYOS);
  FAddQualifyingYOS = spin("dbcurDBAddQualifyingYOS", 99, ",0.00");
  values->addItem("liDBAddQualifyingYOS", "Additional Qualifying YOS", FAddQualifyingYOS);
  LayoutGroup* fedPrompts = values->addGroup("lgFedPrompts", "", Orientation::Vertical);
  fedPrompts->addGroup("lgCSRSOffsetValue", "", Orientation::Vertical);
  FSpousesDOB = date("dbdteSpousesDOB");
  FSpousesDOB->Properties().MinDate = SpouseDOBRange().Min;
  FSpousesDOB->Properties().MaxDate = SpouseDOBRange().Max;
  values->addItem("liDBSpousesDOB", "Spouse's DOB", FSpousesDOB);

  LayoutGroup* cola = left->addGroup("lgDBCustomCOLA", "Customize Cost of Living Adjustment", Orientation::Vertical);
  kui::LayoutItem* overrideCOLA = cola->addCheckBox("chkDBOverrideCOLA", "Override internally configured COLA");
  connect(overrideCOLA, &kui::LayoutItem::clicked, this, [this] {
    if (Loading()) return;
    DoDataChanged(false);
    UpdateDBCOLAControls();
  });
  LayoutGroup* note = cola->addGroup("lgDBCOLANote", "", Orientation::Horizontal);
  note->addLabel("lliDBCOLANoteCaption", "[B]Note:[/B]");
  note->addLabel("lliDBCOLANote",
                 "Each defined benefit plan has been pre-configured to calculate the COLA per the plan document. "
                 "Overriding these settings may result in significantly different values and dramatically alter the "
                 "savings required.");
  FCOLAMethod = list("dbicbDBCOLAMethod");
  FillList(FCOLAMethod,
           {{"No COLA", 3}, {"Tied to Inflation", 0}, {"Compounded Fixed Rate", 1}, {"Simple Fixed Rate", 2}});
  cola->addItem("liDBCOLAMethod", "Increase Method", FCOLAMethod);
  FCOLAFreq = list("dbicbDBCOLAFreq");
  FillList(FCOLAFreq, {{"Every Year", 0}, {"Every Other Year", 1}, {"Every Third Year", 2}});
  cola->addItem("liDBCOLAFreq", "Frequency", FCOLAFreq);
  FCOLAPercentOfInflation = spin("dbcurDBCOLAPercentOfInflation", 100, ",0%");
  cola->addItem("liDBCOLAPercentOfInflation", "Percent of Inflation", FCOLAPercentOfInflation);
  FCOLAMax = spin("dbcurDBCOLAMax", 10, ",0.00%");
  cola->addItem("liDBCOLAMax", "Maximum COLA", FCOLAMax);
  FCOLAFixedRate = spin("dbcurDBFixedCOLARate", 10, ",0.00%");
  cola->addItem("liDBFixedCOLARate", "Fixed Rate", FCOLAFixedRate);

  left->addGroup("lgFederal", "Federal", Orientation::Vertical);
  left->addGroup("lgDBDeferredRetire", "Deferred Retirement", Orientation::Vertical)->setVisible(false);
  LayoutGroup* divorce = left->addGroup("lgDBDivorceReduction", "Divorce Reduction", Orientation::Vertical);
  FDivorceMethod = list("dbicbDBDivorceReductionMethod");
  FillList(FDivorceMethod, {{"None", 0}, {"Dollars per Month", 2}, {"Percent for Years of Service", 3},
                            {"Percent of Total", 1}});
  divorce->addItem("liDBDivorceReductionMethod", "Divorce Reduction Method", FDivorceMethod);
  FDivorceDollar = money("dbcurDBDivorceDollarReduce", 99999, "$,0;($,0)");
  divorce->addItem("liDBDivorceDollarReduce", "Monthly Dollar Reduction", FDivorceDollar);
  FDivorcePercent = spin("dbcurDBDivorcePercentReduce", 99, ",0.00%;(,0.00%)");
  divorce->addItem("liDBDivorcePercentReduce", "Percent Reduction", FDivorcePercent);
  FDivorcePercentYOS = spin("dbcurDBDivorcePercentYOS", 99, ",0.##;(,0.##)");
  divorce->addItem("liDBDivorcePercentYOS", "Years of Service for Percent Reduction", FDivorcePercentYOS);

  LayoutGroup* right = db->addGroup("lgDBRightEditors", "", Orientation::Vertical);
  right->setShowBorder(false);
  LayoutGroup* bis = right->addGroup("lgBreaksInSvc", "Breaks in Service", Orientation::Vertical);
  for (const char* name : {"lrbBISNone", "lrbBISOnePlan"}) {
    kui::LayoutItem* radio = bis->addRadio(name, "--none--");
    connect(radio, &kui::LayoutItem::clicked, this, [this] { BISChoiceClicked(); });
  }
  bis->addGroup("lgFedBISNote", "", Orientation::Vertical)
      ->addLabel("lliFedBISNoteCaption",
                 "For federal employees only enter future breaks in service, Historic breaks in service should be "
                 "reflected in the Service Computation Date.");
  FBISGrid = new TBISGrid(this, [this] { return TBISGridDates{GetDOE(), GetRetireDate(), GetBISFirstStartDate()}; });
  connect(FBISGrid, &TBISGrid::cellEdited, this, [this] { BISDataEdited(); });
  connect(FBISGrid, &TBISGrid::rowDeleted, this, [this] {
    BISDataEdited();
    UpdateBIS();
  });
  connect(FBISGrid, &TBISGrid::rowInserted, this, [this](int aRow) { BISRowInserted(aRow); });
  connect(FBISGrid, &TBISGrid::focusedRowChanged, this, [this] { BISRowLeft(); });
  bis->addItem("liBISGrid", "", FBISGrid)->setCaptionVisible(false);
  right->addGroup("lgFedRetireOptions", "CSRS/FERS Retirement Age Options", Orientation::Vertical);
  LayoutGroup* customPrompts = right->addGroup("lgDBCustomPrompts", "Custom Plan Prompts", Orientation::Vertical);
  right->addGroup("lgDBRetireDist", "Retirement Distributions", Orientation::Vertical)->setVisible(false);
  FfrmCustomPrompts = new TfrmCustomGUIPrompts(this, customPrompts);
  FfrmCustomPrompts->OnDataChanged = [this](TfrmCustomPromptBaseForm*) {
    if (FLoadingCustomData == 0) DoDataChanged(false);
  };
  // The plan's form script sees every edit at once: it may show or hide
  // prompts by another prompt's value.
  FfrmCustomPrompts->OnDataBeingModifed = [this](TfrmCustomPromptBaseForm*) {
    if (CustomPromptsShown()) FfrmCustomPrompts->RunScript();
  };
  // A plan's prompt script is outside input: its failure is one of the
  // page's data errors, and the page and the other prompts stay usable.
  FfrmCustomPrompts->OnScriptError = [this](const std::string& aMessage) {
    FCustomPromptError = "The plan's custom prompt script stopped: " + aMessage;
    AddDataError(FfrmCustomPrompts, bdtError, FCustomPromptError);
  };

  LayoutGroup* dc = root.addGroup("lgDCEditors", "DC Prompts", Orientation::Horizontal);
  dc->setShowBorder(false);
  LayoutGroup* dcLeft = dc->addGroup("lgDCLeft", "", Orientation::Vertical);
  LayoutGroup* preTax = dcLeft->addGroup("lgDCPreTaxAct", "Pre-Tax Account", Orientation::Vertical);
  FDCDOE = date("dbdteDC_DOE");
  FDCDOE->Properties().OnValidate = [this](QObject*, std::string& aDisplay, std::string& aError, bool& aFlag) {
    ValidateDOEEntry(FDCDOE, aDisplay, aError, aFlag);
  };
  preTax->addItem("liDC_DOE", "Date of Employment", FDCDOE);
  FDCBalance = money("dbcurDCActBalance", 999999999, "$,0;($,0)");
  preTax->addItem("lgDCActBalance", "Current Account Balance", FDCBalance);
  FDCAccumROR = spin("dbcurDCAccumROR", 12, ",0.0000%");
  preTax->addItem("liDCAccumROR", "Pre-Retirement Rate of Return", FDCAccumROR);
  dc->addGroup("lgDCCustomPrompts", "Custom Plan Prompts", Orientation::Vertical);
  for (const char* name : {"lgPlanWarning", "lgDBEditors", "lgDCEditors", "lgFederal", "lgFedRetireOptions",
                           "lgBreaksInSvc", "lgFedBISNote"})
    FLayout->findElement(name)->setVisible(false);
  FFedGroups = new TFedPlanPageGroups({this, FLayout, [this] { return Person(); }, [this]() -> TDBDataSet& { return Row(); },
                                       [this] { return Loading(); },
                                       [this] {
                                         DoDataChanged(false);
                                         UpdateControls();
                                       },
                                       [this] {
                                         if (TRetirePerson* p = Person()) p->Invalidate();
                                         AssignCalcValues();
                                       }});
}

kui::LayoutGroup* TframeFedBasePension::Group(const char* aName) const { return FLayout->group(aName); }
kui::LayoutItem* TframeFedBasePension::Item(const char* aName) const { return FLayout->item(aName); }

namespace {

// The library's demonstration plans ("Example ...") serve its tests and
// build; an adviser's list leaves them out.
bool IsDemonstrationPlan(const std::string& aName) { return aName.rfind("Example ", 0) == 0; }

}  // namespace

void TframeFedBasePension::FillPlanList() {
  BeginLoad();
  FPlans->clear();
  if (MasterDMCreated())
    for (const TPlanChoiceItem& item : GetMasterDM().rptitmPensionPlansWithFed().Items())
      if (!IsDemonstrationPlan(item.Text)) FPlans->addItem(QString::fromStdString(item.Text), item.Value);
  if (FPlans->count() == 0) {
    // No client database list yet: the plan library's plans.
    TPensionPlanAbstracts plans;
    GetPensionPlans(plans, {ppcUS}, true, false, {}, {});
    for (int i = 0; i < plans.Count(); ++i)
      if (!IsDemonstrationPlan(plans.Items(i)->PlanName()))
        FPlans->addItem(QString::fromStdString(plans.Items(i)->PlanName()), plans.Items(i)->PlanID());
  }
  EndLoad();
}

void TframeFedBasePension::PensionPlanListChanged() {
  const QVariant chosen = FPlans->currentData();
  FillPlanList();
  BeginLoad();
  FPlans->setCurrentIndex(chosen.isValid() ? FPlans->findData(chosen) : -1);
  EndLoad();
}

// ---- the person, the row and the plan ----

TDBDataSet& TframeFedBasePension::Row() const { return GetMasterDM().GetCSDataset(FCS); }

TRetirePerson* TframeFedBasePension::Person() const {
  if (!RetireCalcs() || (FCS == csSpouse && !RetireCalcs()->HasSpouse())) return nullptr;
  return dynamic_cast<TRetirePerson*>(&RetireCalcs()->Persons(FCS));
}

TPensionAccount* TframeFedBasePension::Account() const {
  TRetirePerson* p = Person();
  return p ? p->Pension() : nullptr;
}

int TframeFedBasePension::PensionPlanID() const {
  return FPlans->currentIndex() < 0 ? -1 : FPlans->currentData().toInt();
}

int TframeFedBasePension::GetPlanType() const {
  const TPensionAccount* act = Account();
  return act ? act->PlanType() : kPlanTypeNone;
}

TDBDataSet& TframeFedBasePension::GetCSBISDataset() const { return PenData()->BISDataset(FCS); }

TDateTime TframeFedBasePension::GetDOE() const { return FDOE->Value().value_or(0); }

TDateTime TframeFedBasePension::GetRetireDate() const {
  TRetirePerson* p = Person();
  return p ? p->RetireDate() : 0;
}

bool TframeFedSpousePension::ClassPageAvailable(const TRetireCalcs* aRetireCalcs) {
  return aRetireCalcs && aRetireCalcs->HasSpouse();
}

const TFederalFrameClass& TframeFedClientPension::Class() {
  static const TFederalFrameClassOf<TframeFedClientPension> c("TframeFedClientPension");
  return c;
}

const TFederalFrameClass& TframeFedSpousePension::Class() {
  static const TFederalFrameClassOf<TframeFedSpousePension> c("TframeFedSpousePension");
  return c;
}

// ---- load and save ----

void TframeFedBasePension::LoadData() {
  BeginLoad();
  TframeBaseAdvPension::LoadData();
  TDBDataSet& row = Row();
  if (row.Active() && !row.IsEmpty()) {
    for (const char* column : {"DCBalance", "DCRothBalance"}) {
      TDataSetField& f = row.FieldByName(column);
      if (f.IsNull() || f.AsFloat() == std::floor(f.AsFloat())) continue;
      if (row.State() == TDataSetState::dsBrowse) row.Edit();
      f.SetAsFloat(static_cast<double>(Round(f.AsFloat())));  // ties to even
    }
    LoadEditors();
  }
  EndLoad();
}

void TframeFedBasePension::LoadEditors() {
  TDBDataSet& row = Row();
  auto f = [&row](const char* aColumn) -> TDataSetField& { return row.FieldByName(aColumn); };
  SelectFieldValue(FPlans, f("PensionPlan_ID"));
  FCustomPlanName->setText(QString::fromStdString(f("CustomPlanName").AsString()));
  SelectFieldValue(FYOSMethod, f("PlanYOSMethod_ID"));
  FYOSThroughDate->SetValue(FieldFloatOf(f("PlanYOSThroughDate")));
  FYOSDate->SetValue(FieldDateOf(f("PlanYOSDate")));
  FDOE->SetValue(FieldDateOf(f("EnteredPlanDate")));
  FDCDOE->SetValue(FieldDateOf(f("EnteredPlanDate")));
  auto money = [&](const char* aColumn) -> std::optional<Currency> {
    const std::optional<double> v = FieldFloatOf(f(aColumn));
    return v ? std::optional<Currency>(Currency(*v)) : std::nullopt;
  };
  FAddFunds->SetValue(money("DBAddFunds"));
  FAddCreditingYOS->SetValue(FieldFloatOf(f("DBAddYOS")));
  FAddQualifyingYOS->SetValue(FieldFloatOf(f("DBAddYOSQualifying")));
  FSpousesDOB->SetValue(FieldDateOf(f("SpouseDOB")));
  {
    kui::LayoutItem* overrideCOLA = Item("chkDBOverrideCOLA");
    overrideCOLA->setClickBlocked(true);
    overrideCOLA->setChecked(f("DBOverrideCOLA").AsBoolean());
    overrideCOLA->setClickBlocked(false);
  }
  SelectFieldValue(FCOLAMethod, f("DBCOLAIncMethod_ID"));
  SelectFieldValue(FCOLAFreq, f("DBCOLAIncFreq_ID"));
  FCOLAPercentOfInflation->SetValue(FieldFloatOf(f("DBPercentOfCOLA")));
  FCOLAMax->SetValue(FieldFloatOf(f("DBMaxCOLARate")));
  FCOLAFixedRate->SetValue(FieldFloatOf(f("DBFixedCOLARate")));
  SelectFieldValue(FDivorceMethod, f("DBDivorceReduceMethod"));
  FDivorceDollar->SetValue(money("DBDivorceReduceDollar"));
  FDivorcePercent->SetValue(FieldFloatOf(f("DBDivorceReducePercent")));
  FDivorcePercentYOS->SetValue(FieldFloatOf(f("DBDivorcePercentYOS")));
  FDCBalance->SetValue(money("DCBalance"));
  FDCAccumROR->SetValue(FieldFloatOf(f("DCRate")));
  FFedGroups->Load();
  FDCEditors->Load(row);
  const std::int64_t breaks = f("ServiceBreaks_ID").AsInteger();
  SetBreaksInServiceChoice(breaks == 0 || breaks == 1 ? static_cast<int>(breaks) : 0);
}

void TframeFedBasePension::LoadFinished() {
  FContribDataChanged = false;
  ClearDataChangedFlag();
}

void TframeFedBasePension::WriteInt(const char* aColumn, int aValue) {
  TDataSetField& f = Row().FieldByName(aColumn);
  if (!f.IsNull() && f.AsInteger() == aValue) return;
  if (Row().State() == TDataSetState::dsBrowse) Row().Edit();
  f.SetAsInteger(aValue);
}

void TframeFedBasePension::WriteFloat(const char* aColumn, std::optional<double> aValue) {
  TDataSetField& f = Row().FieldByName(aColumn);
  if (!aValue) {
    if (f.IsNull()) return;
    if (Row().State() == TDataSetState::dsBrowse) Row().Edit();
    f.Clear();
    return;
  }
  if (!f.IsNull() && std::fabs(f.AsFloat() - *aValue) < kSameWithin) return;
  if (Row().State() == TDataSetState::dsBrowse) Row().Edit();
  f.SetAsFloat(*aValue);
}

void TframeFedBasePension::WriteDate(const char* aColumn, std::optional<TDateTime> aValue) {
  const TDataSetField& f = Row().FieldByName(aColumn);
  if (aValue && FieldDateOf(f) == std::floor(*aValue)) return;
  WriteFloat(aColumn, aValue ? std::optional<double>(std::floor(*aValue)) : std::nullopt);
}

void TframeFedBasePension::StoreDeferredElection(const TDBAccount& aAct) {
  const TDBActDeferredRetireData& d = aAct.DeferredRetire().Data();
  // A column an older database lacks is left out, as it is read as none.
  const auto has = [this](const char* aColumn) { return Row().FindField(aColumn) != nullptr; };
  const std::pair<const char*, int> numbers[] = {
      {"DBDeferredRetire_ID", d.Election()},       {"DBDeferredMethod_ID", d.Method()},
      {"DBSeparationAge", d.SeparationStartAge()}, {"DBSeparationMonth", d.SeparationStartMonth()},
      {"DBDelayAge", d.DelayStartAge()},           {"DBDelayMonth", d.DelayStartMonth()},
      {"DBSeparationStartTime_ID", d.SeparationStartBenefitStart()},
  };
  for (const auto& [column, value] : numbers)
    if (has(column)) WriteInt(column, value);
  const std::pair<const char*, TDateTime> dates[] = {{"DBSeparationDate", d.SeparationStartDate()},
                                                     {"DBDelayDate", d.DelayStartDate()}};
  for (const auto& [column, value] : dates)
    if (has(column)) WriteDate(column, value > 0 ? std::optional<TDateTime>(value) : std::nullopt);
}

void TframeFedBasePension::WriteText(const char* aColumn, const std::string& aValue) {
  TDataSetField& f = Row().FieldByName(aColumn);
  if (f.AsString() == aValue && (!f.IsNull() || aValue.empty())) return;
  if (Row().State() == TDataSetState::dsBrowse) Row().Edit();
  f.SetAsString(aValue);
}

void TframeFedBasePension::WriteBool(const char* aColumn, bool aValue) { WriteText(aColumn, aValue ? "T" : "F"); }

void TframeFedBasePension::SaveData() {
  if (!PageClass().ClassPageAvailable(RetireCalcs())) return;
  TDBDataSet& row = Row();
  if (!row.Active() || row.IsEmpty()) return;
  if (PensionPlanID() > 0) WriteInt("PensionPlan_ID", PensionPlanID());
  WriteText("CustomPlanName", FCustomPlanName->text().toStdString());
  if (const std::optional<int> method = ListValue(FYOSMethod)) WriteInt("PlanYOSMethod_ID", *method);
  WriteFloat("PlanYOSThroughDate", FYOSThroughDate->Value());
  WriteDate("PlanYOSDate", FYOSDate->Value());
  // Both date-of-employment editors show the one column; the one in view wins.
  WriteDate("EnteredPlanDate", GetPlanType() == kPlanTypeDC ? FDCDOE->Value() : FDOE->Value());
  auto money = [](const kui::CurrencyEdit* aEditor) -> std::optional<double> {
    return aEditor->Value() ? std::optional<double>(aEditor->Value()->ToDouble()) : std::nullopt;
  };
  WriteFloat("DBAddFunds", money(FAddFunds));
  WriteFloat("DBAddYOS", FAddCreditingYOS->Value());
  WriteFloat("DBAddYOSQualifying", FAddQualifyingYOS->Value());
  // The client row's copy of the spouse's birth date follows the spouse's
  // own row; the editor's copy, from when the page loaded, is the adviser's
  // only while the page asks for it (no spouse in the projection). Written
  // otherwise it would put back an old date over the one just typed on the
  // spouse's page.
  if (PlanPageLayout(LayoutInput()).SpousesDOB) WriteDate("SpouseDOB", FSpousesDOB->Value());
  WriteBool("DBOverrideCOLA", Item("chkDBOverrideCOLA")->isChecked());
  if (const std::optional<int> v = ListValue(FCOLAMethod)) WriteInt("DBCOLAIncMethod_ID", *v);
  if (const std::optional<int> v = ListValue(FCOLAFreq)) WriteInt("DBCOLAIncFreq_ID", *v);
  WriteFloat("DBPercentOfCOLA", FCOLAPercentOfInflation->Value());
  WriteFloat("DBMaxCOLARate", FCOLAMax->Value());
  WriteFloat("DBFixedCOLARate", FCOLAFixedRate->Value());
  if (const std::optional<int> v = ListValue(FDivorceMethod)) WriteInt("DBDivorceReduceMethod", *v);
  WriteFloat("DBDivorceReduceDollar", money(FDivorceDollar));
  WriteFloat("DBDivorceReducePercent", FDivorcePercent->Value());
  WriteFloat("DBDivorcePercentYOS", FDivorcePercentYOS->Value());
  WriteFloat("DCBalance", money(FDCBalance));
  WriteFloat("DCRate", FDCAccumROR->Value());
  WriteInt("ServiceBreaks_ID", HasBreaksInService() ? 1 : 0);
  FFedGroups->Save();
  {
    const TDCAccount* dc = Person() ? Person()->DCAct() : nullptr;
    FDCEditors->Save(row, dc && dc->DCPlan() && dc->DCPlan()->HasRothAct());
  }
  SaveCustomData();
  FContribDataChanged = false;
}

void TframeFedBasePension::UpdateCurrScenario() {
  // The page stores its prompt values from its editors: they show the values
  // the scenario put into the account, so a later save keeps them. (The
  // projection already holds them; nothing is recalculated from the page.)
  if (FfrmCustomPrompts) FfrmCustomPrompts->UpdateControls();
}

// ---- the custom-data blob ----

// The blob is read and written only for a plan with prompts whose prompts
// group shows, so prompt values of another kind of plan are never touched.
bool TframeFedBasePension::CustomPromptsShown() const {
  const TPensionAccount* act = Account();
  if (!act) return false;
  if (act->PlanType() == kPlanTypeDC) return Group("lgDCCustomPrompts")->isShownInLayout();
  return act->PlanType() == 1 && Group("lgDBCustomPrompts")->isShownInLayout();
}

bool TframeFedBasePension::CustomDataApplies() const {
  const TPensionAccount* act = Account();
  if (!act || !act->Plan() || !act->HasCustomPrompts() || !Row().Active() || Row().IsEmpty()) return false;
  return Group(act->PlanType() == kPlanTypeDC ? "lgDCCustomPrompts" : "lgDBCustomPrompts")->isShownInLayout();
}

void TframeFedBasePension::LoadCustomData() {
  if (!CustomDataApplies()) return;
  ++FLoadingCustomData;
  TMemIniFile ini;
  ini.LoadFromText(Row().FieldByName("PensionCustomData").AsString());
  FLastPlanID = Account()->Plan()->PlanID();
  FfrmCustomPrompts->LoadData(ini, "CustomPromptData_" + std::to_string(FLastPlanID));
  FQuestionsMenu->LoadConfigQuestions(ini);
  FLoadingCustomData = std::max(0, FLoadingCustomData - 1);
}

void TframeFedBasePension::SaveCustomData() {
  if (!FfrmCustomPrompts || !CustomDataApplies()) return;
  // The window holds the values of the plan it loaded last; never another plan's section.
  if (FLastPlanID > 0 && FLastPlanID != Account()->Plan()->PlanID()) return;
  TMemIniFile ini;
  ini.LoadFromText(Row().FieldByName("PensionCustomData").AsString());
  const std::string section =
      FLastPlanID < 1 ? std::string("CustomPromptData") : "CustomPromptData_" + std::to_string(FLastPlanID);
  ini.EraseSection(section);
  FfrmCustomPrompts->SaveData(ini, section);
  FQuestionsMenu->SaveConfigQuestions(ini);
  WriteText("PensionCustomData", ini.SaveToText());
}

// ---- the plan ----

void TframeFedBasePension::PlanListChanged() {
  TRetirePerson* p = Person();
  if (Loading() || !p || p->PlanID() == PensionPlanID()) return;
  PensionPlanChanged(true);
}

void TframeFedBasePension::PensionPlanChanged(bool aNotify) {
  BeginLayoutUpdate();
  TRetirePerson* p = Person();
  if (p && p->Pension() && p->PlanID() != PensionPlanID()) SaveCustomData();
  AssignCalcValues();
  ConfigCustomRetirePlanPrompts();
  if (aNotify) {
    UpdateControls();
    DoDataChanged(true);
  }
}

void TframeFedBasePension::ConfigCustomRetirePlanPrompts() {
  TPensionAccount* act = Account();
  FCustomPromptError.clear();
  FQuestionsMenu->UpdateConfigQuestionsMenu(act);
  // A defined-contribution plan shows its prompts at the end of its own group.
  if (LayoutGroup* host = Group(GetPlanType() == kPlanTypeDC ? "lgDCCustomPrompts" : "lgDBCustomPrompts");
      FfrmCustomPrompts->HostItem() && FfrmCustomPrompts->HostItem()->parentGroup() != host)
    FLayout->moveItem(FfrmCustomPrompts->HostItem(), host, 0);
  FfrmCustomPrompts->AddScriptObject("Person", Person());
  ConfigureCustomPrompts(act && act->Plan() ? &act->Plan()->Custom().PromptDefs() : nullptr, *FfrmCustomPrompts,
                         act ? &act->Custom().Prompts() : nullptr);
  FfrmCustomPrompts->SetProductID(act ? act->PlanID() : -1);
  FfrmCustomPrompts->SetProductName(act ? act->Name() : std::string("No Product"));
  // The prompts group of the new plan's type shows before its values are read.
  ApplyLayout(PlanPageLayout(LayoutInput()));
  if (act && act->HasCustomPrompts()) LoadCustomData();
}

void TframeFedBasePension::BeginLayoutUpdate() {
  FLayout->beginUpdate();
  FLayout->endUpdate();  // the end waits in the UI-thread queue
}

// ---- layout rules ----

TPlanPageInput TframeFedBasePension::LayoutInput() const {
  TPlanPageInput in;
  in.ShownPlanID = PensionPlanID();
  in.ClientPage = FCS == csClient;
  in.ProjectionHasSpouse = RetireCalcs() && RetireCalcs()->HasSpouse();
  in.YOSMethodList = ListValue(FYOSMethod);
  in.COLAOverrideChecked = Item("chkDBOverrideCOLA")->isChecked();
  in.COLAMethod = ListValue(FCOLAMethod);
  in.DivorceMethod = ListValue(FDivorceMethod);
  in.FederalPlan = GetIsFederalPlan(in.ShownPlanID);
  TPensionAccount* act = Account();
  if (!act) return in;
  in.HasAccount = true;
  in.PlanType = act->PlanType();
  in.AllowDateYOSMethod = act->AllowDateYOSMethod();
  in.CustomPlan = act->IsCustomPlan();
  const TPensionPlan* plan = act->Plan();
  if (!plan) return in;
  in.FederalPlan = plan->IsFederalPlan();
  in.PlanWarning = plan->PlanWarning();
  in.DOEWarning = GetPensionPlanDOEWarningMsg(plan, GetDOE());
  if (const auto* dbPlan = dynamic_cast<const TDBPlan*>(plan)) {
    in.AllowAddFunds = dbPlan->AllowAddFunds();
    const TDBAddYOS& c = dbPlan->AddCreditingYOS();
    in.Crediting = {c.Allowed(), c.CustomPrompt(), c.NumDecimals(), c.MaxAddYOS()};
    const TDBAddYOS& q = dbPlan->AddQualifingYOS();
    in.Qualifying = {q.Allowed(), q.CustomPrompt(), q.NumDecimals(), q.MaxAddYOS()};
    in.COLAAllowsOverride = dbPlan->COLA().AllowOverride();
  } else {
    in.RequiresDOEData = plan->RequiresDOE();
  }
  return in;
}

void TframeFedBasePension::ApplyLayout(const TPlanPageLayout& r) {
  auto show = [this](const char* aName, bool aVisible) { FLayout->findElement(aName)->setVisible(aVisible); };
  show("lgPlanWarning", r.PlanWarning);
  if (r.PlanWarning) Item("lliPlanWarningNote")->setCaption(QString::fromStdString(r.PlanWarningText));
  show("lgDBEditors", r.DBEditors);
  show("lgDCEditors", r.DCEditors);
  show("lgFedBISNote", false);
  const QString doeCaption = QString::fromStdString(r.DOECaption);
  if (Item("liDB_DOE")->caption() != doeCaption) Item("liDB_DOE")->setCaption(doeCaption);
  kui::LayoutItem* doeWarning = Item("lliDOEPlanWarning");
  doeWarning->setCaption(QString::fromStdString(r.DOEWarningText));
  doeWarning->setVisible(r.DOEWarning);
  show("liCustomPlanName", r.CustomPlanName);
  show("liDBYOSMethod", r.DBYOSMethod);
  show("liDB_DOE", r.DB_DOE);
  show("liDBYOSDate", r.DBYOSDate);
  show("liDBYOSThroughDate", r.DBYOSThroughDate);
  show("liDC_DOE", r.DC_DOE);
  LayoutGroup* bis = Group("lgBreaksInSvc");
  if (r.BreaksInSvc) {
    LayoutGroup* target = r.BreaksColumn == TBISColumn::DBRight ? Group("lgDBRightEditors") : Group("lgDCLeft");
    const int index = r.BreaksColumn == TBISColumn::DBRight ? 0 : target->indexOf(Group("lgDCPreTaxAct")) + 1;
    if (bis->parentGroup() != target || target->indexOf(bis) != index) FLayout->moveItem(bis, target, index);
  }
  bis->setVisible(r.BreaksInSvc);
  show("liDBAddFunds", r.AddFunds);
  auto addYOS = [this](const char* aItem, kui::SpinEdit* aEditor, const TAddYOSEditor& aRule) {
    kui::LayoutItem* item = Item(aItem);
    item->setVisible(aRule.Visible);
    if (!aRule.Visible) return;
    if (item->caption() != QString::fromStdString(aRule.Caption)) item->setCaption(QString::fromStdString(aRule.Caption));
    aEditor->Properties().DisplayFormat = aRule.DisplayFormat;
    aEditor->Properties().MaxValue = aRule.Max;
    aEditor->SetValue(aEditor->Value());  // shown in the new format
  };
  addYOS("liDBAddCreditingYOS", FAddCreditingYOS, r.AddCreditingYOS);
  addYOS("liDBAddQualifyingYOS", FAddQualifyingYOS, r.AddQualifyingYOS);
  show("lgFedPrompts", r.FedPrompts);
  show("lgCSRSOffsetValue", r.CSRSOffsetValue);
  show("liDBSpousesDOB", r.SpousesDOB);
  show("lgDBCustomCOLA", r.CustomCOLA);
  show("lgDBCOLANote", r.COLANote);
  show("liDBCOLAMethod", r.COLAMethod);
  show("liDBCOLAFreq", r.COLAFreq);
  show("liDBCOLAPercentOfInflation", r.COLAPercentOfInflation);
  show("liDBCOLAMax", r.COLAMax);
  show("liDBFixedCOLARate", r.COLAFixedRate);
  show("liDBDivorceDollarReduce", r.DivorceDollar);
  show("liDBDivorcePercentReduce", r.DivorcePercent);
  show("liDBDivorcePercentYOS", r.DivorcePercentYOS);
  show("lgFederal", r.Federal);
  show("lgFedRetireOptions", r.FedRetireOptions);
}

void TframeFedBasePension::UpdateControls() {
  if (Loading()) return;
  TframeBaseAdvPension::UpdateControls();
  if (GetDOE() > 0 && GetRetireDate() > 0) FBISGrid->SetEditableDateRange(GetDOE() + 1, GetRetireDate() - 1);
  BeginLayoutUpdate();
  const TPlanPageInput in = LayoutInput();
  const TPlanPageLayout layout = PlanPageLayout(in);
  ApplyLayout(layout);
  if (layout.Federal) FFedGroups->UpdateControls(PensionPlanID());
  if (layout.DBEditors) FUpdatedDBCtrls = true;
  if (TDCAccount* dc = Person() ? Person()->DCAct() : nullptr; dc && layout.DCEditors)
    FDCEditors->UpdateDCControls(*dc, &Row());
  FDCEditors->UpdateCashControls(layout.DBEditors && !layout.Federal && Person() ? Person()->DBAct() : nullptr,
                                 &Row());
  const int type = in.HasAccount ? in.PlanType : kPlanTypeNone;
  if (Group("lgBreaksInSvc")->isVisible() && FBISTag != type) {
    const TBISCaptions captions = BISCaptions(type);
    Item("lrbBISNone")->setCaption(QString::fromStdString(captions.None));
    Item("lrbBISOnePlan")->setCaption(QString::fromStdString(captions.OnePlan));
    FBISTag = type;
  }
  UpdateBIS();
  ClearDataErrors();
}

void TframeFedBasePension::UpdateDBCOLAControls() {
  if (!Group("lgDBCustomCOLA")->isVisible()) return;
  ApplyLayout(PlanPageLayout(LayoutInput()));
}

void TframeFedBasePension::UpdateDOERange() {
  TRetirePerson* p = Person();
  if (Loading() || !p || !FDOE->Value()) return;
  const int type = GetPlanType();
  const TPensionAccount* act = Account();
  if (type != kPlanTypeDB && !(type == kPlanTypeDC && act->Plan() && act->Plan()->RequiresDOE())) return;
  FDOERange = DOERange(p->DOB(), GetRetireDate());
  FHasDOERange = true;
  for (kui::DateEdit* e : {FDOE, FDCDOE}) {
    e->Properties().MinDate = FDOERange.Min;
    e->Properties().MaxDate = FDOERange.Max;
    if (e->Value() && *e->Value() < FDOERange.Min) e->SetValue(FDOERange.Min);
    if (e->Value() && *e->Value() > FDOERange.Max) e->SetValue(FDOERange.Max);
  }
}

void TframeFedBasePension::ValidateDOEEntry(kui::DateEdit* aEditor, std::string& aDisplay, std::string& aErrorText,
                                            bool& aError) {
  TRetirePerson* p = Person();
  const TDateRange range = FHasDOERange || !p ? FDOERange : DOERange(p->DOB(), GetRetireDate());
  const std::string text = Trim(aDisplay);
  TDateTime typed = 0;
  const bool isDate = !text.empty() && TryStrToDate(text, typed);
  kui::LayoutItem* item = FLayout->itemForControl(aEditor);
  const std::string caption = item ? item->caption().toStdString() : std::string();
  const TDOEValidation v = ValidateDOE(caption, isDate ? std::optional<TDateTime>(typed) : std::nullopt,
                                       text.empty(), range, aEditor->Value().value_or(0));
  aError = v.Error;
  aErrorText = v.Message;
  if (v.Replacement) aDisplay = *v.Replacement > 0 ? DateToStr(*v.Replacement) : std::string();
}

// ---- the projection ----

namespace {
// The deferred-retirement columns of the person's row; a column an older
// database lacks counts as none.
TPlanPageDeferred StoredDeferred(TDBDataSet& aRow) {
  const auto number = [&aRow](const char* aColumn) {
    TDataSetField* f = aRow.FindField(aColumn);
    return f && !f->IsNull() ? static_cast<int>(f->AsInteger()) : 0;
  };
  const auto date = [&aRow](const char* aColumn) {
    TDataSetField* f = aRow.FindField(aColumn);
    return f && !f->IsNull() ? f->AsDateTime() : TDateTime(0);
  };
  TPlanPageDeferred d;
  d.Election = number("DBDeferredRetire_ID");
  d.Method = number("DBDeferredMethod_ID");
  d.SeparationAge = number("DBSeparationAge");
  d.SeparationMonth = number("DBSeparationMonth");
  d.SeparationDate = date("DBSeparationDate");
  d.DelayAge = number("DBDelayAge");
  d.DelayMonth = number("DBDelayMonth");
  d.DelayDate = date("DBDelayDate");
  d.SeparationStartBenefitStart = number("DBSeparationStartTime_ID");
  return d;
}
}  // namespace

TPlanPageValues TframeFedBasePension::PageValues() const {
  TPlanPageValues v;
  v.CustomPlanNameVisible = Item("liCustomPlanName")->isVisible();
  v.CustomPlanName = FCustomPlanName->text().toStdString();
  v.BreaksChosen = HasBreaksInService();
  if (v.BreaksChosen) v.BISRows = BISRows();
  v.YOSMethod = EffectiveYOSMethod(LayoutInput());
  v.DOE = FDOE->Value();
  v.YOSThroughDate = EditorValue(FYOSThroughDate);
  v.YOSDate = FYOSDate->Value().value_or(0);
  v.AddFunds = EditorValue(FAddFunds);
  v.AddCreditingYOS = EditorValue(FAddCreditingYOS);
  v.AddQualifyingYOS = EditorValue(FAddQualifyingYOS);
  if (Row().Active() && !Row().IsEmpty()) {
    v.FASMethod = static_cast<int>(Row().FieldByName("DBFASMethod").AsInteger());
    v.FASValue = Row().FieldByName("DBFASValue").AsFloat();
    v.Deferred = StoredDeferred(Row());
  }
  v.SpousesDOBVisible = Item("liDBSpousesDOB")->isVisible();
  v.SpousesDOB = FSpousesDOB->Value();
  v.CustomCOLAVisible = Group("lgDBCustomCOLA")->isVisible();
  v.OverrideCOLA = Item("chkDBOverrideCOLA")->isChecked();
  v.COLAMethod = ListValue(FCOLAMethod);
  v.COLAFrequency = ListValue(FCOLAFreq);
  v.COLAMax = EditorValue(FCOLAMax);
  v.COLAPercentOfInflation = EditorValue(FCOLAPercentOfInflation);
  v.COLAFixedRate = EditorValue(FCOLAFixedRate);
  v.DivorceMethod = ListValue(FDivorceMethod);
  v.DivorceDollar = EditorValue(FDivorceDollar);
  v.DivorcePercent = EditorValue(FDivorcePercent);
  v.DivorcePercentYOS = EditorValue(FDivorcePercentYOS);
  v.DCActBalance = EditorValue(FDCBalance);
  v.DCAccumROR = EditorValue(FDCAccumROR);
  v.Federal = FFedGroups->Values();
  if (TDCAccount* dc = Person() ? Person()->DCAct() : nullptr; dc && Group("lgDCEditors")->isVisible())
    v.DC = FDCEditors->DCValues(*dc);
  // The cash balances pay income as stored even before the page was shown.
  if (TDBAccount* db = Person() ? Person()->DBAct() : nullptr; db && !GetIsFederalPlan(PensionPlanID()) &&
                                                                 FDCEditors->HasActiveCashAccounts(*db))
    v.Cash = FDCEditors->CashValues(*db);
  return v;
}

void TframeFedBasePension::AssignCalcValues() {
  if (!PageClass().ClassPageAvailable(RetireCalcs()) || FAssigningCalcValues > 0) return;
  ++FAssigningCalcValues;
  try {
    TRetirePerson* p = Person();
    if (p && p->PlanID() != PensionPlanID()) {
      DoLoadPensionPlan();
      PensionPlanChanged(false);
    }
    // The values follow what shows, so the groups take the plan's rules first
    // (after a load they have not been laid out yet).
    if (p) {
      ApplyLayout(PlanPageLayout(LayoutInput()));
      AssignPlanPageValues(PageValues(), *p);
      if (Group("lgFederal")->isVisible()) FFedGroups->AfterAssign(IsActivePage());
      FDCEditors->RestartProjectedBalances();
    }
    if (TPensionAccount* act = Account();
        act && Group(act->PlanType() == kPlanTypeDC ? "lgDCCustomPrompts" : "lgDBCustomPrompts")->isVisible()) {
      FfrmCustomPrompts->UpdateCustomPrompts(act->Plan());
      // The prompts may show figures of the account: they are shown after
      // the account is calculated again with the new values.
      if (!Loading() && IsActivePage() && RetireCalcs()) {
        RetireCalcs()->Invalidate();
        act->Update();
        FfrmCustomPrompts->AfterCalcUpdateControls();
      }
    }
  } catch (...) {
    --FAssigningCalcValues;
    throw;
  }
  --FAssigningCalcValues;
}

// ---- editors ----

// Sent only when the editor was typed into, so leaving it unchanged does nothing.
void TframeFedBasePension::EditorExited(kui::ValueEdit* aEditor) {
  if (Loading()) return;
  if (aEditor == FSpousesDOB) {
    UpdateControls();
    return;
  }
  if (aEditor == FAddFunds || aEditor == FAddCreditingYOS || aEditor == FAddQualifyingYOS) {
    DoDataChanged(false);
    return;
  }
  if ((aEditor == FDOE || aEditor == FYOSDate || aEditor == FDCDOE) && Group("lgBreaksInSvc")->isVisible())
    UpdateBIS();
  DoDataChanged(false);
  UpdateControls();
}

void TframeFedBasePension::ListChanged(QComboBox* aList) {
  if (Loading()) return;
  if (aList == FYOSMethod) UpdateBIS();
  DoDataChanged(false);
  if (aList == FCOLAMethod) UpdateDBCOLAControls();
  else UpdateControls();
}

void TframeFedBasePension::Activate() {
  TframeBaseAdvPension::Activate();
  UpdateControls();
  UpdateDOERange();
  if (Group("lgDBEditors")->isVisible() && Group("lgBreaksInSvc")->isVisible() && Item("liBISGrid")->isVisible())
    FBISGrid->Repaint();
}

void TframeFedBasePension::Deactivate() {
  TframeBaseAdvPension::Deactivate();
  if (FfrmActAccumGrid) FfrmActAccumGrid->close();
  FDCEditors->CloseAccumGrid();
  if (FContribDataChanged) SaveData();
}

void TframeFedBasePension::AfterShow() { TframeBaseAdvPension::AfterShow(); }

// ---- breaks in service ----

bool TframeFedBasePension::HasBreaksInService() const {
  return Group("lgBreaksInSvc")->isVisible() && Item("lrbBISOnePlan")->isChecked();
}

void TframeFedBasePension::SetBreaksInServiceChoice(int aValue) {
  kui::LayoutItem* item = Item(aValue == 1 ? "lrbBISOnePlan" : "lrbBISNone");
  item->setClickBlocked(true);
  item->setChecked(true);
  item->setClickBlocked(false);
}

void TframeFedBasePension::BISChoiceClicked() {
  if (Loading()) return;
  FBISGrid->Repaint();
  DoDataChanged(false);
  UpdateBIS();
  TDBDataSet& ds = GetCSBISDataset();
  if (HasBreaksInService() && ds.Active() && ds.IsEmpty()) {
    ds.Append();  // the data module posts it with the person's dates
    if (ds.State() != TDataSetState::dsBrowse) ds.Post();
    UpdateBIS();
  }
}

std::vector<TBISRow> TframeFedBasePension::BISRows() const { return FBISGrid->Rows(); }

TDateTime TframeFedBasePension::GetBISFirstStartDate() const {
  if (EffectiveYOSMethod(LayoutInput()) == 1) return FYOSDate->Value().value_or(0) + 1;
  return GetDOE();
}

bool TframeFedBasePension::BISStartCellInError(int aRow) const { return FBISGrid->StartCellInError(aRow); }

void TframeFedBasePension::BISDataEdited() {
  if (Loading()) return;
  FBISDataChanged = true;
  FBISGrid->Repaint();
  async::enqueueInUiThread([this] { DoDataChanged(false); }, this);
  FBISTimer->start();
}

void TframeFedBasePension::BISRowLeft() {
  if (Loading() || !FBISDataChanged) return;
  FBISDataChanged = false;
  async::enqueueInUiThread([this] { DoDataChanged(false); }, this);
  ClearDataErrors();
}

// An inserted row between others gets dates a year from its neighbours.
void TframeFedBasePension::BISRowInserted(int aRow) {
  FBISDataChanged = true;
  TDBDataSet& ds = GetCSBISDataset();
  if (ds.State() != TDataSetState::dsBrowse) ds.Post();
  if (const std::optional<TBISDates> d = BISInsertedRowDates(BISRows(), aRow)) {
    ds.MoveTo(aRow);
    PenData()->SetNewBISDates(d->Start, d->End, ds);
    if (ds.State() != TDataSetState::dsBrowse) ds.Post();
  }
  UpdateBIS();
  BISRowLeft();
}

void TframeFedBasePension::InsertBISRow() { FBISGrid->InsertAtFocusedRow(); }

void TframeFedBasePension::UpdateBIS() {
  kui::LayoutItem* grid = Item("liBISGrid");
  const bool shown = HasBreaksInService();
  grid->setVisible(shown);
  if (shown) FGridRowsShown = FBISGrid->SizeToRows();
}

// ---- the data check ----

bool TframeFedBasePension::DBColumnVisible() const { return Group("lgDBEditors")->isVisible(); }

void TframeFedBasePension::ClearDataErrors() {
  TframeBaseAdvPension::ClearDataErrors();
  if (!FCustomPromptError.empty()) AddDataError(FfrmCustomPrompts, bdtError, FCustomPromptError);
  TRetirePerson* p = Person();
  if (!p) return;
  const int type = GetPlanType();
  if (type == kPlanTypeDB && !FUpdatedDBCtrls) {
    ApplyLayout(PlanPageLayout(LayoutInput()));
    FUpdatedDBCtrls = true;
  }
  TPlanCheckInput in;
  in.PlanType = type;
  in.PlanID = PensionPlanID();
  in.DOB = p->DOB();
  in.Today = Date();
  in.RetireDate = GetRetireDate();
  in.SpousesDOBVisible = Item("liDBSpousesDOB")->isVisible() && DBColumnVisible();
  in.SpousesDOB = FSpousesDOB->Value();
  in.DOEVisible = Item("liDB_DOE")->isVisible();
  in.DOECaption = Item("liDB_DOE")->caption().toStdString();
  in.DOE = FDOE->Value();
  in.FederalVisible = Group("lgFederal")->isVisible();
  in.FERSTransferVisible = in.FederalVisible && Group("lgFERSTransfer")->isVisible();
  in.Transferred = Item("lrbFERSTransfer")->isChecked();
  in.FERSTransferDate = FFedGroups->dbdteFERSTransfer()->Value();
  in.DC_DOEVisible = Item("liDC_DOE")->isVisible();
  in.DC_DOECaption = Item("liDC_DOE")->caption().toStdString();
  in.DC_DOE = FDCDOE->Value();
  in.BreaksChosen = HasBreaksInService();
  in.YOSMethod = EffectiveYOSMethod(LayoutInput());
  in.YOSDate = FYOSDate->Value().value_or(0);
  if (in.BreaksChosen) in.BISRows = BISRows();
  for (const TPlanPageCheck& c : PlanPageChecks(in)) {
    QWidget* control = nullptr;
    switch (c.Target) {
      case TPlanCheckTarget::SpousesDOB: control = FSpousesDOB; break;
      case TPlanCheckTarget::DB_DOE: control = FDOE; break;
      case TPlanCheckTarget::DC_DOE: control = FDCDOE; break;
      case TPlanCheckTarget::FERSTransfer: control = FFedGroups->dbdteFERSTransfer(); break;
      case TPlanCheckTarget::BISGrid: control = FBISGrid->View(); break;
      default: break;
    }
    AddDataError(control, c.Type, c.Text);
  }
}

}  // namespace kivu
