#include "calculators/asset_allocation/model/aa_model.h"

#include <algorithm>
#include <cmath>

#include "shared/amount_texts.h"
#include "shared/duration_texts.h"
#include "shared/money_routines.h"
#include "shared/rtl/exceptions.h"
#include "shared/rtl/format.h"
#include "shared/text_encoding.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

// An ID part of an answer line; a text that is not a number reads as -1.
int LinePartID(const std::string& aText) { return StrToIntDef(Trim(aText), -1); }

bool InRange(double aLow, double aValue, double aHigh) { return aLow <= aValue && aValue <= aHigh; }

}  // namespace

// ---- answers and questions ----

TAAAnswer::TAAAnswer(int aID, std::string aText, double aValue1, double aValue2, int aSortOrder)
    : FID(aID), FText(std::move(aText)), FValue1(aValue1), FValue2(aValue2) {
  FSortOrder = aSortOrder;
}

TAAAnswer* TAAAnswers::Add(int aID, const std::string& aText, double aValue1, double aValue2, int aSortOrder) {
  TAAAnswer* answer = AddNew(aID, aText, aValue1, aValue2, aSortOrder);
  SortList();
  return answer;
}

TAAQuestion::TAAQuestion(int aID, std::string aNumber, std::string aText, int aSortOrder)
    : FText(std::move(aText)), FNumber(std::move(aNumber)), FID(aID) {
  FSortOrder = aSortOrder;
}

TAAQuestion* TAAQuestions::Add(int aID, const std::string& aNumber, const std::string& aText, int aSortOrder) {
  TAAQuestion* question = AddNew(aID, aNumber, aText, aSortOrder);
  SortList();
  return question;
}

void TAAQuestions::GetScore(const TAAStrings& aData, double& aScore1, double& aScore2) const {
  aScore1 = 0;
  aScore2 = 0;
  for (const std::string& line : aData) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const int questionID = LinePartID(line.substr(0, eq));
    if (questionID < 0) continue;
    const TAAQuestion* question = GetByID(questionID);
    if (!question) continue;
    const int answerID = LinePartID(line.substr(eq + 1));
    if (answerID < 0) return;
    if (const TAAAnswer* answer = question->FAnswers.GetByID(answerID)) {
      aScore1 += answer->FValue1;
      aScore2 += answer->FValue2;
    }
  }
}

void TAAQuestions::MaxScore(double& aMax1, double& aMax2) const {
  aMax1 = 0;
  aMax2 = 0;
  for (const TAAQuestion* question : *this) {
    double max1 = 0, max2 = 0;
    for (const TAAAnswer* answer : question->FAnswers) {
      max1 = std::max(max1, answer->FValue1);
      max2 = std::max(max2, answer->FValue2);
    }
    aMax1 += max1;
    aMax2 += max2;
  }
}

int TAAQuestions::TotalAnswerCount() const {
  int count = 0;
  for (const TAAQuestion* question : *this) count += question->FAnswers.Count();
  return count;
}

void TAAQuestions::GetAnswerByIdx(int aIdx, TAAQuestion*& aQuestion, TAAAnswer*& aAnswer) const {
  aQuestion = nullptr;
  aAnswer = nullptr;
  if (aIdx < 0) return;
  for (TAAQuestion* question : *this) {
    if (aIdx < question->FAnswers.Count()) {
      aQuestion = question;
      aAnswer = question->FAnswers[aIdx];
      return;
    }
    aIdx -= question->FAnswers.Count();
  }
}

TAAFootnote* TAAFootnotes::Add(int aID, int aSortOrder, const std::string& aNoteNumber, const std::string& aNote) {
  auto note = std::make_unique<TAAFootnote>();
  note->FId = aID;
  note->FSortOrder = aSortOrder;
  note->FNumber = aNoteNumber;
  note->FText = aNote;
  TAAFootnote* added = TASSortableList<TAAFootnote>::Add(std::move(note));
  SortList();
  return added;
}

bool TAAReportData::HasHeader() const {
  std::string text;
  for (const std::string& line : FHeader) text += line + "\n";
  return !Trim(text).empty();
}

