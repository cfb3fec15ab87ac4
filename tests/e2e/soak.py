#!/usr/bin/env python3
"""A seeded random-input soak of the editor through the real X server.

    soak.py --editor BIN --rects qv_control_rects --samples DIR [options]

Starts an Xvfb of its own (and openbox with --wm openbox), the editor in a
scratch folder holding copies of the sample files, loads monu0.vox first
(or, with --sheet N, a generated sheet of 2 N N triangles),
then sends --actions random actions with xdotool without --window (the X
server's own pointer and keyboard): clicks on the current page's controls
and anywhere, drags with keys pressed in the middle of them, wheel steps,
keys, page tabs, loads, saves, Ctrl+clicks that move the keyboard focus,
and presses of every page's "Anim" toggle (counted: the random clicks on
controls leave them alone); with --held W also bursts of clicks, keys,
wheel steps and tabs sent while the editor is held (SIGSTOP, then SIGCONT),
queued as behind a slow redraw; with --resizes W also resizes of the window
(xdotool windowsize) with clicks, drags, keys and wheel steps at random
points of the resized window (the control tables hold at the start size
only), then the start size again; with --storms W also visits to the list
page's particles section that make, duplicate, delete and hide storms (New,
Duplicate, Delete, the object list's eye column), so that hidden and
deleted storms stay in the scene. One seed (with one --held, --resizes and
--storms) always gives one sequence of actions; every action goes to the
log.

With --bursts N, N playback bursts follow (with --burst-every K, one
comes after every K actions as well): playback is lit by one of the
pages' toggles (with --burst-anim ID, by that one, its page shown), the
editor is stopped (SIGSTOP) while clicks, keys, wheel steps and page tabs
are sent, the last a page tab, and let go (SIGCONT). Each burst must show
that tab lit (as it is with that page shown at rest) once the editor says
it has handled and drawn the burst (an editor that never comes to rest:
within --burst-wait seconds), or a shot of the window is kept; the log
gives the time and the editor's CPU time it took beside what a page tab
costs at rest.

Then it judges the end state: playback stopped (the bone page's toggle,
lit, pressed: its light, not the count of presses, tells, since a click
anywhere may land on a toggle; the light is read once the editor, asked
through qv_window_sum --idle, says it has handled and drawn what it was
sent), the time until the editor
stands still (at most --rest seconds) goes to the log; then it
samples the editor's CPU use and the window's picture (qv_window_sum, built
beside qv_control_rects) --samples-count times, --every seconds apart. An
editor at rest uses no CPU and shows one picture, unless playback that a lit
"Anim" toggle holds keeps the 3D view moving (the end shot shows whether
one is lit). Last it sends SIGTERM and times the exit.

Exit status 0 when every burst's tab was shown in time, the editor came to rest (or, with --gdb, plays with
every play toggle lit: playback the toggles ask for), no toggle's light
disagrees with playback, and it ended within --quit-seconds of the SIGTERM
with status 0; 1 otherwise; 2 for a setup failure. --gdb reads playback's
state (and, with the debug build's symbols, the toggles' lights) before the
SIGTERM; the end shot shows what the user saw.
"""

import argparse
import math
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT, STRIP = 1120, 760, 20
TABS = {"load": 710, "save": 713, "editor": 711, "list": 712, "bone": 714, "texture": 716}
# The play toggles and the page each lies on, with the section or tab
# (pressed on that page) that shows it: the list page's animation and
# particles sections, the bone page's animate tab.
ANIM = {788: "list", 825: "list", 964: "texture", 1138: "bone"}
ANIM_SHOWN_BY = {788: 417, 825: 414, 964: None, 1138: 1123}
LIGHT = 1138  # the toggle whose light the soak reads: its tab always shows it
BONE_TABS = [1120, 1121, 1122, 1123, 1124]
KEYS = ["w", "alt+p", "g", "l", "8", "9", "d", "minus", "equal", "0", "m", "s", "r", "v", "f", "a",
        "i", "Escape", "Return", "Left", "Right", "Up", "Down", "shift+Left", "ctrl+z", "ctrl+a",
        "alt+s", "alt+n", "ctrl+minus", "ctrl+equal", "ctrl+0", "BackSpace", "Delete", "Tab", "x", "1"]
MID_DRAG_KEYS = ["m", "s", "r", "Left", "Right", "Up", "space", "Return", "Escape", "alt"]
FILE_ROW_H = 22
# What gdb prints of the editor's state (with the debug build's symbols):
# playback, the page, and each play toggle's light, layers and place.
GDB_STATE = ["-ex", "set $e = editor3d.get()",
             "-ex", 'printf "gAnimRun %d\\n", (int)gAnimRun',
             "-ex", 'printf "gAnimRun %d timer0 %d page %d layer %d section %d animpage %d current %d\\n", '
                    "gAnimRun, $e->TimerHertz._M_elems[0], $e->CurrentPage, $e->PageLayer._M_elems[$e->CurrentPage], "
                    "$e->MainSectionPage, $e->AnimationPage, $e->CurrentModel"]
