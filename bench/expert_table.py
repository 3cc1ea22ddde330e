#!/usr/bin/env python3
"""Plays the Expert against the other levels from both seats with --simulate and prints the README's
rows: wins, the win rate with the lower end of its 95 % interval (Wilson score), and the average over
both seats (bounded the same way when both seats have as many matches, else by the normal
approximation).

    bench/expert_table.py [--binary build/app/domino] [--matches 2000] [--chunk 250] [--seed 7]
                          [--playouts P] [--variants all-fives,draw,block,fives-and-threes]
                          [--levels hard,normal,easy] [--jobs 2] [--results DIR] [--report]

Each row's matches are played in runs of --chunk matches, the first with --seed, the next with the seed
after it, and so on; every finished run is kept in --results (one file a run), so a run that was stopped
picks up where it was, and --report prints the rows from the runs finished so far (a row says how many
matches it has). The runs go round the rows, so at any moment every row has about as many matches.
At most --jobs runs at once (4 at the most)."""
import argparse
import concurrent.futures
import math
import os
import re
import subprocess
import sys

LINE = re.compile(r"Player1 (\w+) (\d+), Player2 (\w+) (\d+), average score ([0-9.]+)-([0-9.]+)")
Z = 1.96  # two-sided 95 %
MAX_JOBS = 4


def lower_bound(wins, n):
    """The lower end of the 95 % Wilson score interval: unlike the normal approximation it stays
    below the rate when every match is won."""
    rate = wins / n
    centre = rate + Z * Z / (2 * n)
    width = Z * math.sqrt(rate * (1 - rate) / n + Z * Z / (4 * n * n))
    return (centre - width) / (1 + Z * Z / n)


def command_of(args, variant, p1, p2, seed, matches):
    command = [args.binary, "--simulate", str(matches), "--seed", str(seed), "--p1", p1, "--p2", p2,
               "--variant", variant]
    if args.playouts:
        command += ["--playouts", str(args.playouts)]
    return command


def file_of(args, variant, p1, p2, seed, matches):
    return os.path.join(args.results, f"{variant}-{p1}-{p2}-{args.playouts or 'default'}-{seed}-{matches}.out")


def run(args, job):
    path = file_of(args, *job)
    if os.path.exists(path):
        return
    out = subprocess.run(command_of(args, *job), check=True, capture_output=True, text=True).stdout
    if not LINE.search(out):
        sys.exit("unexpected output: " + out)
    with open(path + ".part", "w", encoding="utf-8") as part:
        part.write(out)
    os.replace(path + ".part", path)


def jobs_of(args, variants, levels):
    chunks = []
    left = args.matches
    while left > 0:
        chunks.append(min(args.chunk, left))
        left -= chunks[-1]
    rows = [(variant, p1, p2) for variant in variants for level in levels
            for (p1, p2) in (("expert", level), (level, "expert"))]
    return [(variant, p1, p2, args.seed + i, matches) for i, matches in enumerate(chunks)
            for (variant, p1, p2) in rows]


def report(args, variants, levels):
    print("| variant | against | games played out a move | Expert's seat | Expert wins | "
          "win rate (95 % lower bound) | average final score, Expert – other |")
    print("|---|---|---|---|---|---|---|")
    summary = []
    for variant in variants:
        for level in levels:
            seats = []
            for seat, (p1, p2) in enumerate((("expert", level), (level, "expert")), start=1):
                wins = n = 0
                points = [0.0, 0.0]
                playouts = "?"
                for job in jobs_of(args, [variant], [level]):
                    if job[1:3] != (p1, p2) or not os.path.exists(file_of(args, *job)):
                        continue
                    with open(file_of(args, *job), encoding="utf-8") as done:
                        out = done.read()
                    found = LINE.search(out)
                    w1, w2 = int(found.group(2)), int(found.group(4))
                    matches = int(re.search(r"simulate: (\d+) matches", out).group(1))
                    wins += w1 if seat == 1 else w2
                    n += matches
                    points[0] += float(found.group(5)) * matches
                    points[1] += float(found.group(6)) * matches
                    playouts = re.search(r"expert playouts (\d+)", out).group(1)
                if n == 0:
                    continue
                rate = wins / n
                low = lower_bound(wins, n)
                own, other = (points[0], points[1]) if seat == 1 else (points[1], points[0])
                seats.append((rate, n))
                print(f"| {variant} | {level.capitalize()} | {int(playouts):,} | "
                      f"{'first' if seat == 1 else 'second'} | {wins:,} of {n:,} | "
                      f"{100 * rate:.1f} % ({100 * low:.1f} %) | {own / n:.1f} – {other / n:.1f} |")
            if len(seats) == 2:
                mean = (seats[0][0] + seats[1][0]) / 2
                if seats[0][1] == seats[1][1]:
                    # As many matches from each seat: the average is the rate of all of them together.
                    n = 2 * seats[0][1]
                    low = lower_bound(round(mean * n), n)
                else:
                    low = mean - Z * math.sqrt(sum(r * (1 - r) / n for r, n in seats)) / 2
                summary.append(f"{variant} against {level.capitalize()}, both seats: {100 * mean:.1f} % "
                               f"(95 % lower bound {100 * low:.1f} %)")
    print()
    for line in summary:
        print(line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", default="build/app/domino")
    parser.add_argument("--matches", type=int, default=2000)
    parser.add_argument("--chunk", type=int, default=250)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--playouts", type=int, default=0)
    parser.add_argument("--variants", default="all-fives,draw,block,fives-and-threes")
    parser.add_argument("--levels", default="hard,normal,easy")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--results", default="build/expert_table")
    parser.add_argument("--report", action="store_true")
    args = parser.parse_args()
    variants = args.variants.split(",")
    levels = args.levels.split(",")
    os.makedirs(args.results, exist_ok=True)
    if not args.report:
        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(args.jobs, MAX_JOBS))) as pool:
            for done in [pool.submit(run, args, job) for job in jobs_of(args, variants, levels)]:
                done.result()
    report(args, variants, levels)


if __name__ == "__main__":
    main()
