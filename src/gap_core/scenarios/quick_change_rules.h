#pragma once
// The rules the quick-change sliders share: the settle delay that turns a
// burst of slider movements into one change, the rate, annuity and payout
// scales, the contribution scale, and the five-slider account template's
// read and apply steps. A slider tool only moves positions; what a position
// means, and what it changes, lives here.
#include <array>
#include <string>

#include "model/model_enums.h"
#include "shared/enum_set.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// A change may be applied once the sliders have been still this long; the
// window timer checks every kQuickChangePollMs.
inline constexpr double kQuickChangeSettleMs = 25;
inline constexpr int kQuickChangePollMs = 10;

class TQuickChangeDebounce {
public:
  // A slider moved: the change waits until the settle delay is over.
  void Start();
  // The delay is over (the program's clock is later than the allowed moment).
  bool Due() const;
  TDateTime AllowNextChange() const { return FAllowNextChange; }

private:
  TDateTime FAllowNextChange = 0;
};

// Slider scales of the account tools (positions are integers, values percent).
inline constexpr int kRateMaxPosition = 120;
inline constexpr int kAnnuityRateMaxPosition = 500;
inline constexpr int kPayoutPercentMaxPosition = 400;
double RateAtPosition(int aPosition);
double AnnuityRateAtPosition(int aPosition);
double PayoutPercentAtPosition(int aPosition);
// The position of a stored value: truncated, so that a refresh never moves
// a stored 7.25 % to 7.3 %. A billionth is added first: 2.3 × 10 is
// 22.999… in binary and must still show at 23.
int RatePosition(double aValue);
int AnnuityRatePosition(double aValue);
int PayoutPercentPosition(double aValue);

// The contribution slider: 0 percent of income, 1 dollars per contribution.
inline constexpr int kContribPercent = 0;
inline constexpr int kContribDollar = 1;
// Contributions never take more than this share of the income.
inline constexpr double kMaxContribIncomePercent = 90;

struct TContribScale {
  double MaxPercent = 0;
  double MaxDollar = 0;
  double Step = 0;
  int MaxPosition = 0;
  int Position = 0;
};
// The scale for the method, the annual limit, the annual income, the
// contributions per year and the current contribution (percent, or dollars
// per contribution). A limit, income or count not above 0 gives an empty scale.
TContribScale ContribScaleFor(int aMethod, double aLimit, double aIncome, int aPerYear, double aCurrent);
// The contribution at a position, capped at the scale's maximum so that the
// last position gives exactly the maximum; 0 for another method.
double ContribAtPosition(const TContribScale& aScale, int aMethod, int aPosition);
// "6.5%" / "$150" / "Unknown" by the method.
std::string ContribText(int aMethod, double aValue);

// The five sliders of an account tool.
enum TGQSavingsActDataType : int {
  qcsadtContrib, qcsadtAccumROR, qcsadtAnnuityRate, qcsadtRetireROR, qcsadtPayoutPercent,
};
using TGQSavingsActDataTypeSet = TEnumSet<TGQSavingsActDataType>;

// What an account tool reads and writes, value by value (money as doubles
// in currency units).
class ICashActQuickValues {
public:
  virtual ~ICashActQuickValues() = default;
  virtual int DataIndex() { return 0; }
  // The change a slider reports; raises for a kind the tool does not map.
  virtual TGapQuickChangeData QuickChangeDataFor(TGQSavingsActDataType aType) = 0;
  virtual bool ContribVisible() = 0;
  virtual int ContribMethod() = 0;
  virtual double MaxAnnualContrib() = 0;
  virtual int ContribPerYear() = 0;
  virtual TRetirePayoutMethod PayoutMethod() = 0;
  virtual double GetContribPercent() = 0;
  virtual void SetContribPercent(double aValue) = 0;
  virtual double GetContribDollar() = 0;
  virtual void SetContribDollar(double aValue) = 0;
  virtual bool AccumRORVisible() = 0;
  virtual double GetAccumROR() = 0;
  virtual void SetAccumROR(double aValue) = 0;
  virtual bool AnnuityRateVisible() = 0;
  virtual double GetAnnuityRate() = 0;
  virtual void SetAnnuityRate(double aValue) = 0;
  virtual bool PayoutRORVisible() = 0;
  virtual double GetPayoutROR() = 0;
  virtual void SetPayoutROR(double aValue) = 0;
  virtual bool PayoutPercentVisible() = 0;
  virtual double GetPayoutPercent() = 0;
  virtual void SetPayoutPercent(double aValue) = 0;
  virtual double AnnualIncome() = 0;
};

// The five sliders as the tool shows them: which are shown, their
// positions, the contribution scale and the captions.
struct TCashActSliders {
  bool ContribShown = false;
  bool AccumShown = false;
  bool AnnuityShown = false;
  bool PayoutRORShown = false;
  bool PayoutPercentShown = false;
  bool PayoutGroupShown = false;
  // The payout group has a border when it shows both payout sliders.
  bool PayoutGroupBorder = false;
  int ContribMethod = kContribPercent;
  int ContribPerYear = 0;
  TContribScale Contrib;
  // By TGQSavingsActDataType.
  std::array<int, 5> Positions{};
  std::string ContribCaption, AccumCaption, AnnuityCaption, PayoutRORCaption, PayoutPercentCaption;
};

// Reads the account into the sliders (the refresh step).
TCashActSliders ReadCashActSliders(ICashActQuickValues& aValues);
// Applies the moved sliders whose values differ from the account's (more
// than 0.0001) and answers the changes made.
TGapQuickChangeDataSet ApplyCashActSliders(ICashActQuickValues& aValues, const TCashActSliders& aSliders,
                                           TGQSavingsActDataTypeSet aMoved);
// The two-part hint of a slider at a position: title and text.
struct TQuickHint {
  std::string Title;
  std::string Text;
};
TQuickHint CashActHint(const TCashActSliders& aSliders, TGQSavingsActDataType aType, int aPosition);

}  // namespace kivu
