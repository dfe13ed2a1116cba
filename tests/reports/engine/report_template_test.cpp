#include <gtest/gtest.h>

#include <random>
#include <string>

#include "reports/pipeline/report_errors.h"
#include "reports/engine/report_template.h"

namespace kivu::report {
namespace {

const char* kGood = R"(<report xmlns="urn:kivu:report:1" name="Sample" role="section">
  <uses pipeline="plRows" fields="Name,Amount"/>
  <detail pipeline="plRows" height="0.2">
    <text w="2" h="0.2" visible="{Amount > 0}">{Name}: {FormatFloat('0.00', Amount)}</text>
    <subreport pipeline="plCells" layout="across" positions="{plRows.Positions}">
      <detail height="0.2"><text w="1" h="0.2">{Caption}</text></detail>
    </subreport>
  </detail>
</report>)";

TEST(ReportTemplate, ParsesAndListsWhatItReads) {
  const Template tpl = Template::Parse(kGood, "sample.kvr");
  EXPECT_EQ(tpl.Name(), "Sample");
  EXPECT_EQ(tpl.Role(), "section");
  std::vector<std::string> reads;
  for (const auto& use : tpl.FieldReads()) reads.push_back(use.Pipeline + "." + use.Field);
  EXPECT_EQ(reads, (std::vector<std::string>{"plRows.Amount", "plRows.Name", "plRows.Amount", "plRows.Positions",
                                             "plCells.Caption"}));
  ASSERT_EQ(tpl.DeclaredUses().size(), 2u);
}

TEST(ReportTemplate, FaultsNameLineAndColumn) {
  struct Case {
    const char* Name;
    std::string Text;
    int Line;
    const char* Phrase;
  };
  const std::string head = "<report xmlns=\"urn:kivu:report:1\">\n";
  const Case cases[] = {
      {"unclosed element", head + "<detail height=\"1\">\n<text>x</text>\n</report>", 4, ""},
      {"unknown element", head + "<detail height=\"1\">\n  <blink/>\n</detail></report>", 3, "Unknown element <blink>"},
      {"expression syntax", head + "<detail height=\"1\">\n<text>{1 + }</text></detail></report>", 3, "ends too early"},
      {"unknown attribute", head + "<title hieght=\"1\"/></report>", 2, "no attribute \"hieght\""},
      {"misplaced element", head + "<text/></report>", 2, "may not stand in <report>"},
      {"repeat outside a sub-report", head + "<header height=\"1\" repeat=\"true\"/></report>", 2,
       "Only the header of a sub-report may repeat"},
      {"wrong namespace", "<report xmlns=\"urn:other\"/>", 1, "namespace"},
      {"document type", "<!DOCTYPE r [<!ENTITY a \"aaaa\">]>\n<report xmlns=\"urn:kivu:report:1\"/>", 1, "document type"},
      {"not XML", "just text", 1, ""},
      {"empty", "", 1, ""},
      {"bad role", "<report xmlns=\"urn:kivu:report:1\" role=\"poster\"/>", 1, "role"},
  };
  for (const auto& c : cases) {
    try {
      Template::Parse(c.Text, "bad.kvr");
      ADD_FAILURE() << c.Name;
    } catch (const TemplateError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.Name << ": " << e.what();
      EXPECT_GT(e.Column(), 0) << c.Name;
      EXPECT_NE(std::string(e.what()).find("bad.kvr: line "), std::string::npos) << e.what();
      EXPECT_NE(e.Reason().find(c.Phrase), std::string::npos) << c.Name << ": " << e.what();
    }
  }
}

TEST(ReportTemplate, BoundsDepthAndSize) {
  std::string deep = "<report xmlns=\"urn:kivu:report:1\"><detail height=\"1\">";
  for (int i = 0; i < 100; ++i) deep += "<region>";
  for (int i = 0; i < 100; ++i) deep += "</region>";
  deep += "</detail></report>";
  EXPECT_THROW(Template::Parse(deep), TemplateError);
  std::string many = "<report xmlns=\"urn:kivu:report:1\"><detail height=\"1\">";
  for (int i = 0; i < kMaxTemplateElements + 1; ++i) many += "<line/>";
  many += "</detail></report>";
  EXPECT_THROW(Template::Parse(many), TemplateError);
  EXPECT_THROW(Template::Parse(std::string(kMaxTemplateBytes + 1, ' ')), TemplateError);
}

TEST(ReportTemplate, FuzzedTemplatesNeverCrash) {
  const std::string seed = kGood;
  const std::string alphabet = "<>/=\"'{}()&;#x ";
  std::mt19937 random(1066);
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = seed;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text[at] = alphabet[random() % alphabet.size()]; break;
        case 1: text.erase(at, 1 + random() % 10); break;
        default: text.insert(at, text.substr(random() % text.size(), random() % 40)); break;
      }
      if (text.empty()) text = "<";
    }
    try {
      Template::Parse(text, "fuzz.kvr");
      ++parsed;
    } catch (const TemplateError&) {
    }
  }
  EXPECT_LT(parsed, 3000);
}

