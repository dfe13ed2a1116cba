// The main window's calculator windows: opening one by message 1031 with the
// rules that close others first, the events a calculator talks back with,
// the save and close rules, and the merge of a calculator's own ribbon.
#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QToolButton>

#include "datamodules/master_dm.h"
#include "platform/async/process.h"
#include "platform/async/ui_queue.h"
#include "shared/diag_logger.h"

#include "shell/main/master_backstage.h"
#include "shell/main/master_form.h"
#include "shell/main/master_trace.h"
#include "shell/print/print_pages.h"
#include "ui/framework/import_windows.h"
#include "settings/config.h"
#include "settings/system_setup.h"
#include "shell/main/ribbon_state.h"
#include "ui/framework/backstage.h"
#include "ui/framework/calculate_form.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/mdi_host.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/messages.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/ribbon.h"

namespace kivu {

namespace {

const TCalculateFormClass* ClassOf(QWidget* aChild) {
  auto* form = qobject_cast<TCalculateForm*>(aChild);
  return form ? &form->Class() : nullptr;
}

bool SameClassName(const std::string& a, const std::string& b) {
  return QString::compare(Q(a), Q(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

void TfrmMaster::OpenProgram(const TCalculateFormClass* aClass) {
  if (FOpeningProgram || !aClass) return;
  EnableAllPrograms(false);
  kui::PostMessage(this, UM_OPENPROGRAM, reinterpret_cast<kui::MsgParam>(aClass), 0);
}

bool TfrmMaster::event(QEvent* aEvent) {
  if (aEvent->type() == kui::MessageEvent::Type()) {
    auto& msg = static_cast<kui::MessageEvent&>(*aEvent);
    switch (msg.Msg) {
      case UM_OPENPROGRAM:
        // A long run's window must stay until the run ends.
        if (LongRunInProgress()) {
          EnableAllPrograms(true);
          return true;
        }
        UMOpenProgram(reinterpret_cast<const TCalculateFormClass*>(msg.WParam));
        return true;
      case UM_LOGPROGRAMEVENT:
        try {
          GetMasterDM().LogProgramEvent(0, static_cast<int>(msg.WParam), static_cast<int>(msg.LParam), {});
        } catch (const std::exception& e) {
          Trace(std::string("LogProgramEvent: ") + e.what());
        }
        return true;
      default:
        break;
    }
  }
  return kui::MainFrame::event(aEvent);
}

void TfrmMaster::SaveAndFree(TCalculateForm& aForm) {
  // A window freed by these rules keeps its changes: its own data is saved
  // first, whether or not it is the active one.
  if (aForm.DataChanged()) {
    aForm.BeforeSave();
    aForm.SaveClient();
    aForm.AfterSave();
    aForm.ClearDataChangeFlag();
  }
  delete &aForm;
}

void TfrmMaster::UMOpenProgram(const TCalculateFormClass* aClass) {
  Trace("UMOpenProgram");
  if (!aClass) return;
  if (BackstageView().IsShown()) BackstageView().CloseView();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FOpeningProgram = true;
  setUpdatesEnabled(false);
  struct TFinal {
    TfrmMaster* Self;
    ~TFinal() {
      Self->setUpdatesEnabled(true);
      QApplication::restoreOverrideCursor();
      Self->EnableAllPrograms(true);
      Self->FOpeningProgram = false;
    }
  } final{this};

  for (QWidget* child : Mdi().Children())
    if (SameClassName(child->metaObject()->className(), aClass->ClassName()) ||
        (ClassOf(child) && SameClassName(ClassOf(child)->ClassName(), aClass->ClassName()))) {
      if (child != ActiveCalculator()) Mdi().Activate(child);
      return;
    }

  const bool grouped = aClass->ClassGroupID() > 0;
  const QList<QWidget*> children = Mdi().Children();
  std::vector<TCalculateForm*> closing;
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const TCalculateFormClass* cls = ClassOf(*it);
    if (!cls) continue;
    if (cls->ClassExclusive() || (grouped && cls->ClassGroupID() == aClass->ClassGroupID()))
      closing.push_back(static_cast<TCalculateForm*>(*it));
  }
  // An exclusive program closes every other window: each changed one is asked first.
  if (!AskChangedCalculators(aClass->ClassExclusive() ? GetCalculatorWindows(false) : closing)) return;
  for (TCalculateForm* form : closing) SaveAndFree(*form);

  EnableAllPrograms(false);
  if (aClass->ClassExclusive() && Mdi().ChildCount() > 0) {
    SaveData(false);
    CloseChildren();
  }

  std::unique_ptr<TCalculateForm> created;
  try {
    created = aClass->Create(this);
    if (!created) throw std::runtime_error("the class makes no window");
  } catch (const std::exception& e) {
    HideSplash();
    kui::ShowMessage(std::string("Exception occurred in creation: ") + e.what());
    return;
  }
  Trace("Program created");
  TCalculateForm* form = created.get();
  WireCalculator(*form);
  const QAction* minimizeHeader = findChild<QAction*>("actMinimizeHeader");
  form->SetMinimizedHeader(minimizeHeader && minimizeHeader->isChecked());

  bool proceed = true;
  form->LoadClient(proceed);
  if (!proceed) {
    // A calculator that declines closes itself; it never joins the MDI area.
    created.release()->deleteLater();
    return;
  }
  Mdi().AddChild(created.release());
  form->setWindowState(Qt::WindowMaximized);
  UpdateCloseActions(Mdi().ChildCount());
  const int clientID = aClass->ClassUsesClientID() ? static_cast<int>(GetMasterDM().ClientID()) : 0;
  kui::PostMessage(this, UM_LOGPROGRAMEVENT, static_cast<kui::MsgParam>(aClass->ClassCalcType() & 0x7F), clientID);
}

void TfrmMaster::WireCalculator(TCalculateForm& aForm) {
  aForm.OnEmployerFileChanged = [this](TCalculateForm*, int aFileID) { EmployerFileChanged(aFileID); };
  aForm.OnNotifySetupChanged = [this](TCalculateForm*, const TSetupChangedDataSet& aSet) { SetupChanged(aSet); };
  // Print requests reach the backstage's print page through its message.
  const auto printRequest = [this](auto* aSender) {
    kui::PostMessage(this, UM_REQUESTPRINT, reinterpret_cast<kui::MsgParam>(aSender), 0);
  };
  aForm.OnPrint = printRequest;
  aForm.OnRequestPrintDlg = printRequest;
  // A calculator's cancel stops the report centre's run under way.
  aForm.OnCancelPrint = [this](TfrmKIVUPrintable*) {
    if (IReportCentre* centre = Backstage().ReportCentre()) centre->CancelPrint();
  };
  // Renaming runs after the calculator's event, which must not see its
  // window closed under it.
  aForm.OnRenameClient = [this](TCalculateForm*) { async::enqueueInUiThread([this] { NewEditClient(true); }, this); };
  aForm.OnEditEmployer = [this](TKIVUBaseForm*, int aEmployerFileID) { EditEmployerFile(aEmployerFileID); };
  aForm.OnEditSetup = [this](TCalculateForm*, const std::string& aSetupName, const std::string& aDetails) {
    EditSetup(aSetupName, aDetails);
  };
  aForm.OnEditCustomRetirePlan = [this](TCalculateForm*, int aPlanID) { EditCustomRetirePlan(aPlanID); };
  aForm.installEventFilter(this);
  const TCalculateFormClass* cls = &aForm.Class();
  connect(&aForm, &QObject::destroyed, this, [this, cls](QObject* aGone) {
    // A widget tells of its end before its guards clear: the merge goes now.
    if (aGone == FMergedChild.data()) {
      FMergedChild = nullptr;
      UnmergeChildRibbon();
    }
    ProgramDestroyed(*cls);
  });
}

bool TfrmMaster::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::Close)
    if (auto* form = qobject_cast<TCalculateForm*>(aWatched); form && !CalculatorCloseQuery(*form)) {
      aEvent->ignore();
      return true;
    }
  return kui::MainFrame::eventFilter(aWatched, aEvent);
}

bool TfrmMaster::CalculatorCloseQuery(TCalculateForm& aForm) {
  // A long run works on what closing a calculator would free.
  if (LongRunInProgress()) return false;
  if (aForm.IgnoreDataChanges()) return true;
  if (Mdi().ActiveChild() != &aForm) Mdi().Activate(&aForm);
  return CheckForChangesToSave(true) != mrCancel;
}

void TfrmMaster::ProgramDestroyed(const TCalculateFormClass& aClass) {
  if (FDestroying || async::ApplicationTerminating()) return;
  // The freed window is no calculator any more, though its sub-window may
  // still list it until it goes.
  int remaining = 0;
  for (QWidget* child : Mdi().Children())
    if (qobject_cast<TCalculateForm*>(child)) ++remaining;
  UpdateCloseActions(remaining);
  if (aClass.ClassRefreshDataAfterClose()) {
    try {
      GetMasterDM().RefreshData();
    } catch (const std::exception& e) {
      Trace(std::string("RefreshData: ") + e.what());
    }
  }
}

void TfrmMaster::UpdateCloseActions(int aRemainingChildren) {
  for (const char* name : {"actCloseCurrent", "actCloseAll"})
    if (QAction* action = findChild<QAction*>(name)) action->setEnabled(aRemainingChildren > 0);
}

TCalculateForm* TfrmMaster::ActiveCalculator() const {
  auto& mdi = const_cast<TfrmMaster*>(this)->Mdi();
  if (mdi.ChildCount() == 0) return nullptr;
  return qobject_cast<TCalculateForm*>(mdi.ActiveChild());
}

std::vector<TCalculateForm*> TfrmMaster::GetCalculatorWindows(bool aOnlyActive) const {
  std::vector<TCalculateForm*> list;
  if (aOnlyActive) {
    if (TCalculateForm* active = ActiveCalculator()) list.push_back(active);
    return list;
  }
  for (QWidget* child : const_cast<TfrmMaster*>(this)->Mdi().Children())
    if (auto* form = qobject_cast<TCalculateForm*>(child)) list.push_back(form);
  return list;
}

bool TfrmMaster::HasDataChanged(bool aOnlyActive) const {
  for (TCalculateForm* form : GetCalculatorWindows(aOnlyActive))
    if (form->DataChanged()) return true;
  return GetMasterDM().EditingData();
}

TModalResult TfrmMaster::CheckForChangesToSave(bool aOnlyActive) {
  Trace("CheckForChangesToSave");
  if (FClosing || !HasDataChanged(aOnlyActive)) return mrOk;
  if (FUnattendedClose) {
    // No one could answer: the changes are kept, as Yes would keep them.
    try {
      if (!aOnlyActive) SaveClientData(false);
      else if (ActiveCalculator()) SaveClientData(true);
    } catch (const std::exception& e) {
      // The session ends whatever happens here: the close goes on, and the
      // next start says what was not saved.
      NoteUnattendedCloseProblem(std::string("The changed client data could not be saved: ") + e.what());
    }
    return mrYes;
  }
  const TModalResult answer =
      kui::Dialogs::current().message("Data has changed. Do you wish to save the changes?", "Confirm",
                                      kui::MsgIcon::Question, kui::mbYes | kui::mbNo | kui::mbCancel, kui::mbYes);
  if (answer == mrYes) {
    if (!aOnlyActive) SaveClientData(false);
    else if (ActiveCalculator()) SaveClientData(true);
  } else if (answer == mrNo) {
    const std::vector<TCalculateForm*> asked = GetCalculatorWindows(aOnlyActive);
    for (TCalculateForm* form : asked)
      if (!aOnlyActive ? form->DataChanged() : true) form->CancelDataChanges();
    // The calculators write the client's shared rows as the adviser types:
    // No drops those edits too, or the next save would write them. A window
    // that was not asked keeps its changes, and with them the shared edits.
    const std::vector<TCalculateForm*> all = GetCalculatorWindows(false);
    const bool othersChanged = std::any_of(all.begin(), all.end(), [&](TCalculateForm* aForm) {
      return aForm->DataChanged() && std::find(asked.begin(), asked.end(), aForm) == asked.end();
    });
    if (!othersChanged && MasterDMCreated()) GetMasterDM().CancelEdits();
  }
  return answer;
}

bool TfrmMaster::AskChangedCalculators(const std::vector<TCalculateForm*>& aForms) {
  if (FClosing) return true;
  bool saved = false, dropped = false;
  for (TCalculateForm* form : aForms) {
    if (!form->DataChanged() || form->IgnoreDataChanges()) continue;
    if (FUnattendedClose) {
      if (Mdi().ActiveChild() != form) Mdi().Activate(form);
      SaveClientData(true);
      continue;
    }
    if (Mdi().ActiveChild() != form) Mdi().Activate(form);
    // The usual question, over the window it is about.
    const TModalResult answer = kui::Dialogs::current().message(
        "Data has changed. Do you wish to save the changes?", "Confirm", kui::MsgIcon::Question, kui::mbYes | kui::mbNo | kui::mbCancel, kui::mbYes);
    if (answer == mrCancel) return false;
    if (answer == mrYes) {
      SaveClientData(true);
      saved = true;
    } else {
      form->CancelDataChanges();
      dropped = true;
    }
  }
  // The calculators write the client's shared rows as the adviser types:
  // those edits go with the answer, not with whatever saves next.
  if (saved) GetMasterDM().PostClientSpouseDS();
  else if (dropped) GetMasterDM().CancelEdits();
  return true;
}

void TfrmMaster::SaveClientData(bool aOnlyActive) {
  Trace("SaveClientData");
  const std::vector<TCalculateForm*> forms = GetCalculatorWindows(aOnlyActive);
  for (TCalculateForm* form : forms) form->BeforeSave();
  for (TCalculateForm* form : forms) form->SaveClient();
  for (TCalculateForm* form : forms) form->AfterSave();
  if (!aOnlyActive) {
    GetMasterDM().SaveData();
    GetMasterDM().PostClientSpouseDS();
  }
  for (TCalculateForm* form : forms) form->ClearDataChangeFlag();
}

void TfrmMaster::SaveData(bool aShowMessage) {
  SaveClientData(false);
  if (aShowMessage) kui::Dialogs::current().information("Client data saved.");
}

void TfrmMaster::EmployerFileChanged(int aEmployerFileID) {
  const std::vector<TCalculateForm*> forms = GetCalculatorWindows(false);
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) (*it)->EmployerFileChanged(aEmployerFileID);
}

void TfrmMaster::SetupChanged(const TSetupChangedDataSet& aChanged) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestore {
    ~TRestore() { QApplication::restoreOverrideCursor(); }
  } restore;
  if (aChanged.Contains(scdToolbarConfig) || aChanged.Contains(scdProgramList)) {
    // The toolbar stores its items by component name: the rebuilt buttons
    // come back with the same names.
    // A shown toolbar is saved before and restored after the rebuild; a
    // hidden one keeps its items in memory.
    const QList<kui::QuickAccessToolbar::Entry> items = RibbonBar().Qat().Entries();
    TConfig* config = GetConfig();
    const TSystemSetup* system = config ? config->Get<TSystemSetup>("System") : nullptr;
    const bool shown = system && system->ShowQuickAccessToolbar();
    if (config) SaveShownQuickAccessToolbar(config->INIFile(), RibbonBar(), shown);
    CreateProgramList(true);
    if (!config || !RestoreShownQuickAccessToolbar(config->INIFile(), RibbonBar(), shown)) RibbonBar().Qat().Load(items);
  }
  if (aChanged.Contains(scdPensionPlanList)) GetMasterDM().UpdatePensionPlanList();
  for (TCalculateForm* form : GetCalculatorWindows(false)) form->SetupDataChanged(aChanged);
}

