// The questionnaire as INI text: the sections and keys each class of the
// model reads and writes. Numbers are written in the program's fixed form
// (period decimals), so a file reads back the same on any machine; counts
// from the text are bounded so a damaged file cannot ask for millions of
// items.
#include <algorithm>

#include "calculators/asset_allocation/model/aa_model.h"
#include "shared/amount_texts.h"
#include "shared/ini_file.h"
#include "shared/rtl/comma_text.h"
#include "shared/rtl/format.h"
#include "shared/text_encoding.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {

namespace {

constexpr const char* kMain = "Main";
constexpr const char* kPortfolio = "Portfolio";

int ReadCount(const TMemIniFile& aIF, const std::string& aSection, int aDefault = 0) {
  return std::clamp(aIF.ReadInteger(aSection, "Count", aDefault), 0, kAAMaxListItems);
}

// An enumeration ordinal: the default outside [0, aMax].
template <class E>
E ReadOrdinal(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey, E aDefault, int aMax) {
  const int value = aIF.ReadInteger(aSection, aKey, static_cast<int>(aDefault));
  return static_cast<E>(value < 0 || value > aMax ? 0 : value);
}

std::string JoinLines(const TAAStrings& aLines) {
  std::string text;
  for (size_t i = 0; i < aLines.size(); ++i) text += (i ? "\r\n" : "") + aLines[i];
  return text;
}

std::string ReadEncoded(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey) {
  return URLDecodeStr(aIF.ReadString(aSection, aKey, ""));
}

void WriteEncoded(TMemIniFile& aIF, const std::string& aSection, const std::string& aKey, const std::string& aText) {
  aIF.WriteString(aSection, aKey, URLEncodeStr(aText));
}

TAAStrings ReadLines(const TMemIniFile& aIF, const std::string& aSection, const std::string& aKey) {
  return SplitLines(ReadEncoded(aIF, aSection, aKey));
}

void WriteLines(TMemIniFile& aIF, const std::string& aSection, const std::string& aKey, const TAAStrings& aLines) {
  WriteEncoded(aIF, aSection, aKey, JoinLines(aLines));
}

// Only PNG and JPEG pictures are kept; any other class gives no picture.
bool KnownPictureClass(const std::string& aClassName) {
  return SameText(aClassName, "TJPEGImage") || SameText(aClassName, "TPngImage");
}

void ReadPicture(const TMemIniFile& aIF, const std::string& aSection, TAAPicture& aPicture) {
  const std::string className = aIF.ReadString(aSection, "ImageClass", "");
  LoadAAPicture(KnownPictureClass(className) ? aIF.ReadBinary(aSection, "Image") : std::string(), className, aPicture);
}

void WritePicture(TMemIniFile& aIF, const std::string& aSection, const TAAPicture& aPicture) {
  aIF.WriteString(aSection, "ImageClass", aPicture.FClassName);
  aIF.WriteBinary(aSection, "Image", aPicture.FBytes);
}

}  // namespace

// ---- funds and families ----

void TAAFund::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  FID = aIF.ReadInteger(aSection, "ID", 0);
  FName = aIF.ReadString(aSection, "Name", "");
  FWeight = aIF.ReadFloat(aSection, "Weight", 0);
  FStdDev = aIF.ReadFloat(aSection, "StdDev", 0);
  FMean = aIF.ReadFloat(aSection, "Mean", 0);
  FNotes = ReadLines(aIF, aSection, "Notes");
  FSortOrder = aIF.ReadInteger(aSection, "SortOrder", 0);
}

void TAAFund::SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const {
  aIF.WriteInteger(aSection, "ID", FID);
  aIF.WriteString(aSection, "Name", FName);
  aIF.WriteFloat(aSection, "Weight", FWeight);
  aIF.WriteFloat(aSection, "StdDev", FStdDev);
  aIF.WriteFloat(aSection, "Mean", FMean);
  WriteLines(aIF, aSection, "Notes", FNotes);
  aIF.WriteInteger(aSection, "SortOrder", FSortOrder);
}

