#pragma once
// Report templates in the declarative "KVR" XML format, root
// <report xmlns="urn:kivu:report:1">. Templates are outside input (anyone
// may edit the custom report folder), so the parser is bounded and a bad
// template is a TemplateError with line and column, never a crash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pipeline/expression.h"
#include "reports/pipeline/pipeline.h"

namespace kivu::report {

inline constexpr const char* kTemplateNamespace = "urn:kivu:report:1";
inline constexpr int kMaxTemplateDepth = 32;
inline constexpr int kMaxTemplateElements = 20000;
inline constexpr std::size_t kMaxTemplateBytes = 4 * 1024 * 1024;

struct TemplateNode {
  std::string Tag;
  std::vector<std::pair<std::string, TextTemplate>> Attrs;
  TextTemplate Content;  // text of text, memo and rich-text elements
  std::vector<TemplateNode> Children;
  int Line = 0;
  int Column = 0;

  const TextTemplate* Attr(std::string_view aName) const;
  bool HasAttr(std::string_view aName) const { return Attr(aName) != nullptr; }
  // The literal text of an attribute (no expressions), or aDefault.
  std::string LiteralAttr(std::string_view aName, const std::string& aDefault = {}) const;
  const TemplateNode* Child(std::string_view aTag) const;
};

// A pipeline field a template reads, with its place in the text.
// A pipeline field a template reads, with its place in the text and the
// type the template takes it as: the use its expression makes of it, or the
// type a <uses> entry gives ("Amount:currency").
struct TemplateFieldUse {
  std::string Pipeline;
  std::string Field;
  int Line = 0;
  int Column = 0;
  FieldUse Use = FieldUse::Any;
  std::optional<FieldType> Type;
  std::string TypeName;  // as written in <uses>, when it names no type
};

class Template {
public:
  Template();
  // Reads a template from its bytes; aSourceName names it in errors.
  static Template Parse(std::string_view aBytes, const std::string& aSourceName = {});
  // The template a blank store row stands for: an empty section.
  static Template Blank();

  const TemplateNode& Root() const { return FRoot; }
  // For elements the program adds to a loaded template (the adviser stamp).
  TemplateNode& EditRoot() { return FRoot; }
  const std::string& SourceName() const { return FSourceName; }
  std::string Name() const { return FRoot.LiteralAttr("name"); }
  std::string Role() const { return FRoot.LiteralAttr("role", "section"); }

  // The <uses> entries, each field of each, and every field an expression reads.
  std::vector<TemplateFieldUse> DeclaredUses() const;
  std::vector<TemplateFieldUse> FieldReads() const;
  // Every image graphic name in the template (for the named-graphic request).
  std::vector<std::string> GraphicNames() const;

private:
  TemplateNode FRoot;
  std::string FSourceName;
};

// Every field a template reads or declares that the declarations lack, or
// takes as another type than the pipeline declares; one line per fault
// ("line 4: plX.Field is not declared").
std::vector<std::string> CheckTemplateContract(const Template& aTemplate, const PipelineDecls& aDecls);

}  // namespace kivu::report
