#pragma once
// The Life Insurance Analysis window: one input frame that shows every input
// and result, over the client's LifeInsNeedInfo row.
#include <memory>

#include "ui/framework/calculate_form.h"

namespace kivu {

class TframeLifeInsNeeds;
class TLifeInsNeedDM;

class TfrmLifeInsuranceNeeds : public TCalculateForm {
  Q_OBJECT
public:
  explicit TfrmLifeInsuranceNeeds(QWidget* aOwner = nullptr);
  ~TfrmLifeInsuranceNeeds() override;
  static const TCalculateFormClass& Class();

  static std::string ClassGetName() { return "Life Insurance Analysis"; }
  static std::string ClassGetShortName() { return "Life Ins."; }
  static std::string ClassKeyTip() { return "LI"; }
  static std::string ClassCalcDescription() { return "Calculate the life insurance needed."; }
  static std::string ClassResourceName() { return "LIFEINSURANCE"; }
  static TKIVUCalcType ClassCalcType() { return tctLifeInsurance; }
  static int ClassCalculatorOrder() { return 2400; }

  void LoadClient(bool& aContinue) override;
  void SaveClient() override;
  bool DataChanged() const override;
  void ClearDataChangeFlag() override;
  std::string ReportType() const override { return "LifeNeeds"; }
  std::string CoverTitle() const override { return "Life Insurance Report"; }
  std::string DefaultReportIds() const override { return "1317"; }
  std::string GetReportCaption() const override { return "Life Insurance Needed"; }
  void GetReportInfo(TKIVUCalculatorReports& aReports) override;
  TKIVUReportEnabled GetEnableReport(const std::string& aReportType, const std::string& aCategory,
                                     std::string& aReportName, std::vector<std::string>& aProperties) override;
  void RequestPrint(QObject* aSender) override { (void)aSender; }
  bool PreparePrint() override;
  void GetReportGraphics(TKIVUReportGraphics& aRGL) override { (void)aRGL; }
  void AddReportPipelines(report::PipelineSet& aPipelines) override;
  bool HasCapture() const override { return true; }
  void GetCapture(kui::TCaptureList& aCapture) override;

  TframeLifeInsNeeds& Frame() const { return *FFrame; }

private:
  std::unique_ptr<TLifeInsNeedDM> FRecordDM;
  TframeLifeInsNeeds* FFrame;
};

}  // namespace kivu
