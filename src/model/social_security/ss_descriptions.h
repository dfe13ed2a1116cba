#pragma once
// What a claiming scenario says to the adviser and the client: each person's
// filings and what they pay, as separate paragraphs, as one list in date
// order, or as a short line for grids. One set of writers exists per process,
// made on first use and only read afterwards, so any thread may describe.
#include <memory>
#include <string>
#include <vector>

#include "model/social_security/ss_account_enums.h"

namespace kivu {

class TSSAction;
class TSSActions;

class ISSDescription {
public:
  virtual ~ISSDescription() = default;
  virtual TSSDescriptionType DescriptionType() const = 0;
  // aSpouse is nil for a single person.
  virtual std::string GetDescription(const TSSActions& aClient, const std::string& aClientName,
                                     const TSSActions* aSpouse, const std::string& aSpouseName) const = 0;
};

// The amount a description shows for an action: the spousal part shown for a
// spousal action when it has one, else the amount first paid.
double SSDescriptionAmount(const TSSAction& aAction);

class TSSDescriptionCSSeparate : public ISSDescription {
public:
  TSSDescriptionType DescriptionType() const override { return ssdtCSSeparate; }
  std::string GetDescription(const TSSActions& aClient, const std::string& aClientName, const TSSActions* aSpouse,
                             const std::string& aSpouseName) const override;
  // "62", "62 and 1 month", "62 and 3 months".
  static std::string GetAgeDescription(int aYears, int aMonths);
  static std::string GetActionDescription(const TSSAction& aAction);
  static std::string GetActionsDescription(const TSSActions& aActions, const std::string& aActionBreak);
};

class TSSDescriptionCSTogether : public ISSDescription {
public:
  TSSDescriptionType DescriptionType() const override { return ssdtCSTogether; }
  std::string GetDescription(const TSSActions& aClient, const std::string& aClientName, const TSSActions* aSpouse,
                             const std::string& aSpouseName) const override;
};

class TSSDescriptionShort : public ISSDescription {
public:
  TSSDescriptionType DescriptionType() const override { return ssdtShort; }
  std::string GetDescription(const TSSActions& aClient, const std::string& aClientName, const TSSActions* aSpouse,
                             const std::string& aSpouseName) const override;
};

// "62y", "62y 3m".
std::string SSShortAgeDescription(int aYears, int aMonths);

class TSSDescriptions {
public:
  // The one instance of the process.
  static const TSSDescriptions& Instance();
  int Count() const { return static_cast<int>(FItems.size()); }
  const ISSDescription* ByType(TSSDescriptionType aType) const;

private:
  TSSDescriptions();
  std::vector<std::unique_ptr<const ISSDescription>> FItems;
};

// The text of the writer for aType; empty when there is none.
std::string SSDescription(TSSDescriptionType aType, const TSSActions& aClient, const std::string& aClientName,
                          const TSSActions* aSpouse, const std::string& aSpouseName);

}  // namespace kivu
