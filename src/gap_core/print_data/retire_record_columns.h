#pragma once
// The printed retirement-years grid as a list of column objects, each with
// its three header texts, its width (report page units), the text of its
// cell for one period and whether it shares a header group with its
// neighbour; beside them the header cells (one list per header line), the
// band records (which account columns print in which horizontal band) and
// the position texts the report templates place cells by. Position texts
// always use a period as decimal separator, whatever the machine's locale.
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/highlight_colors.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TRetireAccount;
class TRetireValuesTimePeriod;
class TRetireValuesTimePeriods;

enum TRetireNeedValueType : int { rtvtClient, rtvtSpouse, rtvtClientAndSpouse, rtvtAll };
enum TRetireGridReportActType : int {
  rgratClient, rgratSpouse, rgratSavings, rgratKnownIncome, rgratLumpSum, rgratAnnuityIncome, rarSideFund, rgratTotals,
};
// "Client", "Spouse", "Savings", … "Totals".
std::string ReportActTypeName(TRetireGridReportActType aType);
// Whether the type's name stands over its group of columns.
bool ReportActTypeShowsName(TRetireGridReportActType aType);

// Money above 0 with thousands separators and no decimals; 0 or less empty.
std::string PrintedMoney(Currency aValue);
// Start positions with four decimals, comma separated: "0.0000,0.8000".
std::string PositionText(const std::vector<double>& aPositions);

class TRetireRecordReportBaseColumn {
public:
  explicit TRetireRecordReportBaseColumn(TRetireValuesTimePeriods* aValues) : FValues(aValues) {}
  virtual ~TRetireRecordReportBaseColumn() = default;
  virtual std::string ClassName() const = 0;

  virtual std::string GetHeader1Text() const { return {}; }
  virtual std::string GetHeader2Text() const { return {}; }
  virtual std::string GetHeader3Text() const = 0;
  virtual double GetColumnWidth() const = 0;
  // The cell of period aIndex (the caller keeps it inside the list).
  virtual std::string GetValue(int aIndex) const = 0;
  virtual bool HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const {
    (void)aIsSummaryReport, (void)aColumn;
    return false;
  }
  // Fills the three header texts from the header operations; the lists
  // call it when they take a new column.
  void InitHeaders();

  TRetireValuesTimePeriods* FValues;
  bool FRightLine = false;
  TColor FBackColor = 0;
  bool FBoldFont = false;
  std::string FHeader1, FHeader2, FHeader3;

protected:
  const TRetireValuesTimePeriod& Period(int aIndex) const;
};

// ---- Row descriptions ----

class TRetireReportRecordHeaderColumn : public TRetireRecordReportBaseColumn {
public:
  using TRetireRecordReportBaseColumn::TRetireRecordReportBaseColumn;
};

class TRetireReportRecordYear : public TRetireReportRecordHeaderColumn {
public:
  using TRetireReportRecordHeaderColumn::TRetireReportRecordHeaderColumn;
  std::string ClassName() const override { return "TRetireReportRecordYear"; }
  std::string GetHeader3Text() const override { return "Year"; }
  double GetColumnWidth() const override { return 0.4; }
  std::string GetValue(int aIndex) const override;
};

class TRetireReportRecordDate : public TRetireReportRecordHeaderColumn {
public:
  using TRetireReportRecordHeaderColumn::TRetireReportRecordHeaderColumn;
  std::string ClassName() const override { return "TRetireReportRecordDate"; }
  std::string GetHeader3Text() const override { return "Date"; }
  double GetColumnWidth() const override { return 0.6; }
  std::string GetValue(int aIndex) const override;
  std::string FDateFormat = "m/yyyy";
};

class TRetireReportRecordClientAge : public TRetireReportRecordHeaderColumn {
public:
  TRetireReportRecordClientAge(TRetireValuesTimePeriods* aValues, bool aRightLine, std::string aFirstName)
      : TRetireReportRecordHeaderColumn(aValues), FCS(csClient), FFirstName(std::move(aFirstName)) {
    FRightLine = aRightLine;
  }
  std::string ClassName() const override { return "TRetireReportRecordClientAge"; }
  std::string GetHeader2Text() const override { return FFirstName + "'s"; }
  std::string GetHeader3Text() const override { return "Age"; }
  double GetColumnWidth() const override { return 0.6; }
  std::string GetValue(int aIndex) const override;

protected:
  TClientSpouse FCS;
  std::string FFirstName;
};

