#!/usr/bin/env python3
"""Builds the game and its two reference programs in release mode and measures them side by side.

The floor (domino_floor) is an empty SDL2 window of the game's size that clears and presents: the
least a program of this kind can cost on this machine. The minimal program (domino_minimal) is the
floor with one TrueType font and one PNG loaded and drawn every frame: the least a program that shows
text and a picture costs. Both pick their renderer the way the game does, so the three are compared
like for like. Every figure is printed on one line: the game's ratios to the references first, then the
game's value and theirs, and the goal.

    bench/measure.py [--build-dir DIR] [--seed S] [--matches N] [--runs N] [--cpu-runs N]
                     [--cpu-frames N] [--idle-runs N] [--idle-seconds S]

The machine may be shared: every window figure is the median of runs that alternate between the
floor, the minimal program and the game, so a burst of outside load lands on all three. The load
average is printed at the start and at the end. Work is timed in CPU seconds (user and
system, from the kernel's accounting of the ended process), never in wall time, except the start-up
figure, which is a latency. Window figures run under a private Xvfb display started here.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TICKS = os.sysconf("SC_CLK_TCK")


PROGRAMS = ("domino", "domino_floor", "domino_minimal")


def build(build_dir, rebuild=True):
    """The paths of the game, the floor and the minimal program, built first unless told not to."""
    paths = (os.path.join(build_dir, "app", "domino"), os.path.join(build_dir, "bench", "domino_floor"),
             os.path.join(build_dir, "bench", "domino_minimal"))
    if not rebuild:
        return paths
    # DOMINO_JOBS caps the parallel jobs, as in the other scripts.
    jobs = os.environ.get("DOMINO_JOBS") or str(os.cpu_count() or 2)
    subprocess.run(["cmake", "-S", ROOT, "-B", build_dir, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                    "-DDOMINO_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build_dir, "--parallel", jobs, "--target", *PROGRAMS], check=True,
                   stdout=subprocess.DEVNULL)
    return paths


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


def cpu_of(pid):
    """CPU seconds (user + system) a running process has used so far, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICKS
    except (OSError, IndexError, ValueError):
        return None


def rss_kb_of(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            for text in status:
                if text.startswith("VmRSS:"):
                    return int(text.split()[1])
    except OSError:
        pass
    return None


class Run:
    """One program run. A thread drains its output as it comes, so a long run can never block on a full
    pipe; the run is reaped only through wait4, which also gives its CPU time and peak memory."""

    def __init__(self, argv, marks=("first-frame",), env=None):
        self.started = time.monotonic()
        self.process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        env=None if env is None else {**os.environ, **env})
        self.pid = self.process.pid
        self.lines = []
        # For each marked line: seconds from start and CPU seconds used when it arrived.
        self.marks = {}
        self.cpu = None
        self.peak_rss_kb = None
        self.status = None
        self._marked = marks
        self._arrived = threading.Condition()
        self._reader = threading.Thread(target=self._drain, daemon=True)
        self._reader.start()

    def _drain(self):
        for raw in iter(self.process.stdout.readline, b""):
            text = raw.decode(errors="replace").rstrip("\n")
            now = time.monotonic() - self.started
            with self._arrived:
                for prefix in self._marked:
                    if text.startswith(prefix) and prefix not in self.marks:
                        self.marks[prefix] = (now, cpu_of(self.pid))
                self.lines.append(text)
                self._arrived.notify_all()
        with self._arrived:
            self._arrived.notify_all()

    def wait_for_mark(self, prefix, timeout):
        """(seconds from start, CPU so far) when the first line starting with `prefix` came, or None."""
        deadline = time.monotonic() + timeout
        with self._arrived:
            while prefix not in self.marks and self._reader.is_alive():
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                self._arrived.wait(left)
            return self.marks.get(prefix)

    def reaped(self):
        return self.status is not None

    def poll(self):
        """Reaps the run if it has ended; True once it has."""
        if not self.reaped():
            pid, status, usage = os.wait4(self.pid, os.WNOHANG)
            if pid != 0:
                self._record(status, usage)
        return self.reaped()

    def finish(self, stop=False, timeout=None):
        if stop and not self.poll():
            self.process.send_signal(signal.SIGTERM)
        deadline = None if timeout is None else time.monotonic() + timeout
        while not self.poll():
            if deadline is not None and time.monotonic() > deadline:
                self.process.kill()
                _, status, usage = os.wait4(self.pid, 0)
                self._record(status, usage)
                break
            time.sleep(0.02)
        self._reader.join(timeout=10)
        return self

    def _record(self, status, usage):
        self.status = os.waitstatus_to_exitcode(status)
        self.process.returncode = self.status
        self.cpu = usage.ru_utime + usage.ru_stime
        self.peak_rss_kb = usage.ru_maxrss

    def ok(self):
        return self.status == 0

    def frames(self):
        """(frames run, frames presented) from the program's exit line, or None."""
        for text in self.lines:
            parts = text.split()
            if len(parts) == 4 and parts[0] == "frames" and parts[2] == "presented":
                return int(parts[1]), int(parts[3])
        return None

    def frames_left_out(self):
        """Frames the manual clock left out because nothing would have happened in them, or None."""
        for text in self.lines:
            parts = text.split()
            if len(parts) == 4 and parts[:3] == ["frames", "left", "out"]:
                return int(parts[3])
        return None

    def renderer(self):
        for text in self.lines:
            if text.startswith("renderer "):
                return text.split(" ", 1)[1]
        return "?"


