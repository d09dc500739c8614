#pragma once

#include "DescribedClass.h"

#include "ui/Form.h"

#include <cstdint>
#include <memory>
#include <vector>

// A form that shows a compiled description as the program would without the program's code: while
// it shows one, its class is the one the description names (DescribedClass), whose events are bound
// to handlers that do nothing. The tools' forms derive from it.
class TDescribedForm : public TForm {
    DECLARE_CLASS_INFO_DATA(TDescribedForm, TForm)
    // The described class while a description is shown; the derived form's own otherwise.
    const TClassInfo& ClassInfo() const noexcept final;

protected:
    // A bare form (CreateNew); own is the derived class's information.
    TDescribedForm(TComponent* owner, const TClassInfo& own) : TForm(owner, 0), FOwnInfo(own) {}

    // Replaces what the form shows with the compiled description, whose class declares names. A
    // caption the description leaves out is the bare form's.
    void ShowDescribed(const FormNames& names, const std::vector<std::uint8_t>& stream);
    // Takes away what the form shows and the described class with it.
    void ClearDescribed();

private:
    const TClassInfo& FOwnInfo;
    std::unique_ptr<DescribedClass> FClass;
};
