#pragma once
// Sizing a dialog whose outer size leaves too little room below its title
// bar for its lowest control: the client area then grows to hold it whole.
#include "platform/controls.h"
#include "platform/units.h"

namespace plat {

inline void SizeToHold(Form& form, double outerWidth, double outerHeight, double lowestBottom) {
    constexpr double kBottomMargin = 120;
    const double client = outerHeight - PixelsToTwips(kTitleAndBorderPixels);
    if (lowestBottom + kBottomMargin > client)
        form.SetClientSizeTwips(outerWidth, lowestBottom + kBottomMargin);
    else
        form.SetOuterSizeTwips(outerWidth, outerHeight);
}

}  // namespace plat
