"""Installs the build into a temporary prefix and tries the copy there as a user would.

installed_tree_test.py --build BUILD --source SOURCE --work FOLDER   (on a display: run-on-xvfb.sh)
"""

import argparse
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

import installed_copy as copy

ARGS = None


def elf_files(root):
    for path in sorted(Path(root).rglob("*")):
        if path.is_file() and not path.is_symlink():
            with open(path, "rb") as f:
                if f.read(4) == b"\x7fELF":
                    yield path


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(ARGS.work)
        shutil.rmtree(cls.work, ignore_errors=True)
        cls.work.mkdir(parents=True)
        # The layout of a system install (<root>/usr) and stripped, as the package ships it.
        cls.root = cls.work / "root"
        cls.prefix = cls.root / "usr"
        subprocess.run(["cmake", "--install", ARGS.build, "--prefix", cls.prefix, "--strip"], check=True,
                       stdout=subprocess.DEVNULL)
        cls.build_paths = [Path(ARGS.build).resolve(), Path(ARGS.source).resolve()]

    def test_layout(self):
        self.assertEqual(copy.missing_files(self.prefix), [])
        self.assertEqual(sorted(p.name for p in (self.prefix / "bin").iterdir()), sorted(copy.PROGRAMS))
        self.assertEqual(sorted(p.name for p in (self.prefix / "lib/movara").iterdir()),
                         sorted(copy.PRIVATE_LIBRARIES))
        # Nothing outside <prefix>: above all no log-on entry for every user of the machine.
        self.assertEqual([p.name for p in self.root.iterdir()], ["usr"])
        self.assertEqual(sorted(p.name for p in self.prefix.iterdir()), ["bin", "lib", "share"])

    def test_icon_bitmaps_have_their_sizes(self):
        self.assertEqual(copy.wrong_icon_sizes(self.prefix), [])

    def test_no_build_path_is_baked_in(self):
        for path in sorted(self.prefix.rglob("*")):
            if path.is_file():
                data = path.read_bytes()
                for build_path in self.build_paths:
                    with self.subTest(file=str(path.relative_to(self.prefix)), path=str(build_path)):
                        self.assertNotIn(str(build_path).encode(), data)
        for path in elf_files(self.prefix):
            dynamic = subprocess.run(["readelf", "-d", path], capture_output=True, text=True, check=True).stdout
            with self.subTest(file=str(path.relative_to(self.prefix))):
                self.assertNotIn("RPATH", dynamic)
                self.assertNotIn("RUNPATH", dynamic)

    def test_metadata_validates(self):
        for entry in sorted((self.prefix / "share/applications").iterdir()):
            with self.subTest(entry=entry.name):
                result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
                self.assertEqual((result.returncode, result.stdout), (0, ""))
        # The component with its launchable and icon, as a software centre reads them.
        result = subprocess.run(["appstreamcli", "validate-tree", "--no-net", self.root], capture_output=True,
                                text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_report_counts_from_the_installed_copy(self):
        folder = self.work / "report"
        folder.mkdir()
        copy.check_report_counts(self.prefix / "bin/tallyrep", folder)

    def test_reminder_runs_from_the_installed_copy(self):
        folder = self.work / "reminder"
        folder.mkdir()
        copy.check_reminder(self.prefix / "bin/movara", self.prefix / "lib/movara", folder, self.build_paths)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
