// Measuring Angles: the degree, the notation of an angle and of its measure,
// angle addition; problems on a fan of six rays whose asked angle is found by
// adding and subtracting the given measures, explained rule by rule.
#include "lessons/common/prelude.h"
#include "lessons/unit1/measuring_angles_problem.h"

namespace les::measuring_angles {
namespace {

// The common angles of screen 2, each drawn with its own marking arc.
struct CommonAngle {
    const char* sentence;
    // Multiplied by 2 pi to give the sector in radians; for example, 1/12 of 2 pi is about 0.524,
    // which is 30 degrees.
    double turns;  // part of a revolution
    // Radii grow by 8, from 40 to 80, because the box is not cleared between angles and each new
    // marking arc must lie outside the earlier ones.
    double arcRadius;
};
constexpr CommonAngle kCommonAngles[] = {
    {"A \\c30-degree angle\\z is 30/360, or one twelfth, of a revolution.", 1.0 / 12, 40},
    {"A \\c45-degree angle\\z is 45/360, or one eighth, of a revolution.", 1.0 / 8, 48},
    {"A \\c60-degree angle\\z is 60/360, or one sixth, of a revolution.", 1.0 / 6, 56},
    {"A \\c90-degree angle\\z is 90/360, or one quarter, of a revolution.", 0.25, 64},
    {"A \\c180-degree angle\\z is 180/360, or one half, of a revolution.  Notice that this is a "
     "straight line.",
     0.5, 72},
    {"A \\c270-degree angle\\z is 270/360, or three fourths, of a revolution.", 0.75, 80},
};

// Where the measure of each basic angle (1 to 5) is written into the fan;
// the first two end at their column, so a longer number starts further left.
struct MeasureLabel {
    // Entry 0 is unused, since the basic angles are numbered 1 to 5.
    double row, col;
    bool endsAtCol;
};
// For the first two, the start column is col minus log10(m + 1): m = 9 starts 1 column left, m =
// 45 about 1.66 and m = 100 just over 2, so a number's last digit stays near col.
constexpr MeasureLabel kMeasureLabels[6] = {
    {0, 0, false}, {9, 18, true}, {7, 19.5, true}, {6, 22, false}, {7, 25, false}, {9, 26, false},
};

struct FanRay {
    // The far end of the ray; every ray starts at K, on row 9.8 and column 21.
    double row, col;
    double head1, head2, head3, head4;
    double pointRow;  // the point on a slanted ray (0: a point of its own)
};
// Towards A, F, C, E, B, D: the order they are drawn in.
constexpr FanRay kFanRays[] = {
    {9.8, 2, 0, 0, 0, 0, 0},     {9.8, 39, 0, 0, 0, 0, 0}, {3, 19.5, -3, 12, 6, 10, 4.3},
    {5, 34, -10, -2, -4, 10, 6}, {4, 9, 10, -1, 4, 10, 5}, {3.5, 26, -9, 6, 1, 11, 4.7},
};

// The row that receives the first found angle added to the Given box, below the listed givens.
constexpr int kFirstGivenRowAdded = 22;

class MeasuringAnglesLesson : public Lesson<MeasuringAnglesLesson> {
  public:
    static Declaration Declare() {
        return {.title = "Measuring Angles",
                .screens = {&MeasuringAnglesLesson::Screen1, &MeasuringAnglesLesson::Screen2,
                            &MeasuringAnglesLesson::Screen3, &MeasuringAnglesLesson::Screen4,
                            &MeasuringAnglesLesson::Screen5}};
    }

  protected:
    // A fresh problem is drawn and shown, and its choices and correct answer are returned for the
    // runner to ask.
    Question Problem() override {
        MakeProblem();
        DrawRayFanFigure();
        ShowQuestionAndGivens();
        return {.row = 16,
                .choiceMode = 2,
                .choices = problem_.choices,
                .correctChoice = problem_.correctChoice,
                .layout = {.arrangement = 2,
                           .row = 16,
                           .col1 = 1,
                           .col2 = 15.5,
                           .width = 13.5,
                           .height = 50,
                           .gap = 27},
                .boxEFontSize = 14};
    }

