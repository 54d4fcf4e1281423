#pragma once
#include <QFont>

#include "platform/colours.h"

// The look of the prediction window's trend grid that the display dialog edits and the settings
// keep.
struct TrendGridLook {
    QFont titleFont;
    int titleFontColor = 0;
    QFont cellFont;
    int cellFontColor = platform::kOrangeRed;
    int gridColor = platform::kGridBackground;
};