def median(values):
    values = [value for value in values if value is not None]
    return statistics.median(values) if values else None


def spread(values, scale=1.0, digits=1):
    values = [value * scale for value in values if value is not None]
    if not values:
        return "n/a"
    return f"{min(values):.{digits}f}..{max(values):.{digits}f}"


def alternate(runs, *once):
    """Runs each of the given programs one after the other `runs` times; their results as one list each."""
    results = [[] for _ in once]
    for _ in range(runs):
        for result, run_once in zip(results, once):
            result.append(run_once())
    return results


def startup_once(argv, env=None, mark_name="first-frame"):
    """Seconds from start to the marked line (None without one), the renderer, the peak memory and the
    seconds to the first presented frame."""
    run = Run(argv, env=env, marks=("first-frame", mark_name))
    mark = run.wait_for_mark(mark_name, 30)
    first = run.marks.get("first-frame")
    run.finish(stop=True, timeout=30)
    return (mark[0] if mark else None), run.renderer(), run.peak_rss_kb, (first[0] if first else None)


# What the game may load besides SDL: the cost of each is measured on the floor, which loads it
# without using it, so the figure is what the loader alone costs at start.
LIBRARIES = [("SDL_ttf with FreeType", "libSDL2_ttf-2.0.so.0"), ("SDL_mixer and its decoders", "libSDL2_mixer-2.0.so.0"),
             ("SDL_image and its codecs", "libSDL2_image-2.0.so.0"), ("curl", "libcurl.so.4"),
             ("OpenSSL (libssl, libcrypto)", "libssl.so.3")]


def library_costs(game, floor, runs):
    """For each library: median extra start-up time and extra peak memory it gives the floor, and
    whether the game loads it at start."""
    listed = subprocess.run(["ldd", game], capture_output=True, text=True).stdout if shutil.which("ldd") else ""
    argv = [floor, "--print-startup-time", "--seconds", "30"]
    for name, soname in LIBRARIES:
        plain, loaded = alternate(runs, lambda: startup_once(argv),
                                  lambda: startup_once(argv, {"LD_PRELOAD": soname}))
        extra_ms = median([b[0] - a[0] for a, b in zip(plain, loaded) if a[0] is not None and b[0] is not None])
        extra_mb = median([(b[2] - a[2]) / 1024 for a, b in zip(plain, loaded) if a[2] and b[2]])
        at_start = "loaded at start" if soname.split(".so")[0] in listed else "not loaded at start"
        shown = "n/a" if extra_ms is None else f"{extra_ms * 1000:+.1f} ms"
        mem = "n/a" if extra_mb is None else f"{extra_mb:+.1f} MB"
        print(f"#   {name:<30} {shown:>10} start, {mem:>9} peak memory; the game: {at_start}")


def frame_cpu_once(argv):
    """CPU per presented frame after the first one, and the run's peak memory."""
    run = Run(argv)
    mark = run.wait_for_mark("first-frame", 60)
    run.finish(timeout=600)
    counted = run.frames()
    if not run.ok() or mark is None or mark[1] is None or counted is None or counted[1] < 2:
        return None, run.peak_rss_kb, counted
    return (run.cpu - mark[1]) / (counted[1] - 1), run.peak_rss_kb, counted


def idle_once(argv, seconds):
    """Share of one core used over `seconds` once the first frame is up."""
    run = Run(argv)
    if run.wait_for_mark("first-frame", 30) is None:
        run.finish(stop=True, timeout=30)
        return None
    time.sleep(1.0)  # let start-up work settle
    before = cpu_of(run.pid)
    time.sleep(seconds)
    after = cpu_of(run.pid)
    run.finish(stop=True, timeout=30)
    if before is None or after is None:
        return None
    return (after - before) / seconds


def autoplay_available(game, seed):
    """Whether the game plays a whole match by itself: a short headless run must end before its cap."""
    cap = 40000  # 2,000 s of game time at 0.05 s a frame, far more than a match lasts
    run = Run([game, "--headless", "--autoplay", "1", "--seed", str(seed), "--fixed-dt", "0.05", "--frames",
               str(cap), "--print-startup-time"]).finish(timeout=300)
    counted = run.frames()
    return run.ok() and counted is not None and counted[0] < cap


