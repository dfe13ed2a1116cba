#pragma once
// The current-value labels beside the scenario editor's editors: the
// client's own value of each row, as text. Keyed by the label's name
// ("lliClientRetireAgeValue"); a label that shows nothing is empty.
#include <map>
#include <string>

#include "gap_core/scenarios/scenario_editor_facts.h"
#include "gap_core/scenarios/scenario_editor_values.h"

namespace kivu {

using TScenarioValueLabels = std::map<std::string, std::string>;

// "January" for 1 … "December" for 12; empty otherwise.
std::string MonthName(int aMonth);
// An age in years and months in short units: "88y 6m".
std::string YearsAndMonthsText(double aYears);
// The Social Security start label of a person.
std::string SSStartText(const TScenarioPersonFacts& aPerson);
// aValues: what the editors hold (the cash-balance method in force).
TScenarioValueLabels ScenarioValueLabels(const TScenarioEditorFacts& aFacts, const TScenarioEditorValues& aValues);

}  // namespace kivu
