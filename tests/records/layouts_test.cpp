// Field conventions of the data files and the roster look-ups.
#include "records/record_checks.h"
#include "records_fixture.h"

namespace {

using rectest::RecordsTest;

// PadRight cuts or pads with blanks to exactly n bytes. "Bob" at 21 gains 18 blanks, 25 'y's lose
// four, an empty string at 3 becomes three blanks, and any input at 0 becomes empty.
TEST(Layouts, PadRightAndLeftName) {
    struct Row {
        std::string in;
        int n;
        std::string out;
    } rows[] = {
        {"Bob", 21, "Bob" + std::string(18, ' ')},
        {std::string(21, 'x'), 21, std::string(21, 'x')},
        {std::string(25, 'y'), 21, std::string(21, 'y')},
        {"", 3, "   "},
        {"abc", 0, ""},
    };
    // Streaming the input labels a failing row in the test output.
    for (const Row& r : rows) EXPECT_EQ(PadRight(r.in, r.n), r.out) << r.in;
    // LeftName takes the 21-byte name field from the front of a roster record and drops the four
    // bytes after it; an input no longer than the field comes back whole.
    EXPECT_EQ(LeftName(std::string(21, 'n') + "7 99"), std::string(21, 'n'));
    EXPECT_EQ(LeftName("Ann"), "Ann");
}

// A roster record is the 21-byte padded name, then the student number left-aligned in two bytes (7
// becomes "7 ", 42 stays "42"), then a two-byte class field: 21 + 2 + 2 = 25 bytes.
TEST(Layouts, StudentRecordsAre25Bytes) {
    EXPECT_EQ(MakeStudentRecord("Bob", 7), "Bob" + std::string(18, ' ') + "7 99");
    EXPECT_EQ(MakeStudentRecord("Bob", 42), "Bob" + std::string(18, ' ') + "4299");
    // A Windows-1252 letter is one byte, one character.
    EXPECT_EQ(MakeStudentRecord("Jos\xE9", 3).size(), 25u);
    // A 30-byte name is cut to the 21-byte field, so the record keeps its 25 bytes and the number
    // stays at offset 21.
    EXPECT_EQ(MakeStudentRecord(std::string(30, 'z'), 1), std::string(21, 'z') + "1 99");
}

// LeadingNumber skips leading blanks, then reads digits up to the first non-digit. " 75" and "75 "
// give 75, "5A" gives 5, and "100" shows a third digit is read. A letter, a minus sign or a high
// byte in first place gives 0, as does an all-blank field.
TEST(Layouts, LeadingNumberParse) {
    struct Row {
        const char* field;
        long long value;
    } rows[] = {{"7 ", 7},   {"07", 7},   {"  ", 0}, {"ab", 0},       {"-1", 0},
                {" 75", 75}, {"75 ", 75}, {"5A", 5}, {"\xFF\xFF", 0}, {"100", 100}};
    for (const Row& r : rows) EXPECT_EQ(rec::LeadingNumber(r.field), r.value) << r.field;
    // The literal is split so that "\0" and "5" stay two characters instead of forming one octal
    // escape. The explicit length 2 keeps the NUL inside the view, and a NUL first yields 0 rather
    // than a skip on to the 5.
    EXPECT_EQ(rec::LeadingNumber(std::string_view("\0"
                                                  "5",
                                                  2)),
              0);
}

// ZeroPadded fills with leading zeros and RightAligned with leading blanks up to the width. A
// number already wider than the width is written in full, never cut.
TEST(Layouts, NumberFormats) {
    EXPECT_EQ(rec::ZeroPadded(7, 2), "07");
    EXPECT_EQ(rec::ZeroPadded(7, 3), "007");
    EXPECT_EQ(rec::ZeroPadded(1000, 3), "1000");  // wider: written whole
    EXPECT_EQ(rec::RightAligned(5, 3), "  5");
    EXPECT_EQ(rec::RightAligned(1234, 3), "1234");
}

// Activity lays out 25 bytes: product 2, class 2, student 2, date 6, unit 2 and lesson 2, then
// attempted, correct and minutes in three zero-padded bytes each. So 5 attempted reads "005" and 1
// minute reads "001" at the end.
TEST(Layouts, ParseActivityReadsEveryField) {
    const std::string record = rectest::Activity(99, 7, 53, 4, 5, 3, 1);
    ASSERT_EQ(record, "Q599070105265304005003001");
    // ParseActivity reads each field back from its fixed offset; the counts come out as ints, and
    // the product and date stay text.
    rec::ActivityFields f = rec::ParseActivity(record);
    EXPECT_EQ(f.product, "Q5");
    EXPECT_EQ(f.classNum, 99);
    EXPECT_EQ(f.studentNum, 7);
    EXPECT_EQ(f.date, "010526");
    EXPECT_EQ(f.unit, 53);
    EXPECT_EQ(f.lesson, 4);
    EXPECT_EQ(f.attempted, 5);
    EXPECT_EQ(f.correct, 3);
    EXPECT_EQ(f.minutes, 1);
}

// What each layout lets its fields hold; one changed byte or field per row.
TEST(Layouts, RecordsAreCheckedFieldByField) {
    using rec::Layout;
    // `with` takes the record by value and overwrites bytes.size() bytes from `at`. Every row
    // therefore differs from a good record in one field and keeps its length.
    auto with = [](std::string r, size_t at, std::string_view bytes) {
        return r.replace(at, bytes.size(), bytes);
    };
    // Offsets by layout. Roster: name 21, number at 21, class at 23. Network roster: the same plus
    // a six-byte password at 25. Class record: a 25-byte name, an unread two-byte field at 25, a
    // three-byte percent at 27 and a two-byte number at 30.
    const std::string roster = MakeStudentRecord("Bob", 7);
    const std::string network = PadRight("Ann Lee", 21) + "12" + "05" + "KLM   ";
    const std::string cls = PadRight("Period 3", 25) + "  " + " 75" + "05";
    const std::string activity = rectest::Activity(99, 7, 53, 4, 5, 3, 1);
    // The roster is strictest: a line end, NUL or undefined byte in the name fails, as do a
    // leading blank, a blank name, a right-aligned number or number 0. The network roster takes a
    // blank password and " 7". Class records leave the percent unchecked but not the number or the
    // unread field. Activity products must start with a letter; counts must be digits; month 13
    // and day 00 fail.
    struct Row {
        const char* name;
        Layout layout;
        std::string record;
        bool whole;
    } rows[] = {
        {"roster", Layout::Roster, roster, true},
        {"roster, two-digit number", Layout::Roster, MakeStudentRecord("Bob", 42), true},
        {"roster, accented name", Layout::Roster,
         MakeStudentRecord(std::string("Ren\xE9") + "e", 3), true},
        {"roster, line end in the name", Layout::Roster, with(roster, 3, "\n"), false},
        {"roster, NUL in the name", Layout::Roster, with(roster, 5, std::string(1, '\0')), false},
        {"roster, undefined code in the name", Layout::Roster, with(roster, 3, "\x81"), false},
        {"roster, name begins with a blank", Layout::Roster, " " + roster.substr(0, 24), false},
        {"roster, blank name", Layout::Roster, MakeStudentRecord("", 7), false},
        {"roster, number right-aligned", Layout::Roster, with(roster, 21, " 7"), false},
        {"roster, number 0", Layout::Roster, with(roster, 21, "0 "), false},
        {"roster, letters in the class", Layout::Roster, with(roster, 23, "9x"), false},
        {"roster, cut short", Layout::Roster, roster.substr(0, 24), false},
        {"network roster", Layout::NetworkRoster, network, true},
        {"network roster, blank password", Layout::NetworkRoster, with(network, 25, "      "),
         true},
        {"network roster, number \" 7\"", Layout::NetworkRoster, with(network, 21, " 7"), true},
        {"network roster, letter in the class", Layout::NetworkRoster, with(network, 23, "0A"),
         false},
        {"class", Layout::Classes, cls, true},
        {"class, percent no number", Layout::Classes, with(cls, 27, "abc"), true},
        {"class, blank number", Layout::Classes, with(cls, 30, "  "), false},
        {"class, number 00", Layout::Classes, with(cls, 30, "00"), false},
        {"class, line end in the unread field", Layout::Classes, with(cls, 25, "\r\n"), false},
        {"class, control byte in the name", Layout::Classes, with(cls, 0, "\x01"), false},
        {"activity", Layout::Activity, activity, true},
        {"activity of another series", Layout::Activity, with(activity, 0, "X1"), true},
        {"activity, blank product", Layout::Activity, with(activity, 0, " 5"), false},
        {"activity, product begins with a digit", Layout::Activity, with(activity, 0, "5Q"), false},
        {"activity, blank in the counts", Layout::Activity, with(activity, 18, " "), false},
        {"activity, 0xFF in the lesson", Layout::Activity, with(activity, 15, "\xFF"), false},
        {"activity, month 13", Layout::Activity, with(activity, 6, "13"), false},
        {"activity, day 00", Layout::Activity, with(activity, 8, "00"), false},
        {"activity, line end first", Layout::Activity, "\n" + activity.substr(0, 24), false},
    };
    // RecordIsWhole is true only when every field passes its layout's check; the row name labels
    // any failure.
    for (const Row& r : rows) EXPECT_EQ(rec::RecordIsWhole(r.layout, r.record), r.whole) << r.name;
}

// Number 7 appears twice. Both look-ups scan from the top and stop at the first match, so Bob wins
// over Second Bob, and the name comes back as the full 21-byte padded field. An absent number
// gives an empty string.
TEST_F(RecordsTest, RosterLookupsFindTheFirstRecordOfANumber) {
    WriteRoster({{"Bob", 7}, {"Ann", 17}, {"Second Bob", 7}});
    EXPECT_EQ(StudentNameFromNumber(7), PadRight("Bob", 21));
    EXPECT_EQ(StudentNameFromNumber(17), PadRight("Ann", 21));
    EXPECT_EQ(StudentNameFromNumber(1), "");
    EXPECT_TRUE(StudentNumberUsed(17));
    EXPECT_FALSE(StudentNumberUsed(1));

    // Load returns an error that is false on success. NameOf then answers from the loaded names
    // with the same first-match rule.
    rec::RosterNames names;
    ASSERT_FALSE(names.Load());
    EXPECT_EQ(names.NameOf(7), PadRight("Bob", 21));
    EXPECT_EQ(names.NameOf(99), "");
}

// With no roster file the look-ups find nothing, and reading must not create STUDENTS.DAT.
TEST_F(RecordsTest, RosterLookupsOnAMissingRosterFindNothing) {
    EXPECT_EQ(StudentNameFromNumber(7), "");
    EXPECT_FALSE(StudentNumberUsed(7));
    EXPECT_FALSE(std::filesystem::exists(folder / "STUDENTS.DAT"));
}

// InitRecordKeeping picks the mode by whether classes.dat exists in the program folder's parent.
// Absent, the mode is single-user with the program folder as data path; present, it is network
// with the parent as data path. The path ends in one slash in both calls, whether or not the
// argument had one. The first call also sets the pass percent to 60 and turns record keeping on.
TEST(RecordKeeping, ModeFollowsTheClassListInTheParentFolder) {
    rectest::TempFolder dir;
    std::filesystem::create_directory(dir / "program");
    const std::string program = dir / "program";
    rec::InitRecordKeeping(program);
    EXPECT_EQ(gversion, kSingleUser);
    EXPECT_EQ(gDataPath, program + "/");
    EXPECT_EQ(gTestPassPercent, 60);
    EXPECT_EQ(gRecordKeepingEnabled, 1);

    // An empty classes.dat is enough: its existence, not its content, selects network mode.
    rectest::WriteBytes(dir / "classes.dat", "");
    rec::InitRecordKeeping(program + "/");
    EXPECT_EQ(gversion, kNetwork);
    EXPECT_EQ(gDataPath, dir.Path() + "/");
    // Resetting restores the globals, so tests that follow start in the default mode.
    rec::ResetRecordKeeping();
}

// The pass percent is a double. PassPercentText drops the decimals of a whole value (75 gives
// "75") and keeps a fraction (7.5 gives "7.5"). The hook fires once per set, so two sets count 2.
TEST(RecordKeeping, PassPercentTextAndHook) {
    int calls = 0;
    rec::SetPassPercentChangedHook([&] { ++calls; });
    rec::SetTestPassPercent(75);
    EXPECT_EQ(rec::PassPercentText(), "75");
    rec::SetTestPassPercent(7.5);
    EXPECT_EQ(rec::PassPercentText(), "7.5");
    EXPECT_EQ(calls, 2);
    rec::ResetRecordKeeping();
    EXPECT_EQ(rec::PassPercentText(), "60");
}

}  // namespace