class TRetireReportRecordSpouseAge : public TRetireReportRecordClientAge {
public:
  TRetireReportRecordSpouseAge(TRetireValuesTimePeriods* aValues, std::string aFirstName)
      : TRetireReportRecordClientAge(aValues, false, std::move(aFirstName)) {
    FCS = csSpouse;
  }
  std::string ClassName() const override { return "TRetireReportRecordSpouseAge"; }
};

class TRetireReportRecordClientSpouseAge : public TRetireReportRecordHeaderColumn {
public:
  TRetireReportRecordClientSpouseAge(TRetireValuesTimePeriods* aValues, std::string aSpouseName,
                                     std::string aClientName)
      : TRetireReportRecordHeaderColumn(aValues),
        FClientFirstName(std::move(aClientName)),
        FSpouseFirstName(std::move(aSpouseName)) {}
  std::string ClassName() const override { return "TRetireReportRecordClientSpouseAge"; }
  std::string GetHeader1Text() const override { return FClientFirstName + "'s &"; }
  std::string GetHeader2Text() const override { return FSpouseFirstName + "'s"; }
  std::string GetHeader3Text() const override { return "Age"; }
  double GetColumnWidth() const override { return 0.75; }
  std::string GetValue(int aIndex) const override;

private:
  std::string FClientFirstName;
  std::string FSpouseFirstName;
};

class TRetireReportRecordNeedBase : public TRetireReportRecordHeaderColumn {
public:
  TRetireReportRecordNeedBase(TRetireValuesTimePeriods* aValues, TRetireNeedValueType aNeedType)
      : TRetireReportRecordHeaderColumn(aValues), FNeedType(aNeedType) {}
  std::string GetHeader1Text() const override;
  std::string GetHeader2Text() const override;
  double GetColumnWidth() const override { return 0.8; }
  bool HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const override;
  TRetireNeedValueType FNeedType;
};

class TRetireReportRecordNeedPerson : public TRetireReportRecordNeedBase {
public:
  TRetireReportRecordNeedPerson(TRetireValuesTimePeriods* aValues, std::string aPersonName,
                                TRetireNeedValueType aNeedType)
      : TRetireReportRecordNeedBase(aValues, aNeedType), FPersonName(std::move(aPersonName)) {}
  std::string ClassName() const override { return "TRetireReportRecordNeedPerson"; }
  std::string GetHeader3Text() const override;
  std::string GetValue(int aIndex) const override;
  std::string FPersonName;
};

class TRetireReportRecordNeedSpecialTotal : public TRetireReportRecordNeedBase {
public:
  explicit TRetireReportRecordNeedSpecialTotal(TRetireValuesTimePeriods* aValues)
      : TRetireReportRecordNeedBase(aValues, rtvtClient) {}
  std::string ClassName() const override { return "TRetireReportRecordNeedSpecialTotal"; }
  std::string GetHeader3Text() const override { return "Special Expenses"; }
  std::string GetValue(int aIndex) const override;
};

class TRetireReportRecordNeedSpecialItem : public TRetireReportRecordNeedBase {
public:
  TRetireReportRecordNeedSpecialItem(TRetireValuesTimePeriods* aValues, std::string aName, int aID)
      : TRetireReportRecordNeedBase(aValues, rtvtClient), FID(aID), FName(std::move(aName)) {}
  std::string ClassName() const override { return "TRetireReportRecordNeedSpecialItem"; }
  std::string GetHeader3Text() const override { return FName; }
  std::string GetValue(int aIndex) const override;
  int FID;
  std::string FName;
};

// ---- Account and total columns ----

class TRetireRecordBaseActColumn : public TRetireRecordReportBaseColumn {
public:
  TRetireRecordBaseActColumn(TRetireGridReportActType aActType, TRetireValuesTimePeriods* aValues)
      : TRetireRecordReportBaseColumn(aValues), FActType(aActType) {
    FRightLine = true;
  }
  double GetColumnWidth() const override { return 0.8; }
  virtual std::string GetActName() const = 0;
  TRetireGridReportActType FActType;
  int FGroupIdx = -1;
};

