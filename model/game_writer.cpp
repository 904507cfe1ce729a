/*
 * Turns a Project into the game's JSON text through a JsonOut writer, with one helper per record
 * type; each helper opens its object or array, writes members in a fixed order and closes it, so
 * every begin must stay paired with its end. writeGame walks settings, object types, frames and
 * assets from the top down. The public writeX functions run the same helpers on one record through
 * compact. Variant records (movements, object types, expressions, parameters, event rows) write a
 * kind word first and then only the fields of the alternative they hold. writeExpression recurses
 * for operands, and eventRow and eventRows call each other for nested groups.
 */
#include <type_traits>

#include "game_file.hpp"
#include "json_out.hpp"
#include "record_json.hpp"

// Writes every record's fields in the order the file format lists them;
// absent optional fields are left out.

namespace marzipod {
namespace {

// An empty optional produces no key at all, unlike objectOrNull, which writes an explicit null.
template <typename T>
void optionalMember(JsonOut& out, std::string_view name, const std::optional<T>& value) {
    if (value) out.member(name, *value);
}

// Every array entry is preceded by out.element(), the pattern all arrays in this file follow. An
// empty vector yields an empty array.
void stringArray(JsonOut& out, const std::vector<std::string>& items) {
    out.beginArray();
    for (const std::string& item : items) { out.element(); out.string(item); }
    out.endArray();
}

// Writes the enum as whatever wordOf maps it to, so every enum member in the output goes through
// that one mapping.
template <typename Enum>
void word(JsonOut& out, std::string_view name, Enum value) { out.member(name, wordOf(value)); }

// Writes its own key, whereas the callers of controls and settings write the key before calling.
void point(JsonOut& out, std::string_view name, const Point& p) {
    out.key(name);
    out.beginObject();
    out.member("x", p.x);
    out.member("y", p.y);
    out.endObject();
}

// The caller supplies the key. The same writer serves both controls and the optional controls2.
void controls(JsonOut& out, const Controls& c) {
    out.beginObject();
    out.member("up", c.up);
    out.member("down", c.down);
    out.member("left", c.left);
    out.member("right", c.right);
    out.member("fire1", c.fire1);
    out.member("fire2", c.fire2);
    out.endObject();
}

// Required members come first, then the optional ones in a fixed order: twoPlayers, controls2,
// about, touchControls.
void settings(JsonOut& out, const Settings& s) {
    out.beginObject();
    out.member("width", s.width);
    out.member("height", s.height);
    out.key("controls");
    controls(out, s.controls);
    out.member("initialLives", s.initialLives);
    optionalMember(out, "twoPlayers", s.twoPlayers);
    if (s.controls2) { out.key("controls2"); controls(out, *s.controls2); }
    // When about is present it is written as an object even if both of its fields are empty, which
    // gives {}.
    if (s.about) {
        out.key("about");
        out.beginObject();
        optionalMember(out, "author", s.about->author);
        optionalMember(out, "howToPlay", s.about->howToPlay);
        out.endObject();
    }
    if (s.touchControls) {
        out.key("touchControls");
        out.beginObject();
        word(out, "show", s.touchControls->show);
        word(out, "pad", s.touchControls->pad);
        out.key("buttons");
        // buttons is always written: the listed names when set, otherwise the string "auto". An
        // absent list and an empty list therefore give different output ("auto" versus []).
        if (s.touchControls->buttons) stringArray(out, *s.touchControls->buttons);
        else out.string("auto");
        out.endObject();
    }
    out.endObject();
}

// Writes its own "display" key, so every text-like object type carries the same nested style
// object.
void display(JsonOut& out, const DisplayStyle& d) {
    out.key("display");
    out.beginObject();
    out.member("font", d.font);
    out.member("size", d.size);
    out.member("color", d.color);
    word(out, "align", d.align);
    out.endObject();
}

// The kind word comes from movementKind before the variant is visited, so it matches the fields
// that follow. An alternative that matches none of the branches below would get only its kind.
void movement(JsonOut& out, const Movement& m) {
    out.beginObject();
    word(out, "kind", movementKind(m));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, EightDirectionsMovement>) {
                out.member("speed", v.speed);
                out.member("acceleration", v.acceleration);
                out.member("deceleration", v.deceleration);
                out.member("directions", v.directions);
            } else if constexpr (std::is_same_v<T, PlatformMovement>) {
                out.member("speed", v.speed);
                out.member("acceleration", v.acceleration);
                out.member("deceleration", v.deceleration);
                out.member("gravity", v.gravity);
                out.member("jumpStrength", v.jumpStrength);
                word(out, "jumpControl", v.jumpControl);
            } else if constexpr (std::is_same_v<T, BouncingBallMovement>) {
                out.member("speed", v.speed);
                out.member("deceleration", v.deceleration);
                out.member("randomizer", v.randomizer);
                out.member("angles", v.angles);
                out.member("initialDirections", v.initialDirections);
                out.member("moveAtStart", v.moveAtStart);
                optionalMember(out, "unstick", v.unstick);
            } else if constexpr (std::is_same_v<T, PathMovement>) {
                // Each node becomes an object of x, y and its own speed, in the stored order.
                out.key("nodes");
                out.beginArray();
                for (const PathNode& node : v.nodes) {
                    out.element();
                    out.beginObject();
                    out.member("x", node.x);
                    out.member("y", node.y);
                    out.member("speed", node.speed);
                    out.endObject();
                }
                out.endArray();
                out.member("loop", v.loop);
                out.member("reverseAtEnd", v.reverseAtEnd);
            } else if constexpr (std::is_same_v<T, MouseMovement>) {
                // bounds is always present: null when there is no rectangle, otherwise an object
                // of x, y, w and h.
                out.key("bounds");
                if (!v.bounds) {
                    out.null();
                } else {
                    out.beginObject();
                    out.member("x", v.bounds->x);
                    out.member("y", v.bounds->y);
                    out.member("w", v.bounds->w);
                    out.member("h", v.bounds->h);
                    out.endObject();
                }
            } else if constexpr (std::is_same_v<T, PatrolMovement>) {
                out.member("speed", v.speed);
                out.member("turnAtEdges", v.turnAtEdges);
            } else if constexpr (std::is_same_v<T, FollowMovement>) {
                out.member("targetTypeId", v.targetTypeId);
                out.member("speed", v.speed);
                out.member("range", v.range);
            } else if constexpr (std::is_same_v<T, RacerMovement>) {
                out.member("speed", v.speed);
                out.member("acceleration", v.acceleration);
                out.member("turnSpeed", v.turnSpeed);
                optionalMember(out, "noReverse", v.noReverse);
            } else if constexpr (std::is_same_v<T, FirstPersonMovement>) {
                out.member("speed", v.speed);
                out.member("turnSpeed", v.turnSpeed);
                out.member("strafeWithShift", v.strafeWithShift);
            }
        },
        m);
    out.endObject();
}

