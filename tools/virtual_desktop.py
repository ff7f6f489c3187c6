"""An X display that exists only in memory, on which the tests and the benchmark play the real
program as a player does: by looking at the screen and clicking."""
import mmap
import os
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 800
VIEW_WIDTH, VIEW_HEIGHT = 960, 640
PIXEL_BYTES = 4

# Places in the view.
LOAD_GAME = 480, 265
QUIT_GAME = 480, 580
SLOT = {1: (480, 180), 2: (480, 360), 3: (480, 540)}
YES = 380, 380
DIALOGUE_BOX = 480, 600
MENU = 113, 38
SAVE = 698, 408


def wait_until(condition, what, patience=30):
    deadline = time.monotonic() + patience
    while not condition():
        if time.monotonic() > deadline:
            raise TimeoutError(f"Waited {patience} s for {what}.")
        time.sleep(0.001)


class VirtualDesktop:
    """A context manager: the display, the programs on it and their data all end with it."""

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory(prefix="velloran-")
        folder = Path(self._scratch.name)
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder,
             "-noreset", "-nocursor"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._processes = [xvfb]
        display = xvfb.stdout.readline().strip()

        # Xvfb keeps its screen in this file: a header, then rows of blue, green, red and a spare.
        with open(folder / "Xvfb_screen0", "r+b") as file:
            self._file = mmap.mmap(file.fileno(), 0)
        self.screen = memoryview(self._file)[-WIDTH * HEIGHT * PIXEL_BYTES:]

        data_home = folder / "données"
        self.save_file = data_home / "velloran" / "VLRN.ini"
        self.environment = {**os.environ, "DISPLAY": f":{display}", "XDG_DATA_HOME": str(data_home),
                            "SDL_AUDIODRIVER": "dummy"}
        for variable in "WAYLAND_DISPLAY", "SDL_VIDEODRIVER":
            self.environment.pop(variable, None)
        self._scale = 1
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            with process:
                process.terminate()
        self._scratch.cleanup()

    def write_save(self, **sections):
        self.save_file.parent.mkdir(parents=True, exist_ok=True)
        self.save_file.write_text("".join(
            f"[{name}]\n" + "".join(f"{key}={value}\n" for key, value in rows.items())
            for name, rows in sections.items()))

    def start(self, *command, **environment):
        """A variable given as None is taken out of the program's environment."""
        variables = {k: v for k, v in {**self.environment, **environment}.items() if v is not None}
        process = subprocess.Popen(command, env=variables, cwd="/", text=True,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self._processes.append(process)
        return process

    def resize_window(self, width, height):
        """Keeps the window in the middle of the screen, where it opens."""
        self._xdotool("search", "--name", "^Velloran$", "windowsize", width, height,
                      "windowmove", (WIDTH - width) // 2, (HEIGHT - height) // 2)
        self._scale = min(width / VIEW_WIDTH, height / VIEW_HEIGHT)

    def is_lit(self, place):
        """Whether this place in the view is anything but black."""
        x, y = self._on_screen(place)
        return any(struct.unpack_from("3B", self.screen, (y * WIDTH + x) * PIXEL_BYTES))

    def click(self, place):
        self._xdotool("mousemove", *self._on_screen(place), "click", 1)

    def click_and_watch(self, place):
        """Clicks, and waits until whatever that sets going has come to rest."""
        before = bytes(self.screen)
        self.click(place)
        wait_until(lambda: bytes(self.screen) != before, f"the click at {place} to show")
        self.wait_until_still()

    def wait_until_still(self):
        def still_for_a_second():
            before = bytes(self.screen)
            time.sleep(1)
            return bytes(self.screen) == before

        wait_until(still_for_a_second, "the screen to come to rest")

    def wait_for_title(self):
        wait_until(lambda: self.is_lit(LOAD_GAME), "the title screen")
        self.wait_until_still()

    def load_game(self, slot):
        """From the title screen to a fully typed line. The slot must hold a bare, black stage,
        against which the dialogue box is seen to appear."""
        self.click_and_watch(LOAD_GAME)
        self.click_and_watch(SLOT[slot])
        self.click(YES)
        wait_until(lambda: not self.is_lit(DIALOGUE_BOX), "the title screen to fade")
        wait_until(lambda: self.is_lit(DIALOGUE_BOX), "the dialogue box")
        self.wait_until_still()

    def _on_screen(self, place):
        x, y = place
        return (round(WIDTH / 2 + (x - VIEW_WIDTH / 2) * self._scale),
                round(HEIGHT / 2 + (y - VIEW_HEIGHT / 2) * self._scale))

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True)
