#include "calculators/asset_allocation/asset_alloc_window.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "calculators/asset_allocation/asset_alloc_print_config.h"
#include "calculators/asset_allocation/asset_alloc_select.h"
#include "calculators/asset_allocation/print/aa_print_data.h"
#include "calculators/asset_allocation/portfolio_options.h"
#include "calculators/asset_allocation/store/aa_client_data.h"
#include "calculators/asset_allocation/store/asset_allocate_dm.h"
#include "datamodules/master_dm.h"
#include "calculators/asset_allocation/aa_questionnaire_frame.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"
#include "reports/engine/report_graphics.h"
#include "reports/records/report_catalogue.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/modal_display.h"

namespace kivu {

namespace {

// The loading depth for a scope: edits made while filling are no changes.
class TLoading {
public:
  explicit TLoading(int& aDepth) : FDepth(aDepth) { ++FDepth; }
  ~TLoading() { --FDepth; }
  TLoading(const TLoading&) = delete;
  TLoading& operator=(const TLoading&) = delete;

private:
  int& FDepth;
};

// The questionnaire list, empty when the database gives none.
TQuestionnaireNames QuestionnaireList() {
  TQuestionnaireNames names;
  try {
    GetAssetAllocateDM().GetQuestionnaireList(names);
  } catch (const std::exception& e) {
    if (IsLoggingOn()) DebugMessage("AssetAlloc", 0x000000FF, std::string("Questionnaire list: ") + e.what());
    names.Clear();
  }
  return names;
}

// The questionnaire of that ID; none when the database cannot give it (the
// database not opened included), so the window says no questionnaire is
// available rather than failing.
std::shared_ptr<TAAQuestionnaire> FetchQuestionnaire(int aID) {
  try {
    return GetAssetAllocateDM().GetQuestionnaire(aID);
  } catch (const std::exception& e) {
    if (IsLoggingOn()) DebugMessage("AssetAlloc", 0x000000FF, std::string("Questionnaire: ") + e.what());
    return nullptr;
  }
}

}  // namespace

const TCalculateFormClass& TfrmChildAssetAllocate::Class() {
  static const TCalculateFormClassOf<TfrmChildAssetAllocate> cls("TfrmChildAssetAllocate");
  return cls;
}

TfrmChildAssetAllocate::TfrmChildAssetAllocate(QWidget* aOwner)
    : TCalculateForm(Class(), aOwner),
      FPages(new QStackedWidget(this)),
      FframeQuestions(new TframeAAQuestionnaire(FPages)),
      FfrmPortfolio(new TfrmPortfolioOptions(FPages)),
      FQuestionnaireButton(new QToolButton(this)),
      FQuestionnaireMenu(new QMenu(this)),
      FStatus(new QLabel(QStringLiteral("N/A"), this)),
      FPrior(new QPushButton(QStringLiteral("P&rior"), this)),
      FNext(new QPushButton(QStringLiteral("&Next"), this)) {
  setProperty("helpContext", kHelpContext);
  setWindowTitle(QStringLiteral("Asset Allocation"));
  FdmAssetAllocPrint = std::make_unique<TdmAssetAllocPrint>();
  FPrintConfig = new TAssetAllocPrintConfig(this);
  if (MasterDMCreated()) FdmAAClientData = std::make_unique<TdmAAClientData>(GetMasterDM().DBAccess());
  if (TAssetAllocConfig* config = GetAssetAllocConfig()) FQMethod = config->QuestionnaireMethod();
  FframeQuestions->SetAllQuestions(FQMethod == aaqmAllQuestions);
  FframeQuestions->OnStatusChanged = [this] {
    if (FLoading == 0) FDataChanged = true;
    UpdateStatus();
  };
  FframeQuestions->OnNextPage = [this] { NextPage(); };
  FframeQuestions->OnPriorPage = [this] { PriorPage(); };
  FframeQuestions->grdQandA()->installEventFilter(this);
  FPages->addWidget(FframeQuestions);
  FPages->addWidget(FfrmPortfolio);

  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  if (layout->count() > 1)
    if (QLayoutItem* stretch = layout->takeAt(layout->count() - 1)) delete stretch;
  layout->addWidget(FPages, 1);
  auto* footer = new QWidget(this);
  footer->setObjectName(QStringLiteral("pnlFooter"));
  auto* row = new QHBoxLayout(footer);
  row->addWidget(new QLabel(QStringLiteral("Questionnaire"), footer));
  FQuestionnaireButton->setPopupMode(QToolButton::InstantPopup);
  FQuestionnaireButton->setMenu(FQuestionnaireMenu);
  FQuestionnaireButton->setText(QStringLiteral("N/A"));
  row->addWidget(FQuestionnaireButton);
  row->addStretch(1);
  FStatus->setFrameShape(QFrame::Panel);
  FStatus->setFrameShadow(QFrame::Sunken);
  FStatus->setMinimumWidth(160);
  row->addWidget(FStatus);
  row->addWidget(FPrior);
  row->addWidget(FNext);
  layout->addWidget(footer);
  connect(FPrior, &QPushButton::clicked, this, [this] { PriorPage(); });
  connect(FNext, &QPushButton::clicked, this, [this] { NextPage(); });
  BuildQuestionnaireMenu();
  FPageNu = 1;
}

TfrmChildAssetAllocate::~TfrmChildAssetAllocate() = default;

void TfrmChildAssetAllocate::BuildQuestionnaireMenu() {
  FQuestionnaireMenu->clear();
  const TQuestionnaireNames names = QuestionnaireList();
  if (names.IsEmpty() || (names.Count() == 1 && names[0]->FID == 0)) return;
  auto* group = new QActionGroup(FQuestionnaireMenu);
  for (const TQuestionnaireName* name : names) {
    QAction* item = FQuestionnaireMenu->addAction(QString::fromStdString(name->FName));
    item->setCheckable(true);
    item->setData(name->FID);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, id = name->FID] {
      if (id == FQuestionnaireID) return;
      if (FLoading == 0) FDataChanged = true;
      FframeQuestions->SaveClient(FClientOptionsStrL, false);
      FQuestionnaireID = id;
      TLoading loading(FLoading);
      LoadQuestionnaire();
    });
  }
}

