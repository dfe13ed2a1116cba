#include "calculators/asset_allocation/store/asset_allocate_dm.h"

#include <algorithm>

#include "calculators/asset_allocation/store/aa_db_reader.h"
#include "db/access/db_access.h"
#include "db/access/support_db_file.h"
#include "db/access/transaction_runner.h"
#include "datamodules/user_prompts.h"
#include "shared/diag_logger.h"
#include "shared/program_constants.h"
#include "shared/shared_instance.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

constexpr std::uint32_t kLogColor = 0x00008080;

void LogWarning(const std::string& aText) {
  if (IsLoggingOn()) DebugMessage("AssetAlloc", 0x000000FF, aText);
}

}  // namespace

TQuestionnaireName* TQuestionnaireNames::Add(TAAQuestionnaireType aType, int aID, const std::string& aName,
                                             const std::string& aFileName, bool aHasQuestionnaire) {
  TQuestionnaireName* entry = AddNew();
  entry->fQType = aType;
  entry->FID = aID;
  entry->FName = aName;
  entry->FFileName = aFileName;
  entry->FHasQuestionnaire = aHasQuestionnaire;
  return entry;
}

TdmAssetAllocate::TdmAssetAllocate(TConnConfigurer aConfigurer, std::string aReleaseName)
    : FConfigurer(aConfigurer ? std::move(aConfigurer) : TConnConfigurer(&ConfigAssetAllocConn)),
      FReleaseName(aReleaseName.empty() ? std::string(kReleaseName) : std::move(aReleaseName)),
      FConn(std::make_unique<TDBAccess>()) {
  OpenConnection(true);
}

TdmAssetAllocate::~TdmAssetAllocate() {
  FQuestionnaires.clear();
  FQuestionnaireNames.Clear();
  CloseConnection();
}

bool TdmAssetAllocate::Connected() const { return FConn->Connected(); }

TDBAccess& TdmAssetAllocate::Conn() {
  if (!Connected()) throw EKIVUException("The questionnaire database " + std::string(kAssetAllocDBFileName) +
                                         " is not open.");
  return *FConn;
}

void TdmAssetAllocate::OpenConnection(bool aReopen) {
  if (Connected()) {
    if (!aReopen) return;
    FConn->Disconnect();
  }
  try {
    const TAssetAllocConnTarget target = FConfigurer();
    ConnectSupportDatabase(*FConn, target);
    if (!FConn->Connected()) throw EKIVUException(FConn->Error().empty() ? target.DatabasePath : FConn->Error());
    if (IsLoggingOn()) DebugMessage("AssetAlloc", kLogColor, target.Description);
    InitValues();
  } catch (const std::exception& e) {
    if (FConn->Connected()) FConn->Disconnect();
    UserPrompts().ShowMessage(std::string("Exception occurred trying to open AssetAllocation.FDB: ") + e.what(), "",
                              piError);
  }
}

void TdmAssetAllocate::CloseConnection() {
  if (FConn->Connected()) FConn->Disconnect();
}

void TdmAssetAllocate::InitValues() {
  RunInTransaction(*FConn, true, [&](TDBTransaction* aTx) {
    auto cursor = FConn->CreateCursor(
        aTx, "Select First 1 RELEASE_ID, DEFAULT_QUESTIONNAIRE_ID from ReleaseInfo where Release_Name = :ReleaseName");
    cursor->ParamByName("ReleaseName").SetAsString(FReleaseName);
    cursor->Open();
    if (cursor->Eof()) return;
    FReleaseID = static_cast<int>(cursor->FieldByName("RELEASE_ID").AsInteger());
    FDefaultQuestionnaire = static_cast<int>(cursor->FieldByName("DEFAULT_QUESTIONNAIRE_ID").AsInteger());
  });
}

void TdmAssetAllocate::LoadQuestionnaireList() {
  FQuestionnaireNames.Clear();
  try {
    RunInTransaction(Conn(), true, [&](TDBTransaction* aTx) {
      auto cursor = FConn->CreateCursor(
          aTx,
          "Select QI.Questionnaire_ID, QI.Questionnaire_Name, Config from QuestionnaireInfo QI\n"
          "where (QI.Visible = 'T')\n"
          "and (Questionnaire_ID in (Select Questionnaire_ID from QuestionnaireReleaseList QLD where (QLD.Release_ID = "
          ":ReleaseID)))\n"
          "Order by 2");
      cursor->ParamByName("ReleaseID").SetAsInteger(FReleaseID);
      for (cursor->Open(); !cursor->Eof() && FQuestionnaireNames.Count() < kAAMaxListItems; cursor->Next())
        FQuestionnaireNames.Add(aaqtDB, static_cast<int>(cursor->FieldByName("Questionnaire_ID").AsInteger()),
                                cursor->FieldByName("Questionnaire_Name").AsString(), "", false);
    });
  } catch (...) {
    FQuestionnaireNames.Clear();
    throw;
  }
  FQuestionnaireNames.SortByName();
  FListLoaded = true;
}

