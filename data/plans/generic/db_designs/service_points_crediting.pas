// Each year of service earns the rate of the band that the member's points
// (age plus service) had reached in that year; a part year at the end earns
// the rate of the year it belongs to. The bands are the plan's tiers. The
// months adjustment moves the leaving date later, and age and service with
// it.
var aMonthsAdj;

procedure Calculate;
var
  Tiers: TBenefitCreditingItems;
  Age, Years, StartAge, Part, Percent: double;
  Whole, Year: integer;
begin
  Tiers := Person.DBAct.Crediting.Tiers;
  Years := Person.DBAct.CreditingYOS + aMonthsAdj / 12;
  Age := Person.DBAct.SeparationAge + aMonthsAdj / 12;
  StartAge := Age - Years;
  Whole := Trunc(Years);
  Percent := 0;
  for Year := 1 to Whole do
    Percent := Percent + Tiers.GetHighTier(StartAge + 2 * Year).Crediting;
  Part := Years - Whole;
  if Part > 0 then
    Percent := Percent + Part * Tiers.GetHighTier(StartAge + 2 * (Whole + 1)).Crediting;
  Person.DBAct.CreditingValue := Percent;
end;
