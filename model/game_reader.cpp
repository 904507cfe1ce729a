// Reading a game file: parse, then check and rebuild every record in one walk.
// The walk visits each record's members in the file format's order (for a
// tagged record the tag first), array elements by index and map entries in
// stored order, and stops at the first problem: that is the one reported.
// A record read on its own (record_json.hpp) is the same walk started there.

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "game_file.hpp"
#include "js_number.hpp"
#include "json_decimal.hpp"
#include "padded_json_text.hpp"
#include "record_json.hpp"
#include "repeated_ids.hpp"
#include "valid_utf8.hpp"

namespace marzipod {
namespace {

using Json = rapidjson::Value;

// The whole-game message stands on its own; a record read on its own throws the shorter form
// below, which has no sentence about the file.
constexpr const char* notJsonMessage = "This file is not a Marzipod game (it is not valid JSON).";
constexpr const char* notJsonRecordMessage = "it is not valid JSON.";
// The largest integer a double holds with every smaller integer exact; integer() refuses anything
// beyond it in either sign, so its cast to int64 is exact.
constexpr double maxSafeInteger = 9007199254740991.0;
// Deeper nesting than any game needs; the limit keeps the walk's stack small.
constexpr int maxDepth = 512;

// Allowed range of a number.
struct Bounds {
    // The defaults set no limit at either end; the maximum is inclusive in every Bounds, and
    // minExclusive picks > over >= for the minimum only.
    double min = -INFINITY, max = INFINITY;
    bool minExclusive = false;
};
// above(0) refuses 0 itself ("Too small: expected number to be >" and the bound), atLeast(0)
// accepts it, and between and percent include both ends: percent takes 0 and 100 and refuses
// 100.5.
constexpr Bounds anyNumber{};
constexpr Bounds above(double min) { return Bounds{min, INFINITY, true}; }
constexpr Bounds atLeast(double min) { return Bounds{min, INFINITY, false}; }
constexpr Bounds between(double min, double max) { return Bounds{min, max, false}; }
constexpr Bounds percent = between(0, 100);

// Names the JSON type of what was found, in the words the messages use; a null pointer is a member
// that is absent, shown as "undefined".
const char* receivedName(const Json* value) {
    if (!value) return "undefined";
    switch (value->GetType()) {
        case rapidjson::kNullType: return "null";
        case rapidjson::kFalseType:
        case rapidjson::kTrueType: return "boolean";
        case rapidjson::kObjectType: return "object";
        case rapidjson::kArrayType: return "array";
        case rapidjson::kStringType: return "string";
        case rapidjson::kNumberType: return "number";
    }
    // Only reached if the parser reports a type outside the cases above; it keeps every path
    // returning a name.
    return "undefined";
}

// A view over the parsed string using its stored length, so NUL bytes inside it are kept; it
// points into the document and lives only as long as the document does.
std::string_view text(const Json& value) { return {value.GetString(), value.GetStringLength()}; }

// Where a walk starts, which decides how a failure names its place: from the
// top of a game file, or from a record read on its own.
enum class ReadStart { Game, Record };

// One walk over a parsed document: it checks each value as it turns it into a model record, and it
// tracks the path to the current value and the nesting depth so that the first failure can be
// named and thrown.
class Reader {
public:
    // start decides which exception a failure throws and how its path is written; pictureData
    // matters only for image data addresses.
    explicit Reader(ReadStart start, PictureData pictureData = PictureData::Keep)
        : start_(start), pictureData_(pictureData) {}

    // ---- paths and failures ----
    // The path is a chain of segments on the walk's own call stack, each
    // linked to the one it is inside: entering a name or an index costs a few
    // stores, and only a failure follows the chain. Each segment unlinks
    // itself as it goes out of scope, so the chain never points to a segment
    // that has gone (which GCC cannot see, hence the silenced warning).
    struct Segment {
        // The member name when isIndex is false, otherwise unused.
        std::string_view name;
        // The element index when isIndex is true.
        std::size_t index;
        bool isIndex;
        // The segment this one is inside; null for the outermost one.
        const Segment* outer;
    };
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    // Pushes one segment onto the path for its lifetime. The destructor puts back the segment it
    // replaced, so these must end in the reverse order they began, which block scope gives;
    // copying is deleted because a copy would restore a link it never set.
    struct At {
        Reader& reader;
        Segment segment;
        // The new segment links to whatever path_ held, then becomes the current one.
        At(Reader& r, std::string_view name) : reader(r), segment{name, 0, false, r.path_} { r.path_ = &segment; }
        At(Reader& r, std::size_t index) : reader(r), segment{{}, index, true, r.path_} { r.path_ = &segment; }
        ~At() { reader.path_ = segment.outer; }
        At(const At&) = delete;
        At& operator=(const At&) = delete;
    };
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

    // The chain runs from the innermost segment outwards, so it is gathered first and printed in
    // reverse. Example: segments x inside 2 inside instances inside 0 inside frames print as
    // "frames.0.instances.2.x".
    [[noreturn]] void fail(std::string_view message) const {
        std::vector<const Segment*> segments;
        for (const Segment* segment = path_; segment; segment = segment->outer) segments.push_back(segment);
        std::string path;
        for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
            const Segment& segment = **it;
            if (!path.empty()) path += '.';
            if (segment.isIndex) path += std::to_string(segment.index);
            else path += segment.name;
        }
        // A record read on its own gives just the message at its top, or "path: message" further
        // in; it has no sentence about the file.
        if (start_ == ReadStart::Record)
            throw RecordError(path.empty() ? std::string(message) : path + ": " + std::string(message));
        // A failure on the game's top object itself, such as a top value that is not an object,
        // still names a place.
        if (path.empty()) path = "(top)";
        throw GameFileError("This game file is damaged at " + path + ": " + std::string(message));
    }
    [[noreturn]] void failType(const char* expected, const Json* value) const {
        // Example: a missing "name" member gives "Invalid input: expected string, received
        // undefined", with the path in front.
        fail(std::string("Invalid input: expected ") + expected + ", received " + receivedName(value));
    }

    // ---- members ----
    // A member of an object; the last one wins when a name repeats, as in JavaScript.
    static const Json* field(const Json& object, std::string_view name) {
        // The search runs from the last member backwards, so the first match is the last
        // occurrence of a repeated name. A null result stands for an absent member: the required
        // readers then fail with "received undefined", and optionalAt returns nullopt.
        for (auto it = object.MemberEnd(); it != object.MemberBegin();) {
            --it;
            if (sameName(text(it->name), name)) return &it->value;
        }
        return nullptr;
    }
    // Names are short and mostly differ in length or first letter: compared
    // in place, with no call to a library comparison.
    static bool sameName(std::string_view key, std::string_view name) {
        // A different length settles most mismatches before any character is compared.
        if (key.size() != name.size()) return false;
        for (std::size_t i = 0; i < key.size(); ++i)
            if (key[i] != name[i]) return false;
        return true;
    }

