#!/usr/bin/python3
"""Plays the browser build in headless Chromium, driven through its DevTools
protocol, the way players would: with a keyboard, by touch on a phone held
upright and sideways, and with a pad.

    play_in_chromium.py SITE DATA DESKTOP_TITLE SAVECHECK SHOTS

A copy of SITE is served on 127.0.0.1. The first visit, over a slow line,
shows a loading bar with the amount loaded; a failed download says so and
its retry starts the game. The title must look like the desktop's
(DESKTOP_TITLE); a new game starts with key presses; the first talk shows its
Japanese text and the sound runs; pausing and saving writes savedata.dat into
the browser's storage; the save survives a closed tab, and after a reload
Continue lands in the same area. The frame rate over ten seconds of play is
printed (60 +- 1 on a quiet machine; it is a figure, not a check). A write the browser refuses shows the game's
own message. Two tabs open at once keep each other's writes. On a phone the
touch controls stand clear of the picture, and touches alone start a new game
(answering the question on the picture), read the first talk and walk to the
village's next area; two fingers run and jump at once. A pad walks there too
and hides the touch controls. A reload offline starts the game from the
service worker, and a new version served is announced. Every screenshot is
kept in SHOTS.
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
# The share of the picture a player's run and jump of twenty frames changes
# where it keeps still by itself: his figure, 40 x 60, leaves its place and
# stands in another, some 1 % of the picture.
MOVED = 0.004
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
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class Browser:
    """Headless Chromium, driven through its DevTools port."""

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

    def first_tab(self):
        """The page Chromium opened with, or a new one when there is none."""
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        pages = [t for t in targets if t["type"] == "page"]
        return Tab(self.port, pages[0]) if pages else self.new_tab()

    def new_tab(self):
        request = urllib.request.Request(
            f"http://127.0.0.1:{self.port}/json/new?about:blank", method="PUT")
        return Tab(self.port, json.load(urllib.request.urlopen(request)))

    def quit(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Tab:
    """One page of the browser and the DevTools connection to it."""

    def __init__(self, port, target):
        self.port = port
        self.target = target["id"]
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], timeout=120,
                                                  suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Network.enable")
        self.desktop()

    def desktop(self):
        """A desktop's window, with a mouse and no touch."""
        self.call("Emulation.setTouchEmulationEnabled", enabled=False)
        self.call("Emulation.setDeviceMetricsOverride",
                  width=800, height=635, deviceScaleFactor=1, mobile=False)

    def phone(self, width, height, scale):
        """A phone's screen of WIDTH x HEIGHT points, SCALE device pixels each, touch only."""
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True,
                  screenOrientation={"type": "portraitPrimary" if height > width
                                     else "landscapePrimary",
                                     "angle": 0 if height > width else 90})
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def close(self):
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{self.target}")
        self.socket.close()

    def front(self):
        """Brings the tab to the front: only the shown tab gets animation frames."""
        self.call("Page.bringToFront")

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

    def frames(self):
        return self.evaluate("typeof Module === 'object' && Module.framesShown || 0")

    def box(self, selector):
        """The element's box on the page: x, y, width, height."""
        return self.evaluate(f"(r => [r.x, r.y, r.width, r.height])"
                             f"(document.querySelector('{selector}').getBoundingClientRect())")

    def shot(self):
        """The canvas as an 800 x 600 picture: shot at the scale that gives the game's own
        pixels, whatever the size it is shown at and the screen's pixel ratio."""
        box = self.box("#canvas")
        scale = 800 / (box[2] * self.evaluate("devicePixelRatio"))
        data = self.call("Page.captureScreenshot", format="png",
                         clip={"x": box[0], "y": box[1], "width": box[2], "height": box[3],
                               "scale": scale})["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB").resize((800, 600))

    def page_shot(self):
        """The whole page as the player sees it."""
        data = self.call("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")


