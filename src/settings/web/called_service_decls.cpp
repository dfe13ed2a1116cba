// The four services the program calls, with the records and arrays they carry.
#include "settings/web/service_decls.h"

namespace kivu {

// Named, so that the enumerators the rows use plainly stay in here.
namespace called_service_rows {

using enum TParamDir;

constexpr TServiceRow kServices[] = {
    {"SeventTDSvcs", "{F6C39977-08DF-483E-957E-1D2B42F47076}"},
    {"KIVUExceptionsSvc", "{D2FE814E-CBC2-4D20-A12E-0C0BBDE63A3F}"},
    {"TSPAnnuityInterestSvc", "{1F2B40AF-E2E6-434C-800D-A4DCCBF96A0E}"},
    {"TSPHistory", "{547155F5-FD1A-4D8D-BF88-A3EAFDD713BF}"},
};

constexpr TOperationRow kOperations[] = {
    {"SeventTDSvcs", "AddUpdateSvc", true},
    {"SeventTDSvcs", "DeleteItem", true},
    {"SeventTDSvcs", "GetRateList", true},
    {"SeventTDSvcs", "GetCurrentRate", true},
    {"KIVUExceptionsSvc", "UploadException", true},
    {"KIVUExceptionsSvc", "GetExceptionList", true},
    {"KIVUExceptionsSvc", "GetExceptions", true},
    {"KIVUExceptionsSvc", "DeleteExceptions", true},
    {"TSPAnnuityInterestSvc", "TSPAddUpdateSvc", true},
    {"TSPAnnuityInterestSvc", "DeleteTSPItem", true},
    {"TSPAnnuityInterestSvc", "GetTSPAnnuityInterestRates", true},
    {"TSPAnnuityInterestSvc", "GetCurrentRate", true},
    {"TSPHistory", "AddUpdateTSPValues", true},
    {"TSPHistory", "DeleteTSPValues", true},
    {"TSPHistory", "GetTSPRateList", true},
};

constexpr TParamRow kParams[] = {
    {"SeventTDSvcs", "AddUpdateSvc", "aVersionID", "ROAnsiString", pdIn},
    {"SeventTDSvcs", "AddUpdateSvc", "aClientName", "ROAnsiString", pdIn},
    {"SeventTDSvcs", "AddUpdateSvc", "aRateInfo", "TSeventy2TRate", pdIn},
    {"SeventTDSvcs", "AddUpdateSvc", "aErrorMsg", "ROAnsiString", pdOut},
    {"SeventTDSvcs", "DeleteItem", "aVersionID", "ROAnsiString", pdIn},
    {"SeventTDSvcs", "DeleteItem", "aClientMachName", "ROAnsiString", pdIn},
    {"SeventTDSvcs", "DeleteItem", "aRateID", "Int64", pdIn},
    {"SeventTDSvcs", "DeleteItem", "aErrorMsg", "ROAnsiString", pdOut},
    {"SeventTDSvcs", "GetRateList", "aStartDate", "DateTime", pdIn},
    {"SeventTDSvcs", "GetRateList", "aRates", "TSeventy2TRateArray", pdOut},
    {"SeventTDSvcs", "GetRateList", "aErrorMsg", "ROAnsiString", pdOut},
    {"SeventTDSvcs", "GetCurrentRate", "aRate", "Double", pdOut},
    {"SeventTDSvcs", "GetCurrentRate", "aDate", "DateTime", pdOut},
    {"SeventTDSvcs", "GetCurrentRate", "aWarning", "ROAnsiString", pdOut},
    {"SeventTDSvcs", "GetCurrentRate", "aErrorMsg", "ROAnsiString", pdOut},

    {"KIVUExceptionsSvc", "UploadException", "aExceptionInfo", "TKIVUExceptionInfo", pdIn},
    {"KIVUExceptionsSvc", "UploadException", "aErrorMsg", "ROAnsiString", pdOut},
    {"KIVUExceptionsSvc", "GetExceptionList", "aVersionID", "ROAnsiString", pdIn},
    {"KIVUExceptionsSvc", "GetExceptionList", "aExceptionList", "TKIVUExceptionInfoArray", pdOut},
    {"KIVUExceptionsSvc", "GetExceptionList", "aErrorMsg", "ROAnsiString", pdOut},
    {"KIVUExceptionsSvc", "GetExceptions", "aVersionID", "ROAnsiString", pdIn},
    {"KIVUExceptionsSvc", "GetExceptions", "aExceptionIDs", "IntegerArray", pdIn},
    {"KIVUExceptionsSvc", "GetExceptions", "aExceptions", "TKIVUExceptionInfoArray", pdOut},
    {"KIVUExceptionsSvc", "GetExceptions", "aErrorMsg", "ROAnsiString", pdOut},
    {"KIVUExceptionsSvc", "DeleteExceptions", "aVersionID", "ROAnsiString", pdIn},
    {"KIVUExceptionsSvc", "DeleteExceptions", "aExceptionIDs", "IntegerArray", pdIn},
    {"KIVUExceptionsSvc", "DeleteExceptions", "aErrorMsg", "ROAnsiString", pdOut},

    {"TSPAnnuityInterestSvc", "TSPAddUpdateSvc", "aVersionID", "ROAnsiString", pdIn},
    {"TSPAnnuityInterestSvc", "TSPAddUpdateSvc", "aClientName", "ROAnsiString", pdIn},
    {"TSPAnnuityInterestSvc", "TSPAddUpdateSvc", "aTSPRateItem", "TTSPAnnuityInterestRate", pdIn},
    {"TSPAnnuityInterestSvc", "TSPAddUpdateSvc", "aErrorMsg", "ROAnsiString", pdOut},
    {"TSPAnnuityInterestSvc", "DeleteTSPItem", "aVersionID", "ROAnsiString", pdIn},
    {"TSPAnnuityInterestSvc", "DeleteTSPItem", "aClientMachName", "ROAnsiString", pdIn},
    {"TSPAnnuityInterestSvc", "DeleteTSPItem", "aRateID", "Int64", pdIn},
    {"TSPAnnuityInterestSvc", "DeleteTSPItem", "aErrorMsg", "ROAnsiString", pdOut},
    {"TSPAnnuityInterestSvc", "GetTSPAnnuityInterestRates", "aStartDate", "DateTime", pdIn},
    {"TSPAnnuityInterestSvc", "GetTSPAnnuityInterestRates", "aRates", "TTSPAnnuityInterestRateArray", pdOut},
    {"TSPAnnuityInterestSvc", "GetTSPAnnuityInterestRates", "aErrorMsg", "ROAnsiString", pdOut},
    {"TSPAnnuityInterestSvc", "GetCurrentRate", "aRate", "TTSPAnnuityInterestRate", pdOut},
    {"TSPAnnuityInterestSvc", "GetCurrentRate", "aWarningMsg", "ROAnsiString", pdOut},
    {"TSPAnnuityInterestSvc", "GetCurrentRate", "aErrorMsg", "ROAnsiString", pdOut},

    {"TSPHistory", "AddUpdateTSPValues", "aVersionID", "ROAnsiString", pdIn},
    {"TSPHistory", "AddUpdateTSPValues", "aClientName", "ROAnsiString", pdIn},
    {"TSPHistory", "AddUpdateTSPValues", "aTSPRates", "TTSPHistoricalInfoArray", pdIn},
    {"TSPHistory", "AddUpdateTSPValues", "aErrorMsg", "ROAnsiString", pdOut},
    {"TSPHistory", "DeleteTSPValues", "aVersionID", "ROAnsiString", pdIn},
    {"TSPHistory", "DeleteTSPValues", "aClientMachName", "ROAnsiString", pdIn},
    {"TSPHistory", "DeleteTSPValues", "aTSPRateIDs", "IntegerArray", pdIn},
    {"TSPHistory", "DeleteTSPValues", "aErrorMsg", "ROAnsiString", pdOut},
    {"TSPHistory", "GetTSPRateList", "aStartDate", "DateTime", pdIn},
    {"TSPHistory", "GetTSPRateList", "aRates", "TTSPHistoricalInfoArray", pdOut},
    {"TSPHistory", "GetTSPRateList", "aErrorMsg", "ROAnsiString", pdOut},
};

constexpr TRecordRow kRecords[] = {
    {"TSeventy2TRate", ""},
    {"TTSPAnnuityInterestRate", ""},
    {"TSPHistoricalInfo", ""},
    {"TKIVUExceptionInfo", ""},
};

constexpr TFieldRow kFields[] = {
    {"TSeventy2TRate", "RateID", "Int64", 3, "TSeventy2TRate"},
    {"TSeventy2TRate", "RateDate", "DateTime", 2, "TSeventy2TRate"},
    {"TSeventy2TRate", "DateDescrip", "ROAnsiString", 1, "TSeventy2TRate"},
    {"TSeventy2TRate", "ROR", "Double", 4, "TSeventy2TRate"},

    {"TTSPAnnuityInterestRate", "RateID", "Int64", 2, "TTSPAnnuityInterestRate"},
    {"TTSPAnnuityInterestRate", "RateDate", "DateTime", 1, "TTSPAnnuityInterestRate"},
    {"TTSPAnnuityInterestRate", "ROR", "Double", 3, "TTSPAnnuityInterestRate"},

    {"TSPHistoricalInfo", "TSPRATE_ID", "Integer", 9, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "RateDate", "DateTime", 7, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "GRate", "Double", 3, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "FRate", "Double", 2, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "CRate", "Double", 1, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "SRate", "Double", 8, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "IRate", "Double", 6, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "HasSRate", "Boolean", 5, "TSPHistoricalInfo"},
    {"TSPHistoricalInfo", "HasIRate", "Boolean", 4, "TSPHistoricalInfo"},

    {"TKIVUExceptionInfo", "ExceptionID", "Integer", 3, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "SourceIP", "ROAnsiString", 9, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "Header", "ROAnsiString", 6, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "EventDateTime", "DateTime", 2, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "ExeDateTime", "DateTime", 4, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "ExeName", "ROAnsiString", 5, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "UserName", "ROAnsiString", 10, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "MachineName", "ROAnsiString", 7, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "Details", "Binary", 1, "TKIVUExceptionInfo"},
    {"TKIVUExceptionInfo", "ScreenShot", "Binary", 8, "TKIVUExceptionInfo"},
};

constexpr TArrayRow kArrays[] = {
    {"TSeventy2TRateArray", "TSeventy2TRate"},
    {"TTSPAnnuityInterestRateArray", "TTSPAnnuityInterestRate"},
    {"TTSPHistoricalInfoArray", "TSPHistoricalInfo"},
    {"TKIVUExceptionInfoArray", "TKIVUExceptionInfo"},
    {"IntegerArray", "Integer"},
    {"TROIntegerArray", "Integer"},
    {"StringArray", "ROAnsiString"},
};

constexpr TDeclTables kTables{kServices, kOperations, kParams, kRecords, kFields, kArrays, {}};

}  // namespace called_service_rows

const TDeclTables& CalledServiceDecls() { return called_service_rows::kTables; }

}  // namespace kivu
