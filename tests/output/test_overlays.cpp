/*
 * Tests of the lesson window's overlays: note labels inside their container pictures, gallery
 * pictures with an optional border and cover colour, the drawing-substitutes list placed in twips,
 * and the hint picture in the rules-and-hints window. Each Prepare call sizes and places its
 * control but leaves it hidden. Show and Hide then only toggle visibility, and the set-up stays.
 * Misuse, such as an out-of-range index, ends the program by throwing plat::ProgramEnded.
 * Positions are compared in whole pixels converted from the twips the controls report.
 */
#include <gtest/gtest.h>

#include "output/engine_state.h"
#include "output/lesson_surfaces.h"
#include "output/overlays.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/units.h"
#include "resources/gallery_pictures.h"
#include "resources/glyph_sheet.h"
#include "resources/picture_holders.h"
#include "runner/frm_rules_and_hints.h"
#include "tests/output/lesson_fixture.h"

namespace {

// Used as a cover colour and as a note's back colour; the cover test checks that the stored
// picture has another colour at (75, 100), so covered pixels can be told apart.
constexpr plat::Color kYellow = 0x00FFFF;

// Adds picture-holder resets and a hints-window unload to the lesson fixture, since a prepare call
// with a border writes that flag into the shared holder and would carry it into the next test.
class Overlays : public geotest::LessonFixture {
  protected:
    // The base set-up runs first so the lesson window exists before the holders are reset.
    void SetUp() override {
        LessonFixture::SetUp();
        res::ResetPictureHolders();
    }
    // Teardown runs in reverse order: the hints window that one test loads is unloaded, the
    // holders are reset, and only then does the base fixture tear down the lesson window.
    void TearDown() override {
        run::UnloadHintsWindow();
        res::ResetPictureHolders();
        LessonFixture::TearDown();
    }
    // Twips to whole pixels, at 15 twips a pixel as the overlay tests use: 1980 twips gives 132
    // px.
    static int Pix(double twips) { return plat::TwipsToPixels(twips); }
    // Each edge and extent is rounded on its own, so the expected rectangles are the pixel values
    // the controls show.
    static QRect Geometry(const QWidget* w) {
        return QRect(Pix(plat::LeftTwips(w)), Pix(plat::TopTwips(w)), Pix(plat::WidthTwips(w)),
                     Pix(plat::HeightTwips(w)));
    }
};

// The font name is passed by reference and rewritten in place: "  tnr " is trimmed and expanded,
// while an empty name stays empty and gives the sans family. A -1 in the bold slot turns bold on,
// and a -1 in the next slot turns italic on.
TEST_F(Overlays, NoteLabelFontNames) {
    std::string font = "  tnr ";
    lblNotesPrepare(1, 5, 1, "Note", plat::kWhite, plat::kBlack, font, -1, 0, 12);
    EXPECT_EQ(font, "Times New Roman");
    // The families resolve to their metric twins.
    EXPECT_EQ(frm->lblNotes[1]->font().family(), "Liberation Serif");
    EXPECT_TRUE(frm->lblNotes[1]->font().bold());

    font = "";
    lblNotesPrepare(2, 5, 1, "Note", plat::kWhite, plat::kBlack, font, 0, -1, 10);
    EXPECT_EQ(font, "");
    EXPECT_EQ(frm->lblNotes[2]->font().family(), "Liberation Sans");
    EXPECT_TRUE(frm->lblNotes[2]->font().italic());
    EXPECT_EQ(frm->lblNotes[2]->Caption(), "Note");
}

// A "\r" in the text starts a new line, so the second note is taller and, with its longer line,
// wider. Each container takes its label's size and holds the label at its origin.
TEST_F(Overlays, NoteContainerHasTheLabelsSize) {
    lblNotesPrepare(1, 5, 3, "One line", plat::kWhite, plat::kRed, "Arial", -1, 0, 12);
    lblNotesPrepare(2, 5, 3, "One line\rand another, longer line", plat::kWhite, plat::kRed,
                    "Arial", -1, 0, 12);
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(frm->picNotes[size_t(i)]->size(), frm->lblNotes[size_t(i)]->size());
        EXPECT_EQ(frm->lblNotes[size_t(i)]->pos(), QPoint(0, 0));
    }
    EXPECT_GT(frm->picNotes[2]->height(), frm->picNotes[1]->height());
    EXPECT_GT(frm->picNotes[2]->width(), frm->picNotes[1]->width());
    EXPECT_FALSE(plat::IsVisible(frm->picNotes[1]));
}

