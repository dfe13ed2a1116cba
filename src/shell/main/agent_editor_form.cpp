#include "shell/main/agent_editor_form.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "datamodules/agent_password.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"
#include "ui/grid/grid_delegate.h"
#include "ui/grid/grid_model.h"
#include "ui/grid/grid_view.h"

namespace kivu {

namespace {

QIcon Glyph(const char* aName) {
  QPixmap picture;
  kui::LoadPNGResource(picture, aName);
  return QIcon(picture);
}

// The text cells of the grid: names limited to the column's width,
// passwords masked and limited, and an unedited password cell opened empty
// (leaving it untouched keeps the stored password).
class TAgentCellDelegate : public kui::GridDelegate {
  static bool IsPassword(const QModelIndex& aIndex) {
    return aIndex.column() == TfrmAgentEditor::clmPassword || aIndex.column() == TfrmAgentEditor::clmPasswordAgain;
  }

public:
  using kui::GridDelegate::GridDelegate;
  QWidget* createEditor(QWidget* aParent, const QStyleOptionViewItem& aOption,
                        const QModelIndex& aIndex) const override {
    QWidget* editor = kui::GridDelegate::createEditor(aParent, aOption, aIndex);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      if (aIndex.column() == TfrmAgentEditor::clmLoginName) {
        line->setMaxLength(TfrmAgentEditor::kLoginNameLength);
      } else if (!IsPassword(aIndex)) {
        line->setMaxLength(TfrmAgentEditor::kNameLength);
      } else {
        line->setMaxLength(TfrmAgentEditor::kPasswordLength);
        line->setEchoMode(QLineEdit::Password);
      }
    }
    return editor;
  }
  void setEditorData(QWidget* aEditor, const QModelIndex& aIndex) const override {
    kui::GridDelegate::setEditorData(aEditor, aIndex);
    auto* line = qobject_cast<QLineEdit*>(aEditor);
    if (line && IsPassword(aIndex) &&
        line->text() == TfrmAgentEditor::StoredPasswordPlaceholder())
      line->clear();
  }
  void setModelData(QWidget* aEditor, QAbstractItemModel* aModel, const QModelIndex& aIndex) const override {
    auto* line = qobject_cast<QLineEdit*>(aEditor);
    if (line && IsPassword(aIndex) && !line->isModified()) return;
    kui::GridDelegate::setModelData(aEditor, aModel, aIndex);
  }
};

QString MaskText(const QString& aText) { return QString(aText.size(), QChar(0x25CF)); }

}  // namespace

const QString& TfrmAgentEditor::StoredPasswordPlaceholder() {
  static const QString placeholder(kPasswordLength + 2, QChar('*'));
  return placeholder;
}