    void Explanation() override {
        // The problem is made again here, because Explanation redraws the whole screen from
        // scratch.
        MakeProblem();
        DrawRayFanFigure();
        // Reset before each explanation, so found angles always start filling the Given box at the
        // same row.
        nextGivenRow_ = kFirstGivenRowAdded;
        ShowQuestionAndGivens();
        ClearWorkArea();
        Pause();
        isPrint("First, let's fill in the");
        isPrint("diagram with the smaller");
        isPrint("angles.");
        Pause();

        // The plan changes the problem's knowledge as the explanation goes; the
        // given basics come first.
        AngleAdditionProblem state = problem_;
        // The plan works on the copy, so problem_ keeps its first statuses while the steps run;
        // problem_ takes the planned state only after the last step.
        const std::vector<ExplainStep> steps = PlanExplanation(state);
        for (int i = 1; i <= 5; ++i) {
            // Only the given basics are written into the fan before the steps; the found ones are
            // added by UpdateDiagram.
            if (problem_.status[size_t(i)] != kGiven) continue;
            Locate(19, 1);
            isPrint("We know m" + AngleName(i) + ".");
            Pause();
            LabelBasicMeasure(i);
        }
        for (const ExplainStep& step : steps) {
            ClearWorkArea();
            const std::vector<std::string> lines = StepLines(step);
            for (size_t i = 0; i < lines.size(); ++i) {
                // Lines of R2 steps start a tenth of a column further right than all the others.
                Locate(15 + double(i), step.rule == ExplainRule::R2 ? 1.1 : 1);
                isPrint(lines[i]);
            }
            SolveBySubtraction(step.whole, step.found, step.known, step.equationRow);
            // A found basic angle is written into the fan; a found angle of several parts joins
            // the Given box instead.
            if (step.foundIsBasic)
                UpdateDiagram(step.found);
            else
                AddToGivenBox(step.rule);
        }
        problem_ = state;
        Conclude();
    }

  private:
    AngleAdditionProblem problem_;
    int nextGivenRow_ = kFirstGivenRowAdded;  // NextGivenRow

    void Screen1() {
        Locate(3, 1);
        WordWrap38("In this lesson we will learn how to measure \\cangles\\z.");
        Pause();
        isSkipLines();
        WordWrap38(
            "There are several different units that can be used to measure angles, but the unit "
            "commonly used in elementary geometry is \\cDEGREES\\z.");
        Pause();
        isSkipLines();
        WordWrap38(
            "A degree is defined as 1/360 of a revolution around a circle.  "
            "So there are 360 degrees in a circle.");
        Pause();
        Anim(11, 1, 40, 4, 1, 8, 100, 1);
        plat::PictureBox& box = PrepareCircleBox();
        // A little wider than a true degree, so that it can be seen.
        box.C().Circle(130, 130, 100, std::nullopt, -2 * gPi, -0.0375);
        box.Refresh();
        Pause();
        Locate(7, 1);
        WordWrap38("This is \\cone degree\\z.");
        Pause();
        Locate(10, 1);
        WordWrapNarrow("As you can see, one degree is a very small unit of measure.", 12);
        Pause();
    }

    void Screen2() {
        // Only the first angle prepares the box; each later one wipes the text rows and draws its
        // sector over the earlier ones.
        bool first = true;
        for (const CommonAngle& a : kCommonAngles) {
            if (first) {
                Locate(3, 1);
                WordWrap38(a.sentence);
                PrepareCircleBox();
                first = false;
            } else {
                isDrawHorizLine(6, 1, 39, 2);
                WipeAndErase("U", 6, 3, 100);
                Locate(3, 1);
                // Forty spaces blank row 3, so that no remains of the last sentence are left under
                // the new one.
                isPrint(std::string(40, ' '));
                Locate(3, 1);
                WordWrap38(a.sentence);
            }
            DrawAngleSector(2 * gPi * a.turns, a.arcRadius);
            Pause();
        }
    }

    void Screen3() {
        Locate(3, 1);
        WordWrap38("To show that you are referring to an angle, you use the ~" + kAngle +
                   "~ symbol.");
        Pause();
        isSkipLines();
        WordWrap38("   Angle LRE:  " + kAngle + "LRE");
        Pause();
        isSkipLines();
        WordWrap38(
            "To show that you are referring to the \\cmeasurement\\z of the angle, "
            "you put an ~m~ in front of the angle sign.");
        Pause();
        isSkipLines();
        WordWrap38("   The measure of angle LRE:  m" + kAngle + "LRE");
        Pause();
        isSkipLines();
        WordWrap38(
            "When we use degrees to show the measure of an angle, "
            "the symbol that we use for degrees is ~" +
            kDegree + "~.");
        Pause();
        isSkipLines();
        WordWrap38("   For example, m" + kAngle + "LRE = 34" + kDegree + ".");
        Pause();
    }

