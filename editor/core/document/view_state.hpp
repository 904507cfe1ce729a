#pragma once
// What the user is looking at and working on: the tab, the level, the
// selection, the clipboard, the toast, the tools. Never saved with the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clipboard_content.hpp"
#include "events/definitions.hpp"
#include "model/project.hpp"

namespace marzipod {

enum class EditorTab { Storyboard, Frame, Events, Picture };
enum class MapTool { Pencil, Eraser, Rect, Fill, Objects };
enum class ZoomRequest { In, Out, Fit };
enum class EventView { Grid, List };

struct PlayRun { std::int64_t startFrame = 0; };  // the game playing in the editor, from a level index
struct ViewRequest { ZoomRequest kind = ZoomRequest::Fit; std::int64_t n = 0; };
// The one open dialog: its kind and the dialog's own fields as a JSON object text.
struct DialogState {
    std::string kind;
    std::string fields = "{}";
};

struct ViewState {
    EditorTab tab = EditorTab::Frame;
    std::optional<std::string> selectedFrameId;
    std::vector<std::string> selectedInstanceIds;
    std::optional<std::string> selectedRowId;
    std::optional<std::string> activeLayerId;
    std::optional<ClipboardContent> clipboard;  // outlives New and Open
    std::optional<std::string> toast;
    std::int64_t toastSerial = 0;  // rises with every toast, so the same message again restarts its time
    std::optional<std::string> pictureTypeId;
    std::optional<PlayRun> play;
    std::int64_t playCount = 0;
    std::optional<DialogState> dialog = DialogState{"welcome", "{}"};
    bool snapToGrid = true;
    std::int64_t gridSize = 16;
    MapTool mapTool = MapTool::Pencil;
    std::optional<std::string> mapBlockTypeId;
    std::optional<std::string> mapObjectTypeId;
    std::optional<ViewRequest> viewRequest;
    bool animateInEditor = false;
    std::optional<std::string> pathDrawingInstanceId;
    EventView eventView = EventView::Grid;
    CatalogueMode mode = CatalogueMode::Simple;  // how much the menus, lists and panels offer
};

// Words of the enumerations, as the page sees them.
const char* tabName(EditorTab tab);
const char* mapToolName(MapTool tool);
const char* zoomRequestName(ZoomRequest kind);
const char* eventViewName(EventView view);
std::optional<EditorTab> tabFromName(std::string_view name);
std::optional<MapTool> mapToolFromName(std::string_view name);
std::optional<ZoomRequest> zoomRequestFromName(std::string_view name);
std::optional<EventView> eventViewFromName(std::string_view name);

// The level being worked on: the selected one if it still exists, else the first.
std::string currentFrameId(const ViewState& view, const Project& project);
std::size_t currentFrameIndex(const ViewState& view, const Project& project);

// Choosing a level (clears the selection when the level changes) and a tab.
void selectFrame(ViewState& view, const std::string& frameId, EditorTab tab = EditorTab::Frame);
// Opens the picture editor for a sprite or backdrop; false for other kinds.
bool editPictures(ViewState& view, const Project& project, const std::string& typeId);

// The layer pasted and newly placed objects go on: none for a level without
// its own layer list; else the active layer, the front-most visible one, or
// the front-most one.
std::optional<std::string> currentLayerFor(const ViewState& view, const Frame& frame);

// Starts a play run at a level index; false (and nothing changes) while a game plays.
bool startPlay(ViewState& view, std::int64_t startFrame);

// Shows a one-line message (the page hides it after 3 seconds).
void showToast(ViewState& view, std::string message);

}  // namespace marzipod
