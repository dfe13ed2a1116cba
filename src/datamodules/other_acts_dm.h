#pragma once
// TdmOtherActs: a client's "other accounts" in the client database: savings
// accounts (SavingsInfo), lump sums (CashInfusionInfo), known incomes
// (KnownIncomeInfo) and income annuities (AnnuityActInfo). Rows map to the
// account objects and back; new rows take their keys from the generators
// before the insert and the account takes the key at once.
//
// Created with a transaction, every operation runs in it and neither commits
// nor rolls back. Created without one, each operation opens its own,
// commits at the end, and on an error rolls it back and passes the error on.
//
// Money is stored as a double of the currency and read back rounded to the
// ten-thousandth. The flags HasTransfer, CompoundGrowth and
// MovePreRetireEventToStart read true only for the exact text "T".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/model_enums.h"
#include "shared/enum_set.h"

namespace kivu {

class TDBAccess;
class TDBTransaction;
class TKnownIncomeAct;
class TKnownIncomeActs;
class TLumpSumAct;
class TLumpSumActs;
class TRetireAnnuityIncomeAct;
class TRetireAnnuityIncomeActs;
class TSavingsAct;
class TSavingsActs;

enum TRetireClientActType : int { rcatSavings, rcatKnownIncome, rcatLumpSum };
using TRetireClientActTypeSet = TEnumSet<TRetireClientActType>;

// One account of a pick list.
class TClientRetireactInfo {
public:
  TClientRetireactInfo(TRetireClientActType aActType, int aID, std::string aName)
      : FName(std::move(aName)), FActType(aActType), FID(aID) {}
  const std::string& Name() const { return FName; }
  TRetireClientActType ActType() const { return FActType; }
  int ID() const { return FID; }

private:
  std::string FName;
  TRetireClientActType FActType;
  int FID;
};

class TClientRetireActInfoList {
public:
  TClientRetireactInfo* Add(TRetireClientActType aActType, int aID, const std::string& aName);
  int Count() const { return static_cast<int>(FItems.size()); }
  const TClientRetireactInfo& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }

private:
  std::vector<std::unique_ptr<TClientRetireactInfo>> FItems;
};

class TdmOtherActs {
public:
  // aTx may be null (each operation then makes its own). aAdvanced: the
  // savings column ActActive is read and written. Without aDB the program's
  // data-access module is used.
  TdmOtherActs(TDBTransaction* aTx, bool aAdvanced, TDBAccess* aDB = nullptr);
  TdmOtherActs(const TdmOtherActs&) = delete;
  TdmOtherActs& operator=(const TdmOtherActs&) = delete;

  bool Advanced() const { return FAdvanced; }

  // Appends the current client's savings accounts, known incomes and lump
  // sums, in that order (only the kinds in aTypes; an empty set: all three).
  void GetClientActNames(TClientRetireActInfoList& aActs, TRetireClientActTypeSet aTypes);

  // ---- savings accounts: the full form ----
  // A client argument of 0 means the current client.
  void LoadFullSavingsActs(int aClientID, TSavingsActs& aAccounts);
  void AddSavingsAct(int aClientID, TSavingsActs& aAccounts, const std::string& aActName, int& aActID);
  // Inserts under a new key when the account's key has no row, else updates.
  void UpdateFullSavingsAct(TSavingsAct& aAct);
  void UpdateContribValues(TSavingsAct& aAct);
  void DeleteSavingsAct(int aActID);
  void SavingsActScenarioUpdate(TSavingsAct& aAct);

  // ---- savings accounts: the short form ----
  void LoadLiteSavingsActs(int aClientID, TClientSpouse aCS, TSavingsActs& aAccounts);
  void UpdateLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt);
  void AddLiteSavingsAct(TSavingsAct& aAct, bool aIncludeDepAndInt);
  // Makes the person's rows of the client (aClientID as given) match aActs:
  // rows without an account are deleted, new accounts inserted, the others
  // updated; one commit at the end.
  void LiteUpdateDeleteSavingsActs(int aClientID, TClientSpouse aCS, TSavingsActs& aActs);

  // ---- lump sums ----
  void LoadLumpSumActs(int aClientID, TLumpSumActs& aAccounts);
  void LoadLumpSumAct(TDBTransaction* aTx, int aActID, TLumpSumAct& aAct);
  void AddLumpSumAct(int aClientID, TLumpSumActs& aAccounts, const std::string& aActName, int& aActID);
  void UpdateLumpSumAct(TLumpSumAct& aAct);
  void DeleteLumpSumAct(int aActID);

  // ---- known incomes ----
  // Without a spouse in the household every income belongs to the client.
  void LoadKnownIncomeActs(int aClientID, TKnownIncomeActs& aAccounts, bool aHasSpouse);
  void LoadKnownIncomeAct(TDBTransaction* aTx, int aActID, TKnownIncomeAct& aAct, bool aHasSpouse);
  void AddKnownIncomeAct(int aClientID, TKnownIncomeActs& aAccounts, const std::string& aActName, int& aActID);
  void UpdateKnownIncomeAct(TKnownIncomeAct& aAct);
  void DeleteKnownIncomeAct(int aActID);

  // ---- income annuities (the settings as INI text in Data) ----
  void LoadAnnuityActs(int aClientID, TRetireAnnuityIncomeActs& aAccounts);
  void LoadAnnuityAct(TDBTransaction* aTx, int aActID, TRetireAnnuityIncomeAct& aAnnuityAct);
  void AddAnnuityAct(int aClientID, TRetireAnnuityIncomeActs& aAccounts, const std::string& aActName, int& aActID);
  void UpdateAnnuityAct(TRetireAnnuityIncomeAct& aAct);
  void DeleteAnnuityAct(int aActID);
  void AnnuityActScenarioUpdate(TRetireAnnuityIncomeAct& aAct) { UpdateAnnuityAct(aAct); }

  // The full savings column list as statements use it (without ActActive
  // unless advanced).
  std::string SavingsColumns() const;

private:
  TDBAccess& DB() const;
  // Runs aWork in the module's transaction, or in one of its own.
  template <class Work>
  void InTx(bool aReadOnly, Work&& aWork);
  static std::int64_t CurrentClientID();
  static std::int64_t ClientOrCurrent(int aClientID);
  void ReadFullSavings(TDBTransaction& aTx, TSavingsAct& aAct);
  void DeleteRow(const char* aTable, const char* aKey, int aActID);
  bool SavingsRowExists(TDBTransaction& aTx, int aActID);

  TDBAccess* FDB;
  TDBTransaction* FTx;  // the caller's, or the running operation's own
  bool FInternalTx;
  bool FAdvanced;
};

}  // namespace kivu