class Input:
    """A player's hands on one of the page's inputs; the game's buttons by their key names."""

    def __init__(self, tab):
        self.tab = tab

    def tap(self, name):
        # Held over a few frames, and a pause after, as a player's tap is;
        # counted in the game's frames, which a busy machine draws slowly.
        self.press(name, True)
        self.wait_frames(7)
        self.press(name, False)
        self.wait_frames(15)

    def wait_frames(self, frames, at_most=1.0):
        """Waits while the game draws so many frames, or AT_MOST seconds: a message box
        runs a loop of its own, whose frames are not counted."""
        until = self.tab.frames() + frames
        deadline = time.time() + at_most
        while self.tab.frames() < until and time.time() < deadline:
            time.sleep(0.01)

    def hold(self, name, seconds):
        self.press(name, True)
        time.sleep(seconds)
        self.press(name, False)
        time.sleep(0.1)

    def hold_frames(self, name, frames):
        """Holds a button down for so many of the game's frames."""
        self.press(name, True)
        self.wait_frames(frames, at_most=30)
        self.press(name, False)
        time.sleep(0.1)


class Keyboard(Input):
    def press(self, name, down):
        key, code, number = KEYS[name]
        self.tab.call("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", key=key,
                      code=code, windowsVirtualKeyCode=number, nativeVirtualKeyCode=number)


class Touches(Input):
    """Fingers on the page's touch controls: each button pressed is a finger on its control,
    and every finger down is part of every touch event, as on a touch screen."""

    CONTROLS = {"Up": ".arrow.up", "Down": ".arrow.down", "Left": ".arrow.left",
                "Right": ".arrow.right", "z": "#jump", "x": "#ability", "Escape": "#pause"}

    def __init__(self, tab):
        super().__init__(tab)
        self.fingers = {}  # name -> touch point
        self.next_finger = 0

    def press(self, name, down):
        if down:
            x, y, width, height = self.tab.box(self.CONTROLS[name])
            self.next_finger += 1
            self.fingers[name] = {"x": x + width / 2, "y": y + height / 2,
                                  "id": self.next_finger}
            self.send("touchStart")
        elif self.fingers.pop(name, None):
            self.send("touchEnd")

    def send(self, kind):
        self.tab.call("Input.dispatchTouchEvent", type=kind, touchPoints=list(self.fingers.values()))

    def tap_picture(self, x, y):
        """A tap on the game's picture at its point x, y of 800 x 600."""
        left, top, width, _ = self.tab.box("#canvas")
        point = {"x": left + x * width / 800, "y": top + y * width / 800, "id": 99}
        self.tab.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.wait_frames(7)
        self.tab.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.wait_frames(15)


def changed_mask(a, b):
    """White where two pictures of one size differ visibly."""
    return ImageChops.difference(a, b).convert("L").point(lambda level: 255 if level >= VISIBLE else 0)


def changed_share(a, b):
    """The share of the pixels of two pictures of one size that differ visibly."""
    histogram = ImageChops.difference(a, b).convert("L").histogram()
    return sum(histogram[VISIBLE:]) / (a.width * a.height)


def rmse(a, b):
    """Normalised root-mean-square difference of two pictures of one size."""
    squares = ImageStat.Stat(ImageChops.difference(a, b).convert("L")).sum2[0]
    return math.sqrt(squares / (a.width * a.height)) / 255


