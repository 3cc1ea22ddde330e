#!/usr/bin/env python3
"""What the Expert's thinking costs the window's frames: the same window workload (the menu, then a
match played by the bot, --fixed-dt 0.05) with the computer at Hard and at Expert, and the minimal
reference program, in alternating runs under a private Xvfb display.

    bench/expert_frames.py [--build-dir build] [--seed 7] [--frames 1500] [--runs 3]

It prints the CPU per presented frame of each (ratios first), the frames in which the Expert thought
and what its slices took (the game's own count: "expert thinking frames K search ms X longest slice ms
Y" at exit), and the extra CPU of the Expert's run over Hard's, spread over its thinking frames: what
a thinking frame costs beyond a frame of the same window with Hard. Each run has a data folder of its
own with the level saved in it. The build is used as it is (build it first)."""
import argparse
import json
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402  (the window runs and the display are shared with the performance table)

LEVELS = {"hard": 2, "expert": 3}
THINKING = re.compile(r"expert thinking frames (\d+) search ms ([0-9.]+) longest slice ms ([0-9.]+)")


def game_once(game, level, seed, frames):
    """CPU per presented frame after the first, (frames run, presented), CPU after the first frame,
    and the thinking line's figures (or None)."""
    folder = tempfile.mkdtemp(prefix="expert-frames-")
    try:
        with open(os.path.join(folder, "preferences.json"), "w", encoding="utf-8") as prefs:
            json.dump({"DifficultyLevel": {"type": "int", "value": LEVELS[level]}}, prefs)
        run = measure.Run([game, "--autoplay", "1", "--seed", str(seed), "--fixed-dt", "0.05", "--frames",
                           str(frames), "--print-startup-time", "--data-dir", folder])
        mark = run.wait_for_mark("first-frame", 60)
        run.finish(timeout=900)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    counted = run.frames()
    if not run.ok() or mark is None or mark[1] is None or counted is None or counted[1] < 2:
        sys.exit(f"expert_frames: the {level} run failed: {run.lines[-5:]}")
    found = next((THINKING.search(text) for text in run.lines if THINKING.search(text)), None)
    thinking = None if found is None else (int(found.group(1)), float(found.group(2)), float(found.group(3)))
    cpu = run.cpu - mark[1]
    return cpu / (counted[1] - 1), counted, cpu, thinking


def minimal_once(minimal, frames):
    run = measure.Run([minimal, "--frames", str(frames), "--print-startup-time"])
    mark = run.wait_for_mark("first-frame", 60)
    run.finish(timeout=600)
    counted = run.frames()
    if not run.ok() or mark is None or mark[1] is None or counted is None or counted[1] < 2:
        sys.exit("expert_frames: the minimal program failed")
    return (run.cpu - mark[1]) / (counted[1] - 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(measure.ROOT, "build"))
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--frames", type=int, default=1500)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    game, _, minimal = measure.build(args.build_dir, rebuild=False)
    print(f"# the build in {args.build_dir}; {os.cpu_count()} cores, load average {measure.load_text()} at "
          f"the start; seed {args.seed}, {args.frames} frames; medians of {args.runs} alternating runs")
    with measure.VirtualDisplay():
        hard, expert, reference = measure.alternate(
            args.runs, lambda: game_once(game, "hard", args.seed, args.frames),
            lambda: game_once(game, "expert", args.seed, args.frames), lambda: minimal_once(minimal, args.frames))
    print(f"# load average {measure.load_text()} at the end")
    hard_frame = measure.median([run[0] for run in hard])
    expert_frame = measure.median([run[0] for run in expert])
    minimal_frame = measure.median(reference)
    print(f"CPU per presented frame: Expert {expert_frame / hard_frame:.2f} x Hard, "
          f"{expert_frame / minimal_frame:.2f} x minimal (goal <= 1.5 x minimal); Hard "
          f"{hard_frame / minimal_frame:.2f} x minimal; Expert {expert_frame * 1000:.2f} ms, Hard "
          f"{hard_frame * 1000:.2f} ms, minimal {minimal_frame * 1000:.3f} ms")
    # Run by run, paired: the Expert's extra CPU over Hard's run of the same turn, over its thinking frames.
    extras = []
    for (_, hard_counted, hard_cpu, _), (_, expert_counted, expert_cpu, thinking) in zip(hard, expert):
        if thinking is None or thinking[0] == 0:
            continue
        frames, search_ms, longest_ms = thinking
        extra = (expert_cpu - hard_cpu) / frames
        extras.append((extra, frames, search_ms / frames, longest_ms, expert_counted, hard_counted))
    if not extras:
        sys.exit("expert_frames: the Expert never thought (no thinking line)")
    extra = measure.median([e[0] for e in extras])
    per_frame = measure.median([e[2] for e in extras])
    longest = max(e[3] for e in extras)
    frames = measure.median([e[1] for e in extras])
    presented = measure.median([e[4][1] for e in extras])
    print(f"Thinking frames: {frames:.0f} of {presented:.0f} presented (median); search {per_frame:.2f} ms a "
          f"thinking frame (median of the runs' means, wall clock), longest slice {longest:.2f} ms (of all runs)")
    thinking_frame = hard_frame + extra
    print(f"A thinking frame: about {extra * 1000:.2f} ms of CPU more than a frame with Hard (the runs' extra CPU "
          f"over their thinking frames, median), so about {thinking_frame * 1000:.2f} ms, "
          f"{thinking_frame / minimal_frame:.1f} x minimal, {thinking_frame / hard_frame:.1f} x a frame with Hard; "
          f"a 60 Hz frame is 16.7 ms")


if __name__ == "__main__":
    main()
