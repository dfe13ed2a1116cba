#include "calculators/batch/ui/bp_layout_editor_base.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

#include "calculators/batch/ui/new_bp_config_dialog.h"
#include "shared/text_utils.h"
#include "ui/framework/choice_controls.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/framework/message_sink.h"
#include "ui/framework/modal_display.h"

namespace kivu {

namespace {

QToolButton* PickerButton(const QString& aName, const QString& aGlyph, const QString& aHint) {
  auto* button = new QToolButton;
  button->setObjectName(aName);
  QPixmap glyph;
  kui::LoadPNGResource(glyph, aGlyph);
  if (!glyph.isNull()) button->setIcon(QIcon(glyph));
  else button->setText(aHint.left(1));
  button->setToolTip(aHint);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// "1" to "9", then "A" on.
QChar PageHotKey(int aIndex) { return aIndex < 9 ? QChar('1' + aIndex) : QChar('A' + aIndex - 9); }

}  // namespace

bool BPLayoutGuarded(const std::function<void()>& aAction) {
  try {
    aAction();
    return true;
  } catch (const std::exception& e) {
    kui::ShowMessage(e.what());
    return false;
  }
}

TBPLayoutEditorBase::TLoadScope::TLoadScope(TBPLayoutEditorBase& aEditor)
    : FEditor(aEditor), FActive(aEditor.FLoading == 0) {
  if (FActive) ++FEditor.FLoading;
}

TBPLayoutEditorBase::TLoadScope::~TLoadScope() {
  if (!FActive) return;
  --FEditor.FLoading;
  FEditor.FDataChanged = false;
  FEditor.UpdateControls();
}

TBPLayoutEditorBase::TBPLayoutEditorBase(TKIVUConfigItemType aKind, QWidget* aOwner)
    : TKIVUBaseForm(aOwner, Qt::Tool), FKind(aKind), FConfigs(std::make_unique<TKIVUConfigItems>(aKind)) {
  GetKIVUConfigsDM().LoadConfigList(*FConfigs);
}

TBPLayoutEditorBase::~TBPLayoutEditorBase() { DisconnectChildSignals(); }

void TBPLayoutEditorBase::BuildFrame(const QString& aChangedText, bool aChangedBeforePicker) {
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Report Configuration:"));
  FChangedLabel = new QLabel(aChangedText);
  FChangedLabel->setObjectName("lblDataChanged");
  FChangedLabel->hide();
  if (aChangedBeforePicker) top->addWidget(FChangedLabel);
  FPicker = new kui::ImageComboBox;
  FPicker->setObjectName("icbReportLayout");
  top->addWidget(FPicker, 1);
  FAdd = PickerButton("btnAddLayout", "DB_ADD_16", "Add a Layout");
  FDelete = PickerButton("btnDeleteLayout", "DB_DELETE_16", "Delete the Layout");
  FRename = PickerButton("btnRenameLayout", "RENAME_16", "Rename the Layout");
  for (QToolButton* button : {FAdd, FDelete, FRename}) top->addWidget(button);
  if (!aChangedBeforePicker) top->addWidget(FChangedLabel);
  outer->addLayout(top);
  connect(FPicker, &QComboBox::currentIndexChanged, this, [this] { PickerChanged(); });
  connect(FAdd, &QToolButton::clicked, this, [this] {
    if (CheckForChange()) AddLayout();
  });
  connect(FDelete, &QToolButton::clicked, this, [this] { DeleteLayout(); });
  connect(FRename, &QToolButton::clicked, this, [this] { RenameLayout(); });

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  FPages = new QListWidget;
  FPages->setObjectName("lbxPages");
  FPages->setMaximumWidth(180);
  left->addWidget(new QLabel("Configuration Pages"));
  left->addWidget(FPages, 1);
  FHotKeyNote = new QLabel;
  FHotKeyNote->setObjectName("lblHotKeyNote");
  FHotKeyNote->setWordWrap(true);
  FHotKeyNote->setMaximumWidth(180);
  left->addWidget(FHotKeyNote);
  body->addLayout(left);
  FPageColumn = new QVBoxLayout;
  FPageCaption = NewBoldLabel(QString());
  FPageCaption->setObjectName("lblPageCaption");
  FPageColumn->addWidget(FPageCaption);
  body->addLayout(FPageColumn, 1);
  outer->addLayout(body, 1);
  connect(FPages, &QListWidget::currentRowChanged, this, [this](int aRow) {
    if (aRow >= 0) ShowPage(aRow);
  });

  FBottom = new QHBoxLayout;
  FBottom->addStretch(1);
  FClose = new QPushButton("&Close");
  FClose->setObjectName("btnClose");
  FBottom->addWidget(FClose);
  outer->addLayout(FBottom);
  connect(FClose, &QPushButton::clicked, this, [this] {
    if (CloseQuery()) SetModalResult(mrOk);
  });
}

QGroupBox* TBPLayoutEditorBase::NewPage(const QString& aCaption) {
  const int index = FPages->count();
  auto* page = new QGroupBox(aCaption);
  page->setObjectName(QString("grpPage%1").arg(index + 1));
  page->hide();
  FPageGroups.push_back(page);
  FPageColumn->addWidget(page, 1);
  auto* item = new QListWidgetItem(aCaption, FPages);
  item->setData(Qt::UserRole, QString(PageHotKey(FHotKeyCount++)));
  return page;
}

void TBPLayoutEditorBase::SkipPageHotKey() { ++FHotKeyCount; }

QCheckBox* TBPLayoutEditorBase::NewCheck(const QString& aName, const QString& aCaption) {
  auto* box = new QCheckBox(aCaption);
  box->setObjectName(aName);
  connect(box, &QCheckBox::toggled, this, [this] { DoChanged(); });
  return box;
}

QLabel* TBPLayoutEditorBase::NewBoldLabel(const QString& aText) {
  auto* label = new QLabel(aText);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

QHBoxLayout* TBPLayoutEditorBase::NewNoteRow(QLabel* aText) {
  auto* row = new QHBoxLayout;
  row->addWidget(NewBoldLabel("Note"));
  row->addWidget(aText, 1);
  return row;
}

QRadioButton* TBPLayoutEditorBase::NewRadio(const QString& aName, const QString& aCaption) {
  auto* button = new QRadioButton(aCaption);
  button->setObjectName(aName);
  connect(button, &QRadioButton::toggled, this, [this](bool aOn) {
    if (aOn) DoChanged();
  });
  return button;
}

QToolButton* TBPLayoutEditorBase::NewTierEditButton(const QString& aName) {
  auto* button = new QToolButton;
  button->setObjectName(aName);
  QPixmap glyph;
  kui::LoadPNGResource(glyph, "EDIT_16");
  if (!glyph.isNull()) button->setIcon(QIcon(glyph));
  else button->setText("...");
  button->setToolTip("Edit the Tiers");
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QChar TBPLayoutEditorBase::LastHotKey() const { return PageHotKey(std::max(0, FHotKeyCount - 1)); }

void TBPLayoutEditorBase::FinishFrame(const QString& aHotKeyNote) {
  FHotKeyNote->setText(aHotKeyNote);
  FillPicker();
  ShowPage(0);
  FDataChanged = false;
  // Every key reaches the window before its controls, for the page hot keys.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TBPLayoutEditorBase::ShowPage(int aIndex) {
  if (aIndex < 0 || aIndex >= PageCount()) return;
  if (FActivePage >= 0 && FActivePage != aIndex) Page(FActivePage)->hide();
  QGroupBox* page = Page(aIndex);
  FPageCaption->setText(page->title());
  FActivePage = aIndex;
  page->show();
  if (FPages->currentRow() != aIndex) {
    const QSignalBlocker quiet(FPages);
    FPages->setCurrentRow(aIndex);
  }
}

bool TBPLayoutEditorBase::eventFilter(QObject* aWatched, QEvent* aEvent) {
  if (aEvent->type() == QEvent::KeyPress) {
    auto& key = *static_cast<QKeyEvent*>(aEvent);
    if (HandleKey(aWatched, key) || HandleHotKey(key)) return true;
  }
  if (aEvent->type() == QEvent::FocusOut) ControlLeft(aWatched);
  return TKIVUBaseForm::eventFilter(aWatched, aEvent);
}

void TBPLayoutEditorBase::keyPressEvent(QKeyEvent* aEvent) {
  if (HandleKey(this, *aEvent) || HandleHotKey(*aEvent)) return;
  TKIVUBaseForm::keyPressEvent(aEvent);
}

bool TBPLayoutEditorBase::HandleHotKey(QKeyEvent& aEvent) {
  // Ctrl alone; the number pad's digits count as the digits.
  if ((aEvent.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
  const int key = aEvent.key();
  if (key < Qt::Key_1 || key > Qt::Key_Z) return false;
  const QString hotKey(QChar(static_cast<char16_t>(key)));
  for (int i = 0; i < FPages->count(); ++i)
    if (FPages->item(i)->data(Qt::UserRole).toString() == hotKey) {
      ShowPage(i);
      aEvent.accept();
      return true;
    }
  return false;
}

// ---- the picker ----

void TBPLayoutEditorBase::FillPicker() {
  const TQuiet quiet(FLoading);
  FPicker->clear();
  for (const auto& item : *FConfigs) FPicker->AddImageItem(item->ConfigID(), QString::fromStdString(item->Name()));
  SortPicker();
  FPicker->setCurrentIndex(FPicker->count() > 0 ? 0 : -1);
  FActiveLayoutID = LayoutID();
}

void TBPLayoutEditorBase::SortPicker() {
  const TQuiet quiet(FLoading);
  const QVariant current = FPicker->Value();
  std::vector<std::pair<QString, int>> items;
  for (int i = 0; i < FPicker->count(); ++i) items.emplace_back(FPicker->itemText(i), FPicker->itemData(i).toInt());
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    return CompareText(a.first.toStdString(), b.first.toStdString()) < 0;
  });
  FPicker->clear();
  for (const auto& [text, id] : items) FPicker->AddImageItem(id, text);
  if (current.isValid()) FPicker->SetValue(current);
}

int TBPLayoutEditorBase::LayoutID() const { return FPicker->currentIndex() < 0 ? 0 : FPicker->Value().toInt(); }

void TBPLayoutEditorBase::SetLayoutID(int aValue) {
  const TQuiet quiet(FLoading);
  const int index = FPicker->IndexOfValue(aValue);
  FPicker->setCurrentIndex(index >= 0 ? index : (FPicker->count() > 0 ? 0 : -1));
  FActiveLayoutID = LayoutID();
}

void TBPLayoutEditorBase::AfterShow() {
  TKIVUBaseForm::AfterShow();
  if (FShown) return;
  FShown = true;
  if (FPicker->count() == 0) {
    FLoading = 0;
    UpdateControls();
    return;
  }
  FDataChanged = false;
  if (FPicker->currentIndex() < 0) {
    const TQuiet quiet(FLoading);
    FPicker->setCurrentIndex(0);
  }
  FLoading = 0;
  LoadActiveConfig();
}

bool TBPLayoutEditorBase::CloseQuery() { return CheckForChange(); }

void TBPLayoutEditorBase::PickerChanged() {
  if (FLoading > 0) return;
  if (CheckForChange()) {
    LoadActiveConfig();
    return;
  }
  const TQuiet quiet(FLoading);
  FPicker->SetValue(FActiveLayoutID);
}

void TBPLayoutEditorBase::LoadActiveConfig() {
  if (FPicker->currentIndex() < 0) return;
  std::unique_ptr<TBaseKIVUConfig> layout = NewLayout(LayoutID(), FPicker->currentText().toStdString());
  if (!BPLayoutGuarded([&] { GetKIVUConfigsDM().LoadConfig(*layout); })) return;
  ShowLayout(*layout);
  FActiveLayoutID = layout->ConfigID();
  FDataChanged = false;
  UpdateControls();
}

void TBPLayoutEditorBase::SelectLayout(int aConfigID) {
  std::stringstream data;
  if (!BPLayoutGuarded([&] { GetKIVUConfigsDM().LoadConfig(aConfigID, data); })) return;
  {
    const TQuiet quiet(FLoading);
    FPicker->SetValue(aConfigID);
  }
  FActiveLayoutID = aConfigID;
  const TKIVUConfigItem* entry = FConfigs->ByID(aConfigID);
  std::unique_ptr<TBaseKIVUConfig> layout = NewLayout(aConfigID, entry ? entry->Name() : std::string());
  data.seekg(0);
  layout->LoadConfig(data);
  ShowLayout(*layout);
  FDataChanged = false;
  UpdateControls();
}

void TBPLayoutEditorBase::DoChanged() {
  if (FLoading > 0) return;
  if (!FDataChanged) {
    FDataChanged = true;
    FChangedLabel->show();
  }
  UpdateControls();
}

void TBPLayoutEditorBase::UpdateControls() {
  if (FLoading > 0) return;
  const TQuiet quiet(FLoading);
  FDelete->setEnabled(FPicker->count() > 1);
  FChangedLabel->setVisible(FDataChanged);
  UpdatePageControls();
}

bool TBPLayoutEditorBase::CheckForChange() {
  if (!FDataChanged) return true;
  const TModalResult answer =
      kui::Dialogs::current().message("Data Changed. Do you wish to save it?", "Data Changed", kui::MsgIcon::Question,
                                      kui::mbYes | kui::mbNo | kui::mbCancel, kui::mbYes);
  if (answer == mrYes) {
    if (!CanStore()) return false;
    const TKIVUConfigItem* entry = FConfigs->ByID(FActiveLayoutID);
    std::unique_ptr<TBaseKIVUConfig> layout = NewLayout(FActiveLayoutID, entry ? entry->Name() : std::string());
    StoreLayout(*layout);
    if (!BPLayoutGuarded([&] { GetKIVUConfigsDM().SaveConfig(FKind, *layout); })) return false;
  } else if (answer != mrNo) {
    return false;
  }
  FDataChanged = false;
  FChangedLabel->hide();
  return true;
}

// ---- commands ----

void TBPLayoutEditorBase::InitAddedLayout(TBaseKIVUConfig& aLayout, const TfrmNewBPConfig& aDialog) {
  std::stringstream data;
  GetKIVUConfigsDM().LoadConfig(aDialog.SourceLayoutID(), data);
  data.seekg(0);
  aLayout.LoadConfig(data);
}

void TBPLayoutEditorBase::AddLayout() {
  const std::string base = NewLayoutName();
  std::string name = base;
  for (int n = 2; FConfigs->IndexByName(name) >= 0; ++n) name = base + " #" + std::to_string(n);
  TfrmNewBPConfig dialog(this);
  dialog.Configs().Assign(*FConfigs);
  for (;;) {
    dialog.SetLayoutName(name);
    if (kui::ShowModalForm(&dialog) != mrOk) return;
    name = Trim(dialog.LayoutName());
    const TKIVUConfigItem* existing = FConfigs->ByName(name);
    if (!existing) break;
    const TModalResult answer = kui::Dialogs::current().message(
        "Layout already exists. Do you still wish to create a new layout?", "Layout Name Exists",
        kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo);
    if (answer != mrYes) {
      FPicker->SetValue(existing->ConfigID());  // the picker's change loads it
      FActiveLayoutID = existing->ConfigID();
      return;
    }
  }
  std::unique_ptr<TBaseKIVUConfig> layout = NewLayout(FConfigs->NewID(), name);
  const bool stored = BPLayoutGuarded([&] {
    InitAddedLayout(*layout, dialog);
    GetKIVUConfigsDM().SaveConfig(FKind, *layout);
  });
  // The entry joins the list only once its row exists.
  if (!stored) return;
  FConfigs->Add(layout->ConfigID(), layout->Name());
  {
    const TQuiet quiet(FLoading);
    FPicker->AddImageItem(layout->ConfigID(), QString::fromStdString(layout->Name()));
    SortPicker();
  }
  SelectLayout(layout->ConfigID());
}

void TBPLayoutEditorBase::DeleteLayout() {
  if (FPicker->count() < 2 || FPicker->currentIndex() < 0) return;
  const QString text = QString("Are you sure you want to delete active (%1) configuration?").arg(FPicker->currentText());
  if (kui::Dialogs::current().message(text, "Delete Layout", kui::MsgIcon::Question, kui::mbYes | kui::mbNo,
                                      kui::mbNo) != mrYes)
    return;
  const int id = LayoutID();
  if (!BPLayoutGuarded([&] { GetKIVUConfigsDM().DeleteConfig(id); })) return;
  FConfigs->DeleteByID(id);
  {
    const TQuiet quiet(FLoading);
    FPicker->removeItem(FPicker->currentIndex());
    FPicker->setCurrentIndex(0);
  }
  FDataChanged = false;
  FChangedLabel->hide();
  LoadActiveConfig();
}

void TBPLayoutEditorBase::RenameLayout() {
  if (FPicker->currentIndex() < 0) return;
  // The layout the command started on receives the name, whatever the
  // picker shows by then.
  const int id = LayoutID();
  QString name = FPicker->currentText();
  for (;;) {
    const std::optional<QString> entered =
        kui::Dialogs::current().inputBox("Rename Current Layout", "New Name for Layout", name);
    if (!entered) return;
    name = *entered;
    const TKIVUConfigItem* holder = FConfigs->ByName(name.toStdString());
    if (!holder || holder->ConfigID() == id) break;
    const TModalResult answer = kui::Dialogs::current().message(
        "Layout already exists. Do you still wish to rename the layout?", "Layout Name Exists",
        kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo);
    // Unsaved edits are asked about before the pages show another layout.
    if (answer == mrNo && holder->ConfigID() != FActiveLayoutID && CheckForChange()) SelectLayout(holder->ConfigID());
  }
  const std::string newName = Trim(name.toStdString());
  if (!BPLayoutGuarded([&] { GetKIVUConfigsDM().RenameConfig(id, newName); })) return;
  if (TKIVUConfigItem* entry = FConfigs->ByID(id)) entry->UpdateConfigName(newName);
  {
    const TQuiet quiet(FLoading);
    const int index = FPicker->IndexOfValue(id);
    if (index >= 0) FPicker->setItemText(index, QString::fromStdString(newName));
    SortPicker();
  }
  if (OnRenameLayout) OnRenameLayout(this, id, newName);
}

}  // namespace kivu