class Play:
    """One tab played through one input (keys, touches or a pad's stand-in, the keys)."""

    def __init__(self, tab, url, data, shots, savecheck, hands=None):
        self.tab = tab
        self.hands = hands or Keyboard(tab)
        self.url = url
        self.data = data
        self.shots = shots
        self.savecheck = savecheck

    def keep(self, picture, name):
        Play.step += 1
        picture.save(self.shots / f"{Play.step:02d}-{name}.png")
        return picture

    def await_picture(self, name, seconds, check):
        """Shoots until check(picture) holds; fails after SECONDS."""
        deadline = time.time() + seconds
        while True:
            picture = self.tab.shot()
            if check(picture):
                return self.keep(picture, name)
            if time.time() > deadline:
                self.keep(picture, name + "-missing")
                raise Failure(f"{name} did not come within {seconds} s")
            time.sleep(0.2)

    def await_true(self, what, seconds, expression):
        """Waits until the page's EXPRESSION is true; fails after SECONDS. A page still
        on its way has no such thing yet: that is not yet true."""
        deadline = time.time() + seconds
        guarded = f"(async () => {{ try {{ return await ({expression}); }} catch (e) {{ return false; }} }})()"
        while not self.tab.evaluate(guarded):
            if time.time() > deadline:
                self.keep(self.tab.page_shot(), what.replace(" ", "-") + "-missing")
                raise Failure(f"{what}: not within {seconds} s ({self.tab.console[-5:]})")
            time.sleep(0.1)

    def open_page(self, name):
        self.tab.call("Page.navigate", url=self.url)
        self.await_frames(name)

    def reload(self, name):
        self.tab.call("Page.reload", ignoreCache=False)
        time.sleep(0.5)
        self.await_frames(name)

    def await_frames(self, name):
        deadline = time.time() + 180
        while self.tab.frames() < 10:
            if time.time() > deadline:
                raise Failure(f"the game did not start on {name}: {self.tab.console[-5:]}")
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

    def answer_yes(self):
        """Answers Yes to a box's question, which opens on No: one step left, then decide."""
        self.hands.tap("Left")
        self.hands.tap("z")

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
        last = [self.tab.shot()]

        def same(picture):
            same_as_last = changed_share(picture, last[0]) < STILL
            last[0] = picture
            return same_as_last
        return self.await_picture(name, seconds, same)

    def read_file(self, name):
        """The player's file as the page's file system holds it, or None."""
        return self.tab.evaluate(
            f"(() => {{ try {{ return Array.from(FS.readFile('{SAVE_FOLDER}/{name}')); }}"
            f" catch (e) {{ return null; }} }})()")

    def saved(self, when):
        """Where the save in the page's file system stands, as the desktop's loader reads it."""
        return check_save(self.savecheck, self.read_file("savedata.dat"), when)


Play.step = 0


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


def to_menu(play, name):
    """From the intro to the title's menu; returns the item it opens on: New Game (0)
    on a first start, Continue (1) once there is a save."""
    either = lambda picture: play.menu_on(0)(picture) or play.menu_on(1)(picture)
    title = play.await_picture(f"{name}-title", 60, play.title_on)
    # The intro brings the menu by itself in time; a key brings it at once.
    if not either(title):
        play.hands.tap("z")
    menu = play.await_picture(f"{name}-menu", 10, either)
    return 0 if play.menu_on(0)(menu) else 1


def to_difficulty(play, name, new_game, answer_box=None):
    """From the intro to the difficulty screen: for a new game, or Continue. A new game over
    a save asks first: ANSWER_BOX answers."""
    wanted = 0 if new_game else 1
    if to_menu(play, name) != wanted:
        play.hands.tap("Up" if new_game else "Down")
        play.await_picture(f"{name}-menu-item", 5, play.menu_on(wanted))
    play.hands.tap("z")
    time.sleep(1)
    if answer_box:
        play.keep(play.tab.shot(), f"{name}-overwrite-question")
        answer_box()
        time.sleep(1)
    play.keep(play.tab.shot(), f"{name}-difficulty")


def start_from_title(play, name, new_game, answer_box=None):
    """From the intro to the stage: a new game on the difficulty offered (EASY the first
    time, the last one chosen after), or Continue."""
    to_difficulty(play, name, new_game, answer_box)
    play.hands.tap("z")
    play.await_picture(f"{name}-stage", 20, play.stage_on)
    play.still(f"{name}-stage-still")


