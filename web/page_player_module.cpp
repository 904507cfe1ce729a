// The game page's player: a game running on a web page, driven by the page's
// script (web/page/*.ts), which binds the browser (canvas, events, audio
// elements, local storage) and calls in here for every decision. No C++
// exception reaches the caller: a game that cannot be read is answered by
// `error()`.

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "events/catalogue/catalogue.hpp"
#include "model/game_file.hpp"
#include "engine/key_names.hpp"
#include "engine/work_limits.hpp"
#include "web/page/layer_composer.hpp"
#include "web/page/page_game.hpp"
#include "web/page/page_image_store.hpp"
#include "web/page/page_texts.hpp"
#include "page_bindings.hpp"

namespace marzipod::web {

namespace {

val buttonObject(const CornerButton& button) {
    val object = val::object();
    object.set("label", button.label);
    object.set("icon", button.icon);
    return object;
}

class PagePlayer {
public:
    // `gameBytes`: the game file's text in UTF-8 (a Uint8Array: copied in one
    // go, where a string would be converted character by character).
    // `pictures`: the pictures the browser decoded, [{id, width, height, pixels}]
    // with RGBA pixels, row by row; or none, and `addPictures` before `play`.
    PagePlayer(val gameBytes, val host, val pictures) {
        try {
            auto script = std::make_shared<ScriptHost>(std::move(host));
            std::string gameText(gameBytes["length"].as<std::size_t>(), '\0');
            val(emscripten::typed_memory_view(gameText.size(), gameText.data())).call<void>("set", gameBytes);
            // The browser hands over the pixels; repeated ids are mended as for any game played.
            Project game = readGameForUse(gameText, PictureData::Skip).project;
            pictures_ = std::make_shared<PageImageStore>(game);
            pictures_->noteMissing = true;
            addPictures(*pictures_, pictures);
            // The events are made after the first picture (prepareEvents), or by play at the latest.
            PageServices services{script, script, script, [] { return emscripten_get_now(); }, std::nullopt,
                                  nullptr, pictures_, 0, builtinEventSystem};
            game_ = std::make_unique<PageGame>(std::move(game), std::move(services));
        } catch (const std::bad_alloc&) {
            error_ = outOfMemoryMessage;
        } catch (const std::exception& problem) {
            error_ = problem.what();
        }
    }

    std::string error() const { return error_; }
    PageGame* game() { return game_.get(); }