// The note labels as the lessons prepare them: the same call gives the same
// size on a freshly loaded window and on one whose label was used before,
// whatever alignment that earlier use had.
TEST_F(Overlays, NoteLabelSizeDoesNotDependOnItsEarlierUse) {
    // The fields follow lblNotesPrepare's arguments, and an empty align stands for the argument
    // left out.
    struct Case {
        const char* lesson;
        int indx;
        std::string text;
        plat::Color back, fore;
        std::string font;
        int bold, size;
        std::optional<std::string> align;
    };
    const Case cases[] = {
        {"Rays and Angles", 1, " B ", plat::kWhite, plat::kRed, "", 1, 12, std::nullopt},
        {"Measuring Angles", 1, "  Figure not  \r\ndrawn to\r\nscale", plat::kWhite, plat::kRed,
         "Arial", 1, 12, "C"},
        {"Types of Angles", 2, " 0 ", plat::kWhite, plat::kRed, "TNR", 1, 24, "C"},
        {"Review Problems", 1, "  Figure not  \r\n drawn to scale ", plat::Rgb(192, 255, 255),
         plat::kBlue, "Arial", 1, 10, "C"},
        {"documentation: menu", 1, " 0. Leave\r 1. Note labels ", plat::kWhite, plat::kBlue, "", 1,
         10, std::nullopt},
        {"documentation: Times", 1, " Hello ", kYellow, plat::kRed, "Times New Roman", 1, 14,
         std::nullopt},
        {"documentation: small", 3, "The repeated factor", plat::kWhite, plat::kRed, "", 1, 8,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lesson);
        auto prepare = [&](const std::string& text, std::optional<std::string> align) {
            lblNotesPrepare(c.indx, 5, 3, text, c.back, c.fore, std::string(c.font), c.bold, 0,
                            c.size, std::move(align));
        };
        // Reloading gives each case a label never used before, so the first size measured is the
        // fresh one.
        run::UnloadLessonWindow();
        frm = &run::LessonWindow();
        frm->Load();
        prepare(c.text, c.align);
        plat::Label* label = frm->lblNotes[size_t(c.indx)];
        const QSize fresh = label->size();
        EXPECT_EQ(frm->picNotes[size_t(c.indx)]->size(), fresh);

        prepare(c.text, c.align);
        EXPECT_EQ(label->size(), fresh) << "repeated";
        // Used before with the other alignment.
        prepare("Another text", c.align ? std::nullopt : std::optional<std::string>("C"));
        prepare(c.text, c.align);
        EXPECT_EQ(label->size(), fresh) << "after another alignment";
        EXPECT_EQ(frm->picNotes[size_t(c.indx)]->size(), fresh);
    }
}

// The same label is prepared again for each case, so each case also overwrites the previous
// alignment. A lowercase "r" gives right, and an unknown letter falls back to left.
TEST_F(Overlays, NoteAlignment) {
    struct Case {
        std::optional<std::string> align;
        Qt::Alignment expected;
    };
    const Case cases[] = {{std::nullopt, Qt::AlignLeft},
                          {"r", Qt::AlignRight},
                          {"C", Qt::AlignHCenter},
                          {"x", Qt::AlignLeft}};
    for (const Case& c : cases) {
        lblNotesPrepare(3, 5, 1, "Text", plat::kWhite, plat::kBlack, "", 0, 0, 10, c.align);
        // A bitwise test, so vertical alignment bits in the label's flags do not affect the check.
        EXPECT_TRUE(frm->lblNotes[3]->alignment() & c.expected);
    }
}

TEST_F(Overlays, NoteLabelAndGalleryImageShareTheirCorner) {
    lblNotesPrepare(1, 5, 1, "Here", plat::kWhite, plat::kBlack, "", -1, 0, 10);
    picGalleryImagePrepare(1, 1, 5, 1, 1);
    // (cp + 1) x 16 = 32 px right of the panel's outer edge (window x 100);
    // the top of row 5, 80 px below the panel's top (window y 4).
    EXPECT_EQ(Geometry(frm->picNotes[1]).topLeft(), QPoint(132, 84));
    EXPECT_EQ(Geometry(frm->picGalleryImage[1]).topLeft(), QPoint(132, 84));
    EXPECT_FLOAT_EQ(out::OverlayLeftTwips(1), 1500 + 32 * 15);
    // Fractional rows are allowed: row 5.5 lies 92.5 px below the panel top, 12.5 px (half of a 25
    // px row) further than row 5.
    EXPECT_FLOAT_EQ(out::OverlayTopTwips(5.5), 60 + 92.5f * 15);
}

