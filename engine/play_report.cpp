/*
 * Runs a game without a screen for a requested number of ticks and reports the outcome as JSON
 * lines. playGame reads the game, checks the level and tick count, and turns the input script into
 * steps sorted by tick. Each step is applied to the headless input just before the tick it names.
 * Afterwards a summary line gives the game state, the instances, the errors and the sounds, and
 * the stored values are returned as text. Tracing adds one line of instance positions per tick,
 * and readPlayOptions fills the request from a JSON options object.
 */
#include "play_report.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "audio.hpp"
#include "decoding_image_store.hpp"
#include "hiscore_table.hpp"
#include "input.hpp"
#include "player.hpp"
#include "work_limits.hpp"
#include "model/game_file.hpp"
#include "model/json_out.hpp"

namespace marzipod {

namespace {

// One line of the input script: what changes just before tick `tick` reads its input.
struct InputStep {
    std::int64_t tick = 1;
    std::vector<std::string> down, up;
    // Unset optional fields leave that part of the input as it was; a false doubleClick adds
    // nothing.
    std::optional<std::pair<double, double>> mouse;
    std::optional<bool> mouseDown, rightDown;
    bool doubleClick = false;
    std::string type;
};

// Carries only the complaint; readScript prefixes the line number.
struct ScriptError {
    std::string message;
};

bool isWholeNumber(const rapidjson::Value& value) {
    // 3.0 passes and 2.5 fails; NaN and infinities fail through the isfinite check.
    return value.IsNumber() && std::isfinite(value.GetDouble()) && value.GetDouble() == std::floor(value.GetDouble());
}

// A single text counts as a one-code list, so "down": "KeyA" acts like ["KeyA"].
std::vector<std::string> keyCodes(const rapidjson::Value& value, const char* member) {
    std::vector<std::string> codes;
    if (value.IsString()) {
        codes.emplace_back(value.GetString(), value.GetStringLength());
        return codes;
    }
    if (!value.IsArray()) throw ScriptError{std::string("\"") + member + "\" must be a key code or a list of key codes"};
    for (const auto& code : value.GetArray()) {
        if (!code.IsString()) throw ScriptError{std::string("\"") + member + "\" must list key codes as texts"};
        codes.emplace_back(code.GetString(), code.GetStringLength());
    }
    return codes;
}

bool flag(const rapidjson::Value& value, const char* member) {
    if (!value.IsBool()) throw ScriptError{std::string("\"") + member + "\" must be true or false"};
    return value.GetBool();
}

InputStep readStep(const std::string& line) {
    rapidjson::Document document;
    document.Parse(line.data(), line.size());
    if (document.HasParseError() || !document.IsObject()) throw ScriptError{"it is not a JSON object"};
    // Read through a const view: its member iterators compare without ambiguity in C++20.
    const rapidjson::Value& object = document;
    InputStep step;
    auto tick = object.FindMember("tick");
    if (tick == object.MemberEnd() || !isWholeNumber(tick->value) || tick->value.GetDouble() < 1)
        throw ScriptError{"\"tick\" must be a whole number from 1"};
    // Capping at 9e15 keeps the cast inside the int64 range and below the point where doubles skip
    // whole numbers; 1e20 becomes 9e15.
    step.tick = static_cast<std::int64_t>(std::min(tick->value.GetDouble(), 9e15));
    // Every other member must be one of the known names. A repeated member replaces what the
    // earlier one set.
    for (const auto& member : object.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        if (name == "tick") continue;
        if (name == "down") step.down = keyCodes(value, "down");
        else if (name == "up") step.up = keyCodes(value, "up");
        else if (name == "mouse") {
            if (!value.IsArray() || value.Size() != 2 || !value[0].IsNumber() || !value[1].IsNumber())
                throw ScriptError{"\"mouse\" must be [x, y]"};
            step.mouse = std::make_pair(value[0].GetDouble(), value[1].GetDouble());
        } else if (name == "mouseDown") step.mouseDown = flag(value, "mouseDown");
        else if (name == "rightDown") step.rightDown = flag(value, "rightDown");
        else if (name == "doubleClick") step.doubleClick = flag(value, "doubleClick");
        else if (name == "type") {
            if (!value.IsString()) throw ScriptError{"\"type\" must be a text"};
            step.type.assign(value.GetString(), value.GetStringLength());
        } else {
            throw ScriptError{"\"" + name + "\" is not something an input line can hold"};
        }
    }
    return step;
}

// The script's lines in tick order (lines for the same tick keep their order).
std::vector<InputStep> readScript(const std::string& script) {
    std::vector<InputStep> steps;
    std::size_t lineNumber = 0, start = 0;
    // Using <= rather than < reads a last line that has no newline. A trailing newline yields an
    // empty last line, which the blank check skips.
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        std::string line = script.substr(start, end - start);
        ++lineNumber;
        start = end + 1;
        // Blank lines are skipped but still counted, so the reported numbers match the script's
        // own lines, counted from 1.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            steps.push_back(readStep(line));
        } catch (const ScriptError& error) {
            throw std::runtime_error("Input script line " + std::to_string(lineNumber) + ": " + error.message + ".");
        }
    }
    // The stable sort keeps same-tick lines in file order, so their presses, releases and typing
    // apply in the order written.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const InputStep& a, const InputStep& b) { return a.tick < b.tick; });
    return steps;
}

