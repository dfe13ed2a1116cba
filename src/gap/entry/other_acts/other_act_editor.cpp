#include "gap/entry/other_acts/other_act_editor.h"

#include <cctype>
#include <string_view>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "datamodules/fed_pen_data_dm.h"
#include "engine/retire_calcs.h"
#include "model/accounts/retire_account.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/qt_text.h"

namespace kivu {

const TActField* FindActField(const std::vector<TActField>& aFields, const std::string& aName) {
  for (const TActField& f : aFields)
    if (f.Name == aName) return &f;
  return nullptr;
}

namespace {

std::string ListText(const std::string& aName, TClientSpouse aOwner) {
  return aName + (aOwner == csSpouse ? " (Spouse)" : " (Client)");
}

}  // namespace

TframeOtherActEditor::TframeOtherActEditor(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TdmFedPenData* aPenData,
                                           bool aFullAnalysis, std::string aKindCaption,
                                           std::vector<TActField> aFields)
    : TframeBaseCFE(aOwner, aRetireCalcs, aPenData, aFullAnalysis),
      FKindCaption(std::move(aKindCaption)),
      FFields(std::move(aFields)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  FList = new QListWidget(this);
  FList->setObjectName(QStringLiteral("lbAccounts"));
  left->addWidget(FList, 1);
  auto* buttons = new QHBoxLayout;
  FAdd = new QPushButton(QStringLiteral("Add"), this);
  FAdd->setObjectName(QStringLiteral("btnAddAct"));
  FRename = new QPushButton(QStringLiteral("Rename"), this);
  FRename->setObjectName(QStringLiteral("btnRenameAct"));
  FDelete = new QPushButton(QStringLiteral("Delete"), this);
  FDelete->setObjectName(QStringLiteral("btnDeleteAct"));
  for (QPushButton* b : {FAdd, FRename, FDelete}) buttons->addWidget(b);
  left->addLayout(buttons);
  layout->addLayout(left, 1);
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  auto* form = new QWidget(scroll);
  FForm = new QFormLayout(form);
  scroll->setWidget(form);
  layout->addWidget(scroll, 2);
  BuildEditors();
  connect(FAdd, &QPushButton::clicked, this, [this] { AddAccount(); });
  connect(FRename, &QPushButton::clicked, this, [this] { RenameAccount(); });
  connect(FDelete, &QPushButton::clicked, this, [this] { DeleteAccount(); });
  connect(FList, &QListWidget::currentRowChanged, this, [this](int) { ShowAccount(); });
}

namespace {

// An enumeration without display texts shows its member's name in words:
// the lower-case prefix dropped and the words parted ("csClient" reads
// "Client", "rtmTaxWise" "Tax Wise"); the user never sees the code's name.
QString ReadableMemberName(std::string_view aName) {
  std::size_t start = 0;
  while (start < aName.size() && std::islower(static_cast<unsigned char>(aName[start]))) ++start;
  if (start == aName.size()) start = 0;
  QString words;
  for (std::size_t i = start; i < aName.size(); ++i) {
    const char c = aName[i];
    const bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
    const bool afterLower = i > start && std::islower(static_cast<unsigned char>(aName[i - 1]));
    if (upper && afterLower) words += ' ';
    words += QChar(c == '_' ? ' ' : c);
  }
  return words.simplified();
}

}  // namespace

void TframeOtherActEditor::BuildEditors() {
  for (const TActField& field : FFields) {
    QWidget* editor = nullptr;
    const TActField* f = &field;
    switch (field.Kind) {
      case TActFieldKind::Text: {
        auto* e = new QLineEdit(this);
        connect(e, &QLineEdit::editingFinished, this, [this, f, e] { Commit(*f, e); });
        editor = e;
        break;
      }
      case TActFieldKind::Money: {
        auto* e = new kui::CurrencyEdit(this);
        e->Properties().DisplayFormat = "$,0.00;($,0.00)";
        connect(e, &kui::ValueEdit::valueChanged, this, [this, f, e] { Commit(*f, e); });
        editor = e;
        break;
      }
      case TActFieldKind::Percent:
      case TActFieldKind::Number:
      case TActFieldKind::Integer: {
        auto* e = new kui::SpinEdit(this);
        e->Properties().IsInteger = field.Kind == TActFieldKind::Integer;
        e->Properties().DisplayFormat = field.Kind == TActFieldKind::Percent ? ",0.00##%"
                                        : field.Kind == TActFieldKind::Number ? ",0.00##"
                                                                               : "0";
        connect(e, &kui::ValueEdit::valueChanged, this, [this, f, e] { Commit(*f, e); });
        editor = e;
        break;
      }
      case TActFieldKind::Date: {
        auto* e = new kui::DateEdit(this);
        connect(e, &kui::ValueEdit::valueChanged, this, [this, f, e] { Commit(*f, e); });
        editor = e;
        break;
      }
      case TActFieldKind::Choice: {
        auto* e = new QComboBox(this);
        for (const auto& [text, value] : field.Items) e->addItem(QString::fromStdString(text), value);
        if (field.Choices)
          for (int ordinal : field.Choices->Choices()) {
            const std::string_view text = field.Choices->TextOf(ordinal);
            e->addItem(text.empty() ? ReadableMemberName(field.Choices->NameOf(ordinal))
                                    : QString::fromUtf8(text.data(), static_cast<int>(text.size())),
                       ordinal);
          }
        connect(e, &QComboBox::activated, this, [this, f, e](int) { Commit(*f, e); });
        editor = e;
        break;
      }
      case TActFieldKind::Flag: {
        auto* e = new QCheckBox(this);
        connect(e, &QCheckBox::clicked, this, [this, f, e] { Commit(*f, e); });
        editor = e;
        break;
      }
    }
    editor->setObjectName(Q(field.Name));
    FForm->addRow(Q(field.Caption), editor);
    FEditors[field.Name] = editor;
  }
}

QWidget* TframeOtherActEditor::FieldEditor(const std::string& aName) const {
  const auto it = FEditors.find(aName);
  return it == FEditors.end() ? nullptr : it->second;
}

TRetireAccount* TframeOtherActEditor::Account(int aIndex) const {
  const std::vector<TRetireAccount*> acts = Accounts();
  return aIndex >= 0 && aIndex < static_cast<int>(acts.size()) ? acts[static_cast<size_t>(aIndex)] : nullptr;
}

TRetireAccount* TframeOtherActEditor::CurrentAccount() const { return Account(FList->currentRow()); }

void TframeOtherActEditor::SetCurrentAccount(int aIndex) { FList->setCurrentRow(aIndex); }

void TframeOtherActEditor::LoadAccounts() {
  ClearAccounts();
  FDeleted.clear();
  if (PenData()) LoadStored(PenData()->OtherActs());
  FillList(0);
}

void TframeOtherActEditor::SaveAccounts() {
  if (!PenData()) return;
  TdmOtherActs& data = PenData()->OtherActs();
  for (int id : FDeleted) DeleteStored(data, id);
  FDeleted.clear();
  for (TRetireAccount* act : Accounts()) Store(data, *act);
}

void TframeOtherActEditor::FillList(int aSelect) {
  ++FShowing;
  FList->clear();
  for (TRetireAccount* act : Accounts()) FList->addItem(Q(ListText(act->Name(), OwnerOf(*act))));
  --FShowing;
  const int count = FList->count();
  FList->setCurrentRow(count == 0 ? -1 : std::clamp(aSelect, 0, count - 1));
  ShowAccount();
}

void TframeOtherActEditor::ShowAccount() {
  TRetireAccount* act = CurrentAccount();
  FRename->setEnabled(act != nullptr);
  FDelete->setEnabled(act != nullptr);
  ++FShowing;
  for (const TActField& field : FFields) {
    QWidget* editor = FEditors[field.Name];
    editor->setEnabled(act != nullptr);
    if (field.Shown) FForm->setRowVisible(editor, act && field.Shown(*act));
    ShowValue(field, editor, act ? field.Get(*act) : TActFieldValue{});
  }
  --FShowing;
}

void TframeOtherActEditor::AssignToEditors() {
  // The names may have changed through the projection (a scenario, a rename).
  const int row = FList->currentRow();
  std::vector<TRetireAccount*> acts = Accounts();
  if (FList->count() != static_cast<int>(acts.size())) {
    FillList(row);
    return;
  }
  ++FShowing;
  for (size_t i = 0; i < acts.size(); ++i)
    FList->item(static_cast<int>(i))->setText(Q(ListText(acts[i]->Name(), OwnerOf(*acts[i]))));
  --FShowing;
  ShowAccount();
}

void TframeOtherActEditor::AssignFromEditors() {
  if (!CurrentAccount()) return;
  // An editor still being typed into commits what it holds.
  for (const auto& [name, editor] : FEditors)
    if (auto* value = qobject_cast<kui::ValueEdit*>(editor); value && value->hasFocus()) value->PostEditValue();
}

TActFieldValue TframeOtherActEditor::EditorValue(const TActField& aField, QWidget* aEditor) const {
  TActFieldValue v;
  switch (aField.Kind) {
    case TActFieldKind::Text: v.Text = static_cast<QLineEdit*>(aEditor)->text().toStdString(); break;
    case TActFieldKind::Money: {
      const auto value = static_cast<kui::CurrencyEdit*>(aEditor)->Value();
      v.Number = value ? value->ToDouble() : 0;
      break;
    }
    case TActFieldKind::Percent:
    case TActFieldKind::Number:
    case TActFieldKind::Integer: v.Number = static_cast<kui::SpinEdit*>(aEditor)->Value().value_or(0); break;
    case TActFieldKind::Date: v.Number = static_cast<kui::DateEdit*>(aEditor)->Value().value_or(0); break;
    case TActFieldKind::Choice: v.Number = static_cast<QComboBox*>(aEditor)->currentData().toInt(); break;
    case TActFieldKind::Flag: v.Number = static_cast<QCheckBox*>(aEditor)->isChecked() ? 1 : 0; break;
  }
  return v;
}

void TframeOtherActEditor::ShowValue(const TActField& aField, QWidget* aEditor, const TActFieldValue& aValue) {
  switch (aField.Kind) {
    case TActFieldKind::Text: static_cast<QLineEdit*>(aEditor)->setText(Q(aValue.Text)); break;
    case TActFieldKind::Money: static_cast<kui::CurrencyEdit*>(aEditor)->SetValue(Currency(aValue.Number)); break;
    case TActFieldKind::Percent:
    case TActFieldKind::Number:
    case TActFieldKind::Integer: static_cast<kui::SpinEdit*>(aEditor)->SetValue(aValue.Number); break;
    case TActFieldKind::Date:
      static_cast<kui::DateEdit*>(aEditor)->SetValue(aValue.Number == 0 ? std::nullopt
                                                                        : std::optional<TDateTime>(aValue.Number));
      break;
    case TActFieldKind::Choice: {
      auto* box = static_cast<QComboBox*>(aEditor);
      box->setCurrentIndex(box->findData(static_cast<int>(aValue.Number)));
      break;
    }
    case TActFieldKind::Flag: static_cast<QCheckBox*>(aEditor)->setChecked(aValue.Number != 0); break;
  }
}

void TframeOtherActEditor::Commit(const TActField& aField, QWidget* aEditor) {
  if (FShowing > 0) return;
  TRetireAccount* act = CurrentAccount();
  if (!act) return;
  const TActFieldValue before = aField.Get(*act);
  const TActFieldValue after = EditorValue(aField, aEditor);
  if (before.Text == after.Text && std::abs(before.Number - after.Number) < 0.00005) return;
  aField.Set(*act, after);
  act->Invalidate();
  Edited();
  // The account may have rounded or refused the value; the editors show what it holds.
  AssignToEditors();
}

void TframeOtherActEditor::Edited() {
  if (RetireCalcs()) RetireCalcs()->Invalidate();
  DoDataChanged();
}

void TframeOtherActEditor::AddAccount() {
  const std::optional<QString> name =
      kui::Dialogs::current().inputBox(QStringLiteral("Add Account"), QStringLiteral("Account name:"),
                                       Q(NewAccountName()));
  if (!name || name->trimmed().isEmpty()) return;
  NewAccount(FNextNewKey--, name->trimmed().toStdString());
  FillList(AccountCount() - 1);
  Edited();
}

void TframeOtherActEditor::RenameAccount() {
  TRetireAccount* act = CurrentAccount();
  if (!act) return;
  const std::optional<QString> name = kui::Dialogs::current().inputBox(
      QStringLiteral("Rename Account"), QStringLiteral("Account name:"), Q(act->Name()));
  if (!name || name->trimmed().isEmpty() || name->trimmed().toStdString() == act->Name()) return;
  act->SetName(name->trimmed().toStdString());
  act->Invalidate();
  AssignToEditors();
  Edited();
}

void TframeOtherActEditor::DeleteAccount() {
  TRetireAccount* act = CurrentAccount();
  if (!act) return;
  if (kui::Dialogs::current().message(Q("Delete the account \"" + act->Name() + "\"?"), QStringLiteral("Delete Account"),
                                      kui::MsgIcon::Question, kui::mbYes | kui::mbNo, kui::mbNo) != mrYes)
    return;
  const int row = FList->currentRow();
  if (act->ActID() > 0) FDeleted.push_back(act->ActID());
  RemoveAccount(*act);
  FillList(row);
  Edited();
}

}  // namespace kivu
