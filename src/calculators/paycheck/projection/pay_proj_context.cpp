#include "calculators/paycheck/projection/pay_proj_context.h"

#include <cmath>

#include "db/access/db_dataset.h"
#include "datamodules/master_dm.h"
#include "datamodules/other_acts_dm.h"
#include "datamodules/pay_calc_dm.h"
#include "engine/retire_calcs.h"
#include "model/accum/savings_acts.h"
#include "pension/retire_person/retire_person.h"

namespace kivu {

TRetirePerson& TPayProjContext::Client() const { return static_cast<TRetirePerson&>(Calcs->Client()); }

TPayProjContext MakePayProjContext(TdmPayCalc& aModule) {
  TPayProjContext context;
  context.Paychecks = aModule.Paychecks();
  context.Calcs = &aModule.RetireCalcs();
  context.Person.Read = [](TClientSpouse aCS, const std::string& aColumn) -> std::optional<double> {
    TDBDataSet& row = GetMasterDM().GetCSDataset(aCS);
    if (!row.Active() || row.IsEmpty()) return std::nullopt;
    TDataSetField* field = row.FindField(aColumn);
    if (!field || field->IsNull()) return std::nullopt;
    return field->AsFloat();
  };
  context.Person.Write = [](TClientSpouse aCS, const std::string& aColumn, double aValue) {
    TDBDataSet& row = GetMasterDM().GetCSDataset(aCS);
    if (!row.Active() || row.IsEmpty()) return;
    TDataSetField* field = row.FindField(aColumn);
    if (!field) return;
    if (!field->IsNull() && std::fabs(field->AsFloat() - aValue) <= 1e-9) return;
    if (row.State() == TDataSetState::dsBrowse) row.Edit();
    field->SetAsFloat(aValue);
  };
  TdmOtherActs* acts = &aModule.OtherActs();
  context.Savings.Load = [acts](TClientSpouse aCS, TSavingsActs& aActs) { acts->LoadLiteSavingsActs(0, aCS, aActs); };
  context.Savings.Save = [acts](TClientSpouse aCS, TSavingsActs& aActs) {
    acts->LiteUpdateDeleteSavingsActs(static_cast<int>(GetMasterDM().ClientID()), aCS, aActs);
  };
  context.Savings.OtherActNames = [acts] {
    TClientRetireActInfoList list;
    acts->GetClientActNames(list, TRetireClientActTypeSet{rcatKnownIncome, rcatLumpSum});
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Items(i).Name());
    return names;
  };
  return context;
}

}  // namespace kivu