TfrmAgentEditor::TfrmAgentEditor(QWidget* aOwner, int aLoggedInAgentID, TDBAccess* aDB)
    : TKIVUBaseForm(aOwner, Qt::Dialog), FdmAgentEditor(aDB), FLoggedInAgentID(aLoggedInAgentID) {
  setObjectName("frmAgentEditor");
  setWindowTitle(kCaption);
  resize(560, 320);
  FMarkStyle.TextColor = Qt::red;
  FMarkStyle.Font = font();
  FMarkStyle.Font.setBold(true);
  FMarkStyle.FontAssigned = true;

  auto* outer = new QVBoxLayout(this);
  grdAgents = new kui::GridView(this);
  grdAgents->setObjectName("grdAgents");
  kui::GridColumns& columns = grdAgents->columns();
  auto add = [&](const char* aName, const char* aCaption, kui::CellKind aKind, bool aVisible) -> kui::GridColumn& {
    kui::GridColumn& column = columns.add(aName, aCaption);
    column.Kind = aKind;
    column.Visible = aVisible;
    column.Hideable = false;
    column.Filterable = false;
    column.Sortable = false;
    column.ReadOnly = !aVisible;
    column.Width = 120;
    return column;
  };
  add("ID", "ID", kui::CellKind::Spin, false);
  add("Changed", "Changed", kui::CellKind::Check, false);
  kui::GridColumn& login = add("clmLoginName", "Login Name", kui::CellKind::Text, true);
  kui::GridColumn& password = add("clmPassword", "Password", kui::CellKind::Text, true);
  kui::GridColumn& again = add("clmPasswordAgain", "Password (again)", kui::CellKind::Text, true);
  add("clmAdminRights", "Admin Rights", kui::CellKind::Check, true);
  add("clmFirstName", "First Name", kui::CellKind::Text, true);
  add("clmLastName", "Last Name", kui::CellKind::Text, true);
  add("Stored", "Stored", kui::CellKind::Text, false);
  login.Style = [this](const kui::GridCell& aCell) -> const kui::TGridStyle* {
    return LoginNameMarked(aCell.Row) ? &FMarkStyle : nullptr;
  };
  password.Style = [this](const kui::GridCell& aCell) -> const kui::TGridStyle* {
    return PasswordMarked(aCell.Row) ? &FMarkStyle : nullptr;
  };
  for (kui::GridColumn* column : {&password, &again})
    column->DisplayText = [](const kui::GridCell& aCell) -> std::optional<QString> {
      return MaskText(aCell.Value.IsEmpty() || aCell.Value.IsNull() ? QString()
                                                                    : QString::fromStdString(aCell.Value.AsString()));
    };
  FModel = kui::GridModel::unbound(columns);
  grdAgents->setGridModel(FModel.get());
  auto* cells = new TAgentCellDelegate(*grdAgents);
  for (int column : {clmLoginName, clmPassword, clmPasswordAgain, clmFirstName, clmLastName}) grdAgents->setItemDelegateForColumn(column, cells);
  grdAgents->setGroupByBoxVisible(false);
  grdAgents->setColumnFiltering(false);
  grdAgents->applyLayout();
  grdAgents->header()->setStretchLastSection(true);
  outer->addWidget(grdAgents, 1);
  connect(FModel.get(), &kui::GridModel::cellEdited, this, &TfrmAgentEditor::CellEdited);

  auto* bar = new QHBoxLayout;
  btnInsert = new QToolButton(this);
  btnInsert->setObjectName("btnInsert");
  btnInsert->setText("Insert");
  btnAppend = new QToolButton(this);
  btnAppend->setObjectName("btnAppend");
  btnAppend->setText("Append");
  btnDelete = new QToolButton(this);
  btnDelete->setObjectName("btnDelete");
  btnDelete->setText("Delete");
  for (QToolButton* button : {btnInsert, btnAppend, btnDelete}) bar->addWidget(button);
  bar->addStretch(1);
  btnOK = new QPushButton(Glyph("CHECK_24"), "&OK", this);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnOK->setEnabled(false);
  btnCancel = new QPushButton(Glyph("CANCEL_24"), "&Cancel", this);
  btnCancel->setObjectName("btnCancel");
  bar->addWidget(btnOK);
  bar->addWidget(btnCancel);
  outer->addLayout(bar);
  connect(btnInsert, &QToolButton::clicked, this, [this] {
    const int current = grdAgents->sourceRow(grdAgents->currentIndex());
    NewRow(current < 0 ? 0 : current);
  });
  connect(btnAppend, &QToolButton::clicked, this, [this] { NewRow(-1); });
  connect(btnDelete, &QToolButton::clicked, this, [this] { DeleteRow(grdAgents->sourceRow(grdAgents->currentIndex())); });
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (EntriesValid()) SetModalResult(mrOk);
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

TfrmAgentEditor::~TfrmAgentEditor() {
  grdAgents->setGridModel(nullptr);
}

void TfrmAgentEditor::showEvent(QShowEvent* aEvent) {
  TKIVUBaseForm::showEvent(aEvent);
  if (!FLoaded) LoadAgents();
}

void TfrmAgentEditor::LoadAgents() {
  FLoading = true;
  TKIVUAgentList agents;
  FdmAgentEditor.GetAgentList(agents);
  FModel->beginUpdate();
  FModel->clear();
  for (int i = 0; i < agents.Count(); ++i) {
    const TKIVUAgent& agent = agents[i];
    const std::string shown = agent.Password.empty() ? std::string() : StoredPasswordPlaceholder().toStdString();
    FModel->appendRecord({agent.ID, false, agent.LoginName, shown, shown, agent.AdminRights, agent.FirstName,
                          agent.LastName, agent.Password});
  }
  FModel->endUpdate();
  FLoading = false;
  FLoaded = true;
  Validate();
}

QString TfrmAgentEditor::Text(int aRow, int aColumn) const {
  const Variant value = FModel->value(aRow, aColumn);
  if (value.IsEmpty() || value.IsNull()) return {};
  return value.Kind() == Variant::vkString ? QString::fromStdString(value.AsString()) : FModel->displayText(aRow, aColumn);
}

QString TfrmAgentEditor::NewAgentName() const {
  auto used = [this](const QString& aName) {
    for (int row = 0; row < FModel->recordCount(); ++row)
      if (Text(row, clmLoginName).compare(aName, Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  const QString base = "New Agent";
  if (!used(base)) return base;
  for (int n = 2;; ++n)
    if (const QString name = QString("%1 #%2").arg(base).arg(n); !used(name)) return name;
}

int TfrmAgentEditor::NewRow(int aRow) {
  const QString name = NewAgentName();
  const int row = aRow < 0 ? FModel->recordCount() : std::min(aRow, FModel->recordCount());
  FModel->insertRecord(row);
  FSettingChangeFlag = true;
  FModel->storeValue(row, clmID, -1);
  FModel->storeValue(row, clmChanged, true);
  FModel->storeValue(row, clmLoginName, name.toStdString());
  FModel->storeValue(row, clmPassword, std::string());
  FModel->storeValue(row, clmPasswordAgain, std::string());
  FModel->storeValue(row, clmAdminRights, false);
  FModel->storeValue(row, clmFirstName, std::string());
  FModel->storeValue(row, clmLastName, std::string());
  FModel->storeValue(row, clmStored, std::string());
  FSettingChangeFlag = false;
  grdAgents->setCurrentIndex(grdAgents->viewIndex(row, clmLoginName));
  Validate();
  return row;
}

bool TfrmAgentEditor::DeleteRow(int aRow) {
  if (aRow < 0 || aRow >= FModel->recordCount() || FModel->recordCount() <= 1) return false;
  const Variant idValue = FModel->value(aRow, clmID);
  const int id = idValue.IsNumeric() ? static_cast<int>(idValue.AsInteger()) : -1;
  if (id > 0) {
    if (id == FLoggedInAgentID) {
      kui::Dialogs::current().message(
          "The adviser the program is running for cannot be deleted: their settings and clients belong to this "
          "login. Log in as another adviser to delete this one.",
          "Delete Agent", kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
      return false;
    }
    if (const int plans = FdmAgentEditor.CustomPlanCount(id); plans > 0) {
      const QString text =
          QString("Deleting \"%1\" also deletes the %2 custom retirement plan(s) this adviser created; clients "
                  "using them lose their plan.\r\n\r\nDelete the adviser and the plans at OK?")
              .arg(Text(aRow, clmLoginName))
              .arg(plans);
      if (kui::Dialogs::current().message(text, "Delete Agent", kui::MsgIcon::Warning, kui::mbOK | kui::mbCancel,
                                          kui::mbCancel) != mrOk)
        return false;
    }
    FDeletedIds.push_back(id);
  }
  FModel->deleteRecord(aRow);
  Validate();
  return true;
}

void TfrmAgentEditor::CellEdited(int aRow, int aColumn) {
  if (FLoading || FSettingChangeFlag || aColumn == clmChanged) return;
  FSettingChangeFlag = true;
  FModel->storeValue(aRow, clmChanged, true);
  FSettingChangeFlag = false;
  Validate();
}

bool TfrmAgentEditor::LoginNameMarked(int aRow) const {
  const QString name = Text(aRow, clmLoginName);
  for (int row = 0; row < FModel->recordCount(); ++row)
    if (row != aRow && Text(row, clmLoginName).compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool TfrmAgentEditor::PasswordMarked(int aRow) const {
  return Text(aRow, clmPassword) != Text(aRow, clmPasswordAgain);
}

bool TfrmAgentEditor::EntriesValid() const {
  const int rows = FModel->recordCount();
  for (int row = 0; row < rows; ++row) {
    const QString name = Text(row, clmLoginName);
    for (int other = row + 1; other < rows; ++other)
      if (Text(other, clmLoginName) == name) return false;
    const QString password = Text(row, clmPassword);
    int length = static_cast<int>(password.size());
    if (password == StoredPasswordPlaceholder()) {
      // An unedited stored password: a protected one was long enough when it was typed.
      const std::string stored = Text(row, clmStored).toStdString();
      length = IsProtectedAgentPassword(stored) ? kMinLength : static_cast<int>(stored.size());
    }
    if (length < kMinLength) return false;
    if (name.size() < kMinLength || password != Text(row, clmPasswordAgain)) return false;
  }
  return true;
}

void TfrmAgentEditor::Validate() {
  if (!FLoaded) return;
  btnOK->setEnabled(EntriesValid());
  btnDelete->setEnabled(FModel->recordCount() > 1);
  grdAgents->viewport()->update();
}

std::string TfrmAgentEditor::PasswordToStore(int aRow) const {
  const QString typed = Text(aRow, clmPassword);
  if (typed == StoredPasswordPlaceholder()) return AgentPasswordToStore(Text(aRow, clmStored).toStdString());
  return ProtectAgentPassword(typed.toStdString());
}

void TfrmAgentEditor::SaveChanges() {
  for (int id : FDeletedIds) FdmAgentEditor.DeleteAgent(id);
  FDeletedIds.clear();
  for (int row = 0; row < FModel->recordCount(); ++row) {
    const Variant idValue = FModel->value(row, clmID);
    const int id = idValue.IsNumeric() ? static_cast<int>(idValue.AsInteger()) : -1;
    const std::string name = Text(row, clmLoginName).toStdString();
    const bool admin = VarToBoolDef(FModel->value(row, clmAdminRights), false);
    const std::string first = Text(row, clmFirstName).trimmed().toStdString();
    const std::string last = Text(row, clmLastName).trimmed().toStdString();
    if (id < 0) {
      const int newID = FdmAgentEditor.AddAgent(name, PasswordToStore(row), admin);
      if (newID > 0 && (!first.empty() || !last.empty())) FdmAgentEditor.UpdateAgentNames(newID, first, last);
    } else if (VarToBoolDef(FModel->value(row, clmChanged), false)) {
      FdmAgentEditor.UpdateAgent(id, name, admin, PasswordToStore(row));
      FdmAgentEditor.UpdateAgentNames(id, first, last);
      if (id == FLoggedInAgentID) FLoggedInNames = {first, last};
    }
  }
}

}  // namespace kivu