    // ---- plain values (the path already names the value) ----
    // JSON has no infinity, but digits beyond the largest double read as one.
    static constexpr const char* tooLargeNumberMessage = "Too big: this number is too large to use";
    std::string string(const Json* value) const {
        if (!value || !value->IsString()) failType("string", value);
        // Copies the text out of the document, so the result does not depend on the parse buffer.
        return std::string(text(*value));
    }
    std::string nonEmptyString(const Json* value) const {
        std::string result = string(value);
        // Used where an empty text cannot work, such as control keys and object type names.
        if (result.empty()) fail("Too small: expected string to have >=1 characters");
        return result;
    }
    bool boolean(const Json* value) const {
        if (!value || !value->IsBool()) failType("boolean", value);
        return value->GetBool();
    }
    double number(const Json* value, Bounds bounds) const {
        if (!value || !value->IsNumber()) failType("number", value);
        // GetDouble also serves whole numbers, which the parse stores as 64-bit integers.
        double v = value->GetDouble();
        if (!std::isfinite(v)) fail(tooLargeNumberMessage);
        // Bounds are checked only once the value is known to be finite.
        checkBounds(v, bounds, "number");
        return v;
    }
    // The checks run in this order: type, finite, whole, safe range, then the caller's bounds.
    // Example: 2.5 fails with "expected int", and 1e16 fails with "expected int to be
    // <=9007199254740991" before any bounds are looked at.
    std::int64_t integer(const Json* value, Bounds bounds) const {
        if (!value || !value->IsNumber()) failType("number", value);
        double v = value->GetDouble();
        if (!std::isfinite(v)) fail(tooLargeNumberMessage);
        if (v != std::trunc(v)) fail("Invalid input: expected int, received number");
        if (v > maxSafeInteger) fail("Too big: expected int to be <=9007199254740991");
        if (v < -maxSafeInteger) fail("Too small: expected int to be >=-9007199254740991");
        checkBounds(v, bounds, "number");
        // Exact, since the value is whole and within the safe range.
        return static_cast<std::int64_t>(v);
    }
    void checkBounds(double v, Bounds bounds, const char* origin) const {
        // Example: for above(0) and v = 0, minExclusive makes tooSmall = !(0 > 0) = true; for
        // atLeast(0) it is !(0 >= 0) = false.
        bool tooSmall = bounds.minExclusive ? !(v > bounds.min) : !(v >= bounds.min);
        if (tooSmall || !(v <= bounds.max)) failBounds(tooSmall, bounds, origin);
    }
    // The messages, kept out of the check (which runs for every number) so
    // that the check is small enough to inline.
    [[noreturn]] void failBounds(bool tooSmall, Bounds bounds, const char* origin) const {
        // jsNumber formats the bound for the message. Example: fps 75 against between(0, 60) fails
        // with "Too big: expected number to be <=" followed by 60.
        if (tooSmall)
            fail(std::string("Too small: expected ") + origin + " to be " + (bounds.minExclusive ? ">" : ">=") +
                 jsNumber(bounds.min));
        fail(std::string("Too big: expected ") + origin + " to be <=" + jsNumber(bounds.max));
    }
    // A word of a closed list; a list word (or a record's tag) that is not one
    // names every allowed word in the message.
    template <typename Enum>
    Enum word(const Json* value) const {
        // A word gives, for instance, "Invalid option: expected one of \"a\"|\"b\"", while a tag
        // gives "Invalid discriminator value. Expected 'a' | 'b'".
        return oneOf<Enum>(value, "Invalid option: expected one of ", '"', "|");
    }
    template <typename Enum>
    Enum tag(const Json* value) const {
        return oneOf<Enum>(value, "Invalid discriminator value. Expected ", '\'', " | ");
    }
    template <typename Enum>
    Enum oneOf(const Json* value, std::string_view lead, char quote, std::string_view separator) const {
        // The enum value is the word's index in Words<Enum>::names, so each enum's order must
        // match the order of its names list.
        if (value && value->IsString()) {
            std::string_view given = text(*value);
            const auto& names = Words<Enum>::names;
            for (std::size_t i = 0; i < names.size(); ++i)
                if (sameName(given, names[i])) return static_cast<Enum>(i);
        }
        // The message is built only here: every word read passes through above.
        std::string message(lead);
        bool first = true;
        for (std::string_view name : Words<Enum>::names) {
            if (!first) message += separator;
            first = false;
            message += quote;
            message += name;
            message += quote;
        }
        // fail does not return, so no value is needed after it.
        fail(message);
    }
    const Json& object(const Json* value) const {
        if (!value || !value->IsObject()) failType("object", value);
        return *value;
    }
    const Json& array(const Json* value) const {
        if (!value || !value->IsArray()) failType("array", value);
        return *value;
    }
    // The same check as object(), for maps keyed by name; only the expected word in the message
    // differs ("record").
    const Json& record(const Json* value) const {
        if (!value || !value->IsObject()) failType("record", value);
        return *value;
    }
    void minItems(const Json& list, std::size_t min) const {
        // Both size checks take the list after its elements have been read, so any problem inside
        // an element is reported before the list's size.
        if (list.Size() < min)
            fail("Too small: expected array to have >=" + std::to_string(min) + " items");
    }
    void maxItems(const Json& list, std::size_t max) const {
        if (list.Size() > max)
            fail("Too big: expected array to have <=" + std::to_string(max) + " items");
    }

    // ---- fields of an object: push the name, read, pop ----
    template <typename Read>
    auto at(const Json& object, std::string_view name, Read read) {
        // The name is pushed before the value is looked up, so a missing member still names itself
        // in the failure path.
        At here(*this, name);
        return read(field(object, name));
    }
    template <typename Read>
    auto optionalAt(const Json& object, std::string_view name, Read read)
        -> std::optional<decltype(read(static_cast<const Json*>(nullptr)))> {
        // Absence alone gives nullopt, with nothing pushed; a member present as JSON null is not
        // absent and goes to read like any other value, which refuses it unless that reader
        // accepts null.
        const Json* value = field(object, name);
        if (!value) return std::nullopt;
        At here(*this, name);
        return read(value);
    }
    // The helpers below pair a member lookup with one plain reader; the optional ones accept
    // absence only.
    std::string stringAt(const Json& o, std::string_view name) {
        return at(o, name, [&](const Json* v) { return string(v); });
    }
    std::optional<std::string> optionalStringAt(const Json& o, std::string_view name) {
        return optionalAt(o, name, [&](const Json* v) { return string(v); });
    }
    bool booleanAt(const Json& o, std::string_view name) {
        return at(o, name, [&](const Json* v) { return boolean(v); });
    }
    std::optional<bool> optionalBooleanAt(const Json& o, std::string_view name) {
        return optionalAt(o, name, [&](const Json* v) { return boolean(v); });
    }
    double numberAt(const Json& o, std::string_view name, Bounds bounds = anyNumber) {
        return at(o, name, [&](const Json* v) { return number(v, bounds); });
    }
    std::int64_t integerAt(const Json& o, std::string_view name, Bounds bounds = anyNumber) {
        return at(o, name, [&](const Json* v) { return integer(v, bounds); });
    }
    template <typename Enum>
    Enum wordAt(const Json& o, std::string_view name) {
        return at(o, name, [&](const Json* v) { return word<Enum>(v); });
    }
    template <typename Enum>
    std::optional<Enum> optionalWordAt(const Json& o, std::string_view name) {
        return optionalAt(o, name, [&](const Json* v) { return word<Enum>(v); });
    }
    template <typename Read>
    auto objectAt(const Json& o, std::string_view name, Read read) {
        // object() is checked with the name already on the path, so a wrong type names the member.
        return at(o, name, [&](const Json* v) { return read(object(v)); });
    }
    template <typename Read>
    auto optionalObjectAt(const Json& o, std::string_view name, Read read) {
        return optionalAt(o, name, [&](const Json* v) { return read(object(v)); });
    }
    // The elements of a list, each read with its index on the path.
    template <typename Read>
    auto elements(const Json& list, Read read) {
        // The element type is whatever read returns; each element is read with its index pushed,
        // e.g. "frames.1".
        std::vector<decltype(read(list))> result;
        result.reserve(list.Size());
        for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
            At here(*this, i);
            result.push_back(read(list[i]));
        }
        return result;
    }
    // A required list of strings; a non-string element fails at its index.
    std::vector<std::string> strings(const Json* value) {
        return elements(array(value), [&](const Json& v) { return string(&v); });
    }
    // A map's entries in stored order; a repeated key keeps its first place and its last value.
    template <typename Value, typename Read>
    OrderedMap<Value> entries(const Json& map, Read read) {
        // The values are read in the same walk as the keys; each key is pushed so that a failure
        // inside a value names it.
        OrderedMap<Value> result;
        // Every key is new to the result: repeated keys are merged first.
        auto add = [&](std::string_view key, const Json& value) {
            At here(*this, key);
            // append is given each key once; the merging below makes sure of that.
            result.append(std::string(key), read(key, value));
        };
        // The usual case: a small map with distinct keys is read in stored order with no extra
        // bookkeeping.
        if (!mayRepeatKeys(map)) {
            result.reserve(map.MemberCount());
            for (auto it = map.MemberBegin(); it != map.MemberEnd(); ++it) add(text(it->name), it->value);
            return result;
        }
        // Each item keeps the place of its key's first occurrence and a pointer to its latest
        // value.
        std::vector<std::pair<std::string_view, const Json*>> items;
        items.reserve(map.MemberCount());
        std::unordered_map<std::string_view, std::size_t> seen;
        for (auto it = map.MemberBegin(); it != map.MemberEnd(); ++it) {
            std::string_view key = text(it->name);
            // Up to 16 members a linear scan of the few items is enough; larger maps use a hash
            // index from key to item position.
            if (map.MemberCount() <= 16) {
                bool found = false;
                for (auto& item : items)
                    if (item.first == key) { item.second = &it->value; found = true; break; }
                if (!found) items.emplace_back(key, &it->value);
            } else {
                // emplace finds the existing entry for a repeated key; only its value pointer is
                // replaced, so the position stays that of the first occurrence.
                auto [place, added] = seen.emplace(key, items.size());
                if (added) items.emplace_back(key, &it->value);
                else items[place->second].second = &it->value;
            }
        }
        result.reserve(items.size());
        // Example: {"a":1,"b":2,"a":3} reads as a → 3, then b → 2, and each value is read only
        // once.
        for (const auto& [key, value] : items) add(key, *value);
        return result;
    }
    // False when a small map holds each key once, as nearly every map does;
    // a large map is merged by its keys without looking first.
    static bool mayRepeatKeys(const Json& map) {
        // Above 16 members the check is skipped and the merging path taken; at or below it the
        // pairwise check costs at most 16·15/2 = 120 comparisons.
        if (map.MemberCount() > 16) return true;
        for (auto it = map.MemberBegin(); it != map.MemberEnd(); ++it)
            for (auto other = map.MemberBegin(); other != it; ++other)
                if (text(other->name) == text(it->name)) return true;
        return false;
    }

