/*
 * Runs a fixed table of checks that read a game without playing it, and stamps each finding with
 * its rule's severity. staticFindings gathers the game's facts once, then calls each rule's
 * function in table order; every rule appends to one shared list of findings. Rules index
 * facts.levels and project.frames with the same number, reading a level's own list when a finding
 * must point at an event number and its running list when the question is what actually runs
 * there. placedBoxes lays a level out as a scene to find where each placed copy starts, and
 * outsideLevel reads it.
 */
#include "static_rules.hpp"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/image_store.hpp"
#include "engine/rng.hpp"
#include "engine/scene.hpp"
#include "model/model_queries.hpp"

namespace marzipod {

// Contents
//   Words         bold names
//   Rules         one function per rule
//   The table

namespace {

// ---------------------------------------------------------------------------
// Words

std::string bold(const std::string& name) { return "**" + name + "**"; }

// Indexes project.frames with the facts' level number, which relies on facts.levels holding one
// entry per frame in frame order.
std::string levelName(const GameFacts& facts, std::size_t level) { return facts.project.frames[level].name; }

// Fills only the check id and the text; each rule adds the place, objects and fix, and
// staticFindings sets the severity afterwards.
Finding finding(std::string_view check, std::string text) {
    Finding found;
    found.check = std::string(check);
    found.text = std::move(text);
    return found;
}

// The actions that leave the level or end the game; notListening treats a level holding any of
// these as one that moves on by itself.
bool isLevelChange(std::string_view def) {
    return def == "storyboard.nextFrame" || def == "storyboard.previousFrame" || def == "storyboard.jumpToFrame" ||
           def == "storyboard.restartGame" || def == "system.endApplication";
}

// ---------------------------------------------------------------------------
// Rules

// A ball that flies straight until an event turns it leaves the level unless
// an event watches the edges (or the walls) for it, and then it is gone for good.
void fliesOff(const GameFacts& facts, std::vector<Finding>& findings) {
    // Any of these conditions on the ball counts as watching it, comparing its X or Y included, so
    // any position test on the type clears the finding.
    static constexpr std::string_view watchingEdges[] = {
        "active.leavesPlayArea",  "active.isOutsidePlayArea", "active.isInsidePlayArea", "active.compareX",
        "active.compareY",        "active.collidesWithBackdrop", "active.overlapsBackdrop",
    };
    const Project& project = facts.project;
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        // Levels with a map are skipped, as placedBoxes also skips them.
        if (project.frames[level].map) continue;
        const LevelFacts& here = facts.levels[level];
        for (const std::string& typeId : here.placedTypes) {
            const ObjectType* type = project.objectTypes.find(typeId);
            // Only placed active types whose movement is a bouncing ball with a positive speed go
            // on; an id that no longer resolves gives null and is skipped.
            const ActiveType* sprite = type ? fieldsOf<ActiveType>(*type) : nullptr;
            const auto* ball = sprite ? std::get_if<BouncingBallMovement>(&sprite->movement) : nullptr;
            if (!ball || ball->speed <= 0) continue;
            // A missing waitsAtStart counts as not waiting; a ball that waits can still be started
            // by an active.start action, found in the loop below.
            bool started = ball->moveAtStart && !sprite->waitsAtStart.value_or(false);
            bool watched = false;
            // standsFor lets a condition on a group holding the type count as watching the type.
            forEachCondition(here.running, [&](const FlatEvent&, const Condition& condition) {
                if (standsFor(project, condition.object, typeId) &&
                    std::find(std::begin(watchingEdges), std::end(watchingEdges), condition.def) != std::end(watchingEdges))
                    watched = true;
            });
            forEachAction(here.running, [&](const FlatEvent&, const Action& action) {
                if (!standsFor(project, action.object, typeId)) return;
                // A wrap-around action on the type counts as watching the edges, like the
                // conditions above.
                if (action.def == "active.wrapAround") watched = true;
                if (action.def == "active.start") started = true;
            });
            // Reported only when the ball moves at some point and nothing watches it; the fix
            // offered makes it bounce at the edges.
            if (!started || watched) continue;
            Finding found = finding("flies-off", bold(type->name) + " can fly off the screen and never come back.");
            found.objects = {type->name};
            found.place.level = level;
            found.place.typeId = typeId;
            found.fix = Fix{FixKind::BounceAtEdges, type->name + " bounces at the edges"};
            findings.push_back(std::move(found));
        }
    }
}

// Reports each type hidden at start and placed in some level, once, at the first level placing it;
// groups are skipped, and a hidden type that is only made, never placed, is not checked.
void neverShown(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    for (const auto& entry : project.objectTypes) {
        const std::string& typeId = entry.first;
        const ObjectType& type = entry.second;
        if (type.visibleAtStart || type.kind() == ObjectKind::Group) continue;
        std::optional<std::size_t> placedIn;
        for (std::size_t level = 0; level < facts.levels.size() && !placedIn; ++level)
            if (facts.levels[level].placedTypes.contains(typeId)) placedIn = level;
        if (!placedIn) continue;
        // anyAction looks at the whole game, so a show or flash in any level clears the type for
        // every level.
        const bool shown = anyAction(facts, [&](const Action& action) {
            return (action.def == "active.show" || action.def == "active.flash") &&
                   standsFor(project, action.object, typeId);
        });
        if (shown) continue;
        Finding found = finding("never-shown", bold(type.name) + " is hidden and nothing ever shows it.");
        found.objects = {type.name};
        found.place.level = placedIn;
        found.place.typeId = typeId;
        findings.push_back(std::move(found));
    }
}

// The levels the game can get to from its first: a breadth-first walk over
// the level changes of each level's running events.
void unreachableLevel(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    const std::size_t count = project.frames.size();
    std::vector<bool> reached(count, false);
    std::vector<std::size_t> waiting;
    // Marks a level once and queues it, so the walk ends even when levels lead back to each other;
    // numbers past the last level, such as nextFrame from the last one, are dropped.
    auto reach = [&](std::size_t level) {
        if (level < count && !reached[level]) {
            reached[level] = true;
            waiting.push_back(level);
        }
    };
    // With no frames nothing is reached and nothing is reported.
    if (count > 0) reach(0);
    while (!waiting.empty()) {
        // Levels are taken from the back of the list, but the order does not change which levels
        // get marked, only when.
        const std::size_t from = waiting.back();
        waiting.pop_back();
        forEachAction(facts.levels[from].running, [&](const FlatEvent&, const Action& action) {
            if (action.def == "storyboard.nextFrame") reach(from + 1);
            else if (action.def == "storyboard.previousFrame" && from > 0) reach(from - 1);
            else if (action.def == "storyboard.restartGame") reach(0);
            else if (action.def == "storyboard.jumpToFrame") {
                // A jump reads its target from the frame parameter; a missing or other kind of
                // value adds nothing. A jump by id reaches every frame with that id, so from level
                // 0, a jump to the third frame's id marks level 2.
                const ParamValue* value = action.params.find("frame");
                const auto* ref = value ? std::get_if<FrameRefParam>(value) : nullptr;
                if (!ref) return;
                if (std::holds_alternative<NextFrame>(ref->target)) reach(from + 1);
                else if (std::holds_alternative<PreviousFrame>(ref->target) && from > 0) reach(from - 1);
                else if (const auto* goTo = std::get_if<GoToFrame>(&ref->target))
                    for (std::size_t i = 0; i < count; ++i)
                        if (project.frames[i].id == goTo->frameId) reach(i);
            }
        });
    }
    for (std::size_t level = 0; level < count; ++level) {
        if (reached[level]) continue;
        Finding found = finding("unreachable-level", "Nobody can reach " + bold(levelName(facts, level)) + ".");
        found.place.level = level;
        findings.push_back(std::move(found));
    }
}

// Reports a level that has placed copies but no running events at all; a level with nothing placed
// is left alone, and every-level groups of other levels count as rules here.
void noRules(const GameFacts& facts, std::vector<Finding>& findings) {
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        const Frame& frame = facts.project.frames[level];
        if (frame.instances.empty() || !facts.levels[level].running.events.empty()) continue;
        Finding found = finding("no-rules", bold(frame.name) + " has no rules yet, so nothing happens when things meet.");
        found.place.level = level;
        found.place.events = true;
        findings.push_back(std::move(found));
    }
}