    void Screen4() {
        // The three rays of the figure all start at A, at row 3 and column 2.
        isDrawDiagonalLineWithColor(3, 2, 4, 20, 3, kWhite);
        isDrawDiagonalLineWithColor(3, 2, 6, 15.5, 3, kWhite);
        isDrawDiagonalLineWithColor(3, 2, 10, 14, 3, kWhite);
        Locate(3, 1);
        isPrint("A");
        Locate(4, 21.5);
        isPrint("B");
        Locate(6, 17);
        isPrint("C");
        Locate(10, 15.5);
        isPrint("D");
        Locate(12, 1);
        WordWrap38("If point C is a point in the interior of " + kAngle +
                   "BAD, then we can say that:");
        isSkipLines();
        WordWrap("         m" + kAngle + "BAC + m" + kAngle + "CAD = m" + kAngle + "BAD");
        Pause();
        Locate(17.5, 1);
        WordWrap38(
            "If two angles can be put together to form a larger angle, the measure of the larger "
            "angle is the sum of the measures of the smaller angles.");
        Pause();
    }

    void Screen5() {
        Locate(3, 1);
        WordWrap38("Now let's look at some examples.");
        Pause();
    }

    // The white figure box of screens 1 and 2, with its full circle.
    plat::PictureBox& PrepareCircleBox() {
        // The circle has its centre at pixel 130, 130 and a radius of 100; with the fill
        // transparent, the sectors are drawn only as outlines.
        picGraph2DPrepare(1, 9, 11.5, 17, 11);
        plat::PictureBox& box = GraphBox(1);
        plat::Canvas& c = box.C();
        c.SetScalePixels();
        c.SetFillStyle(plat::FillStyle::Transparent);
        c.Cls();
        c.SetDrawWidth(2);
        box.Refresh();
        plat::SetVisible(&box, true);
        c.Circle(130, 130, 100);
        box.Refresh();
        return box;
    }

    // The two sides along radii and an arc of arcRadius marking the opening,
    // from direction 0 counter-clockwise to `angle` (radians).
    void DrawAngleSector(double angle, double arcRadius) {
        plat::PictureBox& box = GraphBox(1);
        // Both circles share the same start and end angles, so the side and its marking arc open
        // by the same amount.
        box.C().Circle(130, 130, 100, std::nullopt, -2 * gPi, -angle);
        box.C().Circle(130, 130, arcRadius, std::nullopt, -2 * gPi, -angle);
        box.Refresh();
    }

    // The problem and its choices: both sections draw the same numbers.
    void MakeProblem() {
        // Measures are made first, since the choices are built from the problem they produce.
        MakeAngleAdditionProblem(plat::RandomNext, problem_);
        BuildMeasureChoices(plat::RandomNext, problem_);
    }

    void DrawRayFanFigure() {
        NewScreen();
        for (const FanRay& r : kFanRays)
            isDrawSegmentCells(9.8, 21, r.row, r.col, kWhite, 0, 4, 3, -1, double(r.head1),
                               double(r.head2), double(r.head3), double(r.head4));
        // The points for A and F on the two horizontal rays, inside their ends at columns 2 and
        // 39.
        isDrawDot(9.8, 7, kWhite, 4);
        isDrawDot(9.8, 33, kWhite, 4);
        for (const FanRay& r : kFanRays)
            if (r.pointRow > 0) isDrawDotOnLine(9.8, 21, r.row, r.col, r.pointRow, kWhite, 4, 0);
        struct Letter {
            double row, col;
            const char* text;
        };
        constexpr Letter kLetters[] = {{10.7, 7, "A"},   {10.7, 21, "K"},  {10.7, 33, "F"},
                                       {5.6, 10.4, "B"}, {4.3, 18.7, "C"}, {4.7, 26.4, "D"},
                                       {6.8, 32, "E"}};
        for (const Letter& l : kLetters) {
            Locate(l.row, l.col);
            isPrint(l.text);
        }
        // The \r\n pairs break the note into three lines.
        lblNotesPrepare(1, 3, 0.5f, "  Figure not  \r\ndrawn to\r\nscale", kWhite, kRed, "Arial", 1,
                        0, 12, "C");
        lblNotesShow(1);
    }

    void ListGivenMeasures() {
        int row = 16;
        // i takes the 15 values 1, 4, up to 43, and the folding maps them to j = 1, 4, 7, 10, 13,
        // 2, 5, 8, 11, 14, 3, 6, 9, 12, 15, so each angle is checked once, in that order.
        for (int i = 1; i <= 43; i += 3) {
            int j = i;
            if (j > 30) j -= 28;
            if (j > 15) j -= 14;
            if (problem_.status[size_t(j)] != kGiven) continue;
            // Givens are listed one per row from row 17, under the "Given:" heading on row 15.
            ++row;
            Locate(row, 31);
            isPrint("m" + AngleName(j) + "=" + MeasureText(problem_, j) + kDegree);
        }
    }

