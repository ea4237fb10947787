// Circle Definitions: the parts of a circle (center, radius, chord, diameter,
// central angle, minor and major arcs with their names and measures,
// semicircle, tangent and secant), each with its figure on one base circle;
// problems that ask the name of a drawn part, explained term by term.
#include "lessons/common/prelude.h"
#include "lessons/unit6/term_problem.h"

namespace les::circle_definitions {
namespace {

constexpr double kTurn = 6.28318530718;
constexpr double kRadiusOfCircle = 3;

// The point of the base circle at turn f, counter-clockwise from the
// positive x axis.
struct Point {
    double x, y;
};
Point AtTurn(double f) {
    return {kRadiusOfCircle * std::cos(f * kTurn), kRadiusOfCircle * std::sin(f * kTurn)};
}

plat::PictureBox& Figure() {
    return GraphBox(1);
}

void Segment(Point a, Point b) {
    Figure().C().Line(a.x, a.y, b.x, b.y);
}
void Segment(double x1, double y1, double x2, double y2) {
    Figure().C().Line(x1, y1, x2, y2);
}

constexpr Point kCentre{0, 0};

// Each figure starts on a fresh circle with its filled centre dot.
void DrawBaseCircle() {
    plat::Canvas& c = Figure().C();
    c.Cls();
    Figure().Refresh();
    c.SetForeColor(kBlack);
    c.Circle(0, 0, kRadiusOfCircle);
    c.SetFillStyle(plat::FillStyle::Solid);
    c.SetFillColor(kBlack);
    c.Circle(0, 0, 0.1);
    c.SetFillStyle(plat::FillStyle::Transparent);
    plat::SetVisible(&Figure(), true);
}

// The figure box over the text grid, its origin in the middle; `row` is its
// top (two rows lower on the problem screen, below the answer boxes).
void PrepareFigure(double row) {
    picGraph2DPrepare(1, row, 5, 30, 9);
    plat::Canvas& c = Figure().C();
    c.SetScale(-10, 4.663, 10, -4.663);
    c.SetFillStyle(plat::FillStyle::Transparent);
}

struct Label {
    const char* text;
    double x, y;
};
// A above the end at turn 0.2, B beside the end at turn 0.9, C beside the
// minor arc, D beside the major arc, P beside the centre.
constexpr Label kArcLabels[] = {
    {"A", 0.7, 3.9}, {"B", 2.6, -1.9}, {"C", 3.3, 1.5}, {"D", -3.5, -1.3}, {"P", -0.8, 0.5}};

// The font stays on the box for the labels printed after these.
void PrintArcLabels() {
    Figure().C().SetFontName("MS Sans Serif");
    for (const Label& l : kArcLabels) ctrlPrint(Figure(), l.text, l.x, l.y, kBlack, 12);
}

void CentreLabelP() {
    ctrlPrint(Figure(), "P", -0.8, 0.5, kRed, 12);
}

void CentralAngleAPB() {
    Segment(kCentre, AtTurn(0.2));
    Segment(kCentre, AtTurn(0.9));
}

// The tangent lies 3 from the centre, touching the circle; the secant
// crosses it.
void Tangent() {
    Segment(9, 0.3, -2, -4);
}
void Secant() {
    Segment(9, 0.3, -5, -3);
}

// The part of the circle a problem asks about.
void DrawTermFigure(int termIndex) {
    switch (termIndex) {
        case kRadius:
            Segment(kCentre, AtTurn(1.0 / 8));
            break;
        case kDiameter:
            Segment(AtTurn(0.2), AtTurn(0.7));
            break;
        case kChord:
            Segment(AtTurn(0.4), AtTurn(0.7));
            break;
        case kTangent:
            Tangent();
            break;
        case kSecant:
            Secant();
            break;
        case kCentralAngle:
            CentralAngleAPB();
            break;
        default:
            plat::EndProgram();
    }
}

// Texts from row 3 down are reused: a wipe clears them upwards before a new
// topic.
void Wipe() {
    WipeCurrentRowToTop();
}

// The explanation area from row 8 down to the cursor, wiped upwards.
void ClearExplanation() {
    UpdateTextPos();
    WipeAndErase("U", gCurRow, gCurRow - 8, 100);
}

// --- problems

class CircleDefinitions : public Lesson<CircleDefinitions> {
  public:
    static Declaration Declare() {
        return {.title = "Circle Definitions",
                .screens = {&CircleDefinitions::Screen1, &CircleDefinitions::Screen2,
                            &CircleDefinitions::Screen3}};
    }

