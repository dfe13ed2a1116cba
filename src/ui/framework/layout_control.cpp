#include "ui/framework/layout_control.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "platform/async/ui_queue.h"
#include "shared/rtl/exceptions.h"
#include "ui/framework/layout_laf.h"

namespace kivu::kui {

namespace {

constexpr int kCaptionGap = 6;

[[noreturn]] void Fail(const QString& aText) { throw EKIVUException(aText.toStdString()); }

QString Quoted(const QString& aText) { return "\"" + aText + "\""; }

// True when the control and then its children come last, among what can
// take focus, in their window's focus chain (as a control made just before
// its row does). A window Qt hands a control over to takes the control
// first and then its children from the control's place on round the chain,
// so a child that takes focus and sits before the control would come later.
bool LastInFocusOrder(const QWidget& aControl) {
  const QWidget* window = aControl.window();
  int left = 1;
  for (const QWidget* child : aControl.findChildren<QWidget*>())
    if (child->window() == window) ++left;
  bool controlSeen = false;
  for (const QWidget* w = window->previousInFocusChain(); w && w != window; w = w->previousInFocusChain()) {
    const bool focusable = w->focusPolicy() != Qt::NoFocus;
    if (w == &aControl) {
      controlSeen = true;
    } else if (aControl.isAncestorOf(w)) {
      if (controlSeen && focusable) return false;
    } else {
      if (focusable) return false;
      continue;
    }
    if (--left == 0) return true;
  }
  return false;
}

// The parent a row's frame starts with. A control moving into a frame that
// is still a window of its own leaves its window's focus chain, and Qt walks
// that whole chain to take it out: for each row, so filling a page grew with
// the square of the window's controls. Made inside the group, the frame
// takes the control without a change of window, and the control keeps its
// place in the focus order; the Tab order stays the rows' order as long as
// that place is the end. A control made before others that can take focus
// still goes through a frame of its own, which puts it last.
QWidget* RowFrameParent(const QWidget& aControl, QWidget* aHost) {
  if (aControl.isWindow() || aControl.window() != aHost->window()) return aHost;
  return LastInFocusOrder(aControl) ? aHost : nullptr;
}

}  // namespace

QString LayoutMarkupToHtml(const QString& aMarkup) {
  QString html = aMarkup.toHtmlEscaped();
  const auto ci = QRegularExpression::CaseInsensitiveOption;
  html.replace(QRegularExpression(R"(\[B\])", ci), "<b>");
  html.replace(QRegularExpression(R"(\[/B\])", ci), "</b>");
  html.replace(QRegularExpression(R"(\[URL=([^\]]*)\])", ci), R"(<a href="\1">)");
  html.replace(QRegularExpression(R"(\[/URL\])", ci), "</a>");
  html.replace("\n", "<br>");
  return html;
}

// --- LayoutElement -------------------------------------------------------

LayoutElement::LayoutElement(LayoutControl* aOwner, const QString& aName, const QString& aCaption)
    : FOwner(aOwner), FName(aName), FCaption(aCaption) {
  setObjectName(aName);
}

bool LayoutElement::isShownInLayout() const {
  for (const LayoutElement* e = this; e; e = e->parentGroup())
    if (!e->isVisible()) return false;
  return true;
}

LayoutElement::~LayoutElement() {
  // A frame never placed in a group has no parent to free it.
  if (FFrame && !FFrame->parent()) delete FFrame;
}

void LayoutElement::setCaption(const QString& aCaption) {
  if (aCaption == FCaption) return;
  FCaption = aCaption;
  FOwner->Changed();
}

void LayoutElement::setVisible(bool aVisible) {
  if (aVisible == FVisible) return;
  FVisible = aVisible;
  if (FParent) FParent->ChildVisibilityChanged(this);
  FOwner->Changed();
}

void LayoutElement::setEnabled(bool aEnabled) { FFrame->setEnabled(aEnabled); }

// --- LayoutItem ----------------------------------------------------------

LayoutItem::LayoutItem(LayoutControl* aOwner, const QString& aName, const QString& aCaption, Kind aKind,
                       QWidget* aControl, QWidget* aHost)
    : LayoutElement(aOwner, aName, aCaption), FKind(aKind), FControl(aControl) {
  FFrame = new QWidget(RowFrameParent(*aControl, aHost));
  FFrame->setObjectName(aName);
  auto* row = new QHBoxLayout(FFrame);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kCaptionGap);
  if (aKind == Kind::Control) {
    FCaptionLabel = new QLabel(aCaption, FFrame);
    FCaptionLabel->setObjectName(aName + "Caption");
    FCaptionLabel->setBuddy(aControl);
    row->addWidget(FCaptionLabel);
  }
  row->addWidget(aControl, 1);
  // Room the control does not take (a field capped at the width its value
  // needs) stays on the right, as in a form, rather than spreading the
  // caption and the field across the row.
  row->addStretch(0);
  if (auto* button = qobject_cast<QAbstractButton*>(aControl))
    QObject::connect(button, &QAbstractButton::toggled, this, &LayoutItem::ButtonToggled);
  if (auto* label = qobject_cast<QLabel*>(aControl); label && aKind == Kind::Label)
    QObject::connect(label, &QLabel::linkActivated, this,
                     [this](const QString& aTarget) { emit linkActivated(this, aTarget); });
  if (FCaptionLabel) FCaptionLabel->setVisible(!aCaption.isEmpty());
}