void TfrmMaster::PensionPlanListChanged() {
  for (TCalculateForm* form : GetCalculatorWindows(false)) form->PensionPlanListChanged();
}

void TfrmMaster::MergeChildRibbon(QWidget* aChild) {
  if (aChild == FMergedChild) return;
  UnmergeChildRibbon();
  if (!aChild) return;
  auto* own = aChild->findChild<kui::Ribbon*>();
  if (!own) return;
  QColor color;
  QString caption;
  if (auto* form = qobject_cast<TCalculateForm*>(aChild)) {
    color = form->ContextColor();
    caption = Q(form->Class().ClassGetShortName());
  }
  kui::RibbonContext* context = RibbonBar().AddContext(caption, color);
  FMergedRibbonItems.push_back(context);
  for (kui::RibbonTab* childTab : own->VisibleTabs()) {
    if (childTab->isHidden() && childTab->parentWidget() == nullptr) continue;
    std::vector<kui::RibbonGroup*> groups;
    for (kui::RibbonGroup* group : childTab->Groups())
      if (!group->isHidden()) groups.push_back(group);
    if (groups.empty()) continue;
    kui::RibbonTab* tab =
        RibbonBar().AddTab("merged" + childTab->objectName(), childTab->Caption(), childTab->KeyTip(), context);
    for (kui::RibbonGroup* group : groups) {
      kui::RibbonGroup* merged = tab->AddGroup("merged" + group->objectName(), group->Caption());
      for (QToolButton* button : group->findChildren<QToolButton*>())
        if (QAction* action = button->defaultAction())
          merged->AddButton(action, "merged" + button->objectName(),
                            button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon ? kui::ButtonSize::Large
                                                                                     : kui::ButtonSize::Small);
    }
    FMergedRibbonItems.push_back(tab);
  }
  RibbonBar().MergeContext(context, true);
  own->hide();
  FMergedChild = aChild;
}

void TfrmMaster::UnmergeChildRibbon() {
  if (FMergedRibbonItems.empty()) {
    FMergedChild = nullptr;
    return;
  }
  kui::RibbonTab* active = RibbonBar().ActiveTab();
  const bool mergedActive =
      std::find(FMergedRibbonItems.begin(), FMergedRibbonItems.end(), static_cast<QObject*>(active)) !=
      FMergedRibbonItems.end();
  auto* context = static_cast<kui::RibbonContext*>(FMergedRibbonItems.front());
  if (!FMergedChild.isNull())
    if (auto* own = FMergedChild->findChild<kui::Ribbon*>()) own->show();
  RibbonBar().RemoveContext(context);
  FMergedRibbonItems.clear();
  FMergedChild = nullptr;
  if (mergedActive && FHomeTab) RibbonBar().SetActiveTab(FHomeTab);
}

}  // namespace kivu
