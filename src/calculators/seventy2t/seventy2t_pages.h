#pragma once
// The 72(t) window's result pages: a page base, the calculator's own page
// registry (classes sorted by PageOrder) and the two pages, the payout
// chart and the rate history.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;

namespace kivu {

class TSeventy2Calc;
class T72tSetup;
class TKIVUReportGraphic;

namespace kui {
class SpinEdit;
namespace charts {
class ChartView;
}
}  // namespace kui

class Tframe72TBaseCalc : public QWidget {
  Q_OBJECT
public:
  Tframe72TBaseCalc(QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup);
  virtual bool PageEnabled() const { return true; }
  virtual std::string PageName() const = 0;
  virtual int PageOrder() const = 0;
  virtual void UpdateDisplay() = 0;
  virtual bool GetReportGraphic(TKIVUReportGraphic& aGraphic) {
    (void)aGraphic;
    return false;
  }
  virtual void SkinChanged() {}

protected:
  TSeventy2Calc& FCalcs;  // not owned
  T72tSetup& FSetup;      // not owned
};

// One registered page class: its order and how to make a page.
struct T72tPageClass {
  std::string Name;
  int PageOrder;
  std::function<std::unique_ptr<Tframe72TBaseCalc>(QWidget*, TSeventy2Calc&, T72tSetup&)> Create;
};
// The registry, created on first use; a class registers once.
const std::vector<T72tPageClass>& Seventy2tPageClasses();
void Register72tPage(T72tPageClass aClass);
// The two pages of the calculator.
void Register72tPages();

class Tframe72tPayoutOptions : public Tframe72TBaseCalc {
  Q_OBJECT
public:
  Tframe72tPayoutOptions(QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup);
  static constexpr int kPageOrder = 100;
  std::string PageName() const override { return "Chart"; }
  int PageOrder() const override { return kPageOrder; }
  void UpdateDisplay() override;
  bool GetReportGraphic(TKIVUReportGraphic& aGraphic) override;
  kui::charts::ChartView& Chart() const { return *FChart; }

private:
  kui::charts::ChartView* FChart;
};

class Tframe72tRateHistory : public Tframe72TBaseCalc {
  Q_OBJECT
public:
  Tframe72tRateHistory(QWidget* aOwner, TSeventy2Calc& aCalcs, T72tSetup& aSetup);
  ~Tframe72tRateHistory() override;
  static constexpr int kPageOrder = 200;
  std::string PageName() const override { return "Historical Rates"; }
  int PageOrder() const override { return kPageOrder; }
  bool PageEnabled() const override;
  void UpdateDisplay() override;
  kui::charts::ChartView& Chart() const { return *FChart; }
  QCheckBox& ShowAllYears() const { return *FShowAll; }
  kui::SpinEdit& Years() const { return *FYears; }

private:
  QCheckBox* FShowAll;
  kui::SpinEdit* FYears;
  kui::charts::ChartView* FChart;
};

}  // namespace kivu
