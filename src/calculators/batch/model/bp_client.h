#pragma once
// One participant of a batch run: the data read for the participant, the
// retirement and life-expectancy values derived from it (made again on the
// first read after a change), and the content of the participant's batch
// reports. The batch run fills it; the batch report data module reads it.
// The participant's SSN is data only: it never goes into a log line, a
// trace, an exception text or a file name.
#include <memory>
#include <string>
#include <vector>

#include "calculators/batch/model/bg_gap_values.h"
#include "calculators/batch/model/bp_client_parts.h"
#include "calculators/batch/model/bp_contrib_columns.h"
#include "calculators/batch/model/bp_report_layout.h"
#include "model/income_need/income_need_enums.h"
#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TBatchGapReportLayout;
class TLifeExpectancyValues;

class TBPClient {
public:
  // aBGConfig is borrowed and must outlive the client.
  explicit TBPClient(const TBatchGapReportLayout& aBGConfig);
  ~TBPClient();
  TBPClient(const TBPClient&) = delete;
  TBPClient& operator=(const TBPClient&) = delete;

  // The last day of the retirement month (1 to 12) in the year the person
  // reaches aRetireAge, the year after when the month lies before the
  // birth month.
  static TDateTime CalcRetireDate(TDateTime aDOB, int aRetireAge, int aRetireMonth);
  static double CalcRetireAge(TDateTime aDOB, int aRetireAge, int aRetireMonth);

  // The texts of the participant gap report: overview sentence,
  // assumptions, options and paycheck rows and footnotes. Running it again
  // gives the same content.
  void UpdateValues();

  TBPReportHeaders& HeadersLeft() { return FHeadersLeft; }
  TBPReportHeaders& HeadersRight() { return FHeadersRight; }
  TPaycheckContribColumns& Columns() { return FColumns; }
  std::vector<std::string>& Warnings() { return FWarnings; }
  TBPPaycheckRecords& PaycheckFields() { return FPaycheckFields; }
  TBPAccumGroups& AccumGroup() { return FAccumGroup; }
  TBatchGapValues& GapValues() { return *FGapValues; }
  const TBatchGapValues& GapValues() const { return *FGapValues; }
  TBPFootnotes& Footnotes() { return FFootnotes; }
  TRetireActAutoInc& PreTaxAutoInc() { return FPreTaxAutoInc; }
  TRetireActAutoInc& RothAutoInc() { return FRothAutoInc; }
  TFootnoteNumbering& FootNoteNumbering() { return FFootNoteNumbering; }
  const TBatchGapReportLayout& BGConfig() const { return FBGConfig; }

  // Setters that change a value the retirement values derive from mark them.
  TDateTime DOB() const { return FDOB; }
  void SetDOB(TDateTime aValue);
  int RetireAgeInt() const { return FRetireAgeInt; }
  void SetRetireAgeInt(int aValue);
  TMonth RetireMonth() const { return FRetireMonth; }
  void SetRetireMonth(TMonth aValue);
  TBPLifeExpectMethod LifeExpectMethod() const { return FLifeExpectMethod; }
  void SetLifeExpectMethod(TBPLifeExpectMethod aValue);
  double LifeExpectAge() const { return FLifeExpectAge; }
  void SetLifeExpectAge(double aValue);
  double LifeExpectYears() const { return FLifeExpectYears; }
  void SetLifeExpectYears(double aValue);
  bool RetireInfoStale() const { return FRecalcRetireInfo; }

  TDateTime RetireDate() const;
  // The whole years from the date of birth and the month of aDate.
  void SetRetireDate(TDateTime aDate);
  double RetireAgeDbl() const;
  double RetireLifeExpectYears() const;
  double RetireLifeExpectAge() const;
  TDateTime RetireLifeExpectDate() const;
  int RetireMonthCount() const;
  // 0 on and after the retirement date.
  double YearsUntilRetirement() const;

  std::string Name() const;
  double Age() const;
  double EOYAge() const;
  bool HasCurrContrib() const;
  bool ShowSubMatchingWarning() const { return !SubMatchingWarning.empty(); }
  const std::string& ERContribHeader() const { return FERContribHeader; }

  std::string ID;
  std::string SSN;
  int KIVU_ID = 0;
  // 0 the client, 1 the spouse: a spouse participant shares the client's
  // KIVU_ID, so whatever is kept per participant keys on both.
  int PersonType = 0;
  TDateTime DOE = 0;
  std::string StateName;
  int FederalAllow = 0;
  std::string StateAllow, StateStatus, FederalStatus;
  Currency FederalAddTax, StateAddTax;
  std::string ERContribDescrip, ERContribDescripFormatted;
  Currency CurrTSABalance;
  bool RothActAvailable = false;
  Currency CurrRothBalance, CurrTSADollar;
  double CurrTSAPercent = 0;
  std::string LastName, FirstName;
  Currency AnnualIncome;
  double Raises = 0;
  Currency RetireMonthlyIncome = Currency(-1.0);
  int TSADepsUntilRetire = 0;
  double SocialSecurityPercent = 0;
  double PercentOfIncome = 0;
  std::string ERFundType;
  Currency DBAccountIncome;
  int PayPerYear = 0;
  int RaiseCheckNo = 0;
  double CurrRothTSAPercent = 0;
  Currency CurrRothTSADollar;
  bool RothIncludeProj = false;
  std::string SubMatchingWarning;

private:
  void CalcRetireInfo() const;

  TBPReportHeaders FHeadersLeft;
  TBPReportHeaders FHeadersRight;
  TRetireActAutoInc FPreTaxAutoInc;
  TRetireActAutoInc FRothAutoInc;
  TBPPaycheckRecords FPaycheckFields;
  TBPAccumGroups FAccumGroup;
  std::vector<std::string> FWarnings;
  TPaycheckContribColumns FColumns;
  std::unique_ptr<TLifeExpectancyValues> FLifeExpectancy;
  TBPFootnotes FFootnotes;
  const TBatchGapReportLayout& FBGConfig;
  std::unique_ptr<TBatchGapValues> FGapValues;
  TFootnoteNumbering FFootNoteNumbering;

  TDateTime FDOB = 0;
  int FRetireAgeInt = 0;
  TMonth FRetireMonth = moJanuary;
  TBPLifeExpectMethod FLifeExpectMethod = bplemIRSTables;
  double FLifeExpectAge = 0;
  double FLifeExpectYears = 0;
  std::string FERContribHeader;

  mutable bool FRecalcRetireInfo = true;
  mutable int FRetireMonthCount = 0;
  mutable double FRetireLifeExpectAge = 0;
  mutable double FRetireLifeExpectYears = 0;
  mutable TDateTime FRetireLifeExpectDate = 0;
  mutable double FRetireAgeDbl = 0;
  mutable TDateTime FRetireDate = 0;
};

}  // namespace kivu
