/*
 * Turns a control's rectangle into the edge distances and sizes its style needs, treating both
 * axes alike.
 */
#include "platform/web/PageBox.h"

PageBox ToPageBox(const TRectF& bounds, TAnchors anchors, ClientSize client)
{
    const WholeRect whole = RoundToWholeUnits(bounds);
    PageBox box;
    const auto axis = [&box](int first, bool nearAnchored, bool farAnchored, int near, int extent, int clientExtent) {
        const int far = clientExtent - near - extent;
        const int values[3] = {near, far, extent};
        // Exactly two of the three are set per axis; without an anchor the near edge holds. With
        // both anchored, near 10 and extent 80 in 200 give 10 and 110, no extent.
        const bool set[3] = {nearAnchored || !farAnchored, farAnchored, !(nearAnchored && farAnchored)};
        for (int i = 0; i < 3; ++i) {
            if (set[i]) {
                box.Set |= 1 << (first + i);
                box.Values[first + i] = values[i];
            }
        }
    };
    axis(0, anchors.Contains(akLeft), anchors.Contains(akRight), whole.Left, whole.Width, client.Width);
    axis(3, anchors.Contains(akTop), anchors.Contains(akBottom), whole.Top, whole.Height, client.Height);
    return box;
}
