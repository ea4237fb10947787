/*
 * Defines the program-wide record-keeping globals and the functions that set them.
 * InitRecordKeeping restores the defaults, detects the mode from whether the parent of the program
 * folder holds CLASSES.DAT, and lets SetRecordKeepingMode derive gDataPath from that mode. Three
 * hooks kept in an unnamed namespace let the shell react to changes; each setter or Notify call
 * does nothing while its hook is empty.
 */
#include "records/record_keeping.h"

#include "platform/record_file.h"

std::string gDataPath;
int gversion = kSingleUser;
int gRecordKeepingEnabled = 1;
double gTestPassPercent = 60;

int gClassNum = 0;
int gStudentNum = 0;
std::string gClassName;
std::string gStudentName;

namespace rec {
namespace {

std::function<void()> gStatusChangedHook;
std::function<void()> gPercentChangedHook;
std::function<void()> gStudentChangedHook;

// Strips every trailing slash but keeps a lone "/", so "a/b//" gives "a/b" and the root stays "/".
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// Examples: "a/b/" gives "a", "/a" gives "/", and a bare name such as "prog" gives "..".
std::string ParentFolder(const std::string& folder) {
    std::string f = WithoutTrailingSlash(folder);
    size_t slash = f.find_last_of('/');
    if (slash == std::string::npos) return "..";
    if (slash == 0) return "/";
    return f.substr(0, slash);
}

std::string WithSlash(const std::string& folder) {
    if (folder.empty()) return "./";
    return folder.back() == '/' ? folder : folder + "/";
}

}  // namespace

int DetectRecordKeepingMode(const std::string& programFolder) {
    std::string parent = ParentFolder(programFolder);
    return plat::FindFileNoCase(parent, "CLASSES.DAT").empty() ? kSingleUser : kNetwork;
}

void SetRecordKeepingMode(int mode, const std::string& programFolder) {
    // Any mode other than kNetwork falls back to single-user, so gversion holds one of the two
    // values.
    gversion = mode == kNetwork ? kNetwork : kSingleUser;
    gDataPath = gversion == kNetwork ? WithSlash(ParentFolder(programFolder))
                                     : WithSlash(WithoutTrailingSlash(programFolder));
}

void InitRecordKeeping(const std::string& programFolder) {
    gTestPassPercent = 60;
    gRecordKeepingEnabled = 1;
    SetRecordKeepingMode(DetectRecordKeepingMode(programFolder), programFolder);
}

void SetTestPassPercent(double percent) {
    gTestPassPercent = percent;
    if (gPercentChangedHook) gPercentChangedHook();
}

std::string PassPercentText() {
    std::string s = std::to_string(gTestPassPercent);  // fixed, six decimals
    // Trailing zeros, then a bare point, are dropped: 60 becomes "60.000000", then "60"; 7.5 ends
    // as "7.5".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

void SetLessonStatusChangedHook(std::function<void()> hook) {
    gStatusChangedHook = std::move(hook);
}
void SetPassPercentChangedHook(std::function<void()> hook) {
    gPercentChangedHook = std::move(hook);
}
void NotifyLessonStatusChanged() {
    if (gStatusChangedHook) gStatusChangedHook();
}

void SetStudentChangedHook(std::function<void()> hook) {
    gStudentChangedHook = std::move(hook);
}
void NotifyStudentChanged() {
    if (gStudentChangedHook) gStudentChangedHook();
}

// The hooks are emptied too, so notifications do nothing until the shell connects them again.
void ResetRecordKeeping() {
    gDataPath.clear();
    gversion = kSingleUser;
    gRecordKeepingEnabled = 1;
    gTestPassPercent = 60;
    gClassNum = 0;
    gStudentNum = 0;
    gClassName.clear();
    gStudentName.clear();
    gStatusChangedHook = nullptr;
    gPercentChangedHook = nullptr;
    gStudentChangedHook = nullptr;
}

}  // namespace rec
