// The open client as the running program shows it after New, Load and
// Modify: the "Active Client File" strip and the backstage's client page
// name the client now open, a renamed client's first name reaches the gap
// window's tabs, the Overview and the printed report (also when opened
// again), Modify asks a changed calculator before it closes it, and an
// overlong pasted name is refused with the column's limit.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "db/access/db_access.h"
#include "db/access/db_statement.h"
#include "shell/main/client_load.h"
#include "shell/main/client_name_strip.h"
#include "shell/main/client_page.h"
#include "shell/main/gap_window_session.h"
#include "shell/main/new_client_dialog.h"
#include "ui/framework/elided_label.h"
#include "ui/framework/text_length_guard.h"

namespace kivu {
namespace {

using namespace kivu::test;
using ClientChangedProgram = GapWindowSession;

template <class T>
T* ShownWindow() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* form = qobject_cast<T*>(widget); form && form->isVisible()) return form;
  return nullptr;
}

// Runs aStart, which opens a modal window of class T, and hands it to aWhile;
// false when the window never opened.
template <class T>
bool RunModal(QObject* aContext, const std::function<void()>& aStart, const std::function<void(T&)>& aWhile) {
  bool reached = false;
  QTimer::singleShot(0, aContext, [&] {
    Pump();
    T* form = ShownWindow<T>();
    if (!form) return;
    reached = true;
    aWhile(*form);
    if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
  });
  aStart();
  Pump();
  return reached;
}

std::vector<std::string> TabCaptions(TfrmGapAnalysis& aGap) {
  std::vector<std::string> captions;
  kui::PageControl& tabs = *aGap.pgCtrl();
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isPageVisible(i)) captions.push_back(tabs.pageCaption(i).toStdString());
  return captions;
}

bool AnyContains(const std::vector<std::string>& aTexts, const std::string& aPart) {
  return std::any_of(aTexts.begin(), aTexts.end(),
                     [&](const std::string& aText) { return aText.find(aPart) != std::string::npos; });
}

class ClientChangedSession : public ClientChangedProgram {
protected:
  void SetUp() override {
    ClientChangedProgram::SetUp();
    // The suite's tests share one database: each begins with the first-start client.
    TDBDataSet& master = GetMasterDM().dsqMaster();
    if (master.FieldByName("FirstName").AsString() != "Jane" || master.FieldByName("LastName").AsString() != "Doe")
      GetMasterDM().RenameClient("Jane", "Doe", "", std::nullopt);
  }
  // The name the strip painted last (the shown main window repaints it by itself).
  QString StripName() {
    Pump();
    return FMaster->ClientNameStrip().LastPainted().Name;
  }
  bool Rename(const char* aFirst, const char* aLast) {
    return RunModal<TfrmNewName>(FMaster.get(), [this] { FMaster->NewEditClient(true); }, [&](TfrmNewName& aForm) {
      aForm.FirstNameEdit().setText(aFirst);
      aForm.LastNameEdit().setText(aLast);
      aForm.OKButton().click();
    });
  }
  // The first column of the query's first row, as stored.
  template <class F>
  static auto Cell(const std::string& aSQL, F&& aRead) {
    auto c = GetMasterDM().DBAccess().CreateCursor(nullptr, aSQL);
    c->Open();
    EXPECT_FALSE(c->Eof()) << aSQL;
    return aRead(c->Fields(0));
  }
  static std::string CellText(const std::string& aSQL) {
    return Cell(aSQL, [](const TDBField& aField) { return aField.AsString(); });
  }
  static std::string OfOpenClient() { return std::to_string(GetMasterDM().ClientID()); }
  std::string PersonFirstName(TClientSpouse aCS) {
    return CellText("select FIRSTNAME from PERSONINFO where PERSON_TYPE_ID=" + std::to_string(aCS) +
                    " and CLIENT_ID=" + OfOpenClient());
  }
  static double StoredPay() {
    return Cell("select PAYCHECKVALUE from PERSONINFO where PERSON_TYPE_ID=0 and CLIENT_ID=" + OfOpenClient(),
                [](const TDBField& aField) { return aField.AsFloat(); });
  }
};