void TAAFunds::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aPrefix) {
  Clear();
  const int count = ReadCount(aIF, aPrefix);
  for (int k = 0; k < count; ++k) AddNew()->LoadFromINIFile(aIF, aPrefix + std::to_string(k));
  SortList();
}

void TAAFunds::SaveToINIFile(TMemIniFile& aIF, const std::string& aPrefix) const {
  aIF.WriteInteger(aPrefix, "Count", Count());
  for (int k = 0; k < Count(); ++k) Items(k)->SaveToINIFile(aIF, aPrefix + std::to_string(k));
}

void TAAFamilyFund::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  FID = aIF.ReadInteger(aSection, "ID", 0);
  FName = aIF.ReadString(aSection, "Name", "");
  FStdDev = aIF.ReadFloat(aSection, "StdDev", 0);
  FMean = aIF.ReadFloat(aSection, "Mean", 0);
  FSortOrder = aIF.ReadInteger(aSection, "Order", 0);
  FNOtes = ReadLines(aIF, aSection, "Notes");
  if (aIF.ReadBool(aSection, "Default", false)) FFamilyFundType = aafftDefault;
  else if (aIF.ReadBool(aSection, "General", false)) FFamilyFundType = aafftRecommended;
  else FFamilyFundType = aafftNone;
  FSortOrder = aIF.ReadInteger(aSection, "SortOrder", FSortOrder);
  FFunds.LoadFromINIFile(aIF, aSection + "_Fund");
}

void TAAFamilyFund::SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const {
  aIF.WriteInteger(aSection, "ID", FID);
  aIF.WriteString(aSection, "Name", FName);
  aIF.WriteFloat(aSection, "StdDev", FStdDev);
  aIF.WriteFloat(aSection, "Mean", FMean);
  aIF.WriteInteger(aSection, "Order", FSortOrder);
  WriteLines(aIF, aSection, "Notes", FNOtes);
  aIF.WriteBool(aSection, "Default", FFamilyFundType == aafftDefault);
  aIF.WriteBool(aSection, "General", FFamilyFundType == aafftRecommended);
  aIF.WriteInteger(aSection, "SortOrder", FSortOrder);
  FFunds.SaveToINIFile(aIF, aSection + "_Fund");
}

void TAAFamilyFunds::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aPrefix) {
  Clear();
  const int count = ReadCount(aIF, aPrefix);
  for (int k = 0; k < count; ++k) AddNew()->LoadFromINIFile(aIF, aPrefix + std::to_string(k));
  SortList();
}

void TAAFamilyFunds::SaveToINIFile(TMemIniFile& aIF, const std::string& aPrefix) const {
  aIF.WriteInteger(aPrefix, "Count", Count());
  for (int k = 0; k < Count(); ++k) Items(k)->SaveToINIFile(aIF, aPrefix + std::to_string(k));
}

// ---- portfolios and the grid ----

void TAAPortfolio::LoadFromINIFile(const TMemIniFile& aIF, const std::string& aSection) {
  FName = aIF.ReadString(aSection, "Name", "");
  FDescription = aIF.ReadString(aSection, "Description", "");
  FID = aIF.ReadInteger(aSection, "ID", 0);
  const int scoring = aIF.ReadInteger(aSection, "ScoringMethod", 0);
  FScoringMethod = static_cast<TAAScoringMethod>(scoring >= -3 && scoring <= -1 ? 0 : scoring);
  const int method = aIF.ReadInteger(aSection, "PortfolioMethod", 0);
  FPortfolioMethod = static_cast<TAAPortfolioType>(method >= -2 && method <= -1 ? 0 : method);
  FLow1 = aIF.ReadFloat(aSection, "Low1", 0);
  FHigh1 = aIF.ReadFloat(aSection, "High1", 0);
  FLow2 = aIF.ReadFloat(aSection, "Low2", 0);
  FHigh2 = aIF.ReadFloat(aSection, "High2", 0);
  FMean = aIF.ReadFloat(aSection, "Mean", 0);
  FStdDev = aIF.ReadFloat(aSection, "StdDev", 0);
  SetROR(aIF.ReadFloat(aSection, "ROR", 0));
  FSortOrder = aIF.ReadInteger(aSection, "SortOrder", 0);
  FNotes = ReadLines(aIF, aSection, "Notes");
  if (FPortfolioMethod == aapmtFamilyFunds) FFamilies.LoadFromINIFile(aIF, aSection + "_Family");
  else FFunds.LoadFromINIFile(aIF, aSection + "_Fund");
}

