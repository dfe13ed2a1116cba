#include "ui/setup_pages/setup_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "shared/diag_logger.h"
#include "shared/text_utils.h"
#include "ui/framework/glyph_button.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/layout_laf.h"
#include "ui/framework/wait_cursor.h"
#include "ui/grid/tree_list.h"

namespace kivu {

namespace {

std::vector<std::string> SplitPath(const std::string& aPath) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t colon; (colon = aPath.find(':', start)) != std::string::npos; start = colon + 1)
    parts.push_back(aPath.substr(start, colon - start));
  parts.push_back(aPath.substr(start));
  return parts;
}

void Trace(const char* aMethod) {
  if (IsLoggingOn()) DiagLogger().Send(std::string("TfrmSetup.") + aMethod);
}

}  // namespace

TfrmSetup::TfrmSetup(QWidget* aOwner, bool aHasDatabase)
    : TKIVUBaseForm(aOwner, Qt::Tool), FHasDatabase(aHasDatabase) {
  Trace("Create");
  setObjectName("frmSetup");
  setWindowTitle(kCaption);
  setProperty("helpContext", kHelpContext);
  auto* outer = new QHBoxLayout(this);
  FTree = new kui::TreeList(1, this);
  FTree->setObjectName("treeSetups");
  FTree->setFixedWidth(PPIScaled(177));
  FTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FTree->setSortingEnabled(false);
  FTree->setAccessibleName("Navigator");
  outer->addWidget(FTree);

  auto* right = new QVBoxLayout;
  FHeader = new QLabel(this);
  FHeader->setObjectName("lblHeader");
  if (kui::TdmLayoutLAF* laf = kui::GetLayoutLAF()) FHeader->setFont(laf->SkinHeader.ItemFont);
  right->addWidget(FHeader);
  // A page taller or wider than the screen allows scrolls inside the window
  // rather than pushing the window and its buttons off the screen.
  FEditorScroll = new QScrollArea(this);
  FEditorScroll->setObjectName("sbxEditor");
  FEditorScroll->setFrameShape(QFrame::NoFrame);
  FEditorScroll->setWidgetResizable(true);
  FEditorArea = new QWidget;
  FEditorArea->setObjectName("pnlEditor");
  FEditorLayout = new QVBoxLayout(FEditorArea);
  FEditorLayout->setContentsMargins(0, 0, 0, 0);
  FEditorScroll->setWidget(FEditorArea);
  right->addWidget(FEditorScroll, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  FOK = kui::GlyphButton("btnOK", "&OK", "CHECK_24", this);
  FCancel = kui::GlyphButton("btnCancel", "&Cancel", "CANCEL_24", this);
  buttons->addWidget(FOK);
  buttons->addWidget(FCancel);
  right->addLayout(buttons);
  outer->addLayout(right, 1);
  resize(PPIScaled(751), PPIScaled(498));

  connect(FOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(FCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  connect(FTree, &kui::TreeList::focusedNodeChanged, this,
          [this](kui::TreeNode* aNode, kui::TreeNode* aPrevious) { FocusedNodeChanged(aNode, aPrevious); });
  ConfigControls();
  FConstructed = true;
}

TfrmSetup::~TfrmSetup() {
  // The pages are children of the editor area and go with the window; the
  // tree must not report focus changes while they go.
  FTree->disconnect(this);
}

void TfrmSetup::LoadSetupForms() {
  Trace("LoadSetupForms");
  struct TOffered {
    std::string Path;
    const TSetupFormClass* Class;
  };
  std::vector<TOffered> offered;
  for (const TSetupFormClass* cls : SetupFormsToOffer(FHasDatabase)) {
    // A class that fails while its node is built is left out.
    try {
      offered.push_back({cls->ClassCalculatorName(), cls});
    } catch (const std::exception& e) {
      if (IsLoggingOn()) DiagLogger().SendMsgValue("LoadSetupForms: " + cls->ClassName(), e.what());
    }
  }
  std::stable_sort(offered.begin(), offered.end(),
                   [](const TOffered& a, const TOffered& b) { return CompareText(a.Path, b.Path) < 0; });
  if (IsLoggingOn()) {
    std::vector<std::string> names;
    for (const TOffered& o : offered) names.push_back(o.Class->ClassName());
    DiagLogger().SendLines("SetupClassStrL", names);
  }
  for (const TOffered& o : offered) {
    const std::vector<std::string> parts = SplitPath(o.Path);
    kui::TreeNode* parent = nullptr;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
      kui::TreeNode* category = nullptr;
      for (kui::TreeNode* child : FTree->childNodes(parent))
        if (!NodeClass(child) && CompareText(Description(child), parts[i]) == 0) category = child;
      if (!category) {
        category = FTree->addNode(parent, {QString::fromStdString(parts[i])});
        FNodes[category] = {};
      }
      parent = category;
    }
    kui::TreeNode* page = FTree->addNode(parent, {QString::fromStdString(parts.back())});
    FNodes[page] = {o.Class, nullptr};
  }
  FTree->collapseAll();
}

void TfrmSetup::showEvent(QShowEvent* aEvent) {
  Trace("DoShow");
  const bool first = !FTreeLoaded;
  if (first) {
    FTreeLoaded = true;
    LoadSetupForms();
  }
  TKIVUBaseForm::showEvent(aEvent);
  if (QWidget* main = ApplicationMainWindow(); main && main != this && isWindow())
    move(main->frameGeometry().center() - rect().center());
  if (first) ChooseFirstNode();
}

void TfrmSetup::ChooseFirstNode() {
  kui::TreeNode* node = InitialSetup.empty() ? nullptr : FindNodeByCaption(InitialSetup);
  if (node) {
    for (kui::TreeNode* up = FTree->parentNode(node); up; up = FTree->parentNode(up)) FTree->setNodeExpanded(up, true);
  } else {
    const std::vector<kui::TreeNode*> top = FTree->childNodes(nullptr);
    for (kui::TreeNode* candidate : top)
      if (const TSetupFormClass* cls = NodeClass(candidate); cls && cls->ClassDefault()) {
        node = candidate;
        break;
      }
    if (!node && !top.empty()) node = top.front();
  }
  if (node) FTree->setFocusedNode(node);
  FSetupChangedDataSet = {};
  if (FActivePage && !SetupDetails.empty()) {
    FActivePage->SetInitDetails(SetupDetails);
    SetupDetails.clear();
  }
}

void TfrmSetup::FocusedNodeChanged(kui::TreeNode* aNode, kui::TreeNode* aPrevious) {
  if (FFocusUnhooked) return;
  Trace("treeSetupsFocusedNodeChanged");
  if (aNode && !NodeClass(aNode)) {
    FFocusUnhooked = true;
    struct THookAgain {
      bool& Flag;
      ~THookAgain() { Flag = false; }
    } hookAgain{FFocusUnhooked};
    const std::vector<kui::TreeNode*> children = FTree->childNodes(aNode);
    kui::TreeNode* target = aPrevious;
    if (!children.empty()) {
      FTree->setNodeExpanded(aNode, true);
      target = children.front();
      // Moving up past a category must not bounce back to its first page.
      if (aPrevious == children.front()) {
        if (kui::TreeNode* above = FTree->nodeAbove(aNode)) target = above;
      } else {
        // A category under a category passes the focus on as well.
        for (std::vector<kui::TreeNode*> below; !NodeClass(target) && !(below = FTree->childNodes(target)).empty();) {
          FTree->setNodeExpanded(target, true);
          target = below.front();
        }
      }
    }
    FTree->setFocusedNode(target);
  }
  UpdateActiveSetupEditor();
}

TfrmSetupBase* TfrmSetup::CreatePage(const TSetupFormClass& aClass) {
  std::unique_ptr<TfrmSetupBase> created = aClass.Create(FEditorArea);
  if (!created) return nullptr;
  TfrmSetupBase* page = created.release();  // the editor area owns it now
  if (IsLoggingOn()) DiagLogger().SendMsgValue("lSetupClass", aClass.ClassName());
  FSetupScreens.push_back(page);
  page->SetSetupScreens(&FSetupScreens);
  if (CompareText(aClass.ClassCalculatorName(), InitialSetup) == 0) page->SetInitialSettings(SetupScreenInfo);
  page->OnSetupDataChanged = [this](TfrmSetupBase*, const TSetupChangedDataSet& aChanged) {
    FSetupChangedDataSet = FSetupChangedDataSet + aChanged;
  };
  page->OnEmployerChanged = [this](TfrmSetupBase*) { FEmployerChanged = true; };
  page->LoadSettings();
  return page;
}

void TfrmSetup::UpdateActiveSetupEditor() {
  if (!FConstructed) return;
  kui::TreeNode* node = FTree->focusedNode();
  auto it = FNodes.find(node);
  if (it == FNodes.end() || !it->second.Class) return;
  Trace("UpdateActiveSetupEditor");
  if (FActivePage) {
    FEditorLayout->removeWidget(FActivePage);
    FActivePage->hide();
    FActivePage = nullptr;
  }
  if (!it->second.Page) it->second.Page = CreatePage(*it->second.Class);
  FActivePage = it->second.Page;
  if (!FActivePage) return;
  FEditorLayout->addWidget(FActivePage);
  FActivePage->show();
  FActivePage->ActivatePage();
  FitToActivePage();
  QString header = QString::fromStdString(it->second.Class->ClassCalculatorName());
  FHeader->setText(header.replace(":", ": "));
}

void TfrmSetup::FitToActivePage() {
  if (!FActivePage || !isVisible()) return;
  layout()->activate();
  // The window grows (never shrinks while open) to show the whole page, as
  // far as the screen it is on allows.
  const QSize page = FActivePage->sizeHint().expandedTo(FActivePage->minimumSizeHint());
  const QSize chrome = size() - FEditorScroll->viewport()->size();
  QSize wanted = size().expandedTo(page + chrome);
  const QScreen* display = screen();
  if (!display) {
    if (wanted != size()) resize(wanted);
    return;
  }
  const QRect area = display->availableGeometry();
  const QSize frame = frameGeometry().size() - size();
  wanted = wanted.boundedTo(area.size() - frame);
  if (wanted == size()) return;
  resize(wanted);
  // Grown, the window stays on the screen.
  if (!isWindow()) return;
  QRect placed = frameGeometry();
  placed.setSize(wanted + frame);
  if (placed.right() > area.right()) placed.moveRight(area.right());
  if (placed.bottom() > area.bottom()) placed.moveBottom(area.bottom());
  if (placed.left() < area.left()) placed.moveLeft(area.left());
  if (placed.top() < area.top()) placed.moveTop(area.top());
  move(placed.topLeft());
}

void TfrmSetup::SaveSettings() {
  Trace("SaveSettings");
  kui::WaitCursor wait;
  WalkNodes(nullptr, [this](kui::TreeNode* aNode) {
    if (TfrmSetupBase* page = FNodes[aNode].Page) page->SaveSettings();
    return true;
  });
}

void TfrmSetup::OKClick() {
  Trace("btnOKClick");
  try {
    SaveSettings();
  } catch (const std::exception& e) {
    // The window stays open with every page as it was.
    kui::Dialogs::current().message(QString::fromStdString(e.what()), kCaption, kui::MsgIcon::Error, kui::mbOK,
                                    kui::mbOK);
    return;
  }
  SetModalResult(mrOk);
}

std::string TfrmSetup::Description(const kui::TreeNode* aNode) const {
  return FTree->value(aNode, 0).toString().toStdString();
}

std::string TfrmSetup::NodePath(const kui::TreeNode* aNode) const {
  std::string path = Description(aNode);
  for (const kui::TreeNode* up = FTree->parentNode(aNode); up; up = FTree->parentNode(up))
    path = Description(up) + ":" + path;
  return path;
}

std::string TfrmSetup::ActiveSetup() const {
  const kui::TreeNode* node = FTree->focusedNode();
  return node ? NodePath(node) : std::string();
}

const TSetupFormClass* TfrmSetup::NodeClass(const kui::TreeNode* aNode) const {
  auto it = FNodes.find(aNode);
  return it == FNodes.end() ? nullptr : it->second.Class;
}

void TfrmSetup::WalkNodes(kui::TreeNode* aParent, const std::function<bool(kui::TreeNode*)>& aVisit) const {
  for (kui::TreeNode* child : FTree->childNodes(aParent)) {
    if (!aVisit(child)) return;
    WalkNodes(child, aVisit);
  }
}

kui::TreeNode* TfrmSetup::FindNodeByCaption(const std::string& aPath) const {
  Trace("FindNodeByCaption");
  kui::TreeNode* found = nullptr;
  // Depth first; the first match wins.
  std::function<bool(kui::TreeNode*)> visit = [&](kui::TreeNode* aNode) {
    if (found) return false;
    if (CompareText(NodePath(aNode), aPath) == 0) found = aNode;
    return !found;
  };
  WalkNodes(nullptr, visit);
  return found;
}

std::vector<std::string> TfrmSetup::NodePaths() const {
  std::vector<std::string> paths;
  WalkNodes(nullptr, [&](kui::TreeNode* aNode) {
    paths.push_back(NodePath(aNode));
    return true;
  });
  return paths;
}

}  // namespace kivu
