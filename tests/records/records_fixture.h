#pragma once
// A data folder of its own for every test, the records state as at program
// start, the course catalogue built and the clock virtual.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/record_file.h"
#include "records/frm_display.h"
#include "records/layouts.h"
#include "records/lesson_status.h"
#include "records/listing.h"
#include "records/printing.h"
#include "records/record_keeping.h"
#include "records/roster_file.h"
#include "records/saving.h"
#include "records/session.h"
#include "records/shared_files.h"
#include "tests/support/test_support.h"

namespace rectest {

// Adds a student as the roster manager does: their number, or 0 when the
// add was refused or failed.
inline int AddedStudent(std::string_view name) {
    const rec::StudentAdd added = rec::AppendRosterStudent(name);
    return added.outcome == rec::StudentAdd::Outcome::Added ? added.number : 0;
}

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
  public:
    // Under `base`, or the system's temporary folder when none is given.
    explicit TempFolder(const std::string& base = {}) {
        std::filesystem::path root =
            base.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(base);
        std::string pattern = (root / "geo-records-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        if (!made) throw std::runtime_error("cannot make a temporary folder");
        path_ = made;
    }
    ~TempFolder() {
        std::error_code ec;
        // Folders a test made unreadable are made readable again first.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// An activity record: product, class, student, date, unit, lesson, counts.
inline std::string Activity(int cls, int student, int unit, int lesson, int attempted, int correct,
                            int minutes = 5, const std::string& date = "010526",
                            const std::string& product = "Q5") {
    return product + rec::ZeroPadded(cls, 2) + rec::ZeroPadded(student, 2) + date +
           rec::ZeroPadded(unit, 2) + rec::ZeroPadded(lesson, 2) + rec::ZeroPadded(attempted, 3) +
           rec::ZeroPadded(correct, 3) + rec::ZeroPadded(minutes, 3);
}

// The names in a folder, sorted: what a rewrite or a crash left there.
inline std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string Join(const std::vector<std::string>& records) {
    std::string s;
    for (const std::string& r : records) s += r;
    return s;
}

class RecordsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::UseVirtualClock(true, 36000.0, {2026, 1, 5});
        ResetAll();
        InitPackageData();
        // The program folder; the data folder is the same in single-user.
        rec::SetRecordKeepingMode(kSingleUser, folder.Path());
        geotest::dialogs().Clear();
        plat::SetPrinterPdfFolder(folder / "Documents");
    }
    void TearDown() override {
        rec::UnloadDisplayWindow();
        rec::UnloadSessionWindow();
        ResetAll();
        cat::ResetCatalogue();
        plat::SetPrinterPdfFolder({});
        plat::InjectPrinterFault(0, 0);
        plat::SetCrashPointHook(nullptr);
        plat::SetFileFaultHook(nullptr);
        plat::UseVirtualClock(false);
        geotest::dialogs().Clear();
    }
    static void ResetAll() {
        rec::ResetRecordKeeping();
        rec::ResetSaving();
        rec::ResetLessonStatus();
        rec::ResetListing();
        rec::ResetPrinting();
    }

    void WriteRecords(const std::vector<std::string>& records,
                      const std::string& name = "RECORDS.DAT") {
        WriteBytes(folder / name, Join(records));
    }
    std::string RecordsBytes(const std::string& name = "RECORDS.DAT") {
        return ReadBytes(folder / name);
    }
    // A single-user roster of (name, number).
    void WriteRoster(const std::vector<std::pair<std::string, int>>& students) {
        std::string s;
        for (const auto& [name, number] : students) s += MakeStudentRecord(name, number);
        WriteBytes(folder / "STUDENTS.DAT", s);
    }
    // Logs the student in; saves are written only for a student on the
    // roster, so a folder without one gets a roster of this student.
    void LogIn(const std::string& name, int number, int cls = 99) {
        if (cls == 99 && plat::FindFileNoCase(folder.Path(), "STUDENTS.DAT").empty())
            WriteRoster({{name, number}});
        gClassNum = cls;
        gStudentNum = number;
        gClassName = cls == 99 ? "Non-Network" : "Class";
        gStudentName = PadRight(name, 21);
        gRecordKeepingEnabled = 1;
    }

    TempFolder folder;
};

}  // namespace rectest
