#include "ui/framework/modal_display.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "settings/config.h"
#include "settings/system_setup.h"

namespace kivu::kui {
namespace {

TfrmModalBackground*& Current() {
  static TfrmModalBackground* current = nullptr;
  return current;
}

TSystemSetup* SystemSettings() {
  TConfig* config = GetConfig();
  return config ? config->Get<TSystemSetup>("System") : nullptr;
}

}  // namespace

TfrmModalBackground::TfrmModalBackground(QWidget* aOwner)
    : QWidget(aOwner, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("frmModalBackground");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setFont(QFont("DejaVu Sans"));
  // The look and feel leaves this window as it is.
  setProperty("kivuNoSkin", true);
  SetAlphaBlendValue(kDimOpacity);
}

void TfrmModalBackground::SetAlphaBlendValue(int aValue) {
  FAlpha = std::clamp(aValue, 0, 255);
  setWindowOpacity(FAlpha / 255.0);
}

void TfrmModalBackground::FitToMainWindow() {
  if (QWidget* main = ApplicationMainWindow()) setGeometry(main->frameGeometry());
}

void TfrmModalBackground::showEvent(QShowEvent* aEvent) {
  FitToMainWindow();
  QWidget::showEvent(aEvent);
}

TModalResult ShowModalForm(TKIVUBaseForm* aForm) {
  if (!aForm) return mrNone;
  TSystemSetup* setup = SystemSettings();
  const bool popupMode = setup && setup->SetPopupMode();
  const bool dim = setup && setup->DimBackgroundForModals();

  struct Backdrop {
    TfrmModalBackground* Window = new TfrmModalBackground(ApplicationMainWindow());
    TfrmModalBackground* Outer = Current();
    TKIVUBaseForm* Form;
    QWidget* FormParent;
    Qt::WindowFlags FormFlags;
    bool Reparented = false;
    ~Backdrop() {
      if (Reparented) {
        Form->setParent(FormParent, FormFlags);
      }
      Current() = Outer;
      delete Window;
    }
  } backdrop{.Form = aForm, .FormParent = aForm->parentWidget(), .FormFlags = aForm->windowFlags()};
  Current() = backdrop.Window;
  if (!dim) backdrop.Window->SetAlphaBlendValue(0);
  if (popupMode) {
    aForm->setParent(backdrop.Window, backdrop.FormFlags | Qt::Window);
    backdrop.Reparented = true;
  }
  backdrop.Window->show();
  return aForm->ShowModal();
}

TfrmModalBackground* CurrentModalBackground() { return Current(); }

void EnableControls(bool aEnabled, std::initializer_list<QWidget*> aControls) {
  for (QWidget* control : aControls)
    if (control) control->setEnabled(aEnabled);
}

bool IsShiftDown() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

int GetTaskbarHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  const QRect full = screen->geometry();
  const QRect avail = screen->availableGeometry();
  // Only a horizontal bar counts: the whole width but less than the height.
  if (avail.width() != full.width() || avail.height() >= full.height()) return 0;
  return full.height() - avail.height();
}

}  // namespace kivu::kui