// directions is an object keyed by direction name, each holding its frames in stored order. Every
// frame writes both hotspot and actionPoint, whatever their values.
void animation(JsonOut& out, const Animation& a) {
    out.beginObject();
    out.member("fps", a.fps);
    out.member("loop", a.loop);
    out.member("backTo", a.backTo);
    optionalMember(out, "followSpeed", a.followSpeed);
    out.key("directions");
    out.beginObject();
    for (const auto& [key, direction] : a.directions) {
        out.key(key);
        out.beginObject();
        out.key("frames");
        out.beginArray();
        for (const AnimationFrame& frame : direction.frames) {
            out.element();
            out.beginObject();
            out.member("imageId", frame.imageId);
            point(out, "hotspot", frame.hotspot);
            point(out, "actionPoint", frame.actionPoint);
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endObject();
    out.endObject();
}

// Only a true flag writes "player": 2. Otherwise the member is left out entirely.
void playerTwo(JsonOut& out, bool isPlayerTwo) {
    if (isPlayerTwo) out.member("player", 2);
}

// Common members come first (id, name, visibleAtStart, and kind from type.kind()), then the fields
// of whichever alternative type.fields holds.
void objectType(JsonOut& out, const ObjectType& type) {
    out.beginObject();
    out.member("id", type.id);
    out.member("name", type.name);
    out.member("visibleAtStart", type.visibleAtStart);
    word(out, "kind", type.kind());
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, ActiveType>) {
                optionalMember(out, "gravity", v.gravity);
                out.key("animations");
                out.beginObject();
                // Animations are keyed by name in the map's iteration order, each written by
                // animation().
                for (const auto& [name, a] : v.animations) { out.key(name); animation(out, a); }
                out.endObject();
                out.key("movement");
                movement(out, v.movement);
                out.member("fineCollision", v.fineCollision);
                out.member("destroyIfTooFar", v.destroyIfTooFar);
                out.key("altValueNames");
                stringArray(out, v.altValueNames);
                playerTwo(out, v.playerTwo);
                optionalMember(out, "waitsAtStart", v.waitsAtStart);
            } else if constexpr (std::is_same_v<T, BackdropType>) {
                out.member("imageId", v.imageId);
                word(out, "obstacle", v.obstacle);
            } else if constexpr (std::is_same_v<T, QuickBackdropType>) {
                out.member("width", v.width);
                out.member("height", v.height);
                word(out, "obstacle", v.obstacle);
                out.key("fill");
                out.beginObject();
                // The else branch takes GradientFill with std::get, which throws
                // std::bad_variant_access if the fill holds anything other than these two
                // alternatives.
                if (const auto* solid = std::get_if<SolidFill>(&v.fill)) {
                    out.member("type", "solid");
                    out.member("color", solid->color);
                } else {
                    const auto& gradient = std::get<GradientFill>(v.fill);
                    out.member("type", "gradient");
                    out.member("from", gradient.from);
                    out.member("to", gradient.to);
                    out.member("vertical", gradient.vertical);
                }
                out.endObject();
            } else if constexpr (std::is_same_v<T, WallType>) {
                out.member("imageId", v.imageId);
                out.member("door", v.door);
                optionalMember(out, "locked", v.locked);
            } else if constexpr (std::is_same_v<T, GroupType>) {
                out.key("members");
                stringArray(out, v.members);
            } else if constexpr (std::is_same_v<T, CounterType>) {
                out.member("initial", v.initial);
                out.member("min", v.min);
                out.member("max", v.max);
                out.member("label", v.label);
                display(out, v.display);
            } else if constexpr (std::is_same_v<T, ScoreType>) {
                out.member("label", v.label);
                display(out, v.display);
                playerTwo(out, v.playerTwo);
            } else if constexpr (std::is_same_v<T, LivesType>) {
                out.member("label", v.label);
                display(out, v.display);
                optionalMember(out, "iconImageId", v.iconImageId);
                playerTwo(out, v.playerTwo);
            } else if constexpr (std::is_same_v<T, StringType>) {
                out.member("text", v.text);
                out.member("width", v.width);
                display(out, v.display);
                // lines is written only when present, and after display.
                if (v.lines) { out.key("lines"); stringArray(out, *v.lines); }
            } else if constexpr (std::is_same_v<T, TextInputType>) {
                out.member("width", v.width);
                out.member("placeholder", v.placeholder);
                out.member("maxLength", v.maxLength);
                display(out, v.display);
            } else if constexpr (std::is_same_v<T, QuizType>) {
                out.member("question", v.question);
                out.key("answers");
                stringArray(out, v.answers);
                out.member("correct", v.correct);
                out.member("width", v.width);
                out.member("color", v.color);
                display(out, v.display);
            } else if constexpr (std::is_same_v<T, HiscoresType>) {
                out.member("count", v.count);
                display(out, v.display);
            } else if constexpr (std::is_same_v<T, TimerDisplayType>) {
                out.member("label", v.label);
                out.member("seconds", v.seconds);
                out.member("countDown", v.countDown);
                display(out, v.display);
            } else if constexpr (std::is_same_v<T, BarType>) {
                out.member("width", v.width);
                out.member("height", v.height);
                out.member("max", v.max);
                out.member("initial", v.initial);
                out.member("color", v.color);
                out.member("back", v.back);
                optionalMember(out, "vertical", v.vertical);
            } else if constexpr (std::is_same_v<T, ButtonType>) {
                out.member("text", v.text);
                out.member("width", v.width);
                out.member("height", v.height);
                out.member("color", v.color);
                out.member("textColor", v.textColor);
                optionalMember(out, "checkbox", v.checkbox);
                optionalMember(out, "imageId", v.imageId);
            } else if constexpr (std::is_same_v<T, SpawnerType>) {
                out.member("spawnTypeId", v.spawnTypeId);
                out.member("everyMs", v.everyMs);
                out.member("spreadX", v.spreadX);
                out.member("spreadY", v.spreadY);
                out.member("direction", v.direction);
                out.member("runningAtStart", v.runningAtStart);
            }
        },
        type.fields);
    out.endObject();
}