    // ---- nesting ----
    struct Deeper {
        // Counts nested records (event rows and expressions share one counter) and fails beyond
        // maxDepth, so the recursion through eventRow and expression stays bounded.
        Reader& reader;
        explicit Deeper(Reader& r) : reader(r) {
            // The check comes after the increment, so the 513th nested level is the first one
            // refused.
            if (++r.depth_ > maxDepth) r.fail("Too big: expected nesting to be <=" + std::to_string(maxDepth));
        }
        ~Deeper() { --reader.depth_; }
    };

    // ---- records ----
    Project project(const Json* top);
    Settings settings(const Json& o);
    Controls controls(const Json& o);
    TouchControls touchControls(const Json& o);
    ObjectType objectType(const Json& o);
    ObjectKindFields kindFields(ObjectKind kind, const Json& o);
    DisplayStyle display(const Json& o);
    Animation animation(const Json& o);
    Movement movement(const Json& o);
    Frame frame(const Json& o);
    Layer layer(const Json& o);
    LevelMap levelMap(const Json& o);
    Instance instance(const Json& o);
    EventRow eventRow(const Json& o);
    Condition condition(const Json& o);
    Action action(const Json& o);
    OrderedMap<ParamValue> params(const Json& o);
    ParamValue paramValue(const Json& o);
    FrameTarget frameTarget(const Json& o);
    ExpressionPtr expression(const Json* value);
    std::vector<ExpressionPtr> expressionList(const Json& o, std::string_view name);
    Assets assets(const Json& o);
    ImageAsset image(const Json& o);
    SoundAsset sound(const Json& o);
    // A data address that starts with `prefix`; only the prefix when the data is not kept.
    SharedText dataUrl(const Json& o, std::string_view name, std::string_view prefix, bool keepData = true);

private:
    // Fixed for the whole walk.
    ReadStart start_;
    PictureData pictureData_;
    // The innermost segment of the current path; null at the top, and At keeps it in step with the
    // walk.
    const Segment* path_ = nullptr;
    // Current nesting of event rows and expressions together.
    int depth_ = 0;
};

// Members are read as version, name, settings, objectTypes, frames, assets; the first one that
// fails is the one reported.
Project Reader::project(const Json* top) {
    const Json& o = object(top);
    Project p;
    p.version = at(o, "version", [&](const Json* v) -> std::int64_t {
        // Any number equal to 1 passes, 1.0 included, since it is compared as a double.
        if (!v || !v->IsNumber() || v->GetDouble() != 1) fail("Invalid input: expected 1");
        return 1;
    });
    p.name = stringAt(o, "name");
    p.settings = objectAt(o, "settings", [&](const Json& s) { return settings(s); });
    // The map key itself is not read as data; each type carries its own id inside.
    p.objectTypes = at(o, "objectTypes", [&](const Json* v) {
        return entries<ObjectType>(record(v), [&](std::string_view, const Json& t) { return objectType(object(&t)); });
    });
    p.frames = at(o, "frames", [&](const Json* v) {
        const Json& list = array(v);
        auto frames = elements(list, [&](const Json& f) { return frame(object(&f)); });
        // An empty list reads no elements and then fails here at "frames" with "Too small:
        // expected array to have >=1 items".
        minItems(list, 1);
        return frames;
    });
    p.assets = objectAt(o, "assets", [&](const Json& a) { return assets(a); });
    return p;
}

Controls Reader::controls(const Json& o) {
    // Each of the six keys is required and must be a non-empty string.
    auto key = [&](std::string_view name) { return at(o, name, [&](const Json* v) { return nonEmptyString(v); }); };
    Controls c;
    c.up = key("up");
    c.down = key("down");
    c.left = key("left");
    c.right = key("right");
    c.fire1 = key("fire1");
    c.fire2 = key("fire2");
    return c;
}

TouchControls Reader::touchControls(const Json& o) {
    TouchControls t;
    t.show = wordAt<TouchShow>(o, "show");
    t.pad = wordAt<TouchPad>(o, "pad");
    // The member is required: it is read with at, not optionalAt, so a missing "buttons" fails
    // too.
    t.buttons = at(o, "buttons", [&](const Json* v) -> std::optional<std::vector<std::string>> {
        // Either the word "auto" or up to four key codes; anything else fits neither.
        if (v && v->IsString() && text(*v) == "auto") return std::nullopt;
        // An empty array is accepted; five codes or more fit neither form.
        if (v && v->IsArray() && v->Size() <= 4) {
            std::vector<std::string> codes;
            for (const Json& code : v->GetArray()) {
                // The path stops at "buttons": no index is pushed for a bad code.
                if (!code.IsString() || code.GetStringLength() == 0) fail("Invalid input");
                codes.emplace_back(text(code));
            }
            return codes;
        }
        fail("Invalid input");
    });
    return t;
}

Settings Reader::settings(const Json& o) {
    Settings s;
    // Both are whole numbers greater than 0.
    s.width = integerAt(o, "width", above(0));
    s.height = integerAt(o, "height", above(0));
    s.controls = objectAt(o, "controls", [&](const Json& c) { return controls(c); });
    s.initialLives = integerAt(o, "initialLives", atLeast(0));
    s.twoPlayers = optionalBooleanAt(o, "twoPlayers");
    // A second player's controls are read the same way as the first's, but only when present.
    s.controls2 = optionalObjectAt(o, "controls2", [&](const Json& c) { return controls(c); });
    s.about = optionalObjectAt(o, "about", [&](const Json& a) {
        // Braced initialisation evaluates its elements from left to right, so "author" is checked
        // before "howToPlay"; the same holds for the Point, MouseBounds, ScreenSize and
        // PlayAreaEdges built below.
        return About{optionalStringAt(a, "author"), optionalStringAt(a, "howToPlay")};
    });
    s.touchControls = optionalObjectAt(o, "touchControls", [&](const Json& t) { return touchControls(t); });
    return s;
}

DisplayStyle Reader::display(const Json& o) {
    DisplayStyle d;
    d.font = stringAt(o, "font");
    // The size must be greater than 0; 0 is refused.
    d.size = numberAt(o, "size", above(0));
    d.color = stringAt(o, "color");
    d.align = wordAt<TextAlign>(o, "align");
    return d;
}

Animation Reader::animation(const Json& o) {
    Animation a;
    // From 0 to 60 frames a second, both ends included.
    a.fps = numberAt(o, "fps", between(0, 60));
    a.loop = booleanAt(o, "loop");
    a.backTo = integerAt(o, "backTo", atLeast(0));
    a.followSpeed = optionalBooleanAt(o, "followSpeed");
    a.directions = at(o, "directions", [&](const Json* v) {
        return entries<AnimationDirection>(record(v), [&](std::string_view key, const Json& d) {
            // Direction keys are "0" to "31" as numbers print them: no leading zeros.
            bool valid = !key.empty() && key.size() <= 2 && (key.size() == 1 || key[0] != '0');
            // Only a key of at most two characters is read, so the number stays small.
            int number = 0;
            for (std::size_t i = 0; valid && i < key.size(); ++i) {
                // A non-digit stops the loop; the number summed so far is discarded because valid
                // is then false.
                valid = key[i] >= '0' && key[i] <= '9';
                number = number * 10 + (key[i] - '0');
            }
            // "32" passes the digit checks and is refused here; the path ends at the key, which
            // entries pushed.
            if (!valid || number > 31) fail("Invalid key in record");
            const Json& direction = object(&d);
            AnimationDirection result;
            result.frames = at(direction, "frames", [&](const Json* f) {
                const Json& list = array(f);
                auto frames = elements(list, [&](const Json& item) {
                    const Json& frame = object(&item);
                    // The coordinates have no bounds: any finite number is accepted.
                    auto point = [&](const Json& p) { return Point{numberAt(p, "x"), numberAt(p, "y")}; };
                    AnimationFrame af;
                    af.imageId = stringAt(frame, "imageId");
                    af.hotspot = objectAt(frame, "hotspot", point);
                    af.actionPoint = objectAt(frame, "actionPoint", point);
                    return af;
                });
                // Each direction needs at least one picture frame.
                minItems(list, 1);
                return frames;
            });
            return result;
        });
    });
    return a;
}

