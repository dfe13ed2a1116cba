{ Pennsylvania withholds the flat personal income tax rate on compensation
  (3.07 %, 72 P.S. 7302), with no allowances or filing statuses. }
var
  aFinished: Boolean;

procedure BeforeCalculate;
begin
  Taxes.TaxDue := Taxes.Income * 0.0307;
  aFinished := True;
end;