void TAAPortfolio::SaveToINIFile(TMemIniFile& aIF, const std::string& aSection) const {
  aIF.WriteString(aSection, "Name", FName);
  aIF.WriteString(aSection, "Description", FDescription);
  aIF.WriteInteger(aSection, "ID", FID);
  aIF.WriteInteger(aSection, "ScoringMethod", FScoringMethod);
  aIF.WriteInteger(aSection, "PortfolioMethod", FPortfolioMethod);
  aIF.WriteFloat(aSection, "Low1", FLow1);
  aIF.WriteFloat(aSection, "High1", FHigh1);
  aIF.WriteFloat(aSection, "Low2", FLow2);
  aIF.WriteFloat(aSection, "High2", FHigh2);
  aIF.WriteFloat(aSection, "Mean", FMean);
  aIF.WriteFloat(aSection, "StdDev", FStdDev);
  aIF.WriteFloat(aSection, "ROR", FROR);
  aIF.WriteInteger(aSection, "SortOrder", FSortOrder);
  WriteLines(aIF, aSection, "Notes", FNotes);
  if (FPortfolioMethod == aapmtFamilyFunds) FFamilies.SaveToINIFile(aIF, aSection + "_Family");
  else FFunds.SaveToINIFile(aIF, aSection + "_Fund");
}

std::string TSecondScoreItems::CommaText() const {
  std::vector<std::string> items;
  for (const TSecondScoreItem* item : *this) items.push_back(TrimmedValue(item->FValue));
  return JoinCommaText(items);
}

void TSecondScoreItems::SetCommaText(const std::string& aText) {
  for (const std::string& item : SplitCommaText(aText)) {
    if (Count() >= kAAMaxListItems) break;
    Add(StrToFloat(item));
  }
}

void TPortfolioGridData::LoadFromINIFile(const TMemIniFile& aIF) {
  FScore1List.clear();
  for (const std::string& item : SplitCommaText(ReadEncoded(aIF, kPortfolio, "PrimaryScores"))) {
    if (static_cast<int>(FScore1List.size()) >= kAAMaxListItems) break;
    FScore1List.push_back(StrToFloat(item));
  }
  FScore2List.SetCommaText(ReadEncoded(aIF, kPortfolio, "SecondaryScores"));
  FUseDescripInSecondScore = aIF.ReadBool(kPortfolio, "UseSecondScoreDescrip", false);
  if (FUseDescripInSecondScore)
    for (TSecondScoreItem* item : FScore2List)
      item->FDescrip = ReadEncoded(aIF, kPortfolio, "SecondDescript_" + TrimmedValue(item->FValue));
  UpdateScoreGrid();
  for (size_t row = 0; row < FScore1List.size(); ++row) {
    const std::vector<std::string> cells =
        SplitCommaText(ReadEncoded(aIF, kPortfolio, "PrimaryRecord" + TrimmedValue(FScore1List[row])));
    std::vector<int>& gridRow = FScoreGrid[row];
    for (size_t n = 0; n < cells.size() && n < gridRow.size(); ++n) gridRow[n] = StrToIntDef(Trim(cells[n]), -1);
  }
}

