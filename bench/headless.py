#!/usr/bin/env python3
"""Measures the headless autoplay alone: matches per CPU second, the release build, no window.

    bench/headless.py [--build-dir DIR] [--seed S] [--matches N] [--runs N] [--no-build]

The same run as the headless row of bench/measure.py (`--headless --autoplay N --fixed-dt 0.05`),
repeated --runs times; the median is the figure, the spread is printed beside it, and the load average
at the start and the end. Work is counted in CPU seconds of the ended process (user and system).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from measure import ROOT, build, headless_matches, line, load_text, median, verdict  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-release"))
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--matches", type=int, default=100)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--no-build", action="store_true",
                        help="measure the game already built in --build-dir as it is")
    args = parser.parse_args()

    game = build(args.build_dir, rebuild=not args.no_build)[0]
    print(f"# {args.build_dir}; {os.cpu_count()} cores, load average {load_text()} at the start; seed {args.seed}; "
          f"{args.runs} runs of {args.matches} matches")
    speeds, frames, skipped, cpus = [], [], [], []
    for _ in range(args.runs):
        run, _samples = headless_matches(game, args.seed, args.matches)
        counted = run.frames()
        if not run.ok() or not run.cpu or not counted:
            sys.exit("headless: the run failed")
        speeds.append(args.matches / run.cpu)
        cpus.append(run.cpu)
        frames.append(counted[0])
        skipped.append(run.frames_left_out())
    speed = median(speeds)
    line(f"headless autoplay, --fixed-dt 0.05, {args.matches} matches (matches per CPU second)", speed, digits=1,
         goal=verdict(speed >= 100.0, ">= 100 matches/s"))
    cpu = median(cpus)
    left_out = f", {skipped[0] / frames[0] * 100:.0f} % of them left out" if skipped[0] is not None else ""
    print(f"#   runs: {', '.join(f'{s:.1f}' for s in speeds)} matches per CPU second; median {cpu:.2f} CPU s; "
          f"{frames[0] / args.matches:.0f} frames a match{left_out}; {cpu / frames[0] * 1e6:.2f} us of CPU a frame")
    print(f"# load average {load_text()} at the end")


if __name__ == "__main__":
    main()