// Each element is dereferenced, so every pointer in items must be non-null.
void expressionList(JsonOut& out, const std::vector<ExpressionPtr>& items) {
    out.beginArray();
    for (const ExpressionPtr& item : items) {
        out.element();
        writeExpression(out, *item);
    }
    out.endArray();
}

// The kind word comes from the variant's index cast to FrameTargetKind, so that enum's order must
// match FrameTarget's alternatives. Only GoToFrame adds a frameId.
void frameTarget(JsonOut& out, const FrameTarget& target) {
    out.beginObject();
    out.member("kind", wordOf(static_cast<FrameTargetKind>(target.index())));
    if (const auto* go = std::get_if<GoToFrame>(&target)) out.member("frameId", go->frameId);
    out.endObject();
}

// Written as an object keyed by parameter name, in the OrderedMap's order, with each value passed
// through writeParamValue.
void params(JsonOut& out, const OrderedMap<ParamValue>& values) {
    out.beginObject();
    for (const auto& [name, value] : values) {
        out.key(name);
        writeParamValue(out, value);
    }
    out.endObject();
}

// The key is always present: an empty object is written as an explicit null, not omitted.
void objectOrNull(JsonOut& out, const std::optional<std::string>& object) {
    out.key("object");
    if (object) out.string(*object);
    else out.null();
}