// Presses come before releases within a step; typed text is appended, and double clicks add to a
// running count.
void apply(const InputStep& step, HeadlessInput& input) {
    for (const std::string& code : step.down) input.press(code);
    for (const std::string& code : step.up) input.release(code);
    if (step.mouse) {
        input.mouseX = step.mouse->first;
        input.mouseY = step.mouse->second;
    }
    if (step.mouseDown) input.mouseDown = *step.mouseDown;
    if (step.rightDown) input.rightDown = *step.rightDown;
    if (step.doubleClick) input.doubleClicks += 1;
    input.typed += step.type;
}

// Without text the storage starts empty. Any member whose value is not a text rejects the whole
// storage.
std::shared_ptr<MemoryStorage> readStorage(const std::optional<std::string>& text) {
    auto storage = std::make_shared<MemoryStorage>();
    if (!text) return storage;
    rapidjson::Document document;
    document.Parse(text->data(), text->size());
    if (document.HasParseError() || !document.IsObject())
        throw std::runtime_error("The stored data is not a JSON object of texts.");
    const rapidjson::Value& object = document;
    for (const auto& member : object.GetObject()) {
        if (!member.value.IsString())
            throw std::runtime_error("The stored data is not a JSON object of texts (\"" +
                                     std::string(member.name.GetString()) + "\" is not a text).");
        storage->values[member.name.GetString()] = member.value.GetString();
    }
    return storage;
}

// Writes every stored value back as one JSON object, in the storage's own iteration order.
std::string storageText(const MemoryStorage& storage) {
    JsonOut out(false);
    out.beginObject();
    for (const auto& [key, value] : storage.values) out.member(key, value);
    out.endObject();
    return out.take();
}

void writeNumbers(JsonOut& out, const std::array<double, 26>& values) {
    out.beginArray();
    for (double v : values) {
        out.element();
        out.number(v);
    }
    out.endArray();
}

void writeInstance(JsonOut& out, const Scene& scene, const RuntimeInstance& inst) {
    (void)scene;
    out.beginObject();
    out.member("id", static_cast<double>(inst.id));
    out.member("type", inst.typeId);
    out.member("name", inst.type->name);
    out.member("x", inst.x);
    out.member("y", inst.y);
    out.member("dir", inst.dir);
    out.member("speed", inst.speed);
    out.member("visible", inst.visible);
    out.member("alpha", inst.alpha);
    out.key("alt");
    writeNumbers(out, inst.alt);
    out.member("flags", static_cast<double>(inst.flags));
    out.member("value", inst.value);
    out.member("text", inst.text);
    // Only instances with animation state get an "anim" object.
    if (inst.anim) {
        out.key("anim");
        out.beginObject();
        out.member("sequence", inst.anim->seq);
        out.member("frame", static_cast<double>(inst.anim->frame));
        out.endObject();
    }
    out.endObject();
}

