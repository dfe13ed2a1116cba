#pragma once
// Row lists of reports: report data modules fill them with rows of texts
// already formatted, each with a record type that picks the band look of the
// template, and a pipeline hands them to the template one row at a time.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/pipeline/pipeline.h"
#include "shared/owned_list.h"

namespace kivu {

enum TPromptRecType : int { prtHeader, prtSubHeader, prt3rdHeader, prt4thHeader, prtPrompt, prtGridHeader, prtNote };

enum TGrid4ColumnRecType : int {
  g4tCaption, g4t2ColumnHeaders, g4tColumnHeader, g4tData, g4tTotal, g4t2Clms, g4t3ClmHeaders, g4t3Clms, g4tMemo,
  g4tSubCaption, g4t3ClmHeader, g4t3ClmData,
};

class TPromptItem {
public:
  TPromptItem(TPromptRecType aRecType, std::string aPrompt, std::string aValue)
      : FRecType(aRecType), FPrompt(std::move(aPrompt)), FValue(std::move(aValue)) {}
  TPromptRecType RecType() const { return FRecType; }
  const std::string& Prompt() const { return FPrompt; }
  void SetPrompt(const std::string& aValue) { FPrompt = aValue; }
  const std::string& Value() const { return FValue; }

private:
  TPromptRecType FRecType;
  std::string FPrompt, FValue;
};

class TGrid4ColumnItem {
public:
  explicit TGrid4ColumnItem(TGrid4ColumnRecType aRecType) : FRecType(aRecType) {}
  TGrid4ColumnRecType RecType() const { return FRecType; }
  void SetRecType(TGrid4ColumnRecType aValue) { FRecType = aValue; }
  const std::string& Caption() const { return FCaption; }
  const std::string& Left2ClmHeader() const { return FLeft2ClmHeader; }
  const std::string& Right2ClmHeader() const { return FRight2ClmHeader; }
  const std::string& Value1() const { return FValue1; }
  const std::string& Value2() const { return FValue2; }
  const std::string& Value3() const { return FValue3; }
  const std::string& Value4() const { return FValue4; }

private:
  friend class TGrid4ColumnItems;
  TGrid4ColumnRecType FRecType;
  std::string FValue1, FValue2, FValue3, FValue4, FLeft2ClmHeader, FCaption, FRight2ClmHeader;
};

class TTwoPromptColumnItem {
public:
  explicit TTwoPromptColumnItem(TPromptRecType aRecType) : FRecType(aRecType) {}
  TPromptRecType RecType() const { return FRecType; }
  const std::string& Prompt1() const { return FPrompt1; }
  const std::string& Value1() const { return FValue1; }
  const std::string& Prompt2() const { return FPrompt2; }
  const std::string& Value2() const { return FValue2; }
  // Nothing sets the notes: they read as empty.
  const std::string& Note1() const { return FNote1; }
  const std::string& Note2() const { return FNote2; }

private:
  friend class TTwoPromptColumnItems;
  TPromptRecType FRecType;
  std::string FPrompt2, FNote2, FPrompt1, FNote1, FValue2, FValue1;
};

class TTwoDataColumnItem {
public:
  explicit TTwoDataColumnItem(TPromptRecType aRecType) : FRecType(aRecType) {}
  TPromptRecType RecType() const { return FRecType; }
  void SetRecType(TPromptRecType aValue) { FRecType = aValue; }
  const std::string& Prompt() const { return FPrompt; }
  const std::string& Value1() const { return FValue1; }
  const std::string& Value2() const { return FValue2; }
  void SetValue2(const std::string& aValue) { FValue2 = aValue; }

private:
  friend class TTwoDataColumnItems;
  TPromptRecType FRecType;
  std::string FPrompt, FValue1, FValue2;
};

// Every Add makes a row, sets the texts named, appends it and returns it.
class TPromptItems : public TOwnedList<TPromptItem> {
public:
  using TOwnedList::Add;
  TPromptItem* AddHeader(const std::string& aCaption) { return AddNew(prtHeader, aCaption, std::string()); }
  TPromptItem* AddSubHeader(const std::string& aCaption, const std::string& aValue) {
    return AddNew(prtSubHeader, aCaption, aValue);
  }
  TPromptItem* Add3rdHeader(const std::string& aCaption) { return AddNew(prt3rdHeader, aCaption, std::string()); }
  TPromptItem* Add4thdHeader(const std::string& aCaption, const std::string& aValue) {
    return AddNew(prt4thHeader, aCaption, aValue);
  }
  TPromptItem* Add(const std::string& aCaption, const std::string& aValue) {
    return AddNew(prtPrompt, aCaption, aValue);
  }
};

class TGrid4ColumnItems : public TOwnedList<TGrid4ColumnItem> {
public:
  using TOwnedList::Add;
  TGrid4ColumnItem* Add(TGrid4ColumnRecType aRecType);
  TGrid4ColumnItem* Add(const std::string& aCaption);
  TGrid4ColumnItem* Add(const std::string& aLeft2ClmHeader, const std::string& aRight2ClmHeader);
  TGrid4ColumnItem* Add(const std::string& aHeader1, const std::string& aHeader2, const std::string& aHeader3,
                        const std::string& aHeader4);
  TGrid4ColumnItem* Add(const std::string& aCaption, const std::string& aValue1, const std::string& aValue2,
                        const std::string& aValue3, const std::string& aValue4);
  // The first text is the caption, the others the four values.
  TGrid4ColumnItem* Add(TGrid4ColumnRecType aRecType, const std::string& aValue1, const std::string& aValue2,
                        const std::string& aValue3, const std::string& aValue4, const std::string& aValue5);
};

class TTwoPromptColumnItems : public TOwnedList<TTwoPromptColumnItem> {
public:
  using TOwnedList::Add;
  TTwoPromptColumnItem* Add(TPromptRecType aRecType) { return AddNew(aRecType); }
  TTwoPromptColumnItem* Add(const std::string& aCaption);
  TTwoPromptColumnItem* Add(const std::string& aCaption1, const std::string& aCaption2);
  TTwoPromptColumnItem* Add(const std::string& aPrompt1, const std::string& aValue1, const std::string& aPrompt2,
                            const std::string& aValue2);
};

class TTwoDataColumnItems : public TOwnedList<TTwoDataColumnItem> {
public:
  using TOwnedList::Add;
  TTwoDataColumnItem* Add(TPromptRecType aRecType) { return AddNew(aRecType); }
  TTwoDataColumnItem* Add(TPromptRecType aRecType, const std::string& aCaption);
  TTwoDataColumnItem* Add(const std::string& aCaption);
  TTwoDataColumnItem* Add(const std::string& aPrompt, const std::string& aValue1, const std::string& aValue2);
  // A sub-header over the two data columns: no prompt.
  TTwoDataColumnItem* Add(const std::string& aSubHeader1, const std::string& aSubHeader2);
};

// One field of a row list's pipeline.
template <class TItem>
struct TRowListField {
  std::string Name;
  std::function<Variant(const TItem&)> Value;
  report::FieldType Type = report::FieldType::String;
};

// Serves a row list to templates: one record per row, the fields looked up
// without regard to case, the record type as its ordinal. Outside the rows,
// and for a field it does not have, the value is empty.
template <class TList, class TItem>
class TRowListPipeline : public report::Pipeline {
public:
  TRowListPipeline(std::string aName, const TList& aList, std::vector<TRowListField<TItem>> aFields)
      : report::Pipeline(std::move(aName)), FList(&aList), FFieldValues(std::move(aFields)) {
    for (const auto& field : FFieldValues) AddField({field.Name, field.Type, 0});
  }
  int RecordCount() const override { return FList->Count(); }
  Variant GetFieldValue(std::string_view aField) override {
    const int index = RecordIndex();
    if (index < 0 || index >= FList->Count()) return {};
    for (const auto& field : FFieldValues)
      if (SameText(field.Name, aField)) return field.Value(*FList->Items(index));
    return {};
  }

private:
  const TList* FList;
  std::vector<TRowListField<TItem>> FFieldValues;
};

// The usual fields: "RecType" and the texts under their property names.
std::vector<TRowListField<TPromptItem>> PromptItemFields(const std::string& aRecTypeName = "RecType");
std::vector<TRowListField<TGrid4ColumnItem>> Grid4ColumnItemFields(const std::string& aRecTypeName = "RecType");
std::vector<TRowListField<TTwoPromptColumnItem>> TwoPromptColumnItemFields(const std::string& aRecTypeName = "RecType");
std::vector<TRowListField<TTwoDataColumnItem>> TwoDataColumnItemFields(const std::string& aRecTypeName = "RecType");

using TPromptItemsPipeline = TRowListPipeline<TPromptItems, TPromptItem>;
using TGrid4ColumnItemsPipeline = TRowListPipeline<TGrid4ColumnItems, TGrid4ColumnItem>;
using TTwoPromptColumnItemsPipeline = TRowListPipeline<TTwoPromptColumnItems, TTwoPromptColumnItem>;
using TTwoDataColumnItemsPipeline = TRowListPipeline<TTwoDataColumnItems, TTwoDataColumnItem>;

}  // namespace kivu