class TRetireRecordBaseAccountColumn : public TRetireRecordBaseActColumn {
public:
  TRetireRecordBaseAccountColumn(TRetireGridReportActType aActType, TRetireValuesTimePeriods* aValues,
                                 TRetireAccount* aAct)
      : TRetireRecordBaseActColumn(aActType, aValues), FAct(aAct) {}
  std::string GetActName() const override;
  bool HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const override;
  TRetireAccount* FAct;
};

class TRetireReportRecordActIncome : public TRetireRecordBaseAccountColumn {
public:
  TRetireReportRecordActIncome(TRetireGridReportActType aActType, bool aIncludeExcessIncome,
                               TRetireIncomeTaxType aTaxType, TRetireValuesTimePeriods* aValues, bool aRightLine,
                               TRetireAccount* aAct)
      : TRetireRecordBaseAccountColumn(aActType, aValues, aAct),
        FIncludeExcessIncome(aIncludeExcessIncome),
        FTaxType(aTaxType) {
    FRightLine = aRightLine;
  }
  std::string ClassName() const override { return "TRetireReportRecordActIncome"; }
  std::string GetHeader3Text() const override { return FIncomeHeader; }
  std::string GetValue(int aIndex) const override;
  bool FIncludeExcessIncome;
  TRetireIncomeTaxType FTaxType;
  std::string FIncomeHeader = "Income";
  TRetireAccountRequestTypeSet FExclude;
  TRetireAccountRequestTypeSet FInclude;
};

class TRetireReportRecordActBalance : public TRetireRecordBaseAccountColumn {
public:
  using TRetireRecordBaseAccountColumn::TRetireRecordBaseAccountColumn;
  std::string ClassName() const override { return "TRetireReportRecordActBalance"; }
  std::string GetHeader3Text() const override { return "Balance"; }
  std::string GetValue(int aIndex) const override;
};

class TRetireReportRecordBaseTotals : public TRetireRecordBaseActColumn {
public:
  explicit TRetireReportRecordBaseTotals(TRetireValuesTimePeriods* aValues)
      : TRetireRecordBaseActColumn(rgratTotals, aValues) {}
  std::string GetActName() const override { return "Totals"; }
  // Any total column; in the summary also any need column.
  bool HasSameClmGroup(bool aIsSummaryReport, const TRetireRecordReportBaseColumn& aColumn) const override;
};

class TRetireReportRecordTotalIncome : public TRetireReportRecordBaseTotals {
public:
  TRetireReportRecordTotalIncome(TRetireValuesTimePeriods* aValues, bool aIncludeExcessIncome,
                                 TRetireIncomeTaxType aTaxType, TRetireAccountRequestTypeSet aExclude,
                                 TRetireAccountRequestTypeSet aInclude)
      : TRetireReportRecordBaseTotals(aValues),
        FExclude(aExclude),
        FInclude(aInclude),
        FTaxType(aTaxType),
        FIncludeExcessIncome(aIncludeExcessIncome) {}
  std::string ClassName() const override { return "TRetireReportRecordTotalIncome"; }
  std::string GetHeader3Text() const override { return "Income"; }
  std::string GetValue(int aIndex) const override;
  TRetireAccountRequestTypeSet FExclude;
  TRetireAccountRequestTypeSet FInclude;
  TRetireIncomeTaxType FTaxType;
  bool FIncludeExcessIncome;
};

class TRetireTaxesPaid : public TRetireReportRecordBaseTotals {
public:
  using TRetireReportRecordBaseTotals::TRetireReportRecordBaseTotals;
  std::string ClassName() const override { return "TRetireTaxesPaid"; }
  std::string GetHeader3Text() const override { return "Taxes"; }
  std::string GetValue(int aIndex) const override;
};

// The share of the period's income that went to taxes, with two decimals.
class TRetirePercentTaxed : public TRetireReportRecordBaseTotals {
public:
  using TRetireReportRecordBaseTotals::TRetireReportRecordBaseTotals;
  std::string ClassName() const override { return "TRetirePercentTaxed"; }
  std::string GetHeader3Text() const override { return "% Taxed"; }
  std::string GetValue(int aIndex) const override;
};

