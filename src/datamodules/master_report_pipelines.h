#pragma once
// The common report pipelines of the main data module: the open client's
// three data sets, and the adviser, configuration, styling, cover and
// report-definition pipelines whose values the module answers on demand.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pipeline/pipeline.h"

namespace kivu {

class TDBDataSet;
class TdmMaster;
struct TReportDef;

// The current row of a live data set: one record while the set is open and
// not empty, none otherwise. The master set holds every client, so a report
// reads the open client's row and never moves the cursor of a window's data.
class TCurrentRowSource : public report::RowSource {
public:
  explicit TCurrentRowSource(TDBDataSet& aDataSet) : FDataSet(&aDataSet) {}
  std::vector<report::FieldDef> Columns() const override;
  int RowCount() const override;
  Variant Value(int aRow, std::string_view aColumn) const override;

private:
  TDBDataSet* FDataSet;
};

// A one-record pipeline whose values a handler answers; outside its record
// every value is Null.
class TOnDemandPipeline : public report::Pipeline {
public:
  using TValueHandler = std::function<Variant(std::string_view)>;
  using TPictureHandler = std::function<report::FieldPicture(std::string_view)>;
  TOnDemandPipeline(std::string aName, TValueHandler aValue, TPictureHandler aPicture = {});
  Variant GetFieldValue(std::string_view aField) override;
  report::FieldPicture GetFieldAsPicture(std::string_view aField) override;

private:
  bool OnRecord() const { return RecordIndex() >= 0 && RecordIndex() < RecordCount(); }
  TValueHandler FValue;
  TPictureHandler FPicture;
};

class TMasterReportPipelines {
public:
  explicit TMasterReportPipelines(TdmMaster& aOwner);

  TCurrentRowSource MasterRows, ClientRows, SpouseRows;
  report::DataSetPipeline plMaster, plClient, plSpouse;
  TOnDemandPipeline plAgent, plKIVUConfig, plReportConfig, plClientCover, plReportDef;
};

// The fields templates may read of the module's on-demand pipelines (the
// three data-set pipelines answer the columns of the open database).
const report::PipelineDecls& MasterReportDeclarations();
// Makes them known to the template checks, once at start-up.
void RegisterMasterReportPipelines();

// The colour and offset fields of the report-definition pipeline from the
// definition's members of the same name; Null for any other field.
Variant ReportDefStyleValue(const TReportDef& aDef, std::string_view aFieldName);

// The names of the cover pipeline's fields that come from the client's
// person row; the others come from the master row.
bool CoverFieldFromPersonRow(std::string_view aFieldName);

}  // namespace kivu
