#include "gap/windows/custom_plan_values_load.h"

#include <QString>
#include <sstream>

#include "datamodules/fed_pen_data_dm.h"
#include "datamodules/master_dm.h"
#include "engine/retire_calcs.h"
#include "pension/db_option_values.h"
#include "pension/pension_account.h"
#include "pension/retire_person/retire_person.h"
#include "shared/diag_logger.h"
#include "ui/framework/dialogs.h"

namespace kivu {

namespace {

void ReportUnreadable(TClientSpouse aCS) {
  const QString who = aCS == csSpouse ? QStringLiteral("spouse") : QStringLiteral("client");
  kui::Dialogs::current().message(
      QStringLiteral("The customized pension plan values stored for the %1 could not be read. They are kept as "
                     "stored; the plan's own values are shown until you customize them again.")
          .arg(who),
      QStringLiteral("Custom Plan Values"), kui::MsgIcon::Warning, kui::mbOK, kui::mbOK);
}

}  // namespace

void LoadCustomPlanValues(TRetireCalcs& aCalcs, TdmFedPenData& aData) {
  TdmMaster& master = GetMasterDM();
  for (TClientSpouse cs : {csClient, csSpouse}) {
    if (cs == csSpouse && !aCalcs.HasSpouse()) continue;
    auto* person = dynamic_cast<TRetirePerson*>(cs == csSpouse ? &aCalcs.Spouse() : &aCalcs.Client());
    if (!person || !person->Pension()) continue;
    TDBDataSet& row = master.GetCSDataset(cs);
    if (!row.Active() || row.IsEmpty()) continue;
    TDataSetField& field = row.FieldByName("PM_CustomPlanValues");
    const std::string text = field.IsNull() ? std::string() : field.AsString();
    const bool readable = CustomValuesReadable(text);
    std::istringstream in(text.size() <= kMaxCustomValuesText ? text : std::string());
    person->Pension()->LoadCustomValuesFromStream(in);
    if (readable) continue;
    if (IsLoggingOn()) DebugMessage("Custom Values", 0x0000C0FF, "Unreadable custom plan values kept: " + text.substr(0, 200));
    std::ostringstream asLoaded;
    person->Pension()->SaveCustomValuesToStream(asLoaded);
    aData.KeepStoredCustomValues(cs, asLoaded.str());
    ReportUnreadable(cs);
  }
}

}  // namespace kivu
