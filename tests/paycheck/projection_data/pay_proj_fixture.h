#pragma once
// A client of the generic defined-contribution plan (901) in a real
// projection, with twelve paychecks on one biweekly employer file: the
// current paycheck defers 5 % to the 403(b), the first proposal 10 %.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "gap_core/results/db_option_household.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accounts/retire_act_mgr.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_test_support.h"
#include "paycheck/projection/pay_proj_assign.h"
#include "plans/employer/employer.h"
#include "paycheck/projection_data/pay_proj_print_dm.h"

namespace kivu::test {

inline constexpr int kGenericDCPlan = 901;

class PayProjFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    UseBuiltInTaxTables();
    // The plan's initialization script uses the program's script libraries.
    RegisterProgramScriptLibraries();
  }
  void SetUp() override {
    MakeBiweeklyEmployer(FEmployer);
    FEmployer.SetFICARate(6.2);
    FEmployer.SetMedicareRate(1.45);
    FEmployer.HiddenFields().SetHideStateTaxes(true);
    FEmployer.HiddenFields().SetHide457(true);
    FEmployer.HiddenFields().SetHideTSARoth(true);
    for (std::size_t i = 0; i < FPaychecks.size(); ++i) {
      FOwned[i] = std::make_unique<TPaycheck>(&FConfig);
      TPaycheck& p = *FOwned[i];
      FPaychecks[i] = &p;
      p.SetEmployer(&FEmployer);
      p.SetFedStatus("S");
      p.SetIncome(3000);
      p.SetTSAContribConfig(pccPercent);
      p.SetTSAPercent(5);
      p.SetRothTSAContribConfig(pccDollar);
    }
    Paycheck(pitProposed1).SetTSAPercent(10);
    // The paycheck data keeps each account's yearly rows.
    H.Calcs->ActMgr().SetAccumTrackingMethod(2);
    DC().SetActBalance(Currency(25000));
    DC().SetAccumROR(6);
    DC().SetPayoutROR(5);
    FData = std::make_unique<TdmPayProjPrint>(FPaychecks, *H.Calcs);
    // The window's answer: the input shows the illustrated paycheck.
    FData->SetOnAssignScenario([this](TdmPayProjPrint&, TPayProjScenario aScenario) {
      FAssigned.push_back(aScenario);
      AssignPaycheckToClient(FShown, false, Client(), Paycheck(FShown));
    });
  }
  TPaycheck& Paycheck(TPaycheckIllustrationType aType) { return *FOwned[static_cast<std::size_t>(aType)]; }
  TRetirePerson& Client() const { return static_cast<TRetirePerson&>(H.Calcs->Client()); }
  TDCAccount& DC() const { return *Client().DCAct(); }
  // The window assigns the illustrated paycheck before printing.
  void Prepare(TPaycheckIllustrationType aType) {
    FShown = aType;
    AssignPaycheckToClient(aType, false, Client(), Paycheck(aType));
    FData->PreparePrint(aType);
  }
  Variant Field(const char* aPipeline, int aRecord, const char* aField) const {
    report::JitPipeline* p = FData->Pipeline(aPipeline);
    p->SetRecordIndex(aRecord);
    return p->GetFieldValue(aField);
  }

  DBOptionHousehold H{kGenericDCPlan};
  TPaycheckConfig FConfig;
  TEmployer FEmployer;
  std::array<std::unique_ptr<TPaycheck>, kPaycheckCalcCount> FOwned;
  TPaycheckCalcs FPaychecks{};
  std::unique_ptr<TdmPayProjPrint> FData;
  TPaycheckIllustrationType FShown = pitCurrent;
  std::vector<TPayProjScenario> FAssigned;
};

}  // namespace kivu::test