int TfrmChildAssetAllocate::SelectQuestionnaire() {
  const TQuestionnaireNames names = QuestionnaireList();
  if (names.IsEmpty()) return -1;
  if (names.Count() == 1) return names[0]->FID;
  int defaultID = -1;
  try {
    defaultID = GetAssetAllocateDM().DefaultQuestionnaire();
  } catch (const std::exception&) {
  }
  TfrmAssetAllocSelect chooser(this, names, defaultID);
  if (kui::ShowModalForm(&chooser) == mrOk) return chooser.QuestionnaireID();
  FCancelled = true;
  return -1;
}

int TfrmChildAssetAllocate::FirstPage() const {
  return FQuestionnaire && FQuestionnaire->FReportData.HasHeader() &&
                 FQuestionnaire->FReportData.FHeaderDisplayOption == aahdoSeparatePage
             ? 0
             : 1;
}

int TfrmChildAssetAllocate::PortfolioPageNu() const {
  return FQMethod == aaqmAllQuestions ? 2 : FframeQuestions->QuestionCount() + 1;
}

bool TfrmChildAssetAllocate::PortfolioPage() const { return FPageNu >= PortfolioPageNu(); }

void TfrmChildAssetAllocate::LoadQuestionnaire() {
  FQuestionnaire = FQuestionnaireID >= 0 ? FetchQuestionnaire(FQuestionnaireID) : nullptr;
  if (!FQuestionnaire) {
    const int chosen = SelectQuestionnaire();
    if (chosen >= 0) {
      FQuestionnaireID = chosen;
      FQuestionnaire = FetchQuestionnaire(chosen);
    }
  }
  // A questionnaire loaded only in part (for the projection) is read again
  // in full.
  if (FQuestionnaire && !FQuestionnaire->FullyLoaded()) {
    GetAssetAllocateDM().ClearQuestionnaire(FQuestionnaire->FID);
    FQuestionnaire = FetchQuestionnaire(FQuestionnaireID);
  }
  if (FQuestionnaire) {
    FQuestionnaireID = FQuestionnaire->FID;
    FPageNu = FirstPage();
    FframeQuestions->LoadQuestionnaire(FQuestionnaire, FPageNu);
    FframeQuestions->LoadClient(FClientOptionsStrL);
    UpdatePage();
  } else {
    FQuestionnaireID = -1;
  }
  for (QAction* item : FQuestionnaireMenu->actions()) item->setChecked(item->data().toInt() == FQuestionnaireID);
}

