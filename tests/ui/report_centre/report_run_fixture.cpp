#include "report_run_fixture.h"

#include "shared/rtl/exceptions.h"

namespace kivu::test {

void FixtureServices::AddCommonPipelines(report::PipelineSet& aPipelines) {
  FClient.SetRecordCount(1);
  FClient.OnGetFieldValue = [this](report::JitPipeline&, std::string_view aField) -> Variant {
    if (aField == "ClientName") return ClientNames.ClientName;
    return Variant::Null();
  };
  aPipelines.Add(FClient);
  // The report definition's colours the shipped templates print in.
  FReportDef.SetRecordCount(1);
  FReportDef.OnGetFieldValue = [](report::JitPipeline&, std::string_view aField) -> Variant {
    if (aField.size() > 5 && aField.substr(aField.size() - 5) == "Color") return 0;  // black
    return Variant::Null();
  };
  aPipelines.Add(FReportDef);
}

std::string SectionTemplate(const std::string& aTitle, const std::string& aOrientation) {
  return "<report xmlns=\"urn:kivu:report:1\" paper=\"Letter\" orientation=\"" + aOrientation +
         "\"><title height=\"0.5\"><text x=\"0\" y=\"0.1\" w=\"5\" h=\"0.3\">" + aTitle +
         " for {plClient.ClientName}</text></title></report>";
}

ReportRun::ReportRun() {
  FCategory = Catalogue.Add(&Window, "PENSION", "Retirement Gap")->Categories().Add("");
  Templates["1183"] = SectionTemplate("Cover Page Text", "landscape");
  CoverRecord.SetValues("1183", "COVER", "Cover Page", "", 0, false, false, "", trsDBReport, true, false, false, "",
                        true, 1, true);
  FGeneration = std::make_unique<TReportGeneration>(Tree, Catalogue, Setup, Services, Devices);
  FGeneration->ShowCancelDialog = false;
  FGeneration->LoadTemplate = [this](int, const std::string& aID) {
    const auto it = Templates.find(aID);
    if (it == Templates.end()) throw EKIVUException("no template " + aID);
    return it->second;
  };
  FGeneration->OnStatus = [this](const std::string& aStatus) { Statuses.push_back(aStatus); };
}

TCalculatorReport& ReportRun::AddReport(const std::string& aID, const std::string& aCaption, int aOrientation,
                                        const std::string& aCategory) {
  TKIVUReportCategory* category = aCategory.empty() ? FCategory : Catalogue.Items(0)->Categories().Add(aCategory);
  TCalculatorReport& report = *category->Reports().Add();
  report.SetValues(aID, "", aCaption, "", 0, false, false, "", trsDBReport, true, false, false, "", false,
                   aOrientation, true);
  if (!Templates.count(aID)) Templates[aID] = SectionTemplate(aCaption, aOrientation == 1 ? "landscape" : "portrait");
  return report;
}

void ReportRun::Check(const std::vector<std::string>& aIDs) {
  BuildReportTree(Tree, Catalogue, nullptr);
  for (const std::string& id : aIDs) Tree.FindReport(id)->SetChecked(true);
}

}  // namespace kivu::test