void TAAReportData::Assign(const TAAReportData& aSource) {
  if (&aSource == this) return;
  FFooters.Clear();
  for (const TAAFootnote* note : aSource.FFooters) FFooters.Add(note->FId, note->FSortOrder, note->FNumber, note->FText);
  FBeforeFooter = aSource.FBeforeFooter;
  FHeader = aSource.FHeader;
  FAfterFooter = aSource.FAfterFooter;
  FHeaderPic = aSource.FHeaderPic;
  FFooterPic = aSource.FFooterPic;
  FPortfolioFooter = aSource.FPortfolioFooter;
  FPortfolioHeader = aSource.FPortfolioHeader;
  FHeaderDisplayOption = aSource.FHeaderDisplayOption;
  FHeaderReportQsStartOnNextPage = aSource.FHeaderReportQsStartOnNextPage;
}

// ---- funds and families ----

TAAFund::TAAFund(int aID, std::string aName, double aWeight, const std::string& aNotes, double aMean, double aStdDev)
    : FWeight(aWeight), FStdDev(aStdDev), FMean(aMean), FName(std::move(aName)), FNotes(SplitLines(aNotes)), FID(aID) {}

void TAAFund::Assign(const TAAFund& aSource) {
  FWeight = aSource.FWeight;
  FStdDev = aSource.FStdDev;
  FMean = aSource.FMean;
  FName = aSource.FName;
  FNotes = aSource.FNotes;
  FID = aSource.FID;
  FColor = aSource.FColor;
}

TAAFund* TAAFunds::Add(int aID, const std::string& aName, double aWeight, const std::string& aNotes, double aMean,
                       double aStdDev, int aSortOrder) {
  TAAFund* fund = AddNew(aID, aName, aWeight, aNotes, aMean, aStdDev);
  fund->FSortOrder = aSortOrder;
  SortList();
  return fund;
}

double TAAFunds::TotalWeight() const {
  double total = 0;
  for (const TAAFund* fund : *this) total += fund->FWeight;
  return total;
}

void TAAFunds::Assign(const TAAFunds& aSource) {
  if (&aSource == this) return;
  Clear();
  for (const TAAFund* source : aSource) {
    TAAFund* fund = AddNew();
    fund->Assign(*source);
    fund->FSortOrder = source->FSortOrder;
  }
}

TAAFamilyFund::TAAFamilyFund(int aID, std::string aName, const std::string& aNotes, double aMean, double aStdDev,
                             int aSortOrder, TAAFamilyFundType aFamilyFundType)
    : FID(aID), FStdDev(aStdDev), FMean(aMean), FName(std::move(aName)), FNOtes(SplitLines(aNotes)),
      FFamilyFundType(aFamilyFundType) {
  FSortOrder = aSortOrder;
}

void TAAFamilyFund::Assign(const TAAFamilyFund& aSource) {
  FID = aSource.FID;
  FName = aSource.FName;
  FNOtes = aSource.FNOtes;
  FMean = aSource.FMean;
  FStdDev = aSource.FStdDev;
  FFunds.Assign(aSource.FFunds);
  FFamilyFundType = aSource.FFamilyFundType;
}

TAAFamilyFund* TAAFamilyFunds::GetByType(TAAFamilyFundType aFamilyFundType) const {
  for (TAAFamilyFund* family : *this)
    if (family->FFamilyFundType == aFamilyFundType) return family;
  return nullptr;
}

int TAAFamilyFunds::TotalFundCount() const {
  int count = 0;
  for (const TAAFamilyFund* family : *this) count += family->FFunds.Count();
  return count;
}

void TAAFamilyFunds::Assign(const TAAFamilyFunds& aSource) {
  if (&aSource == this) return;
  Clear();
  for (const TAAFamilyFund* source : aSource) {
    TAAFamilyFund* family = AddNew();
    family->Assign(*source);
    family->FSortOrder = source->FSortOrder;
  }
}

// ---- portfolios ----

TAAPortfolio::TAAPortfolio(TAAPortfolioType aPortfolioMethod, int aID, TAAScoringMethod aScoringMethod,
                           std::string aName, std::string aDescription, double aLow1, double aHigh1, double aLow2,
                           double aHigh2, double aMean, double aStdDev, double aROR, int aSortOrder)
    : FPortfolioMethod(aPortfolioMethod), FLow1(aLow1), FHigh1(aHigh1), FLow2(aLow2), FHigh2(aHigh2), FMean(aMean),
      FStdDev(aStdDev), FName(std::move(aName)), FID(aID), FScoringMethod(aScoringMethod),
      FDescription(std::move(aDescription)) {
  FSortOrder = aSortOrder;
  SetROR(aROR);
}

void TAAPortfolio::SetROR(double aROR) {
  FROR = aROR;
  FROR366 = 1 + DeAnnualizeReturn(aROR, 366);
  FROR365 = 1 + DeAnnualizeReturn(aROR, 365);
}

