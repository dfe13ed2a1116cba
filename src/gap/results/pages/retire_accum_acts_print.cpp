#include "gap/results/pages/retire_accum_acts_print.h"

#include "gap_core/settings/pension_config.h"
#include "model/accounts/pre_retire_values.h"
#include "settings/config.h"
#include "shared/text_utils.h"

namespace kivu {

namespace {

using report::FieldType;

Variant Empty() { return Variant(std::string()); }

constexpr const char* kInaccessible = "Inaccessible";

}  // namespace

TActAccumBandHeader& TActAccumBandHeaders::Add(TRetireAccount* aAct, const std::string& aCaption, bool aLeftLine,
                                               bool aRightLine) {
  FItems.push_back(std::make_unique<TActAccumBandHeader>(aAct, aCaption, aLeftLine, aRightLine));
  return *FItems.back();
}

TdmRetireAccumActs::TdmRetireAccumActs() {
  if (TConfig* config = GetConfig()) FPensionCfg = config->Get<TPensionConfig>("PENSION_CONFIG");
  const std::vector<report::JitPipeline*> pipes = {&plAccumActs, &plAccumActBandHeaders, &plAccumActClmHeader,
                                                   &plAccumActRecords, &plAccumActRecClms};
  const report::PipelineDecls decls = Declarations();
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    for (const report::FieldDef& f : decls[i].Fields) pipes[i]->AddField(f);
    pipes[i]->SetRecordCount(report::kUnboundedRecordCount);
  }
  const auto bind = [this](report::JitPipeline& aPipe, Variant (TdmRetireAccumActs::*aMember)(int, const std::string&) const) {
    aPipe.OnGetFieldValue = [this, aMember](report::JitPipeline& aSelf, std::string_view aField) {
      return (this->*aMember)(aSelf.RecordIndex(), std::string(aField));
    };
  };
  bind(plAccumActs, &TdmRetireAccumActs::ActField);
  bind(plAccumActBandHeaders, &TdmRetireAccumActs::BandField);
  bind(plAccumActClmHeader, &TdmRetireAccumActs::HeaderField);
  bind(plAccumActRecords, &TdmRetireAccumActs::RecordField);
  bind(plAccumActRecClms, &TdmRetireAccumActs::CellField);
  plAccumActBandHeaders.SetMaster(&plAccumActs, "Act_ID");
  plAccumActClmHeader.SetMaster(&plAccumActs, "Act_ID");
  plAccumActRecords.SetMaster(&plAccumActs, "Act_ID");
  plAccumActRecClms.SetMaster(&plAccumActRecords, "ActRec_ID");
}

report::PipelineDecls TdmRetireAccumActs::Declarations() {
  static const report::PipelineDecls decls = {
      {"plAccumActs",
       {{"Act_ID", FieldType::Integer, 10},
        {"ActName", FieldType::String, 10},
        {"DepClmCount", FieldType::Integer, 10},
        {"BalanceClmCount", FieldType::Integer, 10},
        {"ColumnCount", FieldType::Integer, 10},
        {"RMDClmCount", FieldType::Integer, 10},
        {"Footnote", FieldType::Memo}}},
      {"plAccumActBandHeaders",
       {{"Band_ID", FieldType::Integer, 10},
        {"Act_ID", FieldType::Integer, 10},
        {"Caption", FieldType::String, 10},
        {"ColumnCount", FieldType::Integer, 10},
        {"LeftLine", FieldType::Boolean, 10},
        {"RightLine", FieldType::Boolean, 10}}},
      {"plAccumActClmHeader",
       {{"Header_ID", FieldType::Integer, 10},
        {"Act_ID", FieldType::Integer, 10},
        {"Caption", FieldType::String, 10},
        {"HeavyLeftLine", FieldType::Boolean, 10},
        {"RightLine", FieldType::Boolean, 10}}},
      {"plAccumActRecords", {{"ActRec_ID", FieldType::Integer, 10}, {"Act_ID", FieldType::Integer, 10}}},
      {"plAccumActRecClms",
       {{"ActClm_ID", FieldType::Integer, 10},
        {"ActRec_ID", FieldType::Integer, 10},
        {"Value", FieldType::String, 10},
        {"LineRight", FieldType::Boolean, 10},
        {"HeavyLeftLine", FieldType::Boolean, 10},
        {"IsLastLine", FieldType::Boolean, 10},
        {"RecID", FieldType::Integer, 10}}},
  };
  return decls;
}

