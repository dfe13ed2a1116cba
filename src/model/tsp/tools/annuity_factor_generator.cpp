#include "annuity_factor_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace kivu::tsp_factors {

int OptionIndex(const std::string& aName) {
  for (int i = 0; i < kOptionCount; ++i)
    if (aName == kOptionNames[i]) return i;
  return -1;
}

Group GroupOf(int aOption) {
  if (aOption <= 2) return Group::Level;
  if (aOption <= 5) return Group::Increasing;
  if (aOption <= 13) return Group::JointSpouse;
  return Group::JointOther;
}

const char* GroupName(Group aGroup) {
  switch (aGroup) {
    case Group::Level: return "single life, level";
    case Group::Increasing: return "single life, increasing";
    case Group::JointSpouse: return "joint with spouse";
    case Group::JointOther: return "joint with another person";
  }
  return "";
}

OptionShape ShapeOf(int aOption) {
  OptionShape s;
  if (aOption <= 5) {  // 1A..2C: plain, cash refund, 10-year certain
    s.Increasing = aOption >= 3;
    s.CashRefund = aOption % 3 == 1;
    s.CertainMonths = aOption % 3 == 2 ? 120 : 0;
    return s;
  }
  // 3A..5D: 100 %, 50 %, 100 % cash refund, 50 % cash refund.
  const int k = (aOption - 6) % 4;
  s.Joint = true;
  s.Increasing = aOption >= 10 && aOption <= 13;
  s.SurvivorShare = (k == 1 || k == 3) ? 0.5 : 1;
  s.CashRefund = k >= 2;
  return s;
}

namespace {

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

double ParseNumber(const std::string& aText, const std::string& aWhat) {
  try {
    std::size_t used = 0;
    const double v = std::stod(aText, &used);
    if (used != aText.size() || !std::isfinite(v)) throw std::invalid_argument(aText);
    return v;
  } catch (const std::logic_error&) {
    throw std::runtime_error("Annuity basis: \"" + aText + "\" is not a number (" + aWhat + ").");
  }
}

// Splits one CSV line; a field in double quotes may hold commas.
std::vector<std::string> SplitCsv(const std::string& aLine) {
  std::vector<std::string> out;
  std::string cur;
  bool quoted = false;
  for (std::size_t i = 0; i < aLine.size(); ++i) {
    const char ch = aLine[i];
    if (quoted) {
      if (ch == '"' && i + 1 < aLine.size() && aLine[i + 1] == '"') cur += '"', ++i;
      else if (ch == '"') quoted = false;
      else cur += ch;
    } else if (ch == '"') {
      quoted = true;
    } else if (ch == ',') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  out.push_back(cur);
  return out;
}

std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"") == std::string::npos) return s;
  std::string q = "\"";
  for (char ch : s) q += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return q + "\"";
}

// Survival from an exact integer age, month by month: S[k] = k/12 p x, S[0] = 1,
// and zero from the last age on.
std::vector<double> Survival(const Basis& b, int aAge) {
  const int months = std::max(0, (b.LastAge - aAge) * 12);
  std::vector<double> s(static_cast<std::size_t>(months) + 1, 0.0);
  s[0] = 1;
  const double lnc = std::log(b.MakehamC);
  const double step = (std::pow(b.MakehamC, 1.0 / 12) - 1) / lnc;
  for (int k = 1; k < months; ++k) {
    const double x = aAge + (k - 1) / 12.0;
    const double p = std::exp(-b.MakehamA / 12 - b.MakehamB * std::pow(b.MakehamC, x) * step);
    s[k] = s[k - 1] * p;
  }
  return s;
}

double At(const std::vector<double>& s, std::size_t k) { return k < s.size() ? s[k] : 0.0; }

// Discount, payment growth and cumulative payments over a horizon of months.
struct Schedule {
  std::vector<double> V;  // v^k
  std::vector<double> G;  // payment k relative to the first
  std::vector<double> Cum;  // payments 1..k
};

Schedule MakeSchedule(const Basis& b, std::size_t aMonths, bool aIncreasing) {
  Schedule sc;
  sc.V.resize(aMonths + 1);
  sc.G.resize(aMonths + 1);
  sc.Cum.resize(aMonths + 1);
  const double v = std::pow(1 + b.InterestPercent / 100, -1.0 / 12);
  const double rise = 1 + (aIncreasing ? b.IncreasePercent / 100 : 0);
  double vk = 1, g = 1;
  sc.V[0] = 1;
  sc.G[0] = 0;
  sc.Cum[0] = 0;
  for (std::size_t k = 1; k <= aMonths; ++k) {
    vk *= v;
    if (k > 1 && (k - 1) % 12 == 0) g *= rise;
    sc.V[k] = vk;
    sc.G[k] = g;
    sc.Cum[k] = sc.Cum[k - 1] + g;
  }
  return sc;
}