// Reads the level's own list so the number matches what the event list shows; disabled events are
// skipped, and an event with conditions but no actions is reported.
void emptyEvent(const GameFacts& facts, std::vector<Finding>& findings) {
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        for (const FlatEvent& event : facts.levels[level].own.events) {
            if (event.event->disabled.value_or(false) || !event.event->actions.empty()) continue;
            Finding found = finding("empty-event", "Event " + std::to_string(event.number) + " doesn't do anything yet.");
            found.place.level = level;
            found.place.events = true;
            found.place.eventNumber = event.number;
            // The stored row id is added only when the number still maps to a row.
            if (const EventRow* row = eventRowOf(facts.project.frames[level], event.number)) found.place.eventRowId = row->id;
            findings.push_back(std::move(found));
        }
    }
}

// A condition about an object that never is in the level can never be true
// (or, for "none left", always is): usually a copy that was forgotten.
void missingObject(const GameFacts& facts, std::vector<Finding>& findings) {
    // Walks the own list, so a condition from another level's every-level group is judged only in
    // the level that owns it.
    const Project& project = facts.project;
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        forEachCondition(facts.levels[level].own, [&](const FlatEvent& event, const Condition& condition) {
            std::vector<std::string> named;
            // Collects the row's object and every parameter naming an object, so one condition can
            // name several types.
            if (condition.object) named.push_back(*condition.object);
            for (const auto& [name, value] : condition.params)
                if (auto ref = objectParam(condition.params, name)) named.push_back(*ref);
            for (const std::string& typeId : named) {
                const ObjectType* type = project.objectTypes.find(typeId);
                // Ids that no longer resolve are skipped, as are types the level places or makes,
                // directly or through a group.
                if (!type || levelHas(facts, level, typeId)) continue;
                const std::string number = std::to_string(event.number);
                // One finding per level, event number and type, so an event naming the same
                // missing type twice, in two conditions or as object and parameter, is reported
                // once.
                const bool already = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
                    return f.check == "missing-object" && f.place.level == level && f.place.eventNumber == event.number &&
                           f.place.typeId == typeId;
                });
                if (already) continue;
                Finding found = finding("missing-object", "Event " + number + " waits for " + bold(type->name) +
                                                              ", but there is no " + bold(type->name) + " in " +
                                                              bold(levelName(facts, level)) + ".");
                found.objects = {type->name};
                found.place.level = level;
                found.place.typeId = typeId;
                found.place.events = true;
                found.place.eventNumber = event.number;
                if (const EventRow* row = eventRowOf(project.frames[level], event.number)) found.place.eventRowId = row->id;
                findings.push_back(std::move(found));
            }
        });
    }
}