def read_first_talk(play, name):
    """Walks right to the guide a few frames at a time, asking to talk after each, and reads
    the talk through until its box is gone."""
    expected = Image.open(EXPECTED / "first-talk.png").convert("RGB").crop(BOX_INSIDE)
    left, top, right, bottom = BOX_INSIDE
    for _ in range(30):
        play.hands.hold_frames("Right", 6)
        play.hands.tap("Up")
        # The box opens and its text comes out over a second or so.
        for _ in range(8):
            talk = play.tab.shot()
            box = play.part(talk, BOX_X + left, BOX_Y + top, right - left, bottom - top)
            difference = rmse(box, expected)
            if difference < SAME:
                break
            time.sleep(0.25)
        play.keep(talk, f"{name}-walk-to-guide")
        if difference < SAME:
            break
    print(f"first talk's text against expected/first-talk.png: normalised RMSE "
          f"{difference:.4f}")
    if difference >= SAME:
        box.save(play.shots / f"{name}-first-talk-shown.png")
        raise Failure("the first talk does not show its text")
    # Through the talk's pages until its box is gone: a tap can finish a
    # page's text or turn the page, as the reveal's timing falls.
    edge_x, edge_y, edge_width, edge_height = BOX_EDGE
    edge = (BOX_X + edge_x, BOX_Y + edge_y, edge_width, edge_height)
    box_edge = play.part(talk, *edge)
    for _ in range(40):
        play.hands.tap("z")
        if rmse(play.part(play.tab.shot(), *edge), box_edge) >= SAME:
            break
    else:
        raise Failure("the first talk's box did not close after 40 taps")
    play.still(f"{name}-after-talk")


def walk_to_next_area(play, name, walk):
    """Walks right (WALK(frames) moves the player) until the game saves in another area:
    it saves on every area it enters, so the save tells where the player is."""
    start = play.saved("before the walk")
    for _ in range(60):
        walk(30)
        now = play.saved("on the walk")
        if now != start:
            play.keep(play.tab.shot(), f"{name}-next-area")
            print(f"{name}: from {start} to {now}")
            return
    play.keep(play.tab.shot(), f"{name}-next-area-missing")
    raise Failure(f"{name}: still in the first area ({start})")


def through_first_gate(play, name):
    """On from the pond's shore to the gate the first talk opened, a short run at a time,
    asking after each to go through: the game saves as the player comes out in the mountain.
    The runs are shorter than the gate is wide, so none passes it by; each jumps as high as
    it can, which takes the player out of the pond."""
    walk = run_and_jump(play.hands, whole_jump=True)
    start = play.saved("before the gate")
    for _ in range(40):
        walk(16)
        time.sleep(0.4)  # landed from the jump
        play.hands.tap("Up")
        now = play.saved("on the way to the gate")
        if now != start:
            play.keep(play.tab.shot(), f"{name}-through-gate")
            print(f"{name}: through the gate from {start} to {now}")
            if "stage=1 " not in now:
                raise Failure(f"{name}: the gate led to {now}, not the mountain")
            return
    play.keep(play.tab.shot(), f"{name}-gate-missing")
    raise Failure(f"{name}: no gate reached ({start})")


