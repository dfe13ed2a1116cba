#pragma once
// The TSP annuity payout analysis of a client file: the adviser's purchase
// choices per person and account kind (kept in the client's gap settings),
// the payout and break-even texts, and the printed "Annuity Payout
// Analysis" with its two report pipelines.
//
// Display and print price a working copy of an account's annuity: the
// account's own annuity prices the projection's "TSP Annuity" payouts and
// must not depend on what was last shown or printed.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gap/tsp/data/tsp_payout_data.h"
#include "gap/tsp/data/tsp_report_items.h"
#include "model/model_enums.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TMemIniFile;
class TFederalAccount;
class TRetireCalcs;
class TTSPAnnuities;
class TTSPAnnuityInterestRateConfig;
class TTSPBaseAccount;

// One analysed account of the print set: the choices it was printed with,
// its owner and kind, and the priced working copy of its annuity.
class TTSPPrintData : public TTSPPayoutData {
public:
  TTSPPrintData(const TTSPPayoutData& aData, TClientSpouse aCS, TTSPActTaxType aActType,
                std::unique_ptr<TTSPAnnuities> aAnnuities);
  ~TTSPPrintData() override;
  TClientSpouse CS() const { return FCS; }
  TTSPActTaxType ActType() const { return FActType; }
  TTSPAnnuities& Annuities() const { return *FAnnuities; }

private:
  TClientSpouse FCS;
  std::unique_ptr<TTSPAnnuities> FAnnuities;
  TTSPActTaxType FActType;
};

// The short code of an option ("1A" … "5D").
const char* TSPAnnuityOptionCode(TFedTSPAnnuityOption aOption);
// "1 month", "11 months", "1 year, 0 months", "2 years, 1 month"; "N/A"
// for a negative count.
std::string TSPBreakEvenText(int aMonths);
// The break-even note and the increasing-payment note of panel and print.
std::string TSPBreakEvenNote();
std::string TSPIncreasingPaymentNote();

// The TSP account of the kind in the federal account; the pre-tax one
// unless the Roth one is asked for and active.
TTSPBaseAccount& TSPAccountOf(TFederalAccount& aFederal, TTSPActTaxType aActType);
// A working copy of the account's annuity.
std::unique_ptr<TTSPAnnuities> TSPAnnuityCopy(const TTSPBaseAccount& aAccount);
// "Retirement" as a purchase date: the owner's retirement date, or the
// earliest allowed purchase date once that has passed.
TDateTime TSPRetirementPurchaseDate(const TTSPAnnuities& aAnnuities);
// The annuity rate the analysis prices with (the "TSPAnnuity" settings).
double TSPAnalysisAnnuityRate();
std::string TSPAnalysisRateSource();

class TdmTSPData {
public:
  explicit TdmTSPData(TRetireCalcs* aRetireCalcs);
  ~TdmTSPData();
  TdmTSPData(const TdmTSPData&) = delete;
  TdmTSPData& operator=(const TdmTSPData&) = delete;

  static report::PipelineDecls Declarations();

  TTSPPayoutData& GetData(TClientSpouse aCS, TTSPActTaxType aActType) { return FData[aCS][aActType]; }
  TTSPPayoutData& Data(TClientSpouse aCS, TTSPActTaxType aActType) { return GetData(aCS, aActType); }

  void LoadData(const TMemIniFile& aIF);
  void SaveData(TMemIniFile& aIF) const;

  // Rebuilds the print set and the rows and sets the record counts.
  void BeforePrint();

  static std::string GetPayoutDisplayValue(TTSPAnnuities& aAnnuities, TFedTSPAnnuityOption aAnnuityOption);
  static std::string GetBETDisplayValue(TTSPAnnuities& aAnnuities, TFedTSPAnnuityOption aAnnuityOption);

  // The owner's first name; the main data module's unless set.
  std::function<std::string(TClientSpouse)> PersonFirstName;

  const TTSPReportItems& ReportItems() const { return FReportItems; }
  int PrintValueCount() const { return static_cast<int>(FPrintValues.size()); }
  const TTSPPrintData& PrintValues(int aIndex) const { return *FPrintValues[static_cast<std::size_t>(aIndex)]; }
  const std::string& RTFNote() const { return FRTFNote; }
  std::vector<report::Pipeline*> Pipelines() { return {&plTSPAnnuities, &plTSPAnnuityOptions}; }

  report::JitPipeline plTSPAnnuities{"plTSPAnnuities"};
  report::JitPipeline plTSPAnnuityOptions{"plTSPAnnuityOptions"};

  Variant plTSPAnnuitiesGetFieldValue(std::string_view aFieldName);
  Variant plTSPAnnuityOptionsGetFieldValue(std::string_view aFieldName);

private:
  std::string FirstName(TClientSpouse aCS) const;
  void AddAccountBlock(TClientSpouse aCS, TTSPBaseAccount& aAccount, TTSPActTaxType aActType);

  std::array<std::array<TTSPPayoutData, 2>, 2> FData;
  TRetireCalcs* FRetireCalcs;
  std::vector<std::unique_ptr<TTSPPrintData>> FPrintValues;
  TTSPReportItems FReportItems;
  std::string FRTFNote;
};

}  // namespace kivu
