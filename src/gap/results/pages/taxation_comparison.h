#pragma once
// The comparison sub-page of the Taxation result page: a grid of the
// traditional distribution against the proposed, tax-wise one. It has no
// chart; its thumbnail is a picture.
#include <memory>

#include "gap/results/pages/taxation_sub_page.h"
#include "gap_core/results/retire_tax_method_values.h"

class QVBoxLayout;

namespace kivu {

namespace kui {
class GridColumns;
class GridModel;
class VerticalGrid;
}  // namespace kui

class TframeTaxMethodComparison : public TframeBaseRetireTaxation {
  Q_OBJECT
public:
  TframeTaxMethodComparison(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  ~TframeTaxMethodComparison() override;
  static std::string CalcPageName() { return "Overview|Comparison"; }
  static int SortOrder() { return 310; }
  static const TRetireTaxationFrameClass& Class();
  const TRetireTaxationFrameClass& FrameClass() const override { return Class(); }

  void SetSimpleView(bool) override {}
  std::string GetChartName() const override { return {}; }
  std::string GetImageResName() const override { return "BALANCE_128"; }
  void UpdateDisplay() override;

  TRetireTaxDataSource& DataSource() { return *FDataSource; }
  kui::VerticalGrid* vgrdDistMethods() const { return FGrid; }
  const kui::GridColumns& Rows() const { return *FRows; }

private:
  // A fresh grid with the fixed rows and one row per rate and bracket.
  void RebuildRows();

  std::unique_ptr<TRetireTaxDataSource> FDataSource;
  std::unique_ptr<kui::GridColumns> FRows;
  std::unique_ptr<kui::GridModel> FModel;
  kui::VerticalGrid* FGrid = nullptr;
  QVBoxLayout* FLayout;
  bool FUpdating = false;
};

}  // namespace kivu
