#include "ui/framework/base_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QShowEvent>
#include <vector>

#include "platform/async/ui_queue.h"
#include "settings/config.h"
#include "settings/system_setup.h"
#include "shared/cmdline.h"
#include "ui/framework/editor_rules.h"

namespace kivu {

namespace {
QPointer<QWidget> gMainWindow;
std::vector<TMonitorDpiChangedStep>& DpiChangedSteps() {
  static std::vector<TMonitorDpiChangedStep> steps;
  return steps;
}
}

void SetApplicationMainWindow(QWidget* aWindow) { gMainWindow = aWindow; }
QWidget* ApplicationMainWindow() { return gMainWindow.data(); }

void AddMonitorDpiChangedStep(TMonitorDpiChangedStep aStep) {
  if (aStep) DpiChangedSteps().push_back(std::move(aStep));
}

TKIVUBaseForm::TKIVUBaseForm(QWidget* aOwner, Qt::WindowFlags aFlags) : QWidget(aOwner, aFlags) {
  // The derived window builds its controls in its own constructor, so the
  // editor rules go on in the queued step, before AfterCreate.
  async::enqueueInUiThread(
      [this] {
        ConfigControls();
        AfterCreate();
      },
      this);
}

TKIVUBaseForm::~TKIVUBaseForm() {
  async::cancelFor(this);
  DisconnectChildSignals();
}

void TKIVUBaseForm::DisconnectChildSignals() {
  for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

TSystemSetup* TKIVUBaseForm::SystemSetup() const {
  TConfig* config = GetConfig();
  return config ? config->Get<TSystemSetup>("System") : nullptr;
}

void TKIVUBaseForm::AfterCreate() { FAfterCreateCalled = true; }
void TKIVUBaseForm::AfterShow() {}
void TKIVUBaseForm::ConfigControls() { ConfigControls(this); }
void TKIVUBaseForm::ConfigControls(QObject* aComponent) { kui::ApplyEditorRules(aComponent); }

double TKIVUBaseForm::PPIScale() {
  if (QWidget* main = ApplicationMainWindow()) {
    const int ppi = main->logicalDpiX();
    if (ppi != FLastPPI && ppi > 0) {
      FLastPPI = ppi;
      FPPIScale = ppi / 96.0;
    }
  }
  return FPPIScale;
}

void TKIVUBaseForm::DoAfterMonitorDpiChanged() {
  for (const TMonitorDpiChangedStep& step : DpiChangedSteps()) step(*this);
}

int TKIVUBaseForm::PPIScaled(int aValue) { return static_cast<int>(PPIScale() * aValue); }

bool TKIVUBaseForm::DebugMode() { return IsDebugMode(); }
void TKIVUBaseForm::SetDebugMode(bool aValue) { kivu::SetDebugMode(aValue); }

void TKIVUBaseForm::DoEditEmployer(int aEmployerFileID) {
  if (OnEditEmployer) OnEditEmployer(this, aEmployerFileID);
}

TModalResult TKIVUBaseForm::ShowModal() {
  const Qt::WindowFlags saved = windowFlags();
  const bool toolWindow = (saved & Qt::WindowType_Mask) == Qt::Tool;
  struct Restore {
    TKIVUBaseForm* Form;
    Qt::WindowFlags Flags;
    bool Changed;
    ~Restore() {
      Form->FModalLoop = nullptr;
      Form->hide();
      if (Changed) Form->setWindowFlags(Flags);
    }
  } restore{this, saved, toolWindow};
  // A tool window is left off the taskbar; while it runs modally it belongs there.
  if (toolWindow) setWindowFlags((saved & ~Qt::WindowType_Mask) | Qt::Dialog);
  FModalResult = mrNone;
  setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  FModalLoop = &loop;
  show();
  if (FModalResult == mrNone) loop.exec();
  return FModalResult;
}

void TKIVUBaseForm::SetModalResult(TModalResult aResult) {
  FModalResult = aResult;
  if (aResult != mrNone && FModalLoop) FModalLoop->quit();
}

bool TKIVUBaseForm::event(QEvent* aEvent) {
  if (aEvent->type() == kui::MessageEvent::Type()) {
    HandleMessage(*static_cast<kui::MessageEvent*>(aEvent));
    return true;
  }
  if (aEvent->type() == QEvent::ScreenChangeInternal && FAfterCreateCalled) {
    const bool handled = QWidget::event(aEvent);
    DoAfterMonitorDpiChanged();
    return handled;
  }
  return QWidget::event(aEvent);
}

void TKIVUBaseForm::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  if (!aEvent->spontaneous()) async::enqueueInUiThread([this] { AfterShow(); }, this);
}

void TKIVUBaseForm::closeEvent(QCloseEvent* aEvent) {
  if (!CloseQuery()) {
    aEvent->ignore();
    return;
  }
  TCloseAction action = FCloseAction;
  DoClose(action);
  if (action == caNone) {
    aEvent->ignore();
    return;
  }
  aEvent->accept();
  if (FModalLoop && FModalResult == mrNone) SetModalResult(mrCancel);
  if (action == caMinimize) {
    aEvent->ignore();
    showMinimized();
  } else if (action == caFree) {
    deleteLater();
  }
}

TKIVUBaseFrame::TKIVUBaseFrame(QWidget* aOwner) : QWidget(aOwner) {
  async::enqueueInUiThread([this] { AfterCreate(); }, this);
}

TKIVUBaseFrame::~TKIVUBaseFrame() { async::cancelFor(this); }

int TKIVUBaseFrame::PPIScaled(int aValue) const { return static_cast<int>(logicalDpiX() / 96.0 * aValue); }

}  // namespace kivu
