// Field readers of a statement's current row.
#include <cstring>
#include <ostream>

#include "db/access/db_errors.h"
#include "db/access/db_transaction.h"
#include "db/access/fb_attachment.h"
#include "db/access/fb_statement_impl.h"
#include "db/access/fb_status.h"
#include "db/access/fb_values.h"
#include "db/access/sql_text.h"
#include "shared/rtl/format.h"

namespace kivu {

using fb::BaseType;
using fb::Pow10;

const std::string& TDBField::FieldName() const { return FOwner->FImpl->FieldNames[FIndex]; }

bool TDBField::IsNull() const {
  FOwner->CheckRow();
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  return (v.sqltype & 1) && *v.sqlind < 0;
}

std::string TDBField::AsBytes() const {
  if (IsNull()) return {};
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  switch (BaseType(v)) {
    case SQL_TEXT: return std::string(v.sqldata, static_cast<size_t>(v.sqllen));
    case SQL_VARYING: {
      short len;
      std::memcpy(&len, v.sqldata, 2);
      return std::string(v.sqldata + 2, static_cast<size_t>(len));
    }
    case SQL_BLOB: {
      ISC_QUAD id;
      std::memcpy(&id, v.sqldata, sizeof id);
      fb::TAttachment& a = *FOwner->FAttachment;
      fb::Status status{};
      isc_blob_handle blob = 0;
      isc_open_blob2(status, &a.Handle, FOwner->FTransaction->Handle(), &blob, &id, 0, nullptr);
      fb::Check(status);
      std::string data;
      char buffer[32768];
      for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(status, &blob, &got, sizeof buffer, buffer);
        if (rc != 0 && rc != isc_segment) {
          if (rc == isc_segstr_eof) break;
          fb::Status ignore{};
          isc_close_blob(ignore, &blob);
          throw fb::MakeError(status);
        }
        data.append(buffer, got);
      }
      isc_close_blob(status, &blob);
      return data;
    }
    default: return AsString();
  }
}

void TDBField::SaveToStream(std::ostream& aStream) const {
  const std::string data = AsBytes();
  aStream.write(data.data(), static_cast<std::streamsize>(data.size()));
}

std::string TDBField::AsString() const {
  if (IsNull()) return {};
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  const char* d = v.sqldata;
  auto scaled = [&](std::int64_t aValue) -> std::string {
    if (v.sqlscale >= 0) return std::to_string(aValue * static_cast<std::int64_t>(Pow10(v.sqlscale)));
    const int places = -v.sqlscale;
    std::string digits = std::to_string(aValue < 0 ? -aValue : aValue);
    if (static_cast<int>(digits.size()) <= places) {
      digits = std::string(static_cast<size_t>(places) + 1 - digits.size(), '0') + digits;
    }
    const size_t split = digits.size() - static_cast<size_t>(places);
    std::string text = aValue < 0 ? "-" : "";
    text += digits.substr(0, split);
    text += '.';
    text += digits.substr(split);
    return text;
  };
  switch (BaseType(v)) {
    case SQL_TEXT: {
      std::string text(d, static_cast<size_t>(v.sqllen));
      while (!text.empty() && text.back() == ' ') text.pop_back();
      return text;
    }
    case SQL_VARYING:
    case SQL_BLOB: return AsBytes();
    case SQL_SHORT: { short x; std::memcpy(&x, d, 2); return scaled(x); }
    case SQL_LONG: { ISC_LONG x; std::memcpy(&x, d, 4); return scaled(x); }
    case SQL_INT64: { ISC_INT64 x; std::memcpy(&x, d, 8); return scaled(x); }
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return FloatToStr(AsDouble());
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return FormatDateTime("yyyy-mm-dd hh:nn:ss", AsDateTime());
    case SQL_BOOLEAN: return *d ? "True" : "False";
    default: return {};
  }
}

