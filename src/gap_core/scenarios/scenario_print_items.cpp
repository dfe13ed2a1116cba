#include "gap_core/scenarios/scenario_print_items.h"

namespace kivu {
namespace {

constexpr char kMoney[] = "$,0";
constexpr char kPercent[] = ",0.####%";
constexpr char kNumber[] = ",0.####";

TScenarioPrintItem Row(int aType, std::string aHeader1, std::string aHeader2, std::string aHeader3,
                       std::string aCaption, std::string aFormat = {}) {
  TScenarioPrintItem item;
  item.DataType = static_cast<TRetireScenarioDataType>(aType);
  item.Header1 = std::move(aHeader1);
  item.Header2 = std::move(aHeader2);
  item.Header3 = std::move(aHeader3);
  item.Caption = std::move(aCaption);
  item.Format = std::move(aFormat);
  return item;
}

// One person's rows; the spouse has no Social Security scenario row.
void AddPersonRows(std::vector<TScenarioPrintItem>& aRows, bool aSpouse) {
  struct PersonRow {
    int Client, Spouse;
    const char* Header2;
    const char* Header3;
    const char* Caption;
    const char* Format;
  };
  static const PersonRow kRows[] = {
      {5, 15, "", "", "Retirement Age", ""},
      {6, 16, "", "", "End of Month to Retire", ""},
      {7, 17, "", "", "Adjustment to Life Expectancy", kNumber},
      {40, 42, "", "", "Life Expectancy Age", kNumber},
      {41, 43, "", "", "Life Expectancy Percentile", kPercent},
      {64, 65, "Social Security", "", "Social Security Start", kNumber},
      {34, 35, "Social Security", "", "Monthly Social Security Benefit", kMoney},
      {36, -1, "Social Security", "", "Social Security Scenario", ""},
      {14, 24, "<%RETIREPLAN%>", "", "Survivor Benefit Option", ""},
      {93, 94, "<%RETIREPLAN%>", "", "", ""},
      {89, 91, "<%RETIREPLAN%>", "Pre-Tax Account", "Contrib. Method", ""},
      {8, 18, "<%RETIREPLAN%>", "Pre-Tax Account", "Contribution", kMoney},
      {9, 19, "<%RETIREPLAN%>", "Pre-Tax Account", "Contribution", kPercent},
      {10, 20, "<%RETIREPLAN%>", "Pre-Tax Account", "Pre-Retire Rate of Return*", kPercent},
      {11, 21, "<%RETIREPLAN%>", "Pre-Tax Account", "Payout Method", ""},
      {12, 22, "<%RETIREPLAN%>", "Pre-Tax Account", "<%PAYOUTRATE%>", kPercent},
      {13, 23, "<%RETIREPLAN%>", "Pre-Tax Account", "Payout Percent", kPercent},
      {56, 60, "<%RETIREPLAN%>", "Pre-Tax Account", "Monthly Dollar Payout", kMoney},
      {75, 79, "<%RETIREPLAN%>", "Pre-Tax Account", "Annuity Reduction Method", ""},
      {76, 80, "<%RETIREPLAN%>", "Pre-Tax Account", "Annuity Reduction Value", kPercent},
      {57, 61, "<%RETIREPLAN%>", "Pre-Tax Account", "TSP Annuity", ""},
      {90, 92, "<%RETIREPLAN%>", "Roth Account", "Contrib. Method", ""},
      {44, 50, "<%RETIREPLAN%>", "Roth Account", "Contribution", kMoney},
      {45, 51, "<%RETIREPLAN%>", "Roth Account", "Contribution", kPercent},
      {46, 52, "<%RETIREPLAN%>", "Roth Account", "Pre-Retire Rate of Return*", kPercent},
      {47, 53, "<%RETIREPLAN%>", "Roth Account", "Payout Method", ""},
      {48, 54, "<%RETIREPLAN%>", "Roth Account", "<%PAYOUTRATE%>", kPercent},
      {49, 55, "<%RETIREPLAN%>", "Roth Account", "Payout Percent", kPercent},
      {58, 62, "<%RETIREPLAN%>", "Roth Account", "Monthly Dollar Payout", kMoney},
      {77, 81, "<%RETIREPLAN%>", "Roth Account", "Annuity Reduction Method", ""},
      {78, 82, "<%RETIREPLAN%>", "Roth Account", "Annuity Reduction Value", kPercent},
      {59, 63, "<%RETIREPLAN%>", "Roth Account", "TSP Annuity", ""},
  };
  for (const PersonRow& r : kRows) {
    const int type = aSpouse ? r.Spouse : r.Client;
    if (type < 0) continue;
    aRows.push_back(Row(type, "<%PERSON%>", r.Header2, r.Header3, r.Caption, r.Format));
  }
}

std::array<TScenarioPrintItem, kScenarioDataTypeCount> MakeRows() {
  std::vector<TScenarioPrintItem> rows;
  rows.push_back(Row(68, "Taxation", "", "", "Federal Deductions", kMoney));
  rows.push_back(Row(69, "Taxation", "", "", "State Deductions", kMoney));
  rows.push_back(Row(71, "Taxation", "", "", "Tax-Rate Distribution Threshold", kPercent));
  rows.push_back(Row(70, "Taxation", "", "", "Average Tax Rate", kPercent));
  rows.push_back(Row(72, "Taxation", "Tax Factor Rate", "", "Start Year"));
  rows.push_back(Row(67, "Taxation", "Tax Factor Rate", "", "Tax Factor Rate"));
  rows.push_back(Row(0, "Estimated Inflation", "", "", "Pre-Retirement", kPercent));
  rows.push_back(Row(1, "Estimated Inflation", "", "", "During Retirement", kPercent));
  rows.push_back(Row(2, "", "", "", "Adjustment to Income", kMoney));
  rows.push_back(Row(3, "Side Fund Rate of Return", "", "", "Pre-Retirement", kPercent));
  rows.push_back(Row(4, "Side Fund Rate of Return", "", "", "During Retirement", kPercent));
  const char* need = "Percent of Income Needed at Retirement";
  rows.push_back(Row(37, need, "", "", "First Retirement", kPercent));
  rows.push_back(Row(38, need, "", "", "Both Retired", kPercent));
  rows.push_back(Row(39, need, "", "", "Survivor", kPercent));
  const char* cash = "Cash Balance Accounts Payout Options";
  rows.push_back(Row(28, cash, "", "", "Pre-Retire Rate of Return*", kPercent));
  rows.push_back(Row(25, cash, "", "", "Payout Method"));
  rows.push_back(Row(26, cash, "", "", "<%PAYOUTRATE%>", kPercent));
  rows.push_back(Row(27, cash, "", "", "Payout Percent", kPercent));
  rows.push_back(Row(73, cash, "", "", "Annuity Reduction Method"));
  rows.push_back(Row(74, cash, "", "", "Annuity Reduction Value", kPercent));
  AddPersonRows(rows, false);
  AddPersonRows(rows, true);
  rows.push_back(Row(66, "Special Retirement Expenses", "<%ExpeseName%>", "", "Active"));
  const char* ri = "Retirement Investment";
  rows.push_back(Row(83, ri, "<%RI_NAME%>", "", "Active"));
  rows.push_back(Row(88, ri, "<%RI_NAME%>", "", "Contrib. Method"));
  rows.push_back(Row(29, ri, "<%RI_NAME%>", "", "Contribution", kMoney));
  rows.push_back(Row(30, ri, "<%RI_NAME%>", "", "Contribution", kPercent));
  rows.push_back(Row(31, ri, "<%RI_NAME%>", "", "Pre-Retire Rate of Return*", kPercent));
  rows.push_back(Row(84, ri, "<%RI_NAME%>", "", "Payout Method"));
  rows.push_back(Row(32, ri, "<%RI_NAME%>", "", "<%PAYOUTRATE%>", kPercent));
  rows.push_back(Row(33, ri, "<%RI_NAME%>", "", "Payout Percent", kPercent));
  rows.push_back(Row(85, ri, "<%RI_NAME%>", "", "Monthly Dollar Payout", kMoney));
  rows.push_back(Row(86, ri, "<%RI_NAME%>", "", "Annuity Reduction Method"));
  rows.push_back(Row(87, ri, "<%RI_NAME%>", "", "Annuity Reduction Value", kPercent));
  rows.push_back(Row(95, "Annuity Account", "<%AA_NAME%>", "", "Active"));
  rows.push_back(Row(96, "Annuity Account", "<%AA_NAME%>", "", "Active"));
  rows.push_back(Row(97, "Annuity Account", "<%AA_NAME%>", "", "Scenario"));
  std::array<TScenarioPrintItem, kScenarioDataTypeCount> table;
  for (std::size_t i = 0; i < table.size() && i < rows.size(); ++i) table[i] = std::move(rows[i]);
  return table;
}

}  // namespace

const std::string& TScenarioPrintItem::Header(int aLevel) const {
  switch (aLevel) {
    case 2:
      return Header2;
    case 3:
      return Header3;
    default:
      return Header1;
  }
}

const std::array<TScenarioPrintItem, kScenarioDataTypeCount>& ScenarioPrintItems() {
  static const std::array<TScenarioPrintItem, kScenarioDataTypeCount> table = MakeRows();
  return table;
}

}  // namespace kivu
