#pragma once
// The declarations of the remote library as data: one row per service,
// operation, parameter, record, record field, array and enumeration. The
// proxies and the reading of replies go by these rows; each group of
// services adds its own set of tables (LibraryDeclTables lists them).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/enum_info.h"
#include "settings/web/wire_value.h"

namespace kivu {

inline constexpr const char* kKIVURegLibName = "KIVURegLib";

enum class TParamDir { pdIn, pdOut };

struct TServiceRow {
  std::string_view Name;          // on the wire; the interface is "I" + Name
  std::string_view InterfaceID;   // serves inside the program only
};
struct TOperationRow {
  std::string_view Service;
  std::string_view Operation;
  bool IsFunction;                // reads "Result" first
};
struct TParamRow {
  std::string_view Service;
  std::string_view Operation;
  std::string_view Name;
  std::string_view Type;
  TParamDir Dir;
};
struct TRecordRow {
  std::string_view Name;
  std::string_view Base;          // empty: derives from the complex-type base
};
// Fields of a record in declared order, inherited fields included.
struct TFieldRow {
  std::string_view Record;
  std::string_view Field;
  std::string_view Type;
  int WirePosition;               // position in the binary message, from 1
  std::string_view DeclaredBy;    // the record class that declares the field
};
struct TArrayRow {
  std::string_view Name;
  std::string_view Element;
};
struct TEnumRow {
  const TEnumTypeInfo& (*Info)();  // its TypeName is the type name on the wire
};

struct TDeclTables {
  std::span<const TServiceRow> Services;
  std::span<const TOperationRow> Operations;
  std::span<const TParamRow> Params;
  std::span<const TRecordRow> Records;
  std::span<const TFieldRow> Fields;
  std::span<const TArrayRow> Arrays;
  std::span<const TEnumRow> Enums;
};

// Every set of tables of the library.
std::vector<const TDeclTables*> LibraryDeclTables();
const TDeclTables& CalledServiceDecls();
const TDeclTables& DeclaredServiceDecls();

// Resolved views of the rows.
struct TParamDecl {
  std::string Name;
  std::string Type;
};
struct TOperationDecl {
  std::string Service;
  std::string Name;
  bool IsFunction = false;
  std::vector<TParamDecl> Inputs;   // in declared order
  std::vector<TParamDecl> Outputs;  // in declared order, "Result" not included
};
struct TFieldDecl {
  std::string Name;
  std::string Type;
  int WirePosition = 0;
  std::string DeclaredBy;
};
struct TRecordDecl {
  std::string Name;
  const TRecordDecl* Base = nullptr;
  std::vector<TFieldDecl> Fields;       // declared order, inherited first
  std::vector<int> WireOrder;           // indexes into Fields, in wire order
  // True when this record is aName or derives from it.
  bool IsA(const std::string& aName) const;
};

const TServiceRow* FindServiceRow(std::string_view aService);
// Null when the service has no such operation.
const TOperationDecl* FindOperationDecl(std::string_view aService, std::string_view aOperation);
std::vector<std::string> OperationNames(std::string_view aService);
const TRecordDecl* FindRecordDecl(std::string_view aName);
// The element type of an array type; empty when it is no array type.
std::string ArrayElementType(std::string_view aArrayType);
const TEnumTypeInfo* FindEnumDecl(std::string_view aTypeName);

// EROCodecError unless the value is one of the declared type: a simple value
// of its kind, an enumeration member that exists, a record or array of that
// type (or nil) whose fields and elements are of their declared types.
void CheckWireValue(const std::string& aType, const TWireValue& aValue, const std::string& aName);

}  // namespace kivu
