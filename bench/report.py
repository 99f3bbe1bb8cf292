#!/usr/bin/python3
"""Turns the benchmark runs of scripts/bench.sh into the README's tables.

Usage: report.py RESULTS_DIR
  nettap-clicks.json, linetap-clicks.json: the alternated click rounds
  pieces.json: the pieces and the resident growth, medians of 5 repetitions
  startup-NAME, idle-NAME: first_frame's lines for nettap, linetap, plain_nettap, plain_linetap
"""

import json
import pathlib
import platform
import statistics
import sys

STATUS_GOAL, PAINTED_GOAL, STARTUP_GOAL = 1.10, 1.05, 1.05


def entries(path):
    run = json.loads(path.read_text())
    # A run of fixed rounds is named with its iterations; the name without them is the key.
    return run["context"], {entry["run_name"].split("/iterations:")[0]: entry
                            for entry in run["benchmarks"]
                            if entry.get("aggregate_name", "median") == "median"}


def ratio(value, goal, spread=None):
    text = f"{value:.2f}x"
    if spread:
        text += f" ({spread[0]:.2f}–{spread[1]:.2f})"
    return text if value <= goal else f"**{text}** over {goal:.2f}x"


def micro(entry):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[entry["time_unit"]]
    return entry["real_time"] * scale


def click_ratio(c, name, goal):
    cells = []
    for clock, label in (("", "wall"), ("_cpu", "CPU")):
        key = f"{name}{clock}_ratio"
        cells.append(f"{label} " + ratio(c[key], goal, (c[key + "_q1"], c[key + "_q3"])))
    return ", ".join(cells)


def click_table(clicks, rounds):
    print(f"Clicks: {rounds} rounds of 100 clicks per side; each round runs the dialog, the floor, "
          "the bare call and the flush alone one after the other, each round starting with "
          "another of them. Both windows flush before the call; the Flush column is that call "
          "by itself. "
          "Times are medians of the rounds' per-click wall-clock times; a ratio is the median of "
          "the rounds' own ratios, with the middle half of the rounds in brackets, by the wall "
          "clock and by the GUI thread's processor time (which the other programs on a loaded "
          "machine do not lengthen).\n")
    print("| Click | Slave values | Bare call µs | Flush µs | Dialog → status µs "
          "| Floor → status µs "
          "| Dialog / floor, status | Dialog → painted µs | Floor → painted µs "
          "| Dialog / floor, painted |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for link in ("TCP", "RTU"):
        for workload in ("FC1x2000", "FC3x125", "FC15x1968", "FC16x123"):
            for values in ("fixed", "changing"):
                c = clicks[f"Click/{link}/{workload}/{values}"]
                print(f"| {link} {workload} | {values} | {c['bare_us']:.1f} | {c['flush_us']:.1f} "
                      f"| {c['dialog_status_us']:.1f} | {c['floor_status_us']:.1f} "
                      f"| {click_ratio(c, 'status', STATUS_GOAL)} "
                      f"| {c['dialog_painted_us']:.1f} | {c['floor_painted_us']:.1f} "
                      f"| {click_ratio(c, 'painted', PAINTED_GOAL)} |")
    print()
    c = clicks["Click/TCP/FC1x2000/changing"]
    print(f"Where a click that changes 4,000 characters goes (TCP FC1 x 2000, changing, the "
          f"floor, processor time of the GUI thread): {c['bare_cpu_us']:.0f} µs the libmodbus "
          f"call, {c['flush_cpu_us']:.0f} µs the flush before it, "
          f"{c['floor_status_cpu_us'] - c['bare_cpu_us'] - c['flush_cpu_us']:.0f} µs the mouse "
          f"events, the button's repaints, the format and Qt's layout of the text in setText, "
          f"{c['floor_painted_cpu_us'] - c['floor_status_cpu_us']:.0f} µs Qt's paint of the "
          "field; the dialog pays the same layout and paint.\n")


def startup_table(results):
    def runs(name):
        return [line.split() for line in (results / f"startup-{name}").read_text().splitlines()]

    def median(rows, column):
        return statistics.median(float(row[column]) for row in rows)

    print("| Program, on Xvfb | Exec → first painted frame ms | Plain Qt program ms | Ratio "
          "| Processor time to it ms | Plain Qt ms | Ratio | Peak RSS MiB | Plain Qt MiB | Ratio "
          "| Idle CPU ms over the spell |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    count = 0
    for name in ("nettap", "linetap"):
        real, plain = runs(name), runs(f"plain_{name}")
        count = len(real)
        cells = []
        for column, scale in ((0, 1), (1, 1), (2, 1024)):
            ours, theirs = median(real, column) / scale, median(plain, column) / scale
            cells.append(f"{ours:.1f} | {theirs:.1f} | {ratio(ours / theirs, STARTUP_GOAL)}")
        idle = [(results / f"idle-{n}").read_text().split()[3] for n in (name, f"plain_{name}")]
        print(f"| {name}-en | {' | '.join(cells)} | {idle[0]} (plain: {idle[1]}) |")
    print(f"\nStart-up: medians of {count} runs per program, the four programs taking turns; "
          "first frame is the first damage the X server records on a window of the process; "
          "its processor time is that of all the process's threads until then. Peak RSS is the "
          "process's VmHWM once it has settled.\n")


def load_sentence(context):
    return (f"The one-minute load average was {context['load_avg'][0]:.1f} on "
            f"{context['num_cpus']} CPUs when the clicks began (the Release build just before "
            "counts in it); other programs on the machine lengthen wall-clock times more than the "
            "processor-time ratios, and the rounds' spread shows how far a ratio can be "
            "trusted.\n")


def main():
    results = pathlib.Path(sys.argv[1])
    context, clicks = entries(results / "nettap-clicks.json")
    clicks.update(entries(results / "linetap-clicks.json")[1])
    rounds = next(iter(clicks.values()))["iterations"]
    pieces = entries(results / "pieces.json")[1]
    cpu = next((line.split(":", 1)[1].strip() for line in open("/proc/cpuinfo")
                if line.startswith("model name")), platform.processor())
    print(f"Measured {context['date'][:10]} on {cpu}, {context['num_cpus']} CPUs, "
          f"Debian {pathlib.Path('/etc/debian_version').read_text().strip()}; Release build with "
          "link-time optimisation; clicks on offscreen Qt, start-up on Xvfb. The floor is "
          "`bench/PlainQtMaster`, a plain Qt dialog with the same controls, places and font "
          "doing the same visible work in the leanest obvious code. Goals: dialog / floor at "
          f"most {STATUS_GOAL:.2f}x to the status line, {PAINTED_GOAL:.2f}x to the painted "
          f"fields, {STARTUP_GOAL:.2f}x in start-up and memory; a ratio over its goal is in "
          "bold. " + load_sentence(context))
    click_table(clicks, rounds)
    startup_table(results)
    print("| Piece (changing texts) | µs |")
    print("|---|---|")
    for name, entry in pieces.items():
        if name.startswith("Piece/"):
            print(f"| {name[6:]} | {micro(entry):.2f} |")
    print()
    growth = next(entry["resident_growth_KiB"] for name, entry in pieces.items()
                  if name.startswith("Memory/ResidentGrowth10000Clicks"))
    print(f"Resident memory after 10,000 more clicks (FC3 x 125, after 1,000 to warm up): "
          f"{growth:+.0f} KiB.")


if __name__ == "__main__":
    main()
