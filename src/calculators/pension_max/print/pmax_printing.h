#pragma once
// The data of the Pension Max client letter: a personalised letter from the
// adviser that sets a survivor option of the client's pension against the
// higher single-life option with private life insurance, with the client's
// own numbers. The module calculates nothing: it reads the owner's
// calculated model, fills one content record of finished texts per printed
// person with the letter's lists and tables, and answers the letter
// templates through its pipelines. Every text of the letter that carries
// values is HTML in which the values print exactly as typed.
#include <memory>
#include <string>
#include <vector>

#include "calculators/pension_max/print/pmax_letter_formatter.h"
#include "calculators/pension_max/print/pmax_letter_tables.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"
#include "shared/rtl/currency.h"
#include "shared/variant.h"

namespace kivu {

class IPMaxLetterPersons;
class TPMaxPerson;
class TPensionMaxCalcs;
class TPensionMaxConfig;
struct TPMaxLetterTexts;

struct TPMCostAnalysis {
  std::string Header, Descrip;
  bool ShowLines = false;
  std::string Footer;
};

// One printed person's letter. Every text that carries a value (and every
// line of the lists) is HTML of Qt's rich-text subset, for a rich-text box;
// the fixed headers, captions and the page 4 circles 3 to 5 are plain text;
// page 9 is the settings' disclaimer as stored (HTML) under its plain header.
struct TPMaxContent {
  TClientSpouse CS = csClient;
  bool AnnuitizeLifeIns = false;
  std::string Pg1_Copy, Pg2_Header, Pg2_CopyA, Pg2_CopyB, Pg3_Header, Pg3_CopyA, Pg3_SubHeader, Pg3_CopyB;
  std::string PensionMaxName;
  bool PensionHasCOLA = false;
  bool UsesSideFund = false;
  int GridLastYearNuMonths = 1;
  std::string Option1Name;
  Currency Option1IncomeBoth, Option1IncomeClient, Option1IncomeSpouse;
  Currency Option1LifeIns;
  bool Option1SpouseHasIncome = false;
  std::string Option2Name;
  Currency Option2IncomeBoth, Option2IncomeClient, Option2IncomeSpouse;
  std::string LifeInsInvestDescrip;
  Currency LifeInsMonthyIncome;
  std::string Pg4_Header, Pg4_LeftOpening, Pg4_LeftBody, Pg4_Center, Pg4_RightOpening, Pg4_RightBody, Pg4_BtmCopy,
      Pg4_Disclaimer, pg4_Circle1, pg4_Circle2, pg4_Circle3, pg4_Circle4, pg4_Circle5;
  std::string Pg5_Header, Pg5_Body, Pg5_AdvHeader, Pg5_DisHeader, Pg5_RisksHeader;
  std::string Pg6_Header, Pg6_BodyA, Pg6_SubHeader, Pg6_BodyB, Pg6_LeftBody, Pg6_LeftFooter;
  std::string Pg7_Header;
  std::string Pg8_Header, Pg8_Body;
  std::string Pg9_Header, Pg9_Disclaiemer;
  TPMCostAnalysis CostAnalysis;
};

class TdmPMaxPrinting {
public:
  // The settings "PensionMax" and "Agents" are fetched from the settings
  // root (defaults when it has none); the persons' names from the main data
  // module unless aPersons is given (not owned, outliving the module).
  explicit TdmPMaxPrinting(TPensionMaxCalcs& aCalcs, const IPMaxLetterPersons* aPersons = nullptr);
  ~TdmPMaxPrinting();
  TdmPMaxPrinting(const TdmPMaxPrinting&) = delete;
  TdmPMaxPrinting& operator=(const TdmPMaxPrinting&) = delete;

  // Rebuilds all letter data for the persons in the set that can print.
  void PreparePrint(const std::vector<TClientSpouse>& aCSSet);
  // The person of the current record of plPenMaxPerson; the client when
  // there is none.
  TClientSpouse PrintingPerson() const;

  // The pipelines, in the order of Declarations().
  std::vector<report::Pipeline*> Pipelines() const;
  report::Pipeline* FindPipeline(std::string_view aName) const;
  static report::PipelineDecls Declarations();

