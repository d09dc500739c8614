#pragma once

#include "streaming/PropertyTable.h"
#include "ui/Control.h"

#include <utility>

// The stored event properties of the standard controls, bound by name to the root form's
// published methods. Each control class lists the ones it publishes in its own table.
inline constexpr PropertyEntry kOnClickProperty{
    .Name = "OnClick", .SetEvent = [](TObject& o, TNotifyEvent e) { static_cast<TControl&>(o).OnClick = std::move(e); }};
inline constexpr PropertyEntry kOnChangeProperty{
    .Name = "OnChange", .SetEvent = [](TObject& o, TNotifyEvent e) { static_cast<TControl&>(o).OnChange = std::move(e); }};
