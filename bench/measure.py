#!/usr/bin/env python3
"""Builds the game and the floor program in release mode and measures them side by side.

The floor (domino_floor) is an empty SDL2 window of the game's size that clears and presents: the
least a program of this kind can cost on this machine. Every figure is printed on one line with the
game's value, the floor's value where there is one, and their ratio.

    bench/measure.py [--build-dir DIR] [--seed S] [--matches N] [--runs N] [--idle-seconds S]

Window figures run under a private Xvfb display started here, so they do not depend on a desktop.
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PAGE = os.sysconf("SC_PAGE_SIZE")
TICKS = os.sysconf("SC_CLK_TCK")


def build(build_dir):
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DDOMINO_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--parallel", str(os.cpu_count() or 2),
                    "--target", "domino", "domino_floor"], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(build_dir, "app", "domino"), os.path.join(build_dir, "bench", "domino_floor")


class VirtualDisplay:
    """A private Xvfb server for the window runs."""

    def __enter__(self):
        if shutil.which("Xvfb") is None:
            sys.exit("measure: Xvfb is needed for the window figures (scripts/setup.sh installs it)")
        number = 90
        while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            number += 1
        self.display = f":{number}"
        self.process = subprocess.Popen(["Xvfb", self.display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            if time.monotonic() > deadline or self.process.poll() is not None:
                sys.exit("measure: Xvfb did not start")
            time.sleep(0.05)
        os.environ["DISPLAY"] = self.display
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


class Run:
    """One program run: its output lines, CPU time and peak resident memory once it has ended."""

    def __init__(self, argv, pin_core=None):
        if pin_core is not None and shutil.which("taskset"):
            argv = ["taskset", "-c", str(pin_core)] + argv
        self.started = time.monotonic()
        self.process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.lines = []
        self._pending = b""
        self.cpu = None
        self.peak_rss_kb = None
        self.wall = None

    def wait_for_line(self, prefix, timeout):
        """Seconds from start until a line starting with `prefix`, or None."""
        deadline = time.monotonic() + timeout
        fd = self.process.stdout.fileno()
        while time.monotonic() < deadline:
            ready, _, _ = select.select([fd], [], [], max(0.0, deadline - time.monotonic()))
            if not ready:
                break
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            self._pending += chunk
            while b"\n" in self._pending:
                line, self._pending = self._pending.split(b"\n", 1)
                text = line.decode(errors="replace")
                self.lines.append(text)
                if text.startswith(prefix):
                    return time.monotonic() - self.started
        return None

    def cpu_so_far(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS

    def rss_kb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def finish(self, stop=False, timeout=None):
        if stop and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            _, status, usage = os.wait4(self.process.pid, 0) if timeout is None else self._wait4(timeout)
        except ChildProcessError:
            return self
        self.process.returncode = os.waitstatus_to_exitcode(status)
        self.wall = time.monotonic() - self.started
        self.cpu = usage.ru_utime + usage.ru_stime
        self.peak_rss_kb = usage.ru_maxrss
        rest = (self._pending + self.process.stdout.read()).decode(errors="replace")
        self.lines += [line for line in rest.splitlines() if line]
        return self

    def _wait4(self, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            pid, status, usage = os.wait4(self.process.pid, os.WNOHANG)
            if pid != 0:
                return pid, status, usage
            time.sleep(0.05)
        self.process.kill()
        return os.wait4(self.process.pid, 0)

    def frames(self):
        """(frames run, frames presented) from the game's exit line, or None."""
        for line in self.lines:
            parts = line.split()
            if len(parts) == 4 and parts[0] == "frames" and parts[2] == "presented":
                return int(parts[1]), int(parts[3])
        return None


def startup(game, floor, runs):
    def once(argv):
        run = Run(argv)
        seconds = run.wait_for_line("first-frame", 30)
        run.finish(stop=True)
        return seconds

    game_times, floor_times = [], []
    for _ in range(runs):
        floor_times.append(once([floor, "--print-startup-time", "--seconds", "30"]))
        game_times.append(once([game, "--print-startup-time"]))
    if None in game_times or None in floor_times:
        return None, None
    return statistics.median(game_times), statistics.median(floor_times)


def autoplay_available(game, seed):
    """Whether the game plays a whole match by itself: a short headless run must end before its cap."""
    cap = 40000  # 2,000 s of game time at 0.05 s a frame, far more than a match lasts
    run = Run([game, "--headless", "--autoplay", "1", "--seed", str(seed), "--fixed-dt", "0.05", "--frames",
               str(cap), "--print-startup-time"]).finish(timeout=120)
    counted = run.frames()
    return run.process.returncode == 0 and counted is not None and counted[0] < cap


