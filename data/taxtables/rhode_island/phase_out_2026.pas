{ Rhode Island 2026: an exemption is worth nothing once the annual wages are
  above 290800 (Division of Taxation withholding tables, 2026). The hidden
  status "X" has the same schedule and no exemption amount. }
var
  aFinished: Boolean;

procedure BeforeCalculate;
begin
  if Taxes.Income > 290800 then
    Taxes.StatusAbbr := 'X';
end;
