#pragma once
// What a game's browser bindings (web/page/*.ts) call on the WebAssembly side,
// shared by every module that runs a game on a page: the exported page's
// player and the editor's play overlay. One page object answers every call
// the game makes to the page; `bindGameControls` gives a bound class the
// calls the page makes to the game.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/json_out.hpp"
#include "web/page/page_game.hpp"
#include "web/page/page_image_store.hpp"
#include "web/page/touch_style.hpp"

namespace marzipod::web {

using emscripten::val;

// Every call into the page goes through the one host object it passed in.
struct ScriptHost : PageHost, SoundOutput, LocalStorageBackend {
    val page;
    explicit ScriptHost(val host) : page(std::move(host)) {}

    double measureText(const std::string& font, const std::string& text) override {
        return page.call<double>("measureText", font, text);
    }
    void warn(const std::string& message) override { page.call<void>("warn", message); }
    void ended() override { page.call<void>("ended"); }
    void frameChanged() override { page.call<void>("frameChanged"); }

    bool startEffect(int handle, const std::string& dataUrl, double level) override {
        return page.call<bool>("startEffect", handle, dataUrl, level);
    }
    void startMusic(const std::string& dataUrl, double level) override {
        page.call<void>("startMusic", dataUrl, level);
    }
    void setLevel(int handle, double level) override { page.call<void>("setLevel", handle, level); }
    void pause(int handle) override { page.call<void>("pause", handle); }
    void suspendMusic(bool paused) override { page.call<void>("suspendMusic", paused); }
    bool musicPaused() const override { return page.call<bool>("musicPaused"); }

