#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <string>
#include <vector>

#include "report_test_support.h"
#include "reports/engine/pdf_device.h"
#include "reports/pipeline/report_errors.h"
#include "reports/engine/report_renderer.h"
#include "reports/engine/report_template.h"

namespace kivu::report {
namespace {

using test::FakePipelines;

std::string Kvr(const std::string& aBody, const std::string& aAttrs = {}) {
  const std::string margins = aAttrs.find("margins=") == std::string::npos ? "margins=\"0.5 0.5 0.5 0.5\" " : "";
  return "<report xmlns=\"urn:kivu:report:1\" " + margins + "font=\"Arial\" size=\"10\" " + aAttrs + ">\n" + aBody +
         "\n</report>\n";
}

SectionOptions Caption(const std::string& aCaption) {
  SectionOptions options;
  options.Caption = aCaption;
  return options;
}

struct RenderResult {
  std::vector<std::string> PageTexts;
  std::string AllText;
};

RenderResult RenderToText(const std::vector<std::string>& aTemplates, FakePipelines& aPipes) {
  std::vector<Template> templates;
  for (const auto& text : aTemplates) templates.push_back(Template::Parse(text, "case.kvr"));
  Report report;
  for (const auto& tpl : templates) report.AddSection(tpl);
  const PipelineSet set = aPipes.Set();
  const PageArchive archive = report.Run(set);
  test::ScratchDir dir;
  const std::string file = dir.WriteFile("case.pdf", RenderPdf(archive, {}));
  RenderResult result;
  result.AllText = test::PdfText(file);
  // pdftotext ends every page with a form feed.
  for (std::size_t start = 0, end; (end = result.AllText.find('\f', start)) != std::string::npos; start = end + 1)
    result.PageTexts.push_back(result.AllText.substr(start, end - start));
  return result;
}

// Each case: the sections' templates, its pipelines, and per page the
// phrases that must appear there in order.
struct EngineCase {
  const char* Name;
  std::vector<std::string> Templates;
  std::function<void(FakePipelines&)> Data;
  std::vector<std::vector<std::string>> Pages;
  std::vector<std::string> Absent;
};

const std::string kMasterDetail = R"(
  <detail pipeline="plMaster" height="0.25">
    <text x="0" y="0" w="3" h="0.2">Master {Key}</text>
    <subreport pipeline="plDetail" x="0.5">
      <detail height="0.2"><text w="3" h="0.2">Item {Key}-{Item}</text></detail>
    </subreport>
  </detail>)";

std::vector<EngineCase> EngineCases() {
  return {
      {"detail iteration and current-record reads",
       {Kvr(R"(<header height="0.3"><text w="5" h="0.25">Title {plConfig.Title}</text></header>
               <detail pipeline="plRows" height="0.25"><text w="5" h="0.2">Row {Name} of {plConfig.Title}</text></detail>)")},
       [](FakePipelines& p) {
         p.Add("plConfig", {"Title"}, {{"Plan"}, {"Other"}});
         p.Add("plRows", {"Name"}, {{"alpha"}, {"beta"}, {"gamma"}});
       },
       {{"Title Plan", "Row alpha of Plan", "Row beta of Plan", "Row gamma of Plan"}},
       {"Other"}},
      {"integer keys: master 9 without details does not skip the block of 10",
       {Kvr(kMasterDetail)},
       [](FakePipelines& p) {
         p.Add("plMaster", {"Key:int"}, {{8}, {9}, {10}});
         p.Add("plDetail", {"Key:int", "Item"}, {{8, "a"}, {10, "b"}, {10, "c"}});
         p["plDetail"].SetMaster(&p["plMaster"], "Key");
         p["plDetail"].PrintMasterWithoutDetail = true;
       },
       {{"Master 8", "Item 8-a", "Master 9", "Master 10", "Item 10-b", "Item 10-c"}},
       {}},
      {"text keys: a master without details is left out",
       {Kvr(kMasterDetail)},
       [](FakePipelines& p) {
         p.Add("plMaster", {"Key"}, {{"A"}, {"B"}, {"C"}});
         p.Add("plDetail", {"Key", "Item"}, {{"A", "a"}, {"C", "c"}, {"C ", "x"}});
         p["plDetail"].SetMaster(&p["plMaster"], "Key");
       },
       {{"Master A", "Item A-a", "Master C", "Item C-c"}},
       {"Master B", "C -x"}},
      {"print master without detail from the template",
       {Kvr(R"(<detail pipeline="plMaster" height="0.25"><text w="3" h="0.2">Master {Key}</text>
                 <subreport pipeline="plDetail" print-master-without-detail="true">
                   <detail height="0.2"><text w="3" h="0.2">Item {Item}</text></detail></subreport></detail>)")},
       [](FakePipelines& p) {
         p.Add("plMaster", {"Key"}, {{"A"}, {"B"}});
         p.Add("plDetail", {"Key", "Item"}, {{"B", "b"}});
         p["plDetail"].SetMaster(&p["plMaster"], "Key");
       },
       {{"Master A", "Master B", "Item b"}},
       {}},
      {"an across sub-report placed from comma positions",
       {Kvr(R"(<detail height="0.3"><subreport pipeline="plCells" layout="across" positions="{plConfig.Positions}">
                 <detail height="0.2"><text w="{Width}" h="0.2">{Caption}</text></detail></subreport></detail>)")},
       [](FakePipelines& p) {
         p.Add("plConfig", {"Positions"}, {{"0.0000,0.8000,1.6000"}});
         p.Add("plCells", {"Caption", "Width:double"}, {{"CellOne", 0.8}, {"CellTwo", 0.8}, {"CellSix", 0.8}});
       },
       {{"CellOne", "CellTwo", "CellSix"}},
       {}},
      {"a group with new page",
       {Kvr(R"(<detail pipeline="plRows" height="0.25">
                 <group by="{Grp}" new-page="true"><group-header height="0.3"><text w="4" h="0.25">Group {Grp}</text></group-header>
                   <group-footer height="0.3"><text w="4" h="0.25">End {Grp}</text></group-footer></group>
                 <text w="4" h="0.2">Line {Name}</text></detail>)")},
       [](FakePipelines& p) { p.Add("plRows", {"Grp", "Name"}, {{"A", "one"}, {"A", "two"}, {"B", "three"}}); },
       {{"Group A", "Line one", "Line two", "End A"}, {"Group B", "Line three", "End B"}},
       {}},
      {"a group header's linked sub-report prints the records of its group",
       {Kvr(R"(<detail pipeline="plRows" height="0.25">
                 <group by="{Grp}" new-page="true"><group-header height="0.3">
                   <subreport pipeline="plHeads" layout="across" width-field="Width">
                     <detail height="0.2"><text w="{Width}" h="0.2">{Caption}</text></detail></subreport>
                 </group-header></group>
                 <text w="4" h="0.2">Line {Name}</text></detail>)")},
       [](FakePipelines& p) {
         p.Add("plRows", {"Grp:int", "Name"}, {{0, "one"}, {0, "two"}, {1, "three"}});
         p.Add("plHeads", {"Grp:int", "Caption", "Width:double"},
               {{0, "HeadZero", 1.0}, {1, "HeadOne", 1.0}, {2, "HeadTwo", 1.0}});
         p["plHeads"].SetMaster(&p["plRows"], "Grp");
       },
       {{"HeadZero", "Line one", "Line two"}, {"HeadOne", "Line three"}},
       {"HeadTwo"}},
      {"page numbers run across three sections",
       {Kvr(R"(<title height="0.3"><text w="3" h="0.25">First part</text></title>
               <footer height="0.3"><sysvar kind="page-of" w="3" h="0.25"/></footer>)"),
        Kvr(R"(<title height="0.3"><text w="3" h="0.25">Second part</text></title>
               <footer height="0.3"><sysvar kind="page-of" w="3" h="0.25"/></footer>)", "orientation=\"landscape\""),
        Kvr(R"(<title height="0.3"><text w="3" h="0.25">Third part</text></title>
               <footer height="0.3"><sysvar kind="page-of" w="3" h="0.25"/></footer>)")},
       [](FakePipelines&) {},
       {{"First part", "Page 1 of 3"}, {"Second part", "Page 2 of 3"}, {"Third part", "Page 3 of 3"}},
       {}},
      {"report variables set while printing and read later",
       {Kvr(R"(<detail pipeline="plRows" height="0.25"><set var="last" value="{Name}"/><text w="3" h="0.2">Row {Name}</text></detail>
               <summary height="0.3"><text w="3" h="0.25">Last was {var('last')}</text></summary>)")},
       [](FakePipelines& p) { p.Add("plRows", {"Name"}, {{"first"}, {"final"}}); },
       {{"Row first", "Row final", "Last was final"}},
       {}},
      {"a summary closes with a sub-report of another pipeline",
       {Kvr(R"(<detail pipeline="plRows" height="0.25"><text w="3" h="0.2">Row {Name}</text></detail>
               <summary height="0.6" stretch="true"><subreport pipeline="plTotals" x="0">
                 <detail height="0.2"><text w="3" h="0.16" bold="true">{Caption}</text></detail></subreport></summary>)")},
       [](FakePipelines& p) {
         p.Add("plRows", {"Name"}, {{"first"}, {"final"}});
         p.Add("plTotals", {"Caption"}, {{"Net Taxable"}, {"Tax Due"}});
       },
       {{"Row first", "Row final", "Net Taxable", "Tax Due"}},
       {}},
      {"a long detail flows onto further pages with its header",
       {Kvr(R"(<header height="0.4"><text w="3" h="0.3">Head {SectionPage}</text></header>
               <detail pipeline="plRows" height="2"><text w="3" h="0.2">Block {Name}</text></detail>)")},
       [](FakePipelines& p) { p.Add("plRows", {"Name"}, {{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}}); },
       {{"Head 1", "Block 1", "Block 4"}, {"Head 2", "Block 5", "Block 6"}},
       {}},
      {"a continued sub-report table repeats its marked header on the next page",
       {Kvr(R"(<detail pipeline="plMaster" height="0.3"><text w="3" h="0.25">Account {Key}</text>
                 <subreport pipeline="plDetail" x="0.2">
                   <header height="0.3" repeat="true"><text w="3" h="0.25">Option heading</text></header>
                   <detail height="2"><text w="3" h="0.2">Option {Item}</text></detail></subreport></detail>)")},
       [](FakePipelines& p) {
         p.Add("plMaster", {"Key"}, {{"A"}});
         p.Add("plDetail", {"Key", "Item"}, {{"A", "1"}, {"A", "2"}, {"A", "3"}, {"A", "4"}, {"A", "5"}, {"A", "6"}});
         p["plDetail"].SetMaster(&p["plMaster"], "Key");
       },
       {{"Account A", "Option heading", "Option 1", "Option 4"}, {"Option heading", "Option 5", "Option 6"}},
       {}},
  };
}

TEST(ReportEngine, SemanticsRenderedToPdf) {
  for (const auto& c : EngineCases()) {
    FakePipelines pipes;
    c.Data(pipes);
    const RenderResult result = RenderToText(c.Templates, pipes);
    ASSERT_EQ(result.PageTexts.size(), c.Pages.size()) << c.Name << "\n" << result.AllText;
    for (std::size_t page = 0; page < c.Pages.size(); ++page) {
      std::string missing;
      EXPECT_TRUE(test::InOrder(result.PageTexts[page], c.Pages[page], &missing))
          << c.Name << ": page " << page + 1 << " lacks \"" << missing << "\"\n" << result.PageTexts[page];
    }
    for (const auto& absent : c.Absent) EXPECT_EQ(result.AllText.find(absent), std::string::npos) << c.Name << ": " << absent;
  }
}

// A repeating header with no room for its first row below it moves to the
// next page with that row instead of standing alone at the foot.
TEST(ReportEngine, ARepeatingHeaderKeepsWithItsFirstRow) {
  FakePipelines pipes;
  pipes.Add("plMaster", {"Key"}, {{"A"}});
  pipes.Add("plDetail", {"Key", "Item"}, {{"A", "1"}, {"A", "2"}});
  pipes["plDetail"].SetMaster(&pipes["plMaster"], "Key");
  const RenderResult result = RenderToText(
      {Kvr(R"(<title height="9.4"><text w="3" h="0.25">Tall opening</text></title>
              <detail pipeline="plMaster" height="0.3"><text w="3" h="0.25">Account {Key}</text>
                <subreport pipeline="plDetail">
                  <header height="0.3" repeat="true"><text w="3" h="0.25">Option heading</text></header>
                  <detail height="0.5"><text w="3" h="0.2">Option {Item}</text></detail></subreport></detail>)")},
      pipes);
  ASSERT_EQ(result.PageTexts.size(), 2u) << result.AllText;
  EXPECT_NE(result.PageTexts[0].find("Account A"), std::string::npos) << result.PageTexts[0];
  EXPECT_EQ(result.PageTexts[0].find("Option heading"), std::string::npos) << result.PageTexts[0];
  EXPECT_TRUE(test::InOrder(result.PageTexts[1], {"Option heading", "Option 1", "Option 2"})) << result.PageTexts[1];
}

TEST(ReportEngine, FrameDrawsAroundEverySectionPage) {
  const Template frame = Template::Parse(Kvr(R"(<header height="0.4"><text w="4" h="0.3">Frame heading</text></header>
      <footer height="0.3"><sysvar kind="page-of" w="3" h="0.25"/></footer><section-body/>)", "role=\"frame\""));
  const Template body = Template::Parse(Kvr(R"(<header height="0.3"><text w="4" h="0.25">Section heading</text></header>
      <detail pipeline="plRows" height="6"><text w="3" h="0.2">Body {Name}</text></detail>)"));
  FakePipelines pipes;
  pipes.Add("plRows", {"Name"}, {{"one"}, {"two"}});
  SectionOptions options;
  options.Frame = &frame;
  Report report;
  report.AddSection(body, options);
  const PipelineSet set = pipes.Set();
  test::ScratchDir dir;
  const std::string file = dir.WriteFile("frame.pdf", RenderPdf(report.Run(set), {}));
  EXPECT_TRUE(test::InOrder(test::PdfText(file, 1), {"Frame heading", "Section heading", "Body one", "Page 1 of 2"}));
  EXPECT_TRUE(test::InOrder(test::PdfText(file, 2), {"Frame heading", "Section heading", "Body two", "Page 2 of 2"}));
}

TEST(ReportEngine, AcrossColumnsStandAtTheirPositions) {
  FakePipelines pipes;
  pipes.Add("plCells", {"Caption"}, {{"AAA"}, {"BBB"}, {"CCC"}});
  const RenderResult result = RenderToText(
      {Kvr(R"(<detail height="0.3"><subreport pipeline="plCells" layout="across" positions="0.0000,0.8000,1.6000">
                <detail height="0.2"><text w="0.8" h="0.2">{Caption}</text></detail></subreport></detail>)")},
      pipes);
  std::string line;
  for (std::size_t start = 0, end; start < result.AllText.size(); start = end + 1) {
    end = result.AllText.find('\n', start);
    if (end == std::string::npos) end = result.AllText.size();
    if (result.AllText.find("AAA", start) < end) line = result.AllText.substr(start, end - start);
  }
  const auto a = line.find("AAA"), b = line.find("BBB"), c = line.find("CCC");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && c != std::string::npos) << result.AllText;
  EXPECT_GT(b - a, 3u);  // columns, not one run of text
  EXPECT_NEAR(static_cast<double>(c - b), static_cast<double>(b - a), 1.0);
}

TEST(ReportEngine, GraphicNamesAskedOncePerSectionAndLiveImagesEachPrint) {
  FakePipelines pipes;
  pipes.Add("plRows", {"Name"}, {{"x"}, {"y"}});
  const Template tpl = Template::Parse(Kvr(R"(
      <title height="1.2"><image graphic="Chart_2_B" x="0" y="0" w="1" h="1"/>
        <image graphic="Sales_Chart_2" x="1" y="0" w="2" h="1"/><image graphic="image3" x="3" y="0" w="1" h="1"/>
        <image graphic="CoverLogo" x="4" y="0" w="1" h="1"/></title>
      <detail pipeline="plRows" height="0.6"><image live="imgLive1" w="1" h="0.5"/></detail>)"));
  std::vector<std::string> asked;
  int requests = 0, live = 0;
  RunCallbacks callbacks;
  callbacks.GetReportGraphics = [&](TKIVUReportGraphics& aGraphics) {
    ++requests;
    for (int i = 0; i < aGraphics.Count(); ++i)
      asked.push_back(aGraphics.Items(i).Name() + (aGraphics.Items(i).UseBitmap() ? " bitmap" : " picture") + " " +
                      std::to_string(aGraphics.Items(i).Rect().width()) + "x" + std::to_string(aGraphics.Items(i).Rect().height()));
  };
  callbacks.GetLiveImage = [&](TKIVUReportGraphic& aGraphic) {
    EXPECT_EQ(aGraphic.Name(), "imgLive1");
    ++live;
  };
  Report report;
  report.AddSection(tpl);
  const PipelineSet set = pipes.Set();
  report.Run(set, callbacks);
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(asked, (std::vector<std::string>{"Chart bitmap 96x96", "Sales_Chart_2 picture 192x96"}));
  EXPECT_EQ(live, 2);
}

TEST(ReportEngine, StatusTextsCancelAndRunaway) {
  const Template tpl = Template::Parse(Kvr(R"(<detail pipeline="plRows" height="6"><text w="2" h="0.2">{Name}</text></detail>)"));
  FakePipelines pipes;
  pipes.Add("plRows", {"Name"}, {{"a"}, {"b"}, {"c"}});
  const PipelineSet set = pipes.Set();
  Report report;
  report.AddSection(tpl);
  std::vector<std::string> statuses;
  RunCallbacks callbacks;
  callbacks.Status = [&](const std::string& aText) { statuses.push_back(aText); };
  EXPECT_EQ(report.Run(set, callbacks).PageCount(), 3);
  EXPECT_EQ(statuses, (std::vector<std::string>{
                          "Pass 1 of 2: Page 1...Calculating", "Pass 1 of 2: Page 2...Calculating",
                          "Pass 1 of 2: Page 3...Calculating", "Pass 2 of 2: Page 1 of 3...Complete",
                          "Pass 2 of 2: Page 2 of 3...Complete", "Pass 2 of 2: Page 3 of 3...Complete"}));

  statuses.clear();
  callbacks.Cancelled = [&] { return statuses.size() >= 1; };
  EXPECT_THROW(report.Run(set, callbacks), Cancelled);
  ASSERT_FALSE(statuses.empty());
  for (const auto& status : statuses) EXPECT_EQ(status.rfind("Pass 1", 0), 0u) << status;

  JitPipeline endless("plRows");
  endless.SetRecordCount(kUnboundedRecordCount);
  endless.OnGetFieldValue = [](JitPipeline&, std::string_view) { return Variant("row"); };
  PipelineSet runaway;
  runaway.Add(endless);
  RunOptions options;
  options.MaxRecordsPerRun = 200;
  const Template small = Template::Parse(Kvr(R"(<detail pipeline="plRows" height="0.01"><text w="2" h="0.01">{Name}</text></detail>)"));
  Report endlessReport;
  endlessReport.AddSection(small);
  EXPECT_THROW(endlessReport.Run(runaway, {}, options), TemplateError);
}

TEST(ReportEngine, ShortenedTextsAreListed) {
  FakePipelines pipes;
  pipes.Add("plHeads", {"Caption"}, {{"A rather long column caption"}, {"Short"}});
  const Template tpl = Template::Parse(Kvr(R"(<detail pipeline="plHeads" height="0.25">
      <text w="0.9" h="0.2" ellipsis="named:Heads">{Caption}</text></detail>)"));
  Report report;
  report.AddSection(tpl);
  const PipelineSet set = pipes.Set();
  test::ScratchDir dir;
  const std::string file = dir.WriteFile("short.pdf", RenderPdf(report.Run(set), {}));
  const auto& lists = report.ShortenedTexts();
  ASSERT_EQ(lists.count("Heads"), 1u);
  ASSERT_EQ(lists.at("Heads").size(), 1u);
  const auto& [full, shortened] = lists.at("Heads").front();
  EXPECT_EQ(full, "A rather long column caption");
  EXPECT_EQ(shortened.substr(shortened.size() - 3), "...");
  EXPECT_NE(test::PdfText(file).find(shortened), std::string::npos);
}

TEST(ReportEngine, RichTextLoadsNoFiles) {
  test::ScratchDir dir;
  QImage red(40, 40, QImage::Format_RGB32);
  red.fill(Qt::red);
  const std::string png = dir.Path("red.png");
  red.save(QString::fromStdString(png));
  FakePipelines pipes;
  pipes.Add("plNotes", {"Note"}, {{"<p>Before <img src=\"file://" + png + "\" width=\"200\" height=\"200\"> After</p>"}});
  const Template tpl = Template::Parse(Kvr(R"(<detail pipeline="plNotes" height="3">
      <richtext w="4" h="3">{Note}</richtext></detail>)", "margins=\"0 0 0 0\""));
  Report report;
  report.AddSection(tpl);
  const PipelineSet set = pipes.Set();
  const std::string file = dir.WriteFile("rich.pdf", RenderPdf(report.Run(set), {}));
  EXPECT_TRUE(test::InOrder(test::PdfText(file), {"Before", "After"}));
  const QImage page = test::PdfPageImage(file, 1, 30, dir);
  ASSERT_FALSE(page.isNull());
  int redPixels = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++redPixels;
    }
  EXPECT_EQ(redPixels, 0);
}

TEST(ReportEngine, PdfPropertiesPageSizesFontsAndGraphicPlacement) {
  const std::string chart = R"(<title height="3"><text w="4" h="0.3">Chart page</text>
      <image graphic="Chart" x="1" y="1" w="2" h="1"/></title>)";
  const Template letter = Template::Parse(Kvr(chart, "margins=\"0 0 0 0\""));
  const Template landscape = Template::Parse(Kvr(R"(<title height="1"><text w="4" h="0.3">Wide page</text></title>)", "orientation=\"landscape\""));
  const Template legal = Template::Parse(Kvr(R"(<title height="1"><text w="4" h="0.3" font="Segoe UI">Long page</text></title>)", "paper=\"Legal\""));
  Report report;
  report.AddSection(letter, Caption("Chart"));
  report.AddSection(landscape, Caption("Wide"));
  report.AddSection(legal, Caption("Long"));
  RunCallbacks callbacks;
  callbacks.GetReportGraphics = [](TKIVUReportGraphics& aGraphics) {
    TKIVUReportGraphic* graphic = aGraphics.ByName("chart");
    ASSERT_NE(graphic, nullptr);
    QPainter painter(&graphic->Metafile());
    painter.fillRect(QRect(0, 0, 300, 120), Qt::red);  // any size: it is fitted into the rectangle
  };
  FakePipelines none;
  const PipelineSet set = none.Set();
  PdfProperties properties;
  properties.Title = "WQH Gap report for Ann Example";
  properties.Author = "Pat Adviser";
  properties.Keywords = "Retirement Gap";
  test::ScratchDir dir;
  const std::string file = dir.WriteFile("props.pdf", RenderPdf(report.Run(set, callbacks), properties));
  const std::string info = test::PdfInfo(file, 3);
  for (const char* expected : {"Title:           WQH Gap report for Ann Example", "Subject:         WQH  Report",
                               "Author:          Pat Adviser", "Keywords:        Retirement Gap", "Pages:           3",
                               "Page    1 size:  612 x 792 pts", "Page    2 size:  792 x 612 pts",
                               "Page    3 size:  612 x 1008 pts"})
    EXPECT_NE(info.find(expected), std::string::npos) << expected << "\n" << info;
  const std::string fonts = test::RunCommand("pdffonts '" + file + "'");
  int fontLines = 0;
  std::size_t start = fonts.find("-----\n");
  for (std::size_t at = fonts.find('\n', start + 1); at != std::string::npos && at + 1 < fonts.size(); at = fonts.find('\n', at + 1)) {
    const std::string line = fonts.substr(at + 1, fonts.find('\n', at + 1) - at - 1);
    if (line.empty()) continue;
    ++fontLines;
    EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
  }
  EXPECT_GE(fontLines, 1) << fonts;

  const int dpi = 50;
  const QImage page = test::PdfPageImage(file, 1, dpi, dir);
  ASSERT_FALSE(page.isNull());
  QRect redArea;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) redArea |= QRect(x, y, 1, 1);
    }
  ASSERT_FALSE(redArea.isEmpty());
  const QRect expected(1 * dpi, 1 * dpi, 2 * dpi, 1 * dpi);
  EXPECT_LE(std::abs(redArea.left() - expected.left()), 2) << redArea.x() << "," << redArea.y();
  EXPECT_LE(std::abs(redArea.top() - expected.top()), 2);
  EXPECT_LE(std::abs(redArea.right() - expected.right()), 2) << redArea.width();
  EXPECT_LE(std::abs(redArea.bottom() - expected.bottom()), 2) << redArea.height();
}

// A page style: a red square of one inch centred on the Letter page (from
// 3.75 to 4.75 inches across and 5 to 6 down). Each probe is a 0.25 inch box
// over it; the colour read at its centre says whether the style shows.
struct StyleProbe {
  const char* Element;
  double X, Y;           // inches
  bool StyleShows;       // with transparent images off
  bool StyleShowsWithImages;
};

TEST(ReportEngine, APageStyleShowsThroughSmallWhiteTextsMemosAndRegions) {
  QImage style(96, 96, QImage::Format_RGB32);
  style.fill(Qt::red);
  QImage whitePicture(24, 24, QImage::Format_RGB32);
  whitePicture.fill(Qt::white);
  RegisterReportImageResource("StyleTestWhite", whitePicture);
  const std::vector<StyleProbe> probes = {
      {R"(<text size="10" back-color="#FFFFFF" x="3.8" y="5.05" w="0.25" h="0.25"></text>)", 3.8, 5.05, true, true},
      {R"(<text size="12" back-color="#FFFFFF" x="4.1" y="5.05" w="0.25" h="0.25"></text>)", 4.1, 5.05, true, true},
      // Larger texts, and fills of another colour, keep their fill.
      {R"(<text size="14" back-color="#FFFFFF" x="4.4" y="5.05" w="0.25" h="0.25"></text>)", 4.4, 5.05, false, false},
      {R"(<text size="10" back-color="#0000FF" x="3.8" y="5.4" w="0.25" h="0.25"></text>)", 3.8, 5.4, false, false},
      // Memos and regions lose any fill.
      {R"(<memo size="16" back-color="#00FF00" x="4.1" y="5.4" w="0.25" h="0.25"></memo>)", 4.1, 5.4, true, true},
      {R"(<region fill="#FFFFFF" x="4.4" y="5.4" w="0.25" h="0.25"/>)", 4.4, 5.4, true, true},
      // A rectangle is not a region; a picture's white goes only when allowed.
      {R"(<rect fill="#FFFFFF" x="3.8" y="5.7" w="0.25" h="0.25"/>)", 3.8, 5.7, false, false},
      {R"(<image resource="StyleTestWhite" x="4.1" y="5.7" w="0.25" h="0.25"/>)", 4.1, 5.7, false, true},
  };
  std::string band;
  for (const StyleProbe& probe : probes) band += probe.Element;
  const Template plain = Template::Parse(Kvr("<title height=\"10\">" + band + "</title>", "margins=\"0 0 0 0\""));
  // A section with a page style of its own keeps it: no picture behind it.
  const Template own = Template::Parse(
      Kvr(R"(<page-style height="11"><text x="0" y="0" w="1" h="0.2">Own style</text></page-style>
             <title height="1"><text w="3" h="0.3">Own page</text></title>)", "margins=\"0 0 0 0\""));

  const int dpi = 50;
  const auto colourAt = [&](const QImage& aPage, double aX, double aY) {
    return aPage.pixelColor(static_cast<int>((aX + 0.125) * dpi), static_cast<int>((aY + 0.125) * dpi));
  };
  const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run == 0 ? "no page style" : run == 1 ? "page style" : "page style, transparent images");
    Report report;
    report.AddSection(plain);
    report.AddSection(own);
    if (run > 0) report.SetPageStyle({style, run == 2});
    FakePipelines none;
    const PipelineSet set = none.Set();
    test::ScratchDir dir;
    const std::string file = dir.WriteFile("style.pdf", RenderPdf(report.Run(set), {}));
    const QImage page = test::PdfPageImage(file, 1, dpi, dir);
    ASSERT_FALSE(page.isNull());
    // The picture's corners, and just outside them.
    EXPECT_EQ(isRed(page.pixelColor(static_cast<int>(4.7 * dpi), static_cast<int>(5.95 * dpi))), run > 0);
    EXPECT_EQ(isRed(page.pixelColor(static_cast<int>(4.7 * dpi), static_cast<int>(5.2 * dpi))), run > 0);
    EXPECT_FALSE(isRed(page.pixelColor(static_cast<int>(3.65 * dpi), static_cast<int>(5.5 * dpi))));
    EXPECT_FALSE(isRed(page.pixelColor(static_cast<int>(4.25 * dpi), static_cast<int>(6.1 * dpi))));
    for (const StyleProbe& probe : probes)
      EXPECT_EQ(isRed(colourAt(page, probe.X, probe.Y)), run == 1 ? probe.StyleShows : run == 2 && probe.StyleShowsWithImages)
          << probe.Element;
    const QImage ownPage = test::PdfPageImage(file, 2, dpi, dir);
    ASSERT_FALSE(ownPage.isNull());
    EXPECT_FALSE(isRed(ownPage.pixelColor(static_cast<int>(4.25 * dpi), static_cast<int>(5.5 * dpi))));
  }
}

}  // namespace
}  // namespace kivu::report
