#!/usr/bin/env python3
"""Prints the goals of the benchmarks from one run's JSON output (--benchmark_out_format=json): each
benchmark beside its yardstick of the same run as a ratio, and the few goals in absolute time.

Usage: ratios.py RESULTS.json
A line is printed for every goal whose benchmarks ran (a filtered run prints fewer). Each line gives the
figure of the medians and, with repetitions, the figure of the minimums; the goal is judged on the medians.
Times are CPU times unless a line says wall. Exits with 0 whatever the figures (a goal is a figure to read,
not a test).

Every goal, with where it stands:
- the whole game, each of its cases within 3.0x of compress() of 1 KiB;
- Base64 encoding at OpenSSL's speed (EVP_EncodeBlock), decoding within 1.1x of EVP_DecodeBlock and within 2x
  of a plain table-driven decoder in both bit orders;
- MD5's hex text within 1.1x of OpenSSL's MD5 with a hex loop, and within 1.5x of the bare digest;
- the message codec within 1.1x of zlib's compress() and uncompress() for the bodies it compresses (those
  above the product's limit of 1024 bytes; a body of the limit goes plain, its figure is absolute);
- a whole-file read (GetFileData) and a table loaded into a vector within 1.2x of read();
- JSON parsed and printed through the wrapper within 1.3x of cJSON;
- the scroll list and the clan ranking list linear in their rows (the cost per row at 3,200 rows within 1.2x
  of the cost at 800; beside 50 rows, which fit the caches, without a goal), and 3,200 rows of the scroll list
  in 20 ms;
- a frame to PNG within 5 ms;
- start to lobby within 0.5 s of the waits the screens ask for, the logo's 1.04 s and the login's 0.5 s
  (bench/start_to_lobby.py, scripts/bench --lobby)."""
import json
import statistics
import sys

# The whole game's cases: each within WHOLE_GAME_GOAL of compress() of 1 KiB in the same run: the fixture's
# final host, and a host class that may be derived from and fixes its room as the client's story engine does.
WHOLE_GAME_GOAL = 3.0
WHOLE_GAME_CASES = [
    ("whole game (33 ms frames)", "BM_WholeGame/33"),
    ("whole game, derivable host as the story engine's (33 ms)", "BM_WholeGameDerivableHost/33"),
]

# (what, benchmark, yardstick, goal): the ratio benchmark / yardstick and the most it may be (None: no goal).
PAIRS = [("%s vs zlib compress() 1 KiB" % what, name, "BM_ZlibCompress/1024", WHOLE_GAME_GOAL)
         for what, name in WHOLE_GAME_CASES]
for size in (48, 1024, 4096, 65536):
    PAIRS.append(("Base64 encoding vs EVP_EncodeBlock %d B" % size, "BM_Base64Encode/%d" % size,
                  "BM_OpenSslEncodeBlock/%d" % size, 1.0))
for size in (48, 4096):
    PAIRS.append(("Base64 decoding vs EVP_DecodeBlock %d B" % size, "BM_Base64Decode/%d" % size,
                  "BM_OpenSslDecodeBlock/%d" % size, 1.1))
    PAIRS.append(("Base64 decoding vs a table decoder %d B" % size, "BM_Base64Decode/%d" % size,
                  "BM_Base64DecodeReference/%d" % size, 2.0))
    PAIRS.append(("own-order Base64 decoding vs a table decoder %d B" % size, "BM_OwnOrderDecode/%d" % size,
                  "BM_OwnOrderDecodeReference/%d" % size, 2.0))
for size in (21, 64, 1024, 16384):
    PAIRS.append(("MD5 hex text vs OpenSSL MD5 %d B" % size, "BM_Md5HexTextOfSize/%d" % size,
                  "BM_OpenSslMd5HexTextOfSize/%d" % size, 1.1))
PAIRS.append(("MD5 hex text vs the bare digest 21 B", "BM_Md5HexText", "BM_Md5Digest", 1.5))
for size in (1025, 16384, 262144):
    PAIRS.append(("codec encode vs zlib compress() %d B" % size, "BM_CodecEncode/%d" % size,
                  "BM_ZlibCompress/%d" % size, 1.1))
    PAIRS.append(("codec decode vs zlib uncompress() %d B" % size, "BM_CodecDecode/%d" % size,
                  "BM_ZlibUncompress/%d" % size, 1.1))
PAIRS += [
    ("GetFileData vs open+fstat+new[]+read()", "BM_PlainRead", "BM_ReadIntoNewArray", 1.2),
    ("table into a vector vs read() into a vector", "BM_LoadToVector", "BM_ReadIntoVector", 1.2),
    ("table into a map vs read() into a vector", "BM_LoadToMap", "BM_ReadIntoVector", None),
]
for rows in (10, 100, 1000, 10000):
    PAIRS.append(("JSON parse vs cJSON %d rows" % rows, "BM_JsonParseWrapper/%d" % rows,
                  "BM_JsonParseCjson/%d" % rows, 1.3))