// Solves f·a + R(f) = 1000 for a refund R that is convex and decreasing in f:
// Newton from above converges monotonically.
template <typename Refund>
double SolveWithRefund(double aAnnuity, Refund aRefund) {
  double f = 1000 / aAnnuity;
  for (int i = 0; i < 100; ++i) {
    double slope = 0;
    const double r = aRefund(f, slope);
    const double h = f * aAnnuity + r - 1000;
    const double next = f - h / (aAnnuity + slope);
    if (std::fabs(next - f) < 1e-13 * f) return next;
    f = next;
  }
  return f;
}

// Refund on the death that ends the payments, the weights q being the
// probabilities of that death in month k: max(0, 1000 − f·Cum[k−1]) at k.
double EndRefund(const Schedule& sc, const std::vector<double>& q, double f, double& slope) {
  double r = 0;
  slope = 0;
  for (std::size_t k = 1; k < q.size(); ++k) {
    const double left = 1000 - f * sc.Cum[k - 1];
    if (left <= 0) break;
    r += sc.V[k] * q[k] * left;
    slope -= sc.V[k] * q[k] * sc.Cum[k - 1];
  }
  return r;
}

// The 50 % joint refund: until the first death both are paid in full, then
// the survivor half; the refund is due at the second death.
double HalfSurvivorRefund(const Schedule& sc, const std::vector<double>& qx, const std::vector<double>& qy,
                          double f, double& slope) {
  const std::size_t n = qx.size();
  std::vector<double> p1x(n, 0), p2x(n, 0), p1y(n, 0), p2y(n, 0);
  for (std::size_t k = 1; k < n; ++k) {
    p1x[k] = p1x[k - 1] + sc.V[k] * qx[k];
    p2x[k] = p2x[k - 1] + sc.V[k] * qx[k] * sc.Cum[k - 1];
    p1y[k] = p1y[k - 1] + sc.V[k] * qy[k];
    p2y[k] = p2y[k - 1] + sc.V[k] * qy[k] * sc.Cum[k - 1];
  }
  double r = 0;
  slope = 0;
  const double limit = 2000 / f;
  for (std::size_t j = 1; j + 1 < n; ++j) {
    const double gj = sc.Cum[j - 1];
    const double t = limit - gj;  // a second death at k > j needs Cum[k−1] < t
    if (f * gj >= 1000 && t <= sc.Cum[j]) break;
    // Both die in month j: nothing was paid at the half rate.
    if (f * gj < 1000) {
      r += sc.V[j] * qx[j] * qy[j] * (1000 - f * gj);
      slope -= sc.V[j] * qx[j] * qy[j] * gj;
    }
    if (t <= sc.Cum[j]) continue;
    // Last k with Cum[k−1] < t.
    const auto it = std::lower_bound(sc.Cum.begin() + static_cast<long>(j), sc.Cum.begin() + static_cast<long>(n - 1), t);
    const std::size_t kmax = static_cast<std::size_t>(it - sc.Cum.begin());  // Cum[kmax] >= t, so k−1 < kmax
    const std::size_t kk = std::min(kmax, n - 1);
    const double base = 1000 - 0.5 * f * gj;
    const double w1y = p1y[kk] - p1y[j], w2y = p2y[kk] - p2y[j];
    const double w1x = p1x[kk] - p1x[j], w2x = p2x[kk] - p2x[j];
    r += qx[j] * (base * w1y - 0.5 * f * w2y) + qy[j] * (base * w1x - 0.5 * f * w2x);
    slope -= qx[j] * (0.5 * gj * w1y + 0.5 * w2y) + qy[j] * (0.5 * gj * w1x + 0.5 * w2x);
  }
  return r;
}

std::vector<double> Deaths(const std::vector<double>& aAlive, std::size_t aMonths) {
  std::vector<double> q(aMonths + 1, 0);
  for (std::size_t k = 1; k <= aMonths; ++k) q[k] = At(aAlive, k - 1) - At(aAlive, k);
  return q;
}

