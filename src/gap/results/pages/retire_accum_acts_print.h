#pragma once
// The printed account accumulation tables: one table per account, with
// band headers over the column groups, column headers, one record per
// pre-retirement row and one record per cell, served to the report through
// five linked pipelines (accounts to their bands, headers and rows on
// "Act_ID"; rows to their cells on "ActRec_ID"). Every value is answered on
// request from the accounts in Acts and the gap settings.
#include <memory>
#include <string>
#include <vector>

#include "gap_core/results/retire_accum_columns.h"
#include "model/accounts/retire_accounts.h"
#include "reports/pipeline/pipeline.h"

namespace kivu {

class TPensionConfig;

class TActAccumBandHeader {
public:
  TActAccumBandHeader(TRetireAccount* aAct, std::string aCaption, bool aLeftLine, bool aRightLine)
      : Caption(std::move(aCaption)), Act(aAct), LeftLine(aLeftLine), RightLine(aRightLine) {}
  std::string Caption;
  TRetireAccount* Act;
  bool LeftLine;
  bool RightLine;
};

class TActAccumBandHeaders {
public:
  TActAccumBandHeader& Add(TRetireAccount* aAct, const std::string& aCaption, bool aLeftLine, bool aRightLine);
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TActAccumBandHeader& Items(int aIndex) const { return *FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<std::unique_ptr<TActAccumBandHeader>> FItems;
};

// One column list per account: the captions with the heavy-left-line flags.
class TActColumnHeadersList {
public:
  std::vector<TAccumColumn>& Add() { return FItems.emplace_back(); }
  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const std::vector<TAccumColumn>& Items(int aIndex) const { return FItems.at(static_cast<std::size_t>(aIndex)); }

private:
  std::vector<std::vector<TAccumColumn>> FItems;
};

class TdmRetireAccumActs {
public:
  TdmRetireAccumActs();
  TdmRetireAccumActs(const TdmRetireAccumActs&) = delete;
  TdmRetireAccumActs& operator=(const TdmRetireAccumActs&) = delete;

  static report::PipelineDecls Declarations();
  std::vector<report::Pipeline*> Pipelines();

  // Referred to, never owned: the page fills it before printing.
  TRetireAccounts& Acts() { return FActs; }
  // The gap settings ("PENSION_CONFIG" unless one is set); without any the
  // detail balances are off and the rows yearly.
  TPensionConfig* PensionConfig() const { return FPensionCfg; }
  void SetPensionConfig(TPensionConfig* aValue) { FPensionCfg = aValue; }

  // Rebuilds the bands and column lists and sets the record counts.
  void PreparePrint();

  const TActAccumBandHeaders& BandHeaders() const { return FBandHeaders; }
  const TActColumnHeadersList& ColumnHeaders() const { return FCLmHeaders; }

  report::JitPipeline plAccumActs{"plAccumActs"};
  report::JitPipeline plAccumActBandHeaders{"plAccumActBandHeaders"};
  report::JitPipeline plAccumActClmHeader{"plAccumActClmHeader"};
  report::JitPipeline plAccumActRecords{"plAccumActRecords"};
  report::JitPipeline plAccumActRecClms{"plAccumActRecClms"};

private:
  bool ShowDetailAccum() const;
  TAccumPreRetireValueType ValueType() const;
  int RowCount(const TRetireAccount& aAct) const;
  TAccumColumnCounts Counts(const TRetireAccount& aAct) const;
  Variant ActField(int aIndex, const std::string& aField) const;
  Variant BandField(int aIndex, const std::string& aField) const;
  Variant HeaderField(int aIndex, const std::string& aField) const;
  Variant RecordField(int aIndex, const std::string& aField) const;
  Variant CellField(int aIndex, const std::string& aField) const;

  TRetireAccounts FActs;
  TPensionConfig* FPensionCfg = nullptr;
  TActAccumBandHeaders FBandHeaders;
  TActColumnHeadersList FCLmHeaders;
};

}  // namespace kivu