void TPortfolioGridData::SaveToINIFile(TMemIniFile& aIF) const {
  std::vector<std::string> primary;
  for (double bound : FScore1List) primary.push_back(TrimmedValue(bound));
  WriteEncoded(aIF, kPortfolio, "PrimaryScores", JoinCommaText(primary));
  WriteEncoded(aIF, kPortfolio, "SecondaryScores", FScore2List.CommaText());
  aIF.WriteBool(kPortfolio, "UseSecondScoreDescrip", FUseDescripInSecondScore);
  if (FUseDescripInSecondScore)
    for (const TSecondScoreItem* item : FScore2List)
      WriteEncoded(aIF, kPortfolio, "SecondDescript_" + TrimmedValue(item->FValue), item->FDescrip);
  if (FScore1List.empty() || FScore2List.IsEmpty()) return;
  for (size_t row = 0; row < FScore1List.size(); ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < FScore2List.Count(); ++column) {
      const int id = row < FScoreGrid.size() && static_cast<size_t>(column) < FScoreGrid[row].size()
                         ? FScoreGrid[row][static_cast<size_t>(column)]
                         : -1;
      cells.push_back(id >= 1 ? std::to_string(id) : std::string());
    }
    WriteEncoded(aIF, kPortfolio, "PrimaryRecord" + TrimmedValue(FScore1List[row]), JoinCommaText(cells));
  }
}

void TAAPortfolios::LoadBasicData(const TMemIniFile& aIF) {
  FUseDescrpAsPortName = aIF.ReadBool(kPortfolio, "UseDescripAsPlanName", false);
  FUseCustomSortOrder = aIF.ReadBool(kPortfolio, "UseCustomSortOrder", false);
}

void TAAPortfolios::LoadFromINIFile(const TMemIniFile& aIF) {
  LoadBasicData(aIF);
  FScoringMethod = ReadOrdinal(aIF, kPortfolio, "ScoringMethod", aasmStandard, 2);
  FModelType = ReadOrdinal(aIF, kPortfolio, "ModelType", FModelType, 1);
  FStatsMethod = ReadOrdinal(aIF, kPortfolio, "StatsMethod", FStatsMethod, 3);
  FScoreModel = ReadOrdinal(aIF, kPortfolio, "ScoreModel", FScoreModel, 1);
  const int count = std::min(ReadCount(aIF, kPortfolio, Count()), kAAMaxListItems - Count());
  for (int i = 0; i < count; ++i) AddNew()->LoadFromINIFile(aIF, "PortfolioModel" + std::to_string(i));
  SortList();
  FGridData.LoadFromINIFile(aIF);
}

void TAAPortfolios::SaveToINIFile(TMemIniFile& aIF) const {
  aIF.WriteBool(kPortfolio, "UseDescripAsPlanName", FUseDescrpAsPortName);
  aIF.WriteBool(kPortfolio, "UseCustomSortOrder", FUseCustomSortOrder);
  aIF.WriteInteger(kPortfolio, "ScoringMethod", FScoringMethod);
  aIF.WriteInteger(kPortfolio, "ModelType", FModelType);
  aIF.WriteInteger(kPortfolio, "StatsMethod", FStatsMethod);
  aIF.WriteInteger(kPortfolio, "ScoreModel", FScoreModel);
  aIF.WriteInteger(kPortfolio, "Count", Count());
  for (int i = 0; i < Count(); ++i) Items(i)->SaveToINIFile(aIF, "PortfolioModel" + std::to_string(i));
  FGridData.SaveToINIFile(aIF);
}

// ---- questions and report data ----

void TAAQuestions::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  const int count = ReadCount(aIF, "Questions");
  for (int i = 0; i < count; ++i) {
    const std::string section = "Question" + std::to_string(i);
    TAAQuestion* q = AddNew();
    q->FText = ReadEncoded(aIF, section, "Text");
    q->FNumber = aIF.ReadString(section, "Number", "");
    q->FID = aIF.ReadInteger(section, "ID", 0);
    q->FHasImage = aIF.ReadBool(section, "HasImage", false);
    if (q->FHasImage && KnownPictureClass(aIF.ReadString(section, "ImageClass", ""))) {
      q->FPrintHeight = aIF.ReadFloat(section, "PrintHeight", 0);
      ReadPicture(aIF, section, q->FPicture);
    }
    q->FImageMaxHeight = aIF.ReadInteger(section, "MaxHeight", q->FImageMaxHeight);
    q->FHeaderText = ReadEncoded(aIF, section, "HeaderText");
    q->FHeader = ReadEncoded(aIF, section, "Header");
    q->FSortOrder = aIF.ReadInteger(section, "SortOrder", 0);
    const int answers = ReadCount(aIF, section);
    for (int k = 0; k < answers; ++k) {
      const std::string answerSection = section + "_" + std::to_string(k);
      TAAAnswer* a = q->FAnswers.AddNew();
      a->FID = aIF.ReadInteger(answerSection, "ID", a->FID);
      a->FText = ReadEncoded(aIF, answerSection, "Text");
      a->FValue1 = aIF.ReadFloat(answerSection, "Value1", a->FValue1);
      a->FValue2 = aIF.ReadFloat(answerSection, "Value2", a->FValue2);
      a->FSortOrder = aIF.ReadInteger(answerSection, "SortOrder", 0);
    }
    q->FAnswers.SortList();
  }
  SortList();
}

