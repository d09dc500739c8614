/*
 * Checks how exceptions chain to their cause, how their classes are related and what their
 * standard messages say.
 */
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Exception, BaseExceptionIsTheInnermostOfTheChain)
{
    auto innermost = std::make_shared<const EReadError>("Class TNope not found");
    auto middle = std::make_shared<const EFilerError>("while reading Memo1", innermost);
    const Exception outer("while building Form1", middle);

    // Addresses are compared, so the chain must lead to the very object passed in, not a copy.
    EXPECT_EQ(&outer.GetBaseException(), innermost.get());
    EXPECT_EQ(outer.InnerException(), middle.get());
    // With no inner exception, an exception is its own base.
    EXPECT_EQ(&innermost->GetBaseException(), innermost.get());
    EXPECT_EQ(outer.GetBaseException().ClassName(), "EReadError");
}

TEST(Exception, FamilyClassNamesAndStandardTexts)
{
    const EArgumentNilException nil("x");
    // Going through the base reference shows that the class name follows the object's real type.
    const Exception& asBase = nil;
    EXPECT_EQ(asBase.ClassName(), "EArgumentNilException");
    EXPECT_NE(dynamic_cast<const EArgumentException*>(&asBase), nullptr);
    const EClassNotFound notFound("c");
    const Exception& notFoundAsBase = notFound;
    EXPECT_NE(dynamic_cast<const EFilerError*>(&notFoundAsBase), nullptr);
    // EClassNotFound and EReadError are separate kinds of EFilerError, so a handler for EReadError
    // misses this one.
    EXPECT_EQ(dynamic_cast<const EReadError*>(&notFoundAsBase), nullptr);
    EXPECT_EQ(FormatMessage(kClassNotFoundFormat, "TMemo"), "Class TMemo not found");
    EXPECT_EQ(FormatMessage(kResourceNotFoundFormat, "TForm1"), "Resource TForm1 not found");
    EXPECT_STREQ(MalformedStreamError(12, "bad").what(), "Malformed form description at byte 12: bad");
}
