#pragma once
// The chart sub-pages of the Taxation result page: the income needed, the
// income received and taxed, the shortfall by bracket and the additional
// savings, each one chart built from the tax-wise projection.
#include <string>
#include <vector>

#include "gap/results/pages/taxation_sub_page.h"
#include "gap_core/results/taxation_chart_models.h"

class QCheckBox;
class QLabel;
class QToolButton;

namespace kivu {

namespace kui::charts {
class ChartView;
}

class TAnnualTaxationItems;
class TRetireSavingValues;

// A sub-page with one chart laid out over all of it.
class TframeTaxChartPage : public TframeBaseRetireTaxation {
  Q_OBJECT
public:
  TframeTaxChartPage(QWidget* aOwner, TRetireCalcs* aRetireCalcs, TGapChartConfig* aChartColors, bool aPie);
  void SetSimpleView(bool aSimple) override;
  void AfterImage() override;
  void SkinChanged() override;
  kui::charts::ChartView* chrActTaxation() const { return FView; }
  // The series as last built (the chart's points come from them).
  const std::vector<TTaxChartSeries>& Model() const { return FModel; }

protected:
  // Stacked bars, one series per entry of the model.
  void ShowBars(std::vector<TTaxChartSeries> aSeries);
  // One pie of the model's first series, marked with its mark texts.
  void ShowPie(TTaxChartSeries aSlices);
  void SetTitles(const char* aTitle, const char* aBottom, const char* aLeft);
  // Shows a change of the chart on screen.
  void Redraw();
  TRetireSavingValues* Values() const;
  TAnnualTaxationItems* Years() const;
  QColor AccountColor(int aIndex) const;
  QWidget* FTop = nullptr;  // the row of buttons above the chart, when any

private:
  kui::charts::ChartView* FView;
  bool FPie;
  std::vector<TTaxChartSeries> FModel;
};

#define KIVU_TAX_SUB_PAGE(Name, Order, Page)                                                    \
  static std::string CalcPageName() { return Page; }                                            \
  static int SortOrder() { return Order; }                                                      \
  static const TRetireTaxationFrameClass& Class() {                                             \
    static const TRetireTaxationFrameClassOf<Name> c(#Name);                                    \
    return c;                                                                                   \
  }                                                                                             \
  const TRetireTaxationFrameClass& FrameClass() const override { return Class(); }

class TframeTaxYearlyTaxBrackets : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeTaxYearlyTaxBrackets(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeTaxYearlyTaxBrackets, 50, "Need|Income Needed by Tax Bracket && Year")
  std::string GetChartName() const override { return "IncomeBracketYear"; }
  void UpdateDisplay() override;
};

class TframeIncomeNeededByTaxBracket : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeIncomeNeededByTaxBracket(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeIncomeNeededByTaxBracket, 60, "Need|Retirement Income Needed by Tax Bracket")
  std::string GetChartName() const override { return "NeedBracket"; }
  void UpdateDisplay() override;
};

class TframeIncomeVsTaxationbyYear : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeIncomeVsTaxationbyYear(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeIncomeVsTaxationbyYear, 100, "Income|Income && Taxation by Year")
  std::string GetChartName() const override { return "NeedBracketYear"; }
  void UpdateDisplay() override;
};

class TframeIncomevsTaxation : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeIncomevsTaxation(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeIncomevsTaxation, 110, "Income|Retirement Income vs Taxation")
  std::string GetChartName() const override { return "IncomeBracket"; }
  void UpdateDisplay() override;
};

enum TTaxationDisplayMode : int { tdmIncomeTaxDistBracket, tdbActualTaxBracket };

class TframeTaxByAct : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeTaxByAct(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeTaxByAct, 120, "Income|Account Taxation")
  std::string GetChartName() const override { return "AccountTaxBracket"; }
  void UpdateDisplay() override;
  TTaxationDisplayMode DisplayMode() const { return FDisplayMode; }
  QToolButton* btnActualTaxBracket() const { return FActual; }
  QToolButton* btnTaxBracketDist() const { return FDist; }

private:
  void ButtonClick(QToolButton* aSender);
  TTaxationDisplayMode FDisplayMode = tdmIncomeTaxDistBracket;
  QToolButton* FActual;
  QToolButton* FDist;
};

class TframeTaxYearlyShortfall : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeTaxYearlyShortfall(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeTaxYearlyShortfall, 200, "Shortfall|Shortfall By Bracket by Year")
  std::string GetChartName() const override { return "ShortfallBracketYear"; }
  void UpdateDisplay() override;
};

class TframeShortfallByBracket : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeShortfallByBracket(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeShortfallByBracket, 210, "Shortfall|Shortfall by Bracket")
  std::string GetChartName() const override { return "ShortfallBracket"; }
  void UpdateDisplay() override;
};

enum TAddSavingsView : int { asvByTaxBracket, asvByAccountType };

class TframeTaxAddSavingsByTaxBracket : public TframeTaxChartPage {
  Q_OBJECT
public:
  TframeTaxAddSavingsByTaxBracket(QWidget* aOwner, TRetireCalcs* aCalcs, TGapChartConfig* aColors);
  KIVU_TAX_SUB_PAGE(TframeTaxAddSavingsByTaxBracket, 300, "Overview|Additional Savings")
  std::string GetChartName() const override { return "AddSavings"; }
  void UpdateDisplay() override;
  // "AddSavings_ByActType" draws the account-type view, any other sub-name
  // the bracket view; the screen keeps its own view.
  bool GetImage(const std::string& aChartName, const QRect& aRect, bool aSimple, TTaxGraphicTarget aImage) override;
  TAddSavingsView DisplayMode() const { return FDisplayMode; }
  QToolButton* btnAddSavingsByBracket() const { return FByBracket; }
  QToolButton* btnAddSavingsByActType() const { return FByActType; }
  QLabel* lliAddSavingsNote() const { return FNote; }
  // The bars of a mode as amounts (pre-tax series, after-tax series).
  void BuildChart(TAddSavingsView aMode);

private:
  void ButtonClick(QToolButton* aSender);
  TAddSavingsView FDisplayMode = asvByTaxBracket;
  QToolButton* FByBracket;
  QToolButton* FByActType;
  QCheckBox* FShowMarks;
  QLabel* FNote;
};

// Registers the chart sub-pages and the comparison with the registry.
void RegisterRetireTaxationSubPages();

}  // namespace kivu
