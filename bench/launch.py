"""Measures the release in a real window under Xvfb: how soon it is drawn, its memory, and its cost at rest."""

import contextlib
import mmap
import os
import statistics
import struct
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
LAUNCHES = 9
REST_SECONDS = 5

# Where the controls are, in pixels.
TERMS_BOX = (488, 680)
START_BUTTON = (640, 600)
NAME_FIELD = (640, 480)
CREATE_BUTTON = (640, 600)
GREETING_CLOSE = (1000, 100)
SETTINGS_BUTTON = (1230, 670)


@contextlib.contextmanager
def running(*command, **options):
    with subprocess.Popen(command, text=True, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


def wait_until(condition, what):
    deadline = time.monotonic() + 20
    while not condition():
        if time.monotonic() > deadline:
            raise SystemExit(f"gave up waiting for {what}")
        time.sleep(0.001)


class Display:
    """An Xvfb screen, read straight from the file in which the server keeps it."""

    def __init__(self, number, folder):
        self.environment = {**os.environ, "DISPLAY": f":{number}"}
        with open(folder / "Xvfb_screen0", "rb") as file:
            self.pixels = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)

    def is_drawn(self):
        """The picture arrives from the top down, so its last row tells."""
        return any(pixel & 0xFFFFFF for pixel in struct.unpack(f"<{WIDTH}I", self.pixels[-4 * WIDTH:]))

    def act(self, *words):
        subprocess.run(["xdotool", *map(str, words), "sleep", "1"], env=self.environment, check=True)

    def tap(self, place):
        self.act("mousemove", *place, "click", 1)


def cpu_seconds(process):
    return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{process.pid}/task").glob("*/schedstat")) / 1e9


def resident_mib(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 2**20


def percent_at_rest(process):
    time.sleep(1)
    before = cpu_seconds(process)
    time.sleep(REST_SECONDS)
    return (cpu_seconds(process) - before) / REST_SECONDS * 100


def play(display, start_client, journal):
    """The first start: makes a lord and enters his city."""
    with start_client() as client:
        wait_until(display.is_drawn, "the title screen")
        time.sleep(2)
        figures = {"title_rest": percent_at_rest(client)}
        display.tap(TERMS_BOX)
        display.tap(START_BUTTON)
        display.tap(NAME_FIELD)
        display.act("type", "--args", 1, "Surveyor")
        display.tap(CREATE_BUTTON)
        wait_until(lambda: b"Surveyor" in journal.read_bytes(), "the new lord; have the controls moved?")
        time.sleep(2)
        display.tap(GREETING_CLOSE)
        return {**figures, "city_rest": percent_at_rest(client), "resident": resident_mib(client)}


def launch(display, start_client):
    """A later start: the milliseconds until the title screen is drawn, by the clock and on the processor."""
    wait_until(lambda: not display.is_drawn(), "the last window to close")
    began = time.perf_counter()
    with start_client() as client:
        wait_until(display.is_drawn, "the title screen")
        return (time.perf_counter() - began) * 1000, cpu_seconds(client) * 1000


def measure(programs):
    with contextlib.ExitStack() as stack:
        folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))

        def first_line_of(*command):
            return stack.enter_context(running(*command, stdout=subprocess.PIPE)).stdout.readline().strip()

        screen = ("-screen", "0", f"{WIDTH}x{HEIGHT}x24")
        display = Display(first_line_of("Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder, *screen), folder)
        url = first_line_of(programs / "ostrevan-realm", "--port", "0", "--veteran", "--data-dir", folder / "realm")

        def start_client():
            return running(programs / "ostrevan", "--update-url", url, "--data-dir", folder / "client",
                           env=display.environment, stderr=subprocess.DEVNULL)

        figures = play(display, start_client, folder / "realm" / "journal")
        clock, processor = zip(*(launch(display, start_client) for _ in range(LAUNCHES)))
        return {**figures, "launch": statistics.median(clock), "launch_cpu": statistics.median(processor)}