Movement Reader::movement(const Json& o) {
    // The tag is read first, so a wrong kind is reported before any other member; each kind then
    // reads only its own members, and the rest of the object is dropped (Static keeps nothing).
    MovementKind kind = at(o, "kind", [&](const Json* v) { return tag<MovementKind>(v); });
    switch (kind) {
        case MovementKind::Static: return StaticMovement{};
        case MovementKind::EightDirections: {
            EightDirectionsMovement m;
            m.speed = numberAt(o, "speed", percent);
            m.acceleration = numberAt(o, "acceleration", percent);
            m.deceleration = numberAt(o, "deceleration", percent);
            // No bounds here: any safe integer is accepted.
            m.directions = integerAt(o, "directions");
            return m;
        }
        case MovementKind::Platform: {
            PlatformMovement m;
            m.speed = numberAt(o, "speed", percent);
            m.acceleration = numberAt(o, "acceleration", percent);
            m.deceleration = numberAt(o, "deceleration", percent);
            m.gravity = numberAt(o, "gravity", percent);
            m.jumpStrength = numberAt(o, "jumpStrength", percent);
            m.jumpControl = wordAt<JumpControl>(o, "jumpControl");
            return m;
        }
        case MovementKind::BouncingBall: {
            BouncingBallMovement m;
            m.speed = numberAt(o, "speed", percent);
            m.deceleration = numberAt(o, "deceleration", percent);
            m.randomizer = numberAt(o, "randomizer", percent);
            m.angles = at(o, "angles", [&](const Json* v) -> std::int64_t {
                if (v && v->IsNumber()) {
                    double a = v->GetDouble();
                    // Only these three counts are accepted; 8.0 passes, 12 fails with "Invalid
                    // input".
                    if (a == 8 || a == 16 || a == 32) return static_cast<std::int64_t>(a);
                }
                fail("Invalid input");
            });
            m.initialDirections = integerAt(o, "initialDirections");
            m.moveAtStart = booleanAt(o, "moveAtStart");
            m.unstick = optionalBooleanAt(o, "unstick");
            return m;
        }
        case MovementKind::Path: {
            PathMovement m;
            m.nodes = at(o, "nodes", [&](const Json* v) {
                return elements(array(v), [&](const Json& item) {
                    const Json& node = object(&item);
                    PathNode n;
                    n.x = numberAt(node, "x");
                    n.y = numberAt(node, "y");
                    n.speed = numberAt(node, "speed", percent);
                    return n;
                });
            });
            m.loop = booleanAt(o, "loop");
            m.reverseAtEnd = booleanAt(o, "reverseAtEnd");
            return m;
        }
        case MovementKind::Mouse: {
            MouseMovement m;
            m.bounds = at(o, "bounds", [&](const Json* v) -> std::optional<MouseBounds> {
                // The member is required, but null stands for no bounds.
                if (v && v->IsNull()) return std::nullopt;
                const Json& b = object(v);
                return MouseBounds{numberAt(b, "x"), numberAt(b, "y"), numberAt(b, "w"), numberAt(b, "h")};
            });
            return m;
        }
        case MovementKind::Patrol: {
            PatrolMovement m;
            m.speed = numberAt(o, "speed", percent);
            m.turnAtEdges = booleanAt(o, "turnAtEdges");
            return m;
        }
        case MovementKind::Follow: {
            FollowMovement m;
            m.targetTypeId = stringAt(o, "targetTypeId");
            m.speed = numberAt(o, "speed", percent);
            m.range = numberAt(o, "range", atLeast(0));
            return m;
        }
        case MovementKind::Racer: {
            RacerMovement m;
            m.speed = numberAt(o, "speed", percent);
            m.acceleration = numberAt(o, "acceleration", percent);
            m.turnSpeed = numberAt(o, "turnSpeed", percent);
            m.noReverse = optionalBooleanAt(o, "noReverse");
            return m;
        }
        case MovementKind::FirstPerson: {
            FirstPersonMovement m;
            m.speed = numberAt(o, "speed", percent);
            m.turnSpeed = numberAt(o, "turnSpeed", percent);
            m.strafeWithShift = booleanAt(o, "strafeWithShift");
            return m;
        }
    }
    // Reached only if the switch has no case for a kind that tag returned.
    return StaticMovement{};
}

ObjectType Reader::objectType(const Json& o) {
    // The tag comes before the shared members, so an unknown kind is reported first.
    ObjectKind kind = at(o, "kind", [&](const Json* v) { return tag<ObjectKind>(v); });
    ObjectType t;
    t.id = stringAt(o, "id");
    t.name = at(o, "name", [&](const Json* v) { return nonEmptyString(v); });
    t.visibleAtStart = booleanAt(o, "visibleAtStart");
    t.fields = kindFields(kind, o);
    return t;
}

