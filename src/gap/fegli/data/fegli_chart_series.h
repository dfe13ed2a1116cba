#pragma once
// The series of the federal life insurance charts, worked out from the
// yearly rows: which components show, their points by age, and the
// vertical drop where a component ends (the row's age repeated).
#include <optional>
#include <string>
#include <vector>

#include "pension/federal/fegli.h"

namespace kivu {

struct TFEGLIChartPoint {
  double Age = 0;
  std::optional<double> Value;  // none: an empty point
};

struct TFEGLIChartSeries {
  std::string Title;
  bool Line = false;  // the coverage line over the accumulated premiums
  std::vector<TFEGLIChartPoint> Points;
};

struct TFEGLIChartKind {
  std::string Title, LeftAxisTitle, GraphicName;
};
// The titles and the report picture name of a value kind.
const TFEGLIChartKind& FEGLIChartKind(TFEGLIInsuranceValue aKind);
// The kind whose report picture name is aName (any case); none otherwise.
std::optional<TFEGLIInsuranceValue> FEGLIChartKindOf(const std::string& aName);
// A report picture of one person's charts: the picture name followed by
// "_Client" or "_Spouse" ("FEGLIPremium_Spouse"); none for a bare name.
struct TFEGLIChartRequest {
  TFEGLIInsuranceValue Kind;
  std::optional<TClientSpouse> Person;
};
std::optional<TFEGLIChartRequest> FEGLIChartRequestOf(const std::string& aName);
// The picture name of the kind for one person.
std::string FEGLIPersonGraphicName(TFEGLIInsuranceValue aKind, TClientSpouse aCS);
// The chart title of the kind for the named person.
std::string FEGLIPersonChartTitle(TFEGLIInsuranceValue aKind, const std::string& aPersonName);

std::vector<TFEGLIChartSeries> FEGLIChartSeries(const TFEGLIYears& aYears, TFEGLIInsuranceValue aKind,
                                                bool aCoverageLine);

}  // namespace kivu
