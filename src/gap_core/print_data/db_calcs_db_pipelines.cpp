// The defined-benefit pipelines: the primary-option calculation of each
// account, the options, the option values by retirement age, the yearly
// cost comparison against the first option and the post-calculation lines.
#include <numeric>

#include "engine/retire_calcs.h"
#include "pension/db_account.h"
#include "pension/db_act_options.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "gap_core/print_data/db_calcs_fields.h"
#include "shared/diag_logger.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

template <class TList>
auto* RecordAt(const TList& aList, int aIndex) {
  return aIndex >= 0 && aIndex < aList.Count() ? aList.Items(aIndex) : nullptr;
}

Variant MoneyValue(Currency aValue) { return Variant(aValue); }

}  // namespace

Variant TdmDBCalcs::plDBNormalDataGetFieldValue(std::string_view aField) {
  const TDBActInfo* info = RecordAt(FPrintData->DBPrimaryOptionList, plDBNormalData.RecordIndex());
  if (!info) return Variant::Null();
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("CS_ID")) return static_cast<int>(info->CS());
  if (is("FAS")) return info->FAS();
  if (is("PercentCrediting")) return info->PercentCrediting();
  if (is("PrePenaltyValue")) return info->PrePenaltyValue();
  if (is("PenaltyPercent")) return info->PenaltyPercent();
  if (is("PenaltyValue")) return info->PenaltyValue();
  if (is("Value")) return info->Value();
  if (is("ShowPrimaryCalcMethod")) return info->ShowPrimaryCalcMethod();
  if (is("ShowDBFASLine")) return info->ShowDBFASLine();
  if (is("ShowYOSForCalc")) return info->ShowYOSForCalc() && info->ShowPrimaryCalcMethod();
  if (is("AnnualCrediting")) return info->ShowYOSForCalc() ? Variant(info->AnnualCrediting()) : Variant::Null();
  if (is("PrimaryOptionShortName")) return info->PrimaryOptionShortName();
  if (is("FASName")) return info->FASName();
  if (is("PercentCreditingName")) return info->PercentCreditingName();
  if (is("TotalPercentCreditingName")) return "Total " + info->PercentCreditingName();
  if (is("YOS")) return info->YOS();
  if (is("UseSSIL")) return info->UseSSIL();
  if (is("SSIL")) return info->SSIL();
  if (is("SSILFASBelow")) return info->SSILFASBelow();
  if (is("SSILFASAbove")) return info->SSILFASAbove();
  if (is("SSILValueBelow")) return info->SSILValueBelow();
  if (is("SSILValueAbove")) return info->SSILValueAbove();
  if (is("SSILTotalValue")) return info->SSILTotalValue();
  if (is("SSILPercentBelow")) return info->SSILPercentBelow();
  if (is("SSILPercentAbove")) return info->SSILPercentAbove();
  if (is("SSILFirstTierCaption")) return info->SSILFirstTierCaption();
  if (is("FERSSuppActive")) return info->FERSSuppActive();
  if (is("FERSSuppSSAge62")) return MoneyValue(Currency(info->FERSSuppSSAge62()));
  if (is("FERSSuppYOS")) return info->FERSSuppYOS();
  if (is("FERSSuppValue")) return MoneyValue(Currency(info->FERSSuppValue()));
  if (is("FERSSuppFootnote")) return info->FERSSuppFootnote();
  return Variant::Null();
}

Variant TdmDBCalcs::plDBOptionsGetFieldValue(std::string_view aField) {
  const TDBOptionToPrint* option = RecordAt(FPrintData->DBOptions, plDBOptions.RecordIndex());
  if (!option) return Variant::Null();
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  const auto cost = [&](Currency aValue) -> Variant {
    return option->IsPrimary ? std::string("N/A") : Format("%.0m", {aValue});
  };
  if (is("CS_ID")) return static_cast<int>(option->CS);
  if (is("OptionName")) return option->Name;
  if (is("ShortName")) return option->ShortName;
  if (is("BothPercent")) return option->BothPercent;
  if (is("BothValue")) return MoneyValue(option->BothValue);
  if (is("ClientPercent")) return option->ClientPercent;
  if (is("InitialCost")) return cost(option->InitialCost);
  if (is("LifetimeCost")) return cost(option->LifetimeCost);
  if (is("ClientValue")) return MoneyValue(option->ClientValue);
  if (is("SpousePercent")) return option->SpousePercent;
  if (is("SpouseValue")) return MoneyValue(option->SpouseValue);
  if (is("MonthlySavings")) return MoneyValue(option->MonthlySavings);
  if (is("MonthlySavingsInMonths")) return MoneyValue(option->MonthlySavingsInMonths);
  if (is("MonthlySavingsAfterTax")) return MoneyValue(option->MonthlySavingsAfterTax);
  if (is("MonthlySavingsInMonthsAfterTax")) return MoneyValue(option->MonthlySavingsInMonthsAfterTax);
  if (is("MonthlySavingsPreTax")) return MoneyValue(option->MonthlySavingsPreTax);
  if (is("MonthlySavingsInMonthsPreTax")) return MoneyValue(option->MonthlySavingsInMonthsPreTax);
  if (is("Description")) return option->Description;
  return Variant::Null();
}

