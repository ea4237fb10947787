// Properties and Postulates: proofs rest on results accepted without
// proof. The seven properties of equality, the three properties of
// congruence for segments and angles, and eight postulates of geometry, each
// property under its yellow heading. Concept screens only.
#include "lessons/common/prelude.h"

namespace les::properties_and_postulates {
namespace {

// A property's heading: Arial 18 bold, plain yellow, at column 1.
void Heading(const std::string& text, double row) {
    // The row comes from each table entry, so kEqualityProperties and kCongruenceProperties alone
    // decide where every heading stands.
    PrintNiceHeading(0, std::string(text), float(row), 1, "Arial", 1, 0, 18, kYellow, kYellow, 0,
                     0);
}

// Segment and angle names as the congruence screen writes them.
const std::string kAb = kBarA + kBarB, kCd = kBarC + kBarD, kEo = kBarE + kBarO;
// Puts the congruence sign between two names with one space on each side, so Congruent(kAb, kCd)
// gives kAb + " " + kCongruent + " " + kCd.
std::string Congruent(const std::string& a, const std::string& b) {
    return a + " " + kCongruent + " " + b;
}
// Puts the angle sign before the vertex letter, so AngleOf("A") is kAngle followed by "A".
std::string AngleOf(const char* vertex) {
    return kAngle + vertex;
}

// One entry of the equality screen: a heading and, one row under it, the rule it names.
struct EqualityProperty {
    const char* heading;
    double row;  // the heading's; the text stands one row below
    std::string text;
    // Screen2 uses WordWrap38 instead of WordWrap when this is set; only the Substitution entry
    // sets it.
    bool wrapsAt38 = false;  // the one text long enough to wrap
};

// The heading rows step by 2.5, from 5 to 20. Each text at row + 1 therefore leaves a 1.5-row gap
// before the next heading, and the entries appear in this order, one pause each.
const EqualityProperty kEqualityProperties[] = {
    {"Addition Property", 5, "If a=b, then a+c = b+c"},
    {"Subtraction Property", 7.5, "If a=b, then a-c = b-c"},
    {"Multiplication Property", 10, "If a=b, then a" + kDot + "c = b" + kDot + "c"},
    {"Reflexive Property", 12.5, "a = a"},
    {"Symmetric Property", 15, "If a=b, then b=a"},
    {"Transitive Property", 17.5, "If a=b and b=c, then a=c"},
    {"Substitution Property", 20, "If a=b, then b can replace a in any expression.", true},
};

struct CongruenceProperty {
    const char* heading;
    double row, segmentRow, angleRow;
    std::string segments, angles;
};

// Each heading starts 4.4 rows after the one before (6, 10.4, 14.8). The segment and angle
// sentences are built from the names above when the table is initialized.
const CongruenceProperty kCongruenceProperties[] = {
    {"Reflexive Property", 6, 7.2, 8.4, Congruent(kAb, kAb), Congruent(AngleOf("A"), AngleOf("A"))},
    {"Symmetric Property", 10.4, 11.6, 12.8,
     "If " + Congruent(kAb, kCd) + ", then " + Congruent(kCd, kAb),
     "If " + Congruent(AngleOf("A"), AngleOf("B")) + ", then " +
         Congruent(AngleOf("B"), AngleOf("A"))},
    {"Transitive Property", 14.8, 16, 17.2,
     "If " + Congruent(kAb, kCd) + " and " + Congruent(kCd, kEo) + ", then " + Congruent(kAb, kEo),
     "If " + Congruent(AngleOf("A"), AngleOf("B")) + " and " +
         Congruent(AngleOf("B"), AngleOf("C")) + ", then " + Congruent(AngleOf("A"), AngleOf("C"))},
};

// Adds a blank line before each postulate so they stand apart, then pauses so the postulates
// appear one at a time.
void Postulate(const char* s) {
    isSkipLines();
    WordWrapIndentNarrow(s, 4, 38);
    Pause();
}

class PropertiesAndPostulates : public Lesson<PropertiesAndPostulates> {
  public:
    // The screens run in the order they are listed here.
    static Declaration Declare() {
        return {.title = "Properties and Postulates",
                .conceptOnly = true,
                .screens = {&PropertiesAndPostulates::Screen1, &PropertiesAndPostulates::Screen2,
                            &PropertiesAndPostulates::Screen3, &PropertiesAndPostulates::Screen4,
                            &PropertiesAndPostulates::Screen5, &PropertiesAndPostulates::Screen6}};
    }

