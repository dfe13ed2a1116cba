#pragma once
// A real projection of a small household under a fixed clock (15 March
// 2026) with the gap report module on it: the client Ann, born 15 June 1962,
// retiring at 65 at the end of June 2027, paid 3,000 twice a month, living to
// 90; a spouse Bob on request. Plans are built in code: plan 501 is a
// defined-benefit plan, plan 502 a defined-contribution plan.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/register_engine_classes.h"
#include "engine/retire_calcs.h"
#include "engine/retire_income_dollar_model.h"
#include "engine/retire_income_percent_model.h"
#include "engine/retire_saving_values.h"
#include "gap_core/settings/pension_config.h"
#include "pension/pension_plan_source.h"
#include "pension/register_ss_act_kind.h"
#include "pension/social_security_act.h"
#include "model/calc_settings/retire_calc_settings.h"
#include "pension/retire_person/retire_person.h"
#include "plans/container/builtin_plan_data.h"
#include "plans/container/builtin_resources.h"
#include "plans/factory/pension_factory.h"
#include "plans/pension_manager.h"
#include "plans/plan/pension_plan.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "settings/agent_setup.h"
#include "settings/reports_setup.h"
#include "gap_core/settings/gap_chart_config.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

// A risk profile with one portfolio, as the asset-allocation model would
// hand it to the projection; it keeps the years it was last asked about.
class TFixedRiskProfile : public IRiskProfileSource {
public:
  TRiskPortfolio Portfolio{"Balanced", "Balanced mix", 6};
  mutable double AskedYearsOut = -1;
  mutable int AskedPortfolioYears = -1;
  std::string Name() const override { return "Moderate"; }
  const TRiskPortfolio* GetByYearsOut(int aYearsOut) const override {
    AskedPortfolioYears = aYearsOut;
    return &Portfolio;
  }
  std::string PreRetireRORDescrip(double aYearsOut) const override {
    AskedYearsOut = aYearsOut;
    return "6% until retirement";
  }
  std::string RetireRORDescrip(double aYearsOut) const override {
    AskedYearsOut = aYearsOut;
    return "4%";
  }
};

inline constexpr int kDBPlanID = 501;
inline constexpr int kDCPlanID = 502;

struct DBCalcsHousehold : ::testing::Test {
  ScopedFixedClock Clock{EncodeDate(2026, 3, 15) + 0.5};
  TPensionConfig PensionConfig;
  TAgentSetup AgentSetup;
  TGapChartConfig ChartConfig;
  TReportsSetup ReportsSetup;
  std::unique_ptr<TRetireCalcs> Calcs;
  std::unique_ptr<TdmDBCalcs> DM;

  // aAdvanced: a projection of the full Gap Analysis (federal plans count as federal).
  explicit DBCalcsHousehold(bool aAdvanced = false) {
    RegisterEngineClasses();
    RegisterSocialSecurityActKind();
    SetPensionPlanLookup([](int aPlanID, TPensionPlanType) -> std::unique_ptr<TPensionPlan> {
      if (aPlanID == kDBPlanID) {
        auto plan = std::make_unique<TDBPlan>();
        plan->SetPlanID(aPlanID);
        plan->SetPlanName("County Pension");
        plan->Terms().Add(dbptPercentCrediting, "Benefit Multiplier", "BM");
        plan->Terms().Add(dbptFAS, "Final Average Salary", "FAS");
        return plan;
      }
      if (aPlanID == kDCPlanID) {
        auto plan = std::make_unique<TDCPlan>();
        plan->SetPlanID(aPlanID);
        plan->SetPlanName("County 457(b)");
        return plan;
      }
      return nullptr;
    });
    Calcs = std::make_unique<TRetireCalcs>(aAdvanced, &NewRetirePerson);
    SetUp(Client(), "Ann", EncodeDate(1962, 6, 15), 65, 6, 90);
    Calcs->RetireValues().IncomeModels().PercentModel().SetFirstRetired(80);
    SS(csClient).SetStartMethod(sssmNone);
    TDBCalcsSettings settings;
    settings.PensionConfig = &PensionConfig;
    settings.AgentSetup = &AgentSetup;
    settings.ChartPensionCfg = &ChartConfig;
    settings.ReportSetup = &ReportsSetup;
    DM = std::make_unique<TdmDBCalcs>(*Calcs, settings);
  }
  ~DBCalcsHousehold() override {
    DM.reset();
    Calcs.reset();
    SetPensionPlanLookup({});
  }

  static void SetUp(TRetirePersonBase& p, const std::string& aName, TDateTime aDOB, int aRetireAge, int aRetireMonth,
                    double aLifeAge) {
    p.SetFirstName(aName);
    p.SetDOB(aDOB);
    p.SetRetireAgeInt(aRetireAge);
    p.SetRetireMonth(aRetireMonth);
    p.SetRetireLifeExpectMethod(lemAge);
    p.SetRetireLifeExpectAgeData(aLifeAge);
    p.SetPayPerYear(24);
    p.SetPayrollIncome(Currency(3000));
  }

