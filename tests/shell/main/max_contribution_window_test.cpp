// The maximum allowable contribution calculator as the adviser meets it:
// opened from the main window's program list on the embedded database, its
// window rules, the years-of-service and unused-457 dialogs, a year after
// the published limits, and its worksheet printed through the report centre
// to PDF. The figures are the IRS's for 2025: 402(g) $23,500, 415(c)
// $70,000, catch-up $7,500.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "calculators/max_contribution/mea_calculate_form.h"
#include "calculators/max_contribution/mea_setup_form.h"
#include "calculators/max_contribution/model/mea_setup.h"
#include "settings/config.h"
#include "calculators/max_contribution/mea_unused457_form.h"
#include "calculators/max_contribution/mea_window.h"
#include "calculators/max_contribution/model/mea_dm.h"
#include "calculators/max_contribution/model/mea_input.h"
#include "calculators/max_contribution/model/mea_plan_rules.h"
#include "datamodules/employment_history_dm.h"
#include "gap/entry/frames/calc_years_form.h"
#include "shell/main/gap_window_session.h"
#include "ui/framework/dialogs.h"
#include "ui/framework/editors.h"
#include "ui/framework/setup_form.h"

namespace kivu {
namespace {

using namespace kivu::test;

class MaxContributionSession : public GapWindowSession {
protected:
  QAction* ProgramAction() { return FMaster->ProgramAction(TfrmChildMEA::Class()); }
  TfrmChildMEA* OpenMAC() {
    QAction* action = ProgramAction();
    if (!action) return nullptr;
    action->trigger();
    for (int i = 0; i < 20 && !FindMAC(); ++i) Pump(1);
    Pump();
    return FindMAC();
  }
  TfrmChildMEA* FindMAC() {
    for (QWidget* child : FMaster->Mdi().Children())
      if (auto* mac = qobject_cast<TfrmChildMEA*>(child)) return mac;
    return nullptr;
  }
  void SetClientDOB(TDateTime aDOB) {
    TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
    client.Edit();
    client.FieldByName("DOB").SetAsDateTime(aDOB);
    FMaster->SaveData(false);
    Pump();
  }
  // Runs aStep on the modal dialog of class T once it is up.
  template <class T>
  static void WhenShown(std::function<void(T&)> aStep) {
    QTimer::singleShot(0, [aStep] {
      for (int i = 0; i < 50; ++i) {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
          aStep(*dialog);
          return;
        }
        QCoreApplication::processEvents();
      }
    });
  }
};

class MaxContributionWindow : public MaxContributionSession {
protected:
  ScopedFixedClock FClock{EncodeDate(2025, 6, 15)};
};

TEST_F(MaxContributionWindow, TheProgramListOpensTheWindowOnTheOpenClientAndOffersItsSettingsPage) {
  ASSERT_NE(ProgramAction(), nullptr);
  // Past the large icons the list shows the short name; both are "MAC".
  EXPECT_EQ(ProgramAction()->text().remove('&').toStdString(), "MAC");
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  EXPECT_EQ(mac->Data().dsMEA().FieldByName("CLIENT_ID").AsInteger(), GetMasterDM().ClientID());
  EXPECT_EQ(mac->spnMEAYear()->Value().value_or(0), 2025);
  EXPECT_EQ(mac->Tabs()->tabText(0).toStdString(), "Client Information");
  // Opening changes nothing that would need saving.
  EXPECT_FALSE(mac->DataChanged());
  bool offered = false;
  for (const TSetupFormClass* page : SetupFormsToOffer(true))
    offered = offered || page->ClassCalculatorName() == "MAC";
  EXPECT_TRUE(offered);
  // The page moves its one box to and from the "MEASetup" settings.
  ASSERT_NE(GetConfig(), nullptr);
  EXPECT_EQ(GetConfig()->Get<TMEASetup>("MEASetup"), &MEASetup());
  TfrmSetupMEA page;
  page.LoadSettings();
  EXPECT_TRUE(page.IncludeSignatureBlocks().isChecked());
  page.IncludeSignatureBlocks().setChecked(false);
  page.SaveSettings();
  EXPECT_FALSE(MEASetup().IncludeSignatureBlocks());
  EXPECT_FALSE(mac->Data().ValuesValue("IncludeSignatureBlocks").AsBoolean());
  MEASetup().SetIncludeSignatureBlocks(true);
  // The earlier limits as the IRS published them: $17,500 for 2013 and 2014.
  EXPECT_TRUE(mac->lblPreviousLimits()->text().contains("$17,500 for 2013 and 2014, $18,000 for 2015 through 2017"));
}

TEST_F(MaxContributionWindow, TheWindowsRulesForRetirementAgeMatchesAndEmployerDollars) {
  SetClientDOB(EncodeDate(1970, 3, 1));
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  TDBDataSet& row = mac->Data().dsMEA();
  row.Edit();
  row.FieldByName("NormalRetireAge").SetAsInteger(80);
  mac->UpdateInputs(false);
  EXPECT_EQ(row.FieldByName("NormalRetireAge").AsInteger(), 65);
  EXPECT_EQ(mac->Input().NormalRetireAge(), 65);
  // Only "T" marks a qualified employer or a plan with the 15-year catch-up: a missing value grants nothing.
  row.FieldByName("EmployerNonProfit").Clear();
  row.FieldByName("Allow15YearCatchUp").Clear();
  mac->UpdateInputs(false);
  EXPECT_FALSE(mac->Input().EmployerNonProfit());
  EXPECT_FALSE(mac->Input().Allows15YearCatchup());
  row.FieldByName("EmployerNonProfit").SetAsString("T");
  mac->UpdateInputs(false);
  EXPECT_TRUE(mac->Input().EmployerNonProfit());

  Type(*mac->curGrossIncome(), "50000");
  // Matching: the editors hold percents; switching to "No" clears both.
  mac->rbMatchYes(ectOp403b)->click();
  Pump();
  Type(*mac->spnERFirst(ectOp403b), "50");
  Type(*mac->spnERSecond(ectOp403b), "6");
  mac->rbMatchNo(ectOp403b)->click();
  Pump();
  EXPECT_EQ(mac->spnERFirst(ectOp403b)->Value().value_or(-1), 0);
  EXPECT_EQ(mac->spnERSecond(ectOp403b)->Value().value_or(-1), 0);
  EXPECT_DOUBLE_EQ(row.FieldByName("EROP403BMAXMATCH").AsFloat(), 0);
  EXPECT_EQ(row.FieldByName("ERISOP403BMATCHED").AsString(), "No");
  // Not matching: 3% of income on 50,000 is 1,500 annual dollars.
  Type(*mac->spnERSecond(ectOp403b), "3");
  EXPECT_DOUBLE_EQ(mac->spnERFirst(ectOp403b)->Value().value_or(0), 1500);
  EXPECT_EQ(mac->Input().ERThisYear403b(), Currency(1500));
  // The employee's dollars and percent follow each other.
  Type(*mac->curEEDollar(0), "5000");
  EXPECT_DOUBLE_EQ(mac->spnEEPercent(0)->Value().value_or(0), 10);
}

// A defined-benefit plan with a note of its own, a mandatory 5% and the benefit package as income.
class TNotedDBPlan : public TMEAPlanRules {
public:
  bool HasPlan() const override { return true; }
  bool IsDBPlan() const override { return true; }
  bool MandatoryEEContrib() const override { return true; }
  Currency PreTaxDollarContrib(const TMEAContribArgs& a) const override { return a.Salary * 0.05; }
  bool BenefitPackageAsIncome() const override { return true; }
  std::string DBContribNote() const override { return "Members contribute through payroll."; }
};

TEST_F(MaxContributionWindow, ThePlansContributionTextAndBenefitPackage) {
  SetMEAPlanRulesFactory([](int aPlanID) -> std::unique_ptr<TMEAPlanRules> {
    if (aPlanID == 0) return std::make_unique<TMEAPlanRules>();
    return std::make_unique<TNotedDBPlan>();
  });
  SetClientDOB(EncodeDate(1970, 3, 1));
  TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
  const std::int64_t formerPlan = client.FieldByName("PensionPlan_ID").AsInteger();
  client.Edit();
  client.FieldByName("PensionPlan_ID").SetAsInteger(7);
  FMaster->SaveData(false);
  Pump();
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  Type(*mac->curGrossIncome(), "80000");
  SetMEAPlanRulesFactory({});
  const std::string text = mac->lblContribText()->text().toStdString();
  EXPECT_NE(text.find("Members contribute through payroll."), std::string::npos) << text;
  EXPECT_NE(text.find("Mandatory pre-tax contributions totaling $4,000 this year."), std::string::npos) << text;
  EXPECT_TRUE(mac->Input().IncludeBenefitPackageAsIncome());
  mac->Data().SetPrintContext({"", EncodeDate(1970, 3, 1), false});
  mac->Data().Calculate();
  // Includable compensation: 80,000 less the mandatory 4,000.
  EXPECT_DOUBLE_EQ(mac->Data().Worksheet().Four03b_IncludableComp(), 76000);
  // The session's client keeps its own plan for the tests that follow.
  FMaster->SaveData(false);
  Pump();
  client.Edit();
  client.FieldByName("PensionPlan_ID").SetAsInteger(formerPlan);
  FMaster->SaveData(false);
  Pump();
}

// A client on the library's flat service plan, which asks a fixed $150.00
// of each paycheck: with 26 paychecks a year the mandatory contribution is
// 150 x 26 = $3,900, and the includable compensation 80,000 - 3,900 =
// $76,100. Without a pay frequency the window says the amount counts as $0.
// Before, the plan's dollar rule raised the program's unexpected-error message.
TEST_F(MaxContributionWindow, APlanOfDollarsPerPaycheckGivesItsYearlyAmount) {
  SetClientDOB(EncodeDate(1970, 3, 1));
  TDBDataSet& client = GetMasterDM().GetCSDataset(csClient);
  const std::int64_t formerPlan = client.FieldByName("PensionPlan_ID").AsInteger();
  const std::int64_t formerPays = client.FieldByName("PayPerYear").AsInteger();
  const auto setClient = [&](std::int64_t aPlan, std::int64_t aPays) {
    client.Edit();
    client.FieldByName("PensionPlan_ID").SetAsInteger(aPlan);
    client.FieldByName("PayPerYear").SetAsInteger(aPays);
    FMaster->SaveData(false);
    Pump();
  };
  setClient(9009, 26);
  kui::ScriptedDialogs dialogs;
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  Type(*mac->curGrossIncome(), "80000");
  EXPECT_EQ(mac->Input().PayPerYear(), 26);
  std::string text = mac->lblContribText()->text().toStdString();
  EXPECT_NE(text.find("Mandatory pre-tax contributions totaling $3,900 this year."), std::string::npos) << text;
  mac->Data().SetPrintContext({"", EncodeDate(1970, 3, 1), false});
  mac->Data().Calculate();
  EXPECT_DOUBLE_EQ(mac->Data().Worksheet().Four03b_IncludableComp(), 76100);

  setClient(9009, 0);
  mac->UpdateInputs(false);
  mac->UpdateDisplay();
  EXPECT_EQ(mac->Input().PayPerYear(), 0);
  text = mac->lblContribText()->text().toStdString();
  EXPECT_NE(text.find("the client's pay frequency is not entered, so it counts as $0 this year."),
            std::string::npos)
      << text;
  mac->Data().Calculate();
  EXPECT_DOUBLE_EQ(mac->Data().Worksheet().Four03b_IncludableComp(), 80000);
  EXPECT_TRUE(dialogs.shown().empty());
  FMaster->SaveData(false);
  Pump();
  setClient(formerPlan, formerPays);
}

TEST_F(MaxContributionWindow, TheUnused457DialogListsThePriorYears) {
  TfrmMEAUnused457Contrib dialog(2025, 2000);
  dialog.LoadFromText("Comp2000=40000\r\nYear2000=2000");
  QTableWidget& grid = *dialog.grdYears();
  ASSERT_EQ(grid.rowCount(), 25);
  EXPECT_EQ(grid.item(0, 0)->text().toStdString(), "2000");
  EXPECT_EQ(grid.item(24, 0)->text().toStdString(), "2024");
  for (int r = 0; r < grid.rowCount(); ++r) {
    const bool editable = grid.item(r, TfrmMEAUnused457Contrib::colComp)->flags() & Qt::ItemIsEditable;
    EXPECT_EQ(editable, r < 2) << r;
  }
  EXPECT_FALSE(grid.isColumnHidden(TfrmMEAUnused457Contrib::colComp));
  // 2000: the lesser of 8,000 and 25% of 40,000, less 2,000.
  EXPECT_EQ(grid.item(0, TfrmMEAUnused457Contrib::colUnused)->text().toStdString(), "$6,000");
  // A first year from 2002 hides the compensation column.
  dialog.spnFirstYear()->SetValue(2003);
  dialog.ApplyFirstYear();
  EXPECT_EQ(grid.rowCount(), 22);
  EXPECT_TRUE(grid.isColumnHidden(TfrmMEAUnused457Contrib::colComp));
  EXPECT_EQ(dialog.Start457Year(), 2003);
}

TEST_F(MaxContributionWindow, TheUnusedDialogsTotalGoesIntoTheRecord) {
  SetClientDOB(EncodeDate(1967, 3, 1));
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  TDBDataSet& row = mac->Data().dsMEA();
  row.Edit();
  row.FieldByName("START457YEAR").SetAsInteger(2022);
  WhenShown<TfrmMEAUnused457Contrib>([](TfrmMEAUnused457Contrib& aDialog) {
    // 2022 to 2024: 20,500 + 22,500 + 23,000, of which 10,000 was deferred in 2023.
    aDialog.grdYears()->item(1, TfrmMEAUnused457Contrib::colContrib)->setText("10000");
    aDialog.btnOK()->click();
  });
  mac->OpenUnused457Dialog();
  Pump();
  EXPECT_DOUBLE_EQ(row.FieldByName("UNUSED457CONTRIB").AsFloat(), 56000);
  EXPECT_EQ(row.FieldByName("START457YEAR").AsInteger(), 2022);
  EXPECT_EQ(row.FieldByName("HISTORIC457CONTRIB").AsString(), "Year2022=0\r\nYear2023=10000\r\nYear2024=0");
  EXPECT_EQ(mac->Input().Unused457Contribs(), Currency(56000));
}

TEST_F(MaxContributionWindow, CalculatingWithoutGrossIncomeSaysWhatIsMissing) {
  SetClientDOB(EncodeDate(1970, 3, 1));
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  Type(*mac->curGrossIncome(), "0");
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  mac->btnCalculate()->click();
  Pump();
  EXPECT_TRUE(dialogs.allAnswered());
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains("A value for gross income must be entered."));
  EXPECT_EQ(mac->LastError().toStdString(), "Unable to calculate MAC. A value for gross income must be entered.");
  EXPECT_EQ(mac->CalculateWindow(), nullptr);
}

