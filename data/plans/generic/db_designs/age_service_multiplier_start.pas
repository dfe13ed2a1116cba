// The plan's COLA schedule: 3% in the first year of retirement, 2% in the
// second and 1% in the third; the account reads the rates in turn and starts
// again with the first.
procedure InitializePlan;
begin
  Plan.COLA.COLAArrayCount := 3;
  Plan.COLA.COLAArrayItem[0] := 3;
  Plan.COLA.COLAArrayItem[1] := 2;
  Plan.COLA.COLAArrayItem[2] := 1;
end;
