#pragma once
// The shared game page: one self-contained HTML file holding the whole game
// as JSON and the complete player script, needing no other file.

#include <optional>
#include <string>
#include <string_view>

#include "model/project.hpp"

namespace marzipod {

// Escapings: the page is written in ASCII only.
// "&", "<", ">" and the double quote as entities, in one pass; every
// character beyond ASCII as its numeric reference ("&#233;").
std::string escapeHtmlText(std::string_view text);
// Safe inside a script element: "</script" (any case) becomes "<\/script"
// with the letters as they were, "<!--" becomes "<\!--".
std::string escapeScript(std::string_view text);
// The same for JSON data, which must still parse to the same value: the "<"
// of "</script" and of "<!--" is written as the JSON escape \u003c, and
// every character beyond ASCII as its escape ("\u00e9"; two for one beyond U+FFFF).
std::string escapeJsonScript(std::string_view json);

// The page
// The game's page with the player script; the title defaults to the game's name.
std::string buildPage(const Project& game, std::string_view playerScript,
                      std::optional<std::string_view> title = std::nullopt);
// The page's background: the first level's colour, or "#000" without one.
std::string pageBackground(const Project& game);
// The file name a page is saved under: the title's fileNameStem with ".html".
std::string exportFileName(std::string_view title);

}  // namespace marzipod
