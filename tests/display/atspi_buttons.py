#!/usr/bin/python3
"""Lists the buttons of the running Kestrelix window as a screen reader sees them over AT-SPI.

One line a button, in the order of the accessibility tree: NAME|DESCRIPTION|enabled or disabled.
Waits up to 10 s for the program to appear on the accessibility bus.
"""
import sys
import time

import pyatspi


def find_application(name):
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"atspi_buttons: no application named {name!r} on the accessibility bus")


def buttons(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            yield child
        yield from buttons(child)


def main():
    app = find_application(sys.argv[1] if len(sys.argv) > 1 else "kestrelix")
    for button in buttons(app):
        enabled = button.getState().contains(pyatspi.STATE_ENABLED)
        print(f"{button.name}|{button.description}|{'enabled' if enabled else 'disabled'}")


if __name__ == "__main__":
    main()