    // Sizes and texts
    int width() const { return static_cast<int>(game_->canvas->size().width); }
    int height() const { return static_cast<int>(game_->canvas->size().height); }
    val fits() const {
        val sizes = val::array();
        for (const CanvasFit& fit : canvasFits(width(), height())) {
            val size = val::object();
            size.set("width", fit.width);
            size.set("height", fit.height);
            sizes.call<void>("push", size);
        }
        return sizes;
    }
    val startScreen() const {
        val lines = val::array();
        for (const StartLine& line : startScreenLines(game_->game())) {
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

    // Sound
    void setMuted(bool muted) { game_->audio->setMuted(muted); }
    bool muted() const { return game_->audio->isMuted(); }

    // Pictures
    // The pictures the browser has decoded so far, by id: drawn from now on.
    void picturesDecoded(val ids) {
        const int count = ids["length"].as<int>();
        for (int i = 0; i < count; ++i) pictures_->decoded(ids[i].as<std::string>());
    }
    // The pixels of every picture the browser decoded, as in the constructor.
    // Collision masks are looked up as the game runs, so pictures handed over
    // before `play` count from its first tick.
    void addAllPictures(val pictures) {
        addPictures(*pictures_, pictures);
        pictures_->complete();
    }
    // The pictures a draw asked for that the browser had not decoded yet.
    val missingPictures() const { return stringArray({pictures_->missing.begin(), pictures_->missing.end()}); }

    // Running and drawing
    void prepareEvents() { guard([&] { game_->prepareEvents(); }); }
    void play() { guard([&] { game_->play(); }); }
    bool refresh(double timestamp) {
        bool again = false;
        guard([&] { again = game_->refresh(timestamp); });
        return again;
    }
    void drawOnce() { guard([&] { game_->drawOnce(); }); }
    bool ended() const { return game_->ended; }
    bool started() const { return game_->started; }
    int objectCount() const { return static_cast<int>(game_->player->scene->instances.size()); }

private:
    // A fault inside a tick is reported like an event error, once, and the
    // game goes on. Running out of memory is said in words, not by its
    // exception's name.
    template <typename Step>
    void guard(Step step) {
        std::string problemText;
        try {
            step();
            return;
        } catch (const std::bad_alloc&) {
            problemText = outOfMemoryMessage;
        } catch (const std::exception& problem) {
            problemText = problem.what();
        }
        if (warned_.insert(problemText).second) game_->host->warn(std::string(warningPrefix) + problemText);
    }

    std::set<std::string> warned_;
    std::shared_ptr<PageImageStore> pictures_;
    std::unique_ptr<PageGame> game_;
    std::string error_;
};

// The sprite layer's pixels for the page's replay (web/page/sprite_layer.ts):
// pictures and placements are copied in, the layer is read where it lies.
class SpriteComposer {
public:
    // `pixels`: a Uint32Array of width x height RGBA words.
    int addPicture(int width, int height, val pixels) {
        LayerPicture picture{width, height, std::vector<std::uint32_t>(pixels["length"].as<std::size_t>()), {}, {}};
        if (width <= 0 || height <= 0 || picture.pixels.size() != static_cast<std::size_t>(width) * height) return -1;
        val(emscripten::typed_memory_view(picture.pixels.size(), picture.pixels.data())).call<void>("set", pixels);
        return addLayerPicture(layer_, std::move(picture));
    }
    void resize(int width, int height) { resizeLayer(layer_, width, height); }
    // `placements`: an Int32Array of picture, x and y for each sprite, in drawing order.
    void compose(val placements) {
        const std::size_t count = placements["length"].as<std::size_t>() / 3;
        placed_.resize(count);
        val(emscripten::typed_memory_view(count * 3, reinterpret_cast<std::int32_t*>(placed_.data())))
            .call<void>("set", placements.call<val>("subarray", 0, count * 3));
        composeLayer(layer_, placed_.data(), count);
    }
    // The covered part: left, top, right, bottom.
    val covered() const {
        val part = val::array();
        for (int edge : {layer_.left, layer_.top, layer_.right, layer_.bottom}) part.call<void>("push", edge);
        return part;
    }
    // The layer's RGBA bytes, a view of the module's memory until it next grows.
    val pixels() const {
        return val(emscripten::typed_memory_view(layer_.pixels.size() * 4,
                                                 reinterpret_cast<const std::uint8_t*>(layer_.pixels.data())));
    }
    void clear() { clearLayer(layer_); }

private:
    static_assert(sizeof(LayerPlacement) == 3 * sizeof(std::int32_t));
    LayerComposer layer_;
    std::vector<LayerPlacement> placed_;
};

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_page_player) {
    emscripten::class_<SpriteComposer>("SpriteComposer")
        .constructor<>()
        .function("addPicture", &SpriteComposer::addPicture)
        .function("resize", &SpriteComposer::resize)
        .function("compose", &SpriteComposer::compose)
        .function("covered", &SpriteComposer::covered)
        .function("pixels", &SpriteComposer::pixels)
        .function("clear", &SpriteComposer::clear);
    auto player = emscripten::class_<PagePlayer>("PagePlayer")
        .constructor<val, val, val>()
        .function("error", &PagePlayer::error)
        .function("width", &PagePlayer::width)
        .function("height", &PagePlayer::height)
        .function("fits", &PagePlayer::fits)
        .function("startScreen", &PagePlayer::startScreen)
        .function("texts", &PagePlayer::texts)
        .function("soundButton", &PagePlayer::soundButtonFor)
        .function("picturesDecoded", &PagePlayer::picturesDecoded)
        .function("addPictures", &PagePlayer::addAllPictures)
        .function("missingPictures", &PagePlayer::missingPictures)
        .function("setMuted", &PagePlayer::setMuted)
        .function("muted", &PagePlayer::muted)
        .function("prepareEvents", &PagePlayer::prepareEvents)
        .function("play", &PagePlayer::play)
        .function("refresh", &PagePlayer::refresh)
        .function("drawOnce", &PagePlayer::drawOnce)
        .function("ended", &PagePlayer::ended)
        .function("started", &PagePlayer::started)
        .function("objectCount", &PagePlayer::objectCount);
    bindGameControls(player);
}

}  // namespace marzipod::web
