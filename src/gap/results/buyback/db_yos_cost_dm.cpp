#include "gap/results/buyback/db_yos_cost_dm.h"

#include <cmath>

#include "db/access/db_access.h"
#include "db/access/db_dataset.h"
#include "engine/retire_calcs.h"
#include "gap_core/results/pension_db_yos_cost.h"
#include "pension/db_account.h"
#include "pension/retire_person/retire_person.h"
#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/rtl/clock.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

bool Pending(const TDBDataSet& aDS) {
  return aDS.Active() && (aDS.State() == dsInsert || aDS.State() == dsEdit);
}

std::string Money(Currency aValue) { return Format("%.0m", {aValue}); }

}  // namespace

std::string BuyBackRateText(bool aCalced, double aRate) {
  return aCalced ? TrimmedPercent(aRate, 4) : std::string("(Can not calculate)");
}

TdmDBCalcDBYOSCost::TdmDBCalcDBYOSCost(TDBAccess& aDB, TBuyBackCalcs aBuyBackCalc, TRetireCalcs* aRetireCalcs)
    : FDB(aDB),
      FRetireCalcs(aRetireCalcs),
      FBuyBackCalc(aBuyBackCalc),
      FPrintItems(std::make_unique<TDBBuyBackReportItems>()),
      FDBYOSCost(aDB.CreateDataset(nullptr, "DBYOSCostInfo", "Person_Id=:Person_Id")) {
  FDBYOSCost->Name = "dsqDBYOSCost";
  FDBYOSCost->OnNewRecord = [](TDBDataSet& aDS) { qryDBYOSCostNewRecord(aDS); };
  const report::PipelineDecls decls = Declarations();
  for (const report::FieldDef& f : decls.front().Fields) plDBBuybackItems.AddField(f);
  plDBBuybackItems.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) {
    return plDBBuybackItemsGetFieldValue(std::string(aField));
  };
}

TdmDBCalcDBYOSCost::~TdmDBCalcDBYOSCost() = default;

report::PipelineDecls TdmDBCalcDBYOSCost::Declarations() {
  using report::FieldType;
  static const report::PipelineDecls decls = {
      {"plDBBuybackItems",
       {{"GroupID", FieldType::Integer},
        {"RecType", FieldType::Integer},
        {"Caption", FieldType::Memo},
        {"Value1", FieldType::String},
        {"Value2", FieldType::String},
        {"Value3", FieldType::String}}},
  };
  return decls;
}

void TdmDBCalcDBYOSCost::qryDBYOSCostNewRecord(TDBDataSet& aDS) {
  const TDateTime today = Date();
  aDS.FieldByName("YOSTOPURCHASE").SetAsFloat(5.0);
  aDS.FieldByName("ADDLIFEYEARS").SetAsFloat(0);
  aDS.FieldByName("PAYMENTMETHOD").SetAsInteger(0);
  aDS.FieldByName("LUMPSUMPAYMENT").SetAsFloat(10000);
  aDS.FieldByName("LUMPSUMDATEMETHOD").SetAsInteger(0);
  aDS.FieldByName("LUMPSUMDATE").SetAsDateTime(today);
  aDS.FieldByName("NUMMONTHS").SetAsInteger(60);
  aDS.FieldByName("MONTHLYPAYMENT").SetAsFloat(1000.0);
  aDS.FieldByName("MONTHLYDATEMEHTOD").SetAsInteger(0);
  aDS.FieldByName("MONTHLYDATE").SetAsDateTime(today);
}

void TdmDBCalcDBYOSCost::Commit() { FDB.IBConn().DefaultTransaction().Commit(); }

void TdmDBCalcDBYOSCost::RollbackQuietly() {
  try {
    FDB.IBConn().DefaultTransaction().Rollback();
  } catch (...) {  // the first error is the one the caller hears of
  }
}

void TdmDBCalcDBYOSCost::SaveData() {
  if (!Pending(*FDBYOSCost)) return;
  try {
    FDBYOSCost->Post();
    Commit();
  } catch (...) {
    RollbackQuietly();
    throw;
  }
}