bool TAAPortfolio::ScoreInRange(double aScore1, double aScore2) const {
  switch (FScoringMethod) {
    case aasmStandard: return InRange(FLow1, aScore1, FHigh1);
    case aasmTwoSeparateValues: return InRange(FLow1, aScore1, FHigh1) && InRange(FLow2, aScore2, FHigh2);
    case aasmLowestOfTwo:
      return aScore1 <= aScore2 ? InRange(FLow1, aScore1, FHigh1) : InRange(FLow2, aScore2, FHigh2);
  }
  throw EKIVUException("scoring method not implemented");
}

std::string TAAPortfolio::FormattedScoreRange(const std::string& aPrefix1, const std::string& aPrefix2) const {
  if (FScoringMethod == aasmStandard)
    return Format("%s [%s to %s]", {FName, TrimmedValue(FLow1), TrimmedValue(FHigh1)});
  const std::string sep = FScoringMethod == aasmTwoSeparateValues ? "," : " OR";
  if (!aPrefix1.empty() && !aPrefix2.empty())
    return Format("%s %s to %s%s %s %s to %s ", {aPrefix1, TrimmedValue(FLow1), TrimmedValue(FHigh1), sep, aPrefix2,
                                                 TrimmedValue(FLow2), TrimmedValue(FHigh2)});
  return Format("%s [%s to %s%s %s to %s]",
                {FName, TrimmedValue(FLow1), TrimmedValue(FHigh1), sep, TrimmedValue(FLow2), TrimmedValue(FHigh2)});
}

void TAAPortfolio::Assign(const TAAPortfolio& aSource) {
  FPortfolioMethod = aSource.FPortfolioMethod;
  FLow1 = aSource.FLow1;
  FHigh1 = aSource.FHigh1;
  FLow2 = aSource.FLow2;
  FHigh2 = aSource.FHigh2;
  FMean = aSource.FMean;
  FStdDev = aSource.FStdDev;
  FName = aSource.FName;
  FFamilies.Assign(aSource.FFamilies);
  FFunds.Assign(aSource.FFunds);
  FID = aSource.FID;
  FScoringMethod = aSource.FScoringMethod;
  FNotes = aSource.FNotes;
  FROR = aSource.FROR;
  FDescription = aSource.FDescription;
  FROR366 = aSource.FROR366;
  FROR365 = aSource.FROR365;
}

TSecondScoreItem* TSecondScoreItems::Add(double aValue) {
  TSecondScoreItem* item = AddNew();
  item->FValue = aValue;
  return item;
}

namespace {

// The band of x over upper bounds: the first bound b with lower <= x <= b,
// the lower bound starting at 0 and moving to each bound passed.
template <class Bounds, class BoundOf>
int BandIndex(const Bounds& aBounds, int aCount, BoundOf aBoundOf, double aScore) {
  double lower = 0;
  for (int i = 0; i < aCount; ++i) {
    const double bound = aBoundOf(aBounds, i);
    if (lower <= aScore && aScore <= bound) return i;
    lower = bound;
  }
  return -1;
}

}  // namespace

int TSecondScoreItems::GetScoreIndex(double aScore) const {
  return BandIndex(*this, Count(), [](const TSecondScoreItems& l, int i) { return l[i]->FValue; }, aScore);
}

void TSecondScoreItems::Assign(const TSecondScoreItems& aItems) {
  if (&aItems == this) return;
  Clear();
  for (const TSecondScoreItem* source : aItems) AddNew()->Assign(*source);
}

int TPortfolioGridData::GetScore1Index(double aScore) const {
  return BandIndex(FScore1List, static_cast<int>(FScore1List.size()),
                   [](const std::vector<double>& l, int i) { return l[static_cast<size_t>(i)]; }, aScore);
}

