#pragma once
// The federal columns of the person's PersonInfo row as the plan page and
// its windows read and write them: a column is written only when the value
// differs, and a column an older database lacks reads as empty.
#include <optional>
#include <string>

#include "gap_core/input/fed_plan_rules.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBDataSet;

// The row is open and holds the person.
bool FedRowReady(TDBDataSet& aRow);
std::optional<double> FedRowFloat(TDBDataSet& aRow, const char* aColumn);
std::optional<int> FedRowInt(TDBDataSet& aRow, const char* aColumn);
// Day 0 is the empty date.
std::optional<TDateTime> FedRowDate(TDBDataSet& aRow, const char* aColumn);
bool FedRowBool(TDBDataSet& aRow, const char* aColumn);

void FedRowWriteFloat(TDBDataSet& aRow, const char* aColumn, std::optional<double> aValue);
void FedRowWriteInt(TDBDataSet& aRow, const char* aColumn, std::optional<int> aValue);
void FedRowWriteDate(TDBDataSet& aRow, const char* aColumn, std::optional<TDateTime> aValue);
void FedRowWriteBool(TDBDataSet& aRow, const char* aColumn, bool aValue);

// The inputs of the deposit, redeposit, unused sick leave and CSRS offset windows.
TFedDepositInputs FedDepositInputsFromRow(TDBDataSet& aRow, bool aRedeposit);
TFedSickLeaveInputs FedSickLeaveInputsFromRow(TDBDataSet& aRow);
TCSRSOffsetInputs CSRSOffsetInputsFromRow(TDBDataSet& aRow);

}  // namespace kivu
