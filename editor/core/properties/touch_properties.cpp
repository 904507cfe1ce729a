// The properties panel's touch buttons section, and its summary of what players on a touch screen see.
#include "engine/key_names.hpp"
#include "engine/touch_plan.hpp"
#include "property_rows.hpp"

namespace marzipod {

namespace {

// ---- touch buttons ----
bool touchShown(const PanelContext& c) { return touchOf(c.project).show != TouchShow::Never; }
bool buttonsChosen(const PanelContext& c) { return touchShown(c) && touchOf(c.project).buttons.has_value(); }

// readTouchButtons builds the compact JSON that the TouchButtons control reads. It holds a
// "buttons" array with one object per stored key code, in stored order, and an "add" entry. Labels
// count from 1, so the third code gets "Button 3" and "Remove button 3".
std::string readTouchButtons(const PanelContext& c) {
    // When no list has been chosen, value_or falls back to an empty vector, so the control gets
    // "buttons":[] rather than failing.
    const std::vector<std::string> codes = touchOf(c.project).buttons.value_or(std::vector<std::string>{});
    JsonOut out(false);
    out.beginObject();
    out.key("buttons");
    out.beginArray();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        out.element();
        out.beginObject();
        out.member("code", codes[i]);
        out.member("name", keyDisplayName(codes[i]));
        out.member("label", "Button " + std::to_string(i + 1));
        out.member("remove", "Remove button " + std::to_string(i + 1));
        out.endObject();
    }
    out.endArray();
    out.key("add");
    // The add prompt is offered only while fewer than four codes are stored. From the fourth code
    // on, "add" is null.
    if (codes.size() < 4) out.string("+ Add a button");
    else out.null();
    out.endObject();
    return out.take();
}

const PropertyRow touchTable[] = {
    {.id = "touch.show", .kind = ControlKind::List, .label = "Show them", .undoLabel = "Touch buttons",
     .read = [](const PanelContext& c) { return jText(wordOf(touchOf(c.project).show)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         // The chosen word is converted before patchTouch runs, so the patch lambda only assigns a
         // ready enum value.
         TouchShow show = chosenWord<TouchShow>(in);
         patchTouch(p, [&](TouchControls& t) { t.show = show; });
     },
     .options = [](const PanelContext&) {
         return words<TouchShow>({{TouchShow::Auto, "When the screen is touched"},
                                  {TouchShow::Always, "Always"},
                                  {TouchShow::Never, "Never"}});
     }},
    {.id = "touch.pad", .kind = ControlKind::List, .label = "Arrow pad", .undoLabel = "Touch arrow pad",
     .read = [](const PanelContext& c) { return jText(wordOf(touchOf(c.project).pad)); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         TouchPad pad = chosenWord<TouchPad>(in);
         patchTouch(p, [&](TouchControls& t) { t.pad = pad; });
     },
     .shown = touchShown,
     .options = [](const PanelContext&) {
         return words<TouchPad>({{TouchPad::Auto, "Marzipod picks"},
                                 {TouchPad::All, "All four arrows"},
                                 {TouchPad::LeftRight, "Left and right"},
                                 {TouchPad::UpDown, "Up and down"},
                                 {TouchPad::None, "No arrows"}});
     }},
    {.id = "touch.extra", .kind = ControlKind::List, .label = "Extra buttons", .undoLabel = "Touch buttons",
     .read = [](const PanelContext& c) { return jText(touchOf(c.project).buttons ? "choose" : "auto"); },
     .apply = [](Project& p, const PanelTarget&, const PropertyInput& in) {
         // "auto" clears the stored list, so the buttons come from touchPlan again and the
         // touch.buttons row hides, because buttonsChosen needs a stored list.
         if (in.value == "auto") {
             patchTouch(p, [](TouchControls& t) { t.buttons.reset(); });
         } else if (in.value == "choose") {
             // If a list is already stored, choosing "choose" again returns without a patch, which
             // keeps the user's edits.
             if (touchOf(p).buttons) return;
             std::vector<std::string> codes;
             // Otherwise the new list is seeded with the codes touchPlan picks right now, so
             // switching to manual starts from the buttons players were already seeing.
             for (const TouchButton& button : touchPlan(p).buttons) codes.push_back(button.code);
             patchTouch(p, [&](TouchControls& t) { t.buttons = codes; });
         } else {
             // Any other value is refused. For example, "x" throws the message "x" is not one of
             // the choices, with the quotes.
             throw EditError("\"" + in.value + "\" is not one of the choices.");
         }
     },
     .shown = touchShown,
     .options = [](const PanelContext&) { return fixed({{"auto", "Marzipod picks"}, {"choose", "I will choose"}}); }},
    {.id = "touch.buttons", .kind = ControlKind::TouchButtons, .label = "", .undoLabel = "",
     .read = readTouchButtons, .shown = buttonsChosen},
    {.id = "touch.summary", .kind = ControlKind::Hint, .label = "", .undoLabel = "",
     .hintOf = [](const PanelContext& c) { return touchSummary(c.project); }},
};

}  // namespace

Rows touchRows() { return touchTable; }
// touchSummary builds one sentence from the plan. With a LeftRight pad and buttons labelled Jump
// and Fire, the parts are "← → arrows", "a Jump button" and "a Fire button", which gives "Players
// on an iPad or phone will see ← → arrows, a Jump button and a Fire button."
std::string touchSummary(const Project& project) {
    if (touchOf(project).show == TouchShow::Never)
        return "Touch buttons are off: players on an iPad or phone will see no buttons.";
    TouchPlan plan = touchPlan(project);
    // The plan asks for no arrows and no buttons, so the sentence says the game is played by
    // tapping.
    if (plan.pad == TouchPad::None && plan.buttons.empty())
        return "This game needs no buttons: it is played by tapping the screen.";
    std::vector<std::string> parts;
    // Only the All, LeftRight and UpDown pads add an arrow part. Any other pad value adds nothing,
    // and the list then starts with the buttons.
    if (plan.pad == TouchPad::All) parts.push_back("← → ↑ ↓ arrows");
    else if (plan.pad == TouchPad::LeftRight) parts.push_back("← → arrows");
    else if (plan.pad == TouchPad::UpDown) parts.push_back("↑ ↓ arrows");
    for (const TouchButton& button : plan.buttons) parts.push_back("a " + button.label + " button");
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts after the first are joined with ", ", except the last, which gets " and ". Two
        // parts give "A and B", and one part gives no separator at all.
        if (i > 0) list += i + 1 == parts.size() ? " and " : ", ";
        list += parts[i];
    }
    return "Players on an iPad or phone will see " + list + ".";
}

}  // namespace marzipod