std::vector<report::Pipeline*> TdmRetireAccumActs::Pipelines() {
  return {&plAccumActs, &plAccumActBandHeaders, &plAccumActClmHeader, &plAccumActRecords, &plAccumActRecClms};
}

bool TdmRetireAccumActs::ShowDetailAccum() const { return FPensionCfg && FPensionCfg->ShowDetailAccum(); }

TAccumPreRetireValueType TdmRetireAccumActs::ValueType() const {
  return FPensionCfg ? FPensionCfg->AccumPreRetireValueType() : aprvtAnnualized;
}

int TdmRetireAccumActs::RowCount(const TRetireAccount& aAct) const {
  return AccumRows(aAct.PreRetireValues(), ValueType()).Count();
}

TAccumColumnCounts TdmRetireAccumActs::Counts(const TRetireAccount& aAct) const {
  return AccumColumnCounts(aAct.PreRetireValues(), ShowDetailAccum());
}

void TdmRetireAccumActs::PreparePrint() {
  FBandHeaders.Clear();
  for (TRetireAccount* act : FActs)
    for (const TAccumBand& band : AccumBands(act->PreRetireValues(), ShowDetailAccum(), ValueType()))
      FBandHeaders.Add(act, band.Caption, band.LeftLine, band.RightLine);
  int headers = 0, records = 0, cells = 0;
  for (TRetireAccount* act : FActs) {
    const int columns = Counts(*act).Columns;
    const int rows = RowCount(*act);
    headers += columns;
    records += rows;
    cells += rows * columns;
  }
  plAccumActs.SetRecordCount(FActs.Count());
  plAccumActBandHeaders.SetRecordCount(FBandHeaders.Count());
  plAccumActClmHeader.SetRecordCount(headers);
  plAccumActRecords.SetRecordCount(records);
  plAccumActRecClms.SetRecordCount(cells);
  for (report::Pipeline* pipe : Pipelines()) pipe->First();
  FCLmHeaders.Clear();
  for (TRetireAccount* act : FActs) FCLmHeaders.Add() = AccumColumns(act->PreRetireValues(), ShowDetailAccum());
}

Variant TdmRetireAccumActs::ActField(int aIndex, const std::string& aField) const {
  if (aIndex < 0 || aIndex >= FActs.Count()) return Empty();
  const TRetireAccount& act = *FActs.Items(aIndex);
  const TAccumColumnCounts c = Counts(act);
  if (SameText(aField, "Act_ID")) return Variant(aIndex);
  if (SameText(aField, "ActName")) return Variant(act.Name());
  if (SameText(aField, "DepClmCount")) return Variant(c.Contrib);
  if (SameText(aField, "BalanceClmCount")) return Variant(c.Balance);
  if (SameText(aField, "ColumnCount")) return Variant(c.Columns);
  if (SameText(aField, "RMDClmCount")) return Variant(c.RMD);
  if (SameText(aField, "Footnote")) return Variant(act.Footnote());
  return Variant::Null();
}

Variant TdmRetireAccumActs::BandField(int aIndex, const std::string& aField) const {
  if (aIndex < 0 || aIndex >= FBandHeaders.Count()) return Empty();
  // The bands go 3 to an account, 4 with a distributions band.
  int act = 0, first = 0, position = -1;
  for (; act < FActs.Count(); ++act) {
    const int bands = FActs.Items(act)->PreRetireValues().HasRMD() ? 4 : 3;
    if (aIndex < first + bands) {
      position = aIndex - first;
      break;
    }
    first += bands;
  }
  const TActAccumBandHeader& band = FBandHeaders.Items(aIndex);
  if (SameText(aField, "Band_ID")) return Variant(aIndex);
  if (SameText(aField, "Act_ID")) return Variant(act);
  if (SameText(aField, "Caption")) return Variant(band.Caption);
  if (SameText(aField, "LeftLine")) return Variant(band.LeftLine);
  if (SameText(aField, "RightLine")) return Variant(band.RightLine);
  if (SameText(aField, "ColumnCount")) {
    if (position < 0) return Variant(0);
    const TAccumColumnCounts c = Counts(*FActs.Items(act));
    const bool rmd = FActs.Items(act)->PreRetireValues().HasRMD();
    switch (position) {
      case 0: return Variant(1);
      case 1: return Variant(c.Contrib);
      case 2: return Variant(rmd ? 1 : c.Balance);
      default: return Variant(c.Balance);
    }
  }
  return Variant::Null();
}