  protected:
    // Every run, so that screen 2 reached by its square finds the box ready.
    void EntryBeforeSeed() override { PrepareFigure(13.5); }
    Question Problem() override {
        PrepareFigure(15.5);
        MakeProblem();
        ShowTermProblem();
        return {.row = 3,
                .choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 7,
                           .col1 = 1,
                           .col2 = 21,
                           .width = 18,
                           .height = 45,
                           .gap = 15,
                           .fontName = "TNR",
                           .fontSize = 18,
                           .yOffset = -2}};
    }

    void Explanation() override {
        PrepareFigure(15.5);
        MakeProblem();
        ShowTermProblem();
        Pause();
        isDrawHorizLine(6, 1, 40, 2);
        Locate(8, 1);
        WordWrap38("Let's consider each of the terms we have learned in this lesson.");
        Pause();
        ClearExplanation();

        for (int j = 1; j <= kTermCount; ++j) {
            if (!ExplanationConsiders(problem_.termIndex, j)) continue;
            Locate(8, 1);
            WordWrap38(DefinitionSentence(j));
            Pause();
            isSkipLines();
            WordWrap38("Is a " + TermWord(j) + " the answer?");
            Pause();
            isSkipLines();
            if (j == problem_.termIndex) {
                WordWrap("\\cYes!\\z");
                Pause();
                break;
            }
            WordWrap("No.");
            Pause();
            ClearExplanation();
        }

        ClearExplanation();
        Locate(8, 1);
        WordWrap38("So the answer is a \\c" + TermWord(problem_.termIndex) + "\\z.");
        Pause();
    }

  private:
    TermProblem problem_;

    void Screen1() {
        PlaceCursor(3, 1);
        WordWrap38(
            "In this lesson we will learn the names of parts of a circle and the various segments "
            "and lines associated with circles.");
        Pause();
        isSkipLines();
        WordWrap38("Let's begin our study.");
        Pause();
    }

