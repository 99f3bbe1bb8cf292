#!/usr/bin/python3
"""Turns the benchmark runs of scripts/bench.sh into the README's tables.

Usage: report.py RESULTS_DIR   (nettap.json, linetap.json, rss-Dialog, rss-PlainQt)
"""

import json
import pathlib
import platform
import sys


def medians(path):
    run = json.loads(path.read_text())
    times = {}
    for entry in run["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            times[entry["run_name"]] = entry
    return run["context"], times


def micro(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[entry["time_unit"]]
    return entry["real_time"] * scale


def main():
    results = pathlib.Path(sys.argv[1])
    context, times = medians(results / "nettap.json")
    times.update(medians(results / "linetap.json")[1])
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), platform.processor())
    print(f"Measured {context['date'][:10]} on {cpu}, {context['num_cpus']} CPUs, "
          f"Debian {pathlib.Path('/etc/debian_version').read_text().strip()}; Release build with "
          "link-time optimisation, offscreen Qt, medians of 5 runs. The machine is shared: only "
          "the ratios, taken side by side, count, and they move by about 10% from run to run.\n")
    print("| Click | Slave values | Dialog µs | Plain Qt µs | Bare call µs "
          "| Dialog / plain Qt | Dialog / bare |")
    print("|---|---|---|---|---|---|---|")
    for link in ("TCP", "RTU"):
        for workload in ("FC1x2000", "FC3x125", "FC15x1968", "FC16x123"):
            for values in ("fixed", "changing"):
                prefix = f"Click/{link}/{workload}/{values}/"
                dialog, plain, bare = (micro(times[prefix + way])
                                       for way in ("Dialog", "PlainQt", "Bare"))
                print(f"| {link} {workload} | {values} | {dialog:.1f} | {plain:.1f} | "
                      f"{bare:.1f} | {dialog / plain:.2f}x | {dialog / bare:.2f}x |")
    print()
    print("| Piece | µs |")
    print("|---|---|")
    for name, entry in times.items():
        if name.startswith("Piece/"):
            print(f"| {name[6:]} | {micro(entry):.2f} |")
    print()
    rss = {way: int((results / f"rss-{way}").read_text().split()[-1]) // 1024
           for way in ("Dialog", "PlainQt")}
    dialog, plain = (micro(times[f"StartUp/{way}"]) / 1e3 for way in ("Dialog", "PlainQt"))
    growth = next(entry["resident_growth_KiB"] for name, entry in times.items()
                  if name.startswith("Memory/ResidentGrowth10000Clicks"))
    print("| Start-up to the first painted frame | ms | peak RSS MiB |")
    print("|---|---|---|")
    print(f"| Nettap's dialog | {dialog:.2f} | {rss['Dialog']} |")
    print(f"| Plain Qt dialog, same controls | {plain:.2f} | {rss['PlainQt']} |")
    print()
    print(f"Resident memory after 10,000 more clicks (FC3 x 125, after 1,000 to warm up): "
          f"{growth:+.0f} KiB.")


if __name__ == "__main__":
    main()
