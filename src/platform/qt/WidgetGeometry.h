#pragma once

#include "ui/platform/Geometry.h"

#include <QRect>

// Qt places widgets in whole device-independent pixels, which are our logical units. Each edge
// is rounded to the nearest whole unit (halves away from zero) and the size is the distance
// between the rounded edges, so neighbouring controls never gain or lose a gap by rounding.
QRect WidgetRectFromLogical(const TRectF& bounds);
