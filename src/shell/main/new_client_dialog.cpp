#include "shell/main/new_client_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cctype>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "settings/system_setup.h"
#include "shared/text_utils.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/qt_text.h"
#include "ui/framework/text_length_guard.h"

#include <tuple>

namespace kivu {

namespace {

constexpr int kNameLength = 200;  // the client file's name columns, when the database cannot say

// The characters the database stores for the name: the narrowest of the
// columns it is written to.
int NameLimit(std::initializer_list<std::pair<const char*, const char*>> aColumns) {
  int limit = 0;
  if (MasterDMCreated() && GetMasterDM().DBAccess().Connected()) {
    for (const auto& [table, column] : aColumns) {
      try {
        const int width = GetMasterDM().DBAccess().FieldCharLength(table, column);
        if (width > 0 && (limit == 0 || width < limit)) limit = width;
      } catch (const std::exception&) {
      }
    }
  }
  return limit > 0 ? limit : kNameLength;
}

std::string S(const QLineEdit& aEdit) { return Trim(aEdit.text().toStdString()); }

void Warn(const QString& aText, const QString& aCaption) {
  kui::Dialogs::current().message(aText, aCaption, kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
}

}  // namespace

std::optional<std::string> NormalizedSSN(const std::string& aTyped) {
  std::string digits;
  for (char c : aTyped) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    else if (c != '-' && c != ' ') return std::nullopt;
    if (digits.size() > 9) return std::nullopt;
  }
  if (digits.size() != 9) return std::nullopt;
  const std::string area = digits.substr(0, 3), group = digits.substr(3, 2), serial = digits.substr(5);
  if (area == "000" || area == "666" || area[0] == '9' || group == "00" || serial == "0000") return std::nullopt;
  return area + "-" + group + "-" + serial;
}

TfrmNewName::TfrmNewName(QWidget* aOwner, bool aModify)
    : TKIVUBaseForm(aOwner, Qt::Dialog), FModify(aModify) {
  setObjectName("frmNewName");
  setWindowTitle(aModify ? "Modify Client" : "New Client");
  const TSystemSetup* system = SystemSetup();
  FShowSSN = system && system->ShowSSNInNewClientDlg();
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  const auto edit = [&](const char* aName, const QString& aCaption) {
    auto* e = new QLineEdit(this);
    e->setObjectName(aName);
    form->addRow(aCaption, e);
    return e;
  };
  edtFirstName = edit("edtFirstName", "First Name");
  edtLastName = edit("edtLastName", "Last Name");
  edtSpouseName = edit("edtSpouseName", "Spouse Name");
  // The first names are the persons' first names too.
  FFirstNameLimit = NameLimit({{"CLIENTINFO", "FIRSTNAME"}, {"PERSONINFO", "FIRSTNAME"}});
  FLastNameLimit = NameLimit({{"CLIENTINFO", "LASTNAME"}});
  FSpouseNameLimit = NameLimit({{"CLIENTINFO", "SPOUSENAME"}, {"PERSONINFO", "FIRSTNAME"}});
  edtSSN = new QLineEdit(this);
  edtSSN->setObjectName("edtSSN");
  edtSSN->setMaxLength(11);
  lblSSN = new QLabel("SSN", this);
  form->addRow(lblSSN, edtSSN);
  lblSSN->setVisible(FShowSSN);
  edtSSN->setVisible(FShowSSN);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  btnOK = buttons->addButton("&OK", QDialogButtonBox::AcceptRole);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  btnCancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  btnCancel->setObjectName("btnCancel");
  connect(btnOK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  layout->addWidget(buttons);

  if (FModify && MasterDMCreated()) {
    // The stored values, never the masked display of the number.
    TDBDataSet& master = GetMasterDM().dsqMaster();
    if (master.Active() && !master.IsEmpty()) {
      edtFirstName->setText(Q(master.FieldByName("FirstName").AsString()));
      edtLastName->setText(Q(master.FieldByName("LastName").AsString()));
      edtSpouseName->setText(Q(master.FieldByName("SpouseName").AsString()));
      edtSSN->setText(Q(master.FieldByName("SSN").AsString()));
    }
  }
  kui::GuardTextLength(*edtFirstName, FFirstNameLimit, "first name");
  kui::GuardTextLength(*edtLastName, FLastNameLimit, "last name");
  kui::GuardTextLength(*edtSpouseName, FSpouseNameLimit, "spouse name");
}

bool TfrmNewName::ValuesValid(std::string& aSSN) {
  const QString caption = windowTitle();
  if (S(*edtFirstName).empty() && S(*edtLastName).empty()) {
    Warn("Please enter the client's first or last name.", caption);
    edtLastName->setFocus();
    return false;
  }
  for (auto [edit, limit, what] : {std::tuple{edtFirstName, FFirstNameLimit, "first name"},
                                  std::tuple{edtLastName, FLastNameLimit, "last name"},
                                  std::tuple{edtSpouseName, FSpouseNameLimit, "spouse name"}}) {
    const int count = static_cast<int>(edit->text().trimmed().size());
    if (count > limit) {
      Warn(kui::TextTooLongMessage(what, limit, count), caption);
      edit->setFocus();
      return false;
    }
  }
  aSSN.clear();
  if (!FShowSSN || S(*edtSSN).empty()) return true;
  const std::optional<std::string> ssn = NormalizedSSN(S(*edtSSN));
  if (!ssn) {
    Warn("The Social Security number is not valid. Enter nine digits, as in 123-45-6789.", caption);
    edtSSN->setFocus();
    return false;
  }
  // A number stored with or without its dashes belongs to the same person.
  std::string bare = *ssn;
  std::erase(bare, '-');
  const std::int64_t own = FModify ? GetMasterDM().ClientID() : 0;
  for (const std::string& form : {*ssn, bare}) {
    const std::int64_t holder = GetMasterDM().SSNExists(form);
    if (holder > 0 && holder != own) {
      Warn("This Social Security number is already stored for another client file.", caption);
      edtSSN->setFocus();
      return false;
    }
  }
  aSSN = *ssn;
  return true;
}

void TfrmNewName::OKClick() {
  std::string ssn;
  if (!ValuesValid(ssn)) return;
  try {
    if (FModify) ModifyOpenClient(ssn);
    else AddNewClient(ssn);
  } catch (const std::exception& e) {
    // The window stays open with what was typed.
    kui::Dialogs::current().message(QString("The client file could not be saved: %1").arg(e.what()), windowTitle(),
                                    kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
    return;
  }
  SetModalResult(mrOk);
}

void TfrmNewName::AddNewClient(const std::string& aSSN) {
  TdmMaster& dm = GetMasterDM();
  const std::int64_t id = dm.AddClient();
  TDBAccess& db = dm.DBAccess();
  auto tx = db.CreateTransaction(false);
  auto upd = db.CreateDSQL(tx.get(),
                           "update ClientInfo set FirstName=:firstname, LastName=:lastname, SpouseName=:spousename, "
                           "SSN=:ssn where Client_Id=:clientid");
  upd->ParamByName("firstname").SetAsString(S(*edtFirstName));
  upd->ParamByName("lastname").SetAsString(S(*edtLastName));
  const std::string spouse = S(*edtSpouseName);
  if (spouse.empty()) upd->ParamByName("spousename").Clear();
  else upd->ParamByName("spousename").SetAsString(spouse);
  upd->ParamByName("ssn").SetAsString(aSSN);
  upd->ParamByName("clientid").SetAsInteger(id);
  upd->ExecSQL();
  upd.reset();
  tx->Commit();
  dm.RefreshData();
  dm.LoadFile(id);
}

void TfrmNewName::ModifyOpenClient(const std::string& aSSN) {
  GetMasterDM().RenameClient(S(*edtFirstName), S(*edtLastName), S(*edtSpouseName),
                             FShowSSN ? std::optional<std::string>(aSSN) : std::nullopt);
}

}  // namespace kivu
