/*
 * Finds a resource by name in a linear scan, so the first of several matching names wins. An empty
 * optional means not found, unlike a found resource whose span is empty.
 */
#include "runtime/ClassInfo.h"
#include "ui/platform/PlatformFactory.h"

#include <algorithm>

std::optional<std::span<const std::uint8_t>> FindDataResourceIn(std::span<const DataResource> resources,
                                                                std::string_view name) noexcept
{
    const auto found = std::find_if(resources.begin(), resources.end(),
                                    [name](const DataResource& resource) { return SameText(resource.Name, name); });
    if (found == resources.end())
        return std::nullopt;
    return found->Bytes;
}