TEST_F(ClientChangedSession, AfterNewLoadAndModifyTheStripAndTheClientPageNameTheOpenClient) {
  const std::int64_t jane = GetMasterDM().ClientID();
  ASSERT_EQ(StripName().toStdString(), GetMasterDM().ClientSpouseName());

  ASSERT_TRUE(RunModal<TfrmNewName>(FMaster.get(), [this] { FMaster->NewEditClient(false); }, [](TfrmNewName& aForm) {
    aForm.FirstNameEdit().setText("Robert");
    aForm.LastNameEdit().setText("Sample");
    aForm.OKButton().click();
  }));
  ASSERT_NE(GetMasterDM().ClientID(), jane);
  EXPECT_EQ(StripName(), "Robert Sample");
  EXPECT_EQ(FMaster->ClientPage()->ActiveClientItem().text(), "Robert Sample");

  ASSERT_TRUE(RunModal<TfrmLoadClient>(FMaster.get(), [this] { FMaster->LoadClient(); }, [&](TfrmLoadClient& aForm) {
    aForm.LastNameEdit().setText("DOE");
    Pump();
    EXPECT_EQ(aForm.FocusedClientID(), jane);
    aForm.OKButton().click();
  }));
  ASSERT_EQ(GetMasterDM().ClientID(), jane);
  EXPECT_EQ(StripName().toStdString(), GetMasterDM().ClientSpouseName());
  EXPECT_EQ(FMaster->ClientPage()->ActiveClientItem().text().toStdString(), GetMasterDM().ClientSpouseName());

  ASSERT_TRUE(Rename("Janine", "Doe"));
  EXPECT_EQ(StripName(), "Janine Doe");
  EXPECT_EQ(FMaster->ClientPage()->ActiveClientItem().text(), "Janine Doe");
}

TEST_F(ClientChangedSession, ARenamedFirstNameReachesTheGapTabsTheOverviewAndThePdfAlsoWhenOpenedAgain) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  EXPECT_TRUE(AnyContains(TabCaptions(*gap), "Jane"));

  // Saved, the gap window closes without a question.
  ASSERT_TRUE(Rename("Roberta", "Doe"));
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 0);
  // Both records: the client file and the person.
  EXPECT_EQ(CellText("select FIRSTNAME from CLIENTINFO where CLIENT_ID=" + OfOpenClient()), "Roberta");
  EXPECT_EQ(PersonFirstName(csClient), "Roberta");

  // Opened again, and again after the client is loaded anew.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      FMaster->CloseChildren();
      GetMasterDM().LoadFile(GetMasterDM().ClientID());
    }
    gap = OpenGapAnalysis();
    ASSERT_NE(gap, nullptr);
    const std::vector<std::string> tabs = TabCaptions(*gap);
    EXPECT_TRUE(AnyContains(tabs, "Roberta")) << pass;
    EXPECT_FALSE(AnyContains(tabs, "Jane")) << pass;
    TfrmKIVUPrint* centre = ShowCalculationsAndRequestPrint(*gap);
    ASSERT_NE(centre, nullptr);
    auto* overview = gap->findChild<TfrmPensionOverview*>();
    ASSERT_NE(overview, nullptr);
    bool valuesFor = false;
    for (QGroupBox* box : overview->findChildren<QGroupBox*>())
      valuesFor = valuesFor || box->title() == "Values for Roberta";
    EXPECT_TRUE(valuesFor) << pass;
    const QString pdf = PrintToPdf(*centre);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains("Roberta's Data")) << text.toStdString();
    EXPECT_FALSE(text.contains("Jane's Data"));
    FMaster->BackstageView().CloseView();
    Pump();
  }
}

TEST_F(ClientChangedSession, ModifyAsksAChangedCalculatorAndCancelKeepsItOpenAndUnchanged) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  Type(*person->dbcurPayrollIncome(), "7100");
  ASSERT_TRUE(gap->DataChanged());

  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrCancel, {}});
    // Cancel: no name window, the window stays with what was typed.
    EXPECT_FALSE(RunModal<TfrmNewName>(FMaster.get(), [this] { FMaster->NewEditClient(true); }, [](TfrmNewName&) {}));
    EXPECT_TRUE(dialogs.allAnswered());
    EXPECT_TRUE(dialogs.shown().join("\n").contains("Data has changed. Do you wish to save the changes?"));
  }
  ASSERT_EQ(FMaster->Mdi().ChildCount(), 1);
  EXPECT_TRUE(gap->DataChanged());
  ASSERT_TRUE(person->dbcurPayrollIncome()->Value().has_value());
  EXPECT_EQ(person->dbcurPayrollIncome()->Value()->ToDouble(), 7100);
  EXPECT_EQ(StoredPay(), 6500);

  {
    // No: the change is dropped, the window closes, the rename goes on.
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, {}});
    EXPECT_TRUE(Rename("Jane", "Doe-Smith"));
    EXPECT_TRUE(dialogs.allAnswered());
  }
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 0);
  EXPECT_EQ(StoredPay(), 6500);
  EXPECT_EQ(StripName(), "Jane Doe-Smith");
}

