/*
 * Runs one level's objects. It builds live instances from the level's placed objects, gives each a
 * box, and answers lookups by type, group, id and draw layer. Objects sit in `instances` in
 * stacking order; `destroy` only marks them dead, and `purge` frees them at the end of a tick,
 * while `changed`, `restack` and `purge` drop the per-type lists that `byType` caches. Boxes come
 * from the shown picture through `pictureShape`, or else from `boundsWithoutPicture`, and
 * `touching` refines box overlap with image masks. Solid backdrops and, in first-person levels,
 * wall cells of the map fill `obstacles`, whose door entries `updateDoors` switches off while a
 * door stands open.
 */
#include "scene.hpp"

#include <algorithm>
#include <cmath>

#include "direction_math.hpp"
#include "movement.hpp"
#include "model/text_units.hpp"
#include "picture.hpp"
#include "work_limits.hpp"

namespace marzipod {

namespace {

// Side of one square map cell in world pixels. Wall cell (column 3, row 2) covers x 192..256, y
// 128..192.
constexpr double cellSize = 64;
constexpr double farAway = 256;  // how far outside the level a sprite may wander

std::optional<std::size_t> lastVisibleLayer(const std::vector<Layer>& layers) {
    // Counting down with `i-- > 0` visits size-1 down to 0 without unsigned wrap-around; an empty
    // list gives nullopt.
    for (std::size_t i = layers.size(); i-- > 0;)
        if (layers[i].visible) return i;
    return std::nullopt;
}

// The stored size of a picture (known before any picture is decoded).
const ImageAsset* storedImage(const Project& project, const std::string& imageId) {
    // Reads only the asset record from the project, so sizes are available even when no image has
    // been decoded.
    return project.assets.images.find(imageId);
}

}  // namespace

// Order matters: objects are made first, then backdrops become obstacles from their boxes, then
// map walls and doors are added, and the scroll is set last so that a followed object already
// exists.
Scene::Scene(const Project& game, const Frame& level, std::size_t index, const ImageStore& store, Rng& generator)
    : project(game), frame(level), frameIndex(index), assets(store), rng(generator) {
    // Gravity and the follow settings are copied into the scene, so actions can change them for
    // this run without touching the stored level.
    gravity = frame.gravity.value_or(GravitySettings{});
    screen = screenSizeOf(frame);
    follow = frame.follow;
    followAxes = frame.followAxes.value_or(FollowAxes::Both);

    std::vector<Layer> layers = layersOf(frame);
    // With no visible layer at all, new objects fall back to layer 0.
    topLayer = lastVisibleLayer(layers).value_or(0);

    for (const Instance& placed : frame.instances) {
        std::size_t layer = layerIndexOf(frame, placed.layer);
        // Objects on hidden layers take no part in play, not even as obstacles.
        if (layer >= layers.size() || !layers[layer].visible) continue;
        // Records the layer of the first placed copy of each type, even for a type that is skipped
        // below; `create` puts later copies of that type on the same layer.
        typeLayer.try_emplace(placed.typeId, layer);
        const ObjectType* type = project.objectTypes.find(placed.typeId);
        // Copies of deleted types (and of groups, which cannot be placed) are skipped silently.
        if (!type || type->kind() == ObjectKind::Group) continue;
        // Passing the placed record lets objects with a placement id bypass the work limits and
        // keep their own layer.
        create(placed.typeId, placed.x, placed.y, &placed);
    }

    // Backdrops are solid from the start whether they show or not.
    for (const auto& inst : instances) {
        std::optional<ObstacleKind> kind;
        if (const auto* backdrop = fieldsOf<BackdropType>(*inst->type)) kind = obstacleKindOf(backdrop->obstacle);
        if (const auto* block = fieldsOf<QuickBackdropType>(*inst->type)) kind = obstacleKindOf(block->obstacle);
        // Each entry keeps the object's id and starts enabled. A backdrop's box comes from its
        // stored image size or its block size.
        if (kind) obstacles.entries.push_back(ObstacleEntry{bounds(*inst), *kind, inst->id, false});
    }

    if (is3d() && frame.map) {
        const LevelMap& map = *frame.map;
        // Only cells whose type has wall fields become obstacles; empty, unknown and non-wall
        // cells are skipped.
        for (std::int64_t row = 0; row < map.rows; ++row) {
            for (std::int64_t column = 0; column < map.cols; ++column) {
                const ObjectType* type = project.objectTypes.find(cellAt(column, row));
                const WallType* wall = type ? fieldsOf<WallType>(*type) : nullptr;
                if (!wall) continue;
                obstacles.entries.push_back(ObstacleEntry{
                    Rect{static_cast<double>(column) * cellSize, static_cast<double>(row) * cellSize, cellSize,
                         cellSize},
                    ObstacleKind::Obstacle, std::nullopt, false});
                // The door key is row * cols + column (with 10 columns, cell (3, 2) is 23), and
                // `entry` points at the obstacle just pushed, so `updateDoors` can disable it.
                if (wall->door)
                    doors.emplace(row * map.cols + column,
                                  DoorState{0, false, 0, obstacles.entries.size() - 1, false});
            }
        }
    }

    updateScroll();
}

// ---------------------------------------------------------------------------
// Derived values

double Scene::worldWidth() const { return static_cast<double>(playAreaOf(frame).width); }

double Scene::worldHeight() const { return static_cast<double>(playAreaOf(frame).height); }

// The qualified name calls the free function for the frame, not this member, which would otherwise
// call itself.
bool Scene::scrolls() const { return marzipod::scrolls(frame); }

// ---------------------------------------------------------------------------
// Objects

RuntimeInstance& Scene::create(const std::string& typeId, double x, double y, const Instance* placed) {
    const ObjectType* type = project.objectTypes.find(typeId);
    if (!type) throw SceneError("Unknown object type " + typeId);
    if (type->kind() == ObjectKind::Group)
        throw SceneError("\"" + type->name + "\" is a group, so it can't be made. Pick one sprite instead.");

    // Only objects made at run time count toward the live-object cap and the per-tick cap; a
    // refused object throws before any id is used.
    if (!placed || placed->id.empty()) {
        if (instances.size() >= maxLiveObjects) throw TooManyObjects();
        if (madeThisTick >= maxNewObjectsPerTick) throw TooManyNewObjects();
        ++madeThisTick;
    }

    auto owned = std::make_unique<RuntimeInstance>();
    RuntimeInstance& inst = *owned;
    // Ids start at 1 and only grow, so an id from a destroyed object is never given to another.
    inst.id = nextId++;
    if (placed && !placed->id.empty()) {
        inst.layer = layerIndexOf(frame, placed->layer);
        inst.placedId = placed->id;
    } else {
        auto known = typeLayer.find(typeId);
        // A run-time copy goes on the layer of its type's first placed copy, or on the top visible
        // layer if the type was never placed on a visible layer.
        inst.layer = known != typeLayer.end() ? known->second : topLayer;
    }
    inst.typeId = typeId;
    inst.type = type;
    inst.x = inst.prevX = x;
    inst.y = inst.prevY = y;
    inst.dir = placed && placed->direction ? static_cast<int>(*placed->direction) : 0;
    if (placed && placed->altValues) {
        const auto& values = *placed->altValues;
        // Extra values on either side are ignored: only the first min(stored, available) slots are
        // copied.
        for (std::size_t i = 0; i < values.size() && i < inst.alt.size(); ++i) inst.alt[i] = values[i];
    }
    inst.visible = type->visibleAtStart;

    switch (type->kind()) {
        case ObjectKind::Active: {
            const auto& sprite = *fieldsOf<ActiveType>(*type);
            inst.anim = AnimationState{};
            inst.grav.enabled = sprite.gravity.value_or(false);
            inst.held = sprite.waitsAtStart.value_or(false);
            // A bouncing ball draws its starting direction from the generator here.
            inst.mover = makeMoverOfType(inst, rng);
            break;
        }
        case ObjectKind::Counter: inst.value = fieldsOf<CounterType>(*type)->initial; break;
        case ObjectKind::Bar: inst.value = fieldsOf<BarType>(*type)->initial; break;
        case ObjectKind::TimerDisplay: {
            const auto& clock = *fieldsOf<TimerDisplayType>(*type);
            // A countdown starts from its length in milliseconds, e.g. 30 seconds gives 30000.
            // Counting-up clocks keep the instance's default value.
            if (clock.countDown) inst.value = clock.seconds * 1000;
            break;
        }
        case ObjectKind::String: {
            const auto& words = *fieldsOf<StringType>(*type);
            // Text precedence is the placed copy's own text, then the first of the stored lines,
            // then the single stored text.
            if (placed && placed->text) inst.text = *placed->text;
            else if (words.lines && !words.lines->empty()) inst.text = words.lines->front();
            else inst.text = words.text;
            break;
        }
        case ObjectKind::Button:
            inst.text = placed && placed->text ? *placed->text : fieldsOf<ButtonType>(*type)->text;
            break;
        case ObjectKind::Spawner: inst.paused = !fieldsOf<SpawnerType>(*type)->runningAtStart; break;
        default: break;
    }

    // Appending puts the new object at the front of the stacking order; `changed` then drops the
    // cached lists of its type and groups so the next `byType` sees it.
    instances.push_back(std::move(owned));
    changed(typeId);
    return inst;
}

// The object stays in `instances` until `purge`. Lists already handed out by `byType` still hold
// it, so callers check `dead`.
void Scene::destroy(RuntimeInstance& inst) {
    if (inst.dead) return;
    inst.dead = true;
    changed(inst.typeId);
}

void Scene::restack(RuntimeInstance& inst, StackSide side) {
    // An object not in this scene is ignored.
    auto it = std::find_if(instances.begin(), instances.end(), [&](const auto& p) { return p.get() == &inst; });
    if (it == instances.end()) return;
    std::unique_ptr<RuntimeInstance> moving = std::move(*it);
    instances.erase(it);
    // The back of `instances` is the front of the stack, so Front appends and Back inserts at
    // index 0.
    if (side == StackSide::Front) instances.push_back(std::move(moving));
    else instances.insert(instances.begin(), std::move(moving));
    // Every cached list holds pointers in stacking order, so all of them are dropped, not just
    // this type's.
    typeCache.clear();
}

void Scene::purge() {
    bool anyDead = std::any_of(instances.begin(), instances.end(), [](const auto& p) { return p->dead; });
    if (!anyDead) return;
    // Focus is cleared before the erase so `focused` never points at a freed object.
    if (focused && focused->dead) focused = nullptr;
    std::erase_if(instances, [](const auto& p) { return p->dead; });
    // Cached lists may hold the freed pointers, so the whole cache goes.
    typeCache.clear();
}

void Scene::cullIfFarAway(RuntimeInstance& inst) {
    if (inst.dead || inst.kind() != ObjectKind::Active) return;
    if (!fieldsOf<ActiveType>(*inst.type)->destroyIfTooFar) return;
    const Rect box = bounds(inst);
    const double w = worldWidth(), h = worldHeight();
    // Culls only when the box lies wholly more than 256 px outside the level. In a 640-wide level,
    // a box whose left edge passes 896 is destroyed.
    if (box.right() < -farAway || box.bottom() < -farAway || box.x > w + farAway || box.y > h + farAway)
        destroy(inst);
}

RuntimeInstance* Scene::findById(std::int64_t id) const {
    // Linear scan in stacking order; dead objects are not found even before `purge`.
    for (const auto& inst : instances)
        if (inst->id == id && !inst->dead) return inst.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// Lookups

std::vector<RuntimeInstance*> Scene::live() const {
    std::vector<RuntimeInstance*> result;
    result.reserve(instances.size());
    for (const auto& inst : instances)
        if (!inst->dead) result.push_back(inst.get());
    return result;
}

std::vector<RuntimeInstance*> Scene::drawOrder() const {
    std::vector<RuntimeInstance*> order = live();
    auto byLayer = [](const RuntimeInstance* a, const RuntimeInstance* b) { return a->layer < b->layer; };
    // Most levels draw everything on one layer, or have their objects in layer order already.
    if (!std::is_sorted(order.begin(), order.end(), byLayer)) std::stable_sort(order.begin(), order.end(), byLayer);
    return order;
}

InstanceList Scene::byType(const std::string& typeId) {
    // A cached list is returned as is; it may have gone stale only for types whose changes did not
    // call `changed`.
    if (auto cached = typeCache.find(typeId); cached != typeCache.end()) return cached->second;
    auto list = std::make_shared<std::vector<RuntimeInstance*>>();
    const ObjectType* type = project.objectTypes.find(typeId);
    // For a group, the list holds live objects of all member types, merged in stacking order
    // rather than type by type.
    if (const GroupType* group = type ? fieldsOf<GroupType>(*type) : nullptr) {
        const auto& members = group->members;
        for (const auto& inst : instances)
            if (!inst->dead && std::find(members.begin(), members.end(), inst->typeId) != members.end())
                list->push_back(inst.get());
    } else {
        for (const auto& inst : instances)
            if (!inst->dead && inst->typeId == typeId) list->push_back(inst.get());
    }
    // The list is shared with the cache, so a caller's copy stays valid after the entry is erased.
    InstanceList shared = std::move(list);
    typeCache.emplace(typeId, shared);
    return shared;
}

void Scene::changed(const std::string& typeId) {
    typeCache.erase(typeId);
    // A group list contains this type's objects too, so each group holding the type is dropped as
    // well.
    for (const std::string& group : groupsOf(typeId)) typeCache.erase(group);
}

const std::vector<std::string>& Scene::groupsOf(const std::string& typeId) {
    auto cached = groupCache.find(typeId);
    // Group membership is worked out once per type by scanning all object types; this cache is
    // never cleared here.
    if (cached != groupCache.end()) return cached->second;
    std::vector<std::string> groups;
    for (const auto& [id, type] : project.objectTypes) {
        const GroupType* group = fieldsOf<GroupType>(type);
        if (group && std::find(group->members.begin(), group->members.end(), typeId) != group->members.end())
            groups.push_back(id);
    }
    return groupCache.emplace(typeId, std::move(groups)).first->second;
}

// ---------------------------------------------------------------------------
// Boxes and contact

Rect Scene::boundsWithoutPicture(const RuntimeInstance& inst, double x, double y) const {
    const ObjectType& type = *inst.type;
    // An image missing from the project gives a 0x0 box.
    auto imageSize = [&](const std::string& imageId) -> std::pair<double, double> {
        const ImageAsset* image = storedImage(project, imageId);
        if (!image) return {0, 0};
        return {static_cast<double>(image->width), static_cast<double>(image->height)};
    };
    auto labelBox = [&](const std::string& label, const DisplayStyle& display) {
        const double s = display.size;
        // The label is as long as the browser counts it, in UTF-16 units.
        return Rect{x, y, s * 0.6 * (static_cast<double>(utf16Length(label)) + 4), s * 1.25};
    };
    switch (type.kind()) {
        case ObjectKind::Active: {
            // In first-person levels a sprite is a 32x32 square centred on its position.
            if (is3d()) return Rect{x - 16, y - 16, 32, 32};
            return Rect{x, y, 0, 0};  // no picture to show
        }
        case ObjectKind::Backdrop: {
            auto [w, h] = imageSize(fieldsOf<BackdropType>(type)->imageId);
            return Rect{x, y, w, h};
        }
        case ObjectKind::QuickBackdrop: {
            const auto& block = *fieldsOf<QuickBackdropType>(type);
            return Rect{x, y, block.width, block.height};
        }
        case ObjectKind::String: {
            const auto& words = *fieldsOf<StringType>(type);
            return Rect{x, y, words.width, words.display.size * 1.25};
        }
        case ObjectKind::Lives: {
            const auto& lives = *fieldsOf<LivesType>(type);
            if (lives.iconImageId && storedImage(project, *lives.iconImageId)) {
                auto [w, h] = imageSize(*lives.iconImageId);
                // Room for three icons, each with 4 px of space: a 32-wide icon gives 108.
                return Rect{x, y, (w + 4) * 3, h};
            }
            return labelBox(lives.label, lives.display);
        }
        case ObjectKind::Counter: {
            const auto& counter = *fieldsOf<CounterType>(type);
            return labelBox(counter.label, counter.display);
        }
        case ObjectKind::Score: {
            const auto& score = *fieldsOf<ScoreType>(type);
            return labelBox(score.label, score.display);
        }
        case ObjectKind::TimerDisplay: {
            const auto& clock = *fieldsOf<TimerDisplayType>(type);
            return labelBox(clock.label, clock.display);
        }
        case ObjectKind::Bar: {
            const auto& bar = *fieldsOf<BarType>(type);
            return Rect{x, y, bar.width, bar.height};
        }
        case ObjectKind::Button: {
            const auto& button = *fieldsOf<ButtonType>(type);
            return Rect{x, y, button.width, button.height};
        }
        case ObjectKind::Spawner: return Rect{x - 12, y - 12, 24, 24};
        case ObjectKind::Wall: return Rect{x, y, cellSize, cellSize};
        case ObjectKind::Group: return Rect{x, y, 0, 0};
        case ObjectKind::TextInput: {
            const auto& box = *fieldsOf<TextInputType>(type);
            // Size 20 gives a box 34 high.
            return Rect{x, y, box.width, roundHalfUp(box.display.size * 1.7)};
        }
        case ObjectKind::Quiz: {
            const auto& quiz = *fieldsOf<QuizType>(type);
            double rows = static_cast<double>(quiz.answers.size()) + 1;
            // One row for the question plus one per answer, each roundHalfUp(size * 2) high.
            return Rect{x, y, quiz.width, roundHalfUp(quiz.display.size * 2) * rows};
        }
        case ObjectKind::Hiscores: {
            const auto& table = *fieldsOf<HiscoresType>(type);
            const double s = table.display.size;
            // Room for 22 characters across and one row per entry plus a heading row.
            return Rect{x, y, s * 0.62 * 22, roundHalfUp(s * 1.3) * static_cast<double>(table.count + 1)};
        }
    }
    // Reached only for kind values that no case above handles.
    return Rect{x, y, 0, 0};
}

const ImageAsset* Scene::storedPicture(const RuntimeInstance& inst, const AnimationFrame& picture) const {
    // The stored picture (its size) is remembered with the picture shown.
    PictureMemo& memo = inst.pictureMemo;
    // A missing picture is remembered too: `storedKnown` stops repeated lookups, and
    // `pictureShape` then falls back to `boundsWithoutPicture`.
    memo.stored = storedImage(project, picture.imageId);
    memo.storedKnown = true;
    return memo.stored;
}

bool Scene::touching(const RuntimeInstance& a, const RuntimeInstance& b) const {
    return touching(a, bounds(a), currentPicture(a), b, bounds(b), currentPicture(b));
}

bool Scene::touching(const RuntimeInstance& a, const Rect& boxA, const AnimationFrame* pictureA,
                     const RuntimeInstance& b, const Rect& boxB, const AnimationFrame* pictureB,
                     ImageMemo* memo) const {
    // Box overlap is checked first, so the cheaper test rejects most pairs.
    if (!overlap(boxA, boxB)) return false;
    auto fine = [](const RuntimeInstance& inst) {
        const ActiveType* sprite = fieldsOf<ActiveType>(*inst.type);
        return sprite && sprite->fineCollision;
    };
    // Pixel masks are used only in 2D and only when both objects are sprites with fine collision;
    // otherwise overlapping boxes count as touching.
    if (is3d() || !fine(a) || !fine(b)) return true;
    auto imageOf = [&](const AnimationFrame* picture) -> const ImageInfo* {
        if (!picture) return nullptr;
        // `memo` keeps the image of the last picture asked for across calls, so checking one
        // sprite against many others looks it up once.
        if (memo && memo->picture == picture) return memo->image;
        const ImageInfo* image = assets.image(picture->imageId);
        if (memo) *memo = ImageMemo{picture, image};
        return image;
    };
    const ImageInfo* infoA = imageOf(pictureA);
    // Copies of one sprite mostly show the same picture: asked for once.
    const ImageInfo* infoB = pictureB == pictureA ? infoA : imageOf(pictureB);
    // If either image is not available, the box overlap already found decides.
    if (!infoA || !infoB) return true;
    return masksOverlap(*infoA, boxA, *infoB, boxB);
}

bool Scene::onScreen(const RuntimeInstance& inst) const { return isOnScreenKind(inst.kind()); }

bool Scene::mouseOver(const InputView& view, const RuntimeInstance& inst) const {
    if (!inst.visible) return false;
    const bool screenPoint = onScreen(inst);
    // Objects fixed to the screen are tested against screen coordinates, others against world
    // coordinates.
    const double px = screenPoint ? view.screenMouseX() : view.mouseX();
    const double py = screenPoint ? view.screenMouseY() : view.mouseY();
    Rect box = bounds(inst);
    // The right and bottom edges are excluded, so a pointer on a shared edge is over only one of
    // two adjacent boxes.
    return px >= box.x && px < box.right() && py >= box.y && py < box.bottom();
}

// ---------------------------------------------------------------------------
// Scrolling

void Scene::scrollTo(std::optional<double> x, std::optional<double> y) {
    auto centre = [](double point, double screenSize, double levelSize) {
        // Puts the point at the screen's centre and keeps the view inside the level. With a 640
        // screen and a 1600 level, point 1000 gives 680 and point 100 gives 0; a level narrower
        // than the screen always gives 0.
        double limited = std::min(point - screenSize / 2, levelSize - screenSize);
        return roundHalfUp(std::max(0.0, limited));
    };
    if (x) scrollX = centre(*x, static_cast<double>(screen.width), static_cast<double>(frame.width));
    if (y) scrollY = centre(*y, static_cast<double>(screen.height), static_cast<double>(frame.height));
}

void Scene::updateScroll() {
    if (!scrolls() || !follow) return;
    InstanceList followed = byType(*follow);
    if (followed->empty()) return;
    // The first live object of the followed type or group, in stacking order, is followed.
    const RuntimeInstance& target = *followed->front();
    // FollowAxes::Y leaves the horizontal scroll alone and X leaves the vertical one; Both moves
    // both.
    scrollTo(followAxes == FollowAxes::Y ? std::nullopt : std::optional<double>(target.x),
             followAxes == FollowAxes::X ? std::nullopt : std::optional<double>(target.y));
}

// ---------------------------------------------------------------------------
// 3D map and doors

std::string Scene::cellAt(std::int64_t column, std::int64_t row) const {
    if (!frame.map) return {};
    const LevelMap& map = *frame.map;
    // Out-of-map cells and a short cell list both give the empty string.
    if (column < 0 || row < 0 || column >= map.cols || row >= map.rows) return {};
    auto index = static_cast<std::size_t>(row * map.cols + column);
    return index < map.cells.size() ? map.cells[index] : std::string();
}

double Scene::doorOpen(std::int64_t column, std::int64_t row) const {
    if (!frame.map || column < 0 || row < 0 || column >= frame.map->cols || row >= frame.map->rows) return 0;
    auto door = doors.find(row * frame.map->cols + column);
    // Out-of-range cells and cells without a door read as closed.
    return door == doors.end() ? 0 : door->second.open;
}

bool Scene::openDoor(std::int64_t column, std::int64_t row) {
    if (!frame.map || column < 0 || row < 0 || column >= frame.map->cols || row >= frame.map->rows) return false;
    auto door = doors.find(row * frame.map->cols + column);
    if (door == doors.end()) return false;
    DoorState& state = door->second;
    // `justOpened` is raised only when a door that is not yet fully open starts opening, not when
    // an opening or open door is asked again.
    if (state.open < 1 && !state.opening) state.justOpened = true;
    state.opening = true;
    // Every call restarts the 3000 ms hold, so repeated opening keeps a door open.
    state.wait = 3000;
    return true;
}

void Scene::updateDoors(double ms) {
    if (!frame.map) return;
    const std::int64_t cols = frame.map->cols;
    // `justOpened` is cleared by the caller before the fire-1 key may open a
    // door, so a door opened in this tick still says so to the events.
    for (auto& [cell, door] : doors) {
        if (door.opening) {
            // Opens at 1/500 per ms: fully open after 500 ms, about 30 ticks at 60 per second.
            door.open = std::min(1.0, door.open + ms / 500);
            if (door.open >= 1) door.opening = false;
        } else if (door.open > 0) {
            // The hold counts down only once the door is fully open; closing starts in the first
            // tick after it reaches zero or less.
            if (door.wait > 0) {
                door.wait -= ms;
            } else {
                Rect cellBox{static_cast<double>(cell % cols) * cellSize, static_cast<double>(cell / cols) * cellSize,
                             cellSize, cellSize};
                bool blocked = false;
                for (const auto& inst : instances)
                    if (!inst->dead && inst->kind() == ObjectKind::Active && overlap(bounds(*inst), cellBox))
                        blocked = true;
                // A live sprite overlapping the cell stops the door from closing, at the same 500
                // ms rate, until the cell is clear.
                if (!blocked) door.open = std::max(0.0, door.open - ms / 500);
            }
        }
        // The cell stops being solid once the door is more than 70% open, about 350 ms after it
        // starts opening, and is solid again once it falls back to 70% or less.
        if (door.entry < obstacles.entries.size()) obstacles.entries[door.entry].disabled = door.open > 0.7;
    }
}

}  // namespace marzipod
