/*
 * Builds one page game by wrapping the page's services into the engine's player options, then
 * drives it once per display refresh. The constructor makes the canvas, input, audio and storage
 * adapters and hands them to the Player, which takes the project; callbacks route errors, level
 * changes and the end back to the host. play() attaches any deferred events before starting, and
 * each play() after the first restarts the game.
 */
#include "page_game.hpp"

#include <algorithm>

#include "page_texts.hpp"

namespace marzipod {

PageGame::PageGame(Project game, PageServices services) : host(std::move(services.host)) {
    // The start frame is clamped to the last level, so 5 in a three-level game gives 2; with no
    // levels it is 0.
    const std::size_t start = game.frames.empty() ? 0 : std::min(services.startFrame, game.frames.size() - 1);
    const Size screen = game.frames.empty() ? firstScreenSize(game) : screenSizeOf(game.frames[start]);
    canvas = std::make_shared<CommandBufferCanvas>(screen.width, screen.height);
    // Text is measured through the host at each call.
    canvas->measure = [this](const std::string& font, const std::string& text) { return host->measureText(font, text); };
    images = services.images ? std::move(services.images) : std::make_shared<NullImageStore>(game);
    input = std::make_shared<PageInput>();
    audio = std::make_shared<PageAudio>(game, std::move(services.sound));
    storage = std::make_shared<PageStorage>(std::move(services.storage));

    PlayerOptions options;
    options.canvas = canvas.get();
    options.assets = images;
    options.input = input;
    options.audio = audio;
    options.storage = storage;
    options.startFrame = start;
    options.registry = std::move(services.events);
    makeEvents = services.makeEvents;
    options.clock = services.clock;
    if (services.seed) options.rng = Rng(*services.seed);
    options.onError = [this](const std::string& message) { host->warn(std::string(warningPrefix) + message); };
    options.onFrameChange = [this](std::size_t) { host->frameChanged(); };
    options.onEnd = [this] {
        ended = true;
        host->ended();
    };
    // `game` is moved into the player here, so from this point game() reads the project through
    // the player.
    player = std::make_unique<Player>(std::move(game), std::move(options));
}

const TouchPlan& PageGame::touch() const {
    // Worked out on the first call and cached in the mutable member, so later calls return the
    // same plan.
    if (!plannedTouch) plannedTouch = touchPlan(game());
    return *plannedTouch;
}

void PageGame::prepareEvents() {
    if (!makeEvents) return;
    player->attachEvents(makeEvents());
    // Cleared so that the events are made at most once, however often the page asks.
    makeEvents = nullptr;
}

void PageGame::play() {
    prepareEvents();
    // Only a game that was already started is restarted; the first play just starts it.
    if (started) player->restart();
    started = true;
    ended = false;
    player->start();
}

bool PageGame::refresh(double timestamp) {
    canvas->clear();
    // Before play() the player has no loop, so a refresh leaves an empty canvas and asks for no
    // further refresh.
    if (!player->loop) return false;
    player->loop->refresh(timestamp);
    return player->loop->raf;
}

void PageGame::drawOnce() {
    canvas->clear();
    player->render();
}

}  // namespace marzipod
