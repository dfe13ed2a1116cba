#pragma once
// The "Printing:Config" settings page: cover page, preview, image printing
// and footer choices of the report settings ("Reports").
#include "ui/framework/setup_form.h"

class QCheckBox;
class QGroupBox;

namespace kivu {
namespace kui {
class ImageComboBox;
}  // namespace kui

class TReportsSetup;

class TfrmSetupReports : public TfrmSetupBase {
  Q_OBJECT
public:
  explicit TfrmSetupReports(QWidget* aOwner = nullptr);
  static std::string ClassCalculatorName() { return "Printing:Config"; }
  static bool ClassRequiresDB() { return false; }
  static constexpr int kHelpContext = 47600;
  static const TSetupFormClass& Class();

  // The settings the page edits; the registered ones unless set.
  void SetSetup(TReportsSetup* aSetup) { FSetup = aSetup; }
  void LoadSettings() override;
  void SaveSettings() override;

  QCheckBox* chkAllowArchiveToFile() const { return FAllowArchiveToFile; }
  QCheckBox* chkAutoSelectDefaultReports() const { return FAutoSelectDefaultReports; }
  QCheckBox* chkShowTitleOnCover() const { return FShowTitleOnCover; }
  QCheckBox* chkCoverHasFaxNumber() const { return FCoverHasFaxNumber; }
  QCheckBox* chkAlwaysSelectCoverPage() const { return FAlwaysSelectCoverPage; }
  kui::ImageComboBox* icbCoverPageLayout() const { return FCoverPageLayout; }
  QCheckBox* chkShowPreview() const { return FShowPreview; }
  kui::ImageComboBox* icbPreviewTime() const { return FPreviewTime; }
  QCheckBox* chkForceDirectDraw() const { return FForceDirectDraw; }
  QCheckBox* chkAllowTransparentImages() const { return FAllowTransparentImages; }
  QCheckBox* chkFooterShowContinue() const { return FFooterShowContinue; }
  kui::ImageComboBox* icbFooterContinueLocation() const { return FFooterContinueLocation; }

private:
  TReportsSetup* Setup() const;
  void UpdateEnabling();

  TReportsSetup* FSetup = nullptr;
  QCheckBox *FAllowArchiveToFile = nullptr, *FAutoSelectDefaultReports = nullptr, *FShowTitleOnCover = nullptr,
            *FCoverHasFaxNumber = nullptr, *FAlwaysSelectCoverPage = nullptr, *FShowPreview = nullptr,
            *FForceDirectDraw = nullptr, *FAllowTransparentImages = nullptr, *FFooterShowContinue = nullptr;
  kui::ImageComboBox *FCoverPageLayout = nullptr, *FPreviewTime = nullptr, *FFooterContinueLocation = nullptr;
};

}  // namespace kivu
