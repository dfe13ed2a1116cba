#include "gap/input/pages/fed_row_fields.h"

#include <cmath>

#include "db/access/db_dataset.h"
#include "gap/input/pages/page_fields.h"

namespace kivu {

namespace {

TDataSetField* Field(TDBDataSet& aRow, const char* aColumn) {
  if (!FedRowReady(aRow)) return nullptr;
  TDataSetField* f = aRow.FindField(aColumn);
  return f && !f->IsNull() ? f : nullptr;
}

// The column to write; null when the row is not open or lacks the column.
TDataSetField* Target(TDBDataSet& aRow, const char* aColumn) {
  return FedRowReady(aRow) ? aRow.FindField(aColumn) : nullptr;
}

}  // namespace

bool FedRowReady(TDBDataSet& aRow) { return aRow.Active() && !aRow.IsEmpty(); }

std::optional<double> FedRowFloat(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = Field(aRow, aColumn);
  return f ? std::optional<double>(f->AsFloat()) : std::nullopt;
}

std::optional<int> FedRowInt(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = Field(aRow, aColumn);
  return f ? std::optional<int>(static_cast<int>(f->AsInteger())) : std::nullopt;
}

std::optional<TDateTime> FedRowDate(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = Field(aRow, aColumn);
  if (!f || f->AsDateTime() == 0) return std::nullopt;
  return std::floor(f->AsDateTime());
}

bool FedRowBool(TDBDataSet& aRow, const char* aColumn) {
  TDataSetField* f = Field(aRow, aColumn);
  return f && f->AsBoolean();
}

void FedRowWriteFloat(TDBDataSet& aRow, const char* aColumn, std::optional<double> aValue) {
  TDataSetField* f = Target(aRow, aColumn);
  if (!f) return;
  if (!aValue) {
    if (f->IsNull()) return;
    EditRow(aRow);
    f->Clear();
    return;
  }
  if (!f->IsNull() && std::fabs(f->AsFloat() - *aValue) < kSameWithin) return;
  EditRow(aRow);
  f->SetAsFloat(*aValue);
}

void FedRowWriteInt(TDBDataSet& aRow, const char* aColumn, std::optional<int> aValue) {
  TDataSetField* f = Target(aRow, aColumn);
  if (!f || !aValue || (!f->IsNull() && f->AsInteger() == *aValue)) return;
  EditRow(aRow);
  f->SetAsInteger(*aValue);
}

void FedRowWriteDate(TDBDataSet& aRow, const char* aColumn, std::optional<TDateTime> aValue) {
  if (aValue && FedRowDate(aRow, aColumn) == std::floor(*aValue)) return;
  FedRowWriteFloat(aRow, aColumn, aValue ? std::optional<double>(std::floor(*aValue)) : std::nullopt);
}

void FedRowWriteBool(TDBDataSet& aRow, const char* aColumn, bool aValue) {
  TDataSetField* f = Target(aRow, aColumn);
  const char* text = aValue ? "T" : "F";
  if (!f || (!f->IsNull() && f->AsString() == text)) return;
  EditRow(aRow);
  f->SetAsString(text);
}

TFedDepositInputs FedDepositInputsFromRow(TDBDataSet& aRow, bool aRedeposit) {
  TFedDepositInputs in;
  if (aRedeposit) {
    in.Active = FedRowBool(aRow, "FedRedepositActive");
    in.StartDate = FedRowDate(aRow, "FedRedepositStartDate");
    in.EndDate = FedRowDate(aRow, "FedRedepositEndDate");
    in.Amount = FedRowFloat(aRow, "FedRedepositRefundAmt").value_or(0);
    in.RefundDate = FedRowDate(aRow, "FedRedepositRefundDate");
    in.DepositDate = FedRowDate(aRow, "FedRedepositDepositDate");
    in.DepositMade = FedRowBool(aRow, "FedRedepositMade");
  } else {
    in.Active = FedRowBool(aRow, "FedDepositActive");
    in.StartDate = FedRowDate(aRow, "FedDepositStartDate");
    in.EndDate = FedRowDate(aRow, "FedDepositEndDate");
    in.Amount = FedRowFloat(aRow, "FedDepositRefundOwed").value_or(0);
    in.DepositDate = FedRowDate(aRow, "FedDepositRefundDate");
    in.DepositMade = FedRowBool(aRow, "FedDepositMade");
  }
  in.RORMethod = FedRowInt(aRow, "FedDepositRORMethod_ID");
  in.CustomROR = FedRowFloat(aRow, "FedDepositROR").value_or(0);
  return in;
}

TFedSickLeaveInputs FedSickLeaveInputsFromRow(TDBDataSet& aRow) {
  TFedSickLeaveInputs in;
  in.VAorPostalWorker = FedRowBool(aRow, "FedIsVAorPostalWorker");
  in.HoursPerPeriod = FedRowFloat(aRow, "CSRSSickHoursPerWeek").value_or(0);
  in.HoursSaved = FedRowFloat(aRow, "CSRSSickAccumHours").value_or(0);
  return in;
}

TCSRSOffsetInputs CSRSOffsetInputsFromRow(TDBDataSet& aRow) {
  TCSRSOffsetInputs in;
  in.OffsetDate = FedRowDate(aRow, "CSRSOffsetDate");
  in.SSAge62 = FedRowFloat(aRow, "CSRSOffset62SS").value_or(0);
  in.SSAge62WithoutOffset = FedRowFloat(aRow, "CSRSOffset62OffsetSS").value_or(0);
  in.OverrideInflation = FedRowBool(aRow, "CSRSOffsetCustomSSInflation");
  in.Inflation = FedRowFloat(aRow, "CSRSOffsetSSInflation").value_or(0);
  return in;
}

}  // namespace kivu