int TPortfolioGridData::GetPortfolioIDFromGrid(double aScore1, double aScore2) const {
  const int row = GetScore1Index(aScore1);
  const int column = FScore2List.GetScoreIndex(aScore2);
  if (row < 0 || column < 0) return -1;
  if (static_cast<size_t>(row) >= FScoreGrid.size()) return -1;
  const std::vector<int>& cells = FScoreGrid[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : -1;
}

void TPortfolioGridData::UpdateScoreGrid() {
  FScoreGrid.assign(FScore1List.size(), std::vector<int>(static_cast<size_t>(FScore2List.Count()), -1));
}

std::string TPortfolioGridData::SecondScoreDescrip(double aSecondScore) const {
  const int band = FScore2List.GetScoreIndex(aSecondScore);
  return band < 0 ? std::string() : FScore2List[band]->FDescrip;
}

void TPortfolioGridData::Assign(const TPortfolioGridData& aSource) {
  if (&aSource == this) return;
  FScore2List.Assign(aSource.FScore2List);
  FScore1List = aSource.FScore1List;
  FScoreGrid = aSource.FScoreGrid;
  FUseDescripInSecondScore = aSource.FUseDescripInSecondScore;
}

TAAPortfolios::TAAPortfolios(TAAPortfolioType aModelType, TAAStatisticsMethod aStatsMethod,
                             TAAScoringMethod aScoringMethod)
    : FScoringMethod(aScoringMethod), FModelType(aModelType), FStatsMethod(aStatsMethod) {}

TAAPortfolio* TAAPortfolios::Add(int aID, const std::string& aName, const std::string& aDescription, double aLow,
                                 double aHigh, double aLow1, double aHigh1, double aMean, double aStdDev, double aROR,
                                 int aSortOrder) {
  return AddNew(FModelType, aID, FScoringMethod, aName, aDescription, aLow, aHigh, aLow1, aHigh1, aMean, aStdDev, aROR,
                aSortOrder);
}

TAAFamilyFund* TAAPortfolios::GetFamilyByID(int aID) const {
  for (const TAAPortfolio* portfolio : *this)
    if (TAAFamilyFund* family = portfolio->FFamilies.GetByID(aID)) return family;
  return nullptr;
}

void TAAPortfolios::GetInRange(std::vector<TAAPortfolio*>& aPortfolios, double aScore1, double aScore2) const {
  for (TAAPortfolio* portfolio : *this)
    if (portfolio->ScoreInRange(aScore1, aScore2)) aPortfolios.push_back(portfolio);
}

int TAAPortfolios::DefaultID() const {
  if (IsEmpty()) return -1;
  const TAAPortfolio* first = Items(0);
  if (FamilyStats()) return first->FFamilies.IsEmpty() ? -1 : first->FFamilies[0]->FID;
  return first->FID;
}

bool TAAPortfolios::ValidPortfolioID(int aID) const {
  if (IsEmpty()) return true;
  if (FamilyStats()) return Items(0)->FFamilies.IsEmpty() || GetFamilyByID(aID) != nullptr;
  return GetIDExists(aID);
}

int TAAPortfolios::TotalFundCount() const {
  int count = 0;
  for (const TAAPortfolio* portfolio : *this)
    count += FModelType == aapmtFamilyFunds ? portfolio->FFamilies.TotalFundCount() : portfolio->FFunds.Count();
  return count;
}

void TAAPortfolios::Assign(const TAAPortfolios& aPortfolios) {
  if (&aPortfolios == this) throw EKIVUException("unable to assign TAAPortfolios to self");
  Clear();
  FUseDescrpAsPortName = aPortfolios.FUseDescrpAsPortName;
  FUseCustomSortOrder = aPortfolios.FUseCustomSortOrder;
  FScoringMethod = aPortfolios.FScoringMethod;
  FModelType = aPortfolios.FModelType;
  FStatsMethod = aPortfolios.FStatsMethod;
  FScoreModel = aPortfolios.FScoreModel;
  FGridData.Assign(aPortfolios.FGridData);
  for (const TAAPortfolio* source : aPortfolios) {
    TAAPortfolio* portfolio = AddNew();
    portfolio->Assign(*source);
    portfolio->FSortOrder = source->FSortOrder;
  }
}

// ---- risk profiles ----

TAARiskPorfolioYearsOutPortfolio* TAASRiskProfileYearsOutPortfolios::Add(int aYears, TAAPortfolio* aPortfolio) {
  TAARiskPorfolioYearsOutPortfolio* entry = AddNew();
  entry->FYearsOut = aYears;
  entry->FPortfolio = aPortfolio;
  return entry;
}

TAAPortfolio* TAASRiskProfileYearsOutPortfolios::GetByYearsOut(int aYearsOut) const {
  if (IsEmpty()) return nullptr;
  if (aYearsOut <= 0) return Items(0)->FPortfolio;
  for (int i = 1; i < Count(); ++i)
    if (Items(i)->FYearsOut >= aYearsOut) return Items(i)->FPortfolio;
  return Items(Count() - 1)->FPortfolio;
}

namespace {

double RateOf(const TAARiskPorfolioYearsOutPortfolio* aEntry) {
  return aEntry->FPortfolio ? aEntry->FPortfolio->FROR : 0.0;
}

bool SamePortfolio(const TAARiskPorfolioYearsOutPortfolio* a, const TAARiskPorfolioYearsOutPortfolio* b) {
  return a->FPortfolio == b->FPortfolio && std::fabs(RateOf(a) - RateOf(b)) <= 0.0001;
}

std::string DurationText(double aYears) { return GetYearsDescription(aYears, false, false, false); }

}  // namespace

std::string TAASRiskProfileYearsOutPortfolios::GetPreRetireRORDescrip(double aYearsOut) const {
  const int last = Count() - 1;
  int e = last;
  for (int i = last; i >= 0; --i)
    if (Items(i)->FYearsOut < aYearsOut) {
      e = std::min(i + 1, last);
      break;
    }
  int s = 0;
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->FYearsOut > 0) {
      s = i;
      break;
    }
  if (e < s) return {};
  // Runs of one portfolio, from the entry farthest out down to the nearest.
  struct TRun {
    double Rate;
    double Years;
  };
  std::vector<TRun> runs;
  double remaining = aYearsOut;
  int i = e;
  while (i >= s) {
    int j = i;
    while (j - 1 >= s && SamePortfolio(Items(j - 1), Items(i))) --j;
    const double endYears = j - 1 >= s ? Items(j - 1)->FYearsOut : 0.0;
    runs.push_back({RateOf(Items(i)), remaining - endYears});
    remaining = endYears;
    i = j - 1;
  }
  std::string text;
  for (size_t r = 0; r + 1 < runs.size(); ++r) {
    const std::string part = Format("%s %s", {TrimmedPercent(runs[r].Rate, 4), "for " + DurationText(runs[r].Years)});
    text = text.empty() ? part : text + ", " + part;
  }
  const std::string lastRate = TrimmedPercent(runs.back().Rate, 4);
  text = text.empty() ? lastRate : Format("%s, and then %s", {text, lastRate});
  return text + " until retirement";
}