// A score shown that no event changes, or lives that no event takes away.
void unchangingScore(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    // One entry per display kind and player, with the actions that count as changing it; adding
    // lives is not listed, since the lives sentence is about taking one away.
    struct Watched {
        ObjectKind kind;
        bool playerTwo;
        std::vector<std::string_view> changes;
        const char* sentence;
    };
    const Watched watched[] = {
        {ObjectKind::Score, false, {"player.setScore", "player.addScore", "player.subScore"}, "The score never changes."},
        {ObjectKind::Score, true, {"player2.setScore", "player2.addScore", "player2.subScore"},
         "Player 2's score never changes."},
        {ObjectKind::Lives, false, {"player.setLives", "player.subLives"}, "Nothing ever takes away a life."},
        {ObjectKind::Lives, true, {"player2.setLives", "player2.subLives"}, "Nothing ever takes away a life of player 2."},
    };
    for (const Watched& shown : watched) {
        std::optional<std::size_t> level;
        const ObjectType* display = nullptr;
        for (const auto& [typeId, type] : project.objectTypes) {
            bool second = false;
            // Only score and lives types carry a player-two flag; other kinds keep false and are
            // then dropped by the kind test.
            if (const ScoreType* score = fieldsOf<ScoreType>(type)) second = score->playerTwo;
            else if (const LivesType* lives = fieldsOf<LivesType>(type)) second = lives->playerTwo;
            if (type.kind() != shown.kind || second != shown.playerTwo) continue;
            // Stops at the first level that places the type, and the break below stops at the
            // first matching type, so at most one display is reported per entry.
            for (std::size_t i = 0; i < facts.levels.size() && !display; ++i)
                if (facts.levels[i].placedTypes.contains(typeId)) {
                    level = i;
                    display = &type;
                }
            if (display) break;
        }
        if (!display) continue;
        // Any running action anywhere in the game clears the entry, for every level.
        const bool changed = anyAction(facts, [&](const Action& action) {
            return std::find(shown.changes.begin(), shown.changes.end(), action.def) != shown.changes.end();
        });
        if (changed) continue;
        Finding found = finding("unchanging-score", shown.sentence);
        found.objects = {display->name};
        found.place.level = level;
        found.place.typeId = display->id;
        findings.push_back(std::move(found));
    }
}

