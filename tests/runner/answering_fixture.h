#pragma once
// The runner's fixture with a student logged in and a data folder of its own,
// for the tests that answer questions and read back RECORDS.DAT; and the
// robot's clicks on the right or a wrong box of the fake lesson's problem.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "records/layouts.h"
#include "records/lesson_status.h"
#include "tests/runner/runner_fixture.h"
#include "tests/support/lesson_robot.h"

namespace geotest {

class AnsweringFixture : public RunnerFixture {
  protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        ASSERT_TRUE(data_.isValid());
        rec::SetRecordKeepingMode(kSingleUser, data_.path().toStdString());
        gRecordKeepingEnabled = 1;
        gClassNum = 99;
        gStudentNum = 7;
        gClassName = "Non-Network";
        gStudentName = "Bob";
        // Saves are written only for a student on the roster.
        QFile roster(data_.path() + "/STUDENTS.DAT");
        ASSERT_TRUE(roster.open(QIODevice::WriteOnly));
        roster.write(MakeStudentRecord("Bob", 7).c_str());
    }

    // The records file's bytes ("" when there is none), whatever the case
    // of its name.
    std::string RecordsDat() const {
        for (const QString& name : QDir(data_.path()).entryList(QDir::Files)) {
            if (name.compare("RECORDS.DAT", Qt::CaseInsensitive) != 0) continue;
            QFile f(data_.path() + "/" + name);
            if (!f.open(QIODevice::ReadOnly)) return "unreadable";
            return f.readAll().toStdString();
        }
        return "";
    }

    QTemporaryDir data_;
};

// At a wait for the answer of the fake lesson's problem: the box with the
// right answer, or box E ("None of the above", always wrong).
inline void AnswerRight(LessonRobot& r) {
    r.ClickAnswer(FakeCorrectBox(FakeProblemSeed()));
}
inline void AnswerWrong(LessonRobot& r) {
    r.ClickAnswer(5);
}

// The "problem ..." and "explanation ..." events in order.
inline std::vector<std::string> Logged(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : FakeEvents())
        if (e.rfind(prefix, 0) == 0) out.push_back(e.substr(prefix.size()));
    return out;
}

}  // namespace geotest
