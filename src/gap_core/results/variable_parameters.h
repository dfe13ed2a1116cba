#pragma once
// The parameters of one template variable. In a report paragraph a variable
// stands between percent signs and may carry short parameters in angle
// brackets: a possessive ending ("%Person<’s>%"), an indefinite article in
// front ("%<a>PreROR%") or the decimals of a percentage ("%<d:1>Inflation%").
// The resolver of the variable parses them off, works out the value and has
// the parameters applied to it.
#include <memory>
#include <string>
#include <vector>

namespace kivu {

enum TVariablePos : int { vpBefore, vpAfter };

class TVariableParameter {
public:
  TVariableParameter(TVariablePos aPosition, int aValue, std::string aParam)
      : FParam(std::move(aParam)), FPosition(aPosition), FValue(aValue) {}
  const std::string& Param() const { return FParam; }
  TVariablePos Position() const { return FPosition; }
  int Value() const { return FValue; }

private:
  std::string FParam;
  TVariablePos FPosition;
  int FValue;
};

class TVariableParameters {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TVariableParameter& Items(int aIndex) const { return *FItems.at(static_cast<size_t>(aIndex)); }
  void Clear() { FItems.clear(); }

  // Empties the list, keeps every parameter of the text and returns the text
  // without them (the variable's name). A "<" without a later ">" stays.
  std::string Parse(const std::string& aText);
  // "name:number" gives the name and the number (-1 when it is not a whole
  // number); any other text is all name, with the value 0.
  const TVariableParameter& Add(TVariablePos aPosition, const std::string& aParamText);
  // The value with the possessive and article parameters applied.
  std::string AddParams(const std::string& aValue) const;
  // The percentage with the "d" decimals (or the default) and trailing zeros
  // dropped, with an "a" parameter's article in front; that parameter is
  // then used up, so AddParams adds no second article.
  std::string FormattedPercent(int aDefaultDecimals, double aPercent);
  // The value of the last "d" parameter, else the default.
  int DecimalsParam(int aDefault) const;
  // Position of the last parameter of the name (case ignored), or -1.
  int IndexOfParam(const std::string& aName) const;

private:
  std::vector<std::unique_ptr<TVariableParameter>> FItems;
};

}  // namespace kivu
