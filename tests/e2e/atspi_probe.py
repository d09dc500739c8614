"""Prints, as JSON, the controls (texts, buttons, labels, check boxes, lists, panels, menu bars, menus and
their entries) of one application as seen on the accessibility bus: role, name, states, text, a list's items
and selected rows, extents relative to the top-level window and that window's name; with --windows, its
top-level windows instead: name and extents (position and size of the client area)."""

import json
import sys

import pyatspi

TEXT_LIMIT = 4096
LISTS = (pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX)
# A menu bar holds its menus' entries, and an entry with a menu holds that menu.
MENUS = (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU, pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU_ITEM)
CONTAINERS = (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING) + MENUS
CONTROLS = (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LABEL,
            pyatspi.ROLE_CHECK_BOX) + LISTS + CONTAINERS
# A panel's children are controls too, and a menu's entries; the walk goes that deep.
DEPTH = 6


def describe(accessible):
    states = accessible.getState()
    entry = {
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "focused": states.contains(pyatspi.STATE_FOCUSED),
        "multi_line": states.contains(pyatspi.STATE_MULTI_LINE),
        "checked": states.contains(pyatspi.STATE_CHECKED),
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "extents": None,
        "text": None,
        "characters": None,
    }
    try:
        box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        entry["extents"] = [box.x, box.y, box.width, box.height]
    except NotImplementedError:
        pass
    try:
        text = accessible.queryText()
        entry["characters"] = text.characterCount
        entry["text"] = text.getText(0, min(text.characterCount, TEXT_LIMIT))
    except NotImplementedError:
        pass
    if accessible.getRole() in LISTS:
        items = [item for item in accessible if item is not None]
        entry["items"] = [item.name for item in items]
        entry["selected"] = [row for row, item in enumerate(items) if item.getState().contains(pyatspi.STATE_SELECTED)]
    return entry


def controls_of(application):
    found = []

    def walk(node, depth, window):
        for child in node:
            if child is None:
                continue
            role = child.getRole()
            if role in CONTROLS:
                found.append(dict(describe(child), window=window))
            if role not in CONTROLS or role in CONTAINERS:
                if depth < DEPTH:
                    walk(child, depth + 1, child.name if depth == 0 else window)
    walk(application, 0, None)
    return found


def windows_of(application):
    found = []
    for window in application:
        if window is not None:
            box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append({"name": window.name, "extents": [box.x, box.y, box.width, box.height]})
    return found


def main():
    wanted = sys.argv[1]
    describe_all = windows_of if sys.argv[2:] == ["--windows"] else controls_of
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.name == wanted:
            print(json.dumps(describe_all(application), ensure_ascii=False))
            return 0
    print("[]")
    return 1


if __name__ == "__main__":
    sys.exit(main())