// Conditions and actions share id, def, object and params. Only conditions add negated.
void condition(JsonOut& out, const Condition& c) {
    out.beginObject();
    out.member("id", c.id);
    out.member("def", c.def);
    objectOrNull(out, c.object);
    out.member("negated", c.negated);
    out.key("params");
    params(out, c.params);
    out.endObject();
}

void action(JsonOut& out, const Action& a) {
    out.beginObject();
    out.member("id", a.id);
    out.member("def", a.def);
    objectOrNull(out, a.object);
    out.key("params");
    params(out, a.params);
    out.endObject();
}

// Declared ahead because eventRow and eventRows recurse into each other for nested groups.
void eventRows(JsonOut& out, const std::vector<EventRow>& rows);

// The body is an Event, an EventGroup or a Comment. The final branch takes Comment with std::get,
// which throws if the body holds any other alternative.
void eventRow(JsonOut& out, const EventRow& row) {
    out.beginObject();
    out.member("id", row.id);
    word(out, "kind", row.kind());
    if (const auto* event = std::get_if<Event>(&row.body)) {
        out.key("conditions");
        out.beginArray();
        for (const Condition& c : event->conditions) { out.element(); condition(out, c); }
        out.endArray();
        out.key("actions");
        out.beginArray();
        for (const Action& a : event->actions) { out.element(); action(out, a); }
        out.endArray();
        optionalMember(out, "disabled", event->disabled);
    } else if (const auto* group = std::get_if<EventGroup>(&row.body)) {
        out.member("name", group->name);
        out.member("activeAtStart", group->activeAtStart);
        out.member("collapsed", group->collapsed);
        optionalMember(out, "everyLevel", group->everyLevel);
        out.key("rows");
        // Groups nest to any depth through this mutual recursion, bounded only by the call stack.
        eventRows(out, group->rows);
    } else {
        const auto& comment = std::get<Comment>(row.body);
        out.member("text", comment.text);
        out.member("color", comment.color);
    }
    out.endObject();
}