// Show repaints the container, so the red pixel set by hand becomes blue. Hide leaves the caption
// as it was, and a second Show works without a new prepare. Index 6 is out of range and ends the
// program.
TEST_F(Overlays, ShowClearsTheContainerAndHideKeepsItsSetUp) {
    lblNotesPrepare(4, 8, 2, "Shown", plat::kWhite, plat::kBlack, "", -1, 0, 10);
    frm->picNotes[4]->C().SetPixel(1, 1, plat::kRed);
    lblNotesShow(4);
    EXPECT_TRUE(plat::IsVisible(frm->picNotes[4]));
    EXPECT_EQ(frm->picNotes[4]->C().Pixel(1, 1), plat::kBlue);
    lblNotesHide(4);
    EXPECT_FALSE(plat::IsVisible(frm->picNotes[4]));
    EXPECT_EQ(frm->lblNotes[4]->Caption(), "Shown");
    lblNotesShow(4);
    EXPECT_TRUE(plat::IsVisible(frm->picNotes[4]));
    EXPECT_THROW(lblNotesShow(6), plat::ProgramEnded);
}

// The arguments are control index, picture number, row, column and border. A border of 1 adds one
// pixel on each side, so 134 x 49 becomes 136 x 51.
TEST_F(Overlays, GalleryImageTakesThePictureAndItsBorder) {
    const plat::Canvas& stored = res::picGallery(1).image;
    ASSERT_EQ(stored.Width(), 134);
    ASSERT_EQ(stored.Height(), 49);

    picGalleryImagePrepare(2, 1, 6, 4, 0);
    plat::PictureBox* g = frm->picGalleryImage[2];
    EXPECT_EQ(Geometry(g).size(), QSize(134, 49));
    EXPECT_FALSE(g->Border());
    EXPECT_FALSE(res::picGallery(1).border);
    EXPECT_EQ(g->C().Image(), stored.Image());  // no cover: the picture as stored
    EXPECT_FALSE(plat::IsVisible(g));

    picGalleryImagePrepare(2, 1, 6, 4, 1);
    EXPECT_EQ(Geometry(g).size(), QSize(136, 51));
    EXPECT_TRUE(g->Border());
    EXPECT_TRUE(res::picGallery(1).border);  // the holder keeps it
    picGalleryImageShow(2);
    EXPECT_TRUE(plat::IsVisible(g));
    picGalleryImageHide(2);
    EXPECT_FALSE(plat::IsVisible(g));
}

// The sixth argument is a percent of the picture's height, measured from the top, at which the
// cover starts. On the 150 px tall picture 2, 50 covers rows 75 and below, and rows 0 to 73 keep
// the stored pixels. A percent of 0 covers the whole picture.
TEST_F(Overlays, GalleryImageCoverFromAPercentDown) {
    picGalleryImagePrepare(3, 2, 4, 2, 0, 50, kYellow);
    const plat::Canvas& c = frm->picGalleryImage[3]->C();
    const plat::Canvas& stored = res::picGallery(2).image;
    for (int y : {75, 100, 149})
        for (int x : {0, 75, 149}) EXPECT_EQ(c.Pixel(x, y), kYellow) << x << "," << y;
    for (int y = 0; y < 74; y += 7)
        for (int x = 0; x < 150; x += 7) EXPECT_EQ(c.Pixel(x, y), stored.Pixel(x, y));
    // The stored picture itself is not covered.
    EXPECT_NE(stored.Pixel(75, 100), kYellow);

    picGalleryImagePrepare(3, 2, 4, 2, 0, 0, kYellow);
    EXPECT_EQ(c.Pixel(0, 0), kYellow);
}

// The border must be 0 or 1, and a cover percent without a cover colour is refused. Control index
// 6 and picture 36 are out of range (pictures 0 to 35 exist), and a negative index is refused by
// Show as well.
TEST_F(Overlays, GalleryMisuseEnds) {
    EXPECT_THROW(picGalleryImagePrepare(1, 1, 5, 1, 2), plat::ProgramEnded);
    EXPECT_THROW(picGalleryImagePrepare(1, 1, 5, 1, -1), plat::ProgramEnded);
    EXPECT_THROW(picGalleryImagePrepare(1, 1, 5, 1, 0, 50), plat::ProgramEnded);
    EXPECT_THROW(picGalleryImagePrepare(6, 1, 5, 1, 0), plat::ProgramEnded);
    EXPECT_THROW(picGalleryImagePrepare(1, 36, 5, 1, 0), plat::ProgramEnded);
    EXPECT_THROW(picGalleryImageShow(-1), plat::ProgramEnded);
}

