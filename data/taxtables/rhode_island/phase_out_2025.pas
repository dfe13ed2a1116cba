{ Rhode Island 2025: an exemption is worth nothing once the annual wages are
  above 283250 (Division of Taxation withholding tables, 2025). The hidden
  status "X" has the same schedule and no exemption amount. }
var
  aFinished: Boolean;

procedure BeforeCalculate;
begin
  if Taxes.Income > 283250 then
    Taxes.StatusAbbr := 'X';
end;
