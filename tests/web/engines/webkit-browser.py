#!/usr/bin/python3
"""A small WebKitGTK browser for the web tests, started by WebKitWebDriver: automation
allowed, one window per page, and its website data (IndexedDB, service workers, caches) kept
in a profile folder, so that a save outlives a restart or a killed browser. Sound, as on a
phone, starts only after a user gesture; console lines go to standard output.

    webkit-browser.py --profile=DIR [--automation]
"""
import signal
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

# A phone's viewport in CSS pixels.
WINDOW_SIZE = (412, 915)


def profile_folder():
    for arg in sys.argv[1:]:
        if arg.startswith("--profile="):
            return arg.split("=", 1)[1]
    sys.exit("webkit-browser.py: --profile=DIR is needed")


class Browser:
    def __init__(self, profile):
        data = WebKit2.WebsiteDataManager(
            base_data_directory=profile + "/data", base_cache_directory=profile + "/cache"
        )
        self.context = WebKit2.WebContext.new_with_website_data_manager(data)
        self.context.set_automation_allowed(True)
        self.context.connect("automation-started", self.automation_started)
        self.settings = WebKit2.Settings(
            enable_write_console_messages_to_stdout=True,
            media_playback_requires_user_gesture=True,
            hardware_acceleration_policy=WebKit2.HardwareAccelerationPolicy.NEVER,
        )
        self.windows = 0

    def automation_started(self, _context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name("nekoniwa-webkit")
        info.set_version(1, 0, 0)
        session.set_application_info(info)
        session.connect("create-web-view", lambda _session: self.show(self.new_view()))

    def new_view(self, related=None):
        # A page's window.open(): the new view takes the opener's context and automation.
        if related is not None:
            view = WebKit2.WebView(related_view=related)
            view.connect("ready-to-show", lambda v: self.show(v))
        else:
            view = WebKit2.WebView(
                web_context=self.context, settings=self.settings, is_controlled_by_automation=True
            )
        view.connect("create", lambda v, _action: self.new_view(v))
        return view

    def show(self, view):
        window = Gtk.Window()
        window.set_default_size(*WINDOW_SIZE)
        window.add(view)
        view.connect("close", lambda _view: window.destroy())
        window.connect("destroy", self.window_closed)
        self.windows += 1
        window.show_all()
        return view

    def window_closed(self, _window):
        self.windows -= 1
        if self.windows == 0:
            Gtk.main_quit()


def main():
    browser = Browser(profile_folder())
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, Gtk.main_quit)
    Gtk.main()


if __name__ == "__main__":
    main()
