#pragma once
// A layout of named groups and items, addressed by name at run time.
//
// Items hold a control with an optional caption on its left; groups lay
// their children out horizontally or vertically, as tabs, or under an
// expandable header. Hiding an item or group gives its space to the next
// one. Captions line up: every caption of a group takes the width of the
// widest visible caption there, and items that share a named alignment
// constraint line up across groups.
//
// beginUpdate/endUpdate nest; the outermost end is queued to the UI thread,
// so a burst of changes (and updates nested in other handlers) lays out once.
// A control not yet shown only notes its changes and lays out once when it
// is shown, or earlier when something asks for its size.
#include <QHash>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QBoxLayout;
class QLabel;
class QTabWidget;
class QToolButton;

namespace kivu::kui {

class LayoutControl;
class LayoutGroup;
struct TLayoutLookAndFeel;

// "[B]bold[/B]" and "[URL=target]text[/URL]" (tags in any case) as rich text;
// everything else is shown literally.
QString LayoutMarkupToHtml(const QString& aMarkup);

class LayoutElement : public QObject {
  Q_OBJECT
public:
  ~LayoutElement() override;
  const QString& name() const { return FName; }
  QString caption() const { return FCaption; }
  virtual void setCaption(const QString& aCaption);
  bool isVisible() const { return FVisible; }
  void setVisible(bool aVisible);
  // Visible itself and in every group above it.
  bool isShownInLayout() const;
  void setEnabled(bool aEnabled);
  LayoutGroup* parentGroup() const { return FParent; }
  LayoutControl* layoutControl() const { return FOwner; }
  // The widget that takes this element's place in its parent group.
  QWidget* frame() const { return FFrame; }
  virtual bool isGroup() const { return false; }

protected:
  LayoutElement(LayoutControl* aOwner, const QString& aName, const QString& aCaption);
  friend class LayoutGroup;
  friend class LayoutControl;
  LayoutControl* FOwner;
  LayoutGroup* FParent = nullptr;
  QString FName;
  QString FCaption;
  bool FVisible = true;
  QWidget* FFrame = nullptr;
};

class LayoutItem : public LayoutElement {
  Q_OBJECT
public:
  enum class Kind { Control, CheckBox, Radio, Label };

  Kind kind() const { return FKind; }
  QWidget* control() const { return FControl; }
  void setCaption(const QString& aCaption) override;
  // The caption label left of the control (none for check box, radio and label items).
  QLabel* captionLabel() const { return FCaptionLabel; }
  void setCaptionVisible(bool aVisible);
  // A fixed caption width; -1 (the default) lines the caption up with the others.
  void setCaptionWidth(int aWidth);
  // Items naming the same constraint share one caption width across groups.
  void setAlignmentConstraint(const QString& aConstraint);
  QString alignmentConstraint() const { return FConstraint; }

  // Check box and radio items.
  bool isChecked() const;
  // Sets the state as a click would: clicked() follows unless clicks are blocked.
  void setChecked(bool aChecked);
  // While blocked (a page restoring its saved state), no clicked() is sent.
  void setClickBlocked(bool aBlocked) { FClickBlocked = aBlocked; }
  bool clickBlocked() const { return FClickBlocked; }

signals:
  void clicked(kivu::kui::LayoutItem* aItem);
  void linkActivated(kivu::kui::LayoutItem* aItem, const QString& aTarget);

private:
  friend class LayoutGroup;
  friend class LayoutControl;
  LayoutItem(LayoutControl* aOwner, const QString& aName, const QString& aCaption, Kind aKind, QWidget* aControl,
             QWidget* aHost);
  void ButtonToggled(bool aChecked);
  Kind FKind;
  QWidget* FControl;
  QLabel* FCaptionLabel = nullptr;
  bool FCaptionVisible = true;
  int FCaptionWidth = -1;
  QString FConstraint;
  bool FClickBlocked = false;
};

class LayoutGroup : public LayoutElement {
  Q_OBJECT
public:
  enum class Orientation { Vertical, Horizontal, Tabbed };

  bool isGroup() const override { return true; }
  Orientation orientation() const { return FOrientation; }
  // Turns a vertical group horizontal or back; a tabbed group stays tabbed.
  void setOrientation(Orientation aOrientation);
  void setCaption(const QString& aCaption) override;

