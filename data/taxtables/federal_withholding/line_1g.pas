{ Worksheet 1A of IRS Publication 15-T: a 2019 or earlier Form W-4 takes
  4,300 off the annual wages per allowance; a 2020 or later form with the
  Step 2 box checked uses the checkbox schedules (the statuses whose
  abbreviation ends in "1"); otherwise line 1g takes 12,900 off for married
  filing jointly and 8,600 off for every other status. }
var
  aFinished: Boolean;

procedure BeforeCalculate;
begin
  if Taxes.FedUsePre2020W4 then
    Taxes.Income := Taxes.Income - Taxes.Allow * 4300
  else if Taxes.FedMultipleJobs then
    Taxes.StatusAbbr := Taxes.StatusAbbr + '1'
  else if (Taxes.StatusAbbr = 'M') or (Taxes.StatusAbbr = 'm') then
    Taxes.Income := Taxes.Income - 12900
  else
    Taxes.Income := Taxes.Income - 8600;
end;
