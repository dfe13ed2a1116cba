#include "gap_core/print_data/retire_record_columns.h"

#include <charconv>
#include <cmath>

#include "engine/retire_values_time_periods.h"
#include "model/accounts/retire_account.h"
#include "shared/amount_texts.h"
#include "shared/rtl/format.h"

namespace kivu {

namespace {

// A number in the general form with 15 significant digits and a period,
// independent of the machine's locale.
std::string GeneralNumber(double aValue) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, aValue, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

std::string FixedNumber(double aValue, int aDecimals) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, aValue, std::chars_format::fixed, aDecimals);
  return std::string(buf, r.ptr);
}

// "0" and the running right edges (summed in single precision), three
// decimals with trailing zeros dropped.
std::string RightEdgesText(const std::vector<float>& aWidths) {
  std::string text = "0";
  float sum = 0;
  for (float w : aWidths) {
    sum += w;
    text += "," + TrimmedValue(sum, 3);
  }
  return text;
}

std::string AgeOf(const TRetireValuesTimePeriod& aPeriod, TClientSpouse aCS) {
  return std::to_string(static_cast<int>(std::trunc(aPeriod.GetAge(aCS))));
}

}  // namespace

std::string ReportActTypeName(TRetireGridReportActType aType) {
  static const char* const kNames[] = {"Client", "Spouse", "Savings", "Known Income", "Lump Sum", "Annuity Income",
                                       "Side Fund", "Totals"};
  return aType >= rgratClient && aType <= rgratTotals ? kNames[aType] : std::string();
}

bool ReportActTypeShowsName(TRetireGridReportActType aType) { return aType >= rgratClient && aType < rarSideFund; }

std::string PrintedMoney(Currency aValue) {
  if (aValue <= Currency()) return {};
  return Format("%.0n", {aValue});
}

std::string PositionText(const std::vector<double>& aPositions) {
  std::string text;
  for (size_t i = 0; i < aPositions.size(); ++i) {
    if (i) text += ',';
    text += FixedNumber(aPositions[i], 4);
  }
  return text;
}

// ---- Columns ----

void TRetireRecordReportBaseColumn::InitHeaders() {
  FHeader1 = GetHeader1Text();
  FHeader2 = GetHeader2Text();
  FHeader3 = GetHeader3Text();
}

const TRetireValuesTimePeriod& TRetireRecordReportBaseColumn::Period(int aIndex) const {
  return *FValues->Items(aIndex);
}

std::string TRetireReportRecordYear::GetValue(int aIndex) const { return std::to_string(Period(aIndex).Year()); }

std::string TRetireReportRecordDate::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod& p = Period(aIndex);
  return std::to_string(MonthOf(p.Date())) + "/" + std::to_string(YearOf(p.Date()));
}

std::string TRetireReportRecordClientAge::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod& p = Period(aIndex);
  if (p.RetireStatus().Contains(FCS) && p.GetAlive(FCS)) return AgeOf(p, FCS);
  return "--";
}

std::string TRetireReportRecordClientSpouseAge::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod& p = Period(aIndex);
  const std::string client = p.GetAge(csClient) > 0 && p.GetAlive(csClient) ? AgeOf(p, csClient) + "/" : "--/";
  const std::string spouse = p.GetAge(csSpouse) > 0 && p.GetAlive(csSpouse) ? AgeOf(p, csSpouse) : "--";
  return client + spouse;
}

std::string TRetireReportRecordNeedBase::GetHeader1Text() const {
  switch (FValues->MoneyType()) {
    case rmtMonthly: return "Monthly";
    case rmtAnnualTotal: return "Annual";
    case rmtMonthlyAverage: return "Average";
    default: return "Error [1]";
  }
}

std::string TRetireReportRecordNeedBase::GetHeader2Text() const {
  const bool all = FNeedType == rtvtAll;
  switch (FValues->MoneyType()) {
    case rmtMonthly: return all ? "Income" : "Income Need";
    case rmtAnnualTotal: return all ? "Income" : "Income Needed";
    case rmtMonthlyAverage: return all ? "Monthly" : "Monthly Needed";
    default: return "Error [2]";
  }
}

bool TRetireReportRecordNeedBase::HasSameClmGroup(bool, const TRetireRecordReportBaseColumn& aColumn) const {
  return dynamic_cast<const TRetireReportRecordNeedBase*>(&aColumn) != nullptr;
}

std::string TRetireReportRecordNeedPerson::GetHeader3Text() const {
  switch (FNeedType) {
    case rtvtClient:
    case rtvtSpouse: return FPersonName;
    case rtvtClientAndSpouse: return "Income";
    case rtvtAll: return FValues->MoneyType() == rmtMonthly ? "Need" : "Needed";
  }
  return {};
}

std::string TRetireReportRecordNeedPerson::GetValue(int aIndex) const {
  const TRetireValuesTimePeriod& p = Period(aIndex);
  switch (FNeedType) {
    case rtvtClient: return PrintedMoney(p.GetNeed(csClient));
    case rtvtSpouse: return PrintedMoney(p.GetNeed(csSpouse));
    case rtvtClientAndSpouse: return PrintedMoney(p.GetNeed(csClient) + p.GetNeed(csSpouse));
    case rtvtAll: return PrintedMoney(p.TotalNeed());
  }
  return Format("Error: %d:%d", {aIndex, static_cast<int>(FNeedType)});
}

std::string TRetireReportRecordNeedSpecialTotal::GetValue(int aIndex) const {
  return PrintedMoney(Period(aIndex).CustomExpenses().TotalExpense());
}