double TDBField::AsDouble() const {
  if (IsNull()) return 0;
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  const char* d = v.sqldata;
  switch (BaseType(v)) {
    case SQL_SHORT: { short x; std::memcpy(&x, d, 2); return static_cast<double>(x * Pow10(v.sqlscale)); }
    case SQL_LONG: { ISC_LONG x; std::memcpy(&x, d, 4); return static_cast<double>(x * Pow10(v.sqlscale)); }
    case SQL_INT64: { ISC_INT64 x; std::memcpy(&x, d, 8); return static_cast<double>(x * Pow10(v.sqlscale)); }
    case SQL_FLOAT: { float x; std::memcpy(&x, d, 4); return x; }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: { double x; std::memcpy(&x, d, 8); return x; }
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return AsDateTime();
    case SQL_BOOLEAN: return *d ? 1 : 0;
    default: {
      const std::string text = sqltext::Trim(AsString());
      return text.empty() ? 0 : StrToFloat(text);
    }
  }
}

std::int64_t TDBField::AsInteger() const {
  if (IsNull()) return 0;
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  const char* d = v.sqldata;
  std::int64_t raw = 0;
  switch (BaseType(v)) {
    case SQL_SHORT: { short x; std::memcpy(&x, d, 2); raw = x; break; }
    case SQL_LONG: { ISC_LONG x; std::memcpy(&x, d, 4); raw = x; break; }
    case SQL_INT64: { ISC_INT64 x; std::memcpy(&x, d, 8); raw = x; break; }
    case SQL_TEXT:
    case SQL_VARYING: {
      const std::string text = sqltext::Trim(AsString());
      return text.empty() ? 0 : StrToInt64(text);
    }
    default: return static_cast<std::int64_t>(std::llround(AsDouble()));
  }
  if (v.sqlscale == 0) return raw;
  return static_cast<std::int64_t>(std::llround(static_cast<double>(raw * Pow10(v.sqlscale))));
}

Currency TDBField::AsCurrency() const {
  if (IsNull()) return Currency();
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  const int type = BaseType(v);
  if ((type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64) && v.sqlscale >= -4) {
    std::int64_t raw = 0;
    if (type == SQL_SHORT) { short x; std::memcpy(&x, v.sqldata, 2); raw = x; }
    if (type == SQL_LONG) { ISC_LONG x; std::memcpy(&x, v.sqldata, 4); raw = x; }
    if (type == SQL_INT64) { ISC_INT64 x; std::memcpy(&x, v.sqldata, 8); raw = x; }
    return Currency::FromRaw(raw * static_cast<std::int64_t>(Pow10(4 + v.sqlscale)));
  }
  if (type == SQL_TEXT || type == SQL_VARYING) return StrToCurr(sqltext::Trim(AsString()));
  return Currency(AsDouble());
}

TDateTime TDBField::AsDateTime() const {
  if (IsNull()) return 0;
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  switch (BaseType(v)) {
    case SQL_TIMESTAMP: { ISC_TIMESTAMP x; std::memcpy(&x, v.sqldata, sizeof x); return fb::FromTimestamp(x); }
    case SQL_TYPE_DATE: { ISC_DATE x; std::memcpy(&x, v.sqldata, sizeof x); return fb::FromDate(x); }
    case SQL_TYPE_TIME: { ISC_TIME x; std::memcpy(&x, v.sqldata, sizeof x); return fb::FromTime(x); }
    case SQL_TEXT:
    case SQL_VARYING: return StrToDate(sqltext::Trim(AsString()));
    default: return AsDouble();
  }
}

bool TDBField::AsBoolean() const {
  if (IsNull()) return false;
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  if (BaseType(v) == SQL_BOOLEAN) return *v.sqldata != 0;
  const std::string text = sqltext::UpperCase(sqltext::Trim(AsString()));
  return text == "T" || text == "TRUE" || text == "Y" || text == "1";
}

}  // namespace kivu

namespace kivu {

TDBFieldKind TDBField::Kind() const {
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  switch (BaseType(v)) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return v.sqlscale == 0 ? TDBFieldKind::Integer : TDBFieldKind::Float;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TDBFieldKind::Float;
    case SQL_TYPE_DATE:
    case SQL_TIMESTAMP:
    case SQL_TYPE_TIME: return TDBFieldKind::DateTime;
    case SQL_BLOB: return TDBFieldKind::Blob;
    default: return TDBFieldKind::String;
  }
}

int TDBField::Size() const {
  const XSQLVAR& v = FOwner->FImpl->Out->sqlvar[FIndex];
  const int type = BaseType(v);
  return (type == SQL_TEXT || type == SQL_VARYING) ? v.sqllen : 0;
}

}  // namespace kivu
