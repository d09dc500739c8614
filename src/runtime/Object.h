#pragma once

#include "runtime/ClassInfo.h"

#include <concepts>
#include <string_view>

// Opens the body of every class with run-time class information below TObject: the class's own
// TClassInfo, the override that answers it, and the names ClassInfoFor and ClassInfoOf check, so
// that a class without it cannot be defined, created or published as if it had its own. Published
// is defined by the class information that formc generates from a form's description; as a member
// of the class it reaches the fields and handlers whatever their access.
#define DECLARE_CLASS_INFO(TClass, TParent)                                                                   \
    DECLARE_CLASS_INFO_DATA(TClass, TParent)                                                                 \
    const TClassInfo& ClassInfo() const noexcept override { return ClassInfoData; }

// The same without the override, for a class whose instances answer with other information at
// times (a form that shows a description takes the class that the description names).
#define DECLARE_CLASS_INFO_DATA(TClass, TParent)                                                              \
public:                                                                                                      \
    using ClassInfoOwner = TClass;                                                                           \
    using Inherited = TParent;                                                                               \
    static constexpr std::string_view ClassNameText = #TClass;                                               \
    static const TClassInfo ClassInfoData;                                                                   \
    struct Published;

// The root of every class that has run-time class information.
class TObject {
public:
    using ClassInfoOwner = TObject;
    static const TClassInfo ClassInfoData;

    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    virtual const TClassInfo& ClassInfo() const noexcept { return ClassInfoData; }
    std::string_view ClassName() const noexcept { return ClassInfo().Name; }
    bool InheritsFrom(const TClassInfo& ancestor) const noexcept { return ClassInfo().InheritsFrom(ancestor); }
};

// A class that declares its own class information rather than answering with its parent's.
template <class T>
concept HasOwnClassInfo = std::same_as<typename T::ClassInfoOwner, T>;

// The definition of a class's TClassInfo: name and parent come from DECLARE_CLASS_INFO, the rest
// from info. A class without its own declaration does not compile here.
template <class T>
    requires HasOwnClassInfo<T> && std::derived_from<T, typename T::Inherited>
constexpr TClassInfo ClassInfoFor(TClassInfo info = {})
{
    info.Name = T::ClassNameText;
    info.Parent = &T::Inherited::ClassInfoData;
    return info;
}

template <HasOwnClassInfo T>
constexpr const TClassInfo& ClassInfoOf() noexcept
{
    return T::ClassInfoData;
}

template <class>
struct FieldPointerTraits;
template <class Owner, class Target>
struct FieldPointerTraits<Target* Owner::*> {
    using OwnerClass = Owner;
    using TargetClass = Target;
};

// A published field from a pointer to a data member: its class is the member's own class.
template <auto Field>
constexpr PublishedField PublishField(std::string_view name)
{
    using Traits = FieldPointerTraits<decltype(Field)>;
    using Owner = typename Traits::OwnerClass;
    using Target = typename Traits::TargetClass;
    return {name, &ClassInfoOf<Target>(), [](TObject& instance, TComponent* value) {
                static_cast<Owner&>(instance).*Field = static_cast<Target*>(value);
            }};
}

template <class>
struct MethodPointerTraits;
template <class Owner>
struct MethodPointerTraits<void (Owner::*)(TObject*)> {
    using OwnerClass = Owner;
};
template <class Owner>
struct MethodPointerTraits<void (Owner::*)(TObject*) noexcept> {
    using OwnerClass = Owner;
};

// What the generated class information asks of the members a description names: a pointer to a
// field that holds a Target*, and a pointer to a handler, void (TClass::*)(TObject* Sender).
template <class Pointer, class Target>
concept FieldPointerTo = std::same_as<typename FieldPointerTraits<Pointer>::TargetClass, Target>;
template <class Pointer>
concept HandlerPointer = requires { typename MethodPointerTraits<Pointer>::OwnerClass; };

// A published method from a pointer to a handler member, void (TClass::*)(TObject* Sender).
template <auto Method>
constexpr PublishedMethod PublishMethod(std::string_view name)
{
    using Owner = typename MethodPointerTraits<decltype(Method)>::OwnerClass;
    return {name, [](TObject& instance) -> TNotifyEvent {
                auto* target = &static_cast<Owner&>(instance);
                return [target](TObject* Sender) { (target->*Method)(Sender); };
            }};
}
