#pragma once
// The stored purchases of additional service of the open client, one
// DBYOSCostInfo row per person with a defined-benefit plan (made with the
// defaults the first time the person is read), and the report items of the
// buy-back comparison with their pipeline.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gap/results/buyback/buyback_report_items.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TDBAccess;
class TDBDataSet;
class TPensionDBYOSRate;
class TRetireCalcs;
class TRetirePerson;

using TBuyBackCalcs = std::array<TPensionDBYOSRate*, 2>;

// The rate text of a scenario: four decimals trimmed and "%", or
// "(Can not calculate)" when no rate was found.
std::string BuyBackRateText(bool aCalced, double aRate);

class TdmDBCalcDBYOSCost {
public:
  TdmDBCalcDBYOSCost(TDBAccess& aDB, TBuyBackCalcs aBuyBackCalc, TRetireCalcs* aRetireCalcs);
  ~TdmDBCalcDBYOSCost();
  TdmDBCalcDBYOSCost(const TdmDBCalcDBYOSCost&) = delete;
  TdmDBCalcDBYOSCost& operator=(const TdmDBCalcDBYOSCost&) = delete;

  static report::PipelineDecls Declarations();

  // Posts (and commits) a pending edit of the row.
  void SaveData();
  // Both persons' rows read into their purchases.
  void LoadData();
  // The person's row opened (made when missing) and read into the person's
  // purchase; nothing for a person without a defined-benefit plan.
  void SetClientSpouse(TClientSpouse aCS);
  void PreparePrint();
  Variant plDBBuybackItemsGetFieldValue(const std::string& aFieldName) const;

  static void qryDBYOSCostNewRecord(TDBDataSet& aDS);

  TDBDataSet& dsqDBYOSCost() const { return *FDBYOSCost; }
  const TDBBuyBackReportItems& PrintItems() const { return *FPrintItems; }
  int ClientGroupIdxEnd() const { return FClientGroupIdxEnd; }
  // The person's defined-benefit person of the projection, null when the
  // person has no such plan (or no spouse is included).
  TRetirePerson* DBPerson(TClientSpouse aCS) const;

  // The person's database ID and full name (the main data module's).
  std::function<std::int64_t(TClientSpouse)> PersonID;
  std::function<std::string(TClientSpouse)> PersonName;

  report::JitPipeline plDBBuybackItems{"plDBBuybackItems"};

private:
  void Commit();
  void RollbackQuietly();
  void AddPersonItems(TClientSpouse aCS, const TPensionDBYOSRate& aCalc);

  TDBAccess& FDB;
  TRetireCalcs* FRetireCalcs;
  TBuyBackCalcs FBuyBackCalc;
  std::unique_ptr<TDBBuyBackReportItems> FPrintItems;
  int FClientGroupIdxEnd = -1;
  std::unique_ptr<TDBDataSet> FDBYOSCost;
};

}  // namespace kivu