std::string TRetireReportRecordNeedSpecialItem::GetValue(int aIndex) const {
  return PrintedMoney(Period(aIndex).CustomExpenses().GetByID(FID));
}

std::string TRetireRecordBaseAccountColumn::GetActName() const { return FAct ? FAct->ShortName() : std::string(); }

bool TRetireRecordBaseAccountColumn::HasSameClmGroup(bool, const TRetireRecordReportBaseColumn& aColumn) const {
  const auto* other = dynamic_cast<const TRetireRecordBaseAccountColumn*>(&aColumn);
  return other && other->FAct == FAct;
}

std::string TRetireReportRecordActIncome::GetValue(int aIndex) const {
  return PrintedMoney(Period(aIndex).IncomeByAccount(FAct, FInclude, FExclude, FTaxType, FIncludeExcessIncome));
}

std::string TRetireReportRecordActBalance::GetValue(int aIndex) const {
  return PrintedMoney(Period(aIndex).BalanceByAccount(FAct));
}

bool TRetireReportRecordBaseTotals::HasSameClmGroup(bool aIsSummaryReport,
                                                    const TRetireRecordReportBaseColumn& aColumn) const {
  if (dynamic_cast<const TRetireReportRecordBaseTotals*>(&aColumn)) return true;
  return aIsSummaryReport && dynamic_cast<const TRetireReportRecordNeedBase*>(&aColumn);
}

std::string TRetireReportRecordTotalIncome::GetValue(int aIndex) const {
  return PrintedMoney(
      Period(aIndex).IncomeByAccountType(TRetireAccountTypeSet{}, FInclude, FExclude, FTaxType, FIncludeExcessIncome));
}

std::string TRetireTaxesPaid::GetValue(int aIndex) const { return PrintedMoney(Period(aIndex).TaxesPaid()); }

std::string TRetirePercentTaxed::GetValue(int aIndex) const {
  const double percent = Period(aIndex).PercentTaxed();
  return percent > 0 ? TrimmedPercent(percent, 2) : std::string();
}

std::string TIgnoredIncome::GetValue(int aIndex) const { return PrintedMoney(Period(aIndex).IgnoredIncome()); }

std::string TRetireReportRecordShortfall::GetValue(int aIndex) const {
  return PrintedMoney(Period(aIndex).Shortfall());
}

// ---- Lists ----

void TRetireRecordReportBaseColumnList::UpdateColumnWidths() {
  std::vector<float> widths;
  for (const auto& column : *this) widths.push_back(static_cast<float>(column->GetColumnWidth()));
  FColumnWidths = RightEdgesText(widths);
}

TReirtActGroupHeaderInfo* TRetireActBaseHeader::Add(int aGroupIdx, const std::string& aCaption, float aWidth,
                                                    TColor aFontColor, bool aBottomLine) {
  auto cell = std::make_unique<TReirtActGroupHeaderInfo>();
  cell->FGroupIdx = aGroupIdx;
  cell->FCaption = aCaption;
  cell->FWidth = aWidth;
  cell->fFontColor = aFontColor;
  cell->FBottomLine = aBottomLine;
  FItems.push_back(std::move(cell));
  return FItems.back().get();
}

double TRetireActBaseHeader::TotalWidth() const {
  double total = 0;
  for (const auto& cell : FItems) total += cell->FWidth;
  return total;
}

void TReirtActGroupHeaderInfoList::UpdateColumnWidths() {
  FGroupColumnWidths.clear();
  int band = 0;
  double running = 0;
  std::string line = "0";
  for (int j = 0; j < Count(); ++j) {
    TReirtActGroupHeaderInfo& cell = *(*this)[j];
    cell.FIsFirstInRow = j == 0 || (*this)[j - 1]->FGroupIdx != cell.FGroupIdx;
    cell.FIsLastInRow = j == Count() - 1 || (*this)[j + 1]->FGroupIdx != cell.FGroupIdx;
    while (band < cell.FGroupIdx) {
      FGroupColumnWidths.push_back(line);
      running = 0;
      line = "0";
      ++band;
    }
    running += cell.FWidth;
    line += "," + GeneralNumber(running);
  }
  FGroupColumnWidths.push_back(line);
}

void TReirtActSummaryHeaderInfoList::UpdateColumnWidths() {
  std::vector<float> widths;
  for (int j = 0; j < Count(); ++j) widths.push_back((*this)[j]->FWidth);
  FColumnWidths = RightEdgesText(widths);
}

TRetireActGroupRecordInfo* TRetireActGroupRecordInfoList::Add(int aColumnCount, int aAccumValueCount,
                                                              int aPrevColumnCount, int aPrevRecordCount,
                                                              const std::string& aClmCommaText,
                                                              double aClmTotalWidth, double aClmsLastWidth) {
  auto band = std::make_unique<TRetireActGroupRecordInfo>();
  band->FColumnCount = aColumnCount;
  band->FAccumValueCount = aAccumValueCount;
  band->FPrevColumnCount = aPrevColumnCount;
  band->FPrevRecordCount = aPrevRecordCount;
  band->FClmWidthsCommaText = aClmCommaText;
  band->FClmsTotalWidth = aClmTotalWidth;
  band->FLastColumnWidth = aClmsLastWidth;
  FItems.push_back(std::move(band));
  return FItems.back().get();
}

int TRetireActGroupRecordInfoList::ColumnCount() const {
  int count = 0;
  for (const auto& band : FItems) count += band->FColumnCount;
  return count;
}

double TRetireActGroupRecordInfoList::TotalWidth() const {
  double total = 0;
  for (const auto& band : FItems) total += band->FClmsTotalWidth;
  return total;
}

}  // namespace kivu
