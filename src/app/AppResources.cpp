#include "app/AppResources.h"

#include <array>

// The compiled form description, embedded at build time.
extern const std::span<const std::uint8_t> kTForm1Description;

std::span<const DataResource> AppDataResources()
{
    static const std::array<DataResource, 1> resources{{{"TFORM1", kTForm1Description}}};
    return resources;
}
