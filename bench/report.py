#!/usr/bin/python3
"""Turns the benchmark runs of scripts/bench.sh into the tables of docs/benchmarks.md.

Usage: report.py RESULTS_DIR
  nettap-clicks.json, linetap-clicks.json: the alternated click rounds and the physical floor
  pieces.json: the pieces, medians of 5 repetitions
  memory.json: the resident growth over a long session of painted clicks
  traffic.json: a read with the traffic window open against closed, its showing, its memory
  startup-NAME, idle-NAME: first_frame's lines for nettap, linetap, plain_nettap, plain_linetap
  load: the one-minute load average before each part, a line each
"""

import json
import pathlib
import platform
import statistics
import sys

FLOOR_GOAL, PHYSICAL_GOAL, STARTUP_GOAL = 1.05, 1.10, 1.05
INSTRUCTIONS_GOAL = 1.02
TRAFFIC_GOALS = {"FC3x125": 1.10, "FC1x2000": 1.15}


def entries(path):
    run = json.loads(path.read_text())
    # A run of fixed rounds is named with its iterations; the name without them is the key.
    return run["context"], {entry["run_name"].split("/iterations:")[0]: entry
                            for entry in run["benchmarks"]
                            if entry.get("aggregate_name", "median") == "median"}


def ratio(value, goal, spread=None, digits=2):
    text = f"{value:.{digits}f}x"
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
    per_round = next(iter(clicks.values()))["clicks_per_round"]
    print(f"Clicks: {rounds} rounds of {per_round:.0f} clicks per side; each round runs the dialog, the floor, "
          "the bare call and the flush alone one after the other, each round starting with "
          "another of them. Before every click, untimed, the quantity asked alternates between "
          "the count and one less, so that every click sets another status line than the last "
          "(and a read shows another values text), and the slave's values stay fixed or change. "
          "Dialog or floor → status is the click until it returns, its status line set; the event loop then runs "
          "untimed until the changed fields have painted, so no paint is left to the next click. "
          "→ painted is the click and the event loop until every field it changed (the status "
          "line, and a read's values) has painted. Both windows flush before the call; the Flush "
          "column is that call by itself. Times are medians of the rounds' per-click wall-clock "
          "times; a ratio is the median of the rounds' own ratios, with the middle half of the "
          "rounds in brackets, by the wall clock and by the GUI thread's processor time (which "
          "other programs on a loaded machine lengthen less than the wall clock, though not by "
          "nothing: they share the caches, and preemption costs a refill).\n")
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
                      f"| {click_ratio(c, 'status', FLOOR_GOAL)} "
                      f"| {c['dialog_painted_us']:.1f} | {c['floor_painted_us']:.1f} "
                      f"| {click_ratio(c, 'painted', FLOOR_GOAL)} |")
    print()
    c = clicks["Click/TCP/FC1x2000/changing"]
    print(f"Where the slowest click goes (TCP FC1 x 2000, changing, the floor, processor time of "
          f"the GUI thread): {c['bare_cpu_us']:.0f} µs the libmodbus call, "
          f"{c['flush_cpu_us']:.0f} µs the flush before it, "
          f"{c['floor_status_cpu_us'] - c['bare_cpu_us'] - c['flush_cpu_us']:.0f} µs the mouse "
          f"events, the button's repaints, the format and Qt's layout of the two texts in setText, "
          f"{c['floor_painted_cpu_us'] - c['floor_status_cpu_us']:.0f} µs the event loop's paint "
          "of the values field and the status line; the dialog pays the same layout and paint.\n")


def physical_table(clicks):
    print("The slowest click against what Qt itself needs for it: the dialog's read of 2,000 "
          "changing bits (the quantity kept, so the values field is the one field that changes), "
          "timed to its paint, against the bare libmodbus call followed by one lone `QLineEdit` "
          "of the values field's size and font given the same text, laid out and painted; the "
          "plain floor beside them. The three alternate round by round as above. Goal: dialog / "
          f"physical floor at most {PHYSICAL_GOAL:.2f}x by processor time.\n")
    print("| Click | Dialog → painted µs | Floor → painted µs | Physical floor µs "
          "| Dialog / physical floor | Floor / physical floor |")
    print("|---|---|---|---|---|---|")
    for link in ("TCP", "RTU"):
        c = clicks[f"PhysicalFloor/{link}/FC1x2000/changing"]
        print(f"| {link} FC1x2000, changing | {c['dialog_painted_us']:.1f} "
              f"| {c['floor_painted_us']:.1f} | {c['physical_painted_us']:.1f} "
              f"| {click_ratio(c, 'physical', PHYSICAL_GOAL)} "
              f"| {click_ratio(c, 'floor_physical', PHYSICAL_GOAL)} |")
    print()


