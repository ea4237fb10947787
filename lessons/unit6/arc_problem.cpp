#include "lessons/unit6/arc_problem.h"

#include "output/symbol_codes.h"
#include "output/utilities.h"
#include "platform/fatal.h"

namespace les::arcs_and_angles {
namespace {

// A record: the angle's name, the arc count, per arc its name and the low
// and high bounds of its measure, the measure expression, the line count,
// per line two position angles and its kind (1 chord, 2 secant, 3 tangent
// at the first angle), the point list and the label list. Record 4 starts
// its first arc at 61 and record 5 ends its second at 149, as stored.
const std::array<std::string, kTableEntries + 1> kArcTable = {
    "",
    // 1 (entries 1-15): two chords, the inscribed angle
    "abc",
    "1",
    "ac",
    "60",
    "170",
    "ac",
    "2",
    "180",
    "330",
    "1",
    "180",
    "30",
    "1",
    "330a180b030c",
    "",
    // 2 (16-30): a chord and a tangent
    "abc",
    "1",
    "adb",
    "180",
    "310",
    "adb",
    "2",
    "180",
    "0",
    "3",
    "180",
    "30",
    "1",
    "000d180b030a",
    "0504c",
    // 3 (31-48): two chords crossing inside
    "bec",
    "2",
    "ad",
    "80",
    "150",
    "bc",
    "40",
    "80",
    "ad+mbc",
    "2",
    "60",
    "230",
    "1",
    "120",
    "310",
    "1",
    "310a060b120c230d",
    "",
    // 4 (49-66): two secants from a point outside
    "dec",
    "2",
    "dc",
    "61",
    "120",
    "ab",
    "20",
    "60",
    "dc-mab",
    "2",
    "20",
    "110",
    "2",
    "250",
    "340",
    "2",
    "340a020b110c260d",
    "0816e",
    // 5 (67-84): a tangent and a secant
    "dec",
    "2",
    "dc",
    "150",
    "210",
    "db",
    "40",
    "149",
    "dc-mdb",
    "2",
    "310",
    "0",
    "3",
    "20",
    "110",
    "2",
    "020b110c310d",
    "0816e",
    // 6 (85-102): two tangents, never posed
    "dec",
    "2",
    "dfc",
    "150",
    "250",
    "dc",
    "-1",
    "-1",
    "dfc-mdc",
    "2",
    "310",
    "0",
    "3",
    "40",
    "0",
    "3",
    "310d180f040c",
    "0815e",
    // 103-108: the theorems
    "An angle formed by 2 chords has a measure that is one half the measure of the intercepted "
    "arc.",
    "An angle formed by a chord and a tangent has a measure that is one half the measure of the "
    "intercepted arc.",
    "An angle formed by intersecting chords has a measure that is one half the sum of the "
    "intercepted arcs.",
    "An angle formed by two secants intersecting outside the circle is one half the difference "
    "of the intercepted arcs.",
    "An angle formed by a tangent and a secant is one half the difference of the intercepted "
    "arcs.",
    "An angle formed by 2 tangents is one half the difference of the intercepted arcs.",
};

constexpr int kRecords = 6;

// Reads the table's entries one after the other.
class TableReader {
  public:
    const std::string& Text() { return ArcTableEntry(++pos_); }
    int Number() { return std::stoi(Text()); }

  private:
    int pos_ = 0;
};

// One record into p; one random number per given arc, in table order.
void ReadRecord(TableReader& table, ArcProblem& p, const RandomSource& random) {
    p.figureText[1] = table.Text();
    const int arcs = table.Number();
    plat::Check(arcs == 1 || arcs == 2);
    for (int i = 1; i <= arcs; ++i) {
        p.figureText[size_t(i + 1)] = table.Text();
        const int low = table.Number();
        const int high = table.Number();
        p.figureValue[size_t(i + 1)] = int(low + random() * (high - low));
        ++p.draws;
    }
    p.figureText[4] = table.Text();
    const int lines = table.Number();
    plat::Check(lines == 2);
    for (int i = 1; i <= lines; ++i) {
        const int first = table.Number();
        const int second = table.Number();
        p.figureValue[size_t(2 * i + 2)] = table.Number();
        p.figureValue[size_t(2 * i + 3)] = first * 360 + second;
    }
    p.figureText[5] = table.Text();
    p.figureText[6] = table.Text();
}

}  // namespace

const std::string& ArcTableEntry(int entry) {
    plat::Check(entry >= 1 && entry <= kTableEntries);
    return kArcTable[size_t(entry)];
}

const std::string& TheoremStatement(int k) {
    plat::Check(k >= 1 && k <= kRecords);
    return ArcTableEntry(102 + k);
}

ArcProblem MakeArcProblem(const RandomSource& random) {
    ArcProblem p;
    // Two tangents (type 6) have no figure: drawn again.
    do {
        p.problemType = Draw(random, kRecords) + 1;
        ++p.draws;
    } while (p.problemType == kRecords);

    // The records before the type's are read too, each taking its draws.
    TableReader table;
    for (int record = 1; record <= p.problemType; ++record) ReadRecord(table, p, random);

    const double a1 = p.figureValue[2], a2 = p.figureValue[3];
    switch (p.problemType) {
        case 1:
        case 2:
            p.figureValue[1] = a1 * 0.5;
            break;
        case 3:
            p.figureValue[1] = (a1 + a2) * 0.5;
            break;
        default:
            p.figureValue[1] = (a1 - a2) * 0.5;
            break;
    }
    return p;
}

ArcChoices MakeArcChoices(const ArcProblem& p, const RandomSource& random) {
    const double v = p.figureValue[1], a1 = p.figureValue[2], a2 = p.figureValue[3];
    ArcChoices out;
    std::array<std::string, 6>& c = out.choices;
    c[1] = NumStr(v);
    c[2] = NumStr(v + a1 / 2);
    c[3] = NumStr(v + a2 / 2);
    c[4] = NumStr(a1 + a2 / 2);
    if (c[4] == c[1]) c[4] = NumStr(a1 - a2);
    // A random multiple of one half from 0 to 359.5.
    auto randomMeasure = [&random] { return NumStr(int(random() * 720) / 2.0); };
    c[5] = randomMeasure();

    // Compared as the student reads them; the first of an equal pair stays.
    for (bool again = true; again;) {
        again = false;
        for (int i = 1; i <= 4 && !again; ++i)
            for (int j = i + 1; j <= 5 && !again; ++j)
                if (c[size_t(i)] == c[size_t(j)]) {
                    c[size_t(j)] = randomMeasure();
                    ++out.replaced;
                    again = true;
                }
    }

    // One problem in five: the right measure in no box, "None of the above".
    out.correctChoice = 1;
    if (random() < 0.2) {
        out.correctChoice = 5;
        c[1] = c[5];
    }
    for (int i = 1; i <= 5; ++i) c[size_t(i)] += out::kDegree;
    return out;
}

}  // namespace les::arcs_and_angles