def headless_matches(game, seed, matches):
    """The finished run and resident memory samples (seconds, kB) taken while it played."""
    run = Run([game, "--headless", "--autoplay", str(matches), "--seed", str(seed), "--fixed-dt", "0.05",
               "--print-startup-time"])
    samples = []
    while not run.poll():
        kb = rss_kb_of(run.pid)
        if kb:
            samples.append((time.monotonic() - run.started, kb))
        time.sleep(0.2)
    run.finish()
    return run, samples


def ratio_of(game, reference):
    return None if game is None or not reference else game / reference


def line(name, game, floor=None, minimal=None, unit="", digits=2, goal=""):
    """One figure: the game's ratios to the floor and to the minimal program first, then the values."""
    def shown(value):
        if value is None:
            return "n/a"
        return f"{value:.{digits}f}{unit}"

    def ratio(reference):
        value = ratio_of(game, reference)
        return "n/a" if value is None else f"{value:.2f}"

    if floor is None and minimal is None:
        print(f"{name:<66} game {shown(game):>10}   {goal}")
    else:
        print(f"{name:<66} {ratio(floor):>5} x floor {ratio(minimal):>5} x minimal   game {shown(game):>9}   "
              f"floor {shown(floor):>9}   minimal {shown(minimal):>9}   {goal}")
    sys.stdout.flush()


def ms(seconds):
    return None if seconds is None else seconds * 1000


def mb(kilobytes):
    return None if kilobytes is None else kilobytes / 1024


def percent(share):
    return None if share is None else share * 100


def load_text():
    one, five, _ = os.getloadavg()
    return f"{one:.1f} (5 min {five:.1f})"


