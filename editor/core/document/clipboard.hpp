#pragma once
// Copy and paste of placed objects and event rows, between games too: what
// is copied takes along every object type, picture and sound it needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clipboard_content.hpp"
#include "model/project.hpp"

namespace marzipod {

// The types given, plus every type whose id appears as a JSON string in
// `text`, plus (repeatedly) the types those types name; their pictures; and
// the sounds whose ids appear as JSON strings in `text`.
ClipboardNeeds collectNeeds(const Project& project, const std::vector<std::string>& typeIds, std::string_view text);

// Copies of the given instances of a level (in level order) with their needs.
CopiedObjects copyObjects(const Project& project, const Frame& frame, const std::vector<std::string>& ids);
// A copy of one row (a group with its rows) with its needs; none if the row is missing.
std::optional<CopiedRows> copyRow(const Project& project, Frame& frame, std::string_view rowId);

// Adds the clipboard's types, pictures and sounds the game lacks (never replacing one).
void addNeeds(Project& project, const ClipboardNeeds& needs);
// Appends copies of the objects with new ids, on `layer` when given, moved by
// (16, 16) when every original still lies where it was copied; returns the new ids.
std::vector<std::string> pasteObjects(Project& project, std::string_view frameId, const CopiedObjects& objects,
                                      const std::optional<std::string>& layer);
// Inserts copies of the rows with new ids after `afterRowId` (in its list) or
// at the end of the level's list; returns the first new id.
std::string pasteRows(Project& project, std::string_view frameId, const CopiedRows& rows,
                      const std::optional<std::string>& afterRowId);

}  // namespace marzipod