// Buttons, quizzes and text inputs ask the player by their kind; any other type counts only when
// steeredByPlayer says the player steers it.
bool answersThePlayer(const ObjectType& type) {
    const ObjectKind kind = type.kind();
    return kind == ObjectKind::Button || kind == ObjectKind::Quiz || kind == ObjectKind::TextInput || steeredByPlayer(type);
}

// A level nobody can play: nothing moves by the keys or the mouse, no event
// waits for them and no button asks. A level that moves on by itself (a title
// that waits three seconds) is a picture to look at, and is left alone.
void notListening(const GameFacts& facts, std::vector<Finding>& findings) {
    // Matched by prefix, so "keyboard." covers every keyboard condition and "player.pressedFire"
    // covers any condition whose name begins with it.
    static constexpr std::string_view inputFamilies[] = {"keyboard.", "mouse.", "player.pressedFire", "player2.pressedFire",
                                                         "button.",   "quiz.",  "textInput."};
    const Project& project = facts.project;
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        const LevelFacts& here = facts.levels[level];
        bool listens = false;
        // Both placed and made types count, so a level whose spawner makes a steered type listens.
        for (const auto* types : {&here.placedTypes, &here.madeTypes})
            for (const std::string& typeId : *types)
                if (const ObjectType* type = project.objectTypes.find(typeId); type && answersThePlayer(*type))
                    listens = true;
        forEachCondition(here.running, [&](const FlatEvent&, const Condition& condition) {
            for (std::string_view family : inputFamilies)
                if (condition.def.starts_with(family)) listens = true;
        });
        // Any level change counts, whatever condition leads to it, so a level with such an action
        // is never reported.
        forEachAction(here.running, [&](const FlatEvent&, const Action& action) {
            if (isLevelChange(action.def)) listens = true;
        });
        if (listens) continue;
        Finding found = finding("not-listening", "Nothing in " + bold(levelName(facts, level)) + " listens to the player.");
        found.place.level = level;
        findings.push_back(std::move(found));
    }
}

void outsideLevel(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        // Each call builds a scene of the whole level, once per level.
        for (const PlacedBox& box : placedBoxes(project, level)) {
            if (!box.outside()) continue;
            const Instance* placed = nullptr;
            // Matches the box back to its placed copy by instance id; a box with no copy gives no
            // finding.
            for (const Instance& instance : project.frames[level].instances)
                if (instance.id == box.instanceId) placed = &instance;
            // A spawner is never seen anywhere: it may well stand outside, to send its copies in.
            const ObjectType* type = placed ? project.objectTypes.find(placed->typeId) : nullptr;
            if (!type || type->kind() == ObjectKind::Spawner) continue;
            const std::string name = typeName(project, placed->typeId);
            Finding found = finding("outside-level", bold(name) + " is outside the level, so nobody will see it.");
            found.objects = {name};
            found.place.level = level;
            found.place.typeId = placed->typeId;
            found.place.instanceId = placed->id;
            found.fix = Fix{FixKind::MoveInside, "move " + name + " into the level"};
            findings.push_back(std::move(found));
        }
    }
}

void unusedSound(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    std::set<std::string> used;
    // Records every sound reference in a row's parameters, whatever the parameter is called.
    auto note = [&](const OrderedMap<ParamValue>& params) {
        for (const auto& [name, value] : params)
            if (const auto* sound = std::get_if<SoundRefParam>(&value)) used.insert(sound->soundId);
    };
    // Own lists cover every row once, every-level groups included in the level that owns them;
    // only switched-on events are walked, so a sound played only by a disabled event is reported.
    for (const LevelFacts& level : facts.levels) {
        forEachAction(level.own, [&](const FlatEvent&, const Action& action) { note(action.params); });
        forEachCondition(level.own, [&](const FlatEvent&, const Condition& condition) { note(condition.params); });
    }
    for (const auto& [soundId, sound] : project.assets.sounds) {
        if (used.contains(soundId)) continue;
        findings.push_back(finding("unused-sound", "The sound " + bold(sound.name) + " is never played."));
    }
}

void unusedPicture(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    std::set<std::string> used;
    // A picture counts as used if any type lists it or it is some level's background; event
    // parameters are not read for pictures.
    for (const auto& [typeId, type] : project.objectTypes)
        for (std::string& imageId : imagesUsedBy(type)) used.insert(std::move(imageId));
    for (const Frame& frame : project.frames)
        if (frame.background) used.insert(frame.background->imageId);
    for (const auto& [imageId, image] : project.assets.images) {
        if (used.contains(imageId)) continue;
        findings.push_back(finding("unused-picture", "The picture " + bold(image.name) + " is never used."));
    }
}

