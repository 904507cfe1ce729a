// The "button." and "quiz." rows: things the player clicks. A tick box's
// `value` is 1 while ticked; a greyed-out button (`paused`) ignores clicks.
// A question's `value` is 0 until answered, then the number of the answer
// clicked (1 first); its `correct` counts from 0.

#include "events/catalogue/families.hpp"
#include "events/catalogue/onscreen_rows.hpp"

namespace marzipod {

using namespace catalogue;

namespace {

// Answered on this tick, rightly or not.
bool answered(EventContext& context, const ObjectId& object, const Condition& condition, bool right) {
    // A copy is kept only if it is a question, its ping is set, and whether its answer matches
    // equals `right`. Negation flips which copies stay.
    return filterPicked(context, object, condition.negated, [&](RuntimeInstance& inst, const PickContext&) {
        const QuizType* quiz = fieldsOf<QuizType>(*inst.type);
        // value counts answers from 1 and correct counts from 0, hence the minus one. With correct
        // at 2, clicking the third answer sets value to 3, and 3 - 1 = 2 counts as right. An
        // unanswered value of 0 gives -1.
        return quiz && inst.ping && (inst.value - 1 == static_cast<double>(quiz->correct)) == right;
    });
}

}  // namespace

CatalogueFamily buttonFamily() {
    CatalogueFamily family;
    // Both conditions narrow the picked copies (.filters) and name the row's object through
    // d.self.
    family.conditions = {
        {.id = "button.isTicked",
         .order = 450,
         .name = "Tick box is ticked",
         .help = "True while a tick box is ticked. The player ticks and unticks it by clicking.",
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is ticked"; },
         .evaluate =
             [](EventContext& c, auto& o, auto&, auto& condition) {
                 // Any nonzero value counts as ticked, not only 1.
                 return filterPicked(c, o, condition.negated,
                                     [](RuntimeInstance& inst, const PickContext&) { return inst.value != 0; });
             }},
        {.id = "button.clicked",
         .order = 500,
         .name = "Button is clicked",
         .help = "True once when the player clicks the button.",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is clicked"; },
         .evaluate = [](EventContext& c, auto& o, auto&, auto& condition) {
             // The click itself is left to signalled, which is passed the button kind.
             return signalled(c, o, condition, ObjectKind::Button);
         }},
    };
    // Ticking writes value 1 and unticking writes 0, the same value isTicked reads. Greying out
    // and making clickable again go through setPaused instead.
    family.actions = {
        {.id = "button.tick",
         .order = 520,
         .name = "Tick it",
         .help = "Ticks a tick box.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " gets ticked"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setValue(c, o, 1); }},
        {.id = "button.untick",
         .order = 530,
         .name = "Untick it",
         .help = "Unticks a tick box.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " gets unticked"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setValue(c, o, 0); }},
        {.id = "button.disable",
         .order = 540,
         .name = "Grey it out",
         .help = "Greys a button out so it can't be clicked, like a level that isn't unlocked yet.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " is greyed out (can't be clicked)"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setPaused(c, o, true); }},
        {.id = "button.enable",
         .order = 550,
         .name = "Make it clickable again",
         .help = "Makes a greyed-out button clickable again.",
         .describe = [](auto&, auto& d) -> std::string { return d.self + " can be clicked again"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setPaused(c, o, false); }},
    };
    // The whole family goes through offeredFor with the button kind before it is returned.
    return offeredFor(ObjectKind::Button, std::move(family));
}

CatalogueFamily quizFamily() {
    CatalogueFamily family;
    // quiz.right and quiz.wrong share answered and differ only in the `right` flag.
    family.conditions = {
        {.id = "quiz.right",
         .order = 710,
         .name = "The player picks the right answer",
         .help = "True once when the player clicks the right answer.",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return "The player gets " + d.self + " right"; },
         .evaluate = [](EventContext& c, auto& o, auto&, auto& condition) { return answered(c, o, condition, true); }},
        {.id = "quiz.wrong",
         .order = 720,
         .name = "The player picks a wrong answer",
         .help = "True once when the player clicks a wrong answer.",
         .mode = CatalogueMode::Simple,
         .triggered = true,
         .filters = true,
         .describe = [](auto&, auto& d) -> std::string { return "The player gets " + d.self + " wrong"; },
         .evaluate = [](EventContext& c, auto& o, auto&, auto& condition) { return answered(c, o, condition, false); }},
    };
    // Asking again writes value 0, which makes value - 1 equal -1 in answered.
    family.actions = {
        {.id = "quiz.again",
         .order = 950,
         .name = "Ask it again",
         .help = "Clears the answer so the question can be answered again.",
         .mode = CatalogueMode::Simple,
         .describe = [](auto&, auto& d) -> std::string { return "Ask " + d.self + " again"; },
         .execute = [](EventContext& c, auto& o, auto&, auto&) { setValue(c, o, 0); }},
    };
    // Like the button family, this family is handed to offeredFor with its own kind.
    return offeredFor(ObjectKind::Quiz, std::move(family));
}

}  // namespace marzipod
