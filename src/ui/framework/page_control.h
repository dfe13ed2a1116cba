#pragma once
// Tab sheets with a change veto and one action per tab.
//
// Every change of the active tab, by click, shortcut or code, first asks
// CanChange(from, to); a veto keeps the current tab. Hidden and disabled tabs
// cannot become active. Each tab has an action that makes it active: its
// shortcut comes from a text ("Ctrl+F10") or is Alt+1 ... Alt+9 by position;
// tabs from the tenth on get none.
#include <QIcon>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

class QAction;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace kivu::kui {

class PageControl : public QWidget {
  Q_OBJECT
public:
  enum class TabPosition { Top, Left };

  explicit PageControl(QWidget* aParent = nullptr, const QString& aName = {});

  // Adds a sheet (a container named aSheetName) and its action; returns the sheet.
  QWidget* addPage(const QString& aSheetName, const QString& aCaption, const QString& aShortcutText = {});
  int count() const;
  QWidget* sheet(int aIndex) const;
  QWidget* sheet(const QString& aSheetName) const;  // raises when no sheet has the name
  int indexOf(const QWidget* aSheet) const;
  QAction* tabAction(int aIndex) const;

  int currentIndex() const { return FCurrent; }
  // Asks CanChange; false when vetoed or when the tab is hidden or disabled.
  bool setCurrentIndex(int aIndex);
  std::function<bool(int aFrom, int aTo)> CanChange;

  void setPageVisible(int aIndex, bool aVisible);
  bool isPageVisible(int aIndex) const;
  void setPageEnabled(int aIndex, bool aEnabled);
  bool isPageEnabled(int aIndex) const;
  void setPageCaption(int aIndex, const QString& aCaption);
  QString pageCaption(int aIndex) const;
  void setPageIcon(int aIndex, const QIcon& aIcon);

  // Left tabs carry vertical text.
  void setTabPosition(TabPosition aPosition);
  // A close button on the active tab only.
  void setCloseButtonOnActiveTab(bool aShow);
  // Tabs can be dragged to another place; tabDropped reports the move.
  void setTabsMovable(bool aMovable);

  QTabBar* tabBar() const { return FBar; }

signals:
  void currentChanged(int aIndex);
  void closeRequested(int aIndex);
  void tabDropped(int aFrom, int aTo);

private:
  void CheckIndex(int aIndex, const char* aWhat) const;
  void BarChanged(int aIndex);
  void BarMoved(int aFrom, int aTo);
  void PlaceCloseButton();
  QTabBar* FBar;
  QStackedWidget* FStack;
  std::vector<QAction*> FActions;  // in tab order
  QToolButton* FCloseButton = nullptr;
  int FCurrent = -1;
  bool FReverting = false;
};

}  // namespace kivu::kui
