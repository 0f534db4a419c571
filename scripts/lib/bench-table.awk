# The table of the figures users wait on, from the output of one run of scripts/bench:
# each Google Benchmark's results as <bench>.json, map_draw_bench's output as
# map_draw_bench.txt, the planner's start times as startup.txt.
# Each figure is a median; its read is a plain read(2) of the same bytes in the same run.
# Variables: cpu, cores, niceness, load_before, load_after, runs.

function in_ms(value, unit) {
    if (unit == "ns") return value / 1e6
    if (unit == "us") return value / 1e3
    if (unit == "s") return value * 1e3
    return value
}

function known(key) { return key in figure }

# Three significant digits at most, two below ten: 263, 20.7, 9.0, 0.53, 0.010.
function number(v) {
    if (v >= 1000) return grouped(sprintf("%.0f", v))
    if (v >= 100) return sprintf("%.0f", v)
    if (v >= 1) return sprintf("%.1f", v)
    if (v >= 0.1) return sprintf("%.2f", v)
    if (v >= 0.01) return sprintf("%.3f", v)
    return sprintf("%.4f", v)
}

function grouped(digits,    out) {
    out = ""
    while (length(digits) > 3) {
        out = "," substr(digits, length(digits) - 2) out
        digits = substr(digits, 1, length(digits) - 3)
    }
    return digits out
}

function ratio(time, read) {
    if (read <= 0) return "—"
    return number(time / read)
}

# A time in ms shown in the unit: "ms", "s" or "µs".
function shown(ms, unit) {
    if (unit == "s") return number(ms / 1e3) " s"
    if (unit == "µs") return number(ms * 1e3) " µs"
    return number(ms) " ms"
}

# A row of the figure time_key beside its read read_key (none: ""), shown in unit
# (read_unit for the read when given).
function row(what, time_key, read_key, unit, goal, read_note, read_unit) {
    if (read_unit == "") read_unit = unit
    if (!known(time_key)) {
        printf "| %s | not run | | | %s |\n", what, goal
        return
    }
    if (read_key == "" || !known(read_key)) {
        printf "| %s | %s | — | — | %s |\n", what, shown(figure[time_key], unit), goal
        return
    }
    printf "| %s | %s | %s%s | %s | %s |\n", what, shown(figure[time_key], unit), shown(figure[read_key], read_unit),
        read_note, ratio(figure[time_key], figure[read_key]), goal
}

function median_of_starts(    i, j, v) {
    for (i = 2; i <= starts; i++) {
        v = start[i]
        for (j = i - 1; j >= 1 && start[j] > v; j--) start[j + 1] = start[j]
        start[j + 1] = v
    }
    if (starts % 2 == 1) return start[(starts + 1) / 2]
    return (start[starts / 2] + start[starts / 2 + 1]) / 2
}

FNR == 1 {
    bench = FILENAME
    sub(/.*\//, "", bench)
    sub(/\.txt$/, "", bench)
}

bench == "startup" && $2 == "s" {
    start[++starts] = $1 * 1000
    next
}

# map_draw_bench: "on <place> <zoom> <static> <frame> <read> <idents> <cached>".
bench == "map_draw_bench" && $1 == "on" && NF >= 8 {
    place = $2
    for (i = 3; i <= NF - 6; i++) place = place " " $i
    figure["map " place " static"] = $(NF - 4)
    figure["map read"] = $(NF - 2)
    figure["map " place " idents"] = $(NF - 1)
    figure["map " place " cached"] = $NF
    next
}

# Google Benchmark's JSON output (--benchmark_out): one object a line per field; the
# median of each benchmark's repetitions is taken.
function json_value(line) {
    sub(/^[^:]*: */, "", line)
    sub(/,$/, "", line)
    gsub(/"/, "", line)
    return line
}

bench ~ /\.json$/ && $1 == "\"run_name\":" { run = json_value($0); sub(/\/.*/, "", run); aggregate = ""; real = ""; unit = ""; files = "" }
bench ~ /\.json$/ && $1 == "\"aggregate_name\":" { aggregate = json_value($0) }
bench ~ /\.json$/ && $1 == "\"real_time\":" { real = json_value($0) }
bench ~ /\.json$/ && $1 == "\"time_unit\":" { unit = json_value($0) }
bench ~ /\.json$/ && $1 == "\"files\":" { files = json_value($0) }
bench ~ /\.json$/ && /^ *}/ && run != "" {
    if (aggregate == "median" && real != "") {
        figure[run] = in_ms(real + 0, unit)
        if (files != "") counter[run " files"] = sprintf("%.0f", files + 0)
    }
    run = ""
}

END {
    if (starts > 0) figure["start-up"] = median_of_starts()
    if (known("BM_ReadSameBytes")) figure["world read"] = figure["BM_ReadSameBytes"]
    printf "Measured on %s, %d cores, load average %s at the start and %s at the end, niceness %s;\n", cpu, cores,
        load_before, load_after, niceness
    printf "release build, medians of %d runs (of 20 frames for the map). Each ratio is to a plain read(2) of the same\n", runs
    print "bytes in the same run, which goes at the machine's own speed: the ratios move with it, and other work on the"
    print "machine moves every figure."
    print ""
    print "| what users wait on (bench, figure) | time | plain read | ratio | goal |"
    print "|---|---|---|---|---|"
    row("planner's world load (`world_load_bench`, `BM_LoadWorld`)", "BM_LoadWorld", "BM_ReadSameBytes", "ms", "3")
    row("reopening a saved 500-point route (`BM_ReadRoute500`)", "BM_ReadRoute500", "BM_ReadRouteBytes", "ms",
        "unnoticed (< 16 ms)")
    row("planner start-up to its main window and out, offscreen (`run-planner --smoke`)", "start-up", "world read",
        "s", "< 0.25 s", "", "ms")
    row("map repaint, static layers, slowest zoom with navaids (`map_draw_bench`, world zoom)", "map world static",
        "map read", "ms", "one frame, 16 ms")
    if (known("map US east idents") && known("map read"))
        printf "| map repaint while editing the route (idents again, US east) / over the cached image | %s / %s ms | %s | %s / %s | one frame, 16 ms |\n",
            number(figure["map US east idents"]), number(figure["map US east cached"]), shown(figure["map read"], "ms"),
            ratio(figure["map US east idents"], figure["map read"]), ratio(figure["map US east cached"], figure["map read"])
    else
        print "| map repaint while editing the route (idents again, US east) / over the cached image | not run | | | one frame, 16 ms |"
    files = ("BM_DemoScan files" in counter) ? ", " counter["BM_DemoScan files"] " files" : ""
    row("Gathrel's Create Db scan of the demo FS2002 (`gathrel_scan_bench`, `BM_DemoScan`" files ")", "BM_DemoScan",
        "BM_DemoRead", "ms", "3")
    row("Quillet opening and colouring a 2 MB source (`editor_colour_bench`)", "BM_OpenAndColourSource",
        "BM_ReadSourceBytes", "ms", "< 0.5 s")
    row("a keystroke recoloured in that source (`BM_TypeInTheMiddleOfTheSource`)", "BM_TypeInTheMiddleOfTheSource", "",
        "ms", "one frame, 16 ms")
    row("Textorin's source of a 500-point route (`textorin_bench`)", "BM_WriteAdventureSource500Points",
        "BM_ReadDefinitionBytes", "ms", "< 50 ms")
    row("one link round trip, planner to simulator and back (`simlink_bench`)", "BM_CopyDataRoundTrip",
        "BM_PipeWriteAndRead", "µs", "well within a frame", " (pipe)")
}
