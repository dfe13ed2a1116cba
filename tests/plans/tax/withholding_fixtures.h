#pragma once
// Tax tables built directly for the withholding tests: a library double and
// tables shaped like the federal withholding table (88) and the Form 1040
// table (89), their figures written out from the IRS publications.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plans/tax/taxed_paycheck.h"
#include "script/functions/scripted_functions.h"
#include "bindings/tax_calc_class_library.h"
#include "script/stdlib/script_stdlib.h"

namespace kivu::test {

// The libraries a tax scripter receives.
inline void RegisterTaxScriptLibraries() {
  RegisterScriptStandardLibraries();
  RegisterScriptedFunctionsLibrary();
  RegisterTaxCalcClassLibrary();
}

class TFixtureTaxLibrary : public TTaxTableLibrary {
public:
  std::map<int, std::function<void(TTaxTable&)>> Tables;
  TNamedIDList Names{{"Federal Withholding", 88}, {"Pennsylvania", 116}};
  int Loads = 0;

  void GetTaxTable(TTaxTable& aTable) override {
    ++Loads;
    if (auto it = Tables.find(aTable.TaxTableID()); it != Tables.end()) it->second(aTable);
  }
  void GetTaxTableNames(bool aOnlyStates, bool aOnlyVisible, TNamedIDList& aStrs) override {
    aStrs = Names;
    if (aOnlyStates) aStrs.erase(aStrs.begin());
    if (aOnlyVisible) aStrs.push_back({"visible only", 0});
  }
  bool GetStateIDValid(int aStateID) override { return aStateID == 116; }
};

struct TRow {
  double High, Subtract, Percent, Base;
};

inline TTaxStatus& AddStatus(TTaxYear& aYear, int aID, const std::string& aAbbr, const std::string& aName,
                             const std::vector<TRow>& aRows, bool aVisible = true) {
  TTaxStatus& status = aYear.Statuses().Add(aID);
  status.SetStatusAbbr(aAbbr);
  status.SetStatusName(aName);
  status.SetVisible(aVisible);
  double low = 0;
  int id = aID * 100;
  for (const TRow& r : aRows) {
    status.TaxBrackets().Add(++id, Currency(low), Currency(r.High), Currency(r.Subtract), r.Percent, Currency(r.Base));
    low = r.High;
  }
  return status;
}

// Pub 15-T Worksheet 1A, line 1g and the pre-2020 allowance, as a year script.
inline const char* kWithholdingYearScript =
    "var aFinished: Boolean;\r\n"
    "procedure BeforeCalculate;\r\n"
    "begin\r\n"
    "  if Taxes.FedUsePre2020W4 then\r\n"
    "    Taxes.Income := Taxes.Income - Taxes.Allow * 4300\r\n"
    "  else if Taxes.FedMultipleJobs then\r\n"
    "    Taxes.StatusAbbr := Taxes.StatusAbbr + '1'\r\n"
    "  else if (Taxes.StatusAbbr = 'M') or (Taxes.StatusAbbr = 'm') then\r\n"
    "    Taxes.Income := Taxes.Income - 12900\r\n"
    "  else\r\n"
    "    Taxes.Income := Taxes.Income - 8600;\r\n"
    "end;\r\n";

// Annual STANDARD and Step 2 checkbox schedules of Pub 15-T (2026 and 2025).
inline void FillWithholdingTable(TTaxTable& aTable) {
  aTable.SetTableName("Federal Withholding");
  aTable.SetTableAbbr("FE");
  aTable.SetDefaultYearID(816);
  TTaxYear& current = aTable.Years().Add(816, "Current");
  aTable.Years().SetDefaultYear(&current);
  current.SetHasCalcs(true);
  current.SetScriptText(kWithholdingYearScript);
  AddStatus(current, 1, "S", "Single",
            {{7500, 0, 0, 0}, {19900, 7500, 10, 0}, {57900, 19900, 12, 1240}, {113200, 57900, 22, 5800},
             {209275, 113200, 24, 17966}, {263725, 209275, 32, 41024}, {648100, 263725, 35, 58448},
             {-1, 648100, 37, 192979.25}});
  AddStatus(current, 2, "M", "Married",
            {{19300, 0, 0, 0}, {44100, 19300, 10, 0}, {120100, 44100, 12, 2480}, {230700, 120100, 22, 11600},
             {422850, 230700, 24, 35932}, {531750, 422850, 32, 82048}, {788000, 531750, 35, 116896},
             {-1, 788000, 37, 206583.50}});
  AddStatus(current, 3, "S1", "2020 Single",
            {{8050, 0, 0, 0}, {14250, 8050, 10, 0}, {33250, 14250, 12, 620}, {60900, 33250, 22, 2900},
             {108938, 60900, 24, 8983}, {136163, 108938, 32, 20512}, {328350, 136163, 35, 29224},
             {-1, 328350, 37, 96489.63}},
            false);
  TTaxYear& previous = aTable.Years().Add(815, "2025");
  previous.SetHasCalcs(true);
  previous.SetScriptText(kWithholdingYearScript);
  AddStatus(previous, 1, "S", "Single",
            {{6400, 0, 0, 0}, {18325, 6400, 10, 0}, {54875, 18325, 12, 1192.50}, {109750, 54875, 22, 5578.50},
             {203700, 109750, 24, 17651}, {256925, 203700, 32, 40199}, {632750, 256925, 35, 57231},
             {-1, 632750, 37, 188769.75}});
  AddStatus(previous, 2, "M", "Married",
            {{17100, 0, 0, 0}, {40950, 17100, 10, 0}, {114050, 40950, 12, 2385}, {223800, 114050, 22, 11157},
             {411700, 223800, 24, 35302}, {518150, 411700, 32, 80398}, {768700, 518150, 35, 114462},
             {-1, 768700, 37, 202154.50}});
}

// Form 1040 tax rate schedules: 2024 (Rev. Proc. 2023-34), 2025 (Rev. Proc.
// 2024-40) and 2026 (Rev. Proc. 2025-32), the year's standard deduction as
// Deduction (which the 1040 flag leaves unapplied).
inline void Fill1040Table(TTaxTable& aTable) {
  aTable.SetTableName("Federal 1040");
  aTable.SetTableAbbr("F2");
  struct TYearRows {
    int ID;
    const char* Description;
    double SingleDeduction, MarriedDeduction;
    std::vector<TRow> Single, Married;
  };
  const std::vector<TYearRows> years = {
      {2026, "2026", 16100, 32200,
       {{12400, 0, 10, 0}, {50400, 12400, 12, 1240}, {105700, 50400, 22, 5800}, {201775, 105700, 24, 17966},
        {256225, 201775, 32, 41024}, {640600, 256225, 35, 58448}, {-1, 640600, 37, 192979.25}},
       {{24800, 0, 10, 0}, {100800, 24800, 12, 2480}, {211400, 100800, 22, 11600}, {403550, 211400, 24, 35932},
        {512450, 403550, 32, 82048}, {768700, 512450, 35, 116896}, {-1, 768700, 37, 206583.50}}},
      {2025, "2025", 15750, 31500,
       {{11925, 0, 10, 0}, {48475, 11925, 12, 1192.50}, {103350, 48475, 22, 5578.50}, {197300, 103350, 24, 17651},
        {250525, 197300, 32, 40199}, {626350, 250525, 35, 57231}, {-1, 626350, 37, 188769.75}},
       {{23850, 0, 10, 0}, {96950, 23850, 12, 2385}, {206700, 96950, 22, 11157}, {394600, 206700, 24, 35302},
        {501050, 394600, 32, 80398}, {751600, 501050, 35, 114462}, {-1, 751600, 37, 202154.50}}},
      {2024, "2024", 14600, 29200,
       {{11600, 0, 10, 0}, {47150, 11600, 12, 1160}, {100525, 47150, 22, 5426}, {191950, 100525, 24, 17168.50},
        {243725, 191950, 32, 39110.50}, {609350, 243725, 35, 55678.50}, {-1, 609350, 37, 183647.25}},
       {{23200, 0, 10, 0}, {94300, 23200, 12, 2320}, {201050, 94300, 22, 10852}, {383900, 201050, 24, 34337},
        {487450, 383900, 32, 78221}, {731200, 487450, 35, 111357}, {-1, 731200, 37, 196669.50}}},
  };
  for (const TYearRows& y : years) {
    TTaxYear& year = aTable.Years().Add(y.ID, y.Description);
    year.SetHasCalcs(true);
    AddStatus(year, 1, "S", "Single", y.Single).SetDeduction(Currency(y.SingleDeduction));
    TTaxStatus& married = AddStatus(year, 2, "M", "Married Filing Jointly", y.Married);
    married.SetDeduction(Currency(y.MarriedDeduction));
    married.SetAllowance(4050);
  }
}

inline TFixtureTaxLibrary FederalFixtureLibrary() {
  TFixtureTaxLibrary library;
  library.Tables[88] = FillWithholdingTable;
  library.Tables[89] = Fill1040Table;
  return library;
}

}  // namespace kivu::test
