/*
 * Turns logical bounds into the whole-number rectangle Qt places widgets by.
 */
#include "platform/qt/WidgetGeometry.h"

QRect WidgetRectFromLogical(const TRectF& bounds)
{
    const WholeRect rect = RoundToWholeUnits(bounds);
    return QRect(rect.Left, rect.Top, rect.Width, rect.Height);
}
