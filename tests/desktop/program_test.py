"""Installs the game and plays the real program on a virtual display. CTest runs these."""
import os
import subprocess
import tempfile
import unittest
from configparser import ConfigParser
from pathlib import Path

from virtual_desktop import (DIALOGUE_BOX, MENU, QUIT_GAME, SAVE, SLOT, YES, VirtualDesktop,
                             wait_until)

PATIENCE = 30


class InstalledGame(unittest.TestCase):
    def setUp(self):
        prefix = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="velloran-")))
        subprocess.run([os.environ["CMAKE"], "--install", os.environ["VELLORAN_BUILD"],
                        "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
        self.program = prefix / "bin/velloran"
        self.assets = prefix / "share/velloran"
        self.desktop = self.enterContext(VirtualDesktop())

    def assert_ends(self, game, status, message=""):
        _, errors = game.communicate(timeout=PATIENCE)
        self.assertEqual((game.returncode, errors), (status, message))


class Playing(InstalledGame):
    def test_loads_advances_and_saves_to_another_slot_in_a_resized_window(self):
        desktop = self.desktop
        first = {"exists": "1", "line": "2", "day": "October 9", "fpRuby": "55"}
        desktop.write_save(save1=first)
        game = desktop.start(self.program)
        desktop.wait_for_title()
        desktop.resize_window(1200, 480)
        desktop.wait_for_title()

        desktop.load_game(slot=1)
        for place in DIALOGUE_BOX, DIALOGUE_BOX, MENU, SAVE, SLOT[2], YES:
            desktop.click_and_watch(place)

        saved = ConfigParser()
        saved.optionxform = str
        saved.read(desktop.save_file)
        self.assertEqual(dict(saved["save1"]), first)
        self.assertEqual({key: saved["save2"][key] for key in first}, {**first, "line": "4"})
        self.assertEqual(saved["system"]["maxline"], "4")

        game.terminate()  # SDL reports this as it does the closing of the window
        self.assert_ends(game, 0)


class Quitting(InstalledGame):
    def test_plays_without_a_sound_device_until_told_to_quit(self):
        game = self.desktop.start(self.program, SDL_AUDIODRIVER="absent")
        self.desktop.wait_for_title()
        self.desktop.click_and_watch(QUIT_GAME)
        self.desktop.click(YES)
        self.assert_ends(game, 0)


class Faults(InstalledGame):
    def test_no_display(self):
        game = self.desktop.start(self.program, DISPLAY=None)
        self.assert_ends(game, 1, "Velloran: There is no display to open a window on.\n")

    def test_a_damaged_picture_is_named_in_the_window_and_on_the_terminal(self):
        picture = self.assets / "backgrounds/bkg_title.webp"
        os.truncate(picture, 5000)
        game = self.desktop.start(self.program)
        wait_until(lambda: any(self.desktop.is_lit((x, 344)) for x in range(960)), "the message")
        self.assert_ends(game, 1, f"Velloran: The file {picture} is damaged or cannot be read.\n")

    def test_damage_that_the_sound_thread_meets(self):
        track = self.assets / "music/Title.ogg"
        os.truncate(track, 20000)
        game = self.desktop.start(self.program)
        self.assert_ends(game, 1, f"Velloran: The file {track} is damaged or cannot be read.\n")

    def test_a_missing_font(self):
        font = self.assets / "fonts/FantasqueSansMono-Regular.otf"
        font.unlink()
        self.assert_ends(self.desktop.start(self.program), 1,
                         f"Velloran: The file {font} is missing.\n")


if __name__ == "__main__":
    unittest.main()
