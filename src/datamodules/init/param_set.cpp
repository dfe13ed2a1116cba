// The two ways of writing defaults: statement parameters and data-set fields.
#include "datamodules/init/param_set.h"

#include <cmath>

namespace kivu {

namespace {

TDBParam* StatementParam(TParamTarget aDS, const std::string& aName) {
  return aDS.Statement ? aDS.Statement->FindParam(aName) : nullptr;
}

void SetField(TParamTarget aDS, const std::string& aName, TDataSetValue aValue) {
  if (!aDS.DataSet) return;
  TDataSetField* f = aDS.DataSet->FindField(aName);
  if (f && f->FieldKind() == TFieldKind::fkData && !f->ReadOnly) f->SetValue(std::move(aValue));
}

}  // namespace

void TIBOParamSet::Prepare(TParamTarget aDS) {
  if (aDS.Statement && !aDS.Statement->Prepared()) aDS.Statement->Prepare();
}

void TIBOParamSet::SetParam(TParamTarget aDS, const std::string& aName, const std::string& aValue) {
  if (TDBParam* p = StatementParam(aDS, aName)) p->SetAsString(aValue);
}

void TIBOParamSet::SetParam(TParamTarget aDS, const std::string& aName, std::int64_t aValue) {
  if (TDBParam* p = StatementParam(aDS, aName)) p->SetAsInteger(aValue);
}

void TIBOParamSet::SetParam(TParamTarget aDS, const std::string& aName, double aValue) {
  if (TDBParam* p = StatementParam(aDS, aName)) p->SetAsDouble(aValue);
}

void TIBOParamSet::SetParamDate(TParamTarget aDS, const std::string& aName, TDateTime aValue) {
  if (TDBParam* p = StatementParam(aDS, aName)) p->SetAsDateTime(std::trunc(aValue));
}

void TIBOParamSet::SetParamDateTime(TParamTarget aDS, const std::string& aName, TDateTime aValue) {
  if (TDBParam* p = StatementParam(aDS, aName)) p->SetAsDateTime(aValue);
}

void TDataSetParamSet::SetParam(TParamTarget aDS, const std::string& aName, const std::string& aValue) {
  SetField(aDS, aName, aValue);
}

void TDataSetParamSet::SetParam(TParamTarget aDS, const std::string& aName, std::int64_t aValue) {
  SetField(aDS, aName, aValue);
}

void TDataSetParamSet::SetParam(TParamTarget aDS, const std::string& aName, double aValue) {
  SetField(aDS, aName, aValue);
}

void TDataSetParamSet::SetParamDate(TParamTarget aDS, const std::string& aName, TDateTime aValue) {
  SetField(aDS, aName, aValue);
}

void TDataSetParamSet::SetParamDateTime(TParamTarget aDS, const std::string& aName, TDateTime aValue) {
  SetField(aDS, aName, aValue);
}

std::unique_ptr<IParamSet> TBaseDBInit::GetSetter(TParamTarget aDS) {
  if (aDS.DataSet) return std::make_unique<TDataSetParamSet>();
  if (aDS.Statement) return std::make_unique<TIBOParamSet>();
  return nullptr;
}

}  // namespace kivu