void eventRows(JsonOut& out, const std::vector<EventRow>& rows) {
    out.beginArray();
    for (const EventRow& row : rows) {
        out.element();
        eventRow(out, row);
    }
    out.endArray();
}

// layer, direction, altValues and text appear only when set. altValues are written as plain
// numbers in stored order.
void instance(JsonOut& out, const Instance& i) {
    out.beginObject();
    out.member("id", i.id);
    out.member("typeId", i.typeId);
    optionalMember(out, "layer", i.layer);
    out.member("x", i.x);
    out.member("y", i.y);
    optionalMember(out, "direction", i.direction);
    if (i.altValues) {
        out.key("altValues");
        out.beginArray();
        for (double v : *i.altValues) { out.element(); out.number(v); }
        out.endArray();
    }
    optionalMember(out, "text", i.text);
    out.endObject();
}

void layer(JsonOut& out, const Layer& l) {
    out.beginObject();
    out.member("id", l.id);
    out.member("name", l.name);
    out.member("visible", l.visible);
    out.member("locked", l.locked);
    out.endObject();
}

// Fixed members come first, then each optional block only when set, then instances and events.
// Those last two are always written, even when empty.
void frame(JsonOut& out, const Frame& f) {
    out.beginObject();
    out.member("id", f.id);
    out.member("name", f.name);
    out.member("width", f.width);
    out.member("height", f.height);
    out.member("backgroundColor", f.backgroundColor);
    if (f.gravity) {
        out.key("gravity");
        out.beginObject();
        out.member("strength", f.gravity->strength);
        word(out, "direction", f.gravity->direction);
        out.endObject();
    }
    if (f.background) {
        out.key("background");
        out.beginObject();
        out.member("imageId", f.background->imageId);
        word(out, "mode", f.background->mode);
        out.endObject();
    }
    if (f.layers) {
        out.key("layers");
        out.beginArray();
        for (const Layer& l : *f.layers) { out.element(); layer(out, l); }
        out.endArray();
    }
    // view and followAxes are enum words written only when set.
    if (f.view) word(out, "view", *f.view);
    if (f.map) {
        out.key("map");
        out.beginObject();
        out.member("cols", f.map->cols);
        out.member("rows", f.map->rows);
        out.key("cells");
        stringArray(out, f.map->cells);
        out.endObject();
    }
    optionalMember(out, "camera", f.camera);
    optionalMember(out, "floorColor", f.floorColor);
    optionalMember(out, "ceilingColor", f.ceilingColor);
    if (f.screen) {
        out.key("screen");
        out.beginObject();
        out.member("width", f.screen->width);
        out.member("height", f.screen->height);
        out.endObject();
    }
    optionalMember(out, "follow", f.follow);
    if (f.followAxes) word(out, "followAxes", *f.followAxes);
    optionalMember(out, "fade", f.fade);
    optionalMember(out, "showName", f.showName);
    out.key("instances");
    out.beginArray();
    for (const Instance& i : f.instances) { out.element(); instance(out, i); }
    out.endArray();
    out.key("events");
    eventRows(out, f.events);
    out.endObject();
}

// A null SharedText becomes an empty view, so an asset with no data still writes its member, with
// an empty string value.
std::string_view sharedOrEmpty(const SharedText& text) { return text ? std::string_view(*text) : std::string_view(); }

// png is written only for AssetData::Included. Otherwise the record holds just id, name and size.
void image(JsonOut& out, const ImageAsset& image, AssetData data) {
    out.beginObject();
    out.member("id", image.id);
    out.member("name", image.name);
    out.member("width", image.width);
    out.member("height", image.height);
    if (data == AssetData::Included) out.member("png", sharedOrEmpty(image.png));
    out.endObject();
}

