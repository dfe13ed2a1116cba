#pragma once
// The bases of every window and frame. Both run the same start-up protocol:
// AfterCreate once, queued to the UI thread after construction (never inside
// the constructor), and for windows AfterShow after every show. They carry
// the scale of the screen's pixel density and apply the editor rules.
#include <QWidget>
#include <functional>

#include "ui/framework/messages.h"

class QEventLoop;

namespace kivu {

class TSystemSetup;

enum TModalResult { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo, mrClose };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

// The program's main window, whose pixel density every window scales by.
void SetApplicationMainWindow(QWidget* aWindow);
QWidget* ApplicationMainWindow();

// A step every window runs, after AfterCreate, when it moves to a screen of
// another density. Layers the framework does not link (the charts) add theirs.
using TMonitorDpiChangedStep = std::function<void(QWidget& aWindow)>;
void AddMonitorDpiChangedStep(TMonitorDpiChangedStep aStep);

class TKIVUBaseForm : public QWidget {
  Q_OBJECT
public:
  explicit TKIVUBaseForm(QWidget* aOwner = nullptr, Qt::WindowFlags aFlags = {});
  ~TKIVUBaseForm() override;
  // Cuts every connection from the window's children to the window. Called
  // as a window is destroyed: a focused editor still says editingFinished
  // while Qt deletes it, and a handler of the half-destroyed window must not
  // answer it.
  void DisconnectChildSignals();

  // Once, after construction, on the UI thread. Overrides call the base first.
  virtual void AfterCreate();
  // After every show, on the UI thread.
  virtual void AfterShow();
  // Applies the editor rules to the window's own editors.
  virtual void ConfigControls();
  // Applies the editor rules to the component's tree.
  static void ConfigControls(QObject* aComponent);
  bool AfterCreateCalled() const { return FAfterCreateCalled; }

  // The main window's pixel density against 96 (1.0 without a main window).
  double PPIScale();
  int PPIScaled(int aValue);

  static bool DebugMode();
  static void SetDebugMode(bool aValue);
  static bool IsCaptionBreakChar(char aChar) { return aChar == '(' || aChar == '\r'; }

  std::function<void(TKIVUBaseForm* aSender, int aEmployerFileID)> OnEditEmployer;
  void DoEditEmployer(int aEmployerFileID);

  // Runs the window modally; a tool window is shown on the taskbar meanwhile.
  virtual TModalResult ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  // Ends a modal run with the result (mrNone keeps it going).
  void SetModalResult(TModalResult aResult);

  TCloseAction CloseActionDefault() const { return FCloseAction; }
  void SetCloseActionDefault(TCloseAction aAction) { FCloseAction = aAction; }
  // False vetoes closing.
  virtual bool CloseQuery() { return true; }
  // May change what closing does (caNone keeps the window open).
  virtual void DoClose(TCloseAction& aAction) { (void)aAction; }

  // The "System" settings object, fetched from the settings root when first
  // asked (null without a root or without that object).
  TSystemSetup* SystemSetup() const;

  // A program message; true when handled (set aMsg.Result for sent messages).
  virtual bool HandleMessage(kui::MessageEvent& aMsg) { (void)aMsg; return false; }

protected:
  bool event(QEvent* aEvent) override;
  void showEvent(QShowEvent* aEvent) override;
  void closeEvent(QCloseEvent* aEvent) override;
  // The window moved to a screen of another density: runs the added steps.
  virtual void DoAfterMonitorDpiChanged();

private:
  bool FAfterCreateCalled = false;
  int FLastPPI = 96;
  double FPPIScale = 1.0;
  TModalResult FModalResult = mrNone;
  TCloseAction FCloseAction = caHide;
  QEventLoop* FModalLoop = nullptr;
};

class TKIVUBaseFrame : public QWidget {
  Q_OBJECT
public:
  explicit TKIVUBaseFrame(QWidget* aOwner = nullptr);
  ~TKIVUBaseFrame() override;
  // Once, after construction, on the UI thread. Base: nothing.
  virtual void AfterCreate() {}
  // The value times the frame's own density scale, truncated.
  int PPIScaled(int aValue) const;
};

}  // namespace kivu