std::string TAASRiskProfileYearsOutPortfolios::GetRetireRORDesrip() const {
  int leading = 0;
  while (leading < Count() && Items(leading)->FYearsOut <= 0) ++leading;
  if (leading != 1) return "N/A";
  return TrimmedPercent(RateOf(Items(0)), 4);
}

void TAARiskProfile::Assign(const TAARiskProfile& aRP) {
  if (&aRP == this) return;
  FID = aRP.FID;
  FName = aRP.FName;
  FDefault = aRP.FDefault;
  FProfiles.Clear();
  if (!FPortfolios) {
    const TAAPortfolios* source = aRP.FPortfolios;
    FOwnedPortfolios = std::make_unique<TAAPortfolios>(source ? source->FModelType : aapmtNormal,
                                                       source ? source->FStatsMethod : aasmNone,
                                                       source ? source->FScoringMethod : aasmStandard);
    FPortfolios = FOwnedPortfolios.get();
    FOwnsPortfolios = true;
  }
  if (aRP.FPortfolios && aRP.FPortfolios != FPortfolios) FPortfolios->Assign(*aRP.FPortfolios);
  for (const TAARiskPorfolioYearsOutPortfolio* entry : aRP.FProfiles)
    FProfiles.Add(entry->FYearsOut, entry->FPortfolio ? FPortfolios->GetByID(entry->FPortfolio->FID) : nullptr);
}

void TAARiskProfile::Clear() {
  FID = -1;
  FName.clear();
  FDefault = false;
  if (FPortfolios) FPortfolios->Clear();
  FProfiles.Clear();
}

std::string TAARiskProfile::PreRetireRORDescrip(double aYearsOut) const {
  return FProfiles.IsEmpty() ? "N/A" : FProfiles.GetPreRetireRORDescrip(aYearsOut);
}

std::string TAARiskProfile::RetireRORDescrip(double /*aYearsOut*/) const {
  return FProfiles.IsEmpty() ? "N/A" : FProfiles.GetRetireRORDesrip();
}

TAARiskProfile* TAARiskProfiles::Add(int aID, const std::string& aName, int aSortOrder, bool aDefault) {
  TAARiskProfile* profile = AddNew(FPortfolios);
  profile->FID = aID;
  profile->FName = aName;
  profile->FSortOrder = aSortOrder;
  profile->FDefault = aDefault;
  return profile;
}