Variant TdmRetireAccumActs::HeaderField(int aIndex, const std::string& aField) const {
  if (aIndex < 0 || aIndex >= plAccumActClmHeader.RecordCount()) return Empty();
  int act = 0, first = 0, column = -1, columns = 0;
  for (; act < FActs.Count(); ++act) {
    columns = Counts(*FActs.Items(act)).Columns;
    if (aIndex < first + columns) {
      column = aIndex - first;
      break;
    }
    first += columns;
  }
  const TAccumColumn* c = nullptr;
  if (column >= 0 && act < FCLmHeaders.Count() && column < static_cast<int>(FCLmHeaders.Items(act).size()))
    c = &FCLmHeaders.Items(act)[static_cast<std::size_t>(column)];
  if (SameText(aField, "Header_ID")) return Variant(aIndex);
  if (SameText(aField, "Act_ID")) return Variant(act);
  if (SameText(aField, "Caption")) return Variant(c ? c->Caption : std::string());
  if (SameText(aField, "HeavyLeftLine")) return Variant(c && c->Heavy);
  if (SameText(aField, "RightLine")) return Variant(c && column == columns - 1);
  return Variant::Null();
}

Variant TdmRetireAccumActs::RecordField(int aIndex, const std::string& aField) const {
  if (aIndex < 0 || aIndex >= plAccumActRecords.RecordCount()) return Empty();
  int act = 0, first = 0;
  for (; act < FActs.Count(); ++act) {
    const int rows = RowCount(*FActs.Items(act));
    if (aIndex < first + rows) break;
    first += rows;
  }
  if (SameText(aField, "ActRec_ID")) return Variant(aIndex);
  if (SameText(aField, "Act_ID")) return Variant(act);
  return Variant::Null();
}

Variant TdmRetireAccumActs::CellField(int aIndex, const std::string& aField) const {
  if (aIndex < 0 || aIndex >= plAccumActRecClms.RecordCount()) return Empty();
  int act = -1, rowsBefore = 0, first = 0, row = 0, column = 0, columns = 0, rows = 0;
  for (int a = 0; a < FActs.Count(); ++a) {
    columns = Counts(*FActs.Items(a)).Columns;
    rows = RowCount(*FActs.Items(a));
    if (aIndex < first + rows * columns) {
      act = a;
      row = (aIndex - first) / columns;
      column = (aIndex - first) % columns;
      break;
    }
    first += rows * columns;
    rowsBefore += rows;
  }
  if (SameText(aField, "ActClm_ID") || SameText(aField, "RecID")) return Variant(aIndex);
  if (act < 0 || row >= rows) return SameText(aField, "Value") ? Variant(std::string(kInaccessible)) : Variant::Null();
  if (SameText(aField, "ActRec_ID")) return Variant(rowsBefore + row);
  const TPreRetireValues& values = FActs.Items(act)->PreRetireValues();
  const TAccumColumn* c = act < FCLmHeaders.Count() && column < static_cast<int>(FCLmHeaders.Items(act).size())
                              ? &FCLmHeaders.Items(act)[static_cast<std::size_t>(column)]
                              : nullptr;
  if (SameText(aField, "Value")) {
    if (!c) return Variant(std::string(kInaccessible));
    return Variant(AccumCellText(c->Kind, *AccumRows(values, ValueType()).Items(row)));
  }
  if (SameText(aField, "HeavyLeftLine")) return Variant(c && c->Heavy);
  if (SameText(aField, "LineRight")) return Variant(c && c->Kind == TAccumColumnKind::Balance);
  if (SameText(aField, "IsLastLine")) return Variant(row == rows - 1);
  return Variant::Null();
}

}  // namespace kivu
