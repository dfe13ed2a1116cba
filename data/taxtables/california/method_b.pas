{ Method B of the EDD's DE 44: the married standard deduction of Table 3
  depends on the regular allowances claimed. A married employee claiming two
  or more takes the hidden status "M2", which has the higher deduction and
  the married schedule. }
var
  aFinished: Boolean;

procedure BeforeCalculate;
begin
  if ((Taxes.StatusAbbr = 'M') or (Taxes.StatusAbbr = 'm')) and (Taxes.Allow >= 2) then
    Taxes.StatusAbbr := 'M2';
end;