TEST(ReportTemplate, ContractNamesUndeclaredFields) {
  const Template tpl = Template::Parse(kGood, "sample.kvr");
  PipelineDecls decls = {{"plRows", {{"Name"}, {"Amount", FieldType::Currency}, {"Positions"}}},
                         {"plCells", {{"Caption"}}}};
  EXPECT_TRUE(CheckTemplateContract(tpl, decls).empty());
  decls[1].Fields.clear();
  const auto faults = CheckTemplateContract(tpl, decls);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("plCells.Caption is not declared"), std::string::npos) << faults[0];
  decls.pop_back();
  EXPECT_NE(CheckTemplateContract(tpl, decls).at(0).find("the pipeline plCells is not declared"), std::string::npos);
}

// A field is read as the type the template takes it for: a number where
// FormatFloat, arithmetic or a comparison with a number reads it, a date
// under FormatDateTime, and the type a <uses> entry names.
TEST(ReportTemplate, ContractComparesTheTypeEachUseTakesAFieldAs) {
  const PipelineDecls decls = {{"plRows",
                                {{"Name"},
                                 {"Amount", FieldType::Currency},
                                 {"Rate", FieldType::Double},
                                 {"Count", FieldType::Integer},
                                 {"Born", FieldType::DateTime},
                                 {"Shown", FieldType::Boolean}}}};
  auto faults = [&decls](const std::string& aUses, const std::string& aText) {
    const std::string text = "<report xmlns=\"urn:kivu:report:1\">\n" + aUses +
                             "<detail pipeline=\"plRows\" height=\"0.2\">\n<text w=\"2\" h=\"0.2\">" + aText +
                             "</text></detail></report>";
    return CheckTemplateContract(Template::Parse(text, "scratch.kvr"), decls);
  };
  struct Case {
    const char* Name;
    std::string Uses, Text;
    const char* Fault;  // empty: none
  };
  const Case cases[] = {
      {"money of a money field", "", "{FormatFloat('$#,##0', Amount)}", ""},
      {"numbers of every numeric type", "", "{FormatFloat('0', Rate * Count)} {Count - 1} {Amount > 0}", ""},
      {"a date of a date field", "", "{FormatDateTime('yyyy', Born)}", ""},
      {"any type as text", "", "{Name} {Amount} {Born} {Shown} {Name + Count}", ""},
      {"uses with matching types", "<uses pipeline=\"plRows\" fields=\"Name:string, Amount:currency,Born:date\"/>\n",
       "", ""},
      {"a text read as money", "", "{FormatFloat('$#,##0', Name)}",
       "line 3: plRows.Name is read as a number but declared string"},
      {"a yes/no read as a number", "", "{Shown * 100}", "plRows.Shown is read as a number but declared boolean"},
      {"a text compared with a number", "", "{if(Name > 0, 'x', '')}",
       "plRows.Name is read as a number but declared string"},
      {"a branch of if read as money", "", "{FormatFloat('0', if(Shown, Name, Amount))}",
       "plRows.Name is read as a number but declared string"},
      {"a colour of a text", "", "{Color(Name)}", "plRows.Name is read as a number but declared string"},
      {"a number read as a date", "", "{FormatDateTime('yyyy', Count)}",
       "plRows.Count is read as a date but declared integer"},
      {"uses naming another type", "<uses pipeline=\"plRows\" fields=\"Rate:currency\"/>\n", "",
       "line 2: plRows.Rate is taken as currency but declared double"},
      {"uses naming no type", "<uses pipeline=\"plRows\" fields=\"Name:colour\"/>\n", "",
       "plRows.Name names the unknown type \"colour\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<std::string> found = faults(c.Uses, c.Text);
    if (*c.Fault == 0) {
      EXPECT_TRUE(found.empty()) << found.front();
      continue;
    }
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find(c.Fault), std::string::npos) << found[0];
  }
}

}  // namespace
}  // namespace kivu::report
