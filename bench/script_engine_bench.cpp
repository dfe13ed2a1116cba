// The script engine's statement speed: a 30-statement arithmetic procedure
// run 100,000 times, and the same procedure on Lua 5.4 in the same process
// (when the benchmark was built with Lua), with the ratio of the two.
// Target: at least as many statements per second as Lua.
#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>

#include "script/engine/scripter.h"

#ifdef KIVU_BENCH_WITH_LUA
extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}
#endif

namespace {

// A 30-statement arithmetic procedure, as plan hooks run it per month.
const char* const kProcedure = R"(
var gv_Total;
procedure Calculate;
var a, b, c, d, e, rate: double; i, n: integer;
begin
  a := 1.5;
  b := 2.25;
  c := a * b;
  d := c - a;
  e := d / 2;
  rate := 0.035;
  n := 12;
  i := n * 2;
  i := i + 7;
  i := i - 3;
  a := a + rate;
  b := b * 1.01;
  c := a + b + c;
  d := c * rate;
  e := e + d;
  n := n + i;
  n := n - 5;
  a := a * 2;
  b := b - 1;
  c := c / 3;
  d := d + e;
  e := e * 0.5;
  i := i * 2;
  n := n + 1;
  a := a - b;
  b := b + c;
  c := c + d;
  d := d - e;
  e := e + a;
  gv_Total := e + i + n;
end;
)";

constexpr int kStatements = 30;
constexpr int kRuns = 100000;

void BM_ArithmeticProcedure(benchmark::State& state) {
  kivu::TatPascalScripter scripter;
  scripter.SetOptionExplicit(true);
  scripter.SetSourceCode(kProcedure);
  scripter.Compile();
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) scripter.ExecuteSubroutine("Calculate");
  }
  benchmark::DoNotOptimize(scripter.GetGlobal("gv_Total"));
  state.counters["statements/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRuns * kStatements,
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArithmeticProcedure)->Unit(benchmark::kMillisecond);

#ifdef KIVU_BENCH_WITH_LUA
// The same statements in Lua: locals, integers where the procedure declares
// integers, and the total in a global.
const char* const kLuaProcedure = R"(
gv_Total = 0
function Calculate()
  local a, b, c, d, e, rate, i, n
  a = 1.5
  b = 2.25
  c = a * b
  d = c - a
  e = d / 2
  rate = 0.035
  n = 12
  i = n * 2
  i = i + 7
  i = i - 3
  a = a + rate
  b = b * 1.01
  c = a + b + c
  d = c * rate
  e = e + d
  n = n + i
  n = n - 5
  a = a * 2
  b = b - 1
  c = c / 3
  d = d + e
  e = e * 0.5
  i = i * 2
  n = n + 1
  a = a - b
  b = b + c
  c = c + d
  d = d - e
  e = e + a
  gv_Total = e + i + n
end
)";

struct LuaState {
  lua_State* L = luaL_newstate();
  LuaState() {
    luaL_openlibs(L);
    if (luaL_dostring(L, kLuaProcedure) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
  }
  ~LuaState() { lua_close(L); }
  // kRuns calls of Calculate, as a host calls a script routine by name.
  void Run() {
    for (int run = 0; run < kRuns; ++run) {
      lua_getglobal(L, "Calculate");
      if (lua_pcall(L, 0, 0, 0) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
    }
  }
  // The same with the routine kept in the registry, as a host that holds
  // the routine it calls again and again (the engine's routine handle).
  void RunByReference() {
    if (CalculateRef == LUA_NOREF) {
      lua_getglobal(L, "Calculate");
      CalculateRef = luaL_ref(L, LUA_REGISTRYINDEX);
    }
    for (int run = 0; run < kRuns; ++run) {
      lua_rawgeti(L, LUA_REGISTRYINDEX, CalculateRef);
      if (lua_pcall(L, 0, 0, 0) != LUA_OK) throw std::runtime_error(lua_tostring(L, -1));
    }
  }
  int CalculateRef = LUA_NOREF;
  double Total() {
    lua_getglobal(L, "gv_Total");
    const double total = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return total;
  }
};

void BM_ArithmeticProcedureLua(benchmark::State& state) {
  LuaState lua;
  for (auto _ : state) lua.Run();
  benchmark::DoNotOptimize(lua.Total());
  state.counters["statements/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kRuns * kStatements,
                                                      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ArithmeticProcedureLua)->Unit(benchmark::kMillisecond);

// kRuns calls of the engine's routine and then kRuns of Lua's, each host's
// seconds added to its own sum.
void TimeBoth(kivu::TatPascalScripter& aScripter, kivu::TScriptRoutineHandle& aRoutine, LuaState& aLua,
              double& aEngineSeconds, double& aLuaSeconds) {
  const auto start = std::chrono::steady_clock::now();
  for (int run = 0; run < kRuns; ++run) aScripter.ExecuteSubroutine(aRoutine);
  const auto middle = std::chrono::steady_clock::now();
  aLua.RunByReference();
  const auto end = std::chrono::steady_clock::now();
  aEngineSeconds += std::chrono::duration<double>(middle - start).count();
  aLuaSeconds += std::chrono::duration<double>(end - middle).count();
}

// Both in each iteration, one after the other, so that the machine's load
// drifts alike for the two: ratio is the script engine's statements per
// second over Lua's (target at least 1). Both must give the same total.
// Each host holds the routine it calls: the engine a routine handle, Lua a
// registry reference.
void BM_ArithmeticProcedureAgainstLua(benchmark::State& state) {
  kivu::TatPascalScripter scripter;
  scripter.SetOptionExplicit(true);
  scripter.SetSourceCode(kProcedure);
  scripter.Compile();
  LuaState lua;
  kivu::TScriptRoutineHandle calculate("Calculate");
  double engineSeconds = 0, luaSeconds = 0;
  for (auto _ : state) TimeBoth(scripter, calculate, lua, engineSeconds, luaSeconds);
  if (scripter.GetGlobal("gv_Total").AsDouble() != lua.Total()) state.SkipWithError("the two totals differ");
  state.counters["engine_ms"] = engineSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["lua_ms"] = luaSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = engineSeconds > 0 ? luaSeconds / engineSeconds : 0;
}
BENCHMARK(BM_ArithmeticProcedureAgainstLua)->Unit(benchmark::kMillisecond);

// What a call costs apart from its statements: a routine of one statement
// called by handle, against the same in Lua by registry reference.
void BM_CallAgainstLua(benchmark::State& state) {
  kivu::TatPascalScripter scripter;
  scripter.SetOptionExplicit(true);
  scripter.SetSourceCode("procedure Calculate;\nvar a: double;\nbegin\n  a := 1.5;\nend;\n");
  scripter.Compile();
  LuaState lua;
  luaL_dostring(lua.L, "function Calculate() local a = 1.5 end");
  kivu::TScriptRoutineHandle calculate("Calculate");
  double engineSeconds = 0, luaSeconds = 0;
  for (auto _ : state) TimeBoth(scripter, calculate, lua, engineSeconds, luaSeconds);
  state.counters["engine_ns_a_call"] = engineSeconds * 1e9 / (static_cast<double>(state.iterations()) * kRuns);
  state.counters["lua_ns_a_call"] = luaSeconds * 1e9 / (static_cast<double>(state.iterations()) * kRuns);
}
BENCHMARK(BM_CallAgainstLua)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
