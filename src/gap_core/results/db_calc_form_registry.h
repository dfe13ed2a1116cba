#pragma once
// The registry of result pages. A result page's identity lives at class
// level: each page class has one static descriptor that answers the class
// functions, and hosts list, sort and find pages through the registry without
// creating any page and without naming a page class.
#include <string>
#include <vector>

namespace kivu {

// The kinds of result page; stored and compared by ordinal.
enum TGapPageType : int {
  gptOverview, gptGeneralOverview, gptPensionMax, gptPaycheck, gptSOR, gptMedicare, gptLifeIns, gptFEGLI,
  gptFedLTC, gptHealthIns, gptDBYOSCost, gptDBTotalCostOfOption, gptDBOptionsAtAges, gptContribAnalysis,
  gptBudget, gptRetireBalances, gptActAccum, gptAllocActs, gptAvgValues, gptRetireYears, gptTSPSummary,
  gptTaxation, gptSolutions, gptSSDetails, gptScenarios, gptDBPlanAnalysis, gptDBPlanValue, gptFERSDisability,
  gptDebugMonthlyValues, gptDebugDatasets, gptDebugActValues, gptDebugActValuesChart, gptDebugTaxBrackets,
  gptDebugAccumTest, gptDebugDBTotalPayout,
};
enum TCalcImageSize : int { cis16x16, cis32x32, cis48x48, cis128x128 };
enum TPensionActionState : int { pasDisplay, pasPrinting };
enum TValueSetFor : int { vsfComparison, vsfControls };

// The class-level values of one result-page class. A subclass descriptor
// overrides what its page class answers differently.
class TDBCalcFormClass {
public:
  explicit TDBCalcFormClass(std::string aClassName) : FClassName(std::move(aClassName)) {}
  virtual ~TDBCalcFormClass() = default;
  TDBCalcFormClass(const TDBCalcFormClass&) = delete;
  TDBCalcFormClass& operator=(const TDBCalcFormClass&) = delete;

  // The C++ class name ("TfrmPensionOverview").
  const std::string& ClassName() const { return FClassName; }

  virtual int ClassPageOrder() const = 0;
  virtual std::string ClassDescrip() const = 0;
  // Caption of the navigation entry and the key by which hosts find the page.
  virtual std::string ClassPageName() const = 0;
  virtual bool ClassPageVisible() const { return true; }
  virtual bool ClassRequired() const { return false; }
  virtual bool ClassAdvancedOnly() const { return false; }
  virtual bool ClassDebugPage() const { return false; }
  virtual TGapPageType ClassPageType() const = 0;
  virtual std::string CalcReportPageName() const = 0;
  // The icon base name of the size; ImageName adds the size suffix.
  virtual std::string ImageBaseName(TCalcImageSize aImageSize) const = 0;

  // Not overridable: every page starts visible in the Quick Gap window.
  bool ClassDefaultVisibleInQuickGap() const { return true; }
  // The page name after its first "|", or the whole name without one.
  std::string ClassPageDisplayName() const;
  // The PNG resource of the page icon: its base and "_16", "_32", "_48" or "_128".
  std::string ImageName(TCalcImageSize aImageSize) const;

private:
  std::string FClassName;
};

// The registered classes (descriptors, not owned), kept sorted by page order.
class TDBCalcFormClasses {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TDBCalcFormClass* Items(int aIndex) const { return FItems.at(static_cast<size_t>(aIndex)); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

  // Appends the class (once) and re-sorts by ClassPageOrder, smaller first.
  void Add(const TDBCalcFormClass& aClass);
  void Clear() { FItems.clear(); }
  // By ClassPageDisplayName without regard to case; null when none.
  const TDBCalcFormClass* GetByPageName(const std::string& aPageName) const;
  // By class name without regard to case; null when none.
  const TDBCalcFormClass* GetByClassName(const std::string& aClassName) const;
  // Position of exactly that descriptor; -1 when absent (a subclass's
  // descriptor is another class).
  int IndexByClass(const TDBCalcFormClass* aClass) const;
  // Moves the classes named (class names without regard to case) to the
  // front in the order named; unknown names are skipped and the classes not
  // named keep their order after them. A later Add sorts by page order again.
  void ApplySavedOrder(const std::vector<std::string>& aClassNames);

private:
  std::vector<const TDBCalcFormClass*> FItems;
};

// The program's one registry, created on first use.
TDBCalcFormClasses& DBCalcFormClasses();
void RegisterDBCalcForm(const TDBCalcFormClass& aClass);
// Empties the registry (tests).
void ClearDBCalcFormRegistry();

}  // namespace kivu