for _id in ANIM:
    GDB_STATE += ["-ex", f"set $c = $e->Control($e->FindControl($e->CurrentPage, {_id}))",
                  "-ex", f'printf "toggle {_id}: lit %d shown %d enabled %d at %d,%d\\n", '
                         "$c->bSelected, $c->bShown, $c->bEnabled, $c->nX, $c->nY"]


def log(f, text):
    line = f"{time.strftime('%H:%M:%S')} {text}"
    print(line, file=f, flush=True)


class Setup(Exception):
    pass


class Soak:
    def __init__(self, a):
        self.a = a
        self.rng = random.Random(a.seed)
        self.work = tempfile.mkdtemp(prefix="qv-soak-")
        self.cwd = os.path.join(self.work, "cwd")
        os.makedirs(os.path.join(self.work, "config", "Quorvel"))
        os.makedirs(self.cwd)
        self.env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.work, "config"), HOME=self.work,
                        LIBGL_ALWAYS_SOFTWARE="1")
        # As CTest runs the sanitizer build: Mesa's, X's and fontconfig's
        # kept allocations are no leak of ours.
        supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
        self.env.setdefault("LSAN_OPTIONS", f"suppressions={os.path.normpath(supp)}:print_suppressions=0")
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=1:intercept_tls_get_addr=0")
        self.xvfb = self.wm = self.editor = None
        self.log = open(a.log, "w") if a.log else sys.stdout
        self.tables = {}
        self.page = "editor"
        self.anim_presses = 0
        self.files = []
        self.origin = (0, 0)
        self.tab_looks = {}  # page: its tab's sum while that page shows
        self.tab_ticks = {}  # page: the editor's CPU ticks for its tab at rest
        self.late_bursts = 0
        self.light_looks = {}  # lit: the bone page's play toggle's sum

    # [SECTION] Display, editor, control tables
    def start_display(self):
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten",
                                      "tcp", "-noreset"], pass_fds=(w,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as fr:
            number = fr.readline().strip()
        if not number:
            raise Setup("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number
        if self.a.wm:
            self.wm = subprocess.Popen([self.a.wm], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"])
                if "window id" in out:
                    break
                time.sleep(0.1)
            else:
                raise Setup(f"{self.a.wm} did not start")

    def run(self, args, check=False, stderr=False):
        p = subprocess.run(args, env=self.env, capture_output=True, text=True, cwd=self.cwd)
        if check and p.returncode != 0:
            raise Setup(f"{' '.join(args)}: {p.stderr.strip()}")
        return p.stdout + (p.stderr if stderr else "")

    def write_settings(self):
        with open(os.path.join(self.work, "config", "Quorvel", "ProgramSetup.ini"), "w") as f:
            f.write(f'[AppWindow]\r\nWidth="{WIDTH}"\r\nHeight="{HEIGHT}"\r\nXPos="0"\r\nYPos="0"\r\n')

    def copy_samples(self):
        for sub, names in (("vox", ["monu0.vox", "T-Rex.vox", "chr_knight.vox", "teapot.vox"]),
                           ("obj", ["cow.obj", "suzanne.obj", "chest_open.obj"]), ("b3d", ["carts_cart.b3d"])):
            for n in names:
                src = os.path.join(self.a.samples, sub, n)
                if os.path.exists(src):
                    shutil.copy(src, self.cwd)
        if not os.path.exists(os.path.join(self.cwd, "monu0.vox")):
            raise Setup(f"needs the sample folder {self.a.samples} (no vox/monu0.vox there)")

    def read_tables(self):
        layouts = [(page, [tab]) for page, tab in TABS.items()]
        # Where each play toggle is drawn: a hidden section's lie far off.
        layouts += [(f"{ANIM[cid]} {by}", [TABS[ANIM[cid]], by]) for cid, by in ANIM_SHOWN_BY.items() if by]
        for page, presses in layouts:
            args = [a for p in presses for a in ("--press", str(p))]
            out = self.run([self.a.rects, *args], check=True)
            rows = []
            for line in out.splitlines():
                p = line.split(None, 10)
                if len(p) < 10 or p[0] != "control":
                    continue
                rows.append({"id": int(p[2]), "kind": int(p[3]), "drawn": p[5] == "1", "x": int(p[6]),
                             "y": int(p[7]), "w": int(p[8]), "h": int(p[9]), "text": p[10] if len(p) > 10 else ""})
            self.tables[page] = rows

    def start_editor(self):
        self.out = open(os.path.join(self.work, "editor.out"), "w")
        self.editor = subprocess.Popen([self.a.editor], env=self.env, cwd=self.cwd, stdout=self.out,
                                       stderr=subprocess.STDOUT)
        self.wid = ""
        for _ in range(600):
            self.wid = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.editor.pid)]).split("\n")[0]
            if self.wid or self.editor.poll() is not None:
                break
            time.sleep(0.1)
        if not self.wid:
            raise Setup("no editor window")
        for _ in range(50):
            if subprocess.run(["xdotool", "windowfocus", "--sync", self.wid], env=self.env,
                              capture_output=True).returncode == 0:
                break
            time.sleep(0.1)
        self.settle(120)
        info = self.run(["xwininfo", "-id", self.wid])
        x = y = 0
        for line in info.splitlines():
            if "Absolute upper-left X:" in line:
                x = int(line.split()[-1])
            if "Absolute upper-left Y:" in line:
                y = int(line.split()[-1])
        self.origin = (x, y + STRIP)
        self.size = (WIDTH, HEIGHT)
        for line in info.splitlines():
            if line.strip().startswith("Width:"):
                self.size = (int(line.split()[-1]), self.size[1])
            if line.strip().startswith("Height:"):
                self.size = (self.size[0], int(line.split()[-1]))
        log(self.log, f"editor ready, window {self.wid} canvas at {self.origin}")

    # [SECTION] Reading the editor
    def cpu(self):
        try:
            with open(f"/proc/{self.editor.pid}/stat") as f:
                s = f.read().rsplit(")", 1)[1].split()
            return int(s[11]) + int(s[12])
        except (OSError, IndexError):
            return None

    def picture(self, rect=None):
        extra = [str(v) for v in rect] if rect else []
        p = subprocess.run([self.a.sum, self.wid, *extra], env=self.env, capture_output=True, text=True, timeout=60)
        return p.stdout.strip()

    def answered(self, cpu_seconds=60):
        """Asks the editor (the test build) whether it has come to rest and
        waits for its answer (qv_window_sum --idle): every event the server
        sent its window before the ask handled and what they asked for
        drawn. Its wait ends by what the editor does (busy without end,
        hung, ended), not by the clock; False then."""
        self.serial = getattr(self, "serial", 0) + 1
        p = subprocess.run([self.a.sum, "--idle", str(self.serial), str(self.editor.pid), self.wid, str(cpu_seconds)],
                           env=self.env, capture_output=True, text=True)
        return p.returncode == 0

    def settle(self, limit):
        """Waits until the picture stands still and the editor uses no CPU."""
        end = time.time() + limit
        previous, still = None, 0
        while time.time() < end:
            c0 = self.cpu()
            time.sleep(0.25)
            s, c1 = self.picture(), self.cpu()
            if s and s == previous and c0 is not None and c1 is not None and c1 - c0 <= 1:
                still += 1
                if still >= 2:
                    return True
            else:
                still = 0
            previous = s
        return False

    # [SECTION] Input through the X server
    def xdo(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True)

    def at(self, x, y):
        return self.origin[0] + x, self.origin[1] + y

    def move(self, x, y):
        self.xdo("mousemove", *self.at(x, y))

    def click_at(self, x, y, button=1, mods=""):
        self.move(x, y)
        time.sleep(0.03)
        if mods:
            self.xdo("keydown", mods)
        self.xdo("click", button)
        if mods:
            self.xdo("keyup", mods)

    def control(self, page, cid):
        for c in self.tables[page]:
            if c["id"] == cid:
                return c
        return None

    def click_control(self, page, cid, dx=None, dy=None):
        c = self.control(page, cid)
        if not c:
            return False
        self.click_at(c["x"] + (c["w"] // 2 if dx is None else dx), c["y"] + (c["h"] // 2 if dy is None else dy))
        return True

    def tab(self, page):
        self.click_control(self.page, TABS[page])
        self.page = page

    # [SECTION] Actions
    def shown(self, min_w=1, min_h=1):
        """The current page's controls drawn inside the window (a hidden
        panel is drawn far off its left edge)."""
        return [c for c in self.tables[self.page] if c["drawn"] and c["w"] >= min_w and c["h"] >= min_h
                and 0 <= c["x"] < WIDTH and 0 <= c["y"] < HEIGHT]

    def a_click(self):
        # The play toggles are a_anim's, which counts its presses.
        drawn = [c for c in self.shown() if c["id"] not in TABS.values() and c["id"] not in ANIM]
        c = self.rng.choice(drawn)
        x, y = c["x"] + self.rng.randrange(c["w"]), c["y"] + self.rng.randrange(c["h"])
        n = self.rng.choice([1, 1, 1, 2])
        self.move(x, y)
        time.sleep(0.03)
        self.xdo("click", "--repeat", n, "--delay", 80, 1)
        return f"click{' x2' if n == 2 else ''} control {c['id']} ({c['text'][:20]}) at {x},{y}"

    def a_point(self):
        x, y = self.rng.randrange(WIDTH), self.rng.randrange(HEIGHT)
        self.click_at(x, y)
        return f"click at {x},{y}"

    def a_ctrl_click(self):
        c = self.rng.choice(self.shown())
        self.move(c["x"] + c["w"] // 2, c["y"] + c["h"] // 2)
        time.sleep(0.03)
        self.xdo("keydown", "ctrl")
        self.xdo("click", 1)
        self.xdo("keyup", "ctrl")
        return f"ctrl+click control {c['id']} ({c['text'][:20]})"

    def a_drag(self):
        c = self.rng.choice(self.shown(41, 9))
        x, y = c["x"] + self.rng.randrange(c["w"]), c["y"] + self.rng.randrange(c["h"])
        steps = self.rng.randrange(3, 15)
        dx, dy = self.rng.randrange(-200, 200), self.rng.randrange(-150, 150)
        button = self.rng.choice([1, 1, 1, 3])
        key = self.rng.choice(MID_DRAG_KEYS) if self.rng.random() < 0.4 else None
        key_at = self.rng.randrange(steps)
        self.move(x, y)
        time.sleep(0.03)
        self.xdo("mousedown", button)
        for i in range(1, steps + 1):
            self.move(x + dx * i // steps, y + dy * i // steps)
            time.sleep(0.02)
            if key and i == key_at:
                self.xdo("key", key)
        if self.rng.random() < 0.15:
            time.sleep(self.rng.choice([0.1, 0.5, 1.0]))  # held across a playback tick
        self.xdo("mouseup", button)
        return f"drag b{button} from control {c['id']} at {x},{y} by {dx},{dy} in {steps}" + (
            f" key {key} at step {key_at}" if key else "")

    def a_wheel(self):
        x, y = self.rng.randrange(WIDTH), self.rng.randrange(HEIGHT)
        b = self.rng.choice([4, 5])
        n = self.rng.randrange(1, 6)
        self.move(x, y)
        self.xdo("click", "--repeat", n, "--delay", 20, b)
        return f"wheel {'up' if b == 4 else 'down'} x{n} at {x},{y}"

    def a_key(self):
        k = self.rng.choice(KEYS)
        self.xdo("key", k)
        return f"key {k}"

    def a_page(self):
        page = self.rng.choice([p for p in TABS if p != self.page])
        self.tab(page)
        extra = ""
        if page == "bone" and self.rng.random() < 0.6:
            t = self.rng.choice(BONE_TABS)
            self.click_control("bone", t)
            extra = f", bone tab {t}"
        return f"page {page}{extra}"

    def a_load(self):
        self.tab("load")
        time.sleep(0.2)
        row = self.rng.randrange(len(self.files) + 1)
        self.click_control("load", 300, 40, FILE_ROW_H * row + 11)
        time.sleep(0.1)
        self.click_control("load", 801)
        return f"load row {row} ({self.files[row] if row < len(self.files) else '-'})"

    def a_save(self):
        self.tab("save")
        time.sleep(0.2)
        name = ""
        if self.rng.random() < 0.5:
            self.click_control("save", 802)
            for _ in range(12):
                self.xdo("key", "BackSpace")
            name = self.rng.choice(["", "boat", "cube", "x y"])
            if name:
                self.xdo("type", name)
            self.xdo("key", "Return")
        self.click_control("save", 800)
        return f"save as '{name}'"

    def a_anim(self, cid=None, press=True):
        cid = cid or self.rng.choice(list(ANIM))
        page, by = ANIM[cid], ANIM_SHOWN_BY[cid]
        if self.page != page:
            self.tab(page)
            time.sleep(0.1)
        if by:
            self.click_control(page, by)
            time.sleep(0.1)
        if not press:
            return f"Anim {cid} shown on page {page}"
        self.click_control(f"{page} {by}" if by else page, cid)
        self.anim_presses += 1
        return f"Anim {cid} on page {page} (press {self.anim_presses})"

    def a_held(self):
        """Clicks, keys, wheel steps and tabs sent to the held editor (SIGSTOP),
        then let go (SIGCONT): input queued as behind a slow redraw."""
        burst = [self.a_click, self.a_click, self.a_point, self.a_key, self.a_wheel, self.a_page]
        done = []
        self.editor.send_signal(signal.SIGSTOP)
        try:
            for _ in range(self.rng.randrange(2, 7)):
                done.append(self.rng.choice(burst)())
                time.sleep(0.3)  # no double click
        finally:
            self.editor.send_signal(signal.SIGCONT)
        return "held: " + "; ".join(done)

    def a_resize(self):
        """The window resized, input at random points of it, the start size again."""
        w, h = self.rng.randrange(960, 1271), self.rng.randrange(640, 1001)
        self.xdo("windowsize", self.wid, w, h)
        time.sleep(self.rng.choice([0.2, 1.0]))
        done = []
        for _ in range(self.rng.randrange(1, 5)):
            x, y = self.rng.randrange(min(w, WIDTH)), self.rng.randrange(min(h, HEIGHT) - STRIP)
            kind = self.rng.choice(["click", "click", "right", "drag", "key", "wheel"])
            self.move(x, y)
            time.sleep(0.03)
            if kind == "click":
                self.xdo("click", 1)
            elif kind == "right":
                self.xdo("click", 3)
            elif kind == "drag":
                self.xdo("mousedown", 1)
                for i in range(1, 6):
                    self.move(x + 8 * i, y + 5 * i)
                    time.sleep(0.02)
                self.xdo("mouseup", 1)
            elif kind == "key":
                self.xdo("key", self.rng.choice(KEYS))
            else:
                self.xdo("click", "--repeat", 2, "--delay", 20, self.rng.choice([4, 5]))
            done.append(f"{kind} at {x},{y}")
            time.sleep(0.2)
        self.xdo("windowsize", self.wid, *self.size)
        time.sleep(0.5)
        return f"resize to {w}x{h}: {'; '.join(done)}; back to {self.size[0]}x{self.size[1]}"

    def a_storms(self):
        """Storms made, duplicated, deleted and hidden on the list page's
        particles section."""
        if self.page != "list":
            self.tab("list")
            time.sleep(0.1)
        self.click_control("list", 414)
        time.sleep(0.1)
        table = "list 414"
        done = []
        for _ in range(self.rng.randrange(1, 5)):
            what = self.rng.choice(["new", "new", "duplicate", "delete", "eye"])
            if what == "eye":
                lst = next((c for c in self.tables[table] if c["kind"] == 100133 and c["drawn"]), None)
                if not lst:
                    continue
                row = self.rng.randrange(max(1, lst["h"] // 17))
                self.click_at(lst["x"] + 8, lst["y"] + 17 * row + 8)
                done.append(f"eye of row {row}")
            else:
                cid = {"new": 830, "duplicate": 831, "delete": 832}[what]
                self.click_control(table, cid)
                done.append(what)
            time.sleep(self.rng.choice([0.05, 0.3]))  # 50 ms: the next press a double click
        return "storms: " + ", ".join(done)

    # [SECTION] Playback bursts
    def tab_rect(self, page):
        """A page tab's inside in window pixels (the menu strip above the
        canvas counted): its light, not the frame the keyboard focus draws
        round a tab (a Ctrl+click on it), which the tab keeps whatever page
        shows."""
        c, inset = self.control("editor", TABS[page]), 4
        return (c["x"] + inset, c["y"] + STRIP + inset, c["w"] - 2 * inset, c["h"] - 2 * inset)

    def learn_tabs(self):
        """Each page's tab at rest, clicked (the pointer resting on it, as at
        a burst's end), and what the click cost the editor."""
        for page in TABS:
            c0 = self.cpu()
            self.tab(page)
            self.settle(120)
            self.tab_ticks[page] = self.cpu() - c0
            self.tab_looks[page] = self.picture(self.tab_rect(page))
        self.tab("editor")
        self.settle(120)
        log(self.log, "page tabs at rest: " + ", ".join(f"{p} {t} ticks" for p, t in self.tab_ticks.items()))

    def toggle_rect(self, inset=4):
        """The bone page's play toggle's inside in window pixels: its light,
        not the frame the pointer's hover draws."""
        c = self.control("bone 1123", LIGHT)
        return (c["x"] + inset, c["y"] + STRIP + inset, c["w"] - 2 * inset, c["h"] - 2 * inset)

    def toggle_look(self):
        """The bone page's play toggle, its animate tab shown and the pointer
        resting on that tab."""
        self.tab(ANIM[LIGHT])
        time.sleep(0.1)
        self.click_control(ANIM[LIGHT], ANIM_SHOWN_BY[LIGHT])
        # Read once the editor says it has handled those clicks and drawn
        # them: a look taken while a loaded editor was still busy with them
        # (or with a burst before) was another page's pixels, or the light
        # before the press, and the end left playback on that it read as
        # off. The same look after two answers running: nothing queued
        # behind them changed it.
        look = None
        for _ in range(10):
            if not self.answered(20):
                time.sleep(0.3)  # playback that keeps it busy: the look twice running alone
            seen = self.picture(self.toggle_rect())
            if seen == look:
                break
            look = seen
        return look

    def learn_light(self):
        """The play toggles' look unlit and lit: the four light together
        while playback runs, whatever lit them (a click anywhere, Return on
        one holding the keyboard focus), so the count of presses is no
        measure of playback."""
        self.settle(60)
        self.light_looks[False] = self.toggle_look()
        self.click_control("bone 1123", LIGHT)
        self.light_looks[True] = self.toggle_look()
        self.click_control("bone 1123", LIGHT)
        # A loaded machine may take a few looks to show the toggle unlit again.
        again = [self.toggle_look() for _ in range(1)]
        while again[-1] != self.light_looks[False] and len(again) < 5:
            again.append(self.toggle_look())
        if again[-1] != self.light_looks[False] and len(again) >= 2 and again[-1] == again[-2] \
                and again[-1] != self.light_looks[True]:
            # The first look was taken before the page stood still: the
            # toggle's steady look, unlit, is this one.
            self.light_looks[False] = again[-1]
        if again[-1] != self.light_looks[False] or self.light_looks[True] == self.light_looks[False]:
            raise Setup(f"the bone page's play toggle shows no light of its own (unlit {self.light_looks[False]}, "
                        f"lit {self.light_looks[True]}, then {again})")
        self.tab("editor")
        self.settle(60)

    def playing(self):
        """Playback as the toggles' light shows it (the bone page's animate tab
        shown); None when the toggle looks neither lit nor unlit."""
        look = self.toggle_look()
        return next((lit for lit, seen in self.light_looks.items() if seen == look), None)

    def stop_playback(self):
        """Stops playback that the light shows (the count of presses says
        which toggle state the soak meant)."""
        lit = self.playing()
        if lit:
            self.click_control("bone 1123", LIGHT)
            self.anim_presses += 1
            lit = self.playing()
        return lit

    def a_burst(self):
        lit = ""
        if self.a.burst_anim:
            # Playback plays with that toggle's page shown.
            lit = self.a_anim(self.a.burst_anim, self.playing() is False) + ", "
            time.sleep(self.rng.choice([0.2, 0.5, 1.0]))
        elif self.anim_presses % 2 == 0:
            lit = self.a_anim() + ", "
            time.sleep(self.rng.choice([0.2, 0.5, 1.0]))
        target = self.rng.choice(list(TABS))
        acts = []
        self.editor.send_signal(signal.SIGSTOP)
        try:
            for _ in range(self.rng.randrange(2, 10)):
                fn = self.rng.choice([self.a_click, self.a_page, self.a_point, self.a_key, self.a_wheel])
                acts.append(fn().split(" (")[0])
            self.tab(target)
        finally:
            self.editor.send_signal(signal.SIGCONT)
        c0, t0 = self.cpu(), time.time()
        want, shown = self.tab_looks[target], False
        # Judged by what the editor did: once it says it has handled the
        # burst and drawn it, the tab shows lit or it never will (a loaded
        # machine only makes that answer come later). Only an editor that
        # never comes to rest (playback it cannot keep up with) is given
        # --burst-wait seconds by the clock.
        for _ in range(2):
            if not self.answered(self.a.burst_wait):
                break
            if self.picture(self.tab_rect(target)) == want:
                shown = True
                break
        while not shown and time.time() - t0 < self.a.burst_wait:
            if self.picture(self.tab_rect(target)) == want:
                shown = True
                break
            time.sleep(0.1)
        took, ticks = time.time() - t0, (self.cpu() or 0) - (c0 or 0)
        if not shown:
            self.late_bursts += 1
            self.run(["import", "-window", self.wid,
                      os.path.join(self.a.shots, f"soak-{self.a.seed}-late-{self.late_bursts}.png")])
        verdict = "shown" if shown else "NOT SHOWN"
        return (f"burst: {lit}held for {'; '.join(acts)}; tab {target}: {verdict} after {took:.1f} s, "
                f"{ticks} ticks (its tab at rest: {self.tab_ticks[target]})")

    def actions(self):
        table = [(self.a_click, 28), (self.a_point, 8), (self.a_drag, 16), (self.a_wheel, 8), (self.a_key, 14),
                 (self.a_page, 10), (self.a_load, 4), (self.a_save, 3), (self.a_anim, 6), (self.a_ctrl_click, 3)]
        if self.a.held:
            table.append((self.a_held, self.a.held))
        if self.a.resizes:
            table.append((self.a_resize, self.a.resizes))
        if self.a.storms:
            table.append((self.a_storms, self.a.storms))
        fns, weights = zip(*table)
        return fns, weights

    # [SECTION] The run
    def write_sheet(self):
        """A wavy sheet of 2 n n triangles (sheet.obj): a model whose every
        redraw takes a good while, as a big scan's does."""
        n = self.a.sheet
        with open(os.path.join(self.cwd, "sheet.obj"), "w") as f:
            for j in range(n + 1):
                for i in range(n + 1):
                    x, z = i / n * 2 - 1, j / n * 2 - 1
                    f.write(f"v {x:.4f} {0.1 * math.sin(x * 9) * math.cos(z * 7):.4f} {z:.4f}\n")
            for j in range(n):
                for i in range(n):
                    a = j * (n + 1) + i + 1
                    b, c = a + 1, a + n + 1
                    f.write(f"f {a} {b} {c}\nf {b} {c + 1} {c}\n")

    def load_first(self):
        first = "monu0.vox"
        if self.a.sheet:
            self.write_sheet()
            first = "sheet.obj"
        self.files = sorted(os.listdir(self.cwd), key=lambda n: (n.lower(), n))
        row = self.files.index(first)
        self.tab("load")
        self.settle(60)
        self.click_control("load", 300, 40, FILE_ROW_H * row + 11)
        self.settle(60)
        self.click_control("load", 801)
        self.settle(300)
        log(self.log, f"loaded {first} (row {row} of {self.files})")

    def why(self):
        """The editor's own words on stopping (a check's message, a sanitizer's)."""
        self.out.flush()
        try:
            with open(os.path.join(self.work, "editor.out"), errors="replace") as f:
                lines = [ln.rstrip() for ln in f if "held picture" in ln or "ERROR:" in ln or "runtime error" in ln
                         or "kept selection" in ln or "came before the quit" in ln]
        except OSError:
            return ""
        return (": " + " | ".join(lines[:3])) if lines else ""

    def soak(self):
        fns, weights = self.actions()
        for n in range(self.a.actions):
            fn = self.rng.choices(fns, weights)[0]
            what = fn()
            log(self.log, f"{n} {what}")
            if self.a.burst_every and n % self.a.burst_every == self.a.burst_every - 1:
                log(self.log, f"{n} {self.a_burst()}")
            time.sleep(self.rng.choice([0.0, 0.05, 0.1, 0.3, 0.6]) * self.a.pace)
            if self.editor.poll() is not None:
                log(self.log, f"the editor ended with status {self.editor.returncode}{self.why()}")
                return False
        for n in range(self.a.bursts):
            log(self.log, f"{self.a.actions + n} {self.a_burst()}")
            if self.editor.poll() is not None:
                log(self.log, f"the editor ended with status {self.editor.returncode}")
                return False
        for m in ("ctrl", "alt", "shift", "space"):
            self.xdo("keyup", m)
        presses = self.anim_presses
        lit = self.stop_playback()
        log(self.log, f"{self.a.actions} playback stopped: the toggle "
                      f"{'still lit' if lit else 'unlit' if lit is False else 'neither lit nor unlit'}"
                      f"{', pressed once' if presses != self.anim_presses else ''} "
                      f"(the soak's presses before: {presses})")
        return True

    def judge(self):
        log(self.log, "last action sent")
        t = time.time()
        still = self.settle(self.a.rest)
        log(self.log, f"{'still' if still else 'NOT still'} {time.time() - t:.1f} s after the last action")
        time.sleep(max(0.0, self.a.rest - (time.time() - t)))
        busy, changed, sums = [], 0, []
        for i in range(self.a.samples_count):
            c0, t0 = self.cpu(), time.time()
            time.sleep(self.a.every)
            c1, t1 = self.cpu(), time.time()
            s = self.picture()
            if c0 is None or c1 is None:
                break
            busy.append((c1 - c0) / 100.0 / (t1 - t0))
            if sums and s != sums[-1]:
                changed += 1
            sums.append(s)
            log(self.log, f"sample {i}: {busy[-1]:.2f} of a core, picture {s}")
        self.run(["import", "-window", self.wid, os.path.join(self.a.shots, f"soak-{self.a.seed}-end.png")])
        playing, lights = None, []
        if self.a.gdb:
            out = self.run(["gdb", "-p", str(self.editor.pid), "-batch", *GDB_STATE, "-ex", "thread apply 1 bt 16"],
                           stderr=True)
            log(self.log, "gdb:\n" + out)
            for line in out.splitlines():
                if line.startswith("gAnimRun ") and len(line.split()) == 2:
                    playing = line.split()[1] != "0"
                if line.startswith("toggle ") and " lit " in line:
                    lights.append(line.split(" lit ")[1].split()[0] != "0")
        t = time.time()
        self.editor.send_signal(signal.SIGTERM)
        try:
            status = self.editor.wait(self.a.quit_wait)
        except subprocess.TimeoutExpired:
            status = None
            self.editor.kill()
            self.editor.wait()
        quit_s = time.time() - t
        mean = sum(busy) / len(busy) if busy else 0.0
        at_rest = mean < 0.05 and changed == 0
        # Playback that the play toggles (all lit) ask for is the editor's
        # own; a light that disagrees with playback is a fault either way.
        held = playing is True and all(lights)
        lie = playing is not None and any(lit != playing for lit in lights)
        verdict = "at rest" if at_rest else "playing, its toggles lit" if held else "NOT at rest"
        if lie:
            verdict += f"; toggles lit {lights} while playback is {'on' if playing else 'off'}"
        log(self.log, f"end: {mean:.2f} of a core, picture changed in {changed} of {len(sums) - 1} samples, "
                      f"{verdict}; SIGTERM ended it in {quit_s:.2f} s, status {status}; "
                      f"Anim pressed {self.anim_presses} times")
        if self.late_bursts:
            log(self.log, f"{self.late_bursts} bursts' tabs were not shown once the editor came to rest (or "
                          f"within {self.a.burst_wait} s)")
        return ((at_rest or held) and not lie and status == 0 and quit_s <= self.a.quit_seconds and
                self.late_bursts == 0)

    def cleanup(self):
        for p in (self.editor, self.wm, self.xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()
        if not self.a.keep:
            shutil.rmtree(self.work, ignore_errors=True)
        else:
            log(self.log, f"kept {self.work}")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--editor", required=True)
    ap.add_argument("--rects", required=True, help="qv_control_rects")
    ap.add_argument("--sum", help="qv_window_sum (default: beside qv_control_rects)")
    ap.add_argument("--samples", required=True, help="the samples folder (vox/, obj/, b3d/)")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--actions", type=int, default=400)
    ap.add_argument("--pace", type=float, default=1.0, help="scales the pauses between actions")
    ap.add_argument("--sheet", type=int, default=0,
                    help="load a wavy sheet of 2 N N triangles first instead of monu0.vox")
    ap.add_argument("--wm", default="", help="a window manager to run (openbox)")
    ap.add_argument("--bursts", type=int, default=0, help="playback bursts after the actions")
    ap.add_argument("--burst-wait", type=float, default=30,
                    help="the editor's CPU seconds a burst may take to come to rest (the seconds its tab may "
                         "take to show when it never does)")
    ap.add_argument("--burst-anim", type=int, default=0, choices=[0, *ANIM],
                    help="the play toggle each burst shows (and lights, if playback is off)")
    ap.add_argument("--burst-every", type=int, default=0, help="a playback burst after every K actions as well")
    ap.add_argument("--rest", type=float, default=60, help="seconds without input before judging")
    ap.add_argument("--every", type=float, default=10)
    ap.add_argument("--samples-count", type=int, default=6)
    ap.add_argument("--quit-seconds", type=float, default=10, help="the longest a SIGTERM may take")
    ap.add_argument("--quit-wait", type=float, default=180, help="how long to wait for the exit at all")
    ap.add_argument("--shots", default=".")
    ap.add_argument("--log", default="")
    ap.add_argument("--gdb", action="store_true", help="log gdb's view of the editor before the SIGTERM")
    ap.add_argument("--keep", action="store_true", help="keep the scratch folder (the editor's output)")
    ap.add_argument("--held", type=int, default=0,
                    help="the weight (beside the others' 100) of bursts of input sent to the held editor")
    ap.add_argument("--resizes", type=int, default=0,
                    help="the weight (beside the others' 100) of window resizes with input in them")
    ap.add_argument("--storms", type=int, default=0,
                    help="the weight of visits that make, duplicate, delete and hide storms")
    a = ap.parse_args()
    a.sum = a.sum or os.path.join(os.path.dirname(a.rects), "qv_window_sum")
    for name in ("editor", "rects", "sum", "samples", "shots"):
        setattr(a, name, os.path.abspath(getattr(a, name)))
    s = Soak(a)
    try:
        s.start_display()
        s.write_settings()
        s.copy_samples()
        s.read_tables()
        s.start_editor()
        s.load_first()
        s.learn_light()
        if a.bursts or a.burst_every:
            s.learn_tabs()
        ok = s.soak() and s.judge()
    except Setup as e:
        print(f"soak: {e}", file=sys.stderr)
        return 2
    finally:
        s.cleanup()
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
