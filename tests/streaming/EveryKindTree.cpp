/*
 * Builds in memory one fixed object tree that serves as input for round-trip tests. The properties
 * come first from a flat list, then the two collections are appended, and last the child objects
 * are put together and copied into the root. The tree is returned by value, so callers share
 * nothing. Many values sit where a lossy step in writing, reading, printing or parsing would
 * change the tree or its bytes.
 */
#include "EveryKindTree.h"

#include <bit>
#include <limits>

namespace {
PropertyRecord Property(std::string name, StreamValue value)
{
    return {std::move(name), std::move(value)};
}
}

ObjectRecord EveryKindTree()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    ObjectRecord root{.ClassName = "TRoot", .Name = "Root"};
    // Some entries hold a value in a wider kind than it needs, such as 5 as vaInt32 or "ab" as
    // vaLString, so a round trip has to keep the kind as well as the value. Utf8 holds a valid
    // two-byte character, a letter, then 0xE9 0xFF, which is not valid UTF-8. The last character
    // of Wide takes a surrogate pair, while Lone holds 0xD800 and 0xDC00 split by a letter, so
    // they form no pair.
    root.Properties = {
        Property("Small", StreamValue::Integer(-128)),
        Property("Medium", StreamValue::Integer(32767)),
        Property("Large", StreamValue::Integer(-2147483648LL)),
        Property("Huge", StreamValue::Integer(std::numeric_limits<std::int64_t>::min())),
        Property("WideSmall", StreamValue::IntegerOfKind(TValueType::vaInt32, 5)),
        Property("Coordinate", StreamValue::Extended(Extended80::FromDouble(8.0))),
        Property("Tenth", StreamValue::Extended(Extended80::FromDouble(0.1))),
        Property("NegativeZero", StreamValue::Extended(Extended80::FromDouble(-0.0))),
        Property("Tiny", StreamValue::Extended(Extended80::FromDouble(std::numeric_limits<double>::denorm_min()))),
        Property("Infinite", StreamValue::Extended(Extended80::FromDouble(-std::numeric_limits<double>::infinity()))),
        Property("Precise", StreamValue::Extended(Extended80(0x3FFF, 0x8000000000000001ULL))),
        Property("Ratio", StreamValue::Single(1.1f)),
        Property("SingleNaN", StreamValue::Single(std::bit_cast<float>(0x7FC00001u))),
        Property("Exact", StreamValue::Double(1e300)),
        Property("DoubleNaN", StreamValue::Double(nan)),
        Property("When", StreamValue::Date(45000.25)),
        Property("Price", StreamValue::Currency(-12345)),
        Property("Short", StreamValue::ByteString(TValueType::vaString, "It's\r\n\xE9")),
        Property("Long", StreamValue::ByteString(TValueType::vaLString, std::string(300, 'x'))),
        Property("LongShort", StreamValue::ByteString(TValueType::vaLString, "ab")),
        Property("Utf8", StreamValue::ByteString(TValueType::vaUTF8String, "\xC3\xA9t\xE9\xFF")),
        Property("Wide", StreamValue::WideString(u"Abc \u30D5\U0001F600")),
        Property("WideAscii", StreamValue::WideString(u"abc")),
        Property("Lone", StreamValue::WideString(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)})),
        Property("Handler", StreamValue::Ident("FormCreate")),
        Property("IdentTrue", StreamValue::Ident("True")),
        Property("Off", StreamValue::Boolean(false)),
        Property("On", StreamValue::Boolean(true)),
        Property("Nothing", StreamValue::Nil()),
        Property("Gestures", StreamValue::Set({"Pan", "LongTap"})),
        Property("NoFlags", StreamValue::Set({})),
        Property("Data", StreamValue::Binary(StreamValue::Bytes(70, 0xAB))),
        Property("NoData", StreamValue::Binary({})),
        Property("Items", StreamValue::MakeList({StreamValue::Integer(1), StreamValue::MakeList({}),
                                                 StreamValue::MakeList({StreamValue::Ident("Int8")})})),
    };
    // 3 would fit vaInt8, so this order checks that the explicit vaInt16 survives.
    CollectionItem ordered{.Order = StreamValue::IntegerOfKind(TValueType::vaInt16, 3)};
    ordered.Properties = {Property("Width", StreamValue::Integer(40))};
    root.Properties.push_back(Property("Columns", StreamValue::Collection({CollectionItem{}, ordered})));
    root.Properties.push_back(Property("NoColumns", StreamValue::Collection({})));

    ObjectRecord inherited{.FilerFlags = ffInherited, .ClassName = "TPanel", .Name = "Panel1"};
    // ffChildPos and ChildPosition go together: ObjectStreamWriter refuses the flag without a
    // position.
    ObjectRecord positioned{.FilerFlags = ffChildPos | ffInline, .ChildPosition = StreamValue::Integer(2),
                            .ClassName = "TFrame", .Name = "Frame1"};
    ObjectRecord unnamed{.ClassName = "TLabel"};
    // push_back and the list assigned to root.Children both copy, so a child has to be complete
    // before it joins its parent; a later change to positioned would not reach root.
    positioned.Children.push_back(unnamed);
    root.Children = {inherited, positioned};
    return root;
}