  LayoutItem* addItem(const QString& aName, const QString& aCaption, QWidget* aControl);
  LayoutItem* addCheckBox(const QString& aName, const QString& aCaption);
  LayoutItem* addRadio(const QString& aName, const QString& aCaption);
  LayoutItem* addLabel(const QString& aName, const QString& aMarkup);
  LayoutGroup* addGroup(const QString& aName, const QString& aCaption, Orientation aOrientation);

  const QList<LayoutElement*>& children() const { return FChildren; }
  int indexOf(const LayoutElement* aChild) const { return FChildren.indexOf(const_cast<LayoutElement*>(aChild)); }
  // True when at least one item below this group is visible.
  bool hasVisibleItems() const;

  void setShowBorder(bool aShow);
  bool showBorder() const { return FShowBorder; }
  void setItemSpacing(int aPixels);
  void setPadding(int aPixels);

  // Tabbed groups: each child group is one tab.
  int currentTab() const;
  void setCurrentTab(int aIndex);

  // Expandable groups fold their content under a header button.
  void setExpandable(bool aExpandable);
  bool isExpandable() const { return FExpandable; }
  void setExpanded(bool aExpanded);
  bool isExpanded() const { return FExpanded; }

signals:
  void tabChanged(kivu::kui::LayoutGroup* aGroup, int aIndex);
  void expandedChanged(kivu::kui::LayoutGroup* aGroup, bool aExpanded);

private:
  friend class LayoutControl;
  friend class LayoutElement;
  LayoutGroup(LayoutControl* aOwner, const QString& aName, const QString& aCaption, Orientation aOrientation);
  template <class T> T* Add(T* aChild);
  void Insert(LayoutElement* aChild, int aIndex);
  void Remove(LayoutElement* aChild);
  void ChildVisibilityChanged(LayoutElement* aChild);
  void UpdateHeader();
  Orientation FOrientation;
  QList<LayoutElement*> FChildren;
  QLabel* FTitle = nullptr;
  QToolButton* FExpandButton = nullptr;
  QWidget* FBody = nullptr;
  QBoxLayout* FBodyLayout = nullptr;
  QTabWidget* FTabs = nullptr;
  QButtonGroup* FRadios = nullptr;
  bool FShowBorder = true;
  bool FExpandable = false;
  bool FExpanded = true;
};

// How a group lays out its children, for the pages that build groups.
using Orientation = LayoutGroup::Orientation;

class LayoutControl : public QWidget {
  Q_OBJECT
public:
  explicit LayoutControl(QWidget* aParent = nullptr, const QString& aName = {});
  ~LayoutControl() override;

  LayoutGroup& root() { return *FRoot; }
  // Raise the program's exception when nothing has the name.
  LayoutItem* item(const QString& aName) const;
  LayoutGroup* group(const QString& aName) const;
  LayoutElement* findElement(const QString& aName) const;
  // The item that holds the control, or null.
  LayoutItem* itemForControl(const QWidget* aControl) const;

  // Moves an item or group of this control into another of its groups at
  // the index (clamped to the group's end); a group never into itself or
  // one of its own groups.
  void moveItem(LayoutElement* aItem, LayoutGroup* aNewParent, int aIndex);

  void beginUpdate();
  void endUpdate();
  bool isUpdateLocked() const { return FUpdateDepth > 0 || FEndQueued; }
  // How often the control has laid itself out (a measure for tests and benches).
  int relayoutCount() const { return FRelayouts; }
  // The size the visible content needs.
  QSize contentSize() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int aWidth) const override;

  // The fonts of group and item captions (and the item caption colour) from
  // a look-and-feel object; elements added later take them too.
  void setLookAndFeel(const TLayoutLookAndFeel& aLookAndFeel);

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  friend class LayoutElement;
  friend class LayoutItem;
  friend class LayoutGroup;
  void Register(LayoutElement* aElement);
  void ApplyLookAndFeel(LayoutElement* aElement);
  void Changed();
  void Relayout();
  // Lays out the changes still pending before their sizes are read.
  void LayOutPending() const;
  void AlignCaptions();
  LayoutGroup* FRoot;
  QHash<QString, LayoutElement*> FByName;  // keys in lower case
  std::vector<std::unique_ptr<LayoutElement>> FElements;
  int FUpdateDepth = 0;
  bool FEndQueued = false;  // the outermost end waits in the UI-thread queue
  bool FDirty = false;
  int FRelayouts = 0;
  std::unique_ptr<TLayoutLookAndFeel> FLookAndFeel;
};

}  // namespace kivu::kui
