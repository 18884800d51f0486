// Reading the registry file after an installer has ended: the launcher's
// window waits for it, so even a damaged file with an endless key line must
// be read at once. The time has to grow with the file's size alone.
#include "ui/registry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

// One key line of the given length in bytes, made of short names.
std::string lange_schluesselzeile(std::int64_t laenge)
{
    std::string zeile = "[HKLM\\Software";
    while (static_cast<std::int64_t>(zeile.size()) < laenge)
        zeile += "\\k";
    return zeile + "]\nPath=/opt/tief\n";
}

void BM_Lange_Schluesselzeile(benchmark::State& state)
{
    const std::string datei = lange_schluesselzeile(state.range(0));
    for (auto _ : state) {
        const auto registry = ui::Registry::parse(datei);
        benchmark::DoNotOptimize(registry.key_exists("HKLM\\Software\\k"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datei.size()));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Lange_Schluesselzeile)->RangeMultiplier(4)->Range(5 << 10, 320 << 10)->Complexity()->Unit(benchmark::kMicrosecond);

// A registry as installers leave it: a few hundred programs under "App Paths".
void BM_Registry_mit_Programmen(benchmark::State& state)
{
    std::string datei;
    for (int i = 0; i < 500; ++i)
        datei += "[HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\programm" + std::to_string(i)
               + ".exe]\nPath=/opt/programm" + std::to_string(i) + "\n\"Name\"=\"Programm " + std::to_string(i) + "\"\n";
    for (auto _ : state) {
        const auto registry = ui::Registry::parse(datei);
        benchmark::DoNotOptimize(
            registry.read_string("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\programm499.exe",
                                 "Path"));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(datei.size()));
}
BENCHMARK(BM_Registry_mit_Programmen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
