{ The state withholding as a percent of the federal withholding: the percent
  is the custom prompt "PercentOfFed" (no prompt value: nothing withheld). }
var
  aFinished: Boolean;

procedure BeforeCalculate;
var
  Percent: Double;
begin
  Percent := 0;
  if Taxes.Prompts.PromptExists['PercentOfFed'] then
    Percent := Taxes.Prompts.ByName['PercentOfFed'].Value;
  Taxes.TaxDue := Taxes.FedTaxes * Percent / 100;
  aFinished := True;
end;