void LayoutItem::setCaption(const QString& aCaption) {
  if (aCaption == FCaption) return;
  FCaption = aCaption;
  switch (FKind) {
    case Kind::Control:
      FCaptionLabel->setText(aCaption);
      FCaptionLabel->setVisible(FCaptionVisible && !aCaption.isEmpty());
      break;
    case Kind::CheckBox:
    case Kind::Radio:
      static_cast<QAbstractButton*>(FControl)->setText(aCaption);
      break;
    case Kind::Label:
      static_cast<QLabel*>(FControl)->setText(LayoutMarkupToHtml(aCaption));
      break;
  }
  FOwner->Changed();
}

void LayoutItem::setCaptionVisible(bool aVisible) {
  FCaptionVisible = aVisible;
  if (FCaptionLabel) FCaptionLabel->setVisible(aVisible && !FCaption.isEmpty());
  FOwner->Changed();
}

void LayoutItem::setCaptionWidth(int aWidth) {
  FCaptionWidth = aWidth;
  FOwner->Changed();
}

void LayoutItem::setAlignmentConstraint(const QString& aConstraint) {
  FConstraint = aConstraint;
  FOwner->Changed();
}

bool LayoutItem::isChecked() const {
  auto* button = qobject_cast<QAbstractButton*>(FControl);
  return button && button->isChecked();
}

void LayoutItem::setChecked(bool aChecked) {
  auto* button = qobject_cast<QAbstractButton*>(FControl);
  if (!button) Fail("Layout item " + Quoted(FName) + " is neither a check box nor a radio button");
  button->setChecked(aChecked);
}

void LayoutItem::ButtonToggled(bool aChecked) {
  // A radio button reports the click that checked it, not its neighbour's release.
  if (FKind == Kind::Radio && !aChecked) return;
  if (!FClickBlocked) emit clicked(this);
}

// --- LayoutGroup ---------------------------------------------------------

