#pragma once
// Statements with named parameters (":Name"; a name used twice is one
// parameter) and typed field readers. A cursor walks a select forward only;
// an executable statement runs inserts, updates, deletes and DDL.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "shared/rtl/currency.h"
#include "shared/rtl/datetime.h"

namespace kivu {

class TDBTransaction;
namespace fb { struct TAttachment; }

// A parameter value as the caller set it; converted when the statement runs.
class TDBParam {
public:
  explicit TDBParam(std::string aName) : FName(std::move(aName)) {}
  const std::string& Name() const { return FName; }

  void SetAsInteger(std::int64_t aValue);
  void SetAsDouble(double aValue);
  void SetAsFloat(double aValue) { SetAsDouble(aValue); }
  void SetAsCurrency(Currency aValue);
  void SetAsDateTime(TDateTime aValue);
  void SetAsString(const std::string& aValue);
  void SetAsBoolean(bool aValue);  // the flag text "T" or "F"
  // Binary or text blob content; a stream is read from its current position.
  void SetAsBytes(const std::string& aValue);
  void LoadFromStream(std::istream& aStream);
  void Clear();  // null
  bool IsNull() const { return FKind == TKind::Null; }

  enum class TKind { Null, Integer, Currency, Double, DateTime, Text, Bytes };
  TKind Kind() const { return FKind; }
  std::int64_t IntValue() const { return FInt; }
  double DoubleValue() const { return FDouble; }
  const std::string& TextValue() const { return FText; }

private:
  std::string FName;
  TKind FKind = TKind::Null;
  std::int64_t FInt = 0;
  double FDouble = 0;
  std::string FText;
};

class TDBStatement;

// The kind of value a column holds.
enum class TDBFieldKind { String, Integer, Float, DateTime, Blob };

// One column of the current row.
class TDBField {
public:
  TDBField(TDBStatement& aOwner, int aIndex) : FOwner(&aOwner), FIndex(aIndex) {}
  const std::string& FieldName() const;
  TDBFieldKind Kind() const;
  int Size() const;  // characters of a text column, 0 otherwise
  bool IsNull() const;
  std::int64_t AsInteger() const;
  double AsDouble() const;
  double AsFloat() const { return AsDouble(); }
  Currency AsCurrency() const;
  TDateTime AsDateTime() const;
  // CHAR values come without trailing blanks; text blobs as their text.
  std::string AsString() const;
  bool AsBoolean() const;  // "T" (any case) is true
  std::string AsBytes() const;
  void SaveToStream(std::ostream& aStream) const;

private:
  TDBStatement* FOwner;
  int FIndex;
};

class TDBStatement {
public:
  TDBStatement(std::shared_ptr<fb::TAttachment> aAttachment, TDBTransaction& aTransaction, std::string aSQL);
  virtual ~TDBStatement();
  TDBStatement(const TDBStatement&) = delete;
  TDBStatement& operator=(const TDBStatement&) = delete;

  const std::string& SQL() const { return FSQL; }
  void SetSQL(const std::string& aSQL);
  TDBTransaction& Transaction() const { return *FTransaction; }

  void Prepare();
  bool Prepared() const;
  void Unprepare();

  // Distinct parameter names, in order of first use.
  int ParamCount();
  TDBParam& Params(int aIndex);
  TDBParam& ParamByName(const std::string& aName);  // raises for an unknown name
  TDBParam* FindParam(const std::string& aName);

  int FieldCount();
  TDBField Fields(int aIndex);
  TDBField FieldByName(const std::string& aName);  // raises for an unknown name
  int FieldIndex(const std::string& aName);         // -1 when absent

  // Runs the statement. A select opens its result set (see TDBCursor).
  void Execute();
  // Rows changed by the last insert, update or delete.
  std::int64_t RowsAffected();

protected:
  void OpenCursor();
  bool Fetch();
  void FetchNext();
  void CloseCursor();
  bool HasRow() const { return FHasRow; }

private:
  friend class TDBField;
  struct TImpl;
  void BindParams();
  void CheckRow() const;

  std::shared_ptr<fb::TAttachment> FAttachment;
  TDBTransaction* FTransaction;
  std::string FSQL;
  std::unique_ptr<TImpl> FImpl;
  std::vector<std::unique_ptr<TDBParam>> FParams;
  bool FHasRow = false;
};

// A forward-only cursor over a select.
class TDBCursor : public TDBStatement {
public:
  using TDBStatement::TDBStatement;
  void Open() { OpenCursor(); }  // prepares when needed; positioned on the first row
  void First() { OpenCursor(); }
  void Next() { FetchNext(); }
  bool Eof() const { return !HasRow(); }
  void Close() { CloseCursor(); }
};

// An executable statement (insert, update, delete, DDL).
class TDBDSQL : public TDBStatement {
public:
  using TDBStatement::TDBStatement;
  void ExecSQL() { Execute(); }
};

}  // namespace kivu
