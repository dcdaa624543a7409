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
CREATE_BUTTON = (640, 600)
STORE_BUTTON = (1238, 45)
VIEW_BUTTON = (68, 655)  # from the city to the farm, the world map and back
GREETINGS_CLOSE_BUTTONS = [(1130, 142), (983, 163), (1230, 42), (1028, 150)]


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

    def row(self, y):
        """Its pixels as (blue, green, red)."""
        start = len(self.pixels) - 4 * WIDTH * (HEIGHT - y)
        return struct.iter_unpack("3Bx", self.pixels[start:start + 4 * WIDTH])

    def is_drawn(self):
        """The picture arrives from the top down, so its last row tells."""
        return any(map(any, self.row(HEIGHT - 1)))

    def shows_grass(self):
        """False while a window covers or dims the city."""
        return sum(green > max(blue, red, 130) for blue, green, red in self.row(HEIGHT // 2)) > WIDTH / 10

    def tap(self, *places):
        for x, y in places:
            subprocess.run(f"xdotool mousemove {x} {y} click 1 sleep 1.5".split(), env=self.environment, check=True)


def cpu_seconds(process):
    accounts = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
    return sum(int(account.read_text().split()[0]) for account in accounts) / 1e9


def resident_mib(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 2**20


def percent_at_rest(process):
    time.sleep(1)
    before = cpu_seconds(process)
    time.sleep(REST_SECONDS)
    return (cpu_seconds(process) - before) / REST_SECONDS * 100


def play(display, start_client):
    """The first start: makes a lord and enters his city."""
    with start_client() as client:
        wait_until(display.is_drawn, "the title screen")
        time.sleep(2)
        figures = {"title_rest": percent_at_rest(client)}
        display.tap(TERMS_BOX, START_BUTTON, CREATE_BUTTON)
        time.sleep(3)
        display.tap(*GREETINGS_CLOSE_BUTTONS)
        wait_until(display.shows_grass, "the city; have the controls moved?")
        figures.update(city_rest=percent_at_rest(client), resident=resident_mib(client))
        for view in ("farm_rest", "map_rest"):
            display.tap(VIEW_BUTTON)
            time.sleep(1)  # the world map is loaded on its first showing
            figures[view] = percent_at_rest(client)
        display.tap(VIEW_BUTTON)
        display.tap(STORE_BUTTON)
        return {**figures, "window_rest": percent_at_rest(client)}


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

        figures = play(display, start_client)
        clock, processor = zip(*(launch(display, start_client) for _ in range(LAUNCHES)))
        return {**figures, "launch": statistics.median(clock), "launch_cpu": statistics.median(processor)}
