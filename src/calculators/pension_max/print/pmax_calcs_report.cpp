#include "calculators/pension_max/print/pmax_calcs_report.h"

#include <algorithm>

#include "calculators/pension_max/model/pension_max_calcs.h"
#include "calculators/pension_max/model/pmax_person.h"
#include "calculators/pension_max/print/pmax_letter_persons.h"
#include "engine/retire_calcs.h"
#include "gap_core/settings/pension_max_config.h"
#include "settings/config.h"
#include "shared/diag_logger.h"
#include "shared/text_utils.h"

namespace kivu {

TdmPMaxCalcs::TdmPMaxCalcs(TPensionMaxCalcs& aPMCalcs, const IPMaxLetterPersons* aPersons)
    : FPMCalcs(aPMCalcs), FPersons(aPersons) {
  TConfig* config = GetConfig();
  FPMConfig = config ? config->Get<TPensionMaxConfig>(TPensionMaxConfig::SectionName) : nullptr;
  if (!FPMConfig) {
    FOwnPMConfig = std::make_unique<TPensionMaxConfig>();
    FPMConfig = FOwnPMConfig.get();
  }
  if (!FPersons) {
    FOwnPersons = NewMasterLetterPersons();
    FPersons = FOwnPersons.get();
  }
  CreatePipelines();
}

TdmPMaxCalcs::~TdmPMaxCalcs() = default;

TPMaxPerson& TdmPMaxCalcs::GetPerson(TClientSpouse aCS) const { return FPMCalcs.GetPerson(aCS); }

TClientSpouse TdmPMaxCalcs::PrintingPerson() const {
  const int n = Pipe("plPMClientSpouse").RecordIndex();
  return n >= 0 && n < static_cast<int>(FPersonData.size()) ? FPersonData[static_cast<size_t>(n)] : csClient;
}

TPMaxPerson* TdmPMaxCalcs::PersonAt(int aRecord) const {
  if (aRecord < 0 || aRecord >= static_cast<int>(FPersonData.size())) return nullptr;
  return &GetPerson(FPersonData[static_cast<size_t>(aRecord)]);
}

const TPMaxLifeInsOption* TdmPMaxCalcs::OptionAt(int aRecord, TPMaxPerson** aPerson) const {
  if (aRecord < 0) return nullptr;
  for (TClientSpouse cs : FPersonData) {
    TPMaxPerson& person = GetPerson(cs);
    const int rows = person.Options().Count();
    if (aRecord < rows) {
      if (aPerson) *aPerson = &person;
      return person.Options()[aRecord];
    }
    aRecord -= rows;
  }
  return nullptr;
}

void TdmPMaxCalcs::PreparePrint(const std::vector<TClientSpouse>& aCSSet) {
  if (IsLoggingOn()) DiagLogger().Send("TdmPMaxCalcs.PreparePrint");
  for (const char* name : {"plPMClientSpouse", "plDBPMHeader", "plDBPMInterestPayoutOptionDetails",
                           "plPMCostAnalysis", "plPMLifeInsValues", "plDBPMOptions", "plDBPMOptionInsValues",
                           "plDBPMAnnuityPayoutEvent", "plDBPMAnnuityPayoutOptionDetails"})
    Pipe(name).SetRecordCount(0);
  FInterestPayoutYears.clear();
  FAnnuityPayoutYears.clear();
  FAnnuityEvents.clear();
  Pipe("plDBPMAdvantages").SetRecordCount(10);
  Pipe("plDBPMDisadvantages").SetRecordCount(9);
  Pipe("plDBPMRetireObjectives").SetRecordCount(7);
  FPersonData.clear();

  int options = 0, policies = 0, costYears = 0;
  const int highCS = FPMCalcs.RetireCalcs().HasSpouse() ? 1 : 0;
  for (int i = 0; i <= highCS; ++i) {
    const auto cs = static_cast<TClientSpouse>(i);
    if (std::find(aCSSet.begin(), aCSSet.end(), cs) == aCSSet.end()) continue;
    TPMaxPerson& person = GetPerson(cs);
    if (!person.CanPrint()) continue;
    FPersonData.push_back(cs);
    person.UpdateCalcs(false);
    options += person.Options().Count();
    TDBPensionMax& engine = person.PensionMax();
    if (engine.UseTermPolicies())
      for (const TPMaxLifeInsOption* row : person.Options())
        if (!row->InsNeeded.TermPolicies.IsEmpty()) policies += row->InsNeeded.TermPolicies.Count() + 1;
    if (const TPMaxLifeInsOption* selected = person.Options().SelectedOption()) {
      TPMaxReportYears& years = engine.PayoutMethod() == pmpmInterest ? FInterestPayoutYears : FAnnuityPayoutYears;
      for (const TPMaxSpouseValues* year : selected->InsNeeded.SpouseYears) {
        auto copy = std::make_unique<TPMaxSpouseValues>();
        copy->Assign(*year);
        years.push_back(std::move(copy));
      }
      costYears += selected->InsNeeded.BothYears.Count();
    }
  }
  const int persons = static_cast<int>(FPersonData.size());
  for (int y = 0; y < static_cast<int>(FAnnuityPayoutYears.size()); ++y)
    for (const TPMaxSpouseAnnuitizeEvent* event : FAnnuityPayoutYears[static_cast<size_t>(y)]->AnnuityEvents) {
      auto copy = std::make_unique<TPMaxSpouseAnnuitizeReportEvent>();
      copy->Assign(*event);
      copy->YearIdx = y;
      FAnnuityEvents.push_back(std::move(copy));
    }
  const std::pair<const char*, int> counts[] = {
      {"plPMClientSpouse", persons},
      {"plDBPMHeader", persons},
      {"plPMLifeInsValues", persons},
      {"plDBPMOptions", options},
      {"plDBPMOptionInsValues", policies},
      {"plPMCostAnalysis", costYears},
      {"plDBPMInterestPayoutOptionDetails", static_cast<int>(FInterestPayoutYears.size())},
      {"plDBPMAnnuityPayoutOptionDetails", static_cast<int>(FAnnuityPayoutYears.size())},
      {"plDBPMAnnuityPayoutEvent", static_cast<int>(FAnnuityEvents.size())},
  };
  for (const auto& [name, count] : counts) Pipe(name).SetRecordCount(count);
  for (const auto& pipe : FPipelines) pipe->SetRecordIndex(0);
}

std::vector<report::Pipeline*> TdmPMaxCalcs::Pipelines() const {
  std::vector<report::Pipeline*> out;
  for (const auto& pipe : FPipelines) out.push_back(pipe.get());
  return out;
}

report::Pipeline* TdmPMaxCalcs::FindPipeline(std::string_view aName) const {
  for (const auto& pipe : FPipelines)
    if (SameText(pipe->Name(), aName)) return pipe.get();
  return nullptr;
}

report::JitPipeline& TdmPMaxCalcs::Pipe(std::string_view aName) const {
  return static_cast<report::JitPipeline&>(*FindPipeline(aName));
}

}  // namespace kivu
