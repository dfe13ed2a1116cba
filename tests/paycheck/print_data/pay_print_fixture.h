#pragma once
// Twelve biweekly paychecks over the built tax tables (2025, Single): the
// client's $2,000 with $100 of Section 125 and 10 % into the 403(b), and
// the report data over them with its own settings.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "paycheck/fed_1040_calcs.h"
#include "paycheck/paycheck.h"
#include "paycheck/paycheck_test_support.h"
#include "paycheck/print_data/pay_print_dm.h"
#include "shared/rtl/clock.h"

namespace kivu::test {

class PayPrintFixture : public ::testing::Test {
protected:
  static void SetUpTestSuite() { UseBuiltInTaxTables(); }
  void SetUp() override {
    for (TEmployer* employer : {&FClientER, &FSpouseER}) {
      MakeBiweeklyEmployer(*employer);
      employer->SetEmployerName("Lakeside School District");
      employer->SetFICARate(6.2);
      employer->SetMedicareRate(1.45);
      employer->HiddenFields().SetHideStateTaxes(true);
    }
    for (int i = 0; i < kPaycheckCalcCount; ++i) {
      auto pay = std::make_unique<TPaycheck>(&FConfig);
      pay->SetEmployer(i < kPaycheckIllustrationCount ? &FClientER : &FSpouseER);
      pay->SetFederalTaxYearID(YearID("2025"));
      pay->SetFedStatus("S");
      pay->SetIncome(2000);
      pay->SetSec125(100);
      pay->SetTSAContribConfig(pccPercent);
      pay->SetTSAPercent(10);
      FPtrs[i] = pay.get();
      FPays[i] = std::move(pay);
    }
    FFederal = std::make_unique<TFed1040Calcs>(FPtrs);
    FFederal->SetFedStatusAbbr("S");
    FFederal->SetTaxYearID(2025);
    FData = std::make_unique<TdmPayPrint>(FPtrs, *FFederal, &FSetup);
  }
  static int YearID(const std::string& aDescription) {
    for (TTaxYear* year : TaxTables().FederalTable()->Years())
      if (year->Description() == aDescription) return year->TaxYearID();
    ADD_FAILURE() << "no federal year " << aDescription;
    return 0;
  }
  TPaycheck& Client(TPaycheckIllustrationType aIT = pitCurrent) { return *FPays[aIT]; }
  void Prepare(TPaycheckIllustrationType aActive = pitCurrent, TPaycheckIllustrationType aSecond = pitProposed1,
               TPaycheckIllustrationType aThird = pitProposed2, bool aFederal = false) {
    FData->PreparePrint(csClient, aActive, aSecond, aThird, aFederal, ptdmDetails);
  }
  Variant Field(const char* aPipeline, int aRecord, const char* aField) const {
    return FData->FieldValue(aPipeline, aRecord, aField);
  }
  // The value-table row of that prompt (header, normal or indented), or -1.
  int Row(const std::string& aPrompt) {
    TPaycheckValuePrompts& rows = FData->PaycheckValues();
    for (int i = 0; i < rows.Count(); ++i)
      if (rows.Items(i).Prompt() == aPrompt || rows.Items(i).Indent() == aPrompt) return i;
    return -1;
  }
  std::string Cell(const std::string& aPrompt, TPaycheckIllustrationType aIT) {
    const int row = Row(aPrompt);
    return row < 0 ? "<no row " + aPrompt + ">" : FData->PaycheckValues().Items(row).GetValues(aIT);
  }

  ScopedFixedClock FClock{EncodeDate(2025, 6, 1)};
  TPaycheckConfig FConfig;
  TEmployer FClientER, FSpouseER;
  std::array<std::unique_ptr<TPaycheck>, kPaycheckCalcCount> FPays;
  TPaycheckCalcs FPtrs{};
  std::unique_ptr<TFed1040Calcs> FFederal;
  TPaySetup FSetup;
  std::unique_ptr<TdmPayPrint> FData;
};

}  // namespace kivu::test