ObjectKindFields Reader::kindFields(ObjectKind kind, const Json& o) {
    // Shared by the kinds that have a text display; each call reads the required "display" member
    // of the same object.
    auto displayAt = [&]() { return objectAt(o, "display", [&](const Json& d) { return display(d); }); };
    auto playerTwoAt = [&]() {
        // optionalAt returns early on absence, so v is not null here; a present member must be the
        // number 2, and "player": 1 fails with "expected 2".
        return optionalAt(o, "player", [&](const Json* v) {
                   if (!v->IsNumber() || v->GetDouble() != 2) fail("Invalid input: expected 2");
                   return true;
               }).value_or(false);
    };
    switch (kind) {
        case ObjectKind::Active: {
            ActiveType a;
            a.gravity = optionalBooleanAt(o, "gravity");
            a.animations = at(o, "animations", [&](const Json* v) {
                return entries<Animation>(record(v), [&](std::string_view, const Json& x) { return animation(object(&x)); });
            });
            a.movement = objectAt(o, "movement", [&](const Json& m) { return movement(m); });
            a.fineCollision = booleanAt(o, "fineCollision");
            a.destroyIfTooFar = booleanAt(o, "destroyIfTooFar");
            // Required, though the list may be empty.
            a.altValueNames = at(o, "altValueNames", [&](const Json* v) { return strings(v); });
            a.playerTwo = playerTwoAt();
            a.waitsAtStart = optionalBooleanAt(o, "waitsAtStart");
            return a;
        }
        case ObjectKind::Backdrop: {
            BackdropType b;
            b.imageId = stringAt(o, "imageId");
            b.obstacle = wordAt<Obstacle>(o, "obstacle");
            return b;
        }
        case ObjectKind::QuickBackdrop: {
            QuickBackdropType q;
            q.width = numberAt(o, "width", above(0));
            q.height = numberAt(o, "height", above(0));
            q.obstacle = wordAt<Obstacle>(o, "obstacle");
            q.fill = objectAt(o, "fill", [&](const Json& f) -> BlockFill {
                // The fill is tagged by "type": a solid fill reads only "color", and any other tag
                // reads the gradient's members.
                FillType type = at(f, "type", [&](const Json* v) { return tag<FillType>(v); });
                if (type == FillType::Solid) return SolidFill{stringAt(f, "color")};
                GradientFill g;
                g.from = stringAt(f, "from");
                g.to = stringAt(f, "to");
                g.vertical = booleanAt(f, "vertical");
                return g;
            });
            return q;
        }
        case ObjectKind::Wall: {
            WallType w;
            w.imageId = stringAt(o, "imageId");
            w.door = booleanAt(o, "door");
            w.locked = optionalBooleanAt(o, "locked");
            return w;
        }
        case ObjectKind::Group:
            // A group holds a required list of member strings.
            return GroupType{at(o, "members", [&](const Json* v) { return strings(v); })};
        case ObjectKind::Counter: {
            CounterType c;
            c.initial = numberAt(o, "initial");
            c.min = numberAt(o, "min");
            c.max = numberAt(o, "max");
            c.label = stringAt(o, "label");
            c.display = displayAt();
            return c;
        }
        case ObjectKind::Score: {
            ScoreType s;
            s.label = stringAt(o, "label");
            s.display = displayAt();
            s.playerTwo = playerTwoAt();
            return s;
        }
        case ObjectKind::Lives: {
            LivesType l;
            l.label = stringAt(o, "label");
            l.display = displayAt();
            l.iconImageId = optionalStringAt(o, "iconImageId");
            l.playerTwo = playerTwoAt();
            return l;
        }
        case ObjectKind::String: {
            StringType s;
            s.text = stringAt(o, "text");
            s.width = numberAt(o, "width", above(0));
            s.display = displayAt();
            // Absent is kept apart from an empty list.
            s.lines = optionalAt(o, "lines", [&](const Json* v) { return strings(v); });
            return s;
        }
        case ObjectKind::TextInput: {
            TextInputType t;
            t.width = numberAt(o, "width", above(0));
            t.placeholder = stringAt(o, "placeholder");
            // At least 1.
            t.maxLength = integerAt(o, "maxLength", above(0));
            t.display = displayAt();
            return t;
        }
        case ObjectKind::Quiz: {
            QuizType q;
            q.question = stringAt(o, "question");
            q.answers = at(o, "answers", [&](const Json* v) {
                // Element types are checked before the 1 to 8 count, so a bad answer is reported
                // before a list of the wrong length.
                auto answers = strings(v);
                minItems(*v, 1);
                maxItems(*v, 8);
                return answers;
            });
            q.correct = integerAt(o, "correct", atLeast(0));
            q.width = numberAt(o, "width", above(0));
            q.color = stringAt(o, "color");
            q.display = displayAt();
            return q;
        }
        case ObjectKind::Hiscores: {
            HiscoresType h;
            // From 1 to 20, both ends included.
            h.count = integerAt(o, "count", between(1, 20));
            h.display = displayAt();
            return h;
        }
        case ObjectKind::TimerDisplay: {
            TimerDisplayType t;
            t.label = stringAt(o, "label");
            t.seconds = numberAt(o, "seconds", atLeast(0));
            t.countDown = booleanAt(o, "countDown");
            t.display = displayAt();
            return t;
        }
        case ObjectKind::Bar: {
            BarType b;
            b.width = numberAt(o, "width", above(0));
            b.height = numberAt(o, "height", above(0));
            b.max = numberAt(o, "max", above(0));
            b.initial = numberAt(o, "initial");
            b.color = stringAt(o, "color");
            b.back = stringAt(o, "back");
            b.vertical = optionalBooleanAt(o, "vertical");
            return b;
        }
        case ObjectKind::Button: {
            ButtonType b;
            b.text = stringAt(o, "text");
            b.width = numberAt(o, "width", above(0));
            b.height = numberAt(o, "height", above(0));
            b.color = stringAt(o, "color");
            b.textColor = stringAt(o, "textColor");
            b.checkbox = optionalBooleanAt(o, "checkbox");
            b.imageId = optionalStringAt(o, "imageId");
            return b;
        }
        case ObjectKind::Spawner: {
            SpawnerType s;
            s.spawnTypeId = stringAt(o, "spawnTypeId");
            s.everyMs = numberAt(o, "everyMs", above(0));
            s.spreadX = numberAt(o, "spreadX", atLeast(0));
            s.spreadY = numberAt(o, "spreadY", atLeast(0));
            // -1 is accepted along with the 32 directions 0 to 31.
            s.direction = integerAt(o, "direction", between(-1, 31));
            s.runningAtStart = booleanAt(o, "runningAtStart");
            return s;
        }
    }
    // Reached only if the switch has no case for the kind.
    return GroupType{};
}

LevelMap Reader::levelMap(const Json& o) {
    LevelMap m;
    // Each side is 4 to 128 cells, so cols·rows is at most 16384.
    m.cols = integerAt(o, "cols", between(4, 128));
    m.rows = integerAt(o, "rows", between(4, 128));
    m.cells = at(o, "cells", [&](const Json* v) { return strings(v); });
    // Example: a 16×16 map needs 256 cells. The "cells" segment has already been popped at this
    // point, so the failure path ends at the map object itself.
    if (static_cast<std::int64_t>(m.cells.size()) != m.cols * m.rows) fail("the map has the wrong number of cells");
    return m;
}

Instance Reader::instance(const Json& o) {
    Instance i;
    i.id = stringAt(o, "id");
    i.typeId = stringAt(o, "typeId");
    i.layer = optionalStringAt(o, "layer");
    i.x = numberAt(o, "x");
    i.y = numberAt(o, "y");
    // An integer from 0 to 31 when present.
    i.direction = optionalAt(o, "direction", [&](const Json* v) { return integer(v, between(0, 31)); });
    // Any finite numbers, in any count.
    i.altValues = optionalAt(o, "altValues", [&](const Json* v) {
        return elements(array(v), [&](const Json& n) { return number(&n, anyNumber); });
    });
    i.text = optionalStringAt(o, "text");
    return i;
}

// Members are read in the file format's order, id first and events last.
Frame Reader::frame(const Json& o) {
    Frame f;
    f.id = stringAt(o, "id");
    f.name = stringAt(o, "name");
    f.width = integerAt(o, "width", above(0));
    f.height = integerAt(o, "height", above(0));
    f.backgroundColor = stringAt(o, "backgroundColor");
    f.gravity = optionalObjectAt(o, "gravity", [&](const Json& g) {
        GravitySettings s;
        s.strength = numberAt(g, "strength", percent);
        s.direction = wordAt<GravityDirection>(g, "direction");
        return s;
    });
    f.background = optionalObjectAt(o, "background", [&](const Json& b) {
        BackgroundPicture p;
        p.imageId = stringAt(b, "imageId");
        p.mode = wordAt<BackgroundMode>(b, "mode");
        return p;
    });
    // Optional, but a list that is present needs at least one layer.
    f.layers = optionalAt(o, "layers", [&](const Json* v) {
        const Json& list = array(v);
        auto layers = elements(list, [&](const Json& l) { return layer(object(&l)); });
        minItems(list, 1);
        return layers;
    });
    f.view = optionalWordAt<LevelView>(o, "view");
    // The map is read whether or not view is present; this walk does no check between the two.
    f.map = optionalObjectAt(o, "map", [&](const Json& m) { return levelMap(m); });
    f.camera = optionalStringAt(o, "camera");
    f.floorColor = optionalStringAt(o, "floorColor");
    f.ceilingColor = optionalStringAt(o, "ceilingColor");
    f.screen = optionalObjectAt(o, "screen", [&](const Json& s) {
        return ScreenSize{integerAt(s, "width", above(0)), integerAt(s, "height", above(0))};
    });
    f.follow = optionalStringAt(o, "follow");
    f.followAxes = optionalWordAt<FollowAxes>(o, "followAxes");
    f.fade = optionalBooleanAt(o, "fade");
    f.showName = optionalBooleanAt(o, "showName");
    // Both lists are required, and either may be empty.
    f.instances = at(o, "instances", [&](const Json* v) {
        return elements(array(v), [&](const Json& i) { return instance(object(&i)); });
    });
    f.events = at(o, "events", [&](const Json* v) {
        return elements(array(v), [&](const Json& r) { return eventRow(object(&r)); });
    });
    return f;
}

Layer Reader::layer(const Json& o) {
    Layer l;
    l.id = stringAt(o, "id");
    l.name = stringAt(o, "name");
    l.visible = booleanAt(o, "visible");
    l.locked = booleanAt(o, "locked");
    return l;
}

EventRow Reader::eventRow(const Json& o) {
    // Placed before anything is read, so a group nested inside groups counts one level per row,
    // together with the expressions those rows hold.
    Deeper deeper(*this);
    // The tag comes before the id, so an unknown kind is reported first.
    EventRowKind kind = at(o, "kind", [&](const Json* v) { return tag<EventRowKind>(v); });
    EventRow row;
    row.id = stringAt(o, "id");
    switch (kind) {
        case EventRowKind::Event: {
            Event e;
            e.conditions = at(o, "conditions", [&](const Json* v) {
                return elements(array(v), [&](const Json& c) { return condition(object(&c)); });
            });
            e.actions = at(o, "actions", [&](const Json* v) {
                return elements(array(v), [&](const Json& a) { return action(object(&a)); });
            });
            e.disabled = optionalBooleanAt(o, "disabled");
            row.body = std::move(e);
            break;
        }
        case EventRowKind::Group: {
            EventGroup g;
            g.name = stringAt(o, "name");
            g.activeAtStart = booleanAt(o, "activeAtStart");
            g.collapsed = booleanAt(o, "collapsed");
            g.everyLevel = optionalBooleanAt(o, "everyLevel");
            // Rows inside a group are read by this same method, so groups nest to any depth up to
            // the Deeper limit.
            g.rows = at(o, "rows", [&](const Json* v) {
                return elements(array(v), [&](const Json& r) { return eventRow(object(&r)); });
            });
            row.body = std::move(g);
            break;
        }
        case EventRowKind::Comment:
            // Left-to-right braced initialisation reads "text" before "color".
            row.body = Comment{stringAt(o, "text"), stringAt(o, "color")};
            break;
    }
    return row;
}

