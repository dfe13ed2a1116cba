// The steps of 1067 to 1131 that add columns and then fill them: a run
// stopped anywhere in such a step, or anywhere in a run through all of them,
// ends on the next run with the schema and the values of a run that never
// stopped.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "step_fixture.h"

namespace kivu::test {
namespace {

// A table and the filled columns whose values a case compares.
struct TFilled {
  const char* Table;
  std::vector<const char*> Columns;
};

struct TStepCase {
  int Step;
  std::vector<TFilled> Filled;
};

const std::vector<TStepCase>& Cases() {
  static const std::vector<TStepCase> cases = {
      {1067, {{"SavingsInfo", {"DepIncMethod_ID", "TransferStartAge", "TargetAct"}},
              {"PersonInfo", {"DCHasTransfer", "DCTransferDollar", "DCTargetAct"}}}},
      {1068, {{"EmployerInfo", {"StateTaxRounding_ID", "LocalTaxRounding_ID"}}}},
      {1075, {{"PersonInfo", {"FedDistStartMethod_ID", "FedDistStartAge", "FedIsVAorPostalWorker"}}}},
      {1078, {{"KnownIncomeInfo", {"COMPOUNDGROWTH"}}}},
      {1080, {{"PersonInfo", {"FedFERSVATitle38Worker"}}}},
      {1083, {{"TaxDeferralInfo", {"Income", "PayPerYear", "Dollar_Inc", "Percent_Inc"}}}},
      {1085, {{"PersonInfo", {"CSRSOffsetDate", "CSRSOffsetSSInflation", "SSWEPYears", "SSIncomeYears"}}}},
      {1086, {{"PaycheckProjInfo", {"RothActBalance"}}}},
      {1087, {{"PersonInfo", {"FedCBPOOptOut"}}}},
      {1089, {{"PersonInfo", {"FERSuppAge62Method_ID", "FERSuppAge62Value"}}}},
      {1090, {{"MEAInfo", {"Allow15YearCatchUp"}}}},
      {1092, {{"PensionInfo", {"InputMode"}}}},
      {1093, {{"PersonInfo", {"DCSpouseAnnuityRate"}}}},
      {1094, {{"PersonInfo", {"RaiseMethod_ID"}}}},
      {1095, {{"PersonInfo", {"DBOverrideCOLA", "DBMaxCOLARate", "DBFixedCOLARate"}}}},
      {1096, {{"EmployerInfo", {"UseDefaultFICAMedicareRate"}}}},
      {1098, {{"StretchIRAInfo", {"ActTypeID"}}}},
      {1101, {{"PaycheckFederalInfo", {"IncludeClientAnnual", "IncludeSpouseAnnual"}}}},
      {1107, {{"PersonInfo", {"FedTSPUseRothAct", "FedTSPRothDollar"}},
              {"TSPCustomAllocInfo", {"RothBalance", "RothContribPercent"}},
              {"TSPAllocInfo", {"RothAllocation", "RothContribPercent"}}}},
      {1109, {{"PaycheckFederalInfo", {"UseYTDValues"}}}},
      {1116, {{"PersonInfo", {"LifeExpectPercentile"}}}},
      {1120, {{"PensionInfo", {"UseDefaultAccumRate", "DefaultDistMethod_ID", "UseSlushFund", "SlushfundROR"}}}},
      {1121, {{"KnownIncomeInfo", {"SavePercent"}}}},
      {1123, {{"PersonInfo", {"FERSSuppHasCOLA"}}}},
      {1125, {{"PersonInfo", {"SSModelID"}}}},
      {1126, {{"PersonInfo", {"DBDivorceReduceMethod", "DBDivorceReduceDollar"}}}},
      {1130, {{"PensionInfo", {"TrackAssetTypes"}},
              {"SavingsInfo", {"AccumAssetType_ID", "DistAssetType_ID"}},
              {"CashInfusionInfo", {"DistAssetType_ID"}},
              {"KnownIncomeInfo", {"DistAssetType_ID"}},
              {"PersonInfo", {"DCPreTaxAccumAssetType_ID", "DCRothDistAssetType_ID"}}}},
      {1131, {{"SocialSecurityInfo", {"ClientHasWEP", "ClientWEPYears", "SpouseHasGPO", "SpousePension"}}}},
  };
  return cases;
}

class MiddleStepReruns : public StepFixture {
protected:
  // A client with a client and a spouse person and a row in every table
  // that these steps fill, as far as the table exists yet.
  void Seed() {
    const std::int64_t client = AddClient("O'Brien");
    const std::string c = std::to_string(client);
    std::int64_t person = 0;
    for (int type : {0, 1}) person = AddPerson(client, type);
    const std::string p = std::to_string(person);
    const std::pair<const char*, std::string> rows[] = {
        {"EmployerInfo", "insert into EmployerInfo (EMPLOYER_NAME) values ('Acme')"},
        {"PensionInfo", "insert into PensionInfo (CLIENT_ID) values (" + c + ")"},
        {"SavingsInfo", "insert into SavingsInfo (CLIENT_ID) values (" + c + ")"},
        {"CashInfusionInfo", "insert into CashInfusionInfo (CLIENT_ID) values (" + c + ")"},
        {"KnownIncomeInfo", "insert into KnownIncomeInfo (CLIENT_ID) values (" + c + ")"},
        {"TaxDeferralInfo", "insert into TaxDeferralInfo (CLIENT_ID, DEPOSITTYPE_ID) values (" + c + ", 1)"},
        {"MEAInfo", "insert into MEAInfo (CLIENT_ID) values (" + c + ")"},
        {"StretchIRAInfo", "insert into StretchIRAInfo (CLIENT_ID) values (" + c + ")"},
        {"PaycheckFederalInfo", "insert into PaycheckFederalInfo (CLIENT_ID) values (" + c + ")"},
        {"SocialSecurityInfo", "insert into SocialSecurityInfo (CLIENT_ID) values (" + c + ")"},
        {"PaycheckProjInfo", "insert into PaycheckProjInfo (PERSON_ID) values (" + p + ")"},
        {"TSPAllocInfo", "insert into TSPAllocInfo (PERSON_ID, TSPTYPE_ID) values (" + p + ", 1)"},
        {"TSPCustomAllocInfo", "insert into TSPCustomAllocInfo (PERSON_ID) values (" + p + ")"},
    };
    for (const auto& [table, sql] : rows)
      if (FDB->TableExists(table)) Exec(sql);
  }

