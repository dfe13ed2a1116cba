#include "ui/framework/printable_form.h"

#include "shared/diag_logger.h"
#include "settings/config.h"
#include "settings/reports_setup.h"

namespace kivu {

TfrmKIVUPrintable::TfrmKIVUPrintable(QWidget* aOwner, Qt::WindowFlags aFlags) : TKIVUBaseForm(aOwner, aFlags) {}

TfrmKIVUPrintable::~TfrmKIVUPrintable() {
  const bool assigned = static_cast<bool>(OnResetPrinter);
  if (IsLoggingOn())
    DiagLogger().Send(std::string("Printable destroyed: ") + objectName().toStdString() +
                      (assigned ? " (printer reset)" : " (no printer reset)"));
  if (assigned) OnResetPrinter(this, true);
}

TReportsSetup* TfrmKIVUPrintable::ReportSetup() const {
  TConfig* config = GetConfig();
  return config ? config->Get<TReportsSetup>("Reports") : nullptr;
}

TIntegerList& TfrmKIVUPrintable::LanguageIDs() {
  FLanguageIDs.Clear();
  FLanguageIDs.Add(16);
  return FLanguageIDs;
}

Variant TfrmKIVUPrintable::GetClientCoverFieldValue(QObject*, const std::string&) { return Variant::Null(); }

void TfrmKIVUPrintable::DoPrint() {
  if (OnPrint) OnPrint(this);
}
void TfrmKIVUPrintable::DoCancelPrint() {
  if (OnCancelPrint) OnCancelPrint(this);
}
void TfrmKIVUPrintable::DoPrintStatusChanged() {
  if (OnPrintStatusChanged) OnPrintStatusChanged(this);
}

}  // namespace kivu
