/*
 * Runs one game step by step: the constructor fills every service left out of the options with a
 * device-free default, reads the high scores and loads the start level. loadFrame builds a level's
 * scene, then the event context that points into it, then the level's runner. Each tick either
 * counts down a fade-out, or moves the objects through simulate, runs the events on the shared
 * context and applies any level change they recorded, at once or after a fade-out. start and
 * render hand tick and drawing to a fixed-step loop. The editing calls swap the touch watcher or
 * rebuild the runner while keeping the context.
 */
#include "player.hpp"

#include <algorithm>
#include <chrono>

#include "animator.hpp"
#include "collision_tracker.hpp"
#include "gravity.hpp"
#include "hiscore_table.hpp"
#include "interactive_objects.hpp"
#include "movement.hpp"
#include "renderer.hpp"
#include "touch_watcher.hpp"
#include "view3d.hpp"
#include "work_limits.hpp"

namespace marzipod {

namespace {

// Hands back the given service when there is one, otherwise builds Default from the forwarded
// arguments. The constructor passes the project member here, which works because members are
// initialised in declaration order and project and opts come first.
template <typename Service, typename Default, typename... Args>
std::shared_ptr<Service> orDefault(std::shared_ptr<Service> given, Args&&... args) {
    if (given) return given;
    return std::make_shared<Default>(std::forward<Args>(args)...);
}

// The clock is read in whole microseconds and turned into fractional milliseconds, so 1,234,567 µs
// gives 1234.567.
double steadyClockMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count()) / 1000;
}

}  // namespace

// ---------------------------------------------------------------------------
// Building

Player::Player(Project game, PlayerOptions options)
    : project(std::move(game)),
      opts(std::move(options)),
      assets(orDefault<ImageStore, NullImageStore>(opts.assets, project)),
      input(orDefault<InputSource, HeadlessInput>(opts.input)),
      audio(orDefault<AudioPlayer, SilentAudio>(opts.audio)),
      rng(opts.rng ? *opts.rng : Rng(clockSeed())),
      registry(opts.registry),
      storage(orDefault<Storage, MemoryStorage>(opts.storage)),
      globals(project) {
    // The animator must exist before loadFrame, because the event context copies this pointer.
    animator = std::make_shared<Animator>();
    // The high scores are stored under a key made from the game's name and are read once, before
    // any level.
    globals.hiscores = readHiscores(storage->get(hiscoresKey(project.name)));
    // An out-of-range startFrame is clamped to the last level; a game without levels makes
    // construction throw.
    loadFrame(opts.startFrame);
}

// Without an onError callback, messages are dropped.
void Player::reportError(const std::string& message) const {
    if (opts.onError) opts.onError(message);
}

// The old runner is dropped first, so that a player without an event system ends with a null
// runner. The rows come from the loaded scene's level, so a scene must exist.
void Player::buildRunner() {
    runner.reset();
    if (!registry) return;
    runner = registry->load(levelRows(project, scene->frameIndex),
                            [this](const std::string& message) { reportError(message); });
}

// Groups already in the context keep their switches; after loadFrame the context is new, so every
// group starts as the runner gives it.
void Player::startLevelEvents() {
    buildRunner();
    ctx->sel = registry ? registry->makeSelection(*scene) : nullptr;
    if (runner)
        for (const auto& [groupId, active] : runner->initialGroups()) ctx->groups.try_emplace(groupId, active);
}

void Player::attachEvents(std::shared_ptr<const EventSystem> system) {
    registry = std::move(system);
    startLevelEvents();
}

// Replaces the whole level; the globals and the random generator carry over.
void Player::loadFrame(std::size_t index) {
    if (project.frames.empty()) throw SceneError("This game has no levels.");
    // 7 with three levels loads level 2.
    index = std::min(index, project.frames.size() - 1);
    // The old context refers to the old scene, so it goes first.
    ctx.reset();
    // The runner belongs to the old level and is dropped before that level's scene goes.
    runner.reset();
    scene = std::make_unique<Scene>(project, project.frames[index], index, *assets, rng);
    // The context starts with an empty input view; tick puts the real one in before each event
    // pass.
    ctx = std::unique_ptr<EventContext>(new EventContext{
        project, *scene, globals, emptyInputView(), project.settings.controls, rng, *audio, *storage, animator,
        std::make_shared<CollisionTracker>(*scene), nullptr, {}, {}, std::nullopt});
    startLevelEvents();

    // A level with fade starts dark and counts 20 ticks down; effects() turns this count into the
    // darkness.
    fade = Fade{project.frames[index].fade.value_or(false) ? fadeTicks : 0, std::nullopt};
    // The new level's events decide which touching pairs are already handled.
    if (watcher) watcher->setHandled(handledPairs(project, project.frames[index].events));
    if (opts.onFrameChange) opts.onFrameChange(index);
}

// ---------------------------------------------------------------------------
// Ticks

