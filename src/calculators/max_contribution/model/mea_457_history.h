#pragma once
// The prior years' 457 compensation and contributions of a client, from the
// first year the client could take part through the year before the
// calculation year, and the text it is stored as ("Comp2001=52000",
// "Year2001=6000", CR LF between lines).
#include <functional>
#include <string>

#include "shared/owned_list.h"

namespace kivu {

// The first year a client's 457 history can start.
inline constexpr int kFirst457Year = 1997;

class TMEA457HistoricComp {
public:
  TMEA457HistoricComp(int aYear, double aContrib, double aComp, double aLimit)
      : FYear(aYear), FComp(aComp), FLimit(aLimit), FContrib(aContrib) {}
  // The year's cap less the contribution, never below 0, in whole dollars.
  // Before 2002 the cap is the lesser of the limit and 25% of the gross
  // compensation (33 1/3% of includible compensation).
  double Unused() const;

  int FYear;
  double FComp;  // gross compensation; only meaningful before 2002
  double FLimit;
  double FContrib;
};

class TMEA457HistoricComps : public TOwnedList<TMEA457HistoricComp> {
public:
  // Texts longer than this, or ranges wider than this many years, are refused.
  static constexpr size_t MaxTextLength = 64 * 1024;
  static constexpr int MaxYears = 200;

  TMEA457HistoricComp* Add(int aYear, double aContrib, double aComp, double aLimit);
  int IndexOfYear(int aYear) const;
  int Firstyear() const { return FFirstYear; }
  // A year of 1996 or before becomes 1997.
  void SetFirstyear(int aValue);
  int MEACalcyear() const { return FMEACalcYear; }
  void SetMEACalcyear(int aValue);
  // Keeps the years first … last, adds the missing ones with the year's 457
  // limit, and sorts them.
  void CheckYearList();
  // Reads the text for the years aFirstYear … aMEACalcYear (taken as given).
  // A text or range past the bounds above raises EKIVUException; the list
  // is then left as it was.
  void LoadFromText(int aFirstYear, int aMEACalcYear, const std::string& aText);
  std::string SaveToText() const;
  double TotalUnusedContrib() const;

  std::function<void(TMEA457HistoricComps&)> FOnChanged;

private:
  void DoChanged();
  int FFirstYear = 0;
  int FMEACalcYear = 0;
};

}  // namespace kivu
