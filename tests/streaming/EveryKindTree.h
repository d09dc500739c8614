#pragma once

#include "streaming/ObjectRecord.h"

// A tree that uses every value kind, every filer flag and the awkward values of each kind.
ObjectRecord EveryKindTree();
