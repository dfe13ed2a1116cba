#pragma once
// The data of the Pension Max reports: the option comparison, the insurance
// values and policies, the survivor years under either payout method with
// their annuity purchases, the illustration values, the cost of the survivor
// option while both live, and the fixed objectives, advantages and
// disadvantages tables. The module reads the owner's model, recalculates the
// printed persons once per preparation and answers the templates through
// on-demand pipelines linked on CS_ID, OptionID and YearIdx.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/pension_max/model/pmax_spouse_values.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "shared/variant.h"

namespace kivu {

class IPMaxLetterPersons;
class TPMaxLifeInsOption;
class TPMaxPerson;
class TPensionMaxCalcs;
class TPensionMaxConfig;

// An annuity purchase of a survivor year, with the number of that year's row.
class TPMaxSpouseAnnuitizeReportEvent : public TPMaxSpouseAnnuitizeEvent {
public:
  int YearIdx = 0;
};

// The survivor years of the printed persons, each person's rows as its own
// calculation gave them (no running total carried from one person into the
// next).
using TPMaxReportYears = std::vector<std::unique_ptr<TPMaxSpouseValues>>;
using TPMaxSpouseAnnuitizeReportEventList = std::vector<std::unique_ptr<TPMaxSpouseAnnuitizeReportEvent>>;

class TdmPMaxCalcs {
public:
  // The settings "PensionMax" come from the settings root (defaults when it
  // has none); the persons' names from the main data module unless aPersons
  // is given (not owned, outliving the module).
  explicit TdmPMaxCalcs(TPensionMaxCalcs& aPMCalcs, const IPMaxLetterPersons* aPersons = nullptr);
  ~TdmPMaxCalcs();
  TdmPMaxCalcs(const TdmPMaxCalcs&) = delete;
  TdmPMaxCalcs& operator=(const TdmPMaxCalcs&) = delete;

  // Recalculates the persons of the set that can print (client first) and
  // lays out every pipeline's records; a recalculation that fails passes its
  // exception on.
  void PreparePrint(const std::vector<TClientSpouse>& aCSSet);
  // The person of the current record of plPMClientSpouse (the client when
  // there is none).
  TClientSpouse PrintingPerson() const;
  TPMaxPerson& GetPerson(TClientSpouse aCS) const;

  const std::vector<TClientSpouse>& PersonData() const { return FPersonData; }
  const TPMaxReportYears& InterestPayoutYears() const { return FInterestPayoutYears; }
  const TPMaxReportYears& AnnuityPayoutYears() const { return FAnnuityPayoutYears; }
  const TPMaxSpouseAnnuitizeReportEventList& AnnuityEvents() const { return FAnnuityEvents; }

  std::vector<report::Pipeline*> Pipelines() const;
  report::Pipeline* FindPipeline(std::string_view aName) const;
  static report::PipelineDecls Declarations();

  // The handlers; field names compared without regard to case, an unknown
  // field or a record outside the records gives an empty value.
  Variant plPMClientSpouseGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMHeaderGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMOptionsGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMOptionInsValuesGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMAnnuityPayoutOptionDetailsGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMInterestPayoutOptionDetailsGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMAnnuityPayoutEventGetFieldValue(std::string_view aFieldName) const;
  Variant plPMLifeInsValuesGetFieldValue(std::string_view aFieldName) const;
  Variant plPMCostAnalysisGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMAdvantagesGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMDisadvantagesGetFieldValue(std::string_view aFieldName) const;
  Variant plDBPMRetireObjectivesGetFieldValue(std::string_view aFieldName) const;

  // The texts of the payout rate by method: "$5.00" for dollars per month,
  // "5%" otherwise.
  static std::string PayoutRateText(int aPayoutMethod, double aRate);

private:
  void CreatePipelines();
  report::JitPipeline& Pipe(std::string_view aName) const;
  // The printed person of a person-level record; null outside the records.
  TPMaxPerson* PersonAt(int aRecord) const;
  // The comparison row of a plDBPMOptions record and its person.
  const TPMaxLifeInsOption* OptionAt(int aRecord, TPMaxPerson** aPerson = nullptr) const;
  Variant HeaderValue(TPMaxPerson& aPerson, std::string_view aFieldName) const;
  Variant PersonValue(TPMaxPerson& aPerson, std::string_view aFieldName) const;
  Variant OptionTotals(TPMaxPerson& aPerson, std::string_view aFieldName, bool& aFound) const;

  TPensionMaxCalcs& FPMCalcs;
  TPensionMaxConfig* FPMConfig;
  std::unique_ptr<TPensionMaxConfig> FOwnPMConfig;
  const IPMaxLetterPersons* FPersons;
  std::unique_ptr<IPMaxLetterPersons> FOwnPersons;
  std::vector<TClientSpouse> FPersonData;
  TPMaxReportYears FInterestPayoutYears;
  TPMaxReportYears FAnnuityPayoutYears;
  TPMaxSpouseAnnuitizeReportEventList FAnnuityEvents;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

// The fixed texts of the comparison tables.
namespace pmax_report {
extern const char* const kObjectives[7];
extern const char* const kAdvantagesRetirePlan[4];
extern const char* const kAdvantagesPensionMax[10];
extern const char* const kDisadvantagesRetirePlan[9];
extern const char* const kDisadvantagesPensionMax[4];
extern const char kSideFundDescrip[];
// An unknown header field is written to the diagnostic log the first time
// it is asked for in a run; the answer tells whether this call wrote it.
bool LogUnknownHeaderField(std::string_view aFieldName);
}  // namespace pmax_report

}  // namespace kivu