// The factor of one option from the survival arrays. The load divides the
// value of the payments made while someone lives (a load above 1 pays more);
// the guaranteed payments after a death and the refunds are not loaded.
double PriceOption(const Basis& b, int aOption, const std::vector<double>& sx, const std::vector<double>& sy,
                   double aLoad = 1) {
  const OptionShape shape = ShapeOf(aOption);
  const std::size_t months = std::max(sx.size(), shape.Joint ? sy.size() : std::size_t{0});
  const Schedule sc = MakeSchedule(b, months, shape.Increasing);
  std::vector<double> paid(months + 1, 0);  // expected share paid at month k
  std::vector<double> alive(months + 1, 0);  // someone is still paid at month k
  for (std::size_t k = 0; k <= months; ++k) {
    const double px = At(sx, k);
    if (!shape.Joint) {
      alive[k] = px;
      paid[k] = px;
      // The payments made only because of the guarantee are not loaded.
      if (static_cast<int>(k) <= shape.CertainMonths) paid[k] += aLoad * (1 - px);
      continue;
    }
    const double py = At(sy, k);
    alive[k] = px + py - px * py;
    paid[k] = shape.SurvivorShare == 1 ? alive[k] : 0.5 * (px + py);
  }
  double annuity = 0;
  for (std::size_t k = 1; k <= months; ++k) annuity += sc.V[k] * sc.G[k] * paid[k];
  annuity /= aLoad;
  if (!shape.CashRefund) return 1000 / annuity;
  if (!shape.Joint || shape.SurvivorShare == 1) {
    const std::vector<double> q = Deaths(alive, months);
    return SolveWithRefund(annuity, [&](double f, double& slope) { return EndRefund(sc, q, f, slope); });
  }
  const std::vector<double> qx = Deaths(sx, months), qy = Deaths(sy, months);
  return SolveWithRefund(annuity, [&](double f, double& slope) { return HalfSurvivorRefund(sc, qx, qy, f, slope); });
}

double RoundCents(double v) { return std::floor(v * 100 + 0.5) / 100; }

std::string Cents(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::string Exact(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.10f", v);
  return buf;
}

// The load at which the target's option gives exactly its factor; the factor
// rises with the load.
double SolveLoad(const Basis& b, const Target& t) {
  const auto sx = Survival(b, t.ClientAge);
  const auto sy = ShapeOf(t.Option).Joint ? Survival(b, t.SecondAge) : std::vector<double>{};
  double lo = 0.2, hi = 5;
  for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
    const double mid = 0.5 * (lo + hi);
    (PriceOption(b, t.Option, sx, sy, mid) < t.Factor ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

}  // namespace

Basis ReadBasis(const std::string& aText) {
  std::map<std::string, std::string> kv;
  std::istringstream in(aText);
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) throw std::runtime_error("Annuity basis: line \"" + line + "\" has no \"=\".");
    kv[Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
  }
  auto need = [&](const char* key) -> const std::string& {
    const auto it = kv.find(key);
    if (it == kv.end()) throw std::runtime_error(std::string("Annuity basis: \"") + key + "\" is missing.");
    return it->second;
  };
  Basis b;
  b.MakehamA = ParseNumber(need("makeham_a"), "makeham_a");
  b.MakehamB = ParseNumber(need("makeham_b"), "makeham_b");
  b.MakehamC = ParseNumber(need("makeham_c"), "makeham_c");
  b.MortalitySource = need("mortality_source");
  b.InterestPercent = ParseNumber(need("interest_percent"), "interest_percent");
  b.IncreasePercent = ParseNumber(need("increase_percent"), "increase_percent");
  b.LastAge = static_cast<int>(ParseNumber(need("last_age"), "last_age"));
  b.PaymentTiming = need("payment_timing");
  if (b.MakehamC <= 1 || b.MakehamB <= 0 || b.MakehamA < 0 || b.LastAge <= kMaxSecondAge)
    throw std::runtime_error("Annuity basis: the mortality parameters are out of range.");
  return b;
}

std::vector<Target> ReadTargets(const std::string& aText) {
  std::vector<Target> out;
  std::istringstream in(aText);
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (Trim(line).empty()) continue;
    if (header) {
      header = false;
      continue;
    }
    const auto f = SplitCsv(Trim(line));
    if (f.size() != 6) throw std::runtime_error("Annuity targets: \"" + line + "\" does not have six fields.");
    Target t;
    t.Option = OptionIndex(Trim(f[0]));
    if (t.Option < 0) throw std::runtime_error("Annuity targets: unknown option \"" + f[0] + "\".");
    t.ClientAge = static_cast<int>(ParseNumber(Trim(f[1]), "client_age"));
    t.SecondAge = Trim(f[2]).empty() ? -1 : static_cast<int>(ParseNumber(Trim(f[2]), "second_age"));
    t.Factor = ParseNumber(Trim(f[3]), "factor");
    t.Kind = Trim(f[4]);
    t.Source = Trim(f[5]);
    if (ShapeOf(t.Option).Joint != (t.SecondAge >= 0))
      throw std::runtime_error("Annuity targets: \"" + line + "\" needs a second age exactly for joint options.");
    out.push_back(t);
  }
  return out;
}

