#pragma once
// The editor's whole state: the open document and what the user is looking at.

#include <memory>
#include <string>
#include <vector>

#include "editor/core/document/document_store.hpp"
#include "editor/core/level/level_view.hpp"
#include "editor/core/library/library_use.hpp"
#include "editor/core/map/map_view.hpp"
#include "editor/core/document/view_state.hpp"

namespace marzipod {

struct PlaySession;  // play_session.hpp
struct PictureEditorState;  // picture_editor.hpp
struct TutorialState;  // tutorial_engine.hpp
struct CheckPanelState;  // check_panel.hpp

struct Editor {
    DocumentStore store = newDocumentStore();
    ViewState view;
    std::string playerScript;  // the game pages' player, for sharing; handed over by the page
    LevelViewState levelView;  // the Level tab's canvas: zoom, pan, the drag, its picture
    MapViewState mapView;      // the Level tab's map of a 3D level: zoom, pan, the drag, its picture
    std::vector<std::string> expandedLayerIds;  // layers whose objects the layers panel lists
    std::shared_ptr<PlaySession> playing;        // the game playing in the editor, while one plays
    LibraryState library;                        // My library's items and the game borrowed from
    std::shared_ptr<PictureEditorState> picture; // the picture editor's choices, working picture and pixel clipboard
    std::shared_ptr<TutorialState> tutorial;     // the step-by-step tutorial, while one runs
    std::shared_ptr<CheckPanelState> check;      // "Check my game": its findings and the runs going on
    std::string handedText;                      // a game file's text, written by the page for openHandedGame
};

}  // namespace marzipod