LayoutGroup::LayoutGroup(LayoutControl* aOwner, const QString& aName, const QString& aCaption,
                         Orientation aOrientation)
    : LayoutElement(aOwner, aName, aCaption), FOrientation(aOrientation) {
  auto* frame = new QFrame;
  frame->setObjectName(aName);
  FFrame = frame;
  auto* outer = new QVBoxLayout(frame);
  outer->setContentsMargins(6, 4, 6, 6);
  outer->setSpacing(4);
  auto* header = new QHBoxLayout;
  header->setSpacing(4);
  FExpandButton = new QToolButton(frame);
  FExpandButton->setObjectName(aName + "Expand");
  FExpandButton->setAutoRaise(true);
  FExpandButton->setArrowType(Qt::DownArrow);
  FExpandButton->setVisible(false);
  QObject::connect(FExpandButton, &QToolButton::clicked, this, [this] { setExpanded(!FExpanded); });
  FTitle = new QLabel(aCaption, frame);
  FTitle->setObjectName(aName + "Caption");
  QFont bold = FTitle->font();
  bold.setBold(true);
  FTitle->setFont(bold);
  header->addWidget(FExpandButton);
  header->addWidget(FTitle, 1);
  outer->addLayout(header);
  if (aOrientation == Orientation::Tabbed) {
    FTabs = new QTabWidget(frame);
    FTabs->setObjectName(aName + "Tabs");
    FBody = FTabs;
    QObject::connect(FTabs, &QTabWidget::currentChanged, this, [this](int aIndex) { emit tabChanged(this, aIndex); });
  } else {
    FBody = new QWidget(frame);
    FBodyLayout = aOrientation == Orientation::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(FBody))
                                                          : static_cast<QBoxLayout*>(new QVBoxLayout(FBody));
    FBodyLayout->setContentsMargins(0, 0, 0, 0);
    FBodyLayout->setSpacing(6);
    if (aOrientation == Orientation::Vertical) FBodyLayout->addStretch(1);
  }
  outer->addWidget(FBody, 1);
  UpdateHeader();
}

