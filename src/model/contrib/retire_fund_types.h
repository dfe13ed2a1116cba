#pragma once
// The qualified-plan fund types. A fund type carries only class-level
// answers, so each is one shared constant object and a "class reference" is a
// pointer to it (TBaseRetireFundTypeClass). Money answers of 0 or less mean
// that there is no such limit.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/model_enums.h"
#include "shared/rtl/currency.h"

namespace kivu {

class TBaseRetireFundType {
public:
  virtual ~TBaseRetireFundType() = default;

  virtual int ID() const = 0;
  virtual std::string FundName() const = 0;
  virtual TDCFundType FundType() const = 0;
  virtual bool Custom() const { return false; }
  virtual bool SupportsRoth() const { return false; }
  virtual bool DefaultFundClass() const { return false; }
  virtual bool SupportsLoans() const { return false; }
  virtual bool AllowedAsERAct() const { return true; }
  virtual bool RequiresEOYAge() const { return false; }
  virtual std::uint16_t ContribLimitYear() const;
  virtual bool EEContribBasedOnAge() const { return false; }
  virtual bool SupportsStrechIRA() const { return false; }
  virtual bool AllowEEContrib() const { return true; }
  virtual Currency AnnualEEContribLimit() const;
  virtual Currency AnnualEECatchup() const;
  // The figures published for aYear; a year outside the tables gets the
  // table year's (later years grow from it by indexing).
  virtual Currency AnnualEEContribLimitForYear(int aYear) const;
  virtual Currency AnnualEECatchupForYear(int aYear) const;
  virtual Currency AnnualEEHigherCatchUpMinDollar() const;
  virtual double AnnualEEHigherCatchUpMinPercentOfBase() const { return 150; }
  // The catch-up amount that the age 60-63 percent applies to: the law fixes
  // it at the regular catch-up of 2024 (of 2025 for SIMPLE plans).
  virtual Currency AnnualEEHigherCatchUpPercentBase() const;
  virtual bool ContribsStopAtRMDAge() const { return false; }
  virtual Currency MaxActValue() const { return Currency(-1); }
  virtual bool AllowERContrib() const { return true; }
  virtual Currency ERContribLimit(int aEOYAge) const;
  virtual Currency AnnualTotalContribLimit(int aEOYAge) const;
  virtual std::string Description() const;
  virtual std::string Description(bool aAllowEE, bool aEEAgeBased, bool aAllowER, std::uint16_t aContribLimitYear,
                                  Currency aAnnualEELimit, Currency aAnnualEECatchup,
                                  Currency aAnnualContribLimit) const;

  // A plan with Roth deposits holds high earners' pre-tax deposits to the
  // basic limit: their catch-up goes Roth.
  bool HighIncomeLimitsPreTaxContribToBasic() const { return SupportsRoth(); }

  // The description text from the given answers.
  static std::string DescriptionText(bool aAllowEE, bool aEEAgeBased, bool aAllowER,
                                     std::uint16_t aContribLimitYear, Currency aAnnualEELimit,
                                     Currency aAnnualEECatchup, Currency aAnnualContribLimit);

protected:
  TBaseRetireFundType() = default;
};

using TBaseRetireFundTypeClass = const TBaseRetireFundType*;

// Declares a fund type class with its single instance.
#define KIVU_FUND_TYPE_INSTANCE(T)        \
 public:                                  \
  static TBaseRetireFundTypeClass Class() { \
    static const T instance;              \
    return &instance;                     \
  }

class T403bBaseFund : public TBaseRetireFundType {
public:
  bool SupportsRoth() const override { return true; }
  bool SupportsLoans() const override { return true; }
};

class TTSAFund : public T403bBaseFund {
  KIVU_FUND_TYPE_INSTANCE(TTSAFund)
  int ID() const override { return 0; }
  std::string FundName() const override { return "TSA"; }
  TDCFundType FundType() const override { return dcftTSA; }
  bool DefaultFundClass() const override { return true; }
};

class T401kFund : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(T401kFund)
  int ID() const override { return 1; }
  std::string FundName() const override { return "401(k)"; }
  TDCFundType FundType() const override { return dcft401k; }
  bool SupportsRoth() const override { return true; }
  bool SupportsLoans() const override { return true; }
  bool SupportsStrechIRA() const override { return true; }
};

class T457Fund : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(T457Fund)
  int ID() const override { return 2; }
  std::string FundName() const override { return "457(b)"; }
  TDCFundType FundType() const override { return dcft457; }
  bool SupportsRoth() const override { return true; }
  bool SupportsLoans() const override { return true; }
  bool SupportsStrechIRA() const override { return true; }
};

class TSEPIRAFund : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(TSEPIRAFund)
  int ID() const override { return 3; }
  std::string FundName() const override { return "SEP IRA"; }
  TDCFundType FundType() const override { return dcftSEP_IRA; }
  bool SupportsRoth() const override { return true; }
  Currency AnnualEEContribLimit() const override;
  Currency AnnualEECatchup() const override { return Currency(0); }
  Currency AnnualEEContribLimitForYear(int aYear) const override;
  Currency AnnualEECatchupForYear(int) const override { return Currency(0); }
  Currency AnnualEEHigherCatchUpMinDollar() const override { return Currency(0); }
  double AnnualEEHigherCatchUpMinPercentOfBase() const override { return 0; }
  Currency AnnualEEHigherCatchUpPercentBase() const override { return Currency(0); }
  bool ContribsStopAtRMDAge() const override { return true; }
  Currency AnnualTotalContribLimit(int aEOYAge) const override;
};

