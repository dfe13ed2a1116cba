#pragma once
// Pop-up menus as pages use them: check items in exclusive groups, sections
// with captions, and the checked states a page stores and restores. An item
// is addressed by its path: the menu's object name, then the captions of the
// sub-menus and the item, joined by backslashes ("dxbbViewItems\&Small").
// Restoring sets states without triggering the items (no click handler runs).
#include <QMap>
#include <QString>
#include <QStringList>

class QAction;
class QActionGroup;
class QMenu;
class QPoint;
class QToolBar;

namespace kivu::kui {

// Check items of one exclusive group (like radio buttons) at the end of the menu.
QActionGroup* AddExclusiveChecks(QMenu& aMenu, const QStringList& aCaptions, int aChecked);
// A separator that shows a caption.
QAction* AddCaptionedSeparator(QMenu& aMenu, const QString& aCaption);

// The checked state of every checkable item, sub-menus included.
QMap<QString, bool> MenuCheckStates(const QMenu& aMenu);
// Sets the stored states of the items that still exist; unknown paths are skipped.
void RestoreMenuCheckStates(QMenu& aMenu, const QMap<QString, bool>& aStates);

// The down (checked) state of every checkable button of a bar, by the bar's
// object name and the button's caption ("tbView\&Chart"), and their restore
// on the same terms as menus: unknown paths skipped, nothing triggered.
QMap<QString, bool> BarButtonDownStates(const QToolBar& aBar);
void RestoreBarButtonDownStates(QToolBar& aBar, const QMap<QString, bool>& aStates);

}  // namespace kivu::kui