def run_and_jump(hands, whole_jump=False):
    """Walk right, jumping over what stands in the way (through the walk when WHOLE_JUMP,
    else through its first half): two fingers at once."""
    def walk(frames):
        until = hands.tab.frames() + frames
        hands.press("Right", True)
        hands.hold_frames("z", frames if whole_jump else frames // 2)
        while hands.tab.frames() < until:
            time.sleep(0.01)
        hands.press("Right", False)
        time.sleep(0.05)
    return walk


def pause_and_save(play, name):
    """The pause menu's second item saves and returns to the title."""
    play.hands.tap("Escape")
    time.sleep(0.5)
    play.keep(play.tab.shot(), f"{name}-pause")
    play.hands.tap("Down")
    play.hands.tap("z")


def frame_rate(play, seconds):
    """Frames shown per second over SECONDS of walking to and fro, by the page's clock."""
    count = "[Module.framesShown, performance.now()]"
    first_frames, first_ms = play.tab.evaluate(count)
    start = time.time()
    while time.time() - start < seconds:
        play.hands.hold("Right", 1.0)
        play.hands.hold("Left", 1.0)
    frames, ms = play.tab.evaluate(count)
    return (frames - first_frames) * 1000 / (ms - first_ms)


def overlap(a, b):
    """The area two boxes (x, y, width, height) share."""
    width = min(a[0] + a[2], b[0] + b[2]) - max(a[0], b[0])
    height = min(a[1] + a[3], b[1] + b[3]) - max(a[1], b[1])
    return max(width, 0) * max(height, 0)


def loading(play):
    """The first visit over a slow line: the bar counts what has come; a failed download says
    so, and its retry starts the game."""
    tab = play.tab
    tab.call("Network.emulateNetworkConditions", offline=False, latency=20,
             downloadThroughput=3_000_000, uploadThroughput=1_000_000)
    tab.call("Network.setBlockedURLs", urls=["*verdelune.data"])
    tab.call("Page.navigate", url=play.url)
    play.await_true("the failed download's message", 60,
                    "!document.getElementById('retry').hidden")
    message = tab.evaluate("document.getElementById('status').textContent")
    print(f"failed download: {message}")
    if "読み込めませんでした" not in message:
        raise Failure(f"the failed download shows {message!r}")
    play.keep(tab.page_shot(), "load-failed")
    tab.call("Network.setBlockedURLs", urls=[])
    tab.evaluate("document.getElementById('retry').click()")
    seen = []
    deadline = time.time() + 180
    while tab.frames() < 10:
        if time.time() > deadline:
            play.keep(tab.page_shot(), "loaded-game-missing")
            raise Failure(f"the game did not start after the retry:"
                          f" {tab.evaluate('document.getElementById(`status`).textContent')!r}"
                          f" {tab.console[-5:]}")
        bar = tab.evaluate("(b => b.hasAttribute('data-loading') ? [b.value,"
                           " document.getElementById('status').textContent] : null)"
                           "(document.getElementById('progress'))")
        if bar and 0 < bar[0] < 1 and not seen:
            seen.append(bar)
            play.keep(tab.page_shot(), "loading-bar")
        time.sleep(0.05)
    tab.call("Network.emulateNetworkConditions", offline=False, latency=0,
             downloadThroughput=-1, uploadThroughput=-1)
    print(f"loading bar: {seen}")
    if not seen or "MB" not in seen[0][1]:
        raise Failure(f"no loading bar with the amount loaded was seen: {seen}")


def keyboard_play(play, desktop_title):
    """The title, a new game, the first talk, the frame rate and the saves, by the keys."""
    browser_tab = play.tab
    print("== title")
    play.await_picture("title", 60, play.title_on)
    desktop = Image.open(desktop_title).convert("RGB")
    # The menu fades in over the title; the shot is taken once it stands.
    play.await_like("title-standing", 30, lambda p: rmse(p, desktop),
                    "title against the desktop's", limit=SAME / 3)
    # The page's title as the browser keeps it, its spaces collapsed.
    if browser_tab.evaluate("document.title") != "Verdelune Ver 2.0":
        raise Failure(f"the page's title is {browser_tab.evaluate('document.title')!r}")
    if browser_tab.evaluate("document.body.classList.contains('touch')"):
        raise Failure("touch controls are drawn on a desktop without touch")

    print("== new game")
    play.reload("a fresh start")
    start_from_title(play, "new", new_game=True)

    # The game's sound runs once a key has been pressed.
    audio = browser_tab.evaluate("(c => c ? [c.state, c.currentTime] : null)"
                                 "(Module.SDL2 && Module.SDL2.audioContext)")
    print(f"audio: {audio}")
    if not audio or audio[0] != "running" or audio[1] <= 0:
        raise Failure(f"the game's sound does not run: {audio}")

    print("== talk")
    read_first_talk(play, "keys")

    print("== frame rate")
    rate = frame_rate(play, 10)
    print(f"frame rate over 10 s of play: {rate:.2f} fps")

    print("== save")
    pause_and_save(play, "save")
    play.await_picture("saved-title", 30, play.title_on)
    saved = play.saved("after pause and save")
    print(f"saved: {saved}")
    return rate, saved


def continue_in_new_tab(browser, play, saved):
    """The save outlives its tab, and Continue lands where it was made."""
    print("== closed tab, reload, continue")
    play.tab.close()
    time.sleep(1)
    play = Play(browser.new_tab(), play.url, play.data, play.shots, play.savecheck)
    play.open_page("a new tab")
    kept = play.saved("in a new tab")
    if kept != saved:
        raise Failure(f"the new tab reads {kept}, not {saved}")
    play.reload("a reload")
    start_from_title(play, "continue", new_game=False)
    pause_and_save(play, "continued")
    play.await_picture("continued-title", 30, play.title_on)
    continued = play.saved("after continuing")
    print(f"continued and saved: {continued}")
    if continued != saved:
        raise Failure("Continue did not land where the game was saved")

    print("== a write the browser refuses")
    # Continue writes the save as the stage begins: the browser's storage now refuses it.
    play.tab.evaluate("IDBDatabase.prototype.transaction = () => {"
                      " throw new DOMException('refused', 'QuotaExceededError'); }")
    expected = Image.open(EXPECTED / "save-refused.png").convert("RGB")
    to_difficulty(play, "refused", new_game=False)
    play.hands.tap("z")
    play.await_like("refused-message", 20,
                    lambda p: rmse(play.part(p, 252, 234, 296, 132), expected),
                    "refused save against expected/save-refused.png")
    play.hands.tap("z")
    play.await_picture("refused-message-closed", 20, play.stage_on)
    play.tab.close()


def two_tabs(browser, url, data, shots, savecheck):
    """Two tabs open at once: what one writes, the other's write keeps."""
    print("== two tabs")
    first = Play(browser.new_tab(), url, data, shots, savecheck)
    second = Play(browser.new_tab(), url, data, shots, savecheck)
    for play, name in ((first, "first tab"), (second, "second tab")):
        play.tab.front()
        play.open_page(name)
        to_menu(play, name.replace(" ", "-"))
    # The first tab starts a new game, which saves as the stage begins ...
    first.tab.front()
    to_difficulty(first, "first-tab", new_game=True, answer_box=first.answer_yes)
    first.hands.tap("z")
    first.await_picture("first-tab-stage", 20, first.stage_on)
    written = first.saved("in the first tab")
    # ... and the second, which loaded the older save, then leaves its options, which
    # writes settings.ini.
    second.tab.front()
    second.hands.tap("Down")
    second.hands.tap("Down")
    second.hands.tap("z")
    time.sleep(1)
    second.keep(second.tab.shot(), "second-tab-options")
    second.hands.tap("Escape")
    second.await_true("settings.ini written on leaving the options", 10,
                      f"FS.analyzePath('{SAVE_FOLDER}/settings.ini').exists")
    for play in (first, second):
        play.tab.close()
    third = Play(browser.new_tab(), url, data, shots, savecheck)
    third.open_page("a third tab")
    kept = third.saved("in a third tab")
    print(f"first tab saved {written}; a third tab reads {kept}")
    if kept != written:
        raise Failure(f"the second tab's write rolled the first tab's save back to {kept}")
    if third.read_file("settings.ini") is None:
        raise Failure("the second tab's settings.ini is not in the browser's storage")
    return third


def touch_play(play, orientation, width, height, scale):
    """A phone held ORIENTATION: the controls drawn clear of the picture; a new game, the first
    talk and the walk to the village's next area by touches alone."""
    print(f"== touch, {orientation}")
    tab = play.tab
    tab.phone(width, height, scale)
    play.hands = Touches(tab)
    play.open_page(f"a phone held {orientation}")
    play.await_true("touch controls drawn", 10, "document.body.classList.contains('touch')")
    canvas = tab.box("#canvas")
    for control in ("#dpad", "#buttons"):
        box = tab.box(control)
        covered = overlap(canvas, box) / (canvas[2] * canvas[3])
        # Sideways, a narrow phone's controls may reach over the picture's edges only.
        if covered > (0 if orientation == "upright" else 0.06):
            raise Failure(f"{control} covers {covered:.0%} of the picture")
        if box[0] < 0 or box[1] < 0 or box[0] + box[2] > width or box[1] + box[3] > height:
            raise Failure(f"{control} stands outside the screen: {box}")
    # The game's own pixels, however small the picture is shown: fewer blur its text.
    pixels = tab.evaluate("(c => [c.width, c.height])(document.getElementById('canvas'))")
    if pixels != [800, 600]:
        raise Failure(f"the canvas holds {pixels[0]} x {pixels[1]} pixels, not the game's 800 x 600")
    if orientation == "upright" and canvas[1] > 1:
        raise Failure(f"the picture does not stand at the top: {canvas}")
    if orientation == "sideways" and abs(canvas[3] - height) > 1:
        raise Failure(f"the picture does not fill the height: {canvas}")

    def answer_yes():
        # The box's Yes is its first button, left of centre under the question.
        play.hands.tap_picture(*YES_BUTTON)
    start_from_title(play, f"touch-{orientation}", new_game=True, answer_box=answer_yes)
    play.keep(tab.page_shot(), f"touch-{orientation}-page")
    read_first_talk(play, f"touch-{orientation}")
    walk_to_next_area(play, f"touch-{orientation}", run_and_jump(play.hands))
    through_first_gate(play, f"touch-{orientation}")
    play.keep(tab.page_shot(), f"touch-{orientation}-page-next-area")


def two_fingers(play):
    """Run and jump pressed at once by two fingers reach the game together."""
    print("== two fingers")
    tab = play.tab
    tab.evaluate("window.heldKeys = new Set(); window.bothHeld = false;"
                 "addEventListener('keydown', e => { heldKeys.add(e.code);"
                 " bothHeld ||= heldKeys.has('ArrowRight') && heldKeys.has('KeyZ'); });"
                 "addEventListener('keyup', e => heldKeys.delete(e.code))")
    # The gate's save comes as the player arrives; his fade-in, which takes no
    # keys, runs on for up to 48 frames, longer than a busy machine's pause here.
    play.hands.wait_frames(120, at_most=60)
    # What changes while nobody presses anything (a waterfall, a falling stone)
    # is the measure the player's own move must stand out from.
    before = tab.shot()
    play.hands.wait_frames(20, at_most=30)
    idle = tab.shot()
    # Held for a number of the game's frames, not of seconds: a busy machine
    # may draw only a few frames in the time a quiet one draws twenty.
    play.hands.press("Right", True)
    play.hands.press("z", True)
    play.hands.wait_frames(20, at_most=30)
    during = play.keep(tab.shot(), "two-fingers")
    play.hands.press("z", False)
    play.hands.press("Right", False)
    if not tab.evaluate("bothHeld"):
        raise Failure("two fingers did not hold run and jump at once")
    # Only the pixels that kept still while no one pressed count: a waterfall
    # or a falling stone changes its own pixels in both spans.
    stirred = changed_mask(before, idle)
    moved = ImageChops.subtract(changed_mask(idle, during), stirred).histogram()[255] / (idle.width * idle.height)
    print(f"two fingers: {moved:.4f} of the picture changed where it had kept still")
    if moved < MOVED:
        raise Failure("the player did not move under two fingers")


def gamepad(play):
    """A pad (a stand-in for the browser's pad interface) moves the player and hides the
    touch controls."""
    print("== gamepad")
    tab = play.tab
    # A desktop's screen, whose picture checks hold at its pixel ratio of 1, but one
    # that can be touched, so that the touch controls are there for the pad to hide.
    tab.desktop()
    tab.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    tab.call("Page.addScriptToEvaluateOnNewDocument", source=PAD_STUB)
    play.open_page("a page with a pad")
    play.hands = PadHands(tab)
    if not tab.evaluate("document.body.classList.contains('touch')"):
        raise Failure("no touch controls before the pad was used")
    start_from_title(play, "pad", new_game=True, answer_box=play.answer_yes)
    if tab.evaluate("document.body.classList.contains('touch')"):
        raise Failure("the touch controls stay while the pad is used")
    walk_to_next_area(play, "pad", run_and_jump(play.hands))


# The browser's pad interface with one standard pad the test presses, read
# fresh on every call as the browser's is.
PAD_STUB = """
window.padPressed = new Set();
navigator.getGamepads = () => [{
  id: "Test pad", index: 0, connected: true, mapping: "standard", timestamp: 0,
  axes: [0, 0, 0, 0],
  buttons: Array.from({length: 17}, (_, n) => ({pressed: padPressed.has(n),
                                                value: padPressed.has(n) ? 1 : 0})),
}];
"""


class PadHands(Input):
    """The pad's buttons in the standard layout: A (0) jumps and decides, Start (9) pauses,
    12 to 15 are the pad's up, down, left and right."""

    BUTTONS = {"z": 0, "x": 1, "Escape": 9, "Up": 12, "Down": 13, "Left": 14, "Right": 15}

    def press(self, name, down):
        self.tab.evaluate(f"padPressed.{'add' if down else 'delete'}({self.BUTTONS[name]})")


def offline(play, site):
    """Once the worker keeps the game, a reload without a network starts it; a new version
    served is fetched and announced for the next reload."""
    print("== offline")
    tab = play.tab
    tab.call("Page.navigate", url=play.url)
    play.await_true("the service worker controls the page", 120,
                    "navigator.serviceWorker.ready.then(() => true)")
    play.reload("a page served by the worker")
    play.await_true("the page is served by the worker", 30,
                    "!!navigator.serviceWorker.controller")
    tab.call("Network.emulateNetworkConditions", offline=True, latency=0,
             downloadThroughput=-1, uploadThroughput=-1)
    try:
        play.reload("a reload offline")
        play.await_picture("offline-title", 60, play.title_on)
    finally:
        tab.call("Network.emulateNetworkConditions", offline=False, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)

    print("== new version")
    worker = pathlib.Path(site, "service-worker.js")
    worker.write_text(worker.read_text() + "// the next version\n")
    play.reload("a reload with a new version served")
    play.await_true("the new version's note", 120, "!!document.getElementById('new-version')")
    play.keep(tab.page_shot(), "new-version")


# The Yes button of the question before a new game overwrites the save, on the picture: the
# box is centred, its two buttons centred under the text, Yes on the left.
YES_BUTTON = (344, 345)


def main():
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    site, data, desktop_title, savecheck, shots = sys.argv[1:]
    savecheck = os.path.abspath(savecheck)
    shots = pathlib.Path(shots)
    shots.mkdir(parents=True, exist_ok=True)
    for old in shots.glob("*.png"):
        old.unlink()
    # A copy served, which the test changes to serve a new version.
    served = tempfile.mkdtemp()
    shutil.copytree(site, served, dirs_exist_ok=True)
    server = serve(served)
    profile = tempfile.mkdtemp()
    browser = Browser(profile)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    data = pathlib.Path(data)
    play = Play(browser.first_tab(), url, data, shots, savecheck)
    try:
        print("== loading")
        loading(play)
        rate, saved = keyboard_play(play, desktop_title)
        continue_in_new_tab(browser, play, saved)
        play = two_tabs(browser, url, data, shots, savecheck)
        touch_play(play, "upright", 400, 860, 2)
        two_fingers(play)
        touch_play(play, "sideways", 900, 450, 4 / 3)
        gamepad(play)
        offline(play, served)

        # A figure for the reader, not a check: on a busy machine the browser's own
        # frames fall behind whatever the game does.
        print(f"frame rate over the keyboard play: {rate:.2f} fps")
        print("web: loading, title, new game, talk, frame rate, save, closed tab, reload and"
              " continue, refused save, two tabs, touch upright and sideways, two fingers,"
              " gamepad, offline, new version")
    except Failure as failure:
        print(f"FAIL: {failure} (screenshots in {shots})", file=sys.stderr)
        return 1
    finally:
        browser.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(served, ignore_errors=True)
    return 0


sys.exit(main())
