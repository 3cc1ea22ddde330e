#!/usr/bin/env python3
"""Plays the Expert against the other levels from both seats with --simulate and prints the README's
rows: wins, the win rate with the lower end of its 95 % interval, and the average over both seats.

    bench/expert_table.py [--binary build/app/domino] [--matches 2000] [--seed 7] [--playouts P]
                          [--variant NAME] [--levels hard,normal,easy] [--jobs 2]

At most --jobs (2 by default) runs at once."""
import argparse
import concurrent.futures
import math
import re
import subprocess
import sys

LINE = re.compile(r"Player1 (\w+) (\d+), Player2 (\w+) (\d+), average score ([0-9.]+)-([0-9.]+)")
Z = 1.96  # two-sided 95 %


def run(binary, matches, seed, p1, p2, playouts, variant):
    command = [binary, "--simulate", str(matches), "--seed", str(seed), "--p1", p1, "--p2", p2]
    if playouts:
        command += ["--playouts", str(playouts)]
    if variant:
        command += ["--variant", variant]
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    found = LINE.search(out)
    if not found:
        sys.exit("unexpected output: " + out)
    return " ".join(command[1:]), out.strip(), found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build/app/domino")
    parser.add_argument("--matches", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--playouts", type=int, default=0)
    parser.add_argument("--variant", default="")
    parser.add_argument("--levels", default="hard,normal,easy")
    parser.add_argument("--jobs", type=int, default=2)
    args = parser.parse_args()

    pairs = []
    for level in args.levels.split(","):
        pairs.append(("expert", level))
        pairs.append((level, "expert"))
    with concurrent.futures.ThreadPoolExecutor(max_workers=min(args.jobs, 2)) as pool:
        results = list(pool.map(lambda pair: run(args.binary, args.matches, args.seed, pair[0], pair[1],
                                                 args.playouts, args.variant), pairs))
    print("| variant | against | games played out a move | Expert's seat | Expert wins | "
          "win rate (95 % lower bound) | average final score, Expert – other |")
    print("|---|---|---|---|---|---|---|")
    rates = {}
    for (command, out, found) in results:
        p1, w1, p2, w2, s1, s2 = found.groups()
        seat = 1 if p1 == "Expert" else 2
        wins = int(w1 if seat == 1 else w2)
        n = int(w1) + int(w2)
        rate = wins / n
        low = rate - Z * math.sqrt(rate * (1 - rate) / n)
        other = p2 if seat == 1 else p1
        variant = re.search(r"seed \d+, ([\w-]+) to", out).group(1)
        playouts = re.search(r"expert playouts (\d+)", out).group(1)
        rates.setdefault(other, []).append((rate, n))
        score = f"{s1} – {s2}" if seat == 1 else f"{s2} – {s1}"
        print(f"| {variant} | {other} | {int(playouts):,} | {'first' if seat == 1 else 'second'} | "
              f"{wins:,} of {n:,} | {100 * rate:.1f} % ({100 * low:.1f} %) | {score} |")
    for other, seats in rates.items():
        if len(seats) == 2:
            mean = (seats[0][0] + seats[1][0]) / 2
            se = math.sqrt(sum(r * (1 - r) / n for r, n in seats)) / 2
            print(f"\nAgainst {other}, both seats: {100 * mean:.1f} % "
                  f"(95 % lower bound {100 * (mean - Z * se):.1f} %)")


if __name__ == "__main__":
    main()
