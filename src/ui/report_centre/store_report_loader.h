#pragma once
// How the report centre fills a catalogue entry from the report store.
namespace kivu {

class TdmKIVUPrint;
class TKIVUCalculatorReport;

// Adds the store's reports of the entry's report type that its printing
// window takes; a store error reaches the caller.
void LoadStoreReports(TdmKIVUPrint& aStore, TKIVUCalculatorReport& aEntry);
// Every report of the entry's report type, whatever its window would hide
// (the sort window lists them all).
void LoadAllStoreReports(TdmKIVUPrint& aStore, TKIVUCalculatorReport& aEntry);

}  // namespace kivu
