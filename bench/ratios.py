#!/usr/bin/env python3
"""Prints the goals of the benchmarks from one run's JSON output (--benchmark_out_format=json): each
benchmark beside its yardstick of the same run as a ratio, and the few goals in absolute time.

Usage: ratios.py RESULTS.json
A line is printed for every pair whose two sides ran (a filtered run prints fewer); with repetitions the
medians are compared. Times are CPU times unless a line says wall."""
import json
import sys

# (what, benchmark, yardstick, goal): the ratio benchmark / yardstick and the most it may be (None: no goal).
PAIRS = []
for size in (1024, 16384, 262144):
    PAIRS.append(("codec encode vs zlib compress() %d B" % size, "BM_CodecEncode/%d" % size,
                  "BM_ZlibCompress/%d" % size, None))
    PAIRS.append(("codec decode vs zlib uncompress() %d B" % size, "BM_CodecDecode/%d" % size,
                  "BM_ZlibUncompress/%d" % size, None))
PAIRS += [
    ("GetFileData vs open+fstat+new[]+read()", "BM_PlainRead", "BM_ReadIntoNewArray", None),
    ("table into a vector vs read() into a vector", "BM_LoadToVector", "BM_ReadIntoVector", None),
]
for size in (48, 1024, 4096, 65536):
    PAIRS.append(("Base64 encoding vs EVP_EncodeBlock %d B" % size, "BM_Base64Encode/%d" % size,
                  "BM_OpenSslEncodeBlock/%d" % size, 1.0))
for size in (48, 4096):
    PAIRS.append(("Base64 decoding vs EVP_DecodeBlock %d B" % size, "BM_Base64Decode/%d" % size,
                  "BM_OpenSslDecodeBlock/%d" % size, None))
for size in (21, 64, 1024, 16384):
    PAIRS.append(("MD5 hex text vs OpenSSL MD5 %d B" % size, "BM_Md5HexTextOfSize/%d" % size,
                  "BM_OpenSslMd5HexTextOfSize/%d" % size, 1.1))
for rows in (10, 100, 1000, 10000):
    PAIRS.append(("JSON parse vs cJSON %d rows" % rows, "BM_JsonParseWrapper/%d" % rows,
                  "BM_JsonParseCjson/%d" % rows, None))
for rows in (10, 100, 1000, 10000):
    PAIRS.append(("JSON print vs cJSON_PrintUnformatted %d rows" % rows, "BM_JsonPrintWrapper/%d" % rows,
                  "BM_JsonPrintCjson/%d" % rows, None))
# The whole game's goal (0.2 ms on the machine where compress() of 1 KiB took 55 us) as a ratio that holds on
# any machine.
PAIRS.append(("whole game (33 ms frames) vs zlib compress() 1 KiB", "BM_WholeGame/33", "BM_ZlibCompress/1024",
              3.6))

# (what, benchmark, rows per iteration at its smaller and larger argument): the cost per row of the larger
# fill over the smaller one; linear is 1.
LINEAR = [
    ("scroll list fill per row, 3200 vs 50 rows", "BM_ScrollListFill/3200", "BM_ScrollListFill/50", 3200, 50),
    ("clan ranking fill per row, 3200 vs 50 rows", "BM_ClanRankListFill/3200", "BM_ClanRankListFill/50", 3200, 50),
]

# (what, benchmark, goal in milliseconds or None, wall): absolute figures.
ABSOLUTE = [
    ("a frame to PNG (draw a recorded frame, write it)", "BM_PictureOfBoard_DrawRecordedAndWritePng", 5.0, True),
    ("a frame to PNG (draw a recorded frame, write it)", "BM_PictureOfBoard_DrawRecordedAndWritePng", 5.0, False),
    ("board frame", "BM_BoardFrame", None, False),
    ("first Lua state (built and released)", "BM_FirstLuaState", None, False),
]

UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def times(path):
    """Benchmark name -> (cpu ms, wall ms): the median where the run had repetitions, else the single run."""
    with open(path) as f:
        data = json.load(f)
    plain, medians = {}, {}
    for row in data.get("benchmarks", []):
        if row.get("error_occurred"):
            continue
        scale = UNIT.get(row.get("time_unit", "ns"), 1e-6)
        value = (row["cpu_time"] * scale, row["real_time"] * scale)
        name = row.get("run_name", row["name"])
        if row.get("run_type") == "aggregate":
            if row.get("aggregate_name") == "median":
                medians[name] = value
        elif name not in plain:
            plain[name] = value
    plain.update(medians)
    return plain


def goal_text(value, goal, unit):
    if goal is None:
        return ""
    return "  (goal <= %.2f%s: %s)" % (goal, unit, "met" if value <= goal else "NOT MET")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    t = times(sys.argv[1])
    lines = []
    for what, name, yardstick, goal in PAIRS:
        if name in t and yardstick in t and t[yardstick][0] > 0:
            ratio = t[name][0] / t[yardstick][0]
            lines.append("%-58s %7.2fx%s" % (what, ratio, goal_text(ratio, goal, "x")))
    for what, large, small, large_rows, small_rows in LINEAR:
        if large in t and small in t and t[small][0] > 0:
            ratio = (t[large][0] / large_rows) / (t[small][0] / small_rows)
            lines.append("%-58s %7.2fx  (linear: 1)" % (what, ratio))
    for what, name, goal_ms, wall in ABSOLUTE:
        if name in t:
            value = t[name][1 if wall else 0]
            lines.append("%-58s %7.3f ms %s%s" % (what, value, "wall" if wall else "CPU ", goal_text(value, goal_ms, " ms")))
    if lines:
        print("== ratios of this run")
        for line in lines:
            print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
