"""Prints the benchmarks of one run as ratios to their floors.

Usage: python3 bench/ratios.py RESULTS.json (gridvale_bench's JSON output,
with or without repetitions). Each benchmark counts with its fastest
repetition: on a shared machine other work only ever adds time, so the
fastest is the least disturbed, and floor and benchmark are compared alike.
"""
import json
import sys

# (benchmark, floor, goal or None)
RATIOS = [
    ("BM_BlockEditCycle", "BM_EmptyCanvasPaint", 15),
    ("BM_BlockEditCycleDense", "BM_EmptyCanvasPaint", 40),
    ("BM_BlockEditCycleHairWidth", "BM_BlockEditCycle", 3),
    ("BM_NetworksAllLevels", "BM_NetworksDefault", 3),
    ("BM_NetworksTinyFactors", "BM_NetworksDefault", 3),
    ("BM_NetworksWidestScale", "BM_NetworksDefault", 3),
    ("BM_NetworksJustAboveMerging", "BM_NetworksDefault", 3),
    ("BM_SweepToNullSink/1/real_time", "BM_SweepFloorNumbersOnly/real_time", None),
    ("BM_SweepToNullSink/2/real_time", "BM_SweepFloorNumbersOnly/real_time", None),
    # The same number of evaluations: FindBest, pagmo's gaco, the front,
    # random search and the walk alone, each against the bare evaluations.
    ("BM_OptimiseSearch/0/real_time", "BM_OptimiseFloorBareEvaluate/real_time", 3),
    ("BM_OptimiseSearch/1/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
    ("BM_OptimiseSearch/2/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
    ("BM_OptimiseSearch/3/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
    ("BM_OptimiseSearch/4/real_time", "BM_OptimiseFloorBareEvaluate/real_time", None),
]


UNITS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def nanoseconds(run):
    # CPU time, which other work on a shared machine disturbs less; real
    # time for the benchmarks that ask for it (the threaded sweep).
    key = "real_time" if run.get("run_name", run["name"]).endswith("real_time") else "cpu_time"
    return run[key] * UNITS[run.get("time_unit", "ns")]


def times(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    fastest = {}
    for r in runs:
        if r.get("run_type", "iteration") != "iteration":
            continue
        name = r.get("run_name", r["name"])
        fastest[name] = min(fastest.get(name, float("inf")), nanoseconds(r))
    if fastest:
        return fastest
    # Written with aggregates only: the medians.
    return {r["run_name"]: nanoseconds(r) for r in runs if r.get("aggregate_name") == "median"}


def main():
    t = times(sys.argv[1])
    for name, floor, goal in RATIOS:
        if name not in t or floor not in t:
            continue
        ratio = t[name] / t[floor]
        verdict = "" if goal is None else (f"  goal <= {goal}: " + ("met" if ratio <= goal else "NOT met"))
        print(f"{name:34} / {floor:36} = {ratio:8.2f}{verdict}")


if __name__ == "__main__":
    main()