void TfrmChildAssetAllocate::LoadClient(bool& aContinue) {
  aContinue = true;
  TLoading loading(FLoading);
  if (FdmAAClientData && MasterDMCreated())
    FdmAAClientData->LoadClient(GetMasterDM().ClientID(), FQuestionnaireID, FClientOptionsStrL);
  LoadQuestionnaire();
  FDataChanged = false;
  if (FQuestionnaire) {
    if (FQuestionnaire->FQuestions.IsEmpty()) {
      kui::Dialogs::current().message(QStringLiteral("No questionnaire found for asset allocation model. Select in "
                                                     "System/Setup/Calculators. Calculator closing."),
                                      {}, kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
      aContinue = false;
      return;
    }
    UpdatePage();
    return;
  }
  if (!FCancelled) {
    kui::Dialogs::current().message(
        QStringLiteral("No asset allocation questionnaires are available. Calculator cannot be loaded."),
        QStringLiteral("Unable to Start Asset Allocation Calculator"), kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    FCancelled = true;
  }
  aContinue = false;
}

void TfrmChildAssetAllocate::CancelDataChanges() {
  bool proceed = true;
  LoadClient(proceed);
}

void TfrmChildAssetAllocate::BeforeSave() {
  TCalculateForm::BeforeSave();
  FframeQuestions->SaveClient(FClientOptionsStrL, true);
}

void TfrmChildAssetAllocate::SaveClient() {
  TCalculateForm::SaveClient();
  if (FCancelled || !FdmAAClientData || !MasterDMCreated()) return;
  FframeQuestions->SaveClient(FClientOptionsStrL, true);
  FdmAAClientData->SaveClient(GetMasterDM().ClientID(), FQuestionnaireID, FClientOptionsStrL);
  FDataChanged = false;
}

void TfrmChildAssetAllocate::UpdatePage() {
  const QString name = FQuestionnaire ? QString::fromStdString(FQuestionnaire->FName) : QStringLiteral("N/A");
  FQuestionnaireButton->setText(name);
  FQuestionnaireButton->setMinimumWidth(std::max(100, FQuestionnaireButton->fontMetrics().horizontalAdvance(name) + 48));
  const bool questions = FPageNu < PortfolioPageNu();
  FPages->setCurrentWidget(questions ? static_cast<QWidget*>(FframeQuestions) : FfrmPortfolio);
  if (!questions) {
    double score1 = 0, score2 = 0;
    FframeQuestions->GetQuestionnaireScoring(score1, score2);
    FfrmPortfolio->UpdateValues(FQuestionnaire, score1, score2);
  } else if (FQMethod == aaqmSingleQuestion || FPageNu == 0) {
    FframeQuestions->LoadQuestionnaire(FQuestionnaire, FPageNu);
  } else {
    FframeQuestions->LoadQuestionnaire(FQuestionnaire, 1);
  }
  UpdateStatus();
}

void TfrmChildAssetAllocate::UpdateStatus() {
  const int count = FframeQuestions->QuestionCount();
  if (FQMethod == aaqmAllQuestions)
    FStatus->setText(QString::fromStdString(
        Format("%d of %d Questions Answered", {FframeQuestions->QuestionsAnswered(), count})));
  else if (FPageNu == 0)
    FStatus->setText(QStringLiteral("Preamble"));
  else if (FPageNu > count)
    FStatus->setText(QStringLiteral("Portfolio"));
  else
    FStatus->setText(QString::fromStdString(Format("Question %d of %d", {FPageNu, count})));
  FPrior->setEnabled(FPageNu > FirstPage());
  if (FQMethod == aaqmAllQuestions)
    FNext->setEnabled(FPageNu == 1 && FframeQuestions->QuestionnaireCompleted());
  else
    FNext->setEnabled(FPageNu <= count && FframeQuestions->QuestionnaireCompleted());
  if (FframeQuestions->GridVisible() && FNext->isEnabled() && isVisible()) FNext->setFocus();
}

void TfrmChildAssetAllocate::NextPage() {
  if (!FNext->isEnabled()) return;
  ++FPageNu;
  UpdatePage();
}

void TfrmChildAssetAllocate::PriorPage() {
  if (!FPrior->isEnabled()) return;
  --FPageNu;
  UpdatePage();
}

void TfrmChildAssetAllocate::GetReportInfo(TKIVUCalculatorReports& aReports) {
  aReports.Add(this, ReportType(), "Asset Allocation");
}

bool TfrmChildAssetAllocate::PrintAvailable() const { return FQuestionnaire != nullptr && !FCancelled; }

void TfrmChildAssetAllocate::BeforePrint(QObject* aSender, TPrintSetStatus aSetStatus,
                                         TPrintGetCancel aGetPrintCancelled, TKIVUReportInfoProc aGetReportInfo) {
  TCalculateForm::BeforePrint(aSender, aSetStatus, aGetPrintCancelled, aGetReportInfo);
  if (aSetStatus) aSetStatus("Updating Asset Allocation Data");
  double score1 = 0, score2 = 0;
  FframeQuestions->GetQuestionnaireScoring(score1, score2);
  TdmAssetAllocPrint& data = *FdmAssetAllocPrint;
  data.SetQuestionnaire(FQuestionnaire);
  data.SetPrintMode(FPrintConfig->PrintMode(), FfrmPortfolio->SelectedPortfolioID(), FfrmPortfolio->SelectedFamilyID(),
                    score1, score2);
  std::vector<std::string> answers;
  FframeQuestions->SaveClient(answers, false);
  data.SetAnswers(std::move(answers));
  const TAssetAllocConfig* config = GetAssetAllocConfig();
  data.SetShowAnswerScore(config && config->ShowAnswersScore());
  data.SetSliceColors(TfrmPortfolioOptions::SliceColors());
  data.PreparePrint(PortfolioPage());
}

void TfrmChildAssetAllocate::AfterPrint(QObject* aSender) {
  TCalculateForm::AfterPrint(aSender);
  if (PortfolioPage()) FfrmPortfolio->RedrawChart();
}

void TfrmChildAssetAllocate::ConfigPrintOptions(QWidget* aGroup) {
  TCalculateForm::ConfigPrintOptions(aGroup);
  FPrintConfig->PrepareLayout(aGroup);
}

void TfrmChildAssetAllocate::AddReportPipelines(report::PipelineSet& aPipelines) {
  for (report::Pipeline* pipeline : FdmAssetAllocPrint->Pipelines()) aPipelines.Add(*pipeline);
}

void TfrmChildAssetAllocate::GetReportGraphics(TKIVUReportGraphics& aRGL) {
  if (!PortfolioPage() || !FQuestionnaire) return;
  const int id = FQuestionnaire->FPortfolioMethod == aapmtFamilyFunds ? FdmAssetAllocPrint->AcitveFamilyFundID()
                                                                      : FdmAssetAllocPrint->ActivePortfolioID();
  if (id < 0) return;
  for (int i = 0; i < aRGL.Count(); ++i)
    if (SameText(aRGL.Items(i).Name(), "imgLiveChart")) FfrmPortfolio->GetGraphics(id, aRGL.Items(i));
}

TKIVUReportEnabled TfrmChildAssetAllocate::GetEnableReport(const std::string& aReportType, const std::string&,
                                                           std::string&, std::vector<std::string>& aProperties) {
  if (!SameText(aReportType, ReportType())) return treUnassigned;
  if (PortfolioPage()) return treTrue;
  for (const std::string& property : aProperties)
    if (SameText(property, "questions")) return treTrue;
  return treFalse;
}

bool TfrmChildAssetAllocate::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress && aWatched == FframeQuestions->grdQandA()) {
    const auto* key = static_cast<QKeyEvent*>(aEvent);
    if (!key->text().isEmpty() && FframeQuestions->ProcessKeyStroke(key->text().at(0).unicode())) return true;
  }
  return TCalculateForm::eventFilter(aWatched, aEvent);
}

void TfrmChildAssetAllocate::keyPressEvent(QKeyEvent* aEvent) {
  if (!FframeQuestions->isHidden() && !aEvent->text().isEmpty() &&
      FframeQuestions->ProcessKeyStroke(aEvent->text().at(0).unicode()))
    return;
  TCalculateForm::keyPressEvent(aEvent);
}

}  // namespace kivu
