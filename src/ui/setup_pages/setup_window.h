#pragma once
// The settings editor: every registered settings page in one navigation tree
// built from the pages' paths ("Category:Page"), each page created and loaded
// when first selected, and on OK every opened page saved into its settings
// objects. Persisting those objects is the caller's business.
#include <map>
#include <string>

#include "shared/program_constants.h"
#include "ui/framework/base_form.h"
#include "ui/framework/setup_form.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace kivu {
namespace kui {
class TreeList;
class TreeNode;
}  // namespace kui

class TfrmSetup : public TKIVUBaseForm {
  Q_OBJECT
public:
  static constexpr const char* kCaption = "Larvenne Configuration Editor";
  static constexpr int kHelpContext = 1152;

  // Without database access only the pages that need none are offered.
  explicit TfrmSetup(QWidget* aOwner = nullptr, bool aHasDatabase = true);
  ~TfrmSetup() override;

  // Set before showing: the path of the page to open first, the initial
  // settings text of that page, and the details for the page active after
  // the window shows.
  std::string InitialSetup;
  std::string SetupScreenInfo;
  std::string SetupDetails;

  // After the window closes.
  bool EmployerChanged() const { return FEmployerChanged; }
  const TSetupChangedDataSet& SetupChangedDataSet() const { return FSetupChangedDataSet; }
  // The focused node's path: every ancestor's description and its own,
  // joined by ":"; empty when nothing is focused.
  std::string ActiveSetup() const;

  // Calls SaveSettings of every page opened so far, in tree order; an
  // exception from a page ends the loop and reaches the caller.
  void SaveSettings();

  TfrmSetupBase* ActivePage() const { return FActivePage; }
  const TfrmSetupBaseList& SetupScreens() const { return FSetupScreens; }
  kui::TreeList* treeSetups() const { return FTree; }
  QLabel* lblHeader() const { return FHeader; }
  QPushButton* btnOK() const { return FOK; }
  QPushButton* btnCancel() const { return FCancel; }
  // The tree's node paths in tree order (depth first).
  std::vector<std::string> NodePaths() const;
  // The first node whose path equals aPath without regard to case, or null.
  kui::TreeNode* FindNodeByCaption(const std::string& aPath) const;
  // The page class of a node; null for a category.
  const TSetupFormClass* NodeClass(const kui::TreeNode* aNode) const;

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  struct TNodeInfo {
    const TSetupFormClass* Class = nullptr;
    TfrmSetupBase* Page = nullptr;
  };
  void LoadSetupForms();
  void ChooseFirstNode();
  void FocusedNodeChanged(kui::TreeNode* aNode, kui::TreeNode* aPrevious);
  void UpdateActiveSetupEditor();
  void FitToActivePage();
  TfrmSetupBase* CreatePage(const TSetupFormClass& aClass);
  void OKClick();
  std::string NodePath(const kui::TreeNode* aNode) const;
  std::string Description(const kui::TreeNode* aNode) const;
  void WalkNodes(kui::TreeNode* aParent, const std::function<bool(kui::TreeNode*)>& aVisit) const;

  bool FHasDatabase;
  bool FConstructed = false;
  bool FTreeLoaded = false;
  bool FFocusUnhooked = false;
  bool FEmployerChanged = false;
  TSetupChangedDataSet FSetupChangedDataSet;
  TfrmSetupBaseList FSetupScreens;
  TfrmSetupBase* FActivePage = nullptr;
  std::map<const kui::TreeNode*, TNodeInfo> FNodes;
  kui::TreeList* FTree = nullptr;
  QLabel* FHeader = nullptr;
  QScrollArea* FEditorScroll = nullptr;
  QWidget* FEditorArea = nullptr;
  QVBoxLayout* FEditorLayout = nullptr;
  QPushButton* FOK = nullptr;
  QPushButton* FCancel = nullptr;
};

}  // namespace kivu
