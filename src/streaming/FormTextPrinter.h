#pragma once

#include "streaming/ObjectRecord.h"

#include <string>

// Prints an object tree as the text form description that FormTextParser reads, two spaces of
// indent per level. Parsing the result gives back the same tree, kinds included: a value's kind
// is written out only where the text would otherwise give it another one.
class FormTextPrinter {
public:
    static std::string Print(const ObjectRecord& root);

private:
    void PrintObject(const ObjectRecord& record, int level);
    void PrintProperties(const std::vector<PropertyRecord>& properties, int level);
    void PrintValue(const StreamValue& value, int level);
    void PrintList(const StreamValue& value, int level);
    void PrintCollection(const StreamValue& value, int level);
    void PrintBinary(const StreamValue::Bytes& bytes, int level);
    void PrintString(const StreamValue& value);
    void Indent(int level);

    std::string FText;
};
