#!/usr/bin/env python3
"""Where the resident memory of the game's window workload sits, beside the floor's.

Runs the game's fixed workload (the menu, then a match played by the bot) and the floor under a
private Xvfb, reads each process's memory map many times a second, and prints the map of the moment
its resident size was largest, grouped by what is mapped: each shared library, the program itself,
the heap and anonymous memory (the allocator's large blocks, thread stacks, the renderer's surfaces).
It measures the programs already built in --build-dir (bench/measure.py builds them).

    bench/memory_map.py [--build-dir DIR] [--frames N] [--seed S]
"""

import argparse
import collections
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from measure import ROOT, VirtualDisplay  # noqa: E402


def resident_by_mapping(pid):
    """kB resident per mapping group, or None once the process is gone."""
    groups = collections.Counter()
    name = None
    try:
        with open(f"/proc/{pid}/smaps") as smaps:
            for text in smaps:
                fields = text.split()
                if not fields:
                    continue
                if not fields[0].endswith(":"):
                    path = fields[5] if len(fields) > 5 else ""
                    if path.startswith("/"):
                        name = os.path.basename(path).split(".so")[0]
                    else:
                        name = path or "anonymous"
                elif fields[0] == "Rss:":
                    groups[name] += int(fields[1])
    except (FileNotFoundError, ProcessLookupError):
        return None
    return groups


def peak_map(argv):
    process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = collections.Counter()
    while process.poll() is None:
        groups = resident_by_mapping(process.pid)
        if groups and sum(groups.values()) > sum(peak.values()):
            peak = groups
        time.sleep(0.02)
    return peak


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-release"))
    parser.add_argument("--frames", type=int, default=1500)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    game = os.path.join(args.build_dir, "app", "domino")
    floor = os.path.join(args.build_dir, "bench", "domino_floor")
    with VirtualDisplay():
        game_map = peak_map([game, "--autoplay", "1", "--seed", str(args.seed), "--fixed-dt", "0.05", "--frames",
                             str(args.frames)])
        floor_map = peak_map([floor, "--frames", str(args.frames)])
    print(f"{'largest resident size seen (MB)':<32} game {sum(game_map.values()) / 1024:7.1f}   "
          f"floor {sum(floor_map.values()) / 1024:7.1f}")
    names = sorted(set(game_map) | set(floor_map), key=lambda n: floor_map[n] - game_map[n])
    for name in names:
        extra = game_map[name] - floor_map[name]
        if abs(extra) >= 256:
            print(f"  {name:<30} game {game_map[name] / 1024:7.1f}   floor {floor_map[name] / 1024:7.1f}   "
                  f"more {extra / 1024:+6.1f}")


if __name__ == "__main__":
    main()