def traffic_table(traffic):
    print("The traffic window: the same read through two Nettap windows, one with the traffic "
          "window open, the other without, alternating round by round as above, the slave's values "
          "and the quantity changing every click. Open, a click takes the trace and the values; "
          "the window shows what it took 50 ms after the first click not yet shown, all at once. "
          "→ status and → painted are timed as above; the showing falls inside a painted click "
          "whenever the wait for its paint meets it, as it would for a user clicking that fast. "
          "Showing a click is that showing by itself after an untimed click: the row and the "
          "values laid out and painted. Goals: open / closed at most "
          + ", ".join(f"{goal:.2f}x for {name}" for name, goal in TRAFFIC_GOALS.items()) + ".\n")
    print("| Read, TCP | Closed → status µs | Open → status µs | Open / closed, status "
          "| Closed → painted µs | Open → painted µs | Open / closed, painted "
          "| Showing a click µs |")
    print("|---|---|---|---|---|---|---|---|")
    for workload, goal in TRAFFIC_GOALS.items():
        c, show = traffic[f"Cost/TCP/{workload}"], traffic[f"Show/TCP/{workload}"]
        print(f"| {workload} | {c['closed_status_us']:.1f} | {c['open_status_us']:.1f} "
              f"| {click_ratio(c, 'open_closed_status', goal)} "
              f"| {c['closed_painted_us']:.1f} | {c['open_painted_us']:.1f} "
              f"| {click_ratio(c, 'open_closed_painted', goal)} | {show['show_us']:.0f} |")
    memory = traffic["Memory/ResidentGrowth"]
    print(f"\nResident memory after {memory['iterations']:,} more reads of 125 registers with the "
          f"traffic window open (over TCP to a slave in a process of its own, its values "
          f"changing, each click painted, after the list has filled): "
          f"{memory['resident_growth_KiB']:+.0f} KiB; the list keeps {memory['rows']:,.0f} "
          "rows.\n")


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
    instructions_table(results)


def instructions_table(results):
    def counts(name):
        return [int(line) for line in (results / f"instructions-{name}").read_text().split()]

    print("| Program, on Xvfb | Instructions, exec → first flush, millions | Plain Qt program, "
          "millions | Ratio |")
    print("|---|---|---|---|")
    count = 0
    for name in ("nettap", "linetap"):
        ours, theirs = counts(name), counts(f"plain_{name}")
        count = len(ours)
        cells = [f"{statistics.median(side) / 1e6:.2f} ({min(side) / 1e6:.2f}–{max(side) / 1e6:.2f})"
                 for side in (ours, theirs)]
        value = statistics.median(ours) / statistics.median(theirs)
        print(f"| {name}-en | {' | '.join(cells)} | {ratio(value, INSTRUCTIONS_GOAL, digits=3)} |")
    print(f"\nInstructions: medians of {count} counts per program (lowest and highest in brackets), "
          "by callgrind, from exec (the dynamic loader included) to the first call of Qt's "
          "`QBackingStore::flush`, which sends the first painted frame to the X server; the "
          "process's other threads included. A count hardly moves with the machine's load, so "
          f"this is the row to trust for small differences. Goal: at most {INSTRUCTIONS_GOAL:.2f}x."
          "\n")


def load_sentence(results, context):
    parts = [line.rsplit(" ", 1) for line in (results / "load").read_text().splitlines()]
    measured = ", ".join(f"{load} before the {part}" if part != "end" else f"{load} at the end"
                         for part, load in parts)
    return (f"The one-minute load average on {context['num_cpus']} CPUs, as measured: {measured} "
            "(a part's figure counts the part before it in). Other programs on the machine "
            "lengthen wall-clock times most, processor times less, the ratios within a round "
            "least; the rounds' spread shows how far a ratio can be trusted.\n")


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
          "doing the same visible work in the leanest obvious code; the physical floor is the bare "
          "call and one lone line edit. The benchmarks start as the programs do (the same heap "
          "thresholds, so every side in the process runs with them) on the tests' 1920 x 1200 "
          f"offscreen screen. Goals: dialog / floor at most {FLOOR_GOAL:.2f}x to the status line "
          f"and to the painted fields, the slowest click at most {PHYSICAL_GOAL:.2f}x its "
          f"physical floor, {STARTUP_GOAL:.2f}x in start-up and memory; a ratio over its goal is "
          "in bold. " + load_sentence(results, context))
    click_table(clicks, rounds)
    physical_table(clicks)
    traffic_table(entries(results / "traffic.json")[1])
    startup_table(results)
    print("| Piece (changing texts) | µs |")
    print("|---|---|")
    for name, entry in pieces.items():
        if name.startswith("Piece/"):
            print(f"| {name[6:]} | {micro(entry):.2f} |")
    print()
    memory = entries(results / "memory.json")[1]["Memory/ResidentGrowth"]
    print(f"Resident memory after {memory['iterations']:,} more clicks, each painted (FC1 x 2000 "
          f"over TCP to a slave in a process of its own, its values changing, the event loop run "
          f"until the values field has painted, after {memory['iterations'] // 10:,} to warm "
          f"up): "
          f"{memory['resident_growth_KiB']:+.0f} KiB.")


if __name__ == "__main__":
    main()