void groupOff(const GameFacts& facts, std::vector<Finding>& findings) {
    const Project& project = facts.project;
    for (std::size_t level = 0; level < facts.levels.size(); ++level) {
        const Frame& frame = project.frames[level];
        for (const auto& group : facts.levels[level].own.groups) {
            const std::string& groupId = group.first;
            // Groups whose flag is set are on at start and are skipped.
            if (group.second) continue;
            // An activateGroup action anywhere in the game whose group parameter names this id
            // clears it.
            const bool switchedOn = anyAction(facts, [&](const Action& action) {
                const ParamValue* value = action.params.find("group");
                const auto* ref = value ? std::get_if<GroupRefParam>(value) : nullptr;
                return action.def == "system.activateGroup" && ref && ref->groupId == groupId;
            });
            if (switchedOn) continue;
            std::string name = groupId;
            // Searches nested groups recursively for the row with this id to show its name; if
            // none is found the id itself is shown.
            std::function<void(const std::vector<EventRow>&)> findName = [&](const std::vector<EventRow>& rows) {
                for (const EventRow& row : rows)
                    if (const auto* inner = std::get_if<EventGroup>(&row.body)) {
                        if (row.id == groupId) name = inner->name;
                        findName(inner->rows);
                    }
            };
            findName(frame.events);
            Finding found = finding("group-off", "The group " + bold(name) + " is off at start and nothing turns it on.");
            found.place.level = level;
            found.place.events = true;
            found.place.eventRowId = groupId;
            findings.push_back(std::move(found));
        }
    }
}

// ---------------------------------------------------------------------------
// The table

constexpr StaticRule ruleTable[] = {
    {"flies-off", Severity::Problem, fliesOff},
    {"never-shown", Severity::Problem, neverShown},
    {"unreachable-level", Severity::Problem, unreachableLevel},
    {"no-rules", Severity::Problem, noRules},
    {"empty-event", Severity::Problem, emptyEvent},
    {"missing-object", Severity::Problem, missingObject},
    {"unchanging-score", Severity::Problem, unchangingScore},
    {"not-listening", Severity::Problem, notListening},
    {"outside-level", Severity::Problem, outsideLevel},
    {"unused-sound", Severity::Tip, unusedSound},
    {"unused-picture", Severity::Tip, unusedPicture},
    {"group-off", Severity::Tip, groupOff},
};

}  // namespace

// The same table staticFindings runs, exposed as a span for listing the rules.
std::span<const StaticRule> staticRules() { return ruleTable; }

std::vector<Finding> staticFindings(const Project& project) {
    const GameFacts facts = gatherFacts(project);
    std::vector<Finding> findings;
    for (const StaticRule& rule : ruleTable) {
        // Remembers where this rule's findings start, so only the ones it adds get its severity;
        // if fliesOff adds two, entries 0 and 1 become Problem, and a later tip rule's entries get
        // Tip.
        const std::size_t first = findings.size();
        rule.find(facts, findings);
        for (std::size_t i = first; i < findings.size(); ++i) findings[i].severity = rule.severity;
    }
    return findings;
}

// Returns an empty list for a level with a map or with nothing placed, without building a scene.
std::vector<PlacedBox> placedBoxes(const Project& project, std::size_t level) {
    std::vector<PlacedBox> boxes;
    const Frame& frame = project.frames.at(level);
    if (frame.map || frame.instances.empty()) return boxes;
    // No real pictures are loaded, and the random source gets a fixed seed of 1, so no changing
    // seed enters the start layout.
    NullImageStore pictures(project);
    Rng rng(1);
    Scene scene(project, frame, level, pictures, rng);
    const Size play = playAreaOf(frame);
    const Size screen = screenSizeOf(frame);
    for (const auto& inst : scene.instances) {
        // Copies made by the scene have no placed id and are left out; only copies placed in the
        // editor get a box.
        if (!inst->placedId) continue;
        const Rect box = scene.bounds(*inst);
        // On-screen kinds are measured against the screen size and the rest against the play area.
        // With x = -50 and w = 40, x + w = -10 is at or left of 0, so outside() is true; with w =
        // 60 the box overlaps.
        const bool onScreen = isOnScreenKind(inst->type->kind());
        const Size area = onScreen ? screen : play;
        boxes.push_back({*inst->placedId, box.x, box.y, box.w, box.h, static_cast<double>(area.width),
                         static_cast<double>(area.height)});
    }
    return boxes;
}

}  // namespace marzipod
