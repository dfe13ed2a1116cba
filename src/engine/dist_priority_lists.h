#pragma once
// A client's own withdrawal orders: per year an order of accounts for the
// tax-neutral mode, per year and tax bracket an order of accounts for the
// tax-wise bracket mode, and per year and bracket method an order of the
// four tax categories with the categories that may be drawn. An entry holds
// from its year until a later entry of its kind takes over. Each list keeps
// its own sections of the client's withdrawal-order INI text.
#include <initializer_list>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/owned_list.h"

namespace kivu {

class TMemIniFile;

// Account internal names, first drawn first.
using TActNames = std::vector<std::string>;

// Tax categories without repeats: an order (all four) or an allowed set.
class TTaxWiseDistPriorities {
public:
  explicit TTaxWiseDistPriorities(TTaxWiseDistPrioirtyMethod aMethod = twdpmIgnoreBrackets);

  TTaxWiseDistPrioirtyMethod Method() const { return FMethod; }
  void SetMethod(TTaxWiseDistPrioirtyMethod aValue) { FMethod = aValue; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TRetireTaxWiseDistPriority operator[](int aIndex) const { return FItems.at(aIndex); }
  const std::vector<TRetireTaxWiseDistPriority>& Items() const { return FItems; }

  // The defaults of Method, completed.
  void AssignDefaultItems();
  void Add(std::initializer_list<TRetireTaxWiseDistPriority> aItems);
  void Add(TRetireTaxWiseDistPriority aItem) { Add({aItem}); }
  void AddMissingItems();
  void Assign(const TTaxWiseDistPriorities& aPriorities, bool aCheckAllExist);
  void Clear() { FItems.clear(); }
  bool Exists(TRetireTaxWiseDistPriority aPriority) const;
  int IndexOf(TRetireTaxWiseDistPriority aPriority) const;
  void Move(int aCurIndex, int aNewIndex);
  std::string CommaText() const;

private:
  TTaxWiseDistPrioirtyMethod FMethod;
  std::vector<TRetireTaxWiseDistPriority> FItems;
};

struct TRetireDateActPriorty {
  explicit TRetireDateActPriorty(int aYear = 0) : Year(aYear) {}
  void LoadFromINIFile(const std::string& aSectionName, const TMemIniFile& aIF);
  void SaveToINIFile(const std::string& aSectionName, TMemIniFile& aIF) const;

  int Year;
  TActNames Acts;
};

class TRetireDateActPriorties : public TOwnedList<TRetireDateActPriorty> {
public:
  TRetireDateActPriorty* Add();
  // The entry of the year (made when missing); given names replace its own.
  TRetireDateActPriorty* Add(int aYear, const TActNames* aActs = nullptr);
  TRetireDateActPriorty* Add(std::unique_ptr<TRetireDateActPriorty> aItem);
  void Assign(const TRetireDateActPriorties& aItem);
  int GetYearIndex(int aYear) const;
  bool HasYearInList(int aYear) const { return GetYearIndex(aYear) >= 0; }
  bool ClearCustomizationForYear(int aYear);
  void SortByYear();
  // Loading replaces the list; a missing section gives an empty list.
  void LoadFromINIFile(const TMemIniFile& aIF);
  void SaveToINIFile(TMemIniFile& aIF) const;
};

struct TTaxWiseTaxBracketYear {
  TTaxWiseTaxBracketYear(int aYear = 0, double aBracket = 0) : Year(aYear), Bracket(aBracket) {}
  void Assign(const TTaxWiseTaxBracketYear& aItem);
  void LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection);
  void SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const;

  int Year;
  double Bracket;
  TActNames Acts;
};

class TTaxWiseTaxBracketYears : public TOwnedList<TTaxWiseTaxBracketYear> {
public:
  TTaxWiseTaxBracketYear* Add(int aYear, double aBracket) { return Add(aYear, nullptr, aBracket); }
  TTaxWiseTaxBracketYear* Add(int aYear, const TActNames* aActs, double aBracket);
  TTaxWiseTaxBracketYear* Add(std::unique_ptr<TTaxWiseTaxBracketYear> aItem);
  void Assign(const TTaxWiseTaxBracketYears& aItem);
  int GetYearBracketIndex(int aYear, double aBracket) const;
  // The latest entry at or before the year with the bracket; without one,
  // the entry of the closest bracket (the earliest of equally close ones).
  TTaxWiseTaxBracketYear* GetSortOrderForYearBracket(int aYear, double aBracket) const;
  bool HasYearInList(int aYear) const;
  bool ClearCustomizationForYear(int aYear);
  void SortByYear();
  void SortAndRemoveDuplicates();
  void LoadFromINIFile(const TMemIniFile& aIF);
  void SaveToINIFile(TMemIniFile& aIF) const;
};

struct TTaxWiseActTypeDistYear {
  TTaxWiseActTypeDistYear(int aYear = 0, TTaxWiseDistPrioirtyMethod aMethod = twdpmIgnoreBrackets)
      : Year(aYear), Method(aMethod), Priorities(aMethod), AllowDists(aMethod) {}
  void Assign(const TTaxWiseActTypeDistYear& aItem);
  void LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection);
  void SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const;

  int Year;
  TTaxWiseDistPrioirtyMethod Method;
  TTaxWiseDistPriorities Priorities;
  TTaxWiseDistPriorities AllowDists;
};

class TTaxWiseActTypeDistYears : public TOwnedList<TTaxWiseActTypeDistYear> {
public:
  TTaxWiseActTypeDistYear* Add(int aYear, TTaxWiseDistPrioirtyMethod aMethod,
                               const TTaxWiseDistPriorities* aPriorities = nullptr);
  TTaxWiseActTypeDistYear* Add(std::unique_ptr<TTaxWiseActTypeDistYear> aItem);
  void Assign(const TTaxWiseActTypeDistYears& aItem);
  int GetIndexOfYearMethod(int aYear, TTaxWiseDistPrioirtyMethod aMethod) const;
  TTaxWiseActTypeDistYear* GetYearAndMethod(int aYear, TTaxWiseDistPrioirtyMethod aMethod) const;
  // The latest entry of the method at or before the year.
  int GetIndexOfUsedYearMethod(int aYear, TTaxWiseDistPrioirtyMethod aMethod) const;
  TTaxWiseActTypeDistYear* GetYearAndMethodUsed(int aYear, TTaxWiseDistPrioirtyMethod aMethod) const;
  bool HasYearInList(int aYear) const;
  bool ClearCustomizationForYear(int aYear);
  void SortByYear();
  void LoadFromINIFile(const TMemIniFile& aIF);
  void SaveToINIfile(TMemIniFile& aIF) const;
};

}  // namespace kivu