// "tick" is the scene's own tick counter, while "ticks" counts what this call ran, which is fewer
// when the game ended early.
std::string summary(const Player& player, std::int64_t ticksRun, const std::vector<std::string>& errors,
                    const SilentAudio& audio) {
    const Scene& scene = *player.scene;
    const Globals& globals = player.globals;
    JsonOut out(false);
    out.beginObject();
    out.member("tick", static_cast<double>(scene.tickIndex));
    out.member("ticks", static_cast<double>(ticksRun));
    out.member("level", static_cast<double>(scene.frameIndex));
    out.member("ended", player.ended);
    out.member("score", globals.score);
    out.member("lives", globals.lives);
    out.member("score2", globals.score2);
    out.member("lives2", globals.lives2);
    out.key("values");
    writeNumbers(out, globals.values);
    out.key("hiscores");
    writeHiscores(out, globals.hiscores);
    out.member("scrollX", scene.scrollX);
    out.member("scrollY", scene.scrollY);
    out.key("instances");
    out.beginArray();
    for (const auto& inst : scene.instances) {
        out.element();
        writeInstance(out, scene, *inst);
    }
    out.endArray();
    out.key("errors");
    out.beginArray();
    for (const std::string& message : errors) {
        out.element();
        out.string(message);
    }
    out.endArray();
    out.key("played");
    out.beginArray();
    for (const std::string& id : audio.played) {
        out.element();
        out.string(id);
    }
    out.endArray();
    out.key("music");
    // A JSON null when no music is recorded.
    if (audio.music) out.string(*audio.music);
    else out.null();
    out.endObject();
    return out.take();
}

// A lighter per-tick record: only the level and each instance's id and position.
std::string traceLine(const Player& player, std::int64_t tick) {
    JsonOut out(false);
    out.beginObject();
    out.member("tick", static_cast<double>(tick));
    out.member("level", static_cast<double>(player.scene->frameIndex));
    out.key("instances");
    out.beginArray();
    for (const auto& inst : player.scene->instances) {
        out.element();
        out.beginObject();
        out.member("id", static_cast<double>(inst->id));
        out.member("x", inst->x);
        out.member("y", inst->y);
        out.endObject();
    }
    out.endArray();
    out.endObject();
    return out.take();
}

}  // namespace

