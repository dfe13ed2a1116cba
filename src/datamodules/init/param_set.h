#pragma once
// Writing default values of a new row either into the parameters of an
// insert statement or into the fields of a freshly appended data-set row.
// A name the target does not know is skipped, so a table that lacks a newer
// column still gets the others.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "db/access/db_dataset.h"
#include "db/access/db_statement.h"
#include "shared/rtl/datetime.h"

namespace kivu {

// The object defaults are written to: a statement, a data set or neither.
struct TParamTarget {
  TParamTarget() = default;
  TParamTarget(std::nullptr_t) {}
  TParamTarget(TDBStatement& aStatement) : Statement(&aStatement) {}
  TParamTarget(TDBDataSet& aDataSet) : DataSet(&aDataSet) {}
  TDBStatement* Statement = nullptr;
  TDBDataSet* DataSet = nullptr;
};

class IParamSet {
public:
  virtual ~IParamSet() = default;
  virtual void Prepare(TParamTarget aDS) = 0;
  virtual void SetParam(TParamTarget aDS, const std::string& aName, const std::string& aValue) = 0;
  virtual void SetParam(TParamTarget aDS, const std::string& aName, std::int64_t aValue) = 0;
  void SetParam(TParamTarget aDS, const std::string& aName, int aValue) {
    SetParam(aDS, aName, static_cast<std::int64_t>(aValue));
  }
  void SetParam(TParamTarget aDS, const std::string& aName, const char* aValue) {
    SetParam(aDS, aName, std::string(aValue));
  }
  virtual void SetParam(TParamTarget aDS, const std::string& aName, double aValue) = 0;
  virtual void SetParamDate(TParamTarget aDS, const std::string& aName, TDateTime aValue) = 0;
  virtual void SetParamDateTime(TParamTarget aDS, const std::string& aName, TDateTime aValue) = 0;
};

// Statement parameters; the statement is prepared first.
class TIBOParamSet : public IParamSet {
public:
  void Prepare(TParamTarget aDS) override;
  void SetParam(TParamTarget aDS, const std::string& aName, const std::string& aValue) override;
  void SetParam(TParamTarget aDS, const std::string& aName, std::int64_t aValue) override;
  void SetParam(TParamTarget aDS, const std::string& aName, double aValue) override;
  void SetParamDate(TParamTarget aDS, const std::string& aName, TDateTime aValue) override;
  void SetParamDateTime(TParamTarget aDS, const std::string& aName, TDateTime aValue) override;
  using IParamSet::SetParam;
};

// Data-set fields; a date keeps the value given, time part included.
class TDataSetParamSet : public IParamSet {
public:
  void Prepare(TParamTarget) override {}
  void SetParam(TParamTarget aDS, const std::string& aName, const std::string& aValue) override;
  void SetParam(TParamTarget aDS, const std::string& aName, std::int64_t aValue) override;
  void SetParam(TParamTarget aDS, const std::string& aName, double aValue) override;
  void SetParamDate(TParamTarget aDS, const std::string& aName, TDateTime aValue) override;
  void SetParamDateTime(TParamTarget aDS, const std::string& aName, TDateTime aValue) override;
  using IParamSet::SetParam;
};

// One value into each of several columns.
template <class T>
void SetParams(IParamSet& aSetter, TParamTarget aDS, std::initializer_list<const char*> aNames, const T& aValue) {
  for (const char* name : aNames) aSetter.SetParam(aDS, name, aValue);
}
inline void SetParamDates(IParamSet& aSetter, TParamTarget aDS, std::initializer_list<const char*> aNames,
                          TDateTime aValue) {
  for (const char* name : aNames) aSetter.SetParamDate(aDS, name, aValue);
}

class TBaseDBInit {
public:
  // None when the target is neither a statement nor a data set.
  static std::unique_ptr<IParamSet> GetSetter(TParamTarget aDS);
};

}  // namespace kivu