namespace {
// Reads the required "object" member, where null stands for no object. It is outside the class and
// uses only public Reader members.
std::optional<std::string> objectOrNull(Reader& r, const Json& o) {
    return r.at(o, "object", [&](const Json* v) -> std::optional<std::string> {
        if (v && v->IsNull()) return std::nullopt;
        return r.string(v);
    });
}
}  // namespace

Condition Reader::condition(const Json& o) {
    Condition c;
    c.id = stringAt(o, "id");
    c.def = stringAt(o, "def");
    c.object = objectOrNull(*this, o);
    c.negated = booleanAt(o, "negated");
    // params is a map of named values, so it is checked with record().
    c.params = at(o, "params", [&](const Json* v) { return params(record(v)); });
    return c;
}

Action Reader::action(const Json& o) {
    Action a;
    a.id = stringAt(o, "id");
    a.def = stringAt(o, "def");
    a.object = objectOrNull(*this, o);
    a.params = at(o, "params", [&](const Json* v) { return params(record(v)); });
    return a;
}

OrderedMap<ParamValue> Reader::params(const Json& o) {
    // The parameter's name is the map key; its value is a tagged object.
    return entries<ParamValue>(o, [&](std::string_view, const Json& v) { return paramValue(object(&v)); });
}

FrameTarget Reader::frameTarget(const Json& o) {
    // Only the "frame" kind reads a further member; the other three kinds carry nothing.
    FrameTargetKind kind = at(o, "kind", [&](const Json* v) { return tag<FrameTargetKind>(v); });
    switch (kind) {
        case FrameTargetKind::Frame: return GoToFrame{stringAt(o, "frameId")};
        case FrameTargetKind::Next: return NextFrame{};
        case FrameTargetKind::Previous: return PreviousFrame{};
        case FrameTargetKind::Restart: return RestartFrame{};
    }
    return NextFrame{};
}

ParamValue Reader::paramValue(const Json& o) {
    // The tag of a parameter value is the member "t".
    ParamKind kind = at(o, "t", [&](const Json* v) { return tag<ParamKind>(v); });
    switch (kind) {
        case ParamKind::Expr: return ExprParam{at(o, "expr", [&](const Json* v) { return expression(v); })};
        case ParamKind::ObjectRef: return ObjectRefParam{stringAt(o, "typeId")};
        // No bounds here: any safe integer is accepted.
        case ParamKind::Direction: return DirectionParam{integerAt(o, "mask")};
        case ParamKind::Key: return KeyParam{stringAt(o, "code")};
        case ParamKind::Animation: return AnimationParam{stringAt(o, "name")};
        case ParamKind::FrameRef:
            return FrameRefParam{objectAt(o, "target", [&](const Json& t) { return frameTarget(t); })};
        case ParamKind::SoundRef: return SoundRefParam{stringAt(o, "soundId")};
        case ParamKind::Position: {
            PositionParam p;
            p.x = at(o, "x", [&](const Json* v) { return expression(v); });
            p.y = at(o, "y", [&](const Json* v) { return expression(v); });
            // Required, with null standing for no reference object.
            p.relativeTo = at(o, "relativeTo", [&](const Json* v) -> std::optional<std::string> {
                if (v && v->IsNull()) return std::nullopt;
                return string(v);
            });
            return p;
        }
        case ParamKind::Comparison: return ComparisonParam{wordAt<Comparison>(o, "op")};
        case ParamKind::Choice: return ChoiceParam{stringAt(o, "value")};
        case ParamKind::GroupRef: return GroupRefParam{stringAt(o, "groupId")};
        // Flags take an index from 0 to 31, alternative values one from 0 to 25.
        case ParamKind::Flag: return FlagParam{integerAt(o, "index", between(0, 31))};
        case ParamKind::AltValue: return AltValueParam{integerAt(o, "index", between(0, 25))};
        case ParamKind::PlayArea:
            return PlayAreaParam{objectAt(o, "edges", [&](const Json& e) {
                return PlayAreaEdges{booleanAt(e, "top"), booleanAt(e, "bottom"), booleanAt(e, "left"),
                                     booleanAt(e, "right")};
            })};
    }
    // Reached only if the switch has no case for the kind.
    return ChoiceParam{};
}

// A required list; each element is a full expression, so lists nest through expression().
std::vector<ExpressionPtr> Reader::expressionList(const Json& o, std::string_view name) {
    return at(o, name, [&](const Json* v) {
        return elements(array(v), [&](const Json& e) { return expression(&e); });
    });
}

ExpressionPtr Reader::expression(const Json* value) {
    // Counted before the type check, so even a value that turns out not to be an object adds one
    // level for as long as this call runs.
    Deeper deeper(*this);
    const Json& o = object(value);
    // The tag is "t", as for parameter values.
    ExpressionKind kind = at(o, "t", [&](const Json* v) { return tag<ExpressionKind>(v); });
    switch (kind) {
        case ExpressionKind::Num: return makeExpression(NumberExpr{numberAt(o, "v")});
        case ExpressionKind::Str: return makeExpression(TextExpr{stringAt(o, "v")});
        case ExpressionKind::Bin: {
            BinaryExpr b;
            b.op = wordAt<BinaryOperator>(o, "op");
            // The left operand is read and checked before the right one, so its failure is the one
            // reported.
            b.l = at(o, "l", [&](const Json* v) { return expression(v); });
            b.r = at(o, "r", [&](const Json* v) { return expression(v); });
            return makeExpression(std::move(b));
        }
        case ExpressionKind::Neg:
            return makeExpression(NegateExpr{at(o, "e", [&](const Json* v) { return expression(v); })});
        case ExpressionKind::Call: {
            CallExpr c;
            c.fn = wordAt<FunctionName>(o, "fn");
            c.args = expressionList(o, "args");
            return makeExpression(std::move(c));
        }
        case ExpressionKind::Global: return makeExpression(GlobalExpr{wordAt<GlobalName>(o, "name")});
        case ExpressionKind::Obj: {
            ObjectExpr x;
            x.typeId = stringAt(o, "typeId");
            x.prop = wordAt<ObjectProperty>(o, "prop");
            x.args = expressionList(o, "args");
            return makeExpression(std::move(x));
        }
    }
    // Reached only if the switch has no case for the kind.
    return makeExpression(NumberExpr{});
}

Assets Reader::assets(const Json& o) {
    Assets result;
    // Both maps are required; the key is ignored because each asset carries its own id.
    result.images = at(o, "images", [&](const Json* v) {
        return entries<ImageAsset>(record(v), [&](std::string_view, const Json& x) { return image(object(&x)); });
    });
    result.sounds = at(o, "sounds", [&](const Json* v) {
        return entries<SoundAsset>(record(v), [&](std::string_view, const Json& x) { return sound(object(&x)); });
    });
    return result;
}

ImageAsset Reader::image(const Json& o) {
    ImageAsset result;
    result.id = stringAt(o, "id");
    result.name = stringAt(o, "name");
    result.width = integerAt(o, "width", above(0));
    result.height = integerAt(o, "height", above(0));
    // With PictureData::Skip the prefix is still checked, but only the prefix is kept.
    result.png = dataUrl(o, "png", "data:image/png;base64,", pictureData_ == PictureData::Keep);
    return result;
}

SoundAsset Reader::sound(const Json& o) {
    SoundAsset result;
    result.id = stringAt(o, "id");
    result.name = stringAt(o, "name");
    result.mime = wordAt<SoundMime>(o, "mime");
    // Sound data is kept in full in both modes; only its "data:" start is checked.
    result.data = dataUrl(o, "data", "data:");
    return result;
}

