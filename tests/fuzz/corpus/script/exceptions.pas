uses SysUtils;
function F: variant;
var A: array of integer; D: TDateTime;
begin
  SetLength(A, 3);
  A[2] := StrToIntDef('12x', -1);
  D := EncodeDate(2026, 12, 16);
  try
    raise Exception.Create('stop at ' + DateToStr(D));
  except
    on E: Exception do Result := E.Message + ' ' + IntToStr(A[2]);
  end;
  repeat Result := Result + '.'; until Length(Result) > 40;
end;
