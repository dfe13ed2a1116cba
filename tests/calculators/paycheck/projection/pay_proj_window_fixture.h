#pragma once
// A client in a real projection over the seed DC plan, with twelve
// paychecks on one biweekly employer file and a person record kept in a
// map: the fixture of the projection frames and window. Every plan ID the
// projection asks for (the built-in 403(b)/457 plan or a custom one) is
// made from the seed plan under that ID.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "calculators/paycheck/projection/pay_proj_context.h"
#include "gap_core/results/db_option_household.h"
#include "pension/dc_account.h"
#include "pension/dc_roth_account.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_test_support.h"
#include "plans/employer/employer.h"
#include "plans/plan/pension_plan.h"

namespace kivu::test {

inline constexpr int kSeedDCPlan = 901;

class PayProjWindowFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  void SetUp() override {
    SetPensionPlanLookup([this](int aID, TPensionPlanType) {
      std::unique_ptr<TPensionPlan> plan = H.Factory.CreatePension(kSeedDCPlan);
      if (plan) plan->SetPlanID(aID);
      return plan;
    });
    Client().SetOnGetPensionPlanType([](TRetirePerson&, int, bool& aAssigned, TPensionPlanType& aType) {
      aAssigned = true;
      aType = pptDC;
    });
    Client().SetPlanID(-1);
    Client().PensionAccounts().Clear();
    H.Calcs->SavingsActs().Clear();
    MakeBiweeklyEmployer(FEmployer);
    FEmployer.SetFICARate(6.2);
    FEmployer.SetMedicareRate(1.45);
    FEmployer.HiddenFields().SetHideStateTaxes(true);
    for (std::size_t i = 0; i < FOwned.size(); ++i) {
      FOwned[i] = std::make_unique<TPaycheck>(&FConfig);
      TPaycheck& p = *FOwned[i];
      FContext.Paychecks[i] = &p;
      p.SetEmployer(&FEmployer);
      p.SetFedStatus("S");
      p.SetDOB(EncodeDate(1966, 5, 10));
      p.SetIncome(3000);
      p.SetTSAContribConfig(pccPercent);
      p.SetTSAPercent(5);
      p.SetRothTSAContribConfig(pccDollar);
    }
    FContext.Calcs = H.Calcs.get();
    FContext.Person.Read = [this](TClientSpouse aCS, const std::string& aColumn) -> std::optional<double> {
      auto it = FRecord[aCS].find(aColumn);
      if (it == FRecord[aCS].end()) return std::nullopt;
      return it->second;
    };
    FContext.Person.Write = [this](TClientSpouse aCS, const std::string& aColumn, double aValue) {
      FRecord[aCS][aColumn] = aValue;
    };
  }
  void TearDown() override { SetPensionPlanLookup({}); }

  TPaycheck& Paycheck(TPaycheckIllustrationType aType, TClientSpouse aCS = csClient) {
    return FContext.Paycheck(aCS, aType);
  }
  TRetirePerson& Client() const { return static_cast<TRetirePerson&>(H.Calcs->Client()); }
  // Makes the employer's 457 a custom plan of that ID.
  void Use457CustomPlan(int aPlanID) {
    TBaseRetireFundTypeClass custom = nullptr;
    for (int i = 0; i < RetireFunds().Count(); ++i)
      if (RetireFunds().Items(i)->Custom()) custom = RetireFunds().Items(i);
    ASSERT_NE(custom, nullptr);
    FEmployer.Four57().SetOnGetCustomPlan([](TKIVUObject*, int aID, std::unique_ptr<TDCPlan>& aPlan) {
      if (TPensionPlan::IsCustomPlan(aID)) aPlan = std::make_unique<TDCPlan>();
    });
    FEmployer.Four57().SetFundTypeID(custom->ID());
    FEmployer.Four57().SetCustomPlanID(aPlanID);
    ASSERT_TRUE(FEmployer.Four57().IsCustomPlan());
  }

  DBOptionHousehold H{kSeedDCPlan};
  TPaycheckConfig FConfig;
  TEmployer FEmployer;
  std::array<std::unique_ptr<TPaycheck>, kPaycheckCalcCount> FOwned;
  TPayProjContext FContext;
  std::array<std::map<std::string, double>, 2> FRecord;
};

}  // namespace kivu::test
