#pragma once
// The parts of a projection that are supplied from outside the context:
// how its two persons are made, the month-by-month distribution, and the
// risk profile whose portfolios give the rates of return along the glide
// path to retirement.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/model_enums.h"

namespace kivu {

class IRetirePersonManager;
class TLifeExpectancyValues;
class TRetirePersonBase;
class TRetireSavingValues;
struct TEntryYearFlows;

using TRetirePersonFactory = std::function<std::unique_ptr<TRetirePersonBase>(
    IRetirePersonManager* aActMgr, TClientSpouse aClientSpouse, const TLifeExpectancyValues* aLifeValues)>;

// Fills the monthly periods of a prepared projection: pays every account's
// scheduled income and draws the rest of each month's need.
class IRetireDistributionLoop {
public:
  virtual ~IRetireDistributionLoop() = default;
  virtual void Run(TRetireSavingValues& aValues) = 0;
};

// Told by a distribution loop, as it goes, the last month it will change no
// more: every month up to that one is final, and can be read while the run
// has it in cache.
class IRunMonthsDone {
public:
  virtual void MonthsDone(int aLastIndex) = 0;
  // Told just before MonthsDone of a year's last month, by a loop that
  // booked every flow of months aFirst to aLast itself, untaxed, into
  // lists of the same accounts in the same order: each account's flows
  // over those months, the months' entries being those of aFlows whose bit
  // (by place) aUsed has, in that order. The sums are the loop's until
  // that MonthsDone returns.
  virtual void YearFlowsBooked(int /*aFirst*/, int /*aLast*/, std::span<const TEntryYearFlows> /*aFlows*/,
                               std::uint64_t /*aUsed*/) {}
  // Told just before MonthsDone of a year's last month, by a loop that
  // made every entry of months aFirst to aLast itself: month aFirst + i
  // lists the accounts of aListed[i] (bit k: the loop's k-th account) in
  // that order, and only the entries of the accounts of aPaying hold more
  // than the booking of balances of the required type. The notes are the
  // loop's until that MonthsDone returns.
  virtual void YearEntriesBooked(int /*aFirst*/, int /*aLast*/, std::span<const std::uint64_t> /*aListed*/,
                                 std::uint64_t /*aPaying*/) {}

protected:
  ~IRunMonthsDone() = default;
};

// One fund of a portfolio and its share of it.
struct TRiskFund {
  std::string Name;
  double Weight = 0;
};

enum TRiskFundFamilyType : int { rfftNone, rfftDefault, rfftRecommended };

// A fund family of a portfolio built from families: its role and its funds.
struct TRiskFundFamily {
  TRiskFundFamilyType Type = rfftNone;
  std::vector<TRiskFund> Funds{};
};

// One portfolio of a risk profile.
struct TRiskPortfolio {
  std::string Name;
  std::string Description;
  // Percent a year.
  double ROR = 0;
  // The portfolio is built from a fund family, and that family has a default.
  bool FundFamilyBased = false;
  bool HasDefaultFamily = false;
  // The portfolio's own funds, and its families when it is built from them.
  std::vector<TRiskFund> Funds{};
  std::vector<TRiskFundFamily> Families{};

  // The first family of that role, or null.
  const TRiskFundFamily* FamilyByType(TRiskFundFamilyType aType) const {
    for (const TRiskFundFamily& family : Families)
      if (family.Type == aType) return &family;
    return nullptr;
  }
};

// A chosen risk profile: a portfolio for each number of years to retirement.
class IRiskProfileSource {
public:
  virtual ~IRiskProfileSource() = default;
  virtual std::string Name() const = 0;
  // Null when the profile has no portfolio for that many years.
  virtual const TRiskPortfolio* GetByYearsOut(int aYearsOut) const = 0;
  // The printed rates of return of the profile before and during
  // retirement for someone that many years from retirement.
  virtual std::string PreRetireRORDescrip(double aYearsOut) const = 0;
  virtual std::string RetireRORDescrip(double aYearsOut) const = 0;
};

// The risk questionnaire a client's risk profile was chosen with: its
// identifier and its name, printed as the selected program.
struct TRiskQuestionnaire {
  int ID = 0;
  std::string Name;
  // The questionnaire's profiles by ID (null for an unknown one); filled by
  // the questionnaire store that loads it.
  std::function<const IRiskProfileSource*(int aID)> ProfileByID;
};

// The all-year shortfall brackets of the yearly taxation items, which the
// tax-wise loop fills.
class IRetireTaxationBrackets {
public:
  virtual ~IRetireTaxationBrackets() = default;
  // The rate (percent) of each all-year shortfall bracket.
  virtual std::vector<double> ShortfallBracketRates() const = 0;
};

}  // namespace kivu
