#include "model/accounts/account_rule_links.h"

#include "model/rmd/rmd_begin_age.h"

namespace kivu {

namespace {

class TNeutralContribInfo : public IAccountContribInfo {
public:
  explicit TNeutralContribInfo(TNotifyEvent aOnChange) : FOnChange(aOnChange) {}
  void Assign(const IAccountContribInfo& aSource) override {
    FIndex = aSource.IndexContribLimits();
    FIndexER = aSource.IndexERContribLimits();
    FFundClassID = aSource.FundClassID();
  }
  void SetIndexContribLimits(bool aValue) override { FIndex = aValue; }
  void SetIndexERContribLimits(bool aValue) override { FIndexER = aValue; }
  bool IndexContribLimits() const override { return FIndex; }
  bool IndexERContribLimits() const override { return FIndexER; }
  bool AllowEEContrib() const override { return true; }
  bool AllowERContrib() const override { return true; }
  int FundClassID() const override { return FFundClassID; }
  void SetFundClassID(int aValue) override {
    if (aValue == FFundClassID) return;
    FFundClassID = aValue;
    FOnChange(nullptr);
  }
  // No limit classes are known without the contribution rules.
  bool HasFundClass() const override { return false; }
  std::string FundClassName() const override { return std::string(); }
  void UpdateLimitsForYear(int, int, bool, bool, bool, bool, double) override {}
  Currency EETotalLimit() const override { return Currency(); }

private:
  TNotifyEvent FOnChange;
  bool FIndex = false;
  bool FIndexER = false;
  int FFundClassID = NO_FUND_CLASS_ID;
};

class TNeutralRMDCalc : public IAccountRMDCalc {
public:
  Currency QuickCalcRMD(int, Currency, double) const override { return Currency(); }
  Currency QuickCalcInheritedRMD(int, int, Currency, int, int) const override { return Currency(); }
};

TContribInfoFactory& ContribFactory() {
  static TContribInfoFactory factory;
  return factory;
}
TRMDCalcFactory& RMDFactory() {
  static TRMDCalcFactory factory;
  return factory;
}
TRMDAgeTest& AgeTest() {
  static TRMDAgeTest test;
  return test;
}

}  // namespace

void SetContribInfoFactory(TContribInfoFactory aFactory) { ContribFactory() = std::move(aFactory); }
void SetRMDCalcFactory(TRMDCalcFactory aFactory) { RMDFactory() = std::move(aFactory); }
namespace {
int& AgeTestGeneration() {
  static int generation = 0;
  return generation;
}
}  // namespace

void SetRMDAgeTest(TRMDAgeTest aTest) {
  AgeTest() = std::move(aTest);
  ++AgeTestGeneration();
}
int RMDAgeTestGeneration() { return AgeTestGeneration(); }

std::unique_ptr<IAccountContribInfo> NewAccountContribInfo(TNotifyEvent aOnChange) {
  if (ContribFactory()) return ContribFactory()(aOnChange);
  return std::make_unique<TNeutralContribInfo>(aOnChange);
}

std::unique_ptr<IAccountRMDCalc> NewAccountRMDCalc() {
  if (RMDFactory()) return RMDFactory()();
  return std::make_unique<TNeutralRMDCalc>();
}

bool IsRMDAge(int aBirthYear, double aAge) {
  if (AgeTest()) return AgeTest()(aBirthYear, aAge);
  return PublishedRMDAge(aBirthYear, aAge);
}

bool PublishedRMDAge(int aBirthYear, double aAge) { return RMDBeginAgeReached(aBirthYear, aAge); }

}  // namespace kivu
