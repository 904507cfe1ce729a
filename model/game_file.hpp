#pragma once
// The game file: the one reader and writer of the Project as JSON text. Each
// record on its own is read and written by the same code: record_json.hpp.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "project.hpp"

namespace marzipod {

// The reader's failure, carrying the message shown to the user as it is:
// "This file is not a Marzipod game (it is not valid JSON).",
// "This game file is damaged at {path}: {message}" (a number too large for
// any use names its line: "at line 3"), or utf16Message.
struct GameFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Whether the pictures' data is read. A player that the browser hands every
// picture's pixels skips it, as it is most of a game's text: each picture
// keeps only its data address's start, "data:image/png;base64,".
enum class PictureData { Keep, Skip };

// Parses and checks a game text; every record is rebuilt with exactly the
// known fields, so unknown members are dropped. Throws GameFileError naming
// the first problem found.
Project readGame(std::string_view text, PictureData pictureData = PictureData::Keep);

// A game read for editing or playing: the reader's game, with what it had to
// change on the way, each as one line for a warning. Text that is not UTF-8
// is replaced (U+FFFD), a name repeated inside one object is noted (the last
// one counts, as in JavaScript) and repeated ids are mended
// (repeated_ids.hpp). Fails as readGame does.
struct GameForUse {
    Project project;
    std::vector<std::string> notes;
    bool mendedIds = false;  // the editor says so once: mendedIdsMessage
};
GameForUse readGameForUse(std::string_view text, PictureData pictureData = PictureData::Keep);

inline constexpr const char* mendedIdsMessage = "This game had repeated names inside; Marzipod fixed them.";
inline constexpr const char* utf16Message = "This file is saved as UTF-16; Marzipod games are UTF-8.";

// Indented: two spaces a level, as saved files are. Compact: no white space,
// for exported pages and the automatic copy.
enum class GameTextLayout { Indented, Compact };
std::string writeGame(const Project& project, GameTextLayout layout = GameTextLayout::Indented);

// Writes one expression or parameter value as its JSON (used wherever these
// travel outside a whole game, e.g. the clipboard and the editor bridge).
class JsonOut;
void writeExpression(JsonOut& out, const Expression& expression);
void writeParamValue(JsonOut& out, const ParamValue& value);

}  // namespace marzipod