double SurvivalProbability(const Basis& aBasis, int aAge, int aMonths) {
  return At(Survival(aBasis, aAge), static_cast<std::size_t>(aMonths));
}

double ActuarialFactor(const Basis& aBasis, int aOption, int aClientAge, int aSecondAge) {
  const auto sx = Survival(aBasis, aClientAge);
  const auto sy = ShapeOf(aOption).Joint ? Survival(aBasis, aSecondAge) : std::vector<double>{};
  return PriceOption(aBasis, aOption, sx, sy);
}

double Load::At(int aAge) const {
  if (Knots.empty()) return 1;
  if (aAge <= Knots.begin()->first) return Knots.begin()->second;
  if (aAge >= Knots.rbegin()->first) return Knots.rbegin()->second;
  const auto hi = Knots.lower_bound(aAge);
  if (hi->first == aAge) return hi->second;
  const auto lo = std::prev(hi);
  const double w = static_cast<double>(aAge - lo->first) / (hi->first - lo->first);
  return lo->second + w * (hi->second - lo->second);
}

Tables Generate(const Basis& aBasis, const std::vector<Target>& aTargets) {
  Tables out;
  for (Group g : {Group::Level, Group::Increasing, Group::JointSpouse, Group::JointOther}) out.Loads[g];
  // Knots: each target fixes its group's load at the annuitant's age.
  std::map<std::pair<int, int>, std::vector<const Target*>> marks;  // (client, second) → targets
  for (const Target& t : aTargets) {
    const bool joint = ShapeOf(t.Option).Joint;
    if (t.ClientAge < kMinClientAge || t.ClientAge > kMaxClientAge ||
        (joint && (t.SecondAge < kMinSecondAge || t.SecondAge > kMaxSecondAge)))
      throw std::runtime_error(std::string("Annuity targets: ages outside the tables for ") + kOptionNames[t.Option] + ".");
    const double load = SolveLoad(aBasis, t);
    auto& knots = out.Loads[GroupOf(t.Option)].Knots;
    const auto [it, added] = knots.emplace(t.ClientAge, load);
    if (!added && std::fabs(it->second - load) > 1e-12)
      throw std::runtime_error(std::string("Annuity targets: two targets of the ") + GroupName(GroupOf(t.Option)) +
                               " group at age " + std::to_string(t.ClientAge) + " ask for different loads.");
    marks[{t.ClientAge, joint ? t.SecondAge : -1}].push_back(&t);
  }
  auto basisText = [&](int aClient, int aSecond, int aFirstOption, int aLastOption) {
    std::string text;
    const auto it = marks.find({aClient, aSecond});
    if (it != marks.end())
      for (const Target* t : it->second) {
        if (t->Option < aFirstOption || t->Option > aLastOption) continue;
        if (!text.empty()) text += "; ";
        text += std::string(kOptionNames[t->Option]) + " " + t->Kind + ": " + t->Source;
      }
    return text.empty() ? std::string("derived") : text;
  };

  std::vector<std::vector<double>> survival(kMaxSecondAge + 1);
  for (int age = 0; age <= kMaxSecondAge; ++age) survival[age] = Survival(aBasis, age);

  std::ostringstream single;
  single << "client_age";
  for (int o = 0; o <= 5; ++o) single << ',' << kOptionNames[o];
  single << ",basis\n";
  for (int x = kMinClientAge; x <= kMaxClientAge; ++x) {
    single << x;
    for (int o = 0; o <= 5; ++o)
      single << ',' << Cents(RoundCents(PriceOption(aBasis, o, survival[x], {}, out.Loads[GroupOf(o)].At(x))));
    single << ',' << CsvField(basisText(x, -1, 0, 5)) << '\n';
  }

  std::ostringstream spouse, other;
  spouse << "client_age,spouse_age";
  for (int o = 6; o <= 13; ++o) spouse << ',' << kOptionNames[o];
  spouse << ",basis\n";
  other << "client_age,other_age";
  for (int o = 14; o <= 17; ++o) other << ',' << kOptionNames[o];
  other << ",basis\n";
  for (int x = kMinClientAge; x <= kMaxClientAge; ++x) {
    const double spouseLoad = out.Loads[Group::JointSpouse].At(x);
    const double otherLoad = out.Loads[Group::JointOther].At(x);
    for (int y = kMinSecondAge; y <= kMaxSecondAge; ++y) {
      spouse << x << ',' << y;
      for (int o = 6; o <= 13; ++o)
        spouse << ',' << Cents(RoundCents(PriceOption(aBasis, o, survival[x], survival[y], spouseLoad)));
      spouse << ',' << CsvField(basisText(x, y, 6, 13)) << '\n';
      other << x << ',' << y;
      for (int o = 14; o <= 17; ++o)
        other << ',' << Cents(RoundCents(PriceOption(aBasis, o, survival[x], survival[y], otherLoad)));
      other << ',' << CsvField(basisText(x, y, 14, 17)) << '\n';
    }
  }
  out.SingleCsv = single.str();
  out.JointSpouseCsv = spouse.str();
  out.JointOtherCsv = other.str();

  std::ostringstream note;
  note << "# TSP annuity factor tables\n\n"
       << "Generated by `kivu_tsp_annuity_factors generate data/tsp`; do not edit the CSV files by hand.\n"
       << "Each value is the monthly payment per $1,000 of balance at the 5.000 % interest rate index,\n"
       << "rounded to the cent. A value of 0 would mean \"not offered\": no published rule found for these\n"
       << "ages bars an offered option (increasing payments are never offered with a joint annuitant\n"
       << "other than the spouse, which is why the joint-with-other table has no increasing options).\n\n"
       << "## Basis\n\n"
       << "- Mortality: " << aBasis.MortalitySource << "; force of mortality A + B·c^x with A = "
       << aBasis.MakehamA << ", B = " << aBasis.MakehamB << ", c = " << aBasis.MakehamC
       << ", the same for every annuitant (unisex); no one lives past age " << aBasis.LastAge << ".\n"
       << "- Interest: " << aBasis.InterestPercent << " % a year effective, discounted monthly.\n"
       << "- Payments: " << aBasis.PaymentTiming << ".\n"
       << "- Increasing options rise by " << aBasis.IncreasePercent
       << " % a year, every twelve payments (the rise the projection pays).\n\n"
       << "## Option formulas (a = expected present value of the payments of 1 a month)\n\n"
       << "- Level life: payments while the annuitant lives.\n"
       << "- 10-year certain: the first 120 payments in any case, then while the annuitant lives.\n"
       << "- Cash refund: at the death that ends the payments, the balance less the payments made is paid;\n"
       << "  the factor f solves f·a + E[v^T·max(0, 1000 − f·payments before T)] = 1000.\n"
       << "- Joint 100 %: payments while either lives. Joint 50 %: in full while both live, half to the\n"
       << "  survivor of either; the 50 % cash refund follows the paths of the first and the second death.\n"
       << "- Lives are independent.\n\n"
       << "## Calibration\n\n"
       << "Each option group has one pricing load L, linear in the annuitant's age between knot ages and\n"
       << "constant beyond them. The value of the payments made while someone lives is divided by L (so a\n"
       << "plain life factor is L times its actuarial factor); the guaranteed payments after a death and\n"
       << "the cash refunds are not loaded, so no feature pays more than its plain option and the 10-year\n"
       << "certain options keep their floor at old ages. Each knot is solved so that a\n"
       << "published factor or a stated reference factor comes out exactly; untargeted options use their\n"
       << "group's load.\n\n";
  for (const auto& [group, load] : out.Loads) {
    note << "- " << GroupName(group) << ":";
    if (load.Knots.empty()) note << " no target, load 1";
    for (const auto& [age, m] : load.Knots) note << " " << age << " → " << Exact(m) << ";";
    note << "\n";
  }
  note << "\n## Targets and sources\n\n| option | ages | factor | kind | source |\n|---|---|---|---|---|\n";
  for (const Target& t : aTargets) {
    note << "| " << kOptionNames[t.Option] << " | " << t.ClientAge;
    if (t.SecondAge >= 0) note << " / " << t.SecondAge;
    note << " | " << Cents(t.Factor) << " | " << t.Kind << " | " << t.Source << " |\n";
  }
  note << "\nEvery other cell is marked derived in its row.\n";
  out.Note = note.str();
  return out;
}

}  // namespace kivu::tsp_factors
