#pragma once
// The records and arrays that the four called services carry. Field indexes
// follow the declared order of the records' declaration rows.
#include "settings/web/complex_type.h"
#include "settings/web/ro_array.h"

namespace kivu {

// One monthly 72(t) reference rate.
class TSeventy2TRate : public TROComplexType {
public:
  TSeventy2TRate() : TROComplexType("TSeventy2TRate") {}
  KIVU_RO_INT64(0, RateID)
  KIVU_RO_DATETIME(1, RateDate)
  KIVU_RO_TEXT(2, DateDescrip)
  KIVU_RO_DOUBLE(3, ROR)
};

// One TSP annuity interest rate.
class TTSPAnnuityInterestRate : public TROComplexType {
public:
  TTSPAnnuityInterestRate() : TROComplexType("TTSPAnnuityInterestRate") {}
  KIVU_RO_INT64(0, RateID)
  KIVU_RO_DATETIME(1, RateDate)
  KIVU_RO_DOUBLE(2, ROR)
};

// One month of TSP fund returns.
class TSPHistoricalInfo : public TROComplexType {
public:
  TSPHistoricalInfo() : TROComplexType("TSPHistoricalInfo") {}
  KIVU_RO_INT32(0, TSPRATE_ID)
  KIVU_RO_DATETIME(1, RateDate)
  KIVU_RO_DOUBLE(2, GRate)
  KIVU_RO_DOUBLE(3, FRate)
  KIVU_RO_DOUBLE(4, CRate)
  KIVU_RO_DOUBLE(5, SRate)
  KIVU_RO_DOUBLE(6, IRate)
  KIVU_RO_BOOLEAN(7, HasSRate)
  KIVU_RO_BOOLEAN(8, HasIRate)
};

// One crash report.
class TKIVUExceptionInfo : public TROComplexType {
public:
  TKIVUExceptionInfo() : TROComplexType("TKIVUExceptionInfo") {}
  KIVU_RO_INT32(0, ExceptionID)
  KIVU_RO_TEXT(1, SourceIP)
  KIVU_RO_TEXT(2, Header)
  KIVU_RO_DATETIME(3, EventDateTime)
  KIVU_RO_DATETIME(4, ExeDateTime)
  KIVU_RO_TEXT(5, ExeName)
  KIVU_RO_TEXT(6, UserName)
  KIVU_RO_TEXT(7, MachineName)
  KIVU_RO_BINARY(8, Details)
  KIVU_RO_BINARY(9, ScreenShot)
};

class TSeventy2TRateArray : public TROArray<TSeventy2TRate> {
public:
  TSeventy2TRateArray() : TROArray("TSeventy2TRateArray") {}
};
class TTSPAnnuityInterestRateArray : public TROArray<TTSPAnnuityInterestRate> {
public:
  TTSPAnnuityInterestRateArray() : TROArray("TTSPAnnuityInterestRateArray") {}
};
class TTSPHistoricalInfoArray : public TROArray<TSPHistoricalInfo> {
public:
  TTSPHistoricalInfoArray() : TROArray("TTSPHistoricalInfoArray") {}
};
class TKIVUExceptionInfoArray : public TROArray<TKIVUExceptionInfo> {
public:
  TKIVUExceptionInfoArray() : TROArray("TKIVUExceptionInfoArray") {}
};

using TSeventy2TRateArrayEnumerator = TROArrayEnumerator<TSeventy2TRate>;
using TTSPAnnuityInterestRateArrayEnumerator = TROArrayEnumerator<TTSPAnnuityInterestRate>;
using TTSPHistoricalInfoArrayEnumerator = TROArrayEnumerator<TSPHistoricalInfo>;
using TKIVUExceptionInfoArrayEnumerator = TROArrayEnumerator<TKIVUExceptionInfo>;

}  // namespace kivu