class TIgnoredIncome : public TRetireReportRecordBaseTotals {
public:
  using TRetireReportRecordBaseTotals::TRetireReportRecordBaseTotals;
  std::string ClassName() const override { return "TIgnoredIncome"; }
  std::string GetHeader3Text() const override { return "Ignored Income"; }
  std::string GetValue(int aIndex) const override;
};

class TRetireReportRecordShortfall : public TRetireReportRecordBaseTotals {
public:
  using TRetireReportRecordBaseTotals::TRetireReportRecordBaseTotals;
  std::string ClassName() const override { return "TRetireReportRecordShortfall"; }
  std::string GetHeader3Text() const override { return "Shortfall"; }
  std::string GetValue(int aIndex) const override;
};

// ---- Lists ----

template <class T>
class TRetireColumnOwnedList {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  T* operator[](int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)).get(); }
  template <class C, class... A>
  C* Add(A&&... aArgs) {
    auto item = std::make_unique<C>(std::forward<A>(aArgs)...);
    item->InitHeaders();
    C* raw = item.get();
    FItems.push_back(std::move(item));
    return raw;
  }
  void Clear() { FItems.clear(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<std::unique_ptr<T>> FItems;
};

class TRetireRecordReportBaseColumnList : public TRetireColumnOwnedList<TRetireRecordReportBaseColumn> {
public:
  // "0" and the running right edges, three decimals with trailing zeros
  // dropped: 0.4, 0.6, 0.8 give "0,0.4,1,1.8".
  void UpdateColumnWidths();
  std::string FColumnWidths;
};

class TRetireRecordBaseActColumns : public TRetireColumnOwnedList<TRetireRecordBaseActColumn> {};

class TReirtActGroupHeaderInfo {
public:
  void IncWidth(float aWidth) { FWidth += aWidth; }
  int IncGroupIdx() { return ++FGroupIdx; }
  std::string FCaption;
  TColor fFontColor = 0;
  float FWidth = 0;
  bool FBottomLine = false;
  int FGroupIdx = 0;
  bool FIsLastInRow = false;
  bool FIsFirstInRow = false;
};

class TRetireActBaseHeader {
public:
  virtual ~TRetireActBaseHeader() = default;
  int Count() const { return static_cast<int>(FItems.size()); }
  TReirtActGroupHeaderInfo* operator[](int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)).get(); }
  TReirtActGroupHeaderInfo* Add(int aGroupIdx, const std::string& aCaption, float aWidth, TColor aFontColor,
                                bool aBottomLine);
  void Clear() { FItems.clear(); }
  double TotalWidth() const;
  virtual void UpdateColumnWidths() = 0;

private:
  std::vector<std::unique_ptr<TReirtActGroupHeaderInfo>> FItems;
};

class TReirtActGroupHeaderInfoList : public TRetireActBaseHeader {
public:
  // One comma text per band: "0" and the right edges of that band's cells
  // measured from the band's left edge, in the general form of the cells'
  // single-precision widths ("0,0.800000011920929").
  void UpdateColumnWidths() override;
  std::vector<std::string> FGroupColumnWidths;
};

class TReirtActSummaryHeaderInfoList : public TRetireActBaseHeader {
public:
  void UpdateColumnWidths() override;
  std::string FColumnWidths;
};

class TRetireActGroupRecordInfo {
public:
  int FAccumValueCount = 0;
  int FColumnCount = 0;
  int FPrevRecordCount = 0;
  int FPrevColumnCount = 0;
  double FClmsTotalWidth = 0;
  double FLastColumnWidth = 0;
  std::string FClmWidthsCommaText;
};

class TRetireActGroupRecordInfoList {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetireActGroupRecordInfo* operator[](int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)).get(); }
  TRetireActGroupRecordInfo* Add(int aColumnCount, int aAccumValueCount, int aPrevColumnCount, int aPrevRecordCount,
                                 const std::string& aClmCommaText, double aClmTotalWidth, double aClmsLastWidth);
  void Clear() { FItems.clear(); }
  int ColumnCount() const;
  double TotalWidth() const;

private:
  std::vector<std::unique_ptr<TRetireActGroupRecordInfo>> FItems;
};

}  // namespace kivu