void LayoutGroup::setOrientation(Orientation aOrientation) {
  if (FTabs || aOrientation == Orientation::Tabbed || aOrientation == FOrientation) return;
  // A vertical group keeps its items at the top with a closing stretch; a
  // horizontal one has none.
  if (FOrientation == Orientation::Vertical) {
    const int last = FBodyLayout->count() - 1;
    if (last >= 0 && FBodyLayout->itemAt(last)->spacerItem()) delete FBodyLayout->takeAt(last);
  }
  FOrientation = aOrientation;
  FBodyLayout->setDirection(aOrientation == Orientation::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  if (aOrientation == Orientation::Vertical) FBodyLayout->addStretch(1);
  if (FOwner) FOwner->Changed();
}

void LayoutGroup::setCaption(const QString& aCaption) {
  if (aCaption == FCaption) return;
  FCaption = aCaption;
  FTitle->setText(aCaption);
  if (FParent && FParent->FTabs) FParent->FTabs->setTabText(FParent->indexOf(this), aCaption);
  UpdateHeader();
  FOwner->Changed();
}

template <class T>
T* LayoutGroup::Add(T* aChild) {
  FOwner->Register(aChild);
  Insert(aChild, static_cast<int>(FChildren.size()));
  FOwner->Changed();
  return aChild;
}

LayoutItem* LayoutGroup::addItem(const QString& aName, const QString& aCaption, QWidget* aControl) {
  if (!aControl) Fail("Layout item " + Quoted(aName) + " needs a control");
  return Add(new LayoutItem(FOwner, aName, aCaption, LayoutItem::Kind::Control, aControl, FBody));
}

LayoutItem* LayoutGroup::addCheckBox(const QString& aName, const QString& aCaption) {
  auto* box = new QCheckBox(aCaption);
  box->setObjectName(aName + "Control");
  return Add(new LayoutItem(FOwner, aName, aCaption, LayoutItem::Kind::CheckBox, box, FBody));
}

LayoutItem* LayoutGroup::addRadio(const QString& aName, const QString& aCaption) {
  auto* radio = new QRadioButton(aCaption);
  radio->setObjectName(aName + "Control");
  return Add(new LayoutItem(FOwner, aName, aCaption, LayoutItem::Kind::Radio, radio, FBody));
}

LayoutItem* LayoutGroup::addLabel(const QString& aName, const QString& aMarkup) {
  auto* label = new QLabel(LayoutMarkupToHtml(aMarkup));
  label->setObjectName(aName + "Control");
  label->setTextFormat(Qt::RichText);
  label->setOpenExternalLinks(false);
  label->setWordWrap(true);
  return Add(new LayoutItem(FOwner, aName, aMarkup, LayoutItem::Kind::Label, label, FBody));
}

LayoutGroup* LayoutGroup::addGroup(const QString& aName, const QString& aCaption, Orientation aOrientation) {
  return Add(new LayoutGroup(FOwner, aName, aCaption, aOrientation));
}

void LayoutGroup::Insert(LayoutElement* aChild, int aIndex) {
  aIndex = std::clamp(aIndex, 0, static_cast<int>(FChildren.size()));
  FChildren.insert(aIndex, aChild);
  aChild->FParent = this;
  if (FTabs) {
    FTabs->insertTab(aIndex, aChild->FFrame, aChild->FCaption);
    FTabs->setTabVisible(aIndex, aChild->FVisible);
  } else {
    FBodyLayout->insertWidget(aIndex, aChild->FFrame);
    aChild->FFrame->setVisible(aChild->FVisible);
  }
  if (auto* item = qobject_cast<LayoutItem*>(aChild); item && item->FKind == LayoutItem::Kind::Radio) {
    if (!FRadios) FRadios = new QButtonGroup(this);
    FRadios->addButton(static_cast<QAbstractButton*>(item->FControl));
  }
  if (aChild->isGroup()) static_cast<LayoutGroup*>(aChild)->UpdateHeader();
}

void LayoutGroup::Remove(LayoutElement* aChild) {
  const int index = indexOf(aChild);
  if (index < 0) return;
  FChildren.removeAt(index);
  if (FTabs)
    FTabs->removeTab(index);
  else
    FBodyLayout->removeWidget(aChild->FFrame);
  if (auto* item = qobject_cast<LayoutItem*>(aChild); item && FRadios && item->FKind == LayoutItem::Kind::Radio)
    FRadios->removeButton(static_cast<QAbstractButton*>(item->FControl));
  aChild->FParent = nullptr;
}

void LayoutGroup::ChildVisibilityChanged(LayoutElement* aChild) {
  if (FTabs)
    FTabs->setTabVisible(indexOf(aChild), aChild->FVisible);
  else
    aChild->FFrame->setVisible(aChild->FVisible);
}

bool LayoutGroup::hasVisibleItems() const {
  for (const LayoutElement* child : FChildren) {
    if (!child->isVisible()) continue;
    if (!child->isGroup() || static_cast<const LayoutGroup*>(child)->hasVisibleItems()) return true;
  }
  return false;
}

void LayoutGroup::setShowBorder(bool aShow) {
  FShowBorder = aShow;
  UpdateHeader();
  FOwner->Changed();
}

void LayoutGroup::setItemSpacing(int aPixels) {
  if (FBodyLayout) FBodyLayout->setSpacing(aPixels);
  FOwner->Changed();
}

void LayoutGroup::setPadding(int aPixels) {
  FFrame->layout()->setContentsMargins(aPixels, aPixels, aPixels, aPixels);
  FOwner->Changed();
}

int LayoutGroup::currentTab() const { return FTabs ? FTabs->currentIndex() : -1; }

void LayoutGroup::setCurrentTab(int aIndex) {
  if (!FTabs) Fail("Layout group " + Quoted(FName) + " has no tabs");
  if (aIndex < 0 || aIndex >= FTabs->count())
    Fail(QString("Tab index %1 is out of range for layout group %2").arg(aIndex).arg(Quoted(FName)));
  FTabs->setCurrentIndex(aIndex);
}

void LayoutGroup::setExpandable(bool aExpandable) {
  FExpandable = aExpandable;
  if (!aExpandable) setExpanded(true);
  UpdateHeader();
  FOwner->Changed();
}

void LayoutGroup::setExpanded(bool aExpanded) {
  if (aExpanded == FExpanded) return;
  FExpanded = aExpanded;
  FBody->setVisible(aExpanded);
  FExpandButton->setArrowType(aExpanded ? Qt::DownArrow : Qt::RightArrow);
  emit expandedChanged(this, aExpanded);
  FOwner->Changed();
}

void LayoutGroup::UpdateHeader() {
  auto* frame = static_cast<QFrame*>(FFrame);
  const bool asTab = FParent && FParent->FTabs;
  frame->setFrameShape(FShowBorder && !asTab ? QFrame::StyledPanel : QFrame::NoFrame);
  const bool titled = FExpandable || (FShowBorder && !asTab && !FCaption.isEmpty());
  FTitle->setVisible(titled);
  FExpandButton->setVisible(FExpandable);
  const int margin = FShowBorder && !asTab ? 6 : 0;
  frame->layout()->setContentsMargins(margin, titled ? 4 : margin, margin, margin);
}

// --- LayoutControl -------------------------------------------------------

LayoutControl::LayoutControl(QWidget* aParent, const QString& aName) : QWidget(aParent) {
  setObjectName(aName);
  FRoot = new LayoutGroup(this, {}, {}, LayoutGroup::Orientation::Vertical);
  FElements.emplace_back(FRoot);
  FRoot->setShowBorder(false);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(FRoot->FFrame);
}

LayoutControl::~LayoutControl() {
  async::cancelFor(this);
  // The elements go first; their frames are this widget's children.
  FElements.clear();
}

void LayoutControl::setLookAndFeel(const TLayoutLookAndFeel& aLookAndFeel) {
  FLookAndFeel = std::make_unique<TLayoutLookAndFeel>(aLookAndFeel);
  for (const auto& element : FElements) ApplyLookAndFeel(element.get());
  if (FRoot) ApplyLookAndFeel(FRoot);
  Changed();
}

void LayoutControl::ApplyLookAndFeel(LayoutElement* aElement) {
  if (!FLookAndFeel || !aElement) return;
  if (aElement->isGroup()) {
    auto* group = static_cast<LayoutGroup*>(aElement);
    if (group->FTitle) group->FTitle->setFont(FLookAndFeel->GroupFont);
    return;
  }
  auto* item = static_cast<LayoutItem*>(aElement);
  QWidget* caption = item->FCaptionLabel;
  if (!caption && item->FKind != LayoutItem::Kind::Control) caption = item->FControl;  // check box, radio, label
  if (!caption) return;
  caption->setFont(FLookAndFeel->ItemFont);
  if (FLookAndFeel->ItemTextColor.isValid()) {
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, FLookAndFeel->ItemTextColor);
    palette.setColor(QPalette::ButtonText, FLookAndFeel->ItemTextColor);
    caption->setPalette(palette);
  }
}

