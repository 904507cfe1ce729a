/*
 * Plays every level twice headless and turns what the runs saw into findings: even run indices
 * play level index/2 with no input, and odd ones with a seeded random player. startDynamicCheck
 * copies the project, decodes pictures once, and works out each level's keys to press and whether
 * its events can move on. advanceDynamicCheck spends a budget of ticks: it starts a run when none
 * is current, ticks it through tickRun, and moves its RunRecord into `done` when it stops.
 * dynamicFindings reads only `done`, so a run still in progress adds nothing yet.
 */
#include "dynamic_check.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <set>

#include "doctor/game_facts.hpp"
#include "engine/decoding_image_store.hpp"
#include "engine/input.hpp"
#include "engine/player.hpp"
#include "engine/work_limits.hpp"
#include "events/catalogue/catalogue.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

// Contents
//   Runs           what one run of one level saw
//   The random player
//   Playing        slices of ticks over the runs
//   Findings       what the runs saw, in words

namespace {

constexpr std::int64_t ticksPerSecond = 60;
constexpr std::int64_t quickEndTicks = 3 * ticksPerSecond;  // a level lost sooner without input is a problem
constexpr std::size_t crowdedCount = 500;                  // this many copies of one type, and still rising
// One frame at 60 ticks a second, about 16.67 ms; a tick that takes longer counts as slow.
constexpr double tickBudgetMs = 1000.0 / 60.0;
constexpr std::int64_t slowTicksToReport = 30;             // half a second of slow steps, not one hiccup

// ---------------------------------------------------------------------------
// Runs

enum class Outcome { Playing, MovedOn, Lost, Ended };

// ticksAtOutcome stays 0 for a run that reached the time limit still Playing or never got a
// player, and the findings treat 0 as "no outcome". countsAtEnd is filled only for runs still
// Playing at the limit.
struct RunRecord {
    std::size_t level = 0;
    bool randomPlayer = false;
    std::int64_t ticks = 0;
    std::int64_t ticksAtOutcome = 0;
    Outcome outcome = Outcome::Playing;
    std::vector<std::string> errors;
    std::map<std::string, std::size_t> countsAtHalf, countsAtEnd;  // live copies by type id
    std::int64_t slowTicks = 0;
    double slowestMs = 0;
};

// nextMove is the tick of the random player's next move. mouseUpAt is the tick at which a click's
// button is let go, -1 for none. loads counts onFrameChange calls, and more than one is read as
// the level having changed. ended is set by the player's onEnd callback.
struct ActiveRun {
    RunRecord record;
    std::shared_ptr<HeadlessInput> input;
    std::unique_ptr<Player> player;
    Rng random{0};
    std::int64_t nextMove = 1;
    std::int64_t mouseUpAt = -1;
    std::size_t loads = 0;
    bool ended = false;
};

// Counts copies not marked dead, by type id; the half-way and end maps are later compared by id.
std::map<std::string, std::size_t> liveCounts(const Scene& scene) {
    std::map<std::string, std::size_t> counts;
    for (const auto& inst : scene.instances)
        if (!inst->dead) counts[inst->typeId] += 1;
    return counts;
}

}  // namespace

// Holds its own copy of the project, so the runs never change the caller's game. done keeps
// finished runs in the order they ran, current is the run in progress, and nextRun is the index of
// the next run to start.
struct DynamicCheck {
    Project project;
    DynamicOptions options;
    std::shared_ptr<ImageStore> pictures;
    std::shared_ptr<const EventSystem> events;
    std::vector<std::vector<std::string>> keys;  // per level: the keys the random player presses
    std::vector<bool> leadsOn;                   // per level: whether its events can move on to another level
    std::vector<RunRecord> done;
    std::unique_ptr<ActiveRun> current;
    std::size_t nextRun = 0;

    // Two runs per level: one without input and one with the random player.
    std::size_t runCount() const { return project.frames.size() * 2; }
    // A seconds value below 1 is raised to 1, so each run lasts at least 60 ticks.
    std::int64_t ticksPerRun() const { return std::max<std::int64_t>(1, options.seconds) * ticksPerSecond; }
};

