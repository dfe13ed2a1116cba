#include "datamodules/report_row_lists.h"

namespace kivu {

namespace {

template <class TItem, class TGetter>
TRowListField<TItem> Text(const char* aName, TGetter aGetter) {
  return {aName, [aGetter](const TItem& aItem) { return Variant((aItem.*aGetter)()); }};
}

template <class TItem>
TRowListField<TItem> RecType(const std::string& aName) {
  return {aName, [](const TItem& aItem) { return Variant(static_cast<int>(aItem.RecType())); },
          report::FieldType::Integer};
}

}  // namespace

TGrid4ColumnItem* TGrid4ColumnItems::Add(TGrid4ColumnRecType aRecType) { return AddNew(aRecType); }

TGrid4ColumnItem* TGrid4ColumnItems::Add(const std::string& aCaption) {
  TGrid4ColumnItem* item = AddNew(g4tCaption);
  item->FCaption = aCaption;
  return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const std::string& aLeft2ClmHeader, const std::string& aRight2ClmHeader) {
  TGrid4ColumnItem* item = AddNew(g4t2ColumnHeaders);
  item->FLeft2ClmHeader = aLeft2ClmHeader;
  item->FRight2ClmHeader = aRight2ClmHeader;
  return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const std::string& aHeader1, const std::string& aHeader2,
                                         const std::string& aHeader3, const std::string& aHeader4) {
  TGrid4ColumnItem* item = AddNew(g4tColumnHeader);
  item->FValue1 = aHeader1;
  item->FValue2 = aHeader2;
  item->FValue3 = aHeader3;
  item->FValue4 = aHeader4;
  return item;
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(const std::string& aCaption, const std::string& aValue1,
                                         const std::string& aValue2, const std::string& aValue3,
                                         const std::string& aValue4) {
  return Add(g4tData, aCaption, aValue1, aValue2, aValue3, aValue4);
}

TGrid4ColumnItem* TGrid4ColumnItems::Add(TGrid4ColumnRecType aRecType, const std::string& aValue1,
                                         const std::string& aValue2, const std::string& aValue3,
                                         const std::string& aValue4, const std::string& aValue5) {
  TGrid4ColumnItem* item = Add(aValue2, aValue3, aValue4, aValue5);
  item->FRecType = aRecType;
  item->FCaption = aValue1;
  return item;
}

TTwoPromptColumnItem* TTwoPromptColumnItems::Add(const std::string& aCaption) {
  TTwoPromptColumnItem* item = AddNew(prtHeader);
  item->FPrompt1 = aCaption;
  return item;
}

TTwoPromptColumnItem* TTwoPromptColumnItems::Add(const std::string& aCaption1, const std::string& aCaption2) {
  TTwoPromptColumnItem* item = AddNew(prtSubHeader);
  item->FPrompt1 = aCaption1;
  item->FPrompt2 = aCaption2;
  return item;
}

TTwoPromptColumnItem* TTwoPromptColumnItems::Add(const std::string& aPrompt1, const std::string& aValue1,
                                                 const std::string& aPrompt2, const std::string& aValue2) {
  TTwoPromptColumnItem* item = AddNew(prtPrompt);
  item->FPrompt1 = aPrompt1;
  item->FValue1 = aValue1;
  item->FPrompt2 = aPrompt2;
  item->FValue2 = aValue2;
  return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(TPromptRecType aRecType, const std::string& aCaption) {
  TTwoDataColumnItem* item = AddNew(aRecType);
  item->FPrompt = aCaption;
  return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(const std::string& aCaption) { return Add(prtHeader, aCaption); }

TTwoDataColumnItem* TTwoDataColumnItems::Add(const std::string& aPrompt, const std::string& aValue1,
                                             const std::string& aValue2) {
  TTwoDataColumnItem* item = Add(prtPrompt, aPrompt);
  item->FValue1 = aValue1;
  item->FValue2 = aValue2;
  return item;
}

TTwoDataColumnItem* TTwoDataColumnItems::Add(const std::string& aSubHeader1, const std::string& aSubHeader2) {
  TTwoDataColumnItem* item = AddNew(prtSubHeader);
  item->FValue1 = aSubHeader1;
  item->FValue2 = aSubHeader2;
  return item;
}

std::vector<TRowListField<TPromptItem>> PromptItemFields(const std::string& aRecTypeName) {
  using T = TPromptItem;
  return {RecType<T>(aRecTypeName), Text<T>("Prompt", &T::Prompt), Text<T>("Value", &T::Value)};
}

std::vector<TRowListField<TGrid4ColumnItem>> Grid4ColumnItemFields(const std::string& aRecTypeName) {
  using T = TGrid4ColumnItem;
  return {RecType<T>(aRecTypeName),          Text<T>("Caption", &T::Caption),
          Text<T>("Left2ClmHeader", &T::Left2ClmHeader), Text<T>("Right2ClmHeader", &T::Right2ClmHeader),
          Text<T>("Value1", &T::Value1),     Text<T>("Value2", &T::Value2),
          Text<T>("Value3", &T::Value3),     Text<T>("Value4", &T::Value4)};
}

std::vector<TRowListField<TTwoPromptColumnItem>> TwoPromptColumnItemFields(const std::string& aRecTypeName) {
  using T = TTwoPromptColumnItem;
  return {RecType<T>(aRecTypeName),      Text<T>("Prompt1", &T::Prompt1), Text<T>("Value1", &T::Value1),
          Text<T>("Prompt2", &T::Prompt2), Text<T>("Value2", &T::Value2), Text<T>("Note1", &T::Note1),
          Text<T>("Note2", &T::Note2)};
}

std::vector<TRowListField<TTwoDataColumnItem>> TwoDataColumnItemFields(const std::string& aRecTypeName) {
  using T = TTwoDataColumnItem;
  return {RecType<T>(aRecTypeName), Text<T>("Prompt", &T::Prompt), Text<T>("Value1", &T::Value1),
          Text<T>("Value2", &T::Value2)};
}

}  // namespace kivu