void TdmAssetAllocate::GetQuestionnaireList(TQuestionnaireNames& aNames) {
  if (!FListLoaded) LoadQuestionnaireList();
  aNames.Clear();
  for (const TQuestionnaireName* entry : FQuestionnaireNames) aNames.AddNew()->Assign(*entry);
}

bool TdmAssetAllocate::GetQuestionnaireExists(int aQuestionnaireID) {
  if (!FListLoaded) LoadQuestionnaireList();
  return FQuestionnaireNames.IDExists(aQuestionnaireID);
}

TAAQuestionnairePtr TdmAssetAllocate::GetQuestionnaire(int aQuestionnaireID) {
  for (const TAAQuestionnairePtr& cached : FQuestionnaires)
    if (cached->FID == aQuestionnaireID) return cached;
  if (!GetQuestionnaireExists(aQuestionnaireID)) return nullptr;
  return ReadQuestionnaire(aQuestionnaireID, 0);
}

TAAQuestionnairePtr TdmAssetAllocate::ReadQuestionnaire(int aID, TAssetAllocPartsLoaded aParts) {
  TAAQuestionnairePtr questionnaire;
  RunInTransaction(Conn(), true,
                   [&](TDBTransaction* aTx) { questionnaire = ReadAAQuestionnaire(*FConn, aTx, aID, aParts); });
  if (!questionnaire) return nullptr;
  ClearQuestionnaire(aID);
  FQuestionnaires.push_back(questionnaire);
  return questionnaire;
}

void TdmAssetAllocate::LoadQuestionnaires(std::vector<TAAQuestionnairePtr>& aQuestionnaires,
                                          TAssetAllocPartsLoaded aParts) {
  try {
    std::vector<int> ids;
    RunInTransaction(Conn(), true, [&](TDBTransaction* aTx) {
      auto cursor = FConn->CreateCursor(aTx, "Select Questionnaire_ID from QuestionnaireInfo");
      for (cursor->Open(); !cursor->Eof() && static_cast<int>(ids.size()) < kAAMaxListItems; cursor->Next())
        ids.push_back(static_cast<int>(cursor->FieldByName("Questionnaire_ID").AsInteger()));
    });
    for (int id : ids) {
      TAAQuestionnairePtr questionnaire = ReadQuestionnaire(id, aParts);
      if (!questionnaire) continue;
      if ((aParts & AAPart(aapRiskProfile)) && questionnaire->FRiskProfiles.FActive)
        aQuestionnaires.push_back(questionnaire);
      else
        ClearQuestionnaire(id);
    }
  } catch (const std::exception& e) {
    LogWarning(std::string("LoadQuestionnaires: ") + e.what());
    throw;
  }
}

void TdmAssetAllocate::ClearQuestionnaire(int aID) {
  std::erase_if(FQuestionnaires, [aID](const TAAQuestionnairePtr& q) { return q->FID == aID; });
}

void TdmAssetAllocate::ClearQuestionnaires() {
  FQuestionnaires.clear();
  FQuestionnaireNames.Clear();
  FListLoaded = false;
}

bool TdmAssetAllocate::GetUseFamilyFunds(int aQuestionnaireID) {
  bool found = false;
  bool use = false;
  RunInTransaction(Conn(), true, [&](TDBTransaction* aTx) {
    auto cursor = FConn->CreateCursor(
        aTx, "Select Use_Fund_Families from QuestionnaireInfo where Questionnaire_ID = " + std::to_string(aQuestionnaireID));
    cursor->Open();
    if (cursor->Eof()) return;
    found = true;
    use = AAFlagText(cursor->FieldByName("Use_Fund_Families").AsString());
  });
  if (!found) throw EKIVUException("Questionnaire not found + [" + std::to_string(aQuestionnaireID) + "]");
  return use;
}

TdmAssetAllocate& GetAssetAllocateDM() {
  try {
    return TSharedInstance<TdmAssetAllocate>::Get();
  } catch (const std::exception& e) {
    LogWarning(std::string("Exception creating asset allocation database connection: ") + e.what());
    throw;
  }
}

bool AssetAllocateDMCreated() { return TSharedInstance<TdmAssetAllocate>::Exists(); }

void FreeAssetAllocateDM() { TSharedInstance<TdmAssetAllocate>::Free(); }

}  // namespace kivu
