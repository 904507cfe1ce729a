/*
 * Unit tests for the page-side services a running game uses: keyboard, pointer and on-screen keys
 * gathered into snapshots, sound playback over a replaceable output, key-value storage with an
 * in-memory fallback, and the start-screen and canvas-size texts. Two fakes take the browser's
 * place: FakeOutput records what plays at what level, and FakeLocal keeps values in a map and can
 * be made to fail. Each test drives one service through a sequence of calls and checks its state
 * after each step, so the order of the calls matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/defaults.hpp"
#include "web/page/page_audio.hpp"
#include "web/page/page_input.hpp"
#include "web/page/page_storage.hpp"
#include "web/page/page_texts.hpp"

namespace marzipod {
namespace {

TEST(PageInput, KeysTextAndTouches) {
    PageInput input;
    EXPECT_TRUE(input.keyDown("ArrowLeft", "ArrowLeft", false)) << "arrows would scroll the page";
    EXPECT_FALSE(input.keyDown("KeyA", "a", false));
    input.keyDown("Backspace", "Backspace", false);
    input.keyDown("Enter", "Enter", false);
    input.keyDown("KeyE", "\xC3\xA9", false);
    // A key pressed with the meta flag is neither held nor typed: KeyC is missing from the keys
    // checked below.
    EXPECT_FALSE(input.keyDown("KeyC", "c", true)) << "Command shortcuts";
    // Virtual keys are held per pointer id, and two pointers may hold the same code.
    input.virtualKeys.hold(7, {"Space"});
    input.virtualKeys.hold(8, {"Space", "ArrowUp"});
    InputSnapshot snap = input.snapshot();
    EXPECT_EQ(snap.keys, (std::set<std::string>{"ArrowLeft", "KeyA", "Backspace", "Enter", "KeyE", "Space", "ArrowUp"}));
    // Backspace and Enter are typed as control characters, and multi-byte key text is kept byte
    // for byte.
    EXPECT_EQ(snap.typed, "a\b\n\xC3\xA9");
    EXPECT_EQ(input.snapshot().typed, "") << "typed text is taken";
    // Holding an empty set for pointer 8 drops ArrowUp, but Space stays because pointer 7 still
    // holds it.
    input.virtualKeys.hold(8, {});
    input.keyUp("KeyA");
    snap = input.snapshot();
    EXPECT_FALSE(snap.keys.contains("KeyA"));
    EXPECT_FALSE(snap.keys.contains("ArrowUp"));
    EXPECT_TRUE(snap.keys.contains("Space"));
    // Losing focus clears every key, the virtual ones included.
    input.blur();
    EXPECT_TRUE(input.snapshot().keys.empty());
}

TEST(PageInput, PointerInCanvasPixels) {
    PageInput input;
    // A 640 x 480 canvas shown at 960 x 720 from (160, 0).
    input.pointerAt(160 + 480, 360, 160, 0, 960, 720, 640, 480);
    // The worked mapping is x = (640 - 160) * 640 / 960 = 320 and y = 360 * 480 / 720 = 240, the
    // canvas centre. Button 0 sets mouseDown and button 2 sets rightDown.
    input.pointerPress(0);
    input.pointerPress(2);
    InputSnapshot snap = input.snapshot();
    EXPECT_DOUBLE_EQ(snap.mouseX, 320);
    EXPECT_DOUBLE_EQ(snap.mouseY, 240);
    EXPECT_TRUE(snap.mouseDown && snap.rightDown);
    input.pointerRelease(2);
    input.doubleClick();
    snap = input.snapshot();
    EXPECT_TRUE(snap.mouseDown);
    EXPECT_FALSE(snap.rightDown);
    EXPECT_EQ(snap.doubleClicks, 1);
}

// It records every start and keeps the current level for each handle. Pause erases the handle, so
// a stopped sound leaves the map. Setting refuse makes effect starts fail.
struct FakeOutput : SoundOutput {
    std::map<int, double> levels;  // what is playing, at what level
    std::vector<std::string> started;
    bool paused = false;
    bool refuse = false;
    bool startEffect(int handle, const std::string& url, double level) override {
        if (refuse) return false;
        started.push_back(url);
        levels[handle] = level;
        return true;
    }
    void startMusic(const std::string& url, double level) override {
        started.push_back("music " + url);
        levels[musicHandle] = level;
        paused = false;
    }
    void setLevel(int handle, double level) override { levels[handle] = level; }
    void pause(int handle) override {
        levels.erase(handle);
        if (handle == musicHandle) paused = true;
    }
    void suspendMusic(bool p) override { paused = p; }
    bool musicPaused() const override { return paused; }
};

Project withSounds() {
    Project game = newProject("Sounds");
    game.assets.sounds.set("s1", SoundAsset{"s1", "Beep", SoundMime::Wav, shareText("data:audio/wav;base64,AA")});
    game.assets.sounds.set("m1", SoundAsset{"m1", "Tune", SoundMime::Wav, shareText("data:audio/wav;base64,BB")});
    return game;
}

TEST(PageAudio, ChannelsVolumesAndMute) {
    const Project game = withSounds();
    auto out = std::make_shared<FakeOutput>();
    PageAudio audio(game, out);
    audio.play("nothing");
    EXPECT_TRUE(out->started.empty());
    // Volume 50 gives an effect level of 0.5, which is checked after unmuting. The unknown id
    // above started nothing.
    audio.setVolume(SoundChannel::Effects, 50);
    audio.play("s1");
    audio.play("s1");
    audio.playMusic("m1");
    audio.playMusic("m1");
    // Two effect plays and one music start are recorded, because asking for the music that is
    // already running is ignored.
    EXPECT_EQ(out->started.size(), 3u) << "the same music is not restarted";
    EXPECT_TRUE(audio.musicPlaying());
    // Volumes are clamped to 100, which plays at level 1.
    audio.setVolume(SoundChannel::Music, 150);
    EXPECT_EQ(audio.musicVolume, 100);
    audio.setMuted(true);
    for (const auto& [handle, level] : out->levels) EXPECT_EQ(level, 0) << handle;
    audio.setMuted(false);
    EXPECT_EQ(out->levels[musicHandle], 1);
    EXPECT_EQ(out->levels[1], 0.5);
    // After effectEnded, stopAll no longer pauses handle 1, so its level stays in the fake's map.
    audio.effectEnded(1);
    audio.stopAll();
    EXPECT_TRUE(out->levels.contains(1)) << "an ended effect is not touched again";
    EXPECT_FALSE(audio.musicPlaying());
    audio.playMusic("m1");
    EXPECT_EQ(out->started.back(), "music data:audio/wav;base64,BB") << "starts again after stopMusic";
    // A refused start leaves nothing in playing.
    out->refuse = true;
    audio.play("s1");
    EXPECT_EQ(audio.playing.size(), 0u);
}

struct FakeLocal : LocalStorageBackend {
    std::map<std::string, std::string> values;
    bool broken = false;
    LocalRead get(const std::string& key) override {
        if (broken) return {true, std::nullopt};
        auto it = values.find(key);
        return {false, it == values.end() ? std::nullopt : std::optional(it->second)};
    }
    bool set(const std::string& key, const std::string& text) override {
        if (broken) return false;
        values[key] = text;
        return true;
    }
    void remove(const std::string& key) override {
        if (!broken) values.erase(key);
    }
};

TEST(PageStorage, LocalStorageFirstMemoryWhenItFails) {
    auto local = std::make_shared<FakeLocal>();
    PageStorage storage(local);
    storage.set("a", "1");
    EXPECT_EQ(local->values["a"], "1");
    EXPECT_TRUE(storage.fallback.values.empty());
    // While local storage fails, writes go to the memory fallback, and a key stored only locally
    // reads as absent.
    local->broken = true;
    storage.set("b", "2");
    EXPECT_EQ(storage.get("b"), "2");
    EXPECT_EQ(storage.get("a"), std::nullopt);
    local->broken = false;
    EXPECT_EQ(storage.get("a"), "1");
    // Once local storage works again it answers first, and a key it lacks is looked up in the
    // fallback.
    EXPECT_EQ(storage.get("b"), "2") << "missing from local storage: the fallback answers";
    // remove clears the key from both stores.
    storage.remove("a");
    storage.remove("b");
    EXPECT_EQ(storage.get("a"), std::nullopt);
    EXPECT_EQ(storage.get("b"), std::nullopt);
}

TEST(PageTexts, StartScreenAndFitting) {
    Project game = newProject("Rocket");
    // A new project without about details shows only the tap prompt.
    ASSERT_EQ(startScreenLines(game).size(), 1u);
    EXPECT_EQ(startScreenLines(game)[0].text, "Tap to play");
    game.settings.about = About{std::string("Ann"), std::string("Fly.\nLand.")};
    const auto lines = startScreenLines(game);
    // With an author and a text there are four lines: the title, the byline, the text (its newline
    // kept by pre-line) and a fourth that is not checked here.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Rocket");
    EXPECT_EQ(lines[1].text, "by Ann");
    EXPECT_EQ(lines[2].text, "Fly.\nLand.");
    EXPECT_EQ(lines[2].style, "font-size: 18px; font-weight: 400; white-space: pre-line; margin: 8px 0;");
    // Both fits keep the 640:480 aspect ratio inside the viewport. The first uses vw/vh units and
    // the second the dynamic dvw/dvh units.
    const auto fits = canvasFits(640, 480);
    ASSERT_EQ(fits.size(), 2u);
    EXPECT_EQ(fits[0].width, "min(100vw, 100vh * 640 / 480)");
    EXPECT_EQ(fits[0].height, "min(100vh, 100vw * 480 / 640)");
    EXPECT_EQ(fits[1].width, "min(100dvw, 100dvh * 640 / 480)");
    EXPECT_EQ(fits[1].height, "min(100dvh, 100dvw * 480 / 640)");
    // The label follows the muted flag: false gives Sound off and true gives Sound on.
    EXPECT_EQ(soundButton(false).label, "Sound off");
    EXPECT_EQ(soundButton(true).label, "Sound on");
}

}  // namespace
}  // namespace marzipod
