#!/usr/bin/python3
"""Plays the browser build in headless Chromium, driven through its DevTools
protocol, the way a player would with a keyboard.

    play_in_chromium.py SITE DATA DESKTOP_TITLE SAVECHECK SHOTS

SITE is served on 127.0.0.1. The title must look like the desktop's
(DESKTOP_TITLE); a new game starts with key presses; the first talk shows its
Japanese text and the sound runs; pausing and saving writes savedata.dat into the browser's
storage; the save survives a closed tab, and after a reload Continue lands in
the same area. The frame rate over ten seconds of play is printed and must
stay at 60 +- 1. A write the browser refuses shows the game's own message.
Every screenshot is kept in SHOTS.
"""
import base64
import functools
import http.server
import io
import json
import math
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image, ImageChops, ImageStat

SAVE_FOLDER = "/home/web_user/.local/share/verdelune"
KEYS = {  # DOM key, code and key code of each key the test presses
    "Up": ("ArrowUp", "ArrowUp", 38),
    "Down": ("ArrowDown", "ArrowDown", 40),
    "Left": ("ArrowLeft", "ArrowLeft", 37),
    "Right": ("ArrowRight", "ArrowRight", 39),
    "z": ("z", "KeyZ", 90),
    "Escape": ("Escape", "Escape", 27),
}
EXPECTED = pathlib.Path(__file__).resolve().parent / "expected"
# Normalised RMSE below which two pictures are the same picture, allowing for
# the browser's rendering of the same font and images.
SAME = 0.03
# A screen stands still while fewer than this share of its pixels change by
# VISIBLE levels or more between two shots: the plants' sway changes under 1 %,
# a closing box or a scene change far more.
STILL = 0.015
VISIBLE = 16
# Where the talk box's picture stands on the screen while the guide talks.
BOX_X, BOX_Y = 236, 100
# Inside the box only: its corners show the stage's picture, which is not the text's.
BOX_INSIDE = (10, 10, 310, 86)
# The gold line along the box's top, gone once the box is.
BOX_EDGE = (14, 4, 290, 2)


class Failure(Exception):
    pass