void LayoutControl::Register(LayoutElement* aElement) {
  FElements.emplace_back(aElement);
  ApplyLookAndFeel(aElement);
  if (aElement->FName.isEmpty()) return;
  const QString key = aElement->FName.toLower();
  if (FByName.contains(key)) {
    // The message is made first: dropping the element frees it. Its frame
    // (which may already sit in the group's body) goes with it.
    const auto message =
        "A layout element named " + Quoted(aElement->FName) + " already exists in " + Quoted(objectName());
    delete aElement->FFrame;
    aElement->FFrame = nullptr;
    FElements.pop_back();
    Fail(message);
  }
  FByName.insert(key, aElement);
}

LayoutElement* LayoutControl::findElement(const QString& aName) const { return FByName.value(aName.toLower()); }

LayoutItem* LayoutControl::item(const QString& aName) const {
  auto* found = qobject_cast<LayoutItem*>(findElement(aName));
  if (!found) Fail("Layout item " + Quoted(aName) + " not found in " + Quoted(objectName()));
  return found;
}

LayoutGroup* LayoutControl::group(const QString& aName) const {
  auto* found = qobject_cast<LayoutGroup*>(findElement(aName));
  if (!found) Fail("Layout group " + Quoted(aName) + " not found in " + Quoted(objectName()));
  return found;
}

LayoutItem* LayoutControl::itemForControl(const QWidget* aControl) const {
  if (!aControl) return nullptr;
  for (const auto& element : FElements)
    if (auto* found = qobject_cast<LayoutItem*>(element.get()); found && found->FControl == aControl) return found;
  return nullptr;
}

