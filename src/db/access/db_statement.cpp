#include "db/access/db_statement.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <iterator>
#include <ostream>

#include "db/access/db_errors.h"
#include "db/access/db_types.h"
#include "db/access/db_transaction.h"
#include "db/access/fb_attachment.h"
#include "db/access/fb_status.h"
#include "db/access/fb_statement_impl.h"
#include "db/access/fb_values.h"
#include "db/access/sql_text.h"
#include "shared/rtl/format.h"

namespace kivu {

using fb::BaseType;

// ---- parameters -------------------------------------------------------------

void TDBParam::SetAsInteger(std::int64_t aValue) { FKind = TKind::Integer; FInt = aValue; }
void TDBParam::SetAsDouble(double aValue) { FKind = TKind::Double; FDouble = aValue; }
void TDBParam::SetAsCurrency(Currency aValue) {
  // Kept exact as ten-thousandths; a double would lose cents on large sums.
  FKind = TKind::Currency;
  FInt = aValue.Raw();
}
void TDBParam::SetAsDateTime(TDateTime aValue) { FKind = TKind::DateTime; FDouble = aValue; }
void TDBParam::SetAsString(const std::string& aValue) { FKind = TKind::Text; FText = aValue; }
void TDBParam::SetAsBoolean(bool aValue) { SetAsString(DBBoolChar(aValue)); }
void TDBParam::SetAsBytes(const std::string& aValue) { FKind = TKind::Bytes; FText = aValue; }
void TDBParam::LoadFromStream(std::istream& aStream) {
  SetAsBytes(std::string(std::istreambuf_iterator<char>(aStream), std::istreambuf_iterator<char>()));
}
void TDBParam::Clear() { FKind = TKind::Null; FText.clear(); }

// ---- the prepared statement -------------------------------------------------

namespace {

XSQLDA* AllocSQLDA(int aCount) {
  const int n = aCount < 1 ? 1 : aCount;
  auto* da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
  da->version = SQLDA_VERSION1;
  da->sqln = static_cast<ISC_SHORT>(n);
  return da;
}


std::string ColumnName(const XSQLVAR& v) {
  const short len = v.aliasname_length > 0 ? v.aliasname_length : v.sqlname_length;
  return std::string(v.aliasname_length > 0 ? v.aliasname : v.sqlname, static_cast<size_t>(len));
}

}  // namespace


TDBStatement::TDBStatement(std::shared_ptr<fb::TAttachment> aAttachment, TDBTransaction& aTransaction,
                           std::string aSQL)
    : FAttachment(std::move(aAttachment)), FTransaction(&aTransaction), FSQL(std::move(aSQL)),
      FImpl(std::make_unique<TImpl>()) {}

TDBStatement::~TDBStatement() {
  try {
    Unprepare();
  } catch (...) {
  }
}

void TDBStatement::SetSQL(const std::string& aSQL) {
  Unprepare();
  FSQL = aSQL;
  FParams.clear();
}

bool TDBStatement::Prepared() const {
  return FImpl->IsPrepared && FImpl->Generation == FAttachment->Generation && FAttachment->Attached();
}

void TDBStatement::Unprepare() {
  FHasRow = false;
  if (FImpl->Handle != 0 && FAttachment->Attached() && FImpl->Generation == FAttachment->Generation) {
    fb::Status status{};
    isc_dsql_free_statement(status, &FImpl->Handle, DSQL_drop);
  }
  FImpl->Handle = 0;
  FImpl->IsPrepared = false;
  FImpl->CursorOpen = false;
}

void TDBStatement::Prepare() {
  if (Prepared()) return;
  Unprepare();
  if (!FAttachment->Attached()) throw EDBUsageError("The database is not connected");
  const std::string text = sqltext::Trim(FSQL);
  if (text.empty()) throw EDBUsageError("The statement has no text");

  TImpl& m = *FImpl;
  // Parameters: distinct names in order of first use; values set before the
  // statement was prepared are kept.
  sqltext::TParsedSQL parsed;
  if (sqltext::IsDefinitionStatement(text)) {
    parsed.SQL = text;
  } else {
    parsed = sqltext::ParseNamedParams(text);
  }
  std::vector<std::unique_ptr<TDBParam>> params;
  m.MarkerParam.clear();
  for (const std::string& name : parsed.Names) {
    int found = -1;
    for (size_t i = 0; i < params.size(); ++i) {
      if (sqltext::SameText(params[i]->Name(), name)) found = static_cast<int>(i);
    }
    if (found < 0) {
      std::unique_ptr<TDBParam> p;
      for (auto& old : FParams) {
        if (old && sqltext::SameText(old->Name(), name)) p = std::move(old);
      }
      params.push_back(p ? std::move(p) : std::make_unique<TDBParam>(name));
      found = static_cast<int>(params.size()) - 1;
    }
    m.MarkerParam.push_back(found);
  }
  FParams = std::move(params);
  m.MarkerNames = parsed.Names;
  m.PreparedText = parsed.SQL;

  FAttachment->Trace("Prepare: " + text);
  fb::Status status{};
  const unsigned short dialect = FAttachment->Dialect;
  isc_dsql_allocate_statement(status, &FAttachment->Handle, &m.Handle);
  fb::Check(status);
  m.Generation = FAttachment->Generation;

  m.Out.reset(AllocSQLDA(20));
  isc_dsql_prepare(status, FTransaction->Handle(), &m.Handle, 0, m.PreparedText.c_str(), dialect, m.Out.get());
  if (fb::Failed(status)) {
    const EDBError error = fb::MakeError(status, "Statement: " + text);
    Unprepare();
    throw error;
  }
  if (m.Out->sqld > m.Out->sqln) {
    m.Out.reset(AllocSQLDA(m.Out->sqld));
    isc_dsql_describe(status, &m.Handle, SQLDA_VERSION1, m.Out.get());
    fb::Check(status);
  }
  m.In.reset(AllocSQLDA(20));
  isc_dsql_describe_bind(status, &m.Handle, SQLDA_VERSION1, m.In.get());
  fb::Check(status);
  if (m.In->sqld > m.In->sqln) {
    m.In.reset(AllocSQLDA(m.In->sqld));
    isc_dsql_describe_bind(status, &m.Handle, SQLDA_VERSION1, m.In.get());
    fb::Check(status);
  }
  if (m.In->sqld != static_cast<int>(m.MarkerNames.size())) {
    Unprepare();
    throw EDBUsageError("Positional \"?\" parameters are not supported; use named parameters: " + text);
  }

  const char item = isc_info_sql_stmt_type;
  char info[16];
  isc_dsql_sql_info(status, &m.Handle, 1, &item, sizeof info, info);
  fb::Check(status);
  if (info[0] == isc_info_sql_stmt_type) {
    const short len = static_cast<short>(isc_vax_integer(info + 1, 2));
    m.StmtType = static_cast<int>(isc_vax_integer(info + 3, len));
  }

  // Output buffers in the types the engine describes.
  const int outCount = m.Out->sqld;
  m.OutData.assign(static_cast<size_t>(outCount), {});
  m.OutNull.assign(static_cast<size_t>(outCount), 0);
  m.FieldNames.clear();
  for (int i = 0; i < outCount; ++i) {
    XSQLVAR& v = m.Out->sqlvar[i];
    size_t size = static_cast<size_t>(v.sqllen);
    if (BaseType(v) == SQL_VARYING) size += 2;
    m.OutData[i].assign(size + 1, 0);
    v.sqldata = m.OutData[i].data();
    v.sqlind = &m.OutNull[i];
    v.sqltype = static_cast<ISC_SHORT>(v.sqltype | 1);
    m.FieldNames.push_back(ColumnName(v));
  }
  m.IsPrepared = true;
}

int TDBStatement::ParamCount() {
  Prepare();
  return static_cast<int>(FParams.size());
}

TDBParam& TDBStatement::Params(int aIndex) {
  Prepare();
  if (aIndex < 0 || aIndex >= static_cast<int>(FParams.size())) {
    throw EDBUsageError("Parameter index out of range: " + std::to_string(aIndex));
  }
  return *FParams[aIndex];
}

TDBParam* TDBStatement::FindParam(const std::string& aName) {
  Prepare();
  for (auto& p : FParams) {
    if (sqltext::SameText(p->Name(), aName)) return p.get();
  }
  return nullptr;
}

TDBParam& TDBStatement::ParamByName(const std::string& aName) {
  if (TDBParam* p = FindParam(aName)) return *p;
  throw EDBUsageError("Parameter not found: " + aName);
}

int TDBStatement::FieldCount() {
  Prepare();
  return static_cast<int>(FImpl->FieldNames.size());
}

int TDBStatement::FieldIndex(const std::string& aName) {
  Prepare();
  for (size_t i = 0; i < FImpl->FieldNames.size(); ++i) {
    if (sqltext::SameText(FImpl->FieldNames[i], aName)) return static_cast<int>(i);
  }
  return -1;
}

TDBField TDBStatement::Fields(int aIndex) {
  if (aIndex < 0 || aIndex >= FieldCount()) {
    throw EDBUsageError("Field index out of range: " + std::to_string(aIndex));
  }
  return TDBField(*this, aIndex);
}

TDBField TDBStatement::FieldByName(const std::string& aName) {
  const int index = FieldIndex(aName);
  if (index < 0) throw EDBUsageError("Field not found: " + aName);
  return TDBField(*this, index);
}

namespace {

// Writes a blob in the statement's transaction and returns its id.
ISC_QUAD WriteBlob(fb::TAttachment& aAttachment, TDBTransaction& aTx, const std::string& aData) {
  fb::Status status{};
  isc_blob_handle blob = 0;
  ISC_QUAD id{};
  isc_create_blob2(status, &aAttachment.Handle, aTx.Handle(), &blob, &id, 0, nullptr);
  fb::Check(status);
  size_t pos = 0;
  while (pos < aData.size()) {
    const size_t chunk = std::min<size_t>(aData.size() - pos, 32000);
    isc_put_segment(status, &blob, static_cast<unsigned short>(chunk), aData.data() + pos);
    if (fb::Failed(status)) {
      fb::Status ignore{};
      isc_cancel_blob(ignore, &blob);
      throw fb::MakeError(status);
    }
    pos += chunk;
  }
  isc_close_blob(status, &blob);
  fb::Check(status);
  return id;
}

}  // namespace

void TDBStatement::BindParams() {
  TImpl& m = *FImpl;
  const int count = m.In->sqld;
  m.InData.assign(static_cast<size_t>(count), {});
  m.InNull.assign(static_cast<size_t>(count), 0);
  // The described types are re-read each time: earlier runs changed them.
  fb::Status status{};
  isc_dsql_describe_bind(status, &m.Handle, SQLDA_VERSION1, m.In.get());
  fb::Check(status);
  for (int i = 0; i < count; ++i) {
    XSQLVAR& v = m.In->sqlvar[i];
    const TDBParam& p = *FParams[m.MarkerParam[i]];
    std::vector<char>& data = m.InData[i];
    const int described = BaseType(v);
    v.sqlind = &m.InNull[i];
    auto put = [&](int aType, const void* aValue, size_t aSize, short aScale = 0) {
      data.assign(static_cast<const char*>(aValue), static_cast<const char*>(aValue) + aSize);
      if (data.empty()) data.push_back(0);
      v.sqltype = static_cast<ISC_SHORT>(aType | 1);
      v.sqllen = static_cast<ISC_SHORT>(aSize);
      v.sqlscale = aScale;
      v.sqldata = data.data();
    };
    switch (p.Kind()) {
      case TDBParam::TKind::Null: {
        data.assign(static_cast<size_t>(std::max<int>(v.sqllen, 8)) + 2, 0);
        v.sqltype = static_cast<ISC_SHORT>(described | 1);
        v.sqldata = data.data();
        m.InNull[i] = -1;
        break;
      }
      case TDBParam::TKind::Currency: {
        const ISC_INT64 value = p.IntValue();
        put(SQL_INT64, &value, sizeof value, -4);
        break;
      }
      case TDBParam::TKind::Integer: {
        if (p.IntValue() >= INT32_MIN && p.IntValue() <= INT32_MAX) {
          const ISC_LONG value = static_cast<ISC_LONG>(p.IntValue());
          put(SQL_LONG, &value, sizeof value);
        } else {
          const double value = static_cast<double>(p.IntValue());
          put(SQL_DOUBLE, &value, sizeof value);
        }
        break;
      }
      case TDBParam::TKind::Double: {
        const double value = p.DoubleValue();
        put(SQL_DOUBLE, &value, sizeof value);
        break;
      }
      case TDBParam::TKind::DateTime: {
        // A date kept in a numeric column is stored as its day number.
        if (described == SQL_SHORT || described == SQL_LONG || described == SQL_INT64 || described == SQL_FLOAT ||
            described == SQL_DOUBLE || described == SQL_D_FLOAT) {
          const double value = p.DoubleValue();
          put(SQL_DOUBLE, &value, sizeof value);
        } else {
          const ISC_TIMESTAMP value = fb::ToTimestamp(p.DoubleValue());
          put(SQL_TIMESTAMP, &value, sizeof value);
        }
        break;
      }
      case TDBParam::TKind::Text:
      case TDBParam::TKind::Bytes: {
        if (described == SQL_BLOB) {
          const ISC_QUAD id = WriteBlob(*FAttachment, *FTransaction, p.TextValue());
          const short subType = v.sqlsubtype;
          put(SQL_BLOB, &id, sizeof id);
          v.sqlsubtype = subType;
        } else {
          if (p.TextValue().size() > 32765) throw EDBUsageError("Text parameter too long: " + p.Name());
          const short charSet = (described == SQL_TEXT || described == SQL_VARYING) ? v.sqlsubtype : 0;
          put(SQL_TEXT, p.TextValue().data(), p.TextValue().size());
          v.sqlsubtype = charSet;
        }
        break;
      }
    }
  }
}

void TDBStatement::Execute() {
  Prepare();
  TImpl& m = *FImpl;
  if (m.StmtType == isc_info_sql_stmt_select || m.StmtType == isc_info_sql_stmt_select_for_upd) {
    OpenCursor();
    return;
  }
  CloseCursor();
  BindParams();
  FAttachment->Trace("Execute: " + sqltext::Trim(FSQL));
  fb::Status status{};
  XSQLDA* out = (m.StmtType == isc_info_sql_stmt_exec_procedure && m.Out->sqld > 0) ? m.Out.get() : nullptr;
  isc_dsql_execute2(status, FTransaction->Handle(), &m.Handle, SQLDA_VERSION1, m.In.get(), out);
  fb::Check(status, "Statement: " + sqltext::Trim(FSQL));
  FHasRow = out != nullptr;

  m.RowsAffected = 0;
  const char item = isc_info_sql_records;
  char info[64];
  isc_dsql_sql_info(status, &m.Handle, 1, &item, sizeof info, info);
  if (!fb::Failed(status) && info[0] == isc_info_sql_records) {
    const char* p = info + 3;
    while (*p != isc_info_end) {
      const char kind = *p++;
      const short len = static_cast<short>(isc_vax_integer(p, 2));
      p += 2;
      const std::int64_t n = isc_vax_integer(p, len);
      p += len;
      if (kind == isc_info_req_insert_count || kind == isc_info_req_update_count ||
          kind == isc_info_req_delete_count) {
        m.RowsAffected += n;
      }
    }
  }
}

std::int64_t TDBStatement::RowsAffected() { return FImpl->RowsAffected; }

void TDBStatement::OpenCursor() {
  Prepare();
  CloseCursor();
  TImpl& m = *FImpl;
  BindParams();
  FAttachment->Trace("Open: " + sqltext::Trim(FSQL));
  fb::Status status{};
  isc_dsql_execute(status, FTransaction->Handle(), &m.Handle, SQLDA_VERSION1, m.In.get());
  fb::Check(status, "Statement: " + sqltext::Trim(FSQL));
  m.CursorOpen = m.StmtType == isc_info_sql_stmt_select || m.StmtType == isc_info_sql_stmt_select_for_upd;
  if (m.CursorOpen) {
    FHasRow = Fetch();
  }
}

bool TDBStatement::Fetch() {
  TImpl& m = *FImpl;
  if (!m.CursorOpen) return false;
  fb::Status status{};
  const ISC_STATUS rc = isc_dsql_fetch(status, &m.Handle, SQLDA_VERSION1, m.Out.get());
  if (rc == 100) {
    CloseCursor();
    return false;
  }
  fb::Check(status);
  return true;
}

void TDBStatement::CloseCursor() {
  TImpl& m = *FImpl;
  FHasRow = false;
  if (!m.CursorOpen) return;
  m.CursorOpen = false;
  if (FAttachment->Attached() && m.Generation == FAttachment->Generation) {
    fb::Status status{};
    isc_dsql_free_statement(status, &m.Handle, DSQL_close);
  }
}

void TDBStatement::FetchNext() {
  if (FHasRow) FHasRow = Fetch();
}

void TDBStatement::CheckRow() const {
  if (!FHasRow) throw EDBUsageError("No current row");
}

}  // namespace kivu
