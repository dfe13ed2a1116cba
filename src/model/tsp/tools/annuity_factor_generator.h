#pragma once
// Builds the TSP annuity factor tables (monthly payment per 1,000 of balance at
// the 5 % interest rate index) from a recorded actuarial basis and the factors
// the tables must reproduce. Cells are priced actuarially on a published
// mortality table and then scaled by one pricing load per option group, a
// piecewise-linear function of the annuitant's age whose knots are solved so
// that every target factor comes out to the cent.
//
// Plain C++ with no project dependency: the build runs it before the model
// library exists.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace kivu::tsp_factors {

// The eighteen options in their stored order.
inline constexpr int kOptionCount = 18;
inline constexpr std::array<const char*, kOptionCount> kOptionNames{
    "tao1A", "tao1B", "tao1C", "tao2A", "tao2B", "tao2C", "tao3A", "tao3B", "tao3C",
    "tao3D", "tao4A", "tao4B", "tao4C", "tao4D", "tao5A", "tao5B", "tao5C", "tao5D"};
// The option's index, -1 for an unknown name.
int OptionIndex(const std::string& aName);

inline constexpr int kMinClientAge = 25;
inline constexpr int kMaxClientAge = 94;
inline constexpr int kMinSecondAge = 0;
inline constexpr int kMaxSecondAge = 99;

// The four pricing groups: single level, single increasing, joint with the
// spouse (level and increasing), joint with another person.
enum class Group { Level, Increasing, JointSpouse, JointOther };
Group GroupOf(int aOption);
const char* GroupName(Group aGroup);

// What each option pays.
struct OptionShape {
  bool Joint = false;
  bool Increasing = false;
  double SurvivorShare = 1;  // 1 or 0.5 to the survivor of a joint option
  bool CashRefund = false;
  int CertainMonths = 0;     // 120 for the 10-year certain options
};
OptionShape ShapeOf(int aOption);

struct Basis {
  // Makeham's law: force of mortality A + B·c^x, unisex.
  double MakehamA = 0;
  double MakehamB = 0;
  double MakehamC = 0;
  std::string MortalitySource;
  double InterestPercent = 5;        // a year, effective
  double IncreasePercent = 2;        // yearly rise of the increasing options
  int LastAge = 121;                 // no one lives past it
  std::string PaymentTiming;         // described in the data note
};
// Reads "key = value" lines ('#' starts a comment). Raises std::runtime_error
// naming a missing or malformed key.
Basis ReadBasis(const std::string& aText);

struct Target {
  int Option = 0;
  int ClientAge = 0;
  int SecondAge = -1;  // -1 for single-life options
  double Factor = 0;
  std::string Kind;    // "published" or "reference"
  std::string Source;
};
// Reads the CSV "option,client_age,second_age,factor,kind,source" (header
// line first; second_age empty for single-life options).
std::vector<Target> ReadTargets(const std::string& aText);

// The probability that a life of exact age aAge lives aMonths months more.
double SurvivalProbability(const Basis& aBasis, int aAge, int aMonths);

// The unloaded actuarial factor per 1,000 (not rounded).
double ActuarialFactor(const Basis& aBasis, int aOption, int aClientAge, int aSecondAge);

// A group's load: knots by age, linear between them, constant beyond.
struct Load {
  std::map<int, double> Knots;
  double At(int aAge) const;
};

struct Tables {
  std::string SingleCsv;       // tsp_annuity_single.csv
  std::string JointSpouseCsv;  // tsp_annuity_joint_spouse.csv
  std::string JointOtherCsv;   // tsp_annuity_joint_other.csv
  std::string Note;            // ANNUITY_FACTORS.md
  std::map<Group, Load> Loads;
};
// Raises std::runtime_error when two targets of one group fall on one age
// with different loads or a target names an age outside the tables.
Tables Generate(const Basis& aBasis, const std::vector<Target>& aTargets);

}  // namespace kivu::tsp_factors
