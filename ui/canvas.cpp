/*
 * Converts font points to device pixels in integer arithmetic only.
 */
#include "ui/canvas.h"

#include <cstdlib>

namespace ui {

int points_to_pixels(int points, int dots_per_inch)
{
    const long long product = static_cast<long long>(points) * dots_per_inch;
    const long long half = 36;
    // 8 points at 96 dpi gives (768 + 36) / 72 = 11; negative products subtract the half because
    // division truncates toward zero.
    return static_cast<int>(product >= 0 ? (product + half) / 72 : (product - half) / 72);
}

} // namespace ui