PlayResult playGame(const PlayRequest& request) {
    PlayResult result;
    // The blame moves in stages: Game while the game text is read, Request while the request's own
    // parts are checked, and Game again once play starts. A failure reports the stage it happened
    // in.
    result.problem = PlayProblem::Game;
    try {
        // Read as for playing: repeated ids mended, so that each placed object and level is found by its own.
        Project project = readGameForUse(request.gameText).project;
        result.problem = PlayProblem::Request;
        if (request.ticks < 0) throw std::runtime_error("The number of ticks can't be negative.");
        // Levels count from 0, so a game with 3 levels accepts 0 to 2.
        if (request.level < 0 || request.level >= static_cast<std::int64_t>(project.frames.size()))
            throw std::runtime_error("There is no level " + std::to_string(request.level) + ": the game has " +
                                     std::to_string(project.frames.size()) + " (counted from 0).");
        std::vector<InputStep> script = readScript(request.inputScript);

        auto input = std::make_shared<HeadlessInput>();
        auto audio = std::make_shared<SilentAudio>();
        // Stored text that isn't a JSON object of texts still counts as a Request problem.
        auto storage = readStorage(request.storageText);
        std::vector<std::string> errors;
        // From here on only the game itself can go wrong.
        result.problem = PlayProblem::Game;

        PlayerOptions options;
        options.startFrame = static_cast<std::size_t>(request.level);
        // Game errors are collected rather than stopping play, and they appear in the summary's
        // "errors".
        options.onError = [&errors](const std::string& message) { errors.push_back(message); };
        options.input = input;
        options.audio = audio;
        options.storage = storage;
        // Real pictures, so fine collisions test the same pixels as in the browser.
        options.assets = std::make_shared<DecodingImageStore>(project);
        // The seed fixes the random sequence, so the same request plays the same way.
        options.rng = Rng(request.seed);
        options.registry = request.events;
        Player player(std::move(project), std::move(options));

        std::int64_t ticksRun = 0;
        std::size_t nextStep = 0;
        // Requesting 0 ticks plays nothing but still writes the summary. An ended game stops the
        // loop before the requested count.
        while (ticksRun < request.ticks && !player.ended) {
            const std::int64_t tick = ticksRun + 1;
            while (nextStep < script.size() && script[nextStep].tick <= tick) apply(script[nextStep++], *input);
            player.tick();
            ticksRun = tick;
            if (request.trace) result.output += traceLine(player, tick) + "\n";
        }
        result.output += summary(player, ticksRun, errors, *audio) + "\n";
        result.storageText = storageText(*storage);
        result.ok = true;
        result.problem = PlayProblem::None;
    } catch (const GameFileError& error) {
        result.error = error.what();
    } catch (const std::bad_alloc&) {
        // Out of memory gets a fixed message rather than the exception's text.
        result.error = outOfMemoryMessage;
    } catch (const std::exception& error) {
        result.error = error.what();
    }
    // On failure, trace lines from ticks played before the error are dropped, so output is all or
    // nothing.
    if (!result.ok) result.output.clear();
    return result;
}

// Answers a complaint, or none when the options are usable. Only the members present are written
// into the request, and a failure can leave it partly filled.
std::optional<std::string> readPlayOptions(const std::string& optionsJson, PlayRequest& request) {
    rapidjson::Document document;
    document.Parse(optionsJson.data(), optionsJson.size());
    if (document.HasParseError() || !document.IsObject()) return "The play options are not a JSON object.";
    bool hasTicks = false;
    const rapidjson::Value& object = document;
    for (const auto& member : object.GetObject()) {
        const std::string name(member.name.GetString(), member.name.GetStringLength());
        const rapidjson::Value& value = member.value;
        if (name == "ticks" || name == "level") {
            if (!isWholeNumber(value) || value.GetDouble() < 0)
                return "\"" + name + "\" must be a whole number from 0.";
            auto number = static_cast<std::int64_t>(std::min(value.GetDouble(), 9e15));
            (name == "ticks" ? request.ticks : request.level) = number;
            // Only "ticks" is required; "level" may be left out.
            hasTicks = hasTicks || name == "ticks";
        } else if (name == "seed") {
            // Any number is taken as a seed, whole or not.
            if (!value.IsNumber()) return std::string("\"seed\" must be a number.");
            request.seed = value.GetDouble();
        } else if (name == "input") {
            if (!value.IsString()) return std::string("\"input\" must be the input script's text.");
            request.inputScript.assign(value.GetString(), value.GetStringLength());
        } else if (name == "storage") {
            if (!value.IsObject()) return std::string("\"storage\" must be an object of texts.");
            // The storage object is written back out as text, so playGame reads it through the
            // same readStorage check as stored text. Its values are only checked there.
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            value.Accept(writer);
            request.storageText = std::string(buffer.GetString(), buffer.GetSize());
        } else if (name == "trace") {
            if (!value.IsBool()) return std::string("\"trace\" must be true or false.");
            request.trace = value.GetBool();
        } else {
            return "\"" + name + "\" is not a play option.";
        }
    }
    if (!hasTicks) return std::string("Say how many ticks to play (\"ticks\").");
    return std::nullopt;
}

}  // namespace marzipod