TEST_F(MaxContributionWindow, CtrlEnterInTheDateOfEmploymentOpensTheYearsOfServiceCalculator) {
  SetClientDOB(EncodeDate(1970, 3, 1));
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  mac->Tabs()->setCurrentIndex(1);
  if (!mac->chkCalcYOS()->isChecked()) mac->chkCalcYOS()->click();
  Pump();
  ASSERT_TRUE(mac->Input().CalcEndOfYearYOS());
  bool fixedMethod = false;
  QString title;
  WhenShown<TfrmCalcYears>([&](TfrmCalcYears& aDialog) {
    title = aDialog.windowTitle();
    fixedMethod = !aDialog.cbMethod().isEnabled() && aDialog.YOSMethod() == rymDOE;
    aDialog.SetDOE(EncodeDate(2010, 7, 1));
    aDialog.AddTierRow(EncodeDate(2010, 7, 1), EncodeDate(2015, 6, 30), 50);
    aDialog.AddTierRow(EncodeDate(2015, 7, 1), EncodeDate(2025, 12, 31), 100);
    aDialog.btnOK().click();
  });
  mac->dteDOE()->setFocus();
  QTest::keyClick(mac->dteDOE(), Qt::Key_Return, Qt::ControlModifier);
  Pump();
  EXPECT_EQ(title.toStdString(), "Calculate Years of Service");
  EXPECT_TRUE(fixedMethod);
  EXPECT_EQ(mac->dteDOE()->Value().value_or(0), EncodeDate(2010, 7, 1));
  TdmEmploymentHistory history(&GetMasterDM().DBAccess());
  TEmploymentHistory stored;
  history.GetEmploymentHistory(GetMasterDM().GetPersonID(csClient), stored);
  ASSERT_EQ(stored.Count(), 2);
  EXPECT_DOUBLE_EQ(stored.GetTier(0).Percent(), 50);
  EXPECT_EQ(mac->Input().EmplTiers().Count(), 2);
  // A later birth date moves a date of employment before age 15 up to that age.
  mac->Tabs()->setCurrentIndex(0);
  kui::ScriptedDialogs dialogs;
  dialogs.expect({kui::ScriptedDialogs::Kind::Message, mrOk});
  Type(*mac->dteDOB(), "1/1/2000");
  ASSERT_EQ(dialogs.shown().size(), 1);
  EXPECT_TRUE(dialogs.shown()[0].contains(
      "The Date of Employment (7/1/2010) is less than the minimum allowed. Date set to the minimum value."))
      << dialogs.shown()[0].toStdString();
  EXPECT_EQ(mac->dteDOE()->Value().value_or(0), EncodeDate(2015, 1, 1));
}