void Player::tick() {
    // After end(), ticks do nothing until restart().
    if (ended) return;
    if (fade.out) {
        // A fade-out only counts down: no input, no movement, no events.
        fade.ticks -= 1;
        if (fade.ticks <= 0) {
            // The change is copied out before the optional is cleared, since clearing destroys it.
            PendingTransition pending = *fade.out;
            fade.out.reset();
            transition(pending);
        }
        return;
    }
    // A fade-in counts down while the game runs normally.
    if (fade.ticks > 0) fade.ticks -= 1;

    scene->madeThisTick = 0;
    // The view pairs the previous snapshot with the current one; the current one then becomes the
    // previous for the next tick.
    InputSnapshot snap = input->snapshot();
    InputView view{prevInput, snap, scene->scrollX, scene->scrollY};
    prevInput = std::move(snap);

    // Per-tick markers are cleared before anything moves, so that only this tick's collisions,
    // landings and pings are seen by the events.
    for (const auto& inst : scene->instances) {
        if (inst->dead) continue;
        inst->prevX = inst->x;
        inst->prevY = inst->y;
        inst->lastCollision.reset();
        inst->grav.landed = inst->grav.startedFalling = inst->grav.hitCeiling = false;
        inst->ping = false;
    }

    // A frozen scene updates only the controls of interactive objects; simulate is skipped, so the
    // tick count and timer stand still.
    if (scene->frozen) updateInteractiveObjects(*scene, view, tickMs, rng, InteractiveUpdate::ControlsOnly);
    else simulate(view);

    ctx->input = view;
    // Clearing here means only a change recorded in this tick's event pass is applied below.
    ctx->pending.reset();
    if (runner) runner->run(*ctx);

    // No touch report while frozen, or without a callback.
    if (watcher && !scene->frozen) {
        if (auto pair = watcher->check(*scene); pair && onTouch) onTouch(pair->first, pair->second);
    }

    if (ctx->collisions) ctx->collisions->endTick();
    // Purging after the events lets them still see objects destroyed during this tick.
    scene->purge();
    // The refusal is reported once per scene, since a new scene starts with its own flag.
    if (scene->refusedObjects && !scene->refusalReported) {
        scene->refusalReported = true;
        reportError(tooManyObjectsMessage);
    }

    if (ctx->pending) {
        PendingTransition pending = *ctx->pending;
        // A fading level first counts the fade-out down over the next 20 ticks, during which
        // tick() does nothing else.
        if (scene->frame.fade.value_or(false)) fade = Fade{fadeTicks, pending};
        else transition(pending);
    }
}

void Player::simulate(const InputView& view) {
    Scene& s = *scene;
    s.tickIndex += 1;
    // The timer follows from the tick count: with ticks of 1000/60 ms, tick 60 gives 1000 ms.
    s.timerMs = static_cast<double>(s.tickIndex) * tickMs;

    // Objects made later in this tick are not moved, animated or faded until the next.
    std::vector<RuntimeInstance*> list = s.live();
    // Any object made during this tick gets an id at or above this value, which the culling pass
    // below relies on.
    const std::int64_t firstMadeLater = s.nextId;

    // With the controls off, or an object focused, movers get an empty view. Interactive objects,
    // below, still get the real one.
    const bool noControls = s.controlsOff || s.focused != nullptr;
    const InputView moveInput = noControls ? emptyInputView(s.scrollX, s.scrollY) : view;
    const Controls& controls1 = project.settings.controls;
    const Controls& controls2 = controlsFor(project, 2);
    // The two contexts differ only in their controls; sprites marked playerTwo move with the
    // second set.
    MoveContext context1{s, moveInput, controls1, rng};
    MoveContext context2{s, moveInput, controls2, rng};

    for (RuntimeInstance* inst : list) {
        if (inst->held || !inst->mover) continue;
        const ActiveType* sprite = fieldsOf<ActiveType>(*inst->type);
        inst->mover->update(*inst, sprite && sprite->playerTwo ? context2 : context1);
    }
    // Gravity runs for every listed object, held ones and those without a mover included.
    for (RuntimeInstance* inst : list) gravityStep(*inst, s);

    updateInteractiveObjects(s, view, tickMs, rng);

    // Doors exist only in 3D levels and open with player one's first fire control.
    if (s.is3d()) handleDoors(s, moveInput, controls1.fire1, tickMs);

    // Flashing, fading, animating and leaving when far away: each object's
    // own, done in one pass, then the last for the objects made since.
    for (RuntimeInstance* inst : list) {
        if (inst->flashTicks > 0) inst->flashTicks -= 1;
        if (inst->fadeStep > 0) {
            // The alpha never goes below zero: 0.1 with a step of 0.25 gives 0, and the object is
            // destroyed.
            inst->alpha = std::max(0.0, inst->alpha - inst->fadeStep);
            if (inst->alpha == 0) s.destroy(*inst);
        }
        if (inst->kind() == ObjectKind::Active) animator->update(*inst);
        s.cullIfFarAway(*inst);
    }
    // Objects made during this tick are only culled here; they are moved, animated and faded from
    // the next tick on.
    if (s.nextId != firstMadeLater)
        for (const auto& inst : s.instances)
            if (inst->id >= firstMadeLater) s.cullIfFarAway(*inst);
    if (s.shake.ticks > 0) s.shake.ticks -= 1;

    // Scrolling is updated last, so that it follows the final positions of this tick.
    s.updateScroll();
}

