#pragma once
// Calculator classes for tests: every abstract hook answered, the class
// functions from the class itself. Use inside an unnamed namespace.
#include <string>
#include <vector>

#include "ui/framework/calculate_form.h"

namespace kivu {

// A calculator with every abstract hook answered; T gives the class functions.
template <class T>
class TTestCalc : public TCalculateForm {
public:
  explicit TTestCalc(QWidget* aOwner) : TCalculateForm(T::Class(), aOwner) {}
  static std::string ClassGetShortName() { return "Test"; }
  static std::string ClassKeyTip() { return "T"; }
  static std::string ClassCalcDescription() { return "A test calculator."; }
  static std::string ClassResourceName() { return "NO_SUCH_ICON"; }
  static TKIVUCalcType ClassCalcType() { return tctIntCalc; }
  void LoadClient(bool& aContinue) override { aContinue = true; }
  std::string ReportType() const override { return "Test"; }
  std::string CoverTitle() const override { return "Test"; }
  void GetReportInfo(TKIVUCalculatorReports&) override {}
  TKIVUReportEnabled GetEnableReport(const std::string&, const std::string&, std::string&,
                                     std::vector<std::string>&) override {
    return treTrue;
  }
  void RequestPrint(QObject*) override {}
  bool PreparePrint() override { return true; }
  void GetReportGraphics(TKIVUReportGraphics&) override {}
};

#define TEST_CALCULATOR(Name, Caption, Order)                                \
  class Name : public TTestCalc<Name> {                                      \
  public:                                                                    \
    using TTestCalc::TTestCalc;                                              \
    static std::string ClassGetName() { return Caption; }                    \
    static int ClassCalculatorOrder() { return Order; }                      \
    static const TCalculateFormClass& Class() {                              \
      static const TCalculateFormClassOf<Name> cls(#Name);                   \
      return cls;                                                            \
    }                                                                        \
  };

}  // namespace kivu