Variant TdmDBCalcs::plDBOptionsGridGetFieldValue(std::string_view aField) {
  const TDBOptionGridRecord* record = RecordAt(FPrintData->DBOptionGrid, plDBOptionsGrid.RecordIndex());
  if (!record) return Variant::Null();
  const auto is = [&](const char* aName) { return SameField(aField, aName); };
  if (is("CS_ID")) return static_cast<int>(record->CS);
  if (is("Date")) return FormatDateTime("m/yyyy", record->Date);
  if (is("ClientAge")) return record->ClientAge;
  if (is("SpouseAge")) return record->SpouseAge;
  if (is("Option")) return record->Option;
  if (is("OptionValue")) return record->OptionValue;
  return Variant::Null();
}

TdmDBCalcs::TDBCostPosition TdmDBCalcs::FindDBCostPosition() const {
  const int yearsRecord = plDBCostYears.RecordIndex();
  const int optionsRecord = plDBCostOptions.RecordIndex();
  int clientYears = 0;
  int clientOptions = 0;
  const TDBAccount* client = DBAct(csClient);
  if (client && client->Options().Count() > 0) {
    clientYears = static_cast<int>(client->Options().Items(0)->AnnualIncomes().size());
    clientOptions = client->Options().Count() - 1;
  }
  if (yearsRecord < clientYears) return {csClient, optionsRecord, yearsRecord};
  const TDBAccount* spouse = FRetireCalcs.HasSpouse() ? DBAct(csSpouse) : nullptr;
  if (spouse && spouse->Options().Count() > 0)
    return {csSpouse, optionsRecord - clientOptions, yearsRecord - clientYears};
  if (IsLoggingOn()) DiagLogger().Send("Unable to access value for plDBCostYears: " + IntToStr(yearsRecord));
  return {csClient, 0, -1};
}

Variant TdmDBCalcs::plDBCostYearsGetFieldValue(std::string_view aField) {
  const TDBCostPosition at = FindDBCostPosition();
  if (SameField(aField, "ClientSpouse_ID")) return at.CS;
  if (SameField(aField, "YearNo")) return at.Year + 1;
  return Variant::Null();
}

Variant TdmDBCalcs::plDBCostOptionsGetFieldValue(std::string_view aField) {
  const TDBCostPosition at = FindDBCostPosition();
  const TDBAccount* act = DBAct(at.CS);
  if (!act || at.Year < 0 || at.Option < 0 || at.Option + 1 >= act->Options().Count()) return Variant::Null();
  const std::vector<double>& first = act->Options().Items(0)->AnnualIncomes();
  const TDBActBaseOption& option = *act->Options().Items(at.Option + 1);
  const std::vector<double>& incomes = option.AnnualIncomes();
  const auto year = static_cast<std::size_t>(at.Year);
  if (year >= first.size() || year >= incomes.size()) return Variant::Null();
  if (SameField(aField, "ClientSpouse_ID")) return at.CS;
  if (SameField(aField, "OptionName")) return option.ShortName();
  if (SameField(aField, "AnnualCost")) return first[year] - incomes[year];
  if (SameField(aField, "TotalCost"))
    return std::accumulate(first.begin(), first.end(), 0.0) - std::accumulate(incomes.begin(), incomes.end(), 0.0);
  return Variant::Null();
}

Variant TdmDBCalcs::plDBPostCalcDetailsGetFieldValue(std::string_view aField) {
  const TDBPostCalcDetail* detail = RecordAt(FPrintData->DBPostCalcDetails, plDBPostCalcDetails.RecordIndex());
  if (!detail) return Variant::Null();
  if (SameField(aField, "CS_ID")) return static_cast<int>(detail->CS);
  if (SameField(aField, "Caption")) return detail->Caption;
  if (SameField(aField, "Value")) return detail->Value;
  if (SameField(aField, "OffsetBottom")) return detail->OffsetBottom;
  return Variant::Null();
}

}  // namespace kivu
