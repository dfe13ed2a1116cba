#include "gap_core/print_data/db_option_cost_print_dm.h"

#include "engine/retire_calcs.h"
#include "pension/pension_account.h"
#include "pension/retire_person/retire_person.h"
#include "plans/plan/pension_plan.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

Variant Empty() { return Variant(std::string()); }

}  // namespace

TdmCostOfDBOptionPrint::TdmCostOfDBOptionPrint(TRetireCalcs* aCalcs)
    : FRetireCalcs(aCalcs), FOverviewCalcs(std::make_unique<TDBCostAnalysisOverview>(true, aCalcs)) {
  for (auto& calc : FCalcs) calc = std::make_unique<TDBCostAnalysisCalc>(aCalcs);
  const report::PipelineDecls decls = Declarations();
  for (const report::FieldDef& f : decls[0].Fields) plDBCostOfOptionRecs.AddField(f);
  for (const report::FieldDef& f : decls[1].Fields) plDBOverviewCompare.AddField(f);
  plDBCostOfOptionRecs.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) {
    return RecordField(std::string(aField));
  };
  plDBOverviewCompare.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) {
    return OverviewField(std::string(aField));
  };
}

report::PipelineDecls TdmCostOfDBOptionPrint::Declarations() {
  static const report::PipelineDecls decls = {
      {"plDBCostOfOptionRecs",
       {{"CS_ID", FieldType::Integer},
        {"IsLastLine", FieldType::Boolean},
        {"Year", FieldType::Integer},
        {"Age", FieldType::Integer},
        {"PrimaryIncome", FieldType::Currency},
        {"PrimarySpouseIncome", FieldType::Currency},
        {"AltIncome", FieldType::Currency},
        {"AltSPouseIncome", FieldType::Currency},
        {"DiffMonthly", FieldType::Currency},
        {"DiffAnnual", FieldType::Currency},
        {"DiffAccum", FieldType::Currency},
        {"DiffAccumROR", FieldType::Currency},
        {"PrimaryOptionName", FieldType::String},
        {"SecondaryOptionName", FieldType::String},
        {"PersonName", FieldType::String},
        {"ColumnCount", FieldType::Integer}}},
      {"plDBOverviewCompare",
       {{"Person", FieldType::Integer},
        {"Option", FieldType::String},
        {"Descrip", FieldType::String},
        {"Retire", FieldType::Currency},
        {"5Years", FieldType::Currency},
        {"10Years", FieldType::Currency},
        {"15Years", FieldType::Currency},
        {"20Years", FieldType::Currency},
        {"PlanName", FieldType::String}}},
  };
  return decls;
}

void TdmCostOfDBOptionPrint::PreparePrint() {
  // The printed overview always shows monthly benefits.
  FOverviewCalcs->SetBenefitValue(obvMonthly);
  FOverviewCalcs->UpdateCalcs();
  plDBOverviewCompare.SetRecordCount(FOverviewCalcs->Data().Count());
  FClientSpouse.clear();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    TDBCostAnalysisCalc& calc = *FCalcs[cs];
    if (!FAllow[cs]) {
      calc.Years().Clear();
      continue;
    }
    FClientSpouse.push_back(cs);
    calc.UpdateCalcs(cs, FPrimaryOptionName[cs], ROR, FSecondaryOptionName[cs]);
  }
  FClientYearsCount = FCalcs[csClient]->Years().Count();
  plDBCostOfOptionRecs.SetRecordCount(FClientYearsCount + FCalcs[csSpouse]->Years().Count());
}

std::string TdmCostOfDBOptionPrint::NameOf(TClientSpouse aCS) const {
  std::string name = PersonName ? PersonName(aCS) : std::string();
  if (name.empty() && FRetireCalcs && aCS <= FRetireCalcs->HighCS()) name = FRetireCalcs->Persons(aCS).FirstName();
  return name;
}

Variant TdmCostOfDBOptionPrint::RecordField(const std::string& aField) const {
  const int r = plDBCostOfOptionRecs.RecordIndex();
  const int count = plDBCostOfOptionRecs.RecordCount();
  if (r < 0 || r >= count) return Empty();
  const TClientSpouse cs = r < FClientYearsCount ? csClient : csSpouse;
  const int index = cs == csClient ? r : r - FClientYearsCount;
  const TDBIncomeYear* year = FCalcs[cs]->Years().Items(index);
  if (!year) return Empty();
  if (SameText(aField, "CS_ID")) return Variant(static_cast<int>(cs));
  if (SameText(aField, "RecID")) return Variant(r);
  if (SameText(aField, "IsLastLine")) return Variant(r + 1 == FClientYearsCount || r + 1 == count);
  if (SameText(aField, "Year")) return Variant(index + 1);
  if (SameText(aField, "Age")) return Variant(year->Age());
  const auto money = [](double aValue) { return Variant(Currency(aValue)); };
  if (SameText(aField, "PrimaryIncome")) return money(year->PrimaryMonthlyAnnuity());
  if (SameText(aField, "PrimarySpouseIncome")) return money(year->PrimarySpouseMonthlyAnnuity());
  if (SameText(aField, "AltIncome")) return money(year->SecondaryMonthlyAnnuity());
  if (SameText(aField, "AltSPouseIncome")) return money(year->SecondarySpouseMonthlyAnnuity());
  if (SameText(aField, "DiffMonthly")) return money(year->MonthlyDiff());
  if (SameText(aField, "DiffAnnual")) return money(year->AnnualDiff());
  if (SameText(aField, "DiffAccum")) return money(year->AccumDiff());
  if (SameText(aField, "DiffAccumROR")) return money(year->AccumDiffROR());
  if (SameText(aField, "ColumnCount")) return Variant(ShowAccumDiffWithROR ? 10 : 9);
  if (SameText(aField, "PersonName")) return Variant(NameOf(cs));
  if (SameText(aField, "PrimaryOptionName")) return Variant(FPrimaryOptionName[cs]);
  if (SameText(aField, "SecondaryOptionName")) return Variant(FSecondaryOptionName[cs]);
  return Empty();
}

Variant TdmCostOfDBOptionPrint::OverviewField(const std::string& aField) const {
  const TDBOverviewItem* item = FOverviewCalcs->Data().Items(plDBOverviewCompare.RecordIndex());
  if (!item) return Empty();
  if (SameText(aField, "Person")) return Variant(static_cast<int>(item->CS()));
  if (SameText(aField, "Option")) return Variant(item->OptionName());
  if (SameText(aField, "Descrip")) return Variant(item->Descrip());
  if (SameText(aField, "Retire")) return Variant(item->Retirement());
  if (SameText(aField, "5Years")) return Variant(item->Year5());
  if (SameText(aField, "10Years")) return Variant(item->Year10());
  if (SameText(aField, "15Years")) return Variant(item->Year15());
  if (SameText(aField, "20Years")) return Variant(item->Year20());
  if (SameText(aField, "PlanName")) {
    if (!FRetireCalcs || item->CS() > FRetireCalcs->HighCS()) return Empty();
    auto* person = dynamic_cast<TRetirePerson*>(&FRetireCalcs->Persons(item->CS()));
    TPensionAccount* pension = person ? person->Pension() : nullptr;
    return Variant(pension && pension->Plan() ? pension->Plan()->PlanName() : std::string());
  }
  return Empty();
}

}  // namespace kivu