void TdmDBCalcDBYOSCost::LoadData() {
  SaveData();
  SetClientSpouse(csClient);
  SetClientSpouse(csSpouse);
}

TRetirePerson* TdmDBCalcDBYOSCost::DBPerson(TClientSpouse aCS) const {
  if (!FRetireCalcs || (aCS == csSpouse && !FRetireCalcs->HasSpouse())) return nullptr;
  auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(aCS));
  return person && person->PlanType() == pptDB ? person : nullptr;
}

void TdmDBCalcDBYOSCost::SetClientSpouse(TClientSpouse aCS) {
  SaveData();
  TPensionDBYOSRate& c = *FBuyBackCalc[aCS];
  TRetirePerson* person = DBPerson(aCS);
  if (!person) return;
  const std::int64_t id = PersonID ? PersonID(aCS) : 0;
  TDBDataSet& ds = *FDBYOSCost;
  try {
    ds.Close();
    ds.SetParam("Person_Id", id);
    ds.Open();
    if (ds.IsEmpty()) {
      ds.Append();
      ds.FieldByName("PERSON_ID").SetAsInteger(id);
      ds.FieldByName("DBYOSCOST_ID").SetAsInteger(FDB.GeneratorValue("GEN_DBYOSCOST_ID", 1));
      ds.Post();
    }
    Commit();
  } catch (...) {
    if (Pending(ds)) ds.Cancel();
    ds.Close();
    RollbackQuietly();
    throw;
  }
  c.SetAddCreditingYOS(ds.FieldByName("YOSTOPURCHASE").AsFloat());
  c.SetAddLifeExpectYears(static_cast<int>(std::trunc(ds.FieldByName("ADDLIFEYEARS").AsFloat())));
  c.SetPaymentMethod(static_cast<TBuyBackPaymentMethod>(ds.FieldByName("PAYMENTMETHOD").AsInteger()));
  c.SetLumpSumValue(Currency(ds.FieldByName("LUMPSUMPAYMENT").AsFloat()));
  c.SetLumpSumDateMethod(static_cast<TBuyBackLumpSumDateMethod>(ds.FieldByName("LUMPSUMDATEMETHOD").AsInteger()));
  c.SetMonthlyValue(Currency(ds.FieldByName("MONTHLYPAYMENT").AsFloat()));
  c.SetNumMonths(static_cast<int>(ds.FieldByName("NUMMONTHS").AsInteger()));
  c.SetMonthlyDateMethod(static_cast<TBuyBackMonthlyDateMethod>(ds.FieldByName("MONTHLYDATEMEHTOD").AsInteger()));
  c.SetSpecficDate(c.PaymentMethod() == bbpmMonthly ? ds.FieldByName("MONTHLYDATE").AsDateTime()
                                                    : ds.FieldByName("LUMPSUMDATE").AsDateTime());
  // A stored purchase prints whether or not the page has shown it since the
  // window opened, so it takes its person and scenario offset here.
  c.SetPerson(person);
  c.SetOffsetYears(5);
}

void TdmDBCalcDBYOSCost::PreparePrint() {
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TPensionDBYOSRate& c = *FBuyBackCalc[cs];
    c.SetActive(DBPerson(cs) && c.AbleToCalculate());
  }
  FClientGroupIdxEnd = -1;
  FPrintItems->Clear();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    const TPensionDBYOSRate& c = *FBuyBackCalc[cs];
    if (DBPerson(cs) && c.AbleToCalculate()) AddPersonItems(cs, c);
    if (cs == csClient) FClientGroupIdxEnd = FPrintItems->Count() - 1;
  }
  plDBBuybackItems.SetRecordCount(FPrintItems->Count());
}

