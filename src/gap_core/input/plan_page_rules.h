#pragma once
// The rules of the retirement plan input page, free of the UI: which groups
// and editors show for the chosen plan, their captions and formats, the
// limits and validation of the date of employment, the service time of the
// breaks-in-service rows and the page's data check. The page fills the input
// structs from its editors and the person's account and applies the answers.
#include <optional>
#include <string>
#include <vector>

#include "model/accounts/bad_data_msgs.h"
#include "pension/federal/fed_types.h"
#include "shared/rtl/date_range.h"

namespace kivu {

// Plan types as the page counts them.
inline constexpr int kPlanTypeNone = 0;
inline constexpr int kPlanTypeDB = 1;
inline constexpr int kPlanTypeDC = 2;

// The federal plan IDs (kCSRSPlanID, kFERSPlanID, kCSRSOffsetPlanID) are
// the federal account's.

// An additional years-of-service rule of the plan.
struct TPlanAddYOSRule {
  bool Active = false;
  std::string Caption;
  int Decimals = 0;
  double Max = 0;
};

struct TPlanPageInput {
  // The person's pension account: 0 none, 1 defined benefit, 2 defined contribution.
  int PlanType = kPlanTypeNone;
  bool HasAccount = false;
  // The plan ID the plan list shows (-1 when empty).
  int ShownPlanID = -1;
  bool FederalPlan = false;
  bool CustomPlan = false;
  std::string PlanWarning;
  // The plan's warning for the date of employment (empty when there is none).
  std::string DOEWarning;
  bool AllowDateYOSMethod = false;
  // A defined-contribution plan that needs the date of employment.
  bool RequiresDOEData = false;
  // The years-of-service method list's value; empty when nothing is chosen.
  std::optional<int> YOSMethodList;
  bool AllowAddFunds = false;
  TPlanAddYOSRule Crediting;
  TPlanAddYOSRule Qualifying;
  bool COLAAllowsOverride = false;
  bool COLAOverrideChecked = false;
  std::optional<int> COLAMethod;
  std::optional<int> DivorceMethod;
  bool ClientPage = true;
  bool ProjectionHasSpouse = false;
};

// Where the breaks-in-service group stands.
enum class TBISColumn { DBRight, DCLeft };

// One additional years-of-service editor.
struct TAddYOSEditor {
  bool Visible = false;
  std::string Caption;
  std::string DisplayFormat;
  double Max = 0;
};

struct TPlanPageLayout {
  bool PlanWarning = false;
  std::string PlanWarningText;
  bool DBEditors = false;
  bool DCEditors = false;
  bool Federal = false;
  bool FedRetireOptions = false;
  std::string DOECaption;
  std::string DOEWarningText;
  bool DOEWarning = false;
  bool CustomPlanName = false;
  bool DBYOSMethod = false;
  bool DB_DOE = false;
  bool DBYOSDate = false;
  bool DBYOSThroughDate = false;
  bool DCYOSMethod = false;
  bool DC_DOE = false;
  bool DCYOSDate = false;
  bool DCYOSThroughDate = false;
  bool BreaksInSvc = false;
  TBISColumn BreaksColumn = TBISColumn::DBRight;
  bool AddFunds = false;
  TAddYOSEditor AddCreditingYOS;
  TAddYOSEditor AddQualifyingYOS;
  bool FedPrompts = false;
  bool CSRSOffsetValue = false;
  bool SpousesDOB = false;
  bool CustomCOLA = false;
  bool COLANote = false;
  bool COLAMethod = false;
  bool COLAFreq = false;
  bool COLAPercentOfInflation = false;
  bool COLAMax = false;
  bool COLAFixedRate = false;
  bool DivorceDollar = false;
  bool DivorcePercent = false;
  bool DivorcePercentYOS = false;
};

// The years-of-service method every rule reads: the list's value only when
// it has one, the plan is not federal, there is an account and it allows
// the date method; else 0 (by date of employment).
int EffectiveYOSMethod(const TPlanPageInput& aIn);

TPlanPageLayout PlanPageLayout(const TPlanPageInput& aIn);

// ",0" below one decimal, else ",0." and that many zeros.
std::string AddYOSDisplayFormat(int aDecimals);

// The captions of the two breaks-in-service radio items for a plan type.
struct TBISCaptions {
  std::string None;
  std::string OnePlan;
};
TBISCaptions BISCaptions(int aPlanType);

// ---- the date of employment ----
// The birth date plus 15 years to the earliest of the retirement date, the
// birth date plus 90 years and one year from today.
TDateRange DOERange(TDateTime aDOB, TDateTime aRetireDate);

// A typed date checked against the editor's range.
struct TDOEValidation {
  bool Error = false;
  std::string Message;
  // The value the editor takes: the bound, or the previous value for text
  // that is no date; unset when the input stands.
  std::optional<TDateTime> Replacement;
};
// aDate empty means the text was no date; aBlank an empty input (passes).
TDOEValidation ValidateDOE(const std::string& aCaption, const std::optional<TDateTime>& aDate, bool aBlank,
                           const TDateRange& aRange, TDateTime aPreviousValue);

// The spouse's birth date range: 1920-01-01 to 1 January of the current
// year less 17 (as for the person's own birth date).
TDateRange SpouseDOBRange();

// ---- breaks in service ----
// One grid row as the page reads it; unset cells are empty.
struct TBISRow {
  std::optional<TDateTime> Start;
  std::optional<TDateTime> End;
  std::optional<double> Percent;
};

// "N/A" when a date or the percent is missing or the start is after the
// end; else the service between the two (both days counted), scaled by the
// percent below 100, as "Ny Nm Nd". The first row starts at the date of
// employment, the last ends at the retirement date.
std::string BISRowServiceText(const std::vector<TBISRow>& aRows, int aRow, TDateTime aDOE, TDateTime aRetireDate);
// The footer's total over the rows that count.
std::string BISTotalServiceText(const std::vector<TBISRow>& aRows, TDateTime aDOE, TDateTime aRetireDate);

// Whether a start cell (rows after the first) or end cell (rows before the
// last) shows the error style. aFirstStart is the first row's start.
bool BISStartCellError(const std::vector<TBISRow>& aRows, int aRow, TDateTime aDOE, TDateTime aRetireDate);
bool BISEndCellError(const std::vector<TBISRow>& aRows, int aRow, TDateTime aFirstStart, TDateTime aRetireDate);

// The rows the grid is sized for: 3 to 10.
int BISGridRowsShown(int aRowCount);

// The default dates of a row inserted at aRow (the grid holds aRows
// including it); none when the grid has a single row.
struct TBISDates {
  TDateTime Start = 0;
  TDateTime End = 0;
};
std::optional<TBISDates> BISInsertedRowDates(const std::vector<TBISRow>& aRows, int aRow);

// ---- the data check ----
enum class TPlanCheckTarget { None, SpousesDOB, DB_DOE, FERSTransfer, DC_DOE, BISGrid };

struct TPlanPageCheck {
  TPlanCheckTarget Target = TPlanCheckTarget::None;
  TBadDataType Type = bdtError;
  std::string Text;
  friend bool operator==(const TPlanPageCheck&, const TPlanPageCheck&) = default;
};

struct TPlanCheckInput {
  int PlanType = kPlanTypeNone;
  int PlanID = -1;
  TDateTime DOB = 0;
  TDateTime Today = 0;
  TDateTime RetireDate = 0;
  bool SpousesDOBVisible = false;
  std::optional<TDateTime> SpousesDOB;
  bool DOEVisible = false;
  std::string DOECaption;
  std::optional<TDateTime> DOE;
  bool FederalVisible = false;
  bool FERSTransferVisible = false;
  bool Transferred = false;
  std::optional<TDateTime> FERSTransferDate;
  // The federal account's eligibility text when it refuses the date; empty otherwise.
  std::string RetireNotAllowedText;
  bool DC_DOEVisible = false;
  std::string DC_DOECaption;
  std::optional<TDateTime> DC_DOE;
  bool BreaksChosen = false;
  int YOSMethod = 0;
  TDateTime YOSDate = 0;
  std::vector<TBISRow> BISRows;
};

std::vector<TPlanPageCheck> PlanPageChecks(const TPlanCheckInput& aIn);

}  // namespace kivu