for rows in (10, 100, 1000, 10000):
    PAIRS.append(("JSON print vs cJSON_PrintUnformatted %d rows" % rows, "BM_JsonPrintWrapper/%d" % rows,
                  "BM_JsonPrintCjson/%d" % rows, 1.3))

# (what, benchmark, rows per iteration at its larger argument, the smaller one and its rows, goal): the cost
# per row of the larger fill over the smaller one (linear is 1; a fixed cost per fill puts the figure below 1).
LINEAR = []
for name, what in (("BM_ScrollListFill", "scroll list fill"), ("BM_ClanRankListFill", "clan ranking fill")):
    for small, goal in ((800, 1.2), (50, None)):
        LINEAR.append(("%s per row, 3200 vs %d rows" % (what, small), "%s/3200" % name, 3200,
                       "%s/%d" % (name, small), small, goal))

# (what, benchmark, goal in milliseconds or None, wall): absolute figures.
ABSOLUTE = [
    ("a frame to PNG (draw a recorded frame, write it)", "BM_PictureOfBoard_DrawRecordedAndWritePng", 5.0, True),
    ("a frame to PNG (draw a recorded frame, write it)", "BM_PictureOfBoard_DrawRecordedAndWritePng", 5.0, False),
    ("scroll list fill, 3200 rows", "BM_ScrollListFill/3200", 20.0, False),
    ("codec encode 1024 B (the limit: sent plain)", "BM_CodecEncode/1024", None, False),
    ("codec decode 1024 B (the limit: sent plain)", "BM_CodecDecode/1024", None, False),
    ("board frame (the desktop run's game scene)", "BM_BoardFrame", None, False),
    ("first Lua state (built and released)", "BM_FirstLuaState", None, False),
]

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


class Times:
    """A benchmark's times in milliseconds: the median and the minimum of its repetitions (CPU and wall)."""

    def __init__(self, cpu, wall):
        self.cpu = cpu
        self.wall = wall

    def median(self, wall=False):
        return statistics.median(self.wall if wall else self.cpu)

    def minimum(self, wall=False):
        return min(self.wall if wall else self.cpu)

    def repeated(self):
        return len(self.cpu) > 1


def read_times(path):
    """Benchmark name -> Times of its runs without error. With repetitions reported as aggregates only, the
    median stands for both figures."""
    with open(path) as f:
        data = json.load(f)
    runs, medians = {}, {}
    for row in data.get("benchmarks", []):
        if row.get("error_occurred"):
            continue
        scale = UNIT.get(row.get("time_unit", "ns"), 1e-6)
        cpu, wall = row["cpu_time"] * scale, row["real_time"] * scale
        name = row.get("run_name", row["name"])
        if row.get("run_type") == "aggregate":
            if row.get("aggregate_name") == "median":
                medians[name] = (cpu, wall)
        else:
            runs.setdefault(name, ([], []))
            runs[name][0].append(cpu)
            runs[name][1].append(wall)
    times = {name: Times(cpu, wall) for name, (cpu, wall) in runs.items()}
    for name, (cpu, wall) in medians.items():
        if name not in times:
            times[name] = Times([cpu], [wall])
    return times


def goal_text(value, goal, unit):
    if goal is None:
        return ""
    return "  (goal <= %.2f%s: %s)" % (goal, unit, "met" if value <= goal else "NOT MET")


def figures(median, minimum, repeated, unit):
    """'median' alone, or 'median (min minimum)' with repetitions; times below a millisecond in microseconds."""
    if unit == "x":
        text = "%7.2fx" % median
        return text + (" (min %.2fx)" % minimum if repeated else "")
    scale, unit = (1000.0, "us") if median < 1.0 else (1.0, "ms")
    text = "%8.3f %s" % (median * scale, unit)
    return text + (" (min %.3f %s)" % (minimum * scale, unit) if repeated else "")


def lines_of(t):
    lines = []
    for what, name, yardstick, goal in PAIRS:
        if name in t and yardstick in t and t[yardstick].median() > 0:
            a, b = t[name], t[yardstick]
            median = a.median() / b.median()
            minimum = a.minimum() / b.minimum()
            lines.append("%-58s %s%s" % (what, figures(median, minimum, a.repeated(), "x"),
                                          goal_text(median, goal, "x")))
    for what, large, large_rows, small, small_rows, goal in LINEAR:
        if large in t and small in t and t[small].median() > 0:
            a, b = t[large], t[small]
            median = (a.median() / large_rows) / (b.median() / small_rows)
            minimum = (a.minimum() / large_rows) / (b.minimum() / small_rows)
            lines.append("%-58s %s%s" % (what, figures(median, minimum, a.repeated(), "x"),
                                          goal_text(median, goal, "x")))
    for what, name, goal_ms, wall in ABSOLUTE:
        if name in t:
            a = t[name]
            lines.append("%-58s %s %s%s" % (what, figures(a.median(wall), a.minimum(wall), a.repeated(), "ms"),
                                             "wall" if wall else "CPU ", goal_text(a.median(wall), goal_ms, " ms")))
    return lines


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    lines = lines_of(read_times(sys.argv[1]))
    if lines:
        print("== ratios of this run (medians; with repetitions the minimums beside them)")
        for line in lines:
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