void TdmDBCalcDBYOSCost::AddPersonItems(TClientSpouse aCS, const TPensionDBYOSRate& aCalc) {
  TDBBuyBackReportItems& items = *FPrintItems;
  TRetirePerson& person = *DBPerson(aCS);
  TDBAccount* act = person.DBAct();
  TPensionAccount* pension = person.DefaultPensionAct();
  items.AddMemo(
      "The calculations below provide an estimate of purchasing additional years of service from the pension plan. "
      "The calculations are only an estimate. Actual values may vary significantly. For the most accurate results, "
      "please request estimates directly from the pension plan administration.");
  items.AddHeader("Data");
  items.Add("Person", PersonName ? PersonName(aCS) : std::string());
  items.Add("Retirement Plan", pension ? pension->ActName() : std::string());
  items.Add("Survivor Benefit Option", act ? act->ActiveOptionName() : std::string());
  items.Add("Crediting Years of Service (YOS) to Purchase", GetYearsDescription(aCalc.AddCreditingYOS(), false));
  items.Add("Payment for Purchasing YOS", aCalc.PaymentDescription());
  items.AddHeader("Calculations");
  items.AddMemo(
      "The total income from the pension plan will change based on how long the participant lives.  Below are a few "
      "examples of the total income received and the calculated rate of return with different life expectancies.");
  items.AddSubHeader("Income and Rate of Return Comparison Based on Life Expectancy");
  items.Add("Less than 5", "Current", "Add 5 Years");
  const TPensionDBYOSRateCalcs* s[3] = {&aCalc.MinusOffset(), &aCalc.Current(), &aCalc.PlusOffset()};
  const auto three = [&](const char* aCaption, auto aText) {
    items.Add(aCaption, aText(*s[0]), aText(*s[1]), aText(*s[2]));
  };
  three("Age at Life Expectancy", [](const TPensionDBYOSRateCalcs& x) {
    return GetYearsDescription(std::trunc(x.LifeExpectAge()), false);
  });
  three("Date of Life Expectancy", [](const TPensionDBYOSRateCalcs& x) { return DateToStr(x.LifeExpectDate()); });
  three("Additional Income from Purchasing YOS",
        [](const TPensionDBYOSRateCalcs& x) { return Money(x.TotalAddIncome()); });
  three("Effective Rate-of-Return from Purchasing YOS", [](const TPensionDBYOSRateCalcs& x) {
    return BuyBackRateText(x.CalcedRateOfReturn(), x.RateOfReturn());
  });
  items.AddSubHeader("Income Calculation Comparison");
  items.Add("Without Additional YOS", "With Additional YOS", "Difference");
  const TDBYOSCalcValues& without = aCalc.Current().WithoutAddYOS();
  const TDBYOSCalcValues& with = aCalc.Current().WithAddYOS();
  const auto compare = [&](const char* aCaption, Currency aWithout, Currency aWith) {
    items.Add(aCaption, Money(aWithout), Money(aWith), Money(aWith - aWithout));
  };
  compare("Monthly Income at Retirement", without.MonthlyIncomeAtRetirement(), with.MonthlyIncomeAtRetirement());
  compare("Monthly Income at Life Expectancy", without.MonthlyIncomeAtLifeExpect(), with.MonthlyIncomeAtLifeExpect());
  compare("Total Income Over Life Expectancy", without.TotalLifetimeIncome(), with.TotalLifetimeIncome());
}

Variant TdmDBCalcDBYOSCost::plDBBuybackItemsGetFieldValue(const std::string& aFieldName) const {
  const int index = plDBBuybackItems.RecordIndex();
  if (SameText(aFieldName, "GroupID")) return Variant(index > FClientGroupIdxEnd ? 1 : 0);
  if (index < 0 || index >= FPrintItems->Count()) return Variant(std::string());
  const TDBBuyBackReportItem& item = FPrintItems->Items(index);
  if (SameText(aFieldName, "RecType")) return Variant(static_cast<int>(item.RecType()));
  if (SameText(aFieldName, "Caption")) return Variant(item.Caption());
  if (SameText(aFieldName, "Value1")) return Variant(item.Value1());
  if (SameText(aFieldName, "Value2")) return Variant(item.Value2());
  if (SameText(aFieldName, "Value3")) return Variant(item.Value3());
  return Variant(std::string());
}

}  // namespace kivu
