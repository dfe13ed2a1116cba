// The employer data module on a current-schema client database.
#include "datamodules/employer_dm.h"

#include <gtest/gtest.h>

#include <functional>

#include "db/schema/current_schema_template.h"
#include "plans/container/builtin_tax_data.h"
#include "plans/employer/employer.h"
#include "plans/tax/withholding_fixtures.h"
#include "shared/integer_list.h"
#include "shared/rtl/exceptions.h"

namespace kivu {
namespace {

class EmployerDMTest : public test::CurrentSchemaFixture {
protected:
  static void SetUpTestSuite() {
    test::RegisterTaxScriptLibraries();
    RegisterBuiltInTaxTableData();
  }
  void SetUp() override {
    CurrentSchemaFixture::SetUp();
    FDM = std::make_unique<TdmEmployer>(*FDB, 4, 2);
  }
  void Exec(const std::string& aSQL) { FDB->ExecuteSQL(aSQL, true); }
  void AddRow(int aID, const std::string& aName) {
    Exec("insert into EmployerInfo (Employer_Id, Employer_Name) values (" + std::to_string(aID) + ", '" + aName + "')");
  }
  std::unique_ptr<TdmEmployer> FDM;
};

// Every property the row carries, read back as text, for one table-driven comparison.
using TPropertyReader = std::function<std::string(const TEmployer&)>;
struct TProperty {
  const char* Name;
  TPropertyReader Read;
};
std::string B(bool aValue) { return aValue ? "T" : "F"; }
std::string N(double aValue) { return std::to_string(aValue); }

const std::vector<TProperty>& Properties() {
  static const std::vector<TProperty> properties{
      {"EmployerName", [](const TEmployer& e) { return e.EmployerName(); }},
      {"EditorMode", [](const TEmployer& e) { return N(e.EditorMode()); }},
      {"PayPerYear", [](const TEmployer& e) { return N(e.PayPerYear()); }},
      {"HiddenFields", [](const TEmployer& e) { return e.HiddenFields().FieldsCfg().CommaText(); }},
      {"WithholdingTable", [](const TEmployer& e) { return N(e.WithholdingTable()); }},
      {"UseDefaultFICAMedicareRates", [](const TEmployer& e) { return B(e.UseDefaultFICAMedicareRates()); }},
      {"FICARate", [](const TEmployer& e) { return N(e.FICARate()); }},
      {"MedicareRate", [](const TEmployer& e) { return N(e.MedicareRate()); }},
      {"StateTaxTableID", [](const TEmployer& e) { return N(e.StateTaxTableID()); }},
      {"RoundStateTaxes", [](const TEmployer& e) { return B(e.RoundStateTaxes()); }},
      {"StateCalcAfter125", [](const TEmployer& e) { return B(e.StateCalcAfter125()); }},
      {"StateCalcAfterTSA", [](const TEmployer& e) { return B(e.StateCalcAfterTSA()); }},
      {"StateCalcAfterPension", [](const TEmployer& e) { return B(e.StateCalcAfterPension()); }},
      {"StateCalcAfter457", [](const TEmployer& e) { return B(e.StateCalcAfter457()); }},
      {"LocalTaxes", [](const TEmployer& e) {
         std::string text;
         for (const TEmployerLocalTax* t : e.LocalTaxes()) text += t->TaxName() + ":" + N(t->Value()) + ";";
         return text;
       }},
      {"PensionContribMethod", [](const TEmployer& e) { return N(e.PensionContribMethod()); }},
      {"PensionPlan_ID", [](const TEmployer& e) { return N(e.PensionPlan_ID()); }},
      {"PensionPlanPrompt", [](const TEmployer& e) { return e.PensionPlanPrompt(); }},
      {"PensionPlanDollar", [](const TEmployer& e) { return N(e.PensionPlanDollar()); }},
      {"PensionPlanPercent", [](const TEmployer& e) { return N(e.PensionPlanPercent()); }},
      {"PensionCalcPercentAfterSubSec125", [](const TEmployer& e) { return B(e.PensionCalcPercentAfterSubSec125()); }},
      {"PensionValueOverride", [](const TEmployer& e) { return B(e.PensionValueOverride()); }},
      {"ScheduleAddIncome", [](const TEmployer& e) { return e.ScheduleAddIncome(); }},
      {"Schedule125", [](const TEmployer& e) { return e.Schedule125(); }},
      {"SchedulePension", [](const TEmployer& e) { return e.SchedulePension(); }},
      {"RaisePercent", [](const TEmployer& e) { return N(e.RaisePercent()); }},
      {"RaiseCheckNo", [](const TEmployer& e) { return N(e.RaiseCheckNo()); }},
      {"AddIncomeSubjectToRetCont", [](const TEmployer& e) { return B(e.AddIncomeSubjectToRetCont()); }},
      {"AddIncomeSubjectToFICA", [](const TEmployer& e) { return B(e.AddIncomeSubjectToFICA()); }},
      {"AddIncomeSubjectToTaxes", [](const TEmployer& e) { return B(e.AddIncomeSubjectToTaxes()); }},
      {"AddIncomeFederalTaxRate", [](const TEmployer& e) { return N(e.AddIncomeFederalTaxRate()); }},
      {"AddIncomeStateTaxRate", [](const TEmployer& e) { return N(e.AddIncomeStateTaxRate()); }},
      {"AddIncomeLocalTaxRate", [](const TEmployer& e) { return N(e.AddIncomeLocalTaxRate()); }},
      {"Contact", [](const TEmployer& e) {
         const TERContactInfo& c = e.Contact();
         return c.Address + "|" + c.City + "|" + c.State + "|" + c.ZipCode + "|" + c.Name + "|" + c.Phone + "|" +
                c.PhoneExt + "|" + c.Notes;
       }},
      {"SummerPay", [](const TEmployer& e) {
         const TSummerPay& s = e.SummerPay();
         return B(s.Active()) + N(s.NumberOfChecks()) + N(s.AfterCheckNo()) + N(s.Method()) + N(s.SubtractValue()) +
                B(s.AddIncomeSubToSummerPay()) + B(s.CalcAfterFICAMedicare()) + B(s.CalcAfterFedStateTaxes()) +
                B(s.CalcAfterLocalTaxes()) + B(s.CalcAfterPension()) + B(s.CalcAfter125()) + B(s.CalcAfterTSA()) +
                B(s.CalcAfter457()) + B(s.CalcAfterAfterTax()) + B(s.Withhold125()) + B(s.WithholdTSA()) +
                B(s.WithholdPension()) + B(s.Withhold457());
       }},
  };
  return properties;
}

std::string PlanText(const TERRetSysContrib& p) {
  return N(p.FundTypeID()) + "|" + N(p.EEMethodID()) + "|" + N(p.DollarPerPaycheck()) + "|" + N(p.Percent()) + "|" +
         N(p.MatchingPercent()) + "|" + N(p.MaxMatchPercent()) + "|" + N(p.MaxMatchDollar()) + "|" +
         N(p.RothContribMethodID()) + "|" + p.Schedule() + "|" + B(p.ERMatchesRothContrib());
}

// Every property away from its default.
void FillEmployer(TEmployer& e, int aID) {
  e.SetEmployerID(aID);
  e.SetEmployerName("Acme Schools");
  e.SetEditorMode(eemAdvanced);
  e.SetPayPerYear(24);
  e.HiddenFields().FieldsCfg().Add(3);
  e.HiddenFields().FieldsCfg().Add(12);
  e.SetWithholdingTable(wtSemiMonthly);
  e.SetUseDefaultFICAMedicareRates(true);
  e.SetFICARate(6.1);
  e.SetMedicareRate(1.4);
  e.SetStateTaxTableID(120);
  e.SetRoundStateTaxes(true);
  e.SetStateCalcAfter125(true);
  e.SetStateCalcAfterTSA(true);
  e.SetStateCalcAfterPension(true);
  e.SetStateCalcAfter457(true);
  TEmployerLocalTax& tax = *e.LocalTaxes().Add();
  tax.SetTaxName("City, = [tax]");
  tax.SetTaxMethod(ltmPercentOfGross);
  tax.SetValue(1.5);
  e.SetPensionContribMethod(cmPensionPlan);
  e.SetPensionPlan_ID(321);
  e.SetPensionPlanPrompt("STRS");
  e.SetPensionPlanDollar(12.5);
  e.SetPensionPlanPercent(9.75);
  e.SetPensionCalcPercentAfterSubSec125(true);
  e.SetPensionValueOverride(true);
  for (TERRetSysContrib* plan : {&e.TSA(), &e.Four57()}) {
    const bool primary = plan == &e.TSA();
    plan->SetFundTypeID(primary ? T403bFund::Class()->ID() : T457Fund::Class()->ID());
    plan->SetEEMethodID(1);
    plan->SetDollarPerPaycheck(primary ? 10 : 11);
    plan->SetPercent(primary ? 2 : 3);
    plan->SetMatchingPercent(primary ? 50 : 25);
    plan->SetMaxMatchPercent(primary ? 6 : 4);
    plan->SetMaxMatchDollar(primary ? 2000 : 1000);
    plan->SetRothContribMethodID(1);
    plan->SetSchedule(primary ? "TFTF" : "FFTT");
    plan->SetERMatchesRothContrib(false);
  }
  e.SetScheduleAddIncome("FT");
  e.SetSchedule125("TTF");
  e.SetSchedulePension("TF");
  e.SetRaisePercent(2.5);
  e.SetRaiseCheckNo(14);
  e.SetAddIncomeSubjectToRetCont(true);
  e.SetAddIncomeSubjectToFICA(true);
  e.SetAddIncomeSubjectToTaxes(true);
  e.SetAddIncomeFederalTaxRate(22);
  e.SetAddIncomeStateTaxRate(5);
  e.SetAddIncomeLocalTaxRate(1);
  e.Contact() = TERContactInfo{"Pat", "Notes\nline", "RI", "12", "555", "02903", "Providence", "1 Main St"};
  TSummerPay& s = e.SummerPay();
  s.SetActive(true);
  s.SetNumberOfChecks(4);
  s.SetAfterCheckNo(20);
  s.SetMethod(spsmDollar);
  s.SetSubtractValue(125.5);
  s.SetAddIncomeSubToSummerPay(true);
  s.SetCalcAfterFICAMedicare(true);
  s.SetCalcAfterFedStateTaxes(true);
  s.SetCalcAfterLocalTaxes(true);
  s.SetCalcAfterPension(true);
  s.SetCalcAfter125(true);
  s.SetCalcAfterTSA(true);
  s.SetCalcAfter457(true);
  s.SetCalcAfterAfterTax(true);
  s.SetWithhold125(true);
  s.SetWithholdTSA(true);
  s.SetWithholdPension(true);
  s.SetWithhold457(true);
}

TEST_F(EmployerDMTest, SaveThenLoadGivesEveryPropertyBackAndTheLocalColumnsReadF) {
  AddRow(5, "Old name");
  Exec("update EmployerInfo set SubtractLocalAfter125='T' where Employer_Id=5");
  TEmployer saved;
  FillEmployer(saved, 5);
  FDM->SaveEmployer(saved);
  TEmployer loaded;
  FDM->LoadEmployer(5, loaded);
  EXPECT_EQ(loaded.EmployerID(), 5);
  for (const TProperty& p : Properties()) EXPECT_EQ(p.Read(loaded), p.Read(saved)) << p.Name;
  EXPECT_EQ(PlanText(loaded.TSA()), PlanText(saved.TSA()));
  EXPECT_EQ(PlanText(loaded.Four57()), PlanText(saved.Four57()));
  for (const char* column : {"SUBTRACTLOCALAFTER125", "SUBTRACTLOCALAFTERTSA", "SUBTRACTLOCALAFTERPRETAX",
                             "SUBTRACTLOCALAFTER457"})
    EXPECT_EQ(CellText(std::string("select ") + column + " from EmployerInfo where Employer_Id=5"), "F") << column;
  EXPECT_EQ(CellText("select LocalTaxMethod_ID from EmployerInfo where Employer_Id=5"), "0");
  // Every column of the module is a column of the table.
  for (const std::string& column : EmployerInfoColumns())
    EXPECT_TRUE(FDB->FieldExists("EMPLOYERINFO", column)) << column;
  EXPECT_EQ(EmployerInfoColumns().size(), 88u);
}

TEST_F(EmployerDMTest, TheThreeUnboundColumnsKeepWhatTheRowHolds) {
  AddRow(6, "Keep");
  Exec("update EmployerInfo set LocalTaxDefault=2.5, EmployerType_ID=3, LocalTaxRounding_ID=1 where Employer_Id=6");
  TEmployer e;
  FDM->LoadEmployer(6, e);
  e.SetPayPerYear(52);
  FDM->SaveEmployer(e);
  EXPECT_EQ(CellText("select LocalTaxDefault from EmployerInfo where Employer_Id=6"), "2.5");
  EXPECT_EQ(CellText("select EmployerType_ID from EmployerInfo where Employer_Id=6"), "3");
  EXPECT_EQ(CellText("select LocalTaxRounding_ID from EmployerInfo where Employer_Id=6"), "1");
  EXPECT_EQ(FDM->GetERPayPerYear(6), 52);
}

TEST_F(EmployerDMTest, StoredTextsAndOrdinalsOutsideTheirRangesReadAsTheirFallbacks) {
  AddRow(7, "Odd");
  Exec("update EmployerInfo set Hidden_Fields='\n0\nabc\n3', SP_METHOD=5, WITHHOLDINGTABLE_ID=9, RAISECHECKNU=0, "
       "RETIRECALCMETHOD_ID=-2, EMPLOYERMODE_ID=3, STATETAXROUNDING_ID=2 where Employer_Id=7");
  TEmployer e;
  e.SummerPay().SetMethod(spsmDollar);
  e.SetWithholdingTable(wtMonthly);
  e.SetPensionContribMethod(cmNone);
  e.SetEditorMode(eemAdvanced);
  FDM->LoadEmployer(7, e);
  EXPECT_EQ(e.HiddenFields().FieldsCfg().CommaText(), "3");
  EXPECT_EQ(e.SummerPay().Method(), spsmPercent);
  EXPECT_EQ(e.WithholdingTable(), wtWeekly);
  EXPECT_EQ(e.RaiseCheckNo(), 1);
  EXPECT_EQ(e.PensionContribMethod(), cmPercent);
  EXPECT_EQ(e.EditorMode(), eemSimple);
  EXPECT_FALSE(e.RoundStateTaxes());     // only 1 rounds
}

TEST_F(EmployerDMTest, ARowOfNullsLoadsTheDefaultsAndAMissingRowChangesNothing) {
  AddRow(8, "Empty");
  Exec("update EmployerInfo set Employer_Name=null, PrimaryTSAType=null, SecondaryTSAType=null, Config=null, "
       "UseDefaultFICAMedicareRate=null, SubtractStateAfter125=null, RaiseCheckNu=null where Employer_Id=8");
  TEmployer e;
  ASSERT_NO_THROW(FDM->LoadEmployer(8, e));
  EXPECT_EQ(e.EmployerName(), "");
  EXPECT_EQ(e.RaiseCheckNo(), 1);
  EXPECT_FALSE(e.StateCalcAfter125());
  EXPECT_EQ(e.LocalTaxes().Count(), 0);
  EXPECT_EQ(e.PayPerYear(), 0);

  TEmployer untouched;
  FillEmployer(untouched, 99);
  FDM->LoadEmployer(404, untouched);
  EXPECT_EQ(untouched.EmployerID(), 99);
  EXPECT_EQ(untouched.EmployerName(), "Acme Schools");
}

TEST_F(EmployerDMTest, CreatingACopyTakesANewGeneratorKeyAndAMissingSourceIsNamed) {
  AddRow(5, "Source");
  TEmployer source;
  FillEmployer(source, 5);
  FDM->SaveEmployer(source);
  const int id = FDM->CreateNewEmployer("Copy of Source", 5);
  EXPECT_NE(id, 5);
  TEmployer copy;
  FDM->LoadEmployer(id, copy);
  EXPECT_EQ(copy.EmployerName(), "Copy of Source");
  for (const TProperty& p : Properties())
    if (std::string(p.Name) != "EmployerName") EXPECT_EQ(p.Read(copy), p.Read(source)) << p.Name;
  try {
    FDM->CreateNewEmployer("Nothing", 7);
    FAIL() << "no error";
  } catch (const EKIVUException& e) {
    EXPECT_STREQ(e.what(), "Unable to locate source employer file (Employer ID: 7)");
  }
  FDM->DeleteEmployer(id);
  EXPECT_FALSE(FDM->EmployerIDExists(id));
  EXPECT_TRUE(FDM->EmployerIDExists(5));
}

TEST_F(EmployerDMTest, LookUpsByNameAndKey) {
  AddRow(11, "Acme");
  AddRow(12, "Other");
  EXPECT_TRUE(FDM->GetEmployerNameExists("aCME", 0));
  EXPECT_FALSE(FDM->GetEmployerNameExists("acme", 11));
  EXPECT_FALSE(FDM->GetEmployerNameExists("Nobody", 0));
  // Letters outside ASCII fold as the program upper-cases them; a second
  // row of the name counts even when the first is the one ignored.
  AddRow(13, "Müller Bau");
  AddRow(14, "MÜLLER BAU");
  EXPECT_TRUE(FDM->GetEmployerNameExists("müller bau", 0));
  EXPECT_TRUE(FDM->GetEmployerNameExists("Müller Bau", 13));
  EXPECT_FALSE(FDM->GetEmployerNameExists("Muller Bau", 0));
  EXPECT_EQ(FDM->GetERStateID(404), 78);
  EXPECT_EQ(FDM->GetERPayPerYear(404), 0);
  EXPECT_EQ(FDM->DefaultEmployerID(), std::stoi(CellText("select min(Employer_Id) from EmployerInfo")));
  FDM->SetWithholdingStateID(12, 119);
  EXPECT_EQ(FDM->GetERStateID(12), 119);
  std::vector<std::pair<std::string, int>> names{{"stale", 1}};
  FDM->GetEmployerNames(names, true);
  EXPECT_TRUE(names.empty());  // no paycheck names an employer
  FDM->GetEmployerNames(names, false);
  EXPECT_GE(names.size(), 2u);
}

TEST_F(EmployerDMTest, BulkChangesReachEveryEmployer) {
  AddRow(21, "A");
  AddRow(22, "B");
  Exec("update EmployerInfo set PrimaryTSAType=5, SecondaryTSAType=6, Hidden_Fields='3\r\n5\r\n'");
  FDM->SetPlanTypes(1, -1);
  EXPECT_EQ(Count("EmployerInfo", "PrimaryTSAType<>1"), 0);
  EXPECT_EQ(Count("EmployerInfo", "SecondaryTSAType<>6"), 0);
  FDM->SetPlanTypes(0, 2);
  EXPECT_EQ(Count("EmployerInfo", "SecondaryTSAType<>2"), 0);
  FDM->SetHiddenFieldState({"7", "3"}, {"5"});
  EXPECT_EQ(CellText("select Hidden_Fields from EmployerInfo where Employer_Id=21"), "3\r\n7\r\n");
  TIntegerList hidden;
  hidden.Add(9);
  hidden.Add(1);
  FDM->SaveHiddenFields(22, hidden);
  TEmployer b;
  FDM->LoadEmployer(22, b);
  EXPECT_EQ(b.HiddenFields().FieldsCfg().CommaText(), "9, 1");
  FDM->SetFICAMedicareRate(22, 6.0, 1.5);
  FDM->SetEEContribMethod(ecmPercent);
  FDM->LoadEmployer(22, b);
  EXPECT_DOUBLE_EQ(b.FICARate(), 6.0);
  EXPECT_DOUBLE_EQ(b.MedicareRate(), 1.5);
  EXPECT_EQ(b.TSA().EEMethodID(), 1);
  EXPECT_EQ(b.Four57().EEMethodID(), 1);
}

TEST_F(EmployerDMTest, CreatingTheModuleFillsMissingPlanTypesFromTheSettings) {
  AddRow(31, "No types");
  Exec("update EmployerInfo set PrimaryTSAType=null, SecondaryTSAType=null where Employer_Id=31");
  TdmEmployer module(*FDB, 4, 2);
  EXPECT_EQ(CellText("select PrimaryTSAType from EmployerInfo where Employer_Id=31"), "4");
  EXPECT_EQ(CellText("select SecondaryTSAType from EmployerInfo where Employer_Id=31"), "2");
}

TEST(EmployerHiddenFields, OnlyPositiveIntegerLinesAreKept) {
  EXPECT_EQ(HiddenFieldIDs("\n0\nabc\n3"), std::vector<int>{3});
  EXPECT_EQ(HiddenFieldIDs("3\r5\r\n-2\n 7 \n99999999999\n"), (std::vector<int>{3, 5, 7}));
  EXPECT_TRUE(HiddenFieldIDs("").empty());
}

}  // namespace
}  // namespace kivu