def serve(site):
    handler = functools.partial(Quiet, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Browser:
    """Headless Chromium with one page, and the DevTools connection to it."""

    def __init__(self, profile):
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--remote-debugging-port=0",
             "--remote-allow-origins=*", f"--user-data-dir={profile}", "--no-first-run",
             # WebGL on the CPU, as a machine without a GPU has it; the page is
             # composited without a GL context too, which keeps the frames at 60.
             "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
             "--disable-gpu-compositing",
             "--autoplay-policy=no-user-gesture-required", "--window-size=800,635",
             # The game speaks the browser's language; the checks read the Japanese game.
             "--lang=ja-JP", "--accept-lang=ja-JP",
             "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.port = self._devtools_port()
        self.socket = None
        self.next_id = 0
        self.console = []
        self.attach()

    def _devtools_port(self):
        deadline = time.time() + 60
        for line in self.process.stderr:
            if "DevTools listening on ws://" in line:
                threading.Thread(target=self._drain, daemon=True).start()
                return int(line.split("ws://127.0.0.1:")[1].split("/")[0])
            if time.time() > deadline:
                break
        raise Failure("Chromium did not open its DevTools port")

    def _drain(self):
        for _ in self.process.stderr:
            pass

    def attach(self):
        """Connects to the first page, opening one when there is none."""
        if self.socket:
            self.socket.close()
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        pages = [t for t in targets if t["type"] == "page"]
        if not pages:
            request = urllib.request.Request(
                f"http://127.0.0.1:{self.port}/json/new?about:blank", method="PUT")
            pages = [json.load(urllib.request.urlopen(request))]
        self.target = pages[0]["id"]
        self.socket = websocket.create_connection(pages[0]["webSocketDebuggerUrl"], timeout=120,
                                                  suppress_origin=True)
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride",
                  width=800, height=635, deviceScaleFactor=1, mobile=False)

    def close_tab(self):
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{self.target}")
        self.socket.close()
        self.socket = None
        time.sleep(1)

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", "")))
                                for a in message["params"]["args"])
                self.console.append(text)
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise Failure(f"{method}: {message['error']}")
                return message["result"]

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise Failure(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def key(self, name, down):
        key, code, number = KEYS[name]
        self.call("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", key=key,
                  code=code, windowsVirtualKeyCode=number, nativeVirtualKeyCode=number)

    def tap(self, name):
        # Held over a few frames, and a pause after, as a player's tap is.
        self.key(name, True)
        time.sleep(0.12)
        self.key(name, False)
        time.sleep(0.25)

    def hold(self, name, seconds):
        self.key(name, True)
        time.sleep(seconds)
        self.key(name, False)
        time.sleep(0.1)

    def hold_frames(self, name, frames):
        """Holds a key down for so many of the game's frames."""
        until = self.evaluate("Module.framesShown") + frames
        self.key(name, True)
        while self.evaluate("Module.framesShown") < until:
            time.sleep(0.01)
        self.key(name, False)
        time.sleep(0.1)

    def shot(self):
        """The canvas as an 800 x 600 picture."""
        box = self.evaluate("(r => [r.x, r.y, r.width, r.height])"
                            "(document.getElementById('canvas').getBoundingClientRect())")
        data = self.call("Page.captureScreenshot", format="png",
                         clip={"x": box[0], "y": box[1], "width": box[2], "height": box[3],
                               "scale": 800 / box[2]})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB").resize((800, 600))

    def quit(self):
        if self.socket:
            self.socket.close()
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def changed_share(a, b):
    """The share of the pixels of two pictures of one size that differ visibly."""
    histogram = ImageChops.difference(a, b).convert("L").histogram()
    return sum(histogram[VISIBLE:]) / (a.width * a.height)


def rmse(a, b):
    """Normalised root-mean-square difference of two pictures of one size."""
    squares = ImageStat.Stat(ImageChops.difference(a, b).convert("L")).sum2[0]
    return math.sqrt(squares / (a.width * a.height)) / 255


class Play:
    def __init__(self, browser, url, data, shots):
        self.browser = browser
        self.url = url
        self.data = data
        self.shots = shots
        self.step = 0

    def keep(self, picture, name):
        self.step += 1
        picture.save(self.shots / f"{self.step:02d}-{name}.png")
        return picture

    def await_picture(self, name, seconds, check):
        """Shoots until check(picture) holds; fails after SECONDS."""
        deadline = time.time() + seconds
        while True:
            picture = self.browser.shot()
            if check(picture):
                return self.keep(picture, name)
            if time.time() > deadline:
                self.keep(picture, name + "-missing")
                raise Failure(f"{name} did not come within {seconds} s")
            time.sleep(0.2)

    def open_page(self, name):
        self.browser.call("Page.navigate", url=self.url)
        self.await_frames(name)

    def reload(self, name):
        self.browser.call("Page.reload", ignoreCache=False)
        time.sleep(0.5)
        self.await_frames(name)

    def await_frames(self, name):
        deadline = time.time() + 180
        while (self.browser.evaluate("typeof Module === 'object' && Module.framesShown || 0")
               < 10):
            if time.time() > deadline:
                raise Failure(f"the game did not start on {name}: {self.browser.console[-5:]}")
            time.sleep(0.5)

    def part(self, picture, x, y, width, height):
        return picture.crop((x, y, x + width, y + height))

    def shows_image(self, picture, image, x, y, cut=None):
        """The data's image (or its CUT box) stands at x, y in the picture."""
        expected = Image.open(self.data / image).convert("RGBA")
        if cut:
            expected = expected.crop(cut)
        flat = Image.new("RGBA", expected.size, "white")
        flat.alpha_composite(expected)
        shown = self.part(picture, x, y, expected.width, expected.height)
        return rmse(shown, flat.convert("RGB")) < 0.02

    def title_on(self, picture):
        return self.shows_image(picture, "img/title.png", 430, 80)

    def menu_on(self, item):
        cell = (250 * (2 * item % 2), 50 * (2 * item // 2))
        return lambda p: self.shows_image(p, "img/titlemenu.png", 40 + 20 * item,
                                          250 + 50 * item, (cell[0], cell[1],
                                                            cell[0] + 250, cell[1] + 50))

    def stage_on(self, picture):
        return self.shows_image(picture, "img/back0.png", 0, 100, (0, 100, 200, 200))

    def await_like(self, name, seconds, difference, what, limit=SAME):
        """Shoots until DIFFERENCE(picture) is below LIMIT; prints the last one as WHAT's."""
        differences = []

        def close(picture):
            differences.append(difference(picture))
            return differences[-1] < limit
        try:
            return self.await_picture(name, seconds, close)
        finally:
            print(f"{what}: normalised RMSE {differences[-1]:.4f}")

    def still(self, name, seconds=10):
        """Shoots until two shots in a row are nearly the same picture: clouds drift and
        plants sway all the time, so only a change over more of the screen counts."""
        last = [self.browser.shot()]

        def same(picture):
            same_as_last = changed_share(picture, last[0]) < STILL
            last[0] = picture
            return same_as_last
        return self.await_picture(name, seconds, same)

    def read_save(self):
        """savedata.dat as the page's file system holds it, or None."""
        return self.browser.evaluate(
            f"(() => {{ try {{ return Array.from(FS.readFile('{SAVE_FOLDER}/savedata.dat')); }}"
            f" catch (e) {{ return null; }} }})()")


def check_save(savecheck, save_bytes, when):
    """What the desktop's loader reads from the save: it must accept it."""
    if save_bytes is None:
        raise Failure(f"no savedata.dat in the browser's storage {when}")
    folder = tempfile.mkdtemp()
    try:
        pathlib.Path(folder, "savedata.dat").write_bytes(bytes(save_bytes))
        result = subprocess.run([savecheck], cwd=folder, capture_output=True, text=True)
    finally:
        shutil.rmtree(folder)
    if result.returncode != 0:
        raise Failure(f"the save {when} does not load: {result.stderr.strip()}")
    return result.stdout.strip()


def to_difficulty(play, name, new_game):
    """From the intro to the difficulty screen: for a new game on a first start,
    which the menu offers then, or Continue, which it offers once there is a save."""
    item = 0 if new_game else 1
    title = play.await_picture(f"{name}-title", 60, play.title_on)
    # The intro brings the menu by itself in time; a key brings it at once.
    if not play.menu_on(item)(title):
        play.browser.tap("z")
    play.await_picture(f"{name}-menu", 10, play.menu_on(item))
    play.browser.tap("z")
    time.sleep(1)
    play.keep(play.browser.shot(), f"{name}-difficulty")


def start_from_title(play, name, new_game):
    """From the intro to the stage: a new game on EASY, offered first, or
    Continue on the difficulty chosen last."""
    to_difficulty(play, name, new_game)
    play.browser.tap("z")
    play.await_picture(f"{name}-stage", 20, play.stage_on)
    play.still(f"{name}-stage-still")


def pause_and_save(play, name):
    """The pause menu's second item saves and returns to the title."""
    play.browser.tap("Escape")
    time.sleep(0.5)
    play.keep(play.browser.shot(), f"{name}-pause")
    play.browser.tap("Down")
    play.browser.tap("z")


def frame_rate(browser, seconds):
    """Frames shown per second over SECONDS of walking to and fro, by the page's clock."""
    count = "[Module.framesShown, performance.now()]"
    first_frames, first_ms = browser.evaluate(count)
    start = time.time()
    while time.time() - start < seconds:
        browser.hold("Right", 1.0)
        browser.hold("Left", 1.0)
    frames, ms = browser.evaluate(count)
    return (frames - first_frames) * 1000 / (ms - first_ms)


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    site, data, desktop_title, savecheck, shots = sys.argv[1:]
    savecheck = os.path.abspath(savecheck)
    shots = pathlib.Path(shots)
    shots.mkdir(parents=True, exist_ok=True)
    for old in shots.glob("*.png"):
        old.unlink()
    server = serve(site)
    profile = tempfile.mkdtemp()
    browser = Browser(profile)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    play = Play(browser, url, pathlib.Path(data), shots)
    try:
        print("== title")
        play.open_page("first visit")
        play.await_picture("title", 60, play.title_on)
        desktop = Image.open(desktop_title).convert("RGB")
        # The menu fades in over the title; the shot is taken once it stands.
        play.await_like("title-standing", 30, lambda p: rmse(p, desktop),
                        "title against the desktop's", limit=SAME / 3)
        # The page's title as the browser keeps it, its spaces collapsed.
        if browser.evaluate("document.title") != "Verdelune Ver 2.0":
            raise Failure(f"the page's title is {browser.evaluate('document.title')!r}")

        print("== new game")
        play.reload("a fresh start")
        start_from_title(play, "new", new_game=True)

        # The game's sound runs once a key has been pressed.
        audio = browser.evaluate("(c => c ? [c.state, c.currentTime] : null)"
                                 "(Module.SDL2 && Module.SDL2.audioContext)")
        print(f"audio: {audio}")
        if not audio or audio[0] != "running" or audio[1] <= 0:
            raise Failure(f"the game's sound does not run: {audio}")

        print("== talk")
        # The guide stands a short walk to the right of the start: a few
        # frames at a time towards him, asking to talk after each.
        expected = Image.open(EXPECTED / "first-talk.png").convert("RGB").crop(BOX_INSIDE)
        left, top, right, bottom = BOX_INSIDE
        for _ in range(30):
            browser.hold_frames("Right", 6)
            browser.tap("Up")
            # The box opens and its text comes out over a second or so.
            for _ in range(8):
                talk = browser.shot()
                box = play.part(talk, BOX_X + left, BOX_Y + top, right - left, bottom - top)
                difference = rmse(box, expected)
                if difference < SAME:
                    break
                time.sleep(0.25)
            play.keep(talk, "walk-to-guide")
            if difference < SAME:
                break
        print(f"first talk's text against expected/first-talk.png: normalised RMSE "
              f"{difference:.4f}")
        if difference >= SAME:
            box.save(shots / "first-talk-shown.png")
            raise Failure("the first talk does not show its text")
        # Through the talk's pages until its box is gone: a tap can finish a
        # page's text or turn the page, as the reveal's timing falls.
        edge_x, edge_y, edge_width, edge_height = BOX_EDGE
        edge = (BOX_X + edge_x, BOX_Y + edge_y, edge_width, edge_height)
        box_edge = play.part(talk, *edge)
        for _ in range(40):
            browser.tap("z")
            if rmse(play.part(browser.shot(), *edge), box_edge) >= SAME:
                break
        else:
            raise Failure("the first talk's box did not close after 40 taps")
        play.still("after-talk")

        print("== frame rate")
        rate = frame_rate(browser, 10)
        print(f"frame rate over 10 s of play: {rate:.2f} fps")
        if abs(rate - 60) > 1:
            # Another program on a two-core machine can take the page's frames for a while:
            # a second measure tells a busy moment from a slow game.
            rate = frame_rate(browser, 10)
            print(f"frame rate over another 10 s of play: {rate:.2f} fps")

        print("== save")
        pause_and_save(play, "save")
        play.await_picture("saved-title", 30, play.title_on)
        saved = check_save(savecheck, play.read_save(), "after pause and save")
        print(f"saved: {saved}")

        print("== closed tab, reload, continue")
        browser.close_tab()
        browser.attach()
        play.open_page("a new tab")
        kept = check_save(savecheck, play.read_save(), "in a new tab")
        if kept != saved:
            raise Failure(f"the new tab reads {kept}, not {saved}")
        play.reload("a reload")
        start_from_title(play, "continue", new_game=False)
        pause_and_save(play, "continued")
        play.await_picture("continued-title", 30, play.title_on)
        continued = check_save(savecheck, play.read_save(), "after continuing")
        print(f"continued and saved: {continued}")
        if continued != saved:
            raise Failure("Continue did not land where the game was saved")

        print("== a write the browser refuses")
        # Continue writes the save as the stage begins: the browser now refuses it.
        browser.evaluate("FS.syncfs = (populate, done) => done(new Error('refused'))")
        expected = Image.open(EXPECTED / "save-refused.png").convert("RGB")
        to_difficulty(play, "refused", new_game=False)
        browser.tap("z")
        play.await_like("refused-message", 20,
                        lambda p: rmse(play.part(p, 252, 234, 296, 132), expected),
                        "refused save against expected/save-refused.png")
        browser.tap("z")
        play.await_picture("refused-message-closed", 20, play.stage_on)

        # Checked last, so that a slow machine still sees every other check.
        if abs(rate - 60) > 1:
            raise Failure(f"the frame rate was {rate:.2f}, not 60 +- 1")
        print("web: title, new game, talk, frame rate, save, closed tab, reload and continue,"
              " refused save")
    except Failure as failure:
        print(f"FAIL: {failure} (screenshots in {shots})", file=sys.stderr)
        return 1
    finally:
        browser.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


sys.exit(main())