void TAAQuestions::SaveToINIFile(TMemIniFile& aIF) const {
  aIF.WriteInteger("Questions", "Count", Count());
  for (int i = 0; i < Count(); ++i) {
    const TAAQuestion* q = Items(i);
    const std::string section = "Question" + std::to_string(i);
    WriteEncoded(aIF, section, "Text", q->FText);
    aIF.WriteString(section, "Number", q->FNumber);
    aIF.WriteInteger(section, "ID", q->FID);
    aIF.WriteBool(section, "HasImage", q->FHasImage);
    if (q->FHasImage && q->FPicture.HasGraphic()) {
      aIF.WriteFloat(section, "PrintHeight", q->FPrintHeight);
      WritePicture(aIF, section, q->FPicture);
    }
    aIF.WriteInteger(section, "MaxHeight", q->FImageMaxHeight);
    WriteEncoded(aIF, section, "HeaderText", q->FHeaderText);
    WriteEncoded(aIF, section, "Header", q->FHeader);
    aIF.WriteInteger(section, "SortOrder", q->FSortOrder);
    aIF.WriteInteger(section, "Count", q->FAnswers.Count());
    for (int k = 0; k < q->FAnswers.Count(); ++k) {
      const TAAAnswer* a = q->FAnswers[k];
      const std::string answerSection = section + "_" + std::to_string(k);
      aIF.WriteInteger(answerSection, "ID", a->FID);
      WriteEncoded(aIF, answerSection, "Text", a->FText);
      aIF.WriteFloat(answerSection, "Value1", a->FValue1);
      aIF.WriteFloat(answerSection, "Value2", a->FValue2);
      aIF.WriteInteger(answerSection, "SortOrder", a->FSortOrder);
    }
  }
}

void TAAFootnotes::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  const int count = ReadCount(aIF, "Footers");
  for (int i = 0; i < count; ++i) {
    const std::string section = "Footer" + std::to_string(i);
    TAAFootnote* note = AddNew();
    note->FNumber = ReadEncoded(aIF, section, "Number");
    note->FText = ReadEncoded(aIF, section, "Text");
    note->FSortOrder = aIF.ReadInteger(section, "SortOrder", 0);
  }
  SortList();
}

void TAAFootnotes::SaveToINIFile(TMemIniFile& aIF) const {
  aIF.WriteInteger("Footers", "Count", Count());
  for (int i = 0; i < Count(); ++i) {
    const std::string section = "Footer" + std::to_string(i);
    WriteEncoded(aIF, section, "Number", Items(i)->FNumber);
    WriteEncoded(aIF, section, "Text", Items(i)->FText);
    aIF.WriteInteger(section, "SortOrder", Items(i)->FSortOrder);
  }
}

void TAAReportData::LoadFromINIFile(const TMemIniFile& aIF) {
  FHeader = ReadLines(aIF, "ReportData", "Header");
  FBeforeFooter = ReadLines(aIF, "ReportData", "BeforeFooter");
  FAfterFooter = ReadLines(aIF, "ReportData", "AfterFooter");
  FPortfolioHeader = ReadLines(aIF, "ReportData", "PortfolioHeader");
  FPortfolioFooter = ReadLines(aIF, "ReportData", "PortfolioFooter");
  for (const auto& [section, picture] : {std::pair{"ReportHeader", &FHeaderPic}, std::pair{"ReportFooter", &FFooterPic}}) {
    picture->Clear();
    if (aIF.ValueExists(section, "ImageClass") && aIF.ValueExists(section, "Image")) ReadPicture(aIF, section, *picture);
  }
  FFooters.LoadFromINIFile(aIF);
}

