#pragma once

#include "streaming/Extended80.h"
#include "streaming/ValueType.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct CollectionItem;

// One decoded value of a component stream: its kind and its payload, exactly as stored, so that
// writing it back gives the same bytes. The As* helpers convert for property setters and throw
// EReadError("Invalid property value") when the value is of the wrong kind or out of range.
class StreamValue {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Names = std::vector<std::string>;
    using List = std::vector<StreamValue>;
    using Items = std::vector<CollectionItem>;

    StreamValue();
    StreamValue(const StreamValue&);
    StreamValue(StreamValue&&) noexcept;
    StreamValue& operator=(const StreamValue&);
    StreamValue& operator=(StreamValue&&) noexcept;
    ~StreamValue();

    // Stored in the narrowest integer kind.
    static StreamValue Integer(std::int64_t value);
    // Throws EWriteError when the value does not fit the kind.
    static StreamValue IntegerOfKind(TValueType kind, std::int64_t value);
    static StreamValue Boolean(bool value);
    static StreamValue Nil();
    static StreamValue Extended(Extended80 value);
    static StreamValue Single(float value);
    static StreamValue Double(double value);
    static StreamValue Date(double value);
    // A currency amount in ten-thousandths.
    static StreamValue Currency(std::int64_t tenThousandths);
    // vaString, vaLString or vaUTF8String: the stored bytes, unconverted.
    static StreamValue ByteString(TValueType kind, std::string bytes);
    static StreamValue WideString(std::u16string units);
    static StreamValue Ident(std::string name);
    static StreamValue Set(Names elements);
    static StreamValue Binary(Bytes bytes);
    static StreamValue MakeList(List values);
    static StreamValue Collection(Items items);

    TValueType Kind() const noexcept { return FKind; }

    // Integer kinds.
    std::int64_t AsInteger() const;
    // Float kinds (currency as its amount) and integer kinds.
    double AsFloat() const;
    bool AsBool() const;
    // Any string kind, as UTF-8: 8-bit strings are read as Latin-1, unpaired surrogates become U+FFFD.
    std::string AsString() const;
    const std::string& AsIdent() const;
    const Names& AsSet() const;

    // The stored payload, for the writer and the printer; each requires the matching kind.
    std::int64_t IntegerPayload() const { return std::get<std::int64_t>(FData); }
    const Extended80& ExtendedPayload() const { return std::get<Extended80>(FData); }
    float SinglePayload() const { return std::get<float>(FData); }
    double DoublePayload() const { return std::get<double>(FData); }
    const std::string& BytesPayload() const { return std::get<std::string>(FData); }
    const std::u16string& WidePayload() const { return std::get<std::u16string>(FData); }
    const Names& SetPayload() const { return std::get<Names>(FData); }
    const Bytes& BinaryPayload() const { return std::get<Bytes>(FData); }
    const List& ListPayload() const { return std::get<List>(FData); }
    const Items& ItemsPayload() const { return std::get<Items>(FData); }

    bool operator==(const StreamValue& other) const;

private:
    using Data = std::variant<std::monostate, std::int64_t, Extended80, float, double, std::string, std::u16string,
                              Names, Bytes, List, Items>;
    StreamValue(TValueType kind, Data data);

    TValueType FKind = TValueType::vaNil;
    Data FData;
};

// Where something was written in a text description, counted from 1; 0 when not read from text.
struct TextPlace {
    std::size_t Line = 0;
    std::size_t Column = 0;

    bool operator==(const TextPlace&) const = default;
};

// One property as stored: a name, dotted for a sub-object's property, and its value.
struct PropertyRecord {
    std::string Name = {};
    StreamValue Value = {};
    // Where the record starts in the bytes it was read from; 0 when built otherwise.
    std::size_t Offset = 0;
    // Where its name and its value start in the text it was parsed from.
    TextPlace Place = {};
    TextPlace ValuePlace = {};

    bool operator==(const PropertyRecord& other) const { return Name == other.Name && Value == other.Value; }
};

// One item of a collection value: an optional integer order, then its properties.
struct CollectionItem {
    std::optional<StreamValue> Order = {};
    std::vector<PropertyRecord> Properties = {};

    bool operator==(const CollectionItem&) const = default;
};
