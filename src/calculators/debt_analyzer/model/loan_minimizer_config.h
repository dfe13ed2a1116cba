#pragma once
// "DebtMinimizer": the qualified plan type whose account the debt analyzer
// borrows from; its name labels the plan account everywhere.
#include <functional>
#include <map>
#include <string>

#include "settings/base_config.h"

namespace kivu {

class TLoanMinimizerConfig : public TBaseConfig {
public:
  static constexpr const char* ClassNameText = "TLoanMinimizerConfig";
  static constexpr const char* SectionName = "DebtMinimizer";
  static constexpr int kDefaultPlanID = 5;  // "403(b)(7)"

  explicit TLoanMinimizerConfig(TMemIniFile* aDBINIFile = nullptr) : TBaseConfig(aDBINIFile) {}
  std::string ClassName() const override { return ClassNameText; }
  void LoadSettings(TMemIniFile& aIni) override;
  void SaveSettings(TMemIniFile& aIni) override;

  int PlanTypeID() const { return FPlanTypeID; }
  // A different value tells every subscriber.
  void SetPlanTypeID(int aValue);
  // The configured type's name when it supports loans, else the first
  // loan-supporting type of the registry.
  std::string QualifiedPlanName() const;

  int SubscribeAccountTypeChanged(std::function<void(TLoanMinimizerConfig*)> aHandler);
  void UnsubscribeAccountTypeChanged(int aToken) { FHandlers.erase(aToken); }

private:
  int FPlanTypeID = kDefaultPlanID;
  std::map<int, std::function<void(TLoanMinimizerConfig*)>> FHandlers;
  int FNextToken = 1;
};

// The registered object, null when there is none.
TLoanMinimizerConfig* LoanMinimizerConfig();

}  // namespace kivu
