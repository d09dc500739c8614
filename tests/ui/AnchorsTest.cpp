/*
 * Checks TAnchors as a one-byte set of anchor kinds. A table of build steps and expected bytes
 * drives one parameterised test, which compares the raw byte and then asks for membership kind by
 * kind. A separate test covers chaining on a named set.
 */
#include "ui/platform/Anchors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {
struct AnchorsCase {
    const char* Name;
    std::function<TAnchors()> Build;
    std::uint8_t Bits;
};

// The four real kinds take bits 0 to 3, so 4 is the first value past them and 7 would still fit in
// the byte. Including either must leave the byte unchanged.
const TAnchorKind kOutOfRange = static_cast<TAnchorKind>(4);
const TAnchorKind kHighBit = static_cast<TAnchorKind>(7);

TAnchors Of(std::initializer_list<TAnchorKind> kinds)
{
    TAnchors set;
    for (TAnchorKind kind : kinds)
        set.Include(kind);
    return set;
}

// Left is 0x01, top 0x02, right 0x04 and bottom 0x08, so top with right gives 0x06. The lambdas
// return by value, which copies the set out before the temporary it was chained on dies.
const AnchorsCase kAnchorsCases[] = {
    {"empty", [] { return TAnchors(); }, 0x00},
    {"memo chain", [] { return TAnchors().Include(akLeft).Include(akTop).Include(akRight).Include(akBottom); }, 0x0F},
    {"edit chain", [] { return TAnchors().Include(akTop).Include(akRight).Exclude(akBottom).Exclude(akLeft); }, 0x06},
    {"default", [] { return TAnchors::Default(); }, 0x03},
    {"include twice", [] { return TAnchors().Include(akTop).Include(akTop); }, 0x02},
    {"exclude a non-member", [] { return Of({akTop, akRight}).Exclude(akLeft); }, 0x06},
    {"exclude a member", [] { return Of({akLeft, akTop}).Exclude(akTop); }, 0x01},
    {"include kind 4", [] { return Of({akTop}).Include(kOutOfRange); }, 0x02},
    {"include kind 7", [] { return TAnchors().Include(kHighBit); }, 0x00},
    {"exclude kind 4 from all", [] { return Of({akLeft, akTop, akRight, akBottom}).Exclude(kOutOfRange); }, 0x0F},
};

class AnchorsTest : public testing::TestWithParam<AnchorsCase> {};

TEST_P(AnchorsTest, ChainGivesTheExpectedByte)
{
    const TAnchors set = GetParam().Build();
    EXPECT_EQ(set.Bits(), GetParam().Bits);
    // The shift binds tighter than the mask: for 0x06 and kind 2, 0x06 >> 2 & 1 is 1, so right is
    // expected in the set.
    for (TAnchorKind kind : {akLeft, akTop, akRight, akBottom})
        EXPECT_EQ(set.Contains(kind), (GetParam().Bits >> kind & 1) != 0) << "kind " << int(kind);
    EXPECT_FALSE(set.Contains(kOutOfRange));
}

INSTANTIATE_TEST_SUITE_P(Sets, AnchorsTest, testing::ValuesIn(kAnchorsCases),
                         [](const testing::TestParamInfo<AnchorsCase>& row) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "include kind 4" becomes "include_kind_4". Names must
                             // stay distinct after this replacement.
                             std::string name = row.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(Anchors, IncludeReturnsTheSetItselfSoCallsChainOnIt)
{
    TAnchors set;
    // Right goes in and out again, which leaves bottom alone, 0x08, in the set that was named.
    TAnchors& same = set.Include(akRight).Exclude(akRight).Include(akBottom);
    EXPECT_EQ(&same, &set);
    EXPECT_EQ(set.Bits(), 0x08);
}
}
