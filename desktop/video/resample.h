#pragma once

#include "desktop/box.h"
#include "desktop/video/bitmap.h"

namespace desktop {

/// Takes a picture from one size to another with a Catmull-Rom filter, which keeps line art crisp
/// and, unlike SDL's scalers, reads every pixel however much it shrinks. Both bitmaps hold only the
/// picture's visible part.
Bitmap resample(const Bitmap& visible, Size from, Size to);

}  // namespace desktop