SharedText Reader::dataUrl(const Json& o, std::string_view name, std::string_view prefix, bool keepData) {
    return at(o, name, [&](const Json* v) {
        if (!v || !v->IsString()) failType("string", v);
        std::string_view data = text(*v);
        // substr shortens to what is there, so a text shorter than the prefix compares unequal and
        // fails.
        if (data.substr(0, prefix.size()) != prefix)
            fail("Invalid string: must start with \"" + std::string(prefix) + "\"");
        // The text is copied out of the parse buffer before being shared.
        return shareText(std::string(keepData ? data : prefix));
    });
}

}  // namespace

namespace {

// A number's text read exactly without strtod (json_decimal.hpp): up to 19
// significant digits and the powers of ten integer arithmetic covers; false
// leaves the rest to strtod. The parser has checked the syntax.
bool readDecimal(std::string_view text, double& value) {
    // The sign, the digits and the exponent are gathered into an unsigned integer and a power of
    // ten, and exactDecimal converts the pair; any case it cannot handle returns false for the
    // caller to pass to strtod.
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = p < end && *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0;  // significant digits so far
    int exponent = 0;
    auto take = [&](char c) {
        // Leading zeros are skipped without being counted, so "0.001" gives digits 1, count 1,
        // exponent -3, since each fraction digit still lowers the exponent.
        if (digits == 0 && c == '0') return true;
        // A 20th significant digit could overflow 64 bits, so the text goes to strtod instead;
        // "1.50" still fits, as digits 150 with exponent -2.
        if (++count > 19) return false;
        digits = digits * 10 + static_cast<unsigned>(c - '0');
        return true;
    };
    for (; p < end && *p >= '0' && *p <= '9'; ++p)
        if (!take(*p)) return false;
    if (p < end && *p == '.') {
        for (++p; p < end && *p >= '0' && *p <= '9'; ++p) {
            if (!take(*p)) return false;
            --exponent;
        }
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        int written = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            written = written * 10 + (*p - '0');
            // Past 1000 an exponent is left to strtod, which also keeps the int from overflowing.
            if (written > 1000) return false;
        }
        // Example: "12.5e2" gives digits 125, exponent -1 + 2 = 1, so 125 × 10¹ = 1250.
        exponent += negativeExponent ? -written : written;
    }
    // Anything left unread sends the text to strtod.
    if (p != end) return false;
    std::optional<double> magnitude = exactDecimal(digits, exponent);
    // exactDecimal returning nothing also leaves the value to strtod.
    if (!magnitude) return false;
    value = negative ? -*magnitude : *magnitude;
    return true;
}

// Hands the parser's events to the document, reading each number from its
// text: whole numbers of up to 15 digits as integers, most others exactly with
// readDecimal, the rest with strtod, which rounds correctly everywhere
// (the parser's own conversion does not for every input, e.g. "0e-324").
struct NumberReadingHandler {
    // The document is built through these calls; the handler only decides how numbers are
    // converted and how deep containers may go.
    rapidjson::Document& document;
    // Containers open, and how many may be; past that the parse stops.
    std::size_t depth = 0;
    // No limit by default; parseInPlace sets it.
    std::size_t maxDepth = SIZE_MAX;
    // Kept apart from other parse errors so that parse() can retry only texts that failed by
    // depth.
    bool tooDeep = false;

    bool Null() { return document.Null(); }
    bool Bool(bool b) { return document.Bool(b); }
    bool Int(int i) { return document.Int(i); }
    bool Uint(unsigned u) { return document.Uint(u); }
    bool Int64(std::int64_t i) { return document.Int64(i); }
    bool Uint64(std::uint64_t u) { return document.Uint64(u); }
    bool Double(double d) { return document.Double(d); }
    bool String(const char* text, rapidjson::SizeType length, bool copy) { return document.String(text, length, copy); }
    // Returning false stops the parse; tooDeep then records why.
    bool StartObject() { return deeper() && document.StartObject(); }
    bool Key(const char* text, rapidjson::SizeType length, bool copy) { return document.Key(text, length, copy); }
    // Each end matches a start that passed deeper(), so the count goes back down as containers
    // close.
    bool EndObject(rapidjson::SizeType count) { --depth; return document.EndObject(count); }
    bool StartArray() { return deeper() && document.StartArray(); }
    bool EndArray(rapidjson::SizeType count) { --depth; return document.EndArray(count); }
    bool deeper() {
        tooDeep = ++depth > maxDepth;
        return !tooDeep;
    }

    // With numbers parsed as strings, the parser hands each number's text here rather than
    // converting it itself.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        std::string_view digits(text, length);
        bool negative = !digits.empty() && digits[0] == '-';
        if (negative) digits.remove_prefix(1);
        // Digits only (no fraction or exponent): one pass checks and adds them up.
        std::int64_t whole = 0;
        // At most 15 digits stay below 10^15, well inside both int64 and the range of doubles that
        // are exact integers.
        bool integral = !digits.empty() && digits.size() <= 15;
        for (std::size_t i = 0; integral && i < digits.size(); ++i) {
            char c = digits[i];
            integral = c >= '0' && c <= '9';
            whole = whole * 10 + (c - '0');
        }
        if (integral) {
            // "-0" would become integer 0 and lose its sign; a double keeps it.
            if (negative && whole == 0) return document.Double(-0.0);
            // Example: "123" is stored as the integer 123, and "1.5" stops at the '.' with
            // integral false, going to readDecimal.
            return document.Int64(negative ? -whole : whole);
        }
        if (double value; readDecimal({text, length}, value)) return document.Double(value);
        // strtod reads up to a NUL, so the number's characters are copied into a terminated
        // buffer: the stack array for under 64 characters, a string otherwise.
        char small[64];
        std::string large;
        const char* terminated = small;
        if (length < sizeof small) {
            std::memcpy(small, text, length);
            small[length] = '\0';
        } else {
            large.assign(text, length);
            terminated = large.c_str();
        }
        return document.Double(std::strtod(terminated, nullptr));
    }
};

// How a parse ended: whether the text is JSON, and for a number too large
// for a double (which the parser refuses) where it stands.
struct ParseOutcome {
    // True only when the whole text parsed as JSON up to its end.
    bool ok = false;
    // Set when the parser refused a number as too big; offset then says where it stands in the
    // text.
    bool numberTooBig = false;
    std::size_t offset = 0;
};

// Parses `input` into `document`, in place in `buffer`, which the document's
// strings point into; `tooDeep` when containers nest deeper than `maxDepth`.
template <unsigned iterative>
ParseOutcome parseInPlace(std::string_view input, std::string& buffer, rapidjson::Document& document,
                          std::size_t maxDepth, bool& tooDeep) {
    // Parsing in situ writes into the buffer and leaves strings pointing into it, so the buffer
    // must outlive the document; the callers declare the buffer before the document, which
    // destroys the document first.
    constexpr unsigned flags = iterative | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;
    // Each call copies the input afresh, since an earlier in-place parse may have written into the
    // buffer.
    PaddedJsonText stream = PaddedJsonText::copyOf(input, buffer);
    ParseOutcome outcome;
    auto parseInto = [&](rapidjson::Document& target) {
        NumberReadingHandler handler{target};
        handler.maxDepth = maxDepth;
        rapidjson::Reader parser;
        rapidjson::ParseResult result = parser.Parse<flags>(stream, handler);
        outcome.ok = !result.IsError();
        outcome.numberTooBig = result.Code() == rapidjson::kParseErrorNumberTooBig;
        outcome.offset = result.Offset();
        tooDeep = handler.tooDeep;
        return outcome.ok;
    };
    // Populate hands the document to the lambda, which fills it through the handler and reports
    // whether the parse succeeded.
    document.Populate(parseInto);
    // The in-place parser stops at a NUL byte; one before the end of the text
    // means the text is not JSON.
    outcome.ok = outcome.ok && stream.Tell() == input.size();
    return outcome;
}

// The recursive parser is the faster, but its call stack grows with the
// nesting; the few texts nested deeper than games are go again through the
// iterative one, whose stack is on the heap.
ParseOutcome parse(std::string_view input, std::string& buffer, rapidjson::Document& document) {
    // The recursive parser is refused past 1000 levels; only a failure caused by that limit is
    // retried, so other errors come from the first attempt.
    constexpr std::size_t maxRecursiveDepth = 1000;
    bool tooDeep = false;
    ParseOutcome outcome =
        parseInPlace<rapidjson::kParseDefaultFlags>(input, buffer, document, maxRecursiveDepth, tooDeep);
    if (outcome.ok || !tooDeep) return outcome;
    // The iterative parser runs with no depth limit; the Reader's own limit of 512 applies
    // afterwards.
    return parseInPlace<rapidjson::kParseIterativeFlag>(input, buffer, document, SIZE_MAX, tooDeep);
}

