#include "host/page_events.hpp"

#include <memory>

namespace marzipod::host {

namespace {

// Runs as the body of an async function whose arguments are `name` and,
// when the event has one, `payload`; gives what the page's function gives,
// or null without one.
constexpr const char* deliver =
    "const deliver = window.__marzipodHostEvent;"
    "if (typeof deliver !== 'function') return null;"
    "return await deliver(name, typeof payload === 'undefined' ? undefined : payload);";

GVariant* eventArguments(const char* name, const std::optional<std::string>& payload) {
    GVariantDict arguments;
    g_variant_dict_init(&arguments, nullptr);
    g_variant_dict_insert(&arguments, "name", "s", name);
    if (payload) g_variant_dict_insert(&arguments, "payload", "s", payload->c_str());
    return g_variant_dict_end(&arguments);
}

void closeAnswered(GObject* view, GAsyncResult* result, gpointer data) {
    std::unique_ptr<std::function<void(bool)>> answer(static_cast<std::function<void(bool)>*>(data));
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    bool agreed = true;
    if (value) {
        // Only a plain false keeps the window; anything else is no guard.
        agreed = !(jsc_value_is_boolean(value) && !jsc_value_to_boolean(value));
        g_object_unref(value);
    } else {
        g_error_free(error);
    }
    (*answer)(agreed);
}

void delivered(GObject* view, GAsyncResult* result, gpointer) {
    GError* error = nullptr;
    JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
    if (value) g_object_unref(value);
    if (error) g_error_free(error);
}

}  // namespace

void sendPageEvent(WebKitWebView* view, const char* name, std::optional<std::string> payload) {
    webkit_web_view_call_async_javascript_function(view, deliver, -1, eventArguments(name, payload), nullptr, nullptr,
                                                   nullptr, delivered, nullptr);
}

void askPageToClose(WebKitWebView* view, std::function<void(bool)> answer) {
    webkit_web_view_call_async_javascript_function(view, deliver, -1, eventArguments("close", std::nullopt), nullptr,
                                                   nullptr, nullptr, closeAnswered,
                                                   new std::function<void(bool)>(std::move(answer)));
}

}  // namespace marzipod::host
