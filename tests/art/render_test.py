"""art/render installs the packages that it lacks before anything else, as ./play and ./check do."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

RENDER = Path(__file__).resolve().parents[2] / "art" / "render"


class PackagesBeforeRendering(unittest.TestCase):
    def render(self, installed):
        """Runs art/render with stand-ins for Debian's package tools; returns it and what apt-get was asked."""
        stand_ins = {
            "dpkg-query": "echo installed" if installed else "exit 1",
            "apt-get": 'echo "$*" >> "$APT_CALLS"',
            "sudo": 'exec "$@"',
        }
        with tempfile.TemporaryDirectory() as folder:
            for name, body in stand_ins.items():
                tool = Path(folder) / name
                tool.write_text(f"#!/bin/sh\n{body}\n")
                tool.chmod(0o755)
            calls = Path(folder) / "apt-calls"
            calls.touch()
            environment = {**os.environ, "PATH": f"{folder}:{os.environ['PATH']}", "APT_CALLS": str(calls)}
            result = subprocess.run([sys.executable, RENDER, "no-such-asset"], env=environment,
                                    capture_output=True, text=True, check=False)
            return result, calls.read_text().splitlines()

    def test_a_machine_without_the_packages_has_them_installed(self):
        result, calls = self.render(installed=False)
        self.assertEqual(len(calls), 2, calls)
        self.assertIn("update", calls[0])
        self.assertRegex(calls[1], r"install --no-install-recommends .*fonts-quicksand .*fluidsynth ")
        self.assertIn("No source makes 'no-such-asset'", result.stderr)

    def test_a_machine_with_them_installs_nothing(self):
        result, calls = self.render(installed=True)
        self.assertEqual(calls, [])
        self.assertEqual(result.stdout, "")
        self.assertIn("No source makes 'no-such-asset'", result.stderr)


if __name__ == "__main__":
    unittest.main()