void LayoutControl::moveItem(LayoutElement* aItem, LayoutGroup* aNewParent, int aIndex) {
  if (!aItem || !aNewParent) Fail("moveItem needs an item and a group in " + Quoted(objectName()));
  if (aItem->FOwner != this)
    Fail("Layout item " + Quoted(aItem->FName) + " does not belong to " + Quoted(objectName()));
  if (aNewParent->FOwner != this)
    Fail("Layout group " + Quoted(aNewParent->FName) + " does not belong to " + Quoted(objectName()) +
         ", so item " + Quoted(aItem->FName) + " cannot move into it");
  for (const LayoutElement* g = aNewParent; g; g = g->FParent)
    if (g == aItem) Fail("Layout group " + Quoted(aItem->FName) + " cannot move into itself");
  if (aItem->FParent) {
    // Moving further down the same group: the index counts without the item.
    aItem->FParent->Remove(aItem);
  }
  aNewParent->Insert(aItem, aIndex);
  Changed();
}

void LayoutControl::beginUpdate() { ++FUpdateDepth; }

void LayoutControl::endUpdate() {
  if (FUpdateDepth == 0) Fail("endUpdate without beginUpdate in " + Quoted(objectName()));
  if (--FUpdateDepth > 0 || FEndQueued) return;
  FEndQueued = true;
  async::enqueueInUiThread(
      [this] {
        FEndQueued = false;
        if (FUpdateDepth == 0 && FDirty && isVisible()) Relayout();
      },
      this);
}

void LayoutControl::Changed() {
  // Each relayout measures every caption of the control, so while a page is
  // being filled (hidden, or inside an update) the changes wait for one.
  if (isUpdateLocked() || !isVisible())
    FDirty = true;
  else
    Relayout();
}

void LayoutControl::LayOutPending() const {
  if (FDirty) const_cast<LayoutControl*>(this)->Relayout();
}

void LayoutControl::showEvent(QShowEvent* aEvent) {
  QWidget::showEvent(aEvent);
  if (FDirty && !isUpdateLocked()) Relayout();
}

void LayoutControl::Relayout() {
  FDirty = false;
  ++FRelayouts;
  AlignCaptions();
  // Hidden and shown elements change the sizes the groups ask for at once.
  for (const auto& element : FElements)
    if (auto* g = qobject_cast<LayoutGroup*>(element.get())) {
      g->FBody->updateGeometry();
      g->FFrame->updateGeometry();
    }
  updateGeometry();
  if (layout()) layout()->activate();
}

void LayoutControl::AlignCaptions() {
  // One width per constraint name, or per group for items without one.
  std::map<QString, int> widths;
  auto keyOf = [](const LayoutItem* aItem) {
    return aItem->FConstraint.isEmpty()
               ? QString("#") + QString::number(reinterpret_cast<quintptr>(aItem->FParent), 16)
               : aItem->FConstraint.toLower();
  };
  std::vector<LayoutItem*> captioned;
  for (const auto& element : FElements) {
    auto* item = qobject_cast<LayoutItem*>(element.get());
    if (!item || !item->FCaptionLabel || item->FCaptionLabel->isHidden() || !item->isShownInLayout()) continue;
    captioned.push_back(item);
    if (item->FCaptionWidth >= 0) continue;
    int& width = widths[keyOf(item)];
    width = std::max(width, item->FCaptionLabel->sizeHint().width());
  }
  for (LayoutItem* item : captioned) {
    QLabel* caption = item->FCaptionLabel;
    const int width = item->FCaptionWidth >= 0 ? item->FCaptionWidth : widths[keyOf(item)];
    if (caption->minimumWidth() == width && caption->maximumWidth() == width) continue;
    caption->setFixedWidth(width);
    // The row's own layout hears of it only through a queued request; the
    // group asks the row now, so that sizes read right after are current.
    item->FFrame->updateGeometry();
  }
}

QSize LayoutControl::contentSize() const {
  LayOutPending();
  return FRoot->FFrame->sizeHint();
}

QSize LayoutControl::sizeHint() const { return contentSize(); }

QSize LayoutControl::minimumSizeHint() const {
  LayOutPending();
  return QWidget::minimumSizeHint();
}

int LayoutControl::heightForWidth(int aWidth) const {
  LayOutPending();
  return QWidget::heightForWidth(aWidth);
}

}  // namespace kivu::kui
