#pragma once
// The value objects of the retirement-years grid: one per grid column,
// each answering the cell of any period of the list it reads (a year, an
// average month or a month). They hold no projection state and recompute
// nothing: every GetValue reads one period object. Money of exactly 0 is an
// empty cell, so empty cells also stay out of the footer sums.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/variant.h"

namespace kivu {

class TRetireAccount;
class TRetireValuesTimePeriod;
class TRetireValuesTimePeriods;
class TRetireGridBaseColumns;

// The grid column a value object serves; the core never looks into it.
using TGridColumnRef = const void*;
// A person's life-expectancy age in years.
using TRetireLifeExpectAgeFunction = std::function<double()>;

// The income choice of an account income column.
enum TGridActIncomeType : int { gaitIncome, gaitIncomeAndTx, gaitTxOnly, gaitCustom };

class TRetireGridValueBase {
public:
  TRetireGridValueBase(TRetireValuesTimePeriods* aValues, TGridColumnRef aClm) : FClm(aClm), FRetireValues(aValues) {}
  virtual ~TRetireGridValueBase() = default;
  virtual std::string ClassName() const = 0;

  TGridColumnRef Column() const { return FClm; }
  int Index() const { return FIndex; }
  TRetireValuesTimePeriods* RetireValues() const { return FRetireValues; }
  void SetRetireValues(TRetireValuesTimePeriods* aValues) { FRetireValues = aValues; }

