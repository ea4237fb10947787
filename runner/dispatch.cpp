/*
 * Holds the lesson table that maps menu keys to procedures. The table is built from DesignTable on
 * first use, and keys are compared in ASCII upper case. Lessons attach procedures with
 * RegisterLesson, which accepts only keys already in the table, while tests may append their own
 * keys with RegisterTestLesson. Dispatch runs a procedure with the section bar hidden when the
 * entry says so, treats a thrown LessonLeave as a normal end, and reports whether anything ran.
 * ResetDispatch rebuilds the table, after which only the unit-test driver has a procedure.
 */
#include "runner/dispatch.h"

#include <cctype>

#include "platform/fatal.h"
#include "records/record_keeping.h"
#include "runner/lesson_leave.h"
#include "runner/runner_state.h"
#include "runner/unit_test.h"

namespace run {
namespace {

// An empty procedure means nothing has registered for the key yet. Dispatch and RegisteredKeys
// then treat the key as absent.
struct Entry {
    std::string key;
    bool hideNav = false;
    LessonProcedure procedure;
};

const char* const kUnitTestKey = "UNIT TEST";

// The keys as the menu titles give them upper-cased, in the table's order.
std::vector<Entry> DesignTable() {
    const std::pair<const char*, bool> keys[] = {
        {"UNIT TEST", true},
        {"CHAPTER10TEST", false},
        {"INTRODUCTORY TERMS", true},
        {"RAYS AND ANGLES", false},
        {"MEASURING ANGLES", false},
        {"TYPES OF ANGLES", false},
        {"PERPENDICULAR LINES", false},
        {"SOME BASIC FACTS", true},
        {"PARALLEL LINES", false},
        {"TERMS USED WITH TRIANGLES", false},
        {"BASIC FACTS ABOUT TRIANGLES", false},
        {"CONGRUENCE OF TRIANGLES", false},
        {"PARALLELOGRAMS", true},
        {"TRAPEZOIDS", false},
        {"REVIEW PROBLEMS AND EXAMPLES", false},
        {"GENERAL RIGHT TRIANGLES", false},
        {"SPECIAL RIGHT TRIANGLES", false},
        {"CIRCLE DEFINITIONS", false},
        {"ARCS AND ANGLES", false},
        {"AREAS OF SPECIAL POLYGONS", false},
        {"PERIMETERS OF POLYGONS", false},
        {"AREA AND CIRCUMFERENCE OF CIRCLES", false},
        {"INTERESTING FACTS ABOUT TRIANGLES", false},
        {"SIMILAR TRIANGLES", false},
        {"MEASURING WITH TRIGONOMETRY", false},
        {"IF-THEN STATEMENTS", false},
        {"STATEMENTS AND THEIR CONVERSES", false},
        {"WHY WE NEED A FORMAL PROOF", true},
        {"WHAT IS A PROOF?", true},
        {"PROOFS IN EVERYDAY SITUATIONS", true},
        {"WHY WE NEED DEFINITIONS", true},
        {"PROPERTIES AND POSTULATES", true},
        {"EXAMPLES OF COMPLETED PROOFS", true},
        {"CREATING A PROOF", true},
        {"INDIRECT PROOFS", true},
        {"OURDOCUMENTATION", false},
    };
    std::vector<Entry> table;
    for (const auto& [key, hide] : keys) table.push_back({key, hide, {}});
    table.front().procedure = RunUnitTest;  // the runner's own driver
    return table;
}

// Built from DesignTable on first use and kept for the run. ResetDispatch replaces its contents.
std::vector<Entry>& Table() {
    static std::vector<Entry> table = DesignTable();
    return table;
}

// A linear scan that returns the first match. The key must already be upper-cased.
Entry* Find(const std::string& upperKey) {
    for (Entry& e : Table())
        if (e.key == upperKey) return &e;
    return nullptr;
}

}  // namespace

std::string UpperKey(std::string_view key) {
    std::string s(key);
    // Only a..z change, so "What is a proof?" becomes "WHAT IS A PROOF?" with its punctuation
    // kept.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

void RegisterLesson(std::string_view key, LessonProcedure procedure) {
    const std::string k = UpperKey(key);
    Entry* e = Find(k);
    if (!e) plat::EndProgram("No lesson of the course has the key \"" + k + "\".");
    e->procedure = std::move(procedure);
}

void RegisterTestLesson(std::string_view key, LessonProcedure procedure) {
    const std::string k = UpperKey(key);
    if (Entry* e = Find(k)) {
        e->procedure = std::move(procedure);
        return;
    }
    Table().push_back({k, false, std::move(procedure)});
}

void RegisterTestLesson(std::string_view key, LessonProcedure procedure, bool hideNav) {
    RegisterTestLesson(key, std::move(procedure));
    // Find cannot come back empty here, because the call above either found the key or appended
    // it.
    Find(UpperKey(key))->hideNav = hideNav;
}

bool Dispatch(const std::string& key) {
    Entry* e = Find(UpperKey(key));
    if (!e || !e->procedure) return false;
    // A copy: the procedure may register lessons while it runs (tests).
    LessonProcedure procedure = e->procedure;
    const bool hide = e->hideNav;
    const bool unitTest = e->key == kUnitTestKey;
    // gHideNav is set to -1 only when the entry asks for the bar to be hidden.
    if (hide) gHideNav = -1;
    try {
        procedure();
    } catch (const LessonLeave&) {
    }
    // A unit test that leaves a chapter test running keeps the bar hidden. Otherwise a hiding
    // entry shows the bar again, also after a LessonLeave.
    if (hide && (!unitTest || gChapterTestActive == 0)) gHideNav = 0;
    return true;
}

std::vector<std::string> RegisteredKeys() {
    std::vector<std::string> keys;
    for (const Entry& e : Table())
        if (e.procedure) keys.push_back(e.key);
    return keys;
}

bool HidesSectionBar(const std::string& key) {
    const Entry* e = Find(UpperKey(key));
    return e && e->hideNav;
}

void ResetDispatch() {
    Table() = DesignTable();
}

}  // namespace run
