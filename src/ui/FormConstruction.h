#pragma once

#include "runtime/Component.h"

#include <concepts>
#include <new>

// Builds a form of class T the way every path must: allocate, store the address in reference,
// run the C++ constructors, read the stored description, then the after-construction step
// (layout pass, OnCreate, OnResize). A failure before the after-construction step frees the
// partly built form; a failure in it leaves the form to its owner. Either way reference ends null
// and the exception continues. The variable may be of a base class of T.
template <class T, class Variable>
    requires std::derived_from<T, Variable> && HasOwnClassInfo<T>
T* ConstructForm(TComponent* Owner, Variable*& reference)
{
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void* storage = ::operator new(sizeof(T));
    reference = static_cast<Variable*>(static_cast<T*>(storage));
    T* form = nullptr;
    try {
        form = ::new (storage) T(Owner);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    try {
        form->ReadStoredDescription();
    } catch (...) {
        reference = nullptr;
        delete form;
        throw;
    }
    try {
        form->AfterConstruction();
    } catch (...) {
        reference = nullptr;
        throw;
    }
    return form;
}