  virtual bool IsHeader() const { return false; }
  virtual bool IsBalance() const { return false; }
  // The cell of period aIndex.
  virtual Variant GetValue(int aIndex) const = 0;
  // The object's position in aClms (-1 when absent).
  virtual void Init(const TRetireGridBaseColumns& aClms);

protected:
  // The period at aIndex, or null outside the list (or without one).
  const TRetireValuesTimePeriod* Period(int aIndex) const;
  // The text that stands for a period outside the list.
  Variant OutOfRange(const std::string& aLabel, int aIndex) const;
  static Variant Money(Currency aValue);

private:
  TGridColumnRef FClm;
  int FIndex = -1;
  TRetireValuesTimePeriods* FRetireValues;
};

// ---- Row headers ----

class TRetireGridBaseHeader : public TRetireGridValueBase {
public:
  using TRetireGridValueBase::TRetireGridValueBase;
  bool IsHeader() const override { return true; }
};

class TRetireGridHeaderYear : public TRetireGridBaseHeader {
public:
  using TRetireGridBaseHeader::TRetireGridBaseHeader;
  std::string ClassName() const override { return "TRetireGridHeaderYear"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderDate : public TRetireGridBaseHeader {
public:
  using TRetireGridBaseHeader::TRetireGridBaseHeader;
  std::string ClassName() const override { return "TRetireGridHeaderDate"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderBaseAge : public TRetireGridBaseHeader {
public:
  TRetireGridHeaderBaseAge(TRetireValuesTimePeriods* aValues, TGridColumnRef aClm, int aSigDigits,
                           TRetireLifeExpectAgeFunction aClientLifeExpectFunc,
                           TRetireLifeExpectAgeFunction aSpouseLifeExpectFunc);
  // Also reads both persons' maximum ages (-1 for a spouse without a function).
  void Init(const TRetireGridBaseColumns& aClms) override;
  // Age A cut (not rounded) to the decimals, or "--" when it is not above 0
  // or beyond the maximum M (M of 0 means no maximum).
  std::string AgeText(double aAge, double aMaxAge) const;
  std::string ClientAgeText(const TRetireValuesTimePeriod& aPeriod) const;
  std::string SpouseAgeText(const TRetireValuesTimePeriod& aPeriod) const;

private:
  std::string FAgeFormat;
  int FMultiplier;
  double FDivider;
  TRetireLifeExpectAgeFunction FClientLifeExpectFunc;
  TRetireLifeExpectAgeFunction FSpouseLifeExpectFunc;
  double FMaxClientAge = 0;
  double FMaxSpouseAge = 0;
};

class TRetireGridHeaderClientSpouseAge : public TRetireGridHeaderBaseAge {
public:
  using TRetireGridHeaderBaseAge::TRetireGridHeaderBaseAge;
  std::string ClassName() const override { return "TRetireGridHeaderClientSpouseAge"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderClientAge : public TRetireGridHeaderBaseAge {
public:
  using TRetireGridHeaderBaseAge::TRetireGridHeaderBaseAge;
  std::string ClassName() const override { return "TRetireGridHeaderClientAge"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderSpouseAge : public TRetireGridHeaderBaseAge {
public:
  using TRetireGridHeaderBaseAge::TRetireGridHeaderBaseAge;
  std::string ClassName() const override { return "TRetireGridHeaderSpouseAge"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderClientNeed : public TRetireGridBaseHeader {
public:
  using TRetireGridBaseHeader::TRetireGridBaseHeader;
  std::string ClassName() const override { return "TRetireGridHeaderClientNeed"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderSpouseNeed : public TRetireGridBaseHeader {
public:
  using TRetireGridBaseHeader::TRetireGridBaseHeader;
  std::string ClassName() const override { return "TRetireGridHeaderSpouseNeed"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderTotalNeedWithoutExcess : public TRetireGridBaseHeader {
public:
  TRetireGridHeaderTotalNeedWithoutExcess(TRetireValuesTimePeriods* aValues, TGridColumnRef aClm,
                                          bool aIncludeSepcailExpesnes)
      : TRetireGridBaseHeader(aValues, aClm), FIncludeSepcailExpesnes(aIncludeSepcailExpesnes) {}
  std::string ClassName() const override { return "TRetireGridHeaderTotalNeedWithoutExcess"; }
  bool IncludeSpecialExpenses() const { return FIncludeSepcailExpesnes; }
  Variant GetValue(int aIndex) const override;

private:
  bool FIncludeSepcailExpesnes;
};

class TRetireGridHeaderTotalCustomExpenses : public TRetireGridBaseHeader {
public:
  using TRetireGridBaseHeader::TRetireGridBaseHeader;
  std::string ClassName() const override { return "TRetireGridHeaderTotalCustomExpenses"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridHeaderCustomExpense : public TRetireGridBaseHeader {
public:
  TRetireGridHeaderCustomExpense(TRetireValuesTimePeriods* aValues, TGridColumnRef aClm, int aID)
      : TRetireGridBaseHeader(aValues, aClm), FID(aID) {}
  std::string ClassName() const override { return "TRetireGridHeaderCustomExpense"; }
  int ID() const { return FID; }
  Variant GetValue(int aIndex) const override;

private:
  int FID;
};

// ---- Account columns ----

class TRetireGridActBase : public TRetireGridValueBase {
public:
  TRetireGridActBase(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues, TGridColumnRef aClm)
      : TRetireGridValueBase(aValues, aClm), FAct(aAct) {}
  TRetireAccount* Act() const { return FAct; }

private:
  TRetireAccount* FAct;
};

class TRetireGridBaseActIncome : public TRetireGridActBase {
public:
  TRetireGridBaseActIncome(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues, TGridColumnRef aClm);
  bool IncludeExcessIncome() const { return FIncludeExcessIncome; }
  void SetIncludeExcessIncome(bool aValue) { FIncludeExcessIncome = aValue; }
  TRetireIncomeTaxType TaxType() const { return FTaxType; }
  void SetTaxType(TRetireIncomeTaxType aValue) { FTaxType = aValue; }
  TRetireAccountRequestTypeSet IncludeTypes() const { return FIncludeTypes; }
  void SetIncludeTypes(TRetireAccountRequestTypeSet aValue) { FIncludeTypes = aValue; }
  TRetireAccountRequestTypeSet ExcludeTypes() const { return FExcludeTypes; }
  void SetExcludeTypes(TRetireAccountRequestTypeSet aValue) { FExcludeTypes = aValue; }
  Variant GetValue(int aIndex) const override;

protected:
  TRetireAccountRequestTypeSet FIncludeTypes;
  TRetireAccountRequestTypeSet FExcludeTypes;

private:
  bool FIncludeExcessIncome = true;
  TRetireIncomeTaxType FTaxType = rittAfterTax;
};

class TRetireGridActIncome : public TRetireGridBaseActIncome {
public:
  TRetireGridActIncome(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues, TGridColumnRef aClm);
  std::string ClassName() const override { return "TRetireGridActIncome"; }
  TGridActIncomeType IncomeType() const;
  // gaitCustom changes nothing.
  void SetIncomeType(TGridActIncomeType aValue);
};

class TRetireGridActRequestIncome : public TRetireGridBaseActIncome {
public:
  TRetireGridActRequestIncome(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues, TGridColumnRef aClm)
      : TRetireGridBaseActIncome(aAct, aValues, aClm) {
    FIncludeTypes = {rartRequired};
  }
  std::string ClassName() const override { return "TRetireGridActRequestIncome"; }
};

class TRetireGridActNonRequestIncome : public TRetireGridBaseActIncome {
public:
  TRetireGridActNonRequestIncome(TRetireAccount* aAct, TRetireValuesTimePeriods* aValues, TGridColumnRef aClm)
      : TRetireGridBaseActIncome(aAct, aValues, aClm) {
    FExcludeTypes = {rartRequired};
  }
  std::string ClassName() const override { return "TRetireGridActNonRequestIncome"; }
};

class TRetireGridActBalance : public TRetireGridActBase {
public:
  using TRetireGridActBase::TRetireGridActBase;
  std::string ClassName() const override { return "TRetireGridActBalance"; }
  bool IsBalance() const override { return true; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridActAltBalance : public TRetireGridActBase {
public:
  using TRetireGridActBase::TRetireGridActBase;
  std::string ClassName() const override { return "TRetireGridActAltBalance"; }
  bool IsBalance() const override { return true; }
  // Empty for an index outside the periods, an account without an entry
  // and a balance of 0 or less.
  Variant GetValue(int aIndex) const override;
};

// The side-fund columns take the side-fund account but read the period's
// own side-fund values.
class TRetireGridSideFundIncome : public TRetireGridActBase {
public:
  using TRetireGridActBase::TRetireGridActBase;
  std::string ClassName() const override { return "TRetireGridSideFundIncome"; }
  TRetireIncomeTaxType TaxType() const { return FTaxType; }
  void SetTaxType(TRetireIncomeTaxType aValue) { FTaxType = aValue; }
  Variant GetValue(int aIndex) const override;

private:
  TRetireIncomeTaxType FTaxType = rittAfterTax;
};

class TRetireGridSideFundBalance : public TRetireGridActBase {
public:
  using TRetireGridActBase::TRetireGridActBase;
  std::string ClassName() const override { return "TRetireGridSideFundBalance"; }
  bool IsBalance() const override { return true; }
  Variant GetValue(int aIndex) const override;
};

// ---- Totals ----

class TRetireGridTotalTaxesPaid : public TRetireGridValueBase {
public:
  using TRetireGridValueBase::TRetireGridValueBase;
  std::string ClassName() const override { return "TRetireGridTotalTaxesPaid"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridTotalIncome : public TRetireGridValueBase {
public:
  using TRetireGridValueBase::TRetireGridValueBase;
  std::string ClassName() const override { return "TRetireGridTotalIncome"; }
  TRetireIncomeTaxType TaxType() const { return FTaxType; }
  void SetTaxType(TRetireIncomeTaxType aValue) { FTaxType = aValue; }
  bool IncludeExcessIncome() const { return FIncludeExcessIncome; }
  void SetIncludeExcessIncome(bool aValue) { FIncludeExcessIncome = aValue; }
  TRetireAccountRequestTypeSet IncludeTypes() const { return FIncludeTypes; }
  void SetIncludeTypes(TRetireAccountRequestTypeSet aValue) { FIncludeTypes = aValue; }
  TRetireAccountRequestTypeSet ExcludeTypes() const { return FExcludeTypes; }
  void SetExcludeTypes(TRetireAccountRequestTypeSet aValue) { FExcludeTypes = aValue; }
  Variant GetValue(int aIndex) const override;

private:
  TRetireIncomeTaxType FTaxType = rittAfterTax;
  bool FIncludeExcessIncome = true;
  TRetireAccountRequestTypeSet FIncludeTypes;
  TRetireAccountRequestTypeSet FExcludeTypes;
};

class TRetireGridIgnoredIncome : public TRetireGridValueBase {
public:
  using TRetireGridValueBase::TRetireGridValueBase;
  std::string ClassName() const override { return "TRetireGridIgnoredIncome"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridShortfall : public TRetireGridValueBase {
public:
  using TRetireGridValueBase::TRetireGridValueBase;
  std::string ClassName() const override { return "TRetireGridShortfall"; }
  Variant GetValue(int aIndex) const override;
};

class TRetireGridPercentTaxed : public TRetireGridValueBase {
public:
  using TRetireGridValueBase::TRetireGridValueBase;
  std::string ClassName() const override { return "TRetireGridPercentTaxed"; }
  // A percentage 0 to 100; 0 shows.
  Variant GetValue(int aIndex) const override;
};

// The owning list of one grid's value objects, in column order.
class TRetireGridBaseColumns {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetireGridValueBase* operator[](int aIndex) const { return FItems[static_cast<size_t>(aIndex)].get(); }
  int IndexOf(const TRetireGridValueBase* aItem) const;
  template <class T, class... A>
  T* Add(A&&... aArgs) {
    auto item = std::make_unique<T>(std::forward<A>(aArgs)...);
    T* raw = item.get();
    FItems.push_back(std::move(item));
    return raw;
  }
  // Takes an object made elsewhere (null is left out).
  void Adopt(std::unique_ptr<TRetireGridValueBase> aItem) {
    if (aItem) FItems.push_back(std::move(aItem));
  }
  void Clear() { FItems.clear(); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  // The first object's period list; null for an empty list.
  TRetireValuesTimePeriods* Values() const { return FItems.empty() ? nullptr : FItems.front()->RetireValues(); }
  void SetValues(TRetireValuesTimePeriods* aValues);
  // Account and side-fund income columns only.
  void SetTaxType(TRetireIncomeTaxType aValue);
  // Every object learns its own position.
  void Init1();

private:
  std::vector<std::unique_ptr<TRetireGridValueBase>> FItems;
};

}  // namespace kivu
