"""Measures the programs in a build folder from outside, on a virtual display. See bench/run."""
import os
import re
import statistics
import subprocess
import sys
import time
from itertools import pairwise
from pathlib import Path

from virtual_desktop import LOAD_GAME, VirtualDesktop, wait_until

LAUNCHES = 15
WAITING_SECONDS = 20
LATE_MS = 50  # half a step behind

# An SDL window ordinarily draws through OpenGL, which under Xvfb is slow to start and large.
EMPTY_WINDOWS = {
    "an empty SDL window": {},
    "one without OpenGL": {"SDL_RENDER_DRIVER": "software", "SDL_FRAMEBUFFER_ACCELERATION": "0"},
}
BARE_STAGE = {"exists": 1, "line": 2, "music": "RegularDay"}
FULL_STAGE = {"exists": 1, "line": 0, "background": "classroom",
              "char1": "Marisa", "char2": "Mars", "char3": "Rex", "char4": "Sora",
              "emot1": 26, "emot2": 36, "emot3": 46, "emot4": 56}


def peak_mib(process):
    """0 once the process has ended."""
    peak = re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())
    return int(peak[1]) / 1024 if peak else 0


def processor_seconds(process):
    user, system = Path(f"/proc/{process.pid}/stat").read_text().split()[13:15]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def launch(desktop, program, environment):
    """The milliseconds until the program's picture is on the screen, and its memory by then."""
    start = time.monotonic()
    process = desktop.start(program, **environment)
    wait_until(lambda: desktop.is_lit(LOAD_GAME), f"{program.name} to appear")
    figures = (time.monotonic() - start) * 1000, peak_mib(process)
    process.terminate()
    process.wait()
    wait_until(lambda: not desktop.is_lit(LOAD_GAME), f"{program.name} to go")
    return figures


def measure_launch(build):
    """Returns the memory of each empty window."""
    programs = {"game": (build / "velloran", {})}
    programs |= {name: (build / "empty_window", env) for name, env in EMPTY_WINDOWS.items()}
    runs = {name: [] for name in programs}
    with VirtualDesktop() as desktop:
        for _ in range(LAUNCHES):  # in turn, so that a busy spell slows them all alike
            for name, program in programs.items():
                runs[name].append(launch(desktop, *program))

    ms = {name: statistics.median(run[0] for run in runs[name]) for name in runs}
    print(f"Launch to the title screen: {ms['game']:.0f} ms (target: twice an empty window's)")
    for name in EMPTY_WINDOWS:
        print(f"  {ms['game'] / ms[name]:.2f} times {name} ({ms[name]:.0f} ms)")
    return {name: statistics.median(run[1] for run in runs[name]) for name in EMPTY_WINDOWS}


def measure_waiting(build):
    with VirtualDesktop() as desktop:
        desktop.write_save(save1=BARE_STAGE)
        game = desktop.start(build / "velloran")
        desktop.wait_for_title()
        desktop.load_game(slot=1)

        # Any repaint, even of the same picture, would wipe off some of this.
        whitewash = b"\xfe" * len(desktop.screen)
        desktop.screen[:] = whitewash
        before = processor_seconds(game)
        time.sleep(WAITING_SECONDS)
        share = (processor_seconds(game) - before) / WAITING_SECONDS
        repaints = "no repaint" if bytes(desktop.screen) == whitewash else "REPAINTED"
    print(f"Waiting on a line, music playing: {share:.1%} of a core, {repaints} (target: 4%)")


def report_pace(title, moments):
    gaps = [(later - earlier) / 1000 for earlier, later in pairwise(moments)]
    print(f"  {title}: {1000 / statistics.mean(gaps):.2f}; of {len(gaps)} gaps, "
          f"{sum(gap > LATE_MS for gap in gaps)} over {LATE_MS} ms, the longest {max(gaps):.0f} ms")


def measure_play_through(build, empty_mib):
    with VirtualDesktop() as desktop:
        desktop.write_save(system={"maxline": 5377}, save1=FULL_STAGE)
        game = desktop.start(build / "play_through")
        peak = 0
        while game.returncode is None:
            peak = max(peak, peak_mib(game))
            try:
                log, errors = game.communicate(timeout=0.2)
            except subprocess.TimeoutExpired:
                pass
    if game.returncode != 0:
        sys.exit(errors)

    print(f"Most resident memory in a play-through: {peak:.0f} MiB (target: 100 above empty)")
    for name, mib in empty_mib.items():
        print(f"  {peak - mib:+.0f} MiB against {name} ({mib:.0f} MiB)")

    moments = {"opening": [], "story": []}
    for moment, part in map(str.split, log.splitlines()):
        moments[part].append(int(moment))
    print("Steps a second (target: a steady 30)")
    report_pace("fading to four portraits", moments["opening"][-100:])
    report_pace("skipping through the story", moments["story"])


if __name__ == "__main__":
    folder = Path(sys.argv[1]).resolve()
    empty_windows = measure_launch(folder)
    measure_waiting(folder)
    measure_play_through(folder, empty_windows)