void TAAReportData::SaveToINIFile(TMemIniFile& aIF) const {
  WriteLines(aIF, "ReportData", "Header", FHeader);
  WriteLines(aIF, "ReportData", "BeforeFooter", FBeforeFooter);
  WriteLines(aIF, "ReportData", "AfterFooter", FAfterFooter);
  WriteLines(aIF, "ReportData", "PortfolioHeader", FPortfolioHeader);
  WriteLines(aIF, "ReportData", "PortfolioFooter", FPortfolioFooter);
  if (FHeaderPic.HasGraphic()) WritePicture(aIF, "ReportHeader", FHeaderPic);
  if (FFooterPic.HasGraphic()) WritePicture(aIF, "ReportFooter", FFooterPic);
  FFooters.SaveToINIFile(aIF);
}

// ---- risk profiles ----

void TAARiskProfile::LoadFromINIFile(const TMemIniFile& aIF, const std::vector<int>& aYearsOut, int aIndex) {
  const std::string section = "RiskProfileGrid" + std::to_string(aIndex);
  FProfiles.Clear();
  for (size_t j = 0; j < aYearsOut.size(); ++j) {
    const std::string item = Trim(aIF.ReadString(section, "Item" + std::to_string(j), "Null"));
    if (SameText(item, "Null")) continue;
    TAAPortfolio* portfolio = FPortfolios ? FPortfolios->GetByID(StrToIntDef(item, -1)) : nullptr;
    if (portfolio) FProfiles.Add(aYearsOut[j], portfolio);
  }
}

void TAARiskProfile::SaveToINIFile(TMemIniFile& aIF, const std::vector<int>& aYearsOut, int aIndex) const {
  const std::string section = "RiskProfileGrid" + std::to_string(aIndex);
  // Each entry goes under the position of its own years-out value, so a
  // profile with gaps reads back with every portfolio where it was.
  size_t next = 0;
  for (const TAARiskPorfolioYearsOutPortfolio* entry : FProfiles) {
    size_t j = next;
    while (j < aYearsOut.size() && aYearsOut[j] != entry->FYearsOut) ++j;
    if (j >= aYearsOut.size()) continue;
    aIF.WriteString(section, "Item" + std::to_string(j),
                    entry->FPortfolio ? std::to_string(entry->FPortfolio->FID) : std::string("Null"));
    next = j + 1;
  }
}

void TAARiskProfiles::LoadFromINIFile(const TMemIniFile& aIF) {
  Clear();
  FYearsOut.clear();
  FActive = aIF.ReadBool(kPortfolio, "HasRiskProfile", FActive);
  if (!FActive) return;
  for (const std::string& item : SplitCommaText(aIF.ReadString("RiskProfile", "YearsFromRetire", ""))) {
    if (static_cast<int>(FYearsOut.size()) >= kAAMaxListItems) break;
    int years = 0;
    if (TryStrToInt(Trim(item), years)) FYearsOut.push_back(years);
  }
  const int count = ReadCount(aIF, "RiskProfile");
  bool defaultSeen = false;
  for (int i = 0; i < count; ++i) {
    const std::string section = "RiskProfile" + std::to_string(i);
    const bool isDefault = aIF.ReadBool(section, "Default", false) && !defaultSeen;
    defaultSeen = defaultSeen || isDefault;
    TAARiskProfile* profile = Add(aIF.ReadInteger(section, "ID", 0), aIF.ReadString(section, "Name", ""),
                                  aIF.ReadInteger(section, "SortOrder", i), isDefault);
    profile->LoadFromINIFile(aIF, FYearsOut, i);
  }
  SortList();
  if (!defaultSeen && !IsEmpty()) Items(0)->FDefault = true;
}