  const std::vector<TPMaxContent>& Data() const { return FData; }
  const TPMaxPersonStrings& Pg2Objectives() const { return FPg2Objectives; }
  const TPMaxPersonStrings& Pg5Advantages() const { return FPg5Advantages; }
  const TPMaxPersonStrings& Pg5Disadvantages() const { return FPg5Disadvantages; }
  const TPMaxPersonStrings& Pg5Risks() const { return FPg5Risks; }
  const TPMaxCostOfOptionYears& Pg6CostOfOptionYears() const { return FPg6CostOfOptionYears; }
  const TPMaxPersonStrings& Pg7ColumnDescrip() const { return FPg7ColumnDescrip; }
  const TPMaxInterestYears& Pg7YearsInterest() const { return FPg7YearsInterest; }
  const TPMaxYearEvents& Pg7YearInterestEvents() const { return FPg7YearInterestEvents; }
  const TPMaxAnnuityYears& Pg7YearsAnnuity() const { return FPg7YearsAnnuity; }
  const TPMaxYearEvents& Pg7YearAnnuityEvents() const { return FPg7YearAnnuityEvents; }
  const TPMCostAnalysisItems& CostAnalysisItems() const { return FCostAnalysisItems; }
  // The value of a letter variable after the last preparation.
  std::string VariableValue(const std::string& aVariable) const { return FFormatter.Value(aVariable); }

  // Pipeline handlers; field names compared without regard to case, an
  // unknown field or a record outside the records gives an empty value.
  Variant plPenMaxConfigGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPersonGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxContentGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPg2ObjectivesGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPg5AdvGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPg5DisGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPg5RisksGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPg6CostOfOptionGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxPg7ColumnDescipsGetFieldValue(std::string_view aFieldName) const;
  Variant plPMaxYearsInterestGetFieldValue(std::string_view aFieldName) const;
  Variant plPMaxYearsAnnuityGetFieldValue(std::string_view aFieldName) const;
  Variant plPMaxYearsInterestEventGetFieldValue(std::string_view aFieldName) const;
  Variant plPMaxYearsAnnuityEventGetFieldValue(std::string_view aFieldName) const;
  Variant plPenMaxCostAnalysisItemsGetFieldValue(std::string_view aFieldName) const;

private:
  void CreatePipelines();
  void ClearAll();
  void SetRunVariables();
  void PreparePerson(TPMaxPerson& aPerson);
  void SetPersonVariables(TPMaxPerson& aPerson);
  void FillPages1To5(TPMaxPerson& aPerson, TPMaxContent& aContent);
  void FillPage6Texts(TPMaxContent& aContent);
  // The tables of pages 6 and 7.
  void BuildCostOfOptionYears(TPMaxPerson& aPerson);
  void SetColumnVariables(TPMaxPerson& aPerson, TPMaxContent& aContent);
  void BuildColumnDescrips(TPMaxPerson& aPerson, const TPMaxContent& aContent);
  void BuildCashFlowYears(TPMaxPerson& aPerson, TPMaxContent& aContent);
  void FillPage8AndSummary(TPMaxPerson& aPerson, TPMaxContent& aContent);
  void BuildCostAnalysis(TPMaxPerson& aPerson, TPMaxContent& aContent);
  void FillPage9(TPMaxContent& aContent);
  void SetRecordCounts();
  // M: 12 for annual grid values, 1 for average monthly ones.
  int GridFactor() const;
  report::JitPipeline& Pipe(std::string_view aName) const;

  TPensionMaxCalcs& FPMCalcs;
  TPensionMaxConfig* FPMConfig;
  std::unique_ptr<TPensionMaxConfig> FOwnPMConfig;
  const IPMaxLetterPersons* FPersons;
  std::unique_ptr<IPMaxLetterPersons> FOwnPersons;
  const TPMaxLetterTexts& FTexts;
  TPMaxLetterFormatter FFormatter;

  std::vector<TPMaxContent> FData;
  TPMaxPersonStrings FPg2Objectives;
  TPMaxPersonStrings FPg5Advantages;
  TPMaxPersonStrings FPg5Disadvantages;
  TPMaxPersonStrings FPg5Risks;
  TPMaxCostOfOptionYears FPg6CostOfOptionYears;
  TPMaxPersonStrings FPg7ColumnDescrip;
  TPMaxInterestYears FPg7YearsInterest;
  TPMaxYearEvents FPg7YearInterestEvents;
  TPMaxAnnuityYears FPg7YearsAnnuity;
  TPMaxYearEvents FPg7YearAnnuityEvents;
  TPMCostAnalysisItems FCostAnalysisItems;
  std::vector<std::unique_ptr<report::JitPipeline>> FPipelines;
};

}  // namespace kivu
