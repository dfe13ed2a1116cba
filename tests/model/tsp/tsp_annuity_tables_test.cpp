// The committed TSP annuity factor tables: the generator rebuilds them
// unchanged, its mortality basis matches the published table, the reference
// and published factors hold, and the tables make actuarial sense.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "annuity_factor_generator.h"
#include "lifecycle_generator.h"
#include "model/tsp/tsp_annuity_factors.h"
#include "support/build_paths.h"

namespace kivu {
namespace {

namespace tf = tsp_factors;

std::string ReadDataFile(const std::string& aName) {
  std::ifstream in(std::string(kivu::test::SourceTreeFolder()) + "/data/tsp/" + aName, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

tf::Basis CommittedBasis() { return tf::ReadBasis(ReadDataFile("annuity_basis.txt")); }

TEST(TSPAnnuityTables, RebuildingFromTheRecordedBasisGivesTheCommittedFiles) {
  const tf::Tables t = tf::Generate(CommittedBasis(), tf::ReadTargets(ReadDataFile("annuity_targets.csv")));
  EXPECT_EQ(t.SingleCsv, ReadDataFile("tsp_annuity_single.csv"));
  EXPECT_EQ(t.JointSpouseCsv, ReadDataFile("tsp_annuity_joint_spouse.csv"));
  EXPECT_EQ(t.JointOtherCsv, ReadDataFile("tsp_annuity_joint_other.csv"));
  EXPECT_EQ(t.Note, ReadDataFile("ANNUITY_FACTORS.md"));
  EXPECT_EQ(tf::GenerateLifecycleTable(ReadDataFile("lifecycle_knots.csv")), ReadDataFile("lifecycle_allocations.csv"));
  // The lifecycle table says under its header which rows are interpolated.
  const std::string lifecycle = ReadDataFile("lifecycle_allocations.csv");
  EXPECT_EQ(lifecycle.find(std::string("fund,year,quarter,G,F,C,S,I,basis\n") + tf::kLifecycleTableNote), 0u);
  EXPECT_TRUE(tf::IsLifecycleNote("# a note"));
  EXPECT_FALSE(tf::IsLifecycleNote("3,2018,1,74.00,6.00,11.20,2.80,6.00,first row"));
  EXPECT_FALSE(tf::IsLifecycleNote(""));
  EXPECT_NE(t.Note.find("Standard Ultimate Life Table"), std::string::npos);
  EXPECT_NE(t.Note.find("Worksheet for Estimating a Monthly Annuity Payment"), std::string::npos);
}

// The SOA's Standard Ultimate Life Table publishes, at 5 %, an annual
// annuity-due of 13.5498 at 65 and 14.9041 at 60, with l65 / l20 = 0.945797.
TEST(TSPAnnuityTables, TheMortalityBasisIsThePublishedTable) {
  const tf::Basis b = CommittedBasis();
  auto annuityDue = [&](int aAge) {
    double sum = 0, v = 1;
    for (int k = 0; k < (b.LastAge - aAge); ++k, v /= 1.05) sum += v * tf::SurvivalProbability(b, aAge, 12 * k);
    return sum;
  };
  EXPECT_NEAR(annuityDue(65), 13.5498, 0.0005);
  EXPECT_NEAR(annuityDue(60), 14.9041, 0.0005);
  EXPECT_NEAR(tf::SurvivalProbability(b, 20, 45 * 12), 0.945797, 0.000002);
}

TEST(TSPAnnuityTables, ReferenceAndPublishedFactorsHold) {
  struct Case { TFedTSPAnnuityOption Option; int Client; int Second; double Factor; };
  const Case cases[] = {
      {tao1A, 25, -1, 4.83}, {tao1A, 45, -1, 5.42}, {tao1A, 55, -1, 6.07}, {tao1A, 62, -1, 6.83},
      {tao1A, 65, -1, 7.28}, {tao1A, 70, -1, 8.27}, {tao1A, 80, -1, 11.79}, {tao1A, 94, -1, 23.38},
      {tao2A, 25, -1, 2.68}, {tao2A, 65, -1, 5.40}, {tao2A, 94, -1, 21.41},
      {tao3A, 62, 62, 5.99}, {tao3A, 65, 65, 6.28}, {tao5A, 65, 40, 5.15},
      // TSP's worksheet example: joint with spouse, 50 %, level, 55 and 52.
      {tao3B, 55, 52, 5.89},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(TSPAnnuityFactor(c.Option, c.Client, c.Second), c.Factor)
        << EnumName(c.Option) << " " << c.Client << "/" << c.Second;
  // Every target of the data file is a row marked with its source.
  EXPECT_NE(ReadDataFile("tsp_annuity_joint_spouse.csv").find("55,52,5.42,5.89,"), std::string::npos);
}

TEST(TSPAnnuityTables, OutsideTheTablesThereIsNoFactor) {
  EXPECT_EQ(TSPAnnuityFactor(tao1A, 24), 0);
  EXPECT_EQ(TSPAnnuityFactor(tao1A, 95), 0);
  EXPECT_EQ(TSPAnnuityFactor(tao3A, 65, -1), 0);
  EXPECT_EQ(TSPAnnuityFactor(tao5A, 65, 100), 0);
}

// Sanity over every cell. Plain options rise with either age; a feature
// (cash refund, 10 years certain) never pays more than its plain option, and
// pays less from middle age on; 50 % pays more than 100 %; increasing starts
// below level. Features whose guarantee gains value as lives shorten may
// level off by a cent at the oldest ages, so they are held to a cent there.
TEST(TSPAnnuityTables, TheTablesMakeActuarialSense) {
  auto f = [](int o, int x, int y = -1) { return TSPAnnuityFactor(static_cast<TFedTSPAnnuityOption>(o), x, y); };
  for (int x = kTSPAnnuityMinAge; x <= kTSPAnnuityMaxAge; ++x) {
    for (int o = tao1A; o <= tao2C; ++o) {
      ASSERT_GT(f(o, x), 0) << o << " " << x;
      if (x > kTSPAnnuityMinAge) {
        if (o == tao1A || o == tao2A) {
          EXPECT_GT(f(o, x), f(o, x - 1)) << o << " " << x;
        } else {
          EXPECT_GE(f(o, x), f(o, x - 1) - 0.011) << o << " " << x;
        }
      }
    }
    for (int level : {tao1A, tao2A}) {
      EXPECT_LE(f(level + 1, x), f(level, x));
      EXPECT_LE(f(level + 2, x), f(level, x));
      if (x >= 55) {
        EXPECT_LT(f(level + 1, x), f(level, x));
        EXPECT_LT(f(level + 2, x), f(level, x));
      }
    }
    for (int o = tao1A; o <= tao1C; ++o) EXPECT_LT(f(o + 3, x), f(o, x)) << o << " " << x;

    for (int y = kTSPAnnuityMinSecondAge; y <= kTSPAnnuityMaxSecondAge; ++y) {
      for (int o = tao3A; o <= tao5D; ++o) {
        ASSERT_GT(f(o, x, y), 0);
        const bool plain = o == tao3A || o == tao3B || o == tao4A || o == tao4B || o == tao5A || o == tao5B;
        if (y > 0) {
          EXPECT_GE(f(o, x, y), f(o, x, y - 1) - (plain ? 0 : 0.011)) << o << " " << x << "/" << y;
        }
      }
      for (int first : {tao3A, tao4A, tao5A}) {
        EXPECT_GT(f(first + 1, x, y), f(first, x, y));          // 50 % over 100 %
        EXPECT_GT(f(first + 3, x, y), f(first + 2, x, y));      // with cash refund too
        EXPECT_LE(f(first + 2, x, y), f(first, x, y));          // refund costs
        EXPECT_LE(f(first + 3, x, y), f(first + 1, x, y));
      }
      for (int o = tao3A; o <= tao3D; ++o) EXPECT_LT(f(o + 4, x, y), f(o, x, y));  // increasing below level
    }
  }
}

TEST(TSPAnnuityTables, BadBasisAndTargetsAreNamed) {
  EXPECT_THROW(tf::ReadBasis("makeham_a = 0.1\n"), std::runtime_error);
  try {
    tf::ReadTargets("option,client_age,second_age,factor,kind,source\ntao9Z,65,,7.28,reference,x\n");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("tao9Z"), std::string::npos);
  }
  // A joint option needs its second age, a single one must not have one.
  EXPECT_THROW(tf::ReadTargets("h\ntao3A,65,,6.28,reference,x\n"), std::runtime_error);
  EXPECT_THROW(tf::ReadTargets("h\ntao1A,65,60,7.28,reference,x\n"), std::runtime_error);
  // Two targets of one group at one age that disagree.
  const auto clash = tf::ReadTargets("h\ntao1A,65,,7.28,reference,x\ntao1B,65,,7.00,reference,y\n");
  EXPECT_THROW(tf::Generate(CommittedBasis(), clash), std::runtime_error);
}

}  // namespace
}  // namespace kivu
