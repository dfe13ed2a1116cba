#include "reports/engine/report_template.h"

#include <QXmlStreamReader>
#include <map>
#include <set>

#include "reports/pipeline/report_errors.h"
#include "shared/text_utils.h"

namespace kivu::report {

namespace {

// What each element may hold and which attributes it takes.
struct ElementRule {
  std::set<std::string> Attrs;
  std::set<std::string> Children;
  bool HasContent = false;
};

const std::set<std::string> kElementTags = {"text", "memo", "richtext", "image", "line", "rect", "region",
                                            "subreport", "sysvar", "circle-text", "set", "page-break"};

std::set<std::string> Join(std::set<std::string> a, const std::set<std::string>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

const std::map<std::string, ElementRule>& Rules() {
  static const std::map<std::string, ElementRule> rules = [] {
    const std::set<std::string> box = {"x", "y", "w", "h", "id", "name", "visible"};
    const std::set<std::string> font = {"font", "size", "bold", "italic", "underline", "color", "back-color",
                                        "align", "valign", "wrap", "auto-size"};
    const std::set<std::string> band = {"height", "visible", "print-on", "stretch", "keep-together"};
    std::map<std::string, ElementRule> r;
    r["report"] = {{"name", "role", "paper", "orientation", "margins", "units", "font", "size", "page-height",
                    "page-width"},
                   Join({"uses", "page-style", "title", "header", "column-header", "detail", "summary", "footer",
                         "section-body"}, {}),
                   false};
    r["uses"] = {{"pipeline", "fields"}, {}, false};
    for (const char* tag : {"page-style", "title", "header", "column-header", "summary", "footer", "group-header",
                            "group-footer"})
      r[tag] = {band, kElementTags, false};
    // A sub-report's header may repeat on the pages its table continues on
    // (checked where the element is read).
    r["header"].Attrs.insert("repeat");
    r["detail"] = {Join(band, {"pipeline"}), Join(kElementTags, {"group"}), false};
    r["group"] = {{"by", "new-page", "keep-together", "reprint-header"}, {"group-header", "group-footer"}, false};
    r["text"] = {Join(Join(box, font), {"ellipsis"}), {}, true};
    r["memo"] = {Join(Join(box, font), {"stretch", "grow"}), {}, true};
    r["richtext"] = {Join(Join(box, font), {"stretch", "reset-style"}), {}, true};
    r["image"] = {Join(box, {"field", "resource", "graphic", "live", "stretch", "proportional", "transparent"}), {},
                  false};
    r["line"] = {Join(box, {"x1", "y1", "x2", "y2", "pen-width", "style", "color"}), {}, false};
    r["rect"] = {Join(box, {"pen-width", "style", "color", "fill"}), {}, false};
    r["region"] = {Join(box, {"stretch", "fill", "color", "pen-width", "layout", "hmargin"}), kElementTags, false};
    r["subreport"] = {Join(box, {"pipeline", "layout", "positions", "width-field", "column-width",
                                 "print-master-without-detail"}),
                      {"header", "detail", "summary"}, false};
    r["sysvar"] = {Join(Join(box, font), {"kind", "format"}), {}, false};
    r["circle-text"] = {Join(Join(box, font), {"header", "body", "header-size", "body-size", "fill"}), {}, false};
    r["set"] = {{"var", "value"}, {}, false};
    r["page-break"] = {{"when"}, {}, false};
    r["section-body"] = {{}, {}, false};
    return r;
  }();
  return rules;
}

// Attributes that hold names or words, never expressions.
bool IsPlainAttr(const std::string& aTag, const std::string& aAttr) {
  static const std::set<std::string> plain = {"pipeline", "fields", "role", "paper", "orientation", "margins",
                                              "units", "id", "name", "kind", "ellipsis", "layout", "var",
                                              "resource", "graphic", "live", "field", "width-field", "print-on",
                                              "grow", "format", "style", "align", "valign"};
  (void)aTag;
  return plain.count(aAttr) > 0;
}

class Reader {
public:
  Reader(std::string_view aBytes, const std::string& aSource)
      : FXml(QByteArray::fromRawData(aBytes.data(), static_cast<qsizetype>(aBytes.size()))), FSource(aSource) {}

  TemplateNode Read() {
    TemplateNode root;
    bool haveRoot = false;
    while (!FXml.atEnd()) {
      const auto token = FXml.readNext();
      if (token == QXmlStreamReader::DTD) Fail("A template may not carry a document type declaration");
      if (token == QXmlStreamReader::EntityReference) Fail("A template may not use entities");
      if (token == QXmlStreamReader::StartElement) {
        if (haveRoot) Fail("A template holds one <report> element");
        CheckName("");
        if (FXml.name() != QLatin1String("report")) Fail("The root element of a template is <report>");
        root = ReadElement(1);
        haveRoot = true;
      } else if (token == QXmlStreamReader::Characters && !FXml.isWhitespace()) {
        Fail("Text outside the <report> element");
      }
    }
    if (FXml.hasError()) Fail(FXml.errorString().toStdString());
    if (!haveRoot) Fail("The template is empty");
    return root;
  }

private:
  [[noreturn]] void Fail(const std::string& aMessage) const {
    throw TemplateError(aMessage, static_cast<int>(FXml.lineNumber()), static_cast<int>(FXml.columnNumber()) + 1,
                        FSource);
  }

  void CheckName(const std::string& aParent) {
    if (FXml.namespaceUri() != QLatin1String(kTemplateNamespace))
      Fail("The element <" + FXml.qualifiedName().toString().toStdString() + "> is not in the namespace " +
           kTemplateNamespace);
    const std::string tag = FXml.name().toString().toStdString();
    if (!aParent.empty()) {
      const auto& rule = Rules().at(aParent);
      if (!Rules().count(tag)) Fail("Unknown element <" + tag + ">");
      if (!rule.Children.count(tag)) Fail("The element <" + tag + "> may not stand in <" + aParent + ">");
    }
  }

  TemplateNode ReadElement(int aDepth, const std::string& aParent = {}) {
    if (aDepth > kMaxTemplateDepth) Fail("The template is nested too deeply");
    if (++FElements > kMaxTemplateElements) Fail("The template has too many elements");
    TemplateNode node;
    node.Tag = FXml.name().toString().toStdString();
    node.Line = static_cast<int>(FXml.lineNumber());
    node.Column = static_cast<int>(FXml.columnNumber()) + 1;
    const ElementRule& rule = Rules().at(node.Tag);
    for (const auto& attr : FXml.attributes()) {
      if (!attr.namespaceUri().isEmpty()) continue;
      const std::string name = attr.name().toString().toStdString();
      if (!rule.Attrs.count(name)) Fail("The element <" + node.Tag + "> has no attribute \"" + name + "\"");
      // The report's own header already prints on every page.
      if (name == "repeat" && aParent != "subreport")
        Fail("Only the header of a sub-report may repeat on each page");
      const std::string value = attr.value().toString().toStdString();
      node.Attrs.emplace_back(name, IsPlainAttr(node.Tag, name) ? TextTemplate::Literal(value)
                                                                : TextTemplate::Parse(value, node.Line, node.Column));
    }
    std::string content;
    int contentLine = 0, contentColumn = 0;
    while (!FXml.atEnd()) {
      const auto token = FXml.readNext();
      if (token == QXmlStreamReader::StartElement) {
        CheckName(node.Tag);
        node.Children.push_back(ReadElement(aDepth + 1, node.Tag));
      } else if (token == QXmlStreamReader::EndElement) {
        break;
      } else if (token == QXmlStreamReader::Characters) {
        if (FXml.isWhitespace() && !rule.HasContent) continue;
        if (!rule.HasContent) Fail("The element <" + node.Tag + "> holds no text");
        if (content.empty()) {
          contentLine = static_cast<int>(FXml.lineNumber());
          contentColumn = static_cast<int>(FXml.columnNumber()) + 1;
        }
        content += FXml.text().toString().toStdString();
        if (content.size() > kMaxTemplateBytes) Fail("A text of the template is too long");
      } else if (token == QXmlStreamReader::EntityReference) {
        Fail("A template may not use entities");
      }
    }
    if (FXml.hasError()) Fail(FXml.errorString().toStdString());
    if (rule.HasContent) {
      try {
        node.Content = TextTemplate::Parse(content, contentLine ? contentLine : node.Line,
                                           contentLine ? contentColumn : node.Column);
      } catch (const TemplateError& e) {
        throw TemplateError(e.Reason(), e.Line(), e.Column(), FSource);
      }
    }
    return node;
  }

  QXmlStreamReader FXml;
  std::string FSource;
  int FElements = 0;
};

void WalkReads(const TemplateNode& aNode, const std::string& aPipeline, std::vector<TemplateFieldUse>& aUses) {
  std::string pipeline = aPipeline;
  if ((aNode.Tag == "detail" || aNode.Tag == "subreport") && aNode.HasAttr("pipeline"))
    pipeline = aNode.LiteralAttr("pipeline");
  auto add = [&](const TextTemplate& aText) {
    std::vector<FieldRef> refs;
    aText.CollectFieldRefs(refs);
    for (auto& ref : refs)
      aUses.push_back({ref.Pipeline.empty() ? pipeline : ref.Pipeline, ref.Field, aNode.Line, aNode.Column, ref.Use});
  };
  // Attributes of a sub-report other than its pipeline are read in the master's record.
  for (const auto& [name, value] : aNode.Attrs) {
    const std::string& owner = aNode.Tag == "subreport" ? aPipeline : pipeline;
    std::vector<FieldRef> refs;
    value.CollectFieldRefs(refs);
    for (auto& ref : refs)
      aUses.push_back({ref.Pipeline.empty() ? owner : ref.Pipeline, ref.Field, aNode.Line, aNode.Column, ref.Use});
  }
  add(aNode.Content);
  if (aNode.Tag == "image" && aNode.HasAttr("field")) {
    const std::string field = aNode.LiteralAttr("field");
    const std::size_t dot = field.find('.');
    if (dot == std::string::npos) aUses.push_back({pipeline, field, aNode.Line, aNode.Column});
    else aUses.push_back({field.substr(0, dot), field.substr(dot + 1), aNode.Line, aNode.Column});
  }
  if (aNode.Tag == "subreport" && aNode.HasAttr("width-field"))
    aUses.push_back({pipeline, aNode.LiteralAttr("width-field"), aNode.Line, aNode.Column});
  for (const auto& child : aNode.Children) WalkReads(child, pipeline, aUses);
}

void WalkGraphics(const TemplateNode& aNode, std::vector<std::string>& aNames) {
  if (aNode.Tag == "image" && aNode.HasAttr("graphic")) aNames.push_back(aNode.LiteralAttr("graphic"));
  for (const auto& child : aNode.Children) WalkGraphics(child, aNames);
}

struct TFieldTypeName {
  const char* Name;
  FieldType Type;
};
// The names a <uses> entry gives types by; the first of each is the one faults show.
constexpr TFieldTypeName kFieldTypeNames[] = {
    {"string", FieldType::String},   {"memo", FieldType::Memo},         {"integer", FieldType::Integer},
    {"double", FieldType::Double},   {"currency", FieldType::Currency}, {"money", FieldType::Currency},
    {"boolean", FieldType::Boolean}, {"datetime", FieldType::DateTime}, {"date", FieldType::DateTime},
    {"graphic", FieldType::Graphic}};

std::optional<FieldType> FieldTypeOf(const std::string& aName) {
  for (const auto& entry : kFieldTypeNames)
    if (SameText(entry.Name, aName)) return entry.Type;
  return std::nullopt;
}

const char* NameOfFieldType(FieldType aType) {
  for (const auto& entry : kFieldTypeNames)
    if (entry.Type == aType) return entry.Name;
  return "?";
}

bool Serves(FieldType aType, FieldUse aUse) {
  switch (aUse) {
    case FieldUse::Any: return true;
    case FieldUse::Number:
      return aType == FieldType::Integer || aType == FieldType::Double || aType == FieldType::Currency;
    case FieldUse::DateTime: return aType == FieldType::DateTime;
  }
  return false;
}

const char* NameOfFieldUse(FieldUse aUse) { return aUse == FieldUse::DateTime ? "a date" : "a number"; }

std::vector<std::string> SplitFields(const std::string& aText) {
  std::vector<std::string> fields;
  std::string field;
  for (char c : aText + ",") {
    if (c == ',') {
      field = Trim(field);
      if (!field.empty()) fields.push_back(field);
      field.clear();
    } else {
      field += c;
    }
  }
  return fields;
}

}  // namespace

const TextTemplate* TemplateNode::Attr(std::string_view aName) const {
  for (const auto& [name, value] : Attrs)
    if (name == aName) return &value;
  return nullptr;
}

std::string TemplateNode::LiteralAttr(std::string_view aName, const std::string& aDefault) const {
  const TextTemplate* value = Attr(aName);
  return value && value->IsLiteral() ? value->LiteralText() : aDefault;
}

const TemplateNode* TemplateNode::Child(std::string_view aTag) const {
  for (const auto& child : Children)
    if (child.Tag == aTag) return &child;
  return nullptr;
}

Template::Template() { FRoot.Tag = "report"; }

Template Template::Parse(std::string_view aBytes, const std::string& aSourceName) {
  if (aBytes.size() > kMaxTemplateBytes) throw TemplateError("The template is too large", 0, 0, aSourceName);
  Template result;
  result.FSourceName = aSourceName;
  try {
    result.FRoot = Reader(aBytes, aSourceName).Read();
  } catch (const TemplateError& e) {
    if (!e.Reason().empty() && std::string(e.what()).rfind(aSourceName, 0) == 0) throw;
    throw TemplateError(e.Reason(), e.Line(), e.Column(), aSourceName);
  }
  const std::string role = result.Role();
  if (role != "section" && role != "frame" && role != "cover")
    throw TemplateError("The role \"" + role + "\" is not section, frame or cover", result.FRoot.Line,
                        result.FRoot.Column, aSourceName);
  return result;
}

Template Template::Blank() { return Template(); }

std::vector<TemplateFieldUse> Template::DeclaredUses() const {
  std::vector<TemplateFieldUse> uses;
  for (const auto& child : FRoot.Children) {
    if (child.Tag != "uses") continue;
    for (const auto& entry : SplitFields(child.LiteralAttr("fields"))) {
      TemplateFieldUse use{child.LiteralAttr("pipeline"), entry, child.Line, child.Column};
      const std::size_t colon = entry.find(':');
      if (colon != std::string::npos) {
        use.Field = Trim(entry.substr(0, colon));
        use.TypeName = Trim(entry.substr(colon + 1));
        use.Type = FieldTypeOf(use.TypeName);
      }
      uses.push_back(std::move(use));
    }
    if (SplitFields(child.LiteralAttr("fields")).empty())
      uses.push_back({child.LiteralAttr("pipeline"), {}, child.Line, child.Column});
  }
  return uses;
}

std::vector<TemplateFieldUse> Template::FieldReads() const {
  std::vector<TemplateFieldUse> uses;
  WalkReads(FRoot, {}, uses);
  return uses;
}

std::vector<std::string> Template::GraphicNames() const {
  std::vector<std::string> names;
  WalkGraphics(FRoot, names);
  return names;
}

std::vector<std::string> CheckTemplateContract(const Template& aTemplate, const PipelineDecls& aDecls) {
  static const std::set<std::string> systemNames = {"page", "pagecount", "sectionpage", "printdate", "printtime"};
  std::vector<std::string> faults;
  auto findPipeline = [&](const std::string& aName) -> const PipelineDecl* {
    for (const auto& decl : aDecls)
      if (SameText(decl.Name, aName)) return &decl;
    return nullptr;
  };
  auto check = [&](const TemplateFieldUse& aUse, bool aRead) {
    const std::string place = aTemplate.SourceName() + ": line " + std::to_string(aUse.Line) + ": ";
    if (aRead && aUse.Pipeline.empty() && systemNames.count(FoldCase(aUse.Field))) return;
    if (aUse.Pipeline.empty()) {
      faults.push_back(place + aUse.Field + " is read outside any detail band");
      return;
    }
    const PipelineDecl* decl = findPipeline(aUse.Pipeline);
    if (!decl) {
      faults.push_back(place + "the pipeline " + aUse.Pipeline + " is not declared");
      return;
    }
    if (aUse.Field.empty()) return;
    const std::string name = aUse.Pipeline + "." + aUse.Field;
    if (!aUse.TypeName.empty() && !aUse.Type) {
      faults.push_back(place + name + " names the unknown type \"" + aUse.TypeName + "\"");
      return;
    }
    for (const auto& field : decl->Fields) {
      if (!SameText(field.Name, aUse.Field)) continue;
      if (aUse.Type && *aUse.Type != field.Type)
        faults.push_back(place + name + " is taken as " + NameOfFieldType(*aUse.Type) + " but declared " +
                         NameOfFieldType(field.Type));
      else if (!Serves(field.Type, aUse.Use))
        faults.push_back(place + name + " is read as " + NameOfFieldUse(aUse.Use) + " but declared " +
                         NameOfFieldType(field.Type));
      return;
    }
    faults.push_back(place + name + " is not declared");
  };
  for (const auto& use : aTemplate.DeclaredUses()) check(use, false);
  for (const auto& use : aTemplate.FieldReads()) check(use, true);
  return faults;
}

}  // namespace kivu::report
