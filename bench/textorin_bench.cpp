// The adventure source of a 500-point route (airports, VORs, NDBs, holding on), beside a
// plain read(2) of its definition's bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "adventure_source.h"
#include "definition_builder.h"
#include "record_lines.h"
#include "world_files.h"

namespace {

using namespace textorin::testing;

// Points repeat in groups of five: i % 5 == 0 is an airport, 4 is an NDB and 1 to 3 are VORs,
// which gives 100, 100 and 300. A VOR's number is 10 * (i % 36), so i = 7 gives 70.
adf::Definition FiveHundredPointRoute() {
    DefinitionBuilder b;
    b.Set(keys::kHolding, "1").Set(keys::kShowWrong, "1");
    for (int i = 0; i < 500; ++i) {
        if (i % 5 == 0)
            b.Airport(RouteAirport(AirportLine({})));
        else if (i % 5 == 4)
            b.Ndb(NavaidLine({}));
        else
            b.Vor(NavaidLine({}), 10 * (i % 36), i % 2 == 0, i % 3 != 0);
    }
    // Holdings 1 to 99, each with -3 and NoHolding.
    for (int k = 1; k < 100; ++k) b.Holding(k, -3, adf::HoldingPlace::NoHolding);
    return b.Build();
}

void BM_WriteAdventureSource500Points(benchmark::State& state) {
    // The definition is built once, outside the loop, so only WriteAdventureSource is timed.
    adf::Definition definition = FiveHundredPointRoute();
    for (auto _ : state) benchmark::DoNotOptimize(textorin::WriteAdventureSource(definition));
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_WriteAdventureSource500Points)->Unit(benchmark::kMillisecond);

void BM_ReadDefinitionBytes(benchmark::State& state) {
    const adf::Definition definition = FiveHundredPointRoute();
    std::string bytes;
    // The lines are joined with CRLF to make the file whose read is timed.
    for (const std::string& line : definition.Lines()) bytes += line + "\r\n";
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "textorin-bench-500.adf";
    bench::WriteWorldFile(path, bytes);
    const std::vector<std::filesystem::path> paths{path};
    std::vector<char> buffer;
    size_t total = 0;
    for (auto _ : state) total = bench::ReadFilesPlainly(paths, buffer);
    // This multiplies the iteration count by the bytes of the last read.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
    // The temporary file is removed after the timing loop.
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDefinitionBytes)->Unit(benchmark::kMillisecond);

}  // namespace