  private:
    void Screen1() {
        // Each screen starts at row 3 and each later paragraph flows below the one before it, so
        // only the first call on a screen places text.
        Locate(3, 1);
        WordWrap38(
            "We discussed in a previous lesson that it is necessary to justify each step of a "
            "proof.  One justification is a previously established theorem.");
        Pause();
        SkipAndWrap(
            "But this leads to the impossibility of ever proving the first theorem.  So we must "
            "accept some results without proof.  These results fall into two categories: "
            "\\cproperties\\z and \\cpostulates\\z.");
        Pause();
        SkipAndWrap(
            "\\cPROPERTIES\\z are basic rules of arithmetic and algebra that are assumed to be "
            "true.");
        Pause();
        SkipAndWrap(
            "\\cPOSTULATES\\z are basic statements about points, lines, and planes that we "
            "accept to be true.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap("\\cPROPERTIES OF EQUALITY\\z are shown below:");
        Pause();
        // Draws each property in table order and pauses after each one, so the student reads one
        // rule at a time.
        for (const EqualityProperty& p : kEqualityProperties) {
            Heading(p.heading, p.row);
            Locate(p.row + 1, 1);
            // Only the long Substitution text needs the narrower wrap; every other entry fits on
            // one line.
            p.wrapsAt38 ? WordWrap38(p.text) : WordWrap(p.text);
            Pause();
        }
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap("\\cPROPERTIES OF CONGRUENCE\\z are shown below:");
        Pause();
        for (const CongruenceProperty& p : kCongruenceProperties) {
            Heading(p.heading, p.row);
            // The segment and angle lines are placed at their own rows instead of flowing, so
            // wrapping in one entry cannot push the next heading out of place.
            Locate(p.segmentRow, 1);
            WordWrap(p.segments);
            Locate(p.angleRow, 1);
            WordWrap(p.angles);
            Pause();
        }
    }

    void Screen4() {
        Locate(3, 1);
        WordWrap38(
            "\\cPOSTULATES\\z are basic statements about points, lines, and planes that we "
            "accept to be true.");
        Pause();
        SkipAndWrap(
            "Postulates, along with properties of equality and congruence, can be used to "
            "justify the statements in a proof.");
        Pause();
        SkipAndWrap("Here are some of the basic postulates of geometry:");
        Pause();
        Postulate("1) Through any two points there is exactly one line.");
        Postulate("2) Through any three points not on the same line there is exactly one plane.");
        Postulate("3) A line contains at least two points.");
    }

    void Screen5() {
        // The first postulate on this screen starts at the top, so it skips the blank line that
        // Postulate would add and calls the wrap directly.
        Locate(3, 1);
        WordWrapIndentNarrow(
            "4) A circle may be drawn with any point as center and any length as the radius.", 4,
            38);
        Pause();
        Postulate(
            "5) Through any point not on a line, one and only one line may be drawn parallel to "
            "the given line.");
        Postulate("6) If two planes intersect, then their intersection is a line.");
        Postulate("7) Every segment has exactly one midpoint.");
        Postulate("8) Every angle has exactly one bisector.");
        SkipAndWrap(
            "The postulates above as well as others can be used to justify the statements in a "
            "proof.");
        Pause();
    }

    void Screen6() {
        Locate(3, 1);
        WordWrap38(
            "In the next lesson we will put to use what we have learned so far by studying "
            "actual proofs in geometry.");
        Pause();
        // The closing box goes 1.5 rows below the first whole row after the text.
        ShowClosingBox(NextWholeRow() + 1.5);
        Pause();
    }
};

// Registration runs when this constant is initialized; the value itself is never read.
const bool registered = RegisterLesson<PropertiesAndPostulates>();

}  // namespace
}  // namespace les::properties_and_postulates
