#pragma once
// TfrmAgentEditor ("Agent Editor"): the advisers of the client database in
// one grid (login name, password twice, administrator right, and the first
// and last name the reports print for the adviser). Entries are
// checked while typed; every change is written at once by SaveChanges
// after the window closed with OK, Cancel discards them.
//
// The grid never holds a stored password: a row whose password cells were
// not edited shows a placeholder longer than any typed password can be, and
// keeps its stored value.
#include <optional>
#include <string>
#include <vector>

#include "datamodules/agent_editor_dm.h"
#include "ui/framework/base_form.h"
#include "ui/framework/de_styles.h"

class QPushButton;
class QToolButton;

namespace kivu {

namespace kui {
class GridModel;
class GridView;
}

class TfrmAgentEditor : public TKIVUBaseForm {
  Q_OBJECT
public:
  static constexpr const char* kCaption = "Agent Editor";
  enum TColumn { clmID, clmChanged, clmLoginName, clmPassword, clmPasswordAgain, clmAdminRights, clmFirstName, clmLastName,
                 clmStored };
  static constexpr int kLoginNameLength = 20;
  static constexpr int kNameLength = 40;
  static constexpr int kPasswordLength = 10;
  static constexpr int kMinLength = 4;
  // What an unedited password cell holds: longer than a typed password may be.
  static const QString& StoredPasswordPlaceholder();

  // aLoggedInAgentID: the adviser the program runs for, whose row may not be deleted.
  TfrmAgentEditor(QWidget* aOwner, int aLoggedInAgentID, TDBAccess* aDB = nullptr);
  ~TfrmAgentEditor() override;

  kui::GridView& Grid() const { return *grdAgents; }
  kui::GridModel& Model() const { return *FModel; }
  QPushButton& OKButton() const { return *btnOK; }
  QPushButton& CancelButton() const { return *btnCancel; }
  QToolButton& InsertButton() const { return *btnInsert; }
  QToolButton& AppendButton() const { return *btnAppend; }
  QToolButton& DeleteButton() const { return *btnDelete; }

  void LoadAgents();
  // A new row before aRow (-1: at the end), focused on its first cell.
  int NewRow(int aRow = -1);
  // Deletes the row after the checks of a stored adviser; false when refused or cancelled.
  bool DeleteRow(int aRow);
  // The name a new row gets: "New Agent", else "New Agent #2", #3 ...
  QString NewAgentName() const;
  // The three rules that enable OK.
  bool EntriesValid() const;
  bool LoginNameMarked(int aRow) const;
  bool PasswordMarked(int aRow) const;
  // Writes the deletes, then the new and changed rows, one transaction each.
  void SaveChanges();
  const std::vector<int>& DeletedIds() const { return FDeletedIds; }
  // The logged-in adviser's first and last name when SaveChanges wrote them.
  const std::optional<std::pair<std::string, std::string>>& LoggedInNames() const { return FLoggedInNames; }

protected:
  void showEvent(QShowEvent* aEvent) override;

private:
  QString Text(int aRow, int aColumn) const;
  void CellEdited(int aRow, int aColumn);
  void Validate();
  // The password to store for a row: its stored value when not edited, else the typed one protected.
  std::string PasswordToStore(int aRow) const;

  TdmAgentEditor FdmAgentEditor;
  int FLoggedInAgentID;
  std::vector<int> FDeletedIds;
  std::optional<std::pair<std::string, std::string>> FLoggedInNames;
  bool FLoaded = false;
  bool FLoading = false;
  bool FSettingChangeFlag = false;
  kui::TGridStyle FMarkStyle;
  kui::GridView* grdAgents;
  std::unique_ptr<kui::GridModel> FModel;
  QToolButton* btnInsert;
  QToolButton* btnAppend;
  QToolButton* btnDelete;
  QPushButton* btnOK;
  QPushButton* btnCancel;
};

}  // namespace kivu
