/*
 * Exercises the ownership, naming and class registry of TComponent through small local subclasses.
 * A component made with an owner is found by name through that owner and is freed with it. Giving
 * it a name also stores its pointer in the owner's published field of that name, and renaming or
 * deleting it clears the field again.
 */
#include "runtime/Component.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Names in the order the destructors ran. It is global, so a test that reads it clears it first.
std::vector<std::string> gFreed;

class TLogged : public TComponent {
public:
    using TComponent::TComponent;
    // The derived destructor's body runs before the base's, so the name can still be read here.
    ~TLogged() override { gFreed.push_back(Name()); }
};

class TOther : public TComponent {
    DECLARE_CLASS_INFO(TOther, TComponent)
    using TComponent::TComponent;
};
const TClassInfo TOther::ClassInfoData = ClassInfoFor<TOther>();

// A class that forgot its own class information: it would answer with TComponent's.
class TForgetful : public TComponent {
public:
    using TComponent::TComponent;
};
static_assert(HasOwnClassInfo<TOther> && !HasOwnClassInfo<TForgetful>,
              "ClassInfoFor, ClassInfoOf and the form builders refuse a class without its own");

class THolder : public TComponent {
    DECLARE_CLASS_INFO(THolder, TComponent)
    using TComponent::TComponent;
    TComponent* Target = nullptr;
};

// The cast is unchecked: this table must be given to THolder's class information alone. A null
// component clears the field.
const PublishedField kHolderFields[] = {
    {"Target", &TOther::ClassInfoData, [](TObject& o, TComponent* c) { static_cast<THolder&>(o).Target = c; }},
};
const TClassInfo THolder::ClassInfoData = ClassInfoFor<THolder>({.Fields = kHolderFields});
}

TEST(Component, OwnerFreesOwnedComponentsEarliestFirst)
{
    gFreed.clear();
    {
        TLogged owner(nullptr);
        owner.SetName("Owner");
        for (const char* name : {"A", "B", "C"})
            (new TLogged(&owner))->SetName(name);
        // B1 belongs to B, not to the outer owner, so it goes only after B's own destructor body
        // has run.
        auto* nested = owner.FindComponent("B");
        (new TLogged(nested))->SetName("B1");
        // Deleting an owned component directly must also take it off the owner's list, or the
        // owner would free it a second time.
        delete owner.FindComponent("C");
        EXPECT_EQ(owner.Components().size(), 2u);
    }
    // A destructor's own body runs before the base frees what the component owns.
    EXPECT_EQ(gFreed, (std::vector<std::string>{"C", "Owner", "A", "B", "B1"}));
}

TEST(Component, NameBindsAndUnbindsTheOwnersPublishedField)
{
    THolder holder(nullptr);
    auto* target = new TOther(&holder);
    target->SetName("target");
    EXPECT_EQ(holder.Target, target) << "field names compare without regard to case";
    EXPECT_EQ(holder.FindComponent("TARGET"), target);

    target->SetName("TARGET");
    EXPECT_EQ(target->Name(), "TARGET") << "a change of letter case only is no clash with itself";
    EXPECT_EQ(holder.Target, target);

    target->SetName("Renamed");
    EXPECT_EQ(holder.Target, nullptr);
    target->SetName("Target");
    EXPECT_EQ(holder.Target, target);
    delete target;
    EXPECT_EQ(holder.Target, nullptr);

    auto* other = new TLogged(&holder);
    other->SetName("Taken");
    auto* duplicate = new TLogged(&holder);
    EXPECT_THROW(duplicate->SetName("taken"), EArgumentException);
    // A refused name leaves the component as it was, here still unnamed.
    EXPECT_EQ(duplicate->Name(), "");

    auto* wrongClass = new TLogged(&holder);
    // No sibling holds this name now, but the field of that name takes a TOther and this is a
    // TLogged.
    EXPECT_THROW(wrongClass->SetName("Target"), EReadError);
    EXPECT_EQ(holder.Target, nullptr);
}

TEST(Component, RegistryFindsClassesWithoutRegardToCase)
{
    RegisterClass(TOther::ClassInfoData);
    // Registering the same class information again must be accepted.
    RegisterClass(TOther::ClassInfoData);
    EXPECT_EQ(FindClass("tother"), &TOther::ClassInfoData);
    EXPECT_EQ(FindClass("TNothing"), nullptr);
    EXPECT_TRUE(THolder::ClassInfoData.InheritsFrom(TComponent::ClassInfoData));
    EXPECT_FALSE(THolder::ClassInfoData.InheritsFrom(TOther::ClassInfoData));
    EXPECT_EQ(THolder::ClassInfoData.FindFieldClass("tother"), &TOther::ClassInfoData);
}
