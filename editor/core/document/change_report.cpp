/*
 * Builds the catch-up report the page asks for: the document's state, the view state and, when the
 * project differs from the last report, its pieces, with values only for serials the page lacks.
 * The ChangeReporter passed in remembers the change count and snapshot of the previous report.
 * When that count differs from the `since` the page sends, the report is full and every value is
 * written. Each call overwrites the reporter with what it just sent, so the next call compares
 * against this one.
 */
#include "change_report.hpp"

#include <unordered_set>

#include "document_lifecycle.hpp"
#include "model/json_out.hpp"
#include "model_json.hpp"
#include "view_state_json.hpp"

namespace marzipod {

namespace {

// Serials of every piece the page holds.
struct KnownPieces {
    // Serials of the project fields, types, pictures, sounds and of each level's fields, instance
    // runs and event runs.
    std::unordered_set<std::uint64_t> serials;
    // Level serials kept apart: a level found here is reported by serial alone, with none of its
    // content.
    std::unordered_set<std::uint64_t> frames;
};

// Every serial the given snapshot holds; the project fields count only when the snapshot has them.
KnownPieces knownPieces(const ProjectSnapshot& snapshot) {
    KnownPieces known;
    if (snapshot.fields) known.serials.insert(snapshot.fields->serial);
    for (const auto& piece : snapshot.objectTypes) known.serials.insert(piece->serial);
    for (const auto& piece : snapshot.images) known.serials.insert(piece->serial);
    for (const auto& piece : snapshot.sounds) known.serials.insert(piece->serial);
    for (const auto& frame : snapshot.frames) {
        known.frames.insert(frame->serial);
        known.serials.insert(frame->fields->serial);
        for (const auto& piece : frame->instances) known.serials.insert(piece->serial);
        for (const auto& piece : frame->events) known.serials.insert(piece->serial);
    }
    return known;
}

// Writes {"serial"} and adds "value" only when the page lacks that serial; `write` turns the value
// into JSON text that goes in as is.
template <typename T, typename Write>
void piece(JsonOut& out, const PiecePtr<T>& p, const KnownPieces& known, Write write) {
    out.beginObject();
    out.member("serial", static_cast<double>(p->serial));
    if (!known.serials.contains(p->serial)) {
        out.key("value");
        out.raw(write(p->value));
    }
    out.endObject();
}

// Writes null when the report is not full and the two lists compare equal with ==; otherwise every
// entry with its serial and key, and its value only when its serial is new to the page.
template <typename T, typename Write>
void keyedList(JsonOut& out, std::string_view name, const std::vector<PiecePtr<T>>& now,
               const std::vector<PiecePtr<T>>& before, bool full, const KnownPieces& known, Write write) {
    out.key(name);
    if (!full && now == before) {
        out.null();
        return;
    }
    out.beginArray();
    for (const auto& p : now) {
        out.element();
        out.beginObject();
        out.member("serial", static_cast<double>(p->serial));
        out.member("key", p->value.first);
        if (!known.serials.contains(p->serial)) {
            out.key("value");
            out.raw(write(p->value.second));
        }
        out.endObject();
    }
    out.endArray();
}

// The project's own fields as one JSON record: version, name and settings.
std::string projectFieldsJson(const Project& fields) {
    JsonOut out(false);
    out.beginObject();
    out.member("version", static_cast<double>(fields.version));
    out.member("name", fields.name);
    out.key("settings");
    out.raw(settingsJson(fields.settings));
    out.endObject();
    return out.take();
}

// Member-wise == of the five parts; any difference sends the project section.
bool sameSnapshot(const ProjectSnapshot& a, const ProjectSnapshot& b) {
    return a.fields == b.fields && a.objectTypes == b.objectTypes && a.images == b.images && a.sounds == b.sounds &&
           a.frames == b.frames;
}

// The text, or null when there is none.
void optionalText(JsonOut& out, std::string_view name, const std::optional<std::string>& value) {
    out.key(name);
    if (value) out.string(*value);
    else out.null();
}

}  // namespace

// Example of `full`: last report at count 7 and since 7 gives an incremental report; since 5, or
// no report yet, gives a full one.
std::string reportChanges(const Editor& editor, ChangeReporter& reporter, std::int64_t since) {
    const DocumentStore& store = editor.store;
    const ProjectSnapshot& now = currentSnapshot(store.history);
    bool full = !reporter.reportedCount || *reporter.reportedCount != since;

    JsonOut out(false);
    out.beginObject();
    out.member("changeCount", static_cast<double>(store.changeCount));
    out.key("document");
    out.beginObject();
    out.member("title", store.documentTitle);
    out.member("pageTitle", pageTitle(store));
    optionalText(out, "handle", store.documentHandle);
    out.member("dirty", dirty(store));
    optionalText(out, "undoLabel", undoLabel(store));
    optionalText(out, "redoLabel", redoLabel(store));
    out.endObject();
    out.key("view");
    out.raw(viewStateJson(editor.view));

    out.key("project");
    // Null tells the page its project is current; the view and document parts are still sent.
    if (!full && sameSnapshot(now, reporter.reported)) {
        out.null();
    } else {
        // An empty set when full, so piece() and keyedList() write every value.
        KnownPieces known = full ? KnownPieces{} : knownPieces(reporter.reported);
        out.beginObject();
        out.member("full", full);
        out.key("fields");
        piece(out, now.fields, known, projectFieldsJson);
        keyedList(out, "objectTypes", now.objectTypes, reporter.reported.objectTypes, full, known, typeJson);
        keyedList(out, "images", now.images, reporter.reported.images, full, known, imageInfoJson);
        keyedList(out, "sounds", now.sounds, reporter.reported.sounds, full, known, soundInfoJson);
        out.key("frames");
        out.beginArray();
        for (const auto& frame : now.frames) {
            out.element();
            out.beginObject();
            out.member("serial", static_cast<double>(frame->serial));
            // A level already reported goes out as {"serial"} alone.
            if (!known.frames.contains(frame->serial)) {
                out.key("fields");
                piece(out, frame->fields, known, frameJson);
                out.key("instances");
                out.beginArray();
                for (const auto& run : frame->instances) {
                    out.element();
                    piece(out, run, known, instancesJson);
                }
                out.endArray();
                out.key("events");
                out.beginArray();
                for (const auto& run : frame->events) {
                    out.element();
                    piece(out, run, known, eventRowsJson);
                }
                out.endArray();
            }
            out.endObject();
        }
        out.endArray();
        out.endObject();
    }
    out.endObject();
    // Recorded after the report is built, so the page must send this change count as `since` next
    // time to get only new pieces.
    reporter.reportedCount = store.changeCount;
    reporter.reported = now;
    return out.take();
}

}  // namespace marzipod