void sound(JsonOut& out, const SoundAsset& sound, AssetData data) {
    out.beginObject();
    out.member("id", sound.id);
    out.member("name", sound.name);
    word(out, "mime", sound.mime);
    if (data == AssetData::Included) out.member("data", sharedOrEmpty(sound.data));
    out.endObject();
}

// Inside a whole game every asset is written with its data. Images and sounds are each keyed by
// id.
void assets(JsonOut& out, const Assets& a) {
    out.beginObject();
    out.key("images");
    out.beginObject();
    for (const auto& [id, i] : a.images) { out.key(id); image(out, i, AssetData::Included); }
    out.endObject();
    out.key("sounds");
    out.beginObject();
    for (const auto& [id, s] : a.sounds) { out.key(id); sound(out, s, AssetData::Included); }
    out.endObject();
    out.endObject();
}

// One record on its own, in the compact layout.
template <typename Write>
std::string compact(Write write) {
    // false selects the non-indented layout; writeGame passes true only for
    // GameTextLayout::Indented. take() hands back the accumulated text.
    JsonOut out(false);
    write(out);
    return out.take();
}

}  // namespace

// Every expression is an object whose "t" is its kind word. Operands nest as whole expression
// objects under l, r and e, so the recursion is as deep as the tree. Each operand pointer is
// dereferenced and must be non-null.
void writeExpression(JsonOut& out, const Expression& expression) {
    out.beginObject();
    out.member("t", wordOf(expression.kind()));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, NumberExpr>) {
                out.member("v", v.v);
            } else if constexpr (std::is_same_v<T, TextExpr>) {
                out.member("v", v.v);
            } else if constexpr (std::is_same_v<T, BinaryExpr>) {
                word(out, "op", v.op);
                out.key("l");
                writeExpression(out, *v.l);
                out.key("r");
                writeExpression(out, *v.r);
            } else if constexpr (std::is_same_v<T, NegateExpr>) {
                out.key("e");
                writeExpression(out, *v.e);
            } else if constexpr (std::is_same_v<T, CallExpr>) {
                // Calls and object properties keep their arguments as an ordered array through
                // expressionList.
                word(out, "fn", v.fn);
                out.key("args");
                expressionList(out, v.args);
            } else if constexpr (std::is_same_v<T, GlobalExpr>) {
                word(out, "name", v.name);
            } else if constexpr (std::is_same_v<T, ObjectExpr>) {
                out.member("typeId", v.typeId);
                word(out, "prop", v.prop);
                out.key("args");
                expressionList(out, v.args);
            }
        },
        expression.node);
    out.endObject();
}

// The "t" word comes from the variant's index cast to ParamKind, so ParamKind's order must match
// ParamValue's alternatives one for one.
void writeParamValue(JsonOut& out, const ParamValue& value) {
    out.beginObject();
    out.member("t", wordOf(static_cast<ParamKind>(value.index())));
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, ExprParam>) {
                out.key("expr");
                writeExpression(out, *v.expr);
            } else if constexpr (std::is_same_v<T, ObjectRefParam>) {
                out.member("typeId", v.typeId);
            } else if constexpr (std::is_same_v<T, DirectionParam>) {
                out.member("mask", v.mask);
            } else if constexpr (std::is_same_v<T, KeyParam>) {
                out.member("code", v.code);
            } else if constexpr (std::is_same_v<T, AnimationParam>) {
                out.member("name", v.name);
            } else if constexpr (std::is_same_v<T, FrameRefParam>) {
                out.key("target");
                frameTarget(out, v.target);
            } else if constexpr (std::is_same_v<T, SoundRefParam>) {
                out.member("soundId", v.soundId);
            } else if constexpr (std::is_same_v<T, PositionParam>) {
                out.key("x");
                writeExpression(out, *v.x);
                out.key("y");
                writeExpression(out, *v.y);
                // relativeTo is always written, either as the object's string or as null.
                out.key("relativeTo");
                if (v.relativeTo) out.string(*v.relativeTo);
                else out.null();
            } else if constexpr (std::is_same_v<T, ComparisonParam>) {
                word(out, "op", v.op);
            } else if constexpr (std::is_same_v<T, ChoiceParam>) {
                out.member("value", v.value);
            } else if constexpr (std::is_same_v<T, GroupRefParam>) {
                out.member("groupId", v.groupId);
            } else if constexpr (std::is_same_v<T, FlagParam>) {
                out.member("index", v.index);
            } else if constexpr (std::is_same_v<T, AltValueParam>) {
                out.member("index", v.index);
            } else if constexpr (std::is_same_v<T, PlayAreaParam>) {
                out.key("edges");
                out.beginObject();
                out.member("top", v.edges.top);
                out.member("bottom", v.edges.bottom);
                out.member("left", v.edges.left);
                out.member("right", v.edges.right);
                out.endObject();
            }
        },
        value);
    out.endObject();
}

