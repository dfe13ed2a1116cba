#pragma once
// The asset allocation reports' data: the questionnaire, its questions with
// the client's answers, the portfolios with their funds or fund families,
// and the footnotes, read straight from the questionnaire while printing.
//
// The records' IDs are positions, not database IDs: a question's
// QUESTION_ID is its place in the question list, a portfolio's PORTFOLIO_ID
// its place in the portfolio list, a family's FAMILYFUND_ID its place over
// all families of all portfolios, a fund's ID its place over all funds. The
// master-detail links match these positions.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu {

class TAAFamilyFund;
class TAAFund;
class TAAPortfolio;
class TAAQuestionnaire;

enum TPortfolioPrintMode { ppmAll, ppmInRange, ppmCurrent };

class TdmAssetAllocPrint {
public:
  TdmAssetAllocPrint();
  TdmAssetAllocPrint(const TdmAssetAllocPrint&) = delete;
  TdmAssetAllocPrint& operator=(const TdmAssetAllocPrint&) = delete;

  void SetQuestionnaire(std::shared_ptr<const TAAQuestionnaire> aQuestionnaire);
  // The client's answers, "question ID=answer ID" lines.
  void SetAnswers(std::vector<std::string> aAnswers) { FAnswers = std::move(aAnswers); }
  void SetShowAnswerScore(bool aShow) { FShowAnswerScore = aShow; }
  // The colours of the chart's slices in order; a fund's Color is that of
  // its slice.
  void SetSliceColors(std::vector<std::uint32_t> aColors) { FSliceColors = std::move(aColors); }

  // Which portfolios print: all, those the scores select, or one (with the
  // family aFamilyFundID of a family-fund questionnaire).
  void SetPrintMode(TPortfolioPrintMode aMode, int aPortfolioID, int aFamilyFundID, double aScore1, double aScore2);
  TPortfolioPrintMode PrintMode() const { return FPrintMode; }
  const std::vector<int>& PrintPortfolioIDs() const { return FPrintPortfolioIDs; }
  // The record counts; the portfolio part only when aAllowPortfolio (the
  // questionnaire is finished). The pipelines stand on their first record.
  void PreparePrint(bool aAllowPortfolio);

  // The database ID of the portfolio or family of the record being printed;
  // -1 without one.
  int ActivePortfolioID() const;
  int AcitveFamilyFundID() const;

  std::vector<report::Pipeline*> Pipelines();
  static report::PipelineDecls Declarations();

  report::JitPipeline plQuestionnaire{"plQuestionnaire"}, plQuestions{"plQuestions"}, plAnswers{"plAnswers"},
      plPortfolios{"plPortfolios"}, plFamilies{"plFamilies"}, plFamilyFunds{"plFamilyFunds"}, plFunds{"plFunds"},
      plFootnotes{"plFootnotes"};

private:
  // What record r of each pipeline stands for; null outside.
  const TAAPortfolio* PortfolioOfRecord(int aRecord) const;
  const TAAFamilyFund* FamilyOfRecord(int aRecord, int* aFlatIndex = nullptr) const;
  // A fund with the list it belongs to (its slices' order).
  struct TFundRecord {
    const TAAFund* Fund = nullptr;
    std::vector<const TAAFund*> Siblings;
    int OwnerIndex = -1;  // the family's or portfolio's flat position
  };
  TFundRecord FamilyFundOfRecord(int aRecord) const;
  TFundRecord FundOfRecord(int aRecord) const;
  // The printed portfolios in print order.
  std::vector<const TAAPortfolio*> PrintedPortfolios() const;
  std::vector<const TAAFamilyFund*> PrintedFamilies() const;

  Variant QuestionnaireValue(std::string_view aField) const;
  Variant QuestionValue(std::string_view aField) const;
  Variant AnswerValue(std::string_view aField) const;
  Variant PortfolioValue(std::string_view aField) const;
  Variant FamilyValue(std::string_view aField) const;
  Variant FamilyFundValue(std::string_view aField) const;
  Variant FundRecordValue(std::string_view aField) const;
  Variant FootnoteValue(std::string_view aField) const;
  Variant FundValue(const TFundRecord& aRecord, std::string_view aField) const;

  std::shared_ptr<const TAAQuestionnaire> FQ;
  std::vector<std::string> FAnswers;
  TPortfolioPrintMode FPrintMode = ppmAll;
  std::vector<int> FPrintPortfolioIDs;
  int FFamilyID = -1;
  std::string FFormattedScore;
  bool FShowAnswerScore = false;
  std::vector<std::uint32_t> FSliceColors;
};

// Flat positions over the questionnaire's lists (-1 when absent): a fund's
// place over all funds of all portfolios, a family's over all families, a
// portfolio's in the portfolio list.
int AAFundFlatIndex(const TAAQuestionnaire& aQ, const TAAFund* aFund);
int AAFamilyFlatIndex(const TAAQuestionnaire& aQ, const TAAFamilyFund* aFamily);
int AAPortfolioIndex(const TAAQuestionnaire& aQ, const TAAPortfolio* aPortfolio);
// The slice a fund's weight gives it in its own fund list's chart (funds of
// weight 0 have none: -1).
int AAFundSliceIndex(const std::vector<const TAAFund*>& aFunds, const TAAFund* aFund);

}  // namespace kivu
