/*
 * Shrinks the designed size to the available area, then raises it to the minimum, width and height
 * separately.
 */
#include "window_opening_size.h"

QSize WindowOpeningSize::within(QSize available, QSize minimum) {
    // The minimum is applied last, so it wins over the area: 1488 wide with 1000 available and a
    // minimum of 1100 gives 1100.
    return designed.boundedTo(available).expandedTo(minimum);
}
