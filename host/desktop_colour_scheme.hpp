#pragma once
// Light or dark as the desktop prefers it. Current desktops keep the choice in
// the settings portal (org.freedesktop.appearance color-scheme: 0 no
// preference, 1 dark, 2 light); GTK 3 does not read it, so the program reads
// it at start, follows its changes, and passes it on to GTK's own dark
// setting, which WebKit turns into the page's prefers-color-scheme. Without a
// portal, or with no preference, GTK's setting stays as it was.

#include <gtk/gtk.h>

#include <optional>

namespace marzipod::host {

// The portal's value as the program takes it: dark, light, or no preference.
std::optional<bool> darkFromColourScheme(guint32 colourScheme);

// Whether GTK's settings ask for a dark look (its dark setting, or a theme
// named as a dark one).
bool gtkPrefersDark();

// Starts reading and following the portal's preference for the program's
// lifetime; each change lands in GTK's settings.
void followDesktopColourScheme();

}  // namespace marzipod::host
