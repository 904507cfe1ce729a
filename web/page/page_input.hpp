#pragma once
// The page's keyboard and pointer, as one input source: the page forwards
// browser events here, and the player takes a snapshot once a tick. Touch
// controls hold keys through `virtualKeys`, one set per pointer.

#include <map>
#include <set>
#include <string>

#include "engine/input.hpp"

namespace marzipod {

// The keys each touch holds, by pointer id.
struct VirtualKeys {
    std::map<int, std::set<std::string>> held;

    void hold(int pointerId, std::set<std::string> codes);  // replaces; an empty set removes the entry
    void release(int pointerId);
    void clear() { held.clear(); }
    std::set<std::string> codes() const;  // every key held by any touch
};

struct PageInput : InputSource {
    std::set<std::string> keys;
    double mouseX = 0, mouseY = 0;
    bool mouseDown = false;
    bool rightDown = false;
    std::int64_t doubleClicks = 0;
    std::string typed;
    VirtualKeys virtualKeys;

    // Browser events. `key` is the event's character value ("a", "Enter" ...).
    // Returns whether the browser's default action (scrolling) is to be suppressed.
    bool keyDown(const std::string& code, const std::string& key, bool meta);
    void keyUp(const std::string& code);
    void blur();  // the window lost focus: every key and touch is let go
    // The pointer in client coordinates over a canvas displayed at (left, top,
    // width, height) that has canvasWidth x canvasHeight pixels.
    void pointerAt(double clientX, double clientY, double left, double top, double width, double height,
                   double canvasWidth, double canvasHeight);
    void pointerPress(int button);
    void pointerRelease(int button);
    void doubleClick() { doubleClicks += 1; }

    InputSnapshot snapshot() override;
};

}  // namespace marzipod
