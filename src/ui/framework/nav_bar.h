#pragma once
// A navigation pane: the active group's links (or the widget it hosts) fill
// the pane; group buttons below switch groups. At most maxVisibleGroups()
// groups get a full button, the others a small one in the overflow row.
// Links can be dragged within their group; each group keeps a selected link.
// The thumbnail view shows 128-pixel pictures above the captions.
#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace kivu::kui {

class NavBar;
class NavGroup;
class NavLinkList;

class NavLink {
public:
  QString caption() const { return FCaption; }
  void setCaption(const QString& aCaption);
  QString hint() const { return FHint; }
  void setHint(const QString& aHint) { FHint = aHint; }
  QIcon smallIcon() const { return FSmall; }
  QIcon largeIcon() const { return FLarge; }
  void setIcons(const QIcon& aSmall, const QIcon& aLarge);
  bool isVisible() const { return FVisible; }
  void setVisible(bool aVisible);
  QVariant data() const { return FData; }
  void setData(const QVariant& aData) { FData = aData; }
  NavGroup* group() const { return FGroup; }

private:
  friend class NavGroup;
  explicit NavLink(NavGroup* aGroup) : FGroup(aGroup) {}
  NavGroup* FGroup;
  QString FCaption, FHint;
  QIcon FSmall, FLarge;
  QVariant FData;
  bool FVisible = true;
};

class NavGroup {
public:
  const QString& name() const { return FName; }
  QString caption() const { return FCaption; }
  void setCaption(const QString& aCaption);
  QIcon smallIcon() const { return FSmall; }
  QIcon largeIcon() const { return FLarge; }
  bool isVisible() const { return FVisible; }
  void setVisible(bool aVisible);

  NavLink* addLink(const QString& aCaption, const QIcon& aSmall = {}, const QIcon& aLarge = {});
  void clearLinks();
  int linkCount() const { return static_cast<int>(FLinks.size()); }
  NavLink* link(int aIndex) const;  // raises when out of range
  int indexOf(const NavLink* aLink) const;
  QStringList linkCaptions() const;
  // Moves a link to the index it has afterwards.
  void moveLink(int aFrom, int aTo);

  NavLink* selectedLink() const { return FSelected; }
  int selectedIndex() const { return indexOf(FSelected); }
  void setSelectedLink(NavLink* aLink);

  // A group may host a widget in place of links (it takes the widget over).
  void setControl(QWidget* aControl);
  QWidget* control() const { return FControl; }
  // The container the hosted widget lives in, named after the group + "Control".
  QWidget* controlContainer() const { return FContainer; }

private:
  friend class NavBar;
  friend class NavLink;
  friend class NavLinkList;
  NavGroup(NavBar* aBar, const QString& aName, const QString& aCaption, const QIcon& aSmall, const QIcon& aLarge);
  NavBar* FBar;
  QString FName, FCaption;
  QIcon FSmall, FLarge;
  bool FVisible = true;
  std::vector<std::unique_ptr<NavLink>> FLinks;
  NavLink* FSelected = nullptr;
  QWidget* FControl = nullptr;
  QWidget* FContainer = nullptr;  // holds the link list or the hosted widget
  NavLinkList* FList = nullptr;
  QToolButton* FButton = nullptr;
  QToolButton* FSmallButton = nullptr;
};

class NavBar : public QWidget {
  Q_OBJECT
public:
  explicit NavBar(QWidget* aParent = nullptr, const QString& aName = {});
  ~NavBar() override;

  NavGroup* addGroup(const QString& aName, const QString& aCaption, const QIcon& aSmall = {},
                     const QIcon& aLarge = {});
  int groupCount() const { return static_cast<int>(FGroups.size()); }
  NavGroup* groupAt(int aIndex) const;
  NavGroup* group(const QString& aName) const;  // raises when no group has the name
  NavGroup* findGroup(const QString& aName) const;

  NavGroup* activeGroup() const { return FActive; }
  void setActiveGroup(NavGroup* aGroup);

  // -1: every visible group gets a full button.
  void setMaxVisibleGroups(int aCount);
  int maxVisibleGroups() const { return FMaxVisibleGroups; }
  void setLargeImages(bool aLarge);
  bool largeImages() const { return FLarge; }
  void setThumbnailView(bool aThumbnails);
  bool thumbnailView() const { return FThumbnails; }
  // The client width that fits one column of thumbnails at the pixel scale.
  int thumbnailClientWidth(double aPPIScale) const;
  void setPopupMenu(QMenu* aMenu) { FPopup = aMenu; }

  void beginUpdate() { ++FUpdating; }
  void endUpdate();
  bool isUpdating() const { return FUpdating > 0; }

signals:
  void linkClicked(kivu::kui::NavLink* aLink);
  void selectedLinkChanged(kivu::kui::NavGroup* aGroup, kivu::kui::NavLink* aLink);
  void activeGroupChanged(kivu::kui::NavGroup* aGroup);
  void linksReordered(kivu::kui::NavGroup* aGroup);

protected:
  void contextMenuEvent(QContextMenuEvent* aEvent) override;

private:
  friend class NavGroup;
  friend class NavLink;
  friend class NavLinkList;
  void Rebuild();
  void LinksChanged(NavGroup* aGroup);
  std::vector<std::unique_ptr<NavGroup>> FGroups;
  NavGroup* FActive = nullptr;
  QLabel* FHeader;
  QStackedWidget* FPages;
  QVBoxLayout* FButtons;
  QWidget* FOverflow;
  QHBoxLayout* FOverflowRow;
  QMenu* FPopup = nullptr;
  int FMaxVisibleGroups = -1;
  bool FLarge = false;
  bool FThumbnails = false;
  int FUpdating = 0;
};

}  // namespace kivu::kui
