#pragma once

#include "ui/platform/Geometry.h"

#include <QRect>

// Qt places widgets in whole device-independent pixels, which are our logical units.
QRect WidgetRectFromLogical(const TRectF& bounds);