  // The compared columns of every row, "<null>" where a fill is missing;
  // columns a database does not have yet are left out.
  std::string Values(const std::vector<TFilled>& aFilled) {
    std::string out;
    for (const TFilled& filled : aFilled) {
      if (!FDB->TableExists(filled.Table)) continue;
      std::string row;
      for (const char* column : filled.Columns) {
        if (!FDB->FieldExists(filled.Table, column)) continue;
        row += std::string(row.empty() ? "" : " || '|' || ") + "coalesce(cast(" + column +
               " as varchar(40)), '<null>')";
      }
      if (row.empty()) continue;
      out += std::string(filled.Table) + "=" + Text("select list(" + row + ", ';') from " + filled.Table) + "\n";
    }
    return out;
  }
  void CheckSteps(int aFirst, int aLast);
  std::string AllValues() {
    std::string out;
    for (const TStepCase& c : Cases()) out += Values(c.Filled);
    return out;
  }
};

// Each add-then-fill step of the stretch, stopped at every statement in turn.
void MiddleStepReruns::CheckSteps(int aFirst, int aLast) {
  for (const TStepCase& c : Cases()) {
    if (c.Step < aFirst || c.Step > aLast) continue;
    SCOPED_TRACE(c.Step);
    CheckEveryStop(
        c.Step, [this] { Seed(); }, [&] { return Values(c.Filled); });
    // The seeded rows were filled at all (a case whose table had no row
    // would prove nothing).
    EXPECT_EQ(Values(c.Filled).find("<null>"), std::string::npos) << Values(c.Filled);
    EXPECT_NE(Values(c.Filled), "");
  }
}

// In stretches, so that each runs as a test of its own.
TEST_F(MiddleStepReruns, Steps1067To1075CompleteOnTheNextRun) { CheckSteps(1067, 1075); }
TEST_F(MiddleStepReruns, Steps1078To1083CompleteOnTheNextRun) { CheckSteps(1078, 1083); }
TEST_F(MiddleStepReruns, Steps1085To1087CompleteOnTheNextRun) { CheckSteps(1085, 1087); }
TEST_F(MiddleStepReruns, Steps1089To1092CompleteOnTheNextRun) { CheckSteps(1089, 1092); }
TEST_F(MiddleStepReruns, Steps1093To1096CompleteOnTheNextRun) { CheckSteps(1093, 1096); }
TEST_F(MiddleStepReruns, Steps1098To1107CompleteOnTheNextRun) { CheckSteps(1098, 1107); }
TEST_F(MiddleStepReruns, Steps1109To1120CompleteOnTheNextRun) { CheckSteps(1109, 1120); }
TEST_F(MiddleStepReruns, Steps1121To1125CompleteOnTheNextRun) { CheckSteps(1121, 1125); }
TEST_F(MiddleStepReruns, Steps1126To1131CompleteOnTheNextRun) { CheckSteps(1126, 1131); }

TEST_F(MiddleStepReruns, ARunThroughAllOfThemStoppedPartWayEndsAsAStraightRun) {
  BuildBefore(1067);
  Seed();
  ASSERT_TRUE(RunThrough(1131));
  const std::string schema = SchemaWithoutTriggerStates();
  const std::string values = AllValues();
  const std::string versions = Text("select count(*) || '/' || sum(VERSION_ID) from VERSIONINFO");
  for (int passing : {5, 40, 90}) {
    BuildBefore(1067);
    Seed();
    FailAfter(passing);
    EXPECT_ANY_THROW(RunThrough(1131)) << passing;
    NoFailure();
    FDB->SetConnected(false);
    FDB->SetConnected(true);
    ASSERT_NO_THROW(RunThrough(1131)) << passing;
    EXPECT_EQ(SchemaWithoutTriggerStates(), schema) << "stopped after " << passing;
    EXPECT_EQ(AllValues(), values) << "stopped after " << passing;
    EXPECT_EQ(Text("select count(*) || '/' || sum(VERSION_ID) from VERSIONINFO"), versions) << passing;
  }
}

}  // namespace
}  // namespace kivu::test
