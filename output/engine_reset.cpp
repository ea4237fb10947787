/*
 * Gathers each output module's reset into one call for tests, calling the modules' own reset
 * functions one after another, the engine's shared globals first.
 */
#include "output/engine_reset.h"

#include "output/boxed_word_wrap.h"
#include "output/comment_boxes.h"
#include "output/drawn_chars.h"
#include "output/engine_state.h"
#include "output/figures.h"
#include "output/legacy_plot.h"
#include "output/nonsable_wrap.h"
#include "output/notation.h"
#include "output/transparent_images.h"
#include "output/utilities.h"
#include "output/utility_resets.h"
#include "output/wiper_box.h"
#include "output/word_wrap.h"

namespace out {

void ResetOutputEngine() {
    ResetEngineState();
    // Drops the glyph sheet, so the next GlyphSheet call draws the engine's own sheet again even
    // after a test's SetGlyphSheet, and empties the special-code list.
    ResetSpecialChars();
    ResetUtilities();
    ResetWordWrapState();
    ResetNonSableState();
    ResetFigures();
    ResetLegacyPlot();
    ResetNotation();
    ResetWiperBox();
    ResetUtilityResets();
    ResetCommentBoxes();
    ResetBoxedWordWrap();
    ResetTransparentImages();
}

}  // namespace out
