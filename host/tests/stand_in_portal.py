#!/usr/bin/env python3
"""A stand-in for the desktop's settings portal on the window tests' own
session bus: it answers org.freedesktop.portal.Settings for one setting,
org.freedesktop.appearance color-scheme, starting at the value given on the
command line. Each line on its standard input is a new value, announced with
SettingChanged as a desktop does. It says "ready" once it owns its name, and
ends when its input ends."""
import sys

import gi

gi.require_version('Gio', '2.0')
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = '''
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll"><arg type="as" direction="in"/><arg type="a{sa{sv}}" direction="out"/></method>
    <method name="Read"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <method name="ReadOne"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
    <signal name="SettingChanged"><arg type="s"/><arg type="s"/><arg type="v"/></signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>'''
NAMESPACE, KEY = 'org.freedesktop.appearance', 'color-scheme'
PATH = '/org/freedesktop/portal/desktop'

scheme = int(sys.argv[1]) if len(sys.argv) > 1 else 0
loop = GLib.MainLoop()
connection = None


def call(_connection, _sender, _path, _interface, method, parameters, invocation):
    if method == 'ReadAll':
        invocation.return_value(GLib.Variant('(a{sa{sv}})', ({NAMESPACE: {KEY: GLib.Variant('u', scheme)}},)))
        return
    space, key = parameters.unpack()
    if (space, key) != (NAMESPACE, KEY):
        invocation.return_dbus_error('org.freedesktop.portal.Error.NotFound', 'Requested setting not found')
    elif method == 'Read':  # the old form wraps the value in a second variant
        invocation.return_value(GLib.Variant('(v)', (GLib.Variant('v', GLib.Variant('u', scheme)),)))
    else:
        invocation.return_value(GLib.Variant('(v)', (GLib.Variant('u', scheme),)))


def get_property(*_):
    return GLib.Variant('u', 2)


def acquired(bus, _name):
    print('ready', flush=True)


def bus_ready(bus, _name):
    global connection
    connection = bus
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
    bus.register_object(PATH, info, call, get_property, None)


def line_read(stream, result):
    global scheme
    line, _length = stream.read_line_finish_utf8(result)
    if line is None:
        loop.quit()
        return
    scheme = int(line.strip())
    connection.emit_signal(None, PATH, 'org.freedesktop.portal.Settings', 'SettingChanged',
                           GLib.Variant('(ssv)', (NAMESPACE, KEY, GLib.Variant('u', scheme))))
    connection.flush_sync(None)
    print('changed', flush=True)
    stream.read_line_async(GLib.PRIORITY_DEFAULT, None, line_read)


Gio.bus_own_name(Gio.BusType.SESSION, 'org.freedesktop.portal.Desktop', Gio.BusNameOwnerFlags.NONE,
                 bus_ready, acquired, lambda *_: loop.quit())
standard_input = Gio.DataInputStream.new(Gio.UnixInputStream.new(0, False))
standard_input.read_line_async(GLib.PRIORITY_DEFAULT, None, line_read)
loop.run()
