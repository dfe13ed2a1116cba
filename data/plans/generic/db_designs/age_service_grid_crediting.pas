// The crediting of the plan's age-and-service grid: the cell of the member's
// whole age and whole years of service (clamped to the grid's last row and
// column) times the years up to the last column, plus the grid's added
// crediting for each year beyond it, at most the grid's maximum. A member
// with fewer years than the first column, or whose cell is empty, earns
// nothing. The months adjustment moves the leaving date later, and age and
// service with it.
var aMonthsAdj;

procedure Calculate;
var
  Grid: TDBCreditingAgeTable;
  Row: TDBCreditingAge;
  Cell: TDBCreditingYOSTier;
  Age, Years, Percent: double;
  WholeAge, WholeYears: integer;
begin
  Grid := Person.DBAct.Crediting.AgeGrid;
  Years := Person.DBAct.CreditingYOS + aMonthsAdj / 12;
  Age := Person.DBAct.SeparationAge + aMonthsAdj / 12;
  Percent := 0;
  WholeAge := Trunc(Age);
  WholeYears := Trunc(Years);
  if (WholeAge >= Grid.MinAge) and (WholeYears >= Grid.MinYOS) then
  begin
    if WholeAge > Grid.MaxAge then
      WholeAge := Grid.MaxAge;
    if WholeYears > Grid.MaxYOS then
      WholeYears := Grid.MaxYOS;
    Row := Grid.Ages.ByAge[WholeAge];
    if Row <> nil then
    begin
      Cell := Row.Years.ByYOS[WholeYears];
      if (Cell <> nil) and not Cell.IsNull then
      begin
        if Years > Grid.MaxYOS then
          Percent := Cell.Crediting * Grid.MaxYOS + Grid.AddCreditingYOS * (Years - Grid.MaxYOS)
        else
          Percent := Cell.Crediting * Years;
        if (Grid.MaxCrediting > 0) and (Percent > Grid.MaxCrediting) then
          Percent := Grid.MaxCrediting;
      end;
    end;
  end;
  Person.DBAct.CreditingValue := Percent;
end;
