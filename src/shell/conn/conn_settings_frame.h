#pragma once
// TframeConnSettings: every field of the client and support database
// connections, read from and written to the machine settings, with the
// history lists, the red marking of missing files and folders, the default
// actions and the connection tests. TfrmDBConnEditor and TfrmEditDBSettings
// host it.
#include <string>

#include "ui/framework/base_form.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kivu {

class TDataConnSettings;
class TSystemSetup;

// The debug-only groups and page: debug mode and an adviser with
// administrator rights, as they reach other databases and run typed SQL.
bool ConnDiagnosticsAllowed();

// A history combo: the list becomes the history, the current value goes to
// the top, a non-empty extra entry is appended when missing, the first is
// selected.
void FillHistoryCombo(QComboBox& aCombo, const std::string& aCurrent, const std::vector<std::string>& aHistory,
                      const std::string& aExtra);

class TframeConnSettings : public TKIVUBaseFrame {
  Q_OBJECT
public:
  explicit TframeConnSettings(QWidget* aOwner = nullptr);

  void LoadSettings();
  void SaveSettings();
  void UpdateControls();
  bool DataChanged() const { return FDataChanged; }
  int RequiredWidth() const;
  void AfterCreate() override;

  // The tests run by the two test buttons (message boxes with the outcome).
  void TestLocalConnections();
  void TestRemoteConnections();

  QComboBox* icbDBConnectionType;
  QLabel* liDBConnWarning;
  QLabel* liSupportDBConnWarning;
  QLabel* lliWarningCaption;
  QGroupBox* lgLocalDB;
  QComboBox* comLocalClientDB;
  QLineEdit* edtLocalDBUserName;
  QLineEdit* edtLocalDBPassword;
  QCheckBox* lcbLocalUseCustomDBSupportDir;
  QComboBox* comLocalSupportDir;
  QPushButton* btnLocalDBSupportToDefalt;
  QToolButton* btnAssignLocalDefault;
  QPushButton* btnTestLocalDBConns;
  QAction* actAssignUserAndPassword;
  QAction* actAssignDBName;

  struct TCustomGroup {
    QGroupBox* Group;
    QCheckBox* UseCustom;
    QLineEdit* Server;
    QLineEdit* PathDBName;
    QLineEdit* UserName;
    QLineEdit* Password;
  };
  TCustomGroup lgPensionDB, lgReportsDB, lgLanguagesDB;

  QGroupBox* lgRemoteDB;
  QComboBox* comRemoteDBServer;
  QComboBox* comRemoteClientDB;
  QLineEdit* edtRemoteClientDBUserName;
  QLineEdit* edtRemoteClientDBPassword;
  QCheckBox* lcbRemoteSuportDBsLocal;
  QLineEdit* edtRemoteSupportServer;
  QComboBox* comRemoteDBSupportDir;
  QLineEdit* edtRemoteSupportDBUserName;
  QLineEdit* edtRemoteSupportDBPassword;
  QPushButton* btnTestRemoteDBConns;

private:
  QComboBox* PathCombo(const QString& aName, bool aBrowseFile, QWidget* aParent, QFormLayout* aForm,
                       const QString& aCaption);
  QLineEdit* Field(const QString& aName, QFormLayout* aForm, const QString& aCaption, bool aMasked);
  TCustomGroup CustomGroup(const QString& aPrefix, const QString& aTitle, const QString& aCheckCaption);
  void WatchEdit(QLineEdit* aEdit);
  void ClientPathChanged(QComboBox& aCombo);
  void BrowseClientDB();
  void BrowseSupportDir(QComboBox& aCombo);
  void SetSupportDirToDefault();
  void SupportDirToDefaultEnabled();

  bool FLoading = false;
  bool FNotifiedDirChange = false;
  bool FShowConfirmChangeMsg = false;
  bool FDataChanged = false;
  bool FDiagnostics = false;
  TSystemSetup* FSystemSetup = nullptr;
  TDataConnSettings* FConnSettings = nullptr;
};

}  // namespace kivu