// One record read on its own: the same walk as in a whole game, with the
// path starting at the record.
template <typename Read>
auto readRecord(std::string_view input, Read read) {
    // The buffer is declared before the document, so the document's strings stay valid until it is
    // gone.
    std::string buffer;
    rapidjson::Document document;
    // A record's text gets none of the UTF-16 or byte-order-mark handling of a whole game; any
    // parse failure gives the short message.
    if (!parse(input, buffer, document).ok) throw RecordError(notJsonRecordMessage);
    Reader reader(ReadStart::Record);
    return read(reader, static_cast<const Json&>(document));
}


// A text editor may save a file as UTF-16; its byte-order mark says so.
// Refused rather than converted: what the tool, the editor and a page read
// must be the same bytes, and the writer writes UTF-8 only. The mark is
// known both as bytes and as a UTF-8 decoder leaves it (the desktop host and
// a browser read files so): two U+FFFD, then a character and a NUL.
void refuseUtf16(std::string_view input) {
    // Both byte orders of the UTF-16 mark are refused.
    if (input.substr(0, 2) == "\xFF\xFE" || input.substr(0, 2) == "\xFE\xFF") throw GameFileError(utf16Message);
    constexpr std::string_view decodedMark = "\xEF\xBF\xBD\xEF\xBF\xBD";
    // The decoded mark alone is not enough; a NUL among the two bytes after it is also required
    // before the text is refused.
    if (input.substr(0, decodedMark.size()) == decodedMark &&
        input.substr(decodedMark.size(), 2).find('\0') != std::string_view::npos)
        throw GameFileError(utf16Message);
}

// Fails as readGame does when the text is not a game's JSON.
void parseGame(std::string_view& input, std::string& buffer, rapidjson::Document& document) {
    // Runs before the UTF-8 mark is removed below.
    refuseUtf16(input);
    // Some text editors start a UTF-8 file with a byte-order mark, which a
    // browser's text decoding drops; so does the reader.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    // input is a reference, so the caller's view also loses the mark, and later offsets count from
    // after it.
    if (input.substr(0, byteOrderMark.size()) == byteOrderMark) input.remove_prefix(byteOrderMark.size());
    ParseOutcome outcome = parse(input, buffer, document);
    if (outcome.ok) return;
    // JSON itself sets no limit on numbers, so 1e400 is JSON: name the line,
    // as there is no record path yet.
    if (outcome.numberTooBig) {
        std::size_t line = 1;
        for (std::size_t i = 0; i < outcome.offset && i < input.size(); ++i) line += input[i] == '\n';
        throw GameFileError("This game file is damaged at line " + std::to_string(line) + ": " +
                            Reader::tooLargeNumberMessage);
    }
    throw GameFileError(notJsonMessage);
}

// Where a member name repeats inside one object of the document, as notes.
// A walk with its own stack: the document may nest deeper than a call stack.
void noteRepeatedNames(const Json& root, std::vector<std::string>& notes) {
    // Places are referred to by index, not by pointer, because push_back may move the vector's
    // storage while the walk goes on.
    struct Place {
        const Json* value;
        // SIZE_MAX marks the root, which adds nothing to a path.
        std::size_t outer;  // index of the enclosing place; SIZE_MAX at the top
        std::string_view name;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Place> places{{&root, SIZE_MAX, {}, 0, false}};
    // Walks the outer indexes up to the root, which is left out, then prints outermost first; a
    // repeat directly in the top object is reported at "(top)".
    auto pathOf = [&](std::size_t at) {
        std::vector<const Place*> chain;
        for (; at != SIZE_MAX && places[at].outer != SIZE_MAX; at = places[at].outer) chain.push_back(&places[at]);
        std::string path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (!path.empty()) path += '.';
            path += (*it)->isIndex ? std::to_string((*it)->index) : std::string((*it)->name);
        }
        return path.empty() ? std::string("(top)") : path;
    };
    // A stack of places waiting to be visited; siblings come off it last-pushed first, so notes
    // from different objects are not in document order, though one object's notes follow its
    // member order.
    std::vector<std::size_t> pending{0};
    std::unordered_map<std::string_view, int> counts;
    while (!pending.empty()) {
        const std::size_t at = pending.back();
        pending.pop_back();
        const Json& value = *places[at].value;
        if (value.IsArray()) {
            for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
                // Scalars hold no names, so only objects and arrays are kept.
                if (!value[i].IsObject() && !value[i].IsArray()) continue;
                places.push_back({&value[i], at, {}, i, true});
                pending.push_back(places.size() - 1);
            }
            continue;
        }
        if (!value.IsObject()) continue;
        // Counts are per object; the keys are views into the document.
        counts.clear();
        for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
            std::string_view name = text(it->name);
            // A note comes only when the count reaches two, so a name used three times gives one
            // note.
            if (++counts[name] == 2)
                notes.push_back(pathOf(at) + ": the name \"" + std::string(name) +
                                "\" appears more than once; the last one counts.");
            if (it->value.IsObject() || it->value.IsArray()) {
                // The name is kept as a view into the document for use in later paths.
                places.push_back({&it->value, at, name, 0, false});
                pending.push_back(places.size() - 1);
            }
        }
    }
}

// Whether every byte is below 0x80, eight bytes a step: most of a game is
// Base64 and plain names.
bool isAscii(std::string_view text) {
    // Eight bytes are loaded at once, and the mask tests the top bit of each of them; the
    // remaining 0 to 7 bytes are checked one by one.
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, text.data() + i, 8);
        if (chunk & 0x8080808080808080ull) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

}  // namespace

// Parses and reads with no UTF-8 replacement, no notes on repeated names and no mending of ids;
// readGameForUse adds those.
Project readGame(std::string_view input, PictureData pictureData) {
    std::string buffer;
    rapidjson::Document document;
    parseGame(input, buffer, document);
    Reader reader(ReadStart::Game, pictureData);
    return reader.project(&document);
}

GameForUse readGameForUse(std::string_view input, PictureData pictureData) {
    GameForUse result;
    // Checked before replacement, which would turn the raw UTF-16 mark bytes into replacement
    // characters.
    refuseUtf16(input);
    std::string replaced;
    // Pure ASCII is valid UTF-8, so only text with higher bytes goes through validUtf8.
    if (!isAscii(input)) {
        replaced = validUtf8(std::string(input));
        // The size comparison settles most changed texts before the full comparison runs.
        if (replaced.size() != input.size() || replaced != input) {
            result.notes.push_back(
                "Some of the text was not UTF-8; those characters were replaced with \xEF\xBF\xBD.");
            // input now views the local replaced string, which lives until the function returns.
            input = replaced;
        }
    }
    std::string buffer;
    rapidjson::Document document;
    parseGame(input, buffer, document);
    Reader reader(ReadStart::Game, pictureData);
    result.project = reader.project(&document);
    // Runs only once the game has been read without failure, and adds its notes after the UTF-8
    // note.
    noteRepeatedNames(document, result.notes);
    // mendedIds is set when at least one repair was made, so the editor shows its message once
    // however many ids were mended.
    for (const IdRepair& repair : mendRepeatedIds(result.project)) {
        result.notes.push_back(describeRepair(repair));
        result.mendedIds = true;
    }
    return result;
}

// Each of these reads one record with the same Reader methods a whole game uses, starting from the
// record's own object, so the paths in failures begin there.
ObjectType readObjectType(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.objectType(r.object(&v)); });
}

Movement readMovement(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.movement(r.object(&v)); });
}

Frame readFrame(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.frame(r.object(&v)); });
}

Layer readLayer(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.layer(r.object(&v)); });
}

Instance readInstance(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.instance(r.object(&v)); });
}

EventRow readEventRow(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.eventRow(r.object(&v)); });
}

Condition readCondition(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.condition(r.object(&v)); });
}

Action readAction(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.action(r.object(&v)); });
}

OrderedMap<ParamValue> readParams(std::string_view json) {
    // A parameter set is a map keyed by name, so it is checked with record() rather than object().
    return readRecord(json, [](Reader& r, const Json& v) { return r.params(r.record(&v)); });
}

ParamValue readParamValue(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.paramValue(r.object(&v)); });
}

Settings readSettings(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.settings(r.object(&v)); });
}

ImageAsset readImageAsset(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.image(r.object(&v)); });
}

SoundAsset readSoundAsset(std::string_view json) {
    return readRecord(json, [](Reader& r, const Json& v) { return r.sound(r.object(&v)); });
}

}  // namespace marzipod
