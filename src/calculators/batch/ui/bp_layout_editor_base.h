#pragma once
// What both batch layout editors share: the picker of the stored layouts of
// one kind with add, delete and rename, the page list with its Ctrl hot
// keys, change tracking, and the question "Data Changed. Do you wish to save
// it?" before the shown layout is left with unsaved changes. A layout lives
// only in the controls: a load copies one into them, a save builds one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datamodules/kivu_configs_dm.h"
#include "ui/framework/base_form.h"

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace kivu {
namespace kui {
class ImageComboBox;
}

class TfrmNewBPConfig;

// Fired after a layout's new name was stored: (sender, ConfigID, new name).
using TBPRenameLayoutEvent = std::function<void(QObject* aSender, int aConfigID, const std::string& aNewName)>;

class TBPLayoutEditorBase : public TKIVUBaseForm {
  Q_OBJECT
public:
  TBPLayoutEditorBase(TKIVUConfigItemType aKind, QWidget* aOwner);
  ~TBPLayoutEditorBase() override;

  // The id of the picker's layout; setting it picks that layout (the first
  // when none has the id); the layout loads when the window is shown.
  int LayoutID() const;
  void SetLayoutID(int aValue);
  TBPRenameLayoutEvent OnRenameLayout;

  bool CloseQuery() override;
  void AfterShow() override;

  // The commands of the picker's buttons.
  void AddLayout();
  void DeleteLayout();
  void RenameLayout();
  // Shows the page (from 0).
  void ShowPage(int aIndex);

  bool DataChanged() const { return FDataChanged; }
  int ActiveLayoutID() const { return FActiveLayoutID; }
  const TKIVUConfigItems& Configs() const { return *FConfigs; }

  kui::ImageComboBox* icbReportLayout() const { return FPicker; }
  QToolButton* btnAdd() const { return FAdd; }
  QToolButton* btnDelete() const { return FDelete; }
  QToolButton* btnRename() const { return FRename; }
  QLabel* lblDataChanged() const { return FChangedLabel; }
  QListWidget* lbxPages() const { return FPages; }
  QLabel* lblPageCaption() const { return FPageCaption; }
  QLabel* lblHotKeyNote() const { return FHotKeyNote; }
  int PageCount() const { return static_cast<int>(FPageGroups.size()); }
  QGroupBox* Page(int aIndex) const { return FPageGroups.at(static_cast<std::size_t>(aIndex)); }
  QPushButton* btnClose() const { return FClose; }

protected:
  // The frame around the pages; the "modified" label (aChangedText) stands
  // before the picker, or after its buttons.
  void BuildFrame(const QString& aChangedText, bool aChangedBeforePicker);
  QGroupBox* NewPage(const QString& aCaption);
  // A page the kind does not offer keeps its hot key: the next page takes
  // the one after it.
  void SkipPageHotKey();
  // Page controls whose every user change marks the layout.
  QCheckBox* NewCheck(const QString& aName, const QString& aCaption);
  QRadioButton* NewRadio(const QString& aName, const QString& aCaption);
  // The small button beside a tier picker that opens the tier editor.
  static QToolButton* NewTierEditButton(const QString& aName);
  static QLabel* NewBoldLabel(const QString& aText);
  // A page's bold "Note" heading with its text beside it, the text taking
  // the rest of the row.
  static QHBoxLayout* NewNoteRow(QLabel* aText);
  // After the last page: the picker filled, page 1 shown, keys watched.
  void FinishFrame(const QString& aHotKeyNote);
  // The hot-key character of the last page.
  QChar LastHotKey() const;
  QHBoxLayout* BottomRow() const { return FBottom; }

  // The kind's own layout class, its controls and its rules.
  virtual std::unique_ptr<TBaseKIVUConfig> NewLayout(int aID, const std::string& aName) const = 0;
  virtual void ShowLayout(const TBaseKIVUConfig& aLayout) = 0;
  virtual void StoreLayout(TBaseKIVUConfig& aLayout) const = 0;
  virtual std::string NewLayoutName() const = 0;
  // The added layout's first settings; the base copies the dialog's source.
  virtual void InitAddedLayout(TBaseKIVUConfig& aLayout, const TfrmNewBPConfig& aDialog);
  virtual void UpdatePageControls() = 0;
  // Whether the controls may be stored (a kind refuses with a message).
  virtual bool CanStore() { return true; }

  // Marks the layout modified (never while loading) and applies the rules.
  void DoChanged();
  void UpdateControls();
  // Starts a load into the controls: false while one runs; the scope's end
  // leaves the layout unmodified and applies the rules.
  class TLoadScope {
  public:
    explicit TLoadScope(TBPLayoutEditorBase& aEditor);
    ~TLoadScope();
    TLoadScope(const TLoadScope&) = delete;
    TLoadScope& operator=(const TLoadScope&) = delete;
    bool Active() const { return FActive; }

  private:
    TBPLayoutEditorBase& FEditor;
    bool FActive;
  };
  // Keeps change events quiet for its life.
  class TQuiet {
  public:
    explicit TQuiet(int& aCounter) : FCounter(aCounter) { ++FCounter; }
    ~TQuiet() { --FCounter; }
    TQuiet(const TQuiet&) = delete;
    TQuiet& operator=(const TQuiet&) = delete;

  private:
    int& FCounter;
  };
  // True when the shown layout may be left (stored or dropped as answered).
  bool CheckForChange();
  void keyPressEvent(QKeyEvent* aEvent) override;
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
  // A key the kind handles before the page hot keys; true when it did.
  virtual bool HandleKey(QObject* aWatched, QKeyEvent& aEvent) {
    (void)aWatched;
    (void)aEvent;
    return false;
  }
  // A control of the kind left after an edit.
  virtual void ControlLeft(QObject* aWatched) { (void)aWatched; }

  int FLoading = 1;
  bool FDataChanged = false;

private:
  bool HandleHotKey(QKeyEvent& aEvent);
  void FillPicker();
  void SortPicker();
  void PickerChanged();
  void LoadActiveConfig();
  void SelectLayout(int aConfigID);

  TKIVUConfigItemType FKind;
  std::unique_ptr<TKIVUConfigItems> FConfigs;
  int FActiveLayoutID = 0;
  int FActivePage = -1;
  int FHotKeyCount = 0;
  bool FShown = false;
  kui::ImageComboBox* FPicker = nullptr;
  QToolButton *FAdd = nullptr, *FDelete = nullptr, *FRename = nullptr;
  QLabel *FChangedLabel = nullptr, *FPageCaption = nullptr, *FHotKeyNote = nullptr;
  QListWidget* FPages = nullptr;
  QVBoxLayout* FPageColumn = nullptr;
  QHBoxLayout* FBottom = nullptr;
  std::vector<QGroupBox*> FPageGroups;
  QPushButton* FClose = nullptr;
};

// What the database or the name checks raised, shown in their own words;
// false when something was raised.
bool BPLayoutGuarded(const std::function<void()>& aAction);

}  // namespace kivu