void TAARiskProfiles::SaveToINIFile(TMemIniFile& aIF) {
  aIF.WriteBool(kPortfolio, "HasRiskProfile", FActive);
  if (!FActive) return;
  std::vector<std::string> years;
  for (int y : FYearsOut) years.push_back(std::to_string(y));
  aIF.WriteString("RiskProfile", "YearsFromRetire", JoinCommaText(years));
  SortList();
  aIF.WriteInteger("RiskProfile", "Count", Count());
  for (int i = 0; i < Count(); ++i) {
    const TAARiskProfile* profile = Items(i);
    const std::string section = "RiskProfile" + std::to_string(i);
    aIF.WriteInteger(section, "ID", profile->FID);
    aIF.WriteString(section, "Name", profile->FName);
    aIF.WriteInteger(section, "SortOrder", profile->FSortOrder);
    // Kept so a file keeps which profile is the default.
    if (profile->FDefault) aIF.WriteBool(section, "Default", true);
    profile->SaveToINIFile(aIF, FYearsOut, i);
  }
}

// ---- the questionnaire ----

void TAAQuestionnaire::LoadMainFromINIFile(const TMemIniFile& aIF) {
  FID = aIF.ReadInteger(kMain, "ID", FID);
  FName = aIF.ReadString(kMain, "Name", FName);
  FScore1Prefix = aIF.ReadString(kMain, "Score1Prefix", FScore1Prefix);
  FScore2Prefix = aIF.ReadString(kMain, "Score2Prefix", FScore2Prefix);
  FPortfolioMethod = ReadOrdinal(aIF, kMain, "PortfolioMethod", aapmtNormal, 1);
  FStatsMethod = ReadOrdinal(aIF, kMain, "StatsMethod", aasmNone, 3);
  FScoringMethod = ReadOrdinal(aIF, kMain, "ScoringMethod", aasmStandard, 2);
  FHasQuestionnaire = aIF.ReadBool(kMain, "HasQuestionnaire", true);
}

void TAAQuestionnaire::LoadFromINIFile(const TMemIniFile& aIF) {
  LoadMainFromINIFile(aIF);
  FModels.LoadFromINIFile(aIF);
  FQuestions.LoadFromINIFile(aIF);
  FReportData.LoadFromINIFile(aIF);
  FRiskProfiles.LoadFromINIFile(aIF);
}

void TAAQuestionnaire::SaveToINIFile(TMemIniFile& aIF) {
  aIF.WriteInteger(kMain, "ID", FID);
  aIF.WriteString(kMain, "Name", FName);
  aIF.WriteString(kMain, "Score1Prefix", FScore1Prefix);
  aIF.WriteString(kMain, "Score2Prefix", FScore2Prefix);
  aIF.WriteInteger(kMain, "PortfolioMethod", FPortfolioMethod);
  aIF.WriteInteger(kMain, "StatsMethod", FStatsMethod);
  aIF.WriteInteger(kMain, "ScoringMethod", FScoringMethod);
  aIF.WriteBool(kMain, "HasQuestionnaire", FHasQuestionnaire);
  FModels.SaveToINIFile(aIF);
  FQuestions.SaveToINIFile(aIF);
  FReportData.SaveToINIFile(aIF);
  FRiskProfiles.SaveToINIFile(aIF);
}

void TAAQuestionnaire::LoadFromFile(const std::string& aFileName) {
  const TMemIniFile ini(aFileName);
  LoadFromINIFile(ini);
}

void TAAQuestionnaire::SaveToFile(const std::string& aFileName) {
  TMemIniFile ini;
  ini.SetFileName(aFileName);
  SaveToINIFile(ini);
  ini.UpdateFile();
}

void TAAQuestionnaires::GetIDAndNameFromINIFile(const std::string& aFileName, int& aID,
                                                std::string& aQuestionnaireName) {
  const TMemIniFile ini(aFileName);
  aID = ini.ReadInteger(kMain, "ID", 0);
  aQuestionnaireName = ini.ReadString(kMain, "Name", "");
}

}  // namespace kivu