def verdict(met, goal):
    if met is None:
        return f"goal {goal}: n/a"
    return f"goal {goal}: {'met' if met else 'missed'}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default=os.path.join(ROOT, "build-release"))
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--matches", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=7, help="start-up runs of each program (median)")
    parser.add_argument("--cpu-runs", type=int, default=3, help="fixed-workload runs of each program (median)")
    parser.add_argument("--cpu-frames", type=int, default=1500, help="frames of the fixed workload")
    parser.add_argument("--idle-runs", type=int, default=3, help="still-menu runs of each program (median)")
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--no-build", action="store_true",
                        help="measure the programs already built in --build-dir as they are")
    args = parser.parse_args()

    game, floor, minimal = build(args.build_dir, rebuild=not args.no_build)
    kind = "the build as it is" if args.no_build else "release build"
    print(f"# {kind} in {args.build_dir}; {os.cpu_count()} cores, load average {load_text()} at the start; "
          f"seed {args.seed}; medians of alternating floor/minimal/game runs")
    has_autoplay = autoplay_available(game, args.seed)
    if not has_autoplay:
        print("# --autoplay does not play a match in this build: the play figures are n/a")

    with VirtualDisplay():
        reference = [floor, "--print-startup-time", "--seconds", "30"]
        floor_starts, minimal_starts, game_starts = alternate(
            args.runs, lambda: startup_once(reference), lambda: startup_once([minimal, *reference[1:]]),
            lambda: startup_once([game, "--print-startup-time"], mark_name="menu-frame"))
        game_start = median([run[0] for run in game_starts])
        floor_start = median([run[0] for run in floor_starts])
        minimal_start = median([run[0] for run in minimal_starts])
        print(f"#   renderer: game {game_starts[0][1]}, floor {floor_starts[0][1]}, minimal {minimal_starts[0][1]}")
        ratio = ratio_of(game_start, minimal_start)
        line("start to the usable main menu presented (ms)", ms(game_start), ms(floor_start), ms(minimal_start),
             digits=1, goal=verdict(ratio and ratio <= 1.5, "<= 1.5 x minimal"))
        print(f"#   {args.runs} runs each: game {spread([run[0] for run in game_starts], 1000)} ms, "
              f"floor {spread([run[0] for run in floor_starts], 1000)} ms, "
              f"minimal {spread([run[0] for run in minimal_starts], 1000)} ms; the game's first presented frame "
              f"{ms(median([run[3] for run in game_starts])) or 0:.1f} ms (median)")
        print("#   what each library costs the floor when it is loaded at start (median difference):")
        library_costs(game, floor, args.runs)
        # The game as built against the same game made to load curl and OpenSSL at start, as it did while
        # they were linked into it.
        menu_argv = [game, "--print-startup-time"]
        plain, preloaded = alternate(
            args.runs, lambda: startup_once(menu_argv, mark_name="menu-frame"),
            lambda: startup_once(menu_argv, {"LD_PRELOAD": "libcurl.so.4 libssl.so.3"}, mark_name="menu-frame"))
        plain_ms = median([run[0] for run in plain])
        preloaded_ms = median([run[0] for run in preloaded])
        paired = median([b[0] - a[0] for a, b in zip(plain, preloaded) if a[0] is not None and b[0] is not None])
        if plain_ms and preloaded_ms and paired is not None:
            print(f"#   the game's own start to the menu: {plain_ms * 1000:.1f} ms as built, {preloaded_ms * 1000:.1f} ms "
                  f"with curl and OpenSSL loaded at start (median difference {paired * 1000:+.1f} ms, "
                  f"{args.runs} alternating runs each)")

        frames = str(args.cpu_frames)
        game_frames, floor_frames, minimal_frames = [], [], []
        if has_autoplay:
            reference = ["--frames", frames, "--print-startup-time"]
            floor_frames, minimal_frames, game_frames = alternate(
                args.cpu_runs, lambda: frame_cpu_once([floor, *reference]),
                lambda: frame_cpu_once([minimal, *reference]),
                lambda: frame_cpu_once([game, "--autoplay", "1", "--seed", str(args.seed), "--fixed-dt", "0.05",
                                        *reference]))
        game_cpu = median([run[0] for run in game_frames])
        floor_cpu = median([run[0] for run in floor_frames])
        minimal_cpu = median([run[0] for run in minimal_frames])
        ratio = ratio_of(game_cpu, minimal_cpu)
        line(f"CPU per presented frame, --fixed-dt 0.05, {args.cpu_frames} frames (ms)", ms(game_cpu), ms(floor_cpu),
             ms(minimal_cpu), digits=2, goal=verdict(ratio and ratio <= 1.5, "<= 1.5 x minimal"))
        if game_frames and game_frames[0][2]:
            counted = game_frames[0][2]
            print(f"#   the game's workload: the menu, then a match played by the bot; {counted[0]} frames run, "
                  f"{counted[1]} presented; the references present every frame; CPU after the first present")

        game_peak = median([run[1] for run in game_frames])
        floor_peak = median([run[1] for run in floor_frames])
        minimal_peak = median([run[1] for run in minimal_frames])
        extra = (game_peak - minimal_peak) / 1024 if game_peak and minimal_peak else None
        line("peak resident memory during the workload (MB)", mb(game_peak), mb(floor_peak), mb(minimal_peak),
             digits=1, goal=verdict(extra is not None and extra <= 15.0, "<= minimal + 15 MB") +
             ("" if extra is None else f" ({extra:+.1f} MB)"))

        still = ["--print-startup-time", "--seconds", str(args.idle_seconds + 10)]
        floor_idles, minimal_idles, game_idles = alternate(
            args.idle_runs, lambda: idle_once([floor, *still], args.idle_seconds),
            lambda: idle_once([minimal, *still], args.idle_seconds),
            lambda: idle_once([game, "--print-startup-time"], args.idle_seconds))
        menu = median(game_idles)
        line(f"CPU on the still main menu over {args.idle_seconds:g} s (% of a core)", percent(menu),
             percent(median(floor_idles)), percent(median(minimal_idles)), digits=2,
             goal=verdict(menu is not None and menu <= 0.02, "<= 2 % of a core"))
        print("#   the references present every frame, so their figures are the cost of not idling")

    if has_autoplay:
        run, samples = headless_matches(game, args.seed, args.matches)
        counted = run.frames()
        speed = args.matches / run.cpu if run.ok() and run.cpu else None
        line(f"headless autoplay, --fixed-dt 0.05, {args.matches} matches (matches per CPU second)", speed,
             digits=1, goal=verdict(speed is not None and speed >= 100.0, ">= 100 matches/s"))
        if run.ok() and counted:
            left_out = run.frames_left_out()
            share = f" ({left_out / counted[0] * 100:.0f} % of them left out)" if left_out is not None else ""
            print(f"#   {run.cpu:.1f} CPU s; {counted[0] / args.matches:.0f} frames a match{share}; "
                  f"{run.cpu / counted[0] * 1e6:.1f} us of CPU a frame")
        if samples:
            settled = [kb for seconds, kb in samples if seconds >= samples[-1][0] * 0.1] or [samples[-1][1]]
            growth = (max(settled) - min(settled)) / 1024
            line(f"resident memory over {args.matches} matches, last sample (MB)", samples[-1][1] / 1024,
                 digits=1, goal=f"flat: spread {growth:.1f} MB after the first tenth, "
                                f"{min(settled) / 1024:.1f}..{max(settled) / 1024:.1f} MB, {len(settled)} samples")
    else:
        line("headless autoplay, --fixed-dt 0.05 (matches per CPU second)", None)
    print(f"# load average {load_text()} at the end")


if __name__ == "__main__":
    main()