int TAARiskProfiles::DefaultID() const {
  for (const TAARiskProfile* profile : *this)
    if (profile->FDefault) return profile->FID;
  return -1;
}

void TAARiskProfiles::GetRiskProfiles(std::vector<TAANamedID>& aStrs, double aYearsOut, double aScore1,
                                      double /*aScore2*/) const {
  int column = -1;
  for (size_t c = 0; c < FYearsOut.size(); ++c)
    if (aYearsOut <= std::max(FYearsOut[c], 0)) {
      column = static_cast<int>(c);
      break;
    }
  if (column < 0) return;
  const auto entryAt = [column](const TAARiskProfile* aProfile) -> const TAAPortfolio* {
    return column < aProfile->FProfiles.Count() ? aProfile->FProfiles[column]->FPortfolio : nullptr;
  };
  const auto listed = [&aStrs](int aID) {
    return std::any_of(aStrs.begin(), aStrs.end(), [aID](const TAANamedID& n) { return n.ID == aID; });
  };
  std::vector<const TAARiskProfile*> candidates;
  const int last = Count() - 1;
  for (int i = 0; i <= last; ++i) {
    const TAARiskProfile* profile = Items(i);
    const TAAPortfolio* p = entryAt(profile);
    if (!p) continue;
    const bool matches = (i == 0 && aScore1 <= p->FHigh1) || (i == last && aScore1 > p->FHigh1) ||
                         InRange(p->FLow1, aScore1, p->FHigh1);
    if (matches) {
      if (!listed(profile->FID)) aStrs.push_back({profile->FName, profile->FID});
      continue;
    }
    if (!aStrs.empty() || i == last || aScore1 <= p->FHigh1) continue;
    const TAARiskProfile* next = Items(i + 1);
    const TAAPortfolio* n = entryAt(next);
    if (!n || !(aScore1 < n->FLow1)) continue;
    candidates.push_back(n->FLow1 - aScore1 < aScore1 - p->FHigh1 ? next : profile);
  }
  if (!aStrs.empty()) return;
  for (const TAARiskProfile* candidate : candidates) aStrs.push_back({candidate->FName, candidate->FID});
}

// ---- questionnaires ----

TAAQuestionnaire::TAAQuestionnaire(int aID, std::string aName, TAAPortfolioType aPortfolioMethod,
                                   TAAStatisticsMethod aStatsMethod, TAAScoringMethod aScoringMethod,
                                   std::string aScore1Prefix, std::string aScore2Prefix, bool aHasQuestionnaire)
    : FID(aID), FModels(aPortfolioMethod, aStatsMethod, aScoringMethod), FPortfolioMethod(aPortfolioMethod),
      FScoringMethod(aScoringMethod), FStatsMethod(aStatsMethod), FName(std::move(aName)),
      FScore1Prefix(std::move(aScore1Prefix)), FScore2Prefix(std::move(aScore2Prefix)), FRiskProfiles(&FModels),
      FHasQuestionnaire(aHasQuestionnaire) {}

void TAAQuestionnaire::GetIDsInRange(std::vector<int>& aIDs, double aScore1, double aScore2) const {
  for (const TAAPortfolio* p : FModels) {
    bool in = false;
    switch (FScoringMethod) {
      case aasmTwoSeparateValues: in = InRange(p->FLow1, aScore1, p->FHigh1) && InRange(p->FLow2, aScore2, p->FHigh2);
        break;
      case aasmLowestOfTwo: in = InRange(p->FLow1, std::min(aScore1, aScore2), p->FHigh1); break;
      default: in = InRange(p->FLow1, aScore1, p->FHigh1); break;
    }
    if (in) aIDs.push_back(p->FID);
  }
}

std::string TAAQuestionnaire::FormattedScore(double aScore1, double aScore2) const {
  const std::string first = Trim(FScore1Prefix + " " + TrimmedValue(aScore1));
  if (FModels.FScoreModel == aapsmGrid && FModels.FGridData.FUseDescripInSecondScore)
    return first + ", " + FModels.FGridData.SecondScoreDescrip(aScore2);
  if (FScoringMethod != aasmStandard) return first + "/" + Trim(FScore2Prefix + " " + TrimmedValue(aScore2));
  return first;
}

void TAAQuestionnaires::DeleteByID(int aID) {
  const int index = IndexOfID(aID);
  if (index >= 0) Delete(index);
}

}  // namespace kivu