    void Screen2() {
        Locate(3, 1);
        WordWrap38(
            "A \\ccircle\\z is a closed curve, all of whose points are the same distance from a "
            "fixed point.  This fixed point is called the \\ccenter\\z.");
        DrawBaseCircle();
        Pause();

        Wipe();
        WordWrap38(
            "A \\cradius\\z is a segment that has one endpoint at the center of the circle and the "
            "other endpoint on the circle.");
        Segment(kCentre, AtTurn(1.0 / 8));
        Pause();
        isSkipLines();
        WordWrap38("Note that all the radii of a circle have the same length.");
        Pause();

        Wipe();
        WordWrap38("A \\cchord\\z is a segment that has both its endpoints on the circle.");
        DrawBaseCircle();
        Segment(AtTurn(0.4), AtTurn(0.7));
        Pause();
        isSkipLines();
        WordWrap38("A \\cdiameter\\z is a chord that crosses the center point.");
        DrawBaseCircle();
        Segment(AtTurn(0.2), AtTurn(0.7));
        Pause();

        Wipe();
        WordWrap38(
            "A \\ccentral angle\\z is an angle whose vertex is at the center of the circle.");
        DrawBaseCircle();
        CentralAngleAPB();
        Pause();

        Wipe();
        WordWrap38(
            "An \\carc\\z is a piece of the circle.  Note that a central angle divides the circle "
            "into two arcs--a smaller one and a larger one.");
        Pause();
        isSkipLines();
        WordWrap38("The smaller arc is shown in red.  The larger arc is shown in green.");
        {
            // Counter-clockwise from the radius at turn 0.9 to the one at 0.2:
            // the minor arc through the positive x axis.
            plat::Canvas& c = Figure().C();
            c.SetDrawWidth(3);
            c.SetForeColor(kRed);
            c.Circle(0, 0, kRadiusOfCircle, std::nullopt, 0.9 * kTurn, 0.2 * kTurn);
            c.SetForeColor(kGreen);
            c.Circle(0, 0, kRadiusOfCircle, std::nullopt, 0.2 * kTurn, 0.9 * kTurn);
            c.SetDrawWidth(1);
            c.SetForeColor(kBlack);
        }
        Pause();

        Wipe();
        WordWrap38(
            "The smaller arc is called the \\cminor arc\\z.  In the figure the minor arc is arc "
            "BCA.");
        PrintArcLabels();
        Pause();
        // The arc signs stand over the letters as the wraps place them: "BCA" in
        // columns 23 to 25 of row 7, "BA" in 20 and 21 of row 8.5.
        isSkipLines();
        WordWrap38("Arc BCA is written as BCA.  It can");
        Locate(8.5, 1);
        WordWrap38("also be written as BA, showing only");
        Locate(10, 1);
        WordWrap38("the endpoints of the arc.");
        isDrawArcLabel(7, 23, 3);
        isDrawArcLabel(8.5, 20, 2);
        Pause();

        Wipe();
        WordWrap38("The larger arc is called the");
        Locate(4.5, 1);
        WordWrap38("\\cmajor arc\\z and is labeled as BDA.");
        isDrawArcLabel(4.5, 29, 3);
        Pause();

        Wipe();
        WordWrap38(
            "The measure of a minor arc is defined as the degree measure of its central angle.");
        Pause();
        isSkipLines();
        WordWrap38("So the measure of AB = mAB = m" + kAngle + "APB.");
        isDrawArcLabel(7, 19, 2);
        isDrawArcLabel(7, 25, 2);
        Pause();
        isSkipLines();
        WordWrap38("The degree measure of a major arc is 360" + kDegree +
                   " minus the degree measure of the minor arc.");
        Pause();

        Wipe();
        WordWrap38("A minor arc always has less than 180" + kDegree + ".");
        Pause();
        isSkipLines();
        WordWrap38("A major arc has more than 180" + kDegree + ".");
        Pause();
        isSkipLines();
        WordWrap38("An arc with exactly 180" + kDegree + " is called a \\csemicircle\\z.");
        Pause();

        Wipe();
        WordWrap38(
            "A circle is often referred to by its center point.  "
            "The circle below might be called " +
            kCircleWithDot + "P.");
        DrawBaseCircle();
        CentreLabelP();
        CentralAngleAPB();
        Pause();

        Wipe();
        WordWrap38("A \\ctangent\\z is a line that intersects the circle at only one point.");
        DrawBaseCircle();
        CentreLabelP();
        Tangent();
        Pause();

        Wipe();
        WordWrap38("A \\csecant\\z is a line that intersects the circle at two points.");
        DrawBaseCircle();
        CentreLabelP();
        Secant();
        Pause();
        isSkipLines();
        WordWrap38("Note that the segment of the secant inside the circle is a chord.");
        Pause();
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38(
            "That concludes our review of the parts of a circle and the various segments and lines "
            "associated with circles.");
        Pause();
        isSkipLines();
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    void MakeProblem() { problem_ = MakeTermProblem(plat::RandomNext, ShuffleOrder); }

    void ShowTermProblem() const {
        DrawBaseCircle();
        if (problem_.termIndex == kCentralAngle) PrintArcLabels();
        Locate(4, 1);
        WordWrap38("What name is given to " + problem_.questionObject + "?");
        DrawTermFigure(problem_.termIndex);
    }
};

const bool registered = RegisterLesson<CircleDefinitions>();

}  // namespace
}  // namespace les::circle_definitions