// A 55-year-old at a qualified employer whose plan allows the 15-year
// catch-up, 20 years of service and $80,000 of pay: 23,500 + 3,000 + 7,500.
TEST_F(MaxContributionWindow, ThePrintedWorksheetCarriesTheLinesAndTheYear) {
  SetClientDOB(EncodeDate(1970, 3, 1));
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  Type(*mac->curGrossIncome(), "80000");
  mac->chkNonProfit()->click();
  Pump();
  mac->chkAllows15Year()->click();
  Pump();
  mac->Tabs()->setCurrentIndex(1);
  if (mac->chkCalcYOS()->isChecked()) mac->chkCalcYOS()->click();
  Pump();
  Type(*mac->spnYOS(), "20");
  EXPECT_DOUBLE_EQ(mac->Input().EndOfYearYOS(), 20);
  WhenShown<TfrmMEACalculate>([](TfrmMEACalculate& aDialog) { aDialog.btnPrint()->click(); });
  mac->btnCalculate()->click();
  Pump();
  ASSERT_NE(mac->CalculateWindow(), nullptr);
  EXPECT_EQ(mac->CalculateWindow()->Value(0, 4)->text().toStdString(), "$34,000");
  EXPECT_DOUBLE_EQ(mac->Data().Worksheet().Four03b_MAC(), 34000);

  auto* centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  for (int i = 0; i < 20 && !centre; ++i) {
    Pump(1);
    centre = FMaster->BackstageView().Page(FMaster->Backstage().PrintTab())->findChild<TfrmKIVUPrint*>();
  }
  ASSERT_NE(centre, nullptr);
  const std::vector<std::string> listed = ListedReports(*centre);
  for (const char* id : {"1189", "1190", "1411", "1412"})
    EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
  // The report names carry the calculation year.
  std::vector<std::string> captions;
  for (TReportTreeNode* report : centre->Tree().LeafReportRows()) captions.push_back(report->Caption());
  EXPECT_NE(std::find(captions.begin(), captions.end(), "2025 MAC Calculations"), captions.end());
  for (const std::string& caption : captions) EXPECT_EQ(caption.find("%MACYear%"), std::string::npos) << caption;
  for (TReportTreeNode* report : centre->Tree().LeafReportRows()) report->SetChecked(true);
  WaitForPreview(*centre);
  const QString pdf = PrintToPdf(*centre);
  ASSERT_TRUE(QFile::exists(pdf));
  const QString text = PdfText(pdf).simplified();
  for (const char* phrase :
       {"2025 Maximum Allowable Contribution Calculations", "403(b) Account",
        "402(g)(7) Limitation on Voluntary Contributions", "Multiply Line 1 by $5,000", "$100,000",
        "The lesser of Line 5, Line 6 and $3,000", "$3,000", "402(g)(7) Limitation: Line 10", "$26,500",
        "Includable Compensation (up to $70,000 for 403(b))", "403(b) MAC: Line 3 plus Line 4", "$34,000",
        "Remaining 403(b) Maximum Allowable Contribution: Line 9", "11."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains("%MACYear%"));
  // The overview, the data entered and the disclosure with its signature lines.
  for (const char* phrase :
       {"2025 Maximum Allowable Contribution Overview", "403(b) Calculation Overview", "Net Allowable Increase",
        "2025 Maximum Allowable Contribution Data", "Client'ts Date of Birth", "Gross Annual Income", "$80,000",
        "Maximum Allowable Contribution Disclosure", "My Maximum Allowable Contribution has been calculated",
        "Client Signature and Date"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
}

TEST_F(MaxContributionWindow, AYearAfterThePublishedLimitsUsesTheLastOnesAndSaysSo) {
  SetClientDOB(EncodeDate(1970, 3, 1));
  ScopedFixedClock later(EncodeDate(2027, 3, 1));
  TfrmChildMEA* mac = OpenMAC();
  ASSERT_NE(mac, nullptr);
  EXPECT_EQ(mac->spnMEAYear()->Value().value_or(0), 2027);
  EXPECT_TRUE(mac->UpdateInputs(false));
  EXPECT_TRUE(mac->LastError().isEmpty()) << mac->LastError().toStdString();
  EXPECT_EQ(mac->lblLimitsNote()->text().toStdString(),
            "The limits for 2027 are not yet published; the limits of 2026 are used.");
  Type(*mac->curGrossIncome(), "80000");
  mac->Data().Calculate();
  EXPECT_DOUBLE_EQ(mac->Data().Worksheet().BasicLimit(), 24500);
}

}  // namespace
}  // namespace kivu
