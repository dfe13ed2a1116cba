#include "reports/records/report_printer_settings.h"

#include <exception>
#include <vector>

#include "platform/registry/registry.h"
#include "shared/diag_logger.h"
#include "shared/text_utils.h"
#include "shared/url_escape.h"

namespace kivu {
namespace {

void LogSkipped(const std::string& aName, const std::exception& aError) {
  DiagLogger().SendMsgValue("Remembered printer setting skipped: " + aName, aError.what());
}

}  // namespace

TReportPrinterSettings* TReportPrinterSettingsList::Add(const std::string& aReportID, bool aActive,
                                                         const std::string& aPrinterSettings) {
  TReportPrinterSettings* item = ByID(aReportID);
  if (!item) item = AddNew(aReportID);
  item->SetActive(aActive);
  item->SetPrinterSettings(aPrinterSettings);
  return item;
}

void TReportPrinterSettingsList::LoadSettings(bool aDefault, bool aList) {
  FDefaultPrinterName.clear();
  FDefaultPrinterSettings.clear();
  Clear();
  if (!aDefault && !aList) return;
  TRegistry reg(TRegRoot::CurrentUser, true);
  if (!reg.OpenKeyReadOnly(kPrinterSettingsKey)) return;
  for (const std::string& name : reg.GetValueNames()) {
    try {
      std::string text = reg.ReadString(name);
      if (text.empty()) continue;
      if (SameText(name, "Default")) {
        if (!aDefault) continue;
        const size_t comma = text.find(',');
        if (comma == std::string::npos) {
          FDefaultPrinterName.clear();
          FDefaultPrinterSettings.clear();
        } else {
          std::string printer = URLDecodeStr(text.substr(0, comma));
          FDefaultPrinterSettings = URLDecodeStr(text.substr(comma + 1));
          FDefaultPrinterName = std::move(printer);
        }
        continue;
      }
      if (!aList || SameText(name, "Cover")) continue;
      bool active = true;
      if (text.find(',') == 1) {
        const int flag = text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : -1;
        active = flag > 0;
        if (flag >= 0) text = URLDecodeStr(text.substr(2));
      }
      Add(name, active, text);
    } catch (const std::exception& e) {
      LogSkipped(name, e);
    }
  }
}

void TReportPrinterSettingsList::SaveSettings(bool aDefault, bool aList) {
  TRegistryBatch batch(TRegRoot::CurrentUser);
  TRegistry reg(TRegRoot::CurrentUser);
  if (!reg.OpenKey(kPrinterSettingsKey, aDefault || aList)) return;
  for (const std::string& name : reg.GetValueNames()) reg.DeleteValue(name);
  if (aDefault && !FDefaultPrinterName.empty())
    reg.WriteString("Default", URLEncodeStr(FDefaultPrinterName) + "," + URLEncodeStr(FDefaultPrinterSettings));
  if (aList)
    for (const TReportPrinterSettings* item : *this)
      reg.WriteString(item->ReportID(),
                      std::string(item->Active() ? "1" : "0") + "," + URLEncodeStr(item->PrinterSettings()));
  reg.CloseKey();
  batch.Commit();
}

}  // namespace kivu