// Defined here, where DynamicCheck is complete, so the header's unique_ptr can hold a type it only
// declares.
void DynamicCheckDeleter::operator()(DynamicCheck* check) const { delete check; }

namespace {

// ---------------------------------------------------------------------------
// The random player

std::vector<std::string> keysOf(const Project& project, const LevelFacts& level) {
    // Collects distinct, non-empty key codes in first-seen order: player 1's controls, player 2's
    // only when twoPlayers is set, any key named in a switched-on running condition, then Enter.
    // Enter makes sure the list is never empty, which playAtRandom relies on when it picks a key.
    std::vector<std::string> keys;
    auto add = [&](const std::string& code) {
        if (!code.empty() && std::find(keys.begin(), keys.end(), code) == keys.end()) keys.push_back(code);
    };
    for (int player : {1, 2}) {
        if (player == 2 && !project.settings.twoPlayers.value_or(false)) continue;
        const Controls& controls = controlsFor(project, player);
        for (const std::string* code : {&controls.up, &controls.down, &controls.left, &controls.right, &controls.fire1,
                                        &controls.fire2})
            add(*code);
    }
    forEachCondition(level.running, [&](const FlatEvent&, const Condition& condition) {
        for (const auto& [name, value] : condition.params)
            if (const auto* key = std::get_if<KeyParam>(&value)) add(key->code);
    });
    add("Enter");
    return keys;
}

// One move every few ticks: a key pressed or let go, the pointer moved, or a
// click on a random object (so buttons and questions get answered).
void playAtRandom(DynamicCheck& check, ActiveRun& run, std::int64_t tick) {
    HeadlessInput& input = *run.input;
    // The click is let go before the move test, so a held button is released on time even on a
    // tick with no move due.
    if (run.mouseUpAt == tick) input.mouseDown = false;
    if (tick < run.nextMove) return;
    // Each move schedules the next one at least one tick later, with a random gap on top.
    run.nextMove = tick + 1 + run.random.integer(20);
    const std::vector<std::string>& keys = check.keys[run.record.level];
    const Scene& scene = *run.player->scene;
    const Size screen = screenSizeOf(scene.frame);
    // Cases 0 to 2 toggle a key, so key presses are the most common move; 3 moves the pointer, 4
    // clicks, and any other value lets go of all keys and types an "a".
    switch (run.random.integer(6)) {
        case 0:
        case 1:
        case 2: {
            const std::string& code = keys[static_cast<std::size_t>(run.random.integer(static_cast<double>(keys.size())))];
            if (input.keys.contains(code)) input.release(code);
            else input.press(code);
            break;
        }
        case 3:
            input.mouseX = run.random.range(0, static_cast<double>(screen.width));
            input.mouseY = run.random.range(0, static_cast<double>(screen.height));
            break;
        case 4: {
            std::vector<RuntimeInstance*> live = scene.live();
            if (!live.empty()) {
                const RuntimeInstance& target =
                    *live[static_cast<std::size_t>(run.random.integer(static_cast<double>(live.size())))];
                const Rect box = scene.bounds(target);
                const bool onScreen = isOnScreenKind(target.type->kind());
                // Aims at the object's centre in screen coordinates: on-screen kinds are used as
                // they are, and others are shifted back by the scroll.
                input.mouseX = box.x + box.w / 2 - (onScreen ? 0 : scene.scrollX);
                input.mouseY = box.y + box.h / 2 - (onScreen ? 0 : scene.scrollY);
            }
            // The button goes down even when nothing is live, so there is still a click at the
            // last pointer position; mouseUpAt schedules its release a few ticks later.
            input.mouseDown = true;
            run.mouseUpAt = tick + 1 + run.random.integer(5);
            break;
        }
        default:
            input.releaseAll();
            input.typed += "a";
            break;
    }
}

// ---------------------------------------------------------------------------
// Playing

void startRun(DynamicCheck& check) {
    // Run 5, for example, plays level 2 with the random player.
    const std::size_t index = check.nextRun++;
    auto run = std::make_unique<ActiveRun>();
    run->record.level = index / 2;
    run->record.randomPlayer = index % 2 == 1;
    run->input = std::make_shared<HeadlessInput>();
    // The random player's generator is seeded per level from seed + 1000 + level, separately from
    // the game's own generator seeded with seed.
    run->random = Rng(check.options.seed + 1000 + static_cast<double>(run->record.level));
    PlayerOptions options;
    options.startFrame = run->record.level;
    ActiveRun* self = run.get();
    // The callbacks hold a raw pointer to the ActiveRun. It stays usable because the run lives on
    // the heap, owned by check.current, and the Player holding the callbacks is destroyed along
    // with it. A repeated error message is recorded only once.
    options.onError = [self](const std::string& message) {
        if (std::find(self->record.errors.begin(), self->record.errors.end(), message) == self->record.errors.end())
            self->record.errors.push_back(message);
    };
    options.onFrameChange = [self](std::size_t) { self->loads += 1; };
    options.onEnd = [self]() { self->ended = true; };
    options.input = run->input;
    options.assets = check.pictures;
    options.rng = Rng(check.options.seed);
    options.registry = check.events;
    try {
        run->player = std::make_unique<Player>(check.project, std::move(options));
    } catch (const std::exception& error) {
        run->record.errors.push_back(error.what());
        run->record.outcome = Outcome::Ended;
    }
    check.current = std::move(run);
}

void finishRun(DynamicCheck& check) {
    ActiveRun& run = *check.current;
    // A run that ended early keeps an empty countsAtEnd, so only runs that lasted to the time
    // limit can give a "multiplying" finding.
    if (run.player && run.record.outcome == Outcome::Playing) run.record.countsAtEnd = liveCounts(*run.player->scene);
    check.done.push_back(std::move(run.record));
    check.current.reset();
}

// One tick of the current run; false when the run is over.
bool tickRun(DynamicCheck& check, ActiveRun& run) {
    if (!run.player || run.record.outcome != Outcome::Playing) return false;
    const std::int64_t tick = run.record.ticks + 1;
    if (run.record.randomPlayer) playAtRandom(check, run, tick);
    // Without a clock nothing is timed and slowTicks stays 0, so no "slow" finding can come from
    // this run.
    const double before = check.options.clock ? check.options.clock() : 0;
    try {
        run.player->tick();
    } catch (const std::exception& error) {
        run.record.errors.push_back(error.what());
        run.record.outcome = Outcome::Ended;
    }
    if (check.options.clock) {
        const double spent = check.options.clock() - before;
        if (spent > tickBudgetMs) run.record.slowTicks += 1;
        run.record.slowestMs = std::max(run.record.slowestMs, spent);
    }
    run.record.ticks = tick;
    const std::size_t level = run.record.level;
    if (run.record.outcome == Outcome::Playing) {
        // onEnd or the player's own ended flag ends the run. Otherwise a second frame load means
        // the level was left: a higher frame index counts as moving on, and the same or a lower
        // one counts as lost.
        if (run.ended || run.player->ended) run.record.outcome = Outcome::Ended;
        else if (run.loads > 1) run.record.outcome = run.player->frameIndex() > level ? Outcome::MovedOn : Outcome::Lost;
    }
    if (run.record.outcome != Outcome::Playing) {
        // The tick the run stopped on; a level lost after a second and a half records 90.
        run.record.ticksAtOutcome = tick;
        return false;
    }
    // With the default 60 seconds, ticksPerRun is 3600, so the half-way counts are taken at tick
    // 1800.
    if (tick == check.ticksPerRun() / 2) run.record.countsAtHalf = liveCounts(*run.player->scene);
    // After the last tick this returns false with the outcome still Playing, and finishRun then
    // takes the end counts.
    return tick < check.ticksPerRun();
}

// ---------------------------------------------------------------------------
// Findings

std::string withThousands(std::size_t number) {
    // Inserts commas every three digits, counting from the right: "1234567" gets a comma at 4 and
    // then at 1, giving "1,234,567".
    std::string digits = std::to_string(number);
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string seconds(std::int64_t ticks) {
    // Rounds to the nearest whole second with a minimum of 1: 90 ticks gives (90+30)/60 = 2, and
    // 20 ticks gives 0, raised to 1.
    const std::int64_t whole = std::max<std::int64_t>(1, (ticks + ticksPerSecond / 2) / ticksPerSecond);
    return std::to_string(whole) + (whole == 1 ? " second" : " seconds");
}

std::string playTime(const DynamicOptions& options) {
    // The default of 60 reads as "a minute"; any other length goes through seconds(), so 30 gives
    // "30 seconds".
    return options.seconds == 60 ? "a minute" : seconds(std::max<std::int64_t>(1, options.seconds) * ticksPerSecond);
}

// Reads the digits right after a leading "Event ", so "Event 12: ..." gives 12. No digits, or a 0,
// gives nothing, since events are numbered from 1.
std::optional<std::size_t> eventNumberIn(const std::string& message) {
    if (!message.starts_with("Event ")) return std::nullopt;
    std::size_t number = 0, at = 6;
    while (at < message.size() && message[at] >= '0' && message[at] <= '9') number = number * 10 + (message[at++] - '0');
    if (at == 6 || number == 0) return std::nullopt;
    return number;
}

// Builds one level's findings from the finished runs of that level, always in the same order:
// errors, quick ends, multiplying types, slowness, never finished.
void levelFindings(const DynamicCheck& check, std::size_t level, std::vector<Finding>& findings) {
    const Project& project = check.project;
    const std::string levelName = "**" + project.frames[level].name + "**";
    std::vector<const RunRecord*> runs;
    for (const RunRecord& record : check.done)
        if (record.level == level) runs.push_back(&record);
    auto add = [&](Severity severity, std::string_view id, std::string text) -> Finding& {
        Finding found;
        found.severity = severity;
        found.check = std::string(id);
        found.text = std::move(text);
        found.place.level = level;
        findings.push_back(std::move(found));
        return findings.back();
    };

    // Errors are merged across both runs, so a message both runs hit is reported once.
    std::vector<std::string> errors;
    for (const RunRecord* run : runs)
        for (const std::string& message : run->errors)
            if (std::find(errors.begin(), errors.end(), message) == errors.end()) errors.push_back(message);
    for (const std::string& message : errors) {
        Finding& found = add(Severity::Problem, "event-error", message);
        // When the message names an event number, "Show me" goes to the event list, and to the
        // row's id if that numbered row is found.
        if (auto number = eventNumberIn(message)) {
            found.place.events = true;
            found.place.eventNumber = number;
            if (const EventRow* row = eventRowOf(project.frames[level], *number)) found.place.eventRowId = row->id;
        }
    }

    for (const RunRecord* run : runs) {
        // Only the no-input run is looked at, and a run still Playing at the limit (ticksAtOutcome
        // 0) is skipped. Both Lost and Ended count; a run lost at tick 120 (below 180) reads "2
        // seconds".
        if (run->randomPlayer || run->ticksAtOutcome == 0 || run->ticksAtOutcome >= quickEndTicks) continue;
        if (run->outcome != Outcome::Lost && run->outcome != Outcome::Ended) continue;
        add(Severity::Problem, "quick-end",
            levelName + " is lost in " + seconds(run->ticksAtOutcome) + " if the player does nothing.");
    }

    for (const auto& [typeId, type] : project.objectTypes) {
        std::size_t most = 0;
        for (const RunRecord* run : runs) {
            auto end = run->countsAtEnd.find(typeId);
            if (end == run->countsAtEnd.end() || end->second < crowdedCount) continue;
            auto half = run->countsAtHalf.find(typeId);
            const std::size_t before = half == run->countsAtHalf.end() ? 0 : half->second;
            // A type is reported when some run ended with at least 500 live copies and had either
            // more than at the half-way point or at least half of maxLiveObjects. The largest such
            // end count across the runs is the one named.
            if (end->second > before || end->second >= maxLiveObjects / 2) most = std::max(most, end->second);
        }
        if (most == 0) continue;
        Finding& found = add(Severity::Problem, "multiplying",
                             "After " + playTime(check.options) + " there are " + withThousands(most) + " **" +
                                 type.name + "**s. Do they ever get destroyed?");
        found.objects = {type.name};
        found.place.typeId = typeId;
    }

    double slowest = 0;
    for (const RunRecord* run : runs)
        if (run->slowTicks >= slowTicksToReport) slowest = std::max(slowest, run->slowestMs);
    if (slowest > 0)
        add(Severity::Problem, "slow",
            levelName + " gets slow: " + std::to_string(static_cast<long long>(std::lround(slowest))) +
                " ms for one step.");

    for (const RunRecord* run : runs) {
        // Applies only to the random run, and only for levels whose running events can go to the
        // next level, jump to a level or end the game. A random run that was lost, or was still
        // playing at the limit, gives the tip.
        if (!run->randomPlayer || !check.leadsOn[level]) continue;
        if (run->outcome == Outcome::MovedOn || run->outcome == Outcome::Ended) continue;
        add(Severity::Tip, "never-finished",
            "Pressing keys at random for " + playTime(check.options) + " never finished " + levelName +
                ". Can it be won?");
    }
}

bool movesOn(const std::string& def) {
    return def == "storyboard.nextFrame" || def == "storyboard.jumpToFrame" || def == "system.endApplication";
}

}  // namespace

DynamicCheckPtr startDynamicCheck(const Project& project, DynamicOptions options) {
    // pictures starts null and is set just below, once check->project holds the copy the store
    // reads from.
    DynamicCheckPtr check(new DynamicCheck{project, std::move(options), nullptr, builtinEventSystem(), {}, {}, {}, {}, 0});
    // Pictures are decoded once for every run, so fine collisions test the pixels they do in play.
    check->pictures = std::make_shared<DecodingImageStore>(check->project);
    const GameFacts facts = gatherFacts(check->project);
    // gatherFacts gives one LevelFacts per frame, in frame order, so keys and leadsOn are indexed
    // by level just like frames.
    for (const LevelFacts& level : facts.levels) {
        check->keys.push_back(keysOf(check->project, level));
        bool leads = false;
        forEachAction(level.running, [&](const FlatEvent&, const Action& action) { leads = leads || movesOn(action.def); });
        check->leadsOn.push_back(leads);
    }
    return check;
}

bool advanceDynamicCheck(DynamicCheck& check, std::int64_t ticks) {
    // Each tickRun call costs one tick of the budget, including the call that reports the run
    // over, which is then finished. A run cut off when the budget runs out stays current and
    // carries on at the next call.
    while (ticks > 0 && !dynamicCheckDone(check)) {
        if (!check.current) startRun(check);
        bool going = true;
        while (ticks > 0 && (going = tickRun(check, *check.current))) ticks -= 1;
        if (!going) {
            ticks -= 1;
            finishRun(check);
        }
    }
    return dynamicCheckDone(check);
}

bool dynamicCheckDone(const DynamicCheck& check) { return !check.current && check.nextRun >= check.runCount(); }

double dynamicCheckProgress(const DynamicCheck& check) {
    // A project with no levels counts as fully done.
    if (check.runCount() == 0) return 1;
    double runs = static_cast<double>(check.done.size());
    // The current run adds the fraction it has played: one finished run plus 1800 of 3600 ticks,
    // out of 4 runs, gives 1.5/4 = 0.375.
    if (check.current)
        runs += static_cast<double>(check.current->record.ticks) / static_cast<double>(check.ticksPerRun());
    return std::min(1.0, runs / static_cast<double>(check.runCount()));
}

std::vector<Finding> dynamicFindings(const DynamicCheck& check) {
    std::vector<Finding> findings;
    for (std::size_t level = 0; level < check.project.frames.size(); ++level) levelFindings(check, level, findings);
    return findings;
}

std::vector<Finding> runDynamicCheck(const Project& project, DynamicOptions options) {
    DynamicCheckPtr check = startDynamicCheck(project, std::move(options));
    // Plays in large slices until every run is done; the loop body is empty because
    // advanceDynamicCheck does all the work.
    while (!advanceDynamicCheck(*check, 1 << 20)) {
    }
    return dynamicFindings(*check);
}

double steadyMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace marzipod