    void ShowQuestionAndGivens() {
        Locate(13, 1);
        isPrint("What is the measure of angle " + AngleName(problem_.target) + "?");
        Locate(15, 33);
        isPrint("Given:");
        ListGivenMeasures();
        // The four sides of the yellow frame, from row 14.2 to 22 and from column 30 to 40.6,
        // around the Given list.
        isDrawDiagonalLineWithColor(14.2, 30, 14.2, 40.6, 3, kYellow);
        isDrawDiagonalLineWithColor(14.2, 40.6, 22, 40.6, 3, kYellow);
        isDrawDiagonalLineWithColor(22, 40.6, 22, 30, 3, kYellow);
        isDrawDiagonalLineWithColor(22, 30, 14.2, 30, 3, kYellow);
    }

    void LabelBasicMeasure(int n) {
        // n must be from 1 to 5, the basic angles that have an entry in kMeasureLabels.
        const int m = problem_.measure[size_t(n)];
        const MeasureLabel& label = kMeasureLabels[n];
        SetColor(kCyan);
        Locate(label.row, label.endsAtCol ? label.col - std::log10(m + 1) : label.col);
        isPrint(m);
        // The colour is set back to white, so later text is not printed in cyan.
        SetColor(kWhite);
        Pause();
    }

    void ClearWorkArea() {
        // Clears rows 15 to 23 over 27 columns, stopping short of the Given box, which starts at
        // column 30.
        for (int r = 15; r <= 23; ++r) {
            Locate(r, 1);
            isPrint(std::string(27, ' '));
        }
        Locate(15, 1);
    }

    // The sum m<W> = m<X> + m<K2> ... turned, move by move, into m<X> = N(X)
    // on row 15 from column 11.
    void SolveBySubtraction(int w, int x, const std::vector<int>& known, int r0) {
        const AngleAdditionProblem& p = problem_;
        const int n = int(known.size()) + 1;
        // The start column moves left as the sum grows: 7 for two terms, 4 for three and 1 for
        // more; the positions below assume each term takes 6 columns.
        const int c0 = n == 2 ? 7 : n == 3 ? 4 : 1;
        auto move = [](int rp, int cp, int wd, int dir, int dist, int speed) {
            Anim(rp, cp, wd, 1, dir, dist, speed, 1);
        };
        constexpr int kUp = 1, kDown = 2, kLeft = 3, kRight = 4;

        Pause();
        std::string sum = "m" + AngleName(w) + "=m" + AngleName(x);
        for (int k : known) sum += "+m" + AngleName(k);
        Locate(r0, c0);
        isPrint(sum);
        Pause();

        // Each move is an Anim of one row of width wd, shifted dist cells in one direction at the
        // given speed.
        move(r0, c0 + 11, 6 * n - 6, kDown, 1, 85);
        for (int q = 2; q <= n; ++q) {
            Locate(r0 + 1, c0 - 1 + 6 * q);
            isPrint("-");
        }
        move(r0 + 1, c0 + 11, 6 * n - 6, kLeft, 6, 85);
        move(r0, c0 + 5, 6, kRight, 6 * n - 6, 85);
        move(r0 + 1, c0 + 5, 6 * n - 6, kUp, 1, 85);

        // Lifts the whole rearranged equation from row r0 up to row 15, a distance of r0 - 15
        // rows.
        move(r0, 1, 29, kUp, r0 - 15, 70);
        Pause();

        std::vector<int> terms{w};
        terms.insert(terms.end(), known.begin(), known.end());
        // One line per term from row 17: the whole angle first, then the known parts, each with
        // its measure.
        for (int i = 0; i < n; ++i) {
            Locate(17 + i, c0 + 1);
            isPrint("m" + AngleName(terms[size_t(i)]) + " = " + MeasureText(p, terms[size_t(i)]) +
                    kDegree);
        }
        Pause();

        // Each measure line is slid into the equation on row 17 at its term's place, 6 columns
        // further right for each later row.
        for (int r = 17; r <= 16 + n; ++r) {
            move(r, c0 + 8, 5, kLeft, 8, 70);
            move(r, c0, 5, kRight, 6 * (r - 17), 70);
            if (r == 17)
                move(17, c0 - 1, 6, kUp, 2, 70);
            else
                move(r, c0 + 6 * (r - 17), 5, kUp, r - 15, 70);
        }

        Locate(17, c0 + 1);
        isPrint(MeasureText(p, w) + kDegree);
        for (int q = 2; q <= n; ++q) {
            Locate(17, c0 + 5 + 6 * (q - 2));
            isPrint("- " + MeasureText(p, known[size_t(q - 2)]) + kDegree);
        }
        Locate(17, c0 - 1 + 6 * n);
        // The difference is written after the last subtracted term; with n = 3 and c0 = 4 it
        // starts at column 21.
        isPrint("= " + MeasureText(p, x) + kDegree);
        Pause();

        move(17, c0 + 1 + 6 * n, 4, kLeft, 6 * n, 70);
        move(17, c0 + 1, 6 * n - 2, kUp, 2, 70);

        move(15, 6 * n + c0, 5, kDown, 1, 70);
        move(15, c0 + 1, 5, kUp, 1, 70);
        move(16, 6 * n + c0, 5, kLeft, 6, 70);
        move(14, c0 + 1, 5, kRight, 6 * n - 1, 70);
        move(16, 6 * n + c0 - 6, 5, kUp, 1, 70);
        move(14, 6 * n + c0, 5, kDown, 1, 70);
        // The final moves bring the result to row 15 from column 11, where AddToGivenBox picks it
        // up.
        move(15, 12, 18, kLeft, 6 * n + c0 - 17, 70);
    }

