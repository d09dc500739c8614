#include "runtime/ThrowSite.h"

#include <dlfcn.h>
#include <link.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <vector>

// Outside the anonymous namespace, so that they are in the dynamic symbol table for dladdr.
void RaiseOutOfRange();
void RaiseInt();

[[gnu::noinline]] void RaiseOutOfRange()
{
    throw std::out_of_range("raised here");
}

// Nothing follows the throw: the call that never returns is the function's last instruction.
[[gnu::noinline]] void RaiseInt()
{
    throw 42;
}

namespace {

struct FunctionRange {
    std::uintptr_t Start = 0;
    std::uintptr_t Size = 0;
};

FunctionRange FunctionHolding(const void* address)
{
    Dl_info info{};
    void* entry = nullptr;
    if (!dladdr1(address, &info, &entry, RTLD_DL_SYMENT) || !entry)
        return {};
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    return {reinterpret_cast<std::uintptr_t>(info.dli_saddr), symbol->st_size};
}

TEST(ThrowSiteTest, NamesAnAddressInsideTheRaisingFunction)
{
    for (void (*raise)() : {&RaiseOutOfRange, &RaiseInt}) {
        const void* site = nullptr;
        try {
            raise();
        } catch (...) {
            site = CurrentThrowSite();
        }
        ASSERT_NE(site, nullptr);
        const FunctionRange raiser = FunctionHolding(site);
        EXPECT_EQ(raiser.Start, reinterpret_cast<std::uintptr_t>(raise));
        const auto at = reinterpret_cast<std::uintptr_t>(site);
        EXPECT_GE(at, raiser.Start);
        EXPECT_LT(at, raiser.Start + raiser.Size);
    }
}

// A throw inside the shared C++ runtime passes no hook. Its report must not take the address of an
// earlier throw of the same type: neither of one still being handled, nor of one whose freed memory
// the new object now takes.
const void* SiteOfAMissedThrow()
{
    const std::vector<int> empty;
    try {
        static_cast<void>(empty.at(0));
    } catch (const std::out_of_range&) {
        return CurrentThrowSite();
    }
    ADD_FAILURE() << "at() did not throw";
    return nullptr;
}

TEST(ThrowSiteTest, AThrowTheHookMissedHasNoSite)
{
    try {
        RaiseOutOfRange();
    } catch (const std::out_of_range&) {
        ASSERT_NE(CurrentThrowSite(), nullptr);
        EXPECT_EQ(SiteOfAMissedThrow(), nullptr) << "inside the handler of an earlier throw";
        EXPECT_NE(CurrentThrowSite(), nullptr) << "the earlier throw, handled again";
    }
    EXPECT_EQ(SiteOfAMissedThrow(), nullptr) << "after the handler of an earlier throw";
    EXPECT_EQ(CurrentThrowSite(), nullptr) << "outside any handler";
}

// A handler may keep the exception and rethrow it later, as the event loop does with what a
// callback threw: the site lasts as long as the object.
TEST(ThrowSiteTest, AKeptExceptionKeepsItsSite)
{
    std::exception_ptr kept;
    const void* site = nullptr;
    try {
        RaiseInt();
    } catch (...) {
        kept = std::current_exception();
        site = CurrentThrowSite();
    }
    ASSERT_NE(site, nullptr);
    try {
        std::rethrow_exception(kept);
    } catch (int) {
        EXPECT_EQ(CurrentThrowSite(), site);
    }
}

} // namespace