Effects Player::effects() const {
    Effects result;
    // In a fade-in, 20 of 20 ticks left is fully dark and 0 is clear; in a fade-out the darkness
    // rises, so 5 ticks left gives 1 − 5/20 = 0.75.
    const double fraction = static_cast<double>(fade.ticks) / static_cast<double>(fadeTicks);
    result.dark = fade.out ? 1 - fraction : fraction;
    // The name shows for the level's first 120 simulated ticks.
    if (scene->frame.showName.value_or(false) && scene->tickIndex < titleTicks) result.title = scene->frame.name;
    return result;
}

// ---------------------------------------------------------------------------
// Levels

void Player::transition(const PendingTransition& pending) {
    // The current index and level count are taken before any load, since loadFrame replaces the
    // scene.
    const std::size_t n = scene->frameIndex;
    const std::size_t count = project.frames.size();
    struct Perform {
        Player& player;
        std::size_t n, count;
        void operator()(const EndTransition&) const { player.end(); }
        void operator()(const IndexTransition& t) const {
            auto last = static_cast<std::int64_t>(count) - 1;
            // Out-of-range indexes are clamped: −3 gives 0, and 10 with four levels gives 3.
            player.loadFrame(static_cast<std::size_t>(std::clamp<std::int64_t>(t.index, 0, last)));
        }
        void operator()(const RestartGameTransition&) const {
            player.globals.reset();
            // Restarting the game goes to the first level, not to startFrame.
            player.loadFrame(0);
        }
        void operator()(const GoToTransition& t) const {
            struct Target {
                Player& player;
                std::size_t n, count;
                void operator()(const RestartFrame&) const { player.loadFrame(n); }
                // Going back from the first level reloads it.
                void operator()(const PreviousFrame&) const { player.loadFrame(n == 0 ? 0 : n - 1); }
                void operator()(const NextFrame&) const {
                    // Going on from the last level ends the game.
                    if (n + 1 < count) player.loadFrame(n + 1);
                    else player.end();
                }
                void operator()(const GoToFrame& target) const {
                    const auto& frames = player.project.frames;
                    for (std::size_t i = 0; i < frames.size(); ++i)
                        if (frames[i].id == target.frameId) return player.loadFrame(i);
                    // A level deleted while events still point at it: the current level goes on.
                }
            };
            std::visit(Target{player, n, count}, t.target);
        }
    };
    std::visit(Perform{*this, n, count}, pending);
}

void Player::end() {
    // end() acts only once, so onEnd is called once per run.
    if (ended) return;
    ended = true;
    if (loop) loop->stop();
    audio->stopAll();
    if (opts.onEnd) opts.onEnd();
}

// The loop stopped by end() stays stopped; the caller starts it again.
void Player::restart() {
    ended = false;
    globals.reset();
    prevInput = InputSnapshot{};
    loadFrame(opts.startFrame);
}

// ---------------------------------------------------------------------------
// The display loop

void Player::render() {
    // Without a canvas, nothing is drawn.
    if (opts.canvas) Renderer{*opts.canvas, *assets, std::nullopt}.draw(*scene, globals, effects());
}

void Player::start() {
    // The loop is made once and reused by later starts.
    if (!loop) loop = std::make_unique<FixedStepLoop>([this] { tick(); }, [this] { render(); });
    loop->start(opts.clock ? opts.clock() : steadyClockMs());
}

void Player::pause() {
    if (loop) loop->stop();
}

void Player::stop() {
    // Unlike pause(), stop() also silences all sounds.
    if (loop) loop->stop();
    audio->stopAll();
}

// ---------------------------------------------------------------------------
// Editing during play

void Player::teach(std::function<void(const std::string&, const std::string&)> callback,
                   std::unordered_set<std::string> focus) {
    onTouch = std::move(callback);
    // An empty callback turns touch watching off.
    if (!onTouch) {
        watcher.reset();
        return;
    }
    // Each call makes a new watcher, so pairs ignored before are no longer ignored.
    watcher = std::make_shared<TouchWatcher>();
    watcher->focus = std::move(focus);
    watcher->setHandled(handledPairs(project, scene->frame.events));
}

void Player::ignoreTouch(const std::string& typeA, const std::string& typeB) {
    if (watcher) watcher->ignore(typeA, typeB);
}

void Player::reloadEvents() {
    buildRunner();
    // Conditions keep their memory and groups their switches; new groups start as stored.
    if (runner)
        for (const auto& [groupId, active] : runner->initialGroups()) ctx->groups.try_emplace(groupId, active);
    // The watcher is told again which pairs the changed events now handle.
    if (watcher) watcher->setHandled(handledPairs(project, scene->frame.events));
}

}  // namespace marzipod