// No to the all-windows question drops what the calculators typed into the
// client's shared rows as well: a later save of the same client must not
// write the income the adviser chose not to keep.
TEST_F(ClientChangedSession, NoBeforeLoadingDropsTheSharedRowsEditsSoALaterSaveKeepsTheStoredIncome) {
  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  EnterJane(*gap, true);
  TframeFedClient* person = ShowPage<TframeFedClient>(*gap);
  ASSERT_NE(person, nullptr);
  Type(*person->dbcurPayrollIncome(), "7100");
  ASSERT_TRUE(gap->DataChanged());
  {
    kui::ScriptedDialogs dialogs;
    dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrNo, {}});
    // The load window opens and is cancelled: the same client stays open.
    EXPECT_TRUE(RunModal<TfrmLoadClient>(FMaster.get(), [this] { FMaster->LoadClient(); }, [](TfrmLoadClient&) {}));
    EXPECT_TRUE(dialogs.allAnswered());
  }
  EXPECT_EQ(FMaster->Mdi().ChildCount(), 0);
  FMaster->SaveData(false);
  EXPECT_EQ(StoredPay(), 6500);
}

TEST_F(ClientChangedSession, ATenThousandCharacterPasteIntoANameIsRefusedWithTheColumnsLimit) {
  const std::string before = GetMasterDM().ClientSpouseName();
  const QString paste(10000, QChar('x'));
  bool shown = false;
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk, {}});
  ASSERT_TRUE(RunModal<TfrmNewName>(FMaster.get(), [this] { FMaster->NewEditClient(true); }, [&](TfrmNewName& aForm) {
    shown = true;
    // The columns the names go to: the client file's and the person's first name.
    EXPECT_EQ(aForm.LastNameLimit(), 200);
    EXPECT_EQ(aForm.FirstNameLimit(), 40);
    aForm.LastNameEdit().setFocus();
    aForm.LastNameEdit().selectAll();
    aForm.LastNameEdit().insert(paste);  // what a paste does
    EXPECT_EQ(aForm.LastNameEdit().text(), "Doe");
    aForm.FirstNameEdit().selectAll();
    aForm.FirstNameEdit().insert(paste.left(41));
    EXPECT_EQ(aForm.FirstNameEdit().text(), "Jane");
    aForm.OKButton().click();
  }));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(dialogs.allAnswered());
  const QString messages = dialogs.shown().join("\n");
  EXPECT_TRUE(messages.contains(kui::TextTooLongMessage("last name", 200, 10000))) << messages.toStdString();
  EXPECT_TRUE(messages.contains(kui::TextTooLongMessage("first name", 40, 41))) << messages.toStdString();
  EXPECT_TRUE(messages.contains("at most 200 characters; the text entered has 10,000.")) << messages.toStdString();
  EXPECT_EQ(GetMasterDM().ClientSpouseName(), before);
}

TEST_F(ClientChangedSession, TheLongestNameIsShortenedWithAnEllipsisInTheStripAndTheCalculatorsHeader) {
  const std::string longest(200, 'W');
  ASSERT_TRUE(Rename("Jane", longest.c_str()));
  EXPECT_EQ(CellText("select LASTNAME from CLIENTINFO where CLIENT_ID=" + OfOpenClient()), longest);
  const QString painted = StripName();
  EXPECT_TRUE(painted.endsWith(QChar(0x2026))) << painted.toStdString();
  TClientNameStrip& strip = FMaster->ClientNameStrip();
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_LT(QFontMetrics(bold).horizontalAdvance(painted), strip.width());
  EXPECT_EQ(strip.toolTip().toStdString(), GetMasterDM().ClientSpouseName());

  TfrmGapAnalysis* gap = OpenGapAnalysis();
  ASSERT_NE(gap, nullptr);
  Pump();
  auto* name = gap->findChild<kui::ElidedLabel*>("lliClientName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->fullText().toStdString(), GetMasterDM().ClientSpouseName());
  EXPECT_TRUE(name->shownText().endsWith(QChar(0x2026))) << name->shownText().toStdString();
  // The window keeps to the main window's room.
  EXPECT_LE(gap->minimumSizeHint().width(), 1366);
  EXPECT_LE(gap->width(), FMaster->width());
}

}  // namespace
}  // namespace kivu
