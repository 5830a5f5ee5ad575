"""What the whole-application checks share: starting Tessaro's windows inside a desktop-session
and finding them in the accessibility tree (AT-SPI), the way a screen reader sees them."""
import os
import re
import subprocess
import time

import pyatspi
from gi.repository import Atspi

# The roles a user acts on; each needs a name a screen reader can speak.
INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "password text", "entry", "slider", "spin button", "list", "list box", "table", "tree",
    "tree table", "menu item", "check menu item", "radio menu item", "page tab", "dial", "link",
}
# Controls that take a value from the user; a meter is a Value that is none of these.
INPUTS = {"slider", "spin button", "scroll bar", "dial"}


def make_fixture(path, seconds=6.0, rate=44100):
    """A stereo tone, loud enough for peaks and meters."""
    subprocess.run(["sox", "-n", "-r", str(rate), "-c", "2", "-b", "16", path,
                    "synth", str(seconds), "sine", "440", "vol", "0.5"], check=True)
    return path


def qt_env():
    env = dict(os.environ)
    # Settings and the workspace stay in the session's scratch folder (desktop-session).
    env.setdefault("LANG", "C.UTF-8")
    env["LANGUAGE"] = "C"
    env["LC_ALL"] = "C.UTF-8"
    return env


class App:
    """One started process and its accessible application."""

    def __init__(self, argv, log_path):
        # The accessibility bus and its registry start on the first ask; an application that
        # comes up before them may never join.
        pyatspi.Registry.getDesktop(0).childCount
        self.log = open(log_path, "w")
        self.log_path = log_path
        self.process = subprocess.Popen(argv, stdout=self.log, stderr=subprocess.STDOUT,
                                        env=qt_env())
        self.accessible = None

    def find(self, timeout=15.0):
        """Waits until the process shows up on the accessibility bus."""
        desktop = pyatspi.Registry.getDesktop(0)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return None
            for app in desktop:
                try:
                    if app is not None and app.get_process_id() == self.process.pid:
                        self.accessible = app
                        return app
                except Exception:  # an application going away while listed
                    continue
            time.sleep(0.1)
        return None

    def windows(self):
        return [w for w in self.accessible if w is not None] if self.accessible else []

    def wait_for_window(self, pattern, timeout=15.0):
        """The first top-level window whose title matches; None after timeout."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return None
            for w in self.windows():
                if re.search(pattern, w.name or ""):
                    return w
            time.sleep(0.1)
        return None

    def output(self):
        self.log.flush()
        with open(self.log_path) as f:
            return f.read()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


def label(obj):
    name = (obj.name or "").strip()
    role = obj.getRoleName()
    return f"{role} '{name}'" if name else role


def walk(obj, path=(), index=None):
    """(object, path) for every object under obj; the path names each step from the window,
    an unnamed one by its role and place among its siblings."""
    step = label(obj) if (obj.name or "").strip() or index is None else f"{label(obj)}[{index}]"
    here = path + (step,)
    yield obj, here
    for i in range(obj.childCount):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child, here, i)


def states(obj):
    s = obj.getState()
    return {st for st in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_VISIBLE, pyatspi.STATE_SHOWING)
            if s.contains(st)}


def is_qt_inner_part(obj):
    """The popup list of a combo box and the line edit inside a spin or combo box: Qt makes them,
    and a screen reader speaks the outer control's name for them."""
    parent = obj.parent
    if parent is None:
        return False
    outer = parent.getRoleName()
    role = obj.getRoleName()
    return (outer == "combo box" and role in ("list", "text", "menu")) or (
        outer == "spin button" and role == "text")


def nameless(window):
    """'role at path' for each visible control in window that a screen reader cannot name."""
    found = []
    for obj, path in walk(window):
        role = obj.getRoleName()
        st = states(obj)
        if pyatspi.STATE_VISIBLE not in st and not role.endswith("menu item"):
            continue
        if role not in INTERACTIVE and pyatspi.STATE_FOCUSABLE not in st:
            continue
        if (obj.name or "").strip() or is_qt_inner_part(obj):
            continue
        found.append(f"{role}{hint(obj)}: {' > '.join(path)}")
    return found


def hint(obj):
    """What helps to find a nameless control in the code: its tool tip (Qt's description) and
    where it is on the screen."""
    parts = []
    if (obj.description or "").strip():
        parts.append(f"description {obj.description.strip()!r}")
    try:
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        parts.append(f"{box.width}x{box.height} at {box.x},{box.y}")
    except Exception:
        pass
    return f" ({'; '.join(parts)})" if parts else ""


def find(app, role, pattern):
    """The first object in app's windows with that role (or a role ending so: "menu item" also
    finds check menu items) whose name matches pattern; None."""
    for w in app.windows():
        for o, _ in walk(w):
            if o.getRoleName().endswith(role) and re.search(pattern, o.name or ""):
                return o
    return None


def press_found(app, role, pattern):
    found = find(app, role, pattern)
    if found is not None:
        press(found)
    return found is not None


def find_all(window, predicate):
    return [obj for obj, _ in walk(window) if predicate(obj)]


def interfaces(obj):
    try:
        return set(obj.get_interfaces())
    except Exception:
        return set()


def press(obj):
    """Presses a button or menu item. A modal dialog's own event loop holds the answer back
    until the dialog closes, so the call is given up after a moment; the press has happened."""
    Atspi.set_timeout(500, 500)
    try:
        obj.queryAction().doAction(0)
    except Exception:
        pass
    finally:
        Atspi.set_timeout(800, 15000)  # libatspi's defaults
