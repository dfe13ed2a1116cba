// The main window's status bar: the hint panel that takes what the others
// leave, two plain panels, the keyboard panel and the date and time panel,
// the 500 ms timer, and the options that show the bar, the date and the time.
#include <QAction>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>

#include "settings/config.h"
#include "settings/system_setup.h"
#include "shell/main/main_panel_pictures.h"
#include "shell/main/master_form.h"
#include "ui/framework/kui_timer.h"
#include "ui/framework/ribbon.h"
#include "ui/framework/status_bar.h"

namespace kivu {

namespace {

TSystemSetup* System() { return GetConfig() ? GetConfig()->Get<TSystemSetup>("System") : nullptr; }

}  // namespace

int HintPanelWidth(int aWindowWidth, const std::vector<int>& aOtherVisibleWidths) {
  int others = 0;
  for (int width : aOtherVisibleWidths) others += width;
  return std::max(kHintPanelMinWidth, aWindowWidth - (100 + others));
}

QString DateTimePanelText(const QDateTime& aNow, bool aShowDate, bool aShowTime) {
  const QLocale locale;
  const QString date = aShowDate ? locale.toString(aNow.date(), QLocale::ShortFormat) : QString();
  if (!aShowTime) return date;
  return QString("%1 %2").arg(date, locale.toString(aNow.time(), QLocale::ShortFormat)).trimmed();
}

void TfrmMaster::CreateStatusBar() {
  const Qt::Alignment centre = Qt::AlignCenter;
  Status().AddPanel("pnlHint", 0, centre)->setMinimumWidth(kHintPanelMinWidth);
  Status().AddPanel("pnlText1", 200, centre);
  Status().AddPanel("pnlKeys", 63, centre);
  Status().AddPanel("pnlText3", 200, centre);
  Status().AddPanel("pnlDateTime", 100, centre);
  Status().setVisible(false);  // until the settings say otherwise

  kui::RibbonGroup* group = FAppearanceTab->findChild<kui::RibbonGroup*>("dxbStatusBar");
  actShowStatusBar = AddBasicAction("actShowStatusBar", "Show Status Bar");
  actShowDateInStatusBar = AddBasicAction("actShowDateInStatusBar", "Show Date in Status Bar");
  actShowTimeInStatusBar = AddBasicAction("actShowTimeInStatusBar", "Show Time in Status Bar");
  for (QAction* action : {actShowStatusBar, actShowDateInStatusBar, actShowTimeInStatusBar}) {
    action->setCheckable(true);
    group->AddButton(action, "dxb" + action->objectName(), kui::ButtonSize::Small);
    connect(action, &QAction::triggered, this, [this] { StatusOptionClick(); });
  }
  // The bar's own pop-up menu hides it.
  actStatusBarPopup = AddBasicAction("actStatusBarPopup", "Status Bar");
  actStatusBarPopup->setCheckable(true);
  Status().setContextMenuPolicy(Qt::ActionsContextMenu);
  Status().addAction(actStatusBarPopup);
  connect(actStatusBarPopup, &QAction::triggered, this, [this](bool aChecked) {
    if (TSystemSetup* system = System()) system->SetStatusVisible(aChecked);
    UpdateStatusBar();
  });

  tmrUpdateStatusBar = new kui::Timer(this, 500, true);
  tmrUpdateStatusBar->setObjectName("tmrUpdateStatusBar");
  tmrUpdateStatusBar->OnTimer = [this] { UpdateStatusBar(); };
}

void TfrmMaster::StatusOptionClick() {
  if (TSystemSetup* system = System()) {
    system->SetStatusVisible(actShowStatusBar->isChecked());
    system->SetShowDateInStatusBar(actShowDateInStatusBar->isChecked());
    system->SetShowTimeInStatusBar(actShowTimeInStatusBar->isChecked());
  }
  UpdateStatusBar();
  UpdateDateTimePanel();
  // The panel's height changed with the bar: the backdrop glides to its new centre.
  if (FMainPanelPictures) FMainPanelPictures->RestartTimer();
}

void TfrmMaster::UpdateStatusBar() {
  const TSystemSetup* system = System();
  const bool visible = system && system->StatusVisible();
  const bool dateOrTime = system && (system->ShowDateInStatusBar() || system->ShowTimeInStatusBar());
  RibbonBar().Qat().setVisible(system && system->ShowQuickAccessToolbar());
  Status().setVisible(visible);
  for (QAction* action : {actShowStatusBar, actStatusBarPopup}) action->setChecked(visible);
  actShowDateInStatusBar->setChecked(system && system->ShowDateInStatusBar());
  actShowTimeInStatusBar->setChecked(system && system->ShowTimeInStatusBar());
  actShowDateInStatusBar->setEnabled(visible);
  actShowTimeInStatusBar->setEnabled(visible);
  if (visible && dateOrTime) {
    // Each tick keeps the clock current.
    UpdateDateTimePanel();
    tmrUpdateStatusBar->SetEnabled(false);
    tmrUpdateStatusBar->SetEnabled(true);
  }
}

void TfrmMaster::UpdateDateTimePanel() {
  const TSystemSetup* system = System();
  if (!system || !system->StatusVisible()) return;
  const bool showDate = system->ShowDateInStatusBar(), showTime = system->ShowTimeInStatusBar();
  QLabel* panel = Status().Panel(kDateTimePanel);
  panel->setVisible(showDate || showTime);
  const QString text = DateTimePanelText(QDateTime::currentDateTime(), showDate, showTime);
  if (text.compare(panel->text(), Qt::CaseInsensitive) != 0) {
    panel->setText(text);
    Status().SetPanelWidth(kDateTimePanel, panel->fontMetrics().horizontalAdvance(text) + 15);
  }
  UpdateStatusPanelWidths();
}

void TfrmMaster::UpdateStatusPanelWidths() {
  std::vector<int> others;
  for (int i = 1; i < Status().PanelCount(); ++i)
    if (!Status().Panel(i)->isHidden()) others.push_back(Status().Panel(i)->width());
  Status().SetPanelWidth(0, HintPanelWidth(width(), others));
  Status().update();
}

}  // namespace kivu
