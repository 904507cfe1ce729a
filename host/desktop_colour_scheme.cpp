#include "host/desktop_colour_scheme.hpp"

#include <cstring>

namespace marzipod::host {

namespace {

constexpr const char* portalName = "org.freedesktop.portal.Desktop";
constexpr const char* portalPath = "/org/freedesktop/portal/desktop";
constexpr const char* settingsInterface = "org.freedesktop.portal.Settings";
constexpr const char* appearance = "org.freedesktop.appearance";
constexpr const char* colourSchemeKey = "color-scheme";

// GTK's own choice before the portal had its say, to go back to when the
// desktop stops preferring either.
struct GtkChoice {
    bool preferDark = false;
    bool read = false;
};
GtkChoice gtkOwn;

void apply(std::optional<bool> dark) {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return;
    if (!gtkOwn.read) {
        gboolean preferDark = FALSE;
        g_object_get(settings, "gtk-application-prefer-dark-theme", &preferDark, nullptr);
        gtkOwn = {preferDark == TRUE, true};
    }
    const gboolean wanted = dark.value_or(gtkOwn.preferDark) ? TRUE : FALSE;
    gboolean now = FALSE;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &now, nullptr);
    if (now != wanted) g_object_set(settings, "gtk-application-prefer-dark-theme", wanted, nullptr);
}

// The value as the portal sends it: a uint32, inside as many variants as the
// method wraps it in (Read wraps it twice, ReadOne and the signal once).
std::optional<guint32> colourSchemeIn(GVariant* value) {
    GVariant* inner = g_variant_ref(value);
    while (g_variant_is_of_type(inner, G_VARIANT_TYPE_VARIANT)) {
        GVariant* next = g_variant_get_variant(inner);
        g_variant_unref(inner);
        inner = next;
    }
    std::optional<guint32> scheme;
    if (g_variant_is_of_type(inner, G_VARIANT_TYPE_UINT32)) scheme = g_variant_get_uint32(inner);
    g_variant_unref(inner);
    return scheme;
}

void settingChanged(GDBusProxy*, const char*, const char* signal, GVariant* parameters, gpointer) {
    if (std::strcmp(signal, "SettingChanged") != 0 || !g_variant_is_of_type(parameters, G_VARIANT_TYPE("(ssv)"))) return;
    const char* space = nullptr;
    const char* key = nullptr;
    GVariant* value = nullptr;
    g_variant_get(parameters, "(&s&sv)", &space, &key, &value);
    if (std::strcmp(space, appearance) == 0 && std::strcmp(key, colourSchemeKey) == 0) {
        if (auto scheme = colourSchemeIn(value)) apply(darkFromColourScheme(*scheme));
    }
    g_variant_unref(value);
}

void readAnswered(GObject* source, GAsyncResult* result, gpointer) {
    GVariant* answer = g_dbus_proxy_call_finish(G_DBUS_PROXY(source), result, nullptr);
    if (!answer) return;  // no portal, or no such setting: GTK's own choice stands
    GVariant* value = g_variant_get_child_value(answer, 0);
    if (auto scheme = colourSchemeIn(value)) apply(darkFromColourScheme(*scheme));
    g_variant_unref(value);
    g_variant_unref(answer);
}

void portalReady(GObject*, GAsyncResult* result, gpointer) {
    GDBusProxy* proxy = g_dbus_proxy_new_for_bus_finish(result, nullptr);
    if (!proxy) return;
    // Kept for the program's lifetime, so that its signal keeps arriving.
    g_signal_connect(proxy, "g-signal", G_CALLBACK(settingChanged), nullptr);
    // Read is in every version of the portal; ReadOne only in later ones.
    g_dbus_proxy_call(proxy, "Read", g_variant_new("(ss)", appearance, colourSchemeKey), G_DBUS_CALL_FLAGS_NONE, 2000,
                      nullptr, readAnswered, nullptr);
}

}  // namespace

std::optional<bool> darkFromColourScheme(guint32 colourScheme) {
    switch (colourScheme) {
        case 1: return true;
        case 2: return false;
        default: return std::nullopt;
    }
}

bool gtkPrefersDark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (!settings) return false;
    gboolean dark = FALSE;
    char* theme = nullptr;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, "gtk-theme-name", &theme, nullptr);
    const bool darkTheme = theme && (g_str_has_suffix(theme, "-dark") || g_str_has_suffix(theme, ":dark"));
    g_free(theme);
    return dark || darkTheme;
}

void followDesktopColourScheme() {
    apply(std::nullopt);  // remembers GTK's own choice first
    g_dbus_proxy_new_for_bus(G_BUS_TYPE_SESSION,
                             G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES,
                             nullptr, portalName, portalPath, settingsInterface, nullptr, portalReady, nullptr);
}

}  // namespace marzipod::host
