#include "settings/web/service_decls.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "settings/web/web_errors.h"

namespace kivu {

std::vector<const TDeclTables*> LibraryDeclTables() { return {&CalledServiceDecls(), &DeclaredServiceDecls()}; }

bool TRecordDecl::IsA(const std::string& aName) const {
  for (const TRecordDecl* r = this; r; r = r->Base)
    if (r->Name == aName) return true;
  return false;
}

namespace {

struct TCatalog {
  std::map<std::string, TOperationDecl, std::less<>> Operations;  // "Service.Operation"
  std::map<std::string, std::vector<std::string>, std::less<>> OperationOrder;
  std::map<std::string, std::unique_ptr<TRecordDecl>, std::less<>> Records;
};

std::string Key(std::string_view aService, std::string_view aOperation) {
  return std::string(aService) + "." + std::string(aOperation);
}

const TRecordDecl* ResolveRecord(TCatalog& aCatalog, const TRecordRow& aRow,
                                 const std::vector<const TDeclTables*>& aTables) {
  if (auto it = aCatalog.Records.find(aRow.Name); it != aCatalog.Records.end()) return it->second.get();
  auto decl = std::make_unique<TRecordDecl>();
  decl->Name = aRow.Name;
  if (!aRow.Base.empty())
    for (const TDeclTables* t : aTables)
      for (const TRecordRow& base : t->Records)
        if (base.Name == aRow.Base) decl->Base = ResolveRecord(aCatalog, base, aTables);
  for (const TDeclTables* t : aTables)
    for (const TFieldRow& f : t->Fields)
      if (f.Record == aRow.Name)
        decl->Fields.push_back({std::string(f.Field), std::string(f.Type), f.WirePosition, std::string(f.DeclaredBy)});
  for (int i = 0; i < static_cast<int>(decl->Fields.size()); ++i) decl->WireOrder.push_back(i);
  std::sort(decl->WireOrder.begin(), decl->WireOrder.end(),
            [&](int a, int b) { return decl->Fields[a].WirePosition < decl->Fields[b].WirePosition; });
  const TRecordDecl* result = decl.get();
  aCatalog.Records.emplace(decl->Name, std::move(decl));
  return result;
}

const TCatalog& Catalog() {
  static std::once_flag once;
  static TCatalog catalog;
  std::call_once(once, [] {
    const auto tables = LibraryDeclTables();
    for (const TDeclTables* t : tables) {
      for (const TOperationRow& op : t->Operations) {
        TOperationDecl decl;
        decl.Service = op.Service;
        decl.Name = op.Operation;
        decl.IsFunction = op.IsFunction;
        for (const TParamRow& p : t->Params)
          if (p.Service == op.Service && p.Operation == op.Operation)
            (p.Dir == TParamDir::pdIn ? decl.Inputs : decl.Outputs).push_back({std::string(p.Name), std::string(p.Type)});
        catalog.OperationOrder[std::string(op.Service)].push_back(decl.Name);
        catalog.Operations.emplace(Key(op.Service, op.Operation), std::move(decl));
      }
      for (const TRecordRow& r : t->Records) ResolveRecord(catalog, r, tables);
    }
  });
  return catalog;
}

[[noreturn]] void WrongType(const std::string& aName) {
  throw EROCodecError("The reply holds a value of the wrong type for \"" + aName + "\".");
}

void CheckKind(const TWireValue& aValue, TWireKind aKind, const std::string& aName) {
  if (aValue.Kind != aKind) WrongType(aName);
}

}  // namespace

const TServiceRow* FindServiceRow(std::string_view aService) {
  for (const TDeclTables* t : LibraryDeclTables())
    for (const TServiceRow& s : t->Services)
      if (s.Name == aService) return &s;
  return nullptr;
}

const TOperationDecl* FindOperationDecl(std::string_view aService, std::string_view aOperation) {
  const auto& ops = Catalog().Operations;
  const auto it = ops.find(Key(aService, aOperation));
  return it == ops.end() ? nullptr : &it->second;
}

std::vector<std::string> OperationNames(std::string_view aService) {
  const auto& order = Catalog().OperationOrder;
  const auto it = order.find(aService);
  return it == order.end() ? std::vector<std::string>() : it->second;
}

const TRecordDecl* FindRecordDecl(std::string_view aName) {
  const auto& records = Catalog().Records;
  const auto it = records.find(aName);
  return it == records.end() ? nullptr : it->second.get();
}

std::string ArrayElementType(std::string_view aArrayType) {
  for (const TDeclTables* t : LibraryDeclTables())
    for (const TArrayRow& a : t->Arrays)
      if (a.Name == aArrayType) return std::string(a.Element);
  return std::string();
}

const TEnumTypeInfo* FindEnumDecl(std::string_view aTypeName) {
  for (const TDeclTables* t : LibraryDeclTables())
    for (const TEnumRow& e : t->Enums)
      if (e.Info().TypeName == aTypeName) return &e.Info();
  return nullptr;
}

void CheckWireValue(const std::string& aType, const TWireValue& aValue, const std::string& aName) {
  if (aType == kTypeAnsiString) return CheckKind(aValue, TWireKind::wkText, aName);
  if (aType == kTypeDateTime) return CheckKind(aValue, TWireKind::wkDateTime, aName);
  if (aType == kTypeDouble) return CheckKind(aValue, TWireKind::wkDouble, aName);
  if (aType == kTypeInteger) return CheckKind(aValue, TWireKind::wkInt32, aName);
  if (aType == kTypeInt64) return CheckKind(aValue, TWireKind::wkInt64, aName);
  if (aType == kTypeBoolean) {
    WireAsBoolean(aValue, aName);
    return;
  }
  if (aType == kTypeBinary) {
    if (!aValue.IsNil()) CheckKind(aValue, TWireKind::wkBinary, aName);
    return;
  }
  if (const TEnumTypeInfo* info = FindEnumDecl(aType)) {
    CheckKind(aValue, TWireKind::wkEnum, aName);
    int ordinal = 0;
    if (aValue.TypeName != aType) WrongType(aName);
    // Member names compare exactly on the wire.
    if (!info->FindName(aValue.Text, ordinal) || info->NameOf(ordinal) != aValue.Text)
      throw EROCodecError("The reply holds an unknown member \"" + aValue.Text + "\" of " + aType + " for \"" + aName +
                          "\".");
    return;
  }
  if (const TRecordDecl* record = FindRecordDecl(aType)) {
    if (aValue.IsNil()) return;
    CheckKind(aValue, TWireKind::wkStruct, aName);
    if (aValue.TypeName != aType || aValue.Fields.size() != record->Fields.size()) WrongType(aName);
    for (std::size_t i = 0; i < record->WireOrder.size(); ++i) {
      const TFieldDecl& field = record->Fields[record->WireOrder[i]];
      if (aValue.Fields[i].first != field.Name)
        throw EROCodecError("The reply holds \"" + aValue.Fields[i].first + "\" where \"" + field.Name + "\" of " +
                            aType + " belongs.");
      CheckWireValue(field.Type, aValue.Fields[i].second, field.Name);
    }
    return;
  }
  const std::string element = ArrayElementType(aType);
  if (!element.empty()) {
    if (aValue.IsNil()) return;
    CheckKind(aValue, TWireKind::wkArray, aName);
    if (aValue.TypeName != aType) WrongType(aName);
    for (const TWireValue& item : aValue.Items) CheckWireValue(element, item, aName);
    return;
  }
  throw EROCodecError("The type " + aType + " of \"" + aName + "\" is not declared.");
}

}  // namespace kivu
