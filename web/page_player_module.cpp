// The game page's player: a game running on a web page, driven by the page's
// script (web/page/*.ts), which binds the browser (canvas, events, audio
// elements, local storage) and calls in here for every decision. No C++
// exception reaches the caller: a game that cannot be read is answered by
// `error()`.

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "events/catalogue/catalogue.hpp"
#include "model/game_file.hpp"
#include "model/json_out.hpp"
#include "web/page/key_names.hpp"
#include "web/page/page_game.hpp"
#include "web/page/page_image_store.hpp"
#include "web/page/page_texts.hpp"

namespace marzipod::web {

namespace {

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

val stringArray(const std::vector<std::string>& texts) {
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

val buttonObject(const CornerButton& button) {
    val object = val::object();
    object.set("label", button.label);
    object.set("symbol", button.symbol);
    return object;
}

// One key code per line. (No string streams: they bring the whole locale
// library into every game page.)
std::set<std::string> splitLines(std::string_view text) {
    std::set<std::string> codes;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        if (end > 0) codes.emplace(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return codes;
}

class PagePlayer {
public:
    // `gameBytes`: the game file's text in UTF-8 (a Uint8Array: copied in one
    // go, where a string would be converted character by character).
    // `pictures`: the pictures the browser decoded, [{id, width, height, pixels}]
    // with RGBA pixels, row by row.
    PagePlayer(val gameBytes, val host, val pictures) {
        try {
            auto script = std::make_shared<ScriptHost>(std::move(host));
            std::string gameText(gameBytes["length"].as<std::size_t>(), '\0');
            val(emscripten::typed_memory_view(gameText.size(), gameText.data())).call<void>("set", gameBytes);
            Project game = readGame(gameText);
            auto images = std::make_shared<PageImageStore>(game);
            const int count = pictures["length"].as<int>();
            for (int i = 0; i < count; ++i) {
                const val picture = pictures[i];
                const val data = picture["pixels"];
                RgbaImage pixels{picture["width"].as<int>(), picture["height"].as<int>(),
                                 std::vector<std::uint8_t>(data["length"].as<std::size_t>())};
                val(emscripten::typed_memory_view(pixels.pixels.size(), pixels.pixels.data())).call<void>("set", data);
                images->add(picture["id"].as<std::string>(), pixels);
            }
            PageServices services{script, script, script, [] { return emscripten_get_now(); }, std::nullopt,
                                  builtinEventSystem(), std::move(images)};
            game_ = std::make_unique<PageGame>(std::move(game), std::move(services));
        } catch (const std::exception& problem) {
            error_ = problem.what();
        }
    }

    std::string error() const { return error_; }

    // Sizes and texts
    int width() const { return static_cast<int>(game_->canvas->size().width); }
    int height() const { return static_cast<int>(game_->canvas->size().height); }
    double fit(double windowWidth, double windowHeight) const {
        return fitScale(windowWidth, windowHeight, width(), height());
    }
    val startScreen() const {
        val lines = val::array();
        for (const StartLine& line : startScreenLines(game_->game)) {
            val item = val::object();
            item.set("text", line.text);
            item.set("style", line.style);
            lines.call<void>("push", item);
        }
        val screen = val::object();
        screen.set("style", std::string(startBoxStyle));
        screen.set("lines", lines);
        return screen;
    }
    val texts() const {
        val object = val::object();
        object.set("loading", std::string(loadingText));
        object.set("end", std::string(endText));
        object.set("fullScreen", buttonObject(fullScreenButton()));
        object.set("touchCss", std::string(touchStyleSheet));
        return object;
    }
    val soundButtonFor(bool muted) const { return buttonObject(soundButton(muted)); }

    // Touch controls
    val touch() const {
        const TouchPlan& plan = game_->touch;
        const Controls& c = game_->game.settings.controls;
        const TouchShow show = game_->game.settings.touchControls.value_or(TouchControls{}).show;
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
    val padKeys(double dx, double dy, double radius) const {
        return stringArray(padKeysAt(game_->touch.pad, game_->game.settings.controls, dx, dy, radius));
    }
    void hold(int pointerId, const std::string& codes) { game_->input->virtualKeys.hold(pointerId, splitLines(codes)); }
    void release(int pointerId) { game_->input->virtualKeys.release(pointerId); }
    void releaseAll() { game_->input->virtualKeys.clear(); }
    val virtualCodes() const {
        const std::set<std::string> codes = game_->input->virtualKeys.codes();
        return stringArray({codes.begin(), codes.end()});
    }

    // Keyboard and pointer
    bool keyDown(const std::string& code, const std::string& key, bool meta) {
        return game_->input->keyDown(code, key, meta);
    }
    void keyUp(const std::string& code) { game_->input->keyUp(code); }
    void blur() { game_->input->blur(); }
    void pointerAt(double clientX, double clientY, double left, double top, double displayedWidth,
                   double displayedHeight) {
        game_->input->pointerAt(clientX, clientY, left, top, displayedWidth, displayedHeight, width(), height());
    }
    void pointerPress(int button) { game_->input->pointerPress(button); }
    void pointerRelease(int button) { game_->input->pointerRelease(button); }
    void doubleClick() { game_->input->doubleClick(); }

    // Sound
    void setMuted(bool muted) { game_->audio->setMuted(muted); }
    bool muted() const { return game_->audio->isMuted(); }
    void effectEnded(int handle) { game_->audio->effectEnded(handle); }

    // Running and drawing
    void play() { guard([&] { game_->play(); }); }
    bool refresh(double timestamp) {
        bool again = false;
        guard([&] { again = game_->refresh(timestamp); });
        return again;
    }
    void drawOnce() { guard([&] { game_->drawOnce(); }); }
    bool ended() const { return game_->ended; }
    bool started() const { return game_->started; }
    val commands() const {
        const auto& numbers = game_->canvas->numbers;
        return val(emscripten::typed_memory_view(numbers.size(), numbers.data()));
    }
    val strings() const { return stringArray(game_->canvas->strings); }
    double tickCount() const { return static_cast<double>(game_->player->scene->tickIndex); }
    int objectCount() const { return static_cast<int>(game_->player->scene->instances.size()); }
    // The game's state as JSON, read-only, for tests and tools that check a
    // running page without reading its pixels.
    std::string report() const {
        const Player& player = *game_->player;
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

private:
    // A fault inside a tick is reported like an event error and the game goes on.
    template <typename Step>
    void guard(Step step) {
        try {
            step();
        } catch (const std::exception& problem) {
            game_->host->warn(std::string(warningPrefix) + problem.what());
        }
    }

    std::unique_ptr<PageGame> game_;
    std::string error_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_page_player) {
    emscripten::class_<PagePlayer>("PagePlayer")
        .constructor<val, val, val>()
        .function("error", &PagePlayer::error)
        .function("width", &PagePlayer::width)
        .function("height", &PagePlayer::height)
        .function("fit", &PagePlayer::fit)
        .function("startScreen", &PagePlayer::startScreen)
        .function("texts", &PagePlayer::texts)
        .function("soundButton", &PagePlayer::soundButtonFor)
        .function("touch", &PagePlayer::touch)
        .function("padKeys", &PagePlayer::padKeys)
        .function("hold", &PagePlayer::hold)
        .function("release", &PagePlayer::release)
        .function("releaseAll", &PagePlayer::releaseAll)
        .function("virtualCodes", &PagePlayer::virtualCodes)
        .function("keyDown", &PagePlayer::keyDown)
        .function("keyUp", &PagePlayer::keyUp)
        .function("blur", &PagePlayer::blur)
        .function("pointerAt", &PagePlayer::pointerAt)
        .function("pointerPress", &PagePlayer::pointerPress)
        .function("pointerRelease", &PagePlayer::pointerRelease)
        .function("doubleClick", &PagePlayer::doubleClick)
        .function("setMuted", &PagePlayer::setMuted)
        .function("muted", &PagePlayer::muted)
        .function("effectEnded", &PagePlayer::effectEnded)
        .function("play", &PagePlayer::play)
        .function("refresh", &PagePlayer::refresh)
        .function("drawOnce", &PagePlayer::drawOnce)
        .function("ended", &PagePlayer::ended)
        .function("started", &PagePlayer::started)
        .function("commands", &PagePlayer::commands)
        .function("strings", &PagePlayer::strings)
        .function("tickCount", &PagePlayer::tickCount)
        .function("objectCount", &PagePlayer::objectCount)
        .function("report", &PagePlayer::report);
}

}  // namespace marzipod::web