    LocalRead get(const std::string& key) override {
        val answer = page.call<val>("storageGet", key);
        if (answer.isUndefined()) return {true, std::nullopt};
        if (answer.isNull()) return {false, std::nullopt};
        return {false, answer.as<std::string>()};
    }
    bool set(const std::string& key, const std::string& text) override {
        return page.call<bool>("storageSet", key, text);
    }
    void remove(const std::string& key) override { page.call<void>("storageRemove", key); }
};

inline val stringArray(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

// The pictures the browser decoded, [{id, width, height, pixels}] with RGBA
// pixels row by row, each copied in one go.
inline void addPictures(PageImageStore& images, const val& pictures) {
    const int count = pictures["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val picture = pictures[i];
        const val data = picture["pixels"];
        RgbaImage pixels{picture["width"].as<int>(), picture["height"].as<int>(),
                         std::vector<std::uint8_t>(data["length"].as<std::size_t>())};
        val(emscripten::typed_memory_view(pixels.pixels.size(), pixels.pixels.data())).call<void>("set", data);
        images.add(picture["id"].as<std::string>(), pixels);
    }
}

// One key code per line. (No string streams: they bring the whole locale
// library into every game page.)
inline std::set<std::string> splitLines(std::string_view text) {
    std::set<std::string> codes;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) codes.emplace(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return codes;
}

// The touch controls the page builds: when they show, the pad's arrows and the buttons.
inline val touchView(const PageGame& game) {
    const TouchPlan& plan = game.touch();
    const Controls& c = game.game().settings.controls;
    const TouchShow show = game.game().settings.touchControls.value_or(TouchControls{}).show;
    val object = val::object();
    object.set("show", std::string(wordOf(show)));
    object.set("pad", std::string(wordOf(plan.pad)));
    val arrows = val::array();
    const std::pair<std::string, std::string> arrowRows[] = {
        {"up", c.up}, {"down", c.down}, {"left", c.left}, {"right", c.right}};
    const std::vector<std::string> offered = padCodes(plan.pad, c);
    for (const auto& [name, code] : arrowRows) {
        if (std::find(offered.begin(), offered.end(), code) == offered.end()) continue;
        val arrow = val::object();
        arrow.set("name", name);
        arrow.set("code", code);
        arrows.call<void>("push", arrow);
    }
    object.set("arrows", arrows);
    val buttons = val::array();
    for (const TouchButton& button : plan.buttons) {
        val item = val::object();
        item.set("code", button.code);
        item.set("label", button.label);
        buttons.call<void>("push", item);
    }
    object.set("buttons", buttons);
    return object;
}

// The game's state as JSON, read-only, for tests and tools that check a
// running page without reading its pixels: tick, level, ended, score, lives,
// scroll and the objects (type, name, x, y, dir, visible).
inline std::string gameReport(const PageGame& game) {
    const Player& player = *game.player;
    const Scene& scene = *player.scene;
    JsonOut out(false);
    out.beginObject();
    out.member("tick", static_cast<double>(scene.tickIndex));
    out.member("level", static_cast<double>(scene.frameIndex));
    out.member("ended", player.ended);
    out.member("score", player.globals.score);
    out.member("lives", player.globals.lives);
    out.member("scrollX", scene.scrollX);
    out.member("scrollY", scene.scrollY);
    out.key("instances");
    out.beginArray();
    for (const auto& inst : scene.instances) {
        out.element();
        out.beginObject();
        out.member("type", inst->typeId);
        out.member("name", inst->type->name);
        out.member("x", inst->x);
        out.member("y", inst->y);
        out.member("dir", inst->dir);
        out.member("visible", inst->visible);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

// The calls of the page's input, touch overlay, sound and canvas replay, on
// a class whose `game()` answers the running game (null while none runs,
// when every call does nothing).
template <typename Binding>
void bindGameControls(const emscripten::class_<Binding>& bound) {
    bound.function("touch", +[](Binding& b) { return b.game() ? touchView(*b.game()) : val::null(); });
    bound.function("padKeys", +[](Binding& b, double dx, double dy, double radius) {
        if (!b.game()) return val::array();
        const PageGame& g = *b.game();
        return stringArray(padKeysAt(g.touch().pad, g.game().settings.controls, dx, dy, radius));
    });
    bound.function("hold", +[](Binding& b, int pointerId, const std::string& codes) {
        if (b.game()) b.game()->input->virtualKeys.hold(pointerId, splitLines(codes));
    });
    bound.function("release", +[](Binding& b, int pointerId) {
        if (b.game()) b.game()->input->virtualKeys.release(pointerId);
    });
    bound.function("releaseAll", +[](Binding& b) {
        if (b.game()) b.game()->input->virtualKeys.clear();
    });
    bound.function("virtualCodes", +[](Binding& b) {
        if (!b.game()) return val::array();
        const std::set<std::string> codes = b.game()->input->virtualKeys.codes();
        return stringArray({codes.begin(), codes.end()});
    });
    bound.function("keyDown", +[](Binding& b, const std::string& code, const std::string& key, bool meta) {
        return b.game() ? b.game()->input->keyDown(code, key, meta) : false;
    });
    bound.function("keyUp", +[](Binding& b, const std::string& code) {
        if (b.game()) b.game()->input->keyUp(code);
    });
    bound.function("blur", +[](Binding& b) {
        if (b.game()) b.game()->input->blur();
    });
    bound.function("pointerAt", +[](Binding& b, double clientX, double clientY, double left, double top,
                                     double displayedWidth, double displayedHeight) {
        if (!b.game()) return;
        const Size size = b.game()->canvas->size();
        b.game()->input->pointerAt(clientX, clientY, left, top, displayedWidth, displayedHeight,
                                   static_cast<double>(size.width), static_cast<double>(size.height));
    });
    bound.function("pointerPress", +[](Binding& b, int button) {
        if (b.game()) b.game()->input->pointerPress(button);
    });
    bound.function("pointerRelease", +[](Binding& b, int button) {
        if (b.game()) b.game()->input->pointerRelease(button);
    });
    bound.function("doubleClick", +[](Binding& b) {
        if (b.game()) b.game()->input->doubleClick();
    });
    bound.function("effectEnded", +[](Binding& b, int handle) {
        if (b.game()) b.game()->audio->effectEnded(handle);
    });
    // The last picture's numbers as a view of the module's memory, replayed
    // at once, before anything else runs in the module.
    bound.function("commands", +[](Binding& b) {
        static const std::vector<double> none;
        const std::vector<double>& numbers = b.game() ? b.game()->canvas->numbers : none;
        return val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
    });
    bound.function("strings", +[](Binding& b) {
        return b.game() ? stringArray(b.game()->canvas->strings) : val::array();
    });
    bound.function("tickCount", +[](Binding& b) {
        return b.game() ? static_cast<double>(b.game()->player->scene->tickIndex) : 0.0;
    });
    bound.function("report", +[](Binding& b) { return b.game() ? gameReport(*b.game()) : std::string("null"); });
}

}  // namespace marzipod::web