  // Bob, born 10 February 1964, retiring at 65 at the end of February 2029.
  void AddSpouse() {
    SetUp(Calcs->Spouse(), "Bob", EncodeDate(1964, 2, 10), 65, 2, 92);
    Client().SetSpousesDOB(EncodeDate(1964, 2, 10));
    Calcs->SetHasSpouse(true);
    SS(csSpouse).SetStartMethod(sssmNone);
    Calcs->RetireValues().IncomeModels().PercentModel().SetBothRetired(80);
    Calcs->RetireValues().IncomeModels().PercentModel().SetSurvivor(60);
  }

  void GivePlan(TClientSpouse aCS, int aPlanID) {
    TRetirePerson& person = Person(aCS);
    person.SetOnGetPensionPlanType([](TRetirePerson&, int aID, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = aID == kDBPlanID ? pptDB : aID == kDCPlanID ? pptDC : pptNone;
    });
    person.SetPlanID(aPlanID);
  }

  TRetirePerson& Person(TClientSpouse aCS) { return static_cast<TRetirePerson&>(Calcs->Persons(aCS)); }
  TRetirePerson& Client() { return Person(csClient); }
  TSocialSecurityAct& SS(TClientSpouse aCS) { return Person(aCS).SocialSecurity(); }
  TRetireCalcSettings& Settings() { return Calcs->Settings(); }

  // The value of a field at a record of a pipeline.
  static Variant Field(report::Pipeline& aPipe, int aRecord, const char* aField) {
    aPipe.SetRecordIndex(aRecord);
    return aPipe.GetFieldValue(aField);
  }
  static std::string Text(report::Pipeline& aPipe, int aRecord, const char* aField) {
    const Variant v = Field(aPipe, aRecord, aField);
    return v.IsNull() || v.IsEmpty() ? std::string("<null>") : v.AsString();
  }

  // Each client-data row under aHeader as "kind | subheader | texts", where
  // the kind is D (data: prompt | value), 2 (prompt | two values), N
  // (notation | group), T (tertiary header), 3 and 4 (columns), B (budget:
  // category | item | values) or X (tax: two columns).
  std::vector<std::string> Rows(const std::string& aHeader) { return Rows(DM->plGapPersonInfo, aHeader); }
  static std::vector<std::string> Rows(report::Pipeline& p, const std::string& aHeader) {
    std::vector<std::string> rows;
    for (int i = 0; i < p.RecordCount(); ++i) {
      if (Text(p, i, "Header") != aHeader) continue;
      const std::string head = Text(p, i, "SubHeader") + " | ";
      const int kind = Field(p, i, "RecType").AsInteger();
      if (kind == gartData)
        rows.push_back("D | " + head + Text(p, i, "Prompt") + " | " + Text(p, i, "Data"));
      else if (kind == gartPrompt2DataClms)
        rows.push_back("2 | " + head + Text(p, i, "Prompt") + " | " + Text(p, i, "Data1") + " | " +
                       Text(p, i, "Data2"));
      else if (kind == gartNotation)
        rows.push_back("N | " + head + Text(p, i, "Notation") + " | group " +
                       std::to_string(Field(p, i, "CS_ID").AsInteger()));
      else if (kind == gartTertiaryHeader)
        rows.push_back("T | " + head + Text(p, i, "TertiaryHeader"));
      else if (kind == gart3Column)
        rows.push_back("3 | " + head + Text(p, i, "Column1") + " | " + Text(p, i, "Column2") + " | " +
                       Text(p, i, "Column3"));
      else if (kind == gart4Column)
        rows.push_back("4 | " + head + Text(p, i, "Column1") + " | " + Text(p, i, "Data1") + " | " +
                       Text(p, i, "Data2") + " | " + Text(p, i, "Column2"));
      else if (kind == gartBudgetItem)
        rows.push_back("B | " + head + Text(p, i, "Column2") + " | " + Text(p, i, "Prompt") + " | " +
                       Text(p, i, "Data1"));
      else if (kind == gart2TaxData)
        rows.push_back("X | " + head + Text(p, i, "Column1") + " | " + Text(p, i, "Column2"));
      else
        rows.push_back("? | " + head + Text(p, i, "Prompt"));
    }
    return rows;
  }
  std::vector<std::string> RowsUnder(const std::string& aHeader, const std::string& aSubHeader) {
    std::vector<std::string> picked;
    for (const std::string& row : Rows(aHeader))
      if (row.find(" | " + aSubHeader + " | ") == 1) picked.push_back(row);
    return picked;
  }
};

// The household with the program's own seed plans in place of the two built
// in code (the federal plans 439, 440 and 441 among them).
struct DBCalcsSeedPlanHousehold : DBCalcsHousehold {
  TPensionManager Manager;
  TPensionFactory Factory;
  explicit DBCalcsSeedPlanHousehold(bool aAdvanced = false) : DBCalcsHousehold(aAdvanced) {
    RegisterBuiltInPlanData();
    Manager.SetPensionSource(psRes);
    Factory.SetPensionLoader(MakePensionLoader(Manager));
    SetPensionPlanLookup([this](int aPlanID, TPensionPlanType) { return Factory.CreatePension(aPlanID); });
  }
  ~DBCalcsSeedPlanHousehold() override {
    DM.reset();
    Calcs.reset();
    UnregisterBuiltInResource(kPensionDataResource);
  }
};

}  // namespace kivu::test
