uses SysUtils, StrUtils, Math, DateUtils;
var Total: integer;
function Twice(X: integer): integer;
begin
  Result := X * 2;
end;
function F: variant;
var I: integer; S: string; L: TStringList;
begin
  S := '';
  for I := 1 to 10 do S := S + IntToStr(Twice(I)) + ',';
  L := TStringList.Create;
  try
    L.CommaText := S;
    Result := Format('%d items: %s %.2f', [L.Count, UpperCase(Copy(S, 1, 5)), Power(2, 0.5)]);
  finally
    L.Free;
  end;
end;
begin
  Total := 0;
  while Total < 100 do Total := Total + 7;
  case Total mod 3 of 0: Total := 1; 1, 2: Total := 2; else Total := 3; end;
end.
