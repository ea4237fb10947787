#pragma once
// The student list of the two windows that manage the single-user roster
// (names, and records): its heading, the list itself and how it is filled.
#include <functional>

#include "platform/color.h"
#include "records/record_checks.h"

class QWidget;

namespace plat {
class Label;
class ListBox;
}  // namespace plat

namespace rec {

// The background of both windows.
inline constexpr plat::Color kStudentListWindowBack = 0x00CEAD31;

struct StudentListControls {
    plat::Label* heading = nullptr;  // "Student List"
    plat::ListBox* list = nullptr;
};

// The heading and under it the sorted list of names, listHeight twips tall,
// at the left of the window's content.
StudentListControls AddStudentList(QWidget* content, double listHeight,
                                   std::function<void()> onClick);

// Lists the roster's lines with none chosen, and tells once through notice
// of damaged roster records; a roster that cannot be read says so and lists
// nobody. Returns how many records were damaged.
long long FillStudentList(plat::ListBox& list, DamagedRecordsNotice& notice);

}  // namespace rec
