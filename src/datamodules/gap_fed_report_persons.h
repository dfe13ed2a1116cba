#pragma once
// The federal gap report's view of the projection: for the client and the
// spouse, the plain values the report prints, read from the person, the
// person's federal defined-benefit account (options, leave, FEGLI, FERS
// supplement, CSRS offset) and the person's Social Security estimator.
// Every figure is the account's own; nothing is recomputed here.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datamodules/gap_fed_reports_dm.h"

namespace kivu {

class TFederalAccount;
class TRetireCalcs;
class TRetirePerson;
class TSSEstimator;

struct TFedReportPersonSources {
  // The person's name as the reports write it; none given, or an empty
  // name: the first name.
  std::function<std::string(TClientSpouse)> PersonName;
  // The fund-level rows of the person's pre-tax and Roth TSP accounts
  // (TSPRows), and any summary value it would put in place of the accounts'
  // own (PreTax, Roth are read from the accounts first). None given: no fund
  // rows.
  std::function<void(TRetirePerson& aPerson, TFederalAccount& aAccount, TFedReportPerson& aValues)> TSPDetails;
};

// The names of the open client file's persons; empty while none is open.
std::function<std::string(TClientSpouse)> OpenClientPersonNames();

// The values of one person. aEstimator, when given, stands for the person's
// Social Security estimator and must outlive the values.
TFedReportPerson FedReportPerson(TRetirePerson& aPerson, const TFedReportPersonSources& aSources,
                                 IFedReportSSEstimator* aEstimator);

// The persons of one projection, as the report module's person source.
class TFedReportProjection {
public:
  TFedReportProjection(TRetireCalcs& aCalcs, TFedReportPersonSources aSources);
  ~TFedReportProjection();
  TFedReportProjection(const TFedReportProjection&) = delete;
  TFedReportProjection& operator=(const TFedReportProjection&) = delete;

  // The client, then the spouse when the projection has one.
  std::vector<TFedReportPerson> Persons();

private:
  class TEstimator;
  TRetireCalcs& FCalcs;
  TFedReportPersonSources FSources;
  std::array<std::unique_ptr<TEstimator>, 2> FEstimators;
};

// The report module's sources over one projection: the persons through
// aProjection (which must outlive the module), the open client's address,
// the gap settings' Social Security choice, the program's lifecycle funds and
// the account manager's year.
TdmGapFedReports::TSources FedGapReportSources(TRetireCalcs& aCalcs, TFedReportProjection& aProjection);

}  // namespace kivu
