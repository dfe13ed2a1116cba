#include "shell/services/client_notes.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "db/access/db_access.h"
#include "datamodules/master_dm.h"
#include "datamodules/word_lists.h"
#include "shared/rtl/clock.h"
#include "shared/text_utils.h"
#include "ui/framework/check_list_box.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/image_resources.h"

namespace kivu {

std::string ClientNoteText(const std::string& aNote) {
  std::string text;
  std::size_t start = 0;
  while (start <= aNote.size()) {
    std::size_t end = aNote.find('\n', start);
    if (end == std::string::npos) end = aNote.size();
    std::string line = aNote.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line + "\r\n";
    if (end == aNote.size()) break;
    start = end + 1;
  }
  return text;
}

std::string NoteTypeText(const std::vector<int>& aTypeIDs) {
  std::string text;
  for (int id : aTypeIDs) text += "<" + std::to_string(id) + ">";
  return text;
}

TfrmClientNotes::TfrmClientNotes(QWidget* aOwner) : TKIVUBaseForm(aOwner, Qt::Tool) {
  setObjectName("frmClientNotes");
  setWindowTitle("Client Quick Note");
  setProperty("HelpContext", kHelpContext);
  auto* layout = new QVBoxLayout(this);
  auto* header = new QHBoxLayout;
  auto* noteFor = new QLabel("Note For", this);
  QFont bold = noteFor->font();
  bold.setBold(true);
  noteFor->setFont(bold);
  header->addWidget(noteFor);
  lblClientName = new QLabel(QString::fromStdString(GetMasterDM().MasterFullName()), this);
  lblClientName->setObjectName("lblClientName");
  header->addWidget(lblClientName, 1);
  layout->addLayout(header);

  auto* types = new QGroupBox("Note Type(s)", this);
  auto* typesLayout = new QVBoxLayout(types);
  clbNoteTypes = new kui::CheckListBox(types);
  clbNoteTypes->setObjectName("clbNoteTypes");
  if (TBaseWords* words = GetMasterDM().GetWordList(TNoteTypes::ClassDescription()))
    for (int i = 0; i < words->Count(); ++i)
      clbNoteTypes->AddCheckItem(QString::fromStdString(words->Items(i)->Word()), words->Items(i)->ID());
  typesLayout->addWidget(clbNoteTypes);
  layout->addWidget(types);

  auto* note = new QGroupBox("Note", this);
  auto* noteLayout = new QVBoxLayout(note);
  memNote = new QPlainTextEdit(note);
  memNote->setObjectName("memNote");
  noteLayout->addWidget(memNote);
  layout->addWidget(note, 1);

  auto* buttons = new QDialogButtonBox(this);
  btnSave = buttons->addButton("&Save", QDialogButtonBox::AcceptRole);
  btnSave->setObjectName("btnSave");
  btnSave->setDefault(true);
  btnCancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  btnCancel->setObjectName("btnCancel");
  for (auto [button, picture] : {std::pair{btnSave, "SAVE_24"}, std::pair{btnCancel, "CANCEL_24"}}) {
    QPixmap glyph;
    kui::LoadPNGResource(glyph, picture);
    if (!glyph.isNull()) button->setIcon(glyph);
  }
  layout->addWidget(buttons);
  connect(memNote, &QPlainTextEdit::textChanged, this, [this] { UpdateSaveButton(); });
  connect(btnSave, &QPushButton::clicked, this, [this] {
    try {
      SaveNote();
    } catch (const std::exception& e) {
      // Nothing was committed; the note stays in the window.
      kui::Dialogs::current().message(QString("The note could not be saved: %1").arg(e.what()), windowTitle(),
                                      kui::MsgIcon::Error, kui::mbOK, kui::mbOK);
      return;
    }
    SetModalResult(mrOk);
  });
  connect(btnCancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
  UpdateSaveButton();
}

void TfrmClientNotes::UpdateSaveButton() {
  btnSave->setEnabled(!Trim(memNote->toPlainText().toStdString()).empty());
}

void TfrmClientNotes::SaveNote() {
  if (Trim(memNote->toPlainText().toStdString()).empty()) return;
  std::vector<int> types;
  for (int i = 0; i < clbNoteTypes->count(); ++i)
    if (clbNoteTypes->Checked(i)) types.push_back(clbNoteTypes->ItemValue(i).toInt());
  TdmMaster& dm = GetMasterDM();
  TDBAccess& db = dm.DBAccess();
  auto tx = db.CreateTransaction(false);
  auto ins = db.CreateDSQL(
      tx.get(), TDBAccess::BuildInsert("ClientNotes",
                                       "Created_Datetime,Modified_Datetime,Note,NoteType,Client_Id,ClientNote_Id"));
  const TDateTime now = Now();
  ins->ParamByName("Created_Datetime").SetAsDateTime(now);
  ins->ParamByName("Modified_Datetime").SetAsDateTime(now);
  ins->ParamByName("Note").SetAsString(ClientNoteText(memNote->toPlainText().toStdString()));
  if (types.empty()) ins->ParamByName("NoteType").Clear();
  else ins->ParamByName("NoteType").SetAsString(NoteTypeText(types));
  ins->ParamByName("Client_Id").SetAsInteger(dm.ClientID());
  ins->ParamByName("ClientNote_Id").SetAsInteger(db.GeneratorValue("GEN_CLIENTNOTE_ID", 1));
  ins->ExecSQL();
  ins.reset();
  tx->Commit();
}

}  // namespace kivu