TEST_F(Overlays, DrawingSubsListInTwips) {
    // Twips before pixels, at 15 twips a pixel: 1055.7 gives 70.4, so 70; 907.3 gives 60.5, so 60;
    // 3539.1 gives 235.9, so 236; 2452 gives 163.5, so 163 (60, 236 and 163 follow from the pixel
    // check below).
    const out::TwipRect r = out::DrawingSubsTwips(5, 0.5, 19.5, 9);
    EXPECT_NEAR(r.left, 1055.7, 0.05);
    EXPECT_NEAR(r.top, 907.3, 0.05);
    EXPECT_NEAR(r.width, 3539.1, 0.05);
    EXPECT_NEAR(r.height, 2452.0, 0.05);
    lstDrawingSubsPrepare(5, 0.5, 19.5, 9);
    EXPECT_EQ(Geometry(frm->lstDrawingSubs), QRect(70, 60, 236, 163));
    EXPECT_FALSE(plat::IsVisible(frm->lstDrawingSubs));
    lstDrawingSubsShow();
    EXPECT_TRUE(plat::IsVisible(frm->lstDrawingSubs));
    lstDrawingSubsHide();
    EXPECT_FALSE(plat::IsVisible(frm->lstDrawingSubs));
}

TEST_F(Overlays, HintPictureInTheHintsWindow) {
    // The hints window has to be loaded first, so the same call fails before Load and succeeds
    // after it.
    EXPECT_THROW(RulesAndHintsShowImage(1, 0), plat::ProgramEnded);  // window not loaded
    frmRulesAndHints& hints = run::HintsWindow();
    hints.Load();
    RulesAndHintsShowImage(1, 0);
    plat::PictureBox* p = hints.picRulesAndHints;
    const plat::Canvas& stored = res::picRulesGallery(1).image;
    EXPECT_EQ(p->C().Image(), stored.Image());
    EXPECT_EQ(p->pos(), QPoint(0, 0));
    EXPECT_EQ(p->size(), QSize(stored.Width(), stored.Height()));
    RulesAndHintsShowImage(2, 1);
    EXPECT_TRUE(p->Border());
    EXPECT_TRUE(res::picRulesGallery(2).border);
    EXPECT_EQ(p->size(), QSize(stored.Width() + 2, stored.Height() + 2));
    // A border flag of 3 and picture number 4 are both out of range and end the program.
    EXPECT_THROW(RulesAndHintsShowImage(1, 3), plat::ProgramEnded);
    EXPECT_THROW(RulesAndHintsShowImage(4, 0), plat::ProgramEnded);
}

// Spot checks of the stored gallery: the sizes of a few pictures, picture 19 as wide as the glyph
// sheet, every index from 0 to 35 holding a picture, and a few known pixels.
TEST_F(Overlays, StoredPicturesHaveTheirSizes) {
    struct Size {
        int index, width, height;
    };
    const Size sizes[] = {
        {1, 134, 49}, {2, 150, 150}, {22, 514, 241}, {23, 286, 114}, {26, 434, 293}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(res::picGallery(s.index).image.Width(), s.width);
        EXPECT_EQ(res::picGallery(s.index).image.Height(), s.height);
    }
    EXPECT_EQ(res::picGallery(19).image.Width(), res::kGlyphSheetWidth);
    for (int i = 0; i <= 35; ++i) EXPECT_GT(res::picGallery(i).image.Width(), 0) << i;
    // A red check mark on white, a light-yellow statement, black on white.
    EXPECT_EQ(res::picGallery(2).image.Pixel(2, 2), plat::kWhite);
    EXPECT_EQ(res::picGallery(2).image.Pixel(62, 116), plat::kRed);
    EXPECT_EQ(res::picGallery(23).image.Pixel(1, 1), 0xC0FFFF);
    EXPECT_EQ(res::picGallery(22).image.Pixel(300, 80), plat::kBlack);   // line l
    EXPECT_EQ(res::picGallery(22).image.Pixel(200, 180), plat::kBlack);  // line n
}

}  // namespace
