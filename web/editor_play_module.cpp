// The editor page's play overlay on the WebAssembly side: the game playing
// in the editor (editor/core/play/play_session.hpp) is a game page's own
// game, with the page's services and the pictures the browser decoded; it and answers the same calls from the
// page's input, touch, sound and canvas replay bindings as an exported page.
// The overlay's buttons and Teach me go through the command table.

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <memory>
#include <new>
#include <string>

#include "editor/core/play/play_session.hpp"
#include "engine/work_limits.hpp"
#include "events/catalogue/catalogue.hpp"
#include "editor_page.hpp"
#include "page_bindings.hpp"
#include "web/page/page_texts.hpp"

namespace marzipod::web {

namespace {

// The page's calls from the game, with the problems, the end and a change of
// level told to the session instead of the page's console and overlay.
struct ReportingHost : PageHost {
    std::shared_ptr<PageHost> page;
    PlayReports reports;
    ReportingHost(std::shared_ptr<PageHost> p, PlayReports r) : page(std::move(p)), reports(std::move(r)) {}

    double measureText(const std::string& font, const std::string& text) override { return page->measureText(font, text); }
    void warn(const std::string& message) override {
        std::string_view text = message;
        if (text.starts_with(warningPrefix)) text.remove_prefix(warningPrefix.size());
        reports.problem(std::string(text));
    }
    void ended() override { reports.ended(); }
    void frameChanged() override { reports.levelChanged(); }
};

// The page's game as the session drives it.
struct PagePlayedGame : PlayedGame {
    PageGame page;
    explicit PagePlayedGame(Project game, PageServices services) : page(std::move(game), std::move(services)) {}

    Player& player() override { return *page.player; }
    Size screen() const override { return page.canvas->size(); }
    void play() override { page.play(); }
    void refresh(double timestamp) override { page.refresh(timestamp); }
    void suspendSound(bool suspended) override { page.audio->suspend(suspended); }
    void muteSound(bool muted) override { page.audio->setMuted(muted); }
    PlayButton soundButton(bool muted) const override {
        const CornerButton button = marzipod::soundButton(muted);
        return {button.label, button.symbol};
    }
};

class EditorPlay {
public:
    // `host`: the page's object for the game's calls (text measuring, sound,
    // storage); `pictures`: the open game's pictures, decoded by the browser.
    // Nothing starts when play was stopped while they were decoding.
    EditorPlay(val host, val pictures) {
        Editor& editor = pageEditor();
        try {
            auto script = std::make_shared<ScriptHost>(std::move(host));
            auto images = std::make_shared<PageImageStore>(editor.store.project);
            addPictures(*images, pictures);
            auto makeGame = [&](Project game, std::size_t startFrame, PlayReports reports) {
                PageServices services{std::make_shared<ReportingHost>(script, std::move(reports)), script, script,
                                      [] { return emscripten_get_now(); }, std::nullopt, builtinEventSystem(),
                                      std::move(images)};
                services.startFrame = startFrame;
                return std::make_unique<PagePlayedGame>(std::move(game), std::move(services));
            };
            if (beginPlaySession(editor, makeGame)) run_ = editor.view.playCount;
        } catch (const std::bad_alloc&) {
            error_ = outOfMemoryMessage;
            endPlaySession(editor);
        } catch (const std::exception& problem) {
            error_ = problem.what();
            endPlaySession(editor);
        }
    }

    // A fault inside a tick is listed like an event's problem and the game goes on.
    double listTickFault(const std::string& problem) {
        PlaySession& session = *playSession(pageEditor());
        listProblem(session, problem);
        return static_cast<double>(session.serial);
    }

    bool started() const { return run_ >= 0; }
    std::string error() const { return error_; }
    // The game of this run; none once it has stopped.
    PageGame* game() {
        PlaySession* session = playSession(pageEditor());
        // Every session of the page's editor plays a game made here.
        return session && session->run == run_ ? &static_cast<PagePlayedGame*>(session->game.get())->page : nullptr;
    }

    // The canvas's size: the start level's screen.
    double width() { return game() ? static_cast<double>(game()->canvas->size().width) : 0; }
    double height() { return game() ? static_cast<double>(game()->canvas->size().height) : 0; }

    // One display refresh: the session's serial (it rises whenever the
    // overlay's state changes), or -1 once the game has stopped.
    double refresh(double timestamp) {
        if (!game()) return -1;
        try {
            return refreshPlay(pageEditor(), timestamp);
        } catch (const std::bad_alloc&) {
            return listTickFault(outOfMemoryMessage);
        } catch (const std::exception& problem) {
            return listTickFault(problem.what());
        }
    }
    // Stops this run's loop and sounds, once the overlay closes.
    void end() {
        if (game()) endPlaySession(pageEditor());
    }

private:
    std::int64_t run_ = -1;
    std::string error_;
};

// The open game's pictures as the page's image store reads a game:
// {assets: {images: {id: {png}}}}, data addresses as they are stored.
val playPictures() {
    val images = val::object();
    for (const auto& [id, image] : pageEditor().store.project.assets.images) {
        if (!image.png) continue;
        val entry = val::object();
        entry.set("png", *image.png);
        images.set(id, entry);
    }
    val assets = val::object();
    assets.set("images", images);
    val game = val::object();
    game.set("assets", assets);
    return game;
}

}  // namespace

EMSCRIPTEN_BINDINGS(marzipod_editor_play) {
    auto play = emscripten::class_<EditorPlay>("EditorPlay")
        .constructor<val, val>()
        .function("started", &EditorPlay::started)
        .function("error", &EditorPlay::error)
        .function("refresh", &EditorPlay::refresh)
        .function("width", &EditorPlay::width)
        .function("height", &EditorPlay::height)
        .function("end", &EditorPlay::end)
        .class_function("touchCss", +[] { return std::string(touchStyleSheet); });
    bindGameControls(play);
    emscripten::function("playPictures", &playPictures);
}

}  // namespace marzipod::web