    void UpdateDiagram(int x) {
        Pause();
        Locate(18, 6);
        isPrint("Update the diagram.");
        Pause();
        LabelBasicMeasure(x);
    }

    // A found two-part angle joins the Given box and the frame grows round it.
    void AddToGivenBox(ExplainRule rule) {
        // The result is moved down from row 15 to nextGivenRow_, then 20 columns right, from 11 to
        // 31, the column of the listed givens.
        Anim(15, 11, 10, 1, 2, nextGivenRow_ - 15, 70, 1);
        Anim(nextGivenRow_, 11, 10, 1, 4, 20, 70, 1);
        ++nextGivenRow_;
        if (rule == ExplainRule::R3a) {
            // The pixel row is 8 per text row less 8; after the first added row, nextGivenRow_ is
            // 23, so y = 176 and the side lines rise to 166.
            const double y = 8.0 * nextGivenRow_ - 8;
            PlotLine(208, y, 208, y - 10);
            PlotLine(208, y, 279, y);
            PlotLine(279, y - 10, 279, y);
        } else {
            // A second added row lies below the first: the frame goes round it
            // instead of through it.
            isDrawBox(14.5, 30.5, 22.6f + float(nextGivenRow_ - kFirstGivenRowAdded - 1), 40.2,
                      kYellow, 3);
        }
    }

    void Conclude() {
        const AngleAdditionProblem& p = problem_;
        const int t = p.target;
        const std::string result = "m" + AngleName(t) + " = " + MeasureText(p, t) + kDegree;
        ClearWorkArea();
        // Angles 1 to 5 are basic and are read straight off the fan, with no sum to show.
        if (t <= 5) {
            isPrint("From the diagram, it is");
            isPrint("obvious that");
            Locate(18, 10);
            isPrint(result);
            Pause();
            return;
        }
        isPrint("From the diagram, we can");
        isPrint("see that");
        isPrint();
        const std::vector<int> parts = BasicParts(t);
        std::string names = "m" + AngleName(t);
        std::string measures = "m" + AngleName(t) + " = ";
        // Four-part sums drop the spaces round = and + in the names line; the measures line keeps
        // them.
        const bool fourPart = parts.size() == 4;
        names += fourPart ? "=" : " = ";
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                names += fourPart ? "+" : " + ";
                measures += " + ";
            }
            names += "m" + AngleName(parts[i]);
            measures += MeasureText(p, parts[i]) + kDegree;
        }
        // Two-part sums are indented: the names by four spaces, the measures and result lines by
        // starting at column 5.
        const int c = parts.size() == 2 ? 5 : 1;
        Locate(18, 1);
        isPrint((parts.size() == 2 ? "    " : "") + names);
        Pause();
        Locate(20, c);
        isPrint(measures);
        Pause();
        Locate(22, c);
        isPrint(result);
        Pause();
    }
};

// The call runs while this file's globals are initialised, before main; the bool is never read.
const bool registered = RegisterLesson<MeasuringAnglesLesson>();

}  // namespace
}  // namespace les::measuring_angles