class T403bFund : public T403bBaseFund {
  KIVU_FUND_TYPE_INSTANCE(T403bFund)
  int ID() const override { return 4; }
  std::string FundName() const override { return "403(b)"; }
  TDCFundType FundType() const override { return dcft403b; }
  bool SupportsStrechIRA() const override { return true; }
};

class T403b7Fund : public T403bBaseFund {
  KIVU_FUND_TYPE_INSTANCE(T403b7Fund)
  int ID() const override { return 5; }
  std::string FundName() const override { return "403(b)(7)"; }
  TDCFundType FundType() const override { return dcft403b7; }
  bool SupportsLoans() const override { return false; }
};

class TTDAFund : public T403bBaseFund {
  KIVU_FUND_TYPE_INSTANCE(TTDAFund)
  int ID() const override { return 6; }
  std::string FundName() const override { return "TDA"; }
  TDCFundType FundType() const override { return dcftTDA; }
};

class TTSPFundLimits : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(TTSPFundLimits)
  int ID() const override { return 7; }
  std::string FundName() const override { return "TSP"; }
  TDCFundType FundType() const override { return dcftTSP; }
  bool SupportsRoth() const override { return true; }
  bool SupportsStrechIRA() const override { return true; }
};

class TSimpleIRA : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(TSimpleIRA)
  int ID() const override { return 8; }
  std::string FundName() const override { return "SIMPLE IRA"; }
  TDCFundType FundType() const override { return dcftSimpleIRA; }
  bool SupportsRoth() const override { return true; }
  Currency AnnualEEContribLimit() const override;
  Currency AnnualEECatchup() const override;
  Currency AnnualEEContribLimitForYear(int aYear) const override;
  Currency AnnualEECatchupForYear(int aYear) const override;
  Currency AnnualEEHigherCatchUpMinDollar() const override;
  Currency AnnualEEHigherCatchUpPercentBase() const override;
  bool ContribsStopAtRMDAge() const override { return true; }
  Currency AnnualTotalContribLimit(int) const override { return Currency(0); }
};

class TIRAFund : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(TIRAFund)
  int ID() const override { return 9; }
  std::string FundName() const override { return "IRA"; }
  TDCFundType FundType() const override { return dcftIRA; }
  bool SupportsRoth() const override { return true; }
  bool SupportsStrechIRA() const override { return true; }
  bool AllowedAsERAct() const override { return false; }
  bool AllowERContrib() const override { return false; }
  Currency AnnualEEContribLimit() const override;
  Currency AnnualEECatchup() const override;
  Currency AnnualEEContribLimitForYear(int aYear) const override;
  Currency AnnualEECatchupForYear(int aYear) const override;
  Currency AnnualEEHigherCatchUpMinDollar() const override { return Currency(0); }
  double AnnualEEHigherCatchUpMinPercentOfBase() const override { return 0; }
  Currency AnnualEEHigherCatchUpPercentBase() const override { return Currency(0); }
  bool ContribsStopAtRMDAge() const override { return true; }
  Currency AnnualTotalContribLimit(int) const override { return Currency(0); }
};

class TCustomFund : public TBaseRetireFundType {
  KIVU_FUND_TYPE_INSTANCE(TCustomFund)
  int ID() const override { return 10000; }
  std::string FundName() const override { return "Custom Plan"; }
  TDCFundType FundType() const override { return dcftCustom; }
  bool Custom() const override { return true; }
};

#undef KIVU_FUND_TYPE_INSTANCE

// A name and the ID kept with it, as a fund type list hands them out.
using TFundTypeItems = std::vector<std::pair<std::string, int>>;

class TRetireFundTypeClasses {
public:
  // Appends the classes and sorts the whole list by FundName (ordinal, case
  // sensitive, stable).
  void RegisterClasses(std::initializer_list<TBaseRetireFundTypeClass> aClasses);

  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EListError for an index outside the list.
  TBaseRetireFundTypeClass Items(int aIndex) const;

  // The first class of the type, else DefaultFundClass.
  TBaseRetireFundTypeClass GetByType(TDCFundType aType) const;
  // The first class that answers DefaultFundClass, else the first class
  // (null for an empty list).
  TBaseRetireFundTypeClass DefaultFundClass() const;
  int GetIdxByID(int aID) const;
  TBaseRetireFundTypeClass GetByID(int aID) const;
  TBaseRetireFundTypeClass GetFundByID(int aID) const { return GetByID(aID); }
  // Names compare ignoring case.
  int GetIdxByName(std::string_view aName) const;
  // The ID of the class of that name, else the first class's ID (-1 for an
  // empty list).
  int GetIDByName(std::string_view aName) const;
  void GetFundTypes(bool aIncludeCustom, TFundTypeItems& aStrs, TDCFundTypes aExcludeTypes = {}) const;

private:
  std::vector<TBaseRetireFundTypeClass> FItems;
};

// The single registry, created on first use with the built-in fund types.
TRetireFundTypeClasses& RetireFunds();
// Registers the eleven built-in fund types with a registry.
void RegisterRetireFundTypes(TRetireFundTypeClasses& aFunds);

}  // namespace kivu