def floor_frame_cpu(floor):
    frames = 3000
    run = Run([floor, "--frames", str(frames)]).finish(timeout=120)
    return run.cpu / frames, run.peak_rss_kb


def play_frame_cpu(game, seed):
    run = Run([game, "--autoplay", "1", "--seed", str(seed), "--print-startup-time"]).finish(timeout=1800)
    counted = run.frames()
    if run.process.returncode != 0 or counted is None or counted[0] == 0:
        return None, None, run.peak_rss_kb
    return run.cpu / counted[0], counted, run.peak_rss_kb


def idle_cpu(argv, seconds):
    """Share of one core used over `seconds` once the first frame is up, and the peak memory."""
    run = Run(argv)
    if run.wait_for_line("first-frame", 30) is None:
        run.finish(stop=True)
        return None, run.peak_rss_kb
    time.sleep(1.0)  # let start-up work settle
    before = run.cpu_so_far()
    time.sleep(seconds)
    used = run.cpu_so_far() - before
    run.finish(stop=True)
    return used / seconds, run.peak_rss_kb


def headless_matches(game, seed, matches):
    """Matches a second on one core and resident memory samples over the run."""
    run = Run([game, "--headless", "--autoplay", str(matches), "--seed", str(seed), "--fixed-dt", "0.05",
               "--print-startup-time"], pin_core=0)
    samples = []
    while run.process.poll() is None:
        try:
            samples.append((time.monotonic() - run.started, run.rss_kb()))
        except (FileNotFoundError, ProcessLookupError):
            break
        time.sleep(0.2)
    run.finish()
    if run.process.returncode != 0:
        return None, samples
    return matches / run.wall, samples


def line(name, game, floor=None, unit="", digits=2):
    def shown(value):
        if value is None:
            return "n/a"
        return f"{value:.{digits}f}{unit}"

    ratio = "n/a" if game is None or floor is None or floor == 0 else f"{game / floor:.2f}"
    floor_text = shown(floor) if floor is not None else "-"
    print(f"{name:<58} game {shown(game):>14}   floor {floor_text:>14}   ratio {ratio:>6}")
    sys.stdout.flush()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-release"))
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--matches", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=7, help="start-up runs of each program (median)")
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    args = parser.parse_args()

    game, floor = build(args.build_dir)
    print(f"# release build in {args.build_dir}; {os.cpu_count()} cores; seed {args.seed}")
    has_autoplay = autoplay_available(game, args.seed)
    if not has_autoplay:
        print("# --autoplay does not play a match in this build: the play figures are n/a")

    with VirtualDisplay():
        game_start, floor_start = startup(game, floor, args.runs)
        line("start to first presented frame (ms)", game_start and game_start * 1000,
             floor_start and floor_start * 1000, digits=1)

        floor_cpu, floor_rss = floor_frame_cpu(floor)
        game_cpu, counted, play_rss = (None, None, None)
        if has_autoplay:
            game_cpu, counted, play_rss = play_frame_cpu(game, args.seed)
        line("CPU per frame during play (ms)", game_cpu and game_cpu * 1000, floor_cpu * 1000, digits=3)
        if counted:
            print(f"#   one match in the window: {counted[0]} frames run, {counted[1]} presented")

        menu_cpu, menu_rss = idle_cpu([game, "--print-startup-time"], args.idle_seconds)
        floor_idle, _ = idle_cpu([floor, "--print-startup-time", "--seconds", str(args.idle_seconds + 5)],
                                 args.idle_seconds)
        line(f"CPU on the still main menu over {args.idle_seconds:g} s (% core)", menu_cpu and menu_cpu * 100,
             floor_idle and floor_idle * 100, digits=2)

        peaks = [value for value in (menu_rss, play_rss) if value]
        game_peak = max(peaks) / 1024 if peaks else None
        line("peak resident memory (MB)", game_peak, floor_rss / 1024, digits=1)

    if has_autoplay:
        speed, samples = headless_matches(game, args.seed, args.matches)
        line("headless autoplay, one core, --fixed-dt 0.05 (matches/s)", speed, digits=1)
        if samples:
            settled = [kb for seconds, kb in samples if seconds >= samples[-1][0] * 0.1] or [samples[-1][1]]
            growth = (max(settled) - min(settled)) / 1024
            line(f"resident memory over {args.matches} matches (MB, first..last)", samples[-1][1] / 1024,
                 digits=1)
            print(f"#   after the first tenth: {min(settled) / 1024:.1f}..{max(settled) / 1024:.1f} MB "
                  f"(spread {growth:.1f} MB over {len(settled)} samples)")
    else:
        line("headless autoplay, one core, --fixed-dt 0.05 (matches/s)", None)
        line(f"resident memory over {args.matches} matches (MB)", None)


if __name__ == "__main__":
    main()
