// Rows that the plan sections share: the employment history and the plan's
// custom prompts.
#include "model/employment/employment_history.h"
#include "model/person/retire_person_base.h"
#include "plans/custom/custom_prompt_data.h"
#include "plans/custom/custom_prompt_defs.h"
#include "gap_core/print_data/db_calcs_dm.h"
#include "shared/amount_texts.h"
#include "shared/date_routines.h"
#include "shared/rtl/format.h"
#include "shared/text_utils.h"

namespace kivu {

void TdmDBCalcs::AddEmploymentHistory(TGAClientReportRecords& aRows, TGapDataGroup aGroup,
                                      TRetirePersonBase& aPerson) {
  TGAClientReportRecord* title = aRows.Add(aGroup, gartNotation, "Employment History");
  title->NotationBold = true;
  title->DrawBottomLine = false;
  aRows.Add4Column(aGroup, "Start Date", "End Date", "% Employed", "Yrs. of Svc.")->IsHeaderRow = true;

  const TEmploymentHistory& history = aPerson.PlanHistory();
  TGAClientReportRecord* last = nullptr;
  for (int i = 0; i < history.Count(); ++i) {
    const TEmploymentHistoryItem& tier = history.GetTier(i);
    TDateTime start = tier.StartDate();
    if (i == 0) start = aPerson.YOSMethod() == rymDateYOS ? aPerson.YOSDate() + 1 : aPerson.DOE();
    // An open end runs to retirement.
    const TDateTime end = tier.EndDate() < 1 ? aPerson.RetireDate() : tier.EndDate();
    const double years = CalculateYears(start, end) * tier.Percent() / 100;
    last = aRows.Add4Column(aGroup, DateToStr(start), DateToStr(end), TrimmedPercent(tier.Percent(), 2),
                            TrimmedValue(years, 2));
  }
  if (last) last->DrawBottomLine = true;
}

void TdmDBCalcs::AddCustomPromptInfo(TGAClientReportRecords& aRows, TGapDataGroup aGroup,
                                     const TCustomPromptDefMgr& aDefs, const TCustomPromptDataMgr& aValues,
                                     const std::string& aCaption) {
  if (!Trim(aCaption).empty()) aRows.Add(aGroup, gartTertiaryHeader, aCaption);
  int groupID = 0;
  const TCustomPromptGroup* group = nullptr;
  for (const TCustomPromptData* value : aValues.Prompts()) {
    const TCustomPromptDef* def = value->PromptDef();
    if (!def || !def->Visible() || !def->IncludeInReports()) continue;
    if (def->GroupID() != groupID) {
      groupID = def->GroupID();
      group = aDefs.Groups().GetByID(groupID);
      if (group && group->Visible()) aRows.Add(aGroup, gartTertiaryHeader, group->Caption());
    }
    if (group && !group->Visible()) continue;
    if (!def->IsNotation()) {
      aRows.Add(aGroup, def->Caption(), value->DisplayValue());
      continue;
    }
    const std::string& caption = def->Caption();
    const std::size_t bar = caption.find('|');
    if (bar == std::string::npos) {
      aRows.Add(aGroup, gartNotation, caption);
      continue;
    }
    TGAClientReportRecord* bold = aRows.Add(aGroup, gartNotation, caption.substr(0, bar));
    bold->NotationBold = true;
    bold->DrawBottomLine = false;
    aRows.Add(aGroup, gartNotation, caption.substr(bar + 1));
  }
}

}  // namespace kivu
