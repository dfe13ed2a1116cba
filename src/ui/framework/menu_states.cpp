#include "ui/framework/menu_states.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>
#include <functional>

namespace kivu::kui {

namespace {

void Walk(const QMenu& aMenu, const QString& aPath, const std::function<void(QAction*, const QString&)>& aVisit) {
  for (QAction* action : aMenu.actions()) {
    if (action->isSeparator()) continue;
    const QString path = aPath + "\\" + action->text();
    if (QMenu* sub = action->menu()) Walk(*sub, path, aVisit);
    else if (action->isCheckable()) aVisit(action, path);
  }
}

}  // namespace

QActionGroup* AddExclusiveChecks(QMenu& aMenu, const QStringList& aCaptions, int aChecked) {
  auto* group = new QActionGroup(&aMenu);
  group->setExclusive(true);
  for (int i = 0; i < aCaptions.size(); ++i) {
    QAction* action = aMenu.addAction(aCaptions[i]);
    action->setCheckable(true);
    action->setChecked(i == aChecked);
    group->addAction(action);
  }
  return group;
}

QAction* AddCaptionedSeparator(QMenu& aMenu, const QString& aCaption) { return aMenu.addSection(aCaption); }

QMap<QString, bool> MenuCheckStates(const QMenu& aMenu) {
  QMap<QString, bool> states;
  Walk(aMenu, aMenu.objectName(), [&](QAction* aAction, const QString& aPath) { states[aPath] = aAction->isChecked(); });
  return states;
}

void RestoreMenuCheckStates(QMenu& aMenu, const QMap<QString, bool>& aStates) {
  Walk(aMenu, aMenu.objectName(), [&](QAction* aAction, const QString& aPath) {
    const auto found = aStates.constFind(aPath);
    if (found == aStates.constEnd()) return;
    // A restored state is no click: setChecked never triggers the item, and
    // an exclusive group still unchecks its other items.
    aAction->setChecked(found.value());
  });
}

QMap<QString, bool> BarButtonDownStates(const QToolBar& aBar) {
  QMap<QString, bool> states;
  for (QAction* action : aBar.actions())
    if (action->isCheckable()) states.insert(aBar.objectName() + "\\" + action->text(), action->isChecked());
  return states;
}

void RestoreBarButtonDownStates(QToolBar& aBar, const QMap<QString, bool>& aStates) {
  for (QAction* action : aBar.actions()) {
    const auto found = aStates.constFind(aBar.objectName() + "\\" + action->text());
    if (found != aStates.constEnd() && action->isCheckable()) action->setChecked(found.value());
  }
}

}  // namespace kivu::kui