// The top-level member order is version, name, settings, objectTypes, frames, assets. Object types
// are keyed by id, while frames stay an ordered array.
std::string writeGame(const Project& project, GameTextLayout layout) {
    JsonOut out(layout == GameTextLayout::Indented);
    // Pictures dominate a game's size; reserving for them avoids regrowing.
    std::size_t estimate = 4096;
    // Each asset adds its data size plus 128. For example, two 10000-byte images and one sound
    // without data reserve 4096 + 2 × 10128 + 128 = 24480 bytes.
    for (const auto& [id, image] : project.assets.images) estimate += image.png ? image.png->size() + 128 : 128;
    for (const auto& [id, sound] : project.assets.sounds) estimate += sound.data ? sound.data->size() + 128 : 128;
    out.reserve(estimate);

    out.beginObject();
    out.member("version", project.version);
    out.member("name", project.name);
    out.key("settings");
    settings(out, project.settings);
    out.key("objectTypes");
    out.beginObject();
    for (const auto& [id, type] : project.objectTypes) { out.key(id); objectType(out, type); }
    out.endObject();
    out.key("frames");
    out.beginArray();
    for (const Frame& f : project.frames) { out.element(); frame(out, f); }
    out.endArray();
    out.key("assets");
    assets(out, project.assets);
    out.endObject();
    return out.take();
}

// Shares the helper writeGame uses, so the record's members and their order match its part of a
// whole game.
std::string writeObjectType(const ObjectType& type) {
    return compact([&](JsonOut& out) { objectType(out, type); });
}

std::string writeMovement(const Movement& m) {
    return compact([&](JsonOut& out) { movement(out, m); });
}

std::string writeFrame(const Frame& f) {
    return compact([&](JsonOut& out) { frame(out, f); });
}

std::string writeLayer(const Layer& l) {
    return compact([&](JsonOut& out) { layer(out, l); });
}

std::string writeInstance(const Instance& i) {
    return compact([&](JsonOut& out) { instance(out, i); });
}

std::string writeEventRow(const EventRow& row) {
    return compact([&](JsonOut& out) { eventRow(out, row); });
}

std::string writeCondition(const Condition& c) {
    return compact([&](JsonOut& out) { condition(out, c); });
}

std::string writeAction(const Action& a) {
    return compact([&](JsonOut& out) { action(out, a); });
}

std::string writeParams(const OrderedMap<ParamValue>& values) {
    return compact([&](JsonOut& out) { params(out, values); });
}

// Returns the text; the call inside resolves to the JsonOut& overload above.
std::string writeParamValue(const ParamValue& value) {
    return compact([&](JsonOut& out) { writeParamValue(out, value); });
}

std::string writeSettings(const Settings& s) {
    return compact([&](JsonOut& out) { settings(out, s); });
}

// Unlike assets(), which always includes data, these let the caller choose AssetData, for example
// to write an image's metadata without its png.
std::string writeImageAsset(const ImageAsset& i, AssetData data) {
    return compact([&](JsonOut& out) { image(out, i, data); });
}

std::string writeSoundAsset(const SoundAsset& s, AssetData data) {
    return compact([&](JsonOut& out) { sound(out, s, data); });
}

}  // namespace marzipod
